// The accent key sets of the languages, the union of several, the file that keeps a class's
// choice in the admin folder (damaged files included), and where the keys stand.
#include <sys/stat.h>

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "core/AccentKeySets.h"
#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Globals.h"
#include "playback/AccentKeys.h"
#include "support/FifoTrap.h"
#include "support/TestEnv.h"

using namespace parlara;
using test::readFile;
using test::writeFile;

namespace {

// The literals are UTF-8 bytes, several to an accented letter. Decoded, each letter used here is
// one QChar, so the tests can go through them one by one.
QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// A set keeps one of each character, so a repeat makes it smaller than the text: "aba" gives 2
// against 3.
bool hasRepeats(const QString& keys) {
    return QSet<QChar>(keys.begin(), keys.end()).size() != keys.size();
}

// Every language, and every pair of them, whose keys number at most 30.
QList<QStringList> smallChoices() {
    QList<QStringList> out;
    const QStringList& names = KeySetNames();
    for (int a = 0; a < names.size(); ++a) {
        // Starting at a rather than a + 1 takes in each language paired with itself, which stands
        // for that language alone. Three languages would give six choices: three single ones and
        // three pairs.
        for (int b = a; b < names.size(); ++b) {
            const QStringList choice = OrderedChoice({names[a], names[b]});
            if (AccentKeysFor(choice).size() <= 30) out << choice;
        }
    }
    return out;
}

}  // namespace

class TestAccentKeySets : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempAppFolder> env_;
    // The path hangs on env_, so it can be asked for just between init and cleanup.
    QString keysFile() const { return env_->file(kAccentKeysFileName); }

  private slots:
    void init() {
        env_ = std::make_unique<test::TempAppFolder>();
        // The temporary folder is also the administration folder, so the keys file and the options
        // written by a test land in it and vanish with it.
        test::useAdminFolder(env_->path());
    }
    void cleanup() { env_.reset(); }

    // Each language brings the letters its pupils need, with their capitals, and nothing a
    // keyboard has anyway.
    void eachLanguageIsComplete_data() {
        // The second column is the least a language must bring, not its whole set. Turkish, for
        // one, also has â, î and û, which the union test below expects.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("needed");
        QTest::newRow("French") << "French" << u8("àâçéèêëîïôùûüœŒÀÇÉÈ«»");
        QTest::newRow("Spanish") << "Spanish" << u8("áéíñóúüÑ¡¿");
        QTest::newRow("German") << "German" << u8("äöüßÄÖÜ„“");
        QTest::newRow("Italian") << "Italian" << u8("àèéìòùÀÈ");
        QTest::newRow("Portuguese") << "Portuguese" << u8("ãõâêôçáàÃÕ");
        QTest::newRow("Polish") << "Polish" << u8("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ„”");
        QTest::newRow("Czech") << "Czech" << u8("áčďéěíňóřšťúůýžČŘŠŽŮ");
        QTest::newRow("Turkish") << "Turkish" << u8("çğıöşüİĞŞ");
        QTest::newRow("Welsh") << "Welsh" << u8("âêîôûŵŷäëïöüÿáéíóúýàèìòùẁẃẅỳŴŶẀẂẄỲ");
    }
    void eachLanguageIsComplete() {
        QFETCH(QString, name);
        QFETCH(QString, needed);
        const KeySet set = KeySetOf(name);
        const QString keys = AccentKeysFor({name});
        for (const QChar c : needed) QVERIFY2(keys.contains(c), qPrintable(name + ": " + c));
        QVERIFY(!hasRepeats(keys));
        // Codes up to 127 are ASCII, which an ordinary keyboard types already; a plain e among the
        // keys would fail here.
        for (const QChar c : keys) QVERIFY2(c.unicode() > 127, qPrintable(QString(c)));
        // Every small letter has its capital (Turkish's ı is I, on every keyboard).
        QCOMPARE(set.capitals.size(), set.small.size());
        // The sizes agree for Turkish as well, although ı has no capital among the keys: İ fills
        // the gap, which makes seven of each.
        for (const QChar c : set.small) {
            // ß needs its own check because QChar::toUpper has no single capital to give for it
            // and returns it unchanged. The set has to hold U+1E9E, the capital ẞ.
            if (c == u'ß') {
                QVERIFY(set.capitals.contains(QChar(0x1E9E)));
            } else if (c != u'ı') {
                QVERIFY2(set.capitals.contains(c.toUpper()), qPrintable(name + ": " + c));
            }
        }
        // The other direction: nothing but capitals may stand in the capitals, since the layout
        // keeps them on rows of their own.
        for (const QChar c : set.capitals) QVERIFY(c.isUpper());
    }

    // Several languages: one union in the fixed order of the languages, small letters first,
    // then capitals, then punctuation, no key twice; no language is all 65 keys.
    void unionOfLanguages_data() {
        QTest::addColumn<QStringList>("choice");
        QTest::addColumn<QString>("keys");
        QTest::newRow("none: the usual 65") << QStringList{} << DefaultExtraKeys();
        // A choice with no known name in it falls back to the usual keys, as an empty one does, so
        // pupils are not left without accent keys.
        QTest::newRow("unknown names only") << QStringList{"Klingon"} << DefaultExtraKeys();
        QTest::newRow("Polish") << QStringList{"Polish"} << u8("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ„”");
        // German comes first whatever the order given, and case does not matter. Turkish has ö and
        // ü too, but they already stand among the German letters, so it adds çğışâîû to the small
        // ones.
        QTest::newRow("Turkish and German in any order")
            << QStringList{"turkish", "German"} << u8("äöüßçğışâîûÄÖÜẞÇĞİŞÂÎÛ„“");
        // Spanish puts in áéíñóúü first, so Portuguese adds just âãàçêôõ. The same happens among
        // the capitals.
        QTest::newRow("Spanish and Portuguese share letters")
            << QStringList{"Portuguese", "Spanish"} << u8("áéíñóúüâãàçêôõÁÉÍÑÓÚÜÂÃÀÇÊÔÕ¡¿«»");
        QTest::newRow("a name twice")
            << QStringList{"Polish", "polish"} << u8("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ„”");
    }
    void unionOfLanguages() {
        QFETCH(QStringList, choice);
        QFETCH(QString, keys);
        QCOMPARE(AccentKeysFor(choice), keys);
    }

    void everyLanguageAtOnce() {
        const QString all = AccentKeysFor(KeySetNames());
        QVERIFY(!hasRepeats(all));
        // Joining the languages may drop repeats but no key: whatever one language has must still
        // be found in the whole.
        for (const QString& name : KeySetNames()) {
            for (const QChar c : AccentKeysFor({name})) QVERIFY(all.contains(c));
        }
        // Pins the number that the start-up warning names and the layout test for the usual keys
        // counts on.
        QCOMPARE(DefaultExtraKeys().size(), 65);
    }

    // What ticking and unticking the boxes of the options window chooses.
    void ticking_data() {
        // An empty list stands for all keys throughout this table. That is why unticking the last
        // language, or ticking "All", leads to an empty list.
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("a language instead of all")
            << QStringList{} << "Polish" << true << QStringList{"Polish"};
        QTest::newRow("a second language, in the fixed order")
            << QStringList{"Polish"} << "French" << true << QStringList{"French", "Polish"};
        QTest::newRow("one of two off")
            << QStringList{"French", "Polish"} << "French" << false << QStringList{"Polish"};
        QTest::newRow("the last off: all keys")
            << QStringList{"Polish"} << "Polish" << false << QStringList{};
        QTest::newRow("all keys ticked")
            << QStringList{"French", "Welsh"} << "All" << true << QStringList{};
        // Unticking "All" alone changes nothing, because no language is there to take its place.
        QTest::newRow("all keys unticked with nothing else: still all")
            << QStringList{} << "All" << false << QStringList{};
    }
    void ticking() {
        QFETCH(QStringList, before);
        QFETCH(QString, box);
        QFETCH(bool, ticked);
        QFETCH(QStringList, after);
        QCOMPARE(ChoiceAfterTick(before, box, ticked), after);
    }

    // The file's text: what reads as a choice, and what is damaged.
    void parsing_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("choice");
        QTest::addColumn<QString>("problem");
        QTest::newRow("one language") << QByteArray("Polish\r\n") << QStringList{"Polish"} << "";
        QTest::newRow("comment, blank lines, LF, spaces, any case, any order")
            << QByteArray("# keys\n\n  welsh \nFRENCH\n") << QStringList{"French", "Welsh"} << "";
        QTest::newRow("byte order mark")
            << QByteArray("\xEF\xBB\xBFGerman\r\n") << QStringList{"German"} << "";
        QTest::newRow("a name twice") << QByteArray("Czech\nCzech\n") << QStringList{"Czech"} << "";
        QTest::newRow("all keys") << QByteArray("All\r\n") << QStringList{} << "";
        QTest::newRow("unknown name") << QByteArray("Polish\nKlingon\n") << QStringList{}
                                      << "it names \"Klingon\", which is not a set of keys";
        // Invisible characters are shown, never obeyed: a zero-width space does not make a
        // known name look unknown, a direction override does not reverse the message.
        QTest::newRow("zero-width space")
            << QByteArray(
                   "Fr\xE2\x80\x8B"
                   "ench\n")
            << QStringList{} << "it names \"Fr<U+200B>ench\", which is not a set of keys";
        QTest::newRow("right-to-left override")
            << QByteArray("\xE2\x80\xAEhsiloP\n") << QStringList{}
            << "it names \"<U+202E>hsiloP\", which is not a set of keys";
        QTest::newRow("escape sequence")
            << QByteArray("\x1B[2JPolish\n") << QStringList{}
            << "it names \"<U+001B>[2JPolish\", which is not a set of keys";
        QTest::newRow("binary junk") << QByteArray("\xFF\xFE\x00\x01\x80junk", 9) << QStringList{}
                                     << "it is not a text file";
        QTest::newRow("a NUL inside")
            << QByteArray("Polish\0\n", 8) << QStringList{} << "it is not a text file";
        QTest::newRow("all keys and a language") << QByteArray("All\nPolish\n") << QStringList{}
                                                 << "it names both all keys and languages";
        QTest::newRow("empty") << QByteArray() << QStringList{} << "it names no set of keys";
        QTest::newRow("only comments")
            << QByteArray("# Polish\n") << QStringList{} << "it names no set of keys";
    }
    void parsing() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, choice);
        QFETCH(QString, problem);
        const KeyChoiceRead read = ParseAccentKeysFile(file);
        QCOMPARE(read.choice, choice);
        QCOMPARE(read.problem, problem);
    }

    // What is written reads back the same, as plain UTF-8 text with CR LF line ends.
    void writtenFileReadsBack_data() {
        QTest::addColumn<QStringList>("choice");
        QTest::newRow("all keys") << QStringList{};
        QTest::newRow("Polish") << QStringList{"Polish"};
        // The names are out of the fixed order on purpose: what is read back is compared with
        // OrderedChoice, not with the list as given.
        QTest::newRow("three") << QStringList{"Welsh", "French", "Turkish"};
    }
    void writtenFileReadsBack() {
        QFETCH(QStringList, choice);
        QString problem;
        QVERIFY(WriteAccentKeyChoice(env_->path(), choice, &problem));
        QCOMPARE(problem, QString());
        const QByteArray bytes = readFile(keysFile());
        QVERIFY(bytes.endsWith("\r\n"));
        // Each CR LF holds one LF, so equal counts prove that no LF stands without its CR.
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
        const KeyChoiceRead read = ReadAccentKeyChoice(env_->path());
        QCOMPARE(read.problem, QString());
        QCOMPARE(read.choice, OrderedChoice(choice));
        // No language is written out as the word All, since a file naming no set would be refused
        // on reading. The line end before it shows that it stands on a line of its own, below at
        // least one other.
        if (choice.isEmpty()) QVERIFY(bytes.contains("\r\nAll\r\n"));
    }

    // A file that is not a plain small text file is refused without waiting, named, and kept.
    void refusedFiles() {
        // The link's target lies outside the administration folder and is a valid keys file, so
        // the link itself is the sole reason to refuse it.
        QTemporaryDir elsewhere;
        writeFile(elsewhere.filePath("keys"), "Polish\r\n");
        // One thing to put at the keys file's place, with the exact problem that reading it must
        // give.
        struct Case {
            const char* what;
            std::function<void()> make;
            QString problem;
        };
        // The big file is 7 + 5000 = 5007 bytes, over the limit of 4096. Apart from that it would
        // read as Polish, since blank lines are allowed, so its size alone is tested.
        const QList<Case> cases{
            {"a link to a good file",
             [&] { QVERIFY(QFile::link(elsewhere.filePath("keys"), keysFile())); },
             "it is a link to another file"},
            {"a folder", [&] { QVERIFY(QDir().mkdir(keysFile())); }, "it is not a regular file"},
            {"too big", [&] { writeFile(keysFile(), "Polish\n" + QByteArray(5000, '\n')); },
             "it is larger than 4096 bytes"},
        };
        for (const Case& c : cases) {
            // Clears what the case before left: remove takes a file or the link itself, not the
            // link's target, and rmdir takes an empty folder. The call that does not fit simply
            // fails, and on the first pass both do.
            QFile::remove(keysFile());
            QDir().rmdir(keysFile());
            c.make();
            const KeyChoiceRead read = ReadAccentKeyChoice(env_->path());
            QVERIFY2(read.choice.isEmpty(), c.what);
            QCOMPARE(read.problem, c.problem);
        }
        QFile::remove(keysFile());
        // Opening a FIFO to read normally blocks until a writer comes, which would hang the
        // program at start-up. So the reader must see what kind of file it is without such an
        // open, and the trap checks that none took place.
        test::FifoTrap fifo(keysFile());
        QVERIFY(fifo.made());
        QCOMPARE(ReadAccentKeyChoice(env_->path()).problem, QString("it is not a regular file"));
        QVERIFY(!fifo.caughtAReader());
    }

    // At start-up, beside the options: a missing file is all keys without a word; a good one is
    // used; a damaged one is said, all keys are used, and the file stays as it was.
    void readAtStartUp_data() {
        QTest::addColumn<QByteArray>("file");  // "<none>": no file
        QTest::addColumn<QStringList>("choice");
        QTest::addColumn<bool>("warned");
        QTest::newRow("missing") << QByteArray("<none>") << QStringList{} << false;
        QTest::newRow("Polish") << QByteArray("Polish\r\n") << QStringList{"Polish"} << false;
        QTest::newRow("damaged") << QByteArray("Polish\r\nBabel\r\n") << QStringList{} << true;
        // The length of ten keeps the two zero bytes at the end of the data.
        QTest::newRow("junk") << QByteArray("\x89PNG\r\n\x1A\n\0\0", 10) << QStringList{} << true;
    }
    void readAtStartUp() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, choice);
        QFETCH(bool, warned);
        if (file != "<none>") writeFile(keysFile(), file);
        // Plays a restart, and the order matters: the admin path and the options are saved while
        // the state still holds them, then the state is reset. After that just the application
        // folder is given back, and Initialise has to find the rest from the files.
        QVERIFY(WriteAdminPathFile());
        QVERIFY(SaveOptions());
        resetAppState();
        app().ApplicationFolder = env_->path();
        // Has to stand before Initialise, so that a message shown during start-up is recorded here
        // for the checks below.
        ScopedDialogs seam;
        Initialise();
        QCOMPARE(app().AdminFolder, env_->path());
        QCOMPARE(app().AccentKeyChoice, choice);
        // The keys in use must follow from the choice, also after a damaged file, where the empty
        // choice gives the usual 65.
        QCOMPARE(app().ExtraKeys, AccentKeysFor(choice));
        QCOMPARE(seam->titles(), warned ? QStringList{"Accent Keys Problem"} : QStringList{});
        if (warned) {
            QCOMPARE(seam->shown[0].icon, MsgIcon::Exclamation);
            QVERIFY(seam->shown[0].text.startsWith("Could not read the accent keys file " +
                                                   keysFile() + ": "));
            QVERIFY(seam->shown[0].text.contains("all 65 accent keys"));
        }
        // Reading must not repair or remove a damaged file, nor create a missing one.
        QCOMPARE(readFile(keysFile()), file == "<none>" ? QByteArray("<missing>") : file);
    }

    // Writing replaces the file whole; a link at its place is replaced, never written through;
    // a failure is said and the choice stays in use.
    void writing() {
        // An older choice is in place first, so the save has something to replace.
        writeFile(keysFile(), "French\r\n");
        UseAccentKeys({"Czech"});
        QVERIFY(SaveAccentKeys());
        QCOMPARE(ReadAccentKeyChoice(env_->path()).choice, QStringList{"Czech"});
        // The filter matches any name containing "parlara.keys", so a leftover working file with
        // that in its name would show as a second entry.
        QCOMPARE(test::entries(env_->path()).filter("parlara.keys"), QStringList{"parlara.keys"});

        QTemporaryDir elsewhere;
        writeFile(elsewhere.filePath("notes.txt"), "the teacher's notes");
        QFile::remove(keysFile());
        // The keys file's name now leads to the teacher's notes. Writing through the link would
        // overwrite them; the save must put a regular file in the link's place instead.
        QVERIFY(QFile::link(elsewhere.filePath("notes.txt"), keysFile()));
        QVERIFY(SaveAccentKeys());
        QVERIFY(!QFileInfo(keysFile()).isSymLink());
        QCOMPARE(readFile(elsewhere.filePath("notes.txt")), QByteArray("the teacher's notes"));
        QCOMPARE(ReadAccentKeyChoice(env_->path()).choice, QStringList{"Czech"});

        QFile::remove(keysFile());
        // A folder at the file's place makes the save fail whatever user runs the test, which
        // taking away write permission would not do for root.
        QVERIFY(QDir().mkdir(keysFile()));  // nothing can be written at its place
        UseAccentKeys({"Welsh"});
        ScopedDialogs seam;
        QVERIFY(!SaveAccentKeys());
        QCOMPARE(seam->shown.size(), size_t(1));
        QVERIFY(seam->shown[0].text.startsWith(
            "Parlara was trying to save the accent keys for typing, but had a problem: "));
        QVERIFY(seam->shown[0].text.contains(keysFile()));
        // The new choice was put in use before the save, and the failed save must not take it
        // back.
        QCOMPARE(app().ExtraKeys, AccentKeysFor({"Welsh"}));
    }

    // The usual 65 keys stand as they always have: rows of 27 keys of 28 pixels, all alike.
    void usualKeysStandAsBefore() {
        const QList<KeyPlace> places = PlaceAccentKeys(DefaultExtraKeys(), AccentKeys::Area);
        QCOMPARE(places.size(), 65);
        for (int i = 1; i <= 65; ++i) {
            const KeyPlace& p = places[i - 1];
            // Counted from 1, key 28 starts the second row at (0, 28), as 27 % 27 is 0 and 27 / 27
            // is 1. Key 65 stands at (280, 56), the eleventh on the third row.
            QCOMPARE(p.rect, QRect(28 * ((i - 1) % 27), 28 * ((i - 1) / 27), 28, 28));
            // The usual set is laid out as one run, so no key is marked as a capital, unlike in
            // the layouts for chosen languages below.
            QVERIFY(!p.capital);
        }
    }

    // Fewer keys grow: at least 40 x 40 up to 30 keys; capitals on rows of their own, apart
    // from the small letters; every key inside the area and none over another.
    void fewerKeysGrow_data() {
        QTest::addColumn<QStringList>("choice");
        QTest::addColumn<int>("smallest");  // the least width and height of a key
        // These rows are worked out from the key sets themselves, so a language that grows past 30
        // keys drops out of them. The rows below name larger choices with the size each must still
        // reach.
        for (const QStringList& choice : smallChoices()) {
            QTest::newRow(qPrintable(choice.join('+'))) << choice << 40;
        }
        QTest::newRow("French (34 keys)") << QStringList{"French"} << 40;
        QTest::newRow("Czech (32 keys)") << QStringList{"Czech"} << 40;
        QTest::newRow("Welsh (56 keys)") << QStringList{"Welsh"} << 24;
        QTest::newRow("French+Polish") << QStringList{"French", "Polish"} << 24;
        QTest::newRow("every language") << KeySetNames() << 16;
    }
    void fewerKeysGrow() {
        QFETCH(QStringList, choice);
        QFETCH(int, smallest);
        const QString keys = AccentKeysFor(choice);
        const QList<KeyPlace> places = PlaceAccentKeys(keys, AccentKeys::Area);
        // Places come in the order of the keys, so places[i] belongs to keys[i] in all that
        // follows.
        QCOMPARE(places.size(), keys.size());
        const QRect area(QPoint(0, 0), AccentKeys::Area);
        // A QMap is sorted by its key, here the row's top edge, so going through it later visits
        // the rows from top to bottom.
        QMap<int, QString> rows;  // top -> what stands on the row: s small, C capital
        for (int i = 0; i < places.size(); ++i) {
            const QRect r = places[i].rect;
            QVERIFY2(area.contains(r), qPrintable(QString(keys[i])));
            QVERIFY2(
                r.width() >= smallest && r.height() >= smallest,
                qPrintable(QString("%1: %2 x %3").arg(keys[i]).arg(r.width()).arg(r.height())));
            QCOMPARE(places[i].capital, keys[i].isUpper());
            // Comparing with the earlier keys alone covers each pair once. Neighbours may touch: a
            // 40 wide key at 0 ends at pixel 39, and the next one starts at 40.
            for (int j = 0; j < i; ++j) QVERIFY(!r.intersects(places[j].rect));
            // Punctuation is left out, so it may share a row with either kind of letter.
            if (keys[i].isLetter()) rows[r.top()] += keys[i].isUpper() ? 'C' : 's';
        }
        // Stays true from the first row with capitals on. Rows of small, capital and small letters
        // would fail at the third.
        bool capitalsBegun = false;
        for (const QString& row : rows) {
            QVERIFY2(!row.contains('C') || !row.contains('s'), "a row mixes capitals and small");
            if (row.contains('C')) capitalsBegun = true;
            QVERIFY2(!(capitalsBegun && row.contains('s')), "small letters below capitals");
        }
    }
};

// Makes the program's main, with an application object for the tests. The class with Q_OBJECT is
// declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestAccentKeySets)
#include "test_accent_key_sets.moc"
