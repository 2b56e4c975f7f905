#pragma once

#include "IndexKind.h"
#include "IndexWindowBoxes.h"
#include "Message.h"
#include "ReportSection.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace zev {

class ResultDocument;

/// The two variance-covariance grids of the Index window's Data tab.
enum class MatrixGridId { P, G };

/// What the index engine and the report writer see of the Index window: box
/// texts by control name (and index, for numbered rows of boxes), the cells of
/// grdP and grdG, the report options, message boxes, focus and the first
/// result document. The real window and InMemoryIndexWindowModel implement it.
///
/// A box index outside its row, or a grid cell outside rows and columns
/// 0..10, raises ZevError(SubscriptOutOfRange), as reading trait −1 must.
/// An unknown control name is a programming error (std::logic_error).
class IndexWindowModel {
public:
    virtual ~IndexWindowModel() = default;

    virtual QString text(const QString &name, int index = kNoIndex) const = 0;
    virtual void setText(const QString &name, int index, const QString &text) = 0;
    void setText(const QString &name, const QString &text) { setText(name, kNoIndex, text); }

    /// Cell (row, column) of a grid; row 0 and column 0 are headings.
    virtual QString cell(MatrixGridId grid, int row, int column) const = 0;
    virtual void setCell(MatrixGridId grid, int row, int column, const QString &text) = 0;

    /// Whether the report repeats this input section (its chkResult box is ticked).
    virtual bool isChecked(ReportSection section) const = 0;
    virtual void setChecked(ReportSection section, bool checked) = 0;
    /// The text of the chosen entry of cboDecimal ("1" to "10").
    virtual QString decimalPlacesText() const = 0;
    /// Chooses the entry of cboDecimal with this text ("1" to "10"); the
    /// real window keeps its choice for a text it does not list.
    virtual void setDecimalPlacesText(const QString &text) = 0;
    /// The kind of index the options optIndex(0..4) choose (All for "All
    /// Indices simultaneously"), and choosing one as a click on it would.
    virtual IndexKind chosenKind() const = 0;
    virtual void setChosenKind(IndexKind kind) = 0;

    /// Shows a message box and waits for the answer.
    virtual MessageAnswer showMessage(const Message &message) = 0;
    /// Moves the focus to a box.
    virtual void setFocus(const QString &name, int index = kNoIndex) = 0;

    /// The names of the data set's traits 1..n as Load Data brought them
    /// (empty when none came: a data set typed by hand). The report keeps
    /// to trait numbers; the sections that list traits by name use these.
    virtual QStringList traitNames() const = 0;
    virtual void setTraitNames(const QStringList &names) = 0;

    /// The locale in which box texts are read and written.
    virtual QLocale locale() const = 0;
    /// The date and time stamped on a report.
    virtual QDateTime currentDateTime() const = 0;
    /// The document that receives the reports (opened anew when closed).
    virtual ResultDocument &firstResultDocument() = 0;
};

} // namespace zev
