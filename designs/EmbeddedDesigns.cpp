// SPDX-License-Identifier: GPL-2.0-or-later
#include "designs/EmbeddedDesigns.h"

#include <QResource>

// The packed designs, placed in the program's read-only data by the assembler.
__asm__(".section .rodata\n"
        ".balign 16\n"
        ".global vostremi_designs_rcc\n"
        "vostremi_designs_rcc:\n"
        ".incbin \"" VOSTREMI_DESIGNS_RCC "\"\n"
        ".previous\n");
extern "C" const unsigned char vostremi_designs_rcc[];

namespace designs {

void registerAll() {
    static const bool registered = QResource::registerResource(vostremi_designs_rcc);
    (void)registered;
}

} // namespace designs
