#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace parlara {

// The accent keys a class needs: all 65 of the transcription window's usual keys, or the keys of
// one or more languages. A choice is a list of language names in the fixed order of
// KeySetNames(); the empty list stands for all 65 keys (the default).

// The file beside the options file that keeps the class's choice, shared by every computer.
inline constexpr const char* kAccentKeysFileName = "parlara.keys";
// Its word for all 65 keys.
inline constexpr const char* kAllKeysName = "All";
// The file holds a few names; anything larger is not a choice of keys.
inline constexpr qint64 kAccentKeysFileLimit = 4096;

// The languages, in the fixed order of every union of their keys.
const QStringList& KeySetNames();
// A language's name as the interface's language writes it (the name itself when unknown).
QString KeySetCaption(const QString& name);

// One language's keys: small letters, their capitals in the same order, and the punctuation the
// language needs that a keyboard may lack. Empty for an unknown name.
struct KeySet {
    QString small;
    QString capitals;
    QString marks;
};
KeySet KeySetOf(const QString& name);

// The keys of a choice: the small letters of every chosen language, then their capitals, then
// their punctuation, each in the fixed order of the languages and none twice. All 65 keys for
// the empty choice.
QString AccentKeysFor(const QStringList& choice);

// The choice with its names in the fixed order, each once (names compared without regard to
// letter case); unknown names are dropped.
QStringList OrderedChoice(const QStringList& names);

// The choice after the teacher ticks (or unticks) the box of a language or of "All": ticking
// "All" or unticking the last language gives all keys; ticking a language drops "All".
QStringList ChoiceAfterTick(const QStringList& choice, const QString& name, bool ticked);

// Reads the file's text: one name a line (blank lines and lines starting with "#" aside), either
// "All" alone or languages. Empty `problem` when it reads; otherwise why not, in words a teacher
// reads, and the choice is the default.
struct KeyChoiceRead {
    QStringList choice;
    QString problem;
};
KeyChoiceRead ParseAccentKeysFile(const QByteArray& file);
// The file's text for a choice, UTF-8 with CR LF line ends.
QByteArray SerializeAccentKeysFile(const QStringList& choice);

// Reads the choice kept in the admin folder. A missing file is the default without a word; a
// file that is a link, not a regular file, too big or damaged gets `problem` set and the
// default, and is left as it is.
KeyChoiceRead ReadAccentKeyChoice(const QString& adminFolder);
// Replaces the file atomically with the choice (a link at its place is replaced, never written
// through). False with the reason.
bool WriteAccentKeyChoice(const QString& adminFolder, const QStringList& choice,
                          QString* problem = nullptr);

// At start-up, beside the options: reads the admin folder's choice into the shared state
// (AccentKeyChoice and ExtraKeys). A damaged file is said in a warning box and left alone; the
// default is used.
void LoadAccentKeys();
// Writes the shared state's choice into the admin folder's file; a failure is said in a plain
// box and the choice stays in use for the rest of the run. False when it could not be written.
bool SaveAccentKeys();
// Puts the choice into the shared state for the rest of the run (nothing is written).
void UseAccentKeys(const QStringList& choice);

}  // namespace parlara
