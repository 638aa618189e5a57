/*
 * Keeps one language in force for the whole program and moves the choice between the admin
 * folder's file and Qt's translators. LoadLanguage reads and parses the file, hands the result to
 * UseLanguage and only then reports a problem; SaveLanguage writes back what UseLanguage last
 * recorded. The state lives in a single InForce object. An empty choice stands for the desktop's
 * language throughout, so an unusable file and a deliberate "Desktop" lead to the same language
 * and differ only in the problem text.
 */
#include "core/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStringDecoder>
#include <QTranslator>
#include <cerrno>
#include <memory>

#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/OwnFiles.h"
#include "core/RegularFiles.h"

namespace parlara {

namespace {

// `choice` is what was asked for, `language` the code it comes to: with an empty choice on a
// German desktop they are "" and "de". The translators are owned here because installTranslator()
// does not take them over.
struct InForce {
    QString choice;  // empty: the desktop's
    QString language = "en";
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
};

InForce& inForce() {
    static InForce state;
    return state;
}

// The comparison is exact, so a caller with text from outside must lower-case it first: "FR" is
// not found.
bool isShipped(const QString& code) {
    return ShippedLanguages().contains(code);
}

QString fileProblem(int error) {
    switch (error) {
        case ELOOP:
            return QCoreApplication::translate("Language", "it is a link to another file");
        case EINVAL:
            return QCoreApplication::translate("Language", "it is not a regular file");
        case EFBIG:
            return QCoreApplication::translate("Language", "it is larger than %1 bytes")
                .arg(kLanguageFileLimit);
        default:
            return SystemErrorText(error);
    }
}

// Qt's own translations of its dialogs: qtbase_<code>.qm, or a country's where only that is
// shipped (Portuguese comes as pt_BR).
std::unique_ptr<QTranslator> qtTranslator(const QString& code) {
    const QDir folder(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The plain name is tried first, then the country files in name order, and the first that
    // loads wins. For "pt" that is qtbase_pt.qm, then qtbase_pt_BR.qm.
    QStringList names = {"qtbase_" + code + ".qm"};
    names += folder.entryList({"qtbase_" + code + "_*.qm"}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(folder.filePath(name))) return translator;
    }
    // UseLanguage accepts a null result and installs nothing for Qt's own texts.
    return nullptr;
}

}  // namespace

const QStringList& ShippedLanguages() {
    static const QStringList codes = {"en", "fr", "de", "es", "it", "pl", "nl", "pt"};
    return codes;
}

QString LanguageCaption(const QString& code) {
    QString name = QLocale(code).nativeLanguageName();
    // Also keeps name[0] below from reaching into an empty string.
    if (name.isEmpty()) return code;
    name[0] = name[0].toUpper();
    return name;
}

QString DesktopLanguage(const QStringList& uiLanguages) {
    for (const QString& wanted : uiLanguages) {
        // Cuts the country or script off either spelling: "de-AT" and "de_AT" both give "de". With
        // "sv-SE" before "de-AT" the first is passed over, as Swedish is not shipped, and the
        // result is "de".
        const QString code = wanted.section('-', 0, 0).section('_', 0, 0).toLower();
        if (isShipped(code)) return code;
    }
    return "en";
}

LanguageRead ParseLanguageFile(const QByteArray& file) {
    auto damaged = [](const QString& why) { return LanguageRead{QString(), why}; };
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder converts, and notes errors, only when its result becomes a QString, so
    // hasError() has to be asked after this line. A zero character is valid UTF-8 and needs its
    // own test.
    const QString text = utf8.decode(file);
    if (utf8.hasError() || text.contains(QChar(0))) {
        return damaged(QCoreApplication::translate("Language", "it is not a text file"));
    }
    QStringList words;
    for (QString line : text.split('\n')) {
        line = line.trimmed();
        // trimmed() does not take the mark for a space. Without this step a "#" or a code behind
        // it would not be recognised; the second trim removes spaces that followed the mark.
        if (line.startsWith(QChar(0xFEFF))) line = line.mid(1).trimmed();  // a byte order mark
        if (line.isEmpty() || line.startsWith('#')) continue;
        words << line;
    }
    if (words.isEmpty()) {
        return damaged(QCoreApplication::translate("Language", "it names no language"));
    }
    // Whole lines are counted, not words: "fr" and "de" on two lines end here, while "fr de" on
    // one line is refused further down as an unknown name.
    if (words.size() > 1) {
        return damaged(QCoreApplication::translate("Language", "it names more than one language"));
    }
    const QString word = words.first();
    if (word.compare(QLatin1String(kDesktopLanguageName), Qt::CaseInsensitive) == 0) return {};
    if (isShipped(word.toLower())) return {word.toLower(), QString()};
    // The name is cut to 40 characters because a file may hold one line of up to
    // kLanguageFileLimit bytes, and this text ends up in a message box.
    return damaged(QCoreApplication::translate(
                       "Language", "it names \"%1\", which is not one of Parlara's languages")
                       .arg(word.left(40)));
}

QByteArray SerializeLanguageFile(const QString& language) {
    QString text = "# Language of Parlara's windows: \"" + QString(kDesktopLanguageName) +
                   "\" (the desktop's), or one of " + ShippedLanguages().join(", ") + ".\r\n";
    // A code that is not shipped is written as "Desktop", so ParseLanguageFile accepts whatever is
    // written here. It skips the line above because of its "#".
    text += (isShipped(language) ? language : QString(kDesktopLanguageName)) + "\r\n";
    return text.toUtf8();
}

LanguageRead ReadLanguageChoice(const QString& adminFolder) {
    int error = 0;
    // Never through a link, never waiting on a FIFO, never more than a few kilobytes.
    const auto file = ReadOwnFile(adminFolder, {}, kLanguageFileName, kLanguageFileLimit, &error);
    if (!file) {
        // A missing file is the normal state before a teacher has chosen, so it is no problem to
        // report.
        if (error == ENOENT) return {};
        return {QString(), fileProblem(error)};
    }
    return ParseLanguageFile(*file);
}

bool WriteLanguageChoice(const QString& adminFolder, const QString& language, QString* problem) {
    return ReplaceFileAtomically(JoinPath(adminFolder, kLanguageFileName),
                                 SerializeLanguageFile(language), problem);
}

void UseLanguage(const QString& language) {
    InForce& s = inForce();
    // The old translators are taken out of Qt before they are destroyed, and before the new ones
    // are loaded.
    if (s.own) QCoreApplication::removeTranslator(s.own.get());
    if (s.qt) QCoreApplication::removeTranslator(s.qt.get());
    s.own.reset();
    s.qt.reset();
    // An unknown code falls back to the desktop's language and is forgotten: LanguageChoice() then
    // returns an empty string.
    s.choice = isShipped(language) ? language : QString();
    s.language = s.choice.isEmpty() ? DesktopLanguage() : s.choice;
    // English is the source: its file holds only its plural forms, and Qt's dialogs have their
    // English.
    auto own = std::make_unique<QTranslator>();
    if (own->load(":/i18n/parlara_" + s.language + ".qm")) s.own = std::move(own);
    if (s.language != "en") s.qt = qtTranslator(s.language);
    // Qt asks the translator installed last first, so Parlara's own goes in after Qt's and wins
    // where both know a text.
    if (s.qt) QCoreApplication::installTranslator(s.qt.get());
    if (s.own) QCoreApplication::installTranslator(s.own.get());
    // Names sort, and numbers read, in the interface's language.
    QLocale::setDefault(QLocale(s.language));
}

QString LanguageChoice() {
    return inForce().choice;
}

QString LanguageInUse() {
    return inForce().language;
}

void LoadLanguage() {
    const LanguageRead read = ReadLanguageChoice(app().AdminFolder);
    // Comes before the warning so that the box already speaks the language in force. After a
    // problem read.language is empty, which means the desktop's.
    UseLanguage(read.language);
    if (read.problem.isEmpty()) return;
    showWarning(QCoreApplication::translate("Language", "Language Problem"),
                QCoreApplication::translate(
                    "Language",
                    "Could not read the language file %1: %2. Parlara speaks the desktop's "
                    "language for now, and the file was left as it is. A teacher can choose the "
                    "language again in the Options screen.")
                    .arg(JoinPath(app().AdminFolder, kLanguageFileName), read.problem));
}

bool SaveLanguage() {
    if (ProgramIsEnding()) return false;
    QString problem;
    // Saves the choice, not LanguageInUse(): a class set to "Desktop" must keep following each
    // computer's own desktop.
    if (WriteLanguageChoice(app().AdminFolder, LanguageChoice(), &problem)) return true;
    showPlain(QCoreApplication::translate("Language",
                                          "Parlara was trying to save the language of its "
                                          "windows, but had a problem: %1 (%2). The language "
                                          "chosen stays in use until Parlara ends.")
                  .arg(problem, JoinPath(app().AdminFolder, kLanguageFileName)));
    return false;
}

}  // namespace parlara
