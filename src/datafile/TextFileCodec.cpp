/*
 * Turns the bytes of a text file into a QString, and a QString into UTF-8 bytes. recognise() first
 * looks for a UTF-32, UTF-16 or UTF-8 byte-order mark, then counts zero bytes to tell unmarked
 * UTF-16 from binary. decode() sends the bytes to the matching decoder, or sets *why to a refusal
 * clause. Bytes that are neither UTF-16 nor UTF-32 are tried as UTF-8, and the whole text is read
 * as Windows-1252 when that fails.
 */
#include "TextFileCodec.h"

#include <QStringDecoder>
#include <algorithm>

namespace zev {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// How much of the text is looked at to recognise UTF-16 without a mark.
constexpr qsizetype kSniffBytes = 64 * 1024;

// Each byte gives exactly one QChar, so the reserve is exact. A byte outside 0x80..0x9F becomes
// the code point of the same value.
QString decodeCp1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        text.append(b >= 0x80 && b <= 0x9F ? QChar(kCp1252High[b - 0x80]) : QChar(b));
    }
    return text;
}

// The choice is made for the whole text. One invalid UTF-8 sequence anywhere, such as a lone byte
// 0xE9 after "caf", sends every byte through decodeCp1252.
QString decodeUtf8OrCp1252(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return decodeCp1252(bytes);
}

enum class Encoding { Utf8OrCp1252, Utf16Le, Utf16Be, Utf32, Binary };

struct Recognised {
    Encoding encoding = Encoding::Utf8OrCp1252;
    bool marked = false; ///< by a byte-order mark
};

// The size is passed explicitly because the UTF-32 marks hold zero bytes that would end a C
// string. The size check keeps std::equal from reading past a shorter array.
bool startsWith(const QByteArray &bytes, const char *mark, qsizetype size)
{
    return bytes.size() >= size && std::equal(mark, mark + size, bytes.constData());
}

// Zero bytes on one side of the pairs only: UTF-16 of mostly Latin text.
Recognised sniff(const QByteArray &bytes)
{
    // Only the first kSniffBytes are counted. For example, 100 bytes with 40 zeros at odd offsets
    // and 2 at even ones give 50 pairs; 40 >= 3*2 and 4*40 >= 50, so the text is little-endian
    // UTF-16.
    const qsizetype size = std::min(bytes.size(), kSniffBytes);
    qsizetype zeroEven = 0;
    qsizetype zeroOdd = 0;
    for (qsizetype k = 0; k < size; ++k) {
        if (bytes[k] == '\0')
            ++(k % 2 == 0 ? zeroEven : zeroOdd);
    }
    if (zeroEven + zeroOdd == 0)
        return {};
    const qsizetype pairs = size / 2;
    if (zeroOdd >= 3 * zeroEven && 4 * zeroOdd >= pairs)
        return {Encoding::Utf16Le, false};
    if (zeroEven >= 3 * zeroOdd && 4 * zeroEven >= pairs)
        return {Encoding::Utf16Be, false};
    // Zero bytes spread over both sides of the pairs, or too few of them, mean binary, which
    // decode() refuses.
    return {Encoding::Binary, false};
}

// The little-endian UTF-32 mark begins with the little-endian UTF-16 mark, so it must be tested
// first. A UTF-8 mark returns the default before sniff() can run.
Recognised recognise(const QByteArray &bytes)
{
    if (startsWith(bytes, "\xFF\xFE\0\0", 4) || startsWith(bytes, "\0\0\xFE\xFF", 4))
        return {Encoding::Utf32, true};
    if (startsWith(bytes, "\xFF\xFE", 2))
        return {Encoding::Utf16Le, true};
    if (startsWith(bytes, "\xFE\xFF", 2))
        return {Encoding::Utf16Be, true};
    if (startsWith(bytes, "\xEF\xBB\xBF", 3))
        return {};
    return sniff(bytes);
}

std::optional<QString> decodeUtf16(const QByteArray &bytes, const Recognised &recognised, QString *why)
{
    const bool little = recognised.encoding == Encoding::Utf16Le;
    QStringDecoder utf16(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless);
    QString text = utf16.decode(recognised.marked ? bytes.mid(2) : bytes);
    // An odd byte count is refused even when the decoder reports no error. isValidUtf16() also
    // rejects unpaired surrogates.
    if (!utf16.hasError() && bytes.size() % 2 == 0 && text.isValidUtf16())
        return text;
    *why = QStringLiteral("it %1 UTF-16 (%2) text but is not valid UTF-16; save it again as UTF-8 or UTF-16 text")
               .arg(recognised.marked ? QStringLiteral("is marked as") : QStringLiteral("looks like"),
                    little ? QStringLiteral("little-endian") : QStringLiteral("big-endian"));
    return std::nullopt;
}

} // namespace

QByteArray TextFileCodec::encode(const QString &text)
{
    return text.toUtf8();
}

std::optional<QString> TextFileCodec::decode(const QByteArray &bytes, QString *why)
{
    const Recognised recognised = recognise(bytes);
    switch (recognised.encoding) {
    case Encoding::Utf8OrCp1252:
        return decodeUtf8OrCp1252(bytes);
    case Encoding::Utf16Le:
    case Encoding::Utf16Be:
        return decodeUtf16(bytes, recognised, why);
    case Encoding::Utf32:
        *why = QStringLiteral("it is in UTF-32, which ZEV does not read; save it as UTF-8 or UTF-16 text");
        return std::nullopt;
    case Encoding::Binary:
        break;
    }
    *why = QStringLiteral("it holds zero bytes, so it is not text in UTF-8, UTF-16 or Windows-1252; save it as "
                          "UTF-8 text");
    return std::nullopt;
}

// Every refused case, UTF-32 and binary included, falls back to decodeUtf8OrCp1252, so some text
// always comes back.
QString TextFileCodec::decode(const QByteArray &bytes)
{
    QString why;
    std::optional<QString> text = decode(bytes, &why);
    return text ? *text : decodeUtf8OrCp1252(bytes);
}

QString TextFileCodec::decodeCp1252(const QByteArray &bytes)
{
    return zev::decodeCp1252(bytes);
}

bool TextFileCodec::isUtf8OrCp1252(const QByteArray &head)
{
    return recognise(head).encoding == Encoding::Utf8OrCp1252;
}

// Bytes recognised as UTF-8 or Windows-1252 are returned without being decoded; only the other
// encodings are decoded and re-encoded.
std::optional<QByteArray> TextFileCodec::toUtf8(const QByteArray &bytes, QString *why)
{
    if (recognise(bytes).encoding == Encoding::Utf8OrCp1252)
        return bytes;
    const std::optional<QString> text = decode(bytes, why);
    if (!text)
        return std::nullopt;
    return text->toUtf8();
}

} // namespace zev
