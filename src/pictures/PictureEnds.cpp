#include "pictures/PictureEnds.h"

#include <QtEndian>
#include <cstdlib>

namespace parlara {

namespace {

using Bytes = const QByteArray&;

quint8 at(Bytes b, qsizetype i) {
    return static_cast<quint8>(b[i]);
}

// A JPEG ends with its end-of-image marker after its last scan (a thumbnail's inside an APP1
// segment is skipped with the segment).
bool jpegWhole(Bytes b) {
    qsizetype i = 2;
    const qsizetype n = b.size();
    while (i + 1 < n) {
        if (at(b, i) != 0xFF) return false;
        const quint8 marker = at(b, i + 1);
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0xD9) return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        if (i + 3 >= n) return false;
        const qsizetype length = (qsizetype(at(b, i + 2)) << 8) | at(b, i + 3);
        if (length < 2) return false;
        i += 2 + length;
        if (marker != 0xDA) continue;
        // Entropy-coded data: a 0xFF in it is followed by 0 or a restart marker.
        while (i + 1 < n) {
            if (at(b, i) == 0xFF) {
                const quint8 next = at(b, i + 1);
                if (next != 0x00 && !(next >= 0xD0 && next <= 0xD7) && next != 0xFF) break;
            }
            ++i;
        }
    }
    return false;
}

// Sub-blocks up to their terminator; the index after it, or -1 when the file ends first.
qsizetype skipSubBlocks(Bytes b, qsizetype i) {
    while (i < b.size()) {
        const quint8 size = at(b, i);
        if (size == 0) return i + 1;
        i += 1 + size;
    }
    return -1;
}

// A GIF's every block is complete up to its trailer.
bool gifWhole(Bytes b) {
    if (b.size() < 13) return false;
    qsizetype i = 13;
    if (at(b, 10) & 0x80) i += 3 * (qsizetype(1) << ((at(b, 10) & 7) + 1));
    bool image = false;
    while (i < b.size()) {
        const quint8 kind = at(b, i);
        if (kind == 0x3B) return true;
        if (kind == 0x21) {
            i = i + 2 < b.size() ? skipSubBlocks(b, i + 2) : -1;
        } else if (kind == 0x2C) {
            if (i + 10 > b.size()) return false;
            const quint8 flags = at(b, i + 9);
            i += 10;
            if (flags & 0x80) i += 3 * (qsizetype(1) << ((flags & 7) + 1));
            i = i + 1 < b.size() ? skipSubBlocks(b, i + 1) : -1;
            image = i >= 0;
        } else {
            return false;
        }
        if (i < 0) return false;
    }
    // Complete images without the trailer byte: some writers leave it out.
    return image;
}

// An uncompressed BMP holds every row its header counts.
bool bmpWhole(Bytes b) {
    if (b.size() < 26) return false;
    const auto u32 = [&](qsizetype i) { return qFromLittleEndian<quint32>(b.constData() + i); };
    const auto u16 = [&](qsizetype i) { return qFromLittleEndian<quint16>(b.constData() + i); };
    const qint64 offset = u32(10);
    const quint32 header = u32(14);
    qint64 width = 0, height = 0, bits = 0, compression = 0;
    if (header == 12) {
        width = u16(18), height = u16(20), bits = u16(24);
    } else if (header >= 40 && b.size() >= 34) {
        width = qint32(u32(18)), height = std::abs(qint64(qint32(u32(22))));
        bits = u16(28), compression = u32(30);
    } else {
        return false;
    }
    if (compression != 0 && compression != 3) {
        // Run-length coded: as long as the header says the pixels are, when it says.
        const qint64 stored = header >= 40 ? qint64(u32(34)) : 0;
        return stored == 0 || b.size() >= offset + stored;
    }
    const qint64 row = (width * bits + 31) / 32 * 4;
    return b.size() >= offset + row * height;
}

}  // namespace

bool PictureIsWhole(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xD8\xFF")) return jpegWhole(bytes);
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) return gifWhole(bytes);
    if (bytes.startsWith("BM")) return bmpWhole(bytes);
    return true;
}

}  // namespace parlara
