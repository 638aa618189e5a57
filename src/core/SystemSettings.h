#pragma once

#include <QByteArray>
#include <QString>

#include "core/Globals.h"

namespace parlara {

// The settings a school's administrator gives every computer at once, in a folder of the system
// ("/etc/parlara", a build setting): a pointer file naming the admin folder, read when the
// application folder has none, and a template for the options of a new admin folder. Parlara
// only ever reads them.

inline constexpr const char* kSystemPointerName = "stpath.stp";
inline constexpr const char* kOptionsTemplateName = "parlara.options";

QString SystemSettingsFolder();
// For tests only; the program never calls it (no variable or argument of a user's reaches it).
void SetSystemSettingsFolderForTests(const QString& folder);

// The three pointer files in the order start-up reads them.
QString ApplicationPointerFile();
QString SystemPointerFile();
// The account's own, in its data folder: for an application folder nobody may write.
QString AccountPointerFile();
// The account's data folder ("<XDG data home>/parlara").
QString AccountDataFolder();

// A file of the system's settings folder: absent, read (a regular file, links followed), or there
// but not usable (a FIFO, a folder, no right to read it), with the reason.
struct SystemFile {
    enum State { Missing, Read, Unusable } state = Missing;
    QString path;
    QByteArray contents;
    QString why;
};
SystemFile ReadSystemFile(const QString& name);

// The folder the system's pointer file names; empty when there is none. One that is there but
// names no folder is named in a warning, and start-up goes on as if it were not there.
QString SystemPointerFolder();

// Applies an options template onto `options`: its settings, not its places (the picture sets,
// symbols and endings folders stay the new admin folder's own; its recordings folder is taken only
// when it is typed by hand or each pupil's documents folder). False, leaving `options` alone,
// when the template does not read as an options file; `why` then says where it failed.
bool ApplyOptionsTemplate(const QByteArray& file, Options& options, QString* why = nullptr);

// The options a first start writes into a new admin folder, in memory: the built-in defaults,
// then the system's template when there is one (a damaged one is named in a warning and left
// out).
void SetStartingOptions();

// Which pointer file names the admin folder, in words for the options window and the guide.
QString PointerInUseText();
// The same in a few words.
QString PointerInUseShortText();

}  // namespace parlara
