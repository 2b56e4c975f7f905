// ZEV keeps no settings between sessions: what Qt's dialogs record goes to a
// folder of the session, never to the user's configuration.

#include "support/ScriptedDialogService.h"
#include "ui/shell/SessionSettings.h"
#include "ui/shell/ZevApplication.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace zev {
namespace {

TEST(SessionSettings, TheFileDialogsRecordGoesToTheSessionNotTheUsersConfiguration)
{
    ZevApplication zev(std::make_unique<test::ScriptedDialogService>());
    const QString session = keepSettingsForThisSessionOnly();
    ASSERT_TRUE(QFileInfo(session).isDir());

    const QString where = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
    EXPECT_TRUE(where.startsWith(session)) << where.toStdString();
    const QString userConfiguration = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    EXPECT_FALSE(where.startsWith(userConfiguration + QLatin1Char('/'))) << where.toStdString();

    {
        // Qt's file dialog writes its history when it goes.
        QFileDialog dialog(nullptr, QStringLiteral("Open"), QDir::tempPath());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
    }
    QSettings recorded(QSettings::UserScope, QStringLiteral("QtProject"));
    EXPECT_TRUE(recorded.contains(QStringLiteral("FileDialog/lastVisited")));
    EXPECT_TRUE(QFileInfo(recorded.fileName()).absoluteFilePath().startsWith(QFileInfo(session).absoluteFilePath()));
}

} // namespace
} // namespace zev
