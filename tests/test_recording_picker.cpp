// The recording picker: the listing rule on real folders, and the panel driven through its
// controls with scripted dialogs.
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "core/RecordingFolder.h"
#include "pictures/PictureSets.h"
#include "playback/RecordingPicker.h"
#include "support/TestEnv.h"
#include "ui/PictureButton.h"

using namespace parlara;

namespace {

// The point is counted from the button's top left corner and has to lie inside the button.
void click(PictureButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
}

// Item rectangles are given in viewport coordinates, so the click goes to the viewport and not to
// the list itself. The row must exist, because its item is used unchecked.
void clickRow(QListWidget* list, int row) {
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

// Row texts from top to bottom, so a comparison checks the order as well as the content.
QStringList listed(const QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
    return names;
}

}  // namespace

// The first tests call the listing functions on real folders; the later ones open a
// RecordingPicker inside a plain window. Those follow one order: create the folders, call PointAt,
// show the window, then call GetStory, which fills the list and shows the panel. The outcome is
// read from the label, the signals and app().ChosenRecording, which is global and outlives a
// single picker.
class TestRecordingPicker : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempAppFolder> dir;
    QString saved;

    // Creates missing parents too, so the first call also makes the saved speech folder if it is
    // not there yet. A failed QVERIFY leaves only this helper; the calling test runs on.
    void makeFolder(const QString& name) { QVERIFY(QDir(saved).mkpath(name)); }

  private slots:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // the folders of the one before.
    void init() {
        dir = std::make_unique<test::TempAppFolder>();
        saved = dir->file("parlara saved speech");
        opts().SavedSpeechFolder = saved;
    }
    void cleanup() { dir.reset(); }

    void listingRule_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("isFolder");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("recording") << "Trip.story" << true << QStringList{"Trip"};
        // The suffix is compared with its letter case, so capitals keep a folder out of the list.
        QTest::newRow("suffix in capitals") << "trip.STORY" << true << QStringList{};
        QTest::newRow("plain folder") << "notes" << true << QStringList{};
        QTest::newRow("file, not folder") << "old.story" << false << QStringList{};
        // Only the final suffix is cut off; earlier dots stay part of the name.
        QTest::newRow("dots in the name")
            << "my trip.part2.story" << true << QStringList{"my trip.part2"};
        // Cutting the suffix leaves an empty name, which is still listed. The panel has to cope
        // with such a row, see emptyNameDoesNothing.
        QTest::newRow("only the suffix") << ".story" << true << QStringList{""};
        QTest::newRow("leftover slice") << "kjnsirug.story" << true << QStringList{"kjnsirug"};
        // The name ends in the letters "story", but without the dot they are no suffix.
        QTest::newRow("suffix without dot") << "history" << true << QStringList{};
    }
    void listingRule() {
        QFETCH(QString, entry);
        QFETCH(bool, isFolder);
        QFETCH(QStringList, names);
        if (isFolder) {
            makeFolder(entry);
        } else {
            // The name would qualify, so only being a file can keep this entry out.
            dir->write("parlara saved speech/" + entry, "not a folder");
        }
        QCOMPARE(StoryListNames(FolderListing(saved)), names);
    }

    void listingOrderAndPaths() {
        // Created out of order, and with a capital A, so that the expected order has to come from
        // sorting.
        for (const char* name : {"zebra.story", "Apple.story", "notes", "mango.story"}) {
            makeFolder(name);
        }
        const QStringList listing = FolderListing(saved);
        QCOMPARE(listing.first(), saved + "/Apple.story");
        QCOMPARE(StoryListNames(listing), (QStringList{"Apple", "mango", "zebra"}));
        QVERIFY(FolderListing(saved + "/missing").isEmpty());
        // Extra slashes at the end of the folder must not show up in the path that is built from
        // it.
        QCOMPARE(ChosenRecordingPath(saved + "//", "Trip"), saved + "/Trip.story");
    }

    // The lists pupils and teachers pick from follow the alphabet of the desktop's language,
    // letter case ignored: the recording list, the recordings of the options window and the
    // picture set lists.
    void listsInTheLanguageOrder_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("names");  // in that language's order
        // Capitals do not come first: "anna" stands before "Daniel". "Élodie" is sorted as an E,
        // between D and F, and "Lucas" comes before the longer "Lucas B".
        QTest::newRow("French") << "fr_FR" << QStringList{"anna",  "Daniel",  "Élodie", "Félix",
                                                          "Lucas", "Lucas B", "zoé"};
        // In Swedish, Å and Ö are letters of their own after Z. German sorts Ö with O, so the same
        // "Örjan" comes right after "Olle" in the next row.
        QTest::newRow("Swedish") << "sv_SE" << QStringList{"Olle", "Zara", "Åsa", "Örjan"};
        QTest::newRow("German") << "de_DE" << QStringList{"Olle", "Örjan", "Paul", "Zara"};
    }
    void listsInTheLanguageOrder() {
        QFETCH(QString, language);
        QFETCH(QStringList, names);
        // A default-constructed QLocale takes the current default, which makes this the value to
        // restore later.
        const QLocale before;
        QLocale::setDefault(QLocale(language));
        const QString sets = dir->file("parlara picture sets");
        // Folders are made in reverse of the expected order, so creation order cannot pass for
        // sorting.
        for (auto name = names.crbegin(); name != names.crend(); ++name) {
            makeFolder(*name + ".story");
            QVERIFY(QDir(sets).mkpath(*name + ".storypics"));
        }
        QWidget window;
        // The window owns the picker and deletes it when it goes out of scope at the end of the
        // test.
        auto* picker = new RecordingPicker(PlayerPickerLook(false), &window);
        picker->PointAt(saved);
        picker->UpDateStoryList();
        const QStringList inTheList = listed(picker->lstGetStory);
        QStringList recordings;
        for (const QString& path : ListRecordings(saved)) recordings << RecordingName(path);
        const QStringList pictureSets = PictureSetNames(SubFolders(sets));
        // Restored before the comparisons: a failing QCOMPARE returns at once and would leave the
        // later tests running in this row's language.
        QLocale::setDefault(before);
        QCOMPARE(inTheList, names);
        QCOMPARE(recordings, names);
        QCOMPARE(pictureSets, names);
    }

    void looks() {
        QWidget window;
        // This picker is a local declared after its parent, so it is destroyed first and removes
        // itself from the window. Swapping the two declarations would make the window delete an
        // object on the stack.
        RecordingPicker picker(PlayerPickerLook(true), &window);
        QCOMPARE(picker.objectName(), QString("picGetStory"));
        // The window is not shown here, so isVisible would be false in any case. isVisibleTo tells
        // whether the panel itself is hidden.
        QVERIFY(!picker.isVisibleTo(&window));
        QCOMPARE(picker.heading->objectName(), QString("Label1"));
        QCOMPARE(picker.heading->text(), QString("Choose a story to listen to"));
        QCOMPARE(picker.toolTip(), QString("Click the story you want to hear"));
        QCOMPARE(picker.lstGetStory->toolTip(), QString("Click the story you want to hear"));
        QCOMPARE(picker.imgOK_new_story->toolTip(), QString("Listen to the story you clicked"));
        QCOMPARE(picker.imgGoBack->toolTip(), QString("Go back to the menu"));
        QCOMPARE(picker.imgOK_new_story->shownPicture(), QString("imgOK_Green_up"));
        QCOMPARE(picker.imgGoBack->shownPicture(), QString("imgBackUp"));
        QVERIFY(picker.lblGetStory->text().isEmpty());
    }

    void chooseByClick() {
        makeFolder("Trip.story");
        makeFolder("Zoo.story");
        makeFolder("notes");
        QWidget window;
        window.resize(800, 600);
        auto* picker = new RecordingPicker(PlayerPickerLook(false), &window);
        QSignalSpy confirmed(picker, &RecordingPicker::confirmed);
        picker->PointAt(saved);
        // A value left from an earlier choice, which GetStory has to clear when it opens the
        // panel.
        app().ChosenRecording = "left over";
        window.show();
        picker->GetStory();
        QVERIFY(app().ChosenRecording.isEmpty());
        QVERIFY(picker->isVisible());
        QCOMPARE(listed(picker->lstGetStory), (QStringList{"Trip", "Zoo"}));

        // OK before any name was clicked does nothing.
        click(picker->imgOK_new_story);
        QVERIFY(picker->isVisible());
        QCOMPARE(confirmed.count(), 0);
        QVERIFY(app().ChosenRecording.isEmpty());

        // The second row is clicked before the first, so the result shows that the latest click
        // counts: the label goes from "Zoo" to "Trip" and OK confirms "Trip".
        clickRow(picker->lstGetStory, 1);
        QCOMPARE(picker->lblGetStory->text(), QString("Zoo"));
        clickRow(picker->lstGetStory, 0);
        QCOMPARE(picker->lblGetStory->text(), QString("Trip"));
        click(picker->imgOK_new_story);
        QCOMPARE(confirmed.count(), 1);
        QCOMPARE(app().ChosenRecording, saved + "/Trip.story");
        QVERIFY(!picker->isVisible());
        // Checked because the panel hides during the click: the button must not stay in its
        // pressed picture for the next time the panel opens.
        QCOMPARE(picker->imgOK_new_story->shownPicture(), QString("imgOK_Green_up"));
    }

    void keysMoveTheChoice() {
        makeFolder("Ant.story");
        makeFolder("Bee.story");
        QWidget window;
        auto* picker = new RecordingPicker(PlayerPickerLook(false), &window);
        picker->PointAt(saved);
        window.show();
        picker->GetStory();
        // Gives the arrow keys a known row to start from, and shows that the label follows the
        // current row without a mouse click.
        picker->lstGetStory->setCurrentRow(0);
        QCOMPARE(picker->lblGetStory->text(), QString("Ant"));
        QTest::keyClick(picker->lstGetStory, Qt::Key_Down);
        QCOMPARE(picker->lblGetStory->text(), QString("Bee"));
        QTest::keyClick(picker->lstGetStory, Qt::Key_Up);
        QCOMPARE(picker->lblGetStory->text(), QString("Ant"));
    }

    void emptyNameDoesNothing() {
        makeFolder(".story");
        QWidget window;
        auto* picker = new RecordingPicker(PlayerPickerLook(false), &window);
        QSignalSpy confirmed(picker, &RecordingPicker::confirmed);
        picker->PointAt(saved);
        window.show();
        picker->GetStory();
        QCOMPARE(listed(picker->lstGetStory), QStringList{""});
        clickRow(picker->lstGetStory, 0);
        // Clicking the nameless row leaves the label as empty as it was before a choice, and OK
        // then neither emits confirmed nor closes the panel.
        QVERIFY(picker->lblGetStory->text().isEmpty());
        click(picker->imgOK_new_story);
        QCOMPARE(confirmed.count(), 0);
        QVERIFY(picker->isVisible());
    }

    void backButton() {
        QWidget window;
        auto* picker = new RecordingPicker(PlayerPickerLook(false), &window);
        QSignalSpy back(picker, &RecordingPicker::goBack);
        picker->PointAt(saved);
        window.show();
        picker->GetStory();
        // Press and release are sent separately to look at the state between them: the picture
        // changes on the press, while goBack is emitted only on the release.
        QTest::mousePress(picker->imgGoBack, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(picker->imgGoBack->shownPicture(), QString("imgBackDown"));
        QCOMPARE(back.count(), 0);
        QTest::mouseRelease(picker->imgGoBack, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(picker->imgGoBack->shownPicture(), QString("imgBackUp"));
        QCOMPARE(back.count(), 1);
    }

    // The listing is read when the window loads; a folder gone by then is said plainly and the
    // panel stays with its back button.
    void missingFolderIsReported() {
        // Set up before GetStory runs, so that the message is recorded here instead of waiting for
        // someone to close it.
        ScopedDialogs seam;
        const QString gone = saved + "/gone";
        QWidget window;
        auto* picker = new RecordingPicker(PlayerPickerLook(false), &window);
        picker->PointAt(gone);
        window.show();
        picker->GetStory();
        // The whole list is compared, so the problem must be reported exactly once, with the
        // folder at the end of the text.
        QCOMPARE(seam->texts(),
                 QStringList{"Error 76 (Path not found) in procedure GetStory of Form "
                             "frmPlayStory: " +
                             gone});
        QVERIFY(picker->isVisible());
        QCOMPARE(picker->lstGetStory->count(), 0);
    }

    void keyHintsOnlyWithKeyboardSupport() {
        for (bool kbd : {false, true}) {
            // Set before the picker is created; each pass uses its own window and picker, so
            // nothing carries over from the pass without keyboard support.
            opts().KbdSupport = kbd;
            QWidget window;
            window.resize(800, 600);
            auto* picker = new RecordingPicker(PlayerPickerLook(false), &window);
            picker->move(249, 99);
            picker->PointAt(saved);
            window.show();
            picker->GetStory();
            for (QLabel* hint :
                 {picker->imgUpArrow, picker->ImgDownArrow, picker->imgEnter, picker->imgEsc}) {
                QVERIFY(hint);
                QCOMPARE(hint->isVisible(), kbd);
                // The hints are children of the window and not of the panel. Qt therefore does not
                // hide them together with the panel; the picker has to do that itself, which the
                // check after hide() covers.
                QCOMPARE(hint->parentWidget(), &window);
            }
            picker->hide();
            QVERIFY(!picker->imgEnter->isVisible());
        }
    }
};

QTEST_MAIN(TestRecordingPicker)
#include "test_recording_picker.moc"
