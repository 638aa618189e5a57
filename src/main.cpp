#include <QApplication>
#include <cstdio>

#include "admin/OptionsWindow.h"
#include "core/Admin.h"
#include "core/HelpText.h"
#include "core/Language.h"
#include "organiser/PictureOrganiser.h"
#include "platform/AudioSettle.h"
#include "platform/DesktopIdentity.h"
#include "platform/TerminationSignals.h"
#include "playback/ClassRecordingsWindow.h"
#include "playback/PlayerWindow.h"
#include "playback/TranscriptionWindow.h"
#include "recording/KeptReturn.h"
#include "recording/MicrophoneCheckWindow.h"
#include "recording/RecordingWindow.h"
#include "sound/Recovery.h"
#include "ui/FitText.h"
#include "ui/Fonts.h"
#include "ui/Screens.h"
#include "video/ExportCommand.h"
#include "video/PartFile.h"
#include "video/StoryVideo.h"

namespace {

// The screens the main menu and the windows open by name.
void RegisterScreens() {
    parlara::SetScreenFactory("frmTellYourStoryHere", parlara::CreateRecordingWindow);
    parlara::SetScreenFactory("frmBrowsPics", parlara::CreatePictureOrganiser);
    parlara::SetScreenFactory("frmPlayStory", parlara::CreatePlayerWindow);
    parlara::SetScreenFactory("frmCheckMic", parlara::CreateMicrophoneCheckWindow);
    parlara::SetScreenFactory("frmTypeIt", parlara::CreateTranscriptionWindow);
    parlara::SetScreenFactory("frmOptions", parlara::CreateOptionsWindow);
    parlara::SetScreenFactory("frmClassRecordings", parlara::CreateClassRecordingsWindow);
}

}  // namespace

int main(int argc, char* argv[]) {
    // A terminal command that shows no window: it must run without a display.
    if (parlara::IsExportVideoCommand(argc, argv)) {
        return parlara::RunExportVideoCommand(argc, argv);
    }
    if (parlara::IsHelpCommand(argc, argv)) {
        QCoreApplication command(argc, argv);
        std::fputs(parlara::HelpText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    QApplication application(argc, argv);
    // The desktop's language until the admin folder's choice is read.
    parlara::UseLanguage(QString());
    // Laid out for English: a longer language's text that would not fit is drawn smaller.
    parlara::FitTextsWhenShown();
    parlara::platform::TieToDesktopEntry();
    parlara::InstallFontSubstitutes();
    RegisterScreens();
    // Off the window thread: the introduction answers at once however many recordings there are.
    // The kept recordings' list is a small local folder, read here.
    parlara::SetStartupRepair([] {
        parlara::KeepUnfinishedRecordingsInBackground();
        // Those kept while the recordings folder could not be reached go back first.
        parlara::ReturnKeptRecordingsThenList();
        // What an export killed in the Videos folder left there.
        parlara::RemoveStalePartFiles(parlara::VideosFolder());
    });
    // A logout or shutdown ends the program as its own finish button does: an unfinished
    // recording is kept with its timing.
    parlara::platform::OnTerminationSignals([] { parlara::ExitProgram(); });
    parlara::main();
    // Asked to end during a start-up question: the main loop would not hear the quit.
    const int code = parlara::ProgramIsEnding() ? 0 : application.exec();
    parlara::platform::LetAudioSettle();
    return code;
}
