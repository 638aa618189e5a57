/*
 * Prepares a typing test: global options and a data folder, recordings made of a tone, coloured
 * pictures and a timing line, and a shown window that can open one. The fixture comes first,
 * because its constructor resets the global state and then sets the folders and accent keys.
 * WholeWindowSeam looks at the open windows whenever a message is asked for, then leaves the
 * answer to ScriptedDialogs.
 */
#include "support/TypingFixtures.h"

#include <QDir>
#include <QImage>
#include <QTextEdit>
#include <QtTest>

#include "core/Admin.h"
#include "core/Globals.h"
#include "playback/TranscriptionWindow.h"
#include "support/SoundFixtures.h"
#include "support/TestEnv.h"
#include "ui/PictureButton.h"

namespace parlara::test {

// Members are built in the order the class declares them, so app_ exists when its path is taken
// here; `speech` must stay declared after it.
TranscriptionFixture::TranscriptionFixture() : speech(app_.file("parlara saved speech")) {
    qputenv("XDG_DATA_HOME", data_.path().toUtf8());
    opts().SavedSpeechFolder = speech;
    opts().PictureSetsFolder = app_.file("parlara picture sets");
    app().ExtraKeys = DefaultExtraKeys();
}

TranscriptionFixture::~TranscriptionFixture() = default;

std::unique_ptr<TranscriptionWindow> TranscriptionFixture::open(const QString& recording) const {
    auto w = std::make_unique<TranscriptionWindow>();
    // The returned unique_ptr owns the window, so a window deleting itself on close would be
    // deleted twice.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get())) qWarning("the window did not become active");
    if (!recording.isEmpty()) w->ConfirmRecording(recording);
    return w;
}

unsigned pictureColour(int n) {
    static const unsigned colours[] = {0xFFE53935, 0xFF43A047, 0xFF1E88E5, 0xFFFDD835, 0xFF8E24AA};
    // Counts from 1 and wraps after five: picture 6 gives (6 - 1) % 5 = 0, the first colour again.
    return colours[(n - 1) % 5];
}

QString makeRecording(const QString& savedSpeechFolder, const QString& name, int seconds,
                      int pictures, const char* timingLine) {
    const QString folder = savedSpeechFolder + "/" + name + ".story";
    QDir().mkpath(folder);
    if (seconds > 0) {
        makeSound(folder + "/" + name + ".wav", {"-r", "16000", "-c", "1", "-b", "16"},
                  {QString::number(seconds), "sine", "440", "vol", "0.3"});
    }
    for (int n = 1; n <= pictures; ++n) {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(pictureColour(n));
        image.save(folder + QString("/picture%1.bmp").arg(n, 2, 10, QChar('0')));
    }
    if (timingLine) writeFile(folder + "/timing", QByteArray(timingLine) + "\r\n");
    return folder;
}

void WholeWindowSeam::check(const QString& text) {
    for (auto* w : QApplication::topLevelWidgets()) {
        auto* t = qobject_cast<TranscriptionWindow*>(w);
        // isVisible() is also false while the window itself is hidden, so a message that comes up
        // before the window is shown, or after it closed, is noted too.
        if (t && (!t->txtTypeMe->isVisible() || !t->imgFinished->isVisible())) halfDrawn << text;
    }
}

MsgAnswer WholeWindowSeam::messageBox(QWidget* parent, const QString& title, const QString& text,
                                      MsgIcon icon, MsgButtons buttons) {
    check(text);
    return ScriptedDialogs::messageBox(parent, title, text, icon, buttons);
}

int WholeWindowSeam::myMessageBox(QWidget* parent, const QString& title, const QString& text,
                                  bool yes, bool no, bool ok) {
    check(text);
    return ScriptedDialogs::myMessageBox(parent, title, text, yes, no, ok);
}

}  // namespace parlara::test
