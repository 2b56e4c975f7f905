#pragma once

#include "FieldSeparator.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace zev {

/// Splits the UTF-8 text of a table into records, as spreadsheets, field-book
/// apps, R and breeding databases write them, one record at a time and in
/// place: the text may arrive in pieces, and nothing of a record is kept once
/// the next one is read. Every table reader of ZEV splits its text here.
///
/// A field may be quoted ("a ""quoted"" word", "3,5", a line break inside the
/// quotes); blanks (spaces, and TABs where they do not separate) before a
/// field and after a closing quote are dropped, and a plain field loses the
/// blanks around it. Lines end in CR LF, LF or CR.
class DelimitedReader {
public:
    enum class Step {
        Record,   ///< a record was read
        NeedMore, ///< the record runs past the text given, which is not the end
        Fault,    ///< a quoting fault; fault() names the line and column
    };

    /// The kind of the last Fault, for a reader that words its own refusal.
    enum class FaultKind {
        QuoteNotClosed,   ///< a quoted field runs to the end of the text
        TextAfterQuote,   ///< something other than a separator follows a closing quote
    };

    DelimitedReader(FieldSeparator separator, int firstLine);

    /// The header, once read, so faults name their column by it.
    void setColumns(const QStringList &columns) { m_columns = columns; }

    /// Reads the record at p in [p, end). On Record, p is past it; on
    /// NeedMore (only when `final` is false) p and the line count are as
    /// they were, to be called again with more text.
    Step next(const char *&p, const char *end, bool final);

    /// The line on which the last record started (1-based), and the line
    /// the next one starts on.
    int recordLine() const { return m_recordLine; }
    int line() const { return m_line; }

    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    /// A field's bytes: a plain field without the ASCII blanks around it, a
    /// quoted field's content with its doubled quotes undone.
    QByteArrayView field(int k) const;
    /// Whether the field is plain ASCII without blanks to trim: its bytes are
    /// its text.
    bool isAscii(int k) const { return m_fields[static_cast<size_t>(k)].ascii; }
    /// A field as text, a plain one trimmed of any blanks (Unicode's too).
    QString text(int k) const;
    bool isEmpty(int k) const;
    bool allEmpty() const;

    /// The refusal of the last Fault, naming the line and column:
    /// "Line 4, column "yield": the quoted field is not closed (…)."
    const QString &fault() const { return m_fault; }
    int faultLine() const { return m_faultLine; }
    QString faultColumn() const { return m_faultColumn; }
    FaultKind faultKind() const { return m_faultKind; }
    /// The field at fault, 0 for the first.
    int faultField() const { return m_faultField; }

    /// The column as a sentence names it: column "yield", or column 3 when
    /// there is no heading for it.
    static QString columnLabel(const QStringList &columns, int column);
    static QString columnName(const QStringList &columns, int column);

private:
    struct Span {
        qsizetype offset; ///< in the text (plain) or in m_quoted (quoted)
        qsizetype size;
        bool quoted;
        bool ascii;
        bool unicodeEdge; ///< begins or ends in a character beyond ASCII, which may be a blank
    };

    enum class Part { Done, More, Fault };
    void skipBlanks(const char *&p, const char *end) const;
    void readPlain(const char *&p, const char *end);
    Part readQuoted(const char *&p, const char *end, bool final);
    void setFault(FaultKind kind, const QString &what, int line, int column);

    char m_separator;
    QStringList m_columns;
    int m_line;
    int m_recordLine = 0;
    const char *m_base = nullptr; ///< the record's text
    std::vector<Span> m_fields;
    std::string m_quoted;
    QString m_fault;
    int m_faultLine = 0;
    QString m_faultColumn;
    FaultKind m_faultKind = FaultKind::QuoteNotClosed;
    int m_faultField = 0;
};

} // namespace zev
