// Shows one window of the menu subsystem so that it can be photographed under a virtual
// display: "menu", "password", "box1", "box2" or "box3" (message boxes with 1 to 3 buttons),
// then "keys" for keyboard support.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "ui/MainMenu.h"
#include "ui/PasswordPrompt.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("menu");
    QTemporaryDir folder;
    for (const char* name : {"parlara picture sets", "parlara saved speech"}) {
        QDir(folder.path()).mkpath(name);
    }
    parlara::app().ApplicationFolder = folder.path();
    parlara::opts().PictureSetsFolder = folder.path() + "/parlara picture sets";
    parlara::opts().SavedSpeechFolder = folder.path() + "/parlara saved speech";
    // "keys" after the window: with keyboard support (the boxes show their keys).
    parlara::opts().KbdSupport = argc > 2 && QString::fromLocal8Bit(argv[2]) == "keys";

    if (what == "password") {
        auto* prompt = new parlara::PasswordPrompt();
        prompt->Text1->insert("quin");
        prompt->show();
        return application.exec();
    }
    auto* menu = new parlara::MainMenu();
    menu->show();
    if (what.startsWith("box")) {
        QTimer::singleShot(300, [what, menu] {
            if (what == "box1") {
                parlara::MyMessageBox("No Recordings!", "You haven't saved any recordings yet",
                                      false, false, true, menu);
            } else if (what == "box2") {
                parlara::MyMessageBox("Finished?", "Do you want to save your story now?", true,
                                      true, false, menu);
            } else {
                parlara::MyMessageBox("Your story", "Shall we listen to it?", true, true, true,
                                      menu);
            }
            std::printf("answer %d\n", parlara::app().MessageBoxResult);
            std::fflush(stdout);
        });
    }
    return application.exec();
}
