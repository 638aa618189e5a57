#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>

#include "core/Dialogs.h"
#include "core/Files.h"
#include "platform/Drives.h"
#include "support/Unprivileged.h"

using namespace parlara;

class FilesTest : public QObject {
    Q_OBJECT

    static void touch(const QString& path, const QByteArray& data = "x") {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

  private slots:
    void cleanPath_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("plain") << "/a/b/c.txt"
                               << "/a/b/c.txt";
        QTest::newRow("double") << "/a//b"
                                << "/a/b";
        QTest::newRow("triple") << "/a///b"
                                << "/a/b";
        QTest::newRow("several runs") << "//a//b////c/"
                                      << "/a/b/c/";
        QTest::newRow("empty") << ""
                               << "";
    }
    void cleanPath() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(CleanPath(in), out);
    }

    void itemExists() {
        QTemporaryDir dir;
        touch(dir.filePath("file.txt"));
        QVERIFY(ItemExists(dir.path()));
        QVERIFY(ItemExists(dir.path() + "/"));
        QVERIFY(ItemExists("  " + dir.path() + "/  "));
        QVERIFY(ItemExists(dir.filePath("file.txt")));
        QVERIFY(!ItemExists(dir.filePath("missing")));
        QVERIFY(!ItemExists(dir.filePath("*.txt")));  // wildcards are never expanded
        QVERIFY(!ItemExists(""));
        QVERIFY(ItemExists("/"));
    }

    void okToWrite_data() {
        QTest::addColumn<QString>("relative");  // below the temp folder; "" = empty path
        QTest::addColumn<bool>("quiet");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<QString>("message");  // start of the message shown, if any
        QTest::newRow("folder") << "ok" << false << true << "";
        QTest::newRow("file path tests its folder") << "ok/new file.txt" << false << true << "";
        QTest::newRow("dotted folder itself") << "jo.smith" << false << true << "";
        QTest::newRow("file in dotted folder") << "jo.smith/notes.txt" << false << true << "";
        QTest::newRow("missing folder")
            << "missing/x.txt" << false << false
            << "Parlara couldn't find the folder you are trying to write to in \n";
        QTest::newRow("missing quiet") << "missing/x.txt" << true << false << "";
        QTest::newRow("empty path") << "" << false << false << "";
    }
    void okToWrite() {
        QFETCH(QString, relative);
        QFETCH(bool, quiet);
        QFETCH(bool, expected);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("ok");
        QDir(dir.path()).mkpath("jo.smith");
        const QString path = relative.isEmpty() ? QString() : dir.filePath(relative);
        ScopedDialogs seam;
        QCOMPARE(OkToWrite(path, quiet), expected);
        if (message.isEmpty()) {
            QVERIFY(seam->shown.empty());
        } else {
            QCOMPARE(seam->shown.size(), size_t(1));
            QCOMPARE(seam->shown[0].title, QString("Parlara file problem"));
            QCOMPARE(seam->shown[0].icon, MsgIcon::Exclamation);
            QCOMPARE(seam->shown[0].text, message + path);
        }
        // The probe file never stays behind.
        QCOMPARE(QDir(dir.filePath("ok")).entryList(QDir::Files).size(), 0);
        QCOMPARE(QDir(dir.filePath("jo.smith")).entryList(QDir::Files).size(), 0);
    }

    void okToWriteReadOnlyFolder() {
        QTemporaryDir dir;
        test::openToAll(dir.path());
        const QString locked = dir.filePath("locked");
        QDir().mkpath(locked);
        test::makeReadOnly(locked);
        // 1: quiet says nothing; 2: loud names the folder; 0: both as expected.
        int result = test::runUnprivileged([&] {
            ScopedDialogs seam;
            if (OkToWrite(locked + "/story.wav", true) || !seam->shown.empty()) return 1;
            if (OkToWrite(locked, false)) return 2;
            if (seam->shown.size() != 1 ||
                seam->shown[0].text !=
                    "Parlara was not able to write to this folder:\n" + locked + "/")
                return 3;
            return 0;
        });
        QCOMPARE(result, 0);
        QCOMPARE(QDir(locked).entryList(QDir::Files).size(), 0);
    }

    void okToRead() {
        QTemporaryDir dir;
        touch(dir.filePath("a.txt"));
        ScopedDialogs seam;
        QVERIFY(OkToRead(dir.filePath("a.txt"), false));
        QVERIFY(!OkToRead("", false));
        QVERIFY(seam->shown.empty());
        QVERIFY(!OkToRead(dir.filePath("b.txt"), false));
        QCOMPARE(seam->texts(),
                 QStringList{"Parlara couldn't find the file you are trying to read from: \n" +
                             dir.filePath("b.txt")});
    }

    void makeAnyDirectory_data() {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QStringList>("made");
        QTest::addColumn<QStringList>("notMade");
        QTest::newRow("no trailing slash")
            << "one/two" << QStringList{"one"} << QStringList{"one/two"};
        QTest::newRow("trailing slash")
            << "one/two/" << QStringList{"one", "one/two"} << QStringList{};
        QTest::newRow("doubled slashes")
            << "one//two//three/" << QStringList{"one/two/three"} << QStringList{};
    }
    void makeAnyDirectory() {
        QFETCH(QString, relative);
        QFETCH(QStringList, made);
        QFETCH(QStringList, notMade);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("one");  // an existing folder along the way is passed over
        MakeAnyDirectory(dir.path() + "/" + relative);
        for (const QString& m : made) QVERIFY2(QFileInfo(dir.filePath(m)).isDir(), qPrintable(m));
        for (const QString& m : notMade)
            QVERIFY2(!QFileInfo::exists(dir.filePath(m)), qPrintable(m));
    }

    void copyFolderMerges() {
        QTemporaryDir dir;
        touch(dir.filePath("src/Park.storypics/01.gif"), "new");
        touch(dir.filePath("src/Park.storypics/hidden/02.jpg"), "hidden");
        touch(dir.filePath("dest/Park.storypics/01.gif"), "old");
        touch(dir.filePath("dest/Park.storypics/kept.bmp"), "kept");
        QFile::link("01.gif", dir.filePath("src/Park.storypics/link.gif"));

        QVERIFY(CopyFolder(dir.filePath("src/Park.storypics/"), dir.filePath("dest")));
        auto read = [&](const QString& rel) {
            QFile f(dir.filePath(rel));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
        };
        QCOMPARE(read("dest/Park.storypics/01.gif"), QByteArray("new"));
        QCOMPARE(read("dest/Park.storypics/hidden/02.jpg"), QByteArray("hidden"));
        QCOMPARE(read("dest/Park.storypics/kept.bmp"), QByteArray("kept"));
        QCOMPARE(QFile::symLinkTarget(dir.filePath("dest/Park.storypics/link.gif")),
                 dir.filePath("dest/Park.storypics/01.gif"));
        QVERIFY(QFileInfo(dir.filePath("dest/Park.storypics/link.gif")).isSymLink());

        QVERIFY(!CopyFolder(dir.filePath("src/Park.storypics"), dir.filePath("absent")));
        QVERIFY(!QFileInfo::exists(dir.filePath("absent")));
    }

    void renameNeverReplaces() {
        QTemporaryDir dir;
        touch(dir.filePath("a"), "A");
        touch(dir.filePath("b"), "B");
        QString why;
        QVERIFY(!RenameNoReplace(dir.filePath("a"), dir.filePath("b"), &why));
        QVERIFY(!why.isEmpty());
        QFile b(dir.filePath("b"));
        QVERIFY(b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), QByteArray("B"));
        QVERIFY(RenameNoReplace(dir.filePath("a"), dir.filePath("c")));
        QVERIFY(!QFileInfo::exists(dir.filePath("a")));
    }

    void atomicWriteReplacesWhole() {
        QTemporaryDir dir;
        const QString path = dir.filePath("parlara.options");
        touch(path, QByteArray(5000, 'o'));
        QVERIFY(WriteFileAtomically(path, "short\r\n"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("short\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);  // nothing left beside it
        QString why;
        QVERIFY(!WriteFileAtomically(dir.filePath("no/such/folder/x"), "x", &why));
        QVERIFY(!why.isEmpty());
    }

    // A folder where the rename over the old file is refused (a sticky shared folder whose file
    // belongs to another user but may be written by all): the file is written in place.
    void atomicWriteWhereRenameRefused() {
        QTemporaryDir dir;
        const QString path = dir.filePath("parlara.options");
        touch(path, QByteArray(5000, 'o'));
        QFile::setPermissions(path, QFile::Permissions(0x6666));  // rw for all
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 01777) == 0);
        const int result = test::runUnprivileged([&] {
            QString why;
            if (!WriteFileAtomically(path, "short\r\n", &why)) {
                qWarning() << why;
                return 1;
            }
            return 0;
        });
        QCOMPARE(result, 0);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("short\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // Reading settings files: regular files only, never blocking on a FIFO.
    void readRegularFile() {
        QTemporaryDir dir;
        touch(dir.filePath("plain"), "0123456789");
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0644) == 0);
        QByteArray got;
        int err = 0;
        QVERIFY(ReadRegularFile(dir.filePath("plain"), &got, 4, &err));
        QCOMPARE(got, QByteArray("0123"));
        QVERIFY(ReadRegularFile(dir.filePath("plain"), &got, 100, &err));
        QCOMPARE(got, QByteArray("0123456789"));
        for (const char* name : {"fifo", "."}) {
            QVERIFY(!ReadRegularFile(dir.filePath(name), &got, 100, &err));
            QCOMPARE(err, EINVAL);
        }
        QVERIFY(!ReadRegularFile(dir.filePath("gone"), &got, 100, &err));
        QCOMPARE(err, ENOENT);
        QVERIFY(got.isEmpty());
    }

    void mountTypes_data() {
        QTest::addColumn<QString>("mountPoint");
        QTest::addColumn<QString>("fsType");
        QTest::addColumn<int>("type");
        QTest::newRow("fixed") << "/"
                               << "ext4" << 3;
        QTest::newRow("nfs") << "/mnt/school"
                             << "nfs4" << 4;
        QTest::newRow("cifs") << "/mnt/share"
                              << "cifs" << 4;
        QTest::newRow("sshfs") << "/mnt/ssh"
                               << "fuse.sshfs" << 4;
        QTest::newRow("optical") << "/media/cd"
                                 << "iso9660" << 5;
        QTest::newRow("memory") << "/tmp"
                                << "tmpfs" << 6;
        QTest::newRow("usb stick") << "/media/jo/STICK"
                                   << "vfat" << 2;
        QTest::newRow("run media") << "/run/media/jo/STICK"
                                   << "exfat" << 2;
        QTest::newRow("pseudo") << "/proc"
                                << "proc" << 0;
    }
    void mountTypes() {
        QFETCH(QString, mountPoint);
        QFETCH(QString, fsType);
        QFETCH(int, type);
        QCOMPARE(platform::MountType({mountPoint, fsType, "none"}), type);
    }

    void parseMountInfo() {
        const QString text =
            "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
            "30 22 0:40 / /mnt/My\\040Share rw - cifs //server/share rw\n"
            "31 22 0:5 / /proc rw - proc proc rw\n";
        const auto mounts = platform::ParseMountInfo(text);
        QCOMPARE(mounts.size(), 3);
        QCOMPARE(mounts[1].mountPoint, QString("/mnt/My Share"));
        QCOMPARE(mounts[1].fsType, QString("cifs"));
        QCOMPARE(platform::MountOf(mounts, "/mnt/My Share/speech")->fsType, QString("cifs"));
        QCOMPARE(platform::MountOf(mounts, "/mnt/My Sharedstuff")->fsType, QString("ext4"));
        QVERIFY(!platform::IsStorage(mounts[2]));
    }

    void specialFolderEndsWithSlash() {
        QTemporaryDir home;
        QDir(home.path()).mkpath("Documents");
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
        const QString docs = SpecialFolder(5);
        qputenv("HOME", oldHome);
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(docs, home.path() + "/Documents/");
    }
};

QTEST_MAIN(FilesTest)
#include "test_files.moc"
