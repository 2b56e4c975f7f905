#pragma once

#include <QString>
#include <vector>

namespace zev {

/// Index of a box that is not part of a numbered row of boxes.
constexpr int kNoIndex = -1;

/// One text box, or one numbered row of text boxes, of the Index window.
struct BoxRow {
    QString name;        ///< the control name, for example "txtIndex"
    int first;           ///< first index, or kNoIndex for a single box
    int last;            ///< last index, or kNoIndex for a single box
    QString initialText; ///< text when the window is created
    int initialCount;    ///< with initialText: how many leading boxes get it (all when -1)

    bool isRow() const { return first != kNoIndex; }
};

/// Every text box of the Index window that the engine and the report read or
/// write, in one table: the in-memory model and the real window both build
/// their boxes from it, so neither can miss one.
const std::vector<BoxRow> &indexWindowBoxes();

} // namespace zev
