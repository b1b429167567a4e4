// The display settings of the menu "Настройки", kept in one structure that the menu items mirror.
#pragma once

#include "solver/Direction.h"

namespace kordel {

/// The check states of the settings menu, at their start-up defaults. The visibility of the two
/// view containers is separate state of the views: printing shows a view without checking its item.
struct Settings {
    AngleUnit angleUnit = AngleUnit::Radians;
    bool resultants = false;  // N26 checked; false means N27 "Показывать проекции"
    bool planeCaptions = true;       // N20
    bool toolBar = true;             // N37
    bool statusBars = true;          // N38
    bool horizontalPlane = true;     // N41 check state
    bool verticalPlane = true;       // N42 check state
    bool legend = false;             // N45
    bool slopeDiagrams = true;       // N46
    bool deflectionDiagrams = true;  // N47
    bool momentDiagrams = true;      // N48
    // The further diagrams, off at start-up so that the views look as they always have.
    bool shearDiagrams = false;   // ShearDiagramsItem: shear force of the view's plane
    bool torqueDiagrams = false;  // TorqueDiagramsItem: torque
    bool stressDiagrams = false;  // StressDiagramsItem: nominal equivalent stress
};

}  // namespace kordel
