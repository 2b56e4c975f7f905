/*
 * Gathers the plots of one chosen environment of a trial table into TrialPlots: genotype and
 * replication names in first-seen order, and each trait's value per genotype and replication. At
 * the first fault it writes a TrialRefusal with its line and column. TrialPlots::gather runs a
 * one-shot Gathering that checks the choice, then reads either the wide layout (one line per plot,
 * a column per trait) or the long layout (one line per value). It then checks the counts and lays
 * the values out. Each step relies on state left by the steps before it.
 */
#include "TrialPlots.h"

#include "TrialTable.h"
#include "common/LargePages.h"
#include "common/ShortList.h"
#include "common/Traits.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <limits>

namespace zev {

namespace {

QString quoted(const QString &text)
{
    return QStringLiteral("\"%1\"").arg(text);
}

QString quotedList(const QStringList &items)
{
    return ShortList::quoted(items);
}

QString plural(qsizetype count, const QString &one, const QString &many)
{
    // The singular is used only for a count of exactly one, as in "0 genotypes" and "1 genotype".
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}

/// Where a value was read: its line and column, and the decimal mark it had.
struct MarkSeen {
    // None until a marked value is read; checkMark keeps the first one.
    TrialNumberReader::Mark mark = TrialNumberReader::Mark::None;
    int line = 0;
    int column = -1;
    QString field;
};

/// One pass over the records of the chosen environment, gathering the
/// plots and refusing at the first fault in table order.
class Gathering {
public:
    // refusal is written through on every failure, so it must point to a TrialRefusal.
    Gathering(const TrialTable &table, const TrialChoice &choice, TrialRefusal *refusal)
        : m_table(table), m_cells(table.cells()), m_choice(choice), m_refusal(refusal)
    {}

    std::optional<TrialPlots> run()
    {
        if (!checkChoice())
            return std::nullopt;
        // The traits are stored before reading because placeValues sizes and names its cells by
        // m_plots' traits.
        m_plots.traits = m_choice.traits;
        const bool read = m_table.layout() == TrialLayout::Long ? readLong() : readWide();
        if (!read)
            return std::nullopt;
        // m_plotsRead must be set before checkCounts: both the replication check and placeValues
        // use it.
        m_plotsRead = plotsRead();
        if (!checkCounts() || !placeValues())
            return std::nullopt;
        // The plots are moved out, so run() serves one gathering only.
        return std::move(m_plots);
    }

private:
    // Always returns false, so a check can return refuse(...) directly. A column of -1 leaves the
    // refusal's column name empty.
    bool refuse(const QString &text, int line = 0, int column = -1)
    {
        *m_refusal = {text, line, column >= 0 ? m_cells.columnName(column) : QString()};
        return false;
    }

    QString place(int line, int column) const
    {
        return QStringLiteral("Line %1, %2").arg(line).arg(m_cells.columnLabel(column));
    }

    QString plotOf(int genotype, int replication) const
    {
        return QStringLiteral("genotype %1 in replication %2")
            .arg(quoted(m_plots.genotypes[genotype]), quoted(m_plots.replications[replication]));
    }

    int columnCount() const { return static_cast<int>(m_cells.columns.size()); }
    bool isColumn(int column) const { return column >= 0 && column < columnCount(); }

    bool checkChoice()
    {
        const int g = m_choice.genotypeColumn;
        const int r = m_choice.replicationColumn;
        // Out-of-range indices, including -1 for an unchosen column, are refused before any column
        // is used.
        if (!isColumn(g) || !isColumn(r))
            return refuse(QStringLiteral("Choose the columns that hold the genotype and the replication."));
        if (g == r)
            return refuse(QStringLiteral("The genotype and the replication must be in two different columns, not "
                                         "both in %1.")
                              .arg(m_cells.columnLabel(g)),
                          0, g);
        // Neither chosen column may be one the table already uses for environments, trait names or
        // values.
        for (const int c : {g, r}) {
            const std::vector<int> &environmentColumns = m_table.environmentColumns();
            const bool environment =
                std::find(environmentColumns.begin(), environmentColumns.end(), c) != environmentColumns.end();
            if (c == m_table.traitLabelColumn() || c == m_table.valueColumn() || environment)
                return refuse(QStringLiteral("%1 cannot hold the genotype or the replication: it holds the %2.")
                                  .arg(m_cells.columnLabel(c))
                                  .arg(environment                      ? QStringLiteral("environments")
                                           : c == m_table.valueColumn() ? QStringLiteral("values")
                                                                        : QStringLiteral("trait names")),
                              0, c);
        }
        // A column of numbers ZEV cannot read is not left out silently.
        if (const std::optional<TrialRefusal> fault = m_table.unreadableColumn(m_choice)) {
            *m_refusal = *fault;
            return false;
        }
        // Traits are checked before the environment, so a trait fault is reported first.
        return checkTraits() && checkEnvironment();
    }

    bool checkTraits()
    {
        if (const std::optional<TrialRefusal> fault = m_table.traitChoiceFault(m_choice)) {
            *m_refusal = *fault;
            return false;
        }
        // Only the wide layout has a column per trait; the long layout finds each trait by its
        // label while reading.
        if (m_table.layout() == TrialLayout::Wide) {
            for (const QString &trait : m_choice.traits)
                m_traitColumns.push_back(wideColumnOf(trait));
        }
        return true;
    }

    int wideColumnOf(const QString &trait) const
    {
        return m_table.traitColumn(trait, m_choice.genotypeColumn, m_choice.replicationColumn);
    }

    bool checkEnvironment()
    {
        const QStringList &environments = m_table.environments();
        const QString &chosen = m_choice.environment;
        // A table without environments accepts only an empty choice.
        if (environments.isEmpty()) {
            if (chosen.isEmpty())
                return true;
            return refuse(QStringLiteral("The table holds a single environment, so there is no environment %1 to "
                                         "choose.")
                              .arg(quoted(chosen)));
        }
        const int column = m_table.environmentColumn();
        // When the table has environments, exactly one existing environment must be chosen, and
        // the All scope is refused. The message adds "there is no …" only when a named choice is
        // unknown.
        if (m_choice.scope == EnvironmentScope::All || chosen.isEmpty() || !environments.contains(chosen))
            return refuse(
                QStringLiteral("The table holds %1 in %2 (%3); %4 analyses one at a time. Choose one.")
                    .arg(plural(environments.size(), QStringLiteral("environment"), QStringLiteral("environments")),
                         m_cells.columnLabel(column), quotedList(environments),
                         chosen.isEmpty() || m_choice.scope == EnvironmentScope::All
                             ? QStringLiteral("ZEV")
                             : QStringLiteral("there is no %1; ZEV").arg(quoted(chosen))),
                0, column);
        return true;
    }

    bool inEnvironment(qsizetype record) const
    {
        // Without an environment column, every record is kept.
        return m_table.environmentColumn() < 0
            || m_table.environmentOf(static_cast<int>(record)) == m_choice.environment;
    }

    // The index of a genotype or replication, new ones numbered in order.
    // Found by the field's bytes, as equal texts are equal bytes; the text
    // is made once per name.
    static int indexOf(QHash<QByteArrayView, int> &indices, QStringList &names, QByteArrayView name)
    {
        const auto found = indices.constFind(name);
        if (found != indices.cend())
            return *found;
        const int index = static_cast<int>(names.size());
        // The key views the table's own bytes, so it stays valid only while the table lives; the
        // decoded name is stored once.
        indices.insert(name, index);
        names.append(QString::fromUtf8(name));
        return index;
    }

    // The genotype and replication of record k, or a refusal when one is missing.
    bool identify(qsizetype k, int line, int &genotype, int &replication)
    {
        for (const int c : {m_choice.genotypeColumn, m_choice.replicationColumn}) {
            // A missing token in either column refuses the record, and the genotype is checked
            // first.
            if (TrialNumberReader::isMissing(m_cells.field(k, c)))
                return refuse(
                    QStringLiteral("%1: the %2 is missing.")
                        .arg(place(line, c),
                             c == m_choice.genotypeColumn ? QStringLiteral("genotype") : QStringLiteral("replication")),
                    line, c);
        }
        // Indices follow first appearance in table order, so genotype 0 is the first one named.
        genotype = indexOf(m_genotypeIndex, m_plots.genotypes, m_cells.field(k, m_choice.genotypeColumn));
        replication = indexOf(m_replicationIndex, m_plots.replications, m_cells.field(k, m_choice.replicationColumn));
        return true;
    }

    // Reads one trait value of a plot (record k) into `value`.
    bool readValue(qsizetype record, int line, int column, int genotype, int replication, double &value)
    {
        const TrialNumberReader::Number number = m_table.numberAt(static_cast<int>(record), column);
        // The field text is built only when a refusal quotes it.
        const auto field = [&] { return m_cells.text(record, column); };
        value = number.value;
        switch (number.reading) {
        case TrialNumberReader::Reading::Missing:
            return refuse(QStringLiteral("%1: the value of %2 is missing.")
                              .arg(place(line, column), plotOf(genotype, replication)),
                          line, column);
        case TrialNumberReader::Reading::NotANumber:
            return refuse(QStringLiteral("%1: %2 (%3) is not a number; %4.")
                              .arg(place(line, column), quoted(field()), plotOf(genotype, replication),
                                   m_table.numbers().decimalRule()),
                          line, column);
        case TrialNumberReader::Reading::Number:
            break;
        }
        // A finite number must still agree in decimal mark with the first marked value.
        return checkMark(number.mark, record, line, column);
    }

    // A table writes its decimals one way; in one with decimal commas a point
    // would be a group separator, so a mixture is not guessed at.
    bool checkMark(TrialNumberReader::Mark mark, qsizetype record, int line, int column)
    {
        // Unmarked numbers such as "7" agree with either mark.
        if (mark == TrialNumberReader::Mark::None)
            return true;
        if (m_firstMark.mark == TrialNumberReader::Mark::None) {
            // The first marked value is remembered with its place and text so a later mismatch can
            // quote both.
            m_firstMark = {mark, line, column, m_cells.text(record, column)};
            return true;
        }
        if (mark == m_firstMark.mark)
            return true;
        const auto name = [](TrialNumberReader::Mark m) {
            return m == TrialNumberReader::Mark::Comma ? QStringLiteral("decimal comma")
                                                       : QStringLiteral("decimal point");
        };
        // For example, "3,5" read after "2.1" is refused with both values and both places named.
        return refuse(
            QStringLiteral("%1: %2 has a %3, but %4 (line %5, %6) has a %7. A table writes its decimals "
                           "one way; ZEV does not guess which is meant.")
                .arg(place(line, column), quoted(m_cells.text(record, column)), name(mark), quoted(m_firstMark.field))
                .arg(m_firstMark.line)
                .arg(m_cells.columnLabel(m_firstMark.column), name(m_firstMark.mark)),
            line, column);
    }

    bool readWide()
    {
        const int n = static_cast<int>(m_traitColumns.size());
        QHash<qint64, int> plotLines;
        // Room for every record's values at once, not grown by copying.
        m_plotKeys.reserve(static_cast<size_t>(m_cells.recordCount()));
        // Values are stored n per plot in plot order, so trait t of plot p is at p*n+t.
        m_readValues.reserve(static_cast<size_t>(m_cells.recordCount()) * static_cast<size_t>(n));
        // The reserve comes first, so the large-page advice covers the full buffer that the loop
        // then fills without reallocation.
        adviseLargePages(m_readValues.data(), m_readValues.capacity() * sizeof(double));
        for (qsizetype k = 0; k < m_cells.recordCount(); ++k) {
            if (!inEnvironment(k))
                continue;
            const int line = m_cells.lines[static_cast<size_t>(k)];
            int genotype = 0;
            int replication = 0;
            if (!identify(k, line, genotype, replication))
                return false;
            // The genotype sits in the high 32 bits and the replication in the low bits; genotype
            // 2, replication 1 gives 8589934593. A second line with the same pair is refused,
            // citing the earlier line.
            const qint64 key = (qint64(genotype) << 32) | replication;
            const auto earlier = plotLines.constFind(key);
            if (earlier != plotLines.cend())
                return refuse(QStringLiteral("Lines %1 and %2 both hold the plot of %3 (columns %4 and %5).")
                                  .arg(*earlier)
                                  .arg(line)
                                  .arg(plotOf(genotype, replication),
                                       quoted(m_cells.columnName(m_choice.genotypeColumn)),
                                       quoted(m_cells.columnName(m_choice.replicationColumn))),
                              line, m_choice.genotypeColumn);
            plotLines.insert(key, line);
            m_plotKeys.push_back({genotype, replication});
            // Every chosen trait of the plot must read, or the whole gathering stops.
            for (int t = 0; t < n; ++t) {
                const int column = m_traitColumns[static_cast<size_t>(t)];
                double value = 0.0;
                if (!readValue(k, line, column, genotype, replication, value))
                    return false;
                m_readValues.push_back(value);
            }
        }
        return true;
    }

    bool readLong()
    {
        const int labelColumn = m_table.traitLabelColumn();
        const int valueColumn = m_table.valueColumn();
        QHash<QString, int> traitIndex;
        // Trait indices follow the choice's order, which is also the order of m_plots.traits.
        for (qsizetype t = 0; t < m_choice.traits.size(); ++t)
            traitIndex.insert(m_choice.traits[t], static_cast<int>(t));
        QHash<qint64, int> valueLines;
        for (qsizetype k = 0; k < m_cells.recordCount(); ++k) {
            if (!inEnvironment(k))
                continue;
            const int line = m_cells.lines[static_cast<size_t>(k)];
            // Labels are matched after traitNameOfHeader; an empty result is refused even when
            // that trait was not chosen.
            const QString name = traitNameOfHeader(m_cells.text(k, labelColumn));
            if (name.isEmpty())
                return refuse(QStringLiteral("%1: the trait is not named.").arg(place(line, labelColumn)), line,
                              labelColumn);
            const auto trait = traitIndex.constFind(name);
            if (trait == traitIndex.cend())
                continue; // a trait not chosen
            int genotype = 0;
            int replication = 0;
            if (!identify(k, line, genotype, replication))
                return false;
            // Packs genotype, replication and trait index into one key per value. Genotype 1,
            // replication 2, trait 3 gives ((1<<20|2)<<4)|3 = 16777251. A repeated key is refused.
            const qint64 key = ((qint64(genotype) << 20 | replication) << 4) | *trait;
            const auto earlier = valueLines.constFind(key);
            if (earlier != valueLines.cend())
                return refuse(QStringLiteral("Lines %1 and %2 both give trait %3 of %4.")
                                  .arg(*earlier)
                                  .arg(line)
                                  .arg(quoted(name), plotOf(genotype, replication)),
                              line, labelColumn);
            valueLines.insert(key, line);
            double value = 0.0;
            if (!readValue(k, line, valueColumn, genotype, replication, value))
                return false;
            // Only chosen traits are stored, and in table order, not grid order.
            m_longValues.push_back({genotype, replication, *trait, value});
        }
        return true;
    }

    bool checkCounts()
    {
        // The environment phrase is added to messages only when the table has environments.
        const QString where = m_table.environments().isEmpty()
            ? QString()
            : QStringLiteral(" in environment %1").arg(quoted(m_choice.environment));
        // The analysis needs at least two genotypes and at least two replications.
        if (m_plots.genotypeCount() < 2)
            return refuse(
                QStringLiteral("%1 names %2%3; the analysis needs at least 2.")
                    .arg(upperFirst(m_cells.columnLabel(m_choice.genotypeColumn)),
                         plural(m_plots.genotypeCount(), QStringLiteral("genotype"), QStringLiteral("genotypes")),
                         where),
                0, m_choice.genotypeColumn);
        if (m_plots.replicationCount() < 2)
            return refuse(QStringLiteral("%1 names %2%3; the analysis needs at least 2.")
                              .arg(upperFirst(m_cells.columnLabel(m_choice.replicationColumn)),
                                   plural(m_plots.replicationCount(), QStringLiteral("replication"),
                                          QStringLiteral("replications")),
                                   where),
                          0, m_choice.replicationColumn);
        return checkReplicationColumn(where);
    }

    // A column with a different value on every plot (a plot number) cannot
    // be the replication: each "replication" would hold a single plot.
    bool checkReplicationColumn(const QString &where)
    {
        const auto plots = static_cast<qsizetype>(m_plotsRead.size());
        // Distinct plots are (genotype, replication) pairs, so there can be no more replications
        // than plots. Equality means each replication holds a single plot, as with 10 plots
        // showing 10 replication values.
        if (m_plots.replicationCount() < plots)
            return true;
        return refuse(QStringLiteral("%1 holds a different value on each of the %2 plots%3, so it cannot be the "
                                     "replication: a replication holds a plot of every genotype. Choose the column "
                                     "that numbers the replications.")
                          .arg(upperFirst(m_cells.columnLabel(m_choice.replicationColumn)))
                          .arg(plots)
                          .arg(where),
                      0, m_choice.replicationColumn);
    }

    // The plots read, each once, as (genotype, replication) in order.
    std::vector<std::pair<int, int>> plotsRead() const
    {
        // Wide keys are already unique, but long values repeat a plot once per trait. Sorting and
        // unique leave each pair once, ordered by genotype, then replication.
        std::vector<std::pair<int, int>> plots = m_plotKeys;
        for (const LongValue &v : m_longValues)
            plots.emplace_back(v.genotype, v.replication);
        std::sort(plots.begin(), plots.end());
        plots.erase(std::unique(plots.begin(), plots.end()), plots.end());
        return plots;
    }

    // The first genotype and replication, in that order, that no plot
    // read holds. Found by walking the sorted plots, never by allocating
    // genotypes × replications, numbers read from the file.
    bool refuseMissingPlot()
    {
        // Only called when some pair is absent, so the walk always returns through refuse().
        const int g = m_plots.genotypeCount();
        const int r = m_plots.replicationCount();
        size_t p = 0;
        for (int i = 0; i < g; ++i) {
            for (int j = 0; j < r; ++j) {
                // Both sequences run in (genotype, replication) order, so one pointer finds the
                // first absent pair. With plots (0,0), (0,1), (1,1), the walk stops at genotype 1,
                // replication 0.
                if (p < m_plotsRead.size() && m_plotsRead[p] == std::pair<int, int>(i, j)) {
                    ++p;
                    continue;
                }
                return refuse(QStringLiteral("Genotype %1 has no plot in replication %2: no line holds both "
                                             "(columns %3 and %4).")
                                  .arg(quoted(m_plots.genotypes[i]), quoted(m_plots.replications[j]),
                                       quoted(m_cells.columnName(m_choice.genotypeColumn)),
                                       quoted(m_cells.columnName(m_choice.replicationColumn))),
                              0, m_choice.genotypeColumn);
            }
        }
        return false; // not reached: fewer plots than genotypes × replications
    }

    static QString upperFirst(QString text)
    {
        if (!text.isEmpty())
            text[0] = text[0].toUpper();
        return text;
    }

    // Puts the values read in their places and finds the first plot (or, in
    // the long layout, the first trait of a plot) that no line gave.
    bool placeValues()
    {
        const int g = m_plots.genotypeCount();
        const int r = m_plots.replicationCount();
        const int n = m_plots.traitCount();
        // Only a complete trial is laid out, so the values take no more room
        // than the plots read.
        if (static_cast<qint64>(m_plotsRead.size()) != static_cast<qint64>(g) * r)
            return refuseMissingPlot();
        m_plots.values.reserve(static_cast<size_t>(n) * g * r);
        adviseLargePages(m_plots.values.data(), m_plots.values.capacity() * sizeof(double));
        // NaN marks a cell that no line gave.
        m_plots.values.assign(static_cast<size_t>(n) * g * r, std::numeric_limits<double>::quiet_NaN());
        // Trait-major layout: trait t, genotype i, replication j sits at (t*g+i)*r+j. With g=3 and
        // r=2, at(1,2,0) is index 10.
        const auto at = [&](int t, int i, int j) -> double & {
            return m_plots.values[static_cast<size_t>((t * g + i) * r + j)];
        };
        // In the wide layout each plot read gave every trait, so once all plots are present, no
        // NaN remains.
        if (m_table.layout() == TrialLayout::Wide) {
            for (size_t p = 0; p < m_plotKeys.size(); ++p) {
                const auto [i, j] = m_plotKeys[p];
                for (int t = 0; t < n; ++t)
                    at(t, i, j) = m_readValues[p * static_cast<size_t>(n) + static_cast<size_t>(t)];
            }
            return true;
        }
        for (const LongValue &v : m_longValues)
            at(v.trait, v.genotype, v.replication) = v.value;
        // In the long layout a plot present for one trait may lack another. The first NaN in
        // genotype, replication, trait order is refused.
        for (int i = 0; i < g; ++i)
            for (int j = 0; j < r; ++j)
                for (int t = 0; t < n; ++t)
                    if (std::isnan(at(t, i, j)))
                        return refuse(QStringLiteral("No line gives trait %1 of %2.")
                                          .arg(quoted(m_plots.traits[t]), plotOf(i, j)),
                                      0, m_table.traitLabelColumn());
        return true;
    }

    struct LongValue {
        int genotype;
        int replication;
        int trait;
        double value;
    };

    const TrialTable &m_table;
    const DelimitedTable &m_cells;
    const TrialChoice &m_choice;
    TrialRefusal *m_refusal;
    TrialPlots m_plots;
    // The column of each chosen trait, in trait order; filled only for the wide layout.
    std::vector<int> m_traitColumns;
    QHash<QByteArrayView, int> m_genotypeIndex; ///< by the bytes of the table's fields
    QHash<QByteArrayView, int> m_replicationIndex;
    std::vector<std::pair<int, int>> m_plotKeys; ///< wide: each plot read, in order
    std::vector<double> m_readValues;            ///< wide: its values, n per plot
    std::vector<LongValue> m_longValues;         ///< long: each value read
    // The first value read with a decimal mark; its mark stays None until one is seen.
    MarkSeen m_firstMark;
    std::vector<std::pair<int, int>> m_plotsRead; ///< each plot read once, sorted
};

} // namespace

std::optional<TrialPlots> TrialPlots::gather(const TrialTable &table, const TrialChoice &choice, TrialRefusal *refusal)
{
    // Each call builds a new Gathering, so no state carries over between calls. refusal is written
    // only when nullopt is returned.
    return Gathering(table, choice, refusal).run();
}

} // namespace zev
