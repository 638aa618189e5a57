// The default data shipped in the application folder: every picture must load with Qt's readers,
// the drawings for the windows must be valid SVG, and the speaker test must be a real sound.
#include <sndfile.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

const QString kSource = QStringLiteral(PARLARA_SOURCE_DIR "/resources");
const QString kAppData = kSource + "/appfolder";
const QString kSets = kAppData + "/parlara picture sets";

// The pictures of a set as the program lists them: the four patterns, case-insensitive name order.
QStringList setPictures(const QString& folder) {
    QDir dir(folder);
    QStringList names = dir.entryList({"*.gif", "*.jpg", "*.wmf", "*.bmp"}, QDir::Files,
                                      QDir::Name | QDir::IgnoreCase);
    return names;
}

// Format Qt detects from the contents, named as the file extension should be.
QString contentFormat(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    return format == "jpeg" ? QStringLiteral("jpg") : QString::fromLatin1(format);
}

}  // namespace

class TestDefaultData : public QObject {
    Q_OBJECT

  private slots:
    void sampleSets_data() {
        QTest::addColumn<QString>("set");
        QTest::newRow("park") << "A day at the park";
        QTest::newRow("kitchen") << "In the kitchen";
    }

    // Each set: five or more landscape pictures, GIF, JPEG and BMP, each readable as what its
    // name says it is.
    void sampleSets() {
        QFETCH(QString, set);
        const QString folder = kSets + "/" + set + ".storypics";
        const QStringList names = setPictures(folder);
        QVERIFY2(names.size() >= 5, qPrintable(folder));

        QSet<QString> formats;
        for (const QString& name : names) {
            const QString path = folder + "/" + name;
            const QString format = contentFormat(path);
            QCOMPARE(format, QFileInfo(name).suffix().toLower());
            formats.insert(format);

            QImageReader reader(path);
            const QImage image = reader.read();
            QVERIFY2(!image.isNull(), qPrintable(path + ": " + reader.errorString()));
            QVERIFY2(image.width() > image.height(), qPrintable(path));
            QVERIFY2(image.width() >= 400, qPrintable(path));
        }
        QCOMPARE(formats, (QSet<QString>{"gif", "jpg", "bmp"}));
    }

    // Story order: names start with a two-digit number, so the sorted list counts 01, 02, ...
    void sampleSetsSortInStoryOrder() {
        const QStringList sets = QDir(kSets).entryList({"*.storypics"}, QDir::Dirs);
        QVERIFY(sets.size() >= 2);
        for (const QString& set : sets) {
            const QStringList names = setPictures(kSets + "/" + set);
            for (int i = 0; i < names.size(); ++i) {
                QCOMPARE(names[i].left(3), QString("%1 ").arg(i + 1, 2, 10, QChar('0')));
            }
        }
    }

    void singlePictures_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::newRow("no pictures") << "nopictures.gif" << QSize(400, 300);
        QTest::newRow("ending") << "endings/The End.gif" << QSize(640, 480);
        QTest::newRow("star") << "symbols/star.gif" << QSize(96, 96);
        QTest::newRow("heart") << "symbols/heart.gif" << QSize(96, 96);
        QTest::newRow("smile") << "symbols/smile.gif" << QSize(96, 96);
    }

    void singlePictures() {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        const QString path = kAppData + "/" + file;
        QCOMPARE(contentFormat(path), QString("gif"));
        QImageReader reader(path);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(path + ": " + reader.errorString()));
        QCOMPARE(image.size(), size);
    }

    // Symbols sit on other pictures: their corners are see-through.
    void symbolsHaveTransparentCorners() {
        const QStringList names = QDir(kAppData + "/symbols").entryList({"*.gif"}, QDir::Files);
        QVERIFY(names.size() >= 2);
        for (const QString& name : names) {
            const QImage image(kAppData + "/symbols/" + name);
            QVERIFY2(image.hasAlphaChannel(), qPrintable(name));
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0);
        }
    }

    void drawings_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::newRow("intro") << "art/intro.svg" << QSize(520, 520);
        QTest::newRow("menu background") << "art/menu/background.svg" << QSize(600, 600);
        QTest::newRow("menu title") << "art/menu/title.svg" << QSize(500, 110);
        QTest::newRow("menu panel") << "art/menu/panel.svg" << QSize(370, 70);
        QTest::newRow("icon") << "icon/parlara.svg" << QSize(256, 256);
    }

    // Qt's own SVG renderer draws these, so it must accept them and paint something.
    void drawings() {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QSvgRenderer renderer(kSource + "/" + file);
        QVERIFY2(renderer.isValid(), qPrintable(file));
        QCOMPARE(renderer.defaultSize(), size);

        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 4) {
            for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
        }
        QVERIFY2(colours.size() > 8, qPrintable(file));
    }

    // The version label sits in the top right corner of the introduction: keep it plain there.
    void introTopRightIsCalm() {
        QSvgRenderer renderer(kSource + "/art/intro.svg");
        QImage image(520, 520, QImage::Format_RGB32);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        const QRect label(520 - 190, 0, 190, 30);
        const QRgb first = image.pixel(label.topLeft());
        for (int y = label.top(); y <= label.bottom(); ++y) {
            for (int x = label.left(); x <= label.right(); ++x) {
                const QRgb c = image.pixel(x, y);
                const int diff =
                    std::max({std::abs(qRed(c) - qRed(first)), std::abs(qGreen(c) - qGreen(first)),
                              std::abs(qBlue(c) - qBlue(first))});
                QVERIFY2(diff < 24, qPrintable(QString("busy at %1,%2").arg(x).arg(y)));
            }
        }
    }

    // The microphone check plays this: 16-bit PCM WAV, a few seconds, not silent.
    void speakerSound() {
        const QByteArray path = QFile::encodeName(kAppData + "/speakers work.wav");
        SF_INFO info{};
        SNDFILE* file = sf_open(path.constData(), SFM_READ, &info);
        QVERIFY2(file, sf_strerror(nullptr));
        std::vector<short> samples(static_cast<size_t>(info.frames * info.channels));
        const sf_count_t read = sf_readf_short(file, samples.data(), info.frames);
        sf_close(file);

        QCOMPARE(info.format & SF_FORMAT_TYPEMASK, SF_FORMAT_WAV);
        QCOMPARE(info.format & SF_FORMAT_SUBMASK, SF_FORMAT_PCM_16);
        QCOMPARE(read, info.frames);
        const double seconds = double(info.frames) / info.samplerate;
        QVERIFY2(seconds > 1.0 && seconds < 10.0, qPrintable(QString::number(seconds)));
        int peak = 0;
        for (short s : samples) peak = std::max(peak, std::abs(int(s)));
        QVERIFY2(peak > 8000, qPrintable(QString::number(peak)));
    }

    // The build lays out the same files beside the program.
    void buildTreeHoldsDefaultData() {
        int files = 0;
        QDirIterator it(kAppData, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo source(it.next());
            const QString relative = QDir(kAppData).relativeFilePath(source.filePath());
            const QFileInfo built(QStringLiteral(PARLARA_APP_DIR "/") + relative);
            QVERIFY2(built.isFile(), qPrintable(relative));
            QCOMPARE(built.size(), source.size());
            ++files;
        }
        QVERIFY(files >= 15);
        QVERIFY(QFileInfo(QStringLiteral(PARLARA_APP_DIR "/parlara saved speech")).isDir());
    }
};

QTEST_MAIN(TestDefaultData)
#include "test_default_data.moc"
