#pragma once

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>

#include "pictures/PictureShow.h"

class QLabel;

namespace parlara {

// Decodes pictures away from the window's thread, so that a picture that takes long to draw (a
// metafile of many records) never freezes a pupil's window: the window stays live, shows a
// stand-in meanwhile, and gets the picture on its own thread when it is drawn. Each picture
// place has one loader; a newer load supersedes an older one, whose result is dropped.
class PictureLoader : public QObject {
    Q_OBJECT
  public:
    using Ready = std::function<void(const FittedPicture&)>;

    // The loader of a picture place (a child of it, made on first use).
    static PictureLoader* of(QObject* place);

    // Loads the picture fitted into the area. When it is drawn within a moment (`waitMs`, the
    // loaders' moment when negative), `ready` runs before this returns (as a plain load would).
    // Otherwise `waiting` runs now and `ready` later on this thread, unless a newer load came
    // first or the place is gone. Loads of a higher `priority` are drawn first.
    void load(const QString& path, QSize area, Ready ready, const std::function<void()>& waiting,
              int waitMs = -1, int priority = 0);
    // Whether a load is still being drawn.
    bool busy() const { return pending_ != 0; }

    // How long a load waits for its picture before the stand-in shows (tests set 0).
    static void setMomentMs(int ms);

  private:
    explicit PictureLoader(QObject* parent);
    void deliver(quint64 request, const FittedPicture& picture);

    quint64 latest_ = 0;
    quint64 pending_ = 0;  // the request still being drawn, 0 for none
    Ready ready_;
};

// What a picture place shows while its picture is being drawn.
QPixmap PictureStandIn(QSize size);

// Shows the picture fitted and centred in the area whose top-left corner is `home`, drawn away
// from the window's thread, the stand-in meanwhile. `done` hears how it went on the window's
// thread once the picture is there; a picture that could not be read leaves the label hidden,
// at the area's place and size, for the window to show its own stand-in or message.
void ShowPictureIn(QLabel* label, QPoint home, QSize area, const QString& path,
                   const std::function<void(const FittedPicture&)>& done);

}  // namespace parlara
