#pragma once

#include "DelimitedTable.h"
#include "TrialChoice.h"
#include "TrialColumnContent.h"
#include "TrialColumnNames.h"
#include "TrialLeftOutColumn.h"
#include "TrialNumberReader.h"
#include "TrialRefusal.h"

#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zev {

/// How a trial table holds its plots.
enum class TrialLayout {
    Wide, ///< one row per plot, one column per trait
    Long, ///< one row per plot and trait: a "trait" and a "value" column (a field-book database export)
};

/// One column of a trial table as ZEV sees it.
struct TrialColumn {
    QString header;  ///< as the header line writes it
    ColumnRole role; ///< by its header
    bool numeric;    ///< at least half of its non-missing fields, and at least one, are numbers
    ColumnContent content = ColumnContent::Words; ///< what its values hold
    int faultRecord = -1; ///< Unreadable or Ambiguous: the record (0-based) of the field at fault
};

/// A trial table read and surveyed: its cells, what each column holds, the
/// layout, the environments and the traits on offer, and the choice ZEV
/// proposes. Reading changes nothing anywhere; the plots are gathered from
/// it only once the breeder has chosen (TrialPlots::gather).
class TrialTable {
public:
    /// Reads a table from its text. locale: the user's, whose decimal mark a
    /// TAB-separated table uses. Refused, with *refusal naming the line:
    /// what DelimitedTable::parse refuses, a table with a header and no
    /// record, and two trait columns of the same name.
    static std::optional<TrialTable> read(const QString &text, const QLocale &locale, TrialRefusal *refusal);
    /// As read(text), record by record from a table file (DelimitedTable::read).
    static std::optional<TrialTable> read(TableFile &file, const QLocale &locale, TrialRefusal *refusal);

    const DelimitedTable &cells() const { return m_cells; }
    const std::vector<TrialColumn> &columns() const { return m_columns; }
    const TrialNumberReader &numbers() const { return m_numbers; }
    /// The field of a record (0-based) in a column, read as a number. The
    /// columns that may hold traits were read once when the table was read.
    TrialNumberReader::Number numberAt(int record, int column) const;
    TrialLayout layout() const { return m_layout; }
    /// The long layout's trait-name and value columns (-1 in the wide layout).
    int traitLabelColumn() const { return m_traitLabelColumn; }
    int valueColumn() const { return m_valueColumn; }

    /// The column that tells environments apart (the first of them when a
    /// location and a year do), or -1 when the table holds one environment.
    int environmentColumn() const { return m_environmentColumns.empty() ? -1 : m_environmentColumns.front(); }
    /// The columns that tell environments apart, empty with one environment.
    /// ZEV takes the first column named like a trial, location or year (in
    /// that order of preference; TrialColumnNames) that holds more than one
    /// environment, each of at least four plots but for a few rare values
    /// (so a column of coordinates that a field book calls "location" does
    /// not count); when it names a place that recurs in several years and a
    /// year column is present too, the environment is the place in the year.
    const std::vector<int> &environmentColumns() const { return m_environmentColumns; }
    /// Whether a column is one of those that tell environments apart.
    bool isEnvironmentColumn(int column) const;
    /// The environments, in order of first appearance (empty with one). A
    /// location and a year are written "Mead 1990".
    const QStringList &environments() const { return m_environments; }
    /// The environment of a record (0-based), as environments() writes it;
    /// empty with one environment.
    QString environmentOf(int record) const;
    /// What the breeder must know about the environment column: values that
    /// differ only in case or blanks (taken as one, the most frequent
    /// spelling, as likely typing errors) and environments of fewer than
    /// four plots (kept, and named). Each note says what ZEV did.
    const QStringList &environmentNotes() const { return m_environmentNotes; }
    /// Tells environments apart by these columns (0-based; one, or several
    /// whose values are combined), as the breeder chose them; empty for one
    /// environment. The rare values are noted as above.
    void useEnvironmentColumns(const std::vector<int> &columns);

    /// The column of incomplete blocks nested in the replications that ZEV
    /// proposes for this replication column: one named like a block
    /// (TrialColumnNames), when the replication column is not itself so
    /// named and the blocks subdivide the replications; -1 otherwise.
    int proposedBlockColumn(int genotypeColumn, int replicationColumn) const;

    /// The traits the table offers when the genotype and replication are in
    /// these columns, in table order: in the wide layout the numeric columns
    /// that are neither design nor identifier columns, named by their headers
    /// (without an ontology reference); in the long layout the trait names
    /// whose values are numbers.
    QStringList traitCandidates(int genotypeColumn, int replicationColumn) const;
    /// What the breeder may choose as traits: the candidates, then, in the
    /// wide layout, the other numeric columns that their names mark as
    /// design columns (a "Block" or "x" that is a trait after all).
    QStringList possibleTraits(int genotypeColumn, int replicationColumn) const;
    /// The column of a trait chosen in the wide layout, or -1: a candidate
    /// before a design column of the same name.
    int traitColumn(const QString &trait, int genotypeColumn, int replicationColumn) const;

    /// Why a column cannot be read, naming its line, when the choice needs
    /// it read: a column that looks like numbers most of which do not read
    /// (unless it holds the genotype or the replication), and a chosen trait
    /// whose points may be thousands separators. The first in table order.
    std::optional<TrialRefusal> unreadableColumn(const TrialChoice &choice) const;

    /// Why the chosen traits cannot be analysed: none chosen, more than ten,
    /// a trait the table does not have (design columns count: the breeder
    /// may choose them), or one chosen twice. Both the analysis of variance
    /// and the mixed model gather their plots after this check.
    std::optional<TrialRefusal> traitChoiceFault(const TrialChoice &choice) const;

    /// The columns an analysis of this choice leaves out, in table order,
    /// with the reason for each.
    std::vector<TrialLeftOutColumn> leftOutColumns(const TrialChoice &choice) const;

    /// The choice ZEV proposes: the genotype and replication columns found by
    /// their names (otherwise the first columns left), the first ten traits
    /// on offer, all environments jointly (the first one named for a choice
    /// of one), the block column if any, the method chosen by the data,
    /// genotype-mean basis.
    TrialChoice proposedChoice() const;

private:
    TrialTable(DelimitedTable cells, const QLocale &locale);
    static std::optional<TrialTable> of(std::optional<DelimitedTable> cells, const QLocale &locale,
                                        TrialRefusal *refusal);
    void surveyColumns();
    void judgeColumns(const std::vector<int> &measured, const std::vector<TrialColumnContent> &contents);
    bool usedByChoice(int column, const TrialChoice &choice) const;
    QString faultText(int column, ColumnContent content, int record) const;
    TrialRefusal fault(int column, ColumnContent content, int record) const;
    void findLayout();
    void findEnvironment();
    /// Surveys environments by these columns; whether they look like an
    /// environment column (see environmentColumns).
    bool surveyEnvironments(const std::vector<int> &columns);
    /// A column's values per record, spellings that differ only in case or
    /// blanks taken as the most frequent one (with a note for each).
    void joinYear(int column, const std::vector<int> &candidates);
    std::vector<QString> pooledValues(int column, QStringList &notes) const;
    void findLongTraits();
    int columnByName(ColumnRole role, int other) const;
    std::optional<TrialRefusal> checkTraitNames() const;
    std::optional<TrialRefusal> checkLongTraitNames() const;

    DelimitedTable m_cells;
    TrialNumberReader m_numbers;
    std::vector<TrialColumn> m_columns;
    TrialLayout m_layout = TrialLayout::Wide;
    int m_traitLabelColumn = -1;
    int m_valueColumn = -1;
    std::vector<int> m_environmentColumns;
    QStringList m_environments;
    std::vector<int> m_recordEnvironment; ///< per record: its index in m_environments (empty with one)
    QStringList m_environmentNotes;
    QStringList m_longTraits; ///< long layout: trait names with numeric values, in order
    /// Long layout: the traits of unreadable or ambiguous numbers, and the record at fault.
    QHash<QString, std::pair<ColumnContent, int>> m_longFaults;
    /// A semicolon table with no decimal comma: "1.889" may be thousands.
    bool m_thousandsAmbiguous = false;
    /// The numbers of the columns read in the survey, by record: the k-th
    /// such column of record i at i × (their count) + k.
    std::vector<TrialNumberReader::Number> m_read;
    std::vector<int> m_readSlot; ///< per column: its k, or -1 when not read
};

} // namespace zev
