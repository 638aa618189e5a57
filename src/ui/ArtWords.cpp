#include "ui/ArtWords.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>

#include "ui/Fonts.h"

namespace parlara {

namespace {

constexpr const char* kContext = "Art";

// Every text drawn into the art, for lupdate and the translators.
constexpr const char* kTexts[] = {
    //: The main menu's buttons. Each is drawn on a wide button beside a small picture.
    QT_TRANSLATE_NOOP("Art", "Tell your story"),
    QT_TRANSLATE_NOOP("Art", "Listen to something"),
    QT_TRANSLATE_NOOP("Art", "Type something"),
    QT_TRANSLATE_NOOP("Art", "Test your microphone"),
    //: A small button: the pupil is done with this window.
    QT_TRANSLATE_NOOP("Art", "Finished"),
    QT_TRANSLATE_NOOP("Art", "OK"),
    //: Under the red dot of the record button, as on a recorder. Keep it very short.
    QT_TRANSLATE_NOOP("Art", "REC"),
    //: A small button: end the recording now.
    QT_TRANSLATE_NOOP("Art", "End now"),
    //: Small buttons beside a picture of a disc, a printer and two sheets.
    QT_TRANSLATE_NOOP("Art", "Save"),
    QT_TRANSLATE_NOOP("Art", "Print"),
    QT_TRANSLATE_NOOP("Art", "Copy"),
    //: The teacher's picture organiser: open the selected picture set.
    QT_TRANSLATE_NOOP("Art", "Open selected"),
    QT_TRANSLATE_NOOP("Art", "Open all"),
    QT_TRANSLATE_NOOP("Art", "Paste picture"),
    QT_TRANSLATE_NOOP("Art", "Save picture"),
    QT_TRANSLATE_NOOP("Art", "Delete Picture"),
    //: Bring back the pictures deleted from the set.
    QT_TRANSLATE_NOOP("Art", "Restore deleted"),
    QT_TRANSLATE_NOOP("Art", "New picture set"),
    //: A recorded story.
    QT_TRANSLATE_NOOP("Art", "Open story"),
    QT_TRANSLATE_NOOP("Art", "Delete story"),
    //: The answers of a question box.
    QT_TRANSLATE_NOOP("Art", "Yes"),
    QT_TRANSLATE_NOOP("Art", "No"),
    //: The sign that flashes while the pupil is recorded.
    QT_TRANSLATE_NOOP("Art", "Recording"),
    //: The sign that flashes while the recording is paused.
    QT_TRANSLATE_NOOP("Art", "Paused"),
    //: The names on pictures of keyboard keys: the Enter key, the Escape key, the space bar.
    QT_TRANSLATE_NOOP("Art", "Enter"),
    QT_TRANSLATE_NOOP("Art", "Esc"),
    QT_TRANSLATE_NOOP("Art", "space"),
    //: The program's name in its title pictures: keep it as it is.
    QT_TRANSLATE_NOOP("Art", "Parlara"),
    //: Under the program's name in the main menu.
    QT_TRANSLATE_NOOP("Art", "Talk about pictures!"),
    //: The introduction: what a boy and a girl say about a picture, and a dog's bark.
    QT_TRANSLATE_NOOP("Art", "I see a tree!"),
    QT_TRANSLATE_NOOP("Art", "And a sun!"),
    QT_TRANSLATE_NOOP("Art", "Woof!"),
    QT_TRANSLATE_NOOP("Art", "Click to start!"),
    //: The recording window's signs: before the pupil starts, after each picture, at the end.
    QT_TRANSLATE_NOOP("Art", "Ready? Start talking!"),
    QT_TRANSLATE_NOOP("Art", "Next picture, please!"),
    QT_TRANSLATE_NOOP("Art", "I have finished!"),
    //: Shown in place of a picture that cannot be shown.
    QT_TRANSLATE_NOOP("Art", "Talk about anything you like!"),
};

// Glyphs are drawn at this pixel size and scaled, so that words of any size keep their shapes.
constexpr qreal kDrawnSize = 100;
// A second line starts this far (in the words' size) below the first.
constexpr qreal kLineGap = 1.05;

qreal number(const QXmlStreamAttributes& a, const char* name) {
    return a.value(QLatin1String(name)).toDouble();
}

QList<ArtWords> readWords(const QString& resource) {
    QList<ArtWords> out;
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) return out;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() != QLatin1String("rect")) continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (a.value("class") != QLatin1String("words")) continue;
        ArtWords w;
        w.english = a.value("data-words").toString();
        w.room = QRectF(number(a, "x"), number(a, "y"), number(a, "width"), number(a, "height"));
        w.anchor = QPointF(number(a, "data-x"), number(a, "data-y"));
        w.size = number(a, "data-size");
        w.fill = QColor(a.value("data-fill").toString());
        if (a.hasAttribute("data-outline")) w.outline = QColor(a.value("data-outline").toString());
        w.offset = number(a, "data-offset");
        w.diagonal = a.hasAttribute("data-diagonal") ? number(a, "data-diagonal") : w.offset;
        w.stroke = number(a, "data-stroke");
        if (!w.english.isEmpty() && w.size > 0 && w.room.isValid()) out << w;
    }
    return out;
}

QFont drawnFont() {
    InstallFontSubstitutes();
    QFont font(QStringLiteral("Comic Neue"));
    font.setBold(true);
    font.setPixelSize(int(kDrawnSize));
    return font;
}

const QFontMetricsF& metrics() {
    static const QFontMetricsF m(drawnFont());
    return m;
}

// The typeface's height above and below the baseline, in its size.
qreal ascent() {
    return metrics().ascent() / kDrawnSize;
}
qreal descent() {
    return metrics().descent() / kDrawnSize;
}

// The height of lines of words, in their size.
qreal blockHeight(qsizetype lines) {
    return ascent() + descent() + (lines - 1) * kLineGap;
}

qreal lineWidth(const QString& line) {
    return metrics().horizontalAdvance(line);
}

// How far the outline reaches past the glyphs at a size: it grows and shrinks with the words,
// copies never moved less than a pixel.
qreal outlineReach(const ArtWords& w, qreal size) {
    if (!w.outline.isValid()) return 0;
    const qreal grow = size / w.size;
    return w.stroke > 0 ? w.stroke / 2 * grow
                        : std::max<qreal>(1, std::max(w.offset, w.diagonal) * grow);
}

void drawLine(QPainter& p, const ArtWords& w, const QString& line, qreal size, QPointF middle) {
    const qreal scale = size / kDrawnSize;
    const qreal grow = size / w.size;
    const QFont font = drawnFont();
    const QPointF at(middle.x() - lineWidth(line) * scale / 2, middle.y());
    auto drawAt = [&](QPointF moved, const QColor& colour) {
        p.save();
        p.translate(moved);
        p.scale(scale, scale);
        p.setPen(colour);
        p.drawText(QPointF(0, 0), line);
        p.restore();
    };
    p.save();
    p.setFont(font);
    if (w.outline.isValid() && w.stroke > 0) {
        QPainterPath path;
        path.addText(QPointF(0, 0), font, line);
        p.translate(at);
        p.scale(scale, scale);
        p.setPen(
            QPen(w.outline, w.stroke * grow / scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(w.fill);
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.drawPath(path);
    } else {
        if (w.outline.isValid()) {
            const qreal s = std::max<qreal>(1, w.offset * grow);
            const qreal d = std::max<qreal>(1, w.diagonal * grow);
            const QPointF moves[] = {{-s, 0},  {s, 0}, {0, -s}, {0, s},
                                     {-d, -d}, {d, d}, {-d, d}, {d, -d}};
            for (const QPointF& m : moves) drawAt(at + m, w.outline);
        }
        drawAt(at, w.fill);
    }
    p.restore();
}

}  // namespace

const QList<ArtWords>& WordsOf(const QString& resource) {
    static QHash<QString, QList<ArtWords>> read;
    auto it = read.find(resource);
    if (it == read.end()) it = read.insert(resource, readWords(resource));
    return *it;
}

QString ArtText(const QString& english) {
    return QCoreApplication::translate(kContext, english.toUtf8().constData());
}

QStringList ArtTexts() {
    QStringList out;
    for (const char* text : kTexts) out << QString::fromUtf8(text);
    return out;
}

qreal WordsWidth(const ArtWords& w, const QStringList& lines, qreal size) {
    qreal widest = 0;
    for (const QString& line : lines) widest = std::max(widest, lineWidth(line));
    return widest * size / kDrawnSize + 2 * outlineReach(w, size);
}

WordsLayout LayOutWords(const ArtWords& w, const QString& text) {
    const QString one = text.simplified();
    const qreal room = w.room.width();
    const qreal wide = WordsWidth(w, {one}, w.size);
    // Words that fit keep the art's own size.
    if (wide <= room) return {{one}, w.size};
    const qreal reach = 2 * outlineReach(w, w.size) / w.size;
    auto tallest = [&](int lines) { return w.room.height() / (blockHeight(lines) + reach); };
    // The size at which the lines fill the room; an outline that stops shrinking at a pixel
    // takes a second look.
    auto fitting = [&](const QStringList& lines, qreal size) {
        for (int i = 0; i < 3 && WordsWidth(w, lines, size) > room; ++i) {
            size *= room / WordsWidth(w, lines, size);
        }
        return size;
    };
    WordsLayout best{{one}, fitting({one}, std::min(w.size * room / wide, tallest(1)))};
    // Two lines, split at the space that makes the longer line shortest.
    for (qsizetype i = one.indexOf(' '); i > 0; i = one.indexOf(' ', i + 1)) {
        const QStringList two{one.left(i), one.mid(i + 1)};
        const qreal size = fitting(
            two, std::min({w.size, tallest(2), w.size * room / WordsWidth(w, two, w.size)}));
        if (size > best.size) best = {two, size};
    }
    return best;
}

QRectF WordsBlock(const ArtWords& w, const WordsLayout& layout) {
    const qreal height = blockHeight(layout.lines.size()) * layout.size;
    // The middle of the English line's height, kept by other words.
    const qreal middle = w.anchor.y() - (ascent() - descent()) / 2 * w.size;
    const qreal top = std::clamp(middle - height / 2, w.room.top(),
                                 std::max(w.room.top(), w.room.bottom() - height));
    const qreal width = WordsWidth(w, layout.lines, layout.size);
    return QRectF(w.anchor.x() - width / 2, top, width, height);
}

void DrawWords(QPainter& p, const QString& resource) {
    for (const ArtWords& w : WordsOf(resource)) {
        const WordsLayout layout = LayOutWords(w, ArtText(w.english));
        const QRectF block = WordsBlock(w, layout);
        qreal baseline = block.top() + ascent() * layout.size;
        // The art's own words stand exactly where the art put them.
        if (layout.lines.size() == 1 && layout.size == w.size) baseline = w.anchor.y();
        for (const QString& line : layout.lines) {
            drawLine(p, w, line, layout.size, {w.anchor.x(), baseline});
            baseline += kLineGap * layout.size;
        }
    }
}

bool DrawArt(QPainter& p, const QString& resource, const QRectF& target, Qt::AspectRatioMode mode) {
    QSvgRenderer art(resource);
    if (!art.isValid()) return false;
    art.setAspectRatioMode(mode);
    art.render(&p, target);
    const QRectF box = art.viewBoxF();
    if (box.isEmpty()) return true;
    QSizeF drawn = box.size().scaled(target.size(), mode);
    const QPointF corner = target.topLeft() + QPointF((target.width() - drawn.width()) / 2,
                                                      (target.height() - drawn.height()) / 2);
    p.save();
    p.translate(corner);
    p.scale(drawn.width() / box.width(), drawn.height() / box.height());
    p.translate(-box.topLeft());
    DrawWords(p, resource);
    p.restore();
    return true;
}

}  // namespace parlara
