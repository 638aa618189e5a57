// A pupil's home folder on the school's share (a roaming home), the same account logged in on two
// computers at once: the drafts of typing and the recordings kept when a folder went away are
// each computer's own, and nothing of one overwrites the other. Checked on the server.
#include <QDir>
#include <QProcess>
#include <QtTest>

#include "recording/KeptRecordings.h"
#include "support/SmbShare.h"
#include "support/TestEnv.h"

using namespace parlara;

namespace {

QStringList linesOf(const QByteArray& output, const QByteArray& word) {
    QStringList out;
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith(word + " ")) out << QString::fromUtf8(line.mid(word.size() + 1));
    }
    return out;
}

}  // namespace

class TestRoamingHome : public QObject {
    Q_OBJECT

    std::unique_ptr<test::SmbShare> share_;

    QString home() const { return share_->path() + "/home/pupil"; }
    QString serverHome() const { return share_->serverFolder() + "/home/pupil"; }

    std::unique_ptr<QProcess> actor(int computer, const QStringList& args) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home());
        env.insert("XDG_DATA_HOME", home() + "/.local/share");
        return share_->start(computer, PARLARA_ROAMING_ACTOR, args, env);
    }
    static QByteArray finish(QProcess& p) {
        if (!p.waitForFinished(60000)) p.kill();
        p.waitForFinished(5000);
        return p.readAll();
    }
    static QString soon() { return QString::number(QDateTime::currentMSecsSinceEpoch() + 1500); }

  private slots:
    void initTestCase() {
        share_ = std::make_unique<test::SmbShare>(2);
        PARLARA_REQUIRE_SHARE(*share_);
        QVERIFY(QDir().mkpath(serverHome() + "/.local/share"));
    }
    void cleanupTestCase() { share_.reset(); }

    // Both computers type into the same recording's draft at once, many times over: each reads
    // back its own last text, and the server holds both.
    void draftsOfTwoComputers() {
        const QString recording = "/mnt/school/parlara saved speech/Trip.story";
        auto first = actor(1, {"type", recording, "60", "first"});
        auto second = actor(2, {"type", recording, "60", "second"});
        const QByteArray one = finish(*first), two = finish(*second);
        QCOMPARE(linesOf(one, "DRAFT"), QStringList{"first 59"});
        QCOMPARE(linesOf(two, "DRAFT"), QStringList{"second 59"});
        QVERIFY2(!one.contains("FAILED") && !two.contains("FAILED"), (one + two).constData());
        const QString drafts = serverHome() + "/.local/share/parlara/typing drafts";
        QStringList texts;
        for (const QString& name : QDir(drafts).entryList({"*.txt"}, QDir::Files)) {
            texts << QString::fromUtf8(test::readFile(drafts + "/" + name));
        }
        texts.sort();
        QCOMPARE(texts, (QStringList{"first 59", "second 59"}));
    }

    // Both computers keep a recording of the same name at the same moment, then both start at
    // the same moment: two folders, each with its own sound, each listed once in all.
    void keptRecordingsOfTwoComputers() {
        const QString at = soon();
        auto first = actor(1, {"keep", "Sam", "first", at});
        auto second = actor(2, {"keep", "Sam", "second", at});
        const QStringList kept = linesOf(finish(*first), "KEPT") + linesOf(finish(*second), "KEPT");
        QCOMPARE(kept.size(), 2);
        QVERIFY(kept[0] != kept[1]);
        for (int i = 0; i < 2; ++i) {
            const QString onServer = share_->serverFolder() + kept[i].mid(share_->path().size());
            // The sound is named after its kept folder ("Sam kept on <computer>").
            const QString sound = onServer + "/" + parlara::KeptName("Sam") + ".wav";
            QCOMPARE(test::readFile(sound).left(5), QByteArray("RIFF "));
            QCOMPARE(test::readFile(sound).mid(5), QByteArray(i == 0 ? "first" : "second"));
        }
        const QString when = soon();
        auto listOne = actor(1, {"list", when});
        auto listTwo = actor(2, {"list", when});
        QStringList listed =
            linesOf(finish(*listOne), "LISTED") + linesOf(finish(*listTwo), "LISTED");
        listed.sort();
        QStringList expected = kept;
        expected.sort();
        QCOMPARE(listed, expected);
    }
};

QTEST_MAIN(TestRoamingHome)
#include "test_roaming_home.moc"
