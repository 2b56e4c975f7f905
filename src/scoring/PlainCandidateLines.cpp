#include "PlainCandidateLines.h"

#include "common/NumberText.h"
#include "datafile/TableBytes.h"

namespace zev {

using namespace TableBytes;

void PlainCandidateLines::Batch::clear()
{
    ids.clear();
    lines.clear();
    for (std::vector<double> &column : columns)
        column.clear();
    lineEnds = 0;
    bytes = 0;
    point = false;
    comma = false;
}

PlainCandidateLines::PlainCandidateLines(FieldSeparator separator, std::vector<int> columnRoles, int traitColumns,
                                         const TrialNumberReader &numbers)
    : m_separator(separatorChar(separator)), m_roles(std::move(columnRoles)), m_traitColumns(traitColumns),
      m_numbers(numbers)
{
    const char marks[] = {0, '.', ','};
    for (int k = 0; k < 3; ++k)
        m_marks[k].allowed = numbers.plainMark(marks[k], m_marks[k].mark);
}

bool PlainCandidateLines::read(const char *begin, const char *end, Batch &batch) const
{
    batch.clear();
    batch.columns.resize(static_cast<size_t>(m_traitColumns));
    batch.bytes = end - begin;
    const char *p = begin;
    while (p != end) {
        // An empty line is passed over, as the record reader passes it.
        if (!isLineEnd(*p) && !readLine(p, end, batch, batch.lineEnds))
            return false;
        if (p != end) {
            if (*p == '\r' && p + 1 != end && p[1] == '\n')
                ++p;
            ++p;
            ++batch.lineEnds;
        }
    }
    return true;
}

// A number as most exports write it, read in the same pass that finds its
// end: a sign, digits, a decimal mark and digits, and straight after it the
// separator or the line's end. Anything else (blanks, long numbers, text) is
// left to the field-by-field reading, which gives the same number.
bool PlainCandidateLines::readShortNumber(const char *&p, const char *end, Batch &batch, int role) const
{
    const char *q = p;
    const bool negative = q != end && *q == '-';
    q += negative ? 1 : 0;
    quint64 digits = 0;
    int whole = 0;
    int fraction = 0;
    for (; q != end && *q >= '0' && *q <= '9'; ++q, ++whole)
        digits = digits * 10 + static_cast<quint64>(*q - '0');
    char mark = 0;
    if (whole > 0 && q != end && (*q == '.' || *q == ',') && *q != m_separator) {
        mark = *q++;
        for (; q != end && *q >= '0' && *q <= '9'; ++q, ++fraction)
            digits = digits * 10 + static_cast<quint64>(*q - '0');
    }
    const MarkMeaning meaning = meaningOf(mark);
    double value = 0.0;
    if (whole == 0 || (mark && fraction == 0) || (q != end && *q != m_separator && !isLineEnd(*q))
        || !meaning.allowed || !NumberText::fromDigits(digits, whole + fraction, -fraction, negative, value))
        return false;
    batch.point = batch.point || meaning.mark == TrialNumberReader::Mark::Point;
    batch.comma = batch.comma || meaning.mark == TrialNumberReader::Mark::Comma;
    batch.columns[static_cast<size_t>(role)].push_back(value);
    p = q;
    return true;
}

// One line, up to its end: its fields split at the separator, each trimmed
// of ASCII blanks as a plain field is.
bool PlainCandidateLines::readLine(const char *&p, const char *end, Batch &batch, int line) const
{
    const int columns = static_cast<int>(m_roles.size());
    int filled = 0;
    for (int column = 0;; ++column) {
        if (column >= columns)
            return false; // more fields than the header names
        const int role = column == 0 ? -1 : m_roles[static_cast<size_t>(column)];
        if (role >= 0 && readShortNumber(p, end, batch, role)) {
            ++filled;
        } else if (!readField(p, end, batch, column, role)) {
            return false;
        } else {
            filled += role >= 0 ? 1 : 0;
        }
        if (p == end || *p != m_separator)
            break;
        ++p;
    }
    if (filled != m_traitColumns)
        return false; // a trait column the line has no field for
    batch.lines.push_back(line);
    return true;
}

// A field up to the separator or the line's end: the identifier, a number
// of any plain form, or a column left out.
bool PlainCandidateLines::readField(const char *&p, const char *end, Batch &batch, int column, int role) const
{
    const char *start = p;
    while (p != end && *p != m_separator && !isLineEnd(*p)) {
        if (*p == '"')
            return false;
        ++p;
    }
    const char *last = p;
    while (start != last && isAsciiSpace(*start))
        ++start;
    while (last != start && isAsciiSpace(last[-1]))
        --last;
    const QByteArrayView field(start, last - start);
    if (column == 0) {
        // An identifier that begins or ends beyond ASCII may carry a blank
        // of Unicode's, which the record reader trims.
        if (field.isEmpty() || isBeyondAscii(field.front()) || isBeyondAscii(field.back()))
            return false;
        batch.ids.append(field);
        return true;
    }
    if (role < 0)
        return true;
    TrialNumberReader::Number number;
    if (!m_numbers.readPlainAscii(field, number))
        return false;
    batch.point = batch.point || number.mark == TrialNumberReader::Mark::Point;
    batch.comma = batch.comma || number.mark == TrialNumberReader::Mark::Comma;
    batch.columns[static_cast<size_t>(role)].push_back(number.value);
    return true;
}

} // namespace zev
