#pragma once

#include <QHash>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

namespace parlara {

// The image store: every picture of the picture buttons, by name, at its size. It is never
// shown; screens take the released and pressed pictures of their buttons from it.
class ImageStore {
  public:
    static constexpr const char* Caption = "this form should never be seen";

    // The picture at its size, drawn sharp for the given device pixel ratio (0: the
    // application's). An unknown name gives a null pixmap.
    QPixmap picture(const QString& name, qreal devicePixelRatio = 0) const;
    // The picture drawn at another size (keys that grow with the room they have).
    QPixmap picture(const QString& name, QSize size, qreal devicePixelRatio = 0) const;
    // The size of the named picture in pixels; an empty size for an unknown name.
    static QSize pictureSize(const QString& name);
    static bool contains(const QString& name);
    // The resource that draws the named picture.
    static QString resourcePath(const QString& name);
    static QStringList names();

  private:
    mutable QHash<QString, QPixmap> cache_;
};

// The store, created at first use; it lives for the rest of the run.
ImageStore& Graphics();

// A hidden picture of a key from the store (a hint of what a key does), which lets mouse
// clicks through to what lies beneath.
QLabel* NewKeyHint(QWidget* parent, const QString& name, const QString& storeName, QPoint at);

}  // namespace parlara
