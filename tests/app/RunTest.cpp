// SPDX-License-Identifier: GPL-2.0-or-later
// The program run as main runs it, its event loop ended from outside the window model: no window may outlive the
// application. This binary makes its own QApplication (through app::run), so its main is GoogleTest's own.
#include "app/Application.h"
#include "ui/Form.h"
#include "ui/FormWindow.h"

#include <QCoreApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

int windowsMade = 0; // native windows loaded before the loop ends
int windowsGone = 0; // of those, destroyed
int goneTooLate = 0; // destroyed after the application
std::function<void()> endTheLoop;

void watch(ui::Form& form) {
    ++windowsMade;
    QObject::connect(form.hWnd(), &QObject::destroyed, [] {
        ++windowsGone;
        if (!QCoreApplication::instance()) ++goneTooLate;
    });
}

// Once the application exists and the main window shows: game windows shown and one loaded but hidden, then the loop
// ended from outside the window model.
void loadWindowsThenEndTheLoop() {
    QTimer::singleShot(0, [] {
        auto& forms = ui::Forms::instance();
        watch(forms.byName(QStringLiteral("MenuProyecto")));
        for (const char* game : {"MemoriceAnimales1al3", "Circulos", "GlobosConSonidoColores"}) {
            ui::Form& f = forms.byName(QString::fromLatin1(game));
            f.Show();
            watch(f);
        }
        watch(forms.byName(QStringLiteral("Figuras"))); // loaded, never shown
        endTheLoop();
    });
}

int runTheProgram() {
    windowsMade = windowsGone = goneTooLate = 0;
    int argc = 1;
    char name[] = "app_run_tests";
    char* argv[] = {name, nullptr};
    return app::run(argc, argv);
}

class Run : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qAddPreRoutine(&loadWindowsThenEndTheLoop); }

    void expectNoWindowLeft() {
        EXPECT_EQ(QCoreApplication::instance(), nullptr);
        EXPECT_EQ(windowsMade, 5);
        EXPECT_EQ(windowsGone, windowsMade) << "windows left for after the application";
        EXPECT_TRUE(ui::Forms::instance().loaded().empty());
        EXPECT_EQ(goneTooLate, 0);
    }
};

// As a session manager asks at the end of the session: the program ends as "Finalizar" ends it.
TEST_F(Run, AQuitRequestEndsTheProgramAndItsWindowsGoFirst) {
    endTheLoop = [] {
        QCoreApplication::quit();
        QTimer::singleShot(2000, [] { QCoreApplication::exit(99); }); // should the request be refused
    };
    EXPECT_EQ(runTheProgram(), 0);
    expectNoWindowLeft();
}

// The loop stopped outright, past the window model: the windows still go before the application.
TEST_F(Run, NoWindowOutlivesTheApplicationWhenTheLoopIsStopped) {
    endTheLoop = [] { QCoreApplication::exit(3); };
    EXPECT_EQ(runTheProgram(), 3);
    expectNoWindowLeft();
}

} // namespace
