#include "TrialTable.h"

#include "common/Traits.h"

#include <QHash>
#include <QSet>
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

QString plots(int count)
{
    return count == 1 ? QStringLiteral("1 plot") : QStringLiteral("%1 plots").arg(count);
}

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
    QStringList firstNotes; // of a column that holds one environment spelt several ways
    for (const int c : candidates) {
        if (!surveyEnvironments({c})) {
            if (firstNotes.isEmpty() && m_environments.isEmpty())
                firstNotes = m_environmentNotes;
            continue;
        }
        if (!isYearColumnName(m_columns[c].header))
            joinYear(c, candidates);
        return;
    }
    surveyEnvironments({});
    m_environmentNotes = firstNotes;
}

// A place seen in several years is a different environment in each: the
// environment is then the place in the year. A trial instance numbered
// within the file is nested in its year and stays as it is.
void TrialTable::joinYear(int column, const std::vector<int> &candidates)
{
    for (const int year : candidates) {
        if (!isYearColumnName(m_columns[year].header))
            continue;
        QHash<QString, QString> yearOfPlace;
        bool recurs = false;
        for (const QStringList &record : m_cells.records) {
            const auto seen = yearOfPlace.constFind(record[column]);
            if (seen == yearOfPlace.cend())
                yearOfPlace.insert(record[column], record[year]);
            else
                recurs = recurs || *seen != record[year];
        }
        if (recurs) {
            const std::vector<int> placeOnly = m_environmentColumns;
            const QStringList notes = m_environmentNotes;
            if (!surveyEnvironments({column, year})) {
                m_environmentNotes = notes;
                surveyEnvironments(placeOnly);
            }
            return;
        }
    }
}

void TrialTable::useEnvironmentColumns(const std::vector<int> &columns)
{
    // The breeder's choice holds even where ZEV would not have taken it.
    surveyEnvironments(columns);
}

QString TrialTable::environmentOf(int record) const
{
    return m_recordEnvironment.empty() ? QString() : m_environments[m_recordEnvironment[static_cast<size_t>(record)]];
}

std::vector<QString> TrialTable::pooledValues(int column, QStringList &notes) const
{
    const auto folded = [](const QString &value) { return value.simplified().toCaseFolded(); };
    // Each folded value's spellings and how many records write each.
    QHash<QString, QStringList> spellings;
    QHash<QString, int> spellingCounts;
    QHash<QString, int> firstLine;
    QStringList order;
    for (qsizetype k = 0; k < m_cells.records.size(); ++k) {
        const QString &value = m_cells.records[k][column];
        const QString key = folded(value);
        QStringList &spelt = spellings[key];
        if (spelt.isEmpty())
            order.append(key);
        if (!spelt.contains(value)) {
            spelt.append(value);
            firstLine.insert(value, m_cells.lines[static_cast<size_t>(k)]);
        }
        ++spellingCounts[value];
    }
    QHash<QString, QString> chosen;
    for (const QString &key : order) {
        const QStringList &spelt = spellings[key];
        QString best = spelt.front();
        for (const QString &value : spelt)
            if (spellingCounts[value] > spellingCounts[best])
                best = value;
        for (const QString &value : spelt) {
            chosen.insert(value, best);
            if (value == best)
                continue;
            notes.append(QStringLiteral("Column \"%1\" writes \"%2\" on %3 (line %4) and \"%5\" on %6: likely a "
                                        "typing error. ZEV took both as the environment \"%5\".")
                             .arg(m_cells.columnName(column), value, plots(spellingCounts[value]))
                             .arg(firstLine[value])
                             .arg(best, plots(spellingCounts[best])));
        }
    }
    std::vector<QString> values;
    values.reserve(static_cast<size_t>(m_cells.records.size()));
    for (const QStringList &record : m_cells.records)
        values.push_back(chosen.value(record[column]));
    return values;
}

bool TrialTable::surveyEnvironments(const std::vector<int> &columns)
{
    m_environmentColumns.clear();
    m_environments.clear();
    m_recordEnvironment.clear();
    m_environmentNotes.clear();
    if (columns.empty())
        return false;
    std::vector<std::vector<QString>> pooled;
    for (const int c : columns)
        pooled.push_back(pooledValues(c, m_environmentNotes));
    const qsizetype records = m_cells.records.size();
    QHash<QString, int> index;
    std::vector<int> counts;
    std::vector<int> firstLines;
    std::vector<int> recordEnvironment(static_cast<size_t>(records));
    for (qsizetype k = 0; k < records; ++k) {
        QStringList parts;
        for (const std::vector<QString> &values : pooled)
            parts.append(values[static_cast<size_t>(k)]);
        const QString name = parts.join(QLatin1Char(' '));
        auto found = index.constFind(name);
        if (found == index.cend()) {
            found = index.insert(name, static_cast<int>(m_environments.size()));
            m_environments.append(name);
            counts.push_back(0);
            firstLines.push_back(m_cells.lines[static_cast<size_t>(k)]);
        }
        ++counts[static_cast<size_t>(*found)];
        recordEnvironment[static_cast<size_t>(k)] = *found;
    }
    QStringList headers;
    for (const int c : columns)
        headers.append(QStringLiteral("\"%1\"").arg(m_cells.columnName(c)));
    int frequent = 0;
    qsizetype rareRecords = 0;
    for (size_t e = 0; e < counts.size(); ++e) {
        if (counts[e] >= kMinimumPlots) {
            ++frequent;
            continue;
        }
        rareRecords += counts[e];
        m_environmentNotes.append(
            QStringLiteral("The environment \"%1\" (column %2) has only %3 (from line %4): "
                           "too few for a trial, likely a typing error. ZEV analyses it as an "
                           "environment of its own; correct the table if it belongs to "
                           "another.")
                .arg(m_environments[static_cast<int>(e)], headers.join(QStringLiteral(" and ")), plots(counts[e]))
                .arg(firstLines[e]));
    }
    // A column of coordinates or plot labels holds many rare values; an
    // environment column at most a few typing errors.
    const bool looksLikeEnvironments = frequent >= 1 && rareRecords * 10 <= records;
    if (m_environments.size() < 2) {
        m_environments.clear();
        return false;
    }
    m_environmentColumns = columns;
    m_recordEnvironment = std::move(recordEnvironment);
    return frequent >= 2 && looksLikeEnvironments;
}

int TrialTable::proposedBlockColumn(int genotypeColumn, int replicationColumn) const
{
    if (replicationColumn < 0 || isBlockColumnName(m_columns[static_cast<size_t>(replicationColumn)].header))
        return -1;
    for (int c = 0; c < static_cast<int>(m_columns.size()); ++c) {
        if (c == genotypeColumn || c == replicationColumn || m_columns[c].role != ColumnRole::Replication
            || !isBlockColumnName(m_columns[c].header))
            continue;
        QSet<QString> replications;
        QSet<QString> blocks;
        for (qsizetype k = 0; k < m_cells.records.size(); ++k) {
            const QString replication =
                environmentOf(static_cast<int>(k)) + QChar(0x1f) + m_cells.records[k][replicationColumn];
            replications.insert(replication);
            blocks.insert(replication + QChar(0x1f) + m_cells.records[k][c]);
        }
        if (blocks.size() > replications.size())
            return c;
    }
    return -1;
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
        if (c == genotypeColumn || c == replicationColumn
            || std::find(m_environmentColumns.begin(), m_environmentColumns.end(), c) != m_environmentColumns.end())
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
    choice.blockColumn = proposedBlockColumn(choice.genotypeColumn, choice.replicationColumn);
    return choice;
}

} // namespace zev
