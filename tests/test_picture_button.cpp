/*
 * Presses, releases and tabs to picture buttons in a real window, and checks the picture shown,
 * the clicks signalled and the ring of the focused one. Qt Test runs init before and cleanup after
 * each test and data row, so the window and button kept in the two members are fresh for each run.
 * Mouse positions given to QTest are relative to the button, while the ring is looked for in the
 * window's coordinates.
 */
#include <QAccessible>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include "support/Windows.h"
#include "ui/PictureButton.h"

using namespace parlara;

class TestPictureButton : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void pressShowsPressedReleaseActs_data();
    void pressShowsPressedReleaseActs();
    void actsOnlyAfterReleasedPictureIsBack();
    void otherMouseButtonsDoNothing();
    void inactiveButtonIgnoresMouse();
    void madeInactiveWhilePressedDoesNotAct();
    void stateButtonKeepsPressedPicture();
    void takesItsPictureSizeAndAccessibleName();
    void focusRingAroundTheFocusedButton();

  private:
    QWidget* window_ = nullptr;
    PictureButton* button_ = nullptr;
};

void TestPictureButton::init() {
    window_ = new QWidget;
    window_->resize(400, 300);
    // The window is the button's parent and so its owner: cleanup deletes only the window.
    button_ = new PictureButton("imgPlay", "imgPlayUp", "imgPlayDown", "Play the story", window_);
    button_->move(50, 50);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void TestPictureButton::cleanup() {
    // The child button goes too, with the connections made to it; button_ is valid again only once
    // the next init has set it.
    delete window_;
    window_ = nullptr;
}

void TestPictureButton::pressShowsPressedReleaseActs_data() {
    QTest::addColumn<QPoint>("releaseAt");
    // Relative to the button, 102 x 101 in size at (50, 50): x = 300 is past its right edge, and
    // (-40, -30) is the window's point (10, 20).
    QTest::newRow("inside") << QPoint(20, 20);
    QTest::newRow("outside to the right") << QPoint(300, 20);
    QTest::newRow("outside above and left") << QPoint(-40, -30);
}

void TestPictureButton::pressShowsPressedReleaseActs() {
    QFETCH(QPoint, releaseAt);
    QSignalSpy clicks(button_, &PictureButton::clicked);
    QTest::mousePress(button_, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(button_->shownPicture(), QString("imgPlayDown"));
    QCOMPARE(clicks.count(), 0);
    // Leaving the button with the mouse down neither releases it nor cancels the click, unlike a
    // plain QPushButton, which acts only when released inside.
    QTest::mouseMove(button_, releaseAt);
    QCOMPARE(button_->shownPicture(), QString("imgPlayDown"));
    QTest::mouseRelease(button_, Qt::LeftButton, {}, releaseAt);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(button_->shownPicture(), QString("imgPlayUp"));
    // A release without a press on the button does nothing.
    QTest::mouseRelease(button_, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(clicks.count(), 1);
}

void TestPictureButton::actsOnlyAfterReleasedPictureIsBack() {
    QString shownWhenActing;
    // The slot runs inside the signal, so it sees the picture of that very moment. It holds a
    // local by reference, so nothing may click the button after this function ends.
    connect(button_, &PictureButton::clicked, this,
            [&] { shownWhenActing = button_->shownPicture(); });
    QTest::mouseClick(button_, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(shownWhenActing, QString("imgPlayUp"));
}

void TestPictureButton::otherMouseButtonsDoNothing() {
    QSignalSpy clicks(button_, &PictureButton::clicked);
    QTest::mousePress(button_, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(button_->shownPicture(), QString("imgPlayUp"));
    QTest::mouseRelease(button_, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(clicks.count(), 0);
}

void TestPictureButton::inactiveButtonIgnoresMouse() {
    QSignalSpy clicks(button_, &PictureButton::clicked);
    button_->setEnabled(false);
    QTest::mousePress(button_, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(button_->shownPicture(), QString("imgPlayUp"));
    QTest::mouseRelease(button_, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicks.count(), 0);
    // Enabled again, one click must count as one: the ignored press left no half-finished state
    // behind.
    button_->setEnabled(true);
    QTest::mouseClick(button_, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicks.count(), 1);
}

void TestPictureButton::madeInactiveWhilePressedDoesNotAct() {
    QSignalSpy clicks(button_, &PictureButton::clicked);
    QTest::mousePress(button_, Qt::LeftButton, {}, QPoint(10, 10));
    // Disabling in mid-press must drop the press itself, not just the picture; otherwise the
    // release after enabling would still count as a click.
    button_->setEnabled(false);
    QCOMPARE(button_->shownPicture(), QString("imgPlayUp"));
    button_->setEnabled(true);
    QTest::mouseRelease(button_, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicks.count(), 0);
}

void TestPictureButton::stateButtonKeepsPressedPicture() {
    // The screen holds the button down while its state lasts (here: while playing).
    connect(button_, &PictureButton::clicked, this, [this] { button_->setHeld(true); });
    QTest::mouseClick(button_, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(button_->isHeld());
    QCOMPARE(button_->shownPicture(), QString("imgPlayDown"));
    // Lets the event loop run, so that a released picture put back late would be noticed.
    QTest::qWait(20);
    QCOMPARE(button_->shownPicture(), QString("imgPlayDown"));
    button_->setHeld(false);
    QCOMPARE(button_->shownPicture(), QString("imgPlayUp"));
    // Resetting the screen also puts the released picture back.
    button_->setHeld(true);
    button_->reset();
    QCOMPARE(button_->shownPicture(), QString("imgPlayUp"));
}

void TestPictureButton::takesItsPictureSizeAndAccessibleName() {
    QCOMPARE(button_->objectName(), QString("imgPlay"));
    // Nothing here sets a size: it comes from the picture, and setPictures below changes it from
    // 102 x 101 to 50 x 50.
    QCOMPARE(button_->size(), QSize(102, 101));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button_);
    QVERIFY(a);
    QCOMPARE(a->text(QAccessible::Name), QString("Play the story"));
    QCOMPARE(a->role(), QAccessible::Button);
    button_->setPictures("imgTypePlayUp", "imgTypePlayDown");
    QCOMPARE(button_->size(), QSize(50, 50));
    QCOMPARE(button_->shownPicture(), QString("imgTypePlayUp"));
}

// The button with the keyboard focus shows it with a thick ring around its picture, however the
// focus came to it (a window that opens, Tab, the program), and only while it has it.
void TestPictureButton::focusRingAroundTheFocusedButton() {
    auto* other = new PictureButton("imgStop", "imgStopUp", "imgStopDown", "Stop", window_);
    other->move(200, 50);
    other->show();
    // Both must take focus by Tab, or the key press below would not move it from one to the other.
    for (PictureButton* b : {button_, other}) b->setFocusPolicy(Qt::TabFocus);
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    QVERIFY(!test::focusRingShown(button_));
    button_->setFocus(Qt::OtherFocusReason);
    QVERIFY(test::focusRingShown(button_));
    QVERIFY(!test::focusRingShown(other));
    // The ring lies beneath the button: the picture stays whole and takes the clicks.
    QCOMPARE(window_->childAt(button_->geometry().center()), button_);
    // The point (47, 47), just outside the button's corner: no child is found there, so the ring
    // does not catch the mouse.
    QCOMPARE(window_->childAt(button_->geometry().topLeft() - QPoint(3, 3)), nullptr);

    QTest::keyClick(button_, Qt::Key_Tab);
    QVERIFY(other->hasFocus());
    QVERIFY(test::focusRingShown(other));
    QVERIFY(!test::focusRingShown(button_));
    // It follows the button and goes with it.
    other->move(220, 150);
    QVERIFY(test::focusRingShown(other));
    other->hide();
    const QImage shot = window_->grab().toImage();
    // The point (216, 170), four pixels left of where the button stood, must have the plain window
    // colour again.
    QCOMPARE(shot.pixelColor(220 - 4, 150 + 20), window_->palette().color(QPalette::Window));
}

QTEST_MAIN(TestPictureButton)
#include "test_picture_button.moc"
