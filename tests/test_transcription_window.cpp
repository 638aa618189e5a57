// The transcription window driven through its real widgets: loading a recording, the keys,
// typing box, save, print, copy, finish and the draft; playback parts on the private sound server.
#include <QClipboard>
#include <QListWidget>
#include <QPointer>
#include <QPrinter>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "core/Admin.h"
#include "core/ClickLabel.h"
#include "core/Dialogs.h"
#include "core/Globals.h"
#include "playback/AccentKeys.h"
#include "playback/RecordingPicker.h"
#include "playback/TranscriptionWindow.h"
#include "playback/TypingOutput.h"
#include "playback/VolumePanel.h"
#include "support/SoundFixtures.h"
#include "support/TestEnv.h"
#include "support/TypingFixtures.h"
#include "support/Unprivileged.h"
#include "support/Windows.h"
#include "ui/PictureButton.h"

using namespace parlara;
using namespace parlara::test;

namespace {

ClickLabel* keyFor(TranscriptionWindow& w, const QString& letter) {
    const int i = int(app().ExtraKeys.indexOf(letter)) + 1;
    return i > 0 ? w.keys->lblAddKeys.value(i) : nullptr;
}

QString pdfText(const QString& pdf) {
    return runTool("pdftotext", {"-enc", "UTF-8", pdf, "-"});
}

}  // namespace

class TestTranscriptionWindow : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void opensAsAPupilWindow();
    void picksFromThePicker();
    void loadShowsTheRecording();
    void loadProblems_data();
    void loadProblems();
    void keysStandInRows();
    void keysTypeWithoutTakingTheFocus();
    void typingBoxFromTheOptions();
    void saveWritesTheText_data();
    void saveWritesTheText();
    void saveCancelledOrRefused();
    void saveIntoReadOnlyFolder();
    void printsSelectionOrAll();
    void printsThroughCups();
    void copiesTheWholeText();
    void escapeAndBackBeforePlay();
    void escapeHeldPausesOnce();
    void keysWithKeyboardSupport();
    void noButtonKeysWithoutKeyboardSupport();
    void pictureAndBarFollowThePlay();
    void picturesFollowTheSoundBack_data();
    void picturesFollowTheSoundBack();
    void backWhilePausedKeepsThePauseButtonDown();
    void finishWhilePlaying();
    void soundThatStandsStillIsGivenUp();
    void draftComesBackAndGoesAfterSave();
    void finishKeepsUnsavedTyping_data();
    void finishKeepsUnsavedTyping();

  private:
    std::unique_ptr<TempAppFolder> app_;
    std::unique_ptr<QTemporaryDir> data_;
    QString speech_;
    std::unique_ptr<TranscriptionWindow> open(const QString& recording);
};

void TestTranscriptionWindow::init() {
    app_ = std::make_unique<TempAppFolder>();
    data_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", data_->path().toUtf8());
    speech_ = app_->file("parlara saved speech");
    opts().SavedSpeechFolder = speech_;
    opts().PictureSetsFolder = app_->file("parlara picture sets");
    app().ExtraKeys = DefaultExtraKeys();
}

void TestTranscriptionWindow::cleanup() {
    data_.reset();
    app_.reset();
}

std::unique_ptr<TranscriptionWindow> TestTranscriptionWindow::open(const QString& recording) {
    auto w = std::make_unique<TranscriptionWindow>();
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get())) qWarning("the window did not become active");
    if (!recording.isEmpty()) w->ConfirmRecording(recording);
    return w;
}

void TestTranscriptionWindow::opensAsAPupilWindow() {
    auto w = open(QString());
    QCOMPARE(w->objectName(), QString("frmTypeIt"));
    // A plain window, so the program lives on when the menu closes; its task-bar hint is
    // checked on a real X server (xtest_pupil_windows).
    QCOMPARE(w->windowType(), Qt::Window);
    QCOMPARE(w->size(), QSize(798, 598));
    // Until a recording is chosen only the picker's colour shows.
    QVERIFY(w->shpHideBackground->isVisible());
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             w->txtTypeMe, w->imgPlay, w->imgPause, w->imgBack, w->imgBackBack, w->imgStop,
             w->pbWhereAreWe, w->imgFinished, w->imgSave, w->imgPrint, w->imgCopy,
             w->shapeButtonBack, w->keys}) {
        QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
    }
    QVERIFY(!w->timePics->isActive());
    QVERIFY(w->picGetStory->isVisible());
    QCOMPARE(w->picGetStory->heading->objectName(), QString("Label2"));
    QCOMPARE(w->picGetStory->heading->text(), QString("Choose a story to type"));
    QVERIFY(!w->picVolControl->isVisible());
}

void TestTranscriptionWindow::picksFromThePicker() {
    makeRecording(speech_, "Trip", 2, 1, " ");
    makeRecording(speech_, "Zoo", 2, 1, " ");
    app().ChosenRecording = "left from before";
    auto w = open(QString());
    QCOMPARE(app().ChosenRecording, QString());
    QListWidget* list = w->picGetStory->lstGetStory;
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->text(), QString("Zoo"));
    QVERIFY(!w->txtTypeMe->isVisible());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    QTest::mouseClick(w->picGetStory->imgOK_new_story, Qt::LeftButton);
    QCOMPARE(app().ChosenRecording, speech_ + "/Zoo.story");
    QCOMPARE(w->Recording, speech_ + "/Zoo.story");
    QVERIFY(!w->picGetStory->isVisible());
    QVERIFY(w->txtTypeMe->isVisible());
    QVERIFY(w->txtTypeMe->hasFocus());
    QCOMPARE(w->picVolControl->isVisible(), w->picVolControl->VolumeAvailable);
}

void TestTranscriptionWindow::loadShowsTheRecording() {
    ScopedDialogs seam;
    const QString rec = makeRecording(speech_, "Trip", 4, 2, " 2.5 ");
    auto w = open(rec);
    QVERIFY(seam->shown.empty());
    QCOMPARE(app().ChosenRecording, rec);
    for (QWidget* shown : std::initializer_list<QWidget*>{
             w->txtTypeMe, w->imgPlay, w->imgPause, w->imgBack, w->imgBackBack, w->imgStop,
             w->pbWhereAreWe, w->imgFinished, w->imgSave, w->imgPrint, w->imgCopy,
             w->shapeButtonBack, w->keys, w->imgMainPic}) {
        QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
    }
    QVERIFY(!w->shpHideBackground->isVisible());
    QVERIFY(w->txtTypeMe->hasFocus());
    QVERIFY(w->timePics->isActive());
    QVERIFY(std::abs(w->pbWhereAreWe->maximum() - 4000) < 5);
    QCOMPARE(w->pbWhereAreWe->value(), 0);
    // The first picture, fitted into the small box (64 x 48 grows to 257 x 193) and centred.
    QCOMPARE(w->imgMainPic->size(), QSize(257, 193));
    QCOMPARE(w->imgMainPic->pos(), QPoint(272 + 3, 8));
    QCOMPARE(w->imgMainPic->pixmap().toImage().pixel(100, 100), pictureColour(1));
    QCOMPARE(w->pictures.PictureIndex, 1);
    QCOMPARE(w->pictures.NextChangeSecond, qint64(2));
}

void TestTranscriptionWindow::loadProblems_data() {
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("timing");    // "-": none; "dir": a folder in its place
    QTest::addColumn<QByteArray>("sound");  // written as the sound file when not null
    QTest::addColumn<QString>("message");
    QTest::newRow("no timing file") << 2 << "-" << QByteArray() << "";
    QTest::newRow("empty timing line") << 2 << "" << QByteArray() << "";
    QTest::newRow("unreadable timing")
        << 2 << "dir" << QByteArray()
        << "Sorry - could not load that recording, please try another. Error ";
    QTest::newRow("no sound") << 0 << " " << QByteArray() << "Could not find a sound file to play";
    QTest::newRow("empty sound") << 0 << " " << QByteArray("") << "The sound file is damaged.";
    QTest::newRow("damaged sound")
        << 0 << " " << QByteArray("RIFF\x10\0\0\0WAVEjunk", 16) << "The sound file is damaged.";
}

void TestTranscriptionWindow::loadProblems() {
    QFETCH(int, seconds);
    QFETCH(QString, timing);
    QFETCH(QByteArray, sound);
    QFETCH(QString, message);
    ScopedDialogs seam;
    const QByteArray line = timing.toUtf8();
    const QString rec = makeRecording(speech_, "Odd", seconds, 2,
                                      timing == "-" || timing == "dir" ? nullptr : line.data());
    if (timing == "dir") QDir().mkpath(rec + "/timing");
    if (!sound.isNull()) writeFile(rec + "/Odd.wav", sound);
    auto w = open(rec);
    // The bar stands still and empty (a bar without a range would run a busy animation).
    QProgressBar* bar = w->pbWhereAreWe;
    QVERIFY(bar->maximum() > bar->minimum());
    QCOMPARE(bar->value(), bar->minimum());
    const QImage before = bar->grab().toImage();
    runFor(400);
    QCOMPARE(bar->grab().toImage(), before);
    if (message.isEmpty()) {
        QVERIFY(seam->shown.empty());
    } else {
        QCOMPARE(seam->shown.size(), size_t(1));
        QVERIFY2(seam->shown[0].text.startsWith(message), qPrintable(seam->shown[0].text));
    }
    if (timing == "dir") {
        QVERIFY(seam->shown[0].text.endsWith(" in procedure GetTiming of Form frmTypeIt."));
    }
    // Whatever was wrong, the window can be typed in and left, and the first picture stays.
    QVERIFY(w->txtTypeMe->isVisible());
    QVERIFY(w->imgFinished->isVisible());
    QCOMPARE(w->imgMainPic->pixmap().toImage().pixel(10, 10), pictureColour(1));
    for (int tick = 0; tick < 3; ++tick) w->TimerTick();
    QCOMPARE(w->imgMainPic->pixmap().toImage().pixel(10, 10), pictureColour(1));
}

void TestTranscriptionWindow::keysStandInRows() {
    auto w = open(QString());
    const QString letters = app().ExtraKeys;
    QCOMPARE(letters.size(), 65);
    QCOMPARE(w->keys->imgKey.size(), 66);
    QCOMPARE(w->keys->lblAddKeys.size(), 66);
    const QPoint first = w->keys->imgKey[1]->pos();
    QMap<int, int> perRow;
    for (int i = 1; i <= 65; ++i) {
        const QLabel* key = w->keys->imgKey[i];
        const QLabel* letter = w->keys->lblAddKeys[i];
        QCOMPARE(key->objectName(), QString("imgKey(%1)").arg(i));
        QCOMPARE(letter->text(), QString(letters[i - 1]));
        QCOMPARE(key->pos(), first + QPoint(28 * ((i - 1) % 27), 28 * ((i - 1) / 27)));
        QCOMPARE(key->size(), QSize(28, 28));
        // The letter lies over the middle of its key.
        QCOMPARE(letter->geometry(), QRect(key->pos() + QPoint(1, 4), QSize(25, 17)));
        ++perRow[key->y()];
    }
    QCOMPARE(perRow.values(), (QList<int>{27, 27, 11}));
    // The keys stand at the bottom left of the window, clear of the buttons below them.
    const QRect keys(w->keys->mapTo(w.get(), QPoint()), w->keys->size());
    QVERIFY(w->rect().contains(keys));
    QVERIFY(!keys.intersects(w->shapeButtonBack->geometry()));
    QVERIFY(!keys.intersects(w->txtTypeMe->geometry()));
}

void TestTranscriptionWindow::keysTypeWithoutTakingTheFocus() {
    const QString rec = makeRecording(speech_, "Trip", 2, 1, " ");
    auto w = open(rec);
    QTextEdit* box = w->txtTypeMe;
    // Typed "caf", then the key: the letter goes in at the insertion point.
    QTest::keyClicks(box, "caf");
    QTest::mouseClick(keyFor(*w, "é"), Qt::LeftButton);
    QCOMPARE(box->toPlainText(), QString("café"));
    QCOMPARE(box->textCursor().position(), 4);
    QVERIFY(box->hasFocus());

    // A selected word is replaced by the key's letter.
    QTest::keyClicks(box, " the dog");
    QTextCursor c = box->textCursor();
    c.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
    box->setTextCursor(c);
    QCOMPARE(c.selectedText(), QString("dog"));
    QTest::mouseClick(keyFor(*w, "ß"), Qt::LeftButton);
    QCOMPARE(box->toPlainText(), QString("café the ß"));
    QVERIFY(box->hasFocus());

    // Only the letter reacts, not the margin of the key around it.
    const QLabel* key = w->keys->imgKey[1];
    QTest::mouseClick(w->keys, Qt::LeftButton, {}, key->pos() + QPoint(2, 26));
    QCOMPARE(box->toPlainText(), QString("café the ß"));
}

void TestTranscriptionWindow::typingBoxFromTheOptions() {
    opts().TypeFontName = "Liberation Serif";
    opts().TypeFontSize = 20;
    opts().TypeFontColour = 0x0000FF;  // red, as 0x00BBGGRR
    opts().TypeBackColour = 0xFFFF00;  // cyan
    const QString rec = makeRecording(speech_, "Trip", 2, 1, " ");
    auto w = open(rec);
    QTextEdit* box = w->txtTypeMe;
    QCOMPARE(box->font().family(), QString("Liberation Serif"));
    QCOMPARE(box->font().pointSize(), 20);
    QCOMPARE(box->palette().color(QPalette::Base), QColor(0, 255, 255));
    QTest::keyClicks(box, "Hola");
    QTextCursor c = box->textCursor();
    c.setPosition(2);
    QCOMPARE(c.charFormat().foreground().color(), QColor(255, 0, 0));
    QCOMPARE(QFontInfo(c.charFormat().font()).pointSize(), 20);
}

void TestTranscriptionWindow::saveWritesTheText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("no extension added") << "notes"
                                        << "The dog runs." << QByteArray("The dog runs.\r\n");
    QTest::newRow("letters beyond Latin-1")
        << "pl.txt" << QString::fromUtf8("„Łódź” żółć ő")
        << QByteArray(
               "\xE2\x80\x9E\xC5\x81\xC3\xB3\x64\xC5\xBA\xE2\x80\x9D \xC5\xBC\xC3\xB3\xC5"
               "\x82\xC4\x87 \xC5\x91\r\n");
    QTest::newRow("lines end in CR LF") << "two lines.txt"
                                        << "one\ntwo" << QByteArray("one\r\ntwo\r\n");
    QTest::newRow("empty box") << "empty.txt"
                               << "" << QByteArray("\r\n");
}

void TestTranscriptionWindow::saveWritesTheText() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QByteArray, bytes);
    const QString rec = makeRecording(speech_, "Trip", 2, 1, " ");
    auto w = open(rec);
    TypeIntoBox(w->txtTypeMe, typed);
    w->KeepDraft();
    const QString target = speech_ + "/" + name;
    writeFile(target, "an older file, replaced");
    ScopedDialogs seam;
    seam->answer(target);
    QTest::mouseClick(w->imgSave, Qt::LeftButton);
    QCOMPARE(seam->shown.size(), size_t(1));
    QCOMPARE(seam->shown[0].kind, ShownMessage::File);
    QCOMPARE(seam->shown[0].title, QString("Save your typing"));
    QCOMPARE(readFile(target), bytes);
    QVERIFY(!QFile::exists(drafts::PathFor(rec)));
}

void TestTranscriptionWindow::saveCancelledOrRefused() {
    const QString rec = makeRecording(speech_, "Trip", 2, 1, " ");
    auto w = open(rec);
    TypeIntoBox(w->txtTypeMe, "Keep me");
    const QStringList before = entries(speech_);
    {
        ScopedDialogs seam;  // cancels: an empty name
        w->SaveTyping();
        QCOMPARE(seam->shown.size(), size_t(1));
        QCOMPARE(entries(speech_), before);
    }
    {
        // A name that is a folder passes the folder check but cannot be written: said, and the
        // typing stays in the box.
        ScopedDialogs seam;
        seam->answer(rec);
        w->SaveTyping();
        QCOMPARE(seam->shown.size(), size_t(2));
        QCOMPARE(seam->shown[1].title, QString("Save your typing"));
        QVERIFY(seam->shown[1].text.startsWith("Your typing could not be saved in\n" + rec));
        QVERIFY(QFileInfo(rec).isDir());
        QCOMPARE(w->txtTypeMe->toPlainText(), QString("Keep me"));
    }
    {
        ScopedDialogs seam;  // a folder that is not there
        seam->answer(speech_ + "/no such folder/notes.txt");
        w->SaveTyping();
        QCOMPARE(seam->shown.size(), size_t(2));
        QVERIFY(seam->shown[1].text.startsWith("Parlara couldn't find the folder"));
        QCOMPARE(entries(speech_), before);
    }
}

void TestTranscriptionWindow::saveIntoReadOnlyFolder() {
    QTemporaryDir dir;
    openToAll(dir.path());
    const QString locked = dir.filePath("locked");
    QDir().mkpath(locked);
    makeReadOnly(locked);
    // 0: the folder message and no file; otherwise what went wrong.
    const int result = runUnprivileged([&] {
        ScopedDialogs seam;
        seam->answer(locked + "/notes");
        if (SaveTyping("Hello") != SaveOutcome::Refused) return 1;
        if (seam->shown.size() != 2) return 2;
        if (seam->shown[1].text != "Parlara was not able to write to this folder:\n" + locked + "/")
            return 3;
        return 0;
    });
    QCOMPARE(result, 0);
    QCOMPARE(entries(locked), QStringList());
}

void TestTranscriptionWindow::printsSelectionOrAll() {
    const QString rec = makeRecording(speech_, "Trip", 2, 1, " ");
    auto w = open(rec);
    TypeIntoBox(w->txtTypeMe, QString::fromUtf8("Der Hund läuft.\nDie Katze schläft."));
    QTemporaryDir out;
    for (const bool selection : {false, true}) {
        if (selection) {
            QTextCursor c = w->txtTypeMe->textCursor();
            c.setPosition(0);
            c.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
            w->txtTypeMe->setTextCursor(c);
        }
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = out.filePath(selection ? "selection.pdf" : "all.pdf");
        printer.setOutputFileName(pdf);
        QVERIFY(PrintTyping(*w->txtTypeMe, "Trip", printer));
        const QString text = pdfText(pdf);
        QVERIFY2(text.startsWith("Trip"), qPrintable(text));
        QVERIFY(text.contains(QString::fromUtf8("Der Hund läuft.")));
        QCOMPARE(text.contains(QString::fromUtf8("Die Katze schläft.")), !selection);
    }
}

void TestTranscriptionWindow::printsThroughCups() {
    const QString printer = runTool("lpstat", {"-d"});
    if (!printer.contains("PDF")) QSKIP("no CUPS PDF printer is the default (scripts/test.sh)");
    const QString outFolder = QDir::homePath() + "/PDF";
    const QStringList before = QDir(outFolder).entryList({"*.pdf"}, QDir::Files);
    const QString rec = makeRecording(speech_, "Holiday", 2, 1, " ");
    auto w = open(rec);
    TypeIntoBox(w->txtTypeMe, QString::fromUtf8("Wir waren am Strand. Ça va ?"));
    ScopedDialogs seam;
    // A second click that comes while the page is being sent (a double click) is dropped.
    const QPointF at(5, 5);
    const QPointF global = w->imgPrint->mapToGlobal(at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QCoreApplication::postEvent(
            w->imgPrint,
            new QMouseEvent(type, at, global, Qt::LeftButton,
                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                            Qt::NoModifier));
    }
    QTest::mouseClick(w->imgPrint, Qt::LeftButton);
    runFor(300);
    QCOMPARE(seam->titles(), QStringList{"Printing"});
    QCOMPARE(seam->texts(), QStringList{"Your typing was sent to the printer PDF."});
    QVERIFY(w->imgPrint->isEnabled());
    QString printed;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const QString& f : QDir(outFolder).entryList({"*.pdf"}, QDir::Files)) {
                if (!before.contains(f)) printed = outFolder + "/" + f;
            }
            return !printed.isEmpty() && pdfText(printed).contains("Strand");
        }(),
        20000);
    const QString text = pdfText(printed);
    QVERIFY(text.contains("Holiday"));
    QVERIFY(text.contains(QString::fromUtf8("Wir waren am Strand. Ça va ?")));
    runFor(1500);
    QCOMPARE(QDir(outFolder).entryList({"*.pdf"}, QDir::Files).size(), before.size() + 1);
}

void TestTranscriptionWindow::copiesTheWholeText() {
    const QString rec = makeRecording(speech_, "Trip", 2, 1, " ");
    auto w = open(rec);
    TypeIntoBox(w->txtTypeMe, QString::fromUtf8("Olá,\nmundo „x”"));
    QTextCursor c = w->txtTypeMe->textCursor();
    c.setPosition(1, QTextCursor::KeepAnchor);  // the selection plays no part
    w->txtTypeMe->setTextCursor(c);
    QTest::mouseClick(w->imgCopy, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8("Olá,\nmundo „x”"));
    w->txtTypeMe->clear();
    QTest::mouseClick(w->imgCopy, Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
}

void TestTranscriptionWindow::escapeAndBackBeforePlay() {
    const QString rec = makeRecording(speech_, "Trip", 4, 1, " ");
    auto w = open(rec);
    QTest::keyClick(w->txtTypeMe, Qt::Key_Escape);
    QTest::mouseClick(w->imgBack, Qt::LeftButton);
    QTest::mouseClick(w->imgBackBack, Qt::LeftButton);
    QVERIFY(!w->Paused());
    QVERIFY(!w->Playing());
    QCOMPARE(w->MMControlPlayOnly->Mode(), MediaPlayer::kModeStopped);
    QCOMPARE(w->imgPause->shownPicture(), QString("imgRecordPauseUp"));
    QCOMPARE(w->imgBack->shownPicture(), QString("imgTypeBackUp"));
}

void TestTranscriptionWindow::escapeHeldPausesOnce() {
    PARLARA_REQUIRE_PULSE();
    ScopedDialogs seam;
    const QString rec = makeRecording(speech_, "Trip", 20, 1, " ");
    auto w = open(rec);
    QTest::mouseClick(w->imgPlay, Qt::LeftButton);
    QVERIFY(w->Playing());
    QTest::keyPress(w->txtTypeMe, Qt::Key_Escape);
    QVERIFY(w->Paused());
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(w->txtTypeMe, &repeat);
    }
    QTest::keyRelease(w->txtTypeMe, Qt::Key_Escape);
    QVERIFY(w->Paused());
    QCOMPARE(w->MMControlPlayOnly->Mode(), MediaPlayer::kModeStopped);
    QTest::keyClick(w->txtTypeMe, Qt::Key_Escape);
    QVERIFY(!w->Paused());
    QCOMPARE(w->MMControlPlayOnly->Mode(), MediaPlayer::kModePlaying);
    QVERIFY(seam->shown.empty());
}

// With keyboard support a pupil gets through by keys alone: the list takes the player's keys,
// Tab leaves the typing box for the buttons (the one with the focus has its ring), Enter and
// Space press them.
void TestTranscriptionWindow::keysWithKeyboardSupport() {
    opts().KbdSupport = true;
    makeRecording(speech_, "Ant", 0, 1, " ");  // no sound: Play says so, which shows it ran
    makeRecording(speech_, "Bee", 0, 1, " ");
    ScopedDialogs seam;
    {
        auto w = open(QString());
        QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QVERIFY(visibleWindow("frmSplash"));
        closeAllWindows();
    }
    auto w = open(QString());
    const auto key = [&w](int k, Qt::KeyboardModifiers mods = {}) {
        QVERIFY(w->focusWidget());
        QTest::keyClick(w->focusWidget(), Qt::Key(k), mods);
    };
    QCOMPARE(w->focusWidget(), w->picGetStory->lstGetStory);
    for (QLabel* hint : {w->picGetStory->imgUpArrow, w->picGetStory->ImgDownArrow,
                         w->picGetStory->imgEnter, w->picGetStory->imgEsc}) {
        QVERIFY(hint && hint->isVisible());
    }
    key(Qt::Key_Return);  // nothing chosen yet
    QVERIFY(w->picGetStory->isVisible());
    key(Qt::Key_Down);
    QCOMPARE(w->picGetStory->lblGetStory->text(), QString("Ant"));
    key(Qt::Key_Down);
    key(Qt::Key_Up);
    QCOMPARE(w->picGetStory->lblGetStory->text(), QString("Ant"));
    key(Qt::Key_Return);
    QVERIFY(!w->picGetStory->isVisible());
    QCOMPARE(w->Recording, speech_ + "/Ant.story");
    QCOMPARE(w->focusWidget(), w->txtTypeMe);
    QCOMPARE(seam->texts(), QStringList{"Could not find a sound file to play for this recording."});

    QTest::keyClicks(w->txtTypeMe, "Hi");
    key(Qt::Key_Tab);
    QCOMPARE(w->focusWidget(), w->imgPlay);
    QVERIFY(focusRingShown(w->imgPlay));
    key(Qt::Key_Return);
    QCOMPARE(seam->shown.size(), size_t(2));  // Play ran
    // The back buttons only work while the sound plays: Tab passes them by.
    QStringList order;
    for (int i = 0; i < 6; ++i) {
        key(Qt::Key_Tab);
        order << w->focusWidget()->objectName();
    }
    QCOMPARE(order,
             (QStringList{"imgPause", "imgStop", "imgSave", "imgPrint", "imgCopy", "imgFinished"}));
    QVERIFY(!focusRingShown(w->imgPlay));
    key(Qt::Key_Tab);
    QCOMPARE(w->focusWidget(), w->txtTypeMe);
    QCOMPARE(w->txtTypeMe->toPlainText(), QString("Hi"));
    key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(w->focusWidget(), w->imgFinished);
    key(Qt::Key_Space);  // "Have you saved your work?" - Yes
    QCOMPARE(seam->titles().last(), QString("Have you saved your work?"));
    QVERIFY(!w->isVisible());
    QVERIFY(visibleWindow("frmSplash"));
}

void TestTranscriptionWindow::noButtonKeysWithoutKeyboardSupport() {
    opts().KbdSupport = false;
    const QString rec = makeRecording(speech_, "Trip", 0, 1, " ");
    ScopedDialogs seam;
    auto w = open(QString());
    QTest::keyClick(w->focusWidget(), Qt::Key_Down);
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
    QVERIFY(w->isVisible());
    w->ConfirmRecording(rec);
    QTest::keyClicks(w->txtTypeMe, "a\tb");
    QCOMPARE(w->txtTypeMe->toPlainText(), QString("a\tb"));
    QCOMPARE(w->focusWidget(), w->txtTypeMe);
    for (PictureButton* b : w->findChildren<PictureButton*>()) {
        QVERIFY2(b->focusPolicy() == Qt::NoFocus, qPrintable(b->objectName()));
    }
}

void TestTranscriptionWindow::backWhilePausedKeepsThePauseButtonDown() {
    PARLARA_REQUIRE_PULSE();
    ScopedDialogs seam;
    const QString rec = makeRecording(speech_, "Trip", 30, 1, " ");
    auto w = open(rec);
    QTest::mouseClick(w->imgPlay, Qt::LeftButton);
    QVERIFY(w->Playing());
    QCOMPARE(w->imgPlay->shownPicture(), QString("imgTypePlayDown"));
    runFor(1200);
    // Escape while typing pauses, and the letters typed around it still arrive.
    QTest::keyClicks(w->txtTypeMe, "ab");
    QTest::keyClick(w->txtTypeMe, Qt::Key_Escape);
    QTest::keyClicks(w->txtTypeMe, "c");
    QCOMPARE(w->txtTypeMe->toPlainText(), QString("abc"));
    QVERIFY(w->Paused());
    QCOMPARE(w->MMControlPlayOnly->Mode(), MediaPlayer::kModeStopped);
    QCOMPARE(w->imgPause->shownPicture(), QString("imgRecordPauseDown"));

    QTest::mouseClick(w->imgBack, Qt::LeftButton);
    QCOMPARE(w->MMControlPlayOnly->Mode(), MediaPlayer::kModePlaying);
    QVERIFY(w->Paused());
    QCOMPARE(w->imgPause->shownPicture(), QString("imgRecordPauseDown"));
    QTest::keyClick(w->txtTypeMe, Qt::Key_Escape);
    QVERIFY(!w->Paused());
    QCOMPARE(w->MMControlPlayOnly->Mode(), MediaPlayer::kModePlaying);
    QCOMPARE(w->imgPause->shownPicture(), QString("imgRecordPauseUp"));
    QTest::keyClick(w->txtTypeMe, Qt::Key_Escape);
    QVERIFY(w->Paused());
    QCOMPARE(w->MMControlPlayOnly->Mode(), MediaPlayer::kModeStopped);
    QTest::mouseClick(w->imgStop, Qt::LeftButton);
    QVERIFY(!w->Playing());
    QVERIFY(!w->Paused());
    QVERIFY(seam->shown.empty());
}

// Speakers that take no sound: Play gives up after a few seconds and says so, the window is
// ready again, and with working speakers neither playing on nor a long pause is taken for it.
void TestTranscriptionWindow::soundThatStandsStillIsGivenUp() {
    PARLARA_REQUIRE_PULSE();
    ScopedDialogs seam;
    const QString rec = makeRecording(speech_, "Trip", 20, 1, " ");
    auto w = open(rec);
    auto stuck = std::make_unique<StuckSpeakers>();
    QVERIFY(stuck->ok());
    TypeIntoBox(w->txtTypeMe, "kept");
    const int giveUpMs = w->transport().startTimeoutMs;
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(w->imgPlay, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!seam->shown.empty(), giveUpMs + 4000);
    QVERIFY2(clock.elapsed() >= giveUpMs, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(seam->titles(), QStringList{"Problem with your recording..."});
    QCOMPARE(seam->texts(), QStringList{"The sound would not start. Please check that the "
                                        "speakers are working, then press Play again."});
    QVERIFY(!w->Playing());
    QVERIFY(!w->Paused());
    QCOMPARE(w->imgPlay->shownPicture(), QString("imgTypePlayUp"));
    QVERIFY(!w->imgBack->isEnabled());
    QCOMPARE(w->txtTypeMe->toPlainText(), QString("kept"));
    runFor(1500);
    QCOMPARE(seam->shown.size(), size_t(1));

    stuck.reset();
    QTest::mouseClick(w->imgPlay, Qt::LeftButton);
    QVERIFY(w->Playing());
    runFor(giveUpMs + 1500);
    QVERIFY(w->Playing());
    QTest::keyClick(w->txtTypeMe, Qt::Key_Escape);
    QVERIFY(w->Paused());
    runFor(giveUpMs + 1500);
    QTest::keyClick(w->txtTypeMe, Qt::Key_Escape);
    QVERIFY(!w->Paused());
    runFor(1500);
    QVERIFY(w->Playing());
    QCOMPARE(seam->shown.size(), size_t(1));
}

// While the sound plays, the small picture changes at its time and the bar follows the sound.
void TestTranscriptionWindow::pictureAndBarFollowThePlay() {
    PARLARA_REQUIRE_PULSE();
    ScopedDialogs seam;
    const QString rec = makeRecording(speech_, "Trip", 4, 2, " 2.5 ");
    auto w = open(rec);
    const auto shownColour = [&w] { return w->imgMainPic->pixmap().toImage().pixel(100, 100); };
    QCOMPARE(shownColour(), pictureColour(1));
    QTest::mouseClick(w->imgPlay, Qt::LeftButton);
    QVERIFY(w->Playing());
    QTRY_VERIFY_WITH_TIMEOUT(shownColour() == pictureColour(2), 5000);
    const qint64 at = w->MMControlPlayOnly->Position();
    QVERIFY2(at >= 1400 && at < 3200, qPrintable(QString::number(at)));
    const int bar = w->pbWhereAreWe->value();
    QVERIFY2(bar >= 1400 && bar <= at, qPrintable(QString("bar %1, position %2").arg(bar).arg(at)));
    QTRY_VERIFY_WITH_TIMEOUT(!w->Playing(), 4000);
    QCOMPARE(shownColour(), pictureColour(2));
    QVERIFY(seam->shown.empty());
}

void TestTranscriptionWindow::picturesFollowTheSoundBack_data() {
    QTest::addColumn<int>("atMs");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("picture");  // the picture of the position the sound went back to
    QTest::newRow("Back 10 from 12.5 s") << 12500 << "back 10" << 1;
    QTest::newRow("Back 20 from 27 s") << 27000 << "back 20" << 2;
    QTest::newRow("pause and back 5 from 13 s") << 13000 << "pause" << 2;
}

// Going back, the small picture goes back with the sound, and the next one comes at its time.
void TestTranscriptionWindow::picturesFollowTheSoundBack() {
    PARLARA_REQUIRE_PULSE();
    QFETCH(int, atMs);
    QFETCH(QString, action);
    QFETCH(int, picture);
    ScopedDialogs seam;
    const QString rec = makeRecording(speech_, "Trip", 30, 3, " 5 10 ");
    auto w = open(rec);
    const auto shown = [&w] { return w->imgMainPic->pixmap().toImage().pixel(100, 100); };
    QTest::mouseClick(w->imgPlay, Qt::LeftButton);
    QVERIFY(w->Playing());
    // The sound moves on to the point, and the pictures follow it there.
    MediaPlayer& mp = *w->MMControlPlayOnly;
    mp.setWait(true);
    mp.Command("stop");
    mp.setFrom(atMs);
    mp.Command("play");
    for (int tick = 0; tick < 3; ++tick) w->TimerTick();
    QCOMPARE(shown(), pictureColour(3));

    if (action == "pause") {
        QTest::keyClick(w->txtTypeMe, Qt::Key_Escape);
        QTest::keyClick(w->txtTypeMe, Qt::Key_Escape);
    } else {
        QTest::mouseClick(action == "back 10" ? w->imgBack : w->imgBackBack, Qt::LeftButton);
    }
    QVERIFY(mp.Mode() == MediaPlayer::kModePlaying);
    QCOMPARE(shown(), pictureColour(picture));
    QTRY_COMPARE_WITH_TIMEOUT(shown(), pictureColour(picture + 1), 6000);
    const qint64 at = mp.Position();
    const qint64 due = picture == 1 ? 4500 : 9500;
    QVERIFY2(at >= due && at < due + 1600, qPrintable(QString::number(at)));
    QVERIFY(seam->shown.empty());
}

void TestTranscriptionWindow::finishWhilePlaying() {
    PARLARA_REQUIRE_PULSE();
    const QString rec = makeRecording(speech_, "Trip", 20, 1, " ");
    QPointer<TranscriptionWindow> w = open(rec).release();
    w->setAttribute(Qt::WA_DeleteOnClose);
    TypeIntoBox(w->txtTypeMe, "Not saved yet");
    w->KeepDraft();
    QTest::mouseClick(w->imgPlay, Qt::LeftButton);
    QCOMPARE(w->MMControlPlayOnly->Mode(), MediaPlayer::kModePlaying);
    {
        ScopedDialogs seam;
        seam->answer(1);  // No
        QTest::mouseClick(w->imgFinished, Qt::LeftButton);
        QCOMPARE(seam->titles(), QStringList{"Have you saved your work?"});
        QCOMPARE(seam->shown[0].text,
                 QString("Click Yes if you have and you want to go to the menu screen. Click No "
                         "to go back and save your work."));
        QVERIFY(seam->shown[0].yes && seam->shown[0].no && !seam->shown[0].ok);
        QVERIFY(w->isVisible());
        QVERIFY(!w->Playing());
        QVERIFY(w->MMControlPlayOnly->Mode() != MediaPlayer::kModePlaying);
        QCOMPARE(w->txtTypeMe->toPlainText(), QString("Not saved yet"));
        QVERIFY(QFile::exists(drafts::PathFor(rec)));
    }
    ScopedDialogs seam;
    seam->answer(0);  // Yes
    QTest::mouseClick(w->imgFinished, Qt::LeftButton);
    QTRY_VERIFY(w.isNull());
    // Never saved: the typing waits in the draft.
    QVERIFY(QFile::exists(drafts::PathFor(rec)));
    QWidget* menu = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == "frmSplash" && top->isVisible()) menu = top;
    }
    QVERIFY(menu);
    menu->close();
}

void TestTranscriptionWindow::draftComesBackAndGoesAfterSave() {
    const QString rec = makeRecording(speech_, "Trip", 2, 1, " ");
    const QString other = makeRecording(speech_, "Zoo", 2, 1, " ");
    {
        auto w = open(rec);
        QTest::keyClicks(w->txtTypeMe, "Mi perro est");
        QTest::mouseClick(keyFor(*w, "á"), Qt::LeftButton);
        // Kept a few seconds after the last change, without any action of the pupil.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(drafts::PathFor(rec)), 5000);
        QVERIFY(!w->lblDraftNote->isVisible());
    }  // gone without a word, as in a crash
    {
        auto w = open(other);
        QCOMPARE(w->txtTypeMe->toPlainText(), QString());
        QVERIFY(!w->lblDraftNote->isVisible());
    }
    auto w = open(rec);
    QCOMPARE(w->txtTypeMe->toPlainText(), QString::fromUtf8("Mi perro está"));
    QVERIFY(w->lblDraftNote->isVisible());
    QCOMPARE(w->txtTypeMe->textCursor().position(), 13);
    ScopedDialogs seam;
    seam->answer(speech_ + "/perro.txt");
    w->SaveTyping();
    QVERIFY(!QFile::exists(drafts::PathFor(rec)));
    w.reset();
    auto again = open(rec);
    QCOMPARE(again->txtTypeMe->toPlainText(), QString());
}

void TestTranscriptionWindow::finishKeepsUnsavedTyping_data() {
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("typedAfter");
    QTest::addColumn<QString>("draft");  // what comes back at the next opening
    QTest::newRow("never saved") << false << ""
                                 << "Hola";
    QTest::newRow("saved as it stands") << true << ""
                                        << "";
    QTest::newRow("changed after saving") << true << " mundo"
                                          << "Hola mundo";
}

// Finished, then Yes: typing that was never saved, or changed since, waits in the draft; typing
// saved as it stands needs none.
void TestTranscriptionWindow::finishKeepsUnsavedTyping() {
    QFETCH(bool, save);
    QFETCH(QString, typedAfter);
    QFETCH(QString, draft);
    const QString rec = makeRecording(speech_, "Trip", 2, 1, " ");
    {
        auto w = open(rec);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        QTest::keyClicks(w->txtTypeMe, "Hola");
        ScopedDialogs seam;
        if (save) {
            seam->answer(speech_ + "/hola.txt");
            QTest::mouseClick(w->imgSave, Qt::LeftButton);
            QVERIFY(QFile::exists(speech_ + "/hola.txt"));
        }
        QTest::keyClicks(w->txtTypeMe, typedAfter);
        seam->answer(0);  // Have you saved your work? Yes
        QTest::mouseClick(w->imgFinished, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        closeAllWindows();
    }
    auto again = open(rec);
    QCOMPARE(again->txtTypeMe->toPlainText(), draft);
    QCOMPARE(again->lblDraftNote->isVisible(), !draft.isEmpty());
}

QTEST_MAIN(TestTranscriptionWindow)
#include "test_transcription_window.moc"
