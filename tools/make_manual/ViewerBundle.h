#pragma once

#include "ManualPictures.h"

#include <QString>

/// Writes what ZEV's own manual window shows (Help on ZEV, when the desktop
/// has no PDF viewer) into `folder`: manual.html, the manual with each
/// picture renamed to a path inside the bundle ("../../assets/icons/zev.png"
/// becomes "assets/icons/zev.png"), and manual.qrc, a Qt resource file that
/// lists that page and every picture under the prefix /manual, so the
/// program carries its manual as "qrc:/manual/manual.html". Returns false and
/// sets `error` when a file cannot be written.
bool writeViewerBundle(const QString &html, const QList<ManualPicture> &pictures, const QString &folder,
                       QString &error);
