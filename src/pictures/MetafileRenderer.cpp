#include "pictures/MetafileRenderer.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTransform>
#include <QVector>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

extern "C" {
#include <uwmf.h>
}

#include "pictures/MetafileReading.h"
#include "pictures/MetafileText.h"

namespace parlara {

namespace {

constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
constexpr int kPlaceableSize = 22;
constexpr int kHeaderSize = 18;
// Beyond this a picture is drawn smaller: nobody needs a metafile decoded at poster size.
constexpr int kLargestSide = 4000;

quint16 u16(const char* p) {
    return qFromLittleEndian<quint16>(p);
}
qint16 s16(const char* p) {
    return qFromLittleEndian<qint16>(p);
}

QColor colour(const U_COLORREF& c) {
    return QColor(c.Red, c.Green, c.Blue);
}

// Takes the width as right minus left and puts swapped corners in order, so callers get a
// rectangle with no negative side.
QRectF rectOf(const U_RECT16& r) {
    return QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)).normalized();
}

// Where the records start and the frame the header gives, if any.
struct Layout {
    int recordsStart = 0;
    std::optional<QRect> placeableBounds;
    // Logical units per inch, kept at this value when the placeable header gives zero.
    int inch = 1440;
    QString error;
};

Layout readLayout(const QByteArray& data) {
    Layout l;
    int at = 0;
    if (data.size() >= 4 && qFromLittleEndian<quint32>(data.constData()) == kPlaceableKey) {
        if (data.size() < kPlaceableSize + kHeaderSize) {
            l.error = QCoreApplication::translate("MetafileRenderer",
                                                  "The metafile ends inside its header.");
            return l;
        }
        const char* p = data.constData();
        const QRect bounds(QPoint(s16(p + 6), s16(p + 8)), QPoint(s16(p + 10), s16(p + 12)));
        l.placeableBounds =
            QRect(bounds.normalized().topLeft(),
                  QSize(std::abs(s16(p + 10) - s16(p + 6)), std::abs(s16(p + 12) - s16(p + 8))));
        if (u16(p + 14) != 0) l.inch = u16(p + 14);
        at = kPlaceableSize;
    }
    if (data.size() < at + kHeaderSize) {
        l.error =
            QCoreApplication::translate("MetafileRenderer", "This is not a Windows metafile.");
        return l;
    }
    const char* h = data.constData() + at;
    const quint16 type = u16(h), words = u16(h + 2);
    if ((type != 1 && type != 2) || words != 9) {
        l.error =
            QCoreApplication::translate("MetafileRenderer", "This is not a Windows metafile.");
        return l;
    }
    l.recordsStart = at + kHeaderSize;
    return l;
}

// Each record in turn: its type and its bytes. Stops at the end record or at a damaged size.
template <class Visit>
void forEachRecord(const QByteArray& data, int start, Visit visit) {
    const char* p = data.constData() + start;
    const char* end = data.constData() + data.size();
    while (end - p >= 6) {
        // Sizes count 16-bit words and are widened before doubling, so a huge value cannot wrap
        // round and pass the next check.
        const quint64 bytes = quint64(qFromLittleEndian<quint32>(p)) * 2;
        // Six bytes hold the size and type. A smaller size, zero above all, would keep the loop
        // from moving on properly.
        if (bytes < 6 || bytes > quint64(end - p)) return;
        const int type = U_WMRTYPE(p);
        if (type == U_WMR_EOF) return;
        // A record libuemf finds unsafe is passed on bare (its size only): objects it would
        // have made still take their place, nothing of it is read.
        const bool safe = U_WMRRECSAFE_get(p, end) != 0;
        // With a size of 6 the need() checks in Player::play fail, while its create cases still
        // reach addObject.
        if (!visit(type, p, safe ? int(bytes) : 6)) return;
        // Moves by the record's real size even when the visitor was told 6.
        p += bytes;
    }
}

struct Pen {
    bool null = false;
    QColor colour = Qt::black;
    // In logical units; setPen draws 0 and 1 alike, as a line one pixel wide.
    int width = 0;
    int style = 0;
};

// One slot of the object table. The kind tells which of the other fields count, and None marks a
// slot that addObject may fill.
struct Object {
    enum Kind { None, PenKind, BrushKind, FontKind, Other } kind = None;
    Pen pen;
    QBrush brush;
    QFont font;
    int escapement = 0;  // tenths of a degree
    int charset = 0;     // how its text is written (see DecodeMetafileText)
};

// Everything SAVEDC copies and RESTOREDC brings back. Coordinates are logical except for the clip.
// Pens, brushes and fonts are held as copies, so deleting the object they came from does not
// change what is current.
struct DrawState {
    Pen pen;
    QBrush brush{Qt::white};
    QFont font;
    int escapement = 0;
    int charset = 0;
    QColor textColour = Qt::black;
    QColor backColour = Qt::white;
    // Whether gaps in hatches and the ground behind text are painted in backColour.
    bool opaque = true;
    int textAlign = 0;
    Qt::FillRule fillRule = Qt::OddEvenFill;
    QPointF position;
    QPointF windowOrigin, windowExtent, viewportOrigin, viewportExtent;
    // While false, the frame itself serves as the viewport and the two viewport fields are not
    // used by transform.
    bool viewportSet = false;
    // Without a value nothing is clipped, whereas an empty region hides all drawing. Being in
    // pixels, it stays put when the window or viewport changes later.
    std::optional<QRegion> clip;  // in image pixels
};

// Turns a bitmap stored without a file header into a QImage, or a null one when its header does
// not fit or Qt cannot read it.
QImage decodeDib(const char* dib, qsizetype available) {
    // Forty bytes cover the fixed offsets read below.
    if (!dib || available < 40) return {};
    const quint32 headerSize = qFromLittleEndian<quint32>(dib);
    if (headerSize < 12 || headerSize > quint64(available)) return {};
    quint32 colours = 0, bitCount = 0, compression = 0;
    if (headerSize >= 40) {
        bitCount = u16(dib + 14);
        compression = qFromLittleEndian<quint32>(dib + 16);
        colours = qFromLittleEndian<quint32>(dib + 32);
        // Zero stands for a full palette at these depths, so 8 bits per pixel mean 256 colours.
        if (colours == 0 && bitCount <= 8) colours = 1u << bitCount;
    }
    // Where the pixels start in the finished file: a 40-byte header with 256 colours gives 14 + 40
    // + 1024 = 1078.
    quint64 offset = 14 + quint64(headerSize) + quint64(colours) * 4;
    if (compression == 3 && headerSize == 40) offset += 12;  // bit field masks
    // A file header in front turns the bitmap into a BMP file Qt reads.
    QByteArray file(14, '\0');
    file[0] = 'B';
    file[1] = 'M';
    // Bytes 2 to 5 hold the file's size and bytes 10 to 13 the offset of its pixels. The others
    // stay zero.
    qToLittleEndian<quint32>(quint32(14 + available), file.data() + 2);
    qToLittleEndian<quint32>(quint32(offset), file.data() + 10);
    file.append(dib, available);
    return QImage::fromData(file, "BMP");
}

// Plays records against one painter. It holds the painter and the spending by reference, so both
// must outlive it.
class Player {
  public:
    Player(QPainter& painter, QRectF frame, QSize size, MetafileSpending& spending)
        : p_(painter), frame_(frame), size_(size), spending_(spending) {}

    void start(int objectCount) {
        // The index in later records refers to these slots, and at least one is made even if the
        // header declares none.
        objects_.assign(std::max(objectCount, 1), Object{});
        // Until the file sets a window, the frame is the window, so the frame fills the picture
        // exactly.
        s_.windowOrigin = frame_.topLeft();
        s_.windowExtent = QPointF(frame_.width(), frame_.height());
        s_.font = QFont("Arial");
        s_.font.setPixelSize(12);
        apply();
    }
    // False stops the playing.
    bool play(int type, const char* r, int bytes);

  private:
    void apply();
    void applyClip();
    void setPen(bool outline);
    void fillAndStroke(const QPainterPath& path);
    void arcPath(int type, const char* r);
    void text(QPointF at, const QString& text, const QRectF* box, uint16_t options);
    // Sets the painter so that letters drawn at (0, 0) stand upright at the logical point.
    void uprightAt(const QTransform& world, QPointF at);
    void bitmap(QRectF target, QRectF source, const char* dib, qsizetype available, uint32_t rop,
                bool fromBottom);
    void addObject(const Object& o);
    QTransform transform() const;

    // Its world transform and clip mirror s_ through apply and applyClip. Pen and brush are set
    // anew for each outline.
    QPainter& p_;
    QRectF frame_;
    QSize size_;
    DrawState s_;
    // The newest state is at the back; RESTOREDC cuts the list from the state it takes.
    std::vector<DrawState> saved_;
    std::vector<Object> objects_;
    MetafileSpending& spending_;
    bool affordable(const QPainterPath& path, bool outline);
    void clipTo(int type, const U_RECT16& box);
};

QTransform Player::transform() const {
    // Logical units to the window, the window to the viewport (when the file sets one),
    // then the frame to the picture's pixels.
    auto ratio = [](double a, double b) { return b == 0 ? 1.0 : a / b; };
    // QTransform applies the step added last to a point first, so this reads from the pixels back
    // to logical units. With a frame 2000 wide, a picture 200 wide and a window extent of 1000, x
    // = 500 from the window origin becomes 1000 in the frame and pixel 100.
    QTransform t;
    t.scale(ratio(size_.width(), frame_.width()), ratio(size_.height(), frame_.height()));
    if (s_.viewportSet) {
        // Viewport coordinates are taken in the frame's own units, so the frame's corner is moved
        // to pixel 0 first.
        t.translate(-frame_.left(), -frame_.top());
        t.translate(s_.viewportOrigin.x(), s_.viewportOrigin.y());
        t.scale(ratio(s_.viewportExtent.x(), s_.windowExtent.x()),
                ratio(s_.viewportExtent.y(), s_.windowExtent.y()));
    } else {
        // No frame offset is needed here, because the window origin lands on the picture's corner.
        t.scale(ratio(frame_.width(), s_.windowExtent.x()),
                ratio(frame_.height(), s_.windowExtent.y()));
    }
    t.translate(-s_.windowOrigin.x(), -s_.windowOrigin.y());
    return t;
}

// Has to follow each change to the window, the viewport or the whole state, or later shapes would
// use the old mapping. The clip comes second because applyClip puts back the transform it finds on
// the painter.
void Player::apply() {
    p_.setWorldTransform(transform());
    applyClip();
}

void Player::applyClip() {
    if (!s_.clip) {
        p_.setClipping(false);
        return;
    }
    const QTransform world = p_.worldTransform();
    // The painter reads a clip region through its world transform, but this one is already in
    // pixels. The transform is therefore set to identity and put back afterwards.
    p_.setWorldTransform(QTransform());
    p_.setClipRegion(*s_.clip);
    p_.setWorldTransform(world);
}

void Player::setPen(bool outline) {
    if (!outline || s_.pen.null) {
        p_.setPen(Qt::NoPen);
        return;
    }
    QPen pen(s_.pen.colour);
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                          Qt::DashDotDotLine};
    // The low four bits choose the line pattern. Higher bits are left for the cap and join
    // functions, which get the whole style.
    const int style = s_.pen.style & 0x0F;
    // Patterns 0 to 4 are in the table; a value such as 6 is drawn solid.
    pen.setStyle(style < 5 ? styles[style] : Qt::SolidLine);
    // A cosmetic pen ignores the world transform, so thin lines stay one pixel wide at each
    // picture size. Wider pens scale with the drawing.
    if (s_.pen.width <= 1) {
        pen.setCosmetic(true);
        pen.setWidth(1);
    } else {
        pen.setWidthF(s_.pen.width);
    }
    // A wide pen's ends and corners are round unless its style asks for others.
    pen.setCapStyle(MetafilePenCap(s_.pen.style));
    pen.setJoinStyle(MetafilePenJoin(s_.pen.style));
    p_.setPen(pen);
}

// Whether the path may still be drawn within the budget (filled, and outlined with the pen).
bool Player::affordable(const QPainterPath& path, bool outline) {
    const QTransform t = p_.worldTransform();
    double pen = 0;
    if (outline && !s_.pen.null && s_.pen.width > 1) {
        // Pen width in pixels by the larger scale: width 20 at scales 0.1 and 0.2 counts as 4.
        // Null and one-pixel pens count as 0.
        pen = s_.pen.width * std::max(std::abs(t.m11()), std::abs(t.m22()));
    }
    return spending_.draw(path, t, pen);
}

// Shared by the closed shapes. The fill goes first so that the outline lies on top of it.
void Player::fillAndStroke(const QPainterPath& path) {
    if (!affordable(path, true)) return;
    if (s_.brush.style() != Qt::NoBrush) {
        // A hatch paints only its lines, so in opaque mode the background colour is laid under it.
        // Solid and textured brushes skip this.
        if (s_.opaque && s_.brush.style() != Qt::SolidPattern &&
            s_.brush.style() != Qt::TexturePattern) {
            p_.fillPath(path, s_.backColour);
        }
        p_.fillPath(path, s_.brush);
    }
    setPen(true);
    // drawPath also fills with the painter's brush, which would cover the fill just made.
    p_.setBrush(Qt::NoBrush);
    p_.drawPath(path);
}

// Takes the lowest free slot, since files refer to objects by the index this rule gives. Create
// records that cannot be read must still come here, or later indexes would point at the wrong
// objects.
void Player::addObject(const Object& o) {
    for (Object& slot : objects_) {
        if (slot.kind == Object::None) {
            slot = o;
            return;
        }
    }
    objects_.push_back(o);  // a header that under-counts its objects
}

void Player::arcPath(int type, const char* r) {
    // Zeroed so that a getter that fills nothing leaves an empty box, which ends the method below.
    U_POINT16 start{}, end{};
    U_RECT16 box{};
    if (type == U_WMR_ARC) U_WMRARC_get(r, &start, &end, &box);
    if (type == U_WMR_PIE) U_WMRPIE_get(r, &start, &end, &box);
    if (type == U_WMR_CHORD) U_WMRCHORD_get(r, &start, &end, &box);
    const QRectF rect = rectOf(box);
    // An empty box would make rx or ry zero, and the angles divide by them.
    if (rect.isEmpty()) return;
    const QPointF c = rect.center();
    const double rx = rect.width() / 2, ry = rect.height() / 2;
    // The radial lines through the given points cut the ellipse at these angles.
    auto angle = [&](const U_POINT16& pt) {
        // Qt counts degrees counter-clockwise from three o'clock while y grows downward, hence the
        // minus. In a box from 0 to 100, the point (100, 50) is at 0 degrees and (50, 0) at 90.
        return std::atan2(-(pt.y - c.y()) / ry, (pt.x - c.x()) / rx) * 180.0 / M_PI;
    };
    const double a0 = angle(start);
    double sweep = angle(end) - a0;
    // From 90 to 0 degrees the difference is -90, which becomes a sweep of 270.
    if (sweep <= 0) sweep += 360;  // counter-clockwise, a full turn when both points agree
    QPainterPath path;
    // A pie runs from the centre along the arc and back. A chord joins the arc's two ends
    // directly, and an arc stays open.
    if (type == U_WMR_PIE) {
        path.moveTo(c);
        path.arcTo(rect, a0, sweep);
        path.closeSubpath();
    } else {
        path.arcMoveTo(rect, a0);
        path.arcTo(rect, a0, sweep);
        if (type == U_WMR_CHORD) path.closeSubpath();
    }
    // An open arc has no inside, so only its outline is charged and drawn.
    if (type == U_WMR_ARC) {
        if (!affordable(path, true)) return;
        setPen(true);
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(path);
    } else {
        path.setFillRule(s_.fillRule);
        fillAndStroke(path);
    }
}

// Draws one string with its ground, clip and alignment. The anchor and box are logical, and the
// box steps must come before uprightAt replaces the transform they depend on.
void Player::text(QPointF at, const QString& str, const QRectF* box, uint16_t options) {
    // Lettering needs the font system of a windowed program; a bare reader skips it.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    // In this mode the record's own point is ignored and text starts at the current position.
    if (s_.textAlign & U_TA_UPDATECP) at = s_.position;
    // Covers the clip, transform, font and pen changed below, so each way out after this needs a
    // restore.
    p_.save();
    if (box && (options & U_ETO_OPAQUE)) p_.fillRect(*box, s_.backColour);
    // Intersecting keeps the file's own clip in force as well.
    if (box && (options & U_ETO_CLIPPED)) p_.setClipRect(*box, Qt::IntersectClip);
    const QTransform world = p_.worldTransform();
    // Letter height in picture pixels: a 200-unit font at a vertical scale of 0.1 counts as 20.
    const double letterPixels =
        s_.font.pixelSize() * std::max(std::abs(world.m22()), std::abs(world.m12()));
    if (!spending_.text(str.size(), letterPixels, size_)) {
        p_.restore();
        return;
    }
    p_.setFont(s_.font);
    const QFontMetricsF metrics(s_.font);
    const double width = metrics.horizontalAdvance(str);
    uprightAt(world, at);
    double x = 0, y = 0;
    // The centre value contains the right-alignment bit, so it serves as the mask for the
    // horizontal choice and the two are compared as whole values. The baseline value does the same
    // for the vertical choice.
    const int horizontal = s_.textAlign & U_TA_CENTER;
    if (horizontal == U_TA_CENTER) x = -width / 2;
    if (horizontal == U_TA_RIGHT) x = -width;
    const int vertical = s_.textAlign & U_TA_BASELINE;
    // drawText places the baseline at y. Top alignment therefore moves down by the ascent, bottom
    // alignment up by the descent, and baseline alignment stays at 0.
    if (vertical == U_TA_TOP) y = metrics.ascent();
    if (vertical == U_TA_BOTTOM) y = -metrics.descent();
    // Skipped when the record's own opaque rectangle has already painted the ground.
    if (s_.opaque && !(box && (options & U_ETO_OPAQUE))) {
        p_.fillRect(QRectF(x, y - metrics.ascent(), width, metrics.height()), s_.backColour);
    }
    p_.setPen(s_.textColour);
    p_.drawText(QPointF(x, y), str);
    p_.restore();
    // The pen moves on along the line as it reads on the picture.
    if (s_.textAlign & U_TA_UPDATECP) s_.position.rx() += world.m11() < 0 ? -width : width;
}

void Player::uprightAt(const QTransform& world, QPointF at) {
    // A window extent of negative height (or width) turns the picture over: shapes follow it,
    // letters do not. Only the anchor is mapped; the letters keep their size and stand upright,
    // turned by the font's own escapement alone.
    p_.setWorldTransform(QTransform());
    p_.translate(world.map(at));
    // Escapement turns counter-clockwise in tenths of a degree and the painter turns clockwise, so
    // 900 becomes rotate(-90).
    if (s_.escapement != 0) p_.rotate(-s_.escapement / 10.0);
    // Added last, so it acts on the letters first. Unequal scales then stretch the letters before
    // they are turned and do not slant them. The absolute values drop the mirroring but keep the
    // size.
    p_.scale(std::abs(world.m11()), std::abs(world.m22()));
}

// Paints a bitmap record or, without a bitmap, the plain fill its raster operation stands for. A
// negative target side means the picture is mirrored along that axis.
void Player::bitmap(QRectF target, QRectF source, const char* dib, qsizetype available,
                    uint32_t rop, bool fromBottom) {
    if (!dib) {
        // These operations need no source pixels. Other codes without a bitmap draw nothing.
        if (rop == U_BLACKNESS || rop == U_WHITENESS) {
            p_.fillRect(target.normalized(), rop == U_BLACKNESS ? Qt::black : Qt::white);
        } else if (rop == U_PATCOPY) {
            p_.fillRect(target.normalized(), s_.brush);
        }
        return;
    }
    // Charged from the bitmap's header data before decoding, so an oversized one is refused before
    // memory is spent on it.
    if (!spending_.pixels(DibPixels(dib, available))) return;
    QImage image = decodeDib(dib, available);
    if (image.isNull()) return;
    // Here the source's y counts from the bottom row. In an image 100 high, y = 10 with height 20
    // ends at 30, so the top moves to 70.
    if (fromBottom) source.moveTop(image.height() - source.bottom());
    // A source without a usable size means the whole image.
    if (source.isEmpty()) source = image.rect();
    const bool flipX = target.width() < 0, flipY = target.height() < 0;
    if (flipX || flipY) image = image.mirrored(flipX, flipY);
    p_.save();
    // Operations not listed here are painted as an ordinary copy. The surrounding save and restore
    // keep the mode from reaching later shapes.
    if (rop == U_SRCAND) p_.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    if (rop == U_SRCPAINT) p_.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    if (rop == U_SRCINVERT) p_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p_.drawImage(target.normalized(), image, source);
    p_.restore();
}

// Carries out one record. The byte count may be 6 for a record that must not be read, so cases
// check it with need() before touching parameters. A case that breaks off early leaves the state
// as it stands and playing goes on, unless the budget is spent.
bool Player::play(int type, const char* r, int bytes) {
    auto need = [bytes](int n) { return bytes >= n; };
    U_POINT16 a{}, b{}, c{}, d{};
    U_RECT16 box{};
    switch (type) {
        case U_WMR_SETBKCOLOR: {
            U_COLORREF col{};
            if (need(10) && U_WMRSETBKCOLOR_get(r, &col)) s_.backColour = colour(col);
            break;
        }
        case U_WMR_SETBKMODE: {
            uint16_t mode = 0;
            if (need(8) && U_WMRSETBKMODE_get(r, &mode)) s_.opaque = mode == U_OPAQUE;
            break;
        }
        case U_WMR_SETTEXTCOLOR: {
            U_COLORREF col{};
            if (need(10) && U_WMRSETTEXTCOLOR_get(r, &col)) s_.textColour = colour(col);
            break;
        }
        case U_WMR_SETTEXTALIGN: {
            uint16_t mode = 0;
            if (need(8) && U_WMRSETTEXTALIGN_get(r, &mode)) s_.textAlign = mode;
            break;
        }
        case U_WMR_SETPOLYFILLMODE: {
            uint16_t mode = 0;
            if (need(8) && U_WMRSETPOLYFILLMODE_get(r, &mode)) {
                s_.fillRule = mode == U_WINDING ? Qt::WindingFill : Qt::OddEvenFill;
            }
            break;
        }
        case U_WMR_SETWINDOWORG:
            if (need(10) && U_WMRSETWINDOWORG_get(r, &a)) s_.windowOrigin = QPointF(a.x, a.y);
            apply();
            break;
        case U_WMR_SETWINDOWEXT:
            // A zero extent has no scale, so the previous extent is kept.
            if (need(10) && U_WMRSETWINDOWEXT_get(r, &a) && a.x != 0 && a.y != 0) {
                s_.windowExtent = QPointF(a.x, a.y);
            }
            apply();
            break;
        case U_WMR_SETVIEWPORTORG:
            if (need(10) && U_WMRSETVIEWPORTORG_get(r, &a)) {
                s_.viewportOrigin = QPointF(a.x, a.y);
                // The first viewport record switches transform to the viewport branch, which uses
                // both origin and extent. The half this record does not give is filled from the
                // frame.
                if (!s_.viewportSet) s_.viewportExtent = QPointF(frame_.width(), frame_.height());
                s_.viewportSet = true;
            }
            apply();
            break;
        case U_WMR_SETVIEWPORTEXT:
            if (need(10) && U_WMRSETVIEWPORTEXT_get(r, &a) && a.x != 0 && a.y != 0) {
                // The same completion the other way round: an extent arriving first takes its
                // origin from the frame.
                if (!s_.viewportSet) s_.viewportOrigin = frame_.topLeft();
                s_.viewportExtent = QPointF(a.x, a.y);
                s_.viewportSet = true;
            }
            apply();
            break;
        case U_WMR_OFFSETWINDOWORG:
            if (need(10) && U_WMROFFSETWINDOWORG_get(r, &a)) s_.windowOrigin += QPointF(a.x, a.y);
            apply();
            break;
        case U_WMR_SCALEWINDOWEXT:
            if (need(14) && U_WMRSCALEWINDOWEXT_get(r, &a, &b) && a.x && a.y) {
                // Multiplies by b and divides by a: an extent of 1000 with b = 1 and a = 2 becomes
                // 500.
                s_.windowExtent =
                    QPointF(s_.windowExtent.x() * b.x / a.x, s_.windowExtent.y() * b.y / a.y);
                // A zero multiplier would leave no extent to scale by.
                if (s_.windowExtent.x() == 0 || s_.windowExtent.y() == 0) s_.windowExtent = {1, 1};
            }
            apply();
            break;
        case U_WMR_SAVEDC:
            if (!spending_.points(1)) break;  // each saved state costs memory like a corner
            saved_.push_back(s_);
            break;
        case U_WMR_RESTOREDC: {
            // Kept when the record is too short to read, which restores the newest state.
            int16_t level = -1;
            if (need(8)) U_WMRRESTOREDC_get(r, &level);
            // Negative levels count back from the newest state, positive ones from the first,
            // starting at 1. With three saved, -1 gives index 2 and level 2 gives index 1. Level 0
            // gives -1 and is ignored.
            qsizetype target = level < 0 ? qsizetype(saved_.size()) + level : level - 1;
            if (target >= 0 && target < qsizetype(saved_.size())) {
                s_ = saved_[target];
                // Drops the restored state and those saved after it. It must follow the copy,
                // which reads from this list.
                saved_.resize(target);
                // The mapping and clip live in the painter too and have to be set again. Pens and
                // fonts are set when something is drawn.
                apply();
            }
            break;
        }
        case U_WMR_INTERSECTCLIPRECT:
        case U_WMR_EXCLUDECLIPRECT: {
            if (!need(14)) break;
            type == U_WMR_INTERSECTCLIPRECT ? U_WMRINTERSECTCLIPRECT_get(r, &box)
                                            : U_WMREXCLUDECLIPRECT_get(r, &box);
            clipTo(type, box);
            break;
        }
        case U_WMR_SELECTCLIPREGION:
            s_.clip.reset();  // only the "no region" form is met in clip art
            applyClip();
            break;
        case U_WMR_MOVETO:
            if (need(10) && U_WMRMOVETO_get(r, &a)) s_.position = QPointF(a.x, a.y);
            break;
        case U_WMR_LINETO:
            if (need(10) && U_WMRLINETO_get(r, &a)) {
                QPainterPath line(s_.position);
                line.lineTo(a.x, a.y);
                // Leaves the switch, so a line that is refused does not move the current position
                // either.
                if (!affordable(line, true)) break;
                setPen(true);
                p_.drawLine(s_.position, QPointF(a.x, a.y));
                s_.position = QPointF(a.x, a.y);
            }
            break;
        case U_WMR_SETPIXEL: {
            U_COLORREF col{};
            if (need(14) && U_WMRSETPIXEL_get(r, &col, &a)) {
                // One logical unit square, so it grows and shrinks with the picture.
                p_.fillRect(QRectF(a.x, a.y, 1, 1), colour(col));
            }
            break;
        }
        case U_WMR_RECTANGLE:
        case U_WMR_ELLIPSE: {
            if (!need(14)) break;
            type == U_WMR_RECTANGLE ? U_WMRRECTANGLE_get(r, &box) : U_WMRELLIPSE_get(r, &box);
            QPainterPath path;
            type == U_WMR_RECTANGLE ? path.addRect(rectOf(box)) : path.addEllipse(rectOf(box));
            fillAndStroke(path);
            break;
        }
        case U_WMR_ROUNDRECT: {
            int16_t w = 0, h = 0;
            if (!need(18) || !U_WMRROUNDRECT_get(r, &w, &h, &box)) break;
            QPainterPath path;
            // The record gives the corner ellipse's full width and height while Qt wants radii, so
            // 30 becomes 15.
            path.addRoundedRect(rectOf(box), std::abs(w) / 2.0, std::abs(h) / 2.0);
            fillAndStroke(path);
            break;
        }
        case U_WMR_ARC:
        case U_WMR_PIE:
        case U_WMR_CHORD:
            if (need(22)) arcPath(type, r);
            break;
        case U_WMR_POLYGON:
        case U_WMR_POLYLINE: {
            if (!need(8)) break;
            const quint16 count = u16(r + 6);
            // Checked before the loop, which then needs no test per point. A count of 65535 still
            // fits an int here.
            if (bytes < 8 + 4 * int(count)) break;
            QPolygonF polygon;
            for (int i = 0; i < count; ++i) {
                // Points hold x first in these records.
                polygon << QPointF(s16(r + 8 + 4 * i), s16(r + 10 + 4 * i));
            }
            if (type == U_WMR_POLYLINE) {
                QPainterPath line;
                line.addPolygon(polygon);
                if (!affordable(line, true)) break;
                setPen(true);
                p_.drawPolyline(polygon);
            } else {
                QPainterPath path;
                path.addPolygon(polygon);
                // Joins the last point to the first, so the outline has no gap there.
                path.closeSubpath();
                path.setFillRule(s_.fillRule);
                fillAndStroke(path);
            }
            break;
        }
        case U_WMR_POLYPOLYGON: {
            uint16_t polys = 0;
            const uint16_t* counts = nullptr;
            const char* points = nullptr;
            if (!need(8) || !U_WMRPOLYPOLYGON_get(r, &polys, &counts, &points)) break;
            if (bytes < 8 + 2 * int(polys)) break;
            // Up to 65535 polygons of 65535 points each would overflow 32 bits.
            qint64 total = 0;
            for (int i = 0; i < polys; ++i) total += u16(r + 8 + 2 * i);
            if (bytes < 8 + 2 * qint64(polys) + 4 * total) break;
            if (!spending_.points(total)) break;  // before building what may be millions
            QPainterPath path;
            // Runs on through the points of one polygon after another, as they follow the table of
            // counts without gaps.
            const char* pt = r + 8 + 2 * polys;
            for (int i = 0; i < polys; ++i) {
                QPolygonF polygon;
                for (int k = u16(r + 8 + 2 * i); k > 0; --k, pt += 4) {
                    polygon << QPointF(s16(pt), s16(pt + 2));
                }
                path.addPolygon(polygon);
                path.closeSubpath();
            }
            // The polygons share one path, so the fill rule works across them and an inner one can
            // cut a hole in an outer one.
            path.setFillRule(s_.fillRule);
            fillAndStroke(path);
            break;
        }
        case U_WMR_TEXTOUT: {
            if (!need(8)) break;
            const int length = s16(r + 6);
            const int padded = (length + 1) & ~1;
            // The anchor follows the padded string: with 5 letters, y is at 14 and x at 16, and
            // the record needs 18 bytes.
            if (length <= 0 || bytes < 8 + padded + 4) break;
            const QString str = DecodeMetafileText(QByteArray(r + 8, length), s_.charset);
            text(QPointF(s16(r + 10 + padded), s16(r + 8 + padded)), str, nullptr, 0);
            break;
        }
        case U_WMR_EXTTEXTOUT: {
            if (!need(14)) break;
            const int length = s16(r + 10);
            const uint16_t options = u16(r + 12);
            const bool hasRect = options & (U_ETO_OPAQUE | U_ETO_CLIPPED);
            const int stringAt = 14 + (hasRect ? 8 : 0);
            // Length 0 is let through because the record may still paint its opaque rectangle.
            // With a rectangle, stringAt is 22, so this also covers the reads of its corners.
            if (length < 0 || bytes < stringAt + length) break;
            QRectF rect;
            if (hasRect) rect = rectOf({s16(r + 14), s16(r + 16), s16(r + 18), s16(r + 20)});
            const QString str = DecodeMetafileText(QByteArray(r + stringAt, length), s_.charset);
            text(QPointF(s16(r + 8), s16(r + 6)), str, hasRect ? &rect : nullptr, options);
            break;
        }
        case U_WMR_PATBLT: {
            uint32_t rop = 0;
            if (!need(18) || !U_WMRPATBLT_get(r, &a, &b, &rop)) break;
            // Has no bitmap of its own, so it takes the plain-fill path of bitmap.
            bitmap(QRectF(a.x, a.y, b.x, b.y), {}, nullptr, 0, rop, false);
            break;
        }
        case U_WMR_STRETCHDIB: {
            uint16_t usage = 0;
            uint32_t rop = 0;
            const char* dib = nullptr;
            if (!need(28) || !U_WMRSTRETCHDIB_get(r, &a, &b, &c, &d, &usage, &rop, &dib)) break;
            // The bitmap may use the bytes from its start to the record's end, which is the limit
            // decodeDib works with. Source rows count from the bottom for this record only.
            bitmap(QRectF(a.x, a.y, b.x, b.y), QRectF(c.x, c.y, d.x, d.y), dib,
                   dib ? (r + bytes) - dib : 0, rop, true);
            break;
        }
        case U_WMR_DIBSTRETCHBLT: {
            uint32_t rop = 0;
            const char* dib = nullptr;
            if (!need(26) || !U_WMRDIBSTRETCHBLT_get(r, &a, &b, &c, &d, &rop, &dib)) break;
            bitmap(QRectF(a.x, a.y, b.x, b.y), QRectF(c.x, c.y, d.x, d.y), dib,
                   dib ? (r + bytes) - dib : 0, rop, false);
            break;
        }
        case U_WMR_DIBBITBLT: {
            uint32_t rop = 0;
            const char* dib = nullptr;
            if (!need(22) || !U_WMRDIBBITBLT_get(r, &a, &b, &c, &rop, &dib)) break;
            // This record does not stretch, so the source has the target's width and height.
            bitmap(QRectF(a.x, a.y, b.x, b.y), QRectF(c.x, c.y, b.x, b.y), dib,
                   dib ? (r + bytes) - dib : 0, rop, false);
            break;
        }
        case U_WMR_CREATEPENINDIRECT: {
            U_PEN pen{};
            Object o;
            o.kind = Object::PenKind;
            // If this fails, the object remains a thin solid black pen and still takes its slot.
            if (need(16) && U_WMRCREATEPENINDIRECT_get(r, &pen)) {
                o.pen.style = pen.Style;
                // Masked like the pattern in setPen, so cap and join bits do not hide a null pen.
                o.pen.null = (pen.Style & 0x0F) == U_PS_NULL;
                o.pen.width = pen.Widthw[0];
                o.pen.colour = colour(pen.Color);
            }
            addObject(o);
            break;
        }
        case U_WMR_CREATEBRUSHINDIRECT: {
            Object o;
            o.kind = Object::BrushKind;
            // Stays in place for styles other than solid and hatched and for records that cannot
            // be read, so such shapes are not filled.
            o.brush = QBrush(Qt::NoBrush);
            const char* data = nullptr;
            if (need(14) && U_WMRCREATEBRUSHINDIRECT_get(r, &data) && data) {
                U_WLOGBRUSH lb{};
                // Copied out because the data inside a record need not be aligned for the struct.
                std::memcpy(&lb, data, sizeof lb);
                static const Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,
                                                         Qt::FDiagPattern, Qt::BDiagPattern,
                                                         Qt::CrossPattern, Qt::DiagCrossPattern};
                if (lb.Style == U_BS_SOLID) o.brush = QBrush(colour(lb.Color));
                if (lb.Style == U_BS_HATCHED) {
                    o.brush = QBrush(colour(lb.Color),
                                     lb.Hatch < 6 ? hatches[lb.Hatch] : Qt::SolidPattern);
                }
            }
            addObject(o);
            break;
        }
        case U_WMR_DIBCREATEPATTERNBRUSH: {
            Object o;
            o.kind = Object::BrushKind;
            // Mid grey stands in when the pattern cannot be decoded.
            o.brush = QBrush(Qt::gray);
            uint16_t style = 0, usage = 0;
            const char* bm16 = nullptr;
            const char* dib = nullptr;
            if (need(10) && U_WMRDIBCREATEPATTERNBRUSH_get(r, &style, &usage, &bm16, &dib) && dib) {
                const QImage pattern = decodeDib(dib, (r + bytes) - dib);
                if (!pattern.isNull()) o.brush = QBrush(pattern);
            }
            addObject(o);
            break;
        }
        case U_WMR_CREATEFONTINDIRECT: {
            Object o;
            o.kind = Object::FontKind;
            const char* data = nullptr;
            if (need(24) && U_WMRCREATEFONTINDIRECT_get(r, &data) && data) {
                const int height = s16(data);
                const int weight = s16(data + 8);
                const char* face = data + 18;
                const qsizetype room = (r + bytes) - face;
                // The name is at most 32 bytes and may lack its terminating zero, so the search
                // for its end stops at the record's end or at 32.
                const QString family =
                    room > 0 ? QString::fromLatin1(
                                   face, qstrnlen(face, size_t(std::min<qsizetype>(room, 32))))
                             : QString();
                o.font = QFont(family.isEmpty() ? QString("Arial") : family);
                // A negative height is the letters' own height; a positive one includes the
                // space above them.
                const int pixels = height < 0 ? -height : int(std::lround(height * 0.8));
                o.font.setPixelSize(std::max(1, pixels));
                o.font.setWeight(weight >= 600 ? QFont::Bold : QFont::Normal);
                o.font.setItalic(data[10] != 0);
                o.font.setUnderline(data[11] != 0);
                o.font.setStrikeOut(data[12] != 0);
                o.escapement = s16(data + 4);
                // Kept as a number for DecodeMetafileText, since the bytes of later strings depend
                // on it.
                o.charset = static_cast<unsigned char>(data[13]);
            }
            addObject(o);
            break;
        }
        case U_WMR_CREATEPALETTE:
        case U_WMR_CREATEPATTERNBRUSH:
        case U_WMR_CREATEREGION:
        case U_WMR_CREATEBITMAP:
        case U_WMR_CREATEBITMAPINDIRECT: {
            Object o;
            // These are not decoded, but they take a slot so that later indexes still fit. Only
            // the pattern brush can be selected with an effect, as plain grey.
            o.kind = type == U_WMR_CREATEPATTERNBRUSH ? Object::BrushKind : Object::Other;
            o.brush = QBrush(Qt::gray);
            addObject(o);
            break;
        }
        case U_WMR_SELECTOBJECT: {
            uint16_t index = 0;
            if (!need(8) || !U_WMRSELECTOBJECT_get(r, &index)) break;
            if (index >= objects_.size()) break;
            const Object& o = objects_[index];
            // The state takes a copy. Free slots and objects of the Other kind match none of these
            // tests and change nothing.
            if (o.kind == Object::PenKind) s_.pen = o.pen;
            if (o.kind == Object::BrushKind) s_.brush = o.brush;
            if (o.kind == Object::FontKind) {
                s_.font = o.font;
                s_.escapement = o.escapement;
                s_.charset = o.charset;
            }
            break;
        }
        case U_WMR_DELETEOBJECT: {
            uint16_t index = 0;
            if (need(8) && U_WMRDELETEOBJECT_get(r, &index) && index < objects_.size()) {
                // Back to kind None, so the next create record may take this slot.
                objects_[index] = Object{};
            }
            break;
        }
        default:
            break;  // records clip art does not need are skipped
    }
    // Checked after each record, so a case that was refused for cost also ends the playing here.
    return !spending_.over();
}

void Player::clipTo(int type, const U_RECT16& box) {
    // Clipping rectangles stay rectangles in the picture's pixels (the transform only scales and
    // moves), so a region of rectangles holds them: cheap to combine, cheap to draw through.
    const QRect area = transform().mapRect(rectOf(box)).toRect();
    // With no clip yet, the whole picture is the region to cut from.
    const QRegion current = s_.clip.value_or(QRegion(QRect(QPoint(), size_)));
    const QRegion next =
        type == U_WMR_INTERSECTCLIPRECT ? current.intersected(area) : current.subtracted(area);
    // Asked before the region is stored, so a refused one leaves the old clip in force.
    if (!spending_.clip(next)) return;
    s_.clip = next;
    applyClip();
}

}  // namespace

// Needs only the first bytes of a file: 4 with the placeable key, otherwise 6. Without the key it
// also wants one of two version numbers, which readLayout does not ask for.
bool LooksLikeMetafile(const QByteArray& head) {
    if (head.size() >= 4 && qFromLittleEndian<quint32>(head.constData()) == kPlaceableKey) {
        return true;
    }
    return head.size() >= 6 && (u16(head.constData()) == 1 || u16(head.constData()) == 2) &&
           u16(head.constData() + 2) == 9 &&
           (u16(head.constData() + 4) == 0x0300 || u16(head.constData() + 4) == 0x0100);
}

MetafileInfo ReadMetafileInfo(const QByteArray& data) {
    MetafileInfo info;
    const Layout layout = readLayout(data);
    if (!layout.error.isEmpty()) {
        info.error = layout.error;
        return info;
    }
    QSizeF pixels;
    if (layout.placeableBounds) {
        info.bounds = *layout.placeableBounds;
        pixels = QSizeF(info.bounds.size()) * (96.0 / layout.inch);
    } else {
        // Without a placeable header the first window origin and extent give the frame.
        QPoint origin;
        QSize extent(0, 0);
        forEachRecord(data, layout.recordsStart, [&](int type, const char* r, int bytes) {
            if (bytes < 10) return true;
            if (type == U_WMR_SETWINDOWORG) origin = QPoint(s16(r + 8), s16(r + 6));
            if (type == U_WMR_SETWINDOWEXT) extent = QSize(s16(r + 8), s16(r + 6));
            return extent.width() == 0 || extent.height() == 0;
        });
        if (extent.width() != 0 && extent.height() != 0) {
            info.bounds = QRect(origin, QSize(std::abs(extent.width()), std::abs(extent.height())));
        } else if (const auto drawn = MetafileRecordsBounds(data, layout.recordsStart)) {
            // Nothing says how large it is: the frame is what its records draw on, as other
            // renderers take it.
            info.bounds = *drawn;
        } else {
            info.error = QCoreApplication::translate("MetafileRenderer",
                                                     "The metafile does not say how large it is.");
            return info;
        }
        pixels = QSizeF(info.bounds.size());
    }
    if (info.bounds.width() <= 0 || info.bounds.height() <= 0) {
        info.error =
            QCoreApplication::translate("MetafileRenderer", "The metafile's frame is empty.");
        return info;
    }
    if (pixels.width() > kLargestSide || pixels.height() > kLargestSide) {
        pixels.scale(kLargestSide, kLargestSide, Qt::KeepAspectRatio);
    }
    info.size = QSize(std::max(1, int(std::lround(pixels.width()))),
                      std::max(1, int(std::lround(pixels.height()))));
    return info;
}

QImage RenderMetafile(const QByteArray& data, QSize size, QString* error,
                      const MetafileBudget& budget) {
    const MetafileInfo info = ReadMetafileInfo(data);
    if (!info.ok() || size.isEmpty()) {
        if (error)
            *error = info.ok() ? QCoreApplication::translate("MetafileRenderer", "Nothing to draw.")
                               : info.error;
        return {};
    }
    const Layout layout = readLayout(data);
    const int objectCount = u16(data.constData() + layout.recordsStart - kHeaderSize + 10);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    MetafileSpending spending(budget);
    Player player(painter, QRectF(info.bounds), size, spending);
    player.start(objectCount);
    forEachRecord(data, layout.recordsStart, [&](int type, const char* r, int bytes) {
        return spending.record() && player.play(type, r, bytes);
    });
    painter.end();
    if (spending.over()) {
        if (error) *error = kMetafileTooComplex;
        return {};
    }
    return image;
}

}  // namespace parlara
