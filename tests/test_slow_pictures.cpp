// A picture that takes long to draw never holds a pupil's window: the window shows a stand-in at
// once and stays live, and the picture comes when it is drawn.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QRandomGenerator>
#include <QtTest>
#include <cmath>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "platform/AudioSettle.h"
#include "playback/PlayerWindow.h"
#include "recording/RecordingWindow.h"
#include "support/MetafileBuilder.h"
#include "support/TestEnv.h"
#include "support/Windows.h"
#include "ui/PictureButton.h"
#include "ui/PictureLoader.h"

using namespace parlara;

namespace {

// Clip art of many round shapes outlined with a wide pen: drawn within the budget, but not in
// a moment.
QByteArray slowMetafile() {
    test::MetafileBuilder m({0, 0, 1000, 700});
    m.pen(Qt::black, 60).select(0).brush(Qt::red).select(1);
    QRandomGenerator random(7);
    for (int i = 0; i < 600; ++i) {
        const QPoint centre(50 + random.bounded(900), 50 + random.bounded(600));
        QVector<QPoint> corners;
        for (int k = 0; k < 60; ++k) {
            const double a = 2 * M_PI * k / 60;
            corners << centre + QPoint(int(60 * std::cos(a)), int(60 * std::sin(a)));
        }
        m.polygon(corners);
    }
    return m.bytes();
}

}  // namespace

class TestSlowPictures : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempAppFolder> dir;

    // The window shows the stand-in and is not waiting; then the picture arrives.
    void standInThenPicture(QWidget* window, QLabel* picture) {
        auto* loader = picture->findChild<PictureLoader*>();
        QVERIFY(loader);
        QVERIFY2(loader->busy(), "the picture was drawn before the window went on");
        QVERIFY(picture->isVisible());
        QCOMPARE(picture->pixmap().toImage(), PictureStandIn(picture->size()).toImage());
        // Live meanwhile: its events are handled.
        bool handled = false;
        QTimer::singleShot(0, window, [&] { handled = true; });
        QTRY_VERIFY(handled);
        QTRY_VERIFY_WITH_TIMEOUT(!loader->busy(), 20000);
        QVERIFY(picture->pixmap().toImage() != PictureStandIn(picture->size()).toImage());
    }

  private slots:
    void init() {
        dir = std::make_unique<test::TempAppFolder>();
        opts().PictureSetsFolder = dir->file("parlara picture sets");
        opts().SavedSpeechFolder = dir->file("parlara saved speech");
        opts().EndingsFolder = dir->file("endings");
        // No waiting at all for the picture: every picture comes later, as a slow one does.
        PictureLoader::setMomentMs(0);
    }
    void cleanup() {
        PictureLoader::setMomentMs(500);
        test::closeAllWindows();
        dir.reset();
    }
    void cleanupTestCase() { platform::LetAudioSettle(); }

    void recordingWindow() {
        test::writeFile(opts().PictureSetsFolder + "/Park.storypics/slow.wmf", slowMetafile());
        ScopedDialogs d;
        auto* w = new RecordingWindow;
        w->show();
        const auto items = w->lstCurrentStoryPicFolders->findItems("Park", Qt::MatchExactly);
        QVERIFY(!items.isEmpty());
        QTest::mouseClick(w->lstCurrentStoryPicFolders->viewport(), Qt::LeftButton, {},
                          w->lstCurrentStoryPicFolders->visualItemRect(items.first()).center());
        QTest::mouseClick(w->imgOK_new_story, Qt::LeftButton, {}, QPoint(5, 5));
        standInThenPicture(w, w->imgMainPic);
        QCOMPARE(w->picGetPicSize, QSize(1000, 700));
        QVERIFY(d->shown.empty());
    }

    void player() {
        const QString rec = opts().SavedSpeechFolder + "/Trip.story";
        test::writeFile(rec + "/picture01.wmf", slowMetafile());
        test::writeFile(rec + "/timing", " 2 \r\n");
        ScopedDialogs d;
        app().ChosenRecording = rec;
        auto* w = new PlayerWindow;
        w->show();
        standInThenPicture(w, w->imgMainPic);
        QCOMPARE(w->picGetPicSize, QSize(1000, 700));
        QVERIFY(d->shown.empty());
    }
};

QTEST_MAIN(TestSlowPictures)
#include "test_slow_pictures.moc"
