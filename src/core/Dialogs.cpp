#include "core/Dialogs.h"

#include <QCoreApplication>

#include "core/Globals.h"

namespace parlara {

QString errorText(int number, const QString& description, const QString& procedure,
                  const QString& unit, bool isForm) {
    return QString("Error %1 (%2) in procedure %3 of %4 %5")
        .arg(number)
        .arg(description, procedure, isForm ? "Form" : "Module", unit);
}

void showError(int number, const QString& description, const QString& procedure,
               const QString& unit, bool isForm, QWidget* parent) {
    showPlain(errorText(number, description, procedure, unit, isForm), parent);
}

int MyMessageBox(const QString& title, const QString& message, bool showYes, bool showNo,
                 bool showOK, QWidget* parent) {
    app().MessageBoxResult = -1;
    int answer = dialogs().myMessageBox(parent, title, message, showYes, showNo, showOK);
    app().MessageBoxResult = answer;
    return answer;
}

QString PictureProblemForPupil(const QString& teacherLine) {
    return QCoreApplication::translate("Dialogs",
                                       "This picture cannot be shown. Please tell your teacher.") +
           '\n' + teacherLine;
}

void showPlain(const QString& text, QWidget* parent) {
    dialogs().messageBox(parent, "Parlara", text, MsgIcon::None, MsgButtons::Ok);
}

void showWarning(const QString& title, const QString& text, QWidget* parent) {
    dialogs().messageBox(parent, title, text, MsgIcon::Exclamation, MsgButtons::Ok);
}

}  // namespace parlara
