/*
 * Turns the text of a trial table's fields into numbers under rules set by the field separator.
 * Comma-separated tables read with the C locale's point. Semicolon-separated ones read with a
 * comma or a point, chosen per field. TAB-separated ones read with the user's locale, which
 * adaptToTable (or usesUserMark, plainlyUsesOtherMark and takeOtherMark in a one-pass read) may
 * swap for the other mark before values are read. read() screens out missing tokens and digitless
 * text, hands the rest to a NumberText, and reports the mark it saw. readUtf8 first tries
 * readPlainAscii on the raw bytes and falls back to read().
 */
#include "TrialNumberReader.h"

#include "matrix/ZevError.h"

#include <charconv>
#include <cmath>

namespace zev {

namespace {

// The locale whose numbers have a decimal comma and a point for grouping.
QLocale decimalCommaLocale()
{
    // Serves m_comma for semicolon tables, and takeOtherMark when a TAB table of a point-writing
    // user turns out to write commas.
    return QLocale(QLocale::German, QLocale::Germany);
}

QChar singleChar(const QString &text, QChar fallback)
{
    // A separator that is not exactly one character falls back to the given one, so m_userGroup is
    // always a single QChar.
    return text.size() == 1 ? text.front() : fallback;
}

} // namespace

// m_plainUser holds only when the locale's decimal mark is '.' or ',' and its zero digit is ASCII
// '0'; only then may readPlainAscii read a TAB field straight from its bytes.
TrialNumberReader::TrialNumberReader(FieldSeparator separator, const QLocale &locale)
    : m_separator(separator), m_point(QLocale::c()), m_comma(decimalCommaLocale()), m_user(locale),
      m_userGroup(singleChar(locale.groupSeparator(), QLatin1Char(','))),
      m_userMark(locale.decimalPoint() == QLatin1String(",") ? Mark::Comma : Mark::Point),
      m_plainUser((locale.decimalPoint() == QLatin1String(",") || locale.decimalPoint() == QLatin1String("."))
                  && locale.zeroDigit() == QLatin1String("0"))
{}

void TrialNumberReader::adaptToTable(const DelimitedTable &cells, const std::vector<int> &columns)
{
    // Only TAB tables follow the user's mark; comma and semicolon tables have fixed rules, so
    // there is nothing to adapt.
    if (m_separator != FieldSeparator::Tab)
        return;
    bool other = false;
    for (qsizetype k = 0; k < cells.recordCount(); ++k) {
        for (const int c : columns) {
            const QString field = cells.text(k, c);
            // One field that reads as a number in the user's mark settles the table: the scan
            // stops and the user's mark stays.
            if (usesUserMark(field))
                return;
            other = other || plainlyUsesOtherMark(field);
        }
    }
    // The swap needs both conditions: no field used the user's mark, and at least one plainly used
    // the other. A table with no marks at all keeps the user's.
    if (other)
        takeOtherMark();
}

bool TrialNumberReader::usesUserMark(const QString &field) const
{
    const QChar userMark = m_userMark == Mark::Comma ? QLatin1Char(',') : QLatin1Char('.');
    // The field must also read as a number, so text that merely contains the mark does not count.
    return field.contains(userMark) && read(field).reading == Reading::Number;
}

bool TrialNumberReader::plainlyUsesOtherMark(const QString &field) const
{
    const QChar otherMark = m_userMark == Mark::Comma ? QLatin1Char('.') : QLatin1Char(',');
    // Exactly one other mark, not placed as a thousands separator. For a point user, "12,5"
    // counts, while "1,889" (three digits follow) and "1,234,567" (two marks) do not.
    return field.count(otherMark) == 1 && !everyMarkBeforeThreeDigits(field, otherMark);
}

void TrialNumberReader::takeOtherMark()
{
    const bool userComma = m_userMark == Mark::Comma;
    // The reader and the group separator swap together, so the old mark becomes a group separator,
    // and read() refuses any TAB field that contains it.
    m_user = NumberText(userComma ? QLocale::c() : decimalCommaLocale());
    m_userGroup = userComma ? QLatin1Char(',') : QLatin1Char('.');
    m_userMark = userComma ? Mark::Point : Mark::Comma;
    m_markFromTable = true;
    // Both swapped-in locales write ASCII digits with '.' or ',', so readPlainAscii may now serve
    // TAB fields.
    m_plainUser = true;
}

bool TrialNumberReader::everyMarkBeforeThreeDigits(QByteArrayView field, char mark)
{
    const qsizetype size = field.size();
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (qsizetype k = 0; k < size; ++k) {
        if (field[k] != mark)
            continue;
        // A mark at the start, after a non-digit, or with fewer than three characters after it
        // fails at once.
        if (k == 0 || !isDigit(field[k - 1]) || k + 3 >= size)
            return false;
        for (qsizetype d = 1; d <= 3; ++d)
            if (!isDigit(field[k + d]))
                return false;
        // The character four places after the mark, if there is one, must be the mark again.
        // "1.2345" fails here, while "12.345.678" passes both of its marks.
        if (k + 4 < size && field[k + 4] != mark)
            return false;
    }
    return true;
}

bool TrialNumberReader::plainMark(char mark, Mark &meaning) const
{
    switch (m_separator) {
    case FieldSeparator::Comma:
        if (mark == ',')
            return false;
        // In a comma-separated table a comma separates fields and is never a decimal. Any other
        // mark means Point, and no mark means None.
        meaning = mark ? Mark::Point : Mark::None;
        return true;
    case FieldSeparator::Semicolon:
        meaning = mark == ',' ? Mark::Comma : mark == '.' ? Mark::Point : Mark::None;
        return true;
    case FieldSeparator::Tab:
        // A TAB table accepts a plain number only when the user's numbers are plain and the mark,
        // if any, is the user's; anything else is left for read() to judge from its text.
        if (!m_plainUser || (mark && mark != (m_userMark == Mark::Comma ? ',' : '.')))
            return false;
        meaning = mark ? m_userMark : Mark::None;
        return true;
    }
    return false;
}

bool TrialNumberReader::readPlainAscii(QByteArrayView field, Number &number) const
{
    constexpr qsizetype kMaxLength = 64;
    const qsizetype size = field.size();
    // Empty fields and fields longer than the buffer are left to read().
    if (size == 0 || size > kMaxLength)
        return false;
    char ascii[kMaxLength];
    int whole = 0;
    int fraction = 0;
    char mark = 0;
    quint64 digits = 0; // the digits as one integer (used when there are few enough)
    for (qsizetype k = 0; k < size; ++k) {
        const char c = field[k];
        ascii[k] = c;
        if (c >= '0' && c <= '9') {
            // Digits count toward the whole part until a mark is seen, then toward the fraction.
            ++(mark ? fraction : whole);
            digits = digits * 10 + static_cast<quint64>(c - '0');
        } else if (c == '-' && k == 0) {
            continue;
        } else if ((c == '.' || c == ',') && mark == 0 && whole > 0) {
            mark = c;
            // The copy always holds '.', so from_chars, which reads only a point, can parse a
            // comma decimal as well.
            ascii[k] = '.';
        } else {
            return false;
        }
    }
    // Forms like "-" alone or "12." leave the whole part or the fraction empty and are refused.
    if (whole == 0 || (mark && fraction == 0))
        return false;
    if (!plainMark(mark, number.mark))
        return false;
    // For "-12.5" the digits are 125, the digit count is 3, the exponent is -1, and the number is
    // negative. When fromDigits declines, from_chars parses the copy with the point.
    if (NumberText::fromDigits(digits, whole + fraction, -fraction, field[0] == '-', number.value)) {
        number.reading = Reading::Number;
        return true;
    }
    const auto result = std::from_chars(ascii, ascii + size, number.value);
    // The whole copy must be consumed and the result must be finite; otherwise the field goes to
    // read().
    if (result.ec != std::errc() || result.ptr != ascii + size || !std::isfinite(number.value))
        return false;
    number.reading = Reading::Number;
    return true;
}

bool TrialNumberReader::everyMarkBeforeThreeDigits(const QString &field, QChar mark)
{
    const qsizetype size = field.size();
    for (qsizetype k = 0; k < size; ++k) {
        if (field[k] != mark)
            continue;
        if (k == 0 || !field[k - 1].isDigit() || k + 3 >= size)
            return false;
        for (qsizetype d = 1; d <= 3; ++d)
            if (!field[k + d].isDigit())
                return false;
        if (k + 4 < size && field[k + 4] != mark)
            return false;
    }
    return true;
}

bool TrialNumberReader::isMissing(const QString &field)
{
    if (field.isEmpty())
        return true;
    // Every missing token has at most three characters, so longer fields skip the comparisons.
    if (field.size() > 3)
        return false;
    return field == QLatin1String(".") || field.compare(QLatin1String("NA"), Qt::CaseInsensitive) == 0
        || field.compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0;
}

bool TrialNumberReader::isMissing(QByteArrayView field)
{
    // At most three characters, each of one to four bytes.
    if (field.size() > 12)
        return false;
    // Any non-ASCII byte sends the field through the QString overload, which compares characters
    // rather than bytes.
    for (const char c : field)
        if (static_cast<unsigned char>(c) >= 0x80)
            return isMissing(QString::fromUtf8(field));
    // Lowercases only A–Z, which is enough for the ASCII tokens.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    switch (field.size()) {
    case 0:
        return true;
    case 1:
        return field[0] == '.';
    case 2:
        return lower(field[0]) == 'n' && lower(field[1]) == 'a';
    case 3:
        return lower(field[0]) == 'n' && field[1] == '/' && lower(field[2]) == 'a';
    default:
        return false;
    }
}

bool TrialNumberReader::readWith(const NumberText &numbers, const QString &field, double &value) const
{
    try {
        // toReal signals a bad field by throwing ZevError; catching it here lets read() report
        // NotANumber instead.
        value = numbers.toReal(field);
    } catch (const ZevError &) {
        return false;
    }
    return true;
}

TrialNumberReader::Reading TrialNumberReader::read(const QString &field, double &value, Mark *mark) const
{
    const Number number = read(field);
    // value is 0 unless the reading is Number, since Number starts at 0 and a failed toReal
    // assigns nothing.
    value = number.value;
    if (mark)
        *mark = number.mark;
    return number.reading;
}

TrialNumberReader::Number TrialNumberReader::readUtf8(QByteArrayView field) const
{
    Number number;
    // Plain decimals skip building a QString. Everything else, missing tokens included, goes
    // through read().
    if (readPlainAscii(field, number))
        return number;
    return read(QString::fromUtf8(field));
}

// A text with the group separator is never a number, so "1,234" is not
// silently 1234 (nor 1.234): the marks are found first, in one pass.
TrialNumberReader::Number TrialNumberReader::read(const QString &field) const
{
    // Number starts as Missing, so a missing token is returned unchanged.
    Number number;
    if (isMissing(field))
        return number;
    bool comma = false;
    bool point = false;
    bool userGroup = false;
    bool digit = false;
    for (const QChar c : field) {
        comma = comma || c == QLatin1Char(',');
        point = point || c == QLatin1Char('.');
        userGroup = userGroup || c == m_userGroup;
        digit = digit || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    }
    // Without a digit, no number: a name is not handed to the parser.
    if (!digit) {
        number.reading = Reading::NotANumber;
        return number;
    }
    bool ok = false;
    switch (m_separator) {
    case FieldSeparator::Comma:
        // Any comma refuses the field, and a point anywhere reports Point.
        ok = !comma && readWith(m_point, field, number.value);
        number.mark = point ? Mark::Point : Mark::None;
        break;
    case FieldSeparator::Semicolon:
        // Both marks together, as in "1.234,5", are refused. Otherwise a comma selects the comma
        // reader and anything else the point reader.
        ok = !(comma && point) && readWith(comma ? m_comma : m_point, field, number.value);
        number.mark = comma ? Mark::Comma : point ? Mark::Point : Mark::None;
        break;
    case FieldSeparator::Tab:
        // Any occurrence of the user's group separator refuses the field. Either mark character is
        // reported as the user's mark.
        ok = !userGroup && readWith(m_user, field, number.value);
        number.mark = comma || point ? m_userMark : Mark::None;
        break;
    }
    number.reading = ok ? Reading::Number : Reading::NotANumber;
    return number;
}

QString TrialNumberReader::decimalRule() const
{
    switch (m_separator) {
    case FieldSeparator::Comma:
        return QStringLiteral("a comma-separated table writes decimals with a point and no group separators");
    case FieldSeparator::Semicolon:
        return QStringLiteral("a semicolon-separated table writes decimals with a comma or a point and no group "
                              "separators");
    case FieldSeparator::Tab:
        break;
    }
    const QString mark = m_userMark == Mark::Comma ? QStringLiteral("comma") : QStringLiteral("point");
    // After takeOtherMark, the clause names the table rather than the language settings as the
    // source of the mark.
    if (m_markFromTable)
        return QStringLiteral("this TAB-separated table writes decimals with a %1, as its other values do, and no "
                              "group separators")
            .arg(mark);
    return QStringLiteral("a TAB-separated table writes decimals with a %1, as your language settings do, and no "
                          "group separators")
        .arg(mark);
}

} // namespace zev
