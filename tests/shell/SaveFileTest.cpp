// SPDX-FileCopyrightText: 2026 DUKAVO <info@dukavo.be>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/SaveFile.h"
#include "support/FullDisk.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {
QByteArray lees(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// A disk that fills: the save fails, says why, and the old file stays whole with nothing left
// beside it; once there is room again the same save succeeds.
TEST(SaveFile, FullDiskKeepsTheOldFile)
{
    FullDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small file system here";
    const QString path = disk.filePath("scores1.dat");
    const QByteArray oud = "\"juf\",3,1\r\n";
    ASSERT_TRUE(saveFileAtomically(path, oud));
    ASSERT_TRUE(disk.fill());

    const struct {
        const char* what;
        QByteArray bytes;
    } rows[] = {
        {"a score table", QByteArray("\"Mila\",8,1\r\n").repeated(10)},
        {"a long export", QByteArray(200000, 'a')},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QString why;
        EXPECT_FALSE(saveFileAtomically(path, row.bytes, &why));
        EXPECT_FALSE(why.isEmpty());
        EXPECT_EQ(lees(path), oud);
        EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{".vuller", "scores1.dat"}));
    }
    disk.empty();
    EXPECT_TRUE(saveFileAtomically(path, rows[0].bytes));
    EXPECT_EQ(lees(path), rows[0].bytes);
}

// The file keeps its rights, and a link keeps pointing at the file it names.
TEST(SaveFile, KeepsRightsAndLinks)
{
    QTemporaryDir dir;
    const QString echt = dir.filePath("echt.dat"), link = dir.filePath("link.dat");
    ASSERT_TRUE(saveFileAtomically(echt, "oud"));
    ASSERT_TRUE(QFile::setPermissions(echt, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                | QFile::WriteGroup | QFile::ReadOther));
    ASSERT_TRUE(QFile::link(echt, link));
    ASSERT_TRUE(saveFileAtomically(link, "nieuw"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(lees(echt), "nieuw");
    EXPECT_TRUE(QFile::permissions(echt) & QFile::WriteGroup);
}
