// The drafts of typing: regular files of the program's own folder, never read or written through
// a link, read only up to their bound, replaced atomically.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "playback/TypingDrafts.h"
#include "support/TestEnv.h"

using namespace parlara;
using test::readFile;
using test::writeFile;

class TestTypingDrafts : public QObject {
    Q_OBJECT

    QTemporaryDir data;
    const QString recording = "/school/parlara saved speech/Ann.story";

  private slots:
    void initTestCase() { qputenv("XDG_DATA_HOME", data.path().toUtf8()); }
    void cleanup() {
        QDir(data.path() + "/parlara").removeRecursively();
        QDir(data.path() + "/teacher").removeRecursively();
    }

    void keptAndPutBack() {
        QVERIFY(!drafts::Load(recording));
        QVERIFY(drafts::Keep(recording, "Once upon a time\ncafé „quote“"));
        QCOMPARE(drafts::Load(recording), QString("Once upon a time\ncafé „quote“"));
        QVERIFY(drafts::Keep(recording, "The end"));
        QCOMPARE(drafts::Load(recording), QString("The end"));
        // Private to the pupil, and nothing left beside it from the atomic replacement.
        QCOMPARE(QFileInfo(drafts::PathFor(recording)).permissions() & 0x0077, 0);
        QCOMPARE(QDir(drafts::Folder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        drafts::Clear(recording);
        QVERIFY(!QFile::exists(drafts::PathFor(recording)));
        QVERIFY(drafts::Keep(recording, "again"));
        QVERIFY(drafts::Keep(recording, ""));  // an empty text removes the draft
        QVERIFY(!QFile::exists(drafts::PathFor(recording)));
    }

    // Each computer keeps its own draft (a home folder on the school's share is the same on
    // every computer). One kept before drafts were named by computer is still put back; without
    // either, the newest draft of another computer; keeping and clearing touch this computer's.
    void draftsOfOtherComputers() {
        const QString mine = QFileInfo(drafts::PathFor(recording)).fileName();
        const QString key = mine.section('.', 0, 0);
        QVERIFY(mine.startsWith(key + ".") && mine.endsWith(".txt") && mine != key + ".txt");
        const QString folder = drafts::Folder();
        writeFile(folder + "/" + key + ".room2-pc.txt", "older, elsewhere");
        writeFile(folder + "/" + key + ".room3-pc.txt", "newest, elsewhere");
        QFile older(folder + "/" + key + ".room2-pc.txt");
        QVERIFY(older.open(QIODevice::ReadWrite));
        QVERIFY(older.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                  QFileDevice::FileModificationTime));
        older.close();
        QCOMPARE(drafts::Load(recording), QString("newest, elsewhere"));
        writeFile(folder + "/" + key + ".txt", "before names");
        QCOMPARE(drafts::Load(recording), QString("before names"));
        QVERIFY(drafts::Keep(recording, "mine"));
        QCOMPARE(drafts::Load(recording), QString("mine"));
        drafts::Clear(recording);
        QCOMPARE(test::entries(folder),
                 (QStringList{key + ".room2-pc.txt", key + ".room3-pc.txt"}));
        QCOMPARE(readFile(folder + "/" + key + ".room3-pc.txt"), QByteArray("newest, elsewhere"));
    }

    // Whatever stands at a draft's place is never read; keeping the typing replaces that name
    // itself (or is refused), and what a link pointed at stays untouched.
    void hostileDrafts_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("keepable");
        QTest::newRow("link to the teacher's notes") << "link" << true;
        QTest::newRow("link to /dev/zero") << "zero" << true;
        QTest::newRow("larger than any typing") << "large" << true;
        QTest::newRow("a folder") << "folder" << false;
        QTest::newRow("the drafts' folder is a link") << "folder link" << false;
    }
    void hostileDrafts() {
        QFETCH(QString, kind);
        QFETCH(bool, keepable);
        const QString notes = data.path() + "/teacher/notes.txt";
        const QString draft = drafts::PathFor(recording);
        const QByteArray secret = "Marks for Tuesday: Ann 4, Tom 2";
        writeFile(notes, secret);
        QDir().mkpath(drafts::Folder());
        if (kind == "link") QVERIFY(QFile::link(notes, draft));
        if (kind == "zero") QVERIFY(QFile::link("/dev/zero", draft));
        if (kind == "large") {
            writeFile(draft, "x");
            QVERIFY(QFile::resize(draft, drafts::kLargestDraftBytes + 1));
        }
        if (kind == "folder") QVERIFY(QDir().mkpath(draft));
        if (kind == "folder link") {
            QVERIFY(QDir(drafts::Folder()).removeRecursively());
            QVERIFY(QFile::link(QFileInfo(notes).path(), drafts::Folder()));
            QVERIFY(
                QFile::copy(notes, QFileInfo(notes).path() + "/" + QFileInfo(draft).fileName()));
        }

        QVERIFY(!drafts::Load(recording));
        QCOMPARE(drafts::Keep(recording, "My story"), keepable);
        QCOMPARE(readFile(notes), secret);
        if (keepable) {
            QVERIFY(!QFileInfo(draft).isSymLink());
            QCOMPARE(readFile(draft), QByteArray("My story"));
            QCOMPARE(drafts::Load(recording), QString("My story"));
        }
        if (kind == "folder link") {
            QCOMPARE(readFile(QFileInfo(notes).path() + "/" + QFileInfo(draft).fileName()), secret);
        }
        drafts::Clear(recording);
        QCOMPARE(readFile(notes), secret);
        QVERIFY(QFile::exists("/dev/zero"));
    }
};

QTEST_GUILESS_MAIN(TestTypingDrafts)
#include "test_typing_drafts.moc"
