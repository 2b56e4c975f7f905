// The session's one folder for file dialogs: where the first opens, how a
// chosen file moves it, and what a request that names its own folder or a
// Cancel leaves alone.

#include "support/ScriptedDialogService.h"
#include "ui/shell/SessionFolderDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace zev::test {
namespace {

TEST(SessionFolderDialogs, EveryFileDialogStartsWhereTheLastFileWent)
{
    ScriptedDialogService shown;
    SessionFolderDialogs dialogs(shown, QStringLiteral("/examples"));
    FileDialogRequest request;
    request.fileName = QStringLiteral("ranking.csv");

    shown.chooseFile(QStringLiteral("/trials/2026/maize.csv"));
    EXPECT_EQ(dialogs.openFileName(nullptr, request), QStringLiteral("/trials/2026/maize.csv"));
    shown.chooseFile(QString()); // Cancel moves nothing
    EXPECT_TRUE(dialogs.saveFileName(nullptr, request).isEmpty());
    shown.chooseFile(QStringLiteral("/out/ranking.csv"));
    dialogs.saveFileName(nullptr, request);
    // A request with a folder of its own (a PDF beside its document) keeps it.
    FileDialogRequest beside = request;
    beside.directory = QStringLiteral("/documents");
    shown.chooseFile(QString());
    dialogs.saveFileName(nullptr, beside);

    const std::vector<FileDialogRequest> &asked = shown.fileRequests();
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0].directory, QStringLiteral("/examples"));
    EXPECT_EQ(asked[1].directory, QStringLiteral("/trials/2026"));
    EXPECT_EQ(asked[2].directory, QStringLiteral("/trials/2026"));
    EXPECT_EQ(asked[3].directory, QStringLiteral("/documents"));
    EXPECT_EQ(asked[3].fileName, QStringLiteral("ranking.csv"));
    EXPECT_EQ(dialogs.folder(), QStringLiteral("/out"));
}

// Beside the program there is a folder "examples" in a build (the build
// copies it there) or "../share/zev/examples" when installed; else home.
TEST(SessionFolderDialogs, TheExamplesFolderIsAFolder)
{
    const QFileInfo folder(SessionFolderDialogs::examplesFolder());
    EXPECT_TRUE(folder.isDir());
    EXPECT_TRUE(folder.fileName() == QStringLiteral("examples") || folder.absoluteFilePath() == QDir::homePath());
}

} // namespace
} // namespace zev::test
