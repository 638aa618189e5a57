#pragma once

#include <QByteArray>
#include <QPen>
#include <QString>

namespace parlara {

// What a metafile's text and pens mean, apart from how they are drawn.

// The text of a text record, decoded by the character set of the font it is drawn in: the
// Windows code pages of the character sets (1250 to 1258, 874, 932, 936, 949, 950), the symbol
// set (Greek letters and signs), Mac Roman, and Western (1252) for the default and unknown sets.
QString DecodeMetafileText(const QByteArray& bytes, int charset);

// The ends and joins a wide pen asks for in its style (round, the default, unless it says
// square, flat, bevel or mitre).
Qt::PenCapStyle MetafilePenCap(int style);
Qt::PenJoinStyle MetafilePenJoin(int style);

}  // namespace parlara
