/*
 * Works out which files may name the admin folder and which options a new one starts with. The
 * system's pointer file and options template both go through ReadSystemFile, whose three outcomes
 * steer the callers: a missing file is passed over in silence, an unusable one leads to a warning
 * and a fallback, and a file that was read is parsed. The two functions at the end put into words
 * the choice already recorded in the application state; they look for no file themselves.
 */
#include "core/SystemSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <exception>

#include "BuildConfig.h"
#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/OptionsFile.h"
#include "core/Password.h"
#include "core/RegularFiles.h"
#include "core/ShownText.h"

namespace parlara {

namespace {

// Both files are a few hundred bytes; what lies past this is not read.
constexpr qint64 kReadLimit = 1 << 20;

// Empty means that no folder has been put in place of the built-in one, so setting an empty folder
// brings the build setting back.
QString& overridden() {
    static QString folder;
    return folder;
}

// The path and the reason may hold text from outside, so both go through ShownText; `instead` is
// the program's own sentence and goes in as it is. All three are given to one arg call, so a "%2"
// inside a path is not taken for a place to fill.
void warnUnusable(const QString& path, const QString& why, const QString& instead) {
    showWarning(QCoreApplication::translate("SystemSettings", "Parlara"),
                QCoreApplication::translate(
                    "SystemSettings",
                    "Parlara could not use the file %1, which is set for every computer of the "
                    "school (%2). %3 Please tell whoever looks after the school's computers.")
                    .arg(ShownText(path), ShownText(why), instead));
}

}  // namespace

QString SystemSettingsFolder() {
    return overridden().isEmpty() ? QString::fromUtf8(build::SystemSettingsFolder) : overridden();
}

void SetSystemSettingsFolderForTests(const QString& folder) {
    overridden() = folder;
}

QString ApplicationPointerFile() {
    return JoinPath(app().ApplicationFolder, kPointerFileName);
}

// Built on SystemSettingsFolder, so it follows a folder set for tests as well.
QString SystemPointerFile() {
    return JoinPath(SystemSettingsFolder(), kSystemPointerName);
}

// The generic data location carries no application name, so the folder's own name is added here.
// With the usual Linux defaults this gives ~/.local/share/parlara.
QString AccountDataFolder() {
    return CleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                     "/parlara");
}

QString AccountPointerFile() {
    return JoinPath(AccountDataFolder(), kPointerFileName);
}

// The state starts as Missing, so the early return for an absent file needs to set only the path.
// `contents` is to be used only when the state is Read.
SystemFile ReadSystemFile(const QString& name) {
    SystemFile f;
    f.path = JoinPath(SystemSettingsFolder(), name);
    const QFileInfo info(f.path);
    // A link that leads nowhere was put there on purpose: it is named, not passed over.
    if (!info.exists() && !info.isSymLink()) return f;
    int number = 0;
    QString text;
    if (ReadRegularFile(f.path, &f.contents, kReadLimit, &number, &text)) {
        f.state = SystemFile::Read;
        return f;
    }
    // A file that vanished between the check above and the read counts as missing and raises no
    // warning. A link whose target is gone gives the same number, so the next line turns that case
    // back into an unusable file.
    f.state = number == ENOENT ? SystemFile::Missing : SystemFile::Unusable;
    if (info.isSymLink() && number == ENOENT) f.state = SystemFile::Unusable;
    f.why = text;
    return f;
}

QString SystemPointerFolder() {
    const SystemFile f = ReadSystemFile(kSystemPointerName);
    // Only this case is silent: a computer without the file is the ordinary one, and a warning
    // here would show at each start.
    if (f.state == SystemFile::Missing) return {};
    const QString instead =
        QCoreApplication::translate("SystemSettings", "Parlara goes on as if it were not there.");
    if (f.state == SystemFile::Unusable) {
        warnUnusable(f.path, f.why, instead);
        return {};
    }
    const QString named = ParsePointerFile(f.contents);
    if (named.isEmpty())
        warnUnusable(f.path, QCoreApplication::translate("SystemSettings", "it names no folder"),
                     instead);
    // Still empty when the file named no folder. The caller gets the same answer as for a missing
    // file, and the warning has been shown by then.
    return named;
}

// The template is read into a copy that starts out as the current options, and the copy is
// assigned back only at the end. A template that fails halfway therefore changes nothing.
bool ApplyOptionsTemplate(const QByteArray& file, Options& options, QString* why) {
    Options t = options;
    const QString documents = SpecialFolder(5);
    const ReadError err = ParseOptions(file, t, &documents);
    if (err.number != 0) {
        if (why) {
            *why = err.line > 0 ? QCoreApplication::translate("SystemSettings", "line %1: %2")
                                      .arg(err.line)
                                      .arg(err.description)
                                : err.description;
        }
        return false;
    }
    // The places are put back after parsing, since the template may have overwritten them in the
    // copy.
    t.PictureSetsFolder = options.PictureSetsFolder;
    t.SymbolsFolder = options.SymbolsFolder;
    t.EndingsFolder = options.EndingsFolder;
    // The flags are those of the copy after parsing, so the template's choice counts and not what
    // `options` held before the call.
    if (!t.UseMyDocuments && !t.UseManualLocation) t.SavedSpeechFolder = options.SavedSpeechFolder;
    options = t;
    return true;
}

// The defaults must come first: the template is laid over them, and when it is missing or fails
// they are what remains.
void SetStartingOptions() {
    SetDefaultOptions();
    const SystemFile f = ReadSystemFile(kOptionsTemplateName);
    if (f.state == SystemFile::Missing) return;
    const QString instead =
        QCoreApplication::translate("SystemSettings", "Parlara starts with its built-in settings.");
    // Starts with the reason the read gave. If the file was read but does not parse,
    // ApplyOptionsTemplate replaces it, so the warning below fits either failure.
    QString why = f.why;
    if (f.state == SystemFile::Read && ApplyOptionsTemplate(f.contents, opts(), &why)) {
        // A password the template holds as plain text is never written as such.
        try {
            // This runs after the template has been applied, because the password to check is the
            // one now in the options. One already hashed is left alone.
            if (!IsHashedPassword(opts().Password)) SetPassword(opts().Password);
        } catch (const std::exception&) {
            // The next save tries again and reports it.
        }
        return;
    }
    warnUnusable(f.path, why, instead);
}

QString PointerInUseText() {
    const AppState& s = app();
    switch (s.Pointer) {
        case PointerSource::Application:
            return QCoreApplication::translate(
                       "SystemSettings",
                       "The admin folder is named by %1, in Parlara's application folder.")
                .arg(ShownText(s.PointerFile));
        case PointerSource::System:
            return QCoreApplication::translate(
                       "SystemSettings",
                       "The admin folder is named by %1, set for every computer of the school.")
                .arg(ShownText(s.PointerFile));
        case PointerSource::Account:
            return QCoreApplication::translate(
                       "SystemSettings", "The admin folder is named by %1, for this account only.")
                .arg(ShownText(s.PointerFile));
        case PointerSource::None:
            // No pointer file is in use, so PointerFile has nothing to tell; the sentences below
            // go by the admin folder instead.
            break;
    }
    // Compared as text: the same folder reached by another spelling, or through a link, gets the
    // general sentence below.
    if (s.AdminFolder == AccountDataFolder()) {
        return QCoreApplication::translate(
                   "SystemSettings",
                   "No file names the admin folder: Parlara keeps this account's data in its own "
                   "folder %1.")
            .arg(ShownText(s.AdminFolder));
    }
    return QCoreApplication::translate(
               "SystemSettings", "No file names the admin folder: Parlara keeps its data in %1.")
        .arg(ShownText(s.AdminFolder));
}

// Makes the same choice as PointerInUseText, case by case; a new pointer source needs a branch in
// both.
QString PointerInUseShortText() {
    const AppState& s = app();
    const QString file = ShownText(s.PointerFile);
    switch (s.Pointer) {
        case PointerSource::Application:
            return QCoreApplication::translate("SystemSettings",
                                               "Admin folder named in the application folder: %1")
                .arg(file);
        case PointerSource::System:
            return QCoreApplication::translate(
                       "SystemSettings", "Admin folder set for every computer of the school: %1")
                .arg(file);
        case PointerSource::Account:
            return QCoreApplication::translate("SystemSettings",
                                               "Admin folder set for this account only: %1")
                .arg(file);
        case PointerSource::None:
            break;
    }
    return s.AdminFolder == AccountDataFolder()
               ? QCoreApplication::translate("SystemSettings", "Admin folder: this account's own")
               : QCoreApplication::translate("SystemSettings", "No file names the admin folder");
}

}  // namespace parlara
