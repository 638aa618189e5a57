#include "pictures/PictureShow.h"

#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>
#include <cmath>
#include <optional>

#include "core/RecordingFolder.h"
#include "pictures/MetafileRenderer.h"

namespace parlara {

QStringList BuildPictureOrder(const QStringList& names, bool useSequence,
                              const std::function<double()>& draw) {
    QStringList order = names;
    if (useSequence) return order;
    auto next = draw ? draw : [] { return QRandomGenerator::global()->generateDouble(); };
    for (qsizetype i = order.size() - 1; i >= 1; --i) {
        // j never equals i: every picture leaves its place (a cyclic order).
        auto j = static_cast<qsizetype>(std::floor(next() * static_cast<double>(i)));
        if (j >= i) j = i - 1;
        order.swapItemsAt(i, j);
    }
    return order;
}

QSize FitPicture(QSize picture, QSize area) {
    if (picture.width() <= 0 || picture.height() <= 0) return {};
    const double w = picture.width(), h = picture.height();
    double width = area.width(), height = area.height();
    if (h > w) {
        width = height * w / h;
    } else {
        height = width * h / w;
    }
    if (width > area.width()) {
        height = height * area.width() / width;
        width = area.width();
    }
    if (height > area.height()) {
        width = width * area.height() / height;
        height = area.height();
    }
    return {static_cast<int>(RoundHalfEven(width)), static_cast<int>(RoundHalfEven(height))};
}

QPoint CentreOffset(QSize fitted, QSize area) {
    const qint64 dx = RoundHalfEven(area.width() - fitted.width());
    const qint64 dy = RoundHalfEven(area.height() - fitted.height());
    return {static_cast<int>(dx / 2), static_cast<int>(dy / 2)};
}

namespace {

// The metafile's bytes when the file is one; nothing otherwise (or when it cannot be read).
std::optional<QByteArray> readMetafile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !LooksLikeMetafile(file.peek(6))) return std::nullopt;
    return file.readAll();
}

}  // namespace

FittedPicture LoadFittedPicture(const QString& path, QSize area) {
    FittedPicture result;
    if (const auto metafile = readMetafile(path)) {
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
    QImageReader reader(path);
    reader.setAutoTransform(true);
    result.natural = reader.size();
    if (!result.natural.isValid() || result.natural.isEmpty()) {
        result.error = reader.errorString();
        return result;
    }
    if (reader.transformation() & QImageIOHandler::TransformationRotate90) {
        result.natural.transpose();
    }
    result.fitted = FitPicture(result.natural, area);
    result.offset = CentreOffset(result.fitted, area);
    // Decoding at the shown size keeps a large photo fast (JPEG scales while decoding).
    QSize decode = result.fitted;
    if (reader.transformation() & QImageIOHandler::TransformationRotate90) decode.transpose();
    reader.setScaledSize(decode);
    result.image = reader.read();
    if (result.image.isNull()) result.error = reader.errorString();
    return result;
}

QImage LoadWholePicture(const QString& path, QString* error) {
    if (const auto metafile = readMetafile(path)) {
        return RenderMetafile(*metafile, ReadMetafileInfo(*metafile).size, error);
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull() && error) *error = reader.errorString();
    return image;
}

}  // namespace parlara
