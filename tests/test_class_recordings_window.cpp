// The "Class recordings" window driven through its controls by object name, by keys alone: a
// small class sorted, filtered and found by name; opened from the options window.
#include <sys/time.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "admin/OptionsWindow.h"
#include "core/Dialogs.h"
#include "core/Globals.h"
#include "core/RecordingFolder.h"
#include "playback/ClassRecordingsWindow.h"
#include "support/TestEnv.h"
#include "support/VideoFixtures.h"
#include "ui/Screens.h"

using namespace parlara;
using namespace parlara::test;

namespace {

// Sets access and modification time alike, to the whole second, through utimes. The file must
// already exist. A failed QVERIFY returns only from this helper, so the test is marked failed but
// its caller runs on.
void setTime(const QString& path, const QDateTime& when) {
    const timeval times[2] = {{when.toSecsSinceEpoch(), 0}, {when.toSecsSinceEpoch(), 0}};
    QVERIFY(::utimes(QFile::encodeName(path).constData(), times) == 0);
}

// Reads the cells from top to bottom, so one comparison checks both which rows are listed and
// their order. Hidden rows would be counted too, and every cell read must hold an item.
QStringList column(const QTableWidget* table, int c) {
    QStringList texts;
    for (int r = 0; r < table->rowCount(); ++r) texts << table->item(r, c)->text();
    return texts;
}

template <typename T>
T* child(QWidget* w, const char* name) {
    // The search goes through nested children by object name and type. A missing control gives
    // null after the warning, and most callers use the result at once.
    T* found = w->findChild<T*>(name);
    if (!found) qWarning("no %s", name);
    return found;
}

}  // namespace

// Qt Test runs init before and cleanup after each private slot, so every test starts with the same
// three recordings in a fresh folder. The helpers above the slots are not run as tests.
class TestClassRecordingsWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TempAppFolder> app_;
    QString speech_;

    // The time goes onto the WAV file, so it can be set only after makeRecording has written it.
    // An empty set writes no note, which the window lists as "unknown".
    void story(const QString& name, double seconds, const QString& set, const QDateTime& made) {
        const QString folder = makeRecording(speech_, name, seconds, {"-r", "8000", "-c", "1"});
        writePlainPicture(folder + "/picture01.jpg", Qt::green, {32, 24});
        if (!set.isEmpty()) QVERIFY(WritePictureSetNote(folder, set));
        setTime(folder + "/" + name + ".wav", made);
    }

    std::unique_ptr<QWidget> open() {
        std::unique_ptr<ClassRecordingsWindow> w(
            static_cast<ClassRecordingsWindow*>(CreateClassRecordingsWindow()));
        // The unique_ptr owns the window. Deleting on close would free it a second time, and
        // keysAlone still asks isVisible() after Escape has closed it.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get())) qWarning("window not active");
        // The rows are read while events are processed, so the table can be compared only once
        // reading() is false.
        if (!QTest::qWaitFor([&] { return !w->reading(); })) qWarning("rows not read");
        return w;
    }

  private slots:
    // The three recordings give a different order for each sort: Ann, Lea, Tom by name; Lea, Ann,
    // Tom by length; Lea, Tom, Ann by time made. A sort by the wrong column therefore shows.
    void init() {
        app_ = std::make_unique<TempAppFolder>();
        speech_ = app_->path() + "/class speech";
        opts().SavedSpeechFolder = speech_;
        story("Tom", 3, "Zoo", QDateTime(QDate(2027, 1, 4), QTime(9, 0)));
        story("Ann", 2, "Park", QDateTime(QDate(2027, 1, 4), QTime(9, 30)));
        story("Lea", 1, {}, QDateTime(QDate(2027, 1, 3), QTime(11, 0)));
    }
    void cleanup() { app_.reset(); }

    void listsTheClass() {
        auto w = open();
        auto* table = child<QTableWidget>(w.get(), "tblClass");
        QCOMPARE(w->windowTitle(), QString("Class recordings"));
        QCOMPARE(table->columnCount(), 8);
        QCOMPARE(column(table, 0), (QStringList{"Ann", "Lea", "Tom"}));
        QCOMPARE(column(table, 3), (QStringList{"Park", "unknown", "Zoo"}));
        QCOMPARE(column(table, 2), (QStringList{"0:02", "0:01", "0:03"}));
        QCOMPARE(child<QLabel>(w.get(), "lblCount")->text(), QString("3 recording(s) shown of 3"));
        // The find box has the keys first.
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(w.get(), "txtFind"));
    }

    // Everything by keys alone: type to find, Tab to the filters and the sort, arrows to choose.
    void keysAlone() {
        auto w = open();
        auto* table = child<QTableWidget>(w.get(), "tblClass");
        // Keys go to whichever widget has the focus, not to a named control, so the focus order is
        // tested along with the filters.
        QTest::keyClicks(QApplication::focusWidget(), "a");
        QCOMPARE(column(table, 0), (QStringList{"Ann", "Lea"}));  // "a" anywhere in the name
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QCOMPARE(column(table, 0), (QStringList{"Ann", "Lea", "Tom"}));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // picture set
        QCOMPARE(QApplication::focusWidget(), child<QComboBox>(w.get(), "cboSet"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // Park
        QCOMPARE(column(table, 0), (QStringList{"Ann"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // unknown, after the sets
        QCOMPARE(column(table, 0), (QStringList{"Lea"}));
        // Home returns to the first entry, which lifts the filter; otherwise the day filter would
        // start from Lea alone.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);  // all again

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // day, newest first
        QCOMPARE(QApplication::focusWidget(), child<QComboBox>(w.get(), "cboDay"));
        // The first day is 4 January, when Ann and Tom were made. Lea, made on the 3rd, drops out.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(column(table, 0), (QStringList{"Ann", "Tom"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // sort by
        QCOMPARE(QApplication::focusWidget(), child<QComboBox>(w.get(), "cboSortBy"));
        // Oldest first: Lea on 3 January at 11:00, Tom on the 4th at 9:00, Ann at 9:30.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // made
        QCOMPARE(column(table, 0), (QStringList{"Lea", "Tom", "Ann"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child<QCheckBox>(w.get(), "chkReverse"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(column(table, 0), (QStringList{"Ann", "Tom", "Lea"}));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), table);
        QCOMPARE(table->currentRow(), 0);  // the first row at once
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(table->currentRow(), 1);
        QCOMPARE(table->selectedItems().value(0)->text(), QString("Tom"));
        // On through the listening panel (its buttons that cannot act yet passed over) and Answer
        // to Close.
        for (const char* name : {"cmdPlay", "sldSpeed", "txtTyping", "chkHeard", "cmdSaveVideos",
                                 "cmdAnswer", "cmdClose"}) {
            // Each Tab starts where the last one ended, so an extra or missing stop fails at the
            // first name that differs.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString(name));
        }
        QTest::keyClick(w.get(), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }

    // A heading clicked sorts by its column; clicked again, the other way round.
    void headingsSort() {
        auto w = open();
        auto* table = child<QTableWidget>(w.get(), "tblClass");
        auto* header = table->horizontalHeader();
        // The x position is five pixels inside the third column, in viewport coordinates, because
        // the click is sent to the header's viewport.
        const QPoint length(header->sectionViewportPosition(2) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, length);
        QCOMPARE(column(table, 0), (QStringList{"Lea", "Ann", "Tom"}));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, length);
        QCOMPARE(column(table, 0), (QStringList{"Tom", "Ann", "Lea"}));
        // Heading clicks and the sort controls share one state: the box names the clicked column
        // and the second click ticks the reverse box.
        QCOMPARE(child<QComboBox>(w.get(), "cboSortBy")->currentText(), QString("Length"));
        QVERIFY(child<QCheckBox>(w.get(), "chkReverse")->isChecked());
    }

    // The chosen recording stays chosen, and current, wherever another order puts it.
    void choiceFollowsTheRecording() {
        auto w = open();
        auto* table = child<QTableWidget>(w.get(), "tblClass");
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Down);  // Tom, last by name
        // As many selected cells as there are columns means one whole row is chosen.
        QCOMPARE(table->selectedItems().size(), kClassColumns);
        QCOMPARE(table->selectedItems().value(0)->text(), QString("Tom"));
        // Reversing moves Tom from row 2 to row 0; the current row and the selection must both
        // move with him.
        child<QCheckBox>(w.get(), "chkReverse")->click();
        QCOMPARE(column(table, 0), (QStringList{"Tom", "Lea", "Ann"}));
        QCOMPARE(table->currentRow(), 0);
        QCOMPARE(table->selectedItems().size(), kClassColumns);
        QCOMPARE(table->selectedItems().value(0)->text(), QString("Tom"));
    }

    // Asked before the teacher acts on a row that another computer removed meanwhile.
    void aRowGoneMeanwhile() {
        auto w = open();
        auto* window = static_cast<ClassRecordingsWindow*>(w.get());
        // A copy, so it still describes Lea after her folder is gone and the list has been read
        // again. Row 1 is hers in name order.
        const ClassRow lea = window->shownRows().at(1);
        QVERIFY(window->rowStillThere(lea));
        QVERIFY(QDir(lea.folder).removeRecursively());
        // Must exist before the next check, which shows the message that d collects.
        ScopedDialogs d;
        QVERIFY(!window->rowStillThere(lea));
        QCOMPARE(d->texts(), QStringList{"\"Lea\" is no longer in the saved speech folder: it may "
                                         "have been deleted or renamed on another computer.\n\n"
                                         "The list is read again."});
        // The list is read again in the background after the message, so the comparison is retried
        // until Lea has gone.
        QTRY_COMPARE(column(child<QTableWidget>(w.get(), "tblClass"), 0),
                     (QStringList{"Ann", "Tom"}));
    }

    void openedFromTheOptions() {
        // A QPointer turns null when its window is destroyed, so the check after the click proves
        // that the factory ran and the window still lives.
        QPointer<QWidget> opened;
        // Registered before the button is pressed, so the options window gets its screen from here
        // and the test keeps a handle on it.
        SetScreenFactory("frmClassRecordings", [&] {
            opened = CreateClassRecordingsWindow();
            return opened.data();
        });
        OptionsWindow options;
        options.show();
        auto* button = child<QPushButton>(&options, "cmdClassRecordings");
        QCOMPARE(button->text(), QString("Class recordings"));
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(opened);
        QVERIFY(opened->isVisible());
        QTRY_COMPARE(column(child<QTableWidget>(opened, "tblClass"), 0),
                     (QStringList{"Ann", "Lea", "Tom"}));
        delete opened.data();
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc file is included because
// the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestClassRecordingsWindow)
#include "test_class_recordings_window.moc"
