// The transcription window's row of pictures driven through its real widgets on the private
// sound server: the row and the marks on the bar for one, five and a hundred pictures and for
// missing or damaged timing; a click on "Picture 3" while playing, paused and stopped, with the
// small picture and the bar following at once; F7 and F8 with and without keyboard support.
#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTextEdit>
#include <QtTest>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "playback/PictureJumpRow.h"
#include "playback/TranscriptionWindow.h"
#include "sound/MediaPlayer.h"
#include "support/SoundFixtures.h"
#include "support/TestEnv.h"
#include "support/TypingFixtures.h"
#include "support/Windows.h"

using namespace parlara;
using namespace parlara::test;

namespace {

// " 1 2 ... n-1 ": n pictures, one a second.
QByteArray everySecond(int pictures) {
    QByteArray line = " ";
    for (int n = 1; n < pictures; ++n) line += QByteArray::number(n) + " ";
    return line;
}

QAbstractButton* pictureButton(QWidget* w, int number) {
    auto* b = w->findChild<QAbstractButton*>(QString("imgPicture%1").arg(number));
    if (b && b->accessibleName() != QString("Picture %1").arg(number)) return nullptr;
    return b;
}

// The colour of the picture file at this entry of the window's list. In name order
// "picture100" comes between "picture10" and "picture11", as every reader of recordings has it.
unsigned colourOfEntry(const TranscriptionWindow& w, int entry) {
    static const QRegularExpression number("picture(\\d+)");
    return pictureColour(number.match(w.filListPics.at(entry)).captured(1).toInt());
}

}  // namespace

class TestTranscriptionPictures : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        env_ = std::make_unique<TranscriptionFixture>();
        speech_ = env_->speech;
    }
    void cleanup() {
        closeAllWindows();
        env_.reset();
    }
    void rowOfPictures_data();
    void rowOfPictures();
    void clickPicture3_data();
    void clickPicture3();
    void pictureKeys_data();
    void pictureKeys();
    void hundredPicturesScroll();

  private:
    std::unique_ptr<TranscriptionFixture> env_;
    QString speech_;

    static unsigned shown(const TranscriptionWindow& w) {
        return w.imgMainPic->pixmap().toImage().pixel(40, 40);
    }
};

void TestTranscriptionPictures::rowOfPictures_data() {
    QTest::addColumn<int>("pictures");
    QTest::addColumn<QString>("timing");  // "-": no timing file; "dir": a folder in its place
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QString>("message");
    QTest::newRow("five pictures") << 5 << " 2 4 6 8 " << 5 << "";
    QTest::newRow("one picture") << 1 << " " << 1 << "";
    QTest::newRow("no timing file") << 3 << "-" << 1 << "";
    QTest::newRow("unreadable timing")
        << 3 << "dir" << 1 << "Sorry - could not load that recording, please try another. Error ";
    QTest::newRow("a hundred pictures") << 100 << QString(everySecond(100)) << 100 << "";
}

// The row stands between the bar and the typing box, one button for each picture that has a
// time, with the recording's own pictures as thumbnails, the first marked; more than fit scroll.
void TestTranscriptionPictures::rowOfPictures() {
    QFETCH(int, pictures);
    QFETCH(QString, timing);
    QFETCH(int, buttons);
    QFETCH(QString, message);
    ScopedDialogs seam;
    const QByteArray line = timing.toUtf8();
    const QString rec = makeRecording(speech_, "Row", 12, pictures,
                                      timing == "-" || timing == "dir" ? nullptr : line.data());
    if (timing == "dir") QDir().mkpath(rec + "/timing");
    auto w = env_->open(QString());
    QVERIFY(!w->picPictures->isVisible());
    w->ConfirmRecording(rec);
    PictureJumpRow* row = w->picPictures;
    QVERIFY(row->isVisible());
    QCOMPARE(row->geometry(), QRect(21, 230, 755, PictureJumpRow::kHeight));
    QVERIFY(row->geometry().top() > w->pbWhereAreWe->geometry().bottom());
    QVERIFY(row->geometry().bottom() < w->txtTypeMe->geometry().top());
    QCOMPARE(row->count(), buttons);
    QVERIFY(!pictureButton(w.get(), buttons + 1));
    for (int n = 1; n <= buttons; ++n) {
        QAbstractButton* b = pictureButton(w.get(), n);
        QVERIFY2(b, qPrintable(QString::number(n)));
        QVERIFY(b->width() >= 44 && b->height() >= 40);
    }
    // The recording's own pictures, drawn at the thumbnail's size.
    for (int n = 1; n <= buttons; ++n) {
        PictureJumpButton* b = row->button(n - 1);
        QTRY_VERIFY(!b->thumbnail().isNull());
        const QImage thumb = b->thumbnail().toImage();
        QVERIFY(thumb.width() <= PictureJumpButton::kThumbnail.width());
        QVERIFY(thumb.height() <= PictureJumpButton::kThumbnail.height());
        QCOMPARE(thumb.pixel(thumb.width() / 2, thumb.height() / 2), colourOfEntry(*w, n - 1));
    }
    QCOMPARE(row->current(), 0);
    QVERIFY(row->button(0)->isCurrent());
    QVERIFY(row->inView(0));
    const bool scrolls = buttons * PictureJumpButton::kSize.width() > row->width();
    QCOMPARE(row->inView(buttons - 1), !scrolls);
    QAbstractButton* later = row->findChild<QAbstractButton*>("imgLaterPictures");
    QVERIFY(later);
    QCOMPARE(later->isVisible(), scrolls);
    if (timing == " 2 4 6 8 ") {
        QCOMPARE(pictureButton(w.get(), 3)->toolTip(),
                 QString("Go to where picture 3 was shown (0:04)"));
        // A mark on the bar where each later picture begins, and none elsewhere.
        const QImage bar = w->pbWhereAreWe->grab().toImage();
        const auto markedNear = [&bar](double seconds) {
            const int x = 2 + int((bar.width() - 4) * seconds / 12.0);
            for (int dx = -1; dx <= 1; ++dx) {
                if (QColor(bar.pixel(x + dx, bar.height() / 2)) == QColor("#FF6F00")) return true;
            }
            return false;
        };
        for (double at : {2.0, 4.0, 6.0, 8.0})
            QVERIFY2(markedNear(at), qPrintable(QString::number(at)));
        for (double at : {1.0, 3.0, 5.0, 10.0}) QVERIFY(!markedNear(at));
    }
    if (message.isEmpty()) {
        QVERIFY(seam->shown.empty());
    } else {
        QCOMPARE(seam->shown.size(), size_t(1));
        QVERIFY2(seam->shown[0].text.startsWith(message), qPrintable(seam->shown[0].text));
    }
}

void TestTranscriptionPictures::clickPicture3_data() {
    QTest::addColumn<QString>("state");
    QTest::newRow("while playing") << "playing";
    QTest::newRow("while paused") << "paused";
    QTest::newRow("before Play") << "ready";
}

// A click on "Picture 3" goes to 6 s: the small picture and the bar are there at once; playing,
// the sound plays on from there; paused, it stays paused there and resumes there; before Play,
// it plays from there.
void TestTranscriptionPictures::clickPicture3() {
    PARLARA_REQUIRE_PULSE();
    QFETCH(QString, state);
    ScopedDialogs seam;
    const QString rec = makeRecording(speech_, "Trip", 16, 5, " 3 6 9 12 ");
    auto w = env_->open(rec);
    MediaPlayer& mp = *w->MMControlPlayOnly;
    QCOMPARE(shown(*w), pictureColour(1));
    if (state != "ready") {
        QTest::mouseClick(w->imgPlay, Qt::LeftButton);
        QVERIFY(w->Playing());
        runFor(500);
    }
    if (state == "paused") {
        QTest::keyClick(w->txtTypeMe, Qt::Key_Escape);
        QVERIFY(w->Paused());
    }
    QTest::mouseClick(pictureButton(w.get(), 3), Qt::LeftButton);
    QCOMPARE(shown(*w), pictureColour(3));
    QCOMPARE(w->pbWhereAreWe->value(), 6000);
    QCOMPARE(w->picPictures->current(), 2);
    QVERIFY(w->picPictures->button(2)->isCurrent());
    QVERIFY(!w->picPictures->button(0)->isCurrent());
    QVERIFY(w->Playing());
    QCOMPARE(w->Paused(), state == "paused");
    if (state == "paused") {
        QCOMPARE(mp.Mode(), MediaPlayer::kModeStopped);
        QCOMPARE(w->imgPause->shownPicture(), QString("imgRecordPauseDown"));
        // It stays there while paused, the ticks going on.
        for (int tick = 0; tick < 3; ++tick) w->TimerTick();
        QCOMPARE(mp.Position(), qint64(6000));
        QCOMPARE(w->pbWhereAreWe->value(), 6000);
        QCOMPARE(shown(*w), pictureColour(3));
        QTest::keyClick(w->txtTypeMe, Qt::Key_Escape);
        QVERIFY(!w->Paused());
    }
    QCOMPARE(mp.Mode(), MediaPlayer::kModePlaying);
    const qint64 at = mp.Position();
    QVERIFY2(at >= 6000 && at < 6600, qPrintable(QString::number(at)));
    // The pictures go on from there at their own times.
    QTRY_COMPARE_WITH_TIMEOUT(shown(*w), pictureColour(4), 5000);
    QVERIFY2(mp.Position() >= 8500, qPrintable(QString::number(mp.Position())));
    QCOMPARE(w->picPictures->current(), 3);
    QVERIFY(seam->shown.empty());
}

void TestTranscriptionPictures::pictureKeys_data() {
    QTest::addColumn<bool>("keyboardSupport");
    QTest::newRow("with keyboard support") << true;
    QTest::newRow("without keyboard support") << false;
}

// F8 and F7 step to the next and previous picture with keyboard support, wherever the focus is;
// a held key steps once; at the first picture F7 does nothing. Without keyboard support they do
// nothing.
void TestTranscriptionPictures::pictureKeys() {
    PARLARA_REQUIRE_PULSE();
    QFETCH(bool, keyboardSupport);
    opts().KbdSupport = keyboardSupport;
    ScopedDialogs seam;
    const QString rec = makeRecording(speech_, "Trip", 20, 5, " 3 6 9 12 ");
    auto w = env_->open(rec);
    MediaPlayer& mp = *w->MMControlPlayOnly;
    QTest::mouseClick(w->imgPlay, Qt::LeftButton);
    QVERIFY(w->Playing());
    QTest::keyClicks(w->txtTypeMe, "ab");
    QTest::keyClick(w->txtTypeMe, Qt::Key_F8);
    if (!keyboardSupport) {
        QTest::keyClick(w->txtTypeMe, Qt::Key_F7);
        QCOMPARE(w->picPictures->current(), 0);
        QCOMPARE(shown(*w), pictureColour(1));
        QVERIFY(mp.Position() < 2500);
        QCOMPARE(w->txtTypeMe->toPlainText(), QString("ab"));
        return;
    }
    QCOMPARE(w->picPictures->current(), 1);
    QCOMPARE(shown(*w), pictureColour(2));
    QVERIFY2(mp.Position() >= 3000 && mp.Position() < 3600,
             qPrintable(QString::number(mp.Position())));
    // Held down, F8 steps once.
    QTest::keyPress(w->txtTypeMe, Qt::Key_F8);
    for (int i = 0; i < 4; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(w->txtTypeMe, &repeat);
    }
    QTest::keyRelease(w->txtTypeMe, Qt::Key_F8);
    QCOMPARE(w->picPictures->current(), 2);
    QCOMPARE(shown(*w), pictureColour(3));
    QCOMPARE(w->pbWhereAreWe->value(), 6000);
    // Whatever has the focus: here the Play button.
    w->imgPlay->setFocus();
    QTest::keyClick(w->imgPlay, Qt::Key_F7);
    QCOMPARE(w->picPictures->current(), 1);
    QTest::keyClick(w->imgPlay, Qt::Key_F7);
    QCOMPARE(w->picPictures->current(), 0);
    QCOMPARE(shown(*w), pictureColour(1));
    const qint64 beforeFirst = mp.Position();
    QVERIFY2(beforeFirst < 600, qPrintable(QString::number(beforeFirst)));
    runFor(700);
    QTest::keyClick(w->imgPlay, Qt::Key_F7);
    QCOMPARE(w->picPictures->current(), 0);
    QVERIFY2(mp.Position() >= beforeFirst + 500, "F7 at the first picture went back");
    QCOMPARE(w->txtTypeMe->toPlainText(), QString("ab"));
    QVERIFY(w->Playing());
    QVERIFY(seam->shown.empty());
}

// A hundred pictures: the row scrolls with its arrows, and the picture shown is always scrolled
// into view, by a click or by the keys.
void TestTranscriptionPictures::hundredPicturesScroll() {
    PARLARA_REQUIRE_PULSE();
    opts().KbdSupport = true;
    ScopedDialogs seam;
    const QByteArray line = everySecond(100);
    const QString rec = makeRecording(speech_, "Many", 104, 100, line.data());
    auto w = env_->open(rec);
    PictureJumpRow* row = w->picPictures;
    QCOMPARE(row->count(), 100);
    QVERIFY(w->rect().contains(row->geometry()));
    auto* later = row->findChild<QAbstractButton*>("imgLaterPictures");
    auto* earlier = row->findChild<QAbstractButton*>("imgEarlierPictures");
    QVERIFY(later && later->isVisible() && later->isEnabled());
    QVERIFY(earlier && earlier->isVisible() && !earlier->isEnabled());
    QVERIFY(!row->inView(99));
    int clicks = 0;
    while (!row->inView(99) && clicks < 30) {
        QTest::mouseClick(later, Qt::LeftButton);
        ++clicks;
    }
    QVERIFY2(clicks > 1 && clicks < 30, qPrintable(QString::number(clicks)));
    QVERIFY(!row->inView(0));
    QVERIFY(!later->isEnabled());
    QTest::mouseClick(pictureButton(w.get(), 100), Qt::LeftButton);
    QVERIFY(w->Playing());
    QCOMPARE(row->current(), 99);
    QCOMPARE(shown(*w), colourOfEntry(*w, 99));
    QCOMPARE(w->pbWhereAreWe->value(), 99000);
    // Scrolled away, the next step brings the picture shown back into view.
    for (int i = 0; i < 30 && !row->inView(0); ++i) QTest::mouseClick(earlier, Qt::LeftButton);
    QVERIFY(row->inView(0));
    QVERIFY(!row->inView(98));
    QTest::keyClick(w->txtTypeMe, Qt::Key_F7);
    QCOMPARE(row->current(), 98);
    // With its neighbours, so the pupil sees where the row goes on.
    QVERIFY(row->inView(97) && row->inView(98) && row->inView(99));
    QCOMPARE(shown(*w), colourOfEntry(*w, 98));
    QVERIFY(seam->shown.empty());
}

QTEST_MAIN(TestTranscriptionPictures)
#include "test_transcription_pictures.moc"
