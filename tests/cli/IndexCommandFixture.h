#pragma once

// zev-index's tests share this: a temporary folder holding the worked
// example's P and G as ZEV matrix data files, helpers to write further input
// files, and zev-index run in-process on arguments.

#include "cli/IndexCommand.h"
#include "datafile/ClipText.h"
#include "datafile/MatrixDataFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zev::test {

// The worked example: three traits, P and G as a breeder would type them.
inline const QList<QStringList> kP = {{"4", "1", "0"}, {"1", "9", "1"}, {"0", "1", "16"}};
inline const QList<QStringList> kG = {{"1", "0.5", "0"}, {"0.5", "2", "0.5"}, {"0", "0.5", "4"}};

class IndexCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        writeZev(path("P.zev"), kP);
        writeZev(path("G.zev"), kG);
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A .zev record holds the whole 10 × 10 area.
    void writeZev(const QString &file, const QList<QStringList> &cells) const
    {
        QList<QStringList> area;
        for (int r = 0; r < 10; ++r) {
            QStringList row;
            for (int c = 0; c < 10; ++c)
                row.append(r < cells.size() && c < cells[r].size() ? cells[r][c] : QString());
            area.append(row);
        }
        ASSERT_TRUE(MatrixDataFile::write(file, ClipText::join(area)));
    }

    void writeText(const QString &file, const QByteArray &bytes) const
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    IndexCommand::Outcome run(QStringList arguments) const
    {
        arguments.prepend(QStringLiteral("zev-index"));
        return IndexCommand().execute(arguments);
    }

    // The worked example's request: i = 1, criterion 1,2,3, objective 1,2, correlated 3.
    QStringList worked(const QString &kind) const
    {
        return {"--p",          path("P.zev"), "--g",    path("G.zev"), "--traits", "3",           "--weights",
                "1,1,1",        "--intensity", "1",      "--criterion", "1,2,3",    "--objective", "1,2",
                "--correlated", "3",           "--kind", kind,          "--json"};
    }

    static QJsonObject json(const IndexCommand::Outcome &outcome)
    {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(outcome.output.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << outcome.output.toStdString();
        return doc.object();
    }

    QTemporaryDir m_dir;
};

} // namespace zev::test
