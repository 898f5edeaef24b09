// SPDX-License-Identifier: GPL-2.0-or-later
// Shared by the shell tests: the program started as it starts, and items of the main window's menu bar chosen.
#pragma once

#include "shell/MenuProyecto.h"
#include "tests/support/ProgramFixture.h"

#include <QAction>

namespace shell_tests {

class MainWindowTest : public testing_support::ProgramTest {
protected:
    shell::MenuProyecto& main() { return forms().get<shell::MenuProyecto>("MenuProyecto"); }
    // Starts the program and waits for its main window; the welcome is forgotten.
    shell::MenuProyecto& started() {
        app::start();
        show(main());
        return main();
    }
    void choose(const char* item) {
        main().el(item).action()->trigger();
        settle();
    }
};

} // namespace shell_tests
