/*
 * Switches the screen mode through the platform layer, tells the user of a refusal, and guards the
 * program while the mode is switched. An end signal travels through a pipe to the event loop,
 * which then leaves by ExitProgram; a crash signal restores the mode in the handler itself. The
 * guard goes on after a change has been tried and comes off in RestoreResolution, after the mode
 * is back.
 */
#include "core/DisplayMode.h"

#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include "core/Admin.h"
#include "core/Dialogs.h"
#include "platform/Display.h"

namespace parlara {

namespace {

// While the display is switched, a program that is told to end still ends through ExitProgram
// (SIGTERM and SIGHUP always do, see OnTerminationSignals; Ctrl-C and quit here), and one that
// crashes puts the mode back as it goes.
constexpr int kEndSignals[] = {SIGINT, SIGQUIT};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Made at the first switch and kept open for later ones; -1 means not made yet.
int endPipe[2] = {-1, -1};
QPointer<QSocketNotifier> endNotifier;  // lives with the application object

// A signal handler may call very little, so it only writes one byte; the real work waits for the
// notifier in the event loop.
void onEndSignal(int) {
    const char c = 1;
    const ssize_t written = ::write(endPipe[1], &c, 1);
    (void)written;
}

void onCrashSignal(int sig) {
    // Best effort in a dying program; the alarm ends it should the restore itself hang.
    ::alarm(3);
    // After the restore the default action is put back before the signal is raised again, so the
    // program ends by that same signal instead of coming back here.
    platform::displayModes().restore();
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

void guardSwitchedDisplay() {
    // Without a pipe no handler is installed and the signals keep the action they had. The
    // handlers come last below, once the pipe and its reader are ready for them.
    if (endPipe[0] < 0 && ::pipe(endPipe) != 0) return;
    // The notifier is a child of the application object; the QPointer turns null if that object
    // goes, and a new one is made.
    if (!endNotifier) {
        endNotifier =
            new QSocketNotifier(endPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(endNotifier, &QSocketNotifier::activated, [] {
            char c;
            const ssize_t got = ::read(endPipe[0], &c, 1);
            (void)got;
            ExitProgram();
        });
    }
    endNotifier->setEnabled(true);
    for (int sig : kEndSignals) ::signal(sig, onEndSignal);
    for (int sig : kCrashSignals) ::signal(sig, onCrashSignal);
}

void releaseGuard() {
    if (!endNotifier) return;
    // Default actions first, then the notifier, so no handler writes to a pipe that nobody listens
    // to.
    for (int sig : kEndSignals) ::signal(sig, SIG_DFL);
    for (int sig : kCrashSignals) ::signal(sig, SIG_DFL);
    endNotifier->setEnabled(false);
}

}  // namespace

bool ChangeResolution(int width, int height) {
    using platform::ModeChange;
    const ModeChange answer = platform::displayModes().change(width, height);
    // Set before the boxes below, and for the refusals too; only a missing mode leaves the signals
    // alone.
    if (answer != ModeChange::NoSuchMode) guardSwitchedDisplay();
    switch (answer) {
        case ModeChange::Done:
            return true;
        case ModeChange::NoSuchMode:
            return false;
        case ModeChange::RestartNeeded:
            dialogs().messageBox(
                nullptr, QCoreApplication::translate("DisplayMode", "Parlara"),
                QCoreApplication::translate(
                    "DisplayMode",
                    "The computer must be restarted in order for the graphics mode to work"),
                MsgIcon::Question, MsgButtons::Ok);
            return false;
        case ModeChange::DriverFailed:
            dialogs().messageBox(
                nullptr, QCoreApplication::translate("DisplayMode", "Parlara"),
                QCoreApplication::translate(
                    "DisplayMode", "The display driver failed the specified graphics mode"),
                MsgIcon::Critical, MsgButtons::Ok);
            return false;
        case ModeChange::NotSupported:
            dialogs().messageBox(
                nullptr, QCoreApplication::translate("DisplayMode", "Parlara"),
                QCoreApplication::translate("DisplayMode", "The graphics mode is not supported"),
                MsgIcon::Critical, MsgButtons::Ok);
            return false;
    }
    return false;
}

void RestoreResolution() {
    platform::displayModes().restore();
    // Last, so a crash during the restore is still caught.
    releaseGuard();
}

void RestoreLeftOverResolution() {
    platform::displayModes().restoreLeftOver();
}

bool ScreenCanSwitch(int width, int height) {
    return platform::displayModes().canSwitchTo(width, height);
}

int ScreenColourDepth() {
    return platform::displayModes().colourDepth();
}

}  // namespace parlara
