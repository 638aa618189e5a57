// Opening the recording picker on a saved speech folder of 5,000 recordings: the listing, the
// filled panel, and the whole player window up to the painted picker. Target: under 200 ms.
// Usage: bench_picker_open [RECORDINGS=5000]. Prints figures; not a test.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "playback/PlayerWindow.h"
#include "playback/RecordingPicker.h"

using namespace parlara;

namespace {

double median(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before QApplication, which picks its platform as it is built. A platform already
    // set in the environment is kept, so the figures can also be taken on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication a(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 5000;
    QTemporaryDir dir;
    const QString saved = dir.path() + "/parlara saved speech";
    for (int i = 0; i < count; ++i) {
        const QString rec = saved + QString("/pupil %1.story").arg(i, 5, 10, QChar('0'));
        QDir().mkpath(rec);
        QFile timing(rec + "/timing");
        if (timing.open(QIODevice::WriteOnly)) timing.write(" 2.5 \r\n");
    }
    // These folders lack the .story ending. They give the listing something to pass over, and the
    // count check on the player window's list would show it if they got in.
    for (int i = 0; i < 50; ++i) QDir().mkpath(saved + QString("/notes %1").arg(i));
    opts().SavedSpeechFolder = saved;
    app().ChosenRecording.clear();
    ScopedDialogs quiet;

    std::vector<double> listing, panel, window;
    int listed = 0;
    for (int round = 0; round < 7; ++round) {
        QElapsedTimer clock;
        clock.start();
        listed = static_cast<int>(StoryListNames(FolderListing(saved)).size());
        listing.push_back(clock.nsecsElapsed() / 1e6);

        // Owns the picker as its parent and frees it when the round ends, so the picker needs no
        // delete. It is still open while the player window is timed.
        QWidget host;
        host.resize(800, 600);
        clock.restart();
        auto* picker = new RecordingPicker(PlayerPickerLook(true), &host);
        picker->PointAt(saved);
        host.show();
        picker->GetStory();
        picker->repaint();
        panel.push_back(clock.nsecsElapsed() / 1e6);

        clock.restart();
        auto* w = new PlayerWindow;
        w->show();
        w->repaint();
        window.push_back(clock.nsecsElapsed() / 1e6);
        // Checked after the time is taken; a short list would make the window look faster than it
        // is.
        if (w->picGetStory->lstGetStory->count() != count) std::printf("(list incomplete)\n");
        w->close();
        // Deferred deletions normally wait for the event loop, which main doesn't run. Sending
        // them by hand clears widgets queued with deleteLater before the next round is timed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf("%d recordings (%d listed), median of 7 runs, %s\n", count, listed,
                qPrintable(QGuiApplication::platformName()));
    std::printf("listing and names:           %7.1f ms\n", median(listing));
    std::printf("picker filled and painted:   %7.1f ms\n", median(panel));
    // Judged by the median, the fourth of the 7 sorted timings, so a single slow round doesn't
    // miss the target.
    std::printf("player window to the picker: %7.1f ms (target < 200 ms: %s)\n", median(window),
                median(window) < 200 ? "met" : "MISSED");
    return 0;
}
