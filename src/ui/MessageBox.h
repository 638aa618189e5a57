#pragma once

#include <QDialog>
#include <QString>
#include <array>

class QLabel;

namespace parlara {

class PictureButton;

// The program's own message box for pupils: a large title, a message and up to three big
// picture buttons (Yes left, No middle, OK right), also answered with Y, N and Enter when
// keyboard support is on, each button then showing its key under it (the letters follow the
// interface language; Y and N answer whatever it is). It cannot be closed without an answer.
class MessageBox : public QDialog {
    Q_OBJECT
  public:
    explicit MessageBox(QWidget* parent = nullptr);

    // Fills the box and makes the asked-for buttons visible.
    void setMessage(const QString& title, const QString& message, bool showYes, bool showNo,
                    bool showOK);
    // 0 Yes, 1 No, 2 OK; -1 until a button was pressed.
    int answer() const { return answer_; }

    QLabel* lblTitle;
    QLabel* lblMessage;
    std::array<PictureButton*, 3> imgButton;
    // The key of each button as a small key picture, shown with keyboard support.
    std::array<QLabel*, 3> imgKey;
    // The pressed pictures of the three buttons (pictures of the image store).
    const std::array<QString, 3> imgButton_Down = {"imgButton_Down(0)", "imgButton_Down(1)",
                                                   "imgButton_Down(2)"};

    // How long the pressed picture stays before the box closes.
    static constexpr float PressedSeconds = 1.0f;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

  public slots:
    void reject() override;

  private:
    // The text on the key picture of a button (0 Yes, 1 No, 2 OK), from translation.
    static QString keyText(int index);
    void imgButton_Click(int index);
    void layOut();
    int answer_ = -1;
    bool answering_ = false;
};

}  // namespace parlara
