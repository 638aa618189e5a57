/*
 * Keeps a fixed table of picture names and sizes and draws the pictures on demand from SVG
 * resources into pixmaps. A request is looked up in the table, given a pixel ratio, then answered
 * from the cache or drawn with DrawArt and cached. Since the words on a picture are part of its
 * cache key, the same name can have several entries. Graphics gives the one shared store, which
 * NewKeyHint also draws from.
 */
#include "ui/ImageStore.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <cmath>

#include "ui/ArtWords.h"

namespace parlara {

namespace {

// Width and height are in logical pixels; picture() multiplies them by the device pixel ratio for
// the real bitmap.
struct Entry {
    const char* name;
    int width;
    int height;
};

// Pairs list the released picture before the pressed one.
constexpr Entry kPictures[] = {
    {"imgStartTellingUp", 342, 48},
    {"imgStartTellingDOWN", 342, 48},
    {"imgListenUP", 342, 48},
    {"imgListenDOWN", 342, 48},
    {"imgTypeUP", 342, 48},
    {"imgTypeDOWN", 342, 48},
    {"imgCheckMicUP", 342, 48},
    {"imgCheckMicDOWN", 342, 48},
    {"imgFinishedUP", 105, 30},
    {"imgFinishedDOWN", 105, 30},
    {"imgBackUp", 47, 47},
    {"imgBackDown", 47, 47},
    {"imgOK_Green_up", 47, 47},
    {"imgOK_Green_Down", 47, 47},
    {"ImgRecordUp", 102, 101},
    {"ImgRecordDown", 102, 101},
    {"imgPauseUp", 102, 101},
    {"imgPauseDown", 102, 101},
    {"imgPlayUp", 102, 101},
    {"imgPlayDown", 102, 101},
    {"imgStopUp", 102, 101},
    {"imgStopDown", 102, 101},
    {"imgEndnowUP", 105, 30},
    {"imgEndnowDOWN", 105, 30},
    {"imgSpeechOn", 47, 47},
    {"imgSpeechOff", 47, 47},
    {"imgTypePlayUp", 50, 50},
    {"imgTypePlayDown", 50, 50},
    {"imgTypeStopUp", 50, 50},
    {"imgTypeStopDown", 50, 50},
    {"imgTypeBackUp", 50, 50},
    {"imgTypeBackDown", 50, 50},
    {"imgTypeBackBackUp", 50, 50},
    {"imgTypeBackBackDown", 50, 50},
    {"imgRecordPauseUp", 51, 50},
    {"imgRecordPauseDown", 51, 50},
    {"imgSaveUP", 130, 30},
    {"imgSaveDOWN", 130, 30},
    {"imgPrintUP", 130, 30},
    {"imgPrintDOWN", 130, 30},
    {"imgCopyUp", 130, 30},
    {"imgCopyDOWN", 130, 30},
    {"imgNextUp", 70, 40},
    {"imgNextDown", 70, 40},
    {"imgPrevUp", 70, 40},
    {"imgPrevDown", 70, 40},
    {"imgOpenSelectedUp", 130, 30},
    {"imgOpenSelectedDown", 130, 30},
    {"imgOpenAll(0)", 130, 30},
    {"imgOpenAll(1)", 130, 30},
    {"imgPasteUp", 130, 30},
    {"imgPasteDown", 130, 30},
    {"imgSavePicsUp", 130, 30},
    {"imgSavePicsDown", 130, 30},
    {"imgDeletePicUp", 130, 30},
    {"imgDeletePicDown", 130, 30},
    {"imgRestorePicUp", 130, 30},
    {"imgRestoreDown", 130, 30},
    {"imgNewSetUp", 130, 30},
    {"imgNewSetDown", 130, 30},
    {"imgOpenStory(0)", 140, 40},
    {"imgOpenStory(1)", 140, 40},
    {"imgDeleteStory(0)", 140, 40},
    {"imgDeleteStory(1)", 140, 40},
    {"imgButton(0)", 91, 47},
    {"imgButton_Down(0)", 91, 47},
    {"imgButton(1)", 91, 47},
    {"imgButton_Down(1)", 91, 47},
    {"imgButton(2)", 91, 47},
    {"imgButton_Down(2)", 91, 47},
    {"imgSavePicsOff", 130, 30},
    {"imgRecording(0)", 124, 28},
    {"imgRecording(1)", 124, 28},
    {"imgPaused(0)", 124, 28},
    {"imgPaused(1)", 124, 28},
    {"imgEnter", 60, 30},
    {"imgEsc", 30, 30},
    {"imgP", 30, 30},
    {"imgSpace", 400, 30},
    {"imgArrowRight", 30, 30},
    {"imgArrowLeft", 30, 30},
    {"imgArrowUp", 30, 30},
    {"imgArrowDown", 30, 30},
    {"imgPicBoxBG", 300, 400},
    {"imgKey", 28, 28},
    {"imgKeyCapital", 28, 28},
    {"imgButtonBackdrop", 446, 46},
};

// The match is exact, capitals included: "imgBackUp" is found, "imgBackUP" is not. The pointer
// leads into the constant table, so it stays valid and must not be freed.
const Entry* find(const QString& name) {
    for (const Entry& e : kPictures) {
        if (name == QLatin1String(e.name)) return &e;
    }
    return nullptr;
}

// Drawn when a picture's resource is missing or damaged, so that a button still shows.
void drawStandIn(QPainter& p, const QSize& size) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor("#2B3A55"), 2));
    p.setBrush(QColor("#BDBDBD"));
    // The corners follow the height: a picture 30 high gets a radius of 7.5. The rectangle is
    // inset by 1 so that the pen, 2 wide, is not cut off at the edges.
    const qreal r = size.height() / 4.0;
    p.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), r, r);
}

}  // namespace

QSize ImageStore::pictureSize(const QString& name) {
    const Entry* e = find(name);
    return e ? QSize(e->width, e->height) : QSize();
}

bool ImageStore::contains(const QString& name) {
    return find(name) != nullptr;
}

// Brackets are not used in the file names: "imgOpenAll(1)" becomes
// ":/art/buttons/imgOpenAll_1.svg". The name is not checked against the table here.
QString ImageStore::resourcePath(const QString& name) {
    QString file = name;
    file.replace('(', '_').remove(')');
    return ":/art/buttons/" + file + ".svg";
}

QStringList ImageStore::names() {
    QStringList out;
    for (const Entry& e : kPictures) out << QString::fromLatin1(e.name);
    return out;
}

QPixmap ImageStore::picture(const QString& name, qreal devicePixelRatio) const {
    const Entry* e = find(name);
    if (!e) return QPixmap();
    return picture(name, QSize(e->width, e->height), devicePixelRatio);
}

// Both overloads end here. An unknown name or an empty size gives a null pixmap and leaves the
// cache untouched.
QPixmap ImageStore::picture(const QString& name, QSize size, qreal devicePixelRatio) const {
    if (!find(name) || size.isEmpty()) return QPixmap();
    // Zero, a negative ratio and NaN all fail this test and take the application's ratio. Infinity
    // passes it, so the next line brings it down to 1 before it can reach the bitmap size.
    qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : qApp->devicePixelRatio();
    if (!std::isfinite(dpr) || dpr <= 0) dpr = 1;
    // The key starts with name, size and ratio, such as "imgBackUp@47x47@2", so that each
    // combination is drawn separately. What alters the drawing has to be in the key, or an
    // outdated picture would be returned.
    QString key = QString("%1@%2x%3@%4").arg(name).arg(size.width()).arg(size.height()).arg(dpr);
    // The words in the language in force: a picture drawn before a change of language is not
    // shown after it.
    for (const ArtWords& w : WordsOf(resourcePath(name))) key += '|' + ArtText(w.english);
    if (auto it = cache_.constFind(key); it != cache_.constEnd()) return *it;

    // The bitmap is in device pixels: 47 x 47 at a ratio of 1.5 becomes 71 x 71. With the ratio
    // set before the painter starts, the drawing below still uses logical coordinates. The fill is
    // needed because a new pixmap's contents are undefined.
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    if (!DrawArt(p, resourcePath(name), QRectF(QPointF(0, 0), QSizeF(size)))) {
        drawStandIn(p, size);
    }
    // The painter must end before the pixmap is copied into the cache, as a pixmap still being
    // painted on cannot simply be shared.
    p.end();
    cache_.insert(key, pixmap);
    return pixmap;
}

ImageStore& Graphics() {
    static ImageStore store;
    return store;
}

// The label's object name and the store's picture name are separate. The parent owns the label,
// which stays hidden until the caller shows it.
QLabel* NewKeyHint(QWidget* parent, const QString& name, const QString& storeName, QPoint at) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(Graphics().picture(storeName));
    label->setFixedSize(ImageStore::pictureSize(storeName));
    label->move(at);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}

}  // namespace parlara
