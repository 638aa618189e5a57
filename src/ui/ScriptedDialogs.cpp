/*
 * Answers dialogs from a script instead of a user. Each call first appends a record of what would
 * have been on screen to the shown list, then asks take for the next queued answer. Answers are
 * typed and used strictly from the front of the queue, and a call that finds no fitting answer
 * there falls back to a fixed default. Afterwards texts and titles read the record back in the
 * order the dialogs came up.
 */
#include <QDialog>
#include <QStringList>

#include "core/Dialogs.h"

namespace parlara {

// An answer of another type stays at the front. With a colour queued and a file dialog opened, the
// file dialog gets nothing and the colour waits for the next getColor.
template <class T>
std::optional<T> ScriptedDialogs::take() {
    if (answers.empty()) return std::nullopt;
    if (auto* v = std::get_if<T>(&answers.front())) {
        // Copied before the pop, since v points into the element that pop_front destroys.
        T value = *v;
        answers.pop_front();
        return value;
    }
    return std::nullopt;
}

MsgAnswer ScriptedDialogs::messageBox(QWidget*, const QString& title, const QString& text,
                                      MsgIcon icon, MsgButtons buttons) {
    shown.push_back({ShownMessage::Plain, title, text, icon, buttons});
    if (auto a = take<MsgAnswer>()) return *a;
    switch (buttons) {
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
            return MsgAnswer::Yes;
        case MsgButtons::RetryCancel:
            return MsgAnswer::Retry;
        default:
            return MsgAnswer::Ok;
    }
}

// The result is 0 for yes, 1 for no and 2 for OK. A queued int is returned as it is, even for a
// button that is not displayed.
int ScriptedDialogs::myMessageBox(QWidget*, const QString& title, const QString& message,
                                  bool showYes, bool showNo, bool showOK) {
    ShownMessage m{ShownMessage::Mine, title, message};
    m.yes = showYes;
    m.no = showNo;
    m.ok = showOK;
    shown.push_back(m);
    if (auto a = take<int>()) return *a;
    // Works after the failed take above because a mismatch consumes nothing.
    if (auto a = take<MsgAnswer>()) {
        return *a == MsgAnswer::Yes ? 0 : *a == MsgAnswer::No ? 1 : 2;
    }
    return showYes ? 0 : showOK ? 2 : 1;
}

int ScriptedDialogs::execDialog(QDialog* dialog) {
    shown.push_back({ShownMessage::Dialog, dialog->windowTitle(), dialog->objectName()});
    // The script has left the queue before it runs, so dialogs it opens itself take the answers
    // behind it.
    if (auto script = take<DialogScript>()) {
        return (*script)(dialog);
    }
    dialog->reject();
    return QDialog::Rejected;
}

QString ScriptedDialogs::getOpenFileName(QWidget*, const QString& caption, const QString&,
                                         const QString& filter) {
    shown.push_back({ShownMessage::File, caption, filter});
    return take<QString>().value_or(QString());
}

QString ScriptedDialogs::getSaveFileName(QWidget*, const QString& caption, const QString& dir,
                                         const QString& filter) {
    shown.push_back({ShownMessage::File, caption, filter});
    shown.back().dir = dir;
    return take<QString>().value_or(QString());
}

QString ScriptedDialogs::getExistingDirectory(QWidget*, const QString& caption, const QString&) {
    shown.push_back({ShownMessage::File, caption, QString()});
    return take<QString>().value_or(QString());
}

std::optional<QFont> ScriptedDialogs::getFont(QWidget*, const QFont& initial) {
    // The font it opens on: "<family>, <size> pt".
    shown.push_back({ShownMessage::Font, QString(),
                     QString("%1, %2 pt").arg(initial.family()).arg(initial.pointSize())});
    return take<QFont>();
}

std::optional<QColor> ScriptedDialogs::getColor(QWidget*, const QColor&) {
    shown.push_back({ShownMessage::Colour, QString(), QString()});
    return take<QColor>();
}

bool ScriptedDialogs::choosePrinter(QWidget*, QPrinter*) {
    shown.push_back({ShownMessage::Printer, QString(), QString()});
    return take<bool>().value_or(false);
}

// What a text holds depends on the kind: the message of a box, the object name of a dialog, the
// filter of a file dialog.
QStringList ScriptedDialogs::texts() const {
    QStringList out;
    for (const auto& m : shown) out << m.text;
    return out;
}

QStringList ScriptedDialogs::titles() const {
    QStringList out;
    for (const auto& m : shown) out << m.title;
    return out;
}

}  // namespace parlara
