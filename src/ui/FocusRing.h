#pragma once

#include <QWidget>

namespace parlara {

// The program's mark of the keyboard focus for controls that draw no focus look of their own: a
// thick ring in navy with a bright yellow core, which stands out on light and on dark pictures
// alike. It lies in a band of the given width just outside the control and lets the mouse through.
class FocusRing : public QWidget {
  public:
    FocusRing(QWidget* parent, int band);
    // Puts the ring around the control (a widget inside the ring's parent), shown or hidden.
    void placeAround(const QWidget* control, bool shown);

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    int band_;
};

}  // namespace parlara
