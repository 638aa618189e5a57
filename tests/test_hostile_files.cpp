// A pipe (FIFO) where a file should be, met directly or through a link: no reader and no window
// waits on it. Nobody writes to these FIFOs, so opening one the usual way would wait for ever;
// the trap lets such a reader go after a grace and tells on it.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QtTest>

#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/RegularFiles.h"
#include "organiser/PictureOrganiser.h"
#include "pictures/PictureShow.h"
#include "platform/AudioSettle.h"
#include "playback/PlayerWindow.h"
#include "playback/TranscriptionWindow.h"
#include "playback/TypingDrafts.h"
#include "recording/RecordingWindow.h"
#include "sound/SoundFileReader.h"
#include "support/FifoTrap.h"
#include "support/TestEnv.h"
#include "support/TypingFixtures.h"
#include "support/Windows.h"
#include "ui/PictureButton.h"
#include "ui/PictureLoader.h"

using namespace parlara;
using test::FifoTrap;

namespace {

void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
}

void savePicture(const QString& path, const QColor& colour) {
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(colour);
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(image.save(path, "JPG"));
}

void chooseIn(QListWidget* list, const QString& entry) {
    const auto items = list->findItems(entry, Qt::MatchExactly);
    QVERIFY(!items.isEmpty());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(items.first()).center());
}

// Waits until the pictures being drawn for the window have come back.
void picturesDrawn(QWidget* window) {
    for (auto* loader : window->findChildren<PictureLoader*>()) QTRY_VERIFY(!loader->busy());
}

}  // namespace

class TestHostileFiles : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempAppFolder> dir;

    // A link at `link` to a FIFO of its own (made beside it, "<link>.fifo").
    std::unique_ptr<FifoTrap> fifoBehind(const QString& link) {
        QDir().mkpath(QFileInfo(link).path());
        auto trap = std::make_unique<FifoTrap>(link + ".fifo");
        if (!trap->made() || !QFile::link(QFileInfo(link).fileName() + ".fifo", link)) {
            qWarning("could not make the FIFO and its link");
            return nullptr;
        }
        return trap;
    }

  private slots:
    void init() {
        dir = std::make_unique<test::TempAppFolder>();
        opts().PictureSetsFolder = dir->file("parlara picture sets");
        opts().SavedSpeechFolder = dir->file("parlara saved speech");
        opts().EndingsFolder = dir->file("endings");
        app().AdminFolder = dir->path();
    }
    void cleanup() {
        test::closeAllWindows();
        dir.reset();
    }
    void cleanupTestCase() { platform::LetAudioSettle(); }

    // Each reader of files refuses the link to a FIFO (or the FIFO itself) at once.
    void readers_data() {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<bool>("throughLink");
        for (const char* reader : {"picture shown", "picture saved whole", "sound", "whole file"}) {
            QTest::newRow(reader) << reader << true;
        }
        QTest::newRow("folder copy (network setup)") << "folder copy" << false;
        QTest::newRow("typing draft") << "draft" << false;
    }
    void readers() {
        QFETCH(QString, reader);
        QFETCH(bool, throughLink);
        const QString set = dir->file("set");
        const QString draftRecording = dir->file("parlara saved speech/Ann.story");
        QString path = set + "/pipe.jpg";
        if (reader == "draft") {
            QDir().mkpath(drafts::Folder());
            path = drafts::PathFor(draftRecording);
        }
        std::unique_ptr<FifoTrap> trap;
        if (throughLink) {
            trap = fifoBehind(path);
        } else {
            QDir().mkpath(QFileInfo(path).path());
            trap = std::make_unique<FifoTrap>(path);
        }
        QVERIFY(trap && trap->made());
        bool refused = false;
        if (reader == "picture shown") {
            const FittedPicture p = LoadFittedPicture(path);
            refused = !p.ok() && !p.error.isEmpty();
        } else if (reader == "picture saved whole") {
            QString error;
            refused = LoadWholePicture(path, &error).isNull() && !error.isEmpty();
        } else if (reader == "sound") {
            SoundFileReader sound;
            refused = !sound.openFile(path);
        } else if (reader == "whole file") {
            QByteArray contents;
            int error = 0;
            refused = !ReadWholeRegularFile(path, 1 << 20, &contents, &error) && error == EINVAL;
        } else if (reader == "folder copy") {
            test::writeFile(set + "/a.jpg", "picture");
            QDir().mkpath(dir->file("copy"));
            // The FIFO holds nothing to copy; everything else is copied.
            refused = CopyFolder(set, dir->file("copy")) &&
                      test::readFile(dir->file("copy/set/a.jpg")) == "picture" &&
                      !QFileInfo::exists(dir->file("copy/set/pipe.jpg"));
        } else if (reader == "draft") {
            refused = !drafts::Load(draftRecording);
        }
        QVERIFY(refused);
        QVERIFY2(!trap->caughtAReader(), "the reader waited on the FIFO");
    }

    // The pupils' recording window: the picture is a link to a FIFO. The stand-in shows, the
    // window goes on.
    void recordingWindow() {
        const QString set = opts().PictureSetsFolder + "/Park.storypics";
        auto trap = fifoBehind(set + "/a.jpg");
        QVERIFY(trap);
        savePicture(set + "/b.jpg", Qt::red);
        ScopedDialogs d;
        auto* w = new RecordingWindow;
        w->show();
        chooseIn(w->lstCurrentStoryPicFolders, "Park");
        click(w->imgOK_new_story);
        picturesDrawn(w);
        QVERIFY(w->imgMainPic->isVisible());
        QVERIFY(!w->imgMainPic->pixmap().isNull());
        QVERIFY(w->picGetPicSize.isEmpty());  // the stand-in, not a picture
        QVERIFY2(!trap->caughtAReader(), "the recording window waited on the FIFO");
    }

    // The player: a picture and the sound are links to FIFOs. Both are refused with the
    // window's usual messages.
    void player() {
        const QString rec = opts().SavedSpeechFolder + "/Trip.story";
        auto picture = fifoBehind(rec + "/picture01.jpg");
        auto sound = fifoBehind(rec + "/Trip.wav");
        QVERIFY(picture && sound);
        test::writeFile(rec + "/timing", " 2 \r\n");
        ScopedDialogs d;
        app().ChosenRecording = rec;
        auto* w = new PlayerWindow;
        w->show();
        picturesDrawn(w);
        click(w->imgPlay);
        QTRY_VERIFY(d->texts().size() >= 2 && d->texts().last() == "The sound file is damaged.");
        // The first picture is shown when the window opens and again when playing starts.
        QVERIFY2(d->texts().first().contains("\nError 481 (Invalid picture)"),
                 qPrintable(d->texts().first()));
        QVERIFY(!w->Playing);
        QVERIFY2(!picture->caughtAReader() && !sound->caughtAReader(),
                 "the player waited on a FIFO");
    }

    // A picture the pupils' windows cannot show or keep: one sentence for the pupil first, then
    // the line for the teacher (no line: nothing is said).
    void pictureThatCannotBeShown_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("teacherLine");
        // The recording window keeps its stand-in for a picture it will not show: nothing to say.
        QTest::newRow("recording, a link to a FIFO") << "recording"
                                                     << "fifo"
                                                     << "";
        QTest::newRow("recording, a link out of its set")
            << "recording"
            << "outside"
            << "Error 75 (Path/File access error: the picture lies outside its picture set) in "
               "procedure SaveCurrentPicture";
        QTest::newRow("transcription, a link to a FIFO") << "transcription"
                                                         << "fifo"
                                                         << "Error 2 (";
        QTest::newRow("transcription, 0 bytes") << "transcription"
                                                << "empty"
                                                << "Error 2 (";
        QTest::newRow("player, 0 bytes") << "player"
                                         << "empty"
                                         << "Error 481 (Invalid picture)";
    }
    void pictureThatCannotBeShown() {
        QFETCH(QString, window);
        QFETCH(QString, picture);
        QFETCH(QString, teacherLine);
        const QString set = opts().PictureSetsFolder + "/Park.storypics";
        const QString rec = opts().SavedSpeechFolder + "/Trip.story";
        const bool recording = window == "recording";
        if (!recording) test::makeRecording(opts().SavedSpeechFolder, "Trip", 0, 2, " 1 ");
        const QString path = recording ? set + "/a.jpg" : rec + "/picture01.bmp";
        QFile::remove(path);
        savePicture(set + "/b.jpg", Qt::red);
        std::unique_ptr<FifoTrap> trap;
        if (picture == "fifo") {
            trap = fifoBehind(path);
            QVERIFY(trap);
        } else if (picture == "empty") {
            test::writeFile(path, "");
        } else {
            savePicture(dir->file("elsewhere/a.jpg"), Qt::red);
            QVERIFY(QFile::link(dir->file("elsewhere/a.jpg"), path));
        }
        test::WholeWindowSeam seam;
        ScriptedDialogs* d = &seam;
        setDialogs(d);
        const auto uninstall = qScopeGuard([] { setDialogs(nullptr); });
        QWidget* w = nullptr;
        if (recording) {
            auto* r = new RecordingWindow;
            r->show();
            chooseIn(r->lstCurrentStoryPicFolders, "Park");
            click(r->imgOK_new_story);
            w = r;
        } else if (window == "player") {
            app().ChosenRecording = rec;
            w = new PlayerWindow;
            w->show();
        } else {
            auto* t = new TranscriptionWindow;
            t->show();
            t->ConfirmRecording(rec);
            w = t;
        }
        picturesDrawn(w);
        if (teacherLine.isEmpty()) {
            QCoreApplication::processEvents();
            QCOMPARE(d->texts(), QStringList{});
            QVERIFY2(!trap || !trap->caughtAReader(), "the window waited on the FIFO");
            return;
        }
        QTRY_VERIFY(!d->texts().isEmpty());
        const QString text = d->texts().first();
        QVERIFY2(text.startsWith("This picture cannot be shown. Please tell your teacher.\n" +
                                 teacherLine),
                 qPrintable(text));
        if (trap) QVERIFY2(!trap->caughtAReader(), "the window waited on the FIFO");
        // Over the whole window: the typing box is there when the pupil reads it.
        QCOMPARE(seam.halfDrawn, QStringList{});
    }

    // The organiser: a set's picture is a link to a FIFO.
    void organiser() {
        const QString set = opts().PictureSetsFolder + "/Park.storypics";
        auto trap = fifoBehind(set + "/a.jpg");
        QVERIFY(trap);
        test::writeFile(dir->file("nopictures.gif"), "");
        savePicture(dir->file("nopictures.gif"), Qt::white);
        ScopedDialogs d;
        auto* w = new PictureOrganiser;
        w->show();
        chooseIn(w->lstCurrentStoryPicFolders, "Park");
        QCOMPARE(d->texts().size(), 1);
        QVERIFY2(d->texts().at(0).startsWith("Error 481 ("), qPrintable(d->texts().at(0)));
        QCOMPARE(w->lblCurrentPicSet->text(), QString("Park"));
        QVERIFY2(!trap->caughtAReader(), "the organiser waited on the FIFO");
    }
};

QTEST_MAIN(TestHostileFiles)
#include "test_hostile_files.moc"
