#include "TableRecords.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zev {

namespace {

constexpr QChar kQuote = QLatin1Char('"');

// How much of the text's beginning is looked at to find the separator.
constexpr qsizetype kHeadBytes = 1024 * 1024;

// How many first lines are looked at to confirm the separator.
constexpr int kSampleLines = 20;

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// The separator of the first line that holds anything but blanks, counting
// only characters outside double quotes.
FieldSeparator detectSeparator(QStringView text)
{
    bool quoted = false;
    bool content = false;
    bool semicolon = false;
    for (const QChar c : text) {
        if (c == kQuote)
            quoted = !quoted;
        if (quoted)
            continue;
        if (isLineEnd(c)) {
            if (content)
                break;
            continue;
        }
        if (c == QLatin1Char('\t'))
            return FieldSeparator::Tab;
        semicolon = semicolon || c == QLatin1Char(';');
        content = content || !c.isSpace();
    }
    return semicolon ? FieldSeparator::Semicolon : FieldSeparator::Comma;
}

// The number of fields on each of the first non-blank lines when split at
// `separator` (outside double quotes).
std::vector<int> fieldCounts(QStringView text, QChar separator)
{
    std::vector<int> counts;
    bool quoted = false;
    bool content = false;
    int fields = 1;
    for (const QChar c : text) {
        if (c == kQuote)
            quoted = !quoted;
        if (!quoted && isLineEnd(c)) {
            if (content)
                counts.push_back(fields);
            if (counts.size() == kSampleLines)
                return counts;
            content = false;
            fields = 1;
            continue;
        }
        if (!quoted && c == separator)
            ++fields;
        else
            content = content || !c.isSpace();
    }
    if (content)
        counts.push_back(fields);
    return counts;
}

// Whether the first lines split at a separator make a table: a header of
// two columns or more, and lines of two fields up to as many as the header.
bool splitsIntoTable(QStringView text, FieldSeparator separator)
{
    const std::vector<int> counts = fieldCounts(text, QLatin1Char(separatorChar(separator)));
    if (counts.empty() || counts.front() < 2)
        return false;
    return std::all_of(counts.begin() + 1, counts.end(),
                       [&counts](int fields) { return fields >= 2 && fields <= counts.front(); });
}

// The separator the header line suggests (detectSeparator), unless it does
// not split the first lines into a table and another one does: a semicolon
// or a TAB inside a column name ("yield;kg") does not make the separator.
FieldSeparator chooseSeparator(QStringView text)
{
    const FieldSeparator suggested = detectSeparator(text);
    if (splitsIntoTable(text, suggested))
        return suggested;
    for (const FieldSeparator other : {FieldSeparator::Tab, FieldSeparator::Semicolon, FieldSeparator::Comma})
        if (other != suggested && splitsIntoTable(text, other))
            return other;
    return suggested;
}

// A first line "sep=;" (or "sep=," or "sep=" and a TAB), which spreadsheets
// write to name the separator: its length, and the separator it names;
// 0 when there is none.
qsizetype separatorHint(QStringView text, FieldSeparator &separator)
{
    if (text.size() < 5 || !text.startsWith(QLatin1String("sep="), Qt::CaseInsensitive))
        return 0;
    const QChar named = text[4];
    qsizetype end = 5;
    if (end < text.size() && text[end] == QLatin1Char('\r'))
        ++end;
    if (end < text.size() && text[end] == QLatin1Char('\n'))
        ++end;
    if (end == 5 && end < text.size())
        return 0; // more on the line: a header that begins with "sep="
    if (named == QLatin1Char(','))
        separator = FieldSeparator::Comma;
    else if (named == QLatin1Char(';'))
        separator = FieldSeparator::Semicolon;
    else if (named == QLatin1Char('\t'))
        separator = FieldSeparator::Tab;
    else
        return 0;
    return end;
}

QString lineText(int line)
{
    return QStringLiteral("Line %1").arg(line);
}

} // namespace

FieldSeparator TableRecords::separatorOf(QStringView head, qsizetype *hintLength)
{
    FieldSeparator separator = FieldSeparator::Comma;
    *hintLength = separatorHint(head, separator);
    return *hintLength > 0 ? separator : chooseSeparator(head);
}

TableRecords::Next TableRecords::refuse(const QString &text, int line, const QString &column)
{
    // A refusal quotes the text as decoded: when the rest of the file shows
    // it is not UTF-8, it is read again as Windows-1252 first.
    if (m_file.rereadAsCp1252())
        return Next::Restart;
    m_refusal = text;
    m_refusalLine = line;
    m_refusalColumn = column;
    return Next::Refused;
}

TableRecords::Next TableRecords::pieceEnded(TableFile::Piece piece)
{
    if (piece == TableFile::Piece::End)
        m_final = true;
    return piece == TableFile::Piece::Restart ? Next::Restart : Next::Record;
}

TableRecords::Next TableRecords::start()
{
    m_buffer.clear();
    m_position = 0;
    m_dropped = 0;
    m_final = false;
    m_columns.clear();
    QString error;
    while (!m_final && m_buffer.size() < kHeadBytes) {
        const TableFile::Piece piece = m_file.readMore(m_buffer, &error);
        if (piece == TableFile::Piece::Error)
            return refuse(error, 0, QString());
        if (pieceEnded(piece) == Next::Restart)
            return Next::Restart;
    }
    const QString head = QString::fromUtf8(QByteArrayView(m_buffer).first(std::min(m_buffer.size(), kHeadBytes)));
    qsizetype hint = 0;
    m_separator = separatorOf(head, &hint);
    // The "sep=" line is ASCII: as many bytes as characters.
    m_position = hint;
    m_reader = DelimitedReader(m_separator, hint > 0 ? 2 : 1);
    for (;;) {
        const Next next = nextNonEmpty();
        if (next == Next::End)
            return refuse(QStringLiteral("The table is empty: its first line should name the columns."), 0,
                          QString());
        if (next != Next::Record)
            return next;
        if (m_reader.fieldCount() < 2)
            return refuse(lineText(line())
                              + QStringLiteral(" names only one column (\"%1\"). ZEV reads tables whose columns "
                                               "are separated by commas, semicolons or TABs.")
                                    .arg(m_reader.text(0)),
                          line(), QString());
        for (int k = 0; k < m_reader.fieldCount(); ++k)
            m_columns.append(m_reader.text(k));
        m_headerLine = line();
        m_reader.setColumns(m_columns);
        return Next::Record;
    }
}

TableRecords::Next TableRecords::nextNonEmpty()
{
    for (;;) {
        const Next next = step();
        if (next != Next::Record || !m_reader.allEmpty())
            return next;
    }
}

TableRecords::Next TableRecords::step()
{
    for (;;) {
        const char *data = m_buffer.constData();
        const char *p = data + m_position;
        const char *end = data + m_buffer.size();
        if (p == end && m_final)
            return Next::End;
        if (p != end) {
            switch (m_reader.next(p, end, m_final)) {
            case DelimitedReader::Step::Record:
                m_position = p - data;
                return Next::Record;
            case DelimitedReader::Step::Fault:
                return refuse(m_reader.fault(), m_reader.faultLine(), m_reader.faultColumn());
            case DelimitedReader::Step::NeedMore:
                break;
            }
        }
        // The record runs on in the next piece: keep only its beginning.
        TableFile::dropConsumed(m_buffer, m_position);
        m_dropped += m_position;
        m_position = 0;
        if (m_buffer.size() > kMaxRecordBytes)
            return refuse(lineText(m_reader.recordLine())
                              + QStringLiteral(": the record runs on for more than %1 MiB; a double quote that opens "
                                               "a field is probably not closed.")
                                    .arg(kMaxRecordBytes / (1024 * 1024)),
                          m_reader.recordLine(), QString());
        // A record split again and again is read again from its start each
        // time: its text at least doubles in between, so the work stays in
        // proportion to the text.
        const qsizetype wanted =
            std::min(m_buffer.size() + std::max<qsizetype>(m_buffer.size(), 1), kMaxRecordBytes + 1);
        while (!m_final && m_buffer.size() < wanted) {
            QString error;
            const TableFile::Piece piece = m_file.readMore(m_buffer, &error);
            if (piece == TableFile::Piece::Error)
                return refuse(error, 0, QString());
            if (pieceEnded(piece) == Next::Restart)
                return Next::Restart;
        }
    }
}

TableRecords::Next TableRecords::next()
{
    const Next next = nextNonEmpty();
    if (next != Next::Record)
        return next;
    const int fields = m_reader.fieldCount();
    if (fields > m_columns.size()) {
        for (int k = static_cast<int>(m_columns.size()); k < fields; ++k)
            if (!m_reader.isEmpty(k))
                return refuse(lineText(line())
                                  + QStringLiteral(" has %1 fields, but line %2 names %3 columns.")
                                        .arg(fields)
                                        .arg(m_headerLine)
                                        .arg(m_columns.size()),
                              line(), QString());
    }
    return Next::Record;
}

QByteArrayView TableRecords::field(int column) const
{
    return column < m_reader.fieldCount() ? m_reader.field(column) : QByteArrayView();
}

qint64 TableRecords::estimatedRecords(qint64 recordsRead) const
{
    const qint64 consumed = m_dropped + m_position;
    if (recordsRead <= 0 || consumed <= 0)
        return recordsRead;
    return static_cast<qint64>(static_cast<double>(m_file.byteSize()) / static_cast<double>(consumed)
                               * static_cast<double>(recordsRead));
}

QByteArray TableRecords::takeUnread(bool *ended)
{
    TableFile::dropConsumed(m_buffer, m_position);
    m_dropped += m_position;
    m_position = 0;
    *ended = m_final;
    return std::exchange(m_buffer, QByteArray());
}

bool TableRecords::rewind()
{
    QString error;
    return m_file.restart(&error);
}

} // namespace zev
