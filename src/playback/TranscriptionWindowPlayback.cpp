// The playing half of the transcription window: Play and its wait for the sound, pause and back
// 5 seconds, Back 10 and 20, Stop, the one-second tick that moves the bar and the pictures, and
// the window's keys.
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QProgressBar>
#include <QTextEdit>

#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "playback/AccentKeys.h"
#include "playback/PictureJumpRow.h"
#include "playback/RecordingPicker.h"
#include "playback/SpeedPanel.h"
#include "playback/TranscriptionWindow.h"
#include "ui/ClickLabel.h"
#include "ui/OwnMessageBox.h"
#include "ui/PictureButton.h"

namespace parlara {

namespace {

constexpr const char* kProblemTitle =
    QT_TRANSLATE_NOOP("parlara::TranscriptionWindow", "Problem with your recording...");

}  // namespace

void TranscriptionWindow::updateBackButtons() {
    // The back buttons only press while the sound plays.
    imgBack->setEnabled(Playing());
    imgBackBack->setEnabled(Playing());
}

void TranscriptionWindow::reportStart(TypingTransport::Start result) {
    switch (result) {
        case TypingTransport::Start::NoSoundFile:
            MyMessageBox(tr(kProblemTitle),
                         tr("Could not find a sound file to play for this recording."), false,
                         false, true, this);
            break;
        case TypingTransport::Start::Damaged:
            MyMessageBox(tr(kProblemTitle), tr("The sound file is damaged."), false, false, true,
                         this);
            break;
        case TypingTransport::Start::DidNotStart:
            // The recording is fine: what the player says.
            ResetPlayButtons();
            MyMessageBox(SoundDidNotStartTitle(), SoundDidNotStartText(), false, false, true, this);
            break;
        default:
            break;
    }
    updateBackButtons();
}

void TranscriptionWindow::Play() {
    if (Paused()) {
        PauseAction();
        return;
    }
    if (Playing()) return;
    playFrom(0);
}

void TranscriptionWindow::playFrom(int entry) {
    // Another Play while one waits for the sound takes over; the first wait ends.
    const int wait = ++startWait_;
    GetTiming();
    pictures.reset(TimingFields);
    const qint64 fromMs = entry > 0 ? picPictures->starts().value(entry) : 0;
    if (entry > 0) {
        showChosenPicture(entry);
    } else {
        showFirstPicture();
    }
    if (const auto opened = transport_.openForPlay(); opened != TypingTransport::Start::Nothing) {
        reportStart(opened);
        return;
    }
    if (fromMs > 0) transport_.jump(fromMs);
    // Sends "play" until the sound plays, letting the window run meanwhile. Stop, another Play
    // or closing the window ends the wait, and the window may be gone by then: nothing of it is
    // touched after a wait that was ended. A sound that never starts is given up.
    const QPointer<TranscriptionWindow> self(this);
    QElapsedTimer clock;
    clock.start();
    startWaiting_ = true;
    while (!transport_.tryStart(fromMs)) {
        if (clock.elapsed() >= transport_.startTimeoutMs) {
            startWaiting_ = false;
            reportStart(transport_.giveUp());
            return;
        }
        WaitSeconds(0.02f);
        if (!self || wait != startWait_) return;
    }
    startWaiting_ = false;
    ResetPlayButtons();
    imgPlay->setHeld(true);
    updateBackButtons();
}

void TranscriptionWindow::PauseAction() {
    if (!Playing()) return;
    const bool resuming = Paused();
    const auto result = transport_.pauseOrResume();
    if (resuming) {
        if (result == TypingTransport::Start::Started) {
            imgPause->setHeld(false);
            showPictureOfThePosition();
        }
    } else {
        imgPause->setHeld(true);
    }
    reportStart(result);
}

void TranscriptionWindow::BackAction(int seconds) {
    if (!Playing()) return;
    const auto result = transport_.back(seconds, [] { QApplication::beep(); });
    if (result == TypingTransport::Start::Started) showPictureOfThePosition();
    reportStart(result);
}

void TranscriptionWindow::StopAction() {
    endStartWait();
    ResetPlayButtons();
    transport_.stop();
    updateBackButtons();
}

void TranscriptionWindow::endStartWait() {
    ++startWait_;
    startWaiting_ = false;
}

void TranscriptionWindow::showPictureOfThePosition() {
    const int entry = pictures.jumpTo(MMControlPlayOnly->Position());
    if (filListPics.isEmpty()) return;
    // Fewer pictures than times: the last one stays, as when the sound plays on.
    const QString picture = filListPics.at(std::min<qsizetype>(entry, filListPics.size() - 1));
    if (ItemExists(picture)) LoadMainPic(picture);
}

void TranscriptionWindow::TimerTick() {
    if (transport_.endIfFinished()) ResetPlayButtons();
    // Gives up a sound that stands still while playing; the window stays stopped while the
    // message shows, so later ticks find nothing to give up.
    const auto stall = transport_.checkStall();
    if (stall != TypingTransport::Start::Nothing) reportStart(stall);
    updateBackButtons();
    const qint64 position = MMControlPlayOnly->Position();
    pbWhereAreWe->setValue(int(std::min<qint64>(position, pbWhereAreWe->maximum())));
    const std::optional<int> due = pictures.due(position);
    if (!due) return;
    // Past the end of the list (fewer pictures than times) nothing shows and the time is used.
    const bool pastTheEnd = *due >= filListPics.size();
    const bool found = pastTheEnd || ItemExists(filListPics.at(*due));
    if (found && !pastTheEnd) LoadMainPic(filListPics.at(*due));
    pictures.after(found);
}

void TranscriptionWindow::watchKeys() {
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    if (!opts().KbdSupport) return;
    // With keyboard support Tab leaves the typing box for the letter keys (one stop, the arrows
    // move on them), then the buttons, which Enter or Space press; without it the keys and the
    // buttons take no focus and Tab types a tab.
    txtTypeMe->setTabChangesFocus(true);
    keys->setReachableByKeys(true);
    QWidget* previous = txtTypeMe;
    for (QWidget* key : keys->lblAddKeys.mid(1)) {
        setTabOrder(previous, key);
        previous = key;
    }
    for (PictureButton* b : {imgPlay, imgPause, imgStop, imgBackBack, imgBack, imgSave, imgPrint,
                             imgCopy, imgFinished}) {
        b->setFocusPolicy(Qt::TabFocus);
        setTabOrder(previous, b);
        previous = b;
    }
}

bool TranscriptionWindow::keyOfTheWindow(QKeyEvent* key) {
    const bool choosing = picGetStory->isVisibleTo(this);
    if (opts().KbdSupport && choosing) {
        // The list takes the keys of the player's list: arrows move, Enter opens, Escape leaves.
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter || key->key() == Qt::Key_Escape) {
            if (!key->isAutoRepeat()) {
                if (enter) {
                    picGetStory->Confirm();
                } else {
                    leaveToMenu();
                }
            }
            return true;
        }
        return false;
    }
    // With keyboard support F5 and F6 make the sound slower and faster; held, they step on.
    if (opts().KbdSupport && picSpeedControl->StepForKey(key->key())) return true;
    // Escape pauses, whatever the options; a held Escape pauses once. The key still reaches the
    // control that has the focus.
    if (key->key() == Qt::Key_Escape && !key->isAutoRepeat()) PauseAction();
    // With keyboard support F7 and F8 go to the previous and the next picture; held, once.
    if (opts().KbdSupport && (key->key() == Qt::Key_F7 || key->key() == Qt::Key_F8)) {
        if (!key->isAutoRepeat()) StepPicture(key->key() == Qt::Key_F8 ? 1 : -1);
        return true;
    }
    return false;
}

bool TranscriptionWindow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->hasFocus() && keyOfTheWindow(static_cast<QKeyEvent*>(e))) {
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void TranscriptionWindow::keyPressEvent(QKeyEvent* e) {
    // Reached here directly only when no control has the focus.
    if ((!focusWidget() || focusWidget() == this) && keyOfTheWindow(e)) return;
    QWidget::keyPressEvent(e);
}

}  // namespace parlara
