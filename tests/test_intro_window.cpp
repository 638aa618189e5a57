// The introduction shows the picture drawn ahead at the build, which must be what the window
// would draw itself (the picture and the version), and the window's icon comes stored at each
// size.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QtTest>

#include "BuildConfig.h"
#include "core/IntroArt.h"
#include "platform/DesktopIdentity.h"
#include "platform/StoredPixels.h"
#include "ui/ArtWords.h"
#include "ui/IntroWindow.h"

using namespace parlara;

namespace {

// Share of pixels whose channels differ by more than a little (font hinting, rounding).
double differingShare(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 1;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 8 || std::abs(qGreen(p) - qGreen(q)) > 8 ||
                std::abs(qBlue(p) - qBlue(q)) > 8) {
                ++differing;
            }
        }
    }
    return double(differing) / (qint64(a.width()) * a.height());
}

}  // namespace

class TestIntroWindow : public QObject {
    Q_OBJECT

  private slots:
    void showsThePictureDrawnAhead() {
        const QImage stored =
            platform::StoredPixels(intro::DrawnAheadPath(1), intro::kSide, QImage::Format_RGB32);
        QVERIFY(!stored.isNull());

        // What the window would draw itself, the version included.
        const QString version =
            intro::VersionText(build::VersionMajor, build::VersionMinor, build::VersionPatch);
        QImage drawn(intro::kSide, intro::kSide, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        {
            QPainter p(&drawn);
            p.setRenderHint(QPainter::Antialiasing);
            intro::Draw(p, ":/art/intro.svg", version);
        }
        QVERIFY2(differingShare(stored, drawn) < 0.002,
                 qPrintable(QString::number(differingShare(stored, drawn))));
        // The version is in it: the same picture without it differs where the version stands.
        QImage bare(drawn.size(), QImage::Format_RGB32);
        bare.fill(Qt::white);
        {
            QPainter p(&bare);
            p.setRenderHint(QPainter::Antialiasing);
            intro::Draw(p, ":/art/intro.svg", QString());
        }
        QVERIFY(differingShare(stored.copy(intro::kVersionArea), bare.copy(intro::kVersionArea)) >
                0.02);

        IntroWindow intro;
        intro.show();
        QVERIFY(QTest::qWaitForWindowExposed(&intro));
        QCOMPARE(intro.findChild<QLabel*>("lblVersion")->text(), version);
        // The picture holds no words: the window draws them over it, in its language.
        QImage withWords = stored.copy();
        {
            QPainter p(&withWords);
            p.setRenderHint(QPainter::Antialiasing);
            DrawWords(p, ":/art/intro.svg");
        }
        QVERIFY(differingShare(withWords, stored) > 0.01);
        QVERIFY(differingShare(intro.grab().toImage().convertToFormat(QImage::Format_RGB32),
                               withWords) < 0.002);
    }

    void iconAtEachSize() {
        platform::TieToDesktopEntry();
        const QIcon icon = QApplication::windowIcon();
        for (int size : {16, 24, 32, 48, 64, 128}) {
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                     qPrintable(QString::number(size)));
            const QImage image = icon.pixmap(size).toImage();
            // Drawn, not empty: some pixels are opaque.
            bool opaque = false;
            for (int y = 0; y < image.height() && !opaque; ++y) {
                for (int x = 0; x < image.width() && !opaque; ++x) {
                    opaque = qAlpha(image.pixel(x, y)) == 255;
                }
            }
            QVERIFY2(opaque, qPrintable(QString::number(size)));
        }
    }
};

QTEST_MAIN(TestIntroWindow)
#include "test_intro_window.moc"
