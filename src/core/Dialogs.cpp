/*
 * Builds the texts of the program's message boxes and hands them to the dialog seam in force, so a
 * scripted seam sees them as the real one does. The failure report is put together first and then
 * shown through the plain box. The program's own box also leaves its answer in the shared
 * application state. Each call returns only after the seam has answered.
 */
#include "core/Dialogs.h"

#include <QCoreApplication>

#include "core/Globals.h"
#include "core/ShownText.h"

namespace parlara {

QString errorText(int number, const QString& description, const QString& procedure,
                  const QString& unit, bool isForm) {
    // The procedure's and the unit's names are the program's own and stay as they are.
    const QString format =
        isForm ? QCoreApplication::translate(
                     "Dialogs", "Error %1 (%2) in procedure %3 of Form %4",
                     "%1 a number, %2 what went wrong, %3 and %4 names that stay untranslated")
               : QCoreApplication::translate(
                     "Dialogs", "Error %1 (%2) in procedure %3 of Module %4",
                     "%1 a number, %2 what went wrong, %3 and %4 names that stay untranslated");
    // The number goes in first, then the other three in one pass, so a "%3" inside the description
    // stays as text and isn't taken for a place to fill.
    return format.arg(number).arg(ShownText(description), procedure, unit);
}

void showError(int number, const QString& description, const QString& procedure,
               const QString& unit, bool isForm, QWidget* parent) {
    showPlain(errorText(number, description, procedure, unit, isForm), parent);
}

int MyMessageBox(const QString& title, const QString& message, bool showYes, bool showNo,
                 bool showOK, QWidget* parent) {
    // Reset before the box opens, so that code running meanwhile doesn't read the previous answer.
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
    dialogs().messageBox(parent, QCoreApplication::translate("Dialogs", "Parlara"), text,
                         MsgIcon::None, MsgButtons::Ok);
}

void showWarning(const QString& title, const QString& text, QWidget* parent) {
    dialogs().messageBox(parent, title, text, MsgIcon::Exclamation, MsgButtons::Ok);
}

}  // namespace parlara
