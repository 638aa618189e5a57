// The picture set organiser driven through its controls, with scripted dialogs.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "organiser/PictureOrganiser.h"
#include "support/TestEnv.h"
#include "support/Windows.h"
#include "ui/PictureButton.h"

using namespace parlara;
using parlara::test::entries;
using parlara::test::readFile;

namespace {

// Runs after each test. The second step is needed because a window that deletes itself with
// deleteLater would otherwise live on until an event loop picks the event up, and could still be
// there when the next test looks through the top-level windows.
void closeAll() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Picture buttons act on release.
void clickButton(QWidget* w) {
    // The point is given in the widget's own coordinates, so a button must be larger than 5 x 5
    // for the click to land on it. Press and release are both sent before this returns, so callers
    // check the result straight away.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
}

// Writes a plain picture of one colour. Files ending in .jpg, in any case, hold a real JPEG and
// all other names hold a BMP, so even "notes.txt" has readable picture content. The QVERIFY leaves
// just this helper: a failed save marks the test as failed, but the calling test runs on.
void savePicture(const QString& path, QSize size, const QColor& colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // Callers name files in "incoming" or "hidden" folders that do not exist yet, and QImage::save
    // does not make folders.
    QDir().mkpath(QFileInfo(path).path());
    const QString ext = QFileInfo(path).suffix().toLower();
    // Qt writes no GIF: such a file holds a BMP, which the readers take by content.
    QVERIFY(image.save(path, ext == "jpg" ? "JPG" : "BMP"));
}

}  // namespace

// Each test builds its sets on disk first, then opens the window, works its controls with real
// mouse and key events, and compares labels, files and dialogs. The sets must exist before
// openWindow where a test expects them in the list. ScopedDialogs stands before openWindow
// wherever messages are counted, because opening can itself report a problem.
class TestPictureOrganiser : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempAppFolder> dir;
    // Folder that holds the sets of the running test. init sets it anew, and the options point to
    // the same path.
    QString sets;
    QStringList opened;

    // A set with pictures of the given names and sizes (all 320 x 240 unless given).
    QString makeSet(const QString& set, const QStringList& pictures, QSize size = {320, 240}) {
        // The suffix is what makes a folder a set; the list shows the name without it. An empty
        // picture list gives an existing but empty set. The full folder path is returned for later
        // checks on disk.
        const QString folder = sets + "/" + set + ".storypics";
        QDir().mkpath(folder);
        int shade = 40;
        // Gives each picture its own shade: 40, 80, 120 and so on. The sixth name gets 240; a
        // seventh would get 280, beyond the 255 a colour allows.
        for (const QString& name : pictures) {
            savePicture(folder + "/" + name, size, QColor(shade, 120, 200));
            shade += 40;
        }
        return folder;
    }

    // The caller gets a bare pointer and does not delete it; closeAll shuts the window at the end
    // of the test.
    PictureOrganiser* openWindow() {
        auto* w = new PictureOrganiser;
        // Replaced before the window is shown, and it answers true as if the folder had opened. A
        // test that needs a failure puts its own function here afterwards.
        w->shellOpen = [this](const QString& path) {
            opened << path;
            return true;
        };
        w->show();
        // Handles the events that showing has queued, so that layout and visibility are settled
        // before a test clicks or measures.
        QCoreApplication::processEvents();
        return w;
    }

    // Chooses a set as a user does, with a click on its row, which must be in view. A failed check
    // returns from this helper and not from the test, so later checks may fail as a consequence.
    void choose(PictureOrganiser* w, const QString& set) {
        const auto items = w->lstCurrentStoryPicFolders->findItems(set, Qt::MatchExactly);
        QVERIFY(!items.isEmpty());
        const QRect r = w->lstCurrentStoryPicFolders->visualItemRect(items.first());
        // Item views receive the mouse on their viewport, and visualItemRect gives its rectangle
        // in the viewport's coordinates.
        QTest::mouseClick(w->lstCurrentStoryPicFolders->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(w->lblCurrentPicSet->text(), set);
    }

    // Plays a drag of local files as the two events a window gets, enter and then drop. Both go to
    // the window itself; the target merely supplies the point. The data can live on the stack
    // because sendEvent returns after the event has been handled.
    void drop(PictureOrganiser* w, const QStringList& paths, QWidget* target = nullptr) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
        data.setUrls(urls);
        QWidget* on = target ? target : w;
        const QPoint at = on->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(w, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(w, &dropped);
        // The answer has to be a copy: a move would tell the program the files came from that it
        // may remove them.
        QCOMPARE(dropped.dropAction(), Qt::CopyAction);
    }

  private slots:
    // Runs before each test and before each row of a data-driven one, so nothing written by one
    // row is seen by the next. The folder comes first because the paths after it are made from it.
    void init() {
        dir = std::make_unique<test::TempAppFolder>();
        sets = dir->file("parlara picture sets");
        opts().PictureSetsFolder = sets;
        app().AdminFolder = dir->path();
        // The picture shown in place of a set's own when the set has none. It lies in the admin
        // folder set just above.
        savePicture(dir->file("nopictures.gif"), {300, 200}, Qt::gray);
        opened.clear();
    }
    // Runs after a failed test too. The windows go before the temporary folder, so none is left
    // showing files that have been removed.
    void cleanup() {
        closeAll();
        dir.reset();
    }

    // Of the four folders made, two are listed: "plain" lacks the suffix, and "Zoo.STORYPICS" has
    // it in capitals, which does not count.
    void openingListsSetsAndGuardsButtons() {
        makeSet("Animals", {"a.jpg"});
        makeSet("beach", {"a.jpg"});
        QDir().mkpath(sets + "/Zoo.STORYPICS");
        QDir().mkpath(sets + "/plain");
        ScopedDialogs d;
        auto* w = openWindow();
        QCOMPARE(w->windowTitle(), QString("Organise picture sets"));
        QStringList names;
        for (int i = 0; i < w->lstCurrentStoryPicFolders->count(); ++i) {
            names << w->lstCurrentStoryPicFolders->item(i)->text();
        }
        QCOMPARE(names, QStringList({"Animals", "beach"}));
        QVERIFY(!w->imgMainPic->isVisible());
        QVERIFY(!w->imgOpenSelected->isEnabled());
        QVERIFY(!w->imgSavePics->isEnabled());
        QCOMPARE(w->imgSavePics->shownPicture(), QString("imgSavePicsOff"));
        QVERIFY(!w->picSavePicture->isVisible());
        // The casts give the list one common type, since the controls need not share a class.
        // These five clicks and the drop below each bring one message, which makes the six titles
        // expected.
        for (QWidget* b : {(QWidget*)w->imgNext, (QWidget*)w->imgPrev, (QWidget*)w->imgPaste,
                           (QWidget*)w->imgDeletePic, (QWidget*)w->imgRestorePics}) {
            clickButton(b);
        }
        drop(w, {sets + "/Animals.storypics/a.jpg"});
        QCOMPARE(d->titles(), QStringList(6, "Browsing Problem"));
        QCOMPARE(d->texts().first(),
                 QString("You must select a picture set to browse from the list on the left, or "
                         "create a new one before you can do this."));
        QVERIFY(!w->SetChosen);
        // Opening the folder of all sets needs no chosen set, unlike the buttons before it, and
        // adds no message.
        clickButton(w->imgOpenAll);
        QCOMPARE(opened, QStringList({sets}));
        clickButton(w->imgNewSet);
        QVERIFY(w->picNewSet->isVisible());
    }

    // The options are changed before the window opens because the folder is looked for on opening.
    // That gives the first message, and trying to create a set gives the second.
    void missingSetsFolderIsReported() {
        opts().PictureSetsFolder = dir->file("gone");
        ScopedDialogs d;
        auto* w = openWindow();
        QCOMPARE(d->titles(), QStringList({"Parlara picture set problem"}));
        QVERIFY(d->texts().first().startsWith("Parlara could not find the folder " +
                                              dir->file("gone") + " where it expected"));
        QCOMPARE(d->shown.front().icon, MsgIcon::Information);
        QCOMPARE(w->lstCurrentStoryPicFolders->count(), 0);
        // A new set has nowhere defined to go: the same message, nothing made.
        clickButton(w->imgNewSet);
        QTest::keyClicks(w->txtNewSet, "Farm");
        QTest::keyClick(w->txtNewSet, Qt::Key_Return);
        QCOMPARE(d->titles().size(), 2);
        // Creating a set must not bring the missing parent folder into being as a side effect.
        QVERIFY(!QFileInfo::exists(dir->file("gone")));
    }

    // The pictures are created out of name order and browsed as A.bmp, b.jpg, c.gif. PicIndex
    // counts from 0 and the label from 1, so index 2 reads "Picture 3 of 3".
    void browsingMovesWithinTheSet() {
        const QString folder = makeSet("Park", {"b.jpg", "A.bmp", "c.gif"});
        ScopedDialogs d;
        auto* w = openWindow();
        choose(w, "Park");
        QCOMPARE(app().CurrentPictureSetFolder, folder);
        QVERIFY(w->imgOpenSelected->isEnabled());
        QVERIFY(w->imgMainPic->isVisible());
        QCOMPARE(w->lblPicNumber->text(), QString("Picture 1 of 3"));
        QCOMPARE(w->lblPicName->text(), folder + "/A.bmp");
        // Already at the first picture: the index stays at 0 and does not wrap round to the last.
        clickButton(w->imgPrev);
        QCOMPARE(w->PicIndex, 0);
        clickButton(w->imgNext);
        clickButton(w->imgNext);
        QCOMPARE(w->lblPicNumber->text(), QString("Picture 3 of 3"));
        QCOMPARE(w->ShownPicPath, folder + "/c.gif");
        // The same at the other end: the index stays at 2, and the next step back leads to picture
        // 2.
        clickButton(w->imgNext);
        QCOMPARE(w->PicIndex, 2);
        clickButton(w->imgPrev);
        QCOMPARE(w->lblPicNumber->text(), QString("Picture 2 of 3"));
        clickButton(w->imgOpenSelected);
        QCOMPARE(opened, QStringList({folder}));
        QCOMPARE(d->shown.size(), size_t(0));
    }

    // The region is 600 x 425 and the smaller scale wins, also when it enlarges. 300 x 200 could
    // grow by 2 or 2.125; 2 gives 600 x 400 with (425 - 400) / 2 = 12 above. 1000 x 1000 shrinks
    // to 425 x 425 with 87 on the left. 300 x 600 becomes 212 x 425 with 194 on the left. Halves
    // are cut off.
    void shownPicturesAreFittedAndCentred_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("area");  // relative to the picture region's corner
        QTest::newRow("300 x 200") << QSize(300, 200) << QRect(0, 12, 600, 400);
        QTest::newRow("1000 x 1000") << QSize(1000, 1000) << QRect(87, 0, 425, 425);
        QTest::newRow("300 x 600") << QSize(300, 600) << QRect(194, 0, 212, 425);
    }

    void shownPicturesAreFittedAndCentred() {
        QFETCH(QSize, picture);
        QFETCH(QRect, area);
        makeSet("Sizes", {"a.jpg"}, picture);
        auto* w = openWindow();
        choose(w, "Sizes");
        // The expected area is moved to the region's place in the window. The picture's own size
        // is kept apart from the size it is drawn at.
        QCOMPARE(w->imgMainPic->geometry(), area.translated(w->MainPicLeft, w->MainPicTop));
        QCOMPARE(w->PicOwnSize, picture);
    }

    // An empty set (its only pictures hidden) chosen after browsing picture 3 of another starts
    // at its own beginning: nothing to go back or on to, and no picture number of the other set.
    void anEmptySetStartsAtItsOwnBeginning() {
        makeSet("Full", {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"});
        const QString folder = makeSet("Hidden only", {});
        // Pictures in the "hidden" subfolder do not belong to the set's list, so this set counts
        // as empty although its folder holds a file.
        savePicture(folder + "/hidden/a.jpg", {100, 100}, Qt::red);
        ScopedDialogs d;
        auto* w = openWindow();
        choose(w, "Full");
        clickButton(w->imgNext);
        clickButton(w->imgNext);
        QCOMPARE(w->lblPicNumber->text(), QString("Picture 3 of 5"));
        choose(w, "Hidden only");
        QCOMPARE(w->ShownPicPath, dir->file("nopictures.gif"));
        QCOMPARE(w->lblPicNumber->text(), QString("No pictures yet"));
        // Without this reset the index would still be 2 from the set before, pointing past the end
        // of an empty list.
        QCOMPARE(w->PicIndex, 0);
        QVERIFY(w->imgMainPic->isVisible());
        QCOMPARE(w->filPics.List, QStringList());
        // With no pictures, both directions leave the placeholder and its label as they are, and
        // without a message.
        clickButton(w->imgPrev);
        clickButton(w->imgNext);
        QCOMPARE(w->ShownPicPath, dir->file("nopictures.gif"));
        QCOMPARE(w->lblPicNumber->text(), QString("No pictures yet"));
        QCOMPARE(d->shown.size(), size_t(0));
    }

    // Covers two failures, a file that is missing and a file that is there but holds no picture.
    // Each gives one message with its own error number, and neither stops the browsing.
    void unreadablePictureIsReportedAndBrowsingGoesOn() {
        QFile::remove(dir->file("nopictures.gif"));
        const QString folder = makeSet("Park", {"a.jpg", "c.jpg"});
        test::writeFile(folder + "/b.jpg", "not a picture");
        ScopedDialogs d;
        auto* w = openWindow();
        choose(w, "Park");
        // nopictures.gif missing: its failure first, then the set's first picture.
        QCOMPARE(d->texts().size(), 1);
        QVERIFY(d->texts().first().startsWith("Error 53 ("));
        QVERIFY(d->texts().first().contains(
            "trying to 'LoadThisPic' on Form Organise Picture Sets. This means there was some "
            "problem loading this particular picture."));
        QCOMPARE(w->lblPicNumber->text(), QString("Picture 1 of 3"));
        clickButton(w->imgNext);
        QCOMPARE(d->texts().size(), 2);
        QVERIFY(d->texts().last().startsWith("Error 481 ("));
        QCOMPARE(w->lblPicName->text(), folder + "/b.jpg");
        // With no picture size to fit, the picture area takes the whole 600 x 425 region, not the
        // shape of the picture before.
        QCOMPARE(w->imgMainPic->geometry(),
                 QRect(QPoint(w->MainPicLeft, w->MainPicTop), QSize(600, 425)));
        clickButton(w->imgNext);
        QCOMPARE(w->lblPicNumber->text(), QString("Picture 3 of 3"));
    }

    // The path decides, not the content: savePicture gives the refused files a valid BMP as well.
    // Capitals are accepted, ".jpeg" is not, and the last row is taken for the ".gif" in its
    // folder name although the file itself ends in ".png".
    void drops_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("photo.JPG") << QStringList({"photo.JPG"}) << true << "photo.JPG";
        QTest::newRow("photo.jpeg") << QStringList({"photo.jpeg"}) << false << "";
        QTest::newRow("drawing.wmf") << QStringList({"drawing.wmf"}) << false << "";
        QTest::newRow("notes.txt") << QStringList({"notes.txt"}) << false << "";
        QTest::newRow("folder name holding .gif") << QStringList({"old.gif pictures/picture.png"})
                                                  << true << "old.gif pictures/picture.png";
    }

    void drops() {
        QFETCH(QStringList, files);
        QFETCH(bool, accepted);
        QFETCH(QString, shown);
        makeSet("Park", {"a.jpg"});
        QStringList paths;
        for (const QString& f : files) {
            paths << dir->file("incoming/" + f);
            savePicture(paths.last(), {200, 150}, Qt::red);
        }
        ScopedDialogs d;
        auto* w = openWindow();
        choose(w, "Park");
        drop(w, paths, w->imgMainPic);
        // A refused drop leaves the window as it was: one message, nothing waiting to be saved,
        // and the set's picture still counted.
        if (!accepted) {
            QCOMPARE(d->titles(), QStringList({"You tried to drag in a file..."}));
            QCOMPARE(d->shown.front().icon, MsgIcon::Exclamation);
            QCOMPARE(d->texts().first(),
                     QString("Sorry, we couldn't use that file. Possibly it wasn't a graphic "
                             "file-type we could recognise (.bmp, .gif, .jpg) or the program had "
                             "problems handling it. "));
            QVERIFY(!w->NewPictureWaiting());
            QCOMPARE(w->lblPicNumber->text(), QString("Picture 1 of 1"));
            return;
        }
        QCOMPARE(d->shown.size(), size_t(0));
        QVERIFY(w->NewPictureWaiting());
        QCOMPARE(w->imgSavePics->shownPicture(), QString("imgSavePicsUp"));
        QCOMPARE(w->lblPicNumber->text(), QString("Dragged picture file - unsaved"));
        QCOMPARE(w->ShownPicPath, dir->file("incoming/" + shown));
        // 200 x 150 is framed on the white canvas, which fills the area.
        QCOMPARE(w->picGetPicSize.size(), QSize(600, 425));
        QCOMPARE(w->imgMainPic->geometry(),
                 QRect(QPoint(w->MainPicLeft, w->MainPicTop), QSize(600, 425)));
    }

    // Several files dropped at once: each picture is saved in the order dropped under the next
    // free name, the last one shown; a file that is not taken is named with the reason, and one
    // message says what became of each.
    void severalDropped_data() {
        // New names go up in tens and are .bmp whatever the source was. A file that is not taken
        // uses up no number: with notes.txt in the middle, three.gif gets 000010 and not 000020.
        // The last message stops before the reason, since the test compares just the beginning.
        QTest::addColumn<QStringList>("files");  // "broken": a damaged picture of that name
        QTest::addColumn<QStringList>("saved");  // the new names, in the order dropped
        QTest::addColumn<QString>("message");
        QTest::newRow("three pictures")
            << QStringList({"one.bmp", "two.jpg", "three.gif"})
            << QStringList({"000000.bmp", "000010.bmp", "000020.bmp"})
            << "3 pictures were added to Park:\none.bmp as 000000.bmp\ntwo.jpg as "
               "000010.bmp\nthree.gif as 000020.bmp";
        QTest::newRow("a file that is no picture")
            << QStringList({"one.bmp", "notes.txt", "three.gif"})
            << QStringList({"000000.bmp", "000010.bmp"})
            << "2 pictures were added to Park:\none.bmp as 000000.bmp\nthree.gif as "
               "000010.bmp\n\nNot taken:\nnotes.txt: it is not a picture file Parlara can use "
               "(.bmp, .gif, .jpg).";
        QTest::newRow("a damaged picture")
            << QStringList({"broken.jpg", "two.jpg"}) << QStringList({"000000.bmp"})
            << "1 picture was added to Park:\ntwo.jpg as 000000.bmp\n\nNot taken:\nbroken.jpg: ";
    }
    // Follows each file from its drop to its new name on disk. The colour of each source is
    // remembered so that the saved files can be matched to their sources by content, not by name
    // alone.
    void severalDropped() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, saved);
        QFETCH(QString, message);
        const QString folder = makeSet("Park", {"a.jpg"});
        QStringList paths;
        QList<QColor> colours;
        for (const QString& f : files) {
            paths << dir->file("incoming/" + f);
            if (f.startsWith("broken")) {
                test::writeFile(paths.last(), "not a picture at all");
                // A damaged file adds no colour, which keeps the colours in step with the files
                // that are expected to be saved.
                continue;
            }
            // The red part is 0, 40, 80 for the first, second and third picture.
            colours << QColor(40 * int(colours.size()), 200, 90);
            savePicture(paths.last(), {200, 150}, colours.last());
        }
        // In that row three colours stand against two saved names. The entry at index 1 belongs to
        // notes.txt, so a new row with its refused file in another place would need a different
        // index here.
        if (colours.size() > saved.size()) colours.removeAt(1);  // notes.txt is no picture
        ScopedDialogs d;
        auto* w = openWindow();
        choose(w, "Park");
        drop(w, paths, w->imgMainPic);
        QCOMPARE(d->shown.size(), size_t(1));
        QVERIFY2(d->texts().first().startsWith(message), qPrintable(d->texts().first()));
        // The digits of the new names sort before "a.jpg", so the added pictures stand first.
        QCOMPARE(w->filPics.List, saved + QStringList{"a.jpg"});  // in name order
        for (int i = 0; i < saved.size(); ++i) {
            // Framed on the white canvas as one dropped picture is; its colour in the middle.
            const QImage image(folder + "/" + saved[i]);
            QCOMPARE(image.size(), QSize(600, 425));
            // The point is the centre of the 600 x 425 canvas. Differences of the three channels
            // are added up, and 12 in all is allowed. Two sources differ by at least 40 in red, so
            // pictures saved in the wrong order would be noticed.
            const QColor middle(image.pixel(300, 212));  // a JPEG source is near its colour
            QVERIFY2(qAbs(middle.red() - colours[i].red()) +
                             qAbs(middle.green() - colours[i].green()) +
                             qAbs(middle.blue() - colours[i].blue()) <=
                         12,
                     qPrintable(middle.name()));
        }
        // Nothing waits to be saved: the last one added is shown in the set.
        QVERIFY(!w->NewPictureWaiting());
        // With three saved, this is "Picture 3 of 4": the last one added, with a.jpg after it.
        QCOMPARE(w->lblPicNumber->text(),
                 QString("Picture %1 of %2").arg(saved.size()).arg(saved.size() + 1));
        QCOMPARE(w->ShownPicPath, folder + "/" + saved.last());
        for (const QString& p : paths) QVERIFY(QFile::exists(p));  // the sources stay
    }

    // One dropped picture is saved twice, first as BMP and then as JPEG. The set already has
    // 000000.jpg and 000010.bmp, so the name offered is 000020: numbers count as used whatever the
    // ending.
    void saveDroppedPictureAsBmpOrJpeg() {
        const QString folder = makeSet("Park", {"000000.jpg", "000010.bmp"});
        const QString big = dir->file("incoming/big.jpg");
        savePicture(big, {560, 300}, Qt::blue);
        ScopedDialogs d;
        auto* w = openWindow();
        choose(w, "Park");
        drop(w, {big});
        QCOMPARE(w->picGetPicSize.size(), QSize(560, 300));  // 560 wide: not framed
        clickButton(w->imgSavePics);
        QVERIFY(w->picSavePicture->isVisible());
        QCOMPARE(w->txtSaveFilename->text(), QString("000020"));
        QCOMPARE(QApplication::focusWidget(), w->txtSaveFilename);
        // The key filter drops refused characters; Enter saves.
        QTest::keyClicks(w->txtSaveFilename, ",:\"/x");
        // Of the five characters typed, just the x gets through, added after the name that was
        // offered.
        QCOMPARE(w->txtSaveFilename->text(), QString("000020x"));
        QTest::keyClick(w->txtSaveFilename, Qt::Key_Backspace);
        QTest::keyClick(w->txtSaveFilename, Qt::Key_Return);
        QCOMPARE(w->lblPicNumber->text(), QString("Picture added"));
        QVERIFY(!w->picSavePicture->isVisible());
        // The reader looks at the content, so this proves the format that was written and not
        // merely the ending.
        QCOMPARE(QImageReader(folder + "/000020.bmp").format(), QByteArray("bmp"));
        QCOMPARE(QImage(folder + "/000020.bmp").size(), QSize(560, 300));
        QCOMPARE(w->filPics.List.size(), 3);
        // Still waiting: saved again as JPEG under the next free name.
        QVERIFY(w->NewPictureWaiting());
        clickButton(w->imgSavePics);
        // The number just saved now counts as used, and the next step of ten is offered.
        QCOMPARE(w->txtSaveFilename->text(), QString("000030"));
        w->chkSaveJpg->click();
        QVERIFY(w->SaveAsJpg);
        clickButton(w->imgOK_Save);
        QCOMPARE(QImageReader(folder + "/000030.jpg").format(), QByteArray("jpeg"));
        QCOMPARE(d->shown.size(), size_t(0));
        QCOMPARE(readFile(big).isEmpty(), false);  // the source stays
    }

    void savingRefusesQuietLosses() {
        const QString folder = makeSet("Park", {"a.jpg"});
        ScopedDialogs d;
        // The answers are used up in order: Ok for the empty name, No and then Yes for the
        // question about replacing. The failures at the end of the test come after these three.
        d->answer(MsgAnswer::Ok).answer(MsgAnswer::No).answer(MsgAnswer::Yes);
        auto* w = openWindow();
        choose(w, "Park");
        QImage pasted(700, 500, QImage::Format_RGB32);
        pasted.fill(Qt::green);
        QApplication::clipboard()->setImage(pasted);
        clickButton(w->imgPaste);
        clickButton(w->imgSavePics);
        // An empty name would be a hidden ".bmp": refused, the panel stays.
        w->txtSaveFilename->clear();
        clickButton(w->imgOK_Save);
        QVERIFY(w->picSavePicture->isVisible());
        // The folder itself is read, because the window's own list would not reveal a stray file
        // it does not show.
        QCOMPARE(entries(folder), QStringList({"a.jpg"}));
        // A pasted name with refused characters is cleaned; an existing picture is only replaced
        // when the teacher says so.
        w->txtSaveFilename->setText("pic/nic");
        w->chkSaveJpg->setChecked(true);
        clickButton(w->imgOK_Save);
        // The slash is taken out, so "pic/nic" is saved as picnic.jpg and no subfolder "pic" is
        // looked for.
        QCOMPARE(QImage(folder + "/picnic.jpg").isNull(), false);
        clickButton(w->imgSavePics);
        w->txtSaveFilename->setText("picnic");
        clickButton(w->imgOK_Save);  // answered No
        // Works without opening the panel again because No leaves it open with the name still in
        // it.
        clickButton(w->imgOK_Save);  // answered Yes
        QCOMPARE(d->titles(), QStringList({"Saving as...", "Saving as...", "Saving as..."}));
        QCOMPARE(entries(folder), QStringList({"a.jpg", "picnic.jpg"}));
        // A folder that cannot be written: said so, not "Picture added".
        QVERIFY(QDir(folder).removeRecursively());
        // The set is still chosen although its folder is gone, so saving gets as far as the write
        // and fails there.
        clickButton(w->imgSavePics);
        w->chkSaveJpg->setChecked(false);
        w->txtSaveFilename->setText("000000");
        clickButton(w->imgOK_Save);
        QVERIFY(d->texts().last().startsWith("Parlara could not save the picture as " + folder));
        QCOMPARE(w->lblPicNumber->text(), QString("Picture not saved"));
        QVERIFY(w->picSavePicture->isVisible());
        // The same failure through the JPEG choice, which has a message of its own. The panel is
        // still open from the attempt before.
        w->chkSaveJpg->setChecked(true);
        clickButton(w->imgOK_Save);
        QCOMPARE(d->texts().last(), QString("Error Returned\r\rSave File Error\r"));
    }

    // The canvas is 600 x 425. A small picture is saved with the white canvas around it, a larger
    // one keeps its own size.
    void pastedPicturesAreFramedWhenSmall_data() {
        QTest::addColumn<QSize>("pasted");
        QTest::addColumn<QSize>("saved");
        QTest::newRow("200 x 150 framed") << QSize(200, 150) << QSize(600, 425);
        QTest::newRow("800 x 600 as is") << QSize(800, 600) << QSize(800, 600);
    }

    void pastedPicturesAreFramedWhenSmall() {
        QFETCH(QSize, pasted);
        QFETCH(QSize, saved);
        const QString folder = makeSet("Park", {"a.jpg"});
        ScopedDialogs d;
        auto* w = openWindow();
        choose(w, "Park");
        QImage picture(pasted, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QApplication::clipboard()->setImage(picture);
        clickButton(w->imgPaste);
        QCOMPARE(w->lblPicNumber->text(), QString("Pasted from clipboard - unsaved"));
        // A pasted picture comes from no file, so there is no path to show.
        QCOMPARE(w->lblPicName->text(), QString());
        QVERIFY(w->NewPictureWaiting());
        clickButton(w->imgSavePics);
        clickButton(w->imgOK_Save);
        // a.jpg has no number for a name, so numbering starts at 000000.
        const QImage back(folder + "/000000.bmp");
        QCOMPARE(back.size(), saved);
        QCOMPARE(back.pixelColor(saved.width() / 2, saved.height() / 2), QColor(Qt::red));
        // The corner tells the two cases apart: white canvas when framed, the picture's red when
        // saved as it is. BMP loses nothing, so exact colours can be compared.
        QCOMPARE(back.pixelColor(2, 2), saved == pasted ? QColor(Qt::red) : QColor(Qt::white));
        // Next takes the set picture back and ends the waiting.
        clickButton(w->imgNext);
        QVERIFY(!w->NewPictureWaiting());
        // The saved picture joined the set and sorts first, so picture 2 of 2 is a.jpg.
        QCOMPARE(w->lblPicNumber->text(), QString("Picture 2 of 2"));
    }

    // Text on the clipboard gives one message, hides the picture area and leaves nothing to save.
    // The label still changes to the pasted wording, and this test holds that as expected.
    void pasteWithoutPictureSaysSo() {
        makeSet("Park", {"a.jpg"});
        QApplication::clipboard()->setText("just words");
        ScopedDialogs d;
        auto* w = openWindow();
        choose(w, "Park");
        clickButton(w->imgPaste);
        QCOMPARE(d->titles(), QStringList({"Clipboard problem"}));
        QCOMPARE(d->shown.front().icon, MsgIcon::Exclamation);
        QVERIFY(!w->imgMainPic->isVisible());
        QVERIFY(!w->NewPictureWaiting());
        QCOMPARE(w->lblPicNumber->text(), QString("Pasted from clipboard - unsaved"));
    }

    // Deleting moves a picture into "hidden", and restoring moves it back. The picture placed
    // there beforehand is 10 x 10, while the set's are 320 x 240, so its size shows whether it was
    // overwritten.
    void deleteAndRestoreWithClashes() {
        const QString folder = makeSet("Park", {"a.jpg", "b.jpg", "cat.jpg"});
        savePicture(folder + "/hidden/cat.jpg", {10, 10}, Qt::black);
        ScopedDialogs d;
        auto* w = openWindow();
        // Replaces the drawn number by a fixed one, which makes the name after a clash known:
        // "duplicate 1523cat.jpg".
        w->clashDraw = [] { return 1523; };
        choose(w, "Park");
        clickButton(w->imgNext);
        clickButton(w->imgNext);
        clickButton(w->imgDeletePic);  // picture 3 of 3, whose name is taken in "hidden"
        QCOMPARE(w->lblPicNumber->text(), QString("Picture 2 of 2"));
        QCOMPARE(entries(folder + "/hidden"), QStringList({"cat.jpg", "duplicate 1523cat.jpg"}));
        QCOMPARE(QImage(folder + "/hidden/cat.jpg").size(), QSize(10, 10));
        clickButton(w->imgPrev);
        clickButton(w->imgDeletePic);  // picture 1 of 2
        // a.jpg is gone and b.jpg moves up into its place, so the index stays at the first
        // picture.
        QCOMPARE(w->lblPicNumber->text(), QString("Picture 1 of 1"));
        QCOMPARE(w->ShownPicPath, folder + "/b.jpg");
        clickButton(w->imgDeletePic);  // the last one stays
        QCOMPARE(d->titles(), QStringList({"Delete Pictures Problem"}));
        QCOMPARE(d->texts().first(), QString("You must have at least one picture in a folder."));
        // Restore: everything comes back; cat.jpg is free again, the prefixed one keeps its name.
        clickButton(w->imgRestorePics);
        QCOMPARE(entries(folder),
                 QStringList({"a.jpg", "b.jpg", "cat.jpg", "duplicate 1523cat.jpg", "hidden"}));
        QCOMPARE(entries(folder + "/hidden"), QStringList());
        // b.jpg had stayed, and a.jpg, cat.jpg and the prefixed one came back. The emptied
        // "hidden" folder remains but is not counted as a picture.
        QCOMPARE(w->lblPicNumber->text(), QString("Picture 1 of 4"));
        clickButton(w->imgRestorePics);  // an empty hidden folder: only the first picture again
        QCOMPARE(w->lblPicNumber->text(), QString("Picture 1 of 4"));
    }

    // Delete is pressed while the window shows a dropped picture and not one of the set. The set's
    // picture, number 2, is shown again and stays on disk, and the dropped one still waits to be
    // saved.
    void deleteWithADroppedPictureWaitingMovesNothing() {
        const QString folder = makeSet("Park", {"a.jpg", "b.jpg"});
        const QString dropped = dir->file("incoming/new.bmp");
        savePicture(dropped, {100, 100}, Qt::red);
        auto* w = openWindow();
        choose(w, "Park");
        clickButton(w->imgNext);
        drop(w, {dropped});
        clickButton(w->imgDeletePic);
        QCOMPARE(entries(folder), QStringList({"a.jpg", "b.jpg"}));
        QCOMPARE(w->ShownPicPath, folder + "/b.jpg");
        QCOMPARE(w->lblPicNumber->text(), QString("Picture 2 of 2"));
        QVERIFY(w->NewPictureWaiting());
        // Restore with no hidden folder changes nothing.
        clickButton(w->imgRestorePics);
        QCOMPARE(w->lblPicNumber->text(), QString("Picture 2 of 2"));
    }

    // Creating a set under a name that exists is no error: the existing set is chosen and its
    // pictures are counted. The list keeps one entry for it.
    void creatingASetTwice() {
        ScopedDialogs d;
        auto* w = openWindow();
        clickButton(w->imgNewSet);
        QTest::keyClicks(w->txtNewSet, "Fa/rm");  // the slash is dropped
        clickButton(w->imgNewSet_OK);
        QVERIFY(QFileInfo(sets + "/Farm.storypics").isDir());
        QCOMPARE(w->lstCurrentStoryPicFolders->currentItem()->text(), QString("Farm"));
        QCOMPARE(w->lblPicNumber->text(), QString("No pictures yet"));
        QCOMPARE(w->lblCurrentPicSet->text(), QString("Farm"));
        QVERIFY(w->SetChosen);
        QVERIFY(w->imgOpenSelected->isEnabled());
        QVERIFY(!w->imgMainPic->isVisible());
        QVERIFY(!w->picNewSet->isVisible());
        // Empty name: nothing happens, the panel stays.
        clickButton(w->imgNewSet);
        // Relies on the name box being empty when the panel opens again, although "Farm" was typed
        // there before.
        clickButton(w->imgNewSet_OK);
        QVERIFY(w->picNewSet->isVisible());
        clickButton(w->imgBack_NoNewSet);
        QVERIFY(!w->picNewSet->isVisible());
        // Again, now holding five pictures: chosen, counted, the picture area hidden.
        for (int i = 0; i < 5; ++i) {
            savePicture(sets + QString("/Farm.storypics/%1.jpg").arg(i), {50, 50}, Qt::red);
        }
        clickButton(w->imgNewSet);
        QTest::keyClicks(w->txtNewSet, "Farm");
        QTest::keyClick(w->txtNewSet, Qt::Key_Return);
        QCOMPARE(w->lblPicNumber->text(), QString("Picture 1 of 5"));
        QVERIFY(!w->imgMainPic->isVisible());
        QCOMPARE(w->lstCurrentStoryPicFolders->count(), 1);
        // Creating left the picture area hidden; the first step of browsing brings it back.
        clickButton(w->imgNext);
        QVERIFY(w->imgMainPic->isVisible());
        QCOMPARE(d->shown.size(), size_t(0));
    }

    void keyboardAloneBrowsesAndCreatesASet() {
        makeSet("Park", {"a.jpg", "b.jpg"});
        makeSet("Zoo", {"z.jpg"});
        ScopedDialogs d;
        auto* w = openWindow();
        QApplication::setActiveWindow(w);
        // Without an active window the application has no focus widget, and the key events below
        // would have nowhere to go.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(QApplication::focusWidget(), w->lstCurrentStoryPicFolders);
        // Tab goes round the window's controls until it reaches the one asked for.
        auto tabTo = [w](QWidget* target) {
            // The limit of 30 turns a control that cannot be reached into a failed check instead
            // of an endless loop. Each Tab goes to whatever has the focus at that moment.
            for (int i = 0; i < 30 && QApplication::focusWidget() != target; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            return QApplication::focusWidget() == target;
        };
        // Down and then Up ends on the first row, Park, and Return chooses it.
        QTest::keyClick(w->lstCurrentStoryPicFolders, Qt::Key_Down);
        QTest::keyClick(w->lstCurrentStoryPicFolders, Qt::Key_Up);
        QTest::keyClick(w->lstCurrentStoryPicFolders, Qt::Key_Return);
        QCOMPARE(w->lblCurrentPicSet->text(), QString("Park"));
        QVERIFY(tabTo(w->imgNext));
        QTest::keyClick(w->imgNext, Qt::Key_Return);
        QCOMPARE(w->lblPicNumber->text(), QString("Picture 2 of 2"));
        QVERIFY(tabTo(w->imgPrev));
        // Space is used here and Return on the other buttons, so both keys are covered.
        QTest::keyClick(w->imgPrev, Qt::Key_Space);
        QCOMPARE(w->lblPicNumber->text(), QString("Picture 1 of 2"));
        QVERIFY(tabTo(w->imgNewSet));
        QTest::keyClick(w->imgNewSet, Qt::Key_Return);
        QVERIFY(w->picNewSet->isVisible());
        QCOMPARE(QApplication::focusWidget(), w->txtNewSet);
        QTest::keyClicks(w->txtNewSet, "Farm");
        QTest::keyClick(w->txtNewSet, Qt::Key_Return);
        QVERIFY(QFileInfo(sets + "/Farm.storypics").isDir());
        QVERIFY(!w->picNewSet->isVisible());
        QVERIFY(tabTo(w->imgDeletePic));
        QCOMPARE(d->shown.size(), size_t(0));
    }

    // Names beginning with a full stop would make hidden files and folders that no list shows:
    // refused with a word, nothing is written, and the panel stays for another name.
    void hiddenNamesAreRefused() {
        const QString folder = makeSet("Park", {"a.jpg"});
        ScopedDialogs d;
        auto* w = openWindow();
        choose(w, "Park");
        QImage pasted(700, 500, QImage::Format_RGB32);
        pasted.fill(Qt::green);
        QApplication::clipboard()->setImage(pasted);
        clickButton(w->imgPaste);
        clickButton(w->imgSavePics);
        // In "../cat" the slash is a refused character, yet with or without it the name begins
        // with a full stop. setText puts in what the key filter could hold back, so the check on
        // saving is what is tested.
        for (const char* name : {".cat", "../cat", "..."}) {
            w->txtSaveFilename->setText(name);
            clickButton(w->imgOK_Save);
            QVERIFY(w->picSavePicture->isVisible());
            QVERIFY(w->lblPicNumber->text() != "Picture added");
        }
        QCOMPARE(entries(folder), QStringList({"a.jpg"}));
        clickButton(w->imgNewSet);
        w->txtNewSet->setText(".Farm");
        clickButton(w->imgNewSet_OK);
        QVERIFY(w->picNewSet->isVisible());
        QCOMPARE(entries(sets), QStringList({"Park.storypics"}));
        // Three refused picture names and one refused set name, each with its own message under
        // the title of its panel.
        QCOMPARE(d->titles(), (QStringList{"Saving as...", "Saving as...", "Saving as...",
                                           "Create a new picture set"}));
        for (const ShownMessage& m : d->shown) {
            QVERIFY2(m.text.contains("cannot begin with a full stop"), qPrintable(m.text));
            QCOMPARE(m.icon, MsgIcon::Exclamation);
        }
    }

    // "Finished" and Escape lead back to the main menu (Escape closes an open panel first); the
    // window fits, frame and all, on an 800 x 600 screen.
    void finishedAndEscapeLeave() {
        ScopedDialogs d;
        auto* w = openWindow();
        // Strictly smaller on both sides, which leaves some room for the frame that width and
        // height do not include.
        QVERIFY(w->width() < 800 && w->height() < 600);
        // Becomes null if the window is deleted, so the checks below do not touch a window that is
        // gone.
        QPointer<PictureOrganiser> alive(w);
        clickButton(w->imgNewSet);
        QVERIFY(w->picNewSet->isVisible());
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(!w->picNewSet->isVisible());
        QVERIFY(w->isVisible());
        QTest::keyClick(w, Qt::Key_Escape);
        // Leaving may take a few turns of the event loop, so this waits and tries again. Both a
        // deleted and a hidden window count as left.
        QTRY_VERIFY(!alive || !alive->isVisible());
        QWidget* menu = test::visibleWindow("frmSplash");
        QVERIFY(menu);
        // Closed so that the check after "Finished" cannot find this first menu and pass by
        // mistake.
        menu->close();
        w = openWindow();
        alive = w;
        clickButton(w->imgFinished);
        QTRY_VERIFY(!alive || !alive->isVisible());
        QVERIFY(test::visibleWindow("frmSplash"));
    }

    // A set whose "hidden" is a link to another folder: taking out and bringing back move
    // nothing into or out of that folder.
    void aHiddenFolderThatIsALinkMovesNothing() {
        // Both buttons are refused with a message each. The set keeps its pictures, the other
        // folder keeps its one file, and the link itself stays in place.
        const QString folder = makeSet("Park", {"a.jpg", "b.jpg"});
        QTemporaryDir elsewhere;
        savePicture(elsewhere.filePath("private.jpg"), {10, 10}, Qt::black);
        QVERIFY(QFile::link(elsewhere.path(), folder + "/hidden"));
        ScopedDialogs d;
        auto* w = openWindow();
        choose(w, "Park");
        clickButton(w->imgDeletePic);
        clickButton(w->imgRestorePics);
        QCOMPARE(entries(elsewhere.path()), QStringList({"private.jpg"}));
        QCOMPARE(entries(folder), QStringList({"a.jpg", "b.jpg", "hidden"}));
        QCOMPARE(d->shown.size(), size_t(2));
        QVERIFY(d->texts().first().contains("is a link to another place"));
    }

    // A folder no file manager could open is named, so the teacher can go there by hand.
    void aFolderThatCannotBeOpenedIsNamed() {
        const QString folder = makeSet("Park", {"a.jpg"});
        ScopedDialogs d;
        auto* w = openWindow();
        // Replaces the function that openWindow installed; false means that no file manager took
        // the folder.
        w->shellOpen = [](const QString&) { return false; };
        choose(w, "Park");
        clickButton(w->imgOpenSelected);
        clickButton(w->imgOpenAll);
        QCOMPARE(d->texts().size(), 2);
        QVERIFY(
            d->texts()[0].contains("could not open this folder in the file manager:\n" + folder));
        // The line break after the path matters: a set's folder begins with the same text, so
        // without it a message naming the wrong folder would pass too.
        QVERIFY(d->texts()[1].contains("in the file manager:\n" + sets + "\n"));
    }

    // A file with the very name the set's folder would get makes creating the folder fail. The
    // panel stays open for another name, and no set counts as chosen.
    void aSetFolderThatCannotBeMadeIsReported() {
        test::writeFile(sets + "/Farm.storypics", "a file in the way");
        ScopedDialogs d;
        auto* w = openWindow();
        clickButton(w->imgNewSet);
        QTest::keyClicks(w->txtNewSet, "Farm");
        clickButton(w->imgNewSet_OK);
        QCOMPARE(d->texts().size(), 1);
        QVERIFY(d->texts().first().startsWith("Parlara could not create the picture set folder"));
        QVERIFY(w->picNewSet->isVisible());
        QVERIFY(!w->SetChosen);
    }
};

// Creates the application object that widgets and the clipboard need, then runs the private slots
// as tests. The slots ending in _data supply the rows for the test of the same name.
QTEST_MAIN(TestPictureOrganiser)
#include "test_picture_organiser.moc"
