/*
 * Turns a choice of languages into the string of accent characters offered for typing, and keeps
 * that choice in a small text file in the admin folder. Loading runs from the file's bytes through
 * the parser to a choice, and then into the shared application state, which holds the choice
 * together with the characters derived from it; saving writes the choice in that state back. An
 * empty choice stands for the full default keys throughout. Choices are put in the language
 * table's order, without repeats, before they are stored or used.
 */
#include "core/AccentKeySets.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <cerrno>

#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/OwnFiles.h"
#include "core/RegularFiles.h"
#include "core/ShownText.h"

namespace parlara {

// Declared with the options (their default), kept here with the other keys.
QString DefaultExtraKeys() {
    return QString::fromUtf8("ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝàáâãäåæçèéêëìíîïðñòóôõöøùúûüýÿß¡«»¿„");
}

namespace {

// The name is both the word written in the file and the key for its translation, so after a
// respelling the parser would refuse files that hold the old word. The other strings are UTF-8 and
// need fromUtf8.
struct Language {
    const char* name;
    const char* small;
    const char* capitals;
    const char* marks;
};

// The letters each language writes that an English keyboard lacks, and its quotation marks (and
// Spanish's opening marks). Turkish's capital I and small i are on every keyboard.
constexpr Language kLanguages[] = {
    {QT_TRANSLATE_NOOP("AccentKeySets", "French"), "àâæçéèêëîïôœùûüÿ", "ÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ", "«»"},
    {QT_TRANSLATE_NOOP("AccentKeySets", "Spanish"), "áéíñóúü", "ÁÉÍÑÓÚÜ", "¡¿«»"},
    {QT_TRANSLATE_NOOP("AccentKeySets", "German"), "äöüß", "ÄÖÜẞ", "„“"},
    {QT_TRANSLATE_NOOP("AccentKeySets", "Italian"), "àèéìòóù", "ÀÈÉÌÒÓÙ", "«»"},
    {QT_TRANSLATE_NOOP("AccentKeySets", "Portuguese"), "áâãàçéêíóôõú", "ÁÂÃÀÇÉÊÍÓÔÕÚ", "«»"},
    {QT_TRANSLATE_NOOP("AccentKeySets", "Polish"), "ąćęłńóśźż", "ĄĆĘŁŃÓŚŹŻ", "„”"},
    {QT_TRANSLATE_NOOP("AccentKeySets", "Czech"), "áčďéěíňóřšťúůýž", "ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ", "„“"},
    {QT_TRANSLATE_NOOP("AccentKeySets", "Turkish"), "çğıöşüâîû", "ÇĞİÖŞÜÂÎÛ", ""},
    {QT_TRANSLATE_NOOP("AccentKeySets", "Welsh"), "âêîôûŵŷäëïöüẅÿáéíóúẃýàèìòùẁỳ",
     "ÂÊÎÔÛŴŶÄËÏÖÜẄŸÁÉÍÓÚẂÝÀÈÌÒÙẀỲ", ""},
};

// Ignores case and returns null for an unknown name. The pointer leads into the constant table, so
// it stays valid.
const Language* findLanguage(const QString& name) {
    for (const Language& l : kLanguages) {
        if (name.compare(QLatin1String(l.name), Qt::CaseInsensitive) == 0) return &l;
    }
    return nullptr;
}

// Keeps the first occurrence and its place. It compares single UTF-16 units, so a letter added to
// the table must fit in one unit or it would be split.
void addMissing(QString* to, const QString& characters) {
    for (const QChar c : characters) {
        if (!to->contains(c)) to->append(c);
    }
}

// Gives a phrase without a full stop, because the caller sets it into the middle of a sentence.
QString fileProblem(int error) {
    switch (error) {
        case ELOOP:
            return QCoreApplication::translate("AccentKeySets", "it is a link to another file");
        case EINVAL:
            return QCoreApplication::translate("AccentKeySets", "it is not a regular file");
        case EFBIG:
            return QCoreApplication::translate("AccentKeySets", "it is larger than %1 bytes")
                .arg(kAccentKeysFileLimit);
        default:
            return SystemErrorText(error);
    }
}

}  // namespace

const QStringList& KeySetNames() {
    // Built once, on the first call, so the returned reference stays valid; the table's order
    // becomes the order of choices everywhere else.
    static const QStringList names = [] {
        QStringList out;
        for (const Language& l : kLanguages) out << QString::fromLatin1(l.name);
        return out;
    }();
    return names;
}

QString KeySetCaption(const QString& name) {
    const Language* l = findLanguage(name);
    return l ? QCoreApplication::translate("AccentKeySets", l->name) : name;
}

// An unknown name gives three empty strings, which add no keys.
KeySet KeySetOf(const QString& name) {
    const Language* l = findLanguage(name);
    if (!l) return {};
    return {QString::fromUtf8(l->small), QString::fromUtf8(l->capitals),
            QString::fromUtf8(l->marks)};
}

// Walking the known names instead of the given ones sorts the choice, drops repeats and unknown
// names, and restores the table's spelling: "german", "French", "German" becomes "French",
// "German".
QStringList OrderedChoice(const QStringList& names) {
    QStringList out;
    for (const QString& known : KeySetNames()) {
        if (names.contains(known, Qt::CaseInsensitive)) out << known;
    }
    return out;
}

QString AccentKeysFor(const QStringList& choice) {
    const QStringList ordered = OrderedChoice(choice);
    if (ordered.isEmpty()) return DefaultExtraKeys();
    // Collected apart so that small letters, capitals and marks stay grouped across languages. For
    // French and Spanish, the small letters are the French ones followed by áíñóú, since é and ü
    // are already there, and the marks become «»¡¿.
    QString small, capitals, marks;
    for (const QString& name : ordered) {
        const KeySet set = KeySetOf(name);
        addMissing(&small, set.small);
        addMissing(&capitals, set.capitals);
        addMissing(&marks, set.marks);
    }
    return small + capitals + marks;
}

// Ticking the name for all keys empties the choice, and unticking it leaves the languages as they
// were. Unticking the last language also gives an empty choice, which brings all keys back.
QStringList ChoiceAfterTick(const QStringList& choice, const QString& name, bool ticked) {
    if (name.compare(QLatin1String(kAllKeysName), Qt::CaseInsensitive) == 0) {
        return ticked ? QStringList() : OrderedChoice(choice);
    }
    QStringList names = choice;
    if (ticked) {
        names << name;
    } else {
        names.removeIf([&name](const QString& n) { return !n.compare(name, Qt::CaseInsensitive); });
    }
    return OrderedChoice(names);
}

// Gives either a choice or a problem with an empty choice: one bad line rejects the whole file, so
// a caller that uses the choice regardless gets the default keys.
KeyChoiceRead ParseAccentKeysFile(const QByteArray& file) {
    KeyChoiceRead out;
    auto damaged = [&out](const QString& why) {
        out.choice.clear();
        out.problem = why;
        return out;
    };
    // Stateless makes a character cut off at the end of the file count as an error instead of
    // being held for more input. Decoding happens on assignment to the QString, so hasError() must
    // be asked after it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(file);
    // A zero character is valid UTF-8, so it needs its own test.
    if (utf8.hasError() || text.contains(QChar(0))) {
        return damaged(QCoreApplication::translate("AccentKeySets", "it is not a text file"));
    }
    bool all = false;
    QStringList names;
    for (QString line : text.split('\n')) {
        // Also removes the carriage return that the writer puts at the end of each line.
        line = line.trimmed();
        if (line.startsWith(QChar(0xFEFF))) line = line.mid(1).trimmed();  // a byte order mark
        if (line.isEmpty() || line.startsWith('#')) continue;
        if (line.compare(QLatin1String(kAllKeysName), Qt::CaseInsensitive) == 0) {
            all = true;
        } else if (findLanguage(line)) {
            names << line;
        } else {
            return damaged(QCoreApplication::translate(
                               "AccentKeySets", "it names \"%1\", which is not a set of keys")
                               .arg(ShownText(line.left(40))));
        }
    }
    if (all && !names.isEmpty()) {
        return damaged(
            QCoreApplication::translate("AccentKeySets", "it names both all keys and languages"));
    }
    // Without this, a file that is empty or holds nothing but remarks would pass silently as a
    // choice of all keys.
    if (!all && names.isEmpty()) {
        return damaged(QCoreApplication::translate("AccentKeySets", "it names no set of keys"));
    }
    // When all keys are named, the list is empty here, and so is the choice.
    out.choice = OrderedChoice(names);
    return out;
}

QByteArray SerializeAccentKeysFile(const QStringList& choice) {
    const QStringList ordered = OrderedChoice(choice);
    // The leading # makes the parser skip this line, although it contains the names of the sets.
    QString text = "# Accent keys of the transcription window: \"" + QString(kAllKeysName) +
                   "\", or one or more of " + KeySetNames().join(", ") + ", one a line.\r\n";
    // An empty choice is written out as the name for all keys, because the parser refuses a file
    // that names nothing.
    for (const QString& name : ordered.isEmpty() ? QStringList{kAllKeysName} : ordered) {
        text += name + "\r\n";
    }
    return text.toUtf8();
}

KeyChoiceRead ReadAccentKeyChoice(const QString& adminFolder) {
    int error = 0;
    // Never through a link, never waiting on a FIFO, never more than a few kilobytes.
    const auto file =
        ReadOwnFile(adminFolder, {}, kAccentKeysFileName, kAccentKeysFileLimit, &error);
    if (!file) {
        // A missing file is no problem: it gives the empty choice, and so the default keys,
        // without a warning.
        if (error == ENOENT) return {};
        return {{}, fileProblem(error)};
    }
    return ParseAccentKeysFile(*file);
}

bool WriteAccentKeyChoice(const QString& adminFolder, const QStringList& choice, QString* problem) {
    return ReplaceFileAtomically(JoinPath(adminFolder, kAccentKeysFileName),
                                 SerializeAccentKeysFile(choice), problem);
}

// Sets the choice and its characters together so that they keep agreeing; nothing is written to
// disk here.
void UseAccentKeys(const QStringList& choice) {
    AppState& s = app();
    s.AccentKeyChoice = OrderedChoice(choice);
    s.ExtraKeys = AccentKeysFor(s.AccentKeyChoice);
}

void LoadAccentKeys() {
    const KeyChoiceRead read = ReadAccentKeyChoice(app().AdminFolder);
    // Done before the problem is looked at, so the default keys are already in use when the
    // warning appears. The admin folder must be known by now.
    UseAccentKeys(read.choice);
    if (read.problem.isEmpty()) return;
    showWarning(
        QCoreApplication::translate("AccentKeySets", "Accent Keys Problem"),
        QCoreApplication::translate(
            "AccentKeySets",
            "Could not read the accent keys file %1: %2. The transcription window shows "
            "all 65 accent keys for now, and the file was left as it is. A teacher can "
            "choose the keys again in the Options screen.")
            .arg(ShownText(JoinPath(app().AdminFolder, kAccentKeysFileName)), read.problem));
}

bool SaveAccentKeys() {
    // While the program is ending, nothing is written and no message is shown.
    if (ProgramIsEnding()) return false;
    QString problem;
    if (WriteAccentKeyChoice(app().AdminFolder, app().AccentKeyChoice, &problem)) return true;
    showPlain(QCoreApplication::translate("AccentKeySets",
                                          "Parlara was trying to save the accent keys for typing, "
                                          "but had a problem: %1 (%2). The keys chosen stay in use "
                                          "until Parlara ends.")
                  .arg(problem, ShownText(JoinPath(app().AdminFolder, kAccentKeysFileName))));
    return false;
}

}  // namespace parlara
