#include "core/Admin.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cerrno>

#include "BuildConfig.h"
#include "DefaultPasswordHash.h"
#include "core/AccentKeySets.h"
#include "core/AdminMove.h"
#include "core/Dialogs.h"
#include "core/DisplayMode.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/Language.h"
#include "core/OptionsFile.h"
#include "core/Password.h"
#include "core/RegularFiles.h"
#include "core/ShownText.h"
#include "core/SystemSettings.h"
#include "platform/Display.h"

namespace parlara {

namespace {

constexpr int kPathAccessError = 75;
// How long a missing options file is looked for again, and how often.
constexpr int kOptionsReappearMs = 3000;
constexpr int kOptionsLookAgainMs = 50;
// The options and pointer files are a few hundred bytes; what lies past this is not read.
constexpr qint64 kSettingsReadLimit = 1 << 20;

QString optionsPath() {
    return JoinPath(app().AdminFolder, kOptionsFileName);
}
QString pointerPath() {
    return JoinPath(app().ApplicationFolder, kPointerFileName);
}

// The user's own data folder, used when the application folder cannot be written.
QString userDataFolder() {
    return AccountDataFolder();
}

}  // namespace

void SeedDataFolder(const QString& folder) {
    MakeAnyDirectory(folder + "/");
    const QString source = app().ApplicationFolder;
    for (const char* name : {"parlara picture sets", "symbols", "endings"}) {
        if (!ItemExists(JoinPath(folder, name)) && ItemExists(JoinPath(source, name))) {
            CopyFolder(JoinPath(source, name), folder);
        }
    }
    MakeAnyDirectory(JoinPath(folder, "parlara saved speech") + "/");
    const QString nopics = JoinPath(folder, "nopictures.gif");
    if (!ItemExists(nopics)) CopyRegularFile(JoinPath(source, "nopictures.gif"), nopics);
}

namespace {

void warnSinglePc() {
    showWarning(QCoreApplication::translate("Admin", "Parlara"),
                QCoreApplication::translate(
                    "Admin",
                    "Parlara is currently set up for a single PC. If you are running on a "
                    "network, please refer to the Network Options via the Options screen and the "
                    "teacher's guide (its button is in the Options screen)."));
}

// The admin folder the pointer file names cannot be reached: a network drive not mounted yet, a
// cable out, a USB drive not plugged in. That passes, so nothing is replaced: the pointer file
// keeps naming the folder for the next start, and this run uses the application folder's data
// (the user's own when the application folder cannot be written).
void useFallbackThisRun(const QString& unreachable) {
    AppState& s = app();
    const bool applicationWritable = OkToWrite(s.ApplicationFolder, true);
    QString fallback = CleanPath(s.ApplicationFolder);
    if (fallback.size() > 1 && fallback.endsWith('/')) fallback.chop(1);
    if (!applicationWritable) {
        fallback = userDataFolder();
        SeedDataFolder(fallback);  // makes only what is missing
    }
    s.AdminFolder = fallback;
    s.UnreachableAdminFolder = unreachable;
    MyMessageBox(QCoreApplication::translate("Admin", "Unable to find admin folder"),
                 QCoreApplication::translate(
                     "Admin",
                     "Parlara could not reach the admin folder you set:\n%1\nIt may be on a "
                     "network or a drive that is not connected yet, or it may have been moved. "
                     "This time Parlara uses its own folder %2 and changes no settings; "
                     "recordings made now are saved there. The next start uses the admin folder "
                     "again once it can be reached. If it is gone for good, choose another with "
                     "\"Change network options\" in the Options screen.")
                     .arg(ShownText(unreachable), ShownText(fallback)),
                 false, false, true);
}

// Until the admin folder is back, pupils must not get into the options and network setup
// through settings that were never meant for them: the password is on, the built-in one at
// least. Nothing of it is written unless a teacher saves the options.
void guardTeacherWindowsMeanwhile() {
    Options& o = app().options;
    if (o.UsePassword) return;
    o.UsePassword = true;
    o.Password = build::DefaultPasswordHash;
}

QString guardedWindowsText() {
    return QCoreApplication::translate(
        "Admin",
        "Until a teacher saves the options again, Options and Organise pictures ask for the "
        "teacher password built into Parlara (see the teacher's guide).");
}

// The folder a pointer file of the application folder or of the account names; empty when it
// yields none (missing, not a regular file, no value).
QString pointerFolder(const QString& file) {
    if (!OkToRead(file, true)) return {};
    // Only a regular file is read: anything else yields no value (a FIFO would block).
    QByteArray contents;
    if (!ReadRegularFile(file, &contents, kSettingsReadLimit)) return {};
    return ParsePointerFile(contents);
}
}  // namespace

void FindAdminFolder() {
    AppState& s = app();
    // The first pointer file that names a folder wins: the application folder's, the one set for
    // every computer of the school, the account's own.
    const std::pair<PointerSource, QString> pointers[] = {
        {PointerSource::Application, pointerPath()},
        {PointerSource::System, SystemPointerFile()},
        {PointerSource::Account, AccountPointerFile()}};
    for (const auto& [source, file] : pointers) {
        const QString named =
            source == PointerSource::System ? SystemPointerFolder() : pointerFolder(file);
        if (named.isEmpty()) continue;
        s.Pointer = source;
        s.PointerFile = file;
        s.AdminFolder = named;
        // A file of that name is no admin folder.
        if (OkToRead(s.AdminFolder, true) && IsFolder(s.AdminFolder)) return;
        return useFallbackThisRun(named);
    }

    // A system install that pupils cannot write to keeps its data in the user's own folder.
    const bool applicationWritable = OkToWrite(s.ApplicationFolder, true);
    const QString data = applicationWritable ? QString() : userDataFolder();

    if (!applicationWritable) {
        s.AdminFolder = data;
        if (ItemExists(JoinPath(data, kOptionsFileName))) return;
        warnSinglePc();
        SeedDataFolder(data);
        // Said once, when the folder is first made; later starts find it without a word.
        s.DataLocationNote =
            QCoreApplication::translate("Admin",
                                        "Parlara could not write to its application folder %1, "
                                        "so it keeps its data in %2.")
                .arg(ShownText(s.ApplicationFolder), ShownText(data));
        SetStartingOptions();
        SaveOptions();
        return;
    }

    warnSinglePc();
    s.AdminFolder = CleanPath(s.ApplicationFolder);
    if (s.AdminFolder.size() > 1 && s.AdminFolder.endsWith('/')) s.AdminFolder.chop(1);
    if (WriteAdminPathFile()) {
        s.Pointer = PointerSource::Application;
        s.PointerFile = pointerPath();
    }
    SetStartingOptions();
    SaveOptions();
}

void Initialise() {
    AppState& s = app();
    // A move of the admin folder cut short (killed, power gone) is finished or undone first.
    TidyAfterInterruptedMove();
    FindAdminFolder();
    if (ProgramIsEnding()) return;  // told to end during a start-up question
    s.options.SymbolsFolder = JoinPath(s.AdminFolder, "symbols");
    s.options.EndingsFolder = JoinPath(s.AdminFolder, "endings");
    s.options.SavedSpeechFolder = JoinPath(s.AdminFolder, "parlara saved speech");
    s.ExtraKeys = DefaultExtraKeys();
    if (OptionsFileFound()) {
        LoadOptions();
    } else if (s.Pointer == PointerSource::System && s.UnreachableAdminFolder.isEmpty() &&
               IsNewAdminFolder() && OkToWrite(s.AdminFolder, true)) {
        // The school's new shared folder, named for every computer: its first start sets it up
        // without a question to anyone.
        StartWithDefaults();
        SeedDataFolder(s.AdminFolder);
    } else if (!s.UnreachableAdminFolder.isEmpty()) {
        SetDefaultOptions();  // for this run only: this folder is not where the settings live
    } else {
        // A folder in use has lost its settings (deleted, say, by anyone who may write the
        // share): that must not open the teacher's windows to pupils, as a damaged file does not.
        const bool inUse = !IsNewAdminFolder();
        QString text = QCoreApplication::translate(
            "Admin", "Could not find your options file - starting with defaults.");
        if (inUse) text += "\n\n" + guardedWindowsText();
        showWarning(QCoreApplication::translate("Admin", "Options File Problem"), text);
        StartWithDefaults();
        if (inUse) guardTeacherWindowsMeanwhile();
    }
    if (!s.UnreachableAdminFolder.isEmpty()) guardTeacherWindowsMeanwhile();
    if (ProgramIsEnding()) return;
    LoadAccentKeys();
    LoadLanguage();
}

void DefaultStartup() {
    SetDefaultOptions();
    // While the admin folder cannot be reached, no file is replaced by defaults.
    if (app().UnreachableAdminFolder.isEmpty()) SaveOptions();
}

bool IsNewAdminFolder() {
    for (const char* name : {"parlara picture sets", "parlara saved speech"}) {
        if (ItemExists(JoinPath(app().AdminFolder, name))) return false;
    }
    return true;
}

bool OptionsFileFound() {
    if (ItemExists(optionsPath())) return true;
    if (IsNewAdminFolder()) return false;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kOptionsReappearMs) {
        QThread::msleep(kOptionsLookAgainMs);
        if (ItemExists(optionsPath())) return true;
    }
    return false;
}

void StartWithDefaults() {
    SetStartingOptions();
    if (!IsNewAdminFolder()) return;  // the folder's own file may come back: never replaced
    QString problem = UnstorableOptionsText(opts());
    if (problem.isEmpty() && WriteNewFile(optionsPath(), SerializeOptions(opts()), &problem)) {
        return;
    }
    if (ItemExists(optionsPath())) {
        LoadOptions();  // another computer wrote the options meanwhile: those hold
        return;
    }
    showPlain(QCoreApplication::translate(
                  "Admin", "Parlara was trying to save its current options, but had a problem: %1")
                  .arg(errorText(kPathAccessError, problem, "SaveOptions", "frmOptions", true)));
}

void SetDefaultOptions() {
    AppState& s = app();
    Options& o = s.options;
    const Options fresh;
    const bool kbd = o.KbdSupport, reserved10 = o.Reserved10;
    o = fresh;
    o.KbdSupport = kbd;
    o.Reserved10 = reserved10;
    o.PictureSetsFolder = JoinPath(s.AdminFolder, "parlara picture sets");
    o.SymbolsFolder = JoinPath(s.AdminFolder, "symbols");
    o.EndingsFolder = JoinPath(s.AdminFolder, "endings");
    o.SavedSpeechFolder = JoinPath(s.AdminFolder, "parlara saved speech");
    // Hashed at the build: hashing here would take 64 MiB at every first start. The built-in
    // password is no secret, so one salt for it everywhere tells nothing new.
    o.Password = build::DefaultPasswordHash;
}

namespace {

// The moment another computer renames a new options file over the old one: the name stands for
// no file, a busy one, or one that went while it was opened ("Not a regular file" although a
// regular file has the name).
bool momentOfReplace(int number) {
    if (number == ENOENT || number == EBUSY) return true;
    struct stat st {};
    return number == EINVAL &&
           (::stat(QFile::encodeName(optionsPath()).constData(), &st) != 0 || S_ISREG(st.st_mode));
}

// Reads the options file. Missing for a moment is a file being replaced by another computer (a
// share deletes the old file before the new one takes its name): it is read again.
bool readOptionsFile(QByteArray* contents, int* number, QString* text) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (ReadRegularFile(optionsPath(), contents, kSettingsReadLimit, number, text)) return true;
        if (!momentOfReplace(*number) || clock.elapsed() >= kOptionsReappearMs) {
            return false;
        }
        QThread::msleep(kOptionsLookAgainMs);
    }
}

// Keeps what a damaged options file held, beside it (else in the user's own data folder), under a
// new name. The copy's path; empty, with the reason, when none could be written.
QString keepDamagedCopy(const QByteArray& contents, QString* problem) {
    const QString name = QString(kOptionsFileName) + ".damaged-" +
                         QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    for (const QString& folder : {app().AdminFolder, userDataFolder()}) {
        if (folder != app().AdminFolder) MakeAnyDirectory(folder + "/");
        for (int n = 1; n <= 20; ++n) {
            const QString path = JoinPath(folder, n == 1 ? name : name + "-" + QString::number(n));
            if (WriteNewFile(path, contents, problem)) return path;
            if (!ItemExists(path)) break;  // refused for another reason than its name
        }
    }
    return {};
}

// The error numbers the load reports for a file it could not read.
ReadError unreadable(int err, const QString& text) {
    switch (err) {
        case ENOENT:
            return {53, QCoreApplication::translate("Admin", "File not found"), 0};
        case EACCES:
        case EPERM:
            return {70, QCoreApplication::translate("Admin", "Permission denied"), 0};
        case EINVAL:  // not a regular file
        case EISDIR:
            return {kPathAccessError,
                    QCoreApplication::translate("Admin", "Path/File access error: %1").arg(text),
                    0};
        default:
            return {57, QCoreApplication::translate("Admin", "Device I/O error: %1").arg(text), 0};
    }
}
}  // namespace

void LoadOptions() {
    QByteArray contents;
    int number = 0;
    QString text;
    const bool read = readOptionsFile(&contents, &number, &text);
    ReadError err;
    if (!read) {
        err = unreadable(number, text);
    } else {
        const QString docs = SpecialFolder(5);
        err = ParseOptions(contents, app().options, &docs);
    }
    if (err.number == 0) return;
    showError(err.number, err.description, "LoadOptions", "admin");
    // Never written over: the file may be good for every other computer sharing it, and a
    // teacher may want what it held. Only a teacher's save of the options replaces it.
    QString said = QCoreApplication::translate("Admin", "Parlara left the file %1 as it is.")
                       .arg(ShownText(optionsPath()));
    if (read) {
        QString problem;
        const QString copy = keepDamagedCopy(contents, &problem);
        said +=
            ' ' + (copy.isEmpty()
                       ? QCoreApplication::translate("Admin", "A copy of it could not be kept: %1.")
                             .arg(ShownText(problem))
                       : QCoreApplication::translate("Admin", "A copy of it is kept as %1.")
                             .arg(ShownText(copy)));
    }
    SetDefaultOptions();
    // Damaged settings never open the teacher's windows to pupils.
    guardTeacherWindowsMeanwhile();
    showWarning(QCoreApplication::translate("Admin", "Options File Problem"),
                QCoreApplication::translate(
                    "Admin", "Could not load your options file - starting with defaults.") +
                    "\n\n" + said + ' ' + guardedWindowsText());
}

bool SaveOptions() {
    if (ProgramIsEnding()) return false;  // told to end: nothing is written on the way out
    Options& o = app().options;
    QString problem;
    try {
        if (!IsHashedPassword(o.Password)) SetPassword(o.Password);
    } catch (const std::exception& e) {
        problem = e.what();
    }
    // Refused rather than written into a file that would read back cut (and reset every field).
    if (problem.isEmpty()) problem = UnstorableOptionsText(o);
    if (problem.isEmpty() && WriteFileAtomically(optionsPath(), SerializeOptions(o), &problem)) {
        return true;
    }
    showPlain(QCoreApplication::translate(
                  "Admin", "Parlara was trying to save its current options, but had a problem: %1")
                  .arg(errorText(kPathAccessError, problem, "SaveOptions", "frmOptions", true)));
    return false;
}

bool WriteAdminPathFile(QString* problem) {
    if (ProgramIsEnding()) return false;
    const QString folder = app().AdminFolder;
    if (folder.contains('\n') || folder.contains('\r')) {
        // Its one line cannot hold a line break: refuse rather than store a cut path.
        if (problem) {
            *problem = QCoreApplication::translate("Admin", "The folder name %1 holds a line break")
                           .arg(folder);
        }
        return false;
    }
    return WriteFileAtomically(pointerPath(), SerializePointerFile(folder), problem);
}

void SetPassword(const QString& password) {
    opts().Password = HashPassword(password);
}

bool PasswordMatches(const QString& entered) {
    return StoredPasswordMatches(opts().Password, entered);
}

void CheckFolders() {
    AppState& s = app();
    Options& o = s.options;
    s.StartupProblems.clear();
    if (!IsFolder(o.PictureSetsFolder)) {
        o.PictureSetsFolder = JoinPath(s.ApplicationFolder, "parlara picture sets");
        s.StartupProblems +=
            "\n" + QCoreApplication::translate("Admin",
                                               "Unable to find the picture sets folder in the "
                                               "current location. Changing to original installed "
                                               "location.");
        if (!IsFolder(o.PictureSetsFolder)) {
            s.StartupProblems +=
                "\n" + QCoreApplication::translate("Admin",
                                                   "Unable to find picture sets folder in the "
                                                   "original location. Recommend you re-install "
                                                   "Parlara");
        }
    }
    if (!IsFolder(o.SavedSpeechFolder)) {
        s.UnreachableSavedSpeechFolder = o.SavedSpeechFolder;
        o.SavedSpeechFolder = JoinPath(s.ApplicationFolder, "parlara saved speech");
        s.StartupProblems +=
            "\n" + QCoreApplication::translate("Admin",
                                               "Unable to find the save recordings folder in the "
                                               "current location. Changing to original installed "
                                               "location.");
        if (!IsFolder(o.SavedSpeechFolder)) {
            s.StartupProblems +=
                "\n" + QCoreApplication::translate("Admin",
                                                   "Unable to find save recordings folder in the "
                                                   "original location. Recommend you re-install "
                                                   "Parlara");
        }
    }
    if (!s.DataLocationNote.isEmpty()) {
        s.StartupProblems += "\n" + s.DataLocationNote;
        s.DataLocationNote.clear();
    }
    if (!s.StartupProblems.isEmpty()) ShowStartupProblems();
}

bool ProgramIsEnding() {
    return app().Ending;
}

}  // namespace parlara
