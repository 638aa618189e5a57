/*
 * Makes a video of a recording folder: the recording and the target are checked first, then each
 * video frame is encoded together with its share of the sound, into a part file that takes the
 * target's name at the very end. One VideoMaker serves one export, since its sound position only
 * moves forward. Every way out before the commit leaves the part file to its destructor, so a
 * failed or cancelled export does not touch the target.
 */
#include "video/StoryVideo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>
#include <cmath>
#include <optional>
#include <vector>

#include "core/Files.h"
#include "core/RecordingFolder.h"
#include "pictures/PictureShow.h"
#include "sound/SoundFileReader.h"
#include "video/Mp4Writer.h"
#include "video/PartFile.h"
#include "video/StoryTimeline.h"
#include "video/VideoTarget.h"

namespace parlara {

namespace {

// What a recording holds, checked before anything is written.
struct Story {
    QString name;
    QStringList pictures;
    Timeline timeline;
};

// Messages about a damaged file name it without its folders.
QString fileName(const QString& path) {
    return QFileInfo(path).fileName();
}

// Reads the recording and opens its sound; the reason when it cannot become a video.
std::optional<Story> readStory(const QString& folder, SoundFileReader& sound, QString* reason) {
    const QFileInfo info(folder);
    if (!info.isDir()) {
        *reason = QCoreApplication::translate("StoryVideo",
                                              "\"%1\" is not a recording: there is no such folder.")
                      .arg(folder);
        return std::nullopt;
    }
    if (!IsRecordingFolderName(info.fileName())) {
        *reason = QCoreApplication::translate(
                      "StoryVideo", "\"%1\" is not a recording: its name does not end in \"%2\".")
                      .arg(folder, kRecordingSuffix);
        return std::nullopt;
    }
    Story story;
    story.name = RecordingName(folder);
    const QString soundFile = RecordingSoundFile(folder);
    if (soundFile.isEmpty()) {
        *reason =
            QCoreApplication::translate("StoryVideo", "The recording \"%1\" holds no sound file.")
                .arg(story.name);
        return std::nullopt;
    }
    // The reader belongs to the caller and stays open, so run() later reads the samples from this
    // same object.
    if (!sound.openFile(soundFile)) {
        *reason =
            QCoreApplication::translate(
                "StoryVideo", "The sound file \"%1\" is damaged: it cannot be read as a sound.")
                .arg(fileName(soundFile));
        return std::nullopt;
    }
    FsError error;
    const auto fields = ReadTimingFields(folder, &error);
    // No fields and no error number means that there is no timing file, which is allowed: picture
    // 1 then stays throughout.
    if (!fields && error.number != 0) {
        *reason = QCoreApplication::translate("StoryVideo",
                                              "The timing file of \"%1\" cannot be read (%2).")
                      .arg(story.name, error.description);
        return std::nullopt;
    }
    story.pictures = RecordingPictures(folder);
    // The length comes from the count of sound frames, and run() works it out the same way, so
    // shots and video frames share one time scale.
    const double seconds = static_cast<double>(sound.frames()) / sound.sampleRate();
    story.timeline = BuildTimeline(fields, static_cast<int>(story.pictures.size()), seconds);
    if (!story.timeline.error.isEmpty()) {
        *reason = story.timeline.error;
        return std::nullopt;
    }
    return story;
}

// The frame of a shot: the picture fitted and centred over the background. The stand-in that
// cannot be read leaves the background alone; a picture of the recording that cannot be read
// is a reason.
std::optional<QImage> shotFrame(const QString& path, bool standIn, QString* reason) {
    QImage frame(kVideoFrame, QImage::Format_RGBX8888);
    frame.fill(kVideoBackground);
    // An empty path comes from StandInPicture() finding nothing, and gives a plain background.
    if (path.isEmpty()) return frame;
    const FittedPicture picture = LoadFittedPicture(path, kVideoFrame);
    if (!picture.ok()) {
        if (standIn) return frame;
        *reason = QCoreApplication::translate("StoryVideo", "The picture \"%1\" is damaged: %2.")
                      .arg(fileName(path), picture.error);
        return std::nullopt;
    }
    QPainter painter(&frame);
    painter.drawImage(picture.offset, picture.image);
    return frame;
}

// The driver: frames and sound in step, one picture decoded at a time.
class VideoMaker {
  public:
    VideoMaker(const StoryVideoRequest& request, const VideoProgress& progress)
        : request_(request), progress_(progress) {}

    StoryVideoResult run() {
        QString reason;
        const auto story = readStory(QDir::cleanPath(request_.recordingFolder), sound_, &reason);
        if (!story) return failed(reason);
        const QString refused = VideoTargetRefusal(request_.target, request_.recordingFolder,
                                                   request_.savedSpeechFolders);
        if (!refused.isEmpty()) return failed(refused);
        // Made only after all checks have passed, so a refused export leaves no file behind, not
        // even for a moment.
        PartFile part(request_.target);
        if (!part.ok()) return failed(part.error());
        // Closed before the part file goes: a share refuses to remove an open file.
        Mp4Writer writer;
        writer_ = &writer;
        const Mp4Writer::Format format{kVideoFrame, kVideoFramesPerSecond, sound_.sampleRate(),
                                       sound_.channels()};
        if (!writer_->open(part.path(), format)) return failed(writerError());

        const QList<Shot>& shots = story->timeline.shots;
        const double seconds = static_cast<double>(sound_.frames()) / sound_.sampleRate();
        // At 5 frames a second, 12.34 s of sound gives 61.7, rounded to 62 frames. The minimum of
        // 1 gives even a very short sound a picture, and keeps the division below from dividing by
        // zero.
        const qint64 frames = std::max<qint64>(1, std::llround(seconds * kVideoFramesPerSecond));
        // No shot yet. The first shot starts at 0, so frame 0 always moves on to a shot and sets a
        // picture before anything is encoded.
        qsizetype shown = -1;
        for (qint64 i = 0; i < frames; ++i) {
            // The shot due by this frame: each starts at the frame nearest its time.
            qsizetype due = shown;
            while (due + 1 < shots.size() &&
                   std::llround(shots[due + 1].start * kVideoFramesPerSecond) <= i) {
                ++due;
            }
            // Pictures are decoded only on a change; the writer repeats the last one otherwise. At
            // 5 frames a second, starts of 1.25 s and 1.28 s both fall on frame 6, so only the
            // later picture is loaded.
            if (due != shown) {
                shown = due;
                const int index = shots[due].picture;
                const bool standIn = index == kStandInShot;
                const auto frame = shotFrame(
                    standIn ? request_.standInPicture : story->pictures[index], standIn, &reason);
                if (!frame) return failed(reason);
                if (!writer_->setPicture(*frame)) return failed(writerError());
            }
            // Multiplying before dividing spreads the remainder and ends on the exact total: 100
            // sound frames over 3 video frames are handed in up to 33, 66 and 100.
            if (!writeSoundUntil((i + 1) * sound_.frames() / frames)) return failed(reason_);
            if (!writer_->writeFrame()) return failed(writerError());
            // Stops short of 1.0 because finish() is still to come. An empty progress function
            // means that nobody can cancel.
            if (progress_ && !progress_(0.99 * static_cast<double>(i + 1) / frames)) {
                return cancelled();
            }
        }
        if (!writeSoundUntil(sound_.frames())) return failed(reason_);
        if (!writer_->finish()) return failed(writerError());
        // The last moment to stop: after this the video is in its place.
        if (progress_ && !progress_(1.0)) return cancelled();
        // The writer has closed the file in finish() by now, so the rename does not meet an open
        // handle of its own.
        if (!part.commit()) return failed(part.error());
        StoryVideoResult result;
        result.outcome = StoryVideoResult::Made;
        result.notes = story->timeline.notes;
        return result;
    }

  private:
    // Hands the encoder the sound up to that frame of the file.
    bool writeSoundUntil(qint64 until) {
        constexpr qint64 kChunk = 4096;
        while (soundDone_ < until) {
            // Counts here are sound frames, one sample for each channel. A full stereo chunk is
            // 4096 frames, 8192 samples or 16384 bytes.
            const qint64 want = std::min(kChunk, until - soundDone_);
            buffer_.resize(static_cast<size_t>(want * sound_.channels()));
            const qint64 bytes =
                sound_.read(reinterpret_cast<char*>(buffer_.data()), want * sound_.channels() * 2);
            // A read error and the end of the data both become 0, and an incomplete last frame is
            // dropped. A short read is no failure: the loop asks again for the rest.
            const qint64 got = bytes > 0 ? bytes / (sound_.channels() * 2) : 0;
            // Setting the position to the end makes later calls return at once, while the
            // remaining video frames are still written.
            if (got <= 0) {
                // A damaged tail: the readable part is the sound.
                soundDone_ = sound_.frames();
                return true;
            }
            if (!writer_->writeSound(buffer_.data(), static_cast<int>(got))) {
                reason_ = writerError();
                return false;
            }
            soundDone_ += got;
        }
        return true;
    }

    QString writerError() const { return writer_->error(); }

    // One sentence with one full stop, whether or not the words it quotes end in one.
    static StoryVideoResult failed(QString reason) {
        while (reason.endsWith('.')) reason.chop(1);
        StoryVideoResult result;
        result.outcome = StoryVideoResult::Failed;
        // "It is damaged." and "It is damaged" both come out with one full stop.
        result.reason = reason + '.';
        return result;
    }

    static StoryVideoResult cancelled() {
        StoryVideoResult result;
        result.outcome = StoryVideoResult::Cancelled;
        return result;
    }

    // Both are references, so the caller's request and progress function must outlive this object;
    // ExportStoryVideo() uses it up within one call.
    const StoryVideoRequest& request_;
    const VideoProgress& progress_;
    SoundFileReader sound_;
    // Points at a local of run(), so it may be used only while run() is working.
    Mp4Writer* writer_ = nullptr;
    // Kept between calls so that its memory is reused.
    std::vector<int16_t> buffer_;
    // Sound frames handed to the writer so far, from 0 up to sound_.frames().
    qint64 soundDone_ = 0;
    // Set only when writeSoundUntil() returns false.
    QString reason_;
};

}  // namespace

StoryVideoResult ExportStoryVideo(const StoryVideoRequest& request, const VideoProgress& progress) {
    return VideoMaker(request, progress).run();
}

// Falls back to the home folder when the system names no folder for films or the one it names does
// not exist.
QString VideosFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    return folder.isEmpty() || !IsFolder(folder) ? QDir::homePath() : folder;
}

QString ProposedVideoPath(const QString& recordingName) {
    return JoinPath(VideosFolder(), recordingName + ".mp4");
}

// The first folder that holds the picture wins, so the order of the list is the order of
// preference.
QString StandInPicture(const QStringList& folders) {
    for (const QString& folder : folders) {
        if (folder.isEmpty()) continue;
        const QString path = JoinPath(folder, "nopictures.gif");
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

}  // namespace parlara
