/*
 * Turns a slider into a speed in percent that rests on steps of kStep and tells listeners about
 * it. Mouse drags and StepForKey both end in sldSpeed->setValue(), whose valueChanged signal runs
 * onSlider, where the label is updated and speedChanged is sent. The slider holds the only copy of
 * the speed, and Percent() reads it back from there. SnapSpeed is the one place where rounding and
 * the limits are decided.
 */
#include "playback/SpeedPanel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSlider>
#include <algorithm>
#include <cmath>

#include "sound/MediaPlayer.h"

namespace parlara {

namespace {

constexpr int kSlowest = MediaPlayer::kSlowest;
constexpr int kFastest = MediaPlayer::kFastest;
// Marked here for translation but kept as plain text; tr() looks it up when a panel is built, once
// a translator can be installed.
constexpr const char* kTip =
    QT_TRANSLATE_NOOP("parlara::SpeedPanel", "Slide to make the sound slower or faster");

QLabel* panelLabel(const QString& text, const char* name, Qt::Alignment align, QRect at, int points,
                   QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setGeometry(at);
    l->setStyleSheet(QString("color: #2B3A55; background: transparent;"
                             " font: bold %1pt 'Comic Sans MS';")
                         .arg(points));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

}  // namespace

// Rounds to the nearest step, then clamps: 102 gives 100, 103 gives 105, and 155 ends at kFastest
// when that is 150.
int SnapSpeed(int value) {
    const int step = SpeedPanel::kStep;
    const int snapped = int(std::lround(double(value) / step)) * step;
    return std::clamp(snapped, kSlowest, kFastest);
}

QString TypingKeyHints(bool keyboardSupport) {
    if (!keyboardSupport) {
        return QCoreApplication::translate("parlara::SpeedPanel",
                                           "You can use the Escape key to pause and un-pause.");
    }
    // Three lines fill the hints' corner under the keys.
    return QCoreApplication::translate("parlara::SpeedPanel",
                                       "Escape: pause, and again to go on.\n"
                                       "F5 slower, F6 faster. F7 picture before, F8 next picture.\n"
                                       "Tab to the letters, arrows to move, Enter to type.");
}

SpeedPanel::SpeedPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("picSpeedControl");
    setFixedSize(kSize);
    setToolTip(tr(kTip));
    // A QWidget subclass does not paint its style sheet background and border without this
    // attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        "QWidget#picSpeedControl { background: #FFC0C0; border: 3px solid #2B3A55;"
        " border-radius: 12px; }");

    lblSlower = panelLabel(tr("Slower"), "lblSlower", Qt::AlignLeft, {12, 3, 70, 24}, 11, this);
    lblSpeed =
        panelLabel(tr("%1 %").arg(100), "lblSpeed", Qt::AlignHCenter, {75, 2, 70, 26}, 13, this);
    lblFaster = panelLabel(tr("Faster"), "lblFaster", Qt::AlignRight, {138, 3, 70, 24}, 11, this);

    sldSpeed = new QSlider(Qt::Horizontal, this);
    sldSpeed->setObjectName("sldSpeed");
    sldSpeed->setRange(kSlowest, kFastest);
    sldSpeed->setSingleStep(kStep);
    sldSpeed->setPageStep(kStep);
    // Set before the connect below, so building the panel sends no speedChanged; the label
    // therefore gets its first 100 by hand.
    sldSpeed->setValue(100);
    sldSpeed->setGeometry(10, 27, 200, 30);
    sldSpeed->setToolTip(tr(kTip));
    sldSpeed->setAccessibleName(tr("Speed"));
    // As the volume slider: the mouse and the window's keys only, so typing never moves it.
    sldSpeed->setFocusPolicy(Qt::NoFocus);
    sldSpeed->setStyleSheet(
        "QSlider::groove:horizontal { height: 10px; background: white; border: 2px solid #2B3A55;"
        " border-radius: 5px; }"
        "QSlider::handle:horizontal { width: 22px; margin: -9px 0; background: #81C784;"
        " border: 2px solid #2B3A55; border-radius: 11px; }");
    connect(sldSpeed, &QSlider::valueChanged, this, &SpeedPanel::onSlider);
}

int SpeedPanel::Percent() const {
    return sldSpeed->value();
}

void SpeedPanel::onSlider(int value) {
    // Dragged, the slider passes every percent: it rests on the steps only.
    const int snapped = SnapSpeed(value);
    // setValue() calls this slot again with the snapped value, and that inner call updates the
    // label and emits. Returning here keeps in-between values such as 103 from listeners. A drag
    // from 100 to 101 falls back to 100 and tells 100 once more.
    if (snapped != value) {
        sldSpeed->setValue(snapped);
        return;
    }
    //: The playing speed; %1 is a number (100 is the usual speed). Write the percent as your
    //: language does (French: "%1 %" with a space).
    lblSpeed->setText(tr("%1 %").arg(value));
    emit speedChanged(value);
}

bool SpeedPanel::StepForKey(int key) {
    if (key != Qt::Key_F5 && key != Qt::Key_F6) return false;
    // At an end the snapped value equals the present one, so the slider sends no signal, yet the
    // key still counts as used.
    sldSpeed->setValue(SnapSpeed(Percent() + (key == Qt::Key_F6 ? kStep : -kStep)));
    return true;
}

}  // namespace parlara
