// Where the display cannot switch to 800 x 600 (Wayland, Xwayland, no such mode), "Set 800x600
// screen" fills the screen instead: every window is drawn larger by one factor so that the
// pupils' 800 x 600 windows fill the screen, over the menu's sky. The options window says which
// of the two the computer does. A screen smaller than 800 x 600 at its scale has every window
// drawn smaller, so that each is whole on it. Runs on an offscreen screen of 1600 x 900 (a wide
// laptop) at the scale of QT_SCALE_FACTOR (1 unless set; tests/desktop.cmake runs it at 2 too).
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "admin/OptionsWindow.h"
#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Globals.h"
#include "organiser/PictureOrganiser.h"
#include "platform/Display.h"
#include "playback/PlayerWindow.h"
#include "playback/TranscriptionWindow.h"
#include "recording/RecordingWindow.h"
#include "support/TestEnv.h"
#include "support/Windows.h"
#include "ui/ScreenFill.h"

using namespace parlara;

namespace {

const QSize kScreen(1600, 900);

qreal desktopScale() {
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    return scale > 0 ? scale : 1;
}

struct Modes : platform::DisplayModes {
    bool switches = false;
    QStringList calls;
    platform::ModeChange change(int w, int h) override {
        calls << QString("change %1x%2").arg(w).arg(h);
        return platform::ModeChange::Done;
    }
    void restore() override { calls << "restore"; }
    int colourDepth() override { return 24; }
    bool canSwitchTo(int, int) override { return switches; }
};

}  // namespace

class TestScreenFill : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() {
        test::closeAllWindows();
        platform::setDisplayModes(nullptr);
    }

    void factorFitsTheDesign_data() {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<qreal>("factor");
        QTest::newRow("800 x 600") << QSize(800, 600) << 1.0;
        QTest::newRow("1024 x 768") << QSize(1024, 768) << 1.28;
        QTest::newRow("wide 1600 x 900: the height decides") << QSize(1600, 900) << 1.5;
        QTest::newRow("tall 1200 x 1600: the width decides") << QSize(1200, 1600) << 1.5;
        QTest::newRow("960 x 540: smaller") << QSize(960, 540) << 0.9;
        QTest::newRow("no screen") << QSize() << 1.0;
    }
    void factorFitsTheDesign() {
        QFETCH(QSize, available);
        QFETCH(qreal, factor);
        QCOMPARE(FillFactor(available), factor);
    }

    void optionsWindowSaysWhich_data() {
        QTest::addColumn<bool>("switches");
        QTest::addColumn<QString>("text");
        QTest::newRow("switches") << true << "This computer switches its screen to 800x600.";
        QTest::newRow("fills") << false
                               << "This screen cannot switch: pupils' windows fill it instead.";
    }
    void optionsWindowSaysWhich() {
        QFETCH(bool, switches);
        QFETCH(QString, text);
        Modes modes;
        modes.switches = switches;
        platform::setDisplayModes(&modes);
        test::TempAppFolder folder;
        test::useAdminFolder(folder.path());
        ScopedDialogs seam;
        auto* w = static_cast<OptionsWindow*>(CreateOptionsWindow());
        w->show();
        QCOMPARE(w->lblScreenWay->text(), text);
        QVERIFY(w->lblScreenWay->parentWidget()->rect().contains(w->lblScreenWay->geometry()));
        QVERIFY(modes.calls.isEmpty());
    }

    // Last: the scale stays for the rest of the run, as it does in the program.
    void startFillsTheScreen() {
        if (desktopScale() != 1) QSKIP("run at scale 1");
        Modes modes;
        platform::setDisplayModes(&modes);
        test::TempAppFolder folder;
        ScopedDialogs seam;
        parlara::main();
        opts().ChangeRes = true;
        QVERIFY(SaveOptions());
        test::closeAllWindows();
        parlara::main();
        QVERIFY2(modes.calls.isEmpty(), qPrintable(modes.calls.join(", ")));
        QVERIFY(!app().ResolutionChanged);
        QScreen* screen = QGuiApplication::primaryScreen();
        const QSize device = screen->geometry().size() * screen->devicePixelRatio();
        QVERIFY2(std::abs(device.width() - kScreen.width()) <= 2 && device.height() == 900,
                 qPrintable(QString("%1 x %2").arg(device.width()).arg(device.height())));
        // The pupils' window fills the screen's height and is centred on it.
        QWidget* w = CreateRecordingWindow();
        w->show();
        const QRect onScreen(w->frameGeometry().topLeft() * w->devicePixelRatio(),
                             w->frameGeometry().size() * w->devicePixelRatio());
        QCOMPARE(onScreen.size(), QSize(1200, 900));
        QVERIFY2(std::abs(onScreen.center().x() - kScreen.width() / 2) <= 2,
                 qPrintable(QString::number(onScreen.x())));
        // The rest of the screen is the menu's sky, beneath every window of the program.
        QPointer<QWidget> backdrop = ScreenBackdrop();
        QVERIFY(backdrop && backdrop->isVisible());
        QCOMPARE(backdrop->geometry(), screen->geometry());
        QVERIFY(backdrop->windowFlags().testFlag(Qt::WindowStaysOnBottomHint));
        QVERIFY(backdrop->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
        // The program's ending closes it with the rest.
        QTimer::singleShot(0, [] { ExitProgram(); });
        QCOMPARE(test::runUntilQuit(), 0);
        QVERIFY(!backdrop || !backdrop->isVisible());
    }

    // At scale 2 the screen is 800 x 450: without the switch every window is drawn smaller, so
    // that each lies whole on the screen; there is no backdrop.
    void startFitsTheScreen() {
        if (desktopScale() != 2) QSKIP("run at scale 2");
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), kScreen / 2);
        Modes modes;
        platform::setDisplayModes(&modes);
        test::TempAppFolder folder;
        ScopedDialogs seam;
        parlara::main();
        QVERIFY(modes.calls.isEmpty());
        QVERIFY(!ScreenBackdrop());
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(area.height() >= 600 && area.width() >= 800,
                 qPrintable(QString("%1 x %2").arg(area.width()).arg(area.height())));
        const std::pair<const char*, QWidget* (*)()> windows[] = {
            {"frmTellYourStoryHere", CreateRecordingWindow}, {"frmPlayStory", CreatePlayerWindow},
            {"frmTypeIt", CreateTranscriptionWindow},        {"frmOptions", CreateOptionsWindow},
            {"frmBrowsPics", CreatePictureOrganiser},        {"frmSplash", ShowMainMenu}};
        for (const auto& [name, make] : windows) {
            QWidget* w = make();
            w->show();
            QVERIFY2(area.contains(w->frameGeometry()), name);
        }
    }
};

int main(int argc, char* argv[]) {
    QTemporaryDir dir;
    QFile config(dir.filePath("screen.json"));
    if (!config.open(QIODevice::WriteOnly)) return 1;
    config.write(QString(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": %1,)"
                         R"( "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(kScreen.width())
                     .arg(kScreen.height())
                     .toUtf8());
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication application(argc, argv);
    TestScreenFill test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_screen_fill.moc"
