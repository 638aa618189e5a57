// Pupil windows on high-density screens (scale 1.5 and 2, as QT_SCALE_FACTOR or Xft.dpi 192
// give): every picture of the recording window takes its own size on the window, not its size
// in device pixels, so the sign and the key hints along the bottom edge stay whole on it.
#include <QApplication>
#include <QLabel>
#include <QtTest>

#include "core/Globals.h"
#include "recording/RecordingWindow.h"
#include "support/TestEnv.h"

using namespace parlara;

class TestHighDensity : public QObject {
    Q_OBJECT

  private slots:
    void picturesKeepTheirSizeAndStayOnTheWindow() {
        QVERIFY(qApp->devicePixelRatio() > 1.2);
        test::TempAppFolder dir;
        opts().PictureSetsFolder = dir.file("parlara picture sets");
        opts().SavedSpeechFolder = dir.file("parlara saved speech");
        opts().EndingsFolder = dir.file("endings");
        opts().KbdSupport = true;
        auto* w = static_cast<RecordingWindow*>(CreateRecordingWindow());
        w->show();
        int checked = 0;
        for (QLabel* label : w->findChildren<QLabel*>()) {
            const QPixmap shown = label->pixmap();
            if (shown.isNull() || label->parentWidget() != w) continue;
            ++checked;
            const QString where = QString("%1 at %2,%3 %4 x %5")
                                      .arg(label->objectName())
                                      .arg(label->x())
                                      .arg(label->y())
                                      .arg(label->width())
                                      .arg(label->height());
            QCOMPARE(label->size(), shown.deviceIndependentSize().toSize());
            QVERIFY2(w->rect().contains(label->geometry()), qPrintable(where));
        }
        QVERIFY(checked > 5);
        for (const char* name : {"imgAnimateRecording", "imgAnimatePaused", "imgEsc2"}) {
            QVERIFY2(w->findChild<QLabel*>(name), name);
        }
        w->close();
    }
};

int main(int argc, char* argv[]) {
    // The scale the test runs at (1.5 and 2, from tests/desktop.cmake), 2 when none is given.
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    TestHighDensity test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_high_density.moc"
