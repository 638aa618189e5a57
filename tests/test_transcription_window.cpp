// The transcription window driven through its real widgets: opening, choosing a recording, the
// accent keys, typing box, save, print, copy, finish and the draft (test_transcription_playback
// drives its playing and its keys).
#include <QClipboard>
#include <QListWidget>
#include <QPointer>
#include <QPrinter>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "core/Admin.h"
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
#include "ui/ClickLabel.h"
#include "ui/PictureButton.h"

using namespace parlara;
using namespace parlara::test;

namespace {

// Keys are counted from 1, so the letter's place in ExtraKeys is raised by one: the first letter
// gives key 1. For a letter that is not in the list indexOf gives -1, which becomes 0 and so
// nullptr; value() also gives nullptr for a number past the end of the list.
ClickLabel* keyFor(TranscriptionWindow& w, const QString& letter) {
    const int i = int(app().ExtraKeys.indexOf(letter)) + 1;
    return i > 0 ? w.keys->lblAddKeys.value(i) : nullptr;
}

// The final "-" makes pdftotext write to standard output instead of a file. The UTF-8 setting
// matters because the print tests look for umlauts and a cedilla.
QString pdfText(const QString& pdf) {
    return runTool("pdftotext", {"-enc", "UTF-8", pdf, "-"});
}

}  // namespace

// Qt Test runs each private slot as a test, with init() before it and cleanup() after it. A slot
// whose name ends in _data fills the table for the test of the same name, which then runs once per
// row with a fixture of its own.
class TestTranscriptionWindow : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void opensAsAPupilWindow();
    void picksFromThePicker();
    void loadShowsTheRecording();
    void keysStandInRows();
    void keysTypeWithoutTakingTheFocus();
    void typingBoxFromTheOptions();
    void saveWritesTheText_data();
    void saveWritesTheText();
    void saveAddsTheEnding_data();
    void saveAddsTheEnding();
    void saveCancelledOrRefused();
    void saveIntoReadOnlyFolder();
    void printsSelectionOrAll();
    void printsThroughCups();
    void copiesTheWholeText();
    void draftComesBackAndGoesAfterSave();
    void finishKeepsUnsavedTyping_data();
    void finishKeepsUnsavedTyping();

  private:
    // Owned here and made anew for each run, so no test depends on what an earlier one left
    // behind.
    std::unique_ptr<TranscriptionFixture> env_;
    QString speech_;
    // The caller owns the window. It is destroyed when the unique_ptr leaves its scope, and
    // several tests use an inner block to end one window before opening the next.
    std::unique_ptr<TranscriptionWindow> open(const QString& recording) {
        return env_->open(recording);
    }
};

void TestTranscriptionWindow::init() {
    env_ = std::make_unique<TranscriptionFixture>();
    speech_ = env_->speech;
}

// Runs even when a check fails and leaves the test early. Windows are closed first, while the
// fixture they were opened from still exists.
void TestTranscriptionWindow::cleanup() {
    closeAllWindows();
    env_.reset();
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
    // One loop covers all the widgets, so the failure message carries the object name; the line
    // alone would not tell which widget was showing.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             w->txtTypeMe, w->imgPlay, w->imgPause, w->imgBack, w->imgBackBack, w->imgStop,
             w->pbWhereAreWe, w->imgFinished, w->imgSave, w->imgPrint, w->imgCopy,
             w->shapeButtonBack, w->keys}) {
        QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
    }
    // The picture timer has nothing to do before a recording is loaded; loadShowsTheRecording
    // checks the opposite state.
    QVERIFY(!w->timePics->isActive());
    QVERIFY(w->picGetStory->isVisible());
    QCOMPARE(w->picGetStory->heading->objectName(), QString("Label2"));
    QCOMPARE(w->picGetStory->heading->text(), QString("Choose a story to type"));
    QVERIFY(!w->picVolControl->isVisible());
}

void TestTranscriptionWindow::picksFromThePicker() {
    makeRecording(speech_, "Trip", 2, 1, " ");
    makeRecording(speech_, "Zoo", 2, 1, " ");
    // A stale choice is planted so that the next check proves that opening without a recording
    // clears it.
    app().ChosenRecording = "left from before";
    auto w = open(QString());
    QCOMPARE(app().ChosenRecording, QString());
    QListWidget* list = w->picGetStory->lstGetStory;
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->text(), QString("Zoo"));
    QVERIFY(!w->txtTypeMe->isVisible());
    // A list item is not a widget, so the click goes to the list's viewport, at the middle of the
    // rectangle where the item is drawn.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    QTest::mouseClick(w->picGetStory->imgOK_new_story, Qt::LeftButton);
    // The choice must arrive both in the program-wide state and in the window's own Recording.
    QCOMPARE(app().ChosenRecording, speech_ + "/Zoo.story");
    QCOMPARE(w->Recording, speech_ + "/Zoo.story");
    QVERIFY(!w->picGetStory->isVisible());
    QVERIFY(w->txtTypeMe->isVisible());
    QVERIFY(w->txtTypeMe->hasFocus());
    // Whether the volume can be controlled depends on the computer, so the panel's visibility is
    // compared with that flag and not with a fixed value.
    QCOMPARE(w->picVolControl->isVisible(), w->picVolControl->VolumeAvailable);
}

void TestTranscriptionWindow::loadShowsTheRecording() {
    // Set up before the window opens, so that a message raised during loading would be recorded
    // and fail the check that none was shown.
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
    // The 4 given to makeRecording appears here as about 4000, so the bar counts in thousandths of
    // a second. A maximum from 3996 to 4004 passes, as the sound's length need not come out exact.
    QVERIFY(std::abs(w->pbWhereAreWe->maximum() - 4000) < 5);
    QCOMPARE(w->pbWhereAreWe->value(), 0);
    // The first picture, fitted into the small box (64 x 48 grows to 257 x 193) and centred.
    QCOMPARE(w->imgMainPic->size(), QSize(257, 193));
    // The height is the limit: 193 * 64 / 48 is 257.3, so the picture is 257 wide and the 3 is the
    // margin left beside it.
    QCOMPARE(w->imgMainPic->pos(), QPoint(272 + 3, 8));
    // A point well inside the picture is sampled; its colour tells which of the pictures is on
    // show.
    QCOMPARE(w->imgMainPic->pixmap().toImage().pixel(100, 100), pictureColour(1));
    QCOMPARE(w->pictures.PictureIndex, 1);
    // The time was written as " 2.5 " with spaces around it, and the next change is held as the
    // whole second 2.
    QCOMPARE(w->pictures.NextChangeSecond, qint64(2));
}

void TestTranscriptionWindow::keysStandInRows() {
    auto w = open(QString());
    const QString letters = app().ExtraKeys;
    QCOMPARE(letters.size(), 65);
    // One more than the 65 letters, because the keys are counted from 1 and place 0 holds no key.
    QCOMPARE(w->keys->imgKey.size(), 66);
    QCOMPARE(w->keys->lblAddKeys.size(), 66);
    const QPoint first = w->keys->imgKey[1]->pos();
    QMap<int, int> perRow;
    for (int i = 1; i <= 65; ++i) {
        const QLabel* key = w->keys->imgKey[i];
        const QLabel* letter = w->keys->lblAddKeys[i];
        QCOMPARE(key->objectName(), QString("imgKey(%1)").arg(i));
        QCOMPARE(letter->text(), QString(letters[i - 1]));
        // Rows hold 27 keys at steps of 28 pixels. Key 28 gives 27 % 27 = 0 and 27 / 27 = 1, the
        // start of the second row; key 65 gives 64 % 27 = 10 and 64 / 27 = 2, which is 280 to the
        // right and 56 down.
        QCOMPARE(key->pos(), first + QPoint(28 * ((i - 1) % 27), 28 * ((i - 1) / 27)));
        QCOMPARE(key->size(), QSize(28, 28));
        // The letter lies over the middle of its key.
        QCOMPARE(letter->geometry(), QRect(key->pos() + QPoint(1, 4), QSize(25, 17)));
        // Keys with the same y make up a row. QMap sorts by that y, so values() lists the rows
        // from top to bottom, and 27 + 27 + 11 accounts for all 65.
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
    // The insertion point must stand behind the new letter, or further typing would land in front
    // of it.
    QCOMPARE(box->textCursor().position(), 4);
    QVERIFY(box->hasFocus());

    // A selected word is replaced by the key's letter.
    QTest::keyClicks(box, " the dog");
    // textCursor() returns a copy, so the selection made on it counts only once setTextCursor
    // hands it back. Moving back one word from the end while keeping the anchor selects "dog".
    QTextCursor c = box->textCursor();
    c.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
    box->setTextCursor(c);
    QCOMPARE(c.selectedText(), QString("dog"));
    QTest::mouseClick(keyFor(*w, "ß"), Qt::LeftButton);
    QCOMPARE(box->toPlainText(), QString("café the ß"));
    QVERIFY(box->hasFocus());

    // Only the letter reacts, not the margin of the key around it.
    const QLabel* key = w->keys->imgKey[1];
    // The letter covers 25 by 17 pixels starting at (1, 4) in its key, so it ends above y = 21.
    // The point (2, 26) is still inside the 28 by 28 key but below the letter.
    QTest::mouseClick(w->keys, Qt::LeftButton, {}, key->pos() + QPoint(2, 26));
    QCOMPARE(box->toPlainText(), QString("café the ß"));
}

void TestTranscriptionWindow::typingBoxFromTheOptions() {
    // The options are set before the window is opened, because nothing later in the test asks the
    // box to take them up.
    opts().TypeFontName = "Liberation Serif";
    opts().TypeFontSize = 20;
    opts().TypeFontColour = 0x0000FF;  // red, as 0x00BBGGRR
    opts().TypeBackColour = 0xFFFF00;  // cyan
    const QString rec = makeRecording(speech_, "Trip", 2, 1, " ");
    auto w = open(rec);
    QTextEdit* box = w->txtTypeMe;
    QCOMPARE(box->font().family(), QString("Liberation Serif"));
    QCOMPARE(box->font().pointSize(), 20);
    // In 0xFFFF00 the high byte is blue and the middle one green, with red 0, which gives (0, 255,
    // 255). Reading the bytes in RGB order would give yellow.
    QCOMPARE(box->palette().color(QPalette::Base), QColor(0, 255, 255));
    QTest::keyClicks(box, "Hola");
    QTextCursor c = box->textCursor();
    c.setPosition(2);
    // A cursor without a selection reports the format of the character before it, so position 2
    // looks at the typed "o". This checks the text itself and not just the box's default font.
    QCOMPARE(c.charFormat().foreground().color(), QColor(255, 0, 0));
    QCOMPARE(QFontInfo(c.charFormat().font()).pointSize(), 20);
}

void TestTranscriptionWindow::saveWritesTheText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("a line") << "notes.txt"
                            << "The dog runs." << QByteArray("The dog runs.\r\n");
    // The expected bytes are plain UTF-8 with no byte order mark in front. The d is written as
    // \x64 because a plain d right after \xB3 would be read as another hex digit of that escape.
    QTest::newRow("letters beyond Latin-1")
        << "pl.txt" << QString::fromUtf8("„Łódź” żółć ő")
        << QByteArray(
               "\xE2\x80\x9E\xC5\x81\xC3\xB3\x64\xC5\xBA\xE2\x80\x9D \xC5\xBC\xC3\xB3\xC5"
               "\x82\xC4\x87 \xC5\x91\r\n");
    // Each line gets CR LF, the last one too, although the typing itself does not end in a line
    // break.
    QTest::newRow("lines end in CR LF") << "two lines.txt"
                                        << "one\ntwo" << QByteArray("one\r\ntwo\r\n");
    // Even an empty box is saved, as a file holding just one line ending.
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
    // Writes the draft at once instead of waiting for the timed one, so that the last check shows
    // that saving removed it.
    w->KeepDraft();
    const QString target = speech_ + "/" + name;
    // The old text is 23 bytes, longer than the 15 of "The dog runs." with its line ending, so any
    // remainder of it would show in the comparison.
    writeFile(target, "an older file, replaced");
    ScopedDialogs seam;
    // The answer has to be queued before the click, since the file dialog is answered while the
    // click is being handled.
    seam->answer(target);
    QTest::mouseClick(w->imgSave, Qt::LeftButton);
    // Only the file dialog appears. The chosen name already has an ending and is used as given, so
    // no separate question about replacing follows, though the file exists.
    QCOMPARE(seam->shown.size(), size_t(1));
    QCOMPARE(seam->shown[0].kind, ShownMessage::File);
    QCOMPARE(seam->shown[0].title, QString("Save your typing"));
    QCOMPARE(readFile(target), bytes);
    QVERIFY(!QFile::exists(drafts::PathFor(rec)));
}

// A name without an ending gets the filter's ".txt", as desktop programs do; a file of that
// name already there is replaced only when the pupil says Yes.
void TestTranscriptionWindow::saveAddsTheEnding_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("already");  // a file of the saved name is there
    QTest::addColumn<int>("replace");   // the answer to "replace it?", -1 none asked
    QTest::newRow("no ending") << QString::fromUtf8("Łukasz typing")
                               << QString::fromUtf8("Łukasz typing.txt") << false << -1;
    QTest::newRow(".txt kept") << "notes.txt"
                               << "notes.txt" << false << -1;
    QTest::newRow("another ending kept") << "notes.text"
                                         << "notes.text" << false << -1;
    // The last column is the answer by number: 0 is Yes and 1 is No.
    QTest::newRow("the pupil's file replaced on Yes") << "notes"
                                                      << "notes.txt" << true << 0;
    QTest::newRow("the pupil's file kept on No") << "notes"
                                                 << "notes.txt" << true << 1;
}

void TestTranscriptionWindow::saveAddsTheEnding() {
    QFETCH(QString, name);
    QFETCH(QString, saved);
    QFETCH(bool, already);
    QFETCH(int, replace);
    const QString rec = makeRecording(speech_, "Trip", 2, 1, " ");
    auto w = open(rec);
    TypeIntoBox(w->txtTypeMe, "Hello");
    const QString target = speech_ + "/" + saved;
    if (already) writeFile(target, "older");
    ScopedDialogs seam;
    seam->answer(speech_ + "/" + name);
    // Answers are used in the order the dialogs come: first the file name, then the reply to the
    // question about replacing.
    if (replace >= 0) seam->answer(replace == 0 ? MsgAnswer::Yes : MsgAnswer::No);
    QTest::mouseClick(w->imgSave, Qt::LeftButton);
    QCOMPARE(seam->shown.size(), size_t(replace >= 0 ? 2 : 1));
    if (replace >= 0) {
        QCOMPARE(seam->shown[1].buttons, MsgButtons::YesNo);
        // The question must name the file that would really be replaced, with the added ending,
        // and not the name as typed.
        QVERIFY2(seam->shown[1].text.contains(saved), qPrintable(seam->shown[1].text));
    }
    // After No the old content stays byte for byte; in the other rows the file holds the new
    // typing.
    QCOMPARE(readFile(target), replace == 1 ? QByteArray("older") : QByteArray("Hello\r\n"));
    if (saved != name) QVERIFY(!QFile::exists(speech_ + "/" + name));
}

void TestTranscriptionWindow::saveCancelledOrRefused() {
    const QString rec = makeRecording(speech_, "Trip", 2, 1, " ");
    auto w = open(rec);
    TypeIntoBox(w->txtTypeMe, "Keep me");
    // The list of the folder's entries is taken before the attempts, so a stray file or a newly
    // made folder would show afterwards. All three attempts use the same window, each with its own
    // dialog record counted from nothing.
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
        // A recording is itself a folder, so its path serves as a name whose parent folder exists
        // but which cannot be opened as a file.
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
        // The folder in the chosen path is not created on the pupil's behalf.
        QCOMPARE(entries(speech_), before);
    }
}

void TestTranscriptionWindow::saveIntoReadOnlyFolder() {
    QTemporaryDir dir;
    // The temporary folder is opened up so that the unprivileged run can reach the locked one
    // inside it. Without dropping privileges the test would mean little under root, whom the
    // permission bits do not stop.
    openToAll(dir.path());
    const QString locked = dir.filePath("locked");
    QDir().mkpath(locked);
    makeReadOnly(locked);
    // 0: the folder message and no file; otherwise what went wrong.
    const int result = runUnprivileged([&] {
        ScopedDialogs seam;
        seam->answer(locked + "/notes");
        // This is the free SaveTyping, which takes the text directly, so no window is needed.
        // Failures come back as numbers because QCOMPARE contains a plain return, which a lambda
        // returning int cannot hold.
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
    // The order matters: the whole text is printed first, because the selection made in the second
    // round is not taken away again.
    for (const bool selection : {false, true}) {
        if (selection) {
            QTextCursor c = w->txtTypeMe->textCursor();
            c.setPosition(0);
            // setPosition(0) put the anchor at the start, so moving to the end of the line selects
            // just the first sentence.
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
        // The second sentence must be there without a selection and absent with one, while the
        // heading and the first sentence are there both times.
        QCOMPARE(text.contains(QString::fromUtf8("Die Katze schläft.")), !selection);
    }
}

void TestTranscriptionWindow::printsThroughCups() {
    const QString printer = runTool("lpstat", {"-d"});
    if (!printer.contains("PDF")) QSKIP("no CUPS PDF printer is the default (scripts/test.sh)");
    const QString outFolder = QDir::homePath() + "/PDF";
    // Noted before printing, as the new PDF is recognised by not being in this list.
    const QStringList before = QDir(outFolder).entryList({"*.pdf"}, QDir::Files);
    const QString rec = makeRecording(speech_, "Holiday", 2, 1, " ");
    auto w = open(rec);
    TypeIntoBox(w->txtTypeMe, QString::fromUtf8("Wir waren am Strand. Ça va ?"));
    ScopedDialogs seam;
    // A second click that comes while the page is being sent (a double click) is dropped.
    const QPointF at(5, 5);
    const QPointF global = w->imgPrint->mapToGlobal(at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // postEvent queues the event and takes ownership of it, hence the bare new without a
        // delete. The queued click is delivered when the events are next processed, not at this
        // point.
        QCoreApplication::postEvent(
            w->imgPrint,
            new QMouseEvent(type, at, global, Qt::LeftButton,
                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                            Qt::NoModifier));
    }
    QTest::mouseClick(w->imgPrint, Qt::LeftButton);
    // Leaves time for the queued click to be handled, so that a second message would already be
    // recorded when the titles are compared.
    runFor(300);
    QCOMPARE(seam->titles(), QStringList{"Printing"});
    QCOMPARE(seam->texts(), QStringList{"Your typing was sent to the printer PDF."});
    QVERIFY(w->imgPrint->isEnabled());
    QString printed;
    // The lambda is called anew on each try, for up to 20 seconds. It asks for the text as well as
    // the file, since a PDF can appear in the folder before it is completely written.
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
    // A second print job would arrive late, so the folder is counted only after a further wait;
    // exactly one new PDF may be there.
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
    // Copying an empty box empties the clipboard's text too, so the earlier copy does not linger.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
}

void TestTranscriptionWindow::draftComesBackAndGoesAfterSave() {
    const QString rec = makeRecording(speech_, "Trip", 2, 1, " ");
    // A second recording shows that a draft belongs to its own recording and does not turn up in
    // another.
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
    // "Mi perro está" has 13 characters, so the insertion point stands at the end and the pupil
    // can type on.
    QCOMPARE(w->txtTypeMe->textCursor().position(), 13);
    ScopedDialogs seam;
    seam->answer(speech_ + "/perro.txt");
    w->SaveTyping();
    QVERIFY(!QFile::exists(drafts::PathFor(rec)));
    // The window is destroyed before the next opening, so the empty box also shows that its going
    // did not write the saved text back as a draft.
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
    // The draft holds the whole text as it stood at the end, not just the part added since the
    // save.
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
        // The unique_ptr owns this window. If closing deleted it as well, the visibility check
        // below would touch a destroyed object and it would be deleted twice.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        QTest::keyClicks(w->txtTypeMe, "Hola");
        ScopedDialogs seam;
        if (save) {
            seam->answer(speech_ + "/hola.txt");
            QTest::mouseClick(w->imgSave, Qt::LeftButton);
            QVERIFY(QFile::exists(speech_ + "/hola.txt"));
        }
        // With an empty typedAfter no key is pressed, so the text stays exactly as it was before.
        QTest::keyClicks(w->txtTypeMe, typedAfter);
        seam->answer(0);  // Have you saved your work? Yes
        QTest::mouseClick(w->imgFinished, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        closeAllWindows();
    }
    auto again = open(rec);
    QCOMPARE(again->txtTypeMe->toPlainText(), draft);
    // The note about a restored draft appears only when there was something to restore.
    QCOMPARE(again->lblDraftNote->isVisible(), !draft.isEmpty());
}

// Supplies main() with a QApplication, which widgets need. The .moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestTranscriptionWindow)
#include "test_transcription_window.moc"
