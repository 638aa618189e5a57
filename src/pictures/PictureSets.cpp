/*
 * Finds, names, saves and moves the files of picture sets, which are plain folders on disk. No
 * state is kept between calls, so each answer holds only for the folder as it was at that moment.
 * Saving has two steps: the picture is encoded in memory, and only complete bytes go on to the
 * atomic write. Restoring hidden pictures runs each file through the same non-replacing move that
 * single files use, with the caller's draw supplying the numbers for clash names.
 */
#include "pictures/PictureSets.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <cerrno>

#include "core/Files.h"
#include "core/NameOrder.h"

namespace parlara {

namespace {

constexpr const char* kSetEnding = ".storypics";
// Enough fresh draws that a clash among 2000 numbers is all but impossible to miss.
constexpr int kClashAttempts = 200;

// An empty result is the only sign of failure, so callers test for that. A negative quality leaves
// the writer's own default in place, which is how the BMP path calls it.
QByteArray encode(const QImage& picture, const char* format, int quality, QString* error) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0) writer.setQuality(quality);
    if (!writer.write(picture)) {
        if (error) *error = writer.errorString();
        return {};
    }
    return bytes;
}

}  // namespace

QStringList PictureSetNames(const QStringList& folderPaths) {
    QStringList names;
    const qsizetype ending = qsizetype(qstrlen(kSetEnding));
    for (const QString& path : folderPaths) {
        if (!path.endsWith(QLatin1String(kSetEnding), Qt::CaseSensitive)) continue;
        // "/sets/Farm.storypics" is cut after its last "/" to "Farm.storypics" and then loses the
        // ten characters of the ending, leaving "Farm".
        names << path.mid(path.lastIndexOf('/') + 1).chopped(ending);
    }
    // Sorted only once the endings are gone, so the order is that of the names as shown.
    SortInLanguageOrder(names);
    return names;
}

QStringList SubFolders(const QString& folder) {
    QStringList paths;
    // QDir takes an empty path for the current directory, so without this return an unset folder
    // would list whatever the program was started in.
    if (folder.isEmpty()) return paths;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        paths << JoinPath(folder, name);
    }
    return paths;
}

// Both sides must be under their limit: 549 x 399 is framed, while 550 x 100 is not, although it
// is low.
bool NeedsFraming(QSize picture) {
    return picture.width() < 550 && picture.height() < 400;
}

QImage FramePicture(const QImage& picture) {
    QImage canvas(kFrameCanvas, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the fill has to come before the drawing. It also
    // gives the white that shows through transparent parts of the picture. A 101 x 50 picture then
    // lands at (249, 187), from 499 / 2 and 375 / 2.
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    // Left 300 - w/2, top 212.5 - h/2, in whole pixels towards the top-left.
    p.drawImage(QPoint((kFrameCanvas.width() - picture.width()) / 2,
                       (kFrameCanvas.height() - picture.height()) / 2),
                picture);
    return canvas;
}

QString NextFreePicName(const QString& setFolder) {
    // Either ending blocks a number: with 000000.bmp and 000010.jpg present the result is
    // "000020". The name is only proposed, not reserved, so a second call before anything is saved
    // gives the same one.
    for (qint64 n = 0;; n += 10) {
        const QString name = QString("%1").arg(n, 6, 10, QChar('0'));
        if (!ItemExists(CleanPath(setFolder + "/" + name + ".bmp")) &&
            !ItemExists(CleanPath(setFolder + "/" + name + ".jpg"))) {
            return name;
        }
    }
}

bool DropAccepted(const QString& path) {
    const QString lower = path.toLower();
    return lower.contains(".jpg") || lower.contains(".gif") || lower.contains(".bmp");
}

bool IsRefusedNameCharacter(QChar c) {
    return QStringLiteral("\\/:*?<>|,\"").contains(c);
}

// Characters are dropped, not replaced, so "a/b:c" becomes "abc". A name made up only of refused
// characters comes back empty, and the caller has to expect that.
QString CleanedName(const QString& name) {
    QString cleaned;
    for (QChar c : name) {
        if (!IsRefusedNameCharacter(c) && !c.isNull() && c.category() != QChar::Other_Control) {
            cleaned += c;
        }
    }
    return cleaned;
}

bool IsHiddenName(const QString& name) {
    return name.startsWith('.');
}

bool SaveBmpPicture(const QImage& picture, const QString& path, QString* error) {
    if (picture.isNull()) {
        if (error)
            *error = QCoreApplication::translate("PictureSets", "There is no picture to save.");
        return false;
    }
    const QByteArray bytes = encode(picture, "BMP", -1, error);
    if (bytes.isEmpty()) return false;
    return WriteFileAtomically(path, bytes, error);
}

int SaveJpgPicture(const QImage& picture, const QString& path, int quality) {
    int report = 0;
    if (picture.isNull()) report |= JpgEmptyPicture;
    if (quality < 0 || quality > 100) report |= JpgBadQuality;
    // Both arguments are checked before this return, so one call can report both problems: a null
    // picture at quality 101 gives 1 + 2 + 4 = 7. The save bit is part of every non-zero report.
    if (report != 0) return report | JpgSaveFileError;
    const QByteArray bytes = encode(picture, "JPG", quality, nullptr);
    if (bytes.isEmpty() || !WriteFileAtomically(path, bytes)) report |= JpgSaveFileError;
    return report;
}

QString JpgReportText(int bits) {
    QString report;
    if (bits & JpgEmptyPicture)
        report += QCoreApplication::translate("PictureSets", "Empty Picture") + "\r";
    if (bits & JpgBadQuality)
        report += QCoreApplication::translate("PictureSets", "Bad Quality %") + "\r";
    if (bits & JpgSaveFileError)
        report += QCoreApplication::translate("PictureSets", "Save File Error") + "\r";
    return report;
}

QString ClashName(const QString& name, int number) {
    // The name is filled in last, so a "%1" inside it is not taken for a place marker. It also
    // stays at the end and keeps its file ending: 7 and "cat.jpg" give "duplicate 7cat.jpg".
    return QString("duplicate %1%2").arg(number).arg(name);
}

// The rename itself is the test for a taken name. The file's own name is tried first, then up to
// 200 drawn ones. The error number means something only when the result is false: after a clash
// that a later draw resolves, it still holds EEXIST.
bool MoveWithoutReplacing(const QString& file, const QString& toFolder, const ClashDraw& draw,
                          QString* error, int* errorNumber) {
    const QString name = file.mid(file.lastIndexOf('/') + 1);
    QString target = CleanPath(toFolder + "/" + name);
    for (int attempt = 0;; ++attempt) {
        int number = 0;
        if (RenameNoReplace(file, target, error, &number)) return true;
        if (errorNumber) *errorNumber = number;
        // Only a taken name is worth another draw; any other refusal stays a refusal.
        if (number != EEXIST || attempt >= kClashAttempts) return false;
        // Built from the original name each time, not from the last target, so prefixes do not
        // pile up.
        target = CleanPath(toFolder + "/" + ClashName(name, draw()));
    }
}

QStringList RestoreHiddenPictures(const QString& setFolder, const ClashDraw& draw) {
    const QString hidden = CleanPath(setFolder + "/hidden");
    QStringList failed;
    QStringList tried;
    // A set without a hidden folder has nothing to restore, and the empty list reports that as
    // success.
    if (!ItemExists(hidden + "/")) return failed;
    // Only the set's own folder: the files a link leads to are none of the set's.
    if (IsSymLink(hidden))
        return {QCoreApplication::translate("PictureSets",
                                            "hidden: a link to another folder, not the set's own")};
    for (;;) {
        // Re-read each time; a file that could not move is passed over, so the loop ends.
        const QStringList names = QDir(hidden).entryList(QDir::Files | QDir::Hidden | QDir::System,
                                                         QDir::Name | QDir::IgnoreCase);
        QString next;
        for (const QString& name : names) {
            if (!tried.contains(name)) {
                next = name;
                break;
            }
        }
        if (next.isEmpty()) break;
        // Noted before the move, so no name is tried twice. If a.bmp is stuck and b.bmp is not,
        // the first pass fails on a.bmp, the second skips it and moves b.bmp, and the third finds
        // nothing new and ends.
        tried << next;
        QString reason;
        if (!MoveWithoutReplacing(CleanPath(hidden + "/" + next), setFolder, draw, &reason)) {
            failed << next + ": " + reason;
        }
    }
    return failed;
}

int DrawClashNumber() {
    // The bound is exclusive, so the draw gives 0 to 1999.
    return int(QRandomGenerator::global()->bounded(2000));
}

}  // namespace parlara
