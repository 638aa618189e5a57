// The listening half of the "Class recordings" window driven through its controls by object name
// and by keys alone: a row played on the private sound server with its pictures in step (speed,
// picture keys, the next row), its typing beside it read-only, the tick "heard" written to
// "heard.txt" and shown in the list at once, and folders that refuse it (vanished, read-only, a
// link in the tick's place, a recording still being made).
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QtTest>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "core/Language.h"
#include "core/RecordingFolder.h"
#include "playback/ClassList.h"
#include "playback/ClassListenPanel.h"
#include "playback/ClassMarks.h"
#include "playback/ClassRecordingsWindow.h"
#include "playback/PictureJumpRow.h"
#include "playback/SpeedPanel.h"
#include "sound/MediaPlayer.h"
#include "sound/Recovery.h"
#include "support/SoundFixtures.h"
#include "support/TestEnv.h"
#include "support/TypingFixtures.h"
#include "support/Unprivileged.h"
#include "ui/FitText.h"

using namespace parlara;
using namespace parlara::test;

namespace {

QStringList column(const QTableWidget* table, ClassColumn c) {
    QStringList texts;
    for (int r = 0; r < table->rowCount(); ++r) texts << table->item(r, int(c))->text();
    return texts;
}

// The colour in the middle of the picture shown (0 while none is).
unsigned shownColour(const ClassListenPanel* panel) {
    if (!panel->imgListenPic->isVisible()) return 0;
    const QImage image = panel->imgListenPic->pixmap().toImage();
    return image.isNull() ? 0 : image.pixel(image.width() / 2, image.height() / 2);
}

void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), modifiers);
}

}  // namespace

class TestClassListening : public QObject {
    Q_OBJECT

    std::unique_ptr<TranscriptionFixture> env_;
    QString ann_, ben_, cat_;

    std::unique_ptr<ClassRecordingsWindow> open() {
        auto w = std::make_unique<ClassRecordingsWindow>();
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get())) qWarning("window not active");
        if (!QTest::qWaitFor([&] { return !w->reading(); })) qWarning("rows not read");
        return w;
    }
    // Tab from the find box to the table: its first row (Ann) is shown, not played.
    static void toTable(ClassRecordingsWindow* w) {
        while (QApplication::focusWidget() != w->tblClass) key(Qt::Key_Tab);
    }

  private slots:
    void init() {
        env_ = std::make_unique<TranscriptionFixture>();
        // Four pictures a second apart over five seconds; Ben's has one picture, Cat's none.
        ann_ = makeRecording(env_->speech, "Ann", 5, 4, " 1 2 3 ");
        ben_ = makeRecording(env_->speech, "Ben", 3, 1, " ");
        cat_ = makeRecording(env_->speech, "Cat", 2, 0, nullptr);
        writeFile(ann_ + "/" + kTypingFileName,
                  QString::fromUtf8("Le chat dort.\r\nIl rêve.\r\n").toUtf8());
    }
    void cleanup() { env_.reset(); }

    void playsWithPicturesInStep();
    void heardWrittenAndShown();
    void refusedTicks_data();
    void refusedTicks();
    void readOnlyFolder();
    void replacedWhileListed();
    void screenshots();
};

void TestClassListening::playsWithPicturesInStep() {
    PARLARA_REQUIRE_PULSE();
    ScopedDialogs seam;
    auto w = open();
    ClassListenPanel* p = w->picListen;
    toTable(w.get());
    QCOMPARE(p->Shown(), ann_);
    QVERIFY(!p->Playing());  // shown by the arrows, not sounded
    QCOMPARE(shownColour(p), pictureColour(1));
    QCOMPARE(p->picPictures->count(), 4);
    QCOMPARE(p->txtTyping->toPlainText(), QString::fromUtf8("Le chat dort.\nIl rêve.\n"));
    // Read-only: typing into it changes nothing.
    p->txtTyping->setFocus();
    QTest::keyClicks(p->txtTyping, "xyz");
    QCOMPARE(p->txtTyping->toPlainText(), QString::fromUtf8("Le chat dort.\nIl rêve.\n"));

    key(Qt::Key_Space, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(p->Playing() && p->mpListen->Mode() == MediaPlayer::kModePlaying,
                             3000);
    QCOMPARE(p->cmdPlay->text(), QString("&Pause"));
    // Each picture comes at its second of the sound (whole seconds, as the pupils' player).
    for (int n = 2; n <= 3; ++n) {
        QTRY_COMPARE_WITH_TIMEOUT(shownColour(p), pictureColour(n), 3000);
        const qint64 at = p->mpListen->Position();
        QVERIFY2(at >= (n - 1) * 1000 - 500 && at < (n - 1) * 1000 + 900,
                 qPrintable(QString::number(at)));
        QCOMPARE(p->picPictures->current(), n - 1);
    }
    // F6 one step faster through the speed panel; F8 the next picture with the sound there.
    key(Qt::Key_F6);
    QCOMPARE(p->picSpeedControl->sldSpeed->value(), 105);
    QCOMPARE(p->mpListen->Speed(), 105);
    key(Qt::Key_F8);
    QTRY_COMPARE_WITH_TIMEOUT(shownColour(p), pictureColour(4), 1000);
    QVERIFY(p->mpListen->Position() >= 3000);
    // Back 20 (Alt+2): the start again, and the first picture with it.
    key(Qt::Key_2, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(shownColour(p), pictureColour(1), 2000);
    QVERIFY(p->mpListen->Position() < 1000);

    // Ctrl+Space pauses; Ctrl+Down goes to the next row and plays it.
    key(Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(p->Paused());
    QCOMPARE(p->cmdPlay->text(), QString("&Play"));
    key(Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(w->tblClass->currentRow(), 1);
    QCOMPARE(p->Shown(), ben_);
    QTRY_VERIFY_WITH_TIMEOUT(p->Playing() && !p->Paused(), 3000);
    QCOMPARE(p->txtTyping->toPlainText(), QString());
    QCOMPARE(p->txtTyping->placeholderText(), QString("Not typed out yet."));
    // Played to its end, Play comes back.
    QTRY_COMPARE_WITH_TIMEOUT(p->cmdPlay->text(), QString("&Play"), 6000);
    QVERIFY(!p->Playing());
    QVERIFY(seam->shown.empty());
}

void TestClassListening::heardWrittenAndShown() {
    ScopedDialogs seam;
    auto w = open();
    ClassListenPanel* p = w->picListen;
    toTable(w.get());
    key(Qt::Key_Down);  // Ben
    QCOMPARE(p->Shown(), ben_);
    QVERIFY(!p->chkHeard->isChecked());
    const QString heard = ben_ + "/" + kHeardFileName;
    key(Qt::Key_H, Qt::AltModifier);  // the tick's mnemonic clicks it a moment later
    QTRY_VERIFY(p->chkHeard->isChecked());
    QVERIFY(QFileInfo(heard).isFile());
    const QDateTime when =
        QDateTime::fromString(QString::fromUtf8(readFile(heard)).trimmed(), Qt::ISODate);
    QVERIFY(qAbs(when.secsTo(QDateTime::currentDateTime())) < 60);
    QCOMPARE(column(w->tblClass, ClassColumn::Heard), (QStringList{"No", "Yes", "No"}));
    // Nothing else of the recording changed, and the list read again agrees.
    QCOMPARE(QDir(ben_).entryList(QDir::Files),
             (QStringList{"Ben.wav", kHeardFileName, "picture01.bmp", "timing"}));
    w->Reload();
    QTRY_VERIFY(!w->reading());
    QCOMPARE(column(w->tblClass, ClassColumn::Heard), (QStringList{"No", "Yes", "No"}));
    // Cleared again by the same key.
    QCOMPARE(p->Shown(), ben_);
    key(Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(!QFileInfo::exists(heard));
    QVERIFY(!p->chkHeard->isChecked());
    QCOMPARE(column(w->tblClass, ClassColumn::Heard), (QStringList{"No", "No", "No"}));
    // Alt+H and at once Ctrl+Down: the tick, which comes a moment after its key, goes to no row.
    key(Qt::Key_H, Qt::AltModifier);
    key(Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(p->Shown(), cat_);
    QTest::qWait(300);
    QVERIFY(!p->chkHeard->isChecked());
    QVERIFY(!RecordingHeard(ben_));
    QVERIFY(!RecordingHeard(cat_));
    QVERIFY(seam->shown.empty());
}

void TestClassListening::refusedTicks_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("playable");
    QTest::newRow("folder vanished") << "vanished"
                                     << "The recording \"Ben\" is no longer there: another "
                                        "computer may have moved or deleted it. Nothing was "
                                        "changed."
                                     << false;
    QTest::newRow("a link in the tick's place")
        << "link"
        << "Could not note that \"Ben\" was heard (Path/File access error: not a regular file)."
           " The recording is as it was; the folder may be read-only."
        << true;
    QTest::newRow("still being recorded")
        << "lease"
        << "\"Ben\" is still being recorded. It can be heard and ticked once the pupil "
           "has finished."
        << false;
}

// The row was listed as an ordinary one; what happened to its folder meanwhile is told, the tick
// stays off and the folder keeps what it had; a recording gone or still being made is not played
// either (and that is told too).
void TestClassListening::refusedTicks() {
    QFETCH(QString, fault);
    QFETCH(QString, message);
    QFETCH(bool, playable);
    ScopedDialogs seam;
    auto w = open();
    ClassListenPanel* p = w->picListen;
    toTable(w.get());
    key(Qt::Key_Down);
    QCOMPARE(p->Shown(), ben_);
    QTemporaryDir outside;
    const QString target = outside.filePath("kept.txt");
    writeFile(target, "not the tick's\n");
    QString stream;
    if (fault == "vanished") {
        QVERIFY(QDir(ben_).removeRecursively());
    } else if (fault == "link") {
        QVERIFY(QFile::link(target, ben_ + "/" + kHeardFileName));
    } else {
        stream = MakeLeasedStreamFile(ben_);
        QVERIFY(!stream.isEmpty());
    }
    const QStringList before = QDir(ben_).entryList(QDir::Files | QDir::System);
    key(Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(!seam->shown.empty());
    QVERIFY(!p->chkHeard->isChecked());
    QCOMPARE(seam->texts(), QStringList{message});
    QCOMPARE(seam->shown.at(0).icon, MsgIcon::Exclamation);
    QCOMPARE(QDir(ben_).entryList(QDir::Files | QDir::System), before);
    QCOMPARE(readFile(target), QByteArray("not the tick's\n"));
    QCOMPARE(column(w->tblClass, ClassColumn::Heard), (QStringList{"No", "No", "No"}));
    if (fault == "link") {
        // Read again, a link of the tick's name still does not count as heard.
        w->Reload();
        QTRY_VERIFY(!w->reading());
        QCOMPARE(column(w->tblClass, ClassColumn::Heard), (QStringList{"No", "No", "No"}));
    }
    key(Qt::Key_Space, Qt::ControlModifier);
    if (playable && pulseProblem().isEmpty()) QTRY_VERIFY(p->Playing());
    if (!playable) {
        QVERIFY(!p->Playing());
        QCOMPARE(seam->shown.size(), size_t(2));
        QCOMPARE(seam->shown.at(1).text, message);
    }
    if (!stream.isEmpty()) DropLease(stream);
}

// Another computer put a different recording under a listed name: playing that row says so and
// plays nothing (never the other pupil's story), and the list is read again.
void TestClassListening::replacedWhileListed() {
    ScopedDialogs seam;
    auto w = open();
    ClassListenPanel* p = w->picListen;
    QVERIFY(QDir(ben_).removeRecursively());
    QVERIFY(QDir().rename(cat_, ben_));
    QVERIFY(QFile::rename(ben_ + "/Cat.wav", ben_ + "/Ben.wav"));
    toTable(w.get());
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    QTRY_VERIFY(!seam->shown.empty());
    QVERIFY2(seam->shown.at(0).text.contains("has changed since the list was read"),
             qPrintable(seam->shown.at(0).text));
    QVERIFY(!p->Playing());
    QTRY_VERIFY(!w->reading());
    QCOMPARE(column(w->tblClass, ClassColumn::Name), (QStringList{"Ann", "Ben"}));
}

// A folder the teacher may read but not write: told, and nothing changes. (Root writes anywhere,
// so the tick is tried by an ordinary account.)
void TestClassListening::readOnlyFolder() {
    openToAll(QFileInfo(env_->speech).path());
    openToAll(env_->speech);
    openToAll(ben_);
    QVERIFY(MarkHeard(ben_, true).outcome == HeardOutcome::Done);
    makeReadOnly(ben_);
    const QStringList before = QDir(ben_).entryList(QDir::Files);
    const int result = runUnprivileged([&] {
        for (const bool heard : {false, true}) {
            const HeardResult r = MarkHeard(ben_, heard);
            if (r.outcome != HeardOutcome::Refused) return 1;
            const QString text = HeardProblemText("Ben", heard, r);
            if (!text.contains("Ben") || !text.contains("read-only")) return 2;
        }
        return RecordingHeard(ben_) ? 0 : 3;
    });
    QCOMPARE(result, 0);
    QCOMPARE(QDir(ben_).entryList(QDir::Files), before);
}

// With PARLARA_SHOTS=<folder> (and PARLARA_SHOTS_LANGUAGE=<code>), the screen while Ann's
// recording plays at its third picture, for the README and the guide.
void TestClassListening::screenshots() {
    const QString folder = qEnvironmentVariable("PARLARA_SHOTS");
    if (folder.isEmpty()) QSKIP("screenshots only with PARLARA_SHOTS");
    PARLARA_REQUIRE_PULSE();
    const QString language = qEnvironmentVariable("PARLARA_SHOTS_LANGUAGE");
    UseLanguage(language);
    FitTextsWhenShown();  // as the program does
    QVERIFY(MarkHeard(ben_, true).outcome == HeardOutcome::Done);
    ScopedDialogs seam;
    auto w = open();
    toTable(w.get());
    key(Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(shownColour(w->picListen), pictureColour(3), 4000);
    QTest::qWait(300);
    const QString name = language.isEmpty() ? "class-recordings" : language + "-class-recordings";
    QCOMPARE(QProcess::execute("import", {"-window", "root", folder + "/" + name + ".png"}), 0);
    UseLanguage({});
}

QTEST_MAIN(TestClassListening)
#include "test_class_listening.moc"
