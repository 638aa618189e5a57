// One person at one computer of a classroom whose data lie on a network share: the program's own
// start, windows and files, driven as the window tests drive them, offscreen. The SMB share test
// runs one of these on each computer at once and reads what each saw on its standard output:
//   MESSAGE <title>|<text>   every box, question and notice shown (line breaks as "\n")
//   and the lines named below for each part.
//
//   share_actor <application folder> start
//   share_actor <application folder> pupil <name> <seconds> [<enter at, ms since epoch>]
//               (the name "-" ends the program by SIGTERM while the naming window is open;
//               with PARLARA_ACTOR_HOLD=<ms> it says ENDING before it ends the recording, or
//               NAMING before it confirms the name when PARLARA_ACTOR_HOLD_AT=naming, and waits
//               that long, the window running: the test cuts the link there)
//   share_actor <application folder> teacher <saves> <pause ms>
//   share_actor <application folder> load-options <times>
//   share_actor <application folder> capture <folder> <seconds>
//   share_actor <application folder> claim <temporary recording folder> <name> <at, epoch ms>
//               [replace]
//   share_actor <application folder> room <folder>
//   share_actor <application folder> write-check <folder> <times>
//   share_actor <application folder> manage [<name of a recording to delete, open and export>]
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QThreadPool>
#include <QtTest>
#include <cstdio>
#include <functional>

#include "admin/OptionsWindow.h"
#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/RecordingFolder.h"
#include "platform/TerminationSignals.h"
#include "playback/RecordingPicker.h"
#include "recording/KeptReturn.h"
#include "recording/NamingRules.h"
#include "recording/NamingWindow.h"
#include "recording/RecordingWindow.h"
#include "sound/Capture.h"
#include "sound/Recovery.h"
#include "ui/PictureButton.h"

using namespace parlara;

namespace {

void say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

bool waitFor(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

void runFor(int ms) {
    waitFor([] { return false; }, ms);
}

void waitUntil(qint64 epochMs) {
    while (QDateTime::currentMSecsSinceEpoch() < epochMs) runFor(1);
}

// Tells every message shown, and answers: the replace question with No (a pupil then picks
// another name), every other question with its first button.
class ClassroomDialogs : public ScriptedDialogs {
  public:
    std::function<int(QDialog*)> naming;

    MsgAnswer messageBox(QWidget* parent, const QString& title, const QString& text, MsgIcon icon,
                         MsgButtons buttons) override {
        tell(title, text);
        return ScriptedDialogs::messageBox(parent, title, text, icon, buttons);
    }
    int myMessageBox(QWidget* parent, const QString& title, const QString& message, bool showYes,
                     bool showNo, bool showOK) override {
        tell(title, message);
        if (title == "Do you want to replace a recording?") return 1;
        return ScriptedDialogs::myMessageBox(parent, title, message, showYes, showNo, showOK);
    }
    int execDialog(QDialog* dialog) override {
        if (naming && qobject_cast<NamingWindow*>(dialog)) return naming(dialog);
        return ScriptedDialogs::execDialog(dialog);
    }

  private:
    static void tell(const QString& title, const QString& text) {
        say("MESSAGE " + title + "|" + QString(text).replace('\n', "\\n"));
    }
};

ClassroomDialogs* seam() {
    static ClassroomDialogs dialogs;
    return &dialogs;
}

// The program's start as main() wires it, the repair of unfinished recordings included; returns
// once that repair has ended.
void startProgram() {
    SetStartupRepair([] {
        KeepUnfinishedRecordingsInBackground();
        ReturnKeptRecordingsThenList();
    });
    parlara::main();
    QThreadPool::globalInstance()->waitForDone();
    runFor(100);  // its notice, if any, comes through the event loop
}

void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
}

// A pupil records a story of `seconds`, with a new picture every few seconds, and names it; the
// name is confirmed at `enterAt` when given (pupils of several computers at the same moment).
int pupil(const QString& name, int seconds, qint64 enterAt) {
    startProgram();
    auto* w = new RecordingWindow;
    w->show();
    const auto sets = w->lstCurrentStoryPicFolders->findItems("In the kitchen", Qt::MatchExactly);
    if (sets.isEmpty()) return 2;
    w->lstCurrentStoryPicFolders->setCurrentItem(sets.first());
    QTest::mouseClick(w->lstCurrentStoryPicFolders->viewport(), Qt::LeftButton, {},
                      w->lstCurrentStoryPicFolders->visualItemRect(sets.first()).center());
    click(w->imgOK_new_story);
    if (!w->imgStartMessage->isVisible()) return 3;  // a problem was shown instead
    QTest::mouseClick(w->imgStartMessage, Qt::LeftButton);
    say("RECORDING " + app().CurrentRecordingFolder);
    QElapsedTimer talking;
    talking.start();
    // The window may end the recording itself (its folder gone): it closes, the pupil is done.
    QPointer<RecordingWindow> alive(w);
    // It says that the window answers (ALIVE, from a timer of the window's thread, so a handler
    // that waits shows as a gap), what the window tells of the network (NOTICE) and when it
    // says that it saves (SAVING).
    QTimer signsOfLife;
    bool noticed = false;
    bool savingSaid = false;
    QObject::connect(&signsOfLife, &QTimer::timeout, [&] {
        if (!alive) return;
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        say(QString("ALIVE %1").arg(now));
        // Saving at the end says so, in the window or in its naming window.
        const auto* saving = alive->findChild<QLabel*>("lblSaving");
        auto* naming = alive->findChild<NamingWindow*>();
        if (!savingSaid && ((saving && saving->isVisible()) || (naming && naming->saving()))) {
            say(QString("SAVING %1").arg(now));
            savingSaid = true;
            // For looking at it: PARLARA_SAVING_SHOT=<file>, "%1" there the process number.
            const QString shot = qEnvironmentVariable("PARLARA_SAVING_SHOT");
            if (!shot.isEmpty()) {
                (naming ? naming->grab() : alive->grab())
                    .save(shot.arg(QCoreApplication::applicationPid()));
            }
        }
        const auto* notice = alive->findChild<QLabel*>("lblShareLost");
        if (!noticed && notice && notice->isVisible()) {
            say(QString("NOTICE %1 %2").arg(now).arg(notice->text()));
            noticed = true;
            // For looking at it: PARLARA_SHARE_SHOT=<file.png>.
            const QString shot = qEnvironmentVariable("PARLARA_SHARE_SHOT");
            if (!shot.isEmpty()) alive->grab().save(shot);
        }
    });
    signsOfLife.start(250);
    auto left = [&] { return !alive || !alive->isVisible(); };
    while (talking.elapsed() < seconds * 1000) {
        const qint64 rest = std::min<qint64>(3000, seconds * 1000 - talking.elapsed());
        waitFor(left, int(rest));
        if (left()) {
            say("LEFT");
            return 0;
        }
        if (talking.elapsed() >= seconds * 1000 || !w->imgNextPicMessage->isVisible()) continue;
        QTest::mouseClick(w->imgNextPicMessage, Qt::LeftButton);  // paused at the new picture
        runFor(100);
        click(w->ImgRecord);
    }
    const int hold = qEnvironmentVariableIntValue("PARLARA_ACTOR_HOLD");
    const bool holdAtNaming = qEnvironmentVariable("PARLARA_ACTOR_HOLD_AT") == "naming";
    if (hold > 0 && !holdAtNaming) {
        say("ENDING");
        runFor(hold);
    }
    say(QString("POSITION %1").arg(w->capture().CapturePosition()));
    seam()->naming = [name, enterAt, hold, holdAtNaming](QDialog* dialog) {
        auto* naming = qobject_cast<NamingWindow*>(dialog);
        naming->show();
        if (name == "-") {
            // Its own loop, as the program runs it: the signal comes while it waits for a name.
            QTimer::singleShot(500, [] { ::kill(::getpid(), SIGTERM); });
            const int result = naming->QDialog::exec();
            say(QString("ENDED %1").arg(ProgramIsEnding() ? "yes" : "no"));
            return result;
        }
        QTest::keyClicks(naming->txtStoryName, name);
        if (enterAt > 0) waitUntil(enterAt);
        if (hold > 0 && holdAtNaming) {
            say("NAMING");
            runFor(hold);
        }
        QTest::keyClick(naming->txtStoryName, Qt::Key_Return);
        if (naming->result() != QDialog::Accepted) {  // the name was taken: another one
            naming->txtStoryName->clear();
            QTest::keyClicks(naming->txtStoryName, name + " too");
            QTest::keyClick(naming->txtStoryName, Qt::Key_Return);
        }
        return naming->result();
    };
    seam()->answer(MsgAnswer::Yes);  // "Stop recording?"
    // The signs of life go on through the end: saving and naming never stop the window either.
    click(w->imgEndNow);
    signsOfLife.stop();
    say("SAVED " + app().ChosenRecording);
    return 0;
}

// A teacher starts the program and saves the options again and again (keyboard support on, the
// font size changing), as "Save and use" in the options window does.
int teacher(int saves, int pauseMs) {
    startProgram();
    for (int i = 0; i < saves; ++i) {
        opts().KbdSupport = true;
        opts().TypeFontSize = 10 + i % 20;
        if (!SaveOptions()) say("SAVE FAILED");
        runFor(pauseMs);
    }
    say("SAVED OPTIONS");
    return 0;
}

// Starts again and again while others save the options: each start must find the teacher's.
int loadOptions(int times) {
    for (int i = 0; i < times; ++i) {
        const QString appFolder = app().ApplicationFolder;
        resetAppState();
        app().ApplicationFolder = appFolder;
        Initialise();
        if (!opts().KbdSupport) say("DEFAULTS");
    }
    say("LOADED");
    return 0;
}

// Records into a folder of the share, saves, and records once more without saving.
int capture(const QString& folder, int seconds) {
    Capture c;
    if (!c.StartCapture(1, folder)) {
        say("NOT STARTED " + c.lastError());
        return 1;
    }
    runFor(seconds * 1000);
    c.PauseCapture();
    const bool saved = c.SaveCapture(JoinPath(folder, "story.wav"));
    say(QString("SAVE %1 %2").arg(saved ? "ok" : "failed", c.lastError()));
    Capture discarded;
    discarded.StartCapture(1, folder);
    runFor(500);
    discarded.CloseCapture();
    say("CLOSED");
    return 0;
}

QStringList listed(const QListWidget* list) {
    QStringList names;
    for (int row = 0; row < list->count(); ++row) names << list->item(row)->text();
    return names;
}

// A teacher manages the recordings while pupils record: what the options window and a pupil's
// picker list; then `name` is deleted, opened and saved as a video from a list shown since before
// its recording began.
int manage(const QString& name) {
    startProgram();
    auto* options = new OptionsWindow;
    options->shellOpen = [](const QString& path) {
        say("OPENED " + path);
        return true;
    };
    options->show();
    say("OPTIONS " + listed(options->lstGetStory).join('|'));
    RecordingPicker picker(PlayerPickerLook(false), nullptr);
    picker.PointAt(opts().SavedSpeechFolder);
    picker.UpDateStoryList();
    say("PICKER " + listed(picker.lstGetStory).join('|'));
    if (name.isEmpty()) return 0;
    for (QPushButton* button :
         {options->comDeleteStory, options->comOpenStory, options->comSaveVideo}) {
        if (options->lstGetStory->findItems(name, Qt::MatchExactly).isEmpty()) {
            options->lstGetStory->addItem(name);
        }
        auto* item = options->lstGetStory->findItems(name, Qt::MatchExactly).first();
        options->lstGetStory->setCurrentItem(item);
        item->setSelected(true);
        button->click();
    }
    return 0;
}

int claim(const QString& recording, const QString& name, qint64 at, bool replace) {
    const QString saved = QFileInfo(recording).path();
    waitUntil(at);
    const SaveOutcome out = SaveRecordingUnderName(recording, saved, name, replace);
    say(out.ok      ? "RESULT saved"
        : out.taken ? "RESULT taken"
                    : "RESULT error " + out.error.description);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() < 3) return 64;
    app().ApplicationFolder = args.at(1);
    setDialogs(seam());
    platform::OnTerminationSignals([] { ExitProgram(); });
    const QString part = args.at(2);
    int rc = 64;
    if (part == "start") {
        startProgram();
        say("STARTED");
        // What the errors window lists (kept recordings, and those put back).
        say("PROBLEMS " + QString(app().StartupProblems).replace('\n', "\\n"));
        rc = 0;
    } else if (part == "pupil" && args.size() >= 5) {
        rc = pupil(args.at(3), args.at(4).toInt(), args.value(5).toLongLong());
    } else if (part == "teacher" && args.size() == 5) {
        rc = teacher(args.at(3).toInt(), args.at(4).toInt());
    } else if (part == "load-options" && args.size() == 4) {
        rc = loadOptions(args.at(3).toInt());
    } else if (part == "capture" && args.size() == 5) {
        rc = capture(args.at(3), args.at(4).toInt());
    } else if (part == "claim" && args.size() >= 6) {
        rc = claim(args.at(3), args.at(4), args.at(5).toLongLong(), args.value(6) == "replace");
    } else if (part == "write-check" && args.size() == 5) {
        int writable = 0;
        for (int i = 0; i < args.at(4).toInt(); ++i) writable += OkToWrite(args.at(3), true);
        say(QString("WRITABLE %1").arg(writable));
        rc = 0;
    } else if (part == "manage") {
        rc = manage(args.value(3));
    } else if (part == "room" && args.size() == 4) {
        say(QString("ROOM %1").arg(RoomToRecord(args.at(3), 1) ? "yes" : "no"));
        rc = 0;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    setDialogs(nullptr);
    return rc;
}
