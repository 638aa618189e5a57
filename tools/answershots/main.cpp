// Shows the teacher's answer window ("answer"), the class list with a row chosen ("list") or
// the player of an answered recording with its note open ("player") so that they can be
// photographed under a virtual display.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>

#include "core/Globals.h"
#include "core/Language.h"
#include "core/RecordingFolder.h"
#include "playback/AnswerWindow.h"
#include "playback/ClassRecordingsWindow.h"
#include "playback/PlayerWindow.h"
#include "playback/TeacherAnswer.h"

using namespace parlara;

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("answer");
    if (argc > 2) UseLanguage(QString::fromLocal8Bit(argv[2]));
    QTemporaryDir folder;
    app().ApplicationFolder = PARLARA_APP_DIR;
    opts().SavedSpeechFolder = folder.path();
    opts().ShowBackground = true;
    // KEYS=1: as with keyboard support, with its key pictures.
    opts().KbdSupport = qEnvironmentVariableIsSet("KEYS");
    const QString story = folder.filePath("Our trip to the zoo.story");
    QDir().mkpath(story);
    QFile::copy(QString(PARLARA_APP_DIR) + "/speakers work.wav", story + "/story.wav");
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(QColor(0x9C, 0xCC, 0x65));
    picture.save(story + "/picture01.jpg");
    QFile timing(story + "/timing");
    if (timing.open(QIODevice::WriteOnly)) timing.write(" \r\n");
    timing.close();

    if (what == "list") {
        auto* w = CreateClassRecordingsWindow();
        w->show();
        while (static_cast<ClassRecordingsWindow*>(w)->reading()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        if (auto* table = w->findChild<QTableWidget*>("tblClass")) table->selectRow(0);
    } else if (what == "player") {
        SaveTeacherAnswer(story,
                          {story + "/story.wav",
                           "Lovely story, Tom! Next time tell me "
                           "what the lion ate."},
                          ReadAnswerStamp(story));
        app().ChosenRecording = story;
        auto* w = new PlayerWindow;
        w->show();
        // The note as a click shows it (the reply is not played: no sound server needed).
        if (auto* note = w->findChild<QLabel*>("lblTeacherNote")) {
            note->setText(ReadTeacherAnswer(story).note);
            note->show();
            note->raise();
        }
    } else {
        auto* w = new AnswerWindow(story);
        w->show();
        w->txtNote->setPlainText("Lovely story, Tom! Next time tell me what the lion ate.");
    }
    return application.exec();
}
