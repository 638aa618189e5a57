#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace parlara {

// Lists the problems the folder check found at start-up.
class FolderProblemsWindow : public QWidget {
    Q_OBJECT
  public:
    explicit FolderProblemsWindow(QWidget* parent = nullptr);

    QLabel* Label1;
    QPlainTextEdit* Text1;
    QPushButton* Command1;  // "Quit Parlara"
    QPushButton* Command2;  // "Continue"

  protected:
    void closeEvent(QCloseEvent* e) override;
};

// Shows the one errors window with the current problems, on top (made when there is none).
FolderProblemsWindow* ShowFolderProblems();
// Puts the errors window, when it is open, back on top of a window shown after it.
void RaiseFolderProblems();

}  // namespace parlara
