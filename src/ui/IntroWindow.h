#pragma once

#include <QImage>
#include <QWidget>

class QLabel;

namespace parlara {

class ClickLabel;

// The introduction: a square picture; a click anywhere (or Enter, Space, Escape) leads to the
// main menu.
class IntroWindow : public QWidget {
    Q_OBJECT
  public:
    explicit IntroWindow(QWidget* parent = nullptr);

    // "1 - 0 - 4" for version 1.0.4.
    static QString VersionText(int major, int minor, int patch);

    ClickLabel* Label1;
    QLabel* lblVersion;

  signals:
    // The picture has been painted once (start-up timing uses it).
    void painted();

  protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void Label1_Click();
    bool paintedOnce_ = false;
    QImage picture_;  // drawn ahead for this screen
};

}  // namespace parlara
