#include <QApplication>

#include "admin/OptionsWindow.h"
#include "core/Admin.h"
#include "pictures/PictureOrganiser.h"
#include "platform/AudioSettle.h"
#include "playback/PlayerWindow.h"
#include "recording/RecordingWindow.h"
#include "ui/Fonts.h"
#include "ui/Screens.h"

namespace {

// The screens the main menu and the windows open by name.
void RegisterScreens() {
    parlara::SetScreenFactory("frmTellYourStoryHere", parlara::CreateRecordingWindow);
    parlara::SetScreenFactory("frmBrowsPics", parlara::CreatePictureOrganiser);
    parlara::SetScreenFactory("frmPlayStory", parlara::CreatePlayerWindow);
    parlara::SetScreenFactory("frmOptions", parlara::CreateOptionsWindow);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    parlara::InstallFontSubstitutes();
    RegisterScreens();
    parlara::main();
    const int code = application.exec();
    parlara::platform::LetAudioSettle();
    return code;
}
