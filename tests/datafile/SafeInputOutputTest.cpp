// Reading input with a bound and saving only where a regular file belongs.

#include "datafile/InputFile.h"
#include "datafile/MatrixDataFile.h"
#include "datafile/SafeSave.h"
#include "support/SmallFileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace zev {
namespace {

// Each test gets a fresh temporary folder, and SetUp stops the test if that folder could not be
// made.
class SafeInputOutputTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // Creates a named pipe with mode 0600 in the test folder. A failing mkfifo is reported, but
    // the path is returned anyway.
    QString makeFifo(const char *name) const
    {
        const QString fifo = path(name);
        EXPECT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        return fifo;
    }

    // Uses lstat so that a symbolic link is not followed; only the pipe itself counts. This lets
    // the test confirm that a refused save left the pipe in place.
    static bool isFifo(const QString &file)
    {
        struct stat info {};
        return ::lstat(QFile::encodeName(file).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
    }

    static void write(const QString &file, const QByteArray &bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir m_dir;
};

TEST_F(SafeInputOutputTest, InputFilesAreRegularFilesOfAtMostTheLimit)
{
    write(path("small.txt"), "4 1\n1 9\n");
    // Here no error pointer is passed and the default limit applies. read returns an optional byte
    // array, which compares equal to the plain bytes.
    EXPECT_EQ(InputFile::read(path("small.txt")), QByteArray("4 1\n1 9\n"));
    write(path("limit.txt"), QByteArray(100, 'x'));
    // A file of exactly the limit is accepted: 100 bytes read in full under a limit of 100. The
    // last refused row shows that a limit of 99 turns the same file away.
    EXPECT_EQ(InputFile::read(path("limit.txt"), nullptr, 100)->size(), 100);

    const QString fifo = makeFifo("fifo");
    // This link points at the pipe, so a link to a non-regular file is refused too. The error
    // names the link path as given, not its target.
    QFile::link(fifo, path("link"));
    QDir(m_dir.path()).mkdir("folder");
    const struct {
        QString file;
        qint64 limit;
        QString reason;
    } refused[] = {
        {path("absent.txt"), InputFile::kMaxBytes, "no such file"},
        {fifo, InputFile::kMaxBytes, "not a regular file"},
        {path("link"), InputFile::kMaxBytes, "not a regular file"},
        {path("folder"), InputFile::kMaxBytes, "not a regular file"},
        {"/dev/zero", InputFile::kMaxBytes, "not a regular file"},
        {"/dev/null", InputFile::kMaxBytes, "not a regular file"},
        {path("limit.txt"), 99, "larger than 99 bytes, far more than a matrix file holds"},
    };
    for (const auto &c : refused) {
        QString error;
        EXPECT_FALSE(InputFile::read(c.file, &error, c.limit).has_value()) << c.file.toStdString();
        // Every error takes one form: "the matrix file", the path, "cannot be read:" and the
        // reason. The size reason includes the limit that was used, here 99.
        EXPECT_EQ(error, "the matrix file " + c.file + " cannot be read: " + c.reason);
    }
}

// The Data window's File > Open reads through the same bound: a FIFO or a
// device gives no item instead of a window that never answers.
TEST_F(SafeInputOutputTest, MatrixDataFilesAreReadWithTheBound)
{
    EXPECT_FALSE(ReadMatrixFile(makeFifo("fifo.zev")).has_value());
    EXPECT_FALSE(ReadMatrixFile("/dev/zero").has_value());
    // The quoted item sits at the start, but the file is kMaxBytes plus three bytes. It is
    // therefore refused as a whole rather than read up to the bound.
    write(path("large.zev"), "\"1\"" + QByteArray(InputFile::kMaxBytes, ' '));
    EXPECT_FALSE(ReadMatrixFile(path("large.zev")).has_value());
    write(path("fine.zev"), "\"1\"\r\n");
    EXPECT_EQ(ReadMatrixFile(path("fine.zev")), QStringLiteral("1"));
}

TEST_F(SafeInputOutputTest, SavesGoOnlyWhereARegularFileBelongs)
{
    // mayReplace is true both for a path that does not exist yet and for an existing regular file.
    EXPECT_TRUE(SafeSave::mayReplace(path("new.txt")));
    ASSERT_TRUE(SafeSave::write(path("new.txt"), "one"));
    EXPECT_TRUE(SafeSave::mayReplace(path("new.txt")));
    ASSERT_TRUE(SafeSave::write(path("new.txt"), "two"));
    QFile::link(path("new.txt"), path("link.txt"));
    // A save through a link to a regular file is allowed. The new content appears in new.txt, the
    // file the link points at.
    ASSERT_TRUE(SafeSave::write(path("link.txt"), "three"));
    QFile saved(path("new.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "three");

    const QString fifo = makeFifo("fifo");
    QFile::link(fifo, path("link-to-fifo"));
    QDir(m_dir.path()).mkdir("folder");
    // For a pipe, a link to it and a folder, both the check and the save refuse, with the error
    // "<path> is not a regular file". The three checks after the loop show that each target is
    // still what it was.
    for (const QString &target : {fifo, path("link-to-fifo"), path("folder")}) {
        QString error;
        EXPECT_FALSE(SafeSave::mayReplace(target)) << target.toStdString();
        EXPECT_FALSE(SafeSave::write(target, "x", &error));
        EXPECT_EQ(error, target + " is not a regular file");
    }
    EXPECT_TRUE(isFifo(fifo));
    EXPECT_TRUE(QFileInfo(path("link-to-fifo")).isSymLink());
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());
    // Devices are refused before anything is opened (not tried on a real
    // device: a test must never risk replacing one).
    EXPECT_FALSE(SafeSave::mayReplace("/dev/null"));
}

// A save onto a full disk fails with the system's reason and leaves the
// old file byte for byte, whether nothing or only part of it fits; the
// temporary file beside it goes too.
TEST_F(SafeInputOutputTest, ASaveOntoAFullDiskKeepsTheOldFile)
{
    const QByteArray old = "the old data set, which must survive\n";
    const struct {
        const char *name;
        qint64 spare;
        qint64 size;
    } cases[] = {
        {"nothing fits", 0, 100},
        {"a page fits, the rest does not", 4096, 3 * 4096},
        {"a large save", 0, 1024 * 1024},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own small file system and is skipped if that cannot be mounted. The
        // old file is put in place before fill is called with the case's spare bytes, so the case
        // names say how much of the save can fit.
        test::SmallFileSystem disk;
        ZEV_SKIP_UNLESS_MOUNTED(disk);
        disk.put("set.zevset", old);
        disk.fill(c.spare);
        QString error;
        EXPECT_FALSE(SafeSave::write(disk.path("set.zevset"), QByteArray(c.size, 'n'), &error));
        // The error must be exactly the system's ENOSPC text in the local encoding.
        EXPECT_EQ(error, QString::fromLocal8Bit(std::strerror(ENOSPC)));
        QFile kept(disk.path("set.zevset"));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), old);
        // Only "filler" and the old file remain, so the temporary file the save used has been
        // removed.
        EXPECT_EQ(QDir(disk.path(".")).entryList(QDir::Files), (QStringList{"filler", "set.zevset"}));
    }
    // A file system built with 64 has room for the save. The same save there succeeds and replaces
    // the old content.
    test::SmallFileSystem roomy(64);
    ZEV_SKIP_UNLESS_MOUNTED(roomy);
    roomy.put("set.zevset", old);
    EXPECT_TRUE(SafeSave::write(roomy.path("set.zevset"), "new"));
    QFile replaced(roomy.path("set.zevset"));
    ASSERT_TRUE(replaced.open(QIODevice::ReadOnly));
    EXPECT_EQ(replaced.readAll(), "new");
}

} // namespace
} // namespace zev
