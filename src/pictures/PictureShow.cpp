/*
 * Puts pictures in showing order and loads them, either fitted to an area or whole. Both loaders
 * and the refusal check start with openPicture, which sets metafiles apart from the files that
 * QImageReader decodes. Limits on file size and pixel count are applied before decoding. The check
 * for cut-off files comes last, because it rewinds and reads the same open file the reader has
 * been using.
 */
#include "pictures/PictureShow.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>
#include <cerrno>
#include <cmath>
#include <optional>

#include "core/RecordingFolder.h"
#include "core/RegularFiles.h"
#include "pictures/MetafileRenderer.h"
#include "pictures/PictureEnds.h"

namespace parlara {

// A shuffle that swaps from the end downwards, with draws expected from 0 up to but not including
// 1. With a, b, c and two draws of 0.5, i = 2 gives j = 1 (a, c, b), then i = 1 gives j = 0 (c, a,
// b).
QStringList BuildPictureOrder(const QStringList& names, bool useSequence,
                              const std::function<double()>& draw) {
    QStringList order = names;
    if (useSequence) return order;
    auto next = draw ? draw : [] { return QRandomGenerator::global()->generateDouble(); };
    for (qsizetype i = order.size() - 1; i >= 1; --i) {
        // j never equals i: every picture leaves its place (a cyclic order).
        auto j = static_cast<qsizetype>(std::floor(next() * static_cast<double>(i)));
        // A draw of exactly 1.0 would make j equal i and leave the picture where it is.
        if (j >= i) j = i - 1;
        order.swapItemsAt(i, j);
    }
    return order;
}

// Keeps the proportions and also enlarges: 100 x 50 in an area of 600 x 425 becomes 600 x 300. A
// picture without width or height gives an invalid size.
QSize FitPicture(QSize picture, QSize area) {
    if (picture.width() <= 0 || picture.height() <= 0) return {};
    const double w = picture.width(), h = picture.height();
    double width = area.width(), height = area.height();
    if (h > w) {
        width = height * w / h;
    } else {
        height = width * h / w;
    }
    // Only an upright picture can be too wide here, since the others start at exactly the area's
    // width. 200 x 300 in 100 x 400 starts as 266.7 x 400 and is cut to 100 x 150.
    if (width > area.width()) {
        height = height * area.width() / width;
        width = area.width();
    }
    // The opposite case: 1000 x 900 in 600 x 425 starts as 600 x 540 and is cut to 472 x 425.
    if (height > area.height()) {
        width = width * area.height() / height;
        height = area.height();
    }
    return {static_cast<int>(RoundHalfEven(width)), static_cast<int>(RoundHalfEven(height))};
}

// Halves are cut off, so an odd spare pixel goes to the right or bottom: 471 x 425 in 600 x 425
// leaves 129 and gives an offset of (64, 0).
QPoint CentreOffset(QSize fitted, QSize area) {
    const qint64 dx = RoundHalfEven(area.width() - fitted.width());
    const qint64 dy = RoundHalfEven(area.height() - fitted.height());
    return {static_cast<int>(dx / 2), static_cast<int>(dy / 2)};
}

namespace {

// An opened picture file: its bytes when it is a metafile, else a reader on the open file.
// Only regular files are opened, and opening never waits (a link to a FIFO must not hang).
struct OpenedPicture {
    // A QImageReader on this file does not own it, so the struct has to outlive the reader.
    QFile file;
    // Being set marks a metafile, even when the bytes inside are empty because the caller did not
    // ask for them.
    std::optional<QByteArray> metafile;
    QString error;
};

bool openPicture(const QString& path, OpenedPicture* opened, bool readMetafile = true) {
    int error = 0;
    qint64 size = 0;
    const int fd = OpenRegularFile(path, &error, &size);
    if (fd < 0) {
        opened->error = error == EINVAL ? QCoreApplication::translate("PictureShow",
                                                                      "This is not a picture file.")
                                        : SystemErrorText(error);
        return false;
    }
    // From here on the QFile owns the descriptor and closes it when destroyed. If opening fails it
    // has not taken it over, so it is closed by hand.
    if (!opened->file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        opened->error = opened->file.errorString();
        return false;
    }
    // Peeking leaves the position at the start, so both the read below and a later QImageReader
    // see the file from its first byte. The answer also decides which size limit applies.
    if (!LooksLikeMetafile(opened->file.peek(6))) {
        if (size <= kLargestPictureFileBytes) return true;
        opened->error =
            QCoreApplication::translate("PictureShow", "The file is too large to be a picture.");
        return false;
    }
    // Read only up to a sane size: a huge (or sparse) file is refused before anything is read.
    if (size > kLargestMetafileBytes) {
        opened->error = QCoreApplication::translate("PictureShow",
                                                    "The metafile is too large to be a picture.");
        return false;
    }
    // The read is capped as well, since the file may have grown after its size was taken.
    opened->metafile = readMetafile ? opened->file.read(kLargestMetafileBytes) : QByteArray();
    return true;
}

// Whether a picture of that size may be decoded; the reason when not.
QString refusedSize(QSize size) {
    // Multiplied in 64 bits: 50000 x 50000 is 2.5 billion, more than an int can hold.
    if (qint64(size.width()) * size.height() > kLargestPicturePixels) {
        return QCoreApplication::translate("PictureShow",
                                           "The picture is too large (%1 x %2 pixels).")
            .arg(size.width())
            .arg(size.height());
    }
    return {};
}

// Decoders fill in what a cut-off file lacks (grey, black) without a word: such a file is
// damaged all the same.
QString cutOff(QFile& file) {
    // Decoding has moved the position, hence the seek. A file that cannot be rewound is not
    // reported as cut off.
    if (!file.seek(0) || PictureIsWhole(file.readAll())) return {};
    return QCoreApplication::translate("PictureShow", "The picture file is cut off.");
}

}  // namespace

// On failure the sizes and offset may already be filled in, so callers have to go by the error or
// the null image.
FittedPicture LoadFittedPicture(const QString& path, QSize area) {
    FittedPicture result;
    OpenedPicture opened;
    if (!openPicture(path, &opened)) {
        result.error = opened.error;
        return result;
    }
    if (const auto& metafile = opened.metafile) {
        const MetafileInfo info = ReadMetafileInfo(*metafile);
        if (!info.ok()) {
            result.error = info.error;
            return result;
        }
        result.natural = info.size;
        result.fitted = FitPicture(result.natural, area);
        result.offset = CentreOffset(result.fitted, area);
        result.image = RenderMetafile(*metafile, result.fitted, &result.error);
        return result;
    }
    QImageReader reader(&opened.file);
    reader.setAutoTransform(true);
    result.natural = reader.size();
    if (!result.natural.isValid() || result.natural.isEmpty()) {
        result.error = reader.errorString();
        return result;
    }
    // Refused at once from the header, before any decoding.
    result.error = refusedSize(result.natural);
    if (!result.error.isEmpty()) return result;
    // The header gives the size as stored, before any turn. This bit is also part of the 270
    // degree turn, so both quarter turns swap the sides, and the fit works on the picture as it
    // will be seen.
    if (reader.transformation() & QImageIOHandler::TransformationRotate90) {
        result.natural.transpose();
    }
    result.fitted = FitPicture(result.natural, area);
    result.offset = CentreOffset(result.fitted, area);
    // Decoding at the shown size keeps a large photo fast (JPEG scales while decoding).
    QSize decode = result.fitted;
    // Scaling comes before the turn, so the size goes back to the stored orientation. A 4000 x
    // 3000 photo with a quarter turn counts as 3000 x 4000, fits 600 x 425 as 319 x 425, is
    // decoded at 425 x 319 and then turned.
    if (reader.transformation() & QImageIOHandler::TransformationRotate90) decode.transpose();
    reader.setScaledSize(decode);
    result.image = reader.read();
    if (result.image.isNull()) result.error = reader.errorString();
    if (!result.image.isNull()) result.error = cutOff(opened.file);
    // A cut-off file did decode, so its image is dropped here to keep image and error from both
    // being set.
    if (!result.error.isEmpty()) result.image = QImage();
    return result;
}

QImage LoadWholePicture(const QString& path, QString* error) {
    OpenedPicture opened;
    auto refuse = [&](const QString& why) {
        if (error) *error = why;
        return QImage();
    };
    if (!openPicture(path, &opened)) return refuse(opened.error);
    if (const auto& metafile = opened.metafile) {
        return RenderMetafile(*metafile, ReadMetafileInfo(*metafile).size, error);
    }
    QImageReader reader(&opened.file);
    reader.setAutoTransform(true);
    const QString tooLarge = refusedSize(reader.size());
    if (!tooLarge.isEmpty()) return refuse(tooLarge);
    QImage image = reader.read();
    if (image.isNull()) return refuse(reader.errorString());
    if (const QString cut = cutOff(opened.file); !cut.isEmpty()) return refuse(cut);
    return image;
}

// Decodes no pixels, so an empty answer promises little: damage and cut-off files show only on
// loading. A header whose size cannot be read is no refusal either, and of a metafile only the
// opening and the file size are checked.
QString PictureRefusal(const QString& path) {
    OpenedPicture opened;
    if (!openPicture(path, &opened, false)) return opened.error;
    if (opened.metafile) return {};
    QImageReader reader(&opened.file);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    return size.isValid() ? refusedSize(size) : QString();
}

}  // namespace parlara
