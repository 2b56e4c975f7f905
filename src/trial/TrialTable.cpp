/*
 * Reads a delimited table of trial plots and works out from it which columns to propose and what
 * to refuse. of() runs fixed steps: it gives each column a role from its header, reads the numbers
 * of measurement and value columns once into a flat store, judges each column's content, and
 * decides between the long layout and the wide one. It then finds the environment columns,
 * collects the long layout's traits and refuses duplicate trait names. The later queries
 * (proposedChoice, possibleTraits, traitColumn, unreadableColumn, leftOutColumns,
 * traitChoiceFault) read only these stored results, and numberAt serves numbers from the store.
 */
#include "TrialTable.h"

#include "common/LargePages.h"
#include "common/ShortList.h"
#include "common/Traits.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace zev {

namespace {

// The least a genotype × replication trial has: 2 × 2 plots.
constexpr int kMinimumPlots = 4;

QString quoted(const QString &text)
{
    return QStringLiteral("\"%1\"").arg(text);
}

// "1 plot", else "3 plots", for the notes.
QString plots(int count)
{
    return count == 1 ? QStringLiteral("1 plot") : QStringLiteral("%1 plots").arg(count);
}

} // namespace

// m_numbers reads m_cells.separator after the move, so m_cells must be declared before m_numbers:
// members are initialised in declaration order.
TrialTable::TrialTable(DelimitedTable cells, const QLocale &locale)
    : m_cells(std::move(cells)), m_numbers(m_cells.separator, locale)
{}

// Both readers funnel into of(). When the cells do not parse, nothing is returned and the refusal
// is the one the parse wrote.
std::optional<TrialTable> TrialTable::read(const QString &text, const QLocale &locale, TrialRefusal *refusal)
{
    return of(DelimitedTable::parse(text, refusal), locale, refusal);
}

std::optional<TrialTable> TrialTable::read(TableFile &file, const QLocale &locale, TrialRefusal *refusal)
{
    return of(DelimitedTable::read(file, refusal), locale, refusal);
}

std::optional<TrialTable> TrialTable::of(std::optional<DelimitedTable> cells, const QLocale &locale,
                                         TrialRefusal *refusal)
{
    if (!cells)
        return std::nullopt;
    // A header with no plot under it is refused at the header line, with no column named.
    if (cells->recordCount() == 0) {
        *refusal = {
            QStringLiteral("Line %1 names the columns, but no line after it holds a plot.").arg(cells->headerLine),
            cells->headerLine, QString()};
        return std::nullopt;
    }
    // The order matters. The survey sets the numeric flags, m_thousandsAmbiguous and the number
    // store that findLongTraits and the name checks use. Each name check returns nothing for the
    // other layout, so only one applies.
    TrialTable table(std::move(*cells), locale);
    table.surveyColumns();
    table.findLayout();
    table.findEnvironment();
    if (table.m_layout == TrialLayout::Long)
        table.findLongTraits();
    std::optional<TrialRefusal> duplicate = table.checkTraitNames();
    if (!duplicate)
        duplicate = table.checkLongTraitNames();
    if (duplicate) {
        *refusal = *duplicate;
        return std::nullopt;
    }
    return table;
}

void TrialTable::surveyColumns()
{
    const int columns = static_cast<int>(m_cells.columns.size());
    const std::vector<ColumnRole> roles = columnRolesOfHeaders(m_cells.columns);
    m_columns.reserve(static_cast<size_t>(columns));
    // Every column starts as not numeric; judgeColumns sets the flag after the survey.
    for (int c = 0; c < columns; ++c)
        m_columns.push_back({m_cells.columns[c], roles[static_cast<size_t>(c)], false});
    // The columns that could hold traits or values have their numbers read
    // once, here; the gathering takes them from this store.
    std::vector<int> measured;
    // m_readSlot gives a column's place within each record's group of stored numbers, or -1 when
    // it is not stored. For roles [Genotype, Replication, Measurement, Measurement] the slots are
    // [-1, -1, 0, 1], and record k's second trait sits at 2k + 1.
    m_readSlot.assign(static_cast<size_t>(columns), -1);
    for (int c = 0; c < columns; ++c) {
        if (m_columns[c].role == ColumnRole::Measurement || m_columns[c].role == ColumnRole::Value) {
            m_readSlot[static_cast<size_t>(c)] = static_cast<int>(measured.size());
            measured.push_back(c);
        }
    }
    m_numbers.adaptToTable(m_cells, measured);
    const qsizetype records = m_cells.recordCount();
    // Every measured column is also surveyed, so exactly measured × records numbers are pushed.
    // Reserving that many keeps the buffer from moving, and the large-page advice given here stays
    // on the buffer that is filled.
    m_read.reserve(measured.size() * static_cast<size_t>(records));
    adviseLargePages(m_read.data(), m_read.capacity() * sizeof(TrialNumberReader::Number));
    // The design columns are surveyed too, as one may still be chosen as a
    // trait; the genotype and environment columns are not.
    std::vector<int> surveyed;
    for (int c = 0; c < columns; ++c)
        if (m_columns[c].role != ColumnRole::Genotype && m_columns[c].role != ColumnRole::Environment)
            surveyed.push_back(c);
    std::vector<TrialColumnContent> contents(static_cast<size_t>(columns));
    // Straight from the fields' bytes: a table of 100,000 genotypes holds
    // millions of values.
    for (qsizetype k = 0; k < records; ++k) {
        for (const int c : surveyed) {
            const QByteArrayView field = m_cells.field(k, c);
            const TrialNumberReader::Number number = m_numbers.readUtf8(field);
            contents[static_cast<size_t>(c)].add(field, number, static_cast<int>(k));
            if (m_readSlot[static_cast<size_t>(c)] >= 0)
                m_read.push_back(number);
        }
    }
    // Judging waits until every field is read, because the thousands question depends on all the
    // measured columns together.
    judgeColumns(measured, contents);
}

// A semicolon table that writes no decimal comma in any column that may
// hold traits cannot tell "1.889" (a decimal) from "1.889" (thousands).
void TrialTable::judgeColumns(const std::vector<int> &measured, const std::vector<TrialColumnContent> &contents)
{
    bool decimalComma = false;
    for (const int c : measured)
        decimalComma = decimalComma || contents[static_cast<size_t>(c)].hasDecimalComma();
    // Only a semicolon table whose measured columns hold no decimal comma anywhere is treated as
    // ambiguous. A comma-separated table never is.
    m_thousandsAmbiguous = m_cells.separator == FieldSeparator::Semicolon && !decimalComma;
    for (size_t c = 0; c < m_columns.size(); ++c) {
        TrialColumn &column = m_columns[c];
        column.content = contents[c].verdict(m_thousandsAmbiguous);
        column.faultRecord = contents[c].faultRecord(column.content);
        // Ambiguous columns count as numeric, so they are still offered as traits;
        // unreadableColumn refuses them only when chosen.
        column.numeric = column.content == ColumnContent::Numbers || column.content == ColumnContent::Ambiguous;
    }
}

TrialNumberReader::Number TrialTable::numberAt(int record, int column) const
{
    const int slot = m_readSlot[static_cast<size_t>(column)];
    // Columns outside the store, such as design columns chosen as traits, are read again from
    // their field on each call.
    if (slot < 0)
        return m_numbers.readUtf8(m_cells.field(record, column));
    // of() refuses a table without records, so this division never has a zero divisor. For 2
    // stored numbers per record over 50 records it gives 2.
    const size_t perRecord = m_read.size() / static_cast<size_t>(m_cells.recordCount());
    return m_read[static_cast<size_t>(record) * perRecord + static_cast<size_t>(slot)];
}

// The first trait-label column and the first value column are taken. The layout is long only when
// both exist; otherwise both stay -1, so that no real column is mistaken for them later.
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
    // Candidates are ordered by how well their header names an environment. The sort is stable, so
    // equal priorities keep table order.
    std::stable_sort(candidates.begin(), candidates.end(), [this](int a, int b) {
        return columnNamePriority(m_columns[a].header, ColumnRole::Environment)
            < columnNamePriority(m_columns[b].header, ColumnRole::Environment);
    });
    QStringList firstNotes; // of a column that holds one environment spelt several ways
    for (const int c : candidates) {
        // The first candidate whose survey succeeds is kept. A rejected candidate whose values
        // pooled into a single environment still leaves its spelling notes, and the first such
        // notes are the ones reported when no column is taken.
        if (!surveyEnvironments({c})) {
            if (firstNotes.isEmpty() && m_environments.isEmpty())
                firstNotes = m_environmentNotes;
            continue;
        }
        // A year column taken alone is not joined with another year column.
        if (!isYearColumnName(m_columns[c].header))
            joinYear(c, candidates);
        return;
    }
    // With no candidate accepted, this clears every environment field, so nothing from a rejected
    // survey remains.
    surveyEnvironments({});
    m_environmentNotes = firstNotes;
}

// A place seen in several years is a different environment in each: the
// environment is then the place in the year. A trial instance numbered
// within the file is nested in its year and stays as it is.
void TrialTable::joinYear(int column, const std::vector<int> &candidates)
{
    // Year columns are tried in candidate order. The first one under which some place appears in
    // more than one year is joined, so place "North" in two years becomes "North 2021" and "North
    // 2022".
    for (const int year : candidates) {
        if (!isYearColumnName(m_columns[year].header))
            continue;
        // Equal texts are equal bytes: the fields are compared as kept.
        QHash<QByteArrayView, QByteArrayView> yearOfPlace;
        bool recurs = false;
        for (qsizetype k = 0; k < m_cells.recordCount(); ++k) {
            const QByteArrayView place = m_cells.field(k, column);
            const auto seen = yearOfPlace.constFind(place);
            if (seen == yearOfPlace.cend())
                yearOfPlace.insert(place, m_cells.field(k, year));
            else
                recurs = recurs || *seen != m_cells.field(k, year);
        }
        if (recurs) {
            const std::vector<int> placeOnly = m_environmentColumns;
            const QStringList notes = m_environmentNotes;
            // When the joined columns do not pass as environments, the place column is surveyed
            // again alone.
            if (!surveyEnvironments({column, year})) {
                m_environmentNotes = notes;
                surveyEnvironments(placeOnly);
            }
            return;
        }
    }
}

// The survey's verdict is ignored here. The columns are taken whenever they give at least two
// environments, even if the automatic search would reject them.
void TrialTable::useEnvironmentColumns(const std::vector<int> &columns)
{
    // The breeder's choice holds even where ZEV would not have taken it.
    surveyEnvironments(columns);
}

QString TrialTable::environmentOf(int record) const
{
    // Empty when no environment columns are taken; otherwise the name of the record's environment.
    return m_recordEnvironment.empty() ? QString() : m_environments[m_recordEnvironment[static_cast<size_t>(record)]];
}

// Maps each record's field to one spelling per value, where values that are equal after folding
// case and collapsing white space count as one. The spelling written on the most records wins, and
// ties go to the first written. For "North" on 40 plots and "north " on 2, both become "North" and
// a note names "north ".
std::vector<QString> TrialTable::pooledValues(int column, QStringList &notes) const
{
    const auto folded = [](const QString &value) { return value.simplified().toCaseFolded(); };
    // The values the column writes, in order of first appearance, each with
    // how many records write it and the line of the first.
    const qsizetype records = m_cells.recordCount();
    // The records are grouped by their raw bytes, so only the first field of each distinct value
    // becomes a QString.
    QHash<QByteArrayView, int> distinct;
    QStringList written;
    std::vector<int> writtenCounts;
    std::vector<int> writtenLines;
    std::vector<int> recordValue(static_cast<size_t>(records));
    for (qsizetype k = 0; k < records; ++k) {
        const QByteArrayView field = m_cells.field(k, column);
        auto found = distinct.constFind(field);
        if (found == distinct.cend()) {
            found = distinct.insert(field, static_cast<int>(written.size()));
            written.append(QString::fromUtf8(field));
            writtenCounts.push_back(0);
            writtenLines.push_back(m_cells.lines[static_cast<size_t>(k)]);
        }
        ++writtenCounts[static_cast<size_t>(*found)];
        recordValue[static_cast<size_t>(k)] = *found;
    }
    // Each folded value's spellings and how many records write each.
    QHash<QString, QStringList> spellings;
    QHash<QString, int> spellingCounts;
    QHash<QString, int> firstLine;
    QStringList order;
    for (qsizetype v = 0; v < written.size(); ++v) {
        const QString &value = written[v];
        const QString key = folded(value);
        QStringList &spelt = spellings[key];
        if (spelt.isEmpty())
            order.append(key);
        spelt.append(value);
        firstLine.insert(value, writtenLines[static_cast<size_t>(v)]);
        spellingCounts.insert(value, writtenCounts[static_cast<size_t>(v)]);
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
    values.reserve(static_cast<size_t>(records));
    for (const int v : recordValue)
        values.push_back(chosen.value(written[v]));
    return values;
}

// All environment state is cleared first, so a failed survey never leaves an earlier one's columns
// behind. A record's environment is its pooled values joined by spaces, in column order.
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
    const qsizetype records = m_cells.recordCount();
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
        // An environment with fewer than 4 plots cannot hold a 2 × 2 trial. It gets a note but is
        // kept as its own environment.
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
    // Fewer than two environments means none at all. With two or more, the columns and record
    // environments are set even when this returns false, and a caller such as
    // useEnvironmentColumns keeps them.
    if (m_environments.size() < 2) {
        m_environments.clear();
        return false;
    }
    m_environmentColumns = columns;
    m_recordEnvironment = std::move(recordEnvironment);
    return frequent >= 2 && looksLikeEnvironments;
}

// Proposes a block column only when the replication column is not itself named as a block. The
// candidate must have the replication role, carry a block name and split at least one replication
// (within its environment) into more than one block.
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
        for (qsizetype k = 0; k < m_cells.recordCount(); ++k) {
            // Keys are joined with the unit separator, so that distinct pairs of texts cannot run
            // together into the same key.
            const QString replication =
                environmentOf(static_cast<int>(k)) + QChar(0x1f) + m_cells.text(k, replicationColumn);
            replications.insert(replication);
            blocks.insert(replication + QChar(0x1f) + m_cells.text(k, c));
        }
        // For 3 replications of 2 blocks each there are 6 block keys against 3 replication keys,
        // so the column is proposed. A column that repeats the replication gives equal counts and
        // is passed over.
        if (blocks.size() > replications.size())
            return c;
    }
    return -1;
}

void TrialTable::findLongTraits()
{
    QStringList names;
    QHash<QString, TrialColumnContent> contents;
    // Trait names come from the label column in order of first appearance, and records with an
    // empty name are skipped. Each trait's values are gathered and judged the way a wide column
    // is.
    for (qsizetype k = 0; k < m_cells.recordCount(); ++k) {
        const QString name = traitNameOfHeader(m_cells.text(k, m_traitLabelColumn));
        if (name.isEmpty())
            continue;
        auto found = contents.find(name);
        if (found == contents.end()) {
            names.append(name);
            found = contents.insert(name, TrialColumnContent());
        }
        found->add(m_cells.field(k, m_valueColumn), numberAt(static_cast<int>(k), m_valueColumn), static_cast<int>(k));
    }
    // A trait of unreadable numbers, or of points that may be thousands, is
    // kept with the record at fault, for the gathering to refuse.
    for (const QString &name : names) {
        const TrialColumnContent &content = contents[name];
        const ColumnContent verdict = content.verdict(m_thousandsAmbiguous);
        // Traits of numbers or ambiguous points are offered. Unreadable ones are left out of the
        // offer, but their fault is kept so that unreadableColumn can refuse them.
        if (verdict == ColumnContent::Numbers || verdict == ColumnContent::Ambiguous)
            m_longTraits.append(name);
        if (verdict == ColumnContent::Unreadable || verdict == ColumnContent::Ambiguous)
            m_longFaults.insert(name, {verdict, content.faultRecord(verdict)});
    }
}

// Only the wide layout is checked, and only numeric measurement columns. Names are compared
// case-folded, so "Yield" in column 3 and "yield" in column 7 are refused, with columns counted
// from 1 and the later header at fault.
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

// Trait names of the long layout that differ only in letter case ("BW" and
// "bw") would be told apart by case alone: refused, naming the lines.
std::optional<TrialRefusal> TrialTable::checkLongTraitNames() const
{
    if (m_layout != TrialLayout::Long)
        return std::nullopt;
    QHash<QString, QString> byFolded;
    for (const QString &name : m_longTraits) {
        // An empty result means the name is unseen. No long trait name is empty, because
        // findLongTraits skips empty names.
        const QString earlier = byFolded.value(name.toCaseFolded());
        if (earlier.isEmpty()) {
            byFolded.insert(name.toCaseFolded(), name);
            continue;
        }
        int line = 0;
        // The line given is that of the first record labelled with the later spelling.
        for (qsizetype k = 0; k < m_cells.recordCount() && line == 0; ++k)
            if (traitNameOfHeader(m_cells.text(k, m_traitLabelColumn)) == name)
                line = m_cells.lines[static_cast<size_t>(k)];
        return TrialRefusal{QStringLiteral("Line %1, %2: the traits %3 and %4 differ only in letter case; give each "
                                           "trait its own name.")
                                .arg(line)
                                .arg(m_cells.columnLabel(m_traitLabelColumn), quoted(earlier), quoted(name)),
                            line, m_cells.columnName(m_traitLabelColumn)};
    }
    return std::nullopt;
}

bool TrialTable::isEnvironmentColumn(int column) const
{
    return std::find(m_environmentColumns.begin(), m_environmentColumns.end(), column) != m_environmentColumns.end();
}

// The long layout offers all its traits. The wide layout offers numeric measurement columns,
// leaving out the chosen genotype and replication columns and the environment columns.
QStringList TrialTable::traitCandidates(int genotypeColumn, int replicationColumn) const
{
    if (m_layout == TrialLayout::Long)
        return m_longTraits;
    QStringList names;
    for (int c = 0; c < static_cast<int>(m_columns.size()); ++c) {
        if (c == genotypeColumn || c == replicationColumn || isEnvironmentColumn(c))
            continue;
        if (m_columns[c].role == ColumnRole::Measurement && m_columns[c].numeric)
            names.append(traitNameOfHeader(m_columns[c].header));
    }
    return names;
}

QStringList TrialTable::possibleTraits(int genotypeColumn, int replicationColumn) const
{
    QStringList names = traitCandidates(genotypeColumn, replicationColumn);
    if (m_layout == TrialLayout::Long)
        return names;
    // Beyond the proposed traits, numeric design and replication columns with a name may also be
    // chosen. A name already offered in some letter case is not added twice.
    for (int c = 0; c < static_cast<int>(m_columns.size()); ++c) {
        const TrialColumn &column = m_columns[static_cast<size_t>(c)];
        if (c == genotypeColumn || c == replicationColumn || isEnvironmentColumn(c) || !column.numeric)
            continue;
        const QString name = traitNameOfHeader(column.header);
        if ((column.role == ColumnRole::Design || column.role == ColumnRole::Replication) && !name.isEmpty()
            && !names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    }
    return names;
}

// A measurement column with the exact name wins. Failing that, the first design or replication
// column with that name is used, and -1 when neither exists.
int TrialTable::traitColumn(const QString &trait, int genotypeColumn, int replicationColumn) const
{
    int designColumn = -1;
    for (int c = 0; c < static_cast<int>(m_columns.size()); ++c) {
        const TrialColumn &column = m_columns[static_cast<size_t>(c)];
        if (c == genotypeColumn || c == replicationColumn || isEnvironmentColumn(c) || !column.numeric
            || traitNameOfHeader(column.header) != trait)
            continue;
        if (column.role == ColumnRole::Measurement)
            return c;
        if (designColumn < 0 && (column.role == ColumnRole::Design || column.role == ColumnRole::Replication))
            designColumn = c;
    }
    return designColumn;
}

bool TrialTable::usedByChoice(int column, const TrialChoice &choice) const
{
    // In the wide layout the trait-label and value indexes are -1, so they match no column.
    return column == choice.genotypeColumn || column == choice.replicationColumn || isEnvironmentColumn(column)
        || column == choice.blockColumn
        || column == m_traitLabelColumn || column == m_valueColumn;
}

QString TrialTable::faultText(int column, ColumnContent content, int record) const
{
    const QString field = m_cells.text(record, column);
    const QString place =
        QStringLiteral("Line %1, %2").arg(m_cells.lines[static_cast<size_t>(record)]).arg(m_cells.columnLabel(column));
    // Ambiguous columns get the thousands message and every other fault the unreadable one. Both
    // start with the record's line and the column's label.
    if (content == ColumnContent::Ambiguous)
        return QStringLiteral("%1: %2 may be a decimal or a number in thousands: the column mixes numbers with and "
                              "without a point, every point stands before three digits, and no number in the "
                              "table has a decimal comma. Export the table with decimal commas and without "
                              "thousands separators, or as a comma-separated table.")
            .arg(place, quoted(field));
    return QStringLiteral("%1: %2 is not a number, and neither are most values of the column, although they look "
                          "like numbers; %3. Export the column as plain numbers (no units, no thousands "
                          "separators), or remove it.")
        .arg(place, quoted(field), m_numbers.decimalRule());
}

TrialRefusal TrialTable::fault(int column, ColumnContent content, int record) const
{
    return {faultText(column, content, record), m_cells.lines[static_cast<size_t>(record)], m_cells.columnName(column)};
}

std::optional<TrialRefusal> TrialTable::unreadableColumn(const TrialChoice &choice) const
{
    std::vector<int> chosen;
    // Only the wide layout maps chosen traits to columns; the long layout's traits live in the
    // value column and are handled below.
    if (m_layout == TrialLayout::Wide)
        for (const QString &trait : choice.traits)
            chosen.push_back(traitColumn(trait, choice.genotypeColumn, choice.replicationColumn));
    for (int c = 0; c < static_cast<int>(m_columns.size()); ++c) {
        const TrialColumn &column = m_columns[static_cast<size_t>(c)];
        if (usedByChoice(c, choice))
            continue;
        const bool isChosen = std::find(chosen.begin(), chosen.end(), c) != chosen.end();
        // Unreadable measurement columns are refused whether chosen or not, ambiguous columns only
        // when chosen. Columns are checked in table order.
        const bool unreadable = column.content == ColumnContent::Unreadable && m_layout == TrialLayout::Wide
            && column.role == ColumnRole::Measurement;
        if (unreadable || (column.content == ColumnContent::Ambiguous && isChosen))
            return fault(c, column.content, column.faultRecord);
    }
    // In the long layout, by trait: one of unreadable numbers, always; one
    // whose points may be thousands, when chosen.
    // The first in table order.
    std::optional<std::pair<ColumnContent, int>> first;
    // The hash has no order, so the fault with the lowest record is kept, giving the first in
    // table order.
    for (auto it = m_longFaults.cbegin(); it != m_longFaults.cend(); ++it) {
        const bool refused = it->first == ColumnContent::Unreadable || choice.traits.contains(it.key());
        if (refused && (!first || it->second < first->second))
            first = *it;
    }
    if (first)
        return fault(m_valueColumn, first->first, first->second);
    return std::nullopt;
}

std::vector<TrialLeftOutColumn> TrialTable::leftOutColumns(const TrialChoice &choice) const
{
    using Reason = TrialLeftOutColumn::Reason;
    std::vector<TrialLeftOutColumn> left;
    for (int c = 0; c < static_cast<int>(m_columns.size()); ++c) {
        const TrialColumn &column = m_columns[static_cast<size_t>(c)];
        if (usedByChoice(c, choice))
            continue;
        const bool wide = m_layout == TrialLayout::Wide;
        // Only the column that traitColumn resolves for a chosen name counts as used, so a second
        // column of the same name is listed as left out.
        if (wide && column.numeric && choice.traits.contains(traitNameOfHeader(column.header))
            && traitColumn(traitNameOfHeader(column.header), choice.genotypeColumn, choice.replicationColumn) == c)
            continue;
        // Every column starts under the design reason. A measurement column moves to empty, text
        // or, in the wide layout, not chosen, so a numeric measurement column of the long layout
        // stays under design.
        Reason reason = Reason::Design;
        if (column.role == ColumnRole::Measurement) {
            if (column.content == ColumnContent::Empty)
                reason = Reason::Empty;
            else if (!column.numeric)
                reason = Reason::Text;
            else if (wide)
                reason = Reason::NotChosen;
        }
        left.push_back({m_cells.columnName(c), reason});
    }
    return left;
}

// The column that best carries a role's name; -1 when none does. `other`
// is a column already taken.
int TrialTable::columnByName(ColumnRole role, int other) const
{
    int best = -1;
    int bestPriority = 0;
    for (int c = 0; c < static_cast<int>(m_columns.size()); ++c) {
        // A negative priority means the header does not name the role. Lower values fit better,
        // and ties keep the earlier column.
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
    // Otherwise the first columns left, as most tables begin with them; a
    // column named as a design column (a plot number unique on every line)
    // only when no other is left.
    for (const bool design : {false, true}) {
        for (int c = 0; c < static_cast<int>(m_columns.size()); ++c) {
            if (c == choice.genotypeColumn || c == choice.replicationColumn || c == m_traitLabelColumn
                || c == m_valueColumn || (m_columns[c].role == ColumnRole::Design) != design)
                continue;
            if (choice.genotypeColumn < 0)
                choice.genotypeColumn = c;
            else if (choice.replicationColumn < 0)
                choice.replicationColumn = c;
        }
    }
    // At most kMaxTraits traits are proposed, in table order.
    choice.traits = traitCandidates(choice.genotypeColumn, choice.replicationColumn).mid(0, kMaxTraits);
    // With no environments, value(0) returns an empty QStringList entry, so no environment is
    // chosen.
    choice.environment = m_environments.value(0);
    choice.blockColumn = proposedBlockColumn(choice.genotypeColumn, choice.replicationColumn);
    return choice;
}

std::optional<TrialRefusal> TrialTable::traitChoiceFault(const TrialChoice &choice) const
{
    const auto fault = [](const QString &text) { return std::optional<TrialRefusal>(TrialRefusal{text, 0, QString()}); };
    const QStringList &traits = choice.traits;
    // The checks run in order: none chosen, too many, each trait in turn not offered, chosen
    // twice. Refusals name no line or column.
    if (traits.isEmpty())
        return fault(QStringLiteral("No trait is chosen for the analysis."));
    if (traits.size() > kMaxTraits)
        return fault(QStringLiteral("%1 traits are chosen; ZEV analyses at most %2 traits at a time.")
                         .arg(traits.size())
                         .arg(kMaxTraits));
    const QStringList offered = possibleTraits(choice.genotypeColumn, choice.replicationColumn);
    for (qsizetype k = 0; k < traits.size(); ++k) {
        const QString name = QStringLiteral("\"%1\"").arg(traits[k]);
        // The match is exact in letter case, so a trait must be chosen as the table writes it.
        if (!offered.contains(traits[k]))
            return fault(offered.isEmpty()
                             ? QStringLiteral("The table has no trait %1: no column holds numbers to analyse.").arg(name)
                             : QStringLiteral("The table has no trait %1; it offers %2.")
                                   .arg(name, ShortList::quoted(offered)));
        // indexOf finds the first occurrence, so a trait repeated later in the list is caught at
        // its repeat: ["A", "B", "A"] at k = 2 finds 0.
        if (traits.indexOf(traits[k]) < k)
            return fault(QStringLiteral("The trait %1 is chosen twice.").arg(name));
    }
    return std::nullopt;
}

} // namespace zev
