#pragma once

#include <functional>
#include <vector>

class QWidget;
class ShotSession;

/// One picture of the manual: its name (the manual shows it as
/// <img src="shots/NAME.png">) and how to get there: from a freshly started
/// ZEV, bring the windows into the state to show and return the window to
/// photograph. A new feature adds its picture here with a few lines.
struct ManualShot {
    const char *name;
    std::function<QWidget *(ShotSession &zev)> stage;
};

/// Every picture of the manual, in the order the manual shows them.
const std::vector<ManualShot> &manualShots();
