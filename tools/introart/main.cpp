// Draws pictures ahead at the build, so the program shows them at once:
//   introart intro SVG MAJOR MINOR PATCH OUT SCALE   the introduction with the version
//   introart pixels IN.png OUT                        a picture as its bare pixels
// OUT ending in ".png" is a PNG; anything else is bare pixels (platform/StoredPixels.h): 32 bits
// a pixel in the machine's order, opaque pictures as RGB32, others as premultiplied ARGB32.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "core/IntroArt.h"

namespace {

bool save(const QImage& image, const QString& path) {
    if (path.endsWith(".png")) return image.save(path, "PNG");
    const QImage pixels = image.convertToFormat(
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    QFile out(path);
    const qint64 bytes = qint64(pixels.bytesPerLine()) * pixels.height();
    return pixels.bytesPerLine() == pixels.width() * 4 && out.open(QIODevice::WriteOnly) &&
           out.write(reinterpret_cast<const char*>(pixels.constBits()), bytes) == bytes;
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    QImage image;
    QString out;
    if (args.size() == 7 && args[0] == "intro") {
        const int scale = std::max(1, args[6].toInt());
        image = QImage(parlara::intro::kSide * scale, parlara::intro::kSide * scale,
                       QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        parlara::intro::Draw(
            painter, args[1],
            parlara::intro::VersionText(args[2].toInt(), args[3].toInt(), args[4].toInt()));
        out = args[5];
    } else if (args.size() == 3 && args[0] == "pixels") {
        image = QImage(args[1]);
        out = args[2];
    } else {
        std::fprintf(stderr,
                     "usage: introart intro SVG MAJOR MINOR PATCH OUT SCALE\n"
                     "       introart pixels IN.png OUT\n");
        return 2;
    }
    if (image.isNull() || !save(image, out)) {
        std::fprintf(stderr, "introart: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
