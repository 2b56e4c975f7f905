#include "TrialTable.h"

#include "common/Traits.h"

#include <QHash>
#include <algorithm>

namespace zev {

namespace {

// The least a genotype × replication trial has: 2 × 2 plots.
constexpr int kMinimumPlots = 4;

/// Counts of a column's (or a trait's) fields: numbers and other text.
struct FieldCounts {
    int numbers = 0;
    int texts = 0;

    void add(TrialNumberReader::Reading reading)
    {
        numbers += reading == TrialNumberReader::Reading::Number ? 1 : 0;
        texts += reading == TrialNumberReader::Reading::NotANumber ? 1 : 0;
    }
    // A column of numbers with the odd typo is a trait (whose typo the
    // gathering then refuses by its line); a column of words is not.
    bool numeric() const { return numbers > 0 && numbers >= texts; }
};

} // namespace

TrialTable::TrialTable(DelimitedTable cells, const QLocale &locale)
    : m_cells(std::move(cells)), m_numbers(m_cells.separator, locale)
{}

std::optional<TrialTable> TrialTable::read(const QString &text, const QLocale &locale, TrialRefusal *refusal)
{
    std::optional<DelimitedTable> cells = DelimitedTable::parse(text, refusal);
    if (!cells)
        return std::nullopt;
    if (cells->records.isEmpty()) {
        *refusal = {
            QStringLiteral("Line %1 names the columns, but no line after it holds a plot.").arg(cells->headerLine),
            cells->headerLine, QString()};
        return std::nullopt;
    }
    TrialTable table(std::move(*cells), locale);
    table.surveyColumns();
    table.findLayout();
    table.findEnvironment();
    if (table.m_layout == TrialLayout::Long)
        table.findLongTraits();
    if (const std::optional<TrialRefusal> duplicate = table.checkTraitNames()) {
        *refusal = *duplicate;
        return std::nullopt;
    }
    return table;
}

void TrialTable::surveyColumns()
{
    const int columns = static_cast<int>(m_cells.columns.size());
    m_columns.reserve(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c)
        m_columns.push_back({m_cells.columns[c], columnRoleOfHeader(m_cells.columns[c]), false});
    // The columns that could hold traits or values have their numbers read
    // once, here; the gathering takes them from this store.
    std::vector<int> measured;
    m_readSlot.assign(static_cast<size_t>(columns), -1);
    for (int c = 0; c < columns; ++c) {
        if (m_columns[c].role == ColumnRole::Measurement || m_columns[c].role == ColumnRole::Value) {
            m_readSlot[static_cast<size_t>(c)] = static_cast<int>(measured.size());
            measured.push_back(c);
        }
    }
    m_read.reserve(measured.size() * static_cast<size_t>(m_cells.records.size()));
    std::vector<FieldCounts> counts(measured.size());
    for (const QStringList &record : m_cells.records) {
        for (size_t k = 0; k < measured.size(); ++k) {
            m_read.push_back(m_numbers.read(record[measured[k]]));
            counts[k].add(m_read.back().reading);
        }
    }
    for (size_t k = 0; k < measured.size(); ++k)
        m_columns[static_cast<size_t>(measured[k])].numeric = counts[k].numeric();
}

TrialNumberReader::Number TrialTable::numberAt(int record, int column) const
{
    const int slot = m_readSlot[static_cast<size_t>(column)];
    if (slot < 0)
        return m_numbers.read(m_cells.records[record][column]);
    const size_t perRecord = m_read.size() / static_cast<size_t>(m_cells.records.size());
    return m_read[static_cast<size_t>(record) * perRecord + static_cast<size_t>(slot)];
}

void TrialTable::findLayout()
{
    for (int c = 0; c < static_cast<int>(m_columns.size()); ++c) {
        if (m_columns[c].role == ColumnRole::TraitLabel && m_traitLabelColumn < 0)
            m_traitLabelColumn = c;
        if (m_columns[c].role == ColumnRole::Value && m_valueColumn < 0)
            m_valueColumn = c;
    }
    if (m_traitLabelColumn >= 0 && m_valueColumn >= 0) {
        m_layout = TrialLayout::Long;
    } else {
        m_traitLabelColumn = -1;
        m_valueColumn = -1;
    }
}

void TrialTable::findEnvironment()
{
    std::vector<int> candidates;
    for (int c = 0; c < static_cast<int>(m_columns.size()); ++c)
        if (m_columns[c].role == ColumnRole::Environment)
            candidates.push_back(c);
    std::stable_sort(candidates.begin(), candidates.end(), [this](int a, int b) {
        return columnNamePriority(m_columns[a].header, ColumnRole::Environment)
            < columnNamePriority(m_columns[b].header, ColumnRole::Environment);
    });
    for (const int c : candidates) {
        QStringList values;
        QHash<QString, int> records;
        for (const QStringList &record : m_cells.records) {
            int &count = records[record[c]];
            if (count++ == 0)
                values.append(record[c]);
        }
        const bool everyValueAnEnvironment =
            std::all_of(records.cbegin(), records.cend(), [](int count) { return count >= kMinimumPlots; });
        if (values.size() > 1 && everyValueAnEnvironment) {
            m_environmentColumn = c;
            m_environments = values;
            return;
        }
    }
}

void TrialTable::findLongTraits()
{
    QStringList names;
    QHash<QString, FieldCounts> counts;
    for (qsizetype k = 0; k < m_cells.records.size(); ++k) {
        const QString name = traitNameOfHeader(m_cells.records[k][m_traitLabelColumn]);
        if (name.isEmpty())
            continue;
        auto found = counts.find(name);
        if (found == counts.end()) {
            names.append(name);
            found = counts.insert(name, FieldCounts());
        }
        found->add(numberAt(static_cast<int>(k), m_valueColumn).reading);
    }
    for (const QString &name : names)
        if (counts.value(name).numeric())
            m_longTraits.append(name);
}

std::optional<TrialRefusal> TrialTable::checkTraitNames() const
{
    if (m_layout == TrialLayout::Long)
        return std::nullopt;
    QHash<QString, int> seen;
    for (int c = 0; c < static_cast<int>(m_columns.size()); ++c) {
        if (m_columns[c].role != ColumnRole::Measurement || !m_columns[c].numeric)
            continue;
        const QString name = traitNameOfHeader(m_columns[c].header);
        const auto earlier = seen.constFind(name.toCaseFolded());
        if (earlier != seen.cend())
            return TrialRefusal{QStringLiteral("Line %1: columns %2 and %3 both name the trait \"%4\"; give each "
                                               "trait its own name.")
                                    .arg(m_cells.headerLine)
                                    .arg(*earlier + 1)
                                    .arg(c + 1)
                                    .arg(name),
                                m_cells.headerLine, m_columns[c].header};
        seen.insert(name.toCaseFolded(), c);
    }
    return std::nullopt;
}

QStringList TrialTable::traitCandidates(int genotypeColumn, int replicationColumn) const
{
    if (m_layout == TrialLayout::Long)
        return m_longTraits;
    QStringList names;
    for (int c = 0; c < static_cast<int>(m_columns.size()); ++c) {
        if (c == genotypeColumn || c == replicationColumn || c == m_environmentColumn)
            continue;
        if (m_columns[c].role == ColumnRole::Measurement && m_columns[c].numeric)
            names.append(traitNameOfHeader(m_columns[c].header));
    }
    return names;
}

// The column that best carries a role's name; -1 when none does. `other`
// is a column already taken.
int TrialTable::columnByName(ColumnRole role, int other) const
{
    int best = -1;
    int bestPriority = 0;
    for (int c = 0; c < static_cast<int>(m_columns.size()); ++c) {
        const int priority = columnNamePriority(m_columns[c].header, role);
        if (c == other || priority < 0)
            continue;
        if (best < 0 || priority < bestPriority) {
            best = c;
            bestPriority = priority;
        }
    }
    return best;
}

TrialChoice TrialTable::proposedChoice() const
{
    TrialChoice choice;
    choice.genotypeColumn = columnByName(ColumnRole::Genotype, -1);
    choice.replicationColumn = columnByName(ColumnRole::Replication, choice.genotypeColumn);
    // Otherwise the first columns left, as most tables begin with them.
    for (int c = 0; c < static_cast<int>(m_columns.size()); ++c) {
        if (c == choice.genotypeColumn || c == choice.replicationColumn || c == m_traitLabelColumn
            || c == m_valueColumn)
            continue;
        if (choice.genotypeColumn < 0)
            choice.genotypeColumn = c;
        else if (choice.replicationColumn < 0)
            choice.replicationColumn = c;
    }
    choice.traits = traitCandidates(choice.genotypeColumn, choice.replicationColumn).mid(0, kMaxTraits);
    choice.environment = m_environments.value(0);
    return choice;
}

} // namespace zev
