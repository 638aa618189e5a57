#pragma once

#include <QByteArray>
#include <QRect>
#include <QStringList>
#include <optional>

namespace parlara {

// What a metafile's records tell without drawing them.

// The area a metafile's drawing records reach, in logical units (text by its anchor and an
// estimate of its size), read from the records that start at `recordsStart`; nothing when it
// draws nothing. It frames a metafile that says nothing of its own size.
std::optional<QRect> MetafileRecordsBounds(const QByteArray& data, int recordsStart);

// The texts of a metafile's text records in order, each decoded by the character set of the font
// it is drawn in. Empty for a file that is no metafile.
QStringList MetafileTexts(const QByteArray& data);

}  // namespace parlara
