#pragma once

#include "TrialRefusal.h"
#include "datafile/FieldSeparator.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zev {

/// A table held whole, each field as text (see TableRecords for the rules
/// of the separator, the quoting and the records, which are the same for
/// every table ZEV reads).
///
/// A table as spreadsheets, field-book apps and breeding databases export it:
/// the first line names the columns, every further line is one record.
///
/// The separator is found from the header line: a TAB (what a spreadsheet
/// copies) wins over a semicolon, a semicolon over a comma; separators inside
/// double quotes do not count. When that separator does not split the first
/// lines into a table (a header of two columns or more, lines of two fields
/// up to as many) and another one does, the other one is taken: a ";" or a
/// TAB inside a column name ("yield;kg") does not make the separator. A field may be quoted as spreadsheets and R
/// write it ("a ""quoted"" word", "3,5", a line break inside the quotes);
/// blanks around a field are dropped. Lines end in CR LF, LF or CR. Lines
/// whose fields are all empty are skipped.
struct DelimitedTable {
    FieldSeparator separator = FieldSeparator::Comma;
    QStringList columns;        ///< the header's names, blanks around them dropped
    QList<QStringList> records; ///< each record's fields, exactly one per column
    std::vector<int> lines;     ///< the line of the text on which each record starts (1-based)
    int headerLine = 1;         ///< the line of the header

    /// Splits text into the header and records. A record shorter than the
    /// header is padded with empty fields (some programs drop trailing empty
    /// cells); one longer than the header is refused unless the surplus
    /// fields are empty. Also refused, naming the line: a quoted field that
    /// is not closed, text after a field's closing quote, a header naming
    /// fewer than two columns (no separator found), and a text with no
    /// header. Nothing is returned on a refusal and *refusal tells why.
    static std::optional<DelimitedTable> parse(const QString &text, TrialRefusal *refusal);

    /// The column as a sentence names it: column "yield" (its header in
    /// double quotes), or column 3 when the header is empty.
    QString columnLabel(int column) const;
    /// The header of a column, or "column 3" when it is empty.
    QString columnName(int column) const;
};

} // namespace zev
