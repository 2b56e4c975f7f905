#pragma once

#include "CheckStop.h"
#include "common/IndexWindowModel.h"
#include "common/NumberText.h"

namespace zev {

/// The Index window's boxes as the engine uses them: texts read as whole or
/// real numbers in the window's locale, numbers written in the general text
/// form, and values passed through a box "as shown" (written, then read back,
/// so they carry the box's 15 significant digits). Conversion faults raise
/// ZevError (TypeMismatch, Overflow); a box or cell outside its row raises
/// SubscriptOutOfRange. Holds a reference to the window, which must outlive it.
class IndexBoxes {
public:
    explicit IndexBoxes(IndexWindowModel &window);

    IndexWindowModel &window() const { return m_window; }

    QString text(const QString &name, int index = kNoIndex) const;
    /// True when the box holds no text at all (a blank counts as text).
    bool isEmpty(const QString &name, int index = kNoIndex) const;
    int whole(const QString &name, int index = kNoIndex) const;
    double real(const QString &name, int index = kNoIndex) const;
    double cell(MatrixGridId grid, int row, int column) const;

    /// Number of leading non-empty boxes among name(1..size).
    int leadingCount(const QString &name, int size) const;

    void show(const QString &name, int index, double value);
    void show(const QString &name, double value) { show(name, kNoIndex, value); }
    /// Writes the value into the box and returns the box's text read back.
    double showAndReadBack(const QString &name, int index, double value);
    double showAndReadBack(const QString &name, double value) { return showAndReadBack(name, kNoIndex, value); }
    /// The value as a box shows it and gives it back.
    double asShown(double value) const { return m_numbers.asShown(value); }
    /// Writes a count as a plain decimal integer.
    void showCount(const QString &name, int count);
    void clear(const QString &name, int index);

    /// Shows a message box and, when focusName is given, moves the focus.
    void tell(const Message &message, const QString &focusName = QString(), int focusIndex = kNoIndex);
    /// tell(), for a check that stops the construction with the message.
    CheckStop stop(const Message &message, const QString &focusName = QString(), int focusIndex = kNoIndex)
    {
        tell(message, focusName, focusIndex);
        return {message.id};
    }

private:
    IndexWindowModel &m_window;
    NumberText m_numbers;
};

} // namespace zev
