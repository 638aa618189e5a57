// The transcription window's row of picture buttons: opening a recording of many large photos
// against the same recording with one picture (the floor: the window without thumbnails to
// draw), the time until every thumbnail is there, and the longest the window's thread stood
// still meanwhile. Targets: at most 30 ms more than the floor; no stall over 50 ms.
// Usage: bench_picture_row [PICTURES=100] [ROUNDS=5]. Prints figures; not a test.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "BenchSupport.h"
#include "Children.h"
#include "core/Dialogs.h"
#include "core/Globals.h"
#include "playback/PictureJumpRow.h"
#include "playback/TranscriptionWindow.h"

using namespace parlara;
using namespace parlara::bench;

namespace {

// A recording of `pictures` copies of the photo, one a second.
QString makeRecording(const QString& saved, const QString& name, const QString& photo,
                      int pictures) {
    const QString folder = saved + "/" + name + ".story";
    QDir().mkpath(folder);
    QByteArray timing = " ";
    for (int n = 1; n <= pictures; ++n) {
        QFile::copy(photo, folder + QString("/picture%1.jpg").arg(n, 2, 10, QChar('0')));
        if (n > 1) timing += QByteArray::number(n - 1) + " ";
    }
    QFile file(folder + "/timing");
    if (file.open(QIODevice::WriteOnly)) file.write(timing + "\r\n");
    return folder;
}

struct Opening {
    double held = 0;        // the window's thread, from the choice to the painted window
    double allThere = 0;    // until every thumbnail is drawn
    double longestGap = 0;  // the longest the thread stood still while they were drawn
};

Opening open(const QString& recording) {
    Opening result;
    auto* w = new TranscriptionWindow;
    w->show();
    QElapsedTimer clock;
    clock.start();
    w->ConfirmRecording(recording);
    w->repaint();
    result.held = clock.nsecsElapsed() / 1e6;
    // A 5 ms timer notes how long the thread stands still until the thumbnails are there.
    QElapsedTimer gap;
    gap.start();
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        result.longestGap = std::max(result.longestGap, gap.nsecsElapsed() / 1e6);
        gap.restart();
    });
    ticker.start(5);
    const PictureJumpRow* row = w->picPictures;
    const auto allDrawn = [row] {
        for (int i = 0; i < row->count(); ++i) {
            if (row->button(i)->thumbnail().isNull()) return false;
        }
        return true;
    };
    while (!allDrawn() && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    result.allThere = clock.nsecsElapsed() / 1e6;
    ticker.stop();
    w->close();
    delete w;
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication a(argc, argv);
    const int pictures = argc > 1 ? std::max(2, atoi(argv[1])) : 100;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    QTemporaryDir dir;
    const QString saved = dir.path() + "/parlara saved speech";
    QDir().mkpath(saved);
    const QString photo = dir.filePath("photo.jpg");
    WritePhoto(photo, QSize(4000, 3000));
    const QString many = makeRecording(saved, "Many", photo, pictures);
    const QString one = makeRecording(saved, "One", photo, 1);
    opts().SavedSpeechFolder = saved;
    ScopedDialogs quiet;  // no sound in these recordings: the window says so, to the script

    const double loadBefore = LoadAverage();
    std::vector<double> floorHeld, held, allThere, gaps;
    for (int round = 0; round < rounds; ++round) {
        // The rounds take turns at going first.
        for (int turn = 0; turn < 2; ++turn) {
            if ((round + turn) % 2 == 0) {
                floorHeld.push_back(open(one).held);
            } else {
                const Opening o = open(many);
                held.push_back(o.held);
                allThere.push_back(o.allThere);
                gaps.push_back(o.longestGap);
            }
        }
    }
    const double loadAfter = LoadAverage();
    const Figures f = Summarise(floorHeld), p = Summarise(held), t = Summarise(allThere),
                  g = Summarise(gaps);
    std::printf(
        "Opening a recording of %d photos of 4000 x 3000 in the transcription window, against the "
        "same with one photo (the floor); %d rounds interleaved, medians; load average %.2f "
        "before, %.2f after; %s\n",
        pictures, rounds, loadBefore, loadAfter, qPrintable(QGuiApplication::platformName()));
    std::printf("window's thread held, one photo (floor): %7.1f ms\n", f.median);
    std::printf(
        "window's thread held, %3d photos:       %7.1f ms (+%.1f ms, target at most +30 "
        "ms: %s)\n",
        pictures, p.median, p.median - f.median, p.median - f.median <= 30 ? "met" : "MISSED");
    std::printf("every thumbnail there:                  %7.1f ms\n", t.median);
    std::printf(
        "longest stall meanwhile:                %7.1f ms (worst %.1f; target under 50 "
        "ms: %s)\n",
        g.median, g.worst, g.worst < 50 ? "met" : "MISSED");
    return 0;
}
