#include "playback/ClassRecordingsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <algorithm>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "playback/ClassListReader.h"
#include "playback/ClassListenPanel.h"
#include "playback/ClassRowCheck.h"
#include "playback/ClassVideos.h"
#include "ui/WindowPlacement.h"

namespace parlara {

namespace {

// The label sits at the left of its field; a longer language's label takes the room it needs
// from the field, up to a third of it (the rest FitText makes smaller).
QLabel* labelFor(QWidget* buddy, const QString& text, const QRect& where, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    const int needed = label->fontMetrics().horizontalAdvance(text) + 2;
    const int extra = std::clamp(needed - where.width(), 0, buddy->width() / 3);
    label->setGeometry(where.adjusted(0, 0, extra, 0));
    buddy->setGeometry(buddy->geometry().adjusted(extra, 0, 0, 0));
    return label;
}

// A row's recording: its folder, and its sound's time and length (another recording put under the
// same name later has others).
QString recordingOf(const ClassRow& row) {
    return QString("%1\n%2\n%3")
        .arg(row.folder)
        .arg(row.made.toMSecsSinceEpoch())
        .arg(row.lengthMs);
}

}  // namespace

ClassRecordingsWindow::ClassRecordingsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), reader_(new ClassListReader(this)) {
    setObjectName("frmClassRecordings");
    setWindowTitle(tr("Class recordings"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Fits the 800 x 600 screen too.
    setFixedSize(780, 560);
    QFont big = font();
    big.setPointSize(12);
    setFont(big);

    txtFind = new QLineEdit(this);
    txtFind->setObjectName("txtFind");
    txtFind->setGeometry(90, 12, 240, 30);
    //: Shown in the empty search field, which is narrow: keep it short.
    txtFind->setPlaceholderText(tr("Type part of a name"));
    txtFind->setClearButtonEnabled(true);
    labelFor(txtFind, tr("&Find:"), {12, 12, 78, 30}, this);

    cboSet = new QComboBox(this);
    cboSet->setObjectName("cboSet");
    cboSet->setGeometry(435, 12, 333, 30);
    labelFor(cboSet, tr("Picture &set:"), {340, 12, 95, 30}, this);

    cboDay = new QComboBox(this);
    cboDay->setObjectName("cboDay");
    cboDay->setGeometry(90, 50, 240, 30);
    labelFor(cboDay, tr("&Day:"), {12, 50, 78, 30}, this);

    cboSortBy = new QComboBox(this);
    cboSortBy->setObjectName("cboSortBy");
    cboSortBy->setGeometry(435, 50, 165, 30);
    cboSortBy->addItems(ClassColumnHeadings());
    labelFor(cboSortBy, tr("S&ort by:"), {340, 50, 95, 30}, this);
    chkReverse = new QCheckBox(tr("&Reverse order"), this);
    chkReverse->setObjectName("chkReverse");
    chkReverse->setGeometry(610, 50, 158, 30);

    tblClass = new QTableWidget(0, kClassColumns, this);
    tblClass->setObjectName("tblClass");
    tblClass->setGeometry(12, 90, 756, 176);
    tblClass->setHorizontalHeaderLabels(ClassColumnHeadings());
    tblClass->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblClass->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows for a batch of videos: Shift or Ctrl with the arrows and Space, or Ctrl+A.
    tblClass->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tblClass->setTabKeyNavigation(false);
    tblClass->verticalHeader()->hide();
    // The names and sets take the room the other columns leave.
    tblClass->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tblClass->horizontalHeader()->setSectionResizeMode(int(ClassColumn::Name),
                                                       QHeaderView::Stretch);
    tblClass->horizontalHeader()->setSectionResizeMode(int(ClassColumn::PictureSet),
                                                       QHeaderView::Stretch);
    tblClass->setAccessibleName(tr("Class recordings"));

    lblCount = new QLabel(this);
    lblCount->setObjectName("lblCount");
    lblCount->setGeometry(12, 506, 290, 50);  // two lines while the list is read
    lblCount->setWordWrap(true);

    cmdSaveVideos = new QPushButton(tr("Save as &video"), this);
    cmdSaveVideos->setObjectName("cmdSaveVideos");
    cmdSaveVideos->setGeometry(312, 512, 176, 34);
    cmdSaveVideos->setToolTip(tr("Make a video of each chosen recording to share with families"));

    cmdAnswer = new QPushButton(tr("&Answer..."), this);
    cmdAnswer->setObjectName("cmdAnswer");
    cmdAnswer->setGeometry(498, 512, 130, 34);

    cmdClose = new QPushButton(tr("&Close"), this);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setGeometry(638, 512, 130, 34);

    picListen = new ClassListenPanel(this);
    picListen->move(12, 272);
    connect(tblClass, &QTableWidget::currentCellChanged, this, [this] { showChosen(); });
    // A click, Enter or a double click chooses the row and plays it; the arrows only show it,
    // so that going down the list does not sound every recording passed.
    // A click with Ctrl or Shift adds to the rows chosen for videos: it only shows the row.
    connect(tblClass, &QTableWidget::cellClicked, this, [this] {
        showChosen(
            !(QGuiApplication::keyboardModifiers() & (Qt::ControlModifier | Qt::ShiftModifier)));
    });
    connect(tblClass, &QTableWidget::cellActivated, this, [this] { showChosen(true); });
    connect(picListen, &ClassListenPanel::stepRow, this, &ClassRecordingsWindow::stepRow);
    connect(picListen, &ClassListenPanel::heardChanged, this, &ClassRecordingsWindow::noteHeard);

    connect(txtFind, &QLineEdit::textChanged, this, &ClassRecordingsWindow::showRows);
    connect(cboSet, &QComboBox::currentIndexChanged, this, &ClassRecordingsWindow::showRows);
    connect(cboDay, &QComboBox::currentIndexChanged, this, &ClassRecordingsWindow::showRows);
    connect(cboSortBy, &QComboBox::currentIndexChanged, this, &ClassRecordingsWindow::showRows);
    connect(chkReverse, &QCheckBox::toggled, this, &ClassRecordingsWindow::showRows);
    connect(tblClass->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &ClassRecordingsWindow::sortByHeading);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdSaveVideos, &QPushButton::clicked, this, &ClassRecordingsWindow::saveVideos);
    connect(reader_, &ClassListReader::rowsRead, this, &ClassRecordingsWindow::addRows);
    connect(reader_, &ClassListReader::finished, this, [this] {
        keepChosen_.clear();
        keepCurrent_.clear();
        showCount();
    });
    connect(cmdAnswer, &QPushButton::clicked, this, &ClassRecordingsWindow::answerChosen);
    connect(tblClass, &QTableWidget::currentCellChanged, this,
            &ClassRecordingsWindow::enableAnswer);
    const QList<QWidget*> order =
        QList<QWidget*>{txtFind, cboSet, cboDay, cboSortBy, chkReverse, tblClass}
        << picListen->TabOrder() << cmdSaveVideos << cmdAnswer << cmdClose;
    for (int i = 1; i < order.size(); ++i) setTabOrder(order.at(i - 1), order.at(i));

    Reload();
    CentreOnScreen(this);
    txtFind->setFocus();
}

void ClassRecordingsWindow::Reload() {
    // Chosen again as the rows come back.
    keepChosen_.clear();
    for (const ClassRow& row : selectedRows()) keepChosen_.insert(recordingOf(row));
    const int currentRow = tblClass->currentRow();
    keepCurrent_ = currentRow >= 0 && currentRow < shown_.size()
                       ? recordingOf(shown_.at(currentRow))
                       : QString();
    rows_.clear();
    reader_->start(opts().SavedSpeechFolder);
    fillFilters();
    showRows();
}

bool ClassRecordingsWindow::reading() const {
    return reader_->reading();
}

void ClassRecordingsWindow::addRows(const QList<ClassRow>& rows) {
    rows_ += rows;
    fillFilters();
    showRows();
}

void ClassRecordingsWindow::fillFilters() {
    // The rows come in batches: a filter chosen meanwhile stays chosen.
    const QSignalBlocker setBlock(cboSet), dayBlock(cboDay);
    const QVariant set = cboSet->currentData(), day = cboDay->currentData();
    cboSet->clear();
    cboSet->addItem(tr("All picture sets"));
    for (const QString& name : ClassPictureSets(rows_)) {
        cboSet->addItem(name.isEmpty() ? tr("unknown") : name, name);
    }
    cboSet->setCurrentIndex(std::max(0, set.isValid() ? cboSet->findData(set) : 0));
    cboDay->clear();
    cboDay->addItem(tr("All days"));
    for (const QDate& date : ClassDays(rows_)) {
        cboDay->addItem(QLocale().toString(date, QLocale::ShortFormat), date);
    }
    cboDay->setCurrentIndex(std::max(0, day.isValid() ? cboDay->findData(day) : 0));
}

void ClassRecordingsWindow::showRows() {
    ClassFilter filter;
    if (cboSet->currentIndex() > 0) filter.pictureSet = cboSet->currentData().toString();
    if (cboDay->currentIndex() > 0) filter.day = cboDay->currentData().toDate();
    filter.find = txtFind->text();
    // The chosen rows stay chosen by their recording, wherever sorting or new rows put them.
    QSet<QString> chosen = keepChosen_;
    for (const ClassRow& row : selectedRows()) chosen.insert(recordingOf(row));
    const int currentRow = tblClass->currentRow();
    const QString current = currentRow >= 0 && currentRow < shown_.size()
                                ? recordingOf(shown_.at(currentRow))
                                : keepCurrent_;
    shown_ = FilterClassRows(rows_, filter);
    SortClassRows(shown_, static_cast<ClassColumn>(std::max(0, cboSortBy->currentIndex())),
                  !chkReverse->isChecked());
    QItemSelectionModel* selection = tblClass->selectionModel();
    const QSignalBlocker block(selection);
    selection->clear();
    tblClass->setRowCount(int(shown_.size()));
    for (int r = 0; r < shown_.size(); ++r) {
        const QStringList texts = ClassRowTexts(shown_.at(r));
        for (int c = 0; c < texts.size(); ++c) {
            auto* item = new QTableWidgetItem(texts.at(c));
            item->setToolTip(texts.at(c));  // a long name or set is cut short in its cell
            if (shown_.at(r).beingRecorded) item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
            tblClass->setItem(r, c, item);
        }
        const QModelIndex index = tblClass->model()->index(r, 0);
        const QString recording = recordingOf(shown_.at(r));
        if (recording == current) {
            selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        }
        if (chosen.contains(recording)) {
            selection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    tblClass->viewport()->update();
    showCount();
    enableAnswer();
    showChosen();
}

void ClassRecordingsWindow::showCount() {
    const int shown = int(shown_.size());
    if (reader_->reading()) {
        //: The list is still being read (from a network share, say): more rows are coming.
        lblCount->setText(tr("%n recording(s) shown of %1 so far; still reading...", nullptr, shown)
                              .arg(rows_.size()));
        return;
    }
    //: %n recordings are shown, out of the %1 of the class (the others are filtered out).
    lblCount->setText(tr("%n recording(s) shown of %1", nullptr, shown).arg(rows_.size()));
}

QList<ClassRow> ClassRecordingsWindow::selectedRows() const {
    QList<int> chosen;
    for (const QModelIndex& index : tblClass->selectionModel()->selectedRows()) {
        if (index.row() < shown_.size()) chosen << index.row();
    }
    std::sort(chosen.begin(), chosen.end());
    QList<ClassRow> rows;
    for (const int r : chosen) rows << shown_.at(r);
    return rows;
}

bool ClassRecordingsWindow::rowStillThere(const ClassRow& row) {
    const RowCheck check = CheckClassRow(row);
    if (check == RowCheck::Same) return true;
    dialogs().messageBox(this, tr("Class recordings"),
                         RowCheckProblem(row, check) + "\n\n" + tr("The list is read again."),
                         MsgIcon::Exclamation, MsgButtons::Ok);
    Reload();
    return false;
}

void ClassRecordingsWindow::saveVideos() {
    if (SaveClassVideos(selectedRows(), this)) Reload();
}

void ClassRecordingsWindow::showChosen(bool play) {
    const int r = tblClass->currentRow();
    if (r < 0 || r >= shown_.size()) {
        picListen->ShowRecording({}, false);
        return;
    }
    // Another computer may have deleted or replaced it since it was listed.
    if (play && !rowStillThere(shown_.at(r))) return;
    picListen->ShowRecording(shown_.at(r).folder, shown_.at(r).beingRecorded);
    if (play && !shown_.at(r).beingRecorded) picListen->Play();
}

void ClassRecordingsWindow::stepRow(int step) {
    const auto to = NeighbourRecording(shown_, tblClass->currentRow(), step);
    if (!to) return;
    tblClass->setCurrentCell(*to, 0);
    showChosen(true);
}

void ClassRecordingsWindow::noteHeard(const QString& folder, bool heard) {
    NoteHeard(rows_, folder, heard);
    if (!NoteHeard(shown_, folder, heard)) return;
    // The cell follows at once; the row keeps its place until the list is sorted again.
    for (int r = 0; r < shown_.size(); ++r) {
        if (shown_.at(r).folder != folder) continue;
        const QString text = ClassRowTexts(shown_.at(r)).at(int(ClassColumn::Heard));
        if (QTableWidgetItem* item = tblClass->item(r, int(ClassColumn::Heard)))
            item->setText(text);
    }
}

void ClassRecordingsWindow::sortByHeading(int column) {
    // The heading sorted by already: the other way round.
    if (cboSortBy->currentIndex() == column) {
        chkReverse->toggle();
    } else {
        const QSignalBlocker block(chkReverse);
        chkReverse->setChecked(false);
        cboSortBy->setCurrentIndex(column);
    }
}

void ClassRecordingsWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

QWidget* CreateClassRecordingsWindow() {
    return new ClassRecordingsWindow();
}

}  // namespace parlara
