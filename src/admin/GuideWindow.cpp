#include "admin/GuideWindow.h"

#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "core/Files.h"
#include "core/Globals.h"
#include "ui/PictureButton.h"
#include "ui/WindowPlacement.h"

namespace parlara {

namespace {
QPointer<GuideWindow> theGuide;
// The guide is a few pages of text; anything larger is not it.
constexpr qint64 kGuideReadLimit = 1 << 20;
}  // namespace

QString TeachersGuidePath() {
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
        txtGuide->setMarkdown(QString::fromUtf8(text));
    } else {
        txtGuide->setPlainText(tr("The teacher's guide could not be found. It belongs in:\n%1\n"
                                  "Installing Parlara again puts it back.")
                                   .arg(path));
    }
    imgFinished = new PictureButton("imgFinished", "imgFinishedUP", "imgFinishedDOWN",
                                    tr("Close the guide"), this);
    connect(imgFinished, &PictureButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(txtGuide, 1);
    layout->addWidget(imgFinished, 0, Qt::AlignRight);
    CentreOnScreen(this);
}

void GuideWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

GuideWindow* ShowTeachersGuide() {
    if (!theGuide) theGuide = new GuideWindow();
    theGuide->show();
    theGuide->raise();
    theGuide->activateWindow();
    return theGuide;
}

}  // namespace parlara
