#pragma once

#include "DelimitedTable.h"
#include "common/NumberText.h"

#include <QLocale>
#include <QString>
#include <vector>

namespace zev {

/// Reads the values of a trial table with ZEV's number rules: no group
/// separators, ever; the missing-value tokens (an empty field, NA, N/A, ".",
/// in any case) are missing, not zero.
///
/// Which decimal mark a value may have depends on the table: a comma-
/// separated table writes a decimal point; a semicolon-separated table a
/// decimal comma or a decimal point (one per table, which the gathering
/// checks, since in a table with decimal commas "1.234" would be a group
/// separator); a TAB-separated table, what a spreadsheet copies, the decimal
/// mark of the user's language settings, as ZEV's boxes do.
class TrialNumberReader {
public:
    /// How a field read.
    enum class Reading {
        Number,     ///< a finite number
        Missing,    ///< a missing-value token
        NotANumber, ///< anything else
    };
    /// The decimal mark a number was written with.
    enum class Mark { None, Point, Comma };

    /// locale: the user's, for TAB-separated tables.
    TrialNumberReader(FieldSeparator separator, const QLocale &locale);

    /// A field as read.
    struct Number {
        Reading reading = Reading::Missing;
        Mark mark = Mark::None; ///< the decimal mark written, None when the number has none
        double value = 0.0;     ///< when reading is Number
    };

    /// Reads one field; on Number sets value and, when given, the mark used.
    Reading read(const QString &field, double &value, Mark *mark = nullptr) const;
    Number read(const QString &field) const;
    /// The meaning, in this table, of the decimal mark of a plain number
    /// ('.', ',' or 0 for none); false when a plain number cannot have it.
    bool plainMark(char mark, Mark &meaning) const;
    /// read() for a field given as its UTF-8 bytes: a plain decimal straight
    /// from them (readPlainAscii), anything else from its text.
    Number readUtf8(QByteArrayView field) const;

    /// Fits the reader to a table whose numbers are in these columns: a
    /// TAB-separated table is read with the decimal mark of the user's
    /// language settings, unless no number in it uses that mark and some
    /// value plainly uses the other ("12,5" where the settings write a
    /// point; "1,889" could be thousands, and decides nothing).
    void adaptToTable(const DelimitedTable &cells, const std::vector<int> &columns);
    /// adaptToTable field by field, for a table read in one pass: whether a
    /// field is a number in the user's decimal mark (the table then keeps
    /// it), whether it plainly uses the other mark, and taking the other mark.
    bool usesUserMark(const QString &field) const;
    bool plainlyUsesOtherMark(const QString &field) const;
    void takeOtherMark();

    /// Reads a field of ASCII bytes without blanks around it as read() does,
    /// straight from the bytes, when it is a plain decimal ("-12.5", "3,25",
    /// "7") that this table reads as a number; false when it is anything
    /// else, which read() must judge from its text.
    bool readPlainAscii(QByteArrayView field, Number &number) const;
    /// everyMarkBeforeThreeDigits for a field of ASCII bytes.
    static bool everyMarkBeforeThreeDigits(QByteArrayView field, char mark);

    /// Whether every mark in a field stands between a digit and exactly
    /// three digits, as a thousands separator would ("1.889", "12.345.678";
    /// also true when the field has no mark).
    static bool everyMarkBeforeThreeDigits(const QString &field, QChar mark);

    /// Whether a field is a missing-value token.
    static bool isMissing(const QString &field);
    /// isMissing for a field given as its UTF-8 bytes.
    static bool isMissing(QByteArrayView field);

    /// The rule for this table's decimal mark, as a clause for a refusal:
    /// "a comma-separated table writes decimals with a point".
    QString decimalRule() const;

private:
    bool readWith(const NumberText &numbers, const QString &field, double &value) const;

    FieldSeparator m_separator;
    NumberText m_point; ///< decimal point, no grouping
    NumberText m_comma; ///< decimal comma, no grouping
    NumberText m_user;  ///< the user's decimal mark (TAB tables)
    QChar m_userGroup;  ///< the user's group separator, never part of a number
    Mark m_userMark;    ///< the user's decimal mark, or the table's (adaptToTable)
    bool m_markFromTable = false;
    bool m_plainUser = false; ///< the user's numbers are ASCII digits with "." or "," as the decimal mark
};

} // namespace zev
