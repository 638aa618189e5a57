/*
 * Lays out a class's recordings on disk and drives the Class recordings window over such a folder.
 * MakeClassRecordings fills the folder; RunClassWindowProbe runs either list(), which times the
 * reading and may go on to save videos, or stuck(), which types and closes while the share hangs.
 * Both install their dialog answers and set the speech folder before they make the window, and
 * both report through say(). The application's exec() is not called here: waitFor() turns the
 * event loop between the steps.
 */
#include "support/ClassShareProbe.h"

#include <sndfile.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "core/Language.h"
#include "core/RecordingFolder.h"
#include "playback/ClassRecordingsWindow.h"
#include "support/TestEnv.h"
#include "support/VideoFixtures.h"

namespace parlara::test {

namespace {

// Flushed at each line: into a pipe, stdout is buffered in blocks, and a reader that waits for
// "LISTED" before it makes the go file would not see it in time.
void say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// Tests the condition before the clock, so one that already holds succeeds at once. With a
// condition that stays false it serves as a plain pause that keeps the window alive.
bool waitFor(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

bool writeTone(const QString& path) {
    SF_INFO info{};
    info.samplerate = 8000;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!f) return false;
    std::vector<short> samples(8000);
    // One second of 440 Hz: 8000 samples at 8000 a second, with a peak of 8000 out of 32767.
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = short(8000 * std::sin(2 * M_PI * 440 * double(i) / 8000));
    }
    const bool whole =
        sf_write_short(f, samples.data(), sf_count_t(samples.size())) == sf_count_t(samples.size());
    // The close comes first in the test so that the file is closed after a short write too; its
    // own failure also counts.
    return sf_close(f) == 0 && whole;
}

// Every box shown goes to the output; the folder question is answered with `videos`, the
// progress dialog is let run.
struct Telling : ScriptedDialogs {
    QString videos;
    MsgAnswer messageBox(QWidget*, const QString& title, const QString& text, MsgIcon,
                         MsgButtons) override {
        // Line breaks become a visible \n, so that a message of several lines stays one line of
        // output.
        say("MESSAGE " + title + "|" + QString(text).replace('\n', "\\n"));
        return MsgAnswer::Ok;
    }
    int myMessageBox(QWidget*, const QString& title, const QString& message, bool, bool,
                     bool) override {
        say("MESSAGE " + title + "|" + message);
        return 2;
    }
    QString getExistingDirectory(QWidget*, const QString&, const QString&) override {
        return videos;
    }
    int execDialog(QDialog* dialog) override { return dialog->exec(); }
};

// The longest moment the window's thread did not turn its event loop.
struct GapWatch {
    QTimer tick;
    QElapsedTimer since;
    qint64 longest = 0;
    GapWatch() {
        since.start();
        // restart() returns the time since the last tick and begins the next span. Ticks are due
        // every 5 ms, so work that holds the thread for 240 ms shows up as a gap of about 240.
        QObject::connect(&tick, &QTimer::timeout,
                         [this] { longest = std::max(longest, since.restart()); });
        tick.start(5);
    }
};

int list(const QString& speech, const QString& videos, const QString& go) {
    Telling seam;
    seam.videos = videos;
    setDialogs(&seam);
    opts().SavedSpeechFolder = speech;
    GapWatch gaps;
    QElapsedTimer clock;
    clock.start();
    auto* w = new ClassRecordingsWindow();
    gaps.longest = clock.elapsed();  // the window's making counts as a moment it did not answer
    w->show();
    // A window that gets no row, as with an empty folder, waits out the minute and ends the probe
    // with 1.
    if (!waitFor([&] { return w->tblClass->rowCount() > 0; }, 60000)) return 1;
    say(QString("FIRST %1 %2 %3")
            .arg(clock.nsecsElapsed() / 1e6, 0, 'f', 1)
            .arg(w->tblClass->rowCount())
            .arg(int(w->reading())));
    if (!waitFor([&] { return !w->reading(); }, 300000)) return 1;
    say(QString("ALL %1 %2 %3")
            .arg(clock.nsecsElapsed() / 1e6, 0, 'f', 1)
            .arg(w->tblClass->rowCount())
            .arg(gaps.longest));
    say("LISTED");
    if (go.isEmpty()) return 0;
    // The event loop turns while this polls, so the window stays responsive until the go file
    // appears.
    if (!waitFor([&] { return QFileInfo::exists(go); }, 60000)) return 1;
    w->txtFind->setText("Pupil 000");
    w->tblClass->setFocus();
    for (int r = 0; r < w->tblClass->rowCount(); ++r) {
        // The last digit is enough only because the search text narrows the names to "Pupil 0001"
        // to "Pupil 0009"; unfiltered, "Pupil 0015" would count as 5 too.
        const int n = w->shownRows().at(r).name.right(1).toInt();
        if (n >= 5 && n <= 7) {
            // Select without Clear adds the row to those already chosen, so that all three stay
            // selected.
            w->tblClass->selectionModel()->select(
                w->tblClass->model()->index(r, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    w->cmdSaveVideos->click();
    delete w;
    say("DONE");
    return 0;
}

int stuck(const QString& speech) {
    ScriptedDialogs seam;
    setDialogs(&seam);
    opts().SavedSpeechFolder = speech;
    auto* w = new ClassRecordingsWindow();  // deleted when it closes
    w->show();
    // A fixed pause: the condition never holds, and the false it returns means nothing here.
    waitFor([] { return false; }, 300);
    QTest::keyClicks(w->txtFind, "Pupil");
    waitFor([] { return false; }, 100);
    say(QString("ANSWERED %1 %2").arg(w->txtFind->text()).arg(int(w->reading())));
    w->close();
    waitFor([] { return false; }, 300);
    say("CLOSED");
    return 0;
}

}  // namespace

// QFile::copy does not overwrite, so a folder that already holds these recordings makes this
// return false. The hidden model folder is removed only when every recording was made.
bool MakeClassRecordings(const QString& speechFolder, int count) {
    const QString model = speechFolder + "/.model";
    QDir().mkpath(model);
    if (!writeTone(model + "/tone.wav")) return false;
    writePlainPicture(model + "/picture01.jpg", Qt::red, {64, 48});
    writePlainPicture(model + "/picture02.jpg", Qt::blue, {64, 48});
    for (int i = 1; i <= count; ++i) {
        // Padded to four digits: 7 gives "Pupil 0007", in the folder "Pupil 0007.story" with the
        // sound "Pupil 0007.wav".
        const QString name = QString("Pupil %1").arg(i, 4, 10, QChar('0'));
        const QString folder = speechFolder + "/" + name + ".story";
        if (!QDir().mkpath(folder) ||
            !QFile::copy(model + "/tone.wav", folder + "/" + name + ".wav") ||
            !QFile::copy(model + "/picture01.jpg", folder + "/picture01.jpg") ||
            !QFile::copy(model + "/picture02.jpg", folder + "/picture02.jpg") ||
            !WritePictureSetNote(folder, i % 2 ? "Zoo" : "Park")) {
            return false;
        }
        writeFile(folder + "/timing", " 0.5 \r\n");
        if (i % 3 == 0) writeFile(folder + "/" + kTypingFileName, "I went to the zoo.\r\n");
    }
    return QDir(model).removeRecursively();
}

bool IsClassWindowProbe(int argc, char** argv) {
    return argc >= 4 && QByteArray(argv[1]) == "--class-window";
}

int RunClassWindowProbe(int argc, char** argv) {
    // Takes argc by reference and removes Qt's own options, such as -platform, so the arguments
    // are read after it.
    QApplication application(argc, argv);
    UseLanguage(DesktopLanguage());  // the desktop's, as the program's start picks it
    const QString mode = argv[2], speech = QString::fromLocal8Bit(argv[3]);
    // argv[2] and argv[3] are read unchecked, so IsClassWindowProbe must have said yes first.
    // Without both a video folder and a go file, list stops after "LISTED"; an unknown mode gives
    // 2.
    const int rc = mode == "list" && argc >= 6 ? list(speech, QString::fromLocal8Bit(argv[4]),
                                                      QString::fromLocal8Bit(argv[5]))
                   : mode == "list"            ? list(speech, {}, {})
                   : mode == "stuck"           ? stuck(speech)
                                               : 2;
    setDialogs(nullptr);
    return rc;
}

}  // namespace parlara::test
