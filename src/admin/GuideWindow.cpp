#include "admin/GuideWindow.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "core/Files.h"
#include "core/Globals.h"
#include "core/Language.h"
#include "core/SystemSettings.h"
#include "ui/PictureButton.h"
#include "ui/WindowPlacement.h"

namespace parlara {

namespace {
QPointer<GuideWindow> theGuide;
// The guide is a few pages of text; anything larger is not it.
constexpr qint64 kGuideReadLimit = 1 << 20;
}  // namespace

QString TeachersGuidePath() {
    // The guide in Parlara's language when there is one ("teachers-guide.de.md"), else English.
    const QString translated =
        JoinPath(app().ApplicationFolder, "docs/teachers-guide." + LanguageInUse() + ".md");
    if (LanguageInUse() != "en" && QFileInfo(translated).isFile()) return translated;
    return JoinPath(app().ApplicationFolder, "docs/teachers-guide.md");
}

GuideWindow::GuideWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("frmGuide");
    setWindowTitle(tr("Parlara teacher's guide"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(700, 540);
    setStyleSheet("QWidget#frmGuide { background: #FFF8E1; }");

    txtGuide = new QTextBrowser(this);
    txtGuide->setObjectName("txtGuide");
    txtGuide->setOpenLinks(false);
    txtGuide->setStyleSheet("QTextBrowser { background: white; font-size: 11pt; }");
    QByteArray text;
    const QString path = TeachersGuidePath();
    if (ReadRegularFile(path, &text, kGuideReadLimit)) {
        // Its pictures are named from the guide's own folder.
        txtGuide->setSearchPaths({QFileInfo(path).absolutePath()});
        txtGuide->setMarkdown(QString::fromUtf8(text));
    } else {
        txtGuide->setPlainText(tr("The teacher's guide could not be found. It belongs in:\n%1\n"
                                  "Installing Parlara again puts it back.")
                                   .arg(path));
    }
    imgFinished = new PictureButton("imgFinished", "imgFinishedUP", "imgFinishedDOWN",
                                    tr("Close the guide"), this);
    connect(imgFinished, &PictureButton::clicked, this, &QWidget::close);

    // On this computer, which pointer file names the admin folder (the guide explains all three).
    lblPointerInUse = new QLabel(tr("On this computer: %1").arg(PointerInUseText()), this);
    lblPointerInUse->setObjectName("lblPointerInUse");
    lblPointerInUse->setWordWrap(true);
    lblPointerInUse->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(lblPointerInUse);
    layout->addWidget(txtGuide, 1);
    layout->addWidget(imgFinished, 0, Qt::AlignRight);
    CentreOnScreen(this);
}

void GuideWindow::keyPressEvent(QKeyEvent* e) {
    // A plain QWidget, unlike a QDialog, does not close on Escape by itself.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

GuideWindow* ShowTeachersGuide(QWidget* over) {
    // Transient for the window it was asked from: a window manager keeps the options window
    // (itself transient for the program's leader) above every ordinary window, and would keep
    // the guide, and the keys, beneath it. It goes with that window.
    QWidget* owner = over ? over->window() : nullptr;
    if (theGuide && theGuide->parentWidget() != owner) delete theGuide;
    if (!theGuide) {
        theGuide = new GuideWindow(owner);
        if (owner) {
            theGuide->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowCloseButtonHint);
            theGuide->move(CentredWithin(owner->frameGeometry(), theGuide->size()).topLeft());
        }
    }
    theGuide->show();
    theGuide->raise();
    theGuide->activateWindow();
    return theGuide;
}

}  // namespace parlara
