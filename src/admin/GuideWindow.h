#pragma once

#include <QString>
#include <QWidget>

class QKeyEvent;
class QLabel;
class QTextBrowser;

namespace parlara {

class PictureButton;

// Where the teacher's guide lies: "docs/teachers-guide.md" in the application folder.
QString TeachersGuidePath();

// The teacher's guide, shown in a window of its own: setting up, network folders, picture sets,
// where recordings live and what to do when a drive is missing.
class GuideWindow : public QWidget {
    Q_OBJECT
  public:
    explicit GuideWindow(QWidget* parent = nullptr);

    QLabel* lblPointerInUse;
    QTextBrowser* txtGuide;
    PictureButton* imgFinished;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// Shows the one guide window (made when there is none), on top of the window of `over` and
// transient for it.
GuideWindow* ShowTeachersGuide(QWidget* over = nullptr);

}  // namespace parlara
