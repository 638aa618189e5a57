#pragma once

#include <QLineEdit>
#include <array>
#include <functional>

namespace parlara {

// A password field whose line edit never holds the password: the line edit keeps (in its text
// and in its undo history, which Qt offers no way to switch off) only placeholder characters,
// while the characters typed go into a buffer of fixed size that is overwritten when it is
// emptied and when the field goes. Typing, deleting, selecting and pasting behave as usual.
class SecretLineEdit : public QLineEdit {
    Q_OBJECT
  public:
    static constexpr int kLongest = 256;

    explicit SecretLineEdit(QWidget* parent = nullptr);
    ~SecretLineEdit() override;

    // The characters typed, lower-cased, in a fresh text of their own (the caller wipes it).
    QString takeLowerCased() const;
    // Overwrites the characters typed and empties the field.
    void wipe();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    // Runs an edit of the line edit made with placeholders and makes the same edit of the
    // buffer: what was removed from the line edit goes from the buffer, and `typed` (the real
    // characters behind the placeholders inserted) comes in at the same place.
    void mirror(const QString& typed, const std::function<void()>& edit);
    void insertTyped(const QString& text);

    std::array<char16_t, kLongest> secret_{};
    int length_ = 0;
    int edits_ = 0;
};

}  // namespace parlara
