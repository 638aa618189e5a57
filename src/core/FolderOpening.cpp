/*
 * Tries to open a folder with the caller's opener, or with ShellOpen when that function is empty,
 * and on failure shows a warning before returning false.
 */
#include "core/FolderOpening.h"

#include "core/Dialogs.h"
#include "core/Files.h"

namespace parlara {

bool OpenFolderOrSay(const QString& folder, QWidget* parent,
                     const std::function<bool(const QString&)>& opener) {
    if (opener ? opener(folder) : ShellOpen(folder)) return true;
    showWarning("Parlara",
                "Parlara could not open this folder in the file manager:\n" + folder +
                    "\nNo file manager seems to be installed. You can open the folder yourself "
                    "with any program that shows files.",
                parent);
    return false;
}

}  // namespace parlara
