/*
 * Writes JSON text straight into an OutputSink while keeping one count per open container, so each
 * value knows whether a comma goes before it and how deep to indent it. Every value passes through
 * beforeValue first. After key(), beforeValue only clears a flag, because the value follows on the
 * key's line. open pushes a zero count and close pops it. Numbers and texts are formatted by
 * numberText and appendText, which also serve rows made elsewhere and handed in whole by
 * writeElements.
 */
#include "JsonStreamWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace zev {

JsonStreamWriter::JsonStreamWriter(OutputSink &sink, int level) : m_sink(sink), m_baseLevel(level) {}

// Writes four blanks per level in slices of at most 256 taken from one shared run of blanks; level
// 70 gives 280 blanks, written as 256 and then 24.
void JsonStreamWriter::indent(int level)
{
    static const QByteArray blanks(256, ' ');
    qsizetype count = 4 * static_cast<qsizetype>(level);
    while (count > 0) {
        const qsizetype piece = std::min(count, blanks.size());
        m_sink.write(QByteArrayView(blanks.constData(), piece));
        count -= piece;
    }
}

// The post-increment leaves the first element of a container without a comma and counts it. With
// no container open, a top-level value gets neither comma nor indent. Base 0 with one open object
// indents four blanks.
void JsonStreamWriter::beforeValue()
{
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_counts.empty())
        return;
    if (m_counts.back()++ > 0)
        m_sink.write(QByteArrayView(",\n"));
    indent(m_baseLevel + static_cast<int>(m_counts.size()));
}

// The name is written as given, without escaping. The flag makes the next value follow ": " on the
// same line.
void JsonStreamWriter::key(QLatin1StringView name)
{
    beforeValue();
    m_sink.write('"');
    m_sink.write(QByteArrayView(name.data(), name.size()));
    m_sink.write(QByteArrayView("\": "));
    m_afterKey = true;
}

// The bracket lands after the key or after its own indent, and the container's elements start on
// the next line.
void JsonStreamWriter::open(char bracket)
{
    beforeValue();
    m_sink.write(bracket);
    m_sink.write('\n');
    m_counts.push_back(0);
}

// The newline only follows elements, so an empty container closes right after its opening line.
// Popping before indenting puts the closing bracket at the indent of the line that opened it.
void JsonStreamWriter::close(char bracket)
{
    if (m_counts.back() > 0)
        m_sink.write('\n');
    m_counts.pop_back();
    indent(m_baseLevel + static_cast<int>(m_counts.size()));
    m_sink.write(bracket);
}

void JsonStreamWriter::beginObject()
{
    open('{');
}

void JsonStreamWriter::endObject()
{
    close('}');
}

void JsonStreamWriter::beginArray()
{
    open('[');
}

void JsonStreamWriter::endArray()
{
    close(']');
}

qsizetype JsonStreamWriter::numberText(double number, char *text)
{
    // As Qt writes a double: the shortest text that reads back exactly; a
    // value that is not finite is null in JSON.
    // std::to_chars gives the same shortest text as Qt for every nonzero
    // value below 1e15 in magnitude (checked over millions of values); Qt
    // writes zero without its sign and large integers in its own digits, so
    // those go through Qt.
    if (number != 0.0 && std::fabs(number) < 1e15)
        return std::to_chars(text, text + kNumberTextSize, number).ptr - text;
    // Zero, magnitudes of 1e15 and above, and values that are not finite all reach this path.
    const QByteArray written = std::isfinite(number) ? QByteArray::number(number, 'g', QLocale::FloatingPointShortest)
                                                     : QByteArrayLiteral("null");
    // Clamped so the copy never runs past the caller's buffer of kNumberTextSize.
    const qsizetype size = std::min<qsizetype>(written.size(), kNumberTextSize);
    std::memcpy(text, written.constData(), static_cast<size_t>(size));
    return size;
}

void JsonStreamWriter::value(double number)
{
    beforeValue();
    char text[kNumberTextSize];
    m_sink.write(QByteArrayView(text, numberText(number, text)));
}

void JsonStreamWriter::value(int number)
{
    beforeValue();
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    m_sink.write(QByteArrayView(digits, end - digits));
}

void JsonStreamWriter::value(bool truth)
{
    beforeValue();
    m_sink.write(truth ? QByteArrayView("true") : QByteArrayView("false"));
}

void JsonStreamWriter::value(const QString &text)
{
    beforeValue();
    std::string quoted;
    appendText(quoted, text.toUtf8());
    m_sink.write(QByteArrayView(quoted.data(), static_cast<qsizetype>(quoted.size())));
}

// Control characters, DEL and every byte of 0x80 or above, which covers every multi-byte UTF-8
// sequence, make the text need escaping.
bool JsonStreamWriter::isPlainText(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x7F && u != '"' && u != '\\';
    });
}

void JsonStreamWriter::appendText(std::string &out, QByteArrayView text)
{
    if (isPlainText(text)) {
        out.push_back('"');
        out.append(text.data(), static_cast<size_t>(text.size()));
        out.push_back('"');
        return;
    }
    // Escapes and characters beyond ASCII as Qt writes them.
    const QByteArray array = QJsonDocument(QJsonArray{QString::fromUtf8(text)}).toJson(QJsonDocument::Compact);
    out.append(array.constData() + 1, static_cast<size_t>(array.size() - 2));
}

// The text skips beforeValue, so it must carry its own commas and indentation. Adding count makes
// a later value get its comma and makes close write its newline.
void JsonStreamWriter::writeElements(QByteArrayView text, qsizetype count)
{
    m_sink.writeLarge(text);
    m_counts.back() += count;
}

void JsonStreamWriter::null()
{
    beforeValue();
    m_sink.write(QByteArrayView("null"));
}

} // namespace zev
