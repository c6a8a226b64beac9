#include "core/shell/file_io.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

using shell::ReadStatus;
using shell::WriteStatus;

namespace
{

class FileIo : public testing::Test
{
  protected:
    QTemporaryDir dir;

    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    QString plain(const char *name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    QString fifo(const char *name) const
    {
        EXPECT_EQ(::mkfifo(QFile::encodeName(path(name)).constData(), 0600), 0);
        return path(name);
    }
    QString link(const char *name, const QString &to) const
    {
        EXPECT_TRUE(QFile::link(to, path(name)));
        return path(name);
    }
    static bool isCharacterDevice(const char *name)
    {
        struct stat info {
        };
        return ::stat(name, &info) == 0 && S_ISCHR(info.st_mode);
    }
};

TEST_F(FileIo, ReadsOnlyRegularFilesAndSaysWhatElseItFound)
{
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    struct Case {
        const char *name;
        QString path;
        qint64 limit;
        ReadStatus status;
        QByteArray bytes;
    } cases[] = {
        {"a small file", plain("small", "60,60,5,5\r\n"), 100, ReadStatus::Ok, "60,60,5,5\r\n"},
        {"an empty file", plain("empty", ""), 100, ReadStatus::Ok, ""},
        {"exactly the limit", plain("ten", "0123456789"), 10, ReadStatus::Ok, "0123456789"},
        {"one byte over the limit", plain("eleven", "0123456789A"), 10, ReadStatus::TooLong,
         "0123456789"},
        {"far over the limit", plain("big", QByteArray(300000, 'x')), 4, ReadStatus::TooLong,
         "xxxx"},
        {"a link to a file", link("to-small", path("small")), 100, ReadStatus::Ok, "60,60,5,5\r\n"},
        {"missing", path("nothing"), 100, ReadStatus::Missing, ""},
        {"inside a missing folder", path("nothing/at/all"), 100, ReadStatus::Missing, ""},
        {"a folder", path("folder"), 100, ReadStatus::NotRegularFile, ""},
        // Opening a FIFO for reading would wait for a writer for ever.
        {"a FIFO", fifo("fifo"), 100, ReadStatus::NotRegularFile, ""},
        {"a link to a FIFO", link("to-fifo", path("fifo")), 100, ReadStatus::NotRegularFile, ""},
        // Reading /dev/zero never ends.
        {"a link to a device", link("to-zero", QStringLiteral("/dev/zero")), 100,
         ReadStatus::NotRegularFile, ""},
        {"a device", QStringLiteral("/dev/zero"), 100, ReadStatus::NotRegularFile, ""},
        {"a link to nowhere", link("dangling", path("gone")), 100, ReadStatus::NotRegularFile, ""},
        // A regular file whose reading fails, whoever runs the test (even
        // root): the process's own memory at address 0 is never mapped.
        {"a file that cannot be read", QStringLiteral("/proc/self/mem"), 100,
         ReadStatus::Unreadable, ""},
        {"no name", QString(), 100, ReadStatus::Missing, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const shell::FileRead read = shell::readFile(c.path, c.limit);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.bytes, c.bytes);
        EXPECT_EQ(read.ok(), c.status == ReadStatus::Ok);
    }
}

TEST_F(FileIo, AFileWithoutReadPermissionIsUnreadableToOthersThanRoot)
{
    const QString file = plain("secret", "x");
    ASSERT_TRUE(QFile::setPermissions(file, QFile::WriteOwner));
    const shell::FileRead read = shell::readFile(file, 10);
    if (::geteuid() == 0)
        EXPECT_EQ(read.status, ReadStatus::Ok) << "root reads whatever the permissions say";
    else
        EXPECT_EQ(read.status, ReadStatus::Unreadable);
}

TEST_F(FileIo, WritesWholeFilesAndLeavesEverythingElseAlone)
{
    // New and existing files are written whole.
    EXPECT_EQ(shell::writeFile(path("new"), "one"), WriteStatus::Ok);
    EXPECT_EQ(shell::readFile(path("new"), 100).bytes, QByteArray("one"));
    EXPECT_EQ(shell::writeFile(path("new"), "two"), WriteStatus::Ok);
    EXPECT_EQ(shell::readFile(path("new"), 100).bytes, QByteArray("two"));

    // A link to a regular file is written through: the link stays a link.
    const QString toNew = link("to-new", path("new"));
    EXPECT_EQ(shell::writeFile(toNew, "three"), WriteStatus::Ok);
    EXPECT_TRUE(QFileInfo(toNew).isSymLink());
    EXPECT_EQ(shell::readFile(path("new"), 100).bytes, QByteArray("three"));

    // A FIFO, a folder, a link to a device or to nowhere is left as it was.
    const QString pipe = fifo("fifo");
    EXPECT_EQ(shell::writeFile(pipe, "x"), WriteStatus::NotRegularFile);
    EXPECT_EQ(shell::fileKind(pipe), ReadStatus::NotRegularFile);
    EXPECT_FALSE(QFileInfo(pipe).isFile());

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    EXPECT_EQ(shell::writeFile(path("folder"), "x"), WriteStatus::NotRegularFile);
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());

    const QString toNull = link("to-null", QStringLiteral("/dev/null"));
    EXPECT_EQ(shell::writeFile(toNull, "x"), WriteStatus::NotRegularFile);
    EXPECT_TRUE(QFileInfo(toNull).isSymLink());
    EXPECT_TRUE(isCharacterDevice("/dev/null"));

    const QString dangling = link("dangling", path("gone"));
    EXPECT_EQ(shell::writeFile(dangling, "x"), WriteStatus::NotRegularFile);
    EXPECT_FALSE(QFile::exists(path("gone")));

    // A folder that does not exist cannot take the file.
    EXPECT_EQ(shell::writeFile(path("nothing/file"), "x"), WriteStatus::Failed);
    EXPECT_EQ(shell::writeFile(QString(), "x"), WriteStatus::Failed);
}

} // namespace
