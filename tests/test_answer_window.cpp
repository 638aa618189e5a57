// The teacher's answer on the private sound server: recorded from "Class recordings" with the
// level meter moving, saved beside the recording, heard back through the pupil's player; an
// answer another teacher saved meanwhile, a folder that went away, a recording still being made.
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "core/RecordingFolder.h"
#include "platform/AudioSettle.h"
#include "playback/AnswerWindow.h"
#include "playback/ClassListenPanel.h"
#include "playback/ClassRecordingsWindow.h"
#include "playback/PlayerWindow.h"
#include "playback/PupilAnswer.h"
#include "playback/TeacherAnswer.h"
#include "sound/MediaPlayer.h"
#include "sound/Recovery.h"
#include "support/SoundFixtures.h"
#include "support/TestEnv.h"
#include "support/VideoFixtures.h"
#include "support/Windows.h"
#include "ui/LevelMeterBar.h"

using namespace parlara;
using namespace parlara::test;

namespace {

template <typename T>
T* child(QWidget* w, const char* name) {
    T* found = w->findChild<T*>(name);
    if (!found) qWarning("no %s", name);
    return found;
}

void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
}

int rowOf(QTableWidget* table, const QString& name) {
    for (int r = 0; r < table->rowCount(); ++r) {
        if (table->item(r, 0)->text() == name) return r;
    }
    return -1;
}

double soundSpanMs(const QString& path) {
    int rate = 0;
    const QVector<float> s = readMono(path, 0, -1, &rate);
    return lastSoundMs(s, rate) - firstSoundMs(s, rate);
}

}  // namespace

class TestAnswerWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TempAppFolder> app_;
    QString tom_, lea_;
    MicFeeder mic_;

    QString story(const QString& name) {
        const QString folder =
            makeRecording(opts().SavedSpeechFolder, name, 2, {"-r", "8000", "-c", "1"});
        writePlainPicture(folder + "/picture01.jpg", Qt::green, {64, 48});
        return folder;
    }

    // The class list with the pupil's row chosen, and the answer window opened from it.
    AnswerWindow* answerFor(const QString& name, QWidget** list = nullptr) {
        QWidget* w = CreateClassRecordingsWindow();
        w->show();
        if (!QTest::qWaitFor([w] { return !static_cast<ClassRecordingsWindow*>(w)->reading(); }))
            qWarning("rows not read");
        if (list) *list = w;
        auto* table = child<QTableWidget>(w, "tblClass");
        table->selectRow(rowOf(table, name));
        auto* answer = child<QPushButton>(w, "cmdAnswer");
        if (!answer->isEnabled()) return nullptr;
        click(answer);
        return qobject_cast<AnswerWindow*>(visibleWindow("frmAnswer"));
    }

  private slots:
    void initTestCase() {
        PARLARA_REQUIRE_PULSE();
        QVERIFY(mic_.tone(440, 600, 0.5));
        QProcess pactl;
        pactl.start("pactl", {"set-sink-volume", "speakers", "100%"});
        QVERIFY(pactl.waitForFinished(5000) && pactl.exitCode() == 0);
    }
    void cleanupTestCase() {
        mic_.stop();
        platform::LetAudioSettle();
    }
    void init() {
        app_ = std::make_unique<TempAppFolder>();
        opts().SavedSpeechFolder = app_->path() + "/class speech";
        opts().RecordQuality = 1;
        tom_ = story("Tom");
        lea_ = story("Lea");
    }
    void cleanup() {
        ScopedDialogs leave;  // a window with an answer not saved asks; the first button closes
        closeAllWindows();
        app_.reset();
    }

    // Recorded with the meter moving, kept off the folder until saved, then heard by the pupil.
    void answeredAndHeard() {
        ScopedDialogs d;
        QWidget* list = nullptr;
        AnswerWindow* w = answerFor("Tom", &list);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Answer Tom"));
        QCOMPARE(w->lblSpoken->text(), QString("No spoken answer yet."));
        QVERIFY(!w->cmdListen->isEnabled());
        QVERIFY(!w->cmdSave->isEnabled());

        click(w->cmdRecord);
        QTRY_VERIFY_WITH_TIMEOUT(w->levelMeter->showsLoudEnough(), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(w->capture().CapturePosition() >= 1500, 4000);
        click(w->cmdStop);
        QCOMPARE(w->levelMeter->levelDbfs(), kSilenceDbfs);
        QVERIFY2(w->lblSpoken->text().startsWith("New spoken answer (0:0"),
                 qPrintable(w->lblSpoken->text()));
        QVERIFY(!QFileInfo::exists(tom_ + "/" + kAnswerSoundName));  // not before Save
        QTest::keyClicks(w->txtNote, "Well done, Tom!");
        click(w->cmdSave);
        QTRY_VERIFY(!w->saving());
        QCOMPARE(d->texts(), QStringList());

        const SoundInfo saved = soundInfo(tom_ + "/" + kAnswerSoundName);
        QVERIFY2(saved.ok && saved.lengthMs() > 1400 && saved.lengthMs() < 4000,
                 qPrintable(QString::number(saved.lengthMs())));
        QCOMPARE(readFile(tom_ + "/" + kAnswerNoteName), QByteArray("Well done, Tom!"));
        QCOMPARE(RecordingSoundFile(tom_), tom_ + "/Tom.wav");  // the story is still the story
        auto* table = child<QTableWidget>(list, "tblClass");
        QCOMPARE(table->item(rowOf(table, "Tom"), 7)->text(), QString("Yes"));
        QCOMPARE(table->item(rowOf(table, "Lea"), 7)->text(), QString("No"));
        w->close();
        QCOMPARE(d->texts(), QStringList());  // saved: nothing to ask
        closeAllWindows();

        QTemporaryDir dir;
        SpeakerMonitor monitor(dir.filePath("heard.wav"));
        QVERIFY(monitor.start());
        app().ChosenRecording = tom_;
        auto* player = new PlayerWindow;
        player->show();
        QVERIFY(QTest::qWaitForWindowExposed(player));
        auto* button = child<QPushButton>(player, "cmdTeacherAnswer");
        QVERIFY(button->isVisible());
        QCOMPARE(child<QLabel>(player, "lblTeacherAnswer")->text(),
                 QString("Your teacher's answer"));
        QCOMPARE(button->accessibleName(), QString("Your teacher's answer"));
        click(button);
        auto* note = child<QLabel>(player, "lblTeacherNote");
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QString("Well done, Tom!"));
        MediaPlayer* reply = player->answerForPupil->MMTeacherAnswer;
        QTRY_VERIFY_WITH_TIMEOUT(reply->Position() > 300, 4000);
        QTRY_VERIFY_WITH_TIMEOUT(reply->Position() >= reply->Length(), 8000);
        runFor(300);
        monitor.stop();
        const double heard = soundSpanMs(monitor.path());
        QVERIFY2(heard > saved.lengthMs() - 400, qPrintable(QString::number(heard)));
        QCOMPARE(d->texts(), QStringList());
        click(note);  // a click takes the note away
        QVERIFY(!note->isVisible());
        player->close();
        flushDeletes();

        // A recording without an answer shows nothing new.
        app().ChosenRecording = lea_;
        player = new PlayerWindow;
        player->show();
        QVERIFY(!child<QPushButton>(player, "cmdTeacherAnswer")->isVisible());
        QVERIFY(!child<QLabel>(player, "lblTeacherAnswer")->isVisible());
        QVERIFY(!child<QLabel>(player, "lblTeacherNote")->isVisible());
    }

    // Another teacher saved while this one answered: told, and theirs stays until this teacher
    // chooses to replace it; this one's stays in the window meanwhile.
    void anotherTeacherMeanwhile() {
        ScopedDialogs d;
        AnswerWindow* w = answerFor("Tom");
        QVERIFY(w);
        QTest::keyClicks(w->txtNote, "From Ann");
        QCOMPARE(SaveTeacherAnswer(tom_, {{}, "From Bob"}, ReadAnswerStamp(tom_)),
                 AnswerSaved::Saved);
        d->answer(MsgAnswer::No);
        click(w->cmdSave);
        QTRY_VERIFY(!w->saving());
        QCOMPARE(d->shown.size(), size_t(1));
        QVERIFY(d->texts().first().startsWith("Another teacher saved an answer"));
        QCOMPARE(readFile(tom_ + "/" + kAnswerNoteName), QByteArray("From Bob"));
        QCOMPARE(w->txtNote->toPlainText(), QString("From Ann"));
        QVERIFY(w->lblStatus->text().startsWith("Your answer is not saved"));
        QVERIFY(w->cmdSave->isEnabled());
        d->answer(MsgAnswer::Yes);
        click(w->cmdSave);
        QTRY_VERIFY(!w->saving());
        QCOMPARE(d->shown.size(), size_t(2));
        QCOMPARE(readFile(tom_ + "/" + kAnswerNoteName), QByteArray("From Ann"));
        QVERIFY(!w->unsaved());
    }

    // The recording's folder went away: the answer stays in the window, and closing asks.
    void folderGone() {
        ScopedDialogs d;
        AnswerWindow* w = answerFor("Tom");
        QVERIFY(w);
        click(w->cmdRecord);
        QTRY_VERIFY_WITH_TIMEOUT(w->capture().CapturePosition() >= 500, 4000);
        click(w->cmdStop);
        QTest::keyClicks(w->txtNote, "Lovely");
        QVERIFY(QDir(tom_).removeRecursively());
        click(w->cmdSave);
        QTRY_VERIFY(!w->saving());
        QVERIFY2(w->lblStatus->text().startsWith("The answer could not be saved (the recording is "
                                                 "no longer there)"),
                 qPrintable(w->lblStatus->text()));
        QVERIFY(w->unsaved());
        QVERIFY(w->cmdListen->isEnabled());  // the reply is still here to hear
        d->answer(MsgAnswer::No);
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(w->isVisible());
        QCOMPARE(d->texts(), QStringList{"Your answer is not saved. Close without saving it?"});
        QCOMPARE(w->txtNote->toPlainText(), QString("Lovely"));
    }

    // Keys alone: from the list's row to "Answer...", Tab to the note and to Save, Esc closes.
    void byKeys() {
        ScopedDialogs d;
        QWidget* list = CreateClassRecordingsWindow();
        list->show();
        QVERIFY(QTest::qWaitForWindowActive(list));
        QTRY_VERIFY(!static_cast<ClassRecordingsWindow*>(list)->reading());
        auto* table = child<QTableWidget>(list, "tblClass");
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Down);  // Lea, then Tom
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Return);  // plays the row
        auto* panel = child<ClassListenPanel>(list, "picListen");
        QTRY_VERIFY_WITH_TIMEOUT(panel->Playing() && !panel->Paused(), 4000);
        // On past the listening panel's controls.
        auto* answer = child<QPushButton>(list, "cmdAnswer");
        for (int i = 0; i < 12 && QApplication::focusWidget() != answer; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), answer);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        auto* w = qobject_cast<AnswerWindow*>(visibleWindow("frmAnswer"));
        QVERIFY(w);
        QCOMPARE(w->folder(), tom_);
        QVERIFY(panel->Paused());  // quiet for the reply
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(QApplication::focusWidget(), w->cmdRecord);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // Stop and Listen are off
        QCOMPARE(QApplication::focusWidget(), w->txtNote);
        QTest::keyClicks(w->txtNote, "Super");
        QTest::keyClick(w->txtNote, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->cmdSave);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTRY_VERIFY(!w->saving());
        QCOMPARE(readFile(tom_ + "/" + kAnswerNoteName), QByteArray("Super"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!visibleWindow("frmAnswer"));
        QCOMPARE(d->texts(), QStringList());
    }

    // With keyboard support the pupil hears the answer by its key, shown on a key picture; the
    // player's own keys go on as before. Without it, no key picture.
    void pupilHearsTheAnswerByKey() {
        ScopedDialogs d;
        writeFile(tom_ + "/" + kAnswerNoteName, "Bravo!");
        for (const bool keys : {false, true}) {
            opts().KbdSupport = keys;
            app().ChosenRecording = tom_;
            auto* player = new PlayerWindow;
            player->show();
            QVERIFY(QTest::qWaitForWindowActive(player));
            QVERIFY(child<QPushButton>(player, "cmdTeacherAnswer")->isVisible());
            auto* key = child<QLabel>(player, "imgAnswerKey");
            QCOMPARE(key->isVisible(), keys);
            auto* note = child<QLabel>(player, "lblTeacherNote");
            QTest::keyClick(player, Qt::Key_A);
            QCOMPARE(note->isVisible(), keys);
            if (keys) {
                QVERIFY(!key->pixmap().isNull());
                QCOMPARE(note->text(), QString("Bravo!"));
            }
            player->close();
            flushDeletes();
        }
        opts().KbdSupport = false;
        QCOMPARE(d->texts(), QStringList());
    }

    // A pupil still making the recording: its row cannot be answered.
    void beingRecordedNotAnswered() {
        QVERIFY(!MakeLeasedStreamFile(lea_).isEmpty());
        QVERIFY(!answerFor("Lea"));
        QVERIFY(!visibleWindow("frmAnswer"));
        QVERIFY(answerFor("Tom"));
    }
};

QTEST_MAIN(TestAnswerWindow)
#include "test_answer_window.moc"
