#pragma once

#include <QWidget>

#include "sound/LevelMeter.h"

namespace parlara {

// A wide rounded bar that shows how loud the microphone hears the pupil: green when loud
// enough, grey when quiet, with a thin mark at the recent peak.
class LevelMeterBar : public QWidget {
    Q_OBJECT

  public:
    explicit LevelMeterBar(QWidget* parent = nullptr);

    void setLevels(double levelDbfs, double peakDbfs);
    double levelDbfs() const { return level_; }
    double peakDbfs() const { return peak_; }
    bool showsLoudEnough() const { return level_ >= kLoudEnoughDbfs; }

    QSize sizeHint() const override { return {420, 34}; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    double level_ = kSilenceDbfs;
    double peak_ = kSilenceDbfs;
};

}  // namespace parlara
