#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

namespace parlara {

// A recording as a video to share: its sound from start to end, each picture from its time,
// fitted and centred on the frame over the player's background colour.

inline constexpr QSize kVideoFrame{1280, 720};
// Stills need few frames; a change of picture lands within a fifth of a second.
inline constexpr int kVideoFramesPerSecond = 5;
// The player's plain background.
inline constexpr QColor kVideoBackground{0xC0, 0xFF, 0xC0};

struct StoryVideoRequest {
    QString recordingFolder;         // "<name>.story"
    QString target;                  // the MP4 file to make (replaced when it exists)
    QString standInPicture;          // shown when the recording holds no pictures; may be empty
    QStringList savedSpeechFolders;  // whose recordings a video may never go into
};

struct StoryVideoResult {
    enum Outcome { Made, Cancelled, Failed };
    Outcome outcome = Failed;
    QString reason;     // why it failed, one sentence
    QStringList notes;  // what the teacher should know about a video that was made
};

// Told how far the video is (0 to 1); returns false to stop it.
using VideoProgress = std::function<bool(double done)>;

// Makes the video. It is written beside the target under a hidden name and renamed onto the
// target only when whole: cancelled or failed, nothing is left behind. A target inside a
// recording is refused before anything is written (see VideoTargetRefusal).
StoryVideoResult ExportStoryVideo(const StoryVideoRequest& request,
                                  const VideoProgress& progress = {});

// The user's Videos folder (the home folder when there is none).
QString VideosFolder();
// Where the save dialog proposes a recording's video: "<name>.mp4" in the Videos folder.
QString ProposedVideoPath(const QString& recordingName);

// The stand-in picture: "nopictures.gif" in the first of the folders that holds one.
QString StandInPicture(const QStringList& folders);

}  // namespace parlara
