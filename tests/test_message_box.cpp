/*
 * Checks the modal message box and the pausing helper WaitSeconds by driving them as a user would.
 * The box blocks its caller, so a test hands runBox a callback, which a timer runs against the
 * open box while MyMessageBox is still waiting; the returned answer is then compared with the
 * click or key. Answers are button numbers, 0 for Yes, 1 for No and 2 for OK, and
 * app().MessageBoxResult reads -1 until one is given. A failed check inside a callback leaves only
 * that callback, so the box must still be answered.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <cmath>
#include <functional>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "support/TestEnv.h"
#include "ui/MessageBox.h"
#include "ui/OwnMessageBox.h"
#include "ui/PictureButton.h"

using namespace parlara;

namespace {

// Finds the box by searching the top-level widgets, since MyMessageBox hands out no pointer to it.
// Hidden boxes are skipped, so null means that none is on screen, even if a closed one has not
// been deleted yet.
MessageBox* openBox() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<MessageBox*>(w); box && box->isVisible()) return box;
    }
    return nullptr;
}

// Runs MyMessageBox through the real seam; `whileOpen` acts on the open box.
int runBox(bool yes, bool no, bool ok, const std::function<void(MessageBox*)>& whileOpen) {
    bool ran = false;
    // Queued before the blocking call below, because nothing after that call runs until the box is
    // answered. The zero delay makes it fire as soon as the event loop runs with the box open.
    QTimer::singleShot(0, [&] {
        MessageBox* box = openBox();
        QVERIFY(box);
        ran = true;
        // A failed check leaves the box open: answer it later so that the test cannot hang.
        QTimer::singleShot(10000, [guard = QPointer<MessageBox>(box)] {
            // The guard turns null if the box has been deleted in the meantime, and a box already
            // answered is no longer visible, so in both cases nothing is clicked. Otherwise the
            // first visible button in the order Yes, No, OK ends the wait.
            if (guard && guard->isVisible()) {
                for (auto* b : guard->imgButton) {
                    if (b->isVisible()) return b->click();
                }
            }
        });
        whileOpen(box);
    });
    const int answer = MyMessageBox("Title here", "A message", yes, no, ok);
    // Tells a box that was never found apart from a wrong answer, as the number returned would not
    // show the difference.
    if (!ran) qWarning("the box never opened");
    return answer;
}

// Sends a real press and release 10 pixels in from the button's top left corner, so the button's
// own mouse handling is tested too.
void clickButton(MessageBox* box, int i) {
    QTest::mouseClick(box->imgButton[i], Qt::LeftButton, {}, QPoint(10, 10));
}

// Another interface language: the words of the message box, and so its keys' letters.
class Polish : public QTranslator {
  public:
    // A null string tells Qt that this translator has no entry, and the source text is used
    // instead. That is why "Enter" keeps its English cap in the Polish rows.
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QByteArray(context) != "parlara::MessageBox") return {};
        if (QByteArray(source) == "Y") return "T";  // Tak
        if (QByteArray(source) == "N") return "N";  // Nie
        return {};
    }
    // No file is loaded, so the base class would call this translator empty, and Qt sends no
    // language change event when an empty one is installed.
    bool isEmpty() const override { return false; }
};

}  // namespace

class TestMessageBox : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls init and cleanup around each data row as well as each plain test, so no row
    // sees the folder of the one before.
    void init() { env_ = std::make_unique<test::TempAppFolder>(); }
    void cleanup() { env_.reset(); }

    void buttonsAsAsked_data();
    void buttonsAsAsked();
    void keys_data();
    void keys();
    void keyPictures_data();
    void keyPictures();
    void pressedPictureStaysUntilClose();
    void secondCallStartsAfresh();
    void closingWithoutAnswerIsRefused();
    void noButtonAskedShowsOk();
    void waitSecondsKeepsEventsRunning();
    void waitSecondsOddValuesReturnAtOnce();

  private:
    std::unique_ptr<test::TempAppFolder> env_;
};

void TestMessageBox::buttonsAsAsked_data() {
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("no");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("click");
    QTest::newRow("ok") << false << false << true << 2;
    QTest::newRow("yes") << true << false << false << 0;
    QTest::newRow("no") << false << true << false << 1;
    QTest::newRow("yes no, answer no") << true << true << false << 1;
    QTest::newRow("yes ok, answer yes") << true << false << true << 0;
    QTest::newRow("no ok, answer ok") << false << true << true << 2;
    QTest::newRow("all, answer no") << true << true << true << 1;
}

void TestMessageBox::buttonsAsAsked() {
    QFETCH(bool, yes);
    QFETCH(bool, no);
    QFETCH(bool, ok);
    QFETCH(int, click);
    // 7 is no possible answer, so reading -1 inside the callback proves that the call itself reset
    // the value.
    app().MessageBoxResult = 7;
    const int answer = runBox(yes, no, ok, [&](MessageBox* box) {
        QCOMPARE(app().MessageBoxResult, -1);
        QCOMPARE(box->windowTitle(), QString("Parlara"));
        QCOMPARE(box->lblTitle->text(), QString("Title here"));
        QCOMPARE(box->lblMessage->text(), QString("A message"));
        const bool wanted[3] = {yes, no, ok};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(box->imgButton[i]->isVisible(), wanted[i]);
            QCOMPARE(box->imgButton[i]->shownPicture(), QString("imgButton(%1)").arg(i));
        }
        // Yes left, No middle, OK right, all on one row.
        QVERIFY(box->imgButton[0]->x() < box->imgButton[1]->x());
        // Positions are compared for hidden buttons as well: a button keeps its place whichever
        // others were asked for.
        QVERIFY(box->imgButton[1]->x() < box->imgButton[2]->x());
        QCOMPARE(box->imgButton[0]->y(), box->imgButton[2]->y());
        QVERIFY(box->imgButton[2]->geometry().right() < box->width());
        clickButton(box, click);
    });
    QCOMPARE(answer, click);
    QCOMPARE(app().MessageBoxResult, click);
    QVERIFY(!openBox());
}

void TestMessageBox::keys_data() {
    QTest::addColumn<bool>("kbd");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("no");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expected");  // -1: the key does nothing
    // The modifiers travel as plain int through the table and are turned back into Qt flags in
    // keys().
    const int none = Qt::NoModifier, shift = Qt::ShiftModifier, pad = Qt::KeypadModifier;
    QTest::newRow("Enter answers OK")
        << true << false << false << true << int(Qt::Key_Return) << none << 2;
    QTest::newRow("keypad Enter answers OK")
        << true << false << false << true << int(Qt::Key_Enter) << pad << 2;
    QTest::newRow("y answers Yes") << true << true << true << true << int(Qt::Key_Y) << none << 0;
    QTest::newRow("Y answers Yes") << true << true << true << false << int(Qt::Key_Y) << shift << 0;
    QTest::newRow("N answers No") << true << true << true << false << int(Qt::Key_N) << shift << 1;
    QTest::newRow("n answers No") << true << false << true << true << int(Qt::Key_N) << none << 1;
    QTest::newRow("N without No") << true << true << false << true << int(Qt::Key_N) << none << -1;
    QTest::newRow("Y without Yes") << true << false << true << true << int(Qt::Key_Y) << none << -1;
    QTest::newRow("Enter without OK")
        << true << true << true << false << int(Qt::Key_Return) << none << -1;
    QTest::newRow("Escape") << true << true << true << true << int(Qt::Key_Escape) << none << -1;
    QTest::newRow("other key") << true << true << true << true << int(Qt::Key_A) << none << -1;
    // In the "off" rows the button belonging to the key is on show, so only the missing keyboard
    // support can explain why nothing happens.
    QTest::newRow("off: Enter") << false << false << false << true << int(Qt::Key_Return) << none
                                << -1;
    QTest::newRow("off: Y") << false << true << true << false << int(Qt::Key_Y) << none << -1;
    QTest::newRow("off: N") << false << true << true << false << int(Qt::Key_N) << none << -1;
}

void TestMessageBox::keys() {
    QFETCH(bool, kbd);
    QFETCH(bool, yes);
    QFETCH(bool, no);
    QFETCH(bool, ok);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, expected);
    opts().KbdSupport = kbd;
    bool stayedOpen = false;
    const int answer = runBox(yes, no, ok, [&](MessageBox* box) {
        QPointer<MessageBox> guard(box);
        QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // A key that answers may already have closed the box, so it must not be touched from here
        // on.
        if (expected >= 0) return;
        // Gives a late close time to happen before the box is declared still open.
        QTest::qWait(50);
        QVERIFY(guard && guard->isVisible());
        stayedOpen = true;
        QCOMPARE(app().MessageBoxResult, -1);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(box->imgButton[i]->shownPicture(), QString("imgButton(%1)").arg(i));
        }
        // Only a click can answer now.
        const int visible = yes ? 0 : no ? 1 : 2;
        // Picks the first button shown: "N without No" ends with a click on 0, "Y without Yes"
        // with one on 1.
        clickButton(box, visible);
    });
    if (expected >= 0) {
        QCOMPARE(answer, expected);
        QCOMPARE(app().MessageBoxResult, expected);
    } else {
        // Set only after the visibility check in the callback passed, so this also fails if the
        // callback never got that far.
        QVERIFY(stayedOpen);
    }
}

// With keyboard support every button shows its key, a small key picture under it drawn from
// the key's translatable letter; the letters follow the interface language, and Y and N still
// answer. Without keyboard support no key shows.
void TestMessageBox::keyPictures_data() {
    QTest::addColumn<bool>("kbd");
    QTest::addColumn<bool>("polish");
    QTest::addColumn<QStringList>("caps");  // of Yes, No, OK; empty: none shown
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expected");
    QTest::newRow("English, y") << true << false << QStringList{"Y", "N", "Enter"} << "y" << 0;
    QTest::newRow("English, n") << true << false << QStringList{"Y", "N", "Enter"} << "n" << 1;
    QTest::newRow("Polish, t") << true << true << QStringList{"T", "N", "Enter"} << "t" << 0;
    QTest::newRow("Polish, y still") << true << true << QStringList{"T", "N", "Enter"} << "y" << 0;
    QTest::newRow("no keyboard support") << false << false << QStringList{} << "" << 2;
}

void TestMessageBox::keyPictures() {
    QFETCH(bool, kbd);
    QFETCH(bool, polish);
    QFETCH(QStringList, caps);
    QFETCH(QString, typed);
    QFETCH(int, expected);
    opts().KbdSupport = kbd;
    Polish translator;
    if (polish) QCoreApplication::installTranslator(&translator);
    // A failed QCOMPARE returns early, and the guard still removes the translator then. It is
    // declared after the translator and therefore runs before that local object is destroyed.
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    const int answer = runBox(true, true, true, [&](MessageBox* box) {
        for (int i = 0; i < 3; ++i) {
            QLabel* key = box->imgKey[i];
            QCOMPARE(key->isVisible(), !caps.isEmpty());
            if (caps.isEmpty()) continue;
            QCOMPARE(key->accessibleName(), caps[i]);
            // A picture of its own size, under its button and inside the box.
            QVERIFY(!key->pixmap().isNull());
            // Compares in device-independent pixels, so the check also holds on a screen with a
            // scale factor, where the pixmap has more real pixels than the label's size.
            QCOMPARE(key->size(), key->pixmap().deviceIndependentSize().toSize());
            const QRect button = box->imgButton[i]->geometry();
            // One pixel of slack, because centres are rounded to whole pixels when widths are odd
            // or even.
            QVERIFY(qAbs(key->geometry().center().x() - button.center().x()) <= 1);
            QVERIFY(key->y() > button.bottom());
            QVERIFY(box->rect().contains(key->geometry()));
        }
        // "Enter" makes a wider cap than a letter.
        if (!caps.isEmpty()) QVERIFY(box->imgKey[2]->width() > box->imgKey[0]->width());
        // Without keyboard support there is nothing to type, so OK is clicked, which gives the 2
        // that row expects.
        if (typed.isEmpty()) return clickButton(box, 2);
        QTest::keyClicks(box, typed);
    });
    QCOMPARE(answer, expected);
}

void TestMessageBox::pressedPictureStaysUntilClose() {
    QString seenDuringWait;
    bool openDuringWait = false;
    // These starting values would fail the checks at the end, so the test cannot pass if the timer
    // never looked at the box.
    int resultDuringWait = 99;
    const int answer = runBox(true, true, false, [&](MessageBox* box) {
        QPointer<MessageBox> guard(box);
        // Looked at half-way through the pause that follows the click.
        QTimer::singleShot(500, [&, guard] {
            if (!guard) return;
            openDuringWait = guard->isVisible();
            seenDuringWait = guard->imgButton[1]->shownPicture();
            resultDuringWait = app().MessageBoxResult;
        });
        // Clicked after the timer is armed, so that its 500 ms run from the press. The result must
        // still be -1 then, although the button already shows its pressed picture.
        clickButton(box, 1);
    });
    QVERIFY(openDuringWait);
    QCOMPARE(seenDuringWait, QString("imgButton_Down(1)"));
    QCOMPARE(resultDuringWait, -1);
    QCOMPARE(answer, 1);
}

void TestMessageBox::secondCallStartsAfresh() {
    opts().KbdSupport = true;
    QCOMPARE(runBox(true, true, false, [](MessageBox* box) { clickButton(box, 0); }), 0);
    QCOMPARE(app().MessageBoxResult, 0);
    const int answer = runBox(true, true, false, [](MessageBox* box) {
        // The first call left 0 here, so -1 shows that the second box does not inherit the old
        // answer.
        QCOMPARE(app().MessageBoxResult, -1);
        QCOMPARE(box->imgButton[0]->shownPicture(), QString("imgButton(0)"));
        QTest::keyClick(box, Qt::Key_N);
    });
    QCOMPARE(answer, 1);
}

void TestMessageBox::closingWithoutAnswerIsRefused() {
    const int answer = runBox(false, false, true, [](MessageBox* box) {
        QPointer<MessageBox> guard(box);
        // Close, reject and Escape would each end an ordinary QDialog. Here the box has to survive
        // all three and then still accept a click.
        box->close();
        box->reject();
        QTest::keyClick(box, Qt::Key_Escape);
        QTest::qWait(50);
        QVERIFY(guard && guard->isVisible());
        clickButton(box, 2);
    });
    QCOMPARE(answer, 2);
}

void TestMessageBox::noButtonAskedShowsOk() {
    // With all three flags false the box would have no button to answer it, so OK has to appear by
    // itself.
    const int answer = runBox(false, false, false, [](MessageBox* box) {
        QVERIFY(!box->imgButton[0]->isVisible());
        QVERIFY(!box->imgButton[1]->isVisible());
        QVERIFY(box->imgButton[2]->isVisible());
        clickButton(box, 2);
    });
    QCOMPARE(answer, 2);
}

void TestMessageBox::waitSecondsKeepsEventsRunning() {
    bool fired = false;
    // Can fire only if WaitSeconds processes events while it waits; a plain sleep would leave
    // fired false.
    QTimer::singleShot(50, [&] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    WaitSeconds(0.3f);
    QVERIFY(fired);
    QVERIFY2(clock.elapsed() >= 300, qPrintable(QString::number(clock.elapsed())));
}

void TestMessageBox::waitSecondsOddValuesReturnAtOnce() {
    // NaN fails every ordered comparison, so a simple test for zero or less would miss it, and an
    // infinite wait would never end. The limit of 1000 ms leaves room for a slow machine.
    for (float seconds : {0.0f, -5.0f, std::nanf(""), INFINITY}) {
        QElapsedTimer clock;
        clock.start();
        WaitSeconds(seconds);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(seconds)));
    }
}

QTEST_MAIN(TestMessageBox)
#include "test_message_box.moc"
