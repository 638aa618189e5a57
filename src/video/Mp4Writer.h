#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>

namespace parlara {

// An MP4 file of H.264 video (libx264, tuned for still pictures) and AAC sound, written through
// FFmpeg's libraries, with its index at the front ("faststart") so that it plays while it
// downloads. Sound and frames are handed in as they come; the muxer interleaves them.
class Mp4Writer {
  public:
    struct Format {
        QSize frameSize;
        int framesPerSecond = 5;
        int sampleRate = 0;  // of the sound handed in
        int channels = 0;    // of the sound handed in
    };

    Mp4Writer();
    // Releases everything; a file not finished stays as far as it got (its owner removes it).
    ~Mp4Writer();
    Mp4Writer(const Mp4Writer&) = delete;
    Mp4Writer& operator=(const Mp4Writer&) = delete;

    // Creates the file (replacing it) and sets up both encoders. False with error().
    bool open(const QString& path, const Format& format);
    // The picture of the frames that follow, at the frame size.
    bool setPicture(const QImage& picture);
    // Encodes the current picture as the next frame.
    bool writeFrame();
    // Interleaved signed 16-bit sound in the format given to open().
    bool writeSound(const int16_t* samples, int frames);
    // Encodes what the encoders still hold, writes the index and closes the file.
    bool finish();
    // Why the last step failed.
    const QString& error() const;

  private:
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace parlara
