// The naming window driven through its controls, with scripted dialogs.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <cerrno>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "recording/NamingWindow.h"
#include "support/TestEnv.h"
#include "ui/PictureButton.h"

using namespace parlara;
using parlara::test::entries;

// Each test, and each data row, starts from one unsaved recording, kjnsirug.story, in a new
// folder. The tests type a name, finish with Return or a click, then compare the messages shown,
// the window's result and the folder listing.
class TestNameStory : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempAppFolder> dir;
    // The saved speech folder, without a closing slash; the tests add "/" when they join names to
    // it.
    QString saved;

  private slots:
    void init() {
        dir = std::make_unique<test::TempAppFolder>();
        saved = dir->file("parlara saved speech");
        // The options are global to the process and some tests point this one at a missing folder,
        // so it is set again before each test.
        opts().SavedSpeechFolder = saved;
        dir->write("parlara saved speech/kjnsirug.story/story.wav", "new sound");
        dir->write("parlara saved speech/kjnsirug.story/timing", " \r\n");
        dir->write("parlara saved speech/kjnsirug.story/picture01.gif", "new picture");
        // This path ends in a slash, while ChosenRecording is compared without one after saving.
        app().CurrentRecordingFolder = saved + "/kjnsirug.story/";
    }
    void cleanup() { dir.reset(); }

    void looks() {
        NamingWindow w;
        QCOMPARE(w.windowTitle(), QString("Parlara"));
        QCOMPARE(w.size(), QSize(265, 169));
        QCOMPARE(w.Label1->text(), QString("Give your recording a name"));
        QCOMPARE(w.imgFinished->shownPicture(), QString("imgFinishedUP"));
        QVERIFY(w.txtStoryName->text().isEmpty());
    }

    void typedCharactersFiltered_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("slash") << "my/story"
                               << "mystory";
        QTest::newRow("comma and quote") << "a,\"b"
                                         << "ab";
        QTest::newRow("all refused") << "\\/:*?<>|"
                                     << "";
        QTest::newRow("letters kept") << "Élodie's day"
                                      << "Élodie's day";
    }
    void typedCharactersFiltered() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        NamingWindow w;
        w.show();
        // keyClicks sends one key event per character, so each is judged as it is typed.
        // pastedNameCleaned covers the other way in.
        QTest::keyClicks(w.txtStoryName, typed);
        QCOMPARE(w.txtStoryName->text(), kept);
    }

    // Text that arrives in one piece (pasted) is cleaned as well.
    void pastedNameCleaned() {
        NamingWindow w;
        w.show();
        // insert() changes the text without any key event, so a filter on keys alone would let the
        // slash, the colon and both quotes through.
        w.txtStoryName->insert("our/trip:\"home\"");
        QCOMPARE(w.txtStoryName->text(), QString("ourtriphome"));
    }

    void emptyNameDoesNothing() {
        ScopedDialogs d;
        NamingWindow w;
        w.show();
        // Both ways of finishing are tried, the Return key and the picture, and neither may rename
        // anything or show a message.
        QTest::keyClick(w.txtStoryName, Qt::Key_Return);
        QTest::mouseClick(w.imgFinished, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(w.isVisible());
        QVERIFY(d->shown.empty());
        QCOMPARE(entries(saved), QStringList{"kjnsirug.story"});
        // Escape does not leave either: the recording must be saved.
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
    }

    void saveByClick() {
        ScopedDialogs d;
        NamingWindow w;
        w.show();
        QTest::keyClicks(w.txtStoryName, "Holiday");
        QTest::mouseClick(w.imgFinished, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY(w.savedWithSound());
        QCOMPARE(d->titles(), QStringList{"You have finished recording!"});
        QCOMPARE(d->texts().first(), QString("Your pictures and everything you said have been "
                                             "recorded. Now it is time to play them back!"));
        // A plain notice with OK as its one button; a question would carry Yes and No.
        QVERIFY(d->shown.front().ok && !d->shown.front().yes && !d->shown.front().no);
        QCOMPARE(app().ChosenRecording, saved + "/Holiday.story");
        // The temporary folder is renamed, not copied, so kjnsirug.story must be gone. Inside it
        // story.wav has become Holiday.wav.
        QCOMPARE(entries(saved), QStringList{"Holiday.story"});
        QCOMPARE(entries(saved + "/Holiday.story"),
                 (QStringList{"Holiday.wav", "picture01.gif", "timing"}));
    }

    void replaceQuestion_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QByteArray>("holidaySound");
        QTest::newRow("yes") << 0 << QStringList{"Holiday.story"} << QByteArray("new sound");
        // After No both recordings remain: the old one keeps its sound and the new one waits under
        // its temporary name.
        QTest::newRow("no") << 1 << QStringList{"Holiday.story", "kjnsirug.story"}
                            << QByteArray("old sound");
    }
    void replaceQuestion() {
        QFETCH(int, answer);
        QFETCH(QStringList, folders);
        QFETCH(QByteArray, holidaySound);
        dir->write("parlara saved speech/Holiday.story/Holiday.wav", "old sound");
        // The new recording has no picture07.jpg. If it were still listed after Yes, the two
        // folders would have been merged instead of one replacing the other.
        dir->write("parlara saved speech/Holiday.story/picture07.jpg", "old picture");
        ScopedDialogs d;
        // The answer is scripted before Return is pressed, because the question is asked and
        // answered while that key press is being handled.
        if (answer == 0) {
            d->answer(MsgAnswer::Yes);
        } else {
            d->answer(MsgAnswer::No);
        }
        NamingWindow w;
        w.show();
        QTest::keyClicks(w.txtStoryName, "Holiday");
        QTest::keyClick(w.txtStoryName, Qt::Key_Return);
        // Just the first message is compared, since a message about the finished recording can
        // follow once the answer is Yes.
        QCOMPARE(d->titles().first(), QString("Do you want to replace a recording?"));
        QCOMPARE(d->texts().first(),
                 QString("The name you have chosen for you recording is already being used. Your "
                         "current recording will replace it. Click Yes to go on saving, No to "
                         "choose another name."));
        QCOMPARE(entries(saved), folders);
        QCOMPARE(dir->read("parlara saved speech/Holiday.story/Holiday.wav"), holidaySound);
        // No leaves the window open with the name still in the box, ready to be changed.
        QCOMPARE(w.isVisible(), answer != 0);
        QCOMPARE(w.txtStoryName->text(), QString("Holiday"));
        if (answer == 0) {
            QCOMPARE(entries(saved + "/Holiday.story"),
                     (QStringList{"Holiday.wav", "picture01.gif", "timing"}));
        } else {
            QCOMPARE(entries(saved + "/kjnsirug.story"),
                     (QStringList{"picture01.gif", "story.wav", "timing"}));
        }
    }

    // The box holds no more than fits as "<name>.story" (bytes of the file name); such a
    // name saves.
    void longNameLimitedToWhatFits() {
        ScopedDialogs d;
        NamingWindow w;
        w.show();
        QTest::keyClicks(w.txtStoryName, QString(300, 'x'));
        // A file name may take 255 bytes here and ".story" uses 6 of them, which leaves 249.
        QCOMPARE(w.txtStoryName->text(), QString(249, 'x'));
        w.txtStoryName->clear();
        w.txtStoryName->insert(QString(200, QChar(0xE9)));  // pasted, two bytes each
        // Counted in bytes, not letters: 124 letters of two bytes make 248, and one more would
        // need 250. The odd byte stays unused, as half a letter cannot be kept.
        QCOMPARE(w.txtStoryName->text(), QString(124, QChar(0xE9)));
        QTest::keyClick(w.txtStoryName, Qt::Key_Return);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        const QString folder = saved + "/" + QString(124, QChar(0xE9)) + ".story";
        QCOMPARE(app().ChosenRecording, folder);
        QCOMPARE(test::readFile(folder + "/" + QString(124, QChar(0xE9)) + ".wav"),
                 QByteArray("new sound"));
    }

    // Spaces alone are no name.
    void spacesAloneDoNothing() {
        ScopedDialogs d;
        NamingWindow w;
        w.show();
        QTest::keyClicks(w.txtStoryName, "   ");
        QTest::keyClick(w.txtStoryName, Qt::Key_Return);
        QVERIFY(w.isVisible());
        // Treated like an empty box: no message, no rename, and the window waits.
        QVERIFY(d->shown.empty());
        QCOMPARE(entries(saved), QStringList{"kjnsirug.story"});
    }

    // A save that fails (here: the saved speech folder has gone): reported, nothing changed, the
    // window stays; after repeated failures the recording is kept under its temporary name,
    // its sound named after the folder.
    void keptAfterRepeatedFailures() {
        // This folder is never made, so moving the recording into it fails with ENOENT. The
        // recording itself still lies under the old folder, which is why it can be kept there.
        opts().SavedSpeechFolder = dir->file("gone");
        ScopedDialogs d;
        NamingWindow w;
        w.show();
        QTest::keyClicks(w.txtStoryName, "Holiday");
        QTest::keyClick(w.txtStoryName, Qt::Key_Return);
        // The whole list is compared, so one failed attempt must give exactly one message.
        QCOMPARE(d->texts(), QStringList{QString("Error %1 (No such file or directory) in "
                                                 "procedure DoSave of Form frmNameStory")
                                             .arg(ENOENT)});
        QVERIFY(w.isVisible());
        QCOMPARE(entries(saved + "/kjnsirug.story"),
                 (QStringList{"picture01.gif", "story.wav", "timing"}));
        // Counting starts at 1 because the attempt above was the first; the last round of the loop
        // reaches the limit and makes the window give up.
        for (int i = 1; i < NamingWindow::kAttemptsBeforeKeeping; ++i) {
            QTest::keyClick(w.txtStoryName, Qt::Key_Return);
        }
        QCOMPARE(d->titles().last(), QString("Your recording is safe"));
        QVERIFY(d->texts().last().contains("\"kjnsirug\""));
        QCOMPARE(w.result(), int(QDialog::Accepted));
        // The recording stays in the folder it was made in, not in the missing one the options
        // name.
        QCOMPARE(app().ChosenRecording, saved + "/kjnsirug.story");
        QVERIFY(w.savedWithSound());
        QCOMPARE(entries(saved + "/kjnsirug.story"),
                 (QStringList{"kjnsirug.wav", "picture01.gif", "timing"}));
    }

    // After a failed save the pupil can still save once the folder is back.
    void failedSaveThenSaved() {
        opts().SavedSpeechFolder = dir->file("gone");
        ScopedDialogs d;
        NamingWindow w;
        w.show();
        QTest::keyClicks(w.txtStoryName, "Holiday");
        QTest::keyClick(w.txtStoryName, Qt::Key_Return);
        QVERIFY(w.isVisible());
        // Changed while the window is open: the next attempt must use the folder set now, not one
        // remembered from the failed attempt. The name is still in the box, so Return alone is
        // enough.
        opts().SavedSpeechFolder = saved;
        QTest::keyClick(w.txtStoryName, Qt::Key_Return);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(entries(saved + "/Holiday.story"),
                 (QStringList{"Holiday.wav", "picture01.gif", "timing"}));
        QCOMPARE(dir->read("parlara saved speech/Holiday.story/Holiday.wav"),
                 QByteArray("new sound"));
    }

    void noSoundRecorded() {
        // Removed before the window is made, so the window meets a recording with pictures and
        // timing but no sound.
        QFile::remove(saved + "/kjnsirug.story/story.wav");
        ScopedDialogs d;
        NamingWindow w;
        w.show();
        QTest::keyClicks(w.txtStoryName, "Quiet");
        QTest::keyClick(w.txtStoryName, Qt::Key_Return);
        QCOMPARE(d->titles(), QStringList{"No sound was recorded"});
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY(!w.savedWithSound());
        // The save still succeeds, and no empty Quiet.wav is made in place of the missing sound.
        QCOMPARE(entries(saved + "/Quiet.story"), (QStringList{"picture01.gif", "timing"}));
    }
};

// Widgets need a QApplication, which this macro makes; the guiless one would not do.
QTEST_MAIN(TestNameStory)
#include "test_name_story.moc"
