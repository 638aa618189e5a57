#include <QApplication>

#include "core/Admin.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    parlara::main();
    return application.exec();
}
