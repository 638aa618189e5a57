#pragma once

#include <QFile>
#include <QString>
#include <cstdint>
#include <vector>

namespace parlara {

// Writes mono 4-bit IMA ADPCM WAV files block by block. libsndfile picks 512-byte blocks at
// 16000 Hz (1017 samples), whose padding at the end makes a file up to 63 ms longer than what
// was recorded; 256-byte blocks (505 samples) keep that under 32 ms.
class ImaAdpcmWriter {
  public:
    static constexpr int kBlockAlign = 256;
    static constexpr int kSamplesPerBlock = (kBlockAlign - 4) * 2 + 1;

    ~ImaAdpcmWriter();

    bool open(const QString& path, int sampleRate, QString* errorText);
    bool isOpen() const { return file_.isOpen(); }
    bool write(const int16_t* samples, int64_t count);
    // Updates the header (complete blocks only) and hands the data to the disk.
    bool flush();
    // Encodes what is left as a last, padded block and finishes the header.
    bool close();

  private:
    bool writeHeader(uint32_t samples, uint32_t dataBytes);
    bool encodeBlock();

    QFile file_;
    int rate_ = 0;
    std::vector<int16_t> pending_;
    int index_ = 0;
    uint32_t blocks_ = 0;
    uint32_t samples_ = 0;  // samples in complete blocks
};

}  // namespace parlara
