/*
 * Reads delimited text one record at a time out of a byte buffer that may arrive in pieces. next
 * records each field as a Span: plain fields point into the buffer from m_base, quoted fields into
 * m_quoted, where their contents are stored with doubled quotes collapsed. When the bytes end
 * before a record is certain and final is false, next rewinds p and the line count and returns
 * NeedMore; the caller then calls again from the same start with more bytes, and with final set
 * once nothing more will come. field, text and isEmpty describe only the last record, and plain
 * fields stay valid only while that buffer is alive and unchanged.
 */
#include "DelimitedReader.h"

#include "TableBytes.h"

namespace zev {

using namespace TableBytes;

namespace {

constexpr char kQuote = '"';

QString lineText(int line)
{
    return QStringLiteral("Line %1").arg(line);
}

} // namespace

// firstLine is the number given to the first line read, as faults and m_recordLine report it.
DelimitedReader::DelimitedReader(FieldSeparator separator, int firstLine)
    : m_separator(separatorChar(separator)), m_line(firstLine)
{}

// A named column is quoted; an unnamed or out-of-range one gets its 1-based number, so column 0
// without a header name is "column 1".
QString DelimitedReader::columnLabel(const QStringList &columns, int column)
{
    const QString name = columns.value(column);
    return name.isEmpty() ? QStringLiteral("column %1").arg(column + 1) : QStringLiteral("column \"%1\"").arg(name);
}

// The same name without quotes, kept as the fault's column.
QString DelimitedReader::columnName(const QStringList &columns, int column)
{
    const QString name = columns.value(column);
    return name.isEmpty() ? QStringLiteral("column %1").arg(column + 1) : name;
}

// Spaces are always skipped; a TAB is skipped only when it is not the separator.
void DelimitedReader::skipBlanks(const char *&p, const char *end) const
{
    while (p != end && (*p == ' ' || (*p == '\t' && m_separator != '\t')))
        ++p;
}

// A plain field runs to the separator or a line end, and its ASCII spaces are trimmed at both
// ends.
void DelimitedReader::readPlain(const char *&p, const char *end)
{
    const char *start = p;
    bool ascii = true;
    while (p != end && *p != m_separator && !isLineEnd(*p)) {
        ascii = ascii && !isBeyondAscii(*p);
        ++p;
    }
    const char *last = p;
    while (start != last && isAsciiSpace(*start))
        ++start;
    while (last != start && isAsciiSpace(last[-1]))
        --last;
    // Non-ASCII bytes at either trimmed edge are flagged, so text() can trim Unicode whitespace
    // after decoding.
    const bool edge = start != last && (isBeyondAscii(*start) || isBeyondAscii(last[-1]));
    m_fields.push_back({start - m_base, last - start, false, ascii, edge});
}

// Starts at the opening quote and appends the contents to m_quoted; a doubled quote inside becomes
// one quote.
DelimitedReader::Part DelimitedReader::readQuoted(const char *&p, const char *end, bool final)
{
    const int column = fieldCount();
    const int fieldLine = m_line;
    const qsizetype offset = static_cast<qsizetype>(m_quoted.size());
    bool ascii = true;
    ++p; // the opening quote
    for (;;) {
        const char *start = p;
        while (p != end && *p != kQuote) {
            // Inside quotes an LF counts a line, and so does a CR not followed by LF; a CR that
            // ends the bytes counts only when final, since an LF may follow.
            if (*p == '\n' || (*p == '\r' && p + 1 != end && p[1] != '\n'))
                ++m_line;
            else if (*p == '\r' && p + 1 == end && final)
                ++m_line;
            ascii = ascii && !isBeyondAscii(*p);
            ++p;
        }
        m_quoted.append(start, static_cast<size_t>(p - start));
        // Without final, running out of bytes asks for more; next then rereads the whole record,
        // clearing m_quoted first.
        if (p == end) {
            if (!final)
                return Part::More;
            // An unclosed quote is reported on the line where the field began, not where the bytes
            // ended.
            setFault(FaultKind::QuoteNotClosed, QStringLiteral(", %1: the quoted field is not closed (a double quote is missing).")
                         .arg(columnLabel(m_columns, column)),
                     fieldLine, column);
            return Part::Fault;
        }
        ++p; // a closing quote, or the first of a doubled one
        // A quote at the very end could be the first of a doubled quote, so without final it waits
        // for more bytes.
        if (p == end && !final)
            return Part::More;
        if (p != end && *p == kQuote) {
            m_quoted.push_back(kQuote);
            ++p;
            continue;
        }
        break;
    }
    // Blanks after the closing quote are allowed; anything else before the separator or line end
    // is a fault, reported on the current line.
    skipBlanks(p, end);
    if (p == end && !final)
        return Part::More;
    if (p != end && *p != m_separator && !isLineEnd(*p)) {
        setFault(FaultKind::TextAfterQuote, QStringLiteral(", %1: text follows the closing double quote of a quoted field.")
                     .arg(columnLabel(m_columns, column)),
                 m_line, column);
        return Part::Fault;
    }
    // Quoted contents are never trimmed, so a quoted "  " stays non-empty.
    m_fields.push_back({offset, static_cast<qsizetype>(m_quoted.size()) - offset, true, ascii, false});
    return Part::Done;
}

void DelimitedReader::setFault(FaultKind kind, const QString &what, int line, int column)
{
    m_faultKind = kind;
    m_faultField = column;
    m_fault = lineText(line) + what;
    m_faultLine = line;
    m_faultColumn = columnName(m_columns, column);
}

// Parses one record starting at p; on Record, p is left after its line end and m_line is one
// higher.
DelimitedReader::Step DelimitedReader::next(const char *&p, const char *end, bool final)
{
    const char *const start = p;
    const int startLine = m_line;
    // Rewinding both p and m_line makes the retry start at the record's first byte and line.
    const auto needMore = [&] {
        p = start;
        m_line = startLine;
        return Step::NeedMore;
    };
    // Spans of plain fields count from m_base, so it is set before any field is read.
    m_base = start;
    m_fields.clear();
    m_quoted.clear();
    m_recordLine = m_line;
    for (;;) {
        skipBlanks(p, end);
        if (p != end && *p == kQuote) {
            const Part part = readQuoted(p, end, final);
            if (part == Part::More)
                return needMore();
            if (part == Part::Fault)
                return Step::Fault;
        } else {
            readPlain(p, end);
        }
        // At the end of the bytes a record ends only when final; so with final and no bytes at
        // all, the record is a single empty field.
        if (p == end)
            return final ? Step::Record : needMore();
        if (*p == m_separator) {
            ++p;
            continue;
        }
        // A line end: CR LF counts once.
        if (*p == '\r' && p + 1 == end && !final)
            return needMore();
        if (*p == '\r' && p + 1 != end && p[1] == '\n')
            ++p;
        ++p;
        ++m_line;
        return Step::Record;
    }
}

// The bytes of field k, taken from m_quoted or the buffer according to the Span.
QByteArrayView DelimitedReader::field(int k) const
{
    const Span &span = m_fields[static_cast<size_t>(k)];
    const char *data = span.quoted ? m_quoted.data() : m_base;
    return QByteArrayView(data + span.offset, span.size);
}

// Non-ASCII fields are decoded as UTF-8 and trimmed only when an edge was flagged.
QString DelimitedReader::text(int k) const
{
    const Span &span = m_fields[static_cast<size_t>(k)];
    // ASCII is its own Latin-1, which Qt widens without decoding.
    if (span.ascii)
        return QString::fromLatin1(field(k));
    const QString text = QString::fromUtf8(field(k));
    return span.unicodeEdge ? text.trimmed() : text;
}

// Empty means no bytes, or only whitespace that trimming after decoding removes; a quoted "" has
// no bytes and counts as empty.
bool DelimitedReader::isEmpty(int k) const
{
    const Span &span = m_fields[static_cast<size_t>(k)];
    return span.size == 0 || (span.unicodeEdge && text(k).isEmpty());
}

// True for a blank line or a record like ",,," whose every field is empty.
bool DelimitedReader::allEmpty() const
{
    for (int k = 0; k < fieldCount(); ++k)
        if (!isEmpty(k))
            return false;
    return true;
}

} // namespace zev
