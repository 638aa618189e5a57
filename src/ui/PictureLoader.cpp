/*
 * Draws pictures on a small thread pool and hands each result back on the window's thread. load()
 * numbers its request, starts the drawing and waits briefly; the result arrives either within that
 * wait or later through the application's event loop, and both ways end in deliver(). There the
 * request number decides whether the result still counts. ShowPictureIn applies this to a label,
 * with PictureStandIn filling the gap.
 */
#include "ui/PictureLoader.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QThreadPool>
#include <chrono>
#include <future>
#include <memory>

namespace parlara {

namespace {

constexpr const char* kLoaderName = "pictureLoader";
int momentMs = 500;

// The workers: a pool of the program's own, waited for before the application object goes,
// since a picture's lettering needs the application's fonts. Each drawing ends within the
// picture budget, so the wait is bounded.
QThreadPool& workers() {
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(2);
        // clear() drops drawings that have not started, so waitForDone() waits just for those
        // already running, at most two.
        qAddPostRoutine([] {
            workers().clear();
            workers().waitForDone();
        });
        return p;
    }();
    return *pool;
}

}  // namespace

PictureLoader::PictureLoader(QObject* parent) : QObject(parent) {
    setObjectName(kLoaderName);
}

PictureLoader* PictureLoader::of(QObject* place) {
    // The search stops at direct children, so a loader belonging to a widget nested inside the
    // place is not taken for the place's own.
    if (auto* loader = place->findChild<PictureLoader*>(kLoaderName, Qt::FindDirectChildrenOnly)) {
        return loader;
    }
    return new PictureLoader(place);
}

void PictureLoader::setMomentMs(int ms) {
    momentMs = ms;
}

void PictureLoader::load(const QString& path, QSize area, Ready ready,
                         const std::function<void()>& waiting, int waitMs, int priority) {
    const quint64 request = ++latest_;
    ready_ = std::move(ready);
    pending_ = request;
    // A packaged_task can only be moved, while the pool needs a copyable function, hence the
    // shared pointer. The future is shared because both this call and the queued delivery read it.
    auto task = std::make_shared<std::packaged_task<FittedPicture()>>(
        [path, area] { return LoadFittedPicture(path, area); });
    std::shared_future<FittedPicture> result = task->get_future().share();
    QPointer<PictureLoader> self(this);
    workers().start(
        [task, result, self, request] {
            (*task)();
            // Back on the window's thread; the place may be gone by then.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [result, self, request] {
                    if (self) self->deliver(request, result.get());
                },
                Qt::QueuedConnection);
        },
        priority);
    const int wait = waitMs < 0 ? momentMs : waitMs;
    if (result.wait_for(std::chrono::milliseconds(wait)) == std::future_status::ready) {
        deliver(request, result.get());
        return;
    }
    if (waiting) waiting();
}

void PictureLoader::deliver(quint64 request, const FittedPicture& picture) {
    // Only the latest load is shown, and only once.
    if (request != latest_ || pending_ != request) return;
    // Cleared before the callback runs, so that the callback may start a new load. The copy of
    // ready_ is needed for the same reason: such a load replaces ready_ while the old function is
    // still running.
    pending_ = 0;
    const Ready ready = ready_;
    if (ready) ready(picture);
}

QPixmap PictureStandIn(QSize size) {
    QPixmap standIn(size.expandedTo(QSize(1, 1)));
    standIn.fill(QColor("#FFFDF5"));
    QPainter p(&standIn);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Three soft dots: something is on its way.
    const int r = std::max(4, std::min(size.width(), size.height()) / 30);
    const QPoint centre = standIn.rect().center();
    // For a 600 x 300 area r is 300 / 30 = 10, so the dots stand 40 pixels apart, with alpha 90,
    // 140 and 190 from left to right. The lower limit of 4 keeps them visible in small areas.
    for (int i = -1; i <= 1; ++i) {
        p.setBrush(QColor(43, 58, 85, 90 + 50 * (i + 1)));
        p.drawEllipse(centre + QPoint(i * 4 * r, 0), r, r);
    }
    return standIn;
}

void ShowPictureIn(QLabel* label, QPoint home, QSize area, const QString& path,
                   const std::function<void(const FittedPicture&)>& done) {
    // Capturing the bare label is sound because the loader is its child: when the label goes, the
    // loader goes too and a late result is dropped.
    PictureLoader::of(label)->load(
        path, area,
        [label, home, area, done](const FittedPicture& picture) {
            if (picture.ok()) {
                label->setGeometry(QRect(home + picture.offset, picture.fitted));
                label->setPixmap(QPixmap::fromImage(picture.image));
                label->show();
            } else {
                label->setGeometry(QRect(home, area));
                label->hide();
            }
            if (done) done(picture);
        },
        [label, home, area] {
            label->setGeometry(QRect(home, area));
            label->setPixmap(PictureStandIn(area));
            label->show();
        });
}

}  // namespace parlara
