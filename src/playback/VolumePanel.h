#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "sound/Mixer.h"

class QLabel;
class QSlider;

namespace parlara {

// Where the Right (up) and Left (down) arrow keys move the volume slider: by 10, and only from
// below 89 up or from above 9 down. Nothing for other keys or beyond those limits.
std::optional<int> SliderAfterKey(int value, int key);

// How a window dresses its volume panel.
struct VolumeLook {
    QString unit;  // the window's name, e.g. "frmPlayStory"
    QString tip;   // tooltip of the panel and its slider
};
VolumeLook PlayerVolumeLook();

// The volume panel ("picVolControl"): a slider (Slider1, 0 to 100 percent) under a volume
// wedge (imgVolTri) that sets the speakers' system-wide volume. Shared by the player and the
// transcription window:
//
//   picVolControl = new VolumePanel(PlayerVolumeLook(), this);   // hidden at first
//   picVolControl->SetUp();          // first thing when the window opens: speakers to 50 %
//   ... picVolControl->setVisible(picVolControl->VolumeAvailable);  // in ShowPlayControls
//   picVolControl->Release();        // when the window closes (the destructor does it too)
//
// Moving the slider (mouse, keys, or VolFromPercent) sets the speakers at once.
class VolumePanel : public QWidget {
    Q_OBJECT
  public:
    static constexpr QSize kSize{220, 86};

    explicit VolumePanel(const VolumeLook& look, QWidget* parent);
    ~VolumePanel() override;

    QSlider* Slider1;
    QLabel* imgVolTri;

    // A volume control was found; only then is the panel shown.
    bool VolumeAvailable = false;
    MixerControl VolumeControl;

    // Opens the mixer and finds the speakers' volume; when found sets VolumeAvailable,
    // VolumePercent to 50 and the speakers to 50 %. Without a sound server nothing is said and
    // VolumeAvailable stays off. Returns VolumeAvailable.
    bool SetUp();
    // Sets the speakers to the percentage and puts the slider at it.
    void VolFromPercent(int percent);
    // Moves the slider for an arrow key (see SliderAfterKey); true when it moved.
    bool StepForKey(int key);
    // Lets go of the connection to the sound server.
    void Release();
    MixerHandle& mixer() { return mixer_; }

  private:
    VolumeLook look_;
    MixerHandle mixer_;
};

}  // namespace parlara
