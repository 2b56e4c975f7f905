#pragma once

#include <QByteArray>
#include <QString>

namespace zev {

/// Carriage return + line feed, the line break of every message, report,
/// result document and data file ZEV writes.
inline const QString kCrLf = QStringLiteral("\r\n");
inline const QByteArray kCrLfBytes = QByteArrayLiteral("\r\n");

} // namespace zev
