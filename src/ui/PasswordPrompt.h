#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace parlara {

class SecretLineEdit;

// The teacher password prompt. "Enter" (or the Enter key anywhere in the window) keeps the
// lower-cased entry in EnteredPassword; "Cancel" (or Escape) empties it.
class PasswordPrompt : public QDialog {
    Q_OBJECT
  public:
    explicit PasswordPrompt(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton* Command1;
    QPushButton* Command2;

  public slots:
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    SecretLineEdit* secret_;
    void Command1_Click();
    void Command2_Click();
};

// True when the teacher may go on: at once when the password is not asked for, else after
// the prompt when the entry matches the stored password (letter case ignored). The entry is
// wiped from EnteredPassword at once after the check.
bool PasswordAccepted(QWidget* parent = nullptr);

}  // namespace parlara
