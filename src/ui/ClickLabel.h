#pragma once

#include <QLabel>
#include <QMouseEvent>

namespace parlara {

// A label that reports a click of the left mouse button.
class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) emit clicked();
        QLabel::mouseReleaseEvent(e);
    }
};

}  // namespace parlara
