#include "DelimitedTable.h"

#include "common/LargePages.h"
#include "datafile/TableRecords.h"

#include <QLocale>
#include <algorithm>
#include <limits>

namespace zev {

namespace {

// After how many records the length of the whole table is judged, to make
// room for it at once.
constexpr qsizetype kJudgedAfter = 4096;

// The most room made at once for the fields' text; a longer table grows.
constexpr qint64 kMaxRoom = qint64(1) << 30;

TrialRefusal beyondBound(int line)
{
    return {QStringLiteral("The table holds more than %1 values (line %2); ZEV reads tables of up to %1 values.")
                .arg(QLocale(QLocale::English).toString(kMaxTableValues))
                .arg(line),
            line, QString()};
}

} // namespace

std::optional<DelimitedTable> DelimitedTable::parse(const QString &text, TrialRefusal *refusal)
{
    const std::unique_ptr<TableFile> file = TableFile::ofText(text);
    return read(*file, refusal);
}

std::optional<DelimitedTable> DelimitedTable::read(TableFile &file, TrialRefusal *refusal)
{
    TableRecords records(file);
    for (;;) {
        // A file that turns out not to be UTF-8 is read again from its start.
        DelimitedTable table;
        switch (table.fill(records, file.byteSize(), refusal)) {
        case Filled::Done:
            return table;
        case Filled::Refused:
            return std::nullopt;
        case Filled::Restart:
            continue;
        }
    }
}

// The values are counted as they are read: a file's table beyond the bound
// is refused at the record that passes it, never held whole.
DelimitedTable::Filled DelimitedTable::fill(TableRecords &records, qint64 byteSize, TrialRefusal *refusal)
{
    const auto refuse = [&records, refusal] {
        *refusal = {records.refusal(), records.refusalLine(), records.refusalColumn()};
        return Filled::Refused;
    };
    const TableRecords::Next start = records.start();
    if (start == TableRecords::Next::Restart)
        return Filled::Restart;
    if (start != TableRecords::Next::Record)
        return refuse();
    separator = records.separator();
    columns = records.columns();
    headerLine = records.headerLine();
    m_bytes.reserve(static_cast<qsizetype>(std::min(byteSize, kMaxRoom)));
    adviseLargePages(m_bytes.constData(), static_cast<size_t>(m_bytes.capacity()));
    const qint64 columnCount = columns.size();
    qint64 values = 0;
    for (;;) {
        switch (records.next()) {
        case TableRecords::Next::End:
            return Filled::Done;
        case TableRecords::Next::Restart:
            return Filled::Restart;
        case TableRecords::Next::Refused:
            return refuse();
        case TableRecords::Next::Record:
            break;
        }
        values += columnCount;
        if (values > kMaxTableValues) {
            *refusal = beyondBound(records.line());
            return Filled::Refused;
        }
        if (!append(records, refusal))
            return Filled::Refused;
        if (recordCount() == kJudgedAfter) {
            const qint64 judged =
                std::min(records.estimatedRecords(kJudgedAfter) * 33 / 32 + 16, kMaxTableValues / columnCount + 1);
            lines.reserve(static_cast<size_t>(judged));
            m_recordStarts.reserve(static_cast<size_t>(judged));
            m_fieldEnds.reserve(static_cast<size_t>(judged * columnCount));
            adviseLargePages(m_fieldEnds.data(), m_fieldEnds.capacity() * sizeof(quint32));
        }
    }
}

// A field of plain ASCII is kept as its bytes; any other as its text, which
// drops blanks beyond ASCII around it.
bool DelimitedTable::append(const TableRecords &records, TrialRefusal *refusal)
{
    const qint64 start = m_bytes.size();
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        if (records.isAscii(c))
            m_bytes.append(records.field(c));
        else
            m_bytes.append(records.text(c).toUtf8());
        const qint64 end = m_bytes.size() - start;
        if (end > std::numeric_limits<quint32>::max()) {
            *refusal = {QStringLiteral("Line %1 holds more than 4 GiB of text; ZEV reads lines of up to that length.")
                            .arg(records.line()),
                        records.line(), QString()};
            return false;
        }
        m_fieldEnds.push_back(static_cast<quint32>(end));
    }
    m_recordStarts.push_back(start);
    lines.push_back(records.line());
    return true;
}

QStringList DelimitedTable::record(qsizetype record) const
{
    QStringList fields;
    fields.reserve(columns.size());
    for (int c = 0; c < static_cast<int>(columns.size()); ++c)
        fields.append(text(record, c));
    return fields;
}

QString DelimitedTable::columnName(int column) const
{
    return DelimitedReader::columnName(columns, column);
}

QString DelimitedTable::columnLabel(int column) const
{
    return DelimitedReader::columnLabel(columns, column);
}

} // namespace zev
