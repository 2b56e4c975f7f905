#pragma once

#include "TrialRefusal.h"
#include "datafile/FieldSeparator.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zev {

class TableFile;
class TableRecords;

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
///
/// The fields are kept compactly, as a national trial export holds millions
/// of them: the UTF-8 text of every field one after another in one block,
/// and where each ends. A number is read straight from its bytes; the text
/// of a field is made only where it is shown or named.
class DelimitedTable {
public:
    FieldSeparator separator = FieldSeparator::Comma;
    QStringList columns;    ///< the header's names, blanks around them dropped
    std::vector<int> lines; ///< the line of the text on which each record starts (1-based)
    int headerLine = 1;     ///< the line of the header

    /// Splits text into the header and records. A record shorter than the
    /// header is padded with empty fields (some programs drop trailing empty
    /// cells); one longer than the header is refused unless the surplus
    /// fields are empty. Also refused, naming the line: a quoted field that
    /// is not closed, text after a field's closing quote, a header naming
    /// fewer than two columns (no separator found), a text with no header,
    /// and a table of more than kMaxTableValues values. Nothing is returned
    /// on a refusal and *refusal tells why.
    static std::optional<DelimitedTable> parse(const QString &text, TrialRefusal *refusal);
    /// As parse, record by record from a table file (or a text), holding no
    /// more of its text than the record being read; also refused: a file
    /// that cannot be read.
    static std::optional<DelimitedTable> read(TableFile &file, TrialRefusal *refusal);

    /// The number of records below the header.
    qsizetype recordCount() const { return static_cast<qsizetype>(m_recordStarts.size()); }
    /// A field of a record (0-based) as UTF-8: what text() decodes.
    QByteArrayView field(qsizetype record, int column) const
    {
        const size_t first = static_cast<size_t>(record) * static_cast<size_t>(columns.size());
        const quint32 begin = column == 0 ? 0 : m_fieldEnds[first + static_cast<size_t>(column) - 1];
        const quint32 end = m_fieldEnds[first + static_cast<size_t>(column)];
        return QByteArrayView(m_bytes.constData() + m_recordStarts[static_cast<size_t>(record)] + begin,
                              static_cast<qsizetype>(end - begin));
    }
    /// A field of a record as text.
    QString text(qsizetype record, int column) const { return QString::fromUtf8(field(record, column)); }
    /// Every field of a record as text, one per column.
    QStringList record(qsizetype record) const;

    /// The column as a sentence names it: column "yield" (its header in
    /// double quotes), or column 3 when the header is empty.
    QString columnLabel(int column) const;
    /// The header of a column, or "column 3" when it is empty.
    QString columnName(int column) const;

private:
    enum class Filled { Done, Refused, Restart };
    Filled fill(TableRecords &records, qint64 byteSize, TrialRefusal *refusal);
    bool append(const TableRecords &records, TrialRefusal *refusal);

    QByteArray m_bytes;                 ///< the fields' UTF-8 text, record after record
    std::vector<qint64> m_recordStarts; ///< per record: where its first field begins in m_bytes
    std::vector<quint32> m_fieldEnds;   ///< per field: where it ends, from its record's start
};

} // namespace zev
