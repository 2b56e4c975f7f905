#pragma once

#include "CandidateIds.h"
#include "datafile/FieldSeparator.h"
#include "trial/TrialNumberReader.h"

#include <QtGlobal>
#include <vector>

namespace zev {

/// Reads the lines of a candidate table in the form nearly every export
/// has: no quotes, an identifier and a plain number (digits, a sign, a
/// decimal mark) in every trait column, no blank fields where values belong.
/// Such lines mean the same to every rule of the record-by-record reader,
/// so they can be read much faster and by several threads at once, each
/// taking a part of the text. A line of any other form stops the reading:
/// the table is then read record by record, which also words every refusal.
class PlainCandidateLines {
public:
    /// What a part of the text holds.
    struct Batch {
        CandidateIds ids;
        std::vector<int> lines;                 ///< each candidate's line, counted from the part's first (0)
        std::vector<std::vector<double>> columns; ///< the values of each trait column
        int lineEnds = 0;                       ///< the line ends the part holds
        qint64 bytes = 0;                       ///< the part's length in bytes
        bool point = false;                     ///< a number has a decimal point
        bool comma = false;                     ///< a number has a decimal comma

        void clear();
    };

    /// columnRoles: for each column of the header, the trait column it
    /// fills (0, 1, …) or -1 when it is left out; column 0 is the identifier.
    PlainCandidateLines(FieldSeparator separator, std::vector<int> columnRoles, int traitColumns,
                        const TrialNumberReader &numbers);

    /// Reads the lines in [begin, end), which begins a line and ends after a
    /// line end (or at the table's end), onto an emptied batch; false at
    /// the first line that is not of the plain form.
    bool read(const char *begin, const char *end, Batch &batch) const;

private:
    bool readLine(const char *&p, const char *end, Batch &batch, int line) const;
    bool readShortNumber(const char *&p, const char *end, Batch &batch, int role) const;
    bool readField(const char *&p, const char *end, Batch &batch, int column, int role) const;

    /// What a plain number's decimal mark means in this table, looked up
    /// once: for none, '.' and ','.
    struct MarkMeaning {
        bool allowed = false;
        TrialNumberReader::Mark mark = TrialNumberReader::Mark::None;
    };
    MarkMeaning meaningOf(char mark) const { return m_marks[mark == 0 ? 0 : mark == '.' ? 1 : 2]; }

    char m_separator;
    MarkMeaning m_marks[3];
    std::vector<int> m_roles;
    int m_traitColumns;
    const TrialNumberReader &m_numbers;
};

} // namespace zev
