#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class QWidget;
class QDialog;
class QPrinter;

namespace parlara {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry };

// Every modal question, notice and dialog of the program passes through this one object, so that
// window tests can run headless with scripted answers and read back what was shown.
class DialogSeam {
  public:
    virtual ~DialogSeam() = default;

    // The platform's plain, warning and information boxes.
    virtual MsgAnswer messageBox(QWidget* parent, const QString& title, const QString& text,
                                 MsgIcon icon, MsgButtons buttons) = 0;
    // The program's own message box for pupils; returns 0 Yes, 1 No, 2 OK.
    virtual int myMessageBox(QWidget* parent, const QString& title, const QString& message,
                             bool showYes, bool showNo, bool showOK) = 0;
    // Any other modal window of the program (password prompt, naming window...): runs it and
    // returns its result code.
    virtual int execDialog(QDialog* dialog) = 0;

    virtual QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter) = 0;
    virtual QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter) = 0;
    virtual QString getExistingDirectory(QWidget* parent, const QString& caption,
                                         const QString& dir) = 0;
    virtual std::optional<QFont> getFont(QWidget* parent, const QFont& initial) = 0;
    virtual std::optional<QColor> getColor(QWidget* parent, const QColor& initial) = 0;
    // The print dialog; false when the user cancels.
    virtual bool choosePrinter(QWidget* parent, QPrinter* printer) = 0;
    // A note over a slow copy saying what it copies; the first call shows it, an empty text
    // closes it. Nothing by default (a test's seam shows no window).
    virtual void copyProgress(QWidget* /*parent*/, const QString& /*text*/) {}
};

// The seam in force: the real dialogs unless a test installed another.
DialogSeam& dialogs();
// Installs a seam (nullptr puts the real one back). The caller keeps ownership.
void setDialogs(DialogSeam* seam);

// What a scripted seam recorded.
struct ShownMessage {
    enum Kind { Plain, Mine, Dialog, File, Font, Colour, Printer } kind;
    QString title;
    QString text;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    bool yes = false, no = false, ok = false;  // buttons of the program's own box
    QString dir = {};                          // where a file dialog opened
};

// A seam for tests: answers in the order given and records every message with its title, text
// and icon. With no answer left it takes the first button offered (OK, or Yes), cancels dialogs
// and returns empty file names.
class ScriptedDialogs : public DialogSeam {
  public:
    using DialogScript = std::function<int(QDialog*)>;
    using Answer = std::variant<MsgAnswer, int, DialogScript, QString, QFont, QColor, bool>;

    ScriptedDialogs& answer(Answer a) {
        answers.push_back(std::move(a));
        return *this;
    }

    MsgAnswer messageBox(QWidget* parent, const QString& title, const QString& text, MsgIcon icon,
                         MsgButtons buttons) override;
    int myMessageBox(QWidget* parent, const QString& title, const QString& message, bool showYes,
                     bool showNo, bool showOK) override;
    int execDialog(QDialog* dialog) override;
    QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override;
    QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override;
    QString getExistingDirectory(QWidget* parent, const QString& caption,
                                 const QString& dir) override;
    std::optional<QFont> getFont(QWidget* parent, const QFont& initial) override;
    std::optional<QColor> getColor(QWidget* parent, const QColor& initial) override;
    bool choosePrinter(QWidget* parent, QPrinter* printer) override;

    std::deque<Answer> answers;
    std::vector<ShownMessage> shown;

    // Texts of the recorded messages, in order (handy for comparisons).
    QStringList texts() const;
    QStringList titles() const;

  private:
    template <class T>
    std::optional<T> take();
};

// Installs a scripted seam for the lifetime of this object.
class ScopedDialogs {
  public:
    ScopedDialogs() { setDialogs(&seam); }
    ~ScopedDialogs() { setDialogs(nullptr); }
    ScriptedDialogs* operator->() { return &seam; }
    ScriptedDialogs& operator*() { return seam; }
    ScriptedDialogs seam;
};

// The plain box with one OK button that reports a trapped run-time failure:
// "Error <number> (<description>) in procedure <procedure> of Module|Form <unit>".
QString errorText(int number, const QString& description, const QString& procedure,
                  const QString& unit, bool isForm = false);
void showError(int number, const QString& description, const QString& procedure,
               const QString& unit, bool isForm = false, QWidget* parent = nullptr);
// The program's own message box: MessageBoxResult is -1 while it is open and the answer after
// (0 Yes, 1 No, 2 OK), which is also returned.
int MyMessageBox(const QString& title, const QString& message, bool showYes, bool showNo,
                 bool showOK, QWidget* parent = nullptr);
// What a pupil's window says of a picture it cannot show or keep: one sentence the pupil
// understands, then the line for the teacher.
QString PictureProblemForPupil(const QString& teacherLine);
// A plain box with an OK button and the given text.
void showPlain(const QString& text, QWidget* parent = nullptr);
// A warning box (exclamation icon, OK button).
void showWarning(const QString& title, const QString& text, QWidget* parent = nullptr);

}  // namespace parlara
