/*
 * Recognises a request for help and builds the text that answers it. The paths are worked out at
 * the moment of the call from the folder functions and file name constants, and the caller gets a
 * string to show.
 */
#include "core/HelpText.h"

#include <QCoreApplication>
#include <cstring>

#include "core/Admin.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/SystemSettings.h"

namespace parlara {

// Looks at the first argument alone, and argc is tested first so that argv[1] is not read when the
// program was started without arguments.
bool IsHelpCommand(int argc, char** argv) {
    return argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
}

QString HelpText() {
    // While ApplicationFolder is still empty, Qt's own answer stands in for it.
    const QString application = app().ApplicationFolder.isEmpty()
                                    ? QCoreApplication::applicationDirPath()
                                    : app().ApplicationFolder;
    const QString account = AccountDataFolder();
    // One arg() call takes all seven paths at once, so a path that itself holds "%1" is not filled
    // in again. Their order must follow %1 to %7.
    return QCoreApplication::translate(
               "HelpText",
               "Usage: parlara\n"
               "       parlara --export-video FOLDER.story OUT.mp4\n"
               "       parlara --help\n"
               "\n"
               "Speaking practice with pictures for language classrooms.\n"
               "\n"
               "Files Parlara reads at start-up, in this order; the first pointer file that names "
               "a folder wins:\n"
               "  1. %1\n"
               "     names the admin folder for this copy of Parlara\n"
               "  2. %2\n"
               "     names the admin folder for every account of this computer\n"
               "  3. %3\n"
               "     names the admin folder for this account only\n"
               "  4. parlara.options in the admin folder: the options\n"
               "  5. %6, only for an admin folder without options yet:\n"
               "     the options its first start writes there\n"
               "Without a pointer file the admin folder is %4 when it can be written, else %5.\n"
               "Parlara never writes into %7.\n")
        .arg(JoinPath(application, kPointerFileName), SystemPointerFile(),
             JoinPath(account, kPointerFileName), application, account,
             JoinPath(SystemSettingsFolder(), kOptionsTemplateName), SystemSettingsFolder());
}

}  // namespace parlara
