#pragma once

#include <QList>
#include <QWidget>

#include "playback/ClassList.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace parlara {

class ClassListenPanel;

// "Class recordings" (teachers): every recording of the saved speech folder in one table, sorted
// by any column, filtered by picture set and by day, found by name as the teacher types; keys
// alone reach every control. The rows are ClassList's; the window only shows them.
class ClassRecordingsWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ClassRecordingsWindow(QWidget* parent = nullptr);

    QLineEdit* txtFind;
    QComboBox* cboSet;
    QComboBox* cboDay;
    QComboBox* cboSortBy;
    QCheckBox* chkReverse;
    QTableWidget* tblClass;
    QLabel* lblCount;
    QPushButton* cmdAnswer;
    QPushButton* cmdClose;
    ClassListenPanel* picListen;  // the chosen row heard, its typing read, ticked

    // Reads the saved speech folder again and shows its rows.
    void Reload();
    // The rows shown, in the table's order.
    const QList<ClassRow>& shownRows() const { return shown_; }

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void fillFilters();
    void showRows();
    void sortByHeading(int column);
    // The teacher's answer to the chosen row (ClassAnswers.cpp).
    void answerChosen();
    void answerSaved(const QString& folder);
    void enableAnswer();
    // The listening panel shows the current row; `play`: and plays it.
    void showChosen(bool play = false);
    void stepRow(int step);
    void noteHeard(const QString& folder, bool heard);

    QList<ClassRow> rows_;
    QList<ClassRow> shown_;
};

QWidget* CreateClassRecordingsWindow();

}  // namespace parlara
