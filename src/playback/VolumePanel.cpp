/*
 * Shows a volume slider and passes its value on to the speakers through the mixer. A move by mouse
 * or arrow key makes the slider emit valueChanged, which leads to VolFromPercent, the one place
 * that sets the speakers. Until SetUp has found a volume control, the slider moves without
 * touching the mixer.
 */
#include "playback/VolumePanel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <QSvgRenderer>

#include "core/Globals.h"

namespace parlara {

std::optional<int> SliderAfterKey(int value, int key) {
    // The limits keep the result within 0 to 100: 88 still goes up to 98 and 10 down to 0, but 89
    // and 9 stay put. From 50, Right stops at 90.
    if (key == Qt::Key_Right && value < 89) return value + 10;
    if (key == Qt::Key_Left && value > 9) return value - 10;
    return std::nullopt;
}

VolumeLook PlayerVolumeLook() {
    return {"frmPlayStory", QCoreApplication::translate("parlara::VolumePanel",
                                                        "Drag the bar to change the volume")};
}

VolumePanel::VolumePanel(const VolumeLook& look, QWidget* parent) : QWidget(parent), look_(look) {
    setObjectName("picVolControl");
    setFixedSize(kSize);
    setToolTip(look.tip);
    // Without this attribute a QWidget subclass does not paint the background and border of its
    // style sheet.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        "QWidget#picVolControl { background: #FFC0C0; border: 3px solid #2B3A55;"
        " border-radius: 12px; }");

    imgVolTri = new QLabel(this);
    imgVolTri->setObjectName("imgVolTri");
    QPixmap wedge(180, 34);
    wedge.fill(Qt::transparent);
    QPainter p(&wedge);
    QSvgRenderer(QStringLiteral(":/art/playback/volTri.svg")).render(&p);
    // Painting must be finished before the label takes the pixmap.
    p.end();
    imgVolTri->setPixmap(wedge);
    imgVolTri->setGeometry(20, 8, 180, 34);
    imgVolTri->setAttribute(Qt::WA_TransparentForMouseEvents);

    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setObjectName("Slider1");
    Slider1->setRange(0, 100);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(10);
    Slider1->setGeometry(10, 44, 200, 34);
    Slider1->setToolTip(look.tip);
    Slider1->setAccessibleName(tr("Volume"));
    // The slider follows the mouse and the window's key table only: with the focus it would
    // take arrows past the table's limits, and typing keys from the transcription box.
    Slider1->setFocusPolicy(Qt::NoFocus);
    Slider1->setStyleSheet(
        "QSlider::groove:horizontal { height: 10px; background: white; border: 2px solid #2B3A55;"
        " border-radius: 5px; }"
        "QSlider::handle:horizontal { width: 22px; margin: -9px 0; background: #4FC3F7;"
        " border: 2px solid #2B3A55; border-radius: 11px; }");
    connect(Slider1, &QSlider::valueChanged, this, &VolumePanel::VolFromPercent);
    hide();
}

VolumePanel::~VolumePanel() {
    Release();
}

bool VolumePanel::SetUp() {
    // Switched off first, so that a repeated call that fails does not leave an earlier success
    // standing.
    VolumeAvailable = false;
    if (!mixer_.open()) return false;
    if (!GetVolumeControl(mixer_, kComponentTypeDstSpeakers, kControlTypeVolume, &VolumeControl)) {
        return false;
    }
    // Must be set before VolFromPercent, which otherwise would move only the slider. That call is
    // made directly because a slider already at 50 would emit nothing.
    VolumeAvailable = true;
    app().VolumePercent = 50;
    VolFromPercent(50);
    return true;
}

void VolumePanel::VolFromPercent(int percent) {
    // A value the sound server refuses is ignored.
    if (VolumeAvailable) {
        ApplyVolumePercent(mixer_, VolumeControl, static_cast<int16_t>(percent));
    }
    // Without the blocker, a direct call would come back here through valueChanged and set the
    // speakers a second time.
    const QSignalBlocker quiet(Slider1);
    Slider1->setValue(percent);
}

bool VolumePanel::StepForKey(int key) {
    const std::optional<int> next = SliderAfterKey(Slider1->value(), key);
    if (!next) return false;
    // Signals are left on here, since it is valueChanged that carries the step to the speakers.
    Slider1->setValue(*next);
    return true;
}

void VolumePanel::Release() {
    // The check lets a window release the mixer on closing and the destructor do so again later.
    if (mixer_.isOpen()) mixer_.close();
}

}  // namespace parlara
