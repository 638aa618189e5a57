#include <QApplication>

#include "core/Admin.h"
#include "platform/AudioSettle.h"
#include "ui/Fonts.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    parlara::InstallFontSubstitutes();
    parlara::main();
    const int code = application.exec();
    parlara::platform::LetAudioSettle();
    return code;
}
