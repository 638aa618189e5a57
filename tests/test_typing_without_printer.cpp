// The transcription window on a computer that has no printer (its print service knows none):
// Print says so in one line, each time, and the typing stays.
#include <QApplication>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "playback/AccentKeys.h"
#include "playback/TranscriptionWindow.h"
#include "support/TestEnv.h"
#include "support/TypingFixtures.h"
#include "support/Windows.h"
#include "ui/PictureButton.h"

using namespace parlara;
using namespace parlara::test;

class TestTypingWithoutPrinter : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { closeAllWindows(); }

    void printSaysThereIsNoPrinter() {
        QCOMPARE(QPrinterInfo::availablePrinterNames(), QStringList());
        const TranscriptionFixture env;
        const QString rec = makeRecording(env.speech, "Trip", 2, 1, " ");
        ScopedDialogs seam;
        auto w = env.open(rec);
        TypeIntoBox(w->txtTypeMe, "Hello");
        QTest::mouseClick(w->imgPrint, Qt::LeftButton);
        QTest::mouseClick(w->imgPrint, Qt::LeftButton);
        QCOMPARE(seam->titles(), QStringList(2, "Printing"));
        QCOMPARE(seam->texts(),
                 QStringList(2, "There is no printer to print on. Please ask your teacher."));
        QVERIFY(w->imgPrint->isEnabled());
        QCOMPARE(w->txtTypeMe->toPlainText(), QString("Hello"));
    }
};

int main(int argc, char** argv) {
    // A print service that is not there knows no printer; the machine's own one is left alone.
    QTemporaryDir run;
    qputenv("CUPS_SERVER", QFile::encodeName(run.filePath("no-print-service")));
    QApplication app(argc, argv);
    TestTypingWithoutPrinter test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_typing_without_printer.moc"
