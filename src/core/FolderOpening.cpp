/*
 * Turns a failed attempt to open a folder into a warning, and passes the outcome back to the
 * caller as true or false.
 */
#include "core/FolderOpening.h"

#include <QCoreApplication>

#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/ShownText.h"

namespace parlara {

bool OpenFolderOrSay(const QString& folder, QWidget* parent,
                     const std::function<bool(const QString&)>& opener) {
    // An empty std::function tests false, so the default argument selects ShellOpen. Success
    // returns here, which keeps the warning below to a false result.
    if (opener ? opener(folder) : ShellOpen(folder)) return true;
    showWarning(QCoreApplication::translate("FolderOpening", "Parlara"),
                QCoreApplication::translate("FolderOpening",
                                            "Parlara could not open this folder in the file "
                                            "manager:\n%1\nNo file manager seems to be installed. "
                                            "You can open the folder yourself with any program "
                                            "that shows files.")
                    .arg(ShownText(folder)),
                parent);
    return false;
}

}  // namespace parlara
