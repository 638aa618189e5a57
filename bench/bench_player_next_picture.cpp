// From the player's tick to the next picture painted, for 2- and 24-megapixel JPEGs (decoded at
// display size). Target: under 150 ms for 24 MP. Prints figures; not a test.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "BenchSupport.h"
#include "core/Dialogs.h"
#include "core/Globals.h"
#include "playback/PlayerWindow.h"

using namespace parlara;

// Builds a throwaway recording for each photo size, opens a player window on it and drives the
// ticks by hand, timing each with a forced repaint. The recording must be on disk and set as the
// chosen one before its window is made. Median and worst times are printed per size; a missed
// target still exits with 0.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication a(argc, argv);
    QTemporaryDir dir;
    opts().SavedSpeechFolder = dir.path() + "/saved";
    ScopedDialogs quiet;
    struct Case {
        const char* name;
        QSize size;
        double target;
    } cases[] = {{"2 MP (1632x1224)", {1632, 1224}, 50}, {"24 MP (6000x4000)", {6000, 4000}, 150}};
    const int count = 8;
    std::printf("tick to next picture painted, %d changes each, %s\n", count - 1,
                qPrintable(QGuiApplication::platformName()));
    for (const Case& c : cases) {
        // Named by width, r1632.story and r6000.story, so two cases of equal width would share a
        // folder.
        const QString rec = dir.path() + QString("/saved/r%1.story").arg(c.size.width());
        QDir().mkpath(rec);
        bench::WritePhoto(rec + "/picture01.jpg", c.size);
        for (int i = 2; i <= count; ++i) {
            // Two digits with a leading zero: 2 gives picture02.jpg. Identical copies keep the
            // picture content the same for every change.
            QFile::copy(rec + "/picture01.jpg",
                        rec + QString("/picture%1.jpg").arg(i, 2, 10, QChar('0')));
        }
        // Every picture due at once: each tick shows the next.
        QFile timing(rec + "/timing");
        if (timing.open(QIODevice::WriteOnly)) {
            // One time per change, not per picture: 8 pictures take 7 zeros.
            timing.write(QByteArray(" ") + QByteArray("0 ").repeated(count - 1) + "\r\n");
        }
        timing.close();
        app().ChosenRecording = rec;
        auto* w = new PlayerWindow;
        w->show();
        QCoreApplication::processEvents();
        std::vector<double> ms;
        for (int i = 1; i < count; ++i) {
            QElapsedTimer clock;
            clock.start();
            w->TimerTick();
            w->imgMainPic->repaint();  // painted now, not at the next event
            ms.push_back(clock.nsecsElapsed() / 1e6);
            // Events left over from this tick run outside the clock, not in the next measurement.
            QCoreApplication::processEvents();
        }
        const int shown = w->PictureIndex();
        w->close();
        // processEvents does not deliver deferred deletes here, so any pending ones are sent
        // before the next case.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const bench::Figures f = bench::Summarise(ms);
        std::printf("%-18s %6lld KB: median %6.1f ms, worst %6.1f ms (target < %.0f ms: %s)%s\n",
                    c.name, QFileInfo(rec + "/picture01.jpg").size() / 1024, f.median, f.worst,
                    c.target, f.worst < c.target ? "met" : "MISSED",
                    shown == count ? "" : " (not every picture shown)");
    }
    return 0;
}
