#pragma once

#include <QByteArray>
#include <QString>

namespace zev {

/// How ZEV's text files are encoded: written as UTF-8; read as UTF-8, or as
/// Windows-1252 when the bytes are not valid UTF-8, so files written by older
/// single-byte systems open without mangled characters.
class TextFileCodec {
public:
    static QByteArray encode(const QString &text);
    static QString decode(const QByteArray &bytes);
};

} // namespace zev
