// The program's windows as a native Wayland client (Qt's wayland platform) of a private headless
// GNOME Shell (tests/support/gnome_wayland.sh), which says where it put them and moves the
// pointer and presses keys for the test. Every box through the dialog seam opens over its
// window, transient for it, modal (the window behind takes no click) and without Qt's title bar
// (whose minimise and maximise a program cannot take away on Wayland); the naming window keeps
// what is typed into it; pupil windows have no title bar and move by a drag on their background
// when they may move, and stay put when they may not. Skipped with the reason where GNOME Shell
// or Qt's wayland platform is not installed.
#include <QApplication>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDialog>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>

#include "admin/OptionsWindow.h"
#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Globals.h"
#include "playback/PlayerWindow.h"
#include "playback/TranscriptionWindow.h"
#include "recording/MicrophoneCheckWindow.h"
#include "recording/NamingWindow.h"
#include "recording/RecordingWindow.h"
#include "support/DesktopRig.h"
#include "support/TestEnv.h"
#include "support/Windows.h"
#include "ui/MainMenu.h"

using namespace parlara;

namespace {

// What the Shell answers (see tests/support/gnome-rig/extension.js).
QJsonValue shell(const QString& code) {
    QDBusInterface rig("org.parlara.Rig", "/org/parlara/Rig", "org.parlara.Rig",
                       QDBusConnection::sessionBus());
    const QDBusReply<QString> reply = rig.call("Eval", code);
    return QJsonDocument::fromJson(("[" + reply.value() + "]").toUtf8()).array().at(0);
}

// The compositor's frame of the shown window of that title (empty when there is none).
QRect placed(const QString& title) {
    for (const QJsonValue& w : shell("windows()").toArray()) {
        const QJsonObject o = w.toObject();
        if (o["title"].toString() == title && !o["hidden"].toBool()) {
            return QRect(o["x"].toInt(), o["y"].toInt(), o["width"].toInt(), o["height"].toInt());
        }
    }
    return {};
}

QString transientFor(const QString& title) {
    for (const QJsonValue& w : shell("windows()").toArray()) {
        if (w["title"].toString() == title) return w["transientFor"].toString();
    }
    return {};
}

QRect waitPlaced(const QString& title) {
    QRect r;
    for (int i = 0; i < 50 && (r = placed(title)).isEmpty(); ++i) QTest::qWait(100);
    QTest::qWait(300);  // the first frame's size settles
    return placed(title);
}

void pointerTo(QPoint p) {
    shell(QString("move(%1, %2)").arg(p.x()).arg(p.y()));
    QTest::qWait(50);
}

void click(QPoint p) {
    pointerTo(p);
    shell("button(true)");
    QTest::qWait(50);
    shell("button(false)");
    QTest::qWait(300);
}

void drag(QPoint from, QPoint by) {
    pointerTo(from);
    shell("button(true)");
    QTest::qWait(150);
    for (int step = 1; step <= 8; ++step) pointerTo(from + by * step / 8);
    QTest::qWait(150);
    shell("button(false)");
    QTest::qWait(400);
}

void typeText(const QString& text) {
    for (const QChar c : text) {
        shell(QString("key(%1)").arg(c.unicode()));
        QTest::qWait(30);
    }
}

// Keeps a screenshot of the whole screen in $SHOTS when it is set.
void shot(const QString& name) {
    if (qEnvironmentVariableIsEmpty("SHOTS")) return;
    const QString path = qEnvironmentVariable("SHOTS") + "/" + name + ".png";
    QFile::remove(path);
    shell(QString("shot('%1')").arg(path));
    for (int i = 0; i < 30 && !QFile::exists(path); ++i) QTest::qWait(100);
}

// Neither Qt's title bar nor its minimise or maximise.
bool frameless(QWidget* w) {
    return w->windowHandle() && w->windowHandle()->frameMargins().isNull() &&
           (w->windowFlags() & Qt::FramelessWindowHint) &&
           !(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

// A point of the window's own background or of a picture on it, away from its edges.
QPoint background(QWidget* w) {
    for (int y = 40; y < w->height() - 40; y += 10) {
        for (int x = 40; x < w->width() - 40; x += 10) {
            QWidget* at = w->childAt(x, y);
            if (!at || (at->metaObject() == &QLabel::staticMetaObject && at->children().isEmpty()))
                return {x, y};
        }
    }
    return {};
}

class PressCounter : public QObject {
  public:
    int presses = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) ++presses;
        return false;
    }
};

using MakeWindow = std::function<QWidget*()>;
// Shows a box over `owner` and returns once it is answered.
using OpenBox = std::function<void(QWidget* owner)>;

}  // namespace

Q_DECLARE_METATYPE(MakeWindow)
Q_DECLARE_METATYPE(OpenBox)

class TestWaylandWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempAppFolder> folder_;

  private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QString("wayland"));
        folder_ = std::make_unique<test::TempAppFolder>();
        ScopedDialogs seam;  // the first start's notices
        parlara::main();
        test::closeAllWindows();
    }
    void cleanup() { test::closeAllWindows(); }

    void boxesOpenOverTheirWindow_data() {
        QTest::addColumn<MakeWindow>("make");
        QTest::addColumn<OpenBox>("open");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("inside");
        const MakeWindow recording = [] { return CreateRecordingWindow(); };
        const MakeWindow small = [] {
            auto* w = new NamingWindow;
            w->setAttribute(Qt::WA_DeleteOnClose);
            return w;
        };
        QTest::newRow("own box") << recording << OpenBox([](QWidget* owner) {
            MyMessageBox("Stop recording?", "Do you want to stop?", true, true, false, owner);
        }) << "" << true;
        QTest::newRow("own box, no parent named") << recording << OpenBox([](QWidget*) {
            MyMessageBox("Stop recording?", "Do you want to stop?", true, true, false);
        }) << "" << true;
        QTest::newRow("plain box, no parent named")
            << recording << OpenBox([](QWidget*) { showWarning("A warning", "Something to know"); })
            << "" << true;
        QTest::newRow("naming window") << recording << OpenBox([](QWidget* owner) {
            NamingWindow naming(owner);
            dialogs().execDialog(&naming);
        }) << "Ann and Bo" << true;
        QTest::newRow("plain box over a small window") << small << OpenBox([](QWidget* owner) {
            showWarning("A warning", "Something to know", owner);
        }) << "" << false;
    }
    void boxesOpenOverTheirWindow() {
        QFETCH(MakeWindow, make);
        QFETCH(OpenBox, open);
        QFETCH(QString, typed);
        QFETCH(bool, inside);
        QPointer<QWidget> window = make();
        auto gone = qScopeGuard([&] { delete window; });  // the naming window refuses to close
        window->setWindowTitle("Window under test");
        window->show();
        const QRect owner = waitPlaced("Window under test");
        QVERIFY(!owner.isEmpty());
        PressCounter counter;
        window->installEventFilter(&counter);
        for (QWidget* child : window->findChildren<QWidget*>()) child->installEventFilter(&counter);

        QRect box;
        QString parent, kept;
        bool modal = false, bare = false, drawnInside = false;
        int pressesBehind = -1;
        QTimer::singleShot(200, [&] {
            QTest::qWait(500);
            QDialog* dialog = nullptr;
            for (QDialog* d : window->findChildren<QDialog*>()) {
                if (d->isVisible()) dialog = d;
            }
            if (!dialog) dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            dialog->setWindowTitle("Box under test");
            QTest::qWait(200);
            modal = dialog->isModal();
            drawnInside = !dialog->isWindow() && dialog->window() == window;
            if (drawnInside) {
                box = QRect(owner.topLeft() + dialog->mapTo(window, QPoint()), dialog->size());
                parent = "Window under test";
                bare = true;
            } else {
                box = placed("Box under test");
                parent = transientFor("Box under test");
                bare = frameless(dialog);
            }
            if (!typed.isEmpty()) typeText(typed);
            if (auto* field = dialog->findChild<QLineEdit*>()) kept = field->text();
            shot(QString(QTest::currentDataTag()).replace(' ', '_').remove(','));
            // A click on the window behind, beside the box, reaches nothing there.
            click(owner.topLeft() + QPoint(20, owner.height() - 20));
            pressesBehind = counter.presses;
            if (!typed.isEmpty()) {
                if (auto* field = dialog->findChild<QLineEdit*>()) kept = field->text();
            }
            dialog->done(0);
        });
        open(window);
        QVERIFY2(!box.isEmpty(), "the box was not shown");
        QCOMPARE(drawnInside, inside);
        QCOMPARE(parent, QString("Window under test"));
        QVERIFY(modal);
        QVERIFY(bare);
        if (inside) {
            const QPoint off = box.center() - owner.center();
            QVERIFY2(off.manhattanLength() <= 40 && owner.contains(box),
                     qPrintable(QString("box at %1,%2 %3 x %4 over the window at %5,%6 %7 x %8")
                                    .arg(box.x())
                                    .arg(box.y())
                                    .arg(box.width())
                                    .arg(box.height())
                                    .arg(owner.x())
                                    .arg(owner.y())
                                    .arg(owner.width())
                                    .arg(owner.height())));
        }
        QCOMPARE(pressesBehind, 0);
        QCOMPARE(kept, typed);
    }

    void pupilWindowsMoveWhenAllowed_data() {
        QTest::addColumn<MakeWindow>("make");
        QTest::addColumn<bool>("movable");
        const std::pair<const char*, MakeWindow> windows[] = {
            {"recording window", [] { return CreateRecordingWindow(); }},
            {"player", [] { return CreatePlayerWindow(); }},
            {"transcription window", [] { return CreateTranscriptionWindow(); }},
        };
        for (const auto& [name, make] : windows) {
            QTest::newRow(qPrintable(QString("%1, movable").arg(name))) << make << true;
            QTest::newRow(qPrintable(QString("%1, fixed").arg(name))) << make << false;
        }
    }
    void pupilWindowsMoveWhenAllowed() {
        QFETCH(MakeWindow, make);
        QFETCH(bool, movable);
        opts().ChangeRes = false;
        opts().MovingWindows = movable;
        ScopedDialogs seam;
        QWidget* w = make();
        w->setWindowTitle("Pupil window under test");
        w->show();
        const QRect before = waitPlaced("Pupil window under test");
        QVERIFY(!before.isEmpty());
        QVERIFY(frameless(w));
        const QPoint at = background(w);
        QVERIFY(!at.isNull());
        // Towards the middle of the screen, so that the Shell does not hold it back at an edge.
        const QJsonObject area = shell("work()").toObject();
        const QPoint middle(area["x"].toInt() + area["width"].toInt() / 2,
                            area["y"].toInt() + area["height"].toInt() / 2);
        const QPoint by(before.center().x() > middle.x() ? -50 : 50,
                        before.center().y() > middle.y() ? -30 : 30);
        drag(before.topLeft() + at, by);
        shot(QString(QTest::currentDataTag()).replace(' ', '_').remove(','));
        const QRect after = placed("Pupil window under test");
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.topLeft(), before.topLeft() + (movable ? by : QPoint()));
        opts().MovingWindows = false;
    }

    // A teacher window keeps Qt's title bar, whose minimise only the Activities overview would
    // undo: the window comes straight back.
    void teacherWindowComesBackFromMinimise() {
        ScopedDialogs seam;
        QWidget* options = CreateOptionsWindow();
        options->setWindowTitle("Teacher window under test");
        options->show();
        const QRect frame = waitPlaced("Teacher window under test");
        QVERIFY(!frame.isEmpty());
        QVERIFY(!options->windowHandle()->frameMargins().isNull());
        // Qt's minimise button: the third from the right in its 30-pixel bar.
        click(QPoint(frame.right() - 62, frame.top() + 15));
        QTest::qWait(800);
        shot("teacher_window_after_minimise");
        bool minimised = true, hidden = true;
        for (const QJsonValue& w : shell("windows()").toArray()) {
            if (w["title"].toString() != "Teacher window under test") continue;
            minimised = w["minimized"].toBool();
            hidden = w["hidden"].toBool();
        }
        QVERIFY(!minimised);
        QVERIFY(!hidden);
        QVERIFY(options->isVisible() && !options->isMinimized());
    }

    // The microphone check, which cannot be put beside the menu here, stays above it, clicked
    // or not, without Qt's title bar, and moves off it by a drag.
    void microphoneCheckStaysAboveTheMenu() {
        ScopedDialogs seam;
        QWidget* menu = ShowMainMenu();
        menu->setWindowTitle("Menu under test");
        const QRect menuFrame = waitPlaced("Menu under test");
        QVERIFY(!menuFrame.isEmpty());
        QWidget* check = CreateMicrophoneCheckWindow();
        check->setWindowTitle("Check under test");
        check->show();
        const QRect before = waitPlaced("Check under test");
        QVERIFY(!before.isEmpty());
        QCOMPARE(transientFor("Check under test"), QString("Menu under test"));
        QVERIFY(frameless(check));
        // A click on the menu where the check leaves it bare.
        QPoint bare;
        for (const QPoint p :
             {menuFrame.bottomRight() - QPoint(15, 15), menuFrame.topRight() + QPoint(-15, 15),
              menuFrame.bottomLeft() + QPoint(15, -15)}) {
            if (!before.contains(p)) bare = p;
        }
        QVERIFY(!bare.isNull());
        click(bare);
        QTest::qWait(300);
        QStringList stack;
        for (const QJsonValue& w : shell("windows()").toArray()) stack << w["title"].toString();
        QVERIFY2(stack.indexOf("Check under test") > stack.indexOf("Menu under test"),
                 qPrintable(stack.join(", ")));
        const QPoint at = background(check);
        QVERIFY(!at.isNull());
        const QPoint by(before.center().x() < menuFrame.center().x() ? -60 : 60, 0);
        drag(before.topLeft() + at, by);
        shot("microphone_check");
        const QRect after = placed("Check under test");
        QVERIFY2(after.x() != before.x(), qPrintable(QString::number(after.x())));
        check->close();
    }

    // The window goes while its box waits (a window closed by its timer): the wait ends, and
    // the box, its caller's, is left whole.
    void boxOutlivesItsWindow() {
        QPointer<QWidget> window = CreateRecordingWindow();
        window->setWindowTitle("Window under test");
        window->show();
        QVERIFY(!waitPlaced("Window under test").isEmpty());
        bool inside = false;
        QTimer::singleShot(500, [&] {
            for (QDialog* d : window->findChildren<QDialog*>()) inside = inside || d->isVisible();
            delete window;
        });
        QElapsedTimer clock;
        clock.start();
        QObject stuck;  // the box left waiting in spite of all: answered, so the test goes on
        QTimer::singleShot(5000, &stuck, [] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->done(0);
        });
        showWarning("A warning", "Something to know", window);
        QVERIFY(inside);
        QVERIFY(window.isNull());
        QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
    }
};

int main(int argc, char* argv[]) {
    const QString plugin =
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqwayland-generic.so";
    if (!QFile::exists(plugin)) {
        printf("SKIP   : Qt's wayland platform is not installed (qt6-wayland)\n");
        return 77;
    }
    const QString size = qEnvironmentVariableIsEmpty("PARLARA_DESKTOP_SIZE")
                             ? QString("1024x768")
                             : qEnvironmentVariable("PARLARA_DESKTOP_SIZE");
    test::DesktopRig rig("gnome_wayland.sh", {size});
    if (rig.status() != 0) {
        printf("SKIP   : no GNOME Shell on Wayland: %s\n", rig.why().constData());
        return rig.status();
    }
    qputenv("QT_QPA_PLATFORM", "wayland");
    qunsetenv("DISPLAY");
    QApplication application(argc, argv);
    TestWaylandWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "xtest_wayland_windows.moc"
