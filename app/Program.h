// The program's five windows, made in their order and handed to each other: what kordeld's start
// builds, in one place, so that a test starts the program the same way.
#pragma once

#include "app/About.h"
#include "print/PPrint.h"
#include "print/Viewing.h"
#include "ui/editor/Editor.h"
#include "ui/main/Main.h"

namespace kordel {

class ProgramWindows {
public:
    /// Creates the windows in their order (the main window first; its creation loads the
    /// materials table and sample shaft 1) and wires them; none is shown yet. The language of
    /// their texts is the one chosen before (ui/common/Language.h).
    ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    /// Shows the main window centred on the screen.
    void show();

    TForm3 form3;
    TAboutBox aboutBox;
    TForm6 form6;
    TForm9 form9;
    TQuickReport10 quickReport10;
};

}  // namespace kordel
