/*
 * Lays out pointer files and an options template on disk, runs Initialise() and checks which
 * folder it chose, what it wrote and which messages it gave. The system folder comes from
 * TempAppFolder, XDG_DATA_HOME leads the account's pointer into a scratch folder, and
 * ScopedDialogs collects the messages; they must be in place before Initialise() runs. Results are
 * read from the globals app() and opts() and from the files, while snapshots show that the system
 * folder stayed as it was. One test calls ApplyOptionsTemplate without a start-up.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QtTest>

#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/OptionsFile.h"
#include "core/Password.h"
#include "core/SystemSettings.h"
#include "support/TestEnv.h"
#include "support/Unprivileged.h"

using namespace parlara;

// The settings a school gives every computer: the pointer files read in their order (the
// application folder's, the system's, the account's) and the options template of a new admin
// folder.

namespace {

// Every file below a folder with its bytes (or what kind of thing it is), for "nothing changed".
QStringList snapshot(const QString& folder) {
    QStringList out;
    // QDir::System is needed for FIFOs and links to nothing, which the iterator would otherwise
    // pass over. The folder itself is not listed, only what lies below it.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        // The link test comes first, because isFile and isDir follow a link to its target. A FIFO
        // is neither file nor folder and ends as "special" without being opened, since reading it
        // could wait forever.
        QString what = info.isSymLink() ? "link " + info.symLinkTarget()
                       : info.isFile()  ? QString::fromUtf8(test::readFile(path))
                       : info.isDir()   ? QString("folder")
                                        : QString("special");
        // The permission bits are part of the entry, so a changed mode counts as a change even
        // when the bytes are the same.
        out << path + " = " + what + QString(" %1").arg(info.permissions(), 0, 16);
    }
    // QDirIterator promises no order, and two snapshots must compare equal line by line.
    out.sort();
    return out;
}

Options optionsWithFont(const QString& admin, const QString& font) {
    // The font serves as a mark: once options are loaded, it tells which admin folder they came
    // from.
    Options o;
    o.PictureSetsFolder = admin + "/parlara picture sets";
    o.SavedSpeechFolder = admin + "/parlara saved speech";
    o.TypeFontName = font;
    return o;
}

// An admin folder in use, whose options say which it is by their font.
void makeAdminFolder(const QString& admin, const QString& font) {
    // mkpath also makes missing parents, so the admin folder itself need not exist yet.
    QDir().mkpath(admin + "/parlara picture sets");
    QDir().mkpath(admin + "/parlara saved speech");
    test::writeFile(admin + "/parlara.options", SerializeOptions(optionsWithFont(admin, font)));
}

// What a message was, as a word: the single-computer notice, a system file that cannot be used,
// an admin folder out of reach, a missing options file.
QString kindOf(const ShownMessage& m) {
    // Messages that go on with details are matched by how they begin, the others by their whole
    // title or text.
    if (m.text.startsWith("Parlara is currently set up for a single PC.")) return "single";
    if (m.text.startsWith("Parlara could not use the file ")) return "unusable";
    if (m.title == "Unable to find admin folder") return "unreachable";
    if (m.text == "Could not find your options file - starting with defaults.") return "nooptions";
    // A message of no known kind keeps its full text, so the failed comparison shows what was
    // said.
    return "other: " + m.title + ": " + m.text;
}

}  // namespace

class SystemSettingsTest : public QObject {
    Q_OBJECT

  private slots:
    // Which pointer names the admin folder. Pointer cells: "" none, "A"/"S"/"U" the folder of
    // that name, "gone" a folder not there, "novalue" a file naming none; the system's may also be
    // "fifo", "link" (to a file naming S), "dangling" (a link to nothing), "folder", "unreadable"
    // (naming S, but no one may read it), "new" (an empty folder nobody set up yet).
    void startUpOrder_data() {
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("admin");  // the admin folder in use: A, S, U, new, or "app"
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("source");  // PointerSource
        // The source is kept as an int, so that the column needs no meta type for the enum.
        const int app = int(PointerSource::Application), sys = int(PointerSource::System),
                  acc = int(PointerSource::Account), none = int(PointerSource::None);
        // With no pointer at all the application folder becomes the admin folder, the
        // single-computer notice appears, and the source counts as Application.
        QTest::newRow("none") << ""
                              << ""
                              << ""
                              << "app" << QStringList{"single"} << app;
        QTest::newRow("application alone") << "A"
                                           << ""
                                           << ""
                                           << "A" << QStringList{} << app;
        QTest::newRow("system alone") << ""
                                      << "S"
                                      << ""
                                      << "S" << QStringList{} << sys;
        QTest::newRow("account alone") << ""
                                       << ""
                                       << "U"
                                       << "U" << QStringList{} << acc;
        QTest::newRow("application wins") << "A"
                                          << "S"
                                          << "U"
                                          << "A" << QStringList{} << app;
        QTest::newRow("system before account") << ""
                                               << "S"
                                               << "U"
                                               << "S" << QStringList{} << sys;
        // An application pointer that names nothing is passed over without a message. The same
        // content in the system's file, in one of the rows below, is reported as unusable.
        QTest::newRow("application names none") << "novalue"
                                                << "S"
                                                << ""
                                                << "S" << QStringList{} << sys;
        QTest::newRow("system names none") << ""
                                           << "novalue"
                                           << "U"
                                           << "U" << QStringList{"unusable"} << acc;
        // Two messages in this order: first the file that cannot be used, then the single-computer
        // notice, as no other pointer is left to take over.
        QTest::newRow("system a FIFO") << ""
                                       << "fifo"
                                       << ""
                                       << "app" << QStringList{"unusable", "single"} << app;
        QTest::newRow("system a link") << ""
                                       << "link"
                                       << ""
                                       << "S" << QStringList{} << sys;
        QTest::newRow("system a link to nothing")
            << ""
            << "dangling"
            << ""
            << "app" << QStringList{"unusable", "single"} << app;
        QTest::newRow("system a folder") << ""
                                         << "folder"
                                         << ""
                                         << "app" << QStringList{"unusable", "single"} << app;
        // The account's pointer takes over here, so the unusable file is reported but the
        // single-computer notice does not appear.
        QTest::newRow("system unreadable") << ""
                                           << "unreadable"
                                           << "U"
                                           << "U" << QStringList{"unusable"} << acc;
        // A folder out of reach does not pass the choice on. The source remains System although
        // the application folder is used for now, and the message is a different one.
        QTest::newRow("system names a folder out of reach")
            << ""
            << "gone"
            << ""
            << "app" << QStringList{"unreachable"} << sys;
        QTest::newRow("system names a new folder") << ""
                                                   << "new"
                                                   << ""
                                                   << "new" << QStringList{} << sys;
        QTest::newRow("account names a folder out of reach")
            << ""
            << ""
            << "gone"
            << "app" << QStringList{"unreachable"} << acc;
        Q_UNUSED(none);
    }
    void startUpOrder() {
        QFETCH(QString, application);
        QFETCH(QString, system);
        QFETCH(QString, account);
        QFETCH(QString, admin);
        QFETCH(QStringList, messages);
        QFETCH(int, source);
        QTemporaryDir scratch;
        test::TempAppFolder folder;
        const QString etc = folder.systemFolder();
        const QString data = scratch.path() + "/data";
        const QString named[] = {"A", "S", "U"};
        // All three folders exist in each row, whichever pointers it has. A wrong choice therefore
        // shows up as the wrong folder and font and not as a missing folder.
        for (const QString& n : named) makeAdminFolder(scratch.path() + "/" + n, n + " font");
        auto folderFor = [&](const QString& cell) {
            return cell == "gone" ? scratch.path() + "/gone" : scratch.path() + "/" + cell;
        };
        // Turns a cell into the bytes of a pointer file. A lone line end stands for a file that
        // names no folder.
        auto pointer = [&](const QString& cell) {
            return cell == "novalue" ? QByteArray("\r\n") : SerializePointerFile(folderFor(cell));
        };
        if (!application.isEmpty()) folder.write("stpath.stp", pointer(application));
        QVERIFY(QDir().mkpath(etc));
        const QString sysFile = etc + "/stpath.stp";
        if (system == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(sysFile).constData(), 0644), 0);
        } else if (system == "link") {
            // The real file lies outside the system folder, so the link must be followed to reach
            // the folder S.
            test::writeFile(scratch.path() + "/managed/stpath.stp", pointer("S"));
            QVERIFY(QFile::link(scratch.path() + "/managed/stpath.stp", sysFile));
        } else if (system == "dangling") {
            QVERIFY(QFile::link(scratch.path() + "/nothing", sysFile));
        } else if (system == "folder") {
            QVERIFY(QDir().mkpath(sysFile));
        } else if (system == "unreadable") {
            test::writeFile(sysFile, pointer("S"));
            // Leaves the owner only the right to write. Root could read the file all the same,
            // which is why this row is run as another user further down.
            QVERIFY(QFile::setPermissions(sysFile, QFileDevice::WriteOwner));
        } else if (system == "new") {
            QVERIFY(QDir().mkpath(scratch.path() + "/new"));
            test::writeFile(sysFile, pointer("new"));
        } else if (!system.isEmpty()) {
            test::writeFile(sysFile, pointer(system));
        }
        if (!account.isEmpty()) test::writeFile(data + "/parlara/stpath.stp", pointer(account));
        // Taken before the folders are opened to others. That changes the mode of the system
        // folder itself, which the snapshot does not list, so the comparison at the end still
        // holds.
        const QStringList etcBefore = snapshot(etc);
        const QByteArray appPointerBefore = folder.read("stpath.stp");
        // Everything open to the unprivileged user that reads the unreadable file as a pupil.
        for (const QString& f : {scratch.path(), folder.path(), data, data + "/parlara",
                                 scratch.path() + "/new", QFileInfo(etc).path(), etc}) {
            // The list names folders that only some rows create, such as the new one or the
            // account's, so missing ones are skipped.
            if (QFileInfo(f).isDir()) test::openToAll(f);
        }

        // A child process can hand back only a status, so the text of what went wrong travels
        // through this file, in a folder the other user may write to.
        const QString problemFile = scratch.path() + "/problem";
        // Does the start-up and the checks in one piece, so that it can run in this process or in
        // a child. Problems are collected instead of using QCOMPARE, which could not report from a
        // child.
        auto run = [&]() -> int {
            qputenv("XDG_DATA_HOME", data.toUtf8());
            ScopedDialogs seam;
            Initialise();
            QStringList kinds;
            for (const ShownMessage& m : seam->shown) kinds << kindOf(m);
            const QString expectedAdmin = admin == "app" ? folder.path() : folderFor(admin);
            QStringList problems;
            // The lists are compared whole, so a missing message, an extra one or a different
            // order counts as a problem.
            if (kinds != messages) problems << "messages " + kinds.join(" | ");
            if (app().AdminFolder != expectedAdmin) problems << "admin " + app().AdminFolder;
            if (int(app().Pointer) != source)
                problems << QString("source %1").arg(int(app().Pointer));
            // Only the one-letter folders A, S and U carry a font mark. "app" and "new" are longer
            // and have no font to compare.
            if (admin.size() == 1 && opts().TypeFontName != admin + " font") {
                problems << "font " + opts().TypeFontName;
            }
            // A message about an unusable file must give the path of the system's file, so that
            // whoever reads it knows which one to mend.
            for (const ShownMessage& m : seam->shown) {
                if (kindOf(m) == "unusable" && !m.text.contains(sysFile)) problems << m.text;
            }
            test::writeFile(problemFile, problems.join('\n').toUtf8());
            return problems.isEmpty() ? 0 : 1;
        };
        // A child's globals do not come back to this process. The later check of app() needs the
        // start-up to have run here, which holds because the unreadable row does not expect
        // "unreachable".
        const int result = system == "unreadable" ? test::runUnprivileged(run) : run();
        QVERIFY2(result == 0, test::readFile(problemFile).constData());

        // Nothing is ever written into the system's folder.
        QCOMPARE(snapshot(etc), etcBefore);
        // A pointer found is left as it is; the application folder's is written only when none
        // named a folder and the folder can be written.
        if (source == int(PointerSource::Application) && application.isEmpty()) {
            // In the row "none", for example, the application folder had no pointer before, and
            // afterwards it has one that names this same folder.
            QCOMPARE(ParsePointerFile(folder.read("stpath.stp")), folder.path());
        } else {
            QCOMPARE(folder.read("stpath.stp"), appPointerBefore);
        }
        if (admin == "new") {
            // The school's new shared folder is set up by its first start, without a question.
            const QString made = scratch.path() + "/new";
            QVERIFY(QFileInfo(made + "/parlara saved speech").isDir());
            QVERIFY(QFileInfo(made + "/parlara picture sets").isDir());
            Options written;
            // A number of 0 means that the options were read without an error.
            QCOMPARE(
                ParseOptions(test::readFile(made + "/parlara.options"), written, nullptr).number,
                0);
            QCOMPARE(written.PictureSetsFolder, made + "/parlara picture sets");
        }
        if (messages.contains("unreachable")) {
            // The start-up remembers the folder it could not reach but must not create it: an
            // empty folder in its place would look like a new admin folder.
            QCOMPARE(app().UnreachableAdminFolder, folderFor("gone"));
            QVERIFY(!QFileInfo::exists(folderFor("gone")));
        }
    }

    // The template of a new admin folder's options. Cells: "" none, "good" (its settings and some
    // places of another folder), "damaged" (a letter where a number belongs), "fifo".
    void optionsTemplate_data() {
        QTest::addColumn<QString>("templ");
        QTest::addColumn<bool>("systemPointer");  // the new folder is named by the system's pointer
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("font");
        // Arial is the font of the defaults and Verdana that of the template, so the font column
        // also says whether the template was used.
        QTest::newRow("none, first start") << "" << false << QStringList{"single"} << "Arial";
        QTest::newRow("template, first start")
            << "good" << false << QStringList{"single"} << "Verdana";
        QTest::newRow("template, new shared folder")
            << "good" << true << QStringList{} << "Verdana";
        // The notice comes before the complaint here, because the template is read only once the
        // new admin folder is being set up.
        QTest::newRow("damaged") << "damaged" << false << QStringList{"single", "unusable"}
                                 << "Arial";
        QTest::newRow("damaged, new shared folder")
            << "damaged" << true << QStringList{"unusable"} << "Arial";
        QTest::newRow("a FIFO") << "fifo" << false << QStringList{"single", "unusable"} << "Arial";
    }
    void optionsTemplate() {
        QFETCH(QString, templ);
        QFETCH(bool, systemPointer);
        QFETCH(QStringList, messages);
        QFETCH(QString, font);
        QTemporaryDir scratch;
        test::TempAppFolder folder;
        const QString etc = folder.systemFolder();
        QVERIFY(QDir().mkpath(etc));
        const QString file = etc + "/parlara.options";
        Options school;
        // Places that belong to no folder of this test, so that they would stand out if they were
        // copied from the template.
        school.PictureSetsFolder = "/elsewhere/parlara picture sets";
        school.SavedSpeechFolder = "/elsewhere/parlara saved speech";
        school.TypeFontName = "Verdana";
        school.UsePassword = true;
        school.KbdSupport = true;
        school.RecordQuality = 3;
        school.Password = "plum";  // the older plain form: stored hashed
        if (templ == "good") test::writeFile(file, SerializeOptions(school));
        if (templ == "damaged") {
            QByteArray bytes = SerializeOptions(school);
            // Works only while the serialised options hold a line with just 6 in it. If none did,
            // the file would stay good and the rows for damage would fail on their messages.
            bytes.replace("\r\n6\r\n", "\r\nsix\r\n");
            test::writeFile(file, bytes);
        }
        if (templ == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
        // The folder to be set up is either the application folder or an empty shared one that the
        // system's pointer names.
        const QString admin = systemPointer ? scratch.path() + "/shared" : folder.path();
        if (systemPointer) {
            QVERIFY(QDir().mkpath(admin));
            test::writeFile(etc + "/stpath.stp", SerializePointerFile(admin));
        }
        const QStringList before = snapshot(etc);
        // Points the account's data at a folder that does not exist, so a pointer of the user
        // running the tests cannot take part.
        qputenv("XDG_DATA_HOME", (scratch.path() + "/data").toUtf8());
        ScopedDialogs seam;
        Initialise();
        QStringList kinds;
        for (const ShownMessage& m : seam->shown) {
            kinds << kindOf(m);
            if (kinds.last() == "unusable") QVERIFY2(m.text.contains(file), qPrintable(m.text));
        }
        QCOMPARE(kinds, messages);
        QCOMPARE(snapshot(etc), before);
        Options written;
        QCOMPARE(ParseOptions(test::readFile(admin + "/parlara.options"), written, nullptr).number,
                 0);
        QCOMPARE(written.TypeFontName, font);
        // The options in memory and those on disk must agree after the first start.
        QCOMPARE(opts(), written);
        // The places are the new folder's own, whatever the template says.
        QCOMPARE(written.PictureSetsFolder, admin + "/parlara picture sets");
        QCOMPARE(written.SavedSpeechFolder, admin + "/parlara saved speech");
        // A damaged template must not be used in part: each setting below comes from the template
        // or each comes from the defaults, as the font tells.
        const bool used = font == "Verdana";
        QCOMPARE(written.UsePassword, used);
        QCOMPARE(written.KbdSupport, used);
        QCOMPARE(written.RecordQuality, used ? 3 : 1);
        // The password must be hashed in both cases, although the template gives it in its plain
        // form.
        QVERIFY(IsHashedPassword(written.Password));
        // The two checks turn round together: one word fits only when the template was used, the
        // other only when the defaults were.
        QCOMPARE(PasswordMatches("plum"), used);
        QCOMPARE(PasswordMatches("quince"), !used);
    }

    // A template's recordings folder is taken where it is no place of its admin folder: typed by
    // hand, or each pupil's documents folder.
    void templateRecordingsFolder() {
        Options start;
        start.PictureSetsFolder = "/new/parlara picture sets";
        start.SavedSpeechFolder = "/new/parlara saved speech";
        // Differs from the start only in the recordings folder, which is not the usual place
        // inside an admin folder.
        Options school = start;
        school.SavedSpeechFolder = "/srv/pupils/recordings/";
        Options typed = start;
        // The template is accepted, but its folder is not: without UseManualLocation the new
        // folder keeps its own place.
        QVERIFY(ApplyOptionsTemplate(SerializeOptions(school), typed));
        QCOMPARE(typed.SavedSpeechFolder, QString("/new/parlara saved speech"));
        school.UseManualLocation = true;
        // With UseManualLocation set, the same path is taken as it is written, including the slash
        // at its end.
        QVERIFY(ApplyOptionsTemplate(SerializeOptions(school), typed));
        QCOMPARE(typed.SavedSpeechFolder, QString("/srv/pupils/recordings/"));
        QString why;
        // A template that cannot be read must give a reason and leave the options as they were, so
        // the folder from the step before is still there.
        QVERIFY(!ApplyOptionsTemplate("\"only one line\"\r\n", typed, &why));
        QVERIFY(!why.isEmpty());
        QCOMPARE(typed.SavedSpeechFolder, QString("/srv/pupils/recordings/"));
    }
};

QTEST_MAIN(SystemSettingsTest)
#include "test_system_settings.moc"
