#pragma once

#include "common/Traits.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

namespace zev {

/// The model of one matrix grid of the Data window (grdP or grdG): the 10 × 10
/// cell texts of the data area, the current cell and the far corner of the
/// selected block, and the editing rules. It holds texts only and converts
/// nothing; the widget (MatrixGridView) draws it and feeds it keys.
///
/// Rows and columns count from 1 to 10. Row 0 and column 0 of the grid on
/// screen are fixed headings, described by formatText() and not held here.
/// A cell outside 1..10 raises ZevError(SubscriptOutOfRange).
class MatrixGrid : public QObject {
    Q_OBJECT

public:
    static constexpr int kSize = kMaxTraits;

    /// Character codes and key codes the editing rules react to.
    static constexpr int kBackspace = 8;
    static constexpr int kEnter = 13;
    static constexpr int kDeleteKey = 46;

    /// The headings of the grid on screen, read from the format text.
    struct Headings {
        QStringList columns;            ///< columns 0..10, as written (spaces kept)
        QList<Qt::Alignment> alignment; ///< columns 0..10
        QStringList rows;               ///< rows 0..10, as written
    };

    explicit MatrixGrid(QObject *parent = nullptr);

    /// The heading format of both grids: "*" over the row headings, "1".."10"
    /// centred over the data columns, each behind fifteen spaces so the column
    /// is that wide, and the row numbers 1..10 down the left.
    static QString formatText();
    /// Splits a format text ("<a|^b;c|d") into its column and row headings.
    static Headings parseFormat(const QString &format);

    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);

    int currentRow() const { return m_currentRow; }
    int currentColumn() const { return m_currentColumn; }
    int cornerRow() const { return m_cornerRow; }
    int cornerColumn() const { return m_cornerColumn; }

    /// Makes a cell current with no further cells selected.
    void setCurrentCell(int row, int column);
    /// Moves the far corner of the selection; the current cell stays.
    void setSelectionCorner(int row, int column);

    /// The editing rules of a typed character (its character code): digits,
    /// '-' and '.' are appended, Enter moves down (wrapping to the next
    /// column's top), Backspace removes the last character, anything else
    /// changes nothing; then an off-diagonal current cell is copied into its
    /// mirror cell, which keeps the matrix symmetric while it is typed.
    void keyPress(int charCode);
    /// Key down: Delete (46) empties the current cell and its mirror cell.
    /// Other key codes are left to the widget.
    void keyDown(int keyCode);

    /// Select: current cell (1, 1), corner (10, 10).
    void selectAll();
    /// Clear: empties the cells from the current cell's row and column up to
    /// the corner's. A corner above or left of the current cell has nothing
    /// to walk, so nothing is emptied. Mirror cells are not touched.
    void clearSelection();
    /// New: selects the whole data area and empties every cell.
    void clearAll();

    /// The clip text of the selected block (the rectangle spanned by the
    /// current cell and the corner, in whichever direction).
    QString clipText() const;
    /// Writes clip text into the selected block; what falls outside it is
    /// ignored and cells no field reaches keep their text.
    void setClipText(const QString &text);

signals:
    void cellChanged(int row, int column);
    /// The current cell moved (the old cell loses its highlight).
    void currentCellChanged(int row, int column, int previousRow, int previousColumn);
    /// The current cell or the corner moved.
    void selectionChanged();

private:
    static void checkCell(int row, int column);
    QString &at(int row, int column);
    void mirrorCurrentCell();
    void moveAfterEnter();

    std::array<std::array<QString, kSize>, kSize> m_cells;
    int m_currentRow = 1;
    int m_currentColumn = 1;
    int m_cornerRow = 1;
    int m_cornerColumn = 1;
};

} // namespace zev
