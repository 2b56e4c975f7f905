#include "CandidateTableReader.h"

#include "common/Traits.h"
#include "trial/DelimitedTable.h"
#include "trial/TrialColumnContent.h"
#include "trial/TrialImport.h"
#include "trial/TrialNumberReader.h"

#include <QHash>

namespace zev {

namespace {

using Mark = TrialNumberReader::Mark;

// The trait a column heading names: by name (names given; the name as
// written first, then without regard to letter case) or by number.
int traitOfHeading(const QString &heading, const QStringList &names)
{
    const QString key = heading.trimmed();
    int folded = 0;
    for (int k = 1; k <= names.size(); ++k) {
        const QString name = names[k - 1].trimmed();
        if (name.isEmpty())
            continue;
        if (key == name)
            return k;
        if (folded == 0 && key.compare(name, Qt::CaseInsensitive) == 0)
            folded = k;
    }
    if (!names.isEmpty())
        return folded;
    for (int k = 1; k <= kMaxTraits; ++k)
        if (key == QString::number(k) || key.compare(defaultTraitName(k), Qt::CaseInsensitive) == 0)
            return k;
    return 0;
}

QString quoted(const QString &text)
{
    return QStringLiteral("\"%1\"").arg(text);
}

QString markName(Mark mark)
{
    return mark == Mark::Comma ? QStringLiteral("decimal comma") : QStringLiteral("decimal point");
}

class Reader {
public:
    Reader(const DelimitedTable &cells, const QStringList &names, const QLocale &locale, QString *error)
        : m_cells(cells), m_names(names), m_numbers(cells.separator, locale), m_error(error)
    {}

    std::optional<CandidateTable> read(const QString &source)
    {
        m_table.source = source;
        if (!readHeadings())
            return std::nullopt;
        m_numbers.adaptToTable(m_cells, m_valueColumns);
        m_contents.resize(m_valueColumns.size());
        for (qsizetype k = 0; k < m_cells.records.size(); ++k)
            if (!readCandidate(m_cells.records[k], m_cells.lines[static_cast<size_t>(k)], static_cast<int>(k)))
                return std::nullopt;
        if (!checkThousands())
            return std::nullopt;
        if (m_table.ids.isEmpty())
            return fail(QStringLiteral("The candidate table names its columns on line %1 but lists no candidates "
                                       "below.")
                            .arg(m_cells.headerLine));
        return std::move(m_table);
    }

private:
    std::nullopt_t fail(const QString &text)
    {
        *m_error = text;
        return std::nullopt;
    }

    QString place(int line, int column) const
    {
        return QStringLiteral("Line %1, %2").arg(line).arg(m_cells.columnLabel(column));
    }

    bool readHeadings()
    {
        QHash<int, int> columnOfTrait;
        for (int c = 1; c < m_cells.columns.size(); ++c) {
            const int trait = traitOfHeading(m_cells.columns[c], m_names);
            if (trait == 0) {
                m_table.unusedColumns.append(m_cells.columnName(c));
                continue;
            }
            if (columnOfTrait.contains(trait)) {
                fail(QStringLiteral("Line %1: %2 and %3 both hold trait %4 (%5).")
                         .arg(m_cells.headerLine)
                         .arg(m_cells.columnLabel(columnOfTrait[trait]), m_cells.columnLabel(c))
                         .arg(trait)
                         .arg(traitNameOrDefault(m_names, trait)));
                return false;
            }
            columnOfTrait.insert(trait, c);
            m_valueColumns.push_back(c);
            m_table.traits.push_back(trait);
            m_table.columns.emplace_back();
        }
        if (m_valueColumns.empty()) {
            fail(QStringLiteral("Line %1 must name the identifier column and then columns of traits %2; no column "
                                "is named after a trait.")
                     .arg(m_cells.headerLine)
                     .arg(m_names.isEmpty()
                              ? QStringLiteral("by number (1, 2, … or Trait 1, …)")
                              : QStringLiteral("by name (") + m_names.join(QStringLiteral(", ")) + QLatin1Char(')')));
            return false;
        }
        return true;
    }

    // A semicolon table with no decimal comma cannot tell "1.889" (a
    // decimal) from "1.889" (thousands) in a column that also holds "947".
    bool checkThousands()
    {
        if (m_cells.separator != FieldSeparator::Semicolon || m_firstMark == Mark::Comma)
            return true;
        for (size_t v = 0; v < m_contents.size(); ++v) {
            const int record = m_contents[v].faultRecord(m_contents[v].verdict(true));
            if (record < 0)
                continue;
            const int column = m_valueColumns[v];
            fail(QStringLiteral("%1: %2 may be a decimal or a number in thousands: the column mixes numbers with "
                                "and without a point, every point stands before three digits, and no number in the "
                                "table has a decimal comma. Export the table with decimal commas and without "
                                "thousands separators, or as a comma-separated table.")
                     .arg(place(m_cells.lines[static_cast<size_t>(record)], column),
                          quoted(m_cells.records[record][column])));
            return false;
        }
        return true;
    }

    bool readCandidate(const QStringList &fields, int line, int record)
    {
        const QString id = fields[0];
        if (id.isEmpty()) {
            fail(QStringLiteral("%1: the candidate has no identifier.").arg(place(line, 0)));
            return false;
        }
        if (m_lineOfId.contains(id)) {
            fail(QStringLiteral("Line %1: the identifier %2 was already used on line %3.")
                     .arg(line)
                     .arg(quoted(id))
                     .arg(m_lineOfId[id]));
            return false;
        }
        m_lineOfId.insert(id, line);
        for (size_t v = 0; v < m_valueColumns.size(); ++v) {
            const QString &field = fields[m_valueColumns[v]];
            const TrialNumberReader::Number number = m_numbers.read(field);
            if (!checkValue(number, field, line, m_valueColumns[v], id))
                return false;
            m_contents[v].add(field, number, record);
            m_table.columns[v].push_back(number.value);
        }
        m_table.ids.append(id);
        m_table.lines.push_back(line);
        return true;
    }

    bool checkValue(const TrialNumberReader::Number &number, const QString &field, int line, int column,
                    const QString &id)
    {
        switch (number.reading) {
        case TrialNumberReader::Reading::Missing:
            fail(QStringLiteral("%1: the value of candidate %2 is missing.").arg(place(line, column), quoted(id)));
            return false;
        case TrialNumberReader::Reading::NotANumber:
            fail(QStringLiteral("%1: %2 (candidate %3) is not a number; %4.")
                     .arg(place(line, column), quoted(field), quoted(id), m_numbers.decimalRule()));
            return false;
        case TrialNumberReader::Reading::Number:
            break;
        }
        return checkMark(number.mark, field, line, column);
    }

    // A table writes its decimals one way; in one with decimal commas a point
    // would be a group separator, so a mixture is not guessed at.
    bool checkMark(Mark mark, const QString &field, int line, int column)
    {
        if (mark == Mark::None)
            return true;
        if (m_firstMark == Mark::None) {
            m_firstMark = mark;
            m_firstMarkField = field;
            m_firstMarkLine = line;
            m_firstMarkColumn = column;
            return true;
        }
        if (mark == m_firstMark)
            return true;
        fail(QStringLiteral("%1: %2 has a %3, but %4 (line %5, %6) has a %7. A table writes its decimals one way; "
                            "ZEV does not guess which is meant.")
                 .arg(place(line, column), quoted(field), markName(mark), quoted(m_firstMarkField))
                 .arg(m_firstMarkLine)
                 .arg(m_cells.columnLabel(m_firstMarkColumn), markName(m_firstMark)));
        return false;
    }

    const DelimitedTable &m_cells;
    const QStringList &m_names;
    TrialNumberReader m_numbers;
    QString *m_error;
    std::vector<int> m_valueColumns;
    QHash<QString, int> m_lineOfId;
    Mark m_firstMark = Mark::None;
    QString m_firstMarkField;
    int m_firstMarkLine = 0;
    int m_firstMarkColumn = 0;
    CandidateTable m_table;
    std::vector<TrialColumnContent> m_contents; ///< per value column, for the thousands check
};

} // namespace

std::optional<CandidateTable> CandidateTableReader::read(const QString &text, const QStringList &traitNames,
                                                         const QString &source, const QLocale &locale, QString *error)
{
    // Pasted text is bounded as a file is (a UTF-16 unit is at most three
    // bytes of UTF-8, so only long texts are measured).
    if (text.size() * 3 > kMaxTrialTableBytes && text.toUtf8().size() > kMaxTrialTableBytes) {
        *error = QStringLiteral("The table is larger than %1 MiB; ZEV reads tables up to that size.")
                     .arg(kMaxTrialTableBytes / (1024 * 1024));
        return std::nullopt;
    }
    TrialRefusal refusal;
    const std::optional<DelimitedTable> cells = DelimitedTable::parse(text, &refusal);
    if (!cells) {
        *error = refusal.text;
        return std::nullopt;
    }
    return Reader(*cells, traitNames, locale, error).read(source);
}

} // namespace zev
