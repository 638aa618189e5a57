#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace parlara {

// The language of Parlara's windows: the desktop's (LANGUAGE, LC_MESSAGES) unless a teacher
// chose one for the whole class, kept in a small file beside the options file.

// The file beside the options file that keeps the class's choice, shared by every computer.
inline constexpr const char* kLanguageFileName = "parlara.language";
// Its word for the desktop's language.
inline constexpr const char* kDesktopLanguageName = "Desktop";
// The file holds one word; anything larger is not a choice of language.
inline constexpr qint64 kLanguageFileLimit = 4096;

// The languages Parlara speaks, as codes ("en", "fr", ...), English (the source) first.
const QStringList& ShippedLanguages();
// A language's name in that language ("Deutsch", "Polski"), for the options window's list.
QString LanguageCaption(const QString& code);

// The language the desktop asks for (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG), among the shipped
// ones: the first shipped one it names, else English.
QString DesktopLanguage(const QStringList& uiLanguages = QLocale::system().uiLanguages());

// Reads the file's text: one word (blank lines and lines starting with "#" aside), "Desktop" or
// a shipped language's code. Empty `language` stands for the desktop's; `problem` says, in words
// a teacher reads, why the file was not understood (the choice is then the desktop's).
struct LanguageRead {
    QString language;
    QString problem;
};
LanguageRead ParseLanguageFile(const QByteArray& file);
// The file's text for a choice (empty: the desktop's), UTF-8 with CR LF line ends.
QByteArray SerializeLanguageFile(const QString& language);

// Reads the choice kept in the admin folder. A missing file is the desktop's language without a
// word; a file that is a link, not a regular file, too big or damaged gets `problem` set and the
// desktop's language, and is left as it is.
LanguageRead ReadLanguageChoice(const QString& adminFolder);
// Replaces the file atomically with the choice (a link at its place is replaced, never written
// through). False with the reason.
bool WriteLanguageChoice(const QString& adminFolder, const QString& language,
                         QString* problem = nullptr);

// Puts Parlara's and Qt's own translations for the choice (empty: the desktop's) in force, and
// its locale for sorting names and showing numbers. Windows made afterwards speak it.
void UseLanguage(const QString& language);
// The choice in force (empty: the desktop's) and the language it comes to.
QString LanguageChoice();
QString LanguageInUse();

// At start-up, beside the options: reads the admin folder's choice and uses it. A damaged file is
// said in a warning box and left alone; the desktop's language is used.
void LoadLanguage();
// Writes the choice in force into the admin folder's file; a failure is said in a plain box and
// the choice stays in use for the rest of the run. False when it could not be written.
bool SaveLanguage();

}  // namespace parlara
