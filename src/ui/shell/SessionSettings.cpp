#include "SessionSettings.h"

#include <QSettings>
#include <QTemporaryDir>

namespace zev {

QString keepSettingsForThisSessionOnly()
{
    // Removed, with whatever Qt wrote into it, when the program ends.
    static QTemporaryDir folder;
    static const bool redirected = [] {
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, folder.path());
        return true;
    }();
    Q_UNUSED(redirected);
    return folder.path();
}

} // namespace zev
