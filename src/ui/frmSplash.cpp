#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "core/Admin.h"

namespace parlara {

// Stand-in main menu until the real one lands: a window with the finish button.
QWidget* ShowMainMenu() {
    CheckFolders();
    auto* menu = new QWidget(nullptr, Qt::Window);
    menu->setObjectName("frmSplash");
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setWindowTitle("Parlara");
    auto* finished = new QPushButton("Finished", menu);
    finished->setObjectName("imgFinished");
    QObject::connect(finished, &QPushButton::clicked, [] { ExitProgram(); });
    auto* layout = new QVBoxLayout(menu);
    layout->addWidget(finished);
    menu->resize(400, 300);
    menu->show();
    return menu;
}

}  // namespace parlara
