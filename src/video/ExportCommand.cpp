#include "video/ExportCommand.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <cstdio>
#include <cstring>

#include "core/Files.h"
#include "core/Language.h"
#include "core/OptionsFile.h"
#include "video/StoryVideo.h"

namespace parlara {

namespace {

constexpr const char* kOption = "--export-video";
constexpr qint64 kPointerReadLimit = 1 << 20;
constexpr qint64 kOptionsReadLimit = 1 << 20;

// The command's only output is its own line: Qt's notes about the session (a missing runtime
// folder, fonts) would make a script's log unreadable.
void quietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) std::fprintf(stderr, "parlara: %s\n", qPrintable(message));
}

void say(const QString& line) {
    std::fprintf(stderr, "parlara: %s\n",
                 QString(line).replace('\n', ' ').toLocal8Bit().constData());
}

// The folders that may hold the stand-in picture, read without changing anything: the one the
// pointer file names, the user's own data folder, the application folder.
QStringList standInFolders() {
    const QString application = QCoreApplication::applicationDirPath();
    QStringList folders;
    QByteArray pointer;
    if (ReadRegularFile(JoinPath(application, "stpath.stp"), &pointer, kPointerReadLimit)) {
        folders << ParsePointerFile(pointer);
    }
    folders << JoinPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                        "parlara")
            << application;
    return folders;
}

// The saved speech folders that the options files of those folders name, and their defaults.
QStringList savedSpeechFolders(const QStringList& adminFolders) {
    QStringList folders;
    const QString documents = SpecialFolder(5);
    for (const QString& admin : adminFolders) {
        if (admin.isEmpty()) continue;
        folders << JoinPath(admin, "parlara saved speech");
        QByteArray file;
        if (!ReadRegularFile(JoinPath(admin, "parlara.options"), &file, kOptionsReadLimit)) {
            continue;
        }
        Options options;
        options.SavedSpeechFolder.clear();
        ParseOptions(file, options, &documents);
        if (!options.SavedSpeechFolder.isEmpty()) folders << options.SavedSpeechFolder;
    }
    return folders;
}

}  // namespace

bool IsExportVideoCommand(int argc, char** argv) {
    return argc >= 2 && std::strcmp(argv[1], kOption) == 0;
}

int RunExportVideoCommand(int argc, char** argv) {
    // Pictures (and the text of metafiles) are drawn in memory: no display is needed or used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietQt);
    QGuiApplication application(argc, argv);
    // The desktop's language: the command line speaks it.
    UseLanguage(QString());
    if (argc != 4) {
        std::fprintf(stderr, "%s\n",
                     QCoreApplication::translate(
                         "ExportCommand", "usage: parlara --export-video FOLDER.story OUT.mp4")
                         .toLocal8Bit()
                         .constData());
        return 2;
    }
    StoryVideoRequest request;
    request.recordingFolder = QFile::decodeName(argv[2]);
    request.target = QFile::decodeName(argv[3]);
    const QStringList folders = standInFolders();
    request.standInPicture = StandInPicture(folders);
    request.savedSpeechFolders = savedSpeechFolders(folders);
    const StoryVideoResult result = ExportStoryVideo(request);
    if (result.outcome != StoryVideoResult::Made) {
        say(result.reason);
        return 1;
    }
    for (const QString& note : result.notes) say(note);
    return 0;
}

}  // namespace parlara
