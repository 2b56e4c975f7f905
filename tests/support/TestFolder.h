#pragma once

// A temporary folder for a test's input files, removed with the test.

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zev::test {

class TestFolder : public QTemporaryDir {
public:
    /// Writes the bytes to a file of that name in the folder; returns its path.
    QString write(const char *name, const QByteArray &bytes) const
    {
        const QString path = filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
        return path;
    }
};

} // namespace zev::test
