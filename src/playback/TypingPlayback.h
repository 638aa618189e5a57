#pragma once

#include <QString>
#include <functional>

#include "sound/StallWatch.h"

namespace parlara {

class MediaPlayer;

// Playback rules of the transcription window, kept apart from its widgets.

// Where a go-back of `seconds` resumes: that much earlier, or 1 ms (the start) when the position
// is not above it.
qint64 BackTarget(qint64 positionMs, int seconds);

// The transport of the transcription window over the media player control: Play, pause and back
// 5 seconds, Back 10 / Back 20 and Stop, with `Playing` and `Paused` as the window shows them.
// Every wait for the playing mode gives up after `startTimeoutMs` and returns to the ready state.
//
// Play lets the window's events run while it waits, so the window runs that wait itself:
//
//   if (transport.openForPlay() != Start::Nothing) ... say why;
//   while (!transport.tryStart()) { ...give up after startTimeoutMs; let events run; stop if
//                                   the window closed or a Stop or another Play came... }
class TypingTransport {
  public:
    // Nothing: no change, or (openForPlay) ready to start.
    enum class Start { Started, Nothing, NoSoundFile, Damaged, DidNotStart };

    explicit TypingTransport(MediaPlayer& player) : mp_(player) {}

    // Opens the sound at once (no wait); the length is then known (0 when it cannot be read).
    qint64 load(const QString& soundFile);
    // Play, first step: opens the sound again to play it from the beginning. Nothing when it
    // can be started, else why not.
    Start openForPlay();
    // One try of that start, from `fromMs`: sends "play" unless the sound plays already. True
    // once it plays; `Playing` holds from then on.
    bool tryStart(qint64 fromMs = 0);
    // Play without letting events run (for tools): resumes when paused, nothing while playing,
    // else opens the sound again and starts it from the beginning.
    Start play();
    // Pause and back 5 seconds, or resume when paused. Nothing before Play.
    Start pauseOrResume();
    // Back 10 or 20 seconds (after `beep`), also while paused (which stays). Nothing before Play.
    Start back(int seconds, const std::function<void()>& beep = {});
    // A jump to `ms` (a picture's time): a sound that plays plays on from there (after a go-back
    // while paused the pause stays, as it does there); a paused one stays paused and resumes
    // there. Before Play the sound only moves there, for Play to start from.
    Start jump(qint64 ms);
    // Stop: the sound stops and goes back to the start; `Playing` and `Paused` end.
    void stop();
    // A sound that would not start: back to the ready state. Always DidNotStart.
    Start giveUp();
    // The end check of the one-second tick: at the end of the sound (or with nothing open) the
    // sound is closed and playing ends. True when it did so.
    bool endIfFinished();
    // The stall check of the tick: a sound that plays (not paused) while its position stands
    // still for `startTimeoutMs` (speakers that take no sound) is given up: DidNotStart.
    Start checkStall();

    bool Playing() const { return playing_; }
    bool Paused() const { return paused_; }
    // Where resuming from a pause plays from, in ms.
    qint64 ResumePoint() const { return resumePoint_; }
    const QString& SoundFile() const { return soundFile_; }

    int startTimeoutMs = 3000;

  private:
    // Sends "play" from `fromMs` until the mode reads playing, without letting events run, or
    // gives up after `startTimeoutMs`.
    bool playUntilPlaying(qint64 fromMs);

    MediaPlayer& mp_;
    StallWatch stall_;
    QString soundFile_;
    bool playing_ = false;
    bool paused_ = false;
    qint64 resumePoint_ = 1;
};

}  // namespace parlara
