// Draws the art that carries words into OUT-FOLDER/<name>.png at one and two device pixels a
// pixel, in the language LANGUAGE picks.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <functional>

#include "core/Language.h"
#include "ui/ArtWords.h"
#include "ui/ImageStore.h"

namespace {

// Renders the ImageStore pictures and a fixed list of SVG art to PNG files, once per pixel
// density. main() sets the language before anything is drawn, then hands save() a size and a
// drawing callback for each item; save() owns the image and painter, so callbacks draw in plain
// units whatever the density.
void save(const QString& folder, const QString& name, const QSize& size, qreal dpr,
          const std::function<void(QPainter&)>& draw) {
    // A 400 x 75 item at ratio 2 gets 800 x 150 pixels, while the painter still works in 400 x 75
    // units.
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    QString file = name;
    file.replace('(', '_').remove(')');
    image.save(QString("%1/%2@%3x.png").arg(folder, file).arg(dpr));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "artshots OUT-FOLDER\n");
        return 2;
    }
    parlara::UseLanguage(QString());  // the desktop's: LANGUAGE
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    for (const qreal dpr : {1.0, 2.0}) {
        for (const QString& name : parlara::ImageStore::names()) {
            const QPixmap picture = parlara::Graphics().picture(name, dpr);
            save(out, name, parlara::ImageStore::pictureSize(name), dpr,
                 [&](QPainter& p) { p.drawPixmap(0, 0, picture); });
        }
        const struct {
            const char* resource;
            QSize size;
        } art[] = {{"menu/title", {500, 110}},
                   {"recording/startPrompt", {400, 75}},
                   {"recording/nextPicturePrompt", {400, 75}},
                   {"recording/finishedPrompt", {400, 75}},
                   {"recording/keyR", {30, 30}},
                   {"recording/pictureMissing", {600, 425}},
                   {"intro", {520, 520}}};
        for (const auto& a : art) {
            // "menu/title" is read from ":/art/menu/title.svg" but saved as "menu-title", since
            // save() creates no subfolders.
            const QString path = QString(":/art/%1.svg").arg(a.resource);
            save(out, QString(a.resource).replace('/', '-'), a.size, dpr, [&](QPainter& p) {
                parlara::DrawArt(p, path, QRectF(QPointF(), QSizeF(a.size)), Qt::KeepAspectRatio);
            });
        }
    }
    return 0;
}
