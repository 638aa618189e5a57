// The program's run as a whole (declared in core/Admin.h beside the rest of the start-up): the
// start-up sequence that shows the introduction, and the ending that closes every window.
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QWidget>

#include "core/Admin.h"
#include "core/DisplayMode.h"
#include "core/Globals.h"
#include "ui/FolderProblemsWindow.h"
#include "ui/IntroWindow.h"
#include "ui/ScreenFill.h"
#include "ui/WindowFrames.h"
#include "ui/WindowPlacement.h"

namespace parlara {

namespace {

std::function<void()>& StartupRepair() {
    static std::function<void()> repair;
    return repair;
}

// A question on screen when the program is told to end is answered by its ending: its loop
// returns (a box that only an answer closes would otherwise keep the program alive for ever).
void endOpenQuestions() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) {
            dialog->done(QDialog::Rejected);
        }
    }
}
}  // namespace

bool EndOnOutsideClose(QCloseEvent* e) {
    if (!e->spontaneous()) return false;
    e->ignore();
    QMetaObject::invokeMethod(
        qApp, [] { ExitProgram(); }, Qt::QueuedConnection);
    return true;
}

void ExitProgram() {
    app().Ending = true;
    endOpenQuestions();
    // Closing may itself open nothing new; hidden windows are closed too.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (w->isWindow()) w->close();
    }
    AppState& s = app();
    if (s.ResolutionChanged) {
        RestoreResolution();
        s.ResolutionChanged = false;
    }
    QCoreApplication::quit();
}

void main() {
    AppState& s = app();
    if (s.ApplicationFolder.isEmpty()) {
        s.ApplicationFolder = QCoreApplication::applicationDirPath();
    }
    // The program ends only through ExitProgram: closing the last window shown (an error box in
    // front of network setup, whose options window waits hidden) must not end it.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    KeepWindowsFromMinimising();
    Initialise();
    if (ProgramIsEnding()) return;
    // At every start, ticked or not: a school may have unticked the switch since.
    RestoreLeftOverResolution();
    s.ResolutionChanged = false;
    if (s.options.ChangeRes && PupilScreenWay() == PupilScreen::Switch) {
        // Windows are placed on the new size, not on the one the window system had before.
        if (ChangeResolution(800, 600)) WaitForScreenSize(QSize(800, 600));
        s.ResolutionChanged = true;
    } else if (s.options.ChangeRes) {
        FillScreenForPupils();
    } else {
        FitWindowsToScreen();
    }
    auto* intro = new IntroWindow();
    intro->show();
    intro->activateWindow();
    CheckFolders();
    if (StartupRepair()) StartupRepair()();
}

void SetStartupRepair(std::function<void()> repair) {
    StartupRepair() = std::move(repair);
}

}  // namespace parlara
