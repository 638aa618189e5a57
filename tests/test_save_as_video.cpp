/*
 * Exercises the export of a recording to an MP4 file by two routes: the button in the options
 * window, run in this process with scripted answers to its dialogs, and the program's
 * `--export-video` command, run as a child process. Both routes work on a small recording that is
 * made anew before each test. The tests then compare the dialogs shown, or the exit status and
 * error lines, with what is expected, and look into the output folder for anything left behind.
 * Hidden files count there, since unfinished videos lie under hidden names.
 */
#include <sys/file.h>
#include <utime.h>

#include <QDirIterator>
#include <QListWidget>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>
#include <csignal>

#include "admin/OptionsWindow.h"
#include "core/Dialogs.h"
#include "core/Globals.h"
#include "support/TestEnv.h"
#include "support/VideoFixtures.h"
#include "support/Windows.h"
#include "video/StoryVideo.h"

using namespace parlara;
using namespace parlara::test;

namespace {

// The two pictures differ strongly in colour, so a frame of the video still tells which one is
// showing after lossy coding. The comparison is therefore made with `alike`, not for equality.
const QColor kRed(230, 30, 30);
const QColor kBlue(30, 60, 220);

// Lets the progress dialog run until the video is made.
int runToTheEnd(QDialog* dialog) {
    return dialog->exec();
}

// Presses Cancel once the bar has moved.
int cancelOnceMoving(QDialog* dialog) {
    // If the dialog were of another type the cast gives null, the timer does nothing and the
    // dialog simply runs to its end.
    auto* progress = qobject_cast<QProgressDialog*>(dialog);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, dialog, [progress] {
        // A value above 0 shows that the making is under way, so the cancel lands in the middle of
        // the work and not before it.
        if (progress && progress->value() > 0) {
            if (auto* cancel = progress->findChild<QPushButton*>()) cancel->click();
        }
    });
    // `exec` blocks here in its own event loop, which also serves this timer. The local `poll`
    // therefore outlives the dialog's run and stops when the function returns.
    poll.start(10);
    return dialog->exec();
}

// A status of -1 means that the program did not end by itself in time; it cannot be mistaken for
// an exit code, as those are 0 or above here.
struct Run {
    int status = -1;
    QStringList errorLines;
};

// The program as a teacher runs it from a terminal: no display, no platform chosen.
// Every file below the folder (hidden ones too) with its bytes.
QMap<QString, QByteArray> filesBelow(const QString& folder) {
    // Full paths are the keys, so comparing two of these maps shows files added, removed or
    // changed. Links to folders are not followed, and empty folders leave no trace in the map.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, readFile(path));
    }
    return files;
}

// Sets a file's modification time that many seconds back.
bool age(const QString& path, int seconds) {
    const time_t then = time(nullptr) - seconds;
    // Access and modification time are set alike. With 3600 seconds the file looks as if it was
    // last written an hour ago.
    const utimbuf times{then, then};
    return utime(QFile::encodeName(path).constData(), &times) == 0;
}

// The start of an MP4 file as the writer leaves it when it is stopped.
const QByteArray kVideoStart =
    QByteArray::fromHex("0000001c667479706973") + "om" + QByteArray(40, 0);

// Waits for the program to end, so it suits only exports that are meant to finish. A timeout or a
// crash returns the untouched `Run`, with status -1 and no lines, which fails the callers' check
// of the status.
Run runProgram(const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child would otherwise inherit the display or the Qt platform that the tests themselves
    // run with, and a command that needs a screen would go unnoticed.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    p.setProcessEnvironment(env);
    p.start(PARLARA_APP_DIR "/parlara", args);
    Run run;
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit) return run;
    run.status = p.exitCode();
    run.errorLines =
        QString::fromLocal8Bit(p.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    return run;
}

}  // namespace

// QtTest calls `init` and `cleanup` around each test and around each row of its data, so no row
// sees the files of another. The helpers and members stand under a plain `private:` because QtTest
// would run a private slot as a test.
class TestSaveAsVideo : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void withoutAChoiceItAsks();
    void savedFromTheWindowAndByTheTerminalCommandAlike();
    void cancelInTheSaveDialogDoesNothing();
    void cancelWhileMakingLeavesNothing();
    void aFailureSaysWhyAndLeavesNothing();
    void terminalCommandRefuses_data();
    void terminalCommandRefuses();
    void neverIntoARecording_data();
    void neverIntoARecording();
    void staleParts_data();
    void staleParts();
    void killedExportLeavesNothingForLong();
    void longestNames_data();
    void longestNames();

  private:
    OptionsWindow* openOn(const QString& recording);
    std::unique_ptr<TempAppFolder> env_;
    QString speech_;
    QString out_;
};

// Builds the common starting point: the recording "Anna" of 4 seconds, whose timing changes the
// picture at 2 seconds, so red shows first and blue after it. `speech_` is read from the options
// once `useAdminFolder` has set them up, which makes the tests and the window look in the same
// place.
void TestSaveAsVideo::init() {
    env_ = std::make_unique<TempAppFolder>();
    useAdminFolder(env_->path());
    speech_ = opts().SavedSpeechFolder;
    out_ = env_->file("videos");
    QDir().mkpath(out_);
    const QString folder = makeRecording(
        speech_, "Anna", 4.0, {"-r", "16000", "-c", "1", "-e", "ima-adpcm"}, QByteArray(" 2 \r\n"));
    writePlainPicture(folder + "/picture01.jpg", kRed, {800, 600});
    writePlainPicture(folder + "/picture02.jpg", kBlue, {600, 800});
}

// The windows are closed before the folder they were opened on is removed.
void TestSaveAsVideo::cleanup() {
    closeAllWindows();
    env_.reset();
}

// Selects the recording only if the list holds an item of exactly that name. An empty name matches
// none, which is how a test gets a window with nothing chosen. The window stays open until
// `cleanup` closes it.
OptionsWindow* TestSaveAsVideo::openOn(const QString& recording) {
    auto* w = static_cast<OptionsWindow*>(CreateOptionsWindow());
    w->show();
    const auto found = w->lstGetStory->findItems(recording, Qt::MatchExactly);
    if (!found.isEmpty()) w->lstGetStory->setCurrentItem(found.front());
    return w;
}

void TestSaveAsVideo::withoutAChoiceItAsks() {
    ScopedDialogs d;
    OptionsWindow* w = openOn({});
    QVERIFY(w->comSaveVideo->isVisible());
    QCOMPARE(w->comSaveVideo->text(), QString("Save as video"));
    w->comSaveVideo->click();
    // The click returns only after its dialogs are done, so the list is complete here. The size is
    // compared first because a failed comparison leaves the test, which keeps the index below in
    // range.
    QCOMPARE(d->shown.size(), size_t(1));
    QCOMPARE(d->shown[0].kind, ShownMessage::Mine);
    QCOMPARE(d->shown[0].title, QString("Problem..."));
    QCOMPARE(d->shown[0].text,
             QString("You need to choose a recording from the list to save as a video."));
}

void TestSaveAsVideo::savedFromTheWindowAndByTheTerminalCommandAlike() {
    ScopedDialogs d;
    const QString target = out_ + "/Anna.mp4";
    // Answers are used up in the order in which dialogs open: the path goes to the save dialog,
    // the script to the progress dialog. The closing message needs none.
    d->answer(target).answer(ScriptedDialogs::DialogScript(runToTheEnd));
    OptionsWindow* w = openOn("Anna");
    w->comSaveVideo->click();

    QCOMPARE(d->shown.size(), size_t(3));
    QCOMPARE(d->shown[0].kind, ShownMessage::File);
    QCOMPARE(d->shown[0].title, QString("Save as video"));
    QCOMPARE(d->shown[0].dir, ProposedVideoPath("Anna"));
    QVERIFY(d->shown[0].dir.endsWith("/Anna.mp4"));
    QCOMPARE(d->shown[1].kind, ShownMessage::Dialog);
    QCOMPARE(d->shown[1].text, QString("dlgSaveVideo"));
    QCOMPARE(d->shown[2].icon, MsgIcon::Information);
    QCOMPARE(d->shown[2].text, "The video of \"Anna\" is saved as " + target);
    QCOMPARE(entries(out_), QStringList{"Anna.mp4"});
    QCOMPARE(streamCodecs(probeVideo(target)), (QStringList{"h264", "aac"}));
    // Second 3 lies one second after the change of picture, so the blue second picture must be
    // showing.
    QVERIFY(alike(frameAt(target, 3.0).pixelColor(640, 360), kBlue));

    // The terminal command, with no display, makes the very same file.
    const QString byCommand = out_ + "/by command.mp4";
    const Run run = runProgram({"--export-video", speech_ + "/Anna.story", byCommand});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.errorLines, QStringList{});
    // Equality byte for byte also means that nothing which differs between the two runs, such as
    // the target's name or the moment of making, may get into the file.
    QCOMPARE(readFile(byCommand), readFile(target));
}

void TestSaveAsVideo::cancelInTheSaveDialogDoesNothing() {
    ScopedDialogs d;
    // An empty path is what a cancelled save dialog gives back. Neither a progress dialog nor a
    // message may follow it.
    d->answer(QString());
    openOn("Anna")->comSaveVideo->click();
    QCOMPARE(d->shown.size(), size_t(1));
    QCOMPARE(entries(out_), QStringList{});
}

void TestSaveAsVideo::cancelWhileMakingLeavesNothing() {
    // Long enough to be caught while it is being made.
    const QString folder =
        makeRecording(speech_, "Long story", 120.0, {"-r", "44100", "-c", "2", "-b", "16"});
    writePlainPicture(folder + "/picture01.jpg", kRed, {800, 600});
    ScopedDialogs d;
    d->answer(out_ + "/Long story.mp4").answer(ScriptedDialogs::DialogScript(cancelOnceMoving));
    openOn("Long story")->comSaveVideo->click();
    // Nothing is said after the progress: the teacher chose to stop.
    QCOMPARE(d->shown.size(), size_t(2));
    QCOMPARE(d->shown[1].kind, ShownMessage::Dialog);
    // The listing includes hidden names, so a part file left behind by the cancelled export would
    // show up here.
    QCOMPARE(entries(out_), QStringList{});
}

void TestSaveAsVideo::aFailureSaysWhyAndLeavesNothing() {
    writeFile(speech_ + "/Anna.story/picture02.jpg", "not a picture at all");
    ScopedDialogs d;
    d->answer(out_ + "/Anna.mp4").answer(ScriptedDialogs::DialogScript(runToTheEnd));
    openOn("Anna")->comSaveVideo->click();
    // Three dialogs: the progress dialog does open, since the damaged picture is only met while
    // the video is being made. The text is checked at its start and end; the detail between them
    // is left open.
    QCOMPARE(d->shown.size(), size_t(3));
    QCOMPARE(d->shown[2].icon, MsgIcon::Exclamation);
    QVERIFY2(d->shown[2].text.startsWith("The video of \"Anna\" could not be made. The picture "
                                         "\"picture02.jpg\" is damaged: "),
             qPrintable(d->shown[2].text));
    QVERIFY(d->shown[2].text.endsWith(" Nothing was saved."));
    QCOMPARE(entries(out_), QStringList{});
}

// Wrong usage ends with status 2, a refused or failed export with 1. The data function runs before
// `init` makes the folders, so the rows hold `@speech` and `@out`, and the test puts the real
// paths in.
void TestSaveAsVideo::terminalCommandRefuses_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("line");
    QTest::newRow("no folder or file") << QStringList{"--export-video"} << 2
                                       << "usage: parlara --export-video FOLDER.story OUT.mp4";
    QTest::newRow("no file") << QStringList{"--export-video", "@speech/Anna.story"} << 2
                             << "usage: parlara --export-video FOLDER.story OUT.mp4";
    QTest::newRow("not a recording")
        << QStringList{"--export-video", "@speech/Nobody.story", "@out/Nobody.mp4"} << 1
        << "parlara: \"@speech/Nobody.story\" is not a recording: there is no such folder.";
    QTest::newRow("a folder that cannot be written")
        << QStringList{"--export-video", "@speech/Anna.story", "@out/missing/Anna.mp4"} << 1
        << "parlara: The video cannot be saved in \"@out/missing\": No such file or directory.";
}

void TestSaveAsVideo::terminalCommandRefuses() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, line);
    for (QString& a : args) a.replace("@speech", speech_).replace("@out", out_);
    line.replace("@speech", speech_).replace("@out", out_);
    const Run run = runProgram(args);
    QCOMPARE(run.status, status);
    // The whole error output must be this one line, so stray warnings from libraries fail the test
    // as well.
    QCOMPARE(run.errorLines, QStringList{line});
    QCOMPARE(entries(out_), QStringList{});
}

// `folder` is the path as the user gave it, which the message repeats even when it leads through a
// link, while `recording` is the owner found behind it. For `@out/link/Anna.wav` the message names
// `@out/link` and "Anna".
void TestSaveAsVideo::neverIntoARecording_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("recording");
    QTest::newRow("its own sound") << "@speech/Anna.story/Anna.wav"
                                   << "@speech/Anna.story"
                                   << "Anna";
    QTest::newRow("a new file in it") << "@speech/Anna.story/Anna.mp4"
                                      << "@speech/Anna.story"
                                      << "Anna";
    QTest::newRow("a folder in it") << "@speech/Anna.story/sub/Anna.mp4"
                                    << "@speech/Anna.story/sub"
                                    << "Anna";
    QTest::newRow("another recording") << "@speech/Bob.story/Bob.wav"
                                       << "@speech/Bob.story"
                                       << "Bob";
    QTest::newRow("a link to its folder") << "@out/link/Anna.wav"
                                          << "@out/link"
                                          << "Anna";
    QTest::newRow("a recording that is a link") << "@elsewhere/carl/Carl.wav"
                                                << "@elsewhere/carl"
                                                << "Carl";
}

// The recording's own sound, another recording, the way there through links: in the window
// and by the command alike, the video is refused with the reason and nothing is written.
void TestSaveAsVideo::neverIntoARecording() {
    QFETCH(QString, target);
    QFETCH(QString, folder);
    QFETCH(QString, recording);
    const QString elsewhere = env_->file("elsewhere");
    for (QString* text : {&target, &folder}) {
        text->replace("@speech", speech_).replace("@out", out_).replace("@elsewhere", elsewhere);
    }
    makeRecording(speech_, "Bob", 1.0);
    QDir().mkpath(speech_ + "/Anna.story/sub");
    QVERIFY(QFile::link(speech_ + "/Anna.story", out_ + "/link"));
    // Builds a recording whose real folder lies elsewhere and has no `.story` in its name; only
    // the link `Carl.story` makes it one. The capital tells the two names apart: the message must
    // say "Carl", after the link, and not "carl", after the folder.
    makeRecording(elsewhere, "carl", 1.0);
    QVERIFY(QDir().rename(elsewhere + "/carl.story", elsewhere + "/carl"));
    QVERIFY(QFile::rename(elsewhere + "/carl/carl.wav", elsewhere + "/carl/Carl.wav"));
    QVERIFY(QFile::link(elsewhere + "/carl", speech_ + "/Carl.story"));
    // Taken after the whole set-up and before the first export, so a difference later can only
    // come from an export.
    const auto before = filesBelow(env_->path());
    const QString reason = QString(
                               "The video cannot be saved in \"%1\": that folder belongs to "
                               "the recording \"%2\", and a recording is never written to.")
                               .arg(folder, recording);

    ScopedDialogs d;
    d->answer(target).answer(ScriptedDialogs::DialogScript(runToTheEnd));
    openOn("Anna")->comSaveVideo->click();
    // Two dialogs, the save dialog and the message: the refusal comes before any progress is
    // shown. The script for the progress dialog is queued only so that an export wrongly let
    // through would run to its end and be counted.
    QVERIFY2(d->shown.size() == 2, qPrintable(d->shown.back().text));
    QCOMPARE(d->shown[1].icon, MsgIcon::Exclamation);
    QCOMPARE(d->shown[1].text,
             "The video of \"Anna\" could not be made. " + reason + " Nothing was saved.");
    QCOMPARE(filesBelow(env_->path()), before);

    const Run run = runProgram({"--export-video", speech_ + "/Anna.story", target});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.errorLines, QStringList{"parlara: " + reason});
    QCOMPARE(filesBelow(env_->path()), before);
}

// A file is removed only if everything fits: a hidden name of the part file's form, contents that
// are empty or begin like a video, some age, and no lock on it. Each of the rows that keep the
// file breaks one of these conditions and meets the others.
void TestSaveAsVideo::staleParts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("held");
    QTest::addColumn<bool>("removed");
    QTest::newRow("left an hour ago")
        << ".parlara-video-K97Oi1.part" << kVideoStart << 3600 << false << true;
    QTest::newRow("left empty") << ".parlara-video-a1b2c3.part" << QByteArray() << 3600 << false
                                << true;
    QTest::newRow("named as before")
        << ".a.mp4.part-K97Oi1" << kVideoStart << 3600 << false << true;
    QTest::newRow("held by a running export")
        << ".parlara-video-Run123.part" << kVideoStart << 3600 << true << false;
    QTest::newRow("written a moment ago (another computer)")
        << ".parlara-video-Now123.part" << kVideoStart << 10 << false << false;
    QTest::newRow("another program's file named alike")
        << ".notes.txt.part-ABCDEF" << QByteArray("my notes") << 3600 << false << false;
    QTest::newRow("not hidden") << "parlara-video-K97Oi1.part" << kVideoStart << 3600 << false
                                << false;
}

// A later export removes what an export killed before it left in the folder, and only that.
void TestSaveAsVideo::staleParts() {
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QFETCH(int, ageSeconds);
    QFETCH(bool, held);
    QFETCH(bool, removed);
    const QString part = out_ + "/" + name;
    writeFile(part, contents);
    QVERIFY(age(part, ageSeconds));
    // Declared outside the `if` because closing the file gives up the lock, which has to last
    // until the program below has ended.
    QFile lock(part);
    if (held) {
        QVERIFY(lock.open(QIODevice::ReadOnly));
        // Takes the place of a running export: the lock belongs to this process, so the program
        // started below finds the file taken. `LOCK_NB` makes a failure show at once instead of
        // waiting.
        QCOMPARE(flock(lock.handle(), LOCK_EX | LOCK_NB), 0);
    }
    const Run run = runProgram({"--export-video", speech_ + "/Anna.story", out_ + "/Anna.mp4"});
    QCOMPARE(run.status, 0);
    QStringList expected{"Anna.mp4"};
    if (!removed) expected << name;
    // The names are compared in sorted order, in which ".parlara-video-Run123.part" comes before
    // "Anna.mp4" but "parlara-video-K97Oi1.part" after it.
    expected.sort();
    QCOMPARE(entries(out_), expected);
}

// An export killed outright leaves its part file; the next one made there removes it once no
// export writes it any more.
void TestSaveAsVideo::killedExportLeavesNothingForLong() {
    const QString folder =
        makeRecording(speech_, "Long story", 120.0, {"-r", "44100", "-c", "2", "-b", "16"});
    writePlainPicture(folder + "/picture01.jpg", kRed, {800, 600});
    // Started directly and not through `runProgram`, which would wait for the end; the process
    // must be reachable while it is still writing.
    QProcess p;
    p.start(PARLARA_APP_DIR "/parlara", {"--export-video", folder, out_ + "/Long story.mp4"});
    QVERIFY(p.waitForStarted());
    QString part;
    QElapsedTimer clock;
    clock.start();
    // Waits until the first file in the folder has some bytes, looking every 20 ms for at most a
    // minute. The sound of 120 seconds keeps the export busy long enough to be killed before it
    // finishes.
    while (clock.elapsed() < 60000) {
        const QStringList now = entries(out_);
        if (!now.isEmpty() && QFileInfo(out_ + "/" + now[0]).size() > 0) {
            part = out_ + "/" + now[0];
            break;
        }
        QTest::qWait(20);
    }
    QVERIFY(!part.isEmpty());
    ::kill(pid_t(p.processId()), SIGKILL);
    // `SIGKILL` cannot be caught, so the program gets no chance to tidy up, and the system drops
    // its locks. Waiting for the end makes sure that this has happened before the next export
    // looks at the file.
    QVERIFY(p.waitForFinished());
    QVERIFY(QFileInfo::exists(part));
    // Left while it was being written: a later export leaves it alone for a while.
    ScopedDialogs d;
    d->answer(out_ + "/Anna.mp4").answer(ScriptedDialogs::DialogScript(runToTheEnd));
    openOn("Anna")->comSaveVideo->click();
    QCOMPARE(entries(out_), (QStringList{QFileInfo(part).fileName(), "Anna.mp4"}));
    // Ten minutes are enough for removal, while `staleParts` shows that ten seconds are not.
    // Without this step the test would have to wait for the file to grow old.
    QVERIFY(age(part, 600));
    d->answer(out_ + "/Anna again.mp4").answer(ScriptedDialogs::DialogScript(runToTheEnd));
    openOn("Anna")->comSaveVideo->click();
    QCOMPARE(entries(out_), (QStringList{"Anna again.mp4", "Anna.mp4"}));
}

// The size is the length of the whole name in bytes; a minus sign asks for letters that take two
// bytes each. A part name wrapped around the target's, as in ".a.mp4.part-K97Oi1", is 13 bytes
// longer, so 243 would already give 256, one more than the 255 a name may usually have.
void TestSaveAsVideo::longestNames_data() {
    QTest::addColumn<int>("length");
    QTest::newRow("243 bytes") << 243;
    QTest::newRow("255 bytes") << 255;
    QTest::newRow("255 bytes of letters of two bytes") << -255;
}

// Every name the file system takes is a target: the part file's name is never the longer one.
void TestSaveAsVideo::longestNames() {
    QFETCH(int, length);
    // For 243 the stem is 239 letters, and ".mp4" adds 4. For -255 it is (255 - 5) / 2 = 125
    // letters of two bytes, 250 in all, and the single "v" makes up the odd byte: 250 + 1 + 4 =
    // 255.
    const QString stem =
        length > 0 ? QString(length - 4, 'v') : QString((-length - 5) / 2, u'é') + "v";
    const QString name = stem + ".mp4";
    // Checks the sum in the file system's own encoding, where bytes and not letters count against
    // the limit.
    QCOMPARE(QFile::encodeName(name).size(), qsizetype(std::abs(length)));
    const Run run = runProgram({"--export-video", speech_ + "/Anna.story", out_ + "/" + name});
    QCOMPARE(run.errorLines, QStringList{});
    QCOMPARE(run.status, 0);
    QCOMPARE(entries(out_), QStringList{name});
}

// The class with `Q_OBJECT` is defined in a source file, so its generated moc code has to be
// included after it.
QTEST_MAIN(TestSaveAsVideo)
#include "test_save_as_video.moc"
