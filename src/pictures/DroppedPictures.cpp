/*
 * Takes several picture files into a set in one go and words the outcome for the teacher.
 * AddDroppedPictures passes each file through a helper that checks, loads, frames if small and
 * saves it, and gives back an empty text for success or the reason for refusal. One file's failure
 * does not stop the rest. DroppedPicturesReport then turns the results into a single message;
 * nothing is shown from here.
 */
#include "pictures/DroppedPictures.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "core/ShownText.h"
#include "pictures/PictureSets.h"
#include "pictures/PictureShow.h"

namespace parlara {

namespace {

// Saves one picture; empty when it was written, else why not.
QString savedOrWhyNot(const QString& file, const QString& path, bool jpeg) {
    if (!DropAccepted(file)) {
        return QCoreApplication::translate(
            "DroppedPictures", "it is not a picture file Parlara can use (.bmp, .gif, .jpg).");
    }
    QString error;
    QImage picture = LoadWholePicture(file, &error);
    if (picture.isNull())
        return (error.isEmpty() ? QCoreApplication::translate("DroppedPictures",
                                                              "it cannot be read as a picture")
                                : error);
    if (NeedsFraming(picture.size())) picture = FramePicture(picture);
    if (jpeg) {
        const int report = SaveJpgPicture(picture, path, 100);
        // Only this bit counts as a failure. Other bits in the report are not passed on, and the
        // picture is listed as added.
        if (report & JpgSaveFileError) {
            return QCoreApplication::translate("DroppedPictures", "it could not be saved (%1).")
                .arg(JpgReportText(report).trimmed());
        }
    } else if (!SaveBmpPicture(picture, path, &error)) {
        return QCoreApplication::translate("DroppedPictures", "it could not be saved (%1).")
            .arg(error);
    }
    return {};
}

}  // namespace

QList<DroppedPicture> AddDroppedPictures(const QStringList& files, const QString& setFolder,
                                         bool jpeg) {
    QList<DroppedPicture> result;
    for (const QString& file : files) {
        DroppedPicture one{file, {}, {}};
        // Asked for again for each file, after the one before has been written, so two files
        // cannot get the same name. A file refused before saving uses up no name: the next one
        // gets it.
        const QString name = NextFreePicName(setFolder) + (jpeg ? ".jpg" : ".bmp");
        one.reason = savedOrWhyNot(file, setFolder + "/" + name, jpeg);
        if (one.reason.isEmpty()) one.saved = name;
        result << one;
    }
    return result;
}

QString DroppedPicturesReport(const QList<DroppedPicture>& pictures, const QString& setName) {
    QStringList added, refused;
    for (const DroppedPicture& p : pictures) {
        // Two files of the same name from different folders look alike here, since the path is
        // left out.
        const QString name = ShownText(QFileInfo(p.source).fileName());
        if (!p.saved.isEmpty()) {
            //: A picture file the teacher dragged in (%1) and the name it was saved under (%2).
            added << QCoreApplication::translate("DroppedPictures", "%1 as %2").arg(name, p.saved);
        } else {
            refused << name + ": " + p.reason;
        }
    }
    // No pictures added also takes the plural text, with 0 as the number. The set's name is put in
    // after %n is resolved, so a "%n" within it stays as it is.
    QString text =
        added.size() == 1
            ? QCoreApplication::translate("DroppedPictures", "1 picture was added to %1:")
                  .arg(setName)
            //: %n pictures (never 1: that has a text of its own) the teacher dragged into the
            //: picture set %1; the list of them follows.
            : QCoreApplication::translate(
                  "DroppedPictures", "%n pictures were added to %1:", nullptr, int(added.size()))
                  .arg(setName);
    if (!added.isEmpty()) text += '\n' + added.join('\n');
    if (!refused.isEmpty())
        text += "\n\n" + QCoreApplication::translate("DroppedPictures", "Not taken:") + '\n' +
                refused.join('\n');
    return text;
}

}  // namespace parlara
