/*
 * Drives the media player with command words and keeps its own playing and paused flags beside the
 * player's mode. The two can differ: after a go-back during a pause the sound plays while the
 * pause flag is still set. A start opens the file, sends "play" until the mode reads playing, and
 * only then sets the playing flag. A start that times out and a stalled sound both end in giveUp,
 * which resets everything through stop.
 */
#include "playback/TypingPlayback.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include "sound/MediaPlayer.h"

namespace parlara {

// From 12000 ms, 5 seconds back gives 7000; from exactly 5000 it gives 1, not 0.
qint64 BackTarget(qint64 positionMs, int seconds) {
    const qint64 back = qint64(seconds) * 1000;
    return positionMs > back ? positionMs - back : 1;
}

qint64 TypingTransport::load(const QString& soundFile) {
    soundFile_ = soundFile;
    mp_.setTimeFormat(0);
    mp_.setFileName(soundFile);
    mp_.Command("open");
    playing_ = false;
    return mp_.Length();
}

bool TypingTransport::playUntilPlaying(qint64 fromMs) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // The mode is read before anything is sent, so a sound that already plays is left alone
        // and `fromMs` is not used. The clock is read after a try, so at least one "play" goes out
        // even with a timeout of 0.
        if (mp_.Mode() == MediaPlayer::kModePlaying) return true;
        // "From" holds for one "play" only: give it to every try.
        mp_.setFrom(fromMs);
        mp_.Command("play");
        if (mp_.Mode() == MediaPlayer::kModePlaying) return true;
        if (clock.elapsed() >= startTimeoutMs) return false;
        QThread::msleep(20);
    }
}

TypingTransport::Start TypingTransport::openForPlay() {
    if (soundFile_.isEmpty() || !QFileInfo(soundFile_).isFile()) return Start::NoSoundFile;
    mp_.setTimeFormat(0);
    mp_.setFileName(soundFile_);
    mp_.setWait(true);
    mp_.Command("open");
    // A file that is there but opens with a length of 0 or 1 counts as damaged.
    if (mp_.Length() <= 1) return Start::Damaged;
    return Start::Nothing;
}

bool TypingTransport::tryStart(qint64 fromMs) {
    if (mp_.Mode() != MediaPlayer::kModePlaying) {
        mp_.setFrom(fromMs);
        mp_.Command("play");
    }
    if (mp_.Mode() != MediaPlayer::kModePlaying) return false;
    playing_ = true;
    // Each way of getting the sound to play restarts the watch, so that checkStall measures from
    // this start and not from an earlier one.
    stall_.restart(mp_.Position());
    return true;
}

TypingTransport::Start TypingTransport::play() {
    // The pause must be tested first: `playing_` stays true during a pause, so the next line would
    // otherwise make Play do nothing.
    if (paused_) return pauseOrResume();
    if (playing_) return Start::Nothing;
    if (const Start opened = openForPlay(); opened != Start::Nothing) return opened;
    return playUntilPlaying(0) && tryStart() ? Start::Started : giveUp();
}

TypingTransport::Start TypingTransport::pauseOrResume() {
    if (!playing_) return Start::Nothing;
    if (paused_) {
        // After a go-back while paused the sound already plays: resuming only ends the pause.
        if (!playUntilPlaying(resumePoint_)) return giveUp();
        paused_ = false;
        stall_.restart(mp_.Position());
        return Start::Started;
    }
    paused_ = true;
    mp_.setWait(true);
    mp_.Command("stop");
    // The position is read after the stop, where the sound came to rest: a pause at 12000 ms
    // resumes from 7000.
    resumePoint_ = BackTarget(mp_.Position(), 5);
    return Start::Nothing;
}

TypingTransport::Start TypingTransport::back(int seconds, const std::function<void()>& beep) {
    if (!playing_) return Start::Nothing;
    mp_.setWait(true);
    mp_.Command("stop");
    const qint64 from = BackTarget(mp_.Position(), seconds);
    if (beep) beep();
    if (!playUntilPlaying(from)) return giveUp();
    stall_.restart(mp_.Position());
    return Start::Started;
}

TypingTransport::Start TypingTransport::jump(qint64 ms) {
    // Read before the stop below, after which the mode could no longer tell whether the sound was
    // playing.
    const bool soundPlays = mp_.Mode() == MediaPlayer::kModePlaying;
    mp_.setWait(true);
    mp_.Command("stop");
    if (playing_ && (soundPlays || !paused_)) {
        if (!playUntilPlaying(ms)) return giveUp();
        stall_.restart(mp_.Position());
        return Start::Started;
    }
    mp_.setFrom(ms);
    mp_.Command("seek");
    // Without this, resuming would go back to the point set by the pause: paused with 7000 and
    // moved to 30000, the sound resumes at 30000.
    if (paused_) resumePoint_ = ms;
    return Start::Nothing;
}

TypingTransport::Start TypingTransport::checkStall() {
    // A paused sound may stand still for as long as it likes, so its position is not judged.
    if (!playing_ || paused_) return Start::Nothing;
    return stall_.stalled(mp_.Position(), startTimeoutMs) ? giveUp() : Start::Nothing;
}

TypingTransport::Start TypingTransport::giveUp() {
    stop();
    return Start::DidNotStart;
}

void TypingTransport::stop() {
    mp_.setWait(true);
    mp_.Command("stop");
    mp_.setWait(true);
    mp_.Command("seek");
    playing_ = false;
    paused_ = false;
}

bool TypingTransport::endIfFinished() {
    if (mp_.Position() < mp_.Length()) return false;
    mp_.setWait(true);
    mp_.Command("close");
    playing_ = false;
    // A pause set before a go-back played on to the end would leave Play dead: it ends too.
    paused_ = false;
    return true;
}

}  // namespace parlara
