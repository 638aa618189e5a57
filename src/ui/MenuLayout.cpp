#include "ui/MenuLayout.h"

#include <algorithm>
#include <cmath>

namespace parlara {

namespace {

// The drawn menu and the closest the parts may come (panels of 70, teacher buttons of 42, the
// finish button of 30 above the title).
constexpr MenuLayout kFull{600, QRect(50, 56, 500, 110), 184, 86, 540, 16};
constexpr MenuLayout kClosest{496, QRect(50, 46, 500, 80), 132, 78, 446, 12};

int between(int closest, int full, double t) {
    return int(std::lround(closest + (full - closest) * t));
}

}  // namespace

MenuLayout MenuLayoutFor(int availableHeight) {
    if (availableHeight <= 0 || availableHeight >= kFull.height) return kFull;
    // Below the closest layout the menu cannot shrink further: it is moved in (top-left on).
    const double t = std::clamp(
        double(availableHeight - kClosest.height) / (kFull.height - kClosest.height), 0.0, 1.0);
    MenuLayout l;
    l.height = between(kClosest.height, kFull.height, t);
    l.title = QRect(kFull.title.x(), between(kClosest.title.y(), kFull.title.y(), t),
                    kFull.title.width(), between(kClosest.title.height(), kFull.title.height(), t));
    l.firstRow = between(kClosest.firstRow, kFull.firstRow, t);
    l.rowStep = between(kClosest.rowStep, kFull.rowStep, t);
    l.teacherTop = between(kClosest.teacherTop, kFull.teacherTop, t);
    l.finishedTop = between(kClosest.finishedTop, kFull.finishedTop, t);
    return l;
}

}  // namespace parlara
