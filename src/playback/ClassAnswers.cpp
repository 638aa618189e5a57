// The teacher's answer, from the "Class recordings" window: the chosen row opens its answer
// window; a saved answer shows in its row.
#include <QDateTime>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <optional>

#include "playback/AnswerWindow.h"
#include "playback/ClassListenPanel.h"
#include "playback/ClassRecordingsWindow.h"

namespace parlara {

namespace {

// One answer window at a time. It stands alone: closing the list never takes a reply not yet
// saved with it.
QPointer<AnswerWindow> theAnswer;

// The row chosen in the table (the one the listening panel shows); -1 when none is.
int chosenRow(const QTableWidget* table) {
    return table->currentRow();
}

}  // namespace

void ClassRecordingsWindow::enableAnswer() {
    const int r = chosenRow(tblClass);
    // A recording a pupil is still making is never answered.
    cmdAnswer->setEnabled(r >= 0 && r < shown_.size() && !shown_.at(r).beingRecorded);
}

void ClassRecordingsWindow::answerChosen() {
    const int r = chosenRow(tblClass);
    if (r < 0 || r >= shown_.size() || shown_.at(r).beingRecorded) return;
    if (!rowStillThere(shown_.at(r))) return;
    const QString folder = shown_.at(r).folder;
    // The speakers go quiet for the reply (the microphone would hear them); Play goes on later.
    if (picListen->Playing() && !picListen->Paused()) picListen->PlayOrPause();
    // The same recording's window is brought forward; another's is closed first (it asks).
    if (theAnswer && theAnswer->folder() == folder) {
        theAnswer->raise();
        theAnswer->activateWindow();
        return;
    }
    if (theAnswer && !theAnswer->close()) return;
    theAnswer = new AnswerWindow(folder);
    connect(theAnswer, &AnswerWindow::answerSaved, this, &ClassRecordingsWindow::answerSaved);
    theAnswer->show();
    theAnswer->activateWindow();
}

void ClassRecordingsWindow::answerSaved(const QString& folder) {
    // As the list reads it: a note made blank and no reply is no answer.
    std::optional<QDateTime> shareNow;
    const bool answered = ReadClassRow(folder, &shareNow).answered;
    for (QList<ClassRow>* rows : {&rows_, &shown_}) {
        for (ClassRow& row : *rows) {
            if (row.folder == folder) row.answered = answered;
        }
    }
    for (int r = 0; r < shown_.size(); ++r) {
        if (shown_.at(r).folder != folder) continue;
        const int c = int(ClassColumn::Answered);
        if (QTableWidgetItem* item = tblClass->item(r, c)) {
            item->setText(ClassRowTexts(shown_.at(r)).at(c));
        }
    }
}

}  // namespace parlara
