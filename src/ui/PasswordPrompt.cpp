/*
 * Asks for the teacher password and tells the caller whether a guarded screen may open.
 * PasswordAccepted is the way in: it lets everyone through when the password is switched off, else
 * it runs the prompt and reads the outcome. The button and the Enter key both lead to
 * Command1_Click, where a wrong try sets the time of the next one, and showWait counts down to it.
 * That time and the number of wrong tries are kept in the shared app state, so a prompt opened
 * again continues the same wait.
 */
#include "ui/PasswordPrompt.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Globals.h"
#include "core/Password.h"
#include "ui/Fonts.h"
#include "ui/SecretLineEdit.h"
#include "ui/WindowPlacement.h"

namespace parlara {

namespace {
bool isEnterKey(const QEvent* e) {
    // Checked before the cast, which is valid for key events only. Counting presses alone also
    // keeps the release of the key from being a second try.
    if (e->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(e)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A clock that only goes forward, for the wait between wrong tries.
qint64 nowMs() {
    // Static, so every prompt of this run reads the same clock and a retry time set by one is
    // valid in the next. The readings count from the first call and mean nothing in another run.
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock.elapsed();
}

const char* const kWrong =
    QT_TRANSLATE_NOOP("parlara::PasswordPrompt", "That is not the password.");
const char* const kDamaged = QT_TRANSLATE_NOOP(
    "parlara::PasswordPrompt",
    "The stored password is damaged: no password can open this. See \"Resetting the "
    "teacher password\" in the teacher's guide.");
}  // namespace

PasswordPrompt::PasswordPrompt(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint) {
    InstallFontSubstitutes();
    setObjectName("frmPassword");
    setWindowTitle(tr("Parlara Teacher Password"));
    setModal(true);
    setFixedSize(400, 262);
    setStyleSheet(
        "QDialog#frmPassword { background: #FFF8E1; border: 3px solid #2B3A55; }"
        "QLabel { color: #2B3A55; font: bold 18pt 'Comic Sans MS'; }"
        "QLineEdit { font: 18pt; padding: 4px; border: 2px solid #2B3A55; border-radius: 8px;"
        " background: white; }"
        "QPushButton { font: bold 14pt 'Comic Sans MS'; color: white; border: 2px solid #2B3A55;"
        " border-radius: 10px; padding: 6px; }"
        "QLabel#lblProblem { color: #C62828; font: bold 12pt 'Comic Sans MS'; }"
        "QPushButton#Command1 { background: #66BB6A; }"
        "QPushButton#Command2 { background: #EF5350; }"
        "QPushButton#Command1:disabled { background: #BDBDBD; color: #F5F5F5; }"
        "QPushButton:pressed { padding-top: 8px; padding-left: 8px; }"
        "QPushButton:focus { border: 3px dashed #2B3A55; }");

    Label1 = new QLabel(tr("Enter password"), this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(30, 20, 340, 40);
    Label1->setAlignment(Qt::AlignCenter);

    // The line edit itself never holds the password (see SecretLineEdit).
    secret_ = new SecretLineEdit(this);
    Text1 = secret_;
    Text1->setObjectName("Text1");
    Text1->setGeometry(50, 70, 300, 50);
    Text1->setAccessibleName(tr("Teacher password"));

    lblProblem = new QLabel(this);
    lblProblem->setObjectName("lblProblem");
    lblProblem->setGeometry(16, 122, 368, 70);
    lblProblem->setAlignment(Qt::AlignCenter);
    lblProblem->setWordWrap(true);

    //: The button that sends the typed password (not the key).
    Command1 = new QPushButton(tr("Enter"), this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(50, 196, 140, 46);
    // Keeps QDialog from choosing a default button of its own: Enter is handled by this class
    // alone.
    Command1->setAutoDefault(false);
    Command2 = new QPushButton(tr("Cancel"), this);
    Command2->setObjectName("Command2");
    Command2->setGeometry(210, 196, 140, 46);
    Command2->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &PasswordPrompt::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &PasswordPrompt::Command2_Click);

    // The window sees Enter before its controls, whichever of them has the focus.
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Command1),
                       static_cast<QWidget*>(Command2)}) {
        w->installEventFilter(this);
    }
    wait_ = new QTimer(this);
    // Looking five times a second keeps the shown seconds close to the clock.
    wait_->setInterval(200);
    connect(wait_, &QTimer::timeout, this, &PasswordPrompt::showWait);
    Text1->setFocus();
    // Told at once: the right password cannot help a teacher then.
    if (StoredPasswordDamaged(opts().Password)) lblProblem->setText(tr(kDamaged));
    // Closing the prompt does not shorten a wait under way.
    if (app().PasswordRetryAtMs > nowMs()) showWait();
    CentreOnScreen(this);
}

// Called once to begin a wait and then by the timer until it is over. The call that finds no time
// left stops the timer, enables the controls and gives the field back the focus it lost when
// disabled.
void PasswordPrompt::showWait() {
    const qint64 left = app().PasswordRetryAtMs - nowMs();
    const bool waiting = left > 0;
    Text1->setEnabled(!waiting);
    Command1->setEnabled(!waiting);
    if (!waiting) {
        wait_->stop();
        lblProblem->setText(tr(kWrong));
        Text1->setFocus();
        return;
    }
    // Rounded up, so the text never says 0 while the wait lasts: 2300 ms shows 3, and 1 ms still
    // shows 1.
    const int seconds = int((left + 999) / 1000);
    lblProblem->setText(tr(kWrong) + "\n" +
                        (seconds == 1
                             ? tr("Please wait 1 second before the next try.")
                             : tr("Please wait %1 seconds before the next try.").arg(seconds)));
    // Starting a running timer would begin its interval again, so it is started only once for each
    // wait.
    if (!wait_->isActive()) wait_->start();
}

bool PasswordPrompt::eventFilter(QObject* watched, QEvent* e) {
    if (isEnterKey(e)) {
        Command1_Click();
        // The event ends here. Passed on, the same press could reach the dialog as well and be
        // taken for a second try.
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

// Catches Enter when the dialog itself gets the key and not one of the filtered controls.
void PasswordPrompt::keyPressEvent(QKeyEvent* e) {
    if (isEnterKey(e)) {
        Command1_Click();
        return;
    }
    QDialog::keyPressEvent(e);  // Escape cancels
}

void PasswordPrompt::Command1_Click() {
    AppState& s = app();
    // A disabled button stops clicks but not the Enter key, which calls this method directly.
    if (s.PasswordRetryAtMs > nowMs()) return;  // Enter during the wait
    QString entered = secret_->takeLowerCased();
    secret_->wipe();
    // No entry can be right then, so the try is not counted and starts no wait.
    if (StoredPasswordDamaged(opts().Password)) {
        WipeText(entered);
        lblProblem->setText(tr(kDamaged));
        return;
    }
    if (PasswordMatches(entered)) {
        // A right entry ends the series: the next mistake is again counted as the first.
        s.WrongPasswordTries = 0;
        WipeText(s.EnteredPassword);
        s.EnteredPassword = entered;
        WipeText(entered);
        matched_ = true;
        accept();
        return;
    }
    WipeText(entered);
    // Raised before the wait is looked up, so the first mistake asks for the wait of try 1. If
    // that gives 5 seconds, the next try is possible 5000 ms from now; if it gives 0, the test
    // below fails and the field stays open.
    ++s.WrongPasswordTries;
    s.PasswordRetryAtMs = nowMs() + 1000LL * WrongPasswordWaitSeconds(s.WrongPasswordTries);
    lblProblem->setText(tr(kWrong));
    if (s.PasswordRetryAtMs > nowMs()) showWait();
    Text1->setFocus();
}

void PasswordPrompt::Command2_Click() {
    WipeText(app().EnteredPassword);
    secret_->wipe();
    // The base version by name: the reject() of this class calls this method, and the two would
    // call each other without end.
    QDialog::reject();
}

// Escape and the closing of the window arrive here, so they wipe the entry just as the Cancel
// button does.
void PasswordPrompt::reject() {
    Command2_Click();
}

// A success is not remembered for later: with the password in use, each call asks again.
bool PasswordAccepted(QWidget* parent) {
    if (!opts().UsePassword) return true;
    // A prompt closed in any other way must not reuse an earlier entry.
    app().EnteredPassword.clear();
    PasswordPrompt prompt(parent);
    dialogs().execDialog(&prompt);
    // Checked in the prompt; Cancel leaves an empty entry, which an empty password matches.
    const bool accepted = prompt.matched_ || PasswordMatches(app().EnteredPassword);
    // The entry is not kept in memory beyond its check.
    WipeText(app().EnteredPassword);
    return accepted;
}

}  // namespace parlara
