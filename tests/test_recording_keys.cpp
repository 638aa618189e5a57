// The key table of the recording window: rows tried in order, first match acts.
#include <QtTest>

#include "recording/RecordingKeys.h"

using namespace parlara;

// A column type of a Qt test table travels as a QVariant, so the enum has to be declared as a
// metatype before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(parlara::RecordingKey)

namespace {

// Builds a key state from the words of a table row: a field is true when its word occurs somewhere
// in the string. Keyboard support works the other way round and is on unless "nokbd" is given. For
// example, "next finished" sets kbdSupport, nextVisible and finishedVisible and leaves the rest
// false.
RecordingKeyState state(const QString& flags) {
    RecordingKeyState s;
    s.kbdSupport = !flags.contains("nokbd");
    s.chooserVisible = flags.contains("chooser");
    s.startVisible = flags.contains("start");
    s.nextVisible = flags.contains("next");
    s.finishedVisible = flags.contains("finished");
    s.pauseAvailable = flags.contains("pause");
    s.recordVisible = flags.contains("record");
    s.canEndEarly = flags.contains("early");
    s.recordingStarted = flags.contains("started");
    return s;
}

}  // namespace

class TestRecordingKeys : public QObject {
    Q_OBJECT

  private slots:
    void table_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<RecordingKey>("action");
        using K = RecordingKey;
        // Ending early is allowed here too, so this row also checks that the chooser's meaning of
        // Escape comes before ending the recording.
        QTest::newRow("esc in chooser") << int(Qt::Key_Escape) << "chooser early" << K::GoBack;
        QTest::newRow("enter in chooser") << int(Qt::Key_Return) << "chooser" << K::ConfirmSet;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << "chooser" << K::ConfirmSet;
        QTest::newRow("enter later") << int(Qt::Key_Return) << "start early" << K::None;
        // Both prompts are visible. Space must start the recording, since nothing can be finished
        // before it has begun.
        QTest::newRow("space starts first")
            << int(Qt::Key_Space) << "start finished" << K::StartRecording;
        QTest::newRow("space next") << int(Qt::Key_Space) << "next finished" << K::TakeNextPicture;
        QTest::newRow("space finishes") << int(Qt::Key_Space) << "finished" << K::FinishRecording;
        // The pause and record buttons do not belong to Space; without a start, next or finished
        // prompt it has no action.
        QTest::newRow("space idle") << int(Qt::Key_Space) << "pause record" << K::None;
        QTest::newRow("p") << int(Qt::Key_P) << "pause started" << K::TogglePause;
        // Before the start P has nothing to pause: typed into the chooser's list it finds a set.
        QTest::newRow("p in chooser") << int(Qt::Key_P) << "chooser pause" << K::None;
        QTest::newRow("p under start prompt") << int(Qt::Key_P) << "start pause" << K::None;
        QTest::newRow("p without pause") << int(Qt::Key_P) << "record" << K::None;
        QTest::newRow("r") << int(Qt::Key_R) << "record" << K::ResumeRecording;
        QTest::newRow("r hidden button") << int(Qt::Key_R) << "pause" << K::None;
        QTest::newRow("esc ends now") << int(Qt::Key_Escape) << "next early" << K::EndNow;
        QTest::newRow("esc no early end") << int(Qt::Key_Escape) << "next" << K::None;
        // The start prompt alone would make Space act; missing keyboard support overrules it.
        QTest::newRow("no keyboard support") << int(Qt::Key_Space) << "nokbd start" << K::None;
        QTest::newRow("no keyboard esc") << int(Qt::Key_Escape) << "nokbd chooser early" << K::None;
        QTest::newRow("other key")
            << int(Qt::Key_X) << "chooser start pause record early" << K::None;
    }
    void table() {
        QFETCH(int, key);
        QFETCH(QString, flags);
        QFETCH(RecordingKey, action);
        QCOMPARE(RecordingKeyAction(key, state(flags)), action);
    }

    void captionRule() {
        Options o;
        o.MovingWindows = true;
        QVERIFY(PupilWindowHasCaption(o));
        // MovingWindows is still true at this point, so the caption goes because of ChangeRes
        // alone.
        o.ChangeRes = true;
        QVERIFY(!PupilWindowHasCaption(o));
        o.ChangeRes = false;
        o.MovingWindows = false;
        QVERIFY(!PupilWindowHasCaption(o));
    }
};

// No widget is created in these tests, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestRecordingKeys)
#include "test_recording_keys.moc"
