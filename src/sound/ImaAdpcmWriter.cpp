/*
 * Packs 16-bit samples into 4-bit codes and stores them as WAV blocks. write() gathers samples in
 * pending_, and each 505 of them become one 256-byte block through encodeBlock(). open() writes a
 * header with zero sizes, which flush() and close() later overwrite with the counts reached. The
 * step index carries over from block to block, while the predictor starts anew from each block's
 * first sample.
 */
#include "sound/ImaAdpcmWriter.h"

#include <unistd.h>

#include <QtEndian>
#include <algorithm>

namespace parlara {

namespace {

// Small differences (low three bits 0 to 3) shrink the step by one place, larger ones grow it by 2
// to 8; the sign bit changes nothing.
constexpr int kIndexTable[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};
constexpr int kStepTable[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
    25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
    88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
    307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
    1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
    3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

// 12 bytes of RIFF and WAVE, 28 of fmt, 12 of fact, 8 of data: writeHeader() must append exactly
// this many.
constexpr int kHeaderBytes = 60;

void put16(QByteArray& b, uint16_t v) {
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}

void put32(QByteArray& b, uint32_t v) {
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

}  // namespace

ImaAdpcmWriter::~ImaAdpcmWriter() {
    close();
}

bool ImaAdpcmWriter::open(const QString& path, int sampleRate, QString* errorText) {
    close();
    file_.setFileName(path);
    // Unbuffered: a full disk shows at the write that meets it, and no buffered leftovers can
    // land in the header's place afterwards.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        if (errorText) *errorText = file_.errorString();
        return false;
    }
    rate_ = sampleRate;
    pending_.clear();
    pending_.reserve(kSamplesPerBlock);
    index_ = 0;
    blocks_ = samples_ = 0;
    return writeHeader(0, 0);
}

bool ImaAdpcmWriter::writeHeader(uint32_t samples, uint32_t dataBytes) {
    QByteArray h;
    h.append("RIFF");
    put32(h, kHeaderBytes - 8 + dataBytes);
    h.append("WAVEfmt ");
    put32(h, 20);
    put16(h, 0x0011);  // IMA ADPCM
    put16(h, 1);
    put32(h, static_cast<uint32_t>(rate_));
    // Bytes per second, rounded down: 16000 * 256 / 505 gives 8110.
    put32(h, static_cast<uint32_t>(static_cast<int64_t>(rate_) * kBlockAlign / kSamplesPerBlock));
    put16(h, kBlockAlign);
    put16(h, 4);
    put16(h, 2);
    put16(h, kSamplesPerBlock);
    h.append("fact");
    put32(h, 4);
    put32(h, samples);
    h.append("data");
    put32(h, dataBytes);
    const qint64 end = file_.pos();
    bool ok = file_.seek(0) && file_.write(h) == h.size();
    // Back to the end, so the next block is appended. Right after open() the header write itself
    // leaves the position at 60, where the first block belongs.
    if (end > kHeaderBytes) ok = file_.seek(end) && ok;
    return ok;
}

bool ImaAdpcmWriter::encodeBlock() {
    QByteArray block(kBlockAlign, '\0');
    auto* out = reinterpret_cast<uint8_t*>(block.data());
    int predictor = pending_.empty() ? 0 : pending_[0];
    // The first sample is stored whole; the other 504 take half a byte each, 4 + 252 = 256.
    qToLittleEndian(static_cast<int16_t>(predictor), out);
    out[2] = static_cast<uint8_t>(index_);
    const int16_t last = pending_.empty() ? 0 : pending_.back();
    for (int i = 1; i < kSamplesPerBlock; ++i) {
        // The padding of a last, short block repeats the last sample (no click).
        const int sample = i < static_cast<int>(pending_.size()) ? pending_[i] : last;
        int diff = sample - predictor;
        int code = diff < 0 ? 8 : 0;
        if (diff < 0) diff = -diff;
        int step = kStepTable[index_];
        // Builds the change a decoder will derive from the code. With step 7 and diff 10, bits 4
        // and 2 are set and delta becomes 0 + 7 + 3 = 10; code 6 then raises index_ by 6.
        int delta = step >> 3;
        if (diff >= step) {
            code |= 4;
            diff -= step;
            delta += step;
        }
        step >>= 1;
        if (diff >= step) {
            code |= 2;
            diff -= step;
            delta += step;
        }
        step >>= 1;
        if (diff >= step) {
            code |= 1;
            delta += step;
        }
        // Follows the decoder's value, not the input, so rounding errors do not add up.
        predictor += (code & 8) ? -delta : delta;
        predictor = std::clamp(predictor, -32768, 32767);
        index_ = std::clamp(index_ + kIndexTable[code], 0, 88);
        const int at = 4 + (i - 1) / 2;
        // The earlier sample goes into the low half; the OR relies on the zero-filled block.
        out[at] |= static_cast<uint8_t>((i - 1) % 2 == 0 ? code : code << 4);
    }
    pending_.clear();
    ++blocks_;
    return file_.write(block) == block.size();
}

bool ImaAdpcmWriter::write(const int16_t* samples, int64_t count) {
    if (!file_.isOpen()) return false;
    bool ok = true;
    for (int64_t i = 0; i < count; ++i) {
        pending_.push_back(samples[i]);
        if (static_cast<int>(pending_.size()) == kSamplesPerBlock) {
            ok = encodeBlock() && ok;
            samples_ += kSamplesPerBlock;
        }
    }
    return ok;
}

bool ImaAdpcmWriter::flush() {
    if (!file_.isOpen()) return false;
    const bool ok = writeHeader(samples_, blocks_ * kBlockAlign) && file_.flush();
    ::fsync(file_.handle());
    return ok;
}

bool ImaAdpcmWriter::close() {
    if (!file_.isOpen()) return false;
    bool ok = true;
    if (!pending_.empty()) {
        // Taken before encodeBlock() empties pending_, so the header counts real samples without
        // the padding.
        const uint32_t rest = static_cast<uint32_t>(pending_.size());
        ok = encodeBlock();
        samples_ += rest;
    }
    // flush() stands first so that the header is written even when the last block failed.
    ok = flush() && ok;
    file_.close();
    return ok;
}

}  // namespace parlara
