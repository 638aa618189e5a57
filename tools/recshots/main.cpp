// Shows the recording window in one state so that it can be photographed under a virtual
// display: "chooser", "recording", "paused", "finished" or "naming".
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "core/Globals.h"
#include "recording/NamingWindow.h"
#include "recording/RecordingWindow.h"

using namespace parlara;

// Drives the recording window through its own methods into one state and leaves it there in the
// event loop. Picture sets and endings come from the application's folder, while saved speech goes
// to a temporary one. An argument that matches no other state runs the story to its end, as
// "finished" does.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("chooser");
    QTemporaryDir folder;
    app().ApplicationFolder = PARLARA_APP_DIR;
    opts().PictureSetsFolder = QString(PARLARA_APP_DIR) + "/parlara picture sets";
    opts().EndingsFolder = QString(PARLARA_APP_DIR) + "/endings";
    opts().SavedSpeechFolder = folder.path();
    opts().KbdSupport = true;
    opts().MovingWindows = true;

    auto* w = new RecordingWindow;
    w->show();
    const auto items =
        w->lstCurrentStoryPicFolders->findItems("A day at the park", Qt::MatchExactly);
    // If the set is not in the list, the window keeps whatever selection it made itself.
    if (!items.isEmpty()) w->lstCurrentStoryPicFolders->setCurrentItem(items.first());
    if (what == "chooser") return application.exec();

    w->ConfirmSet();
    w->StartRecording();
    if (what == "recording") {
        w->TakeNextPicture();  // nothing offered yet: stays on the first picture
        w->ShowNextPictureMessage();
        w->SignTick();
    } else if (what == "paused") {
        w->ShowNextPictureMessage();
        w->TakeNextPicture();
    } else {
        // Each round offers a picture, takes it and resumes, because taking an offered picture
        // leaves the recording paused, as the branch above uses.
        while (!w->Finished) {
            w->ShowNextPictureMessage();
            w->TakeNextPicture();
            w->ResumeRecording();
        }
        if (what == "naming") {
            // Set up before FinishRecording is started and due about 300 ms after it, to fill in
            // the name once the naming window is up.
            QTimer::singleShot(400, [] {
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    if (auto* naming = qobject_cast<NamingWindow*>(top)) {
                        naming->txtStoryName->insert("Holiday at the park");
                    }
                }
            });
            // With w as context, the call is dropped if the window is destroyed first.
            QTimer::singleShot(100, w, [w] { w->FinishRecording(); });
        }
    }
    return application.exec();
}
