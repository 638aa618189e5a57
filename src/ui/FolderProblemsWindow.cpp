/*
 * Shows the problem text held in app().StartupProblems in one top-level window, with one button
 * that ends the program and one that closes the window. ShowFolderProblems makes the window or
 * reuses the open one, refills its text, shows it and leaves the raising and activating to
 * RaiseFolderProblems. An accepted close passes the activation back to the main menu if that is
 * visible.
 */
#include "ui/FolderProblemsWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Admin.h"
#include "core/Globals.h"
#include "ui/MainMenu.h"
#include "ui/WindowPlacement.h"

namespace parlara {

namespace {
// The window deletes itself when closed, and QPointer then turns null, so the next
// ShowFolderProblems makes a new window instead of using a deleted one.
QPointer<FolderProblemsWindow> theWindow;
}

FolderProblemsWindow::FolderProblemsWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("frmErrors");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("OOPS - problems"));
    resize(560, 380);

    Label1 = new QLabel(
        tr("Sorry you're having to read this. This window lists problems Parlara  found with your "
           "network settings when it started. It will have tried it's best to reset things so they "
           "will still work, but they might not. You should take a look at the Network options as "
           "soon as you can."),
        this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName("Text1");
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setPlainText(app().StartupProblems);

    Command1 = new QPushButton(tr("Quit Parlara"), this);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton(tr("Continue"), this);
    Command2->setObjectName("Command2");
    // Enter presses the focused button, as in the menu; "Continue" has the focus.
    Command1->setAutoDefault(true);
    Command2->setAutoDefault(true);
    Command2->setFocus(Qt::OtherFocusReason);
    connect(Command1, &QPushButton::clicked, this, [] { ExitProgram(); });
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);

    // The first rule finds the window by the object name set at the start of the constructor, so
    // the two must change together.
    setStyleSheet(
        "QWidget#frmErrors { background: #fff7e0; } QLabel { font-size: 12pt; }"
        "QPlainTextEdit { font-size: 11pt; } QPushButton { font-size: 12pt; padding: 6px 18px; }");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Text1, 1);
    layout->addLayout(buttons);

    CentreOnScreen(this);
}

void FolderProblemsWindow::closeEvent(QCloseEvent* e) {
    // The base handler runs first, because the check below depends on whether the event is still
    // accepted afterwards.
    QWidget::closeEvent(e);
    // The menu it stood above is in use again (the window manager may leave none active).
    if (QWidget* menu = CurrentMainMenu(); e->isAccepted() && menu && menu->isVisible()) {
        menu->activateWindow();
    }
}

FolderProblemsWindow* ShowFolderProblems() {
    if (!theWindow) theWindow = new FolderProblemsWindow();
    // A reused window still holds the text of its last filling, so the text is set again on every
    // call.
    theWindow->Text1->setPlainText(app().StartupProblems);
    theWindow->show();
    RaiseFolderProblems();
    return theWindow;
}

// Does nothing when the window is closed or hidden, so a caller need not check first.
void RaiseFolderProblems() {
    // On top and in use: the keys go to it, not to the window it stands above.
    if (!theWindow || !theWindow->isVisible()) return;
    theWindow->raise();
    theWindow->activateWindow();
}

void ShowStartupProblems() {
    ShowFolderProblems();
}

}  // namespace parlara
