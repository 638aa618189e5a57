#pragma once

#include <QList>
#include <QSet>
#include <QWidget>

#include "playback/ClassList.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace parlara {

class ClassListReader;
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
    QPushButton* cmdSaveVideos;
    QPushButton* cmdAnswer;
    QPushButton* cmdClose;
    ClassListenPanel* picListen;  // the chosen row heard, its typing read, ticked

    // Reads the saved speech folder again, on a worker (ClassListReader), and shows its rows as
    // they come.
    void Reload();
    // The worker is still reading rows.
    bool reading() const;
    // The rows shown, in the table's order.
    const QList<ClassRow>& shownRows() const { return shown_; }
    // The rows the teacher chose, in the table's order.
    QList<ClassRow> selectedRows() const;
    // Asked before acting on a row: false, with the teacher told why and the list read again,
    // when another computer deleted, renamed or replaced it meanwhile or records it now.
    bool rowStillThere(const ClassRow& row);

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void fillFilters();
    void showRows();
    void sortByHeading(int column);
    void addRows(const QList<ClassRow>& rows);
    void showCount();
    void saveVideos();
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
    ClassListReader* reader_;
    // What was chosen when the list was read again, until its rows are back.
    QSet<QString> keepChosen_;
    QString keepCurrent_;
};

QWidget* CreateClassRecordingsWindow();

}  // namespace parlara
