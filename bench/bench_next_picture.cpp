// From taking the next picture to the new picture painted, for 2- and 24-megapixel JPEGs.
// Targets: under 50 ms and under 150 ms. Prints figures; not a test.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>
#include <QListWidget>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "recording/PictureShow.h"
#include "recording/RecordingWindow.h"
#include "ui/PictureButton.h"

using namespace parlara;

namespace {

// A photo-like picture: gradients and shapes, so the JPEG is not trivially small.
void writePhoto(const QString& path, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, QColor("#4FC3F7"));
    sky.setColorAt(1, QColor("#FFD54F"));
    p.fillRect(image.rect(), sky);
    for (int i = 0; i < 300; ++i) {
        p.setBrush(QColor::fromHsv((i * 37) % 360, 160, 220));
        p.setPen(Qt::NoPen);
        const int r = size.width() / 40 + (i * 13) % (size.width() / 20);
        p.drawEllipse(QPoint((i * 7919) % size.width(), (i * 104729) % size.height()), r, r);
    }
    p.end();
    image.save(path, "JPG", 90);
}

struct Figures {
    double median = 0, worst = 0;
};

Figures summarise(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

Figures measureWindow(const QString& sets, const QString& set, int count) {
    opts().PictureSetsFolder = sets;
    auto* w = new RecordingWindow;
    w->show();
    const auto items = w->lstCurrentStoryPicFolders->findItems(set, Qt::MatchExactly);
    w->lstCurrentStoryPicFolders->setCurrentItem(items.first());
    w->ConfirmSet();
    w->StartRecording();
    std::vector<double> times;
    for (int i = 1; i < count; ++i) {
        w->ShowNextPictureMessage();
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        w->TakeNextPicture();
        w->imgMainPic->repaint();  // painted now, not at the next event
        times.push_back(clock.nsecsElapsed() / 1e6);
        w->ResumeRecording();
    }
    w->close();
    QCoreApplication::processEvents();
    return summarise(times);
}

Figures measureDecode(const QString& path, bool atDisplaySize) {
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer clock;
        clock.start();
        if (atDisplaySize) {
            LoadFittedPicture(path);
        } else {
            const QImage whole(path);
            const QImage shown =
                whole.scaled(kPictureArea, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            if (shown.isNull()) std::printf("(could not scale)\n");
        }
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    return summarise(times);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication a(argc, argv);
    QTemporaryDir dir;
    const QString sets = dir.path() + "/sets";
    opts().SavedSpeechFolder = dir.path() + "/saved";
    opts().EndingsFolder = dir.path() + "/endings";
    opts().TimePerStage = 0;
    ScopedDialogs quiet;  // no server: the capture fails quietly, the window goes on

    struct Case {
        const char* name;
        QSize size;
        double target;
    } cases[] = {{"2 MP (1632x1224)", {1632, 1224}, 50}, {"24 MP (6000x4000)", {6000, 4000}, 150}};
    const int count = 8;
    std::printf("next picture to painted, %d changes each, offscreen\n", count - 1);
    for (const Case& c : cases) {
        const QString set = QString("set %1").arg(c.size.width());
        const QString folder = sets + "/" + set + ".storypics";
        QDir().mkpath(folder);
        writePhoto(folder + "/00.jpg", c.size);
        for (int i = 1; i < count; ++i) {
            QFile::copy(folder + "/00.jpg", folder + QString("/%1.jpg").arg(i, 2, 10, QChar('0')));
        }
        const qint64 bytes = QFileInfo(folder + "/00.jpg").size();
        const Figures window = measureWindow(sets, set, count);
        const Figures fitted = measureDecode(folder + "/00.jpg", true);
        const Figures whole = measureDecode(folder + "/00.jpg", false);
        std::printf(
            "%-18s %7lld KB  window: median %6.1f ms, worst %6.1f ms (target < %.0f ms: %s)\n",
            c.name, bytes / 1024, window.median, window.worst, c.target,
            window.worst < c.target ? "met" : "MISSED");
        std::printf("%-18s %10s  decode at display size %6.1f ms; whole then scaled %7.1f ms\n", "",
                    "", fitted.median, whole.median);
    }
    return 0;
}
