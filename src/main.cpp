#include <QApplication>

#include "core/Admin.h"
#include "platform/AudioSettle.h"
#include "platform/TerminationSignals.h"
#include "recording/RecordingWindow.h"
#include "ui/Fonts.h"
#include "ui/Screens.h"

namespace {

// The screens the main menu and the windows open by name.
void RegisterScreens() {
    parlara::SetScreenFactory("frmTellYourStoryHere", parlara::CreateRecordingWindow);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    parlara::InstallFontSubstitutes();
    RegisterScreens();
    // A logout or shutdown ends the program as its own finish button does: an unfinished
    // recording is kept with its timing.
    parlara::platform::OnTerminationSignals([] { parlara::ExitProgram(); });
    parlara::main();
    const int code = application.exec();
    parlara::platform::LetAudioSettle();
    return code;
}
