/*
 * Each drawing call packs its arguments into 16-bit words and hands them to record(), which
 * appends one finished record to a byte array and keeps the two figures the header needs: how many
 * objects were created and how long the largest record is. bytes() then puts the headers before
 * the records and the end record after them, so the calls land in the file in the order they are
 * made. Numbers are stored little-endian on any host, and coordinates must fit in 16 signed bits.
 */
#pragma once
// Writes small Windows metafiles by hand, record by record (header-only: the benchmarks use it
// too). Parameters are given in the order the file stores them.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QVector>
#include <QtEndian>
#include <initializer_list>

namespace parlara::test {

class MetafileBuilder {
  public:
    // With `placeable`, the file starts with a placeable header giving the frame and units/inch.
    explicit MetafileBuilder(QRect frame = {0, 0, 100, 100}, int inch = 96, bool placeable = true)
        : frame_(frame), inch_(inch), placeable_(placeable) {}

    // Sizes count 16-bit words: two for the size itself, one for the function number, then the
    // parameters and the tail. A font with the default face has 9 parameters and 16 bytes of name,
    // so its size is 3 + 9 + 8 = 20.
    MetafileBuilder& record(quint16 function, const QVector<qint16>& words,
                            const QByteArray& tail = {}) {
        QByteArray r;
        const int size = 3 + int(words.size()) + int((tail.size() + 1) / 2);
        put32(r, quint32(size));
        put16(r, function);
        for (qint16 w : words) put16(r, quint16(w));
        r += tail;
        // A reader finds the next record by this one's size, so an odd tail is filled up to the
        // whole word counted above.
        if (tail.size() % 2) r += '\0';
        records_ += r;
        maxRecord_ = std::max(maxRecord_, size);
        // The low byte tells the records that create an object, such as 0x02FA for a pen. Deleting
        // does not lower the count, so the header declares at least as many object slots as are
        // ever in use at once.
        const quint8 low = function & 0xFF;
        if (low == 0xFA || low == 0xFB || low == 0xFC || low == 0xF7 || low == 0xF9 ||
            low == 0xFF || low == 0x42) {
            ++objects_;
        }
        return *this;
    }

    // Gives the bytes red, green, blue, zero once stored: 0x12, 0x34, 0x56 becomes the words
    // 0x3412 and 0x0056.
    static QVector<qint16> colour(const QColor& c) {
        return {qint16(c.red() | (c.green() << 8)), qint16(c.blue())};
    }

    // The format stores the arguments of most calls last first, hence y before x here and height
    // before width below.
    MetafileBuilder& windowOrg(int x, int y) { return record(0x020B, {qint16(y), qint16(x)}); }
    MetafileBuilder& windowExt(int w, int h) { return record(0x020C, {qint16(h), qint16(w)}); }
    MetafileBuilder& viewportOrg(int x, int y) { return record(0x020D, {qint16(y), qint16(x)}); }
    MetafileBuilder& viewportExt(int w, int h) { return record(0x020E, {qint16(h), qint16(w)}); }
    // Style 0 solid, 5 none.
    MetafileBuilder& pen(const QColor& c, int width = 1, int style = 0) {
        return record(0x02FA, QVector<qint16>{qint16(style), qint16(width), 0} + colour(c));
    }
    // Style 0 solid, 1 none, 2 hatched.
    MetafileBuilder& brush(const QColor& c, int style = 0, int hatch = 0) {
        return record(0x02FC,
                      QVector<qint16>{qint16(style)} + colour(c) + QVector<qint16>{qint16(hatch)});
    }
    // `charset` says how the text drawn in it is written (0 Western, 238 Central European...).
    MetafileBuilder& font(int height, const QByteArray& face = "Liberation Sans", int weight = 400,
                          int charset = 0) {
        // The name field holds 32 bytes at most, its closing zero included. The charset is the
        // high byte of its word, so 238 is stored as the bytes 0x00 0xEE.
        QByteArray name = face.left(31);
        name += '\0';
        return record(
            0x02FB, {qint16(height), 0, 0, 0, qint16(weight), 0, qint16(charset << 8), 0, 0}, name);
    }
    // Objects are numbered from 0 as they are created, and a new one takes the lowest free slot:
    // after a pen (0) and a brush (1), deleteObject(0) makes the next object number 0 again.
    MetafileBuilder& select(int index) { return record(0x012D, {qint16(index)}); }
    MetafileBuilder& deleteObject(int index) { return record(0x01F0, {qint16(index)}); }
    MetafileBuilder& bkMode(bool opaque) { return record(0x0102, {qint16(opaque ? 2 : 1)}); }
    MetafileBuilder& bkColour(const QColor& c) { return record(0x0201, colour(c)); }
    MetafileBuilder& textColour(const QColor& c) { return record(0x0209, colour(c)); }
    MetafileBuilder& textAlign(int mode) { return record(0x012E, {qint16(mode)}); }
    // 1 alternate, 2 winding.
    MetafileBuilder& fillMode(int mode) { return record(0x0106, {qint16(mode)}); }
    MetafileBuilder& saveDC() { return record(0x001E, {}); }
    MetafileBuilder& restoreDC(int level = -1) { return record(0x0127, {qint16(level)}); }
    MetafileBuilder& rectangle(QRect r) { return record(0x041B, box(r)); }
    MetafileBuilder& ellipse(QRect r) { return record(0x0418, box(r)); }
    MetafileBuilder& roundRect(QRect r, int w, int h) {
        return record(0x061C, QVector<qint16>{qint16(h), qint16(w)} + box(r));
    }
    MetafileBuilder& intersectClip(QRect r) { return record(0x0416, box(r)); }
    MetafileBuilder& excludeClip(QRect r) { return record(0x0415, box(r)); }
    // 0x0817 arc, 0x081A pie, 0x0830 chord.
    MetafileBuilder& arcLike(quint16 function, QRect r, QPoint start, QPoint end) {
        return record(function, QVector<qint16>{qint16(end.y()), qint16(end.x()), qint16(start.y()),
                                                qint16(start.x())} +
                                    box(r));
    }
    MetafileBuilder& moveTo(QPoint p) { return record(0x0214, {qint16(p.y()), qint16(p.x())}); }
    MetafileBuilder& lineTo(QPoint p) { return record(0x0213, {qint16(p.y()), qint16(p.x())}); }
    MetafileBuilder& polygon(const QVector<QPoint>& points, bool line = false) {
        // The point count comes first, and the points keep x before y, unlike the single
        // coordinates of the other records.
        QVector<qint16> w{qint16(points.size())};
        for (QPoint p : points) w << qint16(p.x()) << qint16(p.y());
        return record(line ? 0x0325 : 0x0324, w);
    }
    MetafileBuilder& polyPolygon(const QVector<QVector<QPoint>>& polygons) {
        // All the point counts come before the first point: two triangles give 1 + 2 + 12 = 15
        // words.
        QVector<qint16> w{qint16(polygons.size())};
        for (const auto& p : polygons) w << qint16(p.size());
        for (const auto& p : polygons) {
            for (QPoint pt : p) w << qint16(pt.x()) << qint16(pt.y());
        }
        return record(0x0538, w);
    }
    MetafileBuilder& textOut(QPoint at, const QByteArray& text) {
        QByteArray tail = text;
        // The text is padded here because y and x follow it and must start on a whole word;
        // record() would pad only after them. The count given below stays that of the unpadded
        // text, 3 for "abc".
        if (tail.size() % 2) tail += '\0';
        put16(tail, quint16(at.y()));
        put16(tail, quint16(at.x()));
        return record(0x0521, {qint16(text.size())}, tail);
    }
    // A picture stretched into the target: STRETCHDIB, or DIBSTRETCHBLT with `blt`.
    MetafileBuilder& bitmap(QRect target, const QImage& picture, bool blt = false) {
        const qint16 ropLow = 0x0020, ropHigh = 0x00CC;  // SRCCOPY
        QVector<qint16> w{ropLow, ropHigh};
        if (!blt) w << 0;  // colours given as RGB
        // The source size and its origin (0, 0) come before the target, so the whole picture is
        // always used.
        w << qint16(picture.height()) << qint16(picture.width()) << 0 << 0
          << qint16(target.height()) << qint16(target.width()) << qint16(target.y())
          << qint16(target.x());
        return record(blt ? 0x0B41 : 0x0F43, w, dib(picture));
    }

    // The whole file: headers, records and the end record.
    QByteArray bytes() const {
        // Works on a copy, so more records may be added afterwards and bytes() called again.
        QByteArray body = records_;
        put32(body, 3);
        put16(body, 0);
        QByteArray out;
        if (placeable_) {
            QByteArray p;
            put32(p, 0x9AC6CDD7);
            put16(p, 0);
            put16(p, quint16(frame_.left()));
            put16(p, quint16(frame_.top()));
            put16(p, quint16(frame_.left() + frame_.width()));
            put16(p, quint16(frame_.top() + frame_.height()));
            put16(p, quint16(inch_));
            put32(p, 0);
            quint16 sum = 0;
            // The checksum is the exclusive or of the ten words before it, so it has to be
            // computed after they are all in place.
            for (int i = 0; i < 10; ++i) sum ^= qFromLittleEndian<quint16>(p.constData() + 2 * i);
            put16(p, sum);
            out += p;
        }
        put16(out, 1);
        put16(out, 9);
        put16(out, 0x0300);
        // The file size is in words and leaves out the placeable header: with no records it is 9
        // for this header plus 3 for the end record, 12.
        put32(out, quint32(9 + body.size() / 2));
        put16(out, quint16(objects_));
        // The end record is not counted in maxRecord_, so its 3 words are the least that can stand
        // here.
        put32(out, quint32(std::max(maxRecord_, 3)));
        put16(out, 0);
        return out + body;
    }

    // A device-independent bitmap (24 bits, rows from the bottom) of the picture.
    static QByteArray dib(const QImage& source) {
        const QImage image = source.convertToFormat(QImage::Format_RGB32);
        QByteArray d;
        put32(d, 40);
        put32(d, quint32(image.width()));
        // A positive height means that the bottom row comes first, which is why the loop below
        // runs upwards.
        put32(d, quint32(image.height()));
        put16(d, 1);
        put16(d, 24);
        for (int i = 0; i < 6; ++i) put32(d, 0);
        // Rows are rounded up to a multiple of four bytes: 5 pixels take 15 bytes and are stored
        // as 16.
        const int stride = (image.width() * 3 + 3) & ~3;
        for (int y = image.height() - 1; y >= 0; --y) {
            QByteArray row;
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                row += char(qBlue(c));
                row += char(qGreen(c));
                row += char(qRed(c));
            }
            row.resize(stride, '\0');
            d += row;
        }
        return d;
    }

  private:
    // Bottom, right, top, left. The far edges are added up because QRect::bottom() and right() are
    // one less than the edge: (0, 0, 100, 100) gives 100, 100, 0, 0.
    static QVector<qint16> box(QRect r) {
        return {qint16(r.y() + r.height()), qint16(r.x() + r.width()), qint16(r.y()),
                qint16(r.x())};
    }
    static void put16(QByteArray& b, quint16 v) {
        char c[2];
        qToLittleEndian(v, c);
        b.append(c, 2);
    }
    static void put32(QByteArray& b, quint32 v) {
        char c[4];
        qToLittleEndian(v, c);
        b.append(c, 4);
    }

    QRect frame_;
    int inch_;
    bool placeable_;
    QByteArray records_;
    int objects_ = 0;
    int maxRecord_ = 0;
};

}  // namespace parlara::test
