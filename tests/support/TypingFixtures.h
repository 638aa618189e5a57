#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "core/Dialogs.h"
#include "support/TestEnv.h"

namespace parlara {
class TranscriptionWindow;
}

namespace parlara::test {

// What the transcription window's tests start from: a fresh application folder with its saved
// speech folder (`speech`), a data folder of its own for the typing drafts, the accent keys.
class TranscriptionFixture {
  public:
    TranscriptionFixture();
    ~TranscriptionFixture();
    // A transcription window, shown and active, not deleted when it closes; the recording is
    // chosen in it when one is given.
    std::unique_ptr<TranscriptionWindow> open(const QString& recording) const;
    QString dataFile(const QString& name) const { return data_.filePath(name); }

  private:
    TempAppFolder app_;
    QTemporaryDir data_;

  public:
    const QString speech;
};

// A saved recording "<name>.story" in the folder: a tone of the given length as "<name>.wav"
// (none when seconds is 0), `pictures` small pictures "picture01.bmp"... of different colours,
// and the timing line (no timing file when it is null). Returns the recording's folder.
QString makeRecording(const QString& savedSpeechFolder, const QString& name, int seconds,
                      int pictures, const char* timingLine);

// A scripted seam that notes every message that came up over a transcription window not yet
// whole (its typing box or finish button not shown).
struct WholeWindowSeam : ScriptedDialogs {
    QStringList halfDrawn;
    void check(const QString& text);
    MsgAnswer messageBox(QWidget* parent, const QString& title, const QString& text, MsgIcon icon,
                         MsgButtons buttons) override;
    int myMessageBox(QWidget* parent, const QString& title, const QString& text, bool yes, bool no,
                     bool ok) override;
};

// The colour of picture n (from 1) as makeRecording draws it.
unsigned pictureColour(int n);

}  // namespace parlara::test
