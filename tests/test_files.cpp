/*
 * Checks the program's file helpers against real temporary folders, and its mount parsing against
 * mountinfo text written into the tests. A slot whose name ends in _data fills a table, and Qt
 * Test runs the slot of the same name without that ending once per row, fetching the columns by
 * name. Tests that expect a message put a ScopedDialogs object in place before the call and read
 * what was shown from it afterwards. Tests about refused access run their calls through
 * test::runUnprivileged, which hands back a number to compare. Where a test changes HOME or PATH,
 * it puts the old value back before its first check, because a failing check leaves the function
 * at once.
 */
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>

#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/ShownText.h"
#include "platform/Drives.h"
#include "support/TestEnv.h"
#include "support/Unprivileged.h"

using namespace parlara;

class FilesTest : public QObject {
    Q_OBJECT

    static void touch(const QString& path, const QByteArray& data = "x") {
        // The parent folders are made first, because opening a file for writing does not create
        // them; callers can therefore name a deep path straight away.
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        // QVERIFY returns from this helper alone. The test is marked as failed, but the calling
        // test goes on with its next line.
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
        // Replacing each "//" with "/" in a single pass would turn three slashes into two, so this
        // row needs whole runs to be collapsed.
        QTest::newRow("triple") << "/a///b"
                                << "/a/b";
        // Runs of two and four slashes, at the start and in the middle, shrink to one each, while
        // the single slash at the end stays. Other code tells a folder from a file by that last
        // slash, as the makeAnyDirectory rows show.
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
        // Spaces around the path are ignored, and so is the closing slash once they are gone.
        QVERIFY(ItemExists("  " + dir.path() + "/  "));
        QVERIFY(ItemExists(dir.filePath("file.txt")));
        QVERIFY(!ItemExists(dir.filePath("missing")));
        QVERIFY(!ItemExists(dir.filePath("*.txt")));  // wildcards are never expanded
        QVERIFY(!ItemExists(""));
        // The root is the edge case of ignoring a closing slash: without it nothing would be left,
        // and an empty path does not exist according to the check above.
        QVERIFY(ItemExists("/"));
    }

    void okToWrite_data() {
        QTest::addColumn<QString>("relative");  // below the temp folder; "" = empty path
        QTest::addColumn<bool>("quiet");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<QString>("message");  // start of the message shown, if any
        QTest::newRow("folder") << "ok" << false << true << "";
        // The file does not exist yet, so the answer has to come from the folder "ok" that would
        // hold it.
        QTest::newRow("file path tests its folder") << "ok/new file.txt" << false << true << "";
        // A dot in the last part does not make it a file name: "jo.smith" exists as a folder and
        // is tested as one. The next row has the same folder with a file name after it.
        QTest::newRow("dotted folder itself") << "jo.smith" << false << true << "";
        QTest::newRow("file in dotted folder") << "jo.smith/notes.txt" << false << true << "";
        QTest::newRow("missing folder")
            << "missing/x.txt" << false << false
            << "Parlara couldn't find the folder you are trying to write to in \n";
        QTest::newRow("missing quiet") << "missing/x.txt" << true << false << "";
        QTest::newRow("missing folder with slash")
            << "ok/missing/" << false << false
            << "Parlara couldn't find the folder you are trying to write to in \n";
        // An empty path is refused without a message even though quiet is false, unlike a missing
        // folder.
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
        // filePath("") would give the temporary folder itself, which can be written to, so the
        // empty row has to pass an empty string of its own.
        const QString path = relative.isEmpty() ? QString() : dir.filePath(relative);
        ScopedDialogs seam;
        QCOMPARE(OkToWrite(path, quiet), expected);
        if (message.isEmpty()) {
            QVERIFY(seam->shown.empty());
        } else {
            // The size is checked before the first element is read, and it also shows that one
            // refusal gives one message and not several.
            QCOMPARE(seam->shown.size(), size_t(1));
            QCOMPARE(seam->shown[0].title, QString("Parlara file problem"));
            QCOMPARE(seam->shown[0].icon, MsgIcon::Exclamation);
            // The message ends with the path as it was passed in, file name included, and not with
            // the folder that was looked for.
            QCOMPARE(seam->shown[0].text, message + path);
        }
        // The probe file never stays behind.
        QCOMPARE(QDir(dir.filePath("ok")).entryList(QDir::Files).size(), 0);
        // Both existing folders are looked at, since a row may have tested either of them; the
        // fresh folder per row means that nothing can be left over from an earlier one.
        QCOMPARE(QDir(dir.filePath("jo.smith")).entryList(QDir::Files).size(), 0);
    }

    void okToWriteReadOnlyFolder() {
        QTemporaryDir dir;
        // QTemporaryDir gives access to its owner alone, so another user could not even reach the
        // locked folder inside it, and the test would meet the wrong refusal.
        test::openToAll(dir.path());
        const QString locked = dir.filePath("locked");
        QDir().mkpath(locked);
        test::makeReadOnly(locked);
        // 1: quiet says nothing; 2: loud names the folder; 0: both as expected.
        int result = test::runUnprivileged([&] {
            ScopedDialogs seam;
            // This call names a file in the folder and the next one the folder itself without a
            // slash, so both ways of naming it are refused. The expected message has the folder
            // with a slash added at its end.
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
        // The two calls so far, one that succeeds and one with an empty path, must leave no
        // message. Checking here keeps the list at exactly one entry for the missing file below.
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
        // What follows the last slash is taken as a file name: "one/two" needs the folder "one"
        // and leaves "two" unmade, while "one/two/" in the next row makes both.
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
        // The destination already has a folder of the same name, with one file that the source
        // also has and one that it lacks, so that replacing and keeping can be told apart.
        touch(dir.filePath("dest/Park.storypics/01.gif"), "old");
        touch(dir.filePath("dest/Park.storypics/kept.bmp"), "kept");
        // The link holds the relative name "01.gif", so it points to whatever file of that name
        // lies beside it.
        QFile::link("01.gif", dir.filePath("src/Park.storypics/link.gif"));

        // The folder lands inside "dest" under its own name. The slash after the source does not
        // change that: its contents are not spread directly into "dest".
        QVERIFY(CopyFolder(dir.filePath("src/Park.storypics/"), dir.filePath("dest")));
        auto read = [&](const QString& rel) {
            QFile f(dir.filePath(rel));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
        };
        QCOMPARE(read("dest/Park.storypics/01.gif"), QByteArray("new"));
        QCOMPARE(read("dest/Park.storypics/hidden/02.jpg"), QByteArray("hidden"));
        QCOMPARE(read("dest/Park.storypics/kept.bmp"), QByteArray("kept"));
        // symLinkTarget gives a full path. The copied link leads to the 01.gif beside it in the
        // destination, which shows that its relative text was kept and that it does not point back
        // into the source.
        QCOMPARE(QFile::symLinkTarget(dir.filePath("dest/Park.storypics/link.gif")),
                 dir.filePath("dest/Park.storypics/01.gif"));
        QVERIFY(QFileInfo(dir.filePath("dest/Park.storypics/link.gif")).isSymLink());

        // The destination has to exist beforehand; a missing one is refused and is not created
        // along the way.
        QVERIFY(!CopyFolder(dir.filePath("src/Park.storypics"), dir.filePath("absent")));
        QVERIFY(!QFileInfo::exists(dir.filePath("absent")));
    }

    // A folder copied into itself or below itself would copy its own copy: refused, untouched.
    void copyFolderIntoItself_data() {
        QTest::addColumn<QString>("destination");
        QTest::newRow("itself") << "sets/Park.storypics";
        QTest::newRow("itself, trailing slash") << "sets/Park.storypics/";
        QTest::newRow("own sub-folder") << "sets/Park.storypics/hidden";
        // "link" leads to Park.storypics, so "link/hidden" is the source's own sub-folder although
        // the two paths share no such beginning. Comparing the paths as text would miss it; links
        // have to be followed first.
        QTest::newRow("through a link") << "link/hidden";
    }
    void copyFolderIntoItself() {
        QFETCH(QString, destination);
        QTemporaryDir dir;
        touch(dir.filePath("sets/Park.storypics/01.gif"), "pic");
        touch(dir.filePath("sets/Park.storypics/hidden/02.gif"), "hidden");
        QFile::link(dir.filePath("sets/Park.storypics"), dir.filePath("link"));
        QVERIFY(!CopyFolder(dir.filePath("sets/Park.storypics"), dir.filePath(destination)));
        // The listing is compared after the refusal, because a copy that started and then gave up
        // would leave an extra entry here or in "hidden".
        QCOMPARE(QDir(dir.filePath("sets/Park.storypics"))
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{"01.gif", "hidden"}));
        QCOMPARE(QDir(dir.filePath("sets/Park.storypics/hidden"))
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"02.gif"});
        // A sibling whose name merely starts the same is a fair destination.
        QDir().mkpath(dir.filePath("sets/Park.storypics2"));
        // "Park.storypics2" begins with the whole text of the source path, so a comparison that
        // ignored the slash between folder names would refuse it wrongly.
        QVERIFY(
            CopyFolder(dir.filePath("sets/Park.storypics"), dir.filePath("sets/Park.storypics2")));
    }

    void renameNeverReplaces() {
        QTemporaryDir dir;
        touch(dir.filePath("a"), "A");
        touch(dir.filePath("b"), "B");
        QString why;
        QVERIFY(!RenameNoReplace(dir.filePath("a"), dir.filePath("b"), &why));
        QVERIFY(!why.isEmpty());
        // The return value alone would not show that the existing file survived, so its contents
        // are read back too.
        QFile b(dir.filePath("b"));
        QVERIFY(b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), QByteArray("B"));
        // The reason is optional: this call leaves the pointer out.
        QVERIFY(RenameNoReplace(dir.filePath("a"), dir.filePath("c")));
        QVERIFY(!QFileInfo::exists(dir.filePath("a")));
    }

    void atomicWriteReplacesWhole() {
        QTemporaryDir dir;
        const QString path = dir.filePath("parlara.options");
        // The old contents are far longer than the new ones. If the file were overwritten without
        // being cut, the tail of the 5000 letters would follow the new text and the comparison
        // below would fail.
        touch(path, QByteArray(5000, 'o'));
        QVERIFY(WriteFileAtomically(path, "short\r\n"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("short\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);  // nothing left beside it
        QString why;
        // The missing parent folder is not created; the write fails and gives a reason.
        QVERIFY(!WriteFileAtomically(dir.filePath("no/such/folder/x"), "x", &why));
        QVERIFY(!why.isEmpty());
    }

    // A file written only where none is: never over one another computer wrote meanwhile.
    void newFileNeverReplaces() {
        QTemporaryDir dir;
        const QString path = dir.filePath("parlara.options");
        QVERIFY(WriteNewFile(path, "defaults\r\n"));
        QCOMPARE(test::readFile(path), QByteArray("defaults\r\n"));
        QString why;
        QVERIFY(!WriteNewFile(path, "other\r\n", &why));
        QVERIFY(!why.isEmpty());
        // The second write had other contents, so this comparison would show any part of it that
        // reached the file.
        QCOMPARE(test::readFile(path), QByteArray("defaults\r\n"));
    }

    // Renames and removals refused while another handle holds the file are tried again for a
    // moment; other refusals count at once.
    void busyIsTriedAgain_data() {
        QTest::addColumn<int>("busyTimes");  // -1: busy for good
        QTest::addColumn<int>("otherError");
        QTest::addColumn<bool>("done");
        QTest::newRow("busy twice") << 2 << 0 << true;
        QTest::newRow("busy for good") << -1 << 0 << false;
        QTest::newRow("refused") << 0 << EACCES << false;
    }
    void busyIsTriedAgain() {
        QFETCH(int, busyTimes);
        QFETCH(int, otherError);
        QFETCH(bool, done);
        int calls = 0;
        const bool result = RetryWhileBusy([&] {
            ++calls;
            // With busyTimes 2, calls 1 and 2 fail with EBUSY and call 3 succeeds. With -1 this
            // branch is taken on each call, so giving up is left to RetryWhileBusy.
            if (busyTimes < 0 || calls <= busyTimes) {
                errno = EBUSY;
                return false;
            }
            if (otherError != 0) {
                errno = otherError;
                return false;
            }
            return true;
        });
        QCOMPARE(result, done);
        // Two busy answers make three calls. The row with EACCES has busyTimes 0 and so expects a
        // single call, which shows that this error is not retried.
        if (busyTimes >= 0) QCOMPARE(calls, busyTimes + 1);
        if (busyTimes < 0) {
            // How many attempts are made before giving up is left open; the test asks just for
            // more than three, and for errno still telling why the last one failed.
            QVERIFY(calls > 3);
            QCOMPARE(errno, EBUSY);
        }
        if (otherError != 0) QCOMPARE(errno, otherError);
    }

    // A folder where the rename over the old file is refused (a sticky shared folder whose file
    // belongs to another user but may be written by all): the file is written in place.
    void atomicWriteWhereRenameRefused() {
        QTemporaryDir dir;
        const QString path = dir.filePath("parlara.options");
        touch(path, QByteArray(5000, 'o'));
        // These flags are hexadecimal, one digit each for owner, user, group and others, where 4
        // is read and 2 is write.
        QFile::setPermissions(path, QFile::Permissions(0x6666));  // rw for all
        // The leading 1 is the sticky bit: anyone may create files in the folder, but an ordinary
        // user who owns neither the folder nor the file may not rename over it or remove it. The
        // 777 also lets other users into the folder, which QTemporaryDir had closed to them.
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
        // Hidden files are listed as well, so a temporary file with a name starting with a dot
        // would also be counted. A single entry means that the attempt to rename left nothing
        // behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // Reading settings files: regular files only, never blocking on a FIFO.
    void readRegularFile() {
        QTemporaryDir dir;
        touch(dir.filePath("plain"), "0123456789");
        // Nothing ever opens this FIFO for writing, so an ordinary blocking open for reading would
        // wait forever and hang the test.
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0644) == 0);
        QByteArray got;
        int err = 0;
        // The limit cuts the result and is not an error: with 4, the ten bytes give "0123" and the
        // call still succeeds. A limit above the file's size, as in the next read, gives the whole
        // file.
        QVERIFY(ReadRegularFile(dir.filePath("plain"), &got, 4, &err));
        QCOMPARE(got, QByteArray("0123"));
        QVERIFY(ReadRegularFile(dir.filePath("plain"), &got, 100, &err));
        QCOMPARE(got, QByteArray("0123456789"));
        // The name "." stands for the temporary folder itself, so a FIFO and a folder are both
        // refused with the same error.
        for (const char* name : {"fifo", "."}) {
            QVERIFY(!ReadRegularFile(dir.filePath(name), &got, 100, &err));
            QCOMPARE(err, EINVAL);
        }
        QVERIFY(!ReadRegularFile(dir.filePath("gone"), &got, 100, &err));
        QCOMPARE(err, ENOENT);
        // The buffer held ten bytes after the last good read. Finding it empty shows that old
        // contents are not left in place for a caller who overlooks the failure.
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
        // This disc lies under /media like the stick below, yet gets 5 and not 2: its file system
        // type outweighs the place where it is mounted.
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
        // The third field, the mount's source, is the same "none" in each row, so the type has to
        // follow from the mount point and the file system alone.
        QCOMPARE(platform::MountType({mountPoint, fsType, "none"}), type);
    }

    void parseMountInfo() {
        // The first line has the optional field "shared:1" before the lone dash and the others
        // have none, so the file system type cannot be found by counting fields from the start; it
        // is the first field after the dash. A space in a mount point is written as the octal
        // escape \040.
        const QString text =
            "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
            "30 22 0:40 / /mnt/My\\040Share rw - cifs //server/share rw\n"
            "31 22 0:5 / /proc rw - proc proc rw\n";
        const auto mounts = platform::ParseMountInfo(text);
        QCOMPARE(mounts.size(), 3);
        QCOMPARE(mounts[1].mountPoint, QString("/mnt/My Share"));
        QCOMPARE(mounts[1].fsType, QString("cifs"));
        QCOMPARE(platform::MountOf(mounts, "/mnt/My Share/speech")->fsType, QString("cifs"));
        // The path starts with the text "/mnt/My Share" but is not inside that mount. A match has
        // to end at a slash or at the end of the path, so this one falls back to the root's ext4.
        QCOMPARE(platform::MountOf(mounts, "/mnt/My Sharedstuff")->fsType, QString("ext4"));
        QVERIFY(!platform::IsStorage(mounts[2]));
    }

    // A path's drive is the mount that holds it, whether or not the path is a mount point.
    void driveTypeOfHoldingMount_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("type");
        QTest::newRow("mount point") << "/mnt/My Share" << 4;
        // Both "/" and "/mnt/My Share" hold this path, and the deeper mount decides: 4 for the
        // share, not 3 for the root.
        QTest::newRow("inside a share") << "/mnt/My Share/speech/Holiday.story" << 4;
        QTest::newRow("inside a stick") << "/media/jo/STICK/sets" << 2;
        QTest::newRow("on the root") << "/home/jo/parlara" << 3;
        // The path need not exist and may end in a slash, so the type of a folder can be asked for
        // before the folder is made.
        QTest::newRow("not yet there") << "/home/jo/new folder/" << 3;
    }
    void driveTypeOfHoldingMount() {
        QFETCH(QString, path);
        QFETCH(int, type);
        const auto mounts = platform::ParseMountInfo(
            "22 1 8:1 / / rw - ext4 none rw\n"
            "30 22 0:40 / /mnt/My\\040Share rw - cifs //server/share rw\n"
            "31 22 8:17 / /media/jo/STICK rw - vfat none rw\n");
        QCOMPARE(platform::DriveTypeOf(mounts, path), type);
        // With no mounts at all there is no root to fall back on, and the answer is 1, which
        // differs from the 0 of a pseudo file system.
        QCOMPARE(platform::DriveTypeOf({}, path), 1);  // no mount holds it
    }

    // The same on this machine: a folder deep in the temporary folder has its mount's type.
    void driveTypeHere() {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("a/b");
        const QString deep = dir.filePath("a/b");
        const QString drive = DriveOf(deep);
        QVERIFY(!drive.isEmpty());
        QVERIFY(drive != deep);
        // The type is compared with that of the holding mount and not with a fixed number, since
        // the temporary folder may be on a disk on one machine and in memory on another.
        QCOMPARE(DriveType(deep), DriveType(drive));
        QVERIFY(DriveType(deep) != 1);
        QVERIFY(DriveType(deep + "/") != 1);
        // A path of spaces names no drive and gives 0, not the 1 of a path that no mount holds.
        QCOMPARE(DriveType("  "), 0);
    }

    // Only storage a user could pick: nothing under /sys or /proc, no pseudo terminals.
    void driveListSkipsSystemTrees() {
        const auto mounts = platform::ParseMountInfo(
            "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
            "23 22 0:5 / /proc rw - proc proc rw\n"
            "24 22 0:6 / /sys rw - sysfs sysfs rw\n"
            "25 24 0:7 / /sys/fs/cgroup rw - tmpfs tmpfs rw\n"
            "26 23 0:8 / /proc/sys/fs/binfmt_misc rw - autofs systemd-1 rw\n"
            "27 22 0:9 / /dev/pts rw - devpts devpts rw\n"
            "28 22 0:10 / /dev/shm rw - tmpfs tmpfs rw\n"
            "29 22 8:17 / /media/jo/STICK rw - vfat /dev/sdb1 rw\n"
            "30 22 8:17 / /media/jo/STICK rw - vfat /dev/sdb1 rw\n");
        // The cgroup mount is tmpfs, just like /dev/shm, but is left out because it lies under
        // /sys, so the file system type alone does not decide. The stick is mounted twice at the
        // same place and is listed once.
        QCOMPARE(platform::DriveRoots(mounts), (QStringList{"/", "/dev/shm", "/media/jo/STICK"}));
        // The same rule is checked on the mounts of the machine running the test, where the full
        // list cannot be known beforehand; the root is the one entry that can be expected.
        for (const QString& root : DriveList().split('\n')) {
            QVERIFY2(!root.startsWith("/sys") && !root.startsWith("/proc") &&
                         !root.startsWith("/dev/pts"),
                     qPrintable(root));
        }
        QVERIFY(DriveList().split('\n').contains("/"));
    }

    void specialFolderEndsWithSlash() {
        QTemporaryDir home;
        QDir(home.path()).mkpath("Documents");
        const QByteArray oldHome = qgetenv("HOME");
        // HOME and the configuration folder both move into the temporary folder, so that the
        // user's own folder settings cannot change the result.
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
        const QString docs = SpecialFolder(5);
        // The value is put back before the comparison, so that a failure cannot leave later tests
        // with a home folder that has been deleted.
        qputenv("HOME", oldHome);
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(docs, home.path() + "/Documents/");
    }

    // The desktop's opener gets the path as one argument, whatever it holds; an opener that
    // finds nothing to show the folder with says so by its exit code, and that is a failure.
    // One still busy after a moment has started a file manager: that is success.
    void shellOpenTellsWhetherItOpened_data() {
        QTest::addColumn<QByteArray>("ending");
        QTest::addColumn<bool>("opened");
        QTest::newRow("opened") << QByteArray("exit 0") << true;
        QTest::newRow("no program to open it with") << QByteArray("exit 3") << false;
        QTest::newRow("the opening failed") << QByteArray("exit 4") << false;
        QTest::newRow("a file manager that stays") << QByteArray("sleep 5; exit 0") << true;
    }
    void shellOpenTellsWhetherItOpened() {
        QFETCH(QByteArray, ending);
        QFETCH(bool, opened);
        QTemporaryDir bin;
        const QString opener = bin.filePath("xdg-open");
        touch(opener, "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.args\"\n" + ending + "\n");
        QVERIFY(
            QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // Were it read by a shell, it would make the file "x".
        const QString folder =
            bin.filePath("a \"folder\"; $(touch " + bin.filePath("x") + ") & more");
        // The name contains the full path of "x", slashes included, so this makes a chain of
        // nested folders and not a single one.
        QDir().mkpath(folder);
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8());  // never the real opener in a test
        QElapsedTimer clock;
        clock.start();
        const bool result = ShellOpen(folder);
        qputenv("PATH", oldPath);
        QCOMPARE(result, opened);
        QVERIFY(clock.elapsed() < 4000);
        const auto given = [&opener] {
            QFile f(opener + ".args");
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        };
        // ShellOpen may return while the opener is still at work, so the file is read again until
        // it matches or the time runs out; until it exists, the reading gives an empty string.
        QTRY_COMPARE(given(), folder + "|");
        QVERIFY(!QFile::exists(bin.filePath("x")));
    }

    // A file's text or name as a message quotes it: what is invisible or turns the text around
    // is written out, everything else (other scripts, accents, emoji) is left as it is.
    void shownText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "Łukasz's trip.story"
                               << "Łukasz's trip.story";
        // The emoji takes two UTF-16 units, as the tag character below does, but stays as it is:
        // what counts is the character and not whether it needs a pair.
        QTest::newRow("other scripts")
            << QString::fromUtf8("Привет مرحبا 😀") << QString::fromUtf8("Привет مرحبا 😀");
        QTest::newRow("right-to-left override")
            << QString::fromUtf8("ann\u202Evaw.exe") << "ann<U+202E>vaw.exe";
        QTest::newRow("isolates and marks") << QString::fromUtf8("a\u2067b\u2069\u200Fc\u061C")
                                            << "a<U+2067>b<U+2069><U+200F>c<U+061C>";
        QTest::newRow("zero-width")
            << QString::fromUtf8("Fr\u200Bench\u2060\uFEFF") << "Fr<U+200B>ench<U+2060><U+FEFF>";
        // Line breaks and tabs are written out as well, so a file's text cannot start a new line
        // in a message. U+0085 is added as a QChar because the byte 0x85 by itself is not valid
        // UTF-8.
        QTest::newRow("controls") << QString("a\nb\rc\td\x1B[2J\x7F") + QChar(0x85)
                                  << "a<U+000A>b<U+000D>c<U+0009>d<U+001B>[2J<U+007F><U+0085>";
        QTest::newRow("line separator") << QString::fromUtf8("a\u2028b") << "a<U+2028>b";
        // QString stores this character as the pair DB40 DC41, which has to be joined before it is
        // written out: one mark with five digits is expected, not two with four.
        QTest::newRow("tag characters") << QString::fromUcs4(U"x\U000E0041") << "x<U+E0041>";
        // D800 is the first half of a pair, but the "x" after it is no second half. The lone half
        // is written out and the "x" is kept, not swallowed as its partner.
        QTest::newRow("half a pair") << QString(QChar(0xD800)) + "x"
                                     << "<U+D800>x";
    }
    void shownText() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(ShownText(text), shown);
    }
};

// The class with Q_OBJECT is defined in this .cpp and not in a header, so the generated moc code
// has to be included after it.
QTEST_MAIN(FilesTest)
#include "test_files.moc"
