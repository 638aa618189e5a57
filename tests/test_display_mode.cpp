// What start-up says about each answer of the display to the switch to 800 x 600.
#include <QApplication>
#include <QtTest>

#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/DisplayMode.h"
#include "core/Globals.h"
#include "platform/Display.h"
#include "support/TestEnv.h"

using namespace parlara;
using platform::ModeChange;

// Lets the enums travel through the QVariant-based test tables. It has to stand outside any
// namespace and before the first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(ModeChange)
Q_DECLARE_METATYPE(MsgIcon)

namespace {

// Stands in for the display: it gives a preset answer to the switch and logs the calls in order,
// so a test can compare the whole list at once.
struct AnsweringModes : platform::DisplayModes {
    ModeChange answer = ModeChange::Done;
    QStringList calls;
    ModeChange change(int w, int h) override {
        calls << QString("change %1x%2").arg(w).arg(h);
        return answer;
    }
    void restore() override { calls << "restore"; }
    // Not logged, so asking for the depth does not upset the exact comparisons of the call list.
    int colourDepth() override { return 24; }
};

}  // namespace

class TestDisplayModeMessages : public QObject {
    Q_OBJECT

  private slots:
    // Runs after every row, also after a failed check. No event loop is running here, so widgets
    // waiting for deferred deletion are deleted by sending those events by hand. The display
    // object is a local of each test, so its pointer must not stay set for the next one.
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::setDisplayModes(nullptr);
    }

    // An empty text means that no message may appear; the icon of such a row is not looked at.
    void answerIsTold_data() {
        QTest::addColumn<ModeChange>("answer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<MsgIcon>("icon");
        QTest::newRow("done") << ModeChange::Done << QString() << MsgIcon::None;
        QTest::newRow("no such mode") << ModeChange::NoSuchMode << QString() << MsgIcon::None;
        QTest::newRow("restart needed")
            << ModeChange::RestartNeeded
            << "The computer must be restarted in order for the graphics mode to work"
            << MsgIcon::Question;
        QTest::newRow("driver failed")
            << ModeChange::DriverFailed << "The display driver failed the specified graphics mode"
            << MsgIcon::Critical;
        QTest::newRow("not supported") << ModeChange::NotSupported
                                       << "The graphics mode is not supported" << MsgIcon::Critical;
    }
    // Start-up with ChangeRes tells a refusal once, goes on, and still restores at the end.
    void answerIsTold() {
        QFETCH(ModeChange, answer);
        QFETCH(QString, text);
        QFETCH(MsgIcon, icon);
        AnsweringModes modes;
        modes.answer = answer;
        platform::setDisplayModes(&modes);
        test::TempAppFolder folder;
        ScopedDialogs seam;
        // The first start only provides options to change and save. The second start, below, reads
        // them back and is the one tested.
        parlara::main();
        opts().ChangeRes = true;
        QVERIFY(SaveOptions());
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        // Drops whatever the first start showed, so that only messages of the second are counted.
        seam->shown.clear();
        parlara::main();
        // The list was not cleared after the first start, so a single entry also proves that the
        // first one, still without ChangeRes, left the display alone.
        QCOMPARE(modes.calls, QStringList{"change 800x600"});
        // Holds for every answer, refusals included, which is why the restore is expected in each
        // row.
        QVERIFY(app().ResolutionChanged);
        if (text.isEmpty()) {
            QVERIFY(seam->shown.empty());
        } else {
            QCOMPARE(seam->shown.size(), size_t(1));
            QCOMPARE(seam->shown[0].title, QString("Parlara"));
            QCOMPARE(seam->shown[0].text, text);
            QCOMPARE(seam->shown[0].icon, icon);
            QCOMPARE(seam->shown[0].buttons, MsgButtons::Ok);
        }
        // Queued so that it runs inside the event loop that the next line starts; a quit before
        // the loop runs would have no effect.
        QTimer::singleShot(0, [] { ExitProgram(); });
        QCOMPARE(test::runUntilQuit(), 0);
        QCOMPARE(modes.calls, (QStringList{"change 800x600", "restore"}));
    }

    // Every start first puts back a mode an earlier run left switched, before its own switch.
    void leftOverRestoredAtEveryStart_data() {
        QTest::addColumn<bool>("changeRes");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("switch off") << false << QStringList{"left over"};
        QTest::newRow("switch on") << true << QStringList{"left over", "change 800x600"};
    }
    void leftOverRestoredAtEveryStart() {
        QFETCH(bool, changeRes);
        QFETCH(QStringList, calls);
        // Only this variant logs the left-over step, so the lists expected by the other tests stay
        // free of it.
        struct Modes : AnsweringModes {
            bool restoreLeftOver() override {
                // This is the list inherited from AnsweringModes, not the fetched one of the same
                // name in the test.
                calls << "left over";
                return true;
            }
        } modes;
        platform::setDisplayModes(&modes);
        test::TempAppFolder folder;
        ScopedDialogs seam;
        parlara::main();
        opts().ChangeRes = changeRes;
        QVERIFY(SaveOptions());
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        // The first start has logged its own "left over" already; without clearing, the list would
        // hold it twice.
        modes.calls.clear();
        parlara::main();
        // Compares order as well as content: "left over" has to come before "change 800x600".
        QCOMPARE(modes.calls, calls);
    }

    // Without ChangeRes the display is never touched.
    void offLeavesDisplayAlone() {
        AnsweringModes modes;
        platform::setDisplayModes(&modes);
        test::TempAppFolder folder;
        ScopedDialogs seam;
        parlara::main();
        QTimer::singleShot(0, [] { ExitProgram(); });
        QCOMPARE(test::runUntilQuit(), 0);
        // Checked after the exit, so it covers the restore too: with no switch made, nothing is
        // put back.
        QVERIFY(modes.calls.isEmpty());
    }
};

// These tests open and close real widgets, so they need a full QApplication.
QTEST_MAIN(TestDisplayModeMessages)
#include "test_display_mode.moc"
