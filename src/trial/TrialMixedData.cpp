/*
 * Gathers a trial table's plots for the mixed-model analysis. Gathering makes one pass: it checks
 * the chosen columns, numbers, traits and wanted environments, then reads each record (wide or
 * long layout) into ReadPlots plus a flat value array of traitCount values per plot. It refuses at
 * the first fault in table order. build then drops plots with no value and renumbers genotypes,
 * environments, replications and blocks densely. It fills MixedModelData and counts missing values
 * and plots per environment, writing notes. A last check refuses a replication column with a
 * different value on every plot.
 */
#include "TrialMixedData.h"

#include "TrialTable.h"
#include "common/Traits.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>

namespace zev {

namespace {

// NaN marks a missing value throughout m_values and model.values.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

QString quoted(const QString &text)
{
    return QStringLiteral("\"%1\"").arg(text);
}

QString quotedList(const QStringList &items)
{
    QStringList list;
    for (const QString &item : items)
        list.append(quoted(item));
    return list.join(QStringLiteral(", "));
}

// The index of a name, new names numbered in order of first appearance.
int indexOf(QHash<QString, int> &indices, QStringList &names, const QString &name)
{
    const auto found = indices.constFind(name);
    if (found != indices.cend())
        return *found;
    const int index = static_cast<int>(names.size());
    indices.insert(name, index);
    names.append(name);
    return index;
}

// indexOf for a genotype found by its field's bytes (equal texts are equal
// bytes); the text is made once per genotype.
int indexOf(QHash<QByteArrayView, int> &indices, QStringList &names, QByteArrayView name)
{
    const auto found = indices.constFind(name);
    if (found != indices.cend())
        return *found;
    const int index = static_cast<int>(names.size());
    indices.insert(name, index);
    names.append(QString::fromUtf8(name));
    return index;
}

/// A plot as read: where it lies (indices in order of first appearance
/// among all plots read) and the line that gave it.
struct ReadPlot {
    int environment;
    int genotype;
    // The key holds the environment, so replication "1" in two environments gives two separate
    // replications.
    int replication; ///< environment × replication
    // The key holds the replication, so block "5" in two replications gives two blocks.
    int block;       ///< replication × block, -1 without blocks
    int line;
};

/// One pass over the records of the chosen environments, gathering their
/// plots and refusing at the first fault in table order.
class Gathering {
public:
    // Only references are kept, so the table, choice and environments must outlive the Gathering.
    Gathering(const TrialTable &table, const TrialChoice &choice, const QStringList &environments,
              TrialRefusal *refusal)
        : m_table(table), m_cells(table.cells()), m_choice(choice), m_wanted(environments), m_refusal(refusal)
    {}

    // The order matters. checkTraits fills m_traitColumns, which readWide needs, and
    // checkEnvironments fills the index that environmentOf uses. checkReplicationColumn can judge
    // only the model that build produced.
    std::optional<TrialMixedData> run()
    {
        if (!checkColumns() || !checkReadable() || !checkTraits() || !checkEnvironments())
            return std::nullopt;
        m_data.traits = m_choice.traits;
        const bool read = m_table.layout() == TrialLayout::Long ? readLong() : readWide();
        if (!read)
            return std::nullopt;
        build();
        if (!checkReplicationColumn())
            return std::nullopt;
        return std::move(m_data);
    }

private:
    // It always returns false, so a check can end with "return refuse(...)". The column is named
    // only when one is given.
    bool refuse(const QString &text, int line = 0, int column = -1)
    {
        *m_refusal = {text, line, column >= 0 ? m_cells.columnName(column) : QString()};
        return false;
    }

    QString place(int line, int column) const
    {
        return QStringLiteral("Line %1, %2").arg(line).arg(m_cells.columnLabel(column));
    }

    int columnCount() const { return static_cast<int>(m_cells.columns.size()); }
    bool isColumn(int column) const { return column >= 0 && column < columnCount(); }
    bool isEnvironmentColumn(int column) const
    {
        const std::vector<int> &columns = m_table.environmentColumns();
        return std::find(columns.begin(), columns.end(), column) != columns.end();
    }

    // The block column is optional (-1 for none); the genotype and replication columns are
    // required and must differ.
    bool checkColumns()
    {
        const int g = m_choice.genotypeColumn;
        const int r = m_choice.replicationColumn;
        const int b = m_choice.blockColumn;
        if (!isColumn(g) || !isColumn(r))
            return refuse(QStringLiteral("Choose the columns that hold the genotype and the replication."));
        if (g == r)
            return refuse(QStringLiteral("The genotype and the replication must be in two different columns, not "
                                         "both in %1.")
                              .arg(m_cells.columnLabel(g)),
                          0, g);
        // The refusal names the block column only when it is a real column of the table.
        if (b >= 0 && (!isColumn(b) || b == g || b == r))
            return refuse(QStringLiteral("The incomplete blocks must be in a column of their own, beside the genotype "
                                         "and the replication."),
                          0, isColumn(b) ? b : -1);
        // The block is skipped when it is -1. Each chosen column must also not be the long
        // layout's trait or value column, nor an environment column.
        for (const int c : {g, r, b}) {
            if (c < 0)
                continue;
            if (c == m_table.traitLabelColumn() || c == m_table.valueColumn() || isEnvironmentColumn(c))
                return refuse(QStringLiteral("%1 cannot hold the genotype, the replication or the block: it holds "
                                             "the %2.")
                                  .arg(m_cells.columnLabel(c))
                                  .arg(isEnvironmentColumn(c)           ? QStringLiteral("environments")
                                           : c == m_table.valueColumn() ? QStringLiteral("values")
                                                                        : QStringLiteral("trait names")),
                              0, c);
        }
        return true;
    }

    // A column of numbers ZEV cannot read is never left out silently, under
    // the mixed model as under the analysis of variance.
    bool checkReadable()
    {
        if (const std::optional<TrialRefusal> fault = m_table.unreadableColumn(m_choice)) {
            *m_refusal = *fault;
            return false;
        }
        return true;
    }

    // A column with a different value on every plot (a plot number) cannot
    // be the replication: each "replication" would hold a single plot.
    bool checkReplicationColumn()
    {
        // fixedEffectCount counts the distinct replications among the kept plots. For example, 40
        // plots numbered 1 to 40 give 40 replications, so the column is refused; with fewer than 2
        // plots nothing can be judged.
        const int plots = m_data.model.plotCount();
        if (plots < 2 || m_data.model.fixedEffectCount < plots)
            return true;
        // The label begins the sentence, so its first letter is raised.
        QString label = m_cells.columnLabel(m_choice.replicationColumn);
        if (!label.isEmpty())
            label[0] = label[0].toUpper();
        return refuse(QStringLiteral("%1 holds a different value on each of the %2 plots, so it cannot be the "
                                     "replication: a replication holds a plot of every genotype. Choose the column "
                                     "that numbers the replications.")
                          .arg(label)
                          .arg(plots),
                      0, m_choice.replicationColumn);
    }

    bool checkTraits()
    {
        if (const std::optional<TrialRefusal> fault = m_table.traitChoiceFault(m_choice)) {
            *m_refusal = *fault;
            return false;
        }
        // Wide trait columns are found once, in the order of the chosen traits, so
        // m_traitColumns[t] belongs to trait t.
        if (m_table.layout() == TrialLayout::Wide)
            for (const QString &trait : m_choice.traits)
                m_traitColumns.push_back(wideColumnOf(trait));
        return true;
    }

    // It prefers the first numeric Measurement column whose trait name matches and that is not the
    // genotype, replication or block column. Otherwise it asks the table, which also finds design
    // columns chosen as traits.
    int wideColumnOf(const QString &trait) const
    {
        for (int c = 0; c < columnCount(); ++c) {
            const TrialColumn &column = m_table.columns()[static_cast<size_t>(c)];
            if (c != m_choice.genotypeColumn && c != m_choice.replicationColumn && c != m_choice.blockColumn
                && column.numeric && column.role == ColumnRole::Measurement
                && traitNameOfHeader(column.header) == trait)
                return c;
        }
        // A design column the breeder chose as a trait.
        return m_table.traitColumn(trait, m_choice.genotypeColumn, m_choice.replicationColumn);
    }

    // Every wanted environment must exist. A table without environments gets a single unnamed
    // environment "", and an empty wanted list means all of the table's environments.
    bool checkEnvironments()
    {
        const QStringList &environments = m_table.environments();
        for (const QString &wanted : m_wanted) {
            if (environments.isEmpty())
                return refuse(QStringLiteral("The table holds a single environment, so there is no environment %1 to "
                                             "choose.")
                                  .arg(quoted(wanted)));
            if (!environments.contains(wanted))
                return refuse(QStringLiteral("The table has no environment %1; it holds %2.")
                                  .arg(quoted(wanted), quotedList(environments)),
                              0, m_table.environmentColumn());
        }
        m_data.environments = environments.isEmpty() ? QStringList{QString()}
            : m_wanted.isEmpty()                     ? environments
                                                     : m_wanted;
        for (qsizetype e = 0; e < m_data.environments.size(); ++e)
            m_environmentIndex.insert(m_data.environments[e], static_cast<int>(e));
        return true;
    }

    // The environment of record k (an index into m_data.environments), -1
    // when it is not analysed.
    int environmentOf(qsizetype k) const
    {
        if (m_table.environments().isEmpty())
            return 0;
        return m_environmentIndex.value(m_table.environmentOf(static_cast<int>(k)), -1);
    }

    // A missing genotype, replication or block refuses the record, naming which one is missing.
    bool identify(qsizetype k, int environment, ReadPlot &plot)
    {
        const int line = m_cells.lines[static_cast<size_t>(k)];
        for (const int c : {m_choice.genotypeColumn, m_choice.replicationColumn, m_choice.blockColumn}) {
            if (c >= 0 && TrialNumberReader::isMissing(m_cells.field(k, c)))
                return refuse(QStringLiteral("%1: the %2 is missing.")
                                  .arg(place(line, c),
                                       c == m_choice.genotypeColumn          ? QStringLiteral("genotype")
                                           : c == m_choice.replicationColumn ? QStringLiteral("replication")
                                                                             : QStringLiteral("block")),
                              line, c);
        }
        // The character 0x1f separates the parts of a key, so environment 0 with replication "2"
        // cannot collide with another combination.
        const QChar unit(0x1f); // between the parts of a key, never in a field
        const QString replication = QString::number(environment) + unit + m_cells.text(k, m_choice.replicationColumn);
        plot.environment = environment;
        // The genotype key has no environment, so one genotype tested in several environments
        // keeps one index.
        plot.genotype = indexOf(m_genotypeIndex, m_genotypes, m_cells.field(k, m_choice.genotypeColumn));
        plot.replication = indexOf(m_replicationIndex, m_replications, replication);
        plot.block = m_choice.blockColumn < 0
            ? -1
            : indexOf(m_blockIndex, m_blocks, replication + unit + m_cells.text(k, m_choice.blockColumn));
        plot.line = line;
        return true;
    }

    QString plotOf(const ReadPlot &plot) const
    {
        // Section 1 drops the environment prefix of the key, leaving the replication as the table
        // writes it.
        const QString replication = m_replications[plot.replication].section(QChar(0x1f), 1);
        return QStringLiteral("genotype %1 in replication %2")
            .arg(quoted(m_genotypes[plot.genotype]), quoted(replication));
    }

    // Reads one value (NaN when missing); refuses text that is not a number.
    bool readValue(qsizetype k, int column, const ReadPlot &plot, double &value)
    {
        // A missing value is stored as NaN and accepted. Text that is not a number is refused with
        // the table's decimal rule, and a number must also agree with the table's decimal mark.
        const TrialNumberReader::Number number = m_table.numberAt(static_cast<int>(k), column);
        switch (number.reading) {
        case TrialNumberReader::Reading::Missing:
            value = kNaN;
            return true;
        case TrialNumberReader::Reading::NotANumber:
            return refuse(QStringLiteral("%1: %2 (%3) is not a number; %4.")
                              .arg(place(plot.line, column), quoted(m_cells.text(k, column)), plotOf(plot),
                                   m_table.numbers().decimalRule()),
                          plot.line, column);
        case TrialNumberReader::Reading::Number:
            break;
        }
        value = number.value;
        return checkMark(number.mark, k, plot.line, column);
    }

    // A table writes its decimals one way (see TrialPlots::gather).
    bool checkMark(TrialNumberReader::Mark mark, qsizetype record, int line, int column)
    {
        // A number without a decimal mark, such as "12", passes. The first mark seen is remembered
        // with its place, and any later number with the other mark is refused, pointing back to
        // that first one.
        if (mark == TrialNumberReader::Mark::None)
            return true;
        if (m_firstMark == TrialNumberReader::Mark::None) {
            m_firstMark = mark;
            m_firstMarkLine = line;
            m_firstMarkColumn = column;
            m_firstMarkField = m_cells.text(record, column);
            return true;
        }
        if (mark == m_firstMark)
            return true;
        const auto name = [](TrialNumberReader::Mark m) {
            return m == TrialNumberReader::Mark::Comma ? QStringLiteral("decimal comma")
                                                       : QStringLiteral("decimal point");
        };
        return refuse(
            QStringLiteral("%1: %2 has a %3, but %4 (line %5, %6) has a %7. A table writes its decimals "
                           "one way; ZEV does not guess which is meant.")
                .arg(place(line, column), quoted(m_cells.text(record, column)), name(mark), quoted(m_firstMarkField))
                .arg(m_firstMarkLine)
                .arg(m_cells.columnLabel(m_firstMarkColumn), name(m_firstMark)),
            line, column);
    }

    // The high 32 bits hold the block (or the replication, without blocks) and the low 32 bits the
    // genotype; both are non-negative indices.
    static qint64 cellKey(const ReadPlot &plot)
    {
        return (qint64(plot.block < 0 ? plot.replication : plot.block) << 32) | plot.genotype;
    }

    // Each record is one plot, with one value per chosen trait in trait order. A repeated
    // replication × genotype pair is counted in duplicatedPlots but still kept as a plot of its
    // own.
    bool readWide()
    {
        const int n = static_cast<int>(m_traitColumns.size());
        QSet<qint64> cells;
        for (qsizetype k = 0; k < m_cells.recordCount(); ++k) {
            const int environment = environmentOf(k);
            if (environment < 0)
                continue;
            ReadPlot plot{};
            if (!identify(k, environment, plot))
                return false;
            // This key uses the replication even when there are blocks, unlike cellKey.
            const qint64 cell = (qint64(plot.replication) << 32) | plot.genotype;
            if (cells.contains(cell))
                ++m_data.duplicatedPlots;
            cells.insert(cell);
            m_plots.push_back(plot);
            for (int t = 0; t < n; ++t) {
                double value = kNaN;
                if (!readValue(k, m_traitColumns[static_cast<size_t>(t)], plot, value))
                    return false;
                m_values.push_back(value);
            }
        }
        return true;
    }

    // Each record gives one trait of one plot, and records of the same plot (by cellKey) are
    // merged into one. A trait given twice for a plot is refused, naming both lines.
    bool readLong()
    {
        const int n = m_data.traitCount();
        QHash<QString, int> traitIndex;
        for (int t = 0; t < n; ++t)
            traitIndex.insert(m_choice.traits[t], t);
        QHash<qint64, int> plotIndex;
        std::vector<int> givenLine; // plot × trait: the line that gave it, 0 when none has
        for (qsizetype k = 0; k < m_cells.recordCount(); ++k) {
            const int environment = environmentOf(k);
            if (environment < 0)
                continue;
            // Records whose trait label is not a chosen trait are skipped before their identifiers
            // are checked. The label goes through traitNameOfHeader, so "yield|CO_1:1" matches
            // "yield".
            const auto trait = traitIndex.constFind(traitNameOfHeader(m_cells.text(k, m_table.traitLabelColumn())));
            if (trait == traitIndex.cend())
                continue;
            ReadPlot plot{};
            if (!identify(k, environment, plot))
                return false;
            auto found = plotIndex.constFind(cellKey(plot));
            if (found == plotIndex.cend()) {
                // A new plot reserves n NaN values and n zero lines, filled in as its records
                // arrive.
                found = plotIndex.insert(cellKey(plot), static_cast<int>(m_plots.size()));
                m_plots.push_back(plot);
                m_values.insert(m_values.end(), static_cast<size_t>(n), kNaN);
                givenLine.insert(givenLine.end(), static_cast<size_t>(n), 0);
            }
            // For example, plot 3 with 4 traits puts trait 2 at slot 3 × 4 + 2 = 14.
            const size_t slot = static_cast<size_t>(*found) * n + static_cast<size_t>(*trait);
            // A line number above 0 means an earlier record already gave this trait for this plot.
            if (givenLine[slot] > 0)
                return refuse(QStringLiteral("Lines %1 and %2 both give trait %3 of %4.")
                                  .arg(givenLine[slot])
                                  .arg(plot.line)
                                  .arg(quoted(m_choice.traits[*trait]), plotOf(plot)),
                              plot.line, m_table.traitLabelColumn());
            givenLine[slot] = plot.line;
            if (!readValue(k, m_table.valueColumn(), plot, m_values[slot]))
                return false;
        }
        return true;
    }

    // Drops the plots without any value, numbers what is left densely and
    // counts what is missing.
    void build()
    {
        const int n = m_data.traitCount();
        const int environments = static_cast<int>(m_data.environments.size());
        m_data.missingValues.assign(static_cast<size_t>(environments), std::vector<int>(static_cast<size_t>(n), 0));
        std::vector<std::vector<int>> present(static_cast<size_t>(environments),
                                              std::vector<int>(static_cast<size_t>(n), 0));
        QHash<int, int> genotypeIndex, environmentIndex, replicationIndex, blockIndex;
        QStringList genotypes, environmentNames;
        MixedModelData &model = m_data.model;
        model.traitCount = n;
        for (size_t p = 0; p < m_plots.size(); ++p) {
            const ReadPlot &plot = m_plots[p];
            const double *values = m_values.data() + p * static_cast<size_t>(n);
            int given = 0;
            for (int t = 0; t < n; ++t) {
                const bool has = !std::isnan(values[t]);
                given += has ? 1 : 0;
                // Each value adds to either the present count or the missing count of its
                // environment and trait.
                ++(has ? present : m_data.missingValues)[static_cast<size_t>(plot.environment)][static_cast<size_t>(t)];
            }
            // Empty plots are skipped before any dense index is given, so a genotype, replication
            // or environment seen only on empty plots disappears.
            if (given == 0) {
                ++m_data.emptyPlots;
                continue;
            }
            // An existing key keeps its index, and a new one gets the current size. For example,
            // genotypes 4, 1, 4 become 0, 1, 0.
            const auto dense = [](QHash<int, int> &indices, int key) {
                return *indices.insert(key, indices.value(key, static_cast<int>(indices.size())));
            };
            model.genotype.push_back(dense(genotypeIndex, plot.genotype));
            model.environment.push_back(dense(environmentIndex, plot.environment));
            model.fixedEffect.push_back(dense(replicationIndex, plot.replication));
            model.block.push_back(plot.block < 0 ? -1 : dense(blockIndex, plot.block));
            model.values.insert(model.values.end(), values, values + n);
        }
        model.genotypeCount = static_cast<int>(genotypeIndex.size());
        // This is at least 1, even when no plot is kept.
        model.environmentCount = std::max(1, static_cast<int>(environmentIndex.size()));
        model.fixedEffectCount = static_cast<int>(replicationIndex.size());
        model.blockCount = static_cast<int>(blockIndex.size());
        m_data.genotypes = namesInOrder(genotypeIndex, m_genotypes);
        // keepEnvironments must reorder the per-environment counts to the dense order before
        // countPlots appends its own per-environment counts.
        keepEnvironments(environmentIndex, present);
        countPlots();
        noteEmptyPlots();
        m_data.notes += m_table.environmentNotes();
    }

    // It turns dense index → original index into a name list in dense order.
    static QStringList namesInOrder(const QHash<int, int> &dense, const QStringList &names)
    {
        QStringList ordered(dense.size());
        for (auto it = dense.cbegin(); it != dense.cend(); ++it)
            ordered[it.value()] = names[it.key()];
        return ordered;
    }

    // The environments with plots, in the dense order, with their counts;
    // a trait without any value in an environment is left out there.
    void keepEnvironments(const QHash<int, int> &dense, const std::vector<std::vector<int>> &present)
    {
        const int n = m_data.traitCount();
        const QStringList all = m_data.environments;
        const std::vector<std::vector<int>> missing = m_data.missingValues;
        m_data.environments = namesInOrder(dense, all);
        m_data.missingValues.assign(dense.size(), {});
        m_data.notMeasured.assign(dense.size(), std::vector<bool>(static_cast<size_t>(n), false));
        for (int e = 0; e < static_cast<int>(all.size()); ++e) {
            if (!dense.contains(e)) {
                // The unnamed single environment of a table without environments is dropped
                // without a note.
                if (!all[e].isEmpty())
                    m_data.notes.append(QStringLiteral("The environment %1 has no value of the chosen traits; ZEV "
                                                       "leaves it out.")
                                            .arg(quoted(all[e])));
                continue;
            }
            const size_t d = static_cast<size_t>(dense.value(e));
            m_data.missingValues[d] = missing[static_cast<size_t>(e)];
            for (int t = 0; t < n; ++t) {
                if (present[static_cast<size_t>(e)][static_cast<size_t>(t)] > 0)
                    continue;
                m_data.notMeasured[d][static_cast<size_t>(t)] = true;
                m_data.notes.append(
                    all[e].isEmpty()
                        ? QStringLiteral("The trait %1 has no value.").arg(quoted(m_data.traits[t]))
                        : QStringLiteral("The trait %1 was not measured in environment %2 (no plot there has a "
                                         "value); ZEV leaves it out of that environment.")
                              .arg(quoted(m_data.traits[t]), quoted(all[e])));
            }
        }
    }

    // Per environment: replications, and the genotype × replication cells
    // of its genotypes that hold no plot.
    void countPlots()
    {
        const MixedModelData &model = m_data.model;
        const int environments = static_cast<int>(m_data.environments.size());
        std::vector<QSet<int>> genotypes(static_cast<size_t>(environments));
        std::vector<QSet<int>> replications(static_cast<size_t>(environments));
        std::vector<QSet<qint64>> cells(static_cast<size_t>(environments));
        for (int p = 0; p < model.plotCount(); ++p) {
            const size_t e = static_cast<size_t>(model.environment[static_cast<size_t>(p)]);
            genotypes[e].insert(model.genotype[static_cast<size_t>(p)]);
            replications[e].insert(model.fixedEffect[static_cast<size_t>(p)]);
            // Cells are keyed by replication and genotype, not by block, so duplicates of a cell
            // count once.
            cells[e].insert((qint64(model.fixedEffect[static_cast<size_t>(p)]) << 32)
                            | model.genotype[static_cast<size_t>(p)]);
        }
        for (int e = 0; e < environments; ++e) {
            const size_t k = static_cast<size_t>(e);
            m_data.replicationCounts.push_back(static_cast<int>(replications[k].size()));
            m_data.missingPlots.push_back(qint64(genotypes[k].size()) * replications[k].size() - cells[k].size());
        }
    }

    void noteEmptyPlots()
    {
        if (m_data.emptyPlots > 0)
            m_data.notes.append(QStringLiteral("%1 without any value of the chosen traits %2 left out.")
                                    .arg(m_data.emptyPlots == 1 ? QStringLiteral("1 plot")
                                                                : QStringLiteral("%1 plots").arg(m_data.emptyPlots),
                                         m_data.emptyPlots == 1 ? QStringLiteral("is") : QStringLiteral("are")));
    }

    const TrialTable &m_table;
    const DelimitedTable &m_cells;
    const TrialChoice &m_choice;
    const QStringList &m_wanted;
    TrialRefusal *m_refusal;
    TrialMixedData m_data;
    std::vector<int> m_traitColumns;
    QHash<QString, int> m_environmentIndex;
    QHash<QByteArrayView, int> m_genotypeIndex; ///< by the bytes of the table's fields
    QHash<QString, int> m_replicationIndex;
    QHash<QString, int> m_blockIndex;
    QStringList m_genotypes;
    QStringList m_replications;
    QStringList m_blocks;
    std::vector<ReadPlot> m_plots;
    std::vector<double> m_values; ///< n per plot read
    TrialNumberReader::Mark m_firstMark = TrialNumberReader::Mark::None;
    int m_firstMarkLine = 0;
    int m_firstMarkColumn = -1;
    QString m_firstMarkField;
};

} // namespace

// True only for one environment without blocks, duplicated or empty plots, with every cell
// occupied and every value present. The size test comes first, so front() always has an element.
bool TrialMixedData::balancedComplete() const
{
    if (environments.size() != 1 || model.blockCount > 0 || duplicatedPlots > 0 || emptyPlots > 0
        || missingPlots.front() > 0)
        return false;
    for (const int missing : missingValues.front())
        if (missing > 0)
            return false;
    return true;
}

// Each call builds a fresh Gathering, so nothing carries over between calls.
std::optional<TrialMixedData> TrialMixedData::gather(const TrialTable &table, const TrialChoice &choice,
                                                     const QStringList &environments, TrialRefusal *refusal)
{
    return Gathering(table, choice, environments, refusal).run();
}

} // namespace zev
