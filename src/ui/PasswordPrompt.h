#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace parlara {

class SecretLineEdit;

// The teacher password prompt. "Enter" (or the Enter key anywhere in the window) checks the entry:
// a match closes the prompt with the lower-cased entry in EnteredPassword; a wrong one says so and
// stays open, and after the third wrong try in a row each next try waits longer (the window stays
// live, Cancel works). "Cancel" (or Escape) empties the entry.
class PasswordPrompt : public QDialog {
    Q_OBJECT
  public:
    explicit PasswordPrompt(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* Text1;
    QLabel* lblProblem;  // why the entry did not open anything
    QPushButton* Command1;
    QPushButton* Command2;

  public slots:
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    SecretLineEdit* secret_;
    QTimer* wait_;
    bool matched_ = false;
    friend bool PasswordAccepted(QWidget* parent);
    // Shows how long the next try waits, and takes tries again once the wait is over.
    void showWait();
    void Command1_Click();
    void Command2_Click();
};

// True when the teacher may go on: at once when the password is not asked for, else after
// the prompt when the entry matches the stored password (letter case ignored). The entry is
// wiped from EnteredPassword at once after the check.
bool PasswordAccepted(QWidget* parent = nullptr);

}  // namespace parlara
