// The player's rules as plain functions: whole seconds of the play position, reading the timing
// file, following the pictures tick by tick, and the key table.
#include <QtTest>

#include "core/RecordingFolder.h"
#include "playback/StoryFollower.h"
#include "support/TestEnv.h"

using namespace parlara;

namespace {

// The entries shown over a run of ticks at the given positions (ms); -1 where nothing changed.
QList<int> follow(const QStringList& fields, int pictures, const QList<qint64>& ticks) {
    // A fresh follower for each call, so no position carries over from one data row to the next.
    PictureFollower f;
    f.reset(fields);
    // Until firstShown() is called, due() reports nothing however late the tick, so leaving this
    // out would turn every result into -1.
    f.firstShown();
    QList<int> shown;
    for (qint64 ms : ticks) {
        const std::optional<int> entry = f.due(ms);
        // The follower knows only the times, not how many pictures exist, so the bound is checked
        // here. With 2 pictures, entry 1 stays 1 while entry 2 becomes 102.
        shown << (entry ? (*entry < pictures ? *entry : 100 + *entry) : -1);
        // Confirming the entry moves the follower on to the next one; without it the same entry
        // would be due again at the following tick. Entries past the picture list are confirmed
        // too, which is why 102 can be followed by 103.
        if (entry) f.after(true);
    }
    return shown;
}

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data supplies the rows for
// the slot of the same name without that ending, so the two must be renamed together.
class TestStoryFollower : public QObject {
    Q_OBJECT

  private slots:
    // Halves go to the even second: 2.5 gives 2 but 3.5 gives 4. The timing rows further down
    // depend on this.
    void playSecond() {
        QCOMPARE(PlaySecond(2500), 2);
        QCOMPARE(PlaySecond(3500), 4);
        QCOMPARE(PlaySecond(1499), 1);
        QCOMPARE(PlaySecond(0), 0);
    }

    void readTiming_data() {
        QTest::addColumn<QByteArray>("contents");  // "<none>": no timing file
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("error");  // -1 missing
        QTest::addColumn<bool>("damaged");
        // The expected fields match the line cut at its spaces, with the empty pieces at both ends
        // read as "0". The closing "0" comes after 30 and still isn't damage, so the rising order
        // doesn't apply to it.
        QTest::newRow("three pictures")
            << QByteArray(" 12.345 30 \r\n") << QStringList{"0", "12.345", "30", "0"} << 0 << false;
        QTest::newRow("one picture") << QByteArray(" \r\n") << QStringList{"0", "0"} << 0 << false;
        QTest::newRow("no file") << QByteArray("<none>") << QStringList{} << -1 << false;
        // An empty file differs from a missing one: it yields a single field and error 9, and
        // isn't reported as damage.
        QTest::newRow("empty file") << QByteArray("") << QStringList{"0"} << 9 << false;
        QTest::newRow("field 1 not a number")
            << QByteArray(" soon 30 \r\n") << QStringList{"0", "soon", "30", "0"} << 0 << true;
        // A day has 86400 seconds, so 86401 is the first whole second past the limit.
        QTest::newRow("field 1 beyond a day")
            << QByteArray(" 86401 \r\n") << QStringList{"0", "86401", "0"} << 0 << true;
        // Text after a leading number is tolerated, so "12.5s" passes where "soon" does not.
        QTest::newRow("field 1 with a leading number")
            << QByteArray(" 12.5s 30 \r\n") << QStringList{"0", "12.5s", "30", "0"} << 0 << false;
        QTest::newRow("later field not a number")
            << QByteArray(" 2 x \r\n") << QStringList{"0", "2", "x", "0"} << 0 << true;
        // 3 follows 9, so the times stop rising even though each one is a valid number.
        QTest::newRow("a later time earlier")
            << QByteArray(" 2 9 3 \r\n") << QStringList{"0", "2", "9", "3", "0"} << 0 << true;
    }
    void readTiming() {
        QFETCH(QByteArray, contents);
        QFETCH(QStringList, fields);
        QFETCH(int, error);
        QFETCH(bool, damaged);
        test::TempAppFolder dir(false);
        // The picture makes the story folder exist in every row, so "no file" tests a missing
        // timing file and not a missing folder.
        dir.write("r.story/picture01.jpg", "x");
        if (contents != "<none>") dir.write("r.story/timing", contents);
        const StoryTiming t = ReadStoryTiming(dir.file("r.story"));
        QCOMPARE(t.missing, error == -1);
        // The number is compared only when a file was there; for a missing one the test leaves it
        // open.
        if (error >= 0) QCOMPARE(t.errorNumber, error);
        QCOMPARE(t.fields, fields);
        QCOMPARE(t.damage, damaged ? TimingDamage(fields) : QString());
        // Guards the comparison above, which would also pass in a damaged row if TimingDamage()
        // returned an empty text.
        QCOMPARE(t.damage.isEmpty(), !damaged);
        QCOMPARE(t.ok(), error == 0 && !damaged);
    }

    void unreadableTiming() {
        test::TempAppFolder dir(false);
        // The name exists but can't be read as a file, so it must come back as an error and not as
        // missing.
        QDir().mkpath(dir.file("r.story/timing"));  // a folder where the file should be
        const StoryTiming t = ReadStoryTiming(dir.file("r.story"));
        QVERIFY(!t.missing);
        QCOMPARE(t.errorNumber, 75);
    }

    // Entries shown at each tick; 100 + entry: a time past the picture list's end (nothing
    // shown); -1: no change at that tick.
    void picturesFollowTheSound_data() {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("pictures");
        QTest::addColumn<QList<qint64>>("ticks");
        QTest::addColumn<QList<int>>("shown");
        // Rounded to whole seconds these fall due at 2, 4 and 12. Entry 0 is the picture already
        // showing, and the closing "0" is never due, even at 40000.
        const QStringList line{"0", "2.5", "3.5", "12.345", "0"};  // " 2.5 3.5 12.345 "
        QTest::newRow("each at its second")
            << line << 4 << QList<qint64>{1000, 2000, 3000, 4000, 11000, 12000, 13000, 40000}
            << QList<int>{-1, 1, -1, 2, -1, 3, -1, -1};
        // 2499 ms rounds to second 2 and brings entry 1. 3499 ms is still second 3, and 3500 ms
        // rounds up to 4, which brings entry 2.
        QTest::newRow("halves round to even")
            << line << 4 << QList<qint64>{1499, 2499, 3499, 3500} << QList<int>{-1, 1, -1, 2};
        // All three times have passed at 20000 ms, yet each tick hands out one entry, so a late
        // follower catches up without skipping a picture.
        QTest::newRow("one change per tick when late")
            << line << 4 << QList<qint64>{20000, 20000, 20000, 20000} << QList<int>{1, 2, 3, -1};
        QTest::newRow("fewer pictures than times")
            << line << 2 << QList<qint64>{2000, 4000, 12000, 13000} << QList<int>{1, 102, 103, -1};
        QTest::newRow("one picture") << QStringList{"0", "0"} << 1 << QList<qint64>{0, 1000, 60000}
                                     << QList<int>{-1, -1, -1};
        // "x" holds nothing back: entry 2 comes at the tick after entry 1. Entry 3 still waits for
        // its own second 9.
        QTest::newRow("unreadable later field is due at once")
            << QStringList{"0", "2", "x", "9", "0"} << 4 << QList<qint64>{2000, 3000, 8000, 9000}
            << QList<int>{1, 2, -1, 3};
    }
    void picturesFollowTheSound() {
        QFETCH(QStringList, fields);
        QFETCH(int, pictures);
        QFETCH(QList<qint64>, ticks);
        QFETCH(QList<int>, shown);
        QCOMPARE(follow(fields, pictures, ticks), shown);
    }

    // The sound jumped: the picture of that moment, and the next one due at its own time.
    void jumpToAPosition_data() {
        QTest::addColumn<qint64>("fromMs");  // where the sound was, with its pictures shown
        QTest::addColumn<qint64>("toMs");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QList<qint64>>("ticks");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("back to the start")
            << qint64(13000) << qint64(1) << 0 << QList<qint64>{1000, 2000, 3000, 4000}
            << QList<int>{-1, 1, -1, 2};
        // Second 3 lies between the changes at 2 and 4, so entry 1 is the picture of that moment
        // and entry 2 is next.
        QTest::newRow("back between two changes")
            << qint64(13000) << qint64(3000) << 1 << QList<qint64>{3000, 4000, 5000, 12000}
            << QList<int>{-1, 2, -1, 3};
        QTest::newRow("back by halves to even")
            << qint64(13000) << qint64(2499) << 1 << QList<qint64>{3499, 3500} << QList<int>{-1, 2};
        // The result is entry 3, the last timed one, not the closing field at index 4.
        QTest::newRow("forward past every change")
            << qint64(0) << qint64(40000) << 3 << QList<qint64>{41000} << QList<int>{-1};
    }
    void jumpToAPosition() {
        QFETCH(qint64, fromMs);
        QFETCH(qint64, toMs);
        QFETCH(int, entry);
        QFETCH(QList<qint64>, ticks);
        QFETCH(QList<int>, shown);
        PictureFollower f;
        f.reset({"0", "2.5", "3.5", "12.345", "0"});
        f.firstShown();
        // Plays up to the starting position. There are three changes and one comes per tick, so
        // four ticks are enough; from 0 ms none is due.
        for (int tick = 0; tick < 4; ++tick) {
            if (f.due(fromMs)) f.after(true);
        }
        // No after() follows the jump: jumpTo() itself sets which entry is due next, as the ticks
        // below check.
        QCOMPARE(f.jumpTo(toMs), entry);
        QList<int> after;
        for (qint64 ms : ticks) {
            const std::optional<int> due = f.due(ms);
            after << due.value_or(-1);
            if (due) f.after(true);
        }
        QCOMPARE(after, shown);
    }

    void nothingBeforeTheFirstPicture() {
        PictureFollower f;
        f.reset({"0", "2", "0"});
        QCOMPARE(f.PictureIndex, -1);
        QVERIFY(!f.due(60000));
        f.firstShown();
        QCOMPARE(f.due(2000).value_or(-1), 1);
        // A picture gone from the folder is tried again at the next tick.
        f.after(false);
        // after(false) left the follower where it was, so entry 1 is due again although the tick
        // is later.
        QCOMPARE(f.due(3000).value_or(-1), 1);
    }

    void keyTable_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("picker");
        QTest::addColumn<bool>("pHint");
        QTest::addColumn<bool>("volume");
        QTest::addColumn<int>("slider");
        QTest::addColumn<bool>("playing");
        QTest::addColumn<int>("action");
        using K = PlayerKey;
        QTest::newRow("Esc in picker")
            << int(Qt::Key_Escape) << true << false << false << 50 << false << int(K::Exit);
        QTest::newRow("Esc playing")
            << int(Qt::Key_Escape) << false << true << true << 50 << true << int(K::Exit);
        // Enter has three meanings: confirm while the picker is visible, otherwise stop when
        // playing and play when not. Qt reports the main key as Key_Return and the keypad one as
        // Key_Enter, so both appear in the rows.
        QTest::newRow("Enter in picker") << int(Qt::Key_Return) << true << false << false << 50
                                         << false << int(K::ConfirmPicker);
        QTest::newRow("keypad Enter ready")
            << int(Qt::Key_Enter) << false << true << true << 50 << false << int(K::Play);
        QTest::newRow("Enter playing")
            << int(Qt::Key_Return) << false << true << true << 50 << true << int(K::Stop);
        QTest::newRow("P with hint")
            << int(Qt::Key_P) << false << true << true << 50 << true << int(K::Pause);
        QTest::newRow("P without hint")
            << int(Qt::Key_P) << true << false << false << 50 << false << int(K::None);
        // The slider value alone decides here: 85 still allows a step up and 89 doesn't. At the
        // low end 10 allows a step down and 9 doesn't.
        QTest::newRow("Right at 85")
            << int(Qt::Key_Right) << false << true << true << 85 << false << int(K::VolumeUp);
        QTest::newRow("Right at 89")
            << int(Qt::Key_Right) << false << true << true << 89 << false << int(K::None);
        QTest::newRow("Left at 10")
            << int(Qt::Key_Left) << false << true << true << 10 << false << int(K::VolumeDown);
        QTest::newRow("Left at 9")
            << int(Qt::Key_Left) << false << true << true << 9 << false << int(K::None);
        QTest::newRow("Right, no volume")
            << int(Qt::Key_Right) << false << true << false << 50 << false << int(K::None);
        QTest::newRow("Space is not ours")
            << int(Qt::Key_Space) << false << true << true << 50 << false << int(K::None);
    }
    void keyTable() {
        // QFETCH finds a column by the variable's name and needs the same type as in addColumn, so
        // a rename or type change must be made in both places.
        QFETCH(int, key);
        PlayerKeyState s;
        QFETCH(bool, picker);
        QFETCH(bool, pHint);
        QFETCH(bool, volume);
        QFETCH(int, slider);
        QFETCH(bool, playing);
        QFETCH(int, action);
        s.pickerVisible = picker;
        s.pauseHintVisible = pHint;
        s.volumeVisible = volume;
        s.sliderValue = slider;
        s.playing = playing;
        QCOMPARE(int(PlayerKeyAction(key, s)), action);
    }
};

// No GUI application is started; the key codes are plain enum values, so the key table needs no
// window.
QTEST_GUILESS_MAIN(TestStoryFollower)
#include "test_story_follower.moc"
