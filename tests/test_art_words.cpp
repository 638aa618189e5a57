// The art holds no words: each picture marks where its words go and the program draws them in
// the interface's language. In English every word is drawn as the art drew it; in the
// pseudo-language (40 % longer) every word is there, translated, and inside its room.
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtTest>

#include "support/PseudoLanguage.h"
#include "ui/ArtWords.h"
#include "ui/ImageStore.h"

using namespace parlara;

namespace {

QStringList artFiles() {
    QStringList out;
    QDirIterator it(":/art", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) out << it.next();
    out.sort();
    return out;
}

// The picture at twice its size, with or without its words.
QImage drawn(const QString& resource, bool words) {
    QSvgRenderer art(resource);
    const QSizeF size = art.viewBoxF().size() * 2;
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (words) {
        DrawArt(p, resource, QRectF(QPointF(), size));
    } else {
        art.render(&p, QRectF(QPointF(), size));
    }
    return image;
}

// Where the words left ink, in the art's coordinates.
QRectF inkOfWords(const QString& resource) {
    const QImage with = drawn(resource, true);
    const QImage without = drawn(resource, false);
    QRect ink;
    for (int y = 0; y < with.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(with.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(without.constScanLine(y));
        for (int x = 0; x < with.width(); ++x) {
            if (a[x] != b[x]) ink |= QRect(x, y, 1, 1);
        }
    }
    return QRectF(ink.topLeft() / 2.0, ink.size() / 2.0);
}

}  // namespace

class TestArtWords : public QObject {
    Q_OBJECT

    void everyArtFile() {
        QTest::addColumn<QString>("resource");
        for (const QString& file : artFiles()) QTest::newRow(qPrintable(file)) << file;
    }
    // The application folder's own pictures (the empty set's, the ending) are shown and copied
    // into recordings and videos as they are: no words in them either. (The sample sets'
    // pictures are a story's content, a park's sign in it.)
    void everyArtFileAndTheFolders() {
        everyArtFile();
        for (const char* name : {"nopictures.svg", "the-end.svg"}) {
            QTest::newRow(name) << QString(PARLARA_SOURCE_DIR "/resources/drawings/") + name;
        }
    }

  private slots:
    void theStoreDrawsItsPicturesFromArtFiles() {
        QVERIFY(artFiles().size() >= ImageStore::names().size());
        for (const QString& name : ImageStore::names()) {
            QVERIFY2(artFiles().contains(ImageStore::resourcePath(name)), qPrintable(name));
        }
    }

    // A change of language shows the pictures' words in the new language, not those drawn before.
    void picturesFollowTheLanguage() {
        const QImage english = Graphics().picture("imgButton(0)", 1).toImage();
        test::PseudoTranslator pseudo;
        QCoreApplication::installTranslator(&pseudo);
        const QImage translated = Graphics().picture("imgButton(0)", 1).toImage();
        QCoreApplication::removeTranslator(&pseudo);
        QVERIFY(translated != english);
        QCOMPARE(Graphics().picture("imgButton(0)", 1).toImage(), english);
    }

    void artHoldsNoWords_data() { everyArtFileAndTheFolders(); }
    void artHoldsNoWords() {
        QFETCH(QString, resource);
        QFile file(resource);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString svg = QString::fromUtf8(file.readAll());
        // A key's letter or a question mark may stay; a word may not.
        static const QRegularExpression text("<text[^>]*>([^<]*)</text>");
        for (auto m = text.globalMatch(svg); m.hasNext();) {
            const QString shown = m.next().captured(1).trimmed();
            QVERIFY2(shown.size() <= 1, qPrintable("words in the art: " + shown));
        }
        const QRectF box = QSvgRenderer(resource).viewBoxF();
        for (const ArtWords& w : WordsOf(resource)) {
            QVERIFY2(ArtTexts().contains(w.english),
                     qPrintable("not for translators: " + w.english));
            QVERIFY2(box.contains(w.room), qPrintable(w.english));
            // In English each word is drawn on one line at the art's size, as it always was.
            const WordsLayout english = LayOutWords(w, w.english);
            QCOMPARE(english.lines, QStringList{w.english});
            QCOMPARE(english.size, w.size);
        }
    }

    // Every word is translated, whole, and inside its room: none cut, none missing.
    void longWordsFit_data() { everyArtFile(); }
    void longWordsFit() {
        QFETCH(QString, resource);
        test::PseudoTranslator pseudo;
        QCoreApplication::installTranslator(&pseudo);
        const QList<ArtWords>& all = WordsOf(resource);
        for (const ArtWords& w : all) {
            const QString text = ArtText(w.english);
            QCOMPARE(text, test::Pseudo(w.english));
            const WordsLayout layout = LayOutWords(w, text);
            QCOMPARE(layout.lines.join(' '), text.simplified());
            QVERIFY2(layout.lines.size() <= 2, qPrintable(text));
            QVERIFY2(WordsWidth(w, layout.lines, layout.size) <= w.room.width() + 0.01,
                     qPrintable(text));
            const QRectF block = WordsBlock(w, layout);
            QVERIFY2(w.room.adjusted(-0.1, -0.1, 0.1, 0.1).contains(block),
                     qPrintable(QString("%1: (%2,%3 %4x%5) outside (%6,%7 %8x%9)")
                                    .arg(text)
                                    .arg(block.x())
                                    .arg(block.y())
                                    .arg(block.width())
                                    .arg(block.height())
                                    .arg(w.room.x())
                                    .arg(w.room.y())
                                    .arg(w.room.width())
                                    .arg(w.room.height())));
            // Still large enough to read (the pseudo-language more than doubles a short word).
            QVERIFY2(layout.size >= w.size * 0.4, qPrintable(text));
        }
        // PARLARA_SHOTS=folder keeps the pictures drawn, to look at.
        if (const QString shots = qEnvironmentVariable("PARLARA_SHOTS"); !shots.isEmpty()) {
            QString name = resource.mid(6);
            drawn(resource, true).save(shots + "/pseudo-" + name.replace('/', '-') + ".png");
        }
        if (!all.isEmpty()) {
            // What is drawn lies where the layout put it: inside the rooms, in the picture.
            QRectF rooms;
            for (const ArtWords& w : all) rooms |= w.room;
            const QRectF ink = inkOfWords(resource);
            QVERIFY2(!ink.isEmpty(), "no words drawn");
            QVERIFY2(rooms.adjusted(-1, -1, 1, 1).contains(ink),
                     qPrintable(QString("ink (%1,%2 %3x%4) outside the rooms (%5,%6 %7x%8)")
                                    .arg(ink.x())
                                    .arg(ink.y())
                                    .arg(ink.width())
                                    .arg(ink.height())
                                    .arg(rooms.x())
                                    .arg(rooms.y())
                                    .arg(rooms.width())
                                    .arg(rooms.height())));
        }
        QCoreApplication::removeTranslator(&pseudo);
    }
};

QTEST_MAIN(TestArtWords)
#include "test_art_words.moc"
