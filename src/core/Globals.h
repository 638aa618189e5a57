#pragma once

#include <QString>
#include <QStringList>

namespace parlara {

// Every setting of the program, in the order of the options file's lines 1 to 27.
struct Options {
    QString PictureSetsFolder;         // 1
    bool Reserved2 = true;             // 2
    int NumberOfThumbs = 6;            // 3
    QString SymbolsFolder;             // 4
    QString EndingsFolder;             // 5
    bool MovingWindows = false;        // 6
    int Reserved7 = 2;                 // 7
    int TimePerStage = 0;              // 8
    int TimeToEnd = 8;                 // 9
    bool Reserved10 = false;           // 10
    int RecordQuality = 1;             // 11
    bool UseSequence = true;           // 12
    bool UseVerbalPrompts = false;     // 13, repeated on lines 28 and 29
    bool PauseAvailable = true;        // 14
    QString TypeFontName = "Arial";    // 15
    int TypeFontSize = 14;             // 16
    qint32 TypeFontColour = 0;         // 17, 0x00BBGGRR
    qint32 TypeBackColour = 16777215;  // 18, 0x00BBGGRR
    bool CanEndEarly = true;           // 19
    QString SavedSpeechFolder;         // 20
    bool UseMyDocuments = false;       // 21
    bool UseManualLocation = false;    // 22
    bool KbdSupport = false;           // 23
    bool ShowBackground = true;        // 24
    bool ChangeRes = false;            // 25
    QString Password;                  // 26, a salted hash (or an older plain text)
    bool UsePassword = false;          // 27

    bool operator==(const Options&) const = default;
};

// Which pointer file named the admin folder at start-up: the application folder's, the one set
// for every computer of the school, or the account's own (read in that order).
enum class PointerSource { None, Application, System, Account };

// Run-time state shared between windows; one instance lives for the whole run.
struct AppState {
    QString ApplicationFolder;
    QString AdminFolder;
    Options options;
    QString CurrentPictureSetFolder;
    QString CurrentRecordingFolder;
    QString ChosenRecording;  // full folder path of the chosen recording, empty for none
    int PictureNumber = 0;
    QString StartupProblems;
    bool ResolutionChanged = false;
    QString ExtraKeys;
    // The accent key sets chosen for the class (languages; empty: all 65 keys), which ExtraKeys
    // holds the keys of.
    QStringList AccentKeyChoice;
    int VolumePercent = 0;
    int MessageBoxResult = -1;  // 0 Yes, 1 No, 2 OK, -1 while a box is open
    QString EnteredPassword;
    // Wrong teacher passwords in a row this run, and when (QElapsedTimer's clock, ms) the prompt
    // takes the next try: closing the prompt does not shorten the wait.
    int WrongPasswordTries = 0;
    qint64 PasswordRetryAtMs = 0;
    // Where the data lives when the application folder could not be written; told once.
    QString DataLocationNote;
    // ExitProgram has run: the program is on its way out.
    bool Ending = false;
    // The admin folder the pointer file names, while it cannot be reached this run (empty when
    // it was found): the run uses the application folder's data and writes no settings file.
    QString UnreachableAdminFolder;
    // The pointer file that named the admin folder at start-up, and which one it was.
    PointerSource Pointer = PointerSource::None;
    QString PointerFile;
    // The recordings folder the options name, while it cannot be reached and another stands in
    // for it (empty when it was found).
    QString UnreachableSavedSpeechFolder;
};

AppState& app();
inline Options& opts() {
    return app().options;
}

// Pupil windows lose their title bar when the screen mode is switched or windows may not move.
inline bool PupilWindowHasCaption(const Options& o) {
    return !o.ChangeRes && o.MovingWindows;
}

// Puts the shared state back to a fresh start (tests use it between cases).
void resetAppState();

}  // namespace parlara
