#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace zev {

/// How ZEV's text files are encoded: written as UTF-8; read as UTF-8, or as
/// Windows-1252 when the bytes are not valid UTF-8, so files written by older
/// single-byte systems open without mangled characters.
///
/// UTF-16 is read too, as a spreadsheet's "Unicode text" export writes it:
/// with a byte-order mark, or without one, recognised by its zero bytes (a
/// table is mostly digits and Latin letters, each of which has a zero byte in
/// UTF-16, always on the same side of the pair).
class TextFileCodec {
public:
    static QByteArray encode(const QString &text);

    /// The text the bytes hold. Nothing, with *why set to a clause that names
    /// the encoding ("it is in UTF-32; …"), when the bytes are UTF-32, marked
    /// or recognised as UTF-16 but not valid UTF-16, or hold zero bytes that
    /// are not UTF-16 (no text in UTF-8 or Windows-1252 has them).
    static std::optional<QString> decode(const QByteArray &bytes, QString *why);

    /// As decode(bytes, why), but never refuses: bytes it would refuse are
    /// read as UTF-8 or Windows-1252, for readers whose own checks follow.
    static QString decode(const QByteArray &bytes);

    /// The bytes as UTF-8, for readers that take bytes (JSON): unchanged
    /// unless they are UTF-16; refused as decode(bytes, why) refuses.
    static std::optional<QByteArray> toUtf8(const QByteArray &bytes, QString *why);

    /// Whether the first bytes of a file say it is UTF-8 or Windows-1252
    /// (no byte-order mark of UTF-16 or UTF-32, no zero bytes), so it can be
    /// read piece by piece.
    static bool isUtf8OrCp1252(const QByteArray &head);
    /// The bytes read as Windows-1252.
    static QString decodeCp1252(const QByteArray &bytes);
};

} // namespace zev
