#pragma once

// A file system of a few kilobytes of memory (tmpfs) mounted in a temporary
// folder, for saving onto a full disk. Mounting needs root (or a user name
// space); where it is not allowed, mounted() is false and the test skips
// itself with the reason.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>

namespace zev::test {

class SmallFileSystem {
public:
    explicit SmallFileSystem(int kilobytes = 32)
    {
        const QByteArray where = QFile::encodeName(m_dir.path());
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        if (!m_dir.isValid())
            m_reason = "no temporary folder";
        else if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0)
            m_reason = std::strerror(errno);
        else
            m_mounted = true;
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool mounted() const { return m_mounted; }
    /// Why it could not be mounted, e.g. "Operation not permitted".
    std::string reason() const { return m_reason; }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    /// Writes a file directly (no save of ZEV's), as the old file a save must keep.
    void put(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    /// Fills the file system up, leaving `spare` bytes (rounded down to the
    /// memory page tmpfs allocates by): a save of more than that cannot be
    /// written whole.
    void fill(qint64 spare = 0) const
    {
        QFile filler(path(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray page(4096, 'x');
        while (filler.write(page) == page.size()) {
        }
        filler.close();
        if (spare > 0)
            ASSERT_TRUE(filler.resize(filler.size() - spare));
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    std::string m_reason;
};

} // namespace zev::test

/// Skips the test, with the reason, where no small file system can be mounted.
#define ZEV_SKIP_UNLESS_MOUNTED(fileSystem)                                                                      \
    if (!(fileSystem).mounted())                                                                                 \
    GTEST_SKIP() << "a small tmpfs cannot be mounted here (" << (fileSystem).reason()                         \
                 << "): run the tests as root to try saving onto a full disk"
