// "Save as video" in the Class recordings window, driven by object names and keys: chosen rows
// made into one folder behind one progress bar, a failing recording reported while the others
// are made, Cancel leaving nothing half made, the folder refused inside a recording, and rows
// that another computer deleted, renamed or replaced after the list was read.
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "playback/ClassRecordingsWindow.h"
#include "playback/ClassVideos.h"
#include "sound/Recovery.h"
#include "support/TestEnv.h"
#include "support/VideoFixtures.h"
#include "support/Windows.h"

using namespace parlara;
using namespace parlara::test;

namespace {

int runToTheEnd(QDialog* dialog) {
    return dialog->exec();
}

// Presses Cancel once the second video of the batch is being made.
int cancelInTheSecond(QDialog* dialog) {
    auto* progress = qobject_cast<QProgressDialog*>(dialog);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, dialog, [progress] {
        if (progress->labelText().contains("(2 of 3)") &&
            progress->value() > progress->maximum() / 3 + 5) {
            if (auto* cancel = progress->findChild<QPushButton*>()) cancel->click();
        }
    });
    poll.start(10);
    return dialog->exec();
}

}  // namespace

class TestClassVideos : public QObject {
    Q_OBJECT

    std::unique_ptr<TempAppFolder> env_;
    QString speech_, out_;

    QString story(const QString& name, double seconds) {
        const QString folder =
            makeRecording(speech_, name, seconds, {"-r", "8000", "-c", "1"}, QByteArray(" 1 \r\n"));
        writePlainPicture(folder + "/picture01.jpg", Qt::red, {64, 48});
        writePlainPicture(folder + "/picture02.jpg", Qt::blue, {64, 48});
        return folder;
    }

    // The window with every row chosen by keys (Ctrl+A in the table).
    std::unique_ptr<ClassRecordingsWindow> openAllChosen() {
        auto w = std::make_unique<ClassRecordingsWindow>();
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        if (!QTest::qWaitFor([&] { return !w->reading(); })) qWarning("rows not read");
        w->tblClass->setFocus();
        QTest::keyClick(w->tblClass, Qt::Key_A, Qt::ControlModifier);
        return w;
    }

  private slots:
    void init() {
        env_ = std::make_unique<TempAppFolder>();
        useAdminFolder(env_->path());
        speech_ = opts().SavedSpeechFolder;
        out_ = env_->file("videos");
        QDir().mkpath(out_);
    }
    void cleanup() {
        closeAllWindows();
        env_.reset();
    }

    void namedAfterThePupils() {
        QList<ClassRow> rows;
        for (const char* name : {"Ann", "ann", "Ben", "ANN"}) {
            rows << ClassRow();
            rows.back().name = name;
        }
        QCOMPARE(ClassVideoTargets(rows, "/v"),
                 (QStringList{"/v/Ann.mp4", "/v/ann (2).mp4", "/v/Ben.mp4", "/v/ANN (3).mp4"}));
    }

    // A damaged recording is named at the end; the videos of the others are made all the same.
    void oneFailsTheOthersAreMade() {
        story("Ann", 2);
        story("Ben", 2);
        story("Cal", 2);
        writeFile(speech_ + "/Ben.story/picture02.jpg", "not a picture at all");
        ScopedDialogs d;
        d->answer(out_).answer(ScriptedDialogs::DialogScript(runToTheEnd));
        auto w = openAllChosen();
        QCOMPARE(w->selectedRows().size(), 3);
        w->cmdSaveVideos->click();
        QCOMPARE(d->shown.size(), size_t(3));
        QCOMPARE(d->shown[1].kind, ShownMessage::Dialog);
        QCOMPARE(d->shown[2].icon, MsgIcon::Exclamation);
        const QString text = d->shown[2].text;
        QVERIFY2(text.startsWith(QString("2 video(s) saved in %1.\n\n1 video(s) could not be "
                                         "made:\n\"Ben\": The picture \"picture02.jpg\" is "
                                         "damaged")
                                     .arg(out_)),
                 qPrintable(text));
        QCOMPARE(entries(out_), (QStringList{"Ann.mp4", "Cal.mp4"}));
        for (const char* name : {"Ann", "Cal"}) {
            const QJsonObject probe = probeVideo(out_ + "/" + QString(name) + ".mp4");
            QCOMPARE(streamCodecs(probe), (QStringList{"h264", "aac"}));
            QVERIFY(qAbs(probedSeconds(probe) - 2.0) < 0.3);
        }
    }

    // Cancel stops the running video at once: the one made before stays, nothing else is left.
    void cancelLeavesNoPart() {
        story("Ann", 2);
        story("Ben", 90);
        story("Cal", 2);
        ScopedDialogs d;
        d->answer(out_).answer(ScriptedDialogs::DialogScript(cancelInTheSecond));
        auto w = openAllChosen();
        w->cmdSaveVideos->click();
        QCOMPARE(d->shown.size(), size_t(3));
        QCOMPARE(d->shown[2].text,
                 QString("1 video(s) saved in %1.\n\nCancelled: 2 video(s) not made.").arg(out_));
        QCOMPARE(entries(out_), QStringList{"Ann.mp4"});  // hidden part files included
    }

    // The one folder is checked for them all before anything is made.
    void neverIntoARecording() {
        story("Ann", 1);
        story("Ben", 1);
        ScopedDialogs d;
        d->answer(speech_ + "/Ben.story");
        auto w = openAllChosen();
        w->cmdSaveVideos->click();
        QCOMPARE(d->shown.size(), size_t(2));
        QVERIFY2(d->shown[1].text.startsWith("The videos could not be made. "),
                 qPrintable(d->shown[1].text));
        QVERIFY(d->shown[1].text.endsWith(" Nothing was saved."));
        QCOMPARE(entries(speech_ + "/Ben.story"),
                 (QStringList{"Ben.wav", "picture01.jpg", "picture02.jpg", "timing"}));
    }

    // Videos already in the folder: asked once; No keeps them and makes the others.
    void asksBeforeReplacing() {
        story("Ann", 2);
        story("Ben", 2);
        writeFile(out_ + "/Ann.mp4", "an older video");
        ScopedDialogs d;
        d->answer(out_).answer(MsgAnswer::No).answer(ScriptedDialogs::DialogScript(runToTheEnd));
        auto w = openAllChosen();
        w->cmdSaveVideos->click();
        QCOMPARE(d->shown.size(), size_t(4));
        QCOMPARE(d->shown[1].text,
                 QString("1 of these videos are already in that folder. Replace them?"));
        QCOMPARE(readFile(out_ + "/Ann.mp4"), QByteArray("an older video"));
        QVERIFY(QFileInfo(out_ + "/Ben.mp4").size() > 1000);
        QVERIFY2(d->shown[3].text.endsWith("Kept as they were:\nAnn.mp4"),
                 qPrintable(d->shown[3].text));
    }

    // Another computer changes the saved speech folder after the list was read: the row acted
    // on says so, no other recording is made in its place, and the list is read again.
    void changedWhileListed_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("words");  // said of Ann, then of Ben
        QTest::addColumn<QStringList>("made");
        QTest::addColumn<QStringList>("listedAfter");
        QTest::addColumn<QStringList>("chosenAfter");
        const QString gone = "is no longer in the saved speech folder";
        QTest::newRow("deleted") << "delete" << QStringList{gone}
                                 << QStringList{"Ben.mp4", "Cal.mp4"} << QStringList{"Ben", "Cal"}
                                 << QStringList{"Ben", "Cal"};
        QTest::newRow("renamed") << "rename" << QStringList{gone}
                                 << QStringList{"Ben.mp4", "Cal.mp4"}
                                 << QStringList{"Annie", "Ben", "Cal"} << QStringList{"Ben", "Cal"};
        QTest::newRow("another in its place")
            << "replace" << QStringList{"has changed since the list was read", gone}
            << QStringList{"Cal.mp4"} << QStringList{"Ann", "Cal"} << QStringList{"Cal"};
    }
    void changedWhileListed() {
        QFETCH(QString, change);
        QFETCH(QStringList, words);
        QFETCH(QStringList, made);
        QFETCH(QStringList, listedAfter);
        QFETCH(QStringList, chosenAfter);
        story("Ann", 2);
        story("Ben", 3);
        story("Cal", 2);
        ScopedDialogs d;
        d->answer(out_).answer(ScriptedDialogs::DialogScript(runToTheEnd));
        auto w = openAllChosen();
        const QString ann = speech_ + "/Ann.story";
        if (change == "delete") QVERIFY(QDir(ann).removeRecursively());
        if (change == "rename") QVERIFY(QDir().rename(ann, speech_ + "/Annie.story"));
        if (change == "replace") {
            QVERIFY(QDir(ann).removeRecursively());
            QVERIFY(QDir().rename(speech_ + "/Ben.story", ann));
            QVERIFY(QFile::rename(ann + "/Ben.wav", ann + "/Ann.wav"));
        }
        w->cmdSaveVideos->click();
        QCOMPARE(d->shown.size(), size_t(3));
        const QString text = d->shown[2].text;
        QVERIFY2(text.startsWith(QString("%1 video(s) saved in ").arg(made.size())),
                 qPrintable(text));
        QVERIFY2(text.contains("\"Ann\": \"Ann\" " + words.value(0)), qPrintable(text));
        if (words.size() > 1) {
            QVERIFY2(text.contains("\"Ben\": \"Ben\" " + words.value(1)), qPrintable(text));
        }
        QCOMPARE(entries(out_), made);  // never another recording's video under Ann's name
        QTRY_VERIFY(!w->reading());
        QStringList names, chosen;
        for (const ClassRow& row : w->shownRows()) names << row.name;
        QCOMPARE(names, listedAfter);
        // What was chosen stays chosen; a recording new in the list, or new under a chosen
        // name, is not.
        for (const ClassRow& row : w->selectedRows()) chosen << row.name;
        QCOMPARE(chosen, (QStringList{"Ben", "Cal"}.filter(
                             QRegularExpression(change == "replace" ? "^Cal$" : "."))));
    }

    // A pupil still making a recording on another computer: its row cannot be chosen, also not
    // by Ctrl+A, and the others are made.
    void aRecordingBeingMadeIsLeftOut() {
        story("Ann", 2);
        const QString live = speech_ + "/aierj.story";
        QVERIFY(QDir().mkpath(live));
        const QString stream = MakeLeasedStreamFile(live);
        QVERIFY(!stream.isEmpty());
        ScopedDialogs d;
        d->answer(out_).answer(ScriptedDialogs::DialogScript(runToTheEnd));
        auto w = openAllChosen();
        QCOMPARE(w->shownRows().size(), 2);
        QCOMPARE(w->selectedRows().size(), 1);
        QCOMPARE(w->selectedRows().at(0).name, QString("Ann"));
        w->cmdSaveVideos->click();
        DropLease(stream);
        QCOMPARE(d->shown.size(), size_t(3));
        QVERIFY2(d->shown[2].text.startsWith("1 video(s) saved in "), qPrintable(d->shown[2].text));
        QCOMPARE(entries(out_), QStringList{"Ann.mp4"});
    }

    void withoutAChoiceItAsks() {
        story("Ann", 1);
        ScopedDialogs d;
        auto w = std::make_unique<ClassRecordingsWindow>();
        QTRY_VERIFY(!w->reading());
        w->cmdSaveVideos->click();
        QCOMPARE(d->texts(), QStringList{"You need to choose one or more recordings from the list "
                                         "to save as videos."});
    }
};

QTEST_MAIN(TestClassVideos)
#include "test_class_videos.moc"
