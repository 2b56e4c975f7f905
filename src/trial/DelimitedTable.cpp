#include "DelimitedTable.h"

#include <algorithm>

namespace zev {

namespace {

constexpr QChar kQuote = QLatin1Char('"');

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

QChar separatorChar(FieldSeparator separator)
{
    switch (separator) {
    case FieldSeparator::Semicolon:
        return QLatin1Char(';');
    case FieldSeparator::Tab:
        return QLatin1Char('\t');
    case FieldSeparator::Comma:
        break;
    }
    return QLatin1Char(',');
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

// How many first lines are looked at to confirm the separator.
constexpr int kSampleLines = 20;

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
bool splitsIntoTable(QStringView text, QChar separator)
{
    const std::vector<int> counts = fieldCounts(text, separator);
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
    if (splitsIntoTable(text, separatorChar(suggested)))
        return suggested;
    for (const FieldSeparator other : {FieldSeparator::Tab, FieldSeparator::Semicolon, FieldSeparator::Comma})
        if (other != suggested && splitsIntoTable(text, separatorChar(other)))
            return other;
    return suggested;
}

// A first line "sep=;" (or "sep=," or "sep=" and a TAB), which spreadsheets
// write to name the separator: sets the separator, drops the line from the
// view and returns 1; otherwise returns 0.
int skipSeparatorHint(QStringView &text, FieldSeparator &separator)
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
    text = text.mid(end);
    return 1;
}

QString lineText(int line)
{
    return QStringLiteral("Line %1").arg(line);
}

/// Reads the text record by record, counting lines as it goes.
class RecordReader {
public:
    RecordReader(QStringView text, QChar separator, int firstLine)
        : m_p(text.begin()), m_end(text.end()), m_separator(separator), m_line(firstLine)
    {}

    /// The header, once read, so faults name their column.
    void setColumns(const QStringList *columns) { m_columns = columns; }

    bool atEnd() const { return m_p == m_end; }
    int line() const { return m_line; }

    /// The fields of the next record; false with *refusal set on a quoting fault.
    bool next(QStringList &fields, int &startLine, TrialRefusal *refusal)
    {
        fields.clear();
        startLine = m_line;
        for (;;) {
            skipBlanks();
            if (m_p != m_end && *m_p == kQuote) {
                if (!readQuoted(fields, refusal))
                    return false;
            } else {
                readPlain(fields);
            }
            if (m_p == m_end)
                return true;
            if (*m_p == m_separator) {
                ++m_p;
                continue;
            }
            endLine();
            return true;
        }
    }

private:
    // Blanks before or after a field; a TAB is a blank unless it separates.
    void skipBlanks()
    {
        while (m_p != m_end
               && (*m_p == QLatin1Char(' ') || (*m_p == QLatin1Char('\t') && m_separator != QLatin1Char('\t'))))
            ++m_p;
    }

    void endLine()
    {
        if (*m_p == QLatin1Char('\r') && m_p + 1 != m_end && m_p[1] == QLatin1Char('\n'))
            ++m_p;
        ++m_p;
        ++m_line;
    }

    void readPlain(QStringList &fields)
    {
        const QChar *start = m_p;
        while (m_p != m_end && *m_p != m_separator && !isLineEnd(*m_p))
            ++m_p;
        fields.append(QStringView(start, m_p).trimmed().toString());
    }

    // A column of a record being read: by its header once there is one.
    QString columnLabel(int column) const
    {
        const QString name = m_columns ? m_columns->value(column) : QString();
        return name.isEmpty() ? QStringLiteral("column %1").arg(column + 1) : QStringLiteral("column \"%1\"").arg(name);
    }
    QString columnName(int column) const
    {
        const QString name = m_columns ? m_columns->value(column) : QString();
        return name.isEmpty() ? QStringLiteral("column %1").arg(column + 1) : name;
    }

    bool readQuoted(QStringList &fields, TrialRefusal *refusal)
    {
        const int column = static_cast<int>(fields.size());
        const int fieldLine = m_line;
        QString field;
        ++m_p; // the opening quote
        for (;;) {
            const QChar *start = m_p;
            while (m_p != m_end && *m_p != kQuote) {
                if (*m_p == QLatin1Char('\n')
                    || (*m_p == QLatin1Char('\r') && (m_p + 1 == m_end || m_p[1] != QLatin1Char('\n'))))
                    ++m_line;
                ++m_p;
            }
            field.append(QStringView(start, m_p));
            if (m_p == m_end) {
                *refusal = {lineText(fieldLine)
                                + QStringLiteral(", %1: the quoted field is not closed "
                                                 "(a double quote is missing).")
                                      .arg(columnLabel(column)),
                            fieldLine, columnName(column)};
                return false;
            }
            ++m_p; // a closing quote, or the first of a doubled one
            if (m_p != m_end && *m_p == kQuote) {
                field.append(kQuote);
                ++m_p;
                continue;
            }
            break;
        }
        skipBlanks();
        if (m_p != m_end && *m_p != m_separator && !isLineEnd(*m_p)) {
            *refusal = {lineText(m_line)
                            + QStringLiteral(", %1: text follows the closing double quote of a "
                                             "quoted field.")
                                  .arg(columnLabel(column)),
                        m_line, columnName(column)};
            return false;
        }
        fields.append(field);
        return true;
    }

    const QChar *m_p;
    const QChar *m_end;
    QChar m_separator;
    const QStringList *m_columns = nullptr;
    int m_line;
};

bool allEmpty(const QStringList &fields)
{
    for (const QString &field : fields)
        if (!field.isEmpty())
            return false;
    return true;
}

} // namespace

std::optional<DelimitedTable> DelimitedTable::parse(const QString &text, TrialRefusal *refusal)
{
    QStringView view(text);
    if (view.startsWith(QChar(0xFEFF))) // the byte-order mark spreadsheets put before UTF-8
        view = view.mid(1);

    DelimitedTable table;
    // Spreadsheets may begin a CSV file with "sep=;" to name the separator.
    const int hintLines = skipSeparatorHint(view, table.separator);
    if (hintLines == 0)
        table.separator = chooseSeparator(view);
    RecordReader reader(view, separatorChar(table.separator), hintLines + 1);
    QStringList fields;
    int line = 0;
    bool header = true;
    // A rough guess of the record count saves regrowing the lists.
    const qsizetype expected = view.count(QLatin1Char('\n')) + 1;
    while (!reader.atEnd()) {
        if (!reader.next(fields, line, refusal))
            return std::nullopt;
        if (allEmpty(fields))
            continue;
        if (header) {
            if (fields.size() < 2) {
                *refusal = {lineText(line)
                                + QStringLiteral(" names only one column (\"%1\"). ZEV reads tables whose "
                                                 "columns are separated by commas, semicolons or TABs.")
                                      .arg(fields.value(0)),
                            line, QString()};
                return std::nullopt;
            }
            table.columns = fields;
            table.headerLine = line;
            reader.setColumns(&table.columns);
            table.records.reserve(expected);
            table.lines.reserve(static_cast<size_t>(expected));
            header = false;
            continue;
        }
        if (fields.size() > table.columns.size()) {
            const QStringList surplus = fields.mid(table.columns.size());
            if (!allEmpty(surplus)) {
                *refusal = {lineText(line)
                                + QStringLiteral(" has %1 fields, but line %2 names %3 columns.")
                                      .arg(fields.size())
                                      .arg(table.headerLine)
                                      .arg(table.columns.size()),
                            line, QString()};
                return std::nullopt;
            }
            fields.resize(table.columns.size());
        }
        while (fields.size() < table.columns.size())
            fields.append(QString());
        // Moved, not copied: the next record starts in a fresh list with
        // room for a whole record.
        table.records.append(std::move(fields));
        table.lines.push_back(line);
        fields = QStringList();
        fields.reserve(table.columns.size());
    }
    if (header) {
        *refusal = {QStringLiteral("The table is empty: its first line should name the columns."), 0, QString()};
        return std::nullopt;
    }
    return table;
}

QString DelimitedTable::columnName(int column) const
{
    const QString name = columns.value(column);
    return name.isEmpty() ? QStringLiteral("column %1").arg(column + 1) : name;
}

QString DelimitedTable::columnLabel(int column) const
{
    const QString name = columns.value(column);
    return name.isEmpty() ? QStringLiteral("column %1").arg(column + 1) : QStringLiteral("column \"%1\"").arg(name);
}

} // namespace zev
