// Pasting into the organiser from the real X clipboard, which xclip owns (run on the X display).
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMimeData>
#include <QProcess>
#include <QtTest>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "organiser/PictureOrganiser.h"
#include "support/TestEnv.h"
#include "ui/PictureButton.h"

using namespace parlara;

namespace {

void clickButton(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
}

}  // namespace

// Each test puts a file on the clipboard with offer(), opens the organiser on the set that init()
// made, clicks paste and checks both the window and the set's folder on disk.
class XTestPictureOrganiser : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempAppFolder> dir;
    QString folder;
    // A member, because xclip must keep running after offer() returns: an X clipboard's data comes
    // from its owner at the moment of pasting.
    QProcess xclip;

    // xclip owns the clipboard in the foreground (-quiet) until it is stopped.
    void offer(const QString& file, const QString& type) {
        stopOffering();
        xclip.start("xclip", {"-quiet", "-selection", "clipboard", "-t", type, "-i", file});
        // A failed check here returns from offer() only; the calling test still runs on.
        QVERIFY(xclip.waitForStarted(5000));
        // Wait until the program sees the new owner's offer.
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::clipboard()->mimeData()->hasFormat(type), 5000);
    }
    void stopOffering() {
        if (xclip.state() == QProcess::NotRunning) return;
        xclip.terminate();
        xclip.waitForFinished(3000);
    }

    PictureOrganiser* openOnSet() {
        auto* w = new PictureOrganiser;
        w->show();
        if (!QTest::qWaitForWindowExposed(w)) qWarning("the organiser was not exposed");
        // "Park" matches the Park.storypics folder made in init().
        w->ChooseSet("Park");
        return w;
    }

  private slots:
    void init() {
        dir = std::make_unique<test::TempAppFolder>();
        opts().PictureSetsFolder = dir->file("parlara picture sets");
        app().AdminFolder = dir->path();
        folder = opts().PictureSetsFolder + "/Park.storypics";
        QDir().mkpath(folder);
        QImage first(320, 240, QImage::Format_RGB32);
        first.fill(Qt::gray);
        QVERIFY(first.save(folder + "/a.jpg", "JPG"));
        // The format argument, not the suffix, decides the contents, so this .gif name holds BMP
        // data.
        QVERIFY(first.save(dir->file("nopictures.gif"), "BMP"));
    }
    void cleanup() {
        stopOffering();
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        // Delivers pending deleteLater() calls now, so that those windows are gone before dir is
        // reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dir.reset();
    }

    void pastesAPictureFromTheXClipboard() {
        QImage picture(200, 150, QImage::Format_RGB32);
        for (int y = 0; y < 150; ++y) {
            // Red follows x and green follows y, so a shifted, flipped or scaled copy would not
            // compare equal. The largest values, 199 and 149, fit a colour channel.
            for (int x = 0; x < 200; ++x) picture.setPixelColor(x, y, QColor(x, y, 90));
        }
        const QString png = dir->file("copied.png");
        // PNG is lossless, which the exact comparison below depends on.
        QVERIFY(picture.save(png, "PNG"));
        offer(png, "image/png");
        ScopedDialogs d;
        PictureOrganiser* w = openOnSet();
        clickButton(w->imgPaste);
        QCOMPARE(d->shown.size(), size_t(0));
        QVERIFY(w->NewPictureWaiting());
        QCOMPARE(w->lblPicNumber->text(), QString("Pasted from clipboard - unsaved"));
        clickButton(w->imgSavePics);
        clickButton(w->imgOK_Save);
        // Framed: the picture, pixel for pixel, in the middle of white 600 x 425.
        const QImage saved = QImage(folder + "/000000.bmp").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(saved.size(), QSize(600, 425));
        // The left margin is (600 - 200) / 2 = 200. The top one is (425 - 150) / 2 = 137.5, taken
        // as 137, which leaves 138 rows beneath. QImage equality also needs matching formats,
        // hence the conversion to RGB32 on loading.
        QCOMPARE(saved.copy(200, 137, 200, 150), picture);
        QCOMPARE(saved.pixelColor(10, 10), QColor(Qt::white));
    }

    void textOnTheClipboardIsNoPicture() {
        const QString text = dir->file("words.txt");
        test::writeFile(text, "just some words");
        offer(text, "text/plain");
        ScopedDialogs d;
        PictureOrganiser* w = openOnSet();
        clickButton(w->imgPaste);
        QCOMPARE(d->titles(), QStringList({"Clipboard problem"}));
        QCOMPARE(d->texts().first(),
                 QString("Parlara editor was unable to load a picture from the clipboard. This may "
                         "be because there was no picture on the clipboard. Try copying your "
                         "source picture again. "));
        QVERIFY(!w->NewPictureWaiting());
        // The refused paste adds no file: only the picture from init() is there.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList({"a.jpg"}));
    }
};

QTEST_MAIN(XTestPictureOrganiser)
#include "xtest_picture_organiser.moc"
