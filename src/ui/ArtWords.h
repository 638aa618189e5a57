#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace parlara {

// The program's art holds no words. Each picture marks where its words go (an invisible
// rectangle of class "words" that names the English words and how they look), and the program
// draws them there in the interface's language, so that a language needs no art of its own.
struct ArtWords {
    QString english;
    QRectF room;     // where the words may go
    QPointF anchor;  // the middle of the English line's baseline
    qreal size = 0;  // the English words' pixel size
    QColor fill;
    QColor outline;      // none when invalid
    qreal offset = 0;    // an outline of copies moved this far straight...
    qreal diagonal = 0;  // ...and this far diagonally,
    qreal stroke = 0;    // or of a pen this wide
};

struct WordsLayout {
    QStringList lines;
    qreal size = 0;
};

// The words marked in an SVG resource (read once and kept).
const QList<ArtWords>& WordsOf(const QString& resource);
// The English words in the interface's language.
QString ArtText(const QString& english);
// Every English text the art carries, for the tests.
QStringList ArtTexts();
// Where `text` goes in the words' room: at the English size on one line when it fits, else the
// larger of one smaller line and two lines, never wider than the room.
WordsLayout LayOutWords(const ArtWords& words, const QString& text);
// Where the laid-out words go: around the middle of the English words' height, inside the room.
QRectF WordsBlock(const ArtWords& words, const WordsLayout& layout);
// The width `lines` take at `size`, outline included.
qreal WordsWidth(const ArtWords& words, const QStringList& lines, qreal size);
// Draws the words of `resource` on a painter set to the art's own coordinates.
void DrawWords(QPainter& p, const QString& resource);
// The art of `resource` and its words into `target`; false (nothing drawn) for art that is
// missing or damaged.
bool DrawArt(QPainter& p, const QString& resource, const QRectF& target,
             Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio);

}  // namespace parlara
