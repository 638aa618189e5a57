/*
 * Checks how the options file is read and written line by line, how the stored teacher password is
 * compared and hashed, and what the loader does with damaged, unreadable or odd files. A typical
 * test points app().AdminFolder at a temporary folder, puts a parlara.options there, loads or
 * saves, and compares opts(), the bytes on disk and the messages caught by a ScopedDialogs seam.
 * Tests that depend on file rights do the load inside runUnprivileged and hand back a number that
 * names the failed check.
 */
#include <sodium.h>
#include <sys/stat.h>

#include <QDir>
#include <QtTest>

#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Globals.h"
#include "core/OptionsFile.h"
#include "core/Password.h"
#include "support/TestEnv.h"
#include "support/Unprivileged.h"

using namespace parlara;

namespace {

// The lines of a file with every field away from its default, so each line is checked.
QStringList sampleLines() {
    // Tests change single lines by zero-based index: 2 is the number of thumbs, 12 the verbal
    // prompts flag, 15 the font size, 16 the font colour, 19 the speech folder, 25 the password.
    // With #TRUE# at index 20 the loader replaces the path at index 19 by the Documents folder.
    return {"\"/srv/sets\"",
            "#FALSE#",
            "4",
            "\"/srv/symbols\"",
            "\"/srv/endings\"",
            "#TRUE#",
            "3",
            "1",
            "9",
            "#TRUE#",
            "3",
            "#FALSE#",
            "#TRUE#",
            "#FALSE#",
            "\"Comic Sans MS\"",
            "18",
            "255",
            "65280",
            "#FALSE#",
            "\"/srv/speech\"",
            "#FALSE#",
            "#TRUE#",
            "#TRUE#",
            "#FALSE#",
            "#FALSE#",
            "\"oldpass\"",
            "#TRUE#",
            "#TRUE#",
            "#TRUE#"};
}

// A hash of the text made with other cost settings than the program's own.
QString hashWithCosts(const QByteArray& text, unsigned long long ops, size_t mem) {
    // libsodium writes a zero-ended string of at most crypto_pwhash_STRBYTES bytes, holding the
    // costs, the salt and the hash. It fails mostly for lack of memory, and the result is then an
    // empty string.
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, text.constData(), text.size(), ops, mem) != 0) return {};
    return QString::fromLatin1(out);
}

// Each message's first paragraph (what follows explains a failed load in detail).
QStringList firstParagraphs(const QStringList& texts) {
    // section takes the text before the first blank line; a message without one comes back whole.
    QStringList out;
    for (const QString& t : texts) out << t.section("\n\n", 0, 0);
    return out;
}

// The last line gets its CRLF too, so splitting a joined file at CRLF gives one empty piece more
// than there are lines.
QByteArray join(const QStringList& lines) {
    return (lines.join("\r\n") + "\r\n").toUtf8();
}

}  // namespace

class OptionsTest : public QObject {
    Q_OBJECT

  private slots:
    // opts() and app() are shared by the whole run, so a row would otherwise start with the values
    // left by the one before.
    void init() { resetAppState(); }

    // Each options file against what is loaded, what is shown and what is written back.
    void loadAndSave_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("field");  // a field to check after loading
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("line");  // a line of the file written back (1-based)
        QTest::addColumn<QString>("written");

        const QStringList all = sampleLines();
        QTest::newRow("29 lines") << join(all) << QStringList{} << "TypeFontName"
                                  << "Comic Sans MS" << 15 << "\"Comic Sans MS\"";
        QTest::newRow("27 lines") << join(all.mid(0, 27)) << QStringList{} << "UsePassword"
                                  << "1" << 28 << "#TRUE#";
        QStringList lf = all;
        // Here the lines end in LF and the last has no line end at all; the save still writes
        // CRLF.
        QTest::newRow("LF line ends") << lf.join("\n").toUtf8() << QStringList{} << "TypeFontSize"
                                      << "18" << 16 << "18";
        QStringList letter = all;
        letter[2] = "x";
        const QStringList failed = {
            "Error 13 (Type mismatch) in procedure LoadOptions of Module admin",
            "Could not load your options file - starting with defaults."};
        QTest::newRow("letter on line 3") << join(letter) << failed << "NumberOfThumbs"
                                          << "6" << 3 << "6";
        QTest::newRow("missing line")
            << join(all.mid(0, 26))
            << QStringList{"Error 62 (Input past end of file) in procedure LoadOptions of Module admin",
                           "Could not load your options file - starting with defaults."}
            << "TypeFontName" << "Arial" << 15 << "\"Arial\"";
        QStringList negative = all;
        // Colours may be negative; the sign has to survive the load and the save.
        negative[16] = "-5";
        QTest::newRow("negative number") << join(negative) << QStringList{} << "TypeFontColour"
                                         << "-5" << 17 << "-5";
        QStringList overflow = all;
        // 40000 is above 32767, the largest signed 16-bit number, so the load fails with Error 6
        // and the size goes back to 14.
        overflow[15] = "40000";
        QTest::newRow("16-bit overflow")
            << join(overflow)
            << QStringList{"Error 6 (Overflow) in procedure LoadOptions of Module admin",
                           "Could not load your options file - starting with defaults."}
            << "TypeFontSize"
            << "14" << 16 << "14";
        QStringList text = all;
        text[19] = "\"/srv/Schüler Aufnahmen/é ñ\"";
        QTest::newRow("spaces and non-ASCII")
            << join(text) << QStringList{} << "SavedSpeechFolder"
            << "/srv/Schüler Aufnahmen/é ñ" << 20 << "\"/srv/Schüler Aufnahmen/é ñ\"";
        QStringList quotes = all;
        // Only the outermost quotes are taken off; the inner pair stays part of the path. The two
        // spaces after the closing quote are dropped and not written back.
        quotes[19] = "\"/srv/the \"best\" class\"  ";
        QTest::newRow("quotes inside a text")
            << join(quotes) << QStringList{} << "SavedSpeechFolder"
            << "/srv/the \"best\" class" << 20 << "\"/srv/the \"best\" class\"";
        QStringList verbal = all;
        verbal[12] = "#FALSE#";
        QTest::newRow("verbal prompts three times")
            << join(verbal) << QStringList{} << "UseVerbalPrompts"
            << "0" << 29 << "#FALSE#";
    }
    // One pass through load and save: LoadOptions fills opts() from the file, one field is
    // compared, then SaveOptions writes the file that the line checks read. After a failed load
    // the save therefore writes the defaults.
    void loadAndSave() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, messages);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(int, line);
        QFETCH(QString, written);

        test::TempAppFolder folder;
        app().AdminFolder = folder.path();
        folder.write("parlara.options", file);
        ScopedDialogs seam;
        LoadOptions();
        QCOMPARE(firstParagraphs(seam->texts()), messages);

        const Options& o = opts();
        // The values are turned into text so that one data column serves all types; flags become
        // "1" or "0". A field missing from this map would give an empty string.
        const QMap<QString, QString> fields = {
            {"TypeFontName", o.TypeFontName},
            {"UsePassword", QString::number(o.UsePassword)},
            {"TypeFontSize", QString::number(o.TypeFontSize)},
            {"NumberOfThumbs", QString::number(o.NumberOfThumbs)},
            {"TypeFontColour", QString::number(o.TypeFontColour)},
            {"SavedSpeechFolder", o.SavedSpeechFolder},
            {"UseVerbalPrompts", QString::number(o.UseVerbalPrompts)}};
        QCOMPARE(fields.value(field), value);

        QVERIFY(SaveOptions());
        const QByteArray saved = folder.read("parlara.options");
        QVERIFY(saved.endsWith("\r\n"));
        const QStringList lines = QString::fromUtf8(saved).split("\r\n");
        QCOMPARE(lines.size(), 30);  // 29 lines and the empty rest after the last line end
        QCOMPARE(lines[line - 1], written);
        QCOMPARE(lines[12], lines[27]);
        QCOMPARE(lines[12], lines[28]);
    }

    // DefaultStartup writes the options file by itself, so the test reads the file without calling
    // SaveOptions.
    void defaultsAsWritten() {
        test::TempAppFolder folder;
        app().AdminFolder = folder.path();
        ScopedDialogs seam;
        DefaultStartup();
        const QStringList lines = QString::fromUtf8(folder.read("parlara.options")).split("\r\n");
        QCOMPARE(lines.size(), 30);
        const QString a = folder.path();
        QCOMPARE(lines.mid(0, 25), (QStringList{"\"" + a + "/parlara picture sets\"",
                                                "#TRUE#",
                                                "6",
                                                "\"" + a + "/symbols\"",
                                                "\"" + a + "/endings\"",
                                                "#FALSE#",
                                                "2",
                                                "0",
                                                "8",
                                                "#FALSE#",
                                                "1",
                                                "#TRUE#",
                                                "#FALSE#",
                                                "#TRUE#",
                                                "\"Arial\"",
                                                "14",
                                                "0",
                                                "16777215",
                                                "#TRUE#",
                                                "\"" + a + "/parlara saved speech\"",
                                                "#FALSE#",
                                                "#FALSE#",
                                                "#FALSE#",
                                                "#TRUE#",
                                                "#FALSE#"}));
        QVERIFY(lines[25].startsWith("\"$argon2id$"));
        QCOMPARE(lines[26], QString("#FALSE#"));
        // Letter case is ignored, but an extra letter is not.
        QVERIFY(PasswordMatches("QuInCe"));
        QVERIFY(!PasswordMatches("quinces"));
        QVERIFY(seam->shown.empty());
    }

    // The stored text is either plain or an argon2id hash, and in both forms the case of the entry
    // does not count. The row with the umlaut shows that this goes beyond ASCII.
    void passwords_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<bool>("matches");
        QTest::newRow("plain, other case") << "Teacher"
                                           << "tEACHER" << true;
        QTest::newRow("plain, wrong") << "Teacher"
                                      << "teach" << false;
        QTest::newRow("hashed, other case") << HashPassword("Ümlaut") << "üMLAUT" << true;
        // The trailing space must count: entries are not trimmed.
        QTest::newRow("hashed, wrong") << HashPassword("secret") << "secret " << false;
        QTest::newRow("empty matches empty") << ""
                                             << "" << true;
        QTest::newRow("empty hashed") << HashPassword("") << "" << true;
        // A tampered file's costs never match (before the check, so it cannot take long).
        const size_t mem = crypto_pwhash_MEMLIMIT_INTERACTIVE;
        const unsigned long long ops = crypto_pwhash_OPSLIMIT_INTERACTIVE;
        // In these rows the entered text is the one that was hashed, so nothing but the cost
        // settings can make the match fail. Lower costs are refused just like higher ones.
        QTest::newRow("more passes") << hashWithCosts("quince", ops + 1, mem) << "quince" << false;
        QTest::newRow("fewer passes") << hashWithCosts("quince", 1, mem) << "quince" << false;
        QTest::newRow("less memory") << hashWithCosts("quince", ops, mem / 2) << "quince" << false;
        QString endless = HashPassword("quince");
        // The hash text holds the memory in KiB and the number of passes: 1048576 KiB are 1 GiB,
        // and 4294967295 is the largest unsigned 32-bit number. Computing this hash would keep the
        // test busy for ages, so the costs have to be read before any hashing starts.
        endless.replace(QRegularExpression("m=\\d+,t=\\d+"), "m=1048576,t=4294967295");
        QTest::newRow("endless costs") << endless << "quince" << false;
        // This one stops after the memory setting: no passes, salt or hash follow.
        QTest::newRow("damaged hash") << "$argon2id$v=19$m=65536"
                                      << "quince" << false;
    }
    void passwords() {
        QFETCH(QString, stored);
        QFETCH(QString, entered);
        QFETCH(bool, matches);
        QCOMPARE(StoredPasswordMatches(stored, entered), matches);
    }

    void plainPasswordIsHashedOnSave() {
        test::TempAppFolder folder;
        app().AdminFolder = folder.path();
        folder.write("parlara.options", join(sampleLines()));
        ScopedDialogs seam;
        LoadOptions();
        // Loading leaves the plain text as it is; only the save turns it into a hash.
        QCOMPARE(opts().Password, QString("oldpass"));
        QVERIFY(PasswordMatches("OLDPASS"));
        QVERIFY(SaveOptions());
        const QStringList lines = QString::fromUtf8(folder.read("parlara.options")).split("\r\n");
        // mid cuts off the quotes around the value: "abc" has 5 characters, and mid(1, 3) gives
        // abc.
        QVERIFY(IsHashedPassword(lines[25].mid(1, lines[25].size() - 2)));
        QVERIFY(!lines[25].mid(1, lines[25].size() - 2).contains('"'));
        QVERIFY(PasswordMatches("OldPass"));
        // A hashed value is kept as it is by the next load and save.
        const QString hashed = opts().Password;
        // The save has also put the hash into opts(), since reloading the file gives the same
        // text. Hashing once more would bring a new salt and so another text.
        LoadOptions();
        QCOMPARE(opts().Password, hashed);
    }

    void myDocumentsReplacesSpeechFolder() {
        QTemporaryDir home;
        QDir(home.path()).mkpath("Documents");
        // Qt finds the Documents folder through these two variables. With no user-dirs file under
        // this config folder, it falls back to Documents below HOME.
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
        test::TempAppFolder folder;
        app().AdminFolder = folder.path();
        QStringList lines = sampleLines();
        lines[20] = "#TRUE#";
        folder.write("parlara.options", join(lines));
        ScopedDialogs seam;
        LoadOptions();
        QCOMPARE(opts().SavedSpeechFolder, home.path() + "/Documents/");
        QVERIFY(SaveOptions());
        const QStringList saved = QString::fromUtf8(folder.read("parlara.options")).split("\r\n");
        QCOMPARE(saved[19], "\"" + home.path() + "/Documents/\"");
    }

    // Every text, quotes and all, reads back as it was saved.
    void textsSurviveSaveAndLoad() {
        test::TempAppFolder folder;
        app().AdminFolder = folder.path();
        ScopedDialogs seam;
        const QStringList odd = {"/srv/a\"b", "\"",      "\"\"",   " lead and trail ",
                                 "end\"",     "\"start", "x\" \"y"};
        // The hard cases are texts that begin or end with a quote or consist of quotes only, where
        // a reader could take off one quote too many, and texts with outer spaces, which must not
        // be trimmed.
        for (const QString& text : odd) {
            opts().PictureSetsFolder = text;
            opts().TypeFontName = text + "!";
            QVERIFY(SaveOptions());
            // Fresh options make sure that the values compared below come from the file.
            opts() = Options();
            LoadOptions();
            QCOMPARE(opts().PictureSetsFolder, text);
            QCOMPARE(opts().TypeFontName, text + "!");
        }
        QVERIFY(seam->shown.empty());
    }

    // A line break would shift every later line: such a text is refused, the old file kept.
    void lineBreakRefused_data() {
        // field picks the option to spoil, and name is what the message calls it.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::newRow("LF in a folder") << "speech"
                                        << "saved speech folder";
        QTest::newRow("CR in a font") << "font"
                                      << "font name";
    }
    void lineBreakRefused() {
        QFETCH(QString, field);
        QFETCH(QString, name);
        test::TempAppFolder folder;
        app().AdminFolder = folder.path();
        ScopedDialogs seam;
        // This first save gives a good file; after the refused save its bytes must be the same.
        QVERIFY(SaveOptions());
        const QByteArray before = folder.read("parlara.options");
        if (field == "speech") opts().SavedSpeechFolder = "/srv/two\nlines";
        if (field == "font") opts().TypeFontName = "Two\rLines";
        QVERIFY(!SaveOptions());
        QCOMPARE(folder.read("parlara.options"), before);
        QCOMPARE(seam->texts(),
                 QStringList{"Parlara was trying to save its current options, but had a problem: "
                             "Error 75 (The " +
                             name +
                             " holds a line break, which the options file cannot keep) in "
                             "procedure SaveOptions of Form frmOptions"});
        // The pointer file likewise keeps its one line.
        app().ApplicationFolder = folder.path();
        // The folder is never created: the path is refused for the line break in its text, and no
        // pointer file may appear.
        app().AdminFolder = folder.path() + "/a\nb";
        QString problem;
        QVERIFY(!WriteAdminPathFile(&problem));
        QVERIFY(problem.contains("line break"));
        QVERIFY(!QFileInfo::exists(folder.file("stpath.stp")));
    }

    // An options file that cannot be read runs the program on the defaults and is left alone;
    // only a file that was read and found malformed is replaced.
    void unreadableOptionsLeftAlone_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");
        QTest::newRow("no rights") << "rights"
                                   << "Error 70 (Permission denied)";
        QTest::newRow("FIFO") << "fifo"
                              << "Error 75 (Path/File access error: Not a regular file)";
        QTest::newRow("folder") << "folder"
                                << "Error 75 (Path/File access error: Not a regular file)";
    }
    void unreadableOptionsLeftAlone() {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        test::TempAppFolder folder;
        const QString path = folder.file("parlara.options");
        const QByteArray good = join(sampleLines());
        if (kind == "rights") {
            folder.write("parlara.options", good);
            // Only the owner keeps rights, and the load below runs as an account that has none.
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        } else if (kind == "fifo") {
            // A plain open for reading waits until a writer turns up, so a loader that opened the
            // FIFO this way would never come back.
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0666) == 0);
        } else {
            QVERIFY(QDir().mkdir(path));
        }
        test::openToAll(folder.path());  // the folder is writable: the file could be replaced
        // QCOMPARE leaves its function with a plain return and so cannot be used in a lambda that
        // returns int. The numbers 1 to 3 tell which check failed, and 0 means that all held.
        const int result = test::runUnprivileged([&] {
            resetAppState();
            app().AdminFolder = folder.path();
            ScopedDialogs seam;
            LoadOptions();
            const QStringList expected = {
                error + " in procedure LoadOptions of Module admin",
                "Could not load your options file - starting with defaults."};
            if (firstParagraphs(seam->texts()) != expected) {
                qWarning() << seam->texts();
                return 1;
            }
            if (opts().TypeFontName != "Arial" || !PasswordMatches("quince")) return 2;
            if (opts().SavedSpeechFolder != folder.path() + "/parlara saved speech") return 3;
            return 0;
        });
        QCOMPARE(result, 0);
        const QFileInfo after(path);
        if (kind == "rights") QCOMPARE(folder.read("parlara.options"), good);
        // A FIFO exists but is neither a file nor a folder, so a regular file put in its place
        // would show here.
        if (kind == "fifo") QVERIFY(!after.isFile() && after.exists() && !after.isDir());
        if (kind == "folder") QVERIFY(after.isDir());
        // Nothing was written beside it either.
        const QStringList beside =
            QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
                .filter("parlara.options");
        // QDir::System is needed to list a FIFO, and QDir::Hidden brings in names that start with
        // a dot. The filter keeps any name that contains parlara.options, so a copy or a temporary
        // file named after it would be caught.
        QCOMPARE(beside, QStringList{"parlara.options"});
    }

    // A damaged or unreadable options file never lowers the teacher password gate (the file
    // said it was off, or holds no password line): the gate is on with the built-in password,
    // the file is left as it was, a copy of what could be read is kept, and the teacher is told.
    void damagedOptionsKeepTheGate_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");
        QTest::newRow("cut after 20 lines") << "cut"
                                            << "Error 62 (Input past end of file)";
        QTest::newRow("garbage") << "garbage"
                                 << "Error 13 (Type mismatch)";
        QTest::newRow("unreadable") << "rights"
                                    << "Error 70 (Permission denied)";
        QTest::newRow("link to a damaged file") << "link"
                                                << "Error 62 (Input past end of file)";
        QTest::newRow("FIFO") << "fifo"
                              << "Error 75 (Path/File access error: Not a regular file)";
        // The copy goes into the user's own data folder when the admin folder takes none.
        QTest::newRow("cut, in a read-only folder") << "read-only"
                                                    << "Error 62 (Input past end of file)";
    }
    // Sets up one kind of damage, loads without privileges, and then checks from outside that the
    // entry in the admin folder is still the same. The lambda checks the messages, the gate and
    // the copy.
    void damagedOptionsKeepTheGate() {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        test::TempAppFolder folder;
        QTemporaryDir elsewhere;
        const QString path = folder.file("parlara.options");
        QByteArray bytes = join(sampleLines().mid(0, 20));
        if (kind == "garbage") {
            static const char junk[] = "\x7f\x00\xff garbage\r\n\xfe\x01 junk\r\n";
            // The bytes hold a zero, so the length is given by hand; sizeof counts the closing
            // zero too, hence the minus 1.
            bytes = QByteArray(junk, sizeof junk - 1);
        }
        if (kind == "link") {
            test::writeFile(elsewhere.filePath("real.options"), bytes);
            // A file moved over path would turn the link into a regular file, which the isSymLink
            // check below would notice.
            QVERIFY(QFile::link(elsewhere.filePath("real.options"), path));
        } else if (kind == "fifo") {
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0666) == 0);
        } else {
            folder.write("parlara.options", bytes);
        }
        if (kind == "rights") QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        test::openToAll(folder.path());
        test::openToAll(elsewhere.path());
        // This has to follow openToAll, which would undo it. In this row the copy is expected in
        // the parlara folder below XDG_DATA_HOME instead.
        if (kind == "read-only") test::makeReadOnly(folder.path());
        const QString copies = kind == "read-only" ? elsewhere.filePath("parlara") : folder.path();
        // Has to be set before the load runs, as the user's data folder is found through it.
        qputenv("XDG_DATA_HOME", elsewhere.path().toUtf8());
        const QStringList before = test::entries(folder.path());
        const int result = test::runUnprivileged([&] {
            resetAppState();
            app().AdminFolder = folder.path();
            ScopedDialogs seam;
            LoadOptions();
            const QStringList texts = seam->texts();
            // Exactly two messages are allowed: the error itself and the explanation for the
            // teacher.
            if (texts.size() != 2 ||
                texts[0] != error + " in procedure LoadOptions of Module admin") {
                qWarning() << texts;
                return 1;
            }
            if (!opts().UsePassword || !PasswordMatches("quince")) return 2;
            // What the teacher reads: the file left alone, where its copy is, the gate on.
            const QString copy =
                copies + "/" + QDir(copies).entryList({"parlara.options.damaged*"}).value(0);
            // Neither a file without rights nor a FIFO can be copied; their message leaves out the
            // sentence about the copy.
            const bool readable = kind != "rights" && kind != "fifo";
            QString expected =
                "Could not load your options file - starting with defaults.\n\n"
                "Parlara left the file " +
                path + " as it is.";
            if (readable) expected += " A copy of it is kept as " + copy + ".";
            expected +=
                " Until a teacher saves the options again, Options and Organise pictures "
                "ask for the teacher password built into Parlara (see the teacher's "
                "guide).";
            // If a copy was due but not made, value(0) above gives an empty name and the two texts
            // differ.
            if (texts[1] != expected) {
                qWarning() << texts[1] << expected;
                return 3;
            }
            // The copy must match byte for byte, the zero in the garbage row included.
            if (readable && test::readFile(copy) != bytes) return 4;
            return 0;
        });
        QCOMPARE(result, 0);
        // Never written over: the same file, link or FIFO, and the same bytes.
        const QFileInfo after(path);
        if (kind == "link") {
            QVERIFY(after.isSymLink());
            QCOMPARE(test::readFile(elsewhere.filePath("real.options")), bytes);
        } else if (kind == "fifo") {
            QVERIFY(after.exists() && !after.isFile() && !after.isDir());
        } else {
            QCOMPARE(folder.read("parlara.options"), bytes);
        }
        const bool besideIt = kind == "cut" || kind == "garbage" || kind == "link";
        // The cut, garbage and link rows gain one entry, the copy. In the other rows the number
        // stays the same, because there is no copy or because it lies elsewhere.
        QCOMPARE(test::entries(folder.path()).size(), before.size() + (besideIt ? 1 : 0));
        qunsetenv("XDG_DATA_HOME");
    }

    // The admin folder does not exist, so the save must fail with one message and leave the font
    // size in memory as it was. Only the start and the end of the message are compared; which
    // error stands between them is left open.
    void unwritableOptionsKeepMemory() {
        test::TempAppFolder folder;
        app().AdminFolder = folder.path() + "/gone";
        opts().TypeFontSize = 20;
        ScopedDialogs seam;
        QVERIFY(!SaveOptions());
        QCOMPARE(seam->shown.size(), size_t(1));
        QVERIFY(seam->shown[0].text.startsWith(
            "Parlara was trying to save its current options, but had a problem: Error "));
        QVERIFY(seam->shown[0].text.endsWith("in procedure SaveOptions of Form frmOptions"));
        QCOMPARE(opts().TypeFontSize, 20);
    }

    // Reading drops the quotes and the CRLF that writing adds, and an empty file gives an empty
    // path.
    void pointerFile() {
        QCOMPARE(ParsePointerFile("\"/srv/parlara admin\"\r\n"), QString("/srv/parlara admin"));
        QCOMPARE(ParsePointerFile(""), QString());
        QCOMPARE(SerializePointerFile("/srv/a b"), QByteArray("\"/srv/a b\"\r\n"));
    }

    // size counts UTF-16 units and not bytes: À takes two bytes in UTF-8 but counts as 1.
    void extraKeys() {
        const QString keys = DefaultExtraKeys();
        QCOMPARE(keys.size(), 65);
        QVERIFY(keys.startsWith(QString::fromUtf8("ÀÁÂ")));
        QVERIFY(keys.endsWith(QString::fromUtf8("ß¡«»¿„")));
    }
};

// The moc output is included below because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(OptionsTest)
#include "test_options.moc"
