#pragma once

#include <QIODevice>
#include <atomic>
#include <cstdint>

struct sf_private_tag;

namespace parlara {

// A sound file opened with libsndfile and read as interleaved signed 16-bit frames, a little at
// a time, so a sink can pull a long recording without holding it in memory.
class SoundFileReader : public QIODevice {
    Q_OBJECT

  public:
    explicit SoundFileReader(QObject* parent = nullptr);
    ~SoundFileReader() override;

    // Opens the file for reading; false when libsndfile cannot read it or it holds no frames.
    bool openFile(const QString& path);
    void closeFile();

    int sampleRate() const { return rate_; }
    int channels() const { return channels_; }
    int64_t frames() const { return frames_; }
    // Moves the next read to the frame.
    bool seekFrame(int64_t frame);
    // Frames handed out since the last seekFrame().
    int64_t framesRead() const { return framesRead_; }
    // Frame where reading starts after the last seekFrame().
    int64_t startFrame() const { return startFrame_; }
    // Silence handed out after the sound's end: a sound server still holds the last part of the
    // sound when it has taken it, and silence behind it lets that part be heard before the end.
    void setTrailingSilence(int64_t frames) { tail_ = frames > 0 ? frames : 0; }
    // Sound and silence handed out since the last seekFrame().
    int64_t framesHanded() const { return framesRead_ + tailRead_; }
    bool soundEnded() const;

    bool isSequential() const override { return true; }
    bool atEnd() const override;
    qint64 bytesAvailable() const override;

  protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    sf_private_tag* file_ = nullptr;
    int rate_ = 0;
    int channels_ = 0;
    // Read by a player's window while a sound server thread reads the sound (a damaged tail
    // shortens it).
    std::atomic<int64_t> frames_ = 0;
    int64_t startFrame_ = 0;
    int64_t framesRead_ = 0;
    int64_t tail_ = 0;
    int64_t tailRead_ = 0;
};

}  // namespace parlara
