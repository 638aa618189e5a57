#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

namespace parlara {

// The picture area of the recording window.
inline constexpr QSize kPictureArea{600, 425};

// The showing order of a picture set's files (given in ascending name order). With the sequence
// off: a random cyclic order in which no picture keeps its place. `draw` gives numbers in [0, 1);
// the system's generator when empty.
QStringList BuildPictureOrder(const QStringList& names, bool useSequence,
                              const std::function<double()>& draw = {});

// The largest size with the picture's proportions that fits the area (small pictures grow).
QSize FitPicture(QSize picture, QSize area = kPictureArea);
// How far the fitted picture moves from the area's top-left corner to stand in its centre.
QPoint CentreOffset(QSize fitted, QSize area = kPictureArea);

// Pictures beyond these are refused as damaged ones are, before they are decoded: a picture of
// 30000 x 30000 pixels would take seconds and gigabytes, a metafile of gigabytes all memory.
inline constexpr qint64 kLargestPicturePixels = 100'000'000;
inline constexpr qint64 kLargestMetafileBytes = 64 << 20;

// A picture decoded at the size it is shown at.
struct FittedPicture {
    QImage image;   // null when the picture could not be read
    QSize natural;  // its own size
    QSize fitted;   // the size shown
    QPoint offset;  // from the area's top-left corner
    QString error;  // why it could not be read
    bool ok() const { return !image.isNull(); }
};
// The one loader of pictures: GIF, JPEG and BMP through Qt's readers, Windows metafiles
// through our own renderer (recognised by their contents). Only regular files are read, and
// opening one never waits. Safe to call away from the window's thread.
FittedPicture LoadFittedPicture(const QString& path, QSize area = kPictureArea);
// The whole picture at its own size (for saving); null with the reason when it cannot be read.
QImage LoadWholePicture(const QString& path, QString* error = nullptr);
// Why the loader refuses the picture before decoding it (not a regular file, beyond the limits
// above or kLargestPictureFileBytes), from its size and header alone; empty when it may be read
// (it may still turn out damaged). What the program will not show, it does not copy either.
QString PictureRefusal(const QString& path);

}  // namespace parlara
