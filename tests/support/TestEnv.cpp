/*
 * Gives a test its own application folder and plain file helpers. Building a TempAppFolder resets
 * the global state and then points it at a temporary directory; useAdminFolder changes that same
 * state, so it has to be called after the folder is built, or the reset comes after its settings.
 */
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "core/Globals.h"
#include "core/SystemSettings.h"

namespace parlara::test {

TempAppFolder::TempAppFolder(bool withDefaults) {
    resetAppState();
    app().ApplicationFolder = dir_.path();
    // The machine's own system settings never reach a test.
    SetSystemSettingsFolderForTests(systemFolder());
    if (withDefaults) {
        for (const char* name :
             {"parlara picture sets", "parlara saved speech", "symbols", "endings"}) {
            QDir(dir_.path()).mkpath(name);
        }
    }
}

QString TempAppFolder::file(const QString& name) const {
    return dir_.path() + "/" + name;
}

void TempAppFolder::write(const QString& name, const QByteArray& contents) const {
    QFileInfo info(file(name));
    QDir().mkpath(info.path());
    QFile f(info.filePath());
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(contents);
}

QByteArray TempAppFolder::read(const QString& name) const {
    QFile f(file(name));
    // A file that cannot be opened reads as empty here, while readFile gives "<missing>", so only
    // readFile tells an absent file from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void useAdminFolder(const QString& admin) {
    AppState& s = app();
    s.AdminFolder = admin;
    Options& o = s.options;
    o.PictureSetsFolder = admin + "/parlara picture sets";
    o.SavedSpeechFolder = admin + "/parlara saved speech";
    o.SymbolsFolder = admin + "/symbols";
    o.EndingsFolder = admin + "/endings";
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

QStringList entries(const QString& folder) {
    // Without QDir::Hidden, names starting with a dot would be left out and a leftover hidden file
    // would go unnoticed.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

int runUntilQuit(int giveUpMs) {
    QTimer giveUp;
    giveUp.setSingleShot(true);
    // exit(99) becomes the return value of exec(); the timer is a local, so returning earlier
    // cancels it.
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    giveUp.start(giveUpMs);
    return QCoreApplication::exec();
}

}  // namespace parlara::test
