// Network setup on an application folder nobody may write (an installed package): the folder
// is offered to this account alone, and the school's administrator is given the words.
#include <QFileInfo>

#include "admin/AdministratorWords.h"
#include "admin/NetworkSetupWindow.h"
#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/ShownText.h"
#include "core/SystemSettings.h"

namespace parlara {

namespace {
// The account's own pointer is read only when neither the application folder's nor the school's
// names a folder.
bool accountPointerCounts() {
    const PointerSource p = app().Pointer;
    return p == PointerSource::None || p == PointerSource::Account;
}
// Meant for when accountPointerCounts is false: it tells the school's pointer file from the other
// one read before the account's, and names the file in both cases.
QString namedBeforeAccount() {
    const AppState& s = app();
    return s.Pointer == PointerSource::System
               ? NetworkSetupWindow::tr(
                     "This computer's admin folder is set for every computer of the school in %1, "
                     "which only the school's administrator can change.")
                     .arg(ShownText(s.PointerFile))
               : NetworkSetupWindow::tr(
                     "This computer's admin folder is named in %1, which is read before this "
                     "account's own and which only the school's administrator can change.")
                     .arg(ShownText(s.PointerFile));
}
}  // namespace

// Returns true only when app() has been switched to the account's own folder. The caller must have
// put back its own trial change first, because the messages, and the state left after a refusal,
// are those of PreviousAdminFolder.
bool NetworkSetupWindow::useAccountFolder() {
    AppState& s = app();
    const QString own = AccountDataFolder();
    const QString cannot =
        tr("Parlara's application folder %1 cannot be written by this account, so it keeps this "
           "account's data in a folder of its own, %2.")
            .arg(ShownText(s.ApplicationFolder), ShownText(own));
    const QString unchanged = tr("Nothing has been changed: the admin folder is still %1.")
                                  .arg(ShownText(PreviousAdminFolder));
    // Asked before the question is put, since a Yes would have no effect while an earlier pointer
    // file names another folder.
    if (!accountPointerCounts()) {
        ShowAdministratorWords(this, cannot + " " + namedBeforeAccount() + " " + unchanged,
                               QString());
        return false;
    }
    const MsgAnswer answer = dialogs().messageBox(
        this, tr("Parlara Save setup"),
        cannot + "\n\n" + tr("Use that folder as the admin folder for this account?"),
        MsgIcon::Question, MsgButtons::YesNo);
    // Whatever is not a clear Yes counts as a refusal and leaves things as they were.
    if (answer != MsgAnswer::Yes) {
        ShowAdministratorWords(this, unchanged, QString());
        return false;
    }
    // Seeding comes before the pointer is touched. If the removal below fails, the folder has been
    // seeded but the admin folder in use is still the old one.
    SeedDataFolder(own);
    // Without a pointer of its own the account uses that folder, as every account does.
    const QString pointer = AccountPointerFile();
    // A pointer that does not exist is as good as one removed, so only an existing file that
    // resists stops the switch.
    if (QFileInfo::exists(pointer) && !RemoveRetrying(pointer)) {
        showWarning(tr("Parlara Save setup"),
                    tr("Parlara couldn't remove the file %1, which names this account's admin "
                       "folder. %2")
                        .arg(ShownText(pointer), unchanged),
                    this);
        return false;
    }
    // The state changes only after the last step that can fail. No file names the folder any more,
    // hence the source None and the empty path.
    s.AdminFolder = own;
    s.Pointer = PointerSource::None;
    s.PointerFile.clear();
    ShowAdministratorWords(
        this, tr("%1 is now the admin folder of this account.").arg(ShownText(own)), QString());
    return true;
}

// Only asks and writes nothing: on true the caller goes on with the move and has the pointer
// written to AccountPointerFile(). The reason is either empty or starts with its own space, as it
// is set directly before the full stop.
bool NetworkSetupWindow::offerForThisAccount(const QString& folder, const QString& reason) {
    const AppState& s = app();
    const QString cannot = tr("Parlara can't write to its application folder %1, where it keeps "
                              "the file that names its admin folder for every account%2.")
                               .arg(ShownText(s.ApplicationFolder), reason);
    const QString unchanged = tr("Nothing has been changed: the admin folder is still %1.")
                                  .arg(ShownText(PreviousAdminFolder));
    // A pointer read before the account's own cannot be changed from here.
    if (!accountPointerCounts()) {
        // The chosen folder goes along, so the box also shows the exact line the administrator
        // needs for it.
        ShowAdministratorWords(this, cannot + " " + namedBeforeAccount() + " " + unchanged, folder);
        return false;
    }
    const MsgAnswer answer = dialogs().messageBox(
        this, tr("Parlara Save setup"),
        cannot + "\n\n" +
            tr("Use %1 as the admin folder for this account? Parlara keeps that in %2; other "
               "accounts keep theirs.")
                .arg(ShownText(folder), ShownText(AccountPointerFile())),
        MsgIcon::Question, MsgButtons::YesNo);
    if (answer == MsgAnswer::Yes) return true;
    ShowAdministratorWords(this, unchanged, folder);
    return false;
}

}  // namespace parlara
