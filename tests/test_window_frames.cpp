// Boxes on a desktop's window manager: every box the program's real dialog seam shows belongs
// to a window (transient for it, so the window manager keeps it above and centres it there),
// is modal, centred over that window and offers no minimise or maximise; also when the caller
// named no parent. Pupil windows never get minimise or maximise either.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "support/TestEnv.h"
#include "ui/WindowFrames.h"

using namespace parlara;

namespace {

struct SeenBox {
    bool shown = false;
    bool transientForOwner = false;
    bool modal = false;
    bool minMax = true;
    QPoint centre;
};

using Show = std::function<void(QWidget* parent)>;

}  // namespace

Q_DECLARE_METATYPE(Show)

class TestWindowFrames : public QObject {
    Q_OBJECT

  private slots:
    void boxesBelongToTheirWindow_data() {
        QTest::addColumn<Show>("show");
        QTest::addColumn<bool>("named");
        const Show plain = [](QWidget* parent) {
            dialogs().messageBox(parent, "Parlara", "A plain box", MsgIcon::Exclamation,
                                 MsgButtons::Ok);
        };
        const Show own = [](QWidget* parent) {
            dialogs().myMessageBox(parent, "Stop recording?", "Really?", true, true, false);
        };
        const Show dialog = [](QWidget* parent) {
            QDialog naming(parent);
            naming.resize(300, 180);
            dialogs().execDialog(&naming);
        };
        for (const bool named : {true, false}) {
            const char* how = named ? "parent named" : "no parent named";
            QTest::newRow(qPrintable(QString("plain box, %1").arg(how))) << plain << named;
            QTest::newRow(qPrintable(QString("own box, %1").arg(how))) << own << named;
            QTest::newRow(qPrintable(QString("dialog, %1").arg(how))) << dialog << named;
        }
    }

    void boxesBelongToTheirWindow() {
        QFETCH(Show, show);
        QFETCH(bool, named);
        test::TempAppFolder folder;
        opts().KbdSupport = true;
        QWidget window;
        window.setWindowTitle("owner");
        window.setGeometry(120, 90, 700, 500);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);

        SeenBox seen;
        QTimer::singleShot(300, [&] {
            QPointer<QWidget> box = QApplication::activeModalWidget();
            if (!box) return;
            seen.shown = true;
            seen.transientForOwner =
                box->windowHandle() &&
                box->windowHandle()->transientParent() == window.windowHandle();
            seen.modal = box->isModal() || box->windowModality() != Qt::NonModal;
            seen.minMax =
                box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
            seen.centre = box->frameGeometry().center();
            // Answers: Y for the own box, Escape or accept for the others.
            if (auto* d = qobject_cast<QDialog*>(box.data());
                d && d->objectName() != "frmMessageBox") {
                d->accept();
            } else {
                QTest::keyClick(box, Qt::Key_Y);
            }
        });
        show(named ? &window : nullptr);
        QVERIFY(seen.shown);
        QVERIFY(seen.transientForOwner);
        QVERIFY(seen.modal);
        QVERIFY(!seen.minMax);
        const QPoint off = seen.centre - window.frameGeometry().center();
        QVERIFY2(off.manhattanLength() <= 4,
                 qPrintable(QString("%1, %2").arg(off.x()).arg(off.y())));
    }

    // Movable or not, a pupil window offers neither minimise nor maximise.
    void pupilWindowsCannotBeLost() {
        for (const bool caption : {true, false}) {
            QWidget w;
            SetPupilWindowFrame(&w, caption);
            QVERIFY(
                !(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QCOMPARE(w.windowFlags().testFlag(Qt::FramelessWindowHint), !caption);
        }
    }
};

QTEST_MAIN(TestWindowFrames)
#include "test_window_frames.moc"
