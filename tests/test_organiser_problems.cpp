// The organiser when the picture set cannot be changed or is gone: the real reason is said, and
// nothing is made again behind the teacher's back.
#include <unistd.h>

#include <QApplication>
#include <QListWidget>
#include <QProcess>
#include <QtTest>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "organiser/PictureOrganiser.h"
#include "support/SmallDisk.h"
#include "support/TestEnv.h"
#include "support/Unprivileged.h"
#include "support/Windows.h"
#include "ui/PictureButton.h"

using namespace parlara;

namespace {

void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
}

void makeSet(const QString& folder, const QStringList& pictures) {
    QDir().mkpath(folder);
    for (const QString& name : pictures) {
        QImage image(120, 90, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(folder + "/" + name, "JPG"));
    }
}

PictureOrganiser* openOn(const QString& set) {
    auto* w = new PictureOrganiser;
    w->show();
    const auto items = w->lstCurrentStoryPicFolders->findItems(set, Qt::MatchExactly);
    if (items.isEmpty()) return w;
    QTest::mouseClick(w->lstCurrentStoryPicFolders->viewport(), Qt::LeftButton, {},
                      w->lstCurrentStoryPicFolders->visualItemRect(items.first()).center());
    return w;
}

const char* const kRefused =
    "Error 70 (Permission denied) in procedure DeletePic of Form "
    "frmBrowsPics";

}  // namespace

class TestOrganiserProblems : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempAppFolder> dir;

  private slots:
    void init() {
        dir = std::make_unique<test::TempAppFolder>();
        app().AdminFolder = dir->path();
        opts().PictureSetsFolder = dir->file("parlara picture sets");
    }
    void cleanup() {
        test::closeAllWindows();
        dir.reset();
    }

    // A set whose folder cannot be written: Delete says why, and moves nothing.
    void readOnlyFolder() {
        const QString set = opts().PictureSetsFolder + "/Park.storypics";
        makeSet(set, {"a.jpg", "b.jpg"});
        for (const QString& f : {dir->path(), opts().PictureSetsFolder}) test::openToAll(f);
        test::makeReadOnly(set);
        ScopedDialogs d;
        PictureOrganiser* w = openOn("Park");
        d->shown.clear();  // ("nopictures.gif" is not there: said when the set is chosen)
        // Where permissions apply: as a pupil's or teacher's own account would meet them.
        const int result = test::runUnprivileged([&] {
            click(w->imgDeletePic);
            return d->texts() == QStringList{kRefused} ? 0 : 1;
        });
        QCOMPARE(result, 0);
        QCOMPARE(test::entries(set), (QStringList{"a.jpg", "b.jpg"}));
    }

    void readOnlyDisk() {
        test::SmallDisk disk;
        PARLARA_REQUIRE_SMALL_DISK(disk);
        opts().PictureSetsFolder = disk.path();
        makeSet(disk.path() + "/Park.storypics", {"a.jpg", "b.jpg"});
        QCOMPARE(QProcess::execute("mount", {"-o", "remount,ro", disk.path()}), 0);
        ScopedDialogs d;
        PictureOrganiser* w = openOn("Park");
        d->shown.clear();
        click(w->imgDeletePic);
        QCOMPARE(d->texts(), QStringList{kRefused});
        QCOMPARE(w->lblPicNumber->text(), QString("Picture 1 of 2"));
    }

    // The set is removed (in the file manager, from another computer) while it is browsed:
    // Delete and Restore say it is gone, read the list again, and make nothing.
    void setRemovedWhileBrowsing_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Delete") << "imgDeletePic";
        QTest::newRow("Restore") << "imgRestorePics";
    }
    void setRemovedWhileBrowsing() {
        QFETCH(QString, button);
        const QString sets = opts().PictureSetsFolder;
        makeSet(sets + "/Park.storypics", {"a.jpg", "b.jpg"});
        makeSet(sets + "/Zoo.storypics", {"z.jpg"});
        ScopedDialogs d;
        PictureOrganiser* w = openOn("Park");
        QVERIFY(w->SetChosen);
        d->shown.clear();
        QVERIFY(QDir(sets + "/Park.storypics").removeRecursively());
        click(w->findChild<PictureButton*>(button));
        QCOMPARE(d->titles(), QStringList{"Parlara picture set problem"});
        QCOMPARE(d->texts(), QStringList{"The picture set Park is no longer in " + sets +
                                         ". It may have been moved or deleted. The list of "
                                         "picture sets has been read again."});
        QVERIFY(!QFileInfo::exists(sets + "/Park.storypics"));
        QCOMPARE(w->lstCurrentStoryPicFolders->count(), 1);
        QCOMPARE(w->lstCurrentStoryPicFolders->item(0)->text(), QString("Zoo"));
        QVERIFY(!w->SetChosen);
        QCOMPARE(w->lblCurrentPicSet->text(), QString("nothing"));
        QVERIFY(!w->imgMainPic->isVisible());
        // Another button now asks for a set first, as at the start.
        d->shown.clear();
        click(w->imgDeletePic);
        QCOMPARE(d->titles(), QStringList{"Browsing Problem"});
    }
};

QTEST_MAIN(TestOrganiserProblems)
#include "test_organiser_problems.moc"
