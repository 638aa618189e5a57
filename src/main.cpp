#include <QApplication>

#include "core/Admin.h"
#include "ui/Fonts.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    parlara::InstallFontSubstitutes();
    parlara::main();
    return application.exec();
}
