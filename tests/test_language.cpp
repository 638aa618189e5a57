// The language of the windows: the desktop's by default, a class's choice kept in the admin
// folder's "parlara.language" (damaged files, links, FIFOs, two computers writing it), and the
// translations and locale put in force.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <functional>
#include <thread>

#include "admin/GuideWindow.h"
#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Globals.h"
#include "core/Language.h"
#include "core/NameOrder.h"
#include "support/FifoTrap.h"
#include "support/TestEnv.h"
#include "video/StoryTimeline.h"

using namespace parlara;
using test::readFile;
using test::writeFile;

class TestLanguage : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempAppFolder> env_;
    QString languageFile() const { return env_->file(kLanguageFileName); }

  private slots:
    void init() {
        env_ = std::make_unique<test::TempAppFolder>();
        test::useAdminFolder(env_->path());
    }
    void cleanup() {
        UseLanguage(QString());
        env_.reset();
    }

    // The desktop's language is the first shipped one it names; English when it names none.
    void desktopLanguage_data() {
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << QStringList{"de-DE"} << "de";
        QTest::newRow("Polish before French") << QStringList{"pl_PL", "fr"} << "pl";
        QTest::newRow("Welsh first, then Dutch") << QStringList{"cy", "nl-BE"} << "nl";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt";
        QTest::newRow("none shipped") << QStringList{"ja", "ko"} << "en";
        QTest::newRow("C") << QStringList{"C"} << "en";
        QTest::newRow("nothing") << QStringList{} << "en";
    }
    void desktopLanguage() {
        QFETCH(QStringList, asked);
        QFETCH(QString, language);
        QCOMPARE(DesktopLanguage(asked), language);
    }

    void parsing_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("problem");
        QTest::newRow("German") << QByteArray("de\r\n") << "de"
                                << "";
        QTest::newRow("comment, blank lines, LF, spaces, any case")
            << QByteArray("# the class's language\n\n  PL  \n") << "pl"
            << "";
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBFnl\r\n") << "nl"
                                         << "";
        QTest::newRow("the desktop's") << QByteArray("desktop\r\n") << ""
                                       << "";
        QTest::newRow("English") << QByteArray("en\r\n") << "en"
                                 << "";
        QTest::newRow("not shipped") << QByteArray("tlh\r\n") << ""
                                     << "it names \"tlh\", which is not one of Parlara's languages";
        QTest::newRow("two languages") << QByteArray("de\r\nfr\r\n") << ""
                                       << "it names more than one language";
        QTest::newRow("binary junk") << QByteArray("\xFF\xFE\x00\x01\x80junk", 9) << ""
                                     << "it is not a text file";
        QTest::newRow("a NUL inside") << QByteArray("de\0\n", 4) << ""
                                      << "it is not a text file";
        QTest::newRow("empty") << QByteArray() << ""
                               << "it names no language";
        QTest::newRow("only comments") << QByteArray("# de\n# fr\n") << ""
                                       << "it names no language";
    }
    void parsing() {
        QFETCH(QByteArray, file);
        QFETCH(QString, language);
        QFETCH(QString, problem);
        const LanguageRead read = ParseLanguageFile(file);
        QCOMPARE(read.language, language);
        QCOMPARE(read.problem, problem);
    }

    // What is written reads back the same, as plain UTF-8 text with CR LF line ends.
    void writtenFileReadsBack_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("the desktop's") << QString();
        for (const QString& code : ShippedLanguages()) QTest::newRow(qPrintable(code)) << code;
    }
    void writtenFileReadsBack() {
        QFETCH(QString, language);
        QString problem;
        QVERIFY(WriteLanguageChoice(env_->path(), language, &problem));
        QCOMPARE(problem, QString());
        const QByteArray bytes = readFile(languageFile());
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
        const LanguageRead read = ReadLanguageChoice(env_->path());
        QCOMPARE(read.problem, QString());
        QCOMPARE(read.language, language);
    }

    // A file that is not a plain small text file is refused without waiting, named, and kept.
    void refusedFiles() {
        QTemporaryDir elsewhere;
        writeFile(elsewhere.filePath("language"), "de\r\n");
        struct Case {
            const char* what;
            std::function<void()> make;
            QString problem;
        };
        const QList<Case> cases{
            {"a link to a good file",
             [&] { QVERIFY(QFile::link(elsewhere.filePath("language"), languageFile())); },
             "it is a link to another file"},
            {"a folder", [&] { QVERIFY(QDir().mkdir(languageFile())); },
             "it is not a regular file"},
            {"too big", [&] { writeFile(languageFile(), "de\n" + QByteArray(5000, '\n')); },
             "it is larger than 4096 bytes"},
        };
        for (const Case& c : cases) {
            QFile::remove(languageFile());
            QDir().rmdir(languageFile());
            c.make();
            const LanguageRead read = ReadLanguageChoice(env_->path());
            QVERIFY2(read.language.isEmpty(), c.what);
            QCOMPARE(read.problem, c.problem);
        }
        QFile::remove(languageFile());
        test::FifoTrap fifo(languageFile());
        QVERIFY(fifo.made());
        QCOMPARE(ReadLanguageChoice(env_->path()).problem, QString("it is not a regular file"));
        QVERIFY(!fifo.caughtAReader());
    }

    // At start-up, beside the options: a missing file is the desktop's language without a word;
    // a good one is used; a damaged one is said, the desktop's is used, and the file stays.
    void readAtStartUp_data() {
        QTest::addColumn<QByteArray>("file");  // "<none>": no file
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("warned");
        QTest::newRow("missing") << QByteArray("<none>") << QString() << false;
        QTest::newRow("Polish") << QByteArray("pl\r\n") << "pl" << false;
        QTest::newRow("damaged") << QByteArray("pl\r\nBabel\r\n") << QString() << true;
        QTest::newRow("junk") << QByteArray("\x89PNG\r\n\x1A\n\0\0", 10) << QString() << true;
    }
    void readAtStartUp() {
        QFETCH(QByteArray, file);
        QFETCH(QString, choice);
        QFETCH(bool, warned);
        if (file != "<none>") writeFile(languageFile(), file);
        QVERIFY(WriteAdminPathFile());
        QVERIFY(SaveOptions());
        const QByteArray options = readFile(env_->file(kOptionsFileName));
        resetAppState();
        app().ApplicationFolder = env_->path();
        ScopedDialogs seam;
        Initialise();
        QCOMPARE(app().AdminFolder, env_->path());
        QCOMPARE(LanguageChoice(), choice);
        QCOMPARE(LanguageInUse(), choice.isEmpty() ? DesktopLanguage() : choice);
        QCOMPARE(seam->titles(), warned ? QStringList{"Language Problem"} : QStringList{});
        if (warned) {
            QCOMPARE(seam->shown[0].icon, MsgIcon::Exclamation);
            QVERIFY(seam->shown[0].text.startsWith("Could not read the language file " +
                                                   languageFile() + ": "));
        }
        QCOMPARE(readFile(languageFile()), file == "<none>" ? QByteArray("<missing>") : file);
        // The choice lives in its own file: the options file keeps its 29 lines.
        QCOMPARE(readFile(env_->file(kOptionsFileName)), options);
        QCOMPARE(options.count('\n'), 29);
    }

    // Writing replaces the file whole; a link at its place is replaced, never written through;
    // a failure is said and the choice stays in use.
    void writing() {
        writeFile(languageFile(), "fr\r\n");
        UseLanguage("de");
        QVERIFY(SaveLanguage());
        QCOMPARE(ReadLanguageChoice(env_->path()).language, QString("de"));

        QTemporaryDir elsewhere;
        writeFile(elsewhere.filePath("notes.txt"), "the teacher's notes");
        QFile::remove(languageFile());
        QVERIFY(QFile::link(elsewhere.filePath("notes.txt"), languageFile()));
        QVERIFY(SaveLanguage());
        QVERIFY(!QFileInfo(languageFile()).isSymLink());
        QCOMPARE(readFile(elsewhere.filePath("notes.txt")), QByteArray("the teacher's notes"));

        QFile::remove(languageFile());
        QVERIFY(QDir().mkdir(languageFile()));  // nothing can be written at its place
        UseLanguage("pl");
        ScopedDialogs seam;
        QVERIFY(!SaveLanguage());
        QCOMPARE(seam->shown.size(), size_t(1));
        QVERIFY(seam->shown[0].text.contains(languageFile()));
        QCOMPARE(LanguageInUse(), QString("pl"));
    }

    // Two computers saving different choices at once: every read meanwhile finds one whole
    // choice, never a mix or a damaged file, and the last write stands.
    void twoComputersWriting() {
        QVERIFY(WriteLanguageChoice(env_->path(), "de"));
        std::atomic<bool> stop{false};
        std::atomic<int> bad{0};
        std::thread reader([&] {
            while (!stop) {
                const LanguageRead read = ReadLanguageChoice(env_->path());
                const bool whole =
                    read.problem.isEmpty() && (read.language == "de" || read.language == "fr");
                if (!whole) ++bad;
            }
        });
        std::thread first([&] {
            for (int i = 0; i < 200; ++i) WriteLanguageChoice(env_->path(), "de");
        });
        std::thread second([&] {
            for (int i = 0; i < 200; ++i) WriteLanguageChoice(env_->path(), "fr");
        });
        first.join();
        second.join();
        stop = true;
        reader.join();
        QCOMPARE(bad.load(), 0);
        QVERIFY(WriteLanguageChoice(env_->path(), "nl"));
        QCOMPARE(ReadLanguageChoice(env_->path()).language, QString("nl"));
        // No half-written file is left beside it.
        QCOMPARE(test::entries(env_->path()).filter(kLanguageFileName),
                 QStringList{kLanguageFileName});
    }

    // A language in force brings Qt's own dialogs' words and the language's locale; English
    // brings neither translation.
    void translationsInForce_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("options");  // the main menu's "Options" in it
        QTest::newRow("French") << "fr" << QString::fromUtf8("Réglages");
        QTest::newRow("German") << "de"
                                << "Einstellungen";
        QTest::newRow("Spanish") << "es"
                                 << "Opciones";
        QTest::newRow("Italian") << "it"
                                 << "Impostazioni";
        QTest::newRow("Polish") << "pl"
                                << "Ustawienia";
        QTest::newRow("Dutch") << "nl"
                               << "Instellingen";
        QTest::newRow("Portuguese") << "pt" << QString::fromUtf8("Opções");
        QTest::newRow("English") << "en"
                                 << "Options";
    }
    void translationsInForce() {
        QFETCH(QString, language);
        QFETCH(QString, options);
        UseLanguage(language);
        QCOMPARE(LanguageInUse(), language);
        QCOMPARE(QCoreApplication::translate("parlara::MainMenu", "Options"), options);
        QCOMPARE(QLocale().name().left(2), language);
        // The error line keeps the procedure's and the unit's names as they are.
        const QString error = errorText(53, "x", "LoadOptions", "admin");
        QVERIFY(error.contains("LoadOptions") && error.contains("admin"));
    }

    // English counts read as English: one recording, two recordings (plural forms of its own).
    void englishCounts_data() {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("english");
        const QString shown = "%n recording(s) shown of %1", words = "Yes (%n words)";
        const QString added = "%n pictures were added to %1:";
        const QString window = "parlara::ClassRecordingsWindow";
        QTest::newRow("one recording") << window << shown << 1 << "1 recording shown of %1";
        QTest::newRow("two recordings") << window << shown << 2 << "2 recordings shown of %1";
        QTest::newRow("no recordings") << window << shown << 0 << "0 recordings shown of %1";
        QTest::newRow("one word") << "ClassList" << words << 1 << "Yes (1 word)";
        QTest::newRow("five words") << "ClassList" << words << 5 << "Yes (5 words)";
        QTest::newRow("one picture")
            << "DroppedPictures" << added << 1 << "1 picture was added to %1:";
        QTest::newRow("pictures") << "DroppedPictures" << added << 3
                                  << "3 pictures were added to %1:";
    }
    void englishCounts() {
        QFETCH(QString, context);
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, english);
        UseLanguage("en");
        QCOMPARE(QCoreApplication::translate(context.toUtf8().constData(),
                                             text.toUtf8().constData(), nullptr, count),
                 english);
        // Another language in force and then English again: English's forms come back.
        UseLanguage("de");
        UseLanguage("en");
        QCOMPARE(QCoreApplication::translate(context.toUtf8().constData(),
                                             text.toUtf8().constData(), nullptr, count),
                 english);
    }

    // Lists of names sort in the interface's language: Spanish's ñ is a letter after n.
    void namesSortInTheLanguage() {
        UseLanguage("es");
        QStringList names{QString::fromUtf8("Ñu"), "Nzinga", "Oscar"};
        SortInLanguageOrder(names);
        QCOMPARE(names, (QStringList{"Nzinga", QString::fromUtf8("Ñu"), "Oscar"}));
        UseLanguage("en");
        SortInLanguageOrder(names);
        QCOMPARE(names, (QStringList{QString::fromUtf8("Ñu"), "Nzinga", "Oscar"}));
    }

    // Numbers the program shows read in the language's form, in the language's sentence.
    void numbersInTheLanguagesForm() {
        UseLanguage("de");
        Timeline t = BuildTimeline(QStringList{"0", "80.5", "0"}, 2, 80.0);
        QCOMPARE(t.notes, QStringList{QString::fromUtf8(
                              "Bild 2 kommt bei 80,5 s, nach dem Ende des Tons bei 80,0 s: das "
                              "Video lässt es weg.")});
        UseLanguage("en");
        t = BuildTimeline(QStringList{"0", "1080.5", "0"}, 2, 1080.0);
        QCOMPARE(t.notes, QStringList{"Picture 2 is due at 1080.5 s, after the sound ends at "
                                      "1080.0 s: the video leaves it out."});
    }

    // The teacher's guide in Parlara's language when there is one, else the English one.
    void guideInTheLanguage() {
        env_->write("docs/teachers-guide.md", "# Guide");
        env_->write("docs/teachers-guide.de.md", "# Handbuch");
        app().ApplicationFolder = env_->path();
        UseLanguage("de");
        QCOMPARE(TeachersGuidePath(), env_->file("docs/teachers-guide.de.md"));
        UseLanguage("pl");  // no Polish guide
        QCOMPARE(TeachersGuidePath(), env_->file("docs/teachers-guide.md"));
        UseLanguage("en");
        QCOMPARE(TeachersGuidePath(), env_->file("docs/teachers-guide.md"));
    }

    // Every shipped language has its guide where the build lays the guide out.
    void everyLanguageHasItsGuide() {
        app().ApplicationFolder = PARLARA_APP_DIR;
        for (const QString& code : ShippedLanguages()) {
            UseLanguage(code);
            const QString guide = QFileInfo(TeachersGuidePath()).fileName();
            QCOMPARE(guide, code == "en" ? QString("teachers-guide.md")
                                         : "teachers-guide." + code + ".md");
        }
    }

    // Qt's own dialogs come with the language: their words from Qt's own translations.
    void qtsOwnTranslations() {
        UseLanguage("de");
        QCOMPARE(LanguageInUse(), QString("de"));
        QCOMPARE(QLocale().language(), QLocale::German);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));
        UseLanguage("pt");  // Qt ships its Portuguese as pt_BR
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancelar"));
        UseLanguage("en");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
        QCOMPARE(QLocale().language(), QLocale::English);
    }
};

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
