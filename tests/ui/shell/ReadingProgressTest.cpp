// The reading of a large table file as the windows show it: nothing for a
// quick read, then a dialog with the share read whose Cancel stops the
// reading at its next piece, without a word of refusal.

#include "scoring/CandidateTableReader.h"
#include "ui/shell/ReadingProgress.h"

#include <QFile>
#include <QLocale>
#include <QProgressDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace zev::test {
namespace {

// About 3 MiB of candidates: three pieces of the file.
QString writeCandidates(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("candidates.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    QByteArray text = "id,1,2\n";
    for (int c = 0; c < 150'000; ++c)
        text += "candidate-" + QByteArray::number(c) + ",12.25,3.5\n";
    file.write(text);
    return path;
}

TEST(ReadingProgressTest, AQuickReadShowsNothing)
{
    QWidget parent;
    ReadingProgress progress(&parent, QStringLiteral("Score Candidates"), QStringLiteral("the candidates"), 60'000);
    EXPECT_TRUE(progress.step(1, 10));
    EXPECT_EQ(progress.dialog(), nullptr);
}

TEST(ReadingProgressTest, CancelStopsTheReadingOfALargeFile)
{
    QTemporaryDir dir;
    const QString path = writeCandidates(dir);
    QString error;
    const std::unique_ptr<TableFile> file = TableFile::open(path, &error);
    ASSERT_TRUE(file) << error.toStdString();

    QWidget parent;
    ReadingProgress progress(&parent, QStringLiteral("Score Candidates"), QStringLiteral("the candidates"), 0);
    int pieces = 0;
    file->setProgress([&](qint64 done, qint64 total) {
        const bool goOn = progress.step(done, total);
        if (++pieces == 1) {
            EXPECT_NE(progress.dialog(), nullptr);
            EXPECT_EQ(progress.dialog()->labelText(), QStringLiteral("Reading the candidates..."));
            const auto *bar = progress.dialog()->findChild<QProgressBar *>(QStringLiteral("barProgress"));
            EXPECT_TRUE(bar && bar->accessibleName() == QStringLiteral("Reading the candidates..."));
            EXPECT_NE(progress.dialog()->findChild<QPushButton *>(QStringLiteral("cmdCancel")), nullptr);
            EXPECT_GT(progress.dialog()->value(), 0);
            EXPECT_LT(progress.dialog()->value(), progress.dialog()->maximum());
            progress.dialog()->cancel();
        }
        return goOn;
    });
    EXPECT_FALSE(CandidateTableReader::read(*file, {}, QStringLiteral("candidates.csv"), QLocale::c(), &error));
    EXPECT_EQ(pieces, 2); // the piece after the click is the last
    EXPECT_TRUE(progress.cancelled());
    EXPECT_TRUE(file->cancelled());

    // Read again without the progress: the whole table.
    file->setProgress(nullptr);
    const std::optional<CandidateTable> table =
        CandidateTableReader::read(*file, {}, QStringLiteral("candidates.csv"), QLocale::c(), &error);
    ASSERT_TRUE(table) << error.toStdString();
    EXPECT_EQ(table->size(), 150'000);
}

} // namespace
} // namespace zev::test
