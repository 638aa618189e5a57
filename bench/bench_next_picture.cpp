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

#include "BenchSupport.h"
#include "core/Dialogs.h"
#include "core/Globals.h"
#include "pictures/PictureShow.h"
#include "recording/RecordingWindow.h"
#include "ui/PictureButton.h"

using namespace parlara;

namespace {

// Opens a recording window on the set and times count - 1 picture changes, so 8 pictures give 7
// timings. The set must be listed under exactly this name, as first() on an empty list is
// undefined, and count must be at least 2 or there is nothing to summarise.
bench::Figures measureWindow(const QString& sets, const QString& set, int count) {
    opts().PictureSetsFolder = sets;
    auto* w = new RecordingWindow;
    w->show();
    const auto items = w->lstCurrentStoryPicFolders->findItems(set, Qt::MatchExactly);
    w->lstCurrentStoryPicFolders->setCurrentItem(items.first());
    w->ConfirmSet();
    w->StartRecording();
    std::vector<double> times;
    for (int i = 1; i < count; ++i) {
        // The message and the events it leaves pending are dealt with before the clock starts, so
        // they don't count towards the change.
        w->ShowNextPictureMessage();
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        w->TakeNextPicture();
        w->imgMainPic->repaint();  // painted now, not at the next event
        times.push_back(clock.nsecsElapsed() / 1e6);
        // Runs after the time is taken, so the cost of resuming stays out of the figure.
        w->ResumeRecording();
    }
    w->close();
    QCoreApplication::processEvents();
    return bench::Summarise(times);
}

// Times five loads of one file, either through the loader that fits it to the display or by
// decoding the whole image and then shrinking it. At 6000 x 4000 the second way holds 24 million
// pixels, about 96 MB at 4 bytes each, before it scales.
bench::Figures measureDecode(const QString& path, bool atDisplaySize) {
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
            // An unreadable file gives a null image, and scaling that gives null again, so this
            // catches both failures; the time is still recorded.
            if (shown.isNull()) std::printf("(could not scale)\n");
        }
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    return bench::Summarise(times);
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
        // The width tells the sets apart: "set 1632" and "set 6000". Two cases of equal width
        // would share a folder, and QFile::copy doesn't overwrite, so the first case's copies
        // would stay.
        const QString set = QString("set %1").arg(c.size.width());
        const QString folder = sets + "/" + set + ".storypics";
        QDir().mkpath(folder);
        bench::WritePhoto(folder + "/00.jpg", c.size);
        for (int i = 1; i < count; ++i) {
            QFile::copy(folder + "/00.jpg", folder + QString("/%1.jpg").arg(i, 2, 10, QChar('0')));
        }
        const qint64 bytes = QFileInfo(folder + "/00.jpg").size();
        const bench::Figures window = measureWindow(sets, set, count);
        const bench::Figures fitted = measureDecode(folder + "/00.jpg", true);
        const bench::Figures whole = measureDecode(folder + "/00.jpg", false);
        // The verdict goes by the worst change, not the median: one slow change among the 7 is
        // enough for MISSED.
        std::printf(
            "%-18s %7lld KB  window: median %6.1f ms, worst %6.1f ms (target < %.0f ms: %s)\n",
            c.name, bytes / 1024, window.median, window.worst, c.target,
            window.worst < c.target ? "met" : "MISSED");
        std::printf("%-18s %10s  decode at display size %6.1f ms; whole then scaled %7.1f ms\n", "",
                    "", fitted.median, whole.median);
    }
    return 0;
}
