/*
 * Tallies a column's fields as they are read and then judges what the column holds. Both add
 * overloads drop missing fields and pass numbers to addNumber. addNumber counts each kind of
 * decimal mark and keeps whether every decimal point so far stood before three digits. Fields that
 * are not numbers are counted, together with how many of them still look like numbers. verdict
 * weighs these tallies, and faultRecord gives the record to report for the verdict reached.
 */
#include "TrialColumnContent.h"

#include <QRegularExpression>
#include <algorithm>

namespace zev {

void TrialColumnContent::add(const QString &field, const TrialNumberReader::Number &number, int record)
{
    switch (number.reading) {
    case TrialNumberReader::Reading::Missing:
        return;
    case TrialNumberReader::Reading::NotANumber:
        ++m_texts;
        // Counted so that verdict can tell unreadable numbers from plain words.
        m_numberLike += looksLikeNumber(field) ? 1 : 0;
        // Only the first failing record is kept, for faultRecord.
        if (m_firstText < 0)
            m_firstText = record;
        return;
    case TrialNumberReader::Reading::Number:
        break;
    }
    // The three-digit test runs only for point marks; for other marks addNumber ignores the flag.
    addNumber(number, record,
              number.mark == TrialNumberReader::Mark::Point
                  && TrialNumberReader::everyMarkBeforeThreeDigits(field, QLatin1Char('.')));
}

void TrialColumnContent::add(QByteArrayView field, const TrialNumberReader::Number &number, int record)
{
    if (number.reading == TrialNumberReader::Reading::Missing)
        return;
    const bool point = number.mark == TrialNumberReader::Mark::Point;
    const auto ascii = [field] {
        return std::all_of(field.begin(), field.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    // Non-numbers, and point numbers holding bytes above ASCII, go through the QString overload,
    // which builds the text. Other numbers are judged directly on their bytes.
    if (number.reading != TrialNumberReader::Reading::Number || (point && !ascii())) {
        add(QString::fromUtf8(field), number, record);
        return;
    }
    addNumber(number, record, point && TrialNumberReader::everyMarkBeforeThreeDigits(field, '.'));
}

void TrialColumnContent::addNumber(const TrialNumberReader::Number &number, int record, bool pointBeforeThreeDigits)
{
    ++m_numbers;
    switch (number.mark) {
    case TrialNumberReader::Mark::None:
        ++m_plain;
        break;
    case TrialNumberReader::Mark::Comma:
        ++m_commas;
        break;
    case TrialNumberReader::Mark::Point:
        ++m_points;
        // Once false this stays false: a single "1.5" rules out thousands separators for the whole
        // column.
        m_pointsAsThousands = m_pointsAsThousands && pointBeforeThreeDigits;
        if (m_firstPoint < 0)
            m_firstPoint = record;
        break;
    }
}

bool TrialColumnContent::pointsMayBeThousands() const
{
    // Needs both kinds of value, for example "947" beside "1.889".
    return m_plain > 0 && m_points > 0 && m_pointsAsThousands;
}

ColumnContent TrialColumnContent::verdict(bool thousandsAmbiguous) const
{
    if (m_numbers == 0 && m_texts == 0)
        return ColumnContent::Empty;
    // A column of numbers with the odd typo is a trait (whose typo the
    // gathering then refuses by its line); a column of words is not.
    if (m_numbers > 0 && m_numbers >= m_texts)
        return thousandsAmbiguous && pointsMayBeThousands() ? ColumnContent::Ambiguous : ColumnContent::Numbers;
    // Mostly fields that fail: numbers written in a way ZEV does not read,
    // unless most of what fails is plainly words.
    const int wordLike = m_texts - m_numberLike;
    // Example: 2 numbers and 5 texts, 3 of which look like numbers, give wordLike 2; since 2 + 3 >
    // 2 the column is Unreadable. A tie counts as Words.
    return m_numbers + m_numberLike > wordLike ? ColumnContent::Unreadable : ColumnContent::Words;
}

int TrialColumnContent::faultRecord(ColumnContent content) const
{
    switch (content) {
    case ColumnContent::Unreadable:
        return m_firstText;
    case ColumnContent::Ambiguous:
        return m_firstPoint;
    default:
        return -1;
    }
}

bool TrialColumnContent::looksLikeNumber(const QString &field)
{
    // Built once as a static. It allows an optional sign (including U+2212), at least one digit
    // among points, commas, apostrophes and blanks (including no-break spaces), then up to four
    // letters or a per cent sign.
    static const QRegularExpression number(
        QStringLiteral("^[+\\-\\x{2212}]?[0-9.,' \\x{00A0}\\x{202F}]*[0-9][0-9.,' \\x{00A0}\\x{202F}]*"
                       "\\s*(\\p{L}{1,4}|%)?$"));
    return number.match(field).hasMatch();
}

} // namespace zev
