/*
 * Reads Windows metafile records without painting them, either to gather a rectangle from the
 * drawing records or to collect the decoded strings. Both jobs run on walk, which hands a callback
 * the type, start and byte size of one record after another, and the callbacks compare that size
 * with an offset before they read there. State is carried from record to record: the font height
 * for the rectangle, the object slots and current character set for the strings. The order of
 * records therefore matters.
 */
#include "pictures/MetafileReading.h"

#include <QRectF>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <vector>

extern "C" {
#include <uwmf.h>
}

#include "pictures/MetafileText.h"

namespace parlara {

namespace {

qint16 s16(const char* p) {
    return qFromLittleEndian<qint16>(p);
}
quint16 u16(const char* p) {
    return qFromLittleEndian<quint16>(p);
}

class Area {
  public:
    void add(const QRectF& r) {
        area_ = any_ ? area_.united(r) : r;
        any_ = true;
    }
    void point(qreal x, qreal y) { add(QRectF(QPointF(x, y), QSizeF(0, 0))); }
    // Bottom, right, top, left, as the records store a box.
    void box(const char* p) {
        add(QRectF(QPointF(s16(p + 6), s16(p + 4)), QPointF(s16(p + 2), s16(p))).normalized());
    }
    // Height, width, y, x of a bitmap's target.
    void target(const char* p) {
        add(QRectF(s16(p + 6), s16(p + 4), s16(p + 2), s16(p)).normalized());
    }
    // Gives nothing when no record was added or when either side is under one unit. toAlignedRect
    // rounds outward, so an area 21.6 wide from 0 becomes 22 wide.
    std::optional<QRect> result() const {
        if (!any_ || area_.width() < 1 || area_.height() < 1) return std::nullopt;
        return area_.toAlignedRect();
    }

  private:
    QRectF area_;
    bool any_ = false;
};

// One record: its type, where it starts and how many bytes it has.
void measure(Area& area, int type, const char* r, qint64 bytes, double& fontHeight) {
    // The offsets below count from the record's start, whose first six bytes are its size and
    // type. Parameters begin at byte 6.
    auto has = [bytes](qint64 n) { return bytes >= n; };
    switch (type) {
        case U_WMR_MOVETO:
        case U_WMR_LINETO:
            if (has(10)) area.point(s16(r + 8), s16(r + 6));
            break;
        case U_WMR_RECTANGLE:
        case U_WMR_ELLIPSE:
            if (has(14)) area.box(r + 6);
            break;
        case U_WMR_ROUNDRECT:
            // The corner ellipse's height and width come first, at 6 and 8, so the box starts at
            // 10.
            if (has(18)) area.box(r + 10);
            break;
        case U_WMR_ARC:
        case U_WMR_PIE:
        case U_WMR_CHORD:
            // Two radial points fill bytes 6 to 13 ahead of the box.
            if (has(22)) area.box(r + 14);
            break;
        case U_WMR_POLYGON:
        case U_WMR_POLYLINE: {
            const int count = has(8) ? u16(r + 6) : 0;
            // The count is widened before multiplying and checked against the record before a
            // point is read. Points in these records hold x first, unlike MOVETO.
            if (!has(8 + 4 * qint64(count))) break;
            for (int i = 0; i < count; ++i) area.point(s16(r + 8 + 4 * i), s16(r + 10 + 4 * i));
            break;
        }
        case U_WMR_POLYPOLYGON: {
            const int polys = has(8) ? u16(r + 6) : 0;
            if (!has(8 + 2 * qint64(polys))) break;
            qint64 total = 0;
            for (int i = 0; i < polys; ++i) total += u16(r + 8 + 2 * i);
            const char* points = r + 8 + 2 * polys;
            if (!has(8 + 2 * qint64(polys) + 4 * total)) break;
            for (qint64 i = 0; i < total; ++i)
                area.point(s16(points + 4 * i), s16(points + 4 * i + 2));
            break;
        }
        case U_WMR_CREATEFONTINDIRECT:
            // A height may be negative, so only its magnitude is used, and zero becomes 1.
            if (has(8)) fontHeight = std::max(1, std::abs(int(s16(r + 6))));
            break;
        case U_WMR_TEXTOUT:
        case U_WMR_EXTTEXTOUT: {
            const bool ext = type == U_WMR_EXTTEXTOUT;
            if (!has(ext ? 14 : 8)) break;
            const int length = std::max(0, int(s16(r + (ext ? 10 : 6))));
            // Strings are padded to an even length, so 5 letters take 6 bytes.
            const int padded = (length + 1) & ~1;
            if (!ext && !has(8 + padded + 4)) break;
            // EXTTEXTOUT has its anchor before the string, TEXTOUT after the padded string, y
            // first in both.
            const QPointF at = ext ? QPointF(s16(r + 8), s16(r + 6))
                                   : QPointF(s16(r + 10 + padded), s16(r + 8 + padded));
            // The letters reach right and down from their anchor, about this far.
            area.add(QRectF(at, QSizeF(length * fontHeight * 0.6, fontHeight)));
            break;
        }
        case U_WMR_STRETCHDIB:
            if (has(28)) area.target(r + 20);
            break;
        case U_WMR_DIBSTRETCHBLT:
            if (has(26)) area.target(r + 18);
            break;
        default:
            break;
    }
}

// Each record from `start` on: its type, bytes and size. Stops at the end or a damaged size.
template <class Visit>
void walk(const QByteArray& data, int start, Visit visit) {
    if (start < 0 || start > data.size()) return;
    const char* p = data.constData() + start;
    const char* end = data.constData() + data.size();
    while (end - p >= 6) {
        // Sizes count 16-bit words. Widening before doubling keeps a huge value from wrapping
        // round to a small one.
        const quint64 bytes = quint64(qFromLittleEndian<quint32>(p)) * 2;
        // A size of zero would never advance p, and one past the end would let callbacks read
        // outside the data.
        if (bytes < 6 || bytes > quint64(end - p)) return;
        const int type = U_WMRTYPE(p);
        if (type == U_WMR_EOF) return;
        visit(type, p, qint64(bytes));
        p += bytes;
    }
}

// Where the records start: after the placeable header (if any) and the standard header.
int recordsStartOf(const QByteArray& data) {
    constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
    int at = 0;
    if (data.size() >= 4 && qFromLittleEndian<quint32>(data.constData()) == kPlaceableKey) at = 22;
    if (data.size() < at + 18) return -1;
    const char* h = data.constData() + at;
    if ((u16(h) != 1 && u16(h) != 2) || u16(h + 2) != 9) return -1;
    return at + 18;
}

}  // namespace

std::optional<QRect> MetafileRecordsBounds(const QByteArray& data, int recordsStart) {
    Area area;
    // Stands in for text that comes before any font record.
    double fontHeight = 12;
    walk(data, recordsStart,
         [&](int type, const char* r, qint64 bytes) { measure(area, type, r, bytes, fontHeight); });
    return area.result();
}

QStringList MetafileTexts(const QByteArray& data) {
    QStringList texts;
    // Fonts as objects take their places, as the records create, select and delete them.
    std::vector<int> fonts;  // charset of each object slot; -1 for other objects and free slots
    // Takes the lowest slot marked -2, which is how a deletion leaves it, or else appends. Later
    // records name objects by index, so the reuse order has to be kept.
    auto place = [&fonts](int charset) {
        for (int& slot : fonts) {
            if (slot == -2) {
                slot = charset;
                return;
            }
        }
        fonts.push_back(charset);
    };
    int charset = 0;
    walk(data, recordsStartOf(data), [&](int type, const char* r, qint64 bytes) {
        const int low = type & 0xFF;
        if (type == U_WMR_CREATEFONTINDIRECT) {
            // The character set is byte 13 of the font data, hence byte 19 of the record.
            place(bytes >= 20 ? static_cast<unsigned char>(r[6 + 13]) : 0);
        } else if (type == U_WMR_DELETEOBJECT && bytes >= 8) {
            const int index = u16(r + 6);
            if (index < int(fonts.size())) fonts[size_t(index)] = -2;
        } else if (type == U_WMR_SELECTOBJECT && bytes >= 8) {
            const int index = u16(r + 6);
            // Selecting a pen, brush or freed slot leaves the character set as it was.
            if (index < int(fonts.size()) && fonts[size_t(index)] >= 0)
                charset = fonts[size_t(index)];
        } else if (low == 0xFA || low == 0xFC || low == 0xF7 || low == 0xF9 || low == 0xFF ||
                   low == 0x42 || low == 0xF8 || low == 0xFD || low == 0xFE) {
            place(-1);  // a pen, brush, palette, region or bitmap takes a slot too
        } else if (type == U_WMR_TEXTOUT && bytes >= 8) {
            const int length = s16(r + 6);
            if (length > 0 && bytes >= 8 + length) {
                texts << DecodeMetafileText(QByteArray(r + 8, length), charset);
            }
        } else if (type == U_WMR_EXTTEXTOUT && bytes >= 14) {
            const int length = s16(r + 10);
            // Either flag puts an 8-byte rectangle before the string, which then starts at 22
            // instead of 14.
            const int stringAt = 14 + ((u16(r + 12) & (U_ETO_OPAQUE | U_ETO_CLIPPED)) ? 8 : 0);
            if (length > 0 && bytes >= stringAt + length) {
                texts << DecodeMetafileText(QByteArray(r + stringAt, length), charset);
            }
        }
    });
    return texts;
}

}  // namespace parlara
