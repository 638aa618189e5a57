#pragma once

#include <QString>
#include <cstdint>
#include <memory>

struct sf_private_tag;

namespace parlara {

class ImaAdpcmWriter;

// The layout of a WAV file written by the capture.
struct WavFormat {
    int sampleRate = 44100;
    int channels = 1;
    // 4 = IMA ADPCM (the standard 4-bit WAV, mono), 8 = unsigned 8-bit PCM, 16 = signed 16-bit PCM.
    int bits = 16;
};

// Writes 16-bit frames to a WAV file as they arrive, in the file's own encoding, so that memory
// stays flat however long the recording. The header is brought up to date on every flush(), so a
// crash leaves a readable file holding all but the last moments.
class WavStreamWriter {
  public:
    WavStreamWriter();
    ~WavStreamWriter();
    WavStreamWriter(const WavStreamWriter&) = delete;
    WavStreamWriter& operator=(const WavStreamWriter&) = delete;

    static bool supported(const WavFormat& format);
    // Creates (or empties) the file; false with errorText when it cannot be written.
    bool open(const QString& path, const WavFormat& format, QString* errorText = nullptr);
    bool isOpen() const;
    // Interleaved frames; false when the disk refused some of them (those are not counted).
    bool write(const int16_t* frames, int64_t frameCount);
    int64_t framesWritten() const { return frames_; }
    // Some frames were refused since open().
    bool failed() const { return failed_; }
    const WavFormat& format() const { return format_; }
    const QString& path() const { return path_; }
    // Updates the header and hands the data to the disk.
    void flush();
    // Finishes the file; true when it is complete on disk.
    bool close();

  private:
    sf_private_tag* file_ = nullptr;
    std::unique_ptr<ImaAdpcmWriter> ima_;
    WavFormat format_;
    QString path_;
    int64_t frames_ = 0;
    bool failed_ = false;
};

}  // namespace parlara
