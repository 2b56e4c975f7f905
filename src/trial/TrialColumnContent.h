#pragma once

#include "TrialNumberReader.h"

#include <QString>

namespace zev {

/// What the values of a trial table's column hold, as the survey of the
/// table finds them.
enum class ColumnContent {
    Numbers,    ///< at least half of its non-missing fields, and at least one, are numbers
    Ambiguous,  ///< numbers whose points may be thousands separators ("947", "1.889")
    Unreadable, ///< mostly fields that look like numbers but do not read ("5,2" in a comma table, "41.89 t")
    Words,      ///< mostly text that does not look like numbers: names, notes
    Empty,      ///< no field holds a value
};

/// Tallies the fields of one column (or of one trait of the long layout) as
/// they are read, and judges what it holds.
class TrialColumnContent {
public:
    /// One field of the column, of record `record` (0-based), as read.
    void add(const QString &field, const TrialNumberReader::Number &number, int record);
    /// add() for a field given as its UTF-8 bytes; its text is made only
    /// where the bytes cannot be judged.
    void add(QByteArrayView field, const TrialNumberReader::Number &number, int record);
    /// A field that read as a number, of record `record`; pointBeforeThreeDigits:
    /// whether each of its decimal points stands before exactly three digits.
    void addNumber(const TrialNumberReader::Number &number, int record, bool pointBeforeThreeDigits);

    /// Where a number column may have been written with thousands
    /// separators: it mixes values with and without a decimal point, and
    /// every point stands before exactly three digits. A semicolon table
    /// that writes no decimal comma anywhere cannot tell 1.889 from 1889.
    bool pointsMayBeThousands() const;
    /// Whether any value of the column was read with a decimal comma.
    bool hasDecimalComma() const { return m_commas > 0; }

    /// What the column holds; thousandsAmbiguous: whether its points may be
    /// thousands in this table (pointsMayBeThousands and no decimal comma in
    /// the table's number columns).
    ColumnContent verdict(bool thousandsAmbiguous) const;
    /// The record of the field at fault: for Unreadable, the first that did
    /// not read; for Ambiguous, the first with a point; -1 otherwise.
    int faultRecord(ColumnContent content) const;

    /// Whether a field that is not a number looks like one: digits with
    /// points, commas, blanks or apostrophes among them, maybe a sign, and
    /// at most a short unit or a per cent sign after them ("5,2", "1.234,5",
    /// "41.89 t", "12kg", "15 %"). Names, dates and codes ("G12", "2024-06-01",
    /// "23UYT-IB") do not.
    static bool looksLikeNumber(const QString &field);

private:
    int m_numbers = 0;
    int m_texts = 0;                 ///< fields that are not numbers (nor missing)
    int m_numberLike = 0;            ///< of those, the ones that look like numbers
    int m_plain = 0;                 ///< numbers without a decimal mark
    int m_points = 0;                ///< numbers with a decimal point
    int m_commas = 0;                ///< numbers with a decimal comma
    bool m_pointsAsThousands = true; ///< every point so far stands before exactly three digits
    int m_firstText = -1;
    int m_firstPoint = -1;
};

} // namespace zev
