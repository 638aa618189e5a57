/*
 * Lets a teacher answer a pupil's recording by voice, by written note or both. A recording goes
 * from the capture into a draft sound file, and the draft and the note go to the recording's
 * folder when saved. The save runs as a job on a worker, which gets copies of what it needs and
 * posts its result back to the window's thread. The buttons and the spoken-answer line follow from
 * the capture, the player, the draft, the saved answer and the saving flag, so showState() has to
 * run after a change to one of these.
 */
#include "playback/AnswerWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "core/RecordingFolder.h"
#include "core/ShownText.h"
#include "sound/MediaPlayer.h"
#include "sound/SoundFileReader.h"
#include "ui/LevelMeterBar.h"
#include "ui/WindowPlacement.h"

namespace parlara {

namespace {

// At 40 ms the meter moves 25 times a second. The length limit is checked on the same tick, so a
// recording can run slightly past it.
constexpr int kLevelTickMs = 40;

// Part seconds are dropped: 65400 ms gives 65 seconds and so "1:05". The -1 of an unknown length
// divides to 0 and shows as "0:00".
QString minutesAndSeconds(qint64 ms) {
    const qint64 seconds = ms / 1000;
    return QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
}

// Length from the frame count, or -1 when there is no path, the file does not open or its rate is
// not positive, which also keeps the division from a zero rate. Multiplying first keeps the
// milliseconds: 66150 frames at 44100 a second give 1500, not 1000.
qint64 soundLengthMs(const QString& path) {
    SoundFileReader reader;
    if (path.isEmpty() || !reader.openFile(path) || reader.sampleRate() <= 0) return -1;
    return reader.frames() * 1000 / reader.sampleRate();
}

QPushButton* button(const QString& text, const char* name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setMinimumHeight(38);
    return b;
}

}  // namespace

AnswerWindow::AnswerWindow(const QString& recordingFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(recordingFolder) {
    setObjectName("frmAnswer");
    // An accepted close also deletes the window, so it must be made with new, and whatever
    // outlives an event has to hold it by a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    const QString name = ShownText(RecordingName(folder_));
    //: Title of the teacher's window that answers the recording named %1.
    setWindowTitle(tr("Answer %1").arg(name));
    setFixedSize(560, 430);
    QFont big = font();
    big.setPointSize(12);
    setFont(big);

    //: %1 is the name of the pupil's recording.
    lblAnswerFor = new QLabel(tr("Your answer to \"%1\"").arg(name), this);
    lblAnswerFor->setObjectName("lblAnswerFor");
    QFont bold = big;
    bold.setBold(true);
    lblAnswerFor->setFont(bold);
    lblSpoken = new QLabel(this);
    lblSpoken->setObjectName("lblSpoken");
    lblSpoken->setWordWrap(true);
    cmdRecord = button(tr("&Record"), "cmdRecord", this);
    cmdStop = button(tr("S&top"), "cmdStop", this);
    cmdListen = button(tr("&Listen"), "cmdListen", this);
    levelMeter = new LevelMeterBar(this);
    levelMeter->setObjectName("levelMeter");
    levelMeter->setFixedHeight(30);
    auto* noteLabel = new QLabel(tr("Written &note:"), this);
    txtNote = new QPlainTextEdit(this);
    txtNote->setObjectName("txtNote");
    // Tab moves on to the next control instead of putting a tab character into the note.
    txtNote->setTabChangesFocus(true);
    noteLabel->setBuddy(txtNote);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName("lblStatus");
    lblStatus->setWordWrap(true);
    lblStatus->setMinimumHeight(44);
    cmdSave = button(tr("&Save answer"), "cmdSave", this);
    cmdCloseAnswer = button(tr("&Close"), "cmdCloseAnswer", this);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(14, 12, 14, 12);
    grid->addWidget(lblAnswerFor, 0, 0, 1, 3);
    grid->addWidget(lblSpoken, 1, 0, 1, 3);
    grid->addWidget(cmdRecord, 2, 0);
    grid->addWidget(cmdStop, 2, 1);
    grid->addWidget(cmdListen, 2, 2);
    grid->addWidget(levelMeter, 3, 0, 1, 3);
    grid->addWidget(noteLabel, 4, 0, 1, 3);
    grid->addWidget(txtNote, 5, 0, 1, 3);
    grid->addWidget(lblStatus, 6, 0, 1, 3);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdSave);
    bottom->addWidget(cmdCloseAnswer);
    grid->addLayout(bottom, 7, 0, 1, 3);
    grid->setRowStretch(5, 1);

    MMAnswer = new MediaPlayer(this);
    MMAnswer->setObjectName("MMAnswer");
    timLevel = new QTimer(this);
    timLevel->setObjectName("timLevel");
    timLevel->setInterval(kLevelTickMs);
    connect(timLevel, &QTimer::timeout, this, &AnswerWindow::tick);
    clock_.start();
    // The peak is taken over the samples of all channels: 1024 stereo frames are 2048 values. The
    // time comes from the clock that tick() reads too, so the meter's fall is reckoned on one time
    // scale; the clock must be running before this.
    capture_.setSampleTap([this](const int16_t* samples, qint64 frames, int channels) {
        ballistics_.feed(PeakDbfs(samples, frames * channels), clock_.elapsed());
    });
    connect(&capture_, &Capture::interrupted, this, &AnswerWindow::recordingInterrupted);
    connect(cmdRecord, &QPushButton::clicked, this, &AnswerWindow::record);
    connect(cmdStop, &QPushButton::clicked, this, &AnswerWindow::stop);
    connect(cmdListen, &QPushButton::clicked, this, &AnswerWindow::listen);
    connect(cmdSave, &QPushButton::clicked, this, &AnswerWindow::Save);
    connect(cmdCloseAnswer, &QPushButton::clicked, this, &QWidget::close);
    connect(txtNote, &QPlainTextEdit::textChanged, this, &AnswerWindow::showState);

    // The saved note is noted before the text box is filled, because filling it fires textChanged
    // and so showState(), which would otherwise find the note unsaved.
    saved_ = ReadTeacherAnswer(folder_);
    savedNote_ = saved_.note;
    txtNote->setPlainText(saved_.note);
    showState();
    CentreOnScreen(this);
    cmdRecord->setFocus();
}

// The tap goes first, since it uses members of this window. The player is a child widget's object
// and still exists here; Qt deletes the children after this body.
AnswerWindow::~AnswerWindow() {
    capture_.setSampleTap({});
    capture_.CloseCapture();
    MMAnswer->Command("close");
}

// A running recording counts although it has no draft yet. The note is compared by its text, so
// typing something and taking it out again leaves nothing to save.
bool AnswerWindow::unsaved() const {
    return !draftSound_.isEmpty() || capture_.state() == Capture::State::Recording ||
           txtNote->toPlainText() != savedNote_;
}

void AnswerWindow::say(const QString& text, bool problem) {
    lblStatus->setStyleSheet(problem ? "color: #B3261E; font-weight: bold;" : QString());
    lblStatus->setText(text);
}

// Works everything out afresh and keeps no state of its own, so it may be called at any time. A
// draft goes before the saved sound, in the same order as in listen().
void AnswerWindow::showState() {
    const bool recording = capture_.state() == Capture::State::Recording;
    if (recording) {
        //: While the teacher records: how long so far, and the longest a reply may be.
        lblSpoken->setText(tr("Recording your spoken answer: %1 of %2")
                               .arg(minutesAndSeconds(capture_.CapturePosition()),
                                    minutesAndSeconds(kLongestAnswerMs)));
    } else if (!draftSound_.isEmpty()) {
        lblSpoken->setText(tr("New spoken answer (%1), not saved yet.")
                               .arg(minutesAndSeconds(soundLengthMs(draftSound_))));
    } else if (!saved_.sound.isEmpty()) {
        lblSpoken->setText(
            tr("Spoken answer saved (%1).").arg(minutesAndSeconds(soundLengthMs(saved_.sound))));
    } else {
        lblSpoken->setText(tr("No spoken answer yet."));
    }
    // Recording is off during a save because keeping a new sound deletes the old draft file, whose
    // path the worker was given.
    cmdRecord->setEnabled(!recording && !saving_);
    cmdStop->setEnabled(recording || MMAnswer->Mode() == MediaPlayer::kModePlaying);
    cmdListen->setEnabled(!recording && (!draftSound_.isEmpty() || !saved_.sound.isEmpty()));
    cmdSave->setEnabled(!recording && !saving_ && unsaved());
    // The note must not change during a save: saveEnded() takes the text in the box as the one
    // that was saved.
    txtNote->setReadOnly(saving_);
}

// Player and earlier capture are closed before the microphone starts. draftSound_ is left as it
// is; keepRecorded() replaces it once there is a new sound.
void AnswerWindow::record() {
    MMAnswer->Command("close");
    capture_.CloseCapture();
    ballistics_.reset();
    // The stream goes into this computer's temporary folder: the recording's folder sees nothing
    // until Save.
    if (!capture_.StartCapture(opts().RecordQuality)) {
        say(tr("The microphone could not be started (%1). Check the microphone and the sound "
               "settings, then try again.")
                .arg(ShownText(capture_.lastError())),
            true);
        capture_.CloseCapture();
        showState();
        return;
    }
    say(QString());
    timLevel->start();
    showState();
    // This has to follow showState(): Qt gives no focus to a disabled button, and Stop is enabled
    // only there.
    cmdStop->setFocus();
}

// Ends the recording and makes it the draft. With a closed capture it only stops the timer and
// empties the meter, so stop() can call it after mere playback.
void AnswerWindow::keepRecorded() {
    timLevel->stop();
    ballistics_.reset();
    levelMeter->setLevels(kSilenceDbfs, kSilenceDbfs);
    if (capture_.state() == Capture::State::Closed) return;
    capture_.PauseCapture();
    // The running time in the name, as in answer-73250.wav, keeps the new file from being written
    // over the earlier draft, which is still needed if this one fails.
    const QString path = drafts_.filePath(QString("answer-%1.wav").arg(clock_.elapsed()));
    const bool saved = capture_.SaveCapture(path) || QFileInfo(path).size() > 0;
    // A sound that could not be moved stays in its stream file: that is the reply then.
    const QString kept = saved ? path : capture_.streamFile();
    // An empty result leaves the earlier draft in place. The old file is removed only when the new
    // one has content, and not when both are the same file.
    if (!kept.isEmpty() && QFileInfo(kept).size() > 0) {
        if (!draftSound_.isEmpty() && draftSound_ != kept) QFile::remove(draftSound_);
        draftSound_ = kept;
    }
    if (!saved) {
        say(tr("The spoken answer could not be kept (%1).").arg(ShownText(capture_.lastError())),
            true);
    }
}

// One button serves playing and recording.
void AnswerWindow::stop() {
    if (MMAnswer->Mode() == MediaPlayer::kModePlaying) MMAnswer->Command("stop");
    keepRecorded();
    showState();
    cmdListen->setFocus();
}

void AnswerWindow::recordingInterrupted() {
    keepRecorded();
    say(tr("The recording stopped by itself: the microphone or the sound server went away. What "
           "was recorded is kept here; listen to it, then save it or record again."),
        true);
    showState();
}

// The player is closed before it gets another file, and "play" is not tried when "open" failed.
// The timer runs during playback so that tick() notices the end and Stop is disabled again.
void AnswerWindow::listen() {
    const QString sound = draftSound_.isEmpty() ? saved_.sound : draftSound_;
    MMAnswer->Command("close");
    MMAnswer->setFileName(sound);
    if (!MMAnswer->Command("open") || !MMAnswer->Command("play")) {
        say(tr("The spoken answer cannot be played (%1).").arg(ShownText(MMAnswer->lastError())),
            true);
    } else {
        say(QString());
        timLevel->start();
    }
    showState();
}

// Runs while recording or playing. At the length limit keepRecorded() stops the timer; after
// playback the timer is stopped here, and the last showState() sets the buttons.
void AnswerWindow::tick() {
    if (capture_.state() == Capture::State::Recording) {
        const qint64 now = clock_.elapsed();
        levelMeter->setLevels(ballistics_.level(now), ballistics_.peak(now));
        if (capture_.CapturePosition() >= kLongestAnswerMs) {
            keepRecorded();
            say(tr("A spoken answer is at most %1 long, so the recording has stopped.")
                    .arg(minutesAndSeconds(kLongestAnswerMs)));
        }
    } else if (MMAnswer->Mode() != MediaPlayer::kModePlaying) {
        timLevel->stop();
    }
    showState();
}

// A recording still running is made the draft first, so that the save includes it.
void AnswerWindow::Save() {
    if (saving_) return;
    if (capture_.state() == Capture::State::Recording) keepRecorded();
    startSave(false);
}

// The job captures folder, draft and stamp by value and does not touch the window's members. Its
// result is queued to the application object, which is there even if the window has gone; the
// pointer is checked on arrival.
void AnswerWindow::startSave(bool replacing) {
    saving_ = true;
    say(tr("Saving your answer..."));
    showState();
    if (!saver_) saver_ = std::make_unique<SerialWorker>();
    const QPointer<AnswerWindow> self(this);
    saver_->post([self, folder = folder_, draft = AnswerDraft{draftSound_, txtNote->toPlainText()},
                  seen = saved_.stamp, replacing] {
        // Normally the save starts from the stamp this window last saw, so another teacher's
        // answer shows up as a change. To replace that answer, the stamp is read anew; an answer
        // arriving after this reading is still noticed.
        const AnswerStamp from = replacing ? ReadAnswerStamp(folder) : seen;
        AnswerStamp after = from;
        QString why;
        const AnswerSaved result = SaveTeacherAnswer(folder, draft, from, &why, &after);
        const TeacherAnswer now =
            result == AnswerSaved::Saved ? ReadTeacherAnswer(folder, false) : TeacherAnswer();
        QMetaObject::invokeMethod(
            qApp,
            [self, result, why, after, now, replacing] {
                if (self) self->saveEnded(result, why, after, now, replacing);
            },
            Qt::QueuedConnection);
    });
}

// Receives the result in the window's thread. The flag is cleared first, or the close() at the end
// would be put off again. The stamp is taken over whatever the outcome, and the next save starts
// from it.
void AnswerWindow::saveEnded(AnswerSaved result, const QString& why, const AnswerStamp& after,
                             const TeacherAnswer& now, bool replacing) {
    saving_ = false;
    saved_.stamp = after;
    // The question is asked once: not after a replacing save, and not when the window is waiting
    // to close. Those cases get the message below, and closeEvent() then asks about the unsaved
    // answer.
    if (result == AnswerSaved::ChangedMeanwhile && !replacing && !closeWhenSaved_) {
        // Neither answer is lost without the teacher knowing: theirs stays until this one is
        // chosen over it, and this one stays in the window when it is not.
        const MsgAnswer replace = dialogs().messageBox(
            this, tr("Class recordings"),
            tr("Another teacher saved an answer to this recording while you were answering it.\n\n"
               "Replace their answer with yours?"),
            MsgIcon::Question, MsgButtons::YesNo);
        if (replace == MsgAnswer::Yes) {
            startSave(true);
            // A new save is under way, so the closing steps below are left to its own saveEnded().
            return;
        }
        say(tr("Your answer is not saved: the other teacher's answer is kept. Yours stays "
               "here until you save it or close this window."),
            true);
    } else if (result == AnswerSaved::ChangedMeanwhile || result == AnswerSaved::Busy) {
        say(tr("Another teacher is saving an answer to this recording just now. Your answer "
               "is still here: save it again in a moment."),
            true);
    } else if (result == AnswerSaved::BeingRecorded) {
        say(tr("A pupil is still making this recording: it can be answered when it is "
               "finished. Your answer is still here."),
            true);
    } else if (result == AnswerSaved::Failed) {
        say(tr("The answer could not be saved (%1). It is still here: save it again when the "
               "recording's folder can be written.")
                .arg(ShownText(why)),
            true);
    } else {
        saved_ = now;
        // The stamp of this save goes back over the one just read with the answer, so that an
        // answer saved by someone else between the two still counts as a change.
        saved_.stamp = after;
        savedNote_ = txtNote->toPlainText();
        if (!draftSound_.isEmpty()) QFile::remove(draftSound_);
        draftSound_.clear();
        say(tr("Your answer is saved. The pupil hears it in \"Listen to something\"."));
        emit answerSaved(folder_);
    }
    showState();
    if (closeWhenSaved_) {
        // Cleared before close(), because the teacher may refuse to close; a later save must not
        // then shut the window.
        closeWhenSaved_ = false;
        close();
    }
}

void AnswerWindow::closeEvent(QCloseEvent* e) {
    // A save under way ends first; the window closes then (asking if it did not save).
    if (saving_) {
        closeWhenSaved_ = true;
        e->ignore();
        return;
    }
    // Nothing is shut down until the teacher agrees, so after a refusal the draft, the note and a
    // running recording are as before.
    if (unsaved()) {
        const MsgAnswer leave = dialogs().messageBox(
            this, tr("Class recordings"), tr("Your answer is not saved. Close without saving it?"),
            MsgIcon::Question, MsgButtons::YesNo);
        if (leave != MsgAnswer::Yes) {
            e->ignore();
            return;
        }
    }
    capture_.CloseCapture();
    MMAnswer->Command("close");
    QWidget::closeEvent(e);
}

// Escape goes through close(), so closeEvent() can still hold the window open.
void AnswerWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

}  // namespace parlara
