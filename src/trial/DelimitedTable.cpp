#include "DelimitedTable.h"

#include "datafile/TableRecords.h"

#include <QLocale>
#include <algorithm>

namespace zev {

namespace {

// Counts the values of the records and goes back to the first; false, with
// *refusal set, when they pass kMaxTableValues or the table is refused.
bool withinBound(TableRecords &records, TrialRefusal *refusal)
{
    qint64 values = 0;
    TableRecords::Next counted;
    while ((counted = records.next()) == TableRecords::Next::Record) {
        values += records.columns().size();
        if (values > kMaxTableValues) {
            *refusal = {QStringLiteral("The table holds more than %1 values (line %2); ZEV reads tables of up to "
                                       "%1 values.")
                            .arg(QLocale(QLocale::English).toString(kMaxTableValues))
                            .arg(records.line()),
                        records.line(), QString()};
            return false;
        }
    }
    if (counted != TableRecords::Next::End) {
        *refusal = {records.refusal(), records.refusalLine(), records.refusalColumn()};
        return false;
    }
    records.rewind();
    records.start();
    return true;
}

} // namespace

std::optional<DelimitedTable> DelimitedTable::parse(const QString &text, TrialRefusal *refusal)
{
    const std::unique_ptr<TableFile> file = TableFile::ofText(text);
    TableRecords records(*file);
    const auto refuse = [&records, refusal] {
        *refusal = {records.refusal(), records.refusalLine(), records.refusalColumn()};
        return std::nullopt;
    };
    if (records.start() != TableRecords::Next::Record)
        return refuse();
    // The values are counted before any is held: a table beyond the bound
    // is refused without filling the memory. A text of fewer lines than the
    // bound allows cannot pass it.
    const qint64 lines = text.count(QLatin1Char('\n')) + text.count(QLatin1Char('\r')) + 1;
    if (lines * records.columns().size() > kMaxTableValues && !withinBound(records, refusal))
        return std::nullopt;
    DelimitedTable table;
    table.separator = records.separator();
    table.columns = records.columns();
    table.headerLine = records.headerLine();
    const qsizetype columns = table.columns.size();
    table.records.reserve(std::min<qint64>(lines, kMaxTableValues / columns + 1));
    table.lines.reserve(static_cast<size_t>(std::min<qint64>(lines, kMaxTableValues / columns + 1)));
    for (;;) {
        const TableRecords::Next next = records.next();
        if (next == TableRecords::Next::End)
            break;
        if (next != TableRecords::Next::Record)
            return refuse();
        QStringList fields;
        fields.reserve(columns);
        for (int c = 0; c < columns; ++c)
            fields.append(records.text(c));
        table.records.append(std::move(fields));
        table.lines.push_back(records.line());
    }
    return table;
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
