#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

namespace parlara {

// Plain operations of the picture set organiser, kept apart from its window so they can be tested
// directly. Folders use "/" and carry no trailing "/".

// The canvas small new pictures are framed on, and the picture area of the organiser.
inline constexpr QSize kFrameCanvas{600, 425};

// The set names among the given sub-folder paths: those ending in ".storypics" exactly (lower
// case), shown without that ending, in the desktop language's alphabetical order.
QStringList PictureSetNames(const QStringList& folderPaths);
// The sub-folders of the picture sets folder as full paths, in ascending name order.
QStringList SubFolders(const QString& folder);

// A small new picture (under 550 wide and under 400 high) is framed rather than enlarged.
bool NeedsFraming(QSize picture);
// The picture drawn at its own size in the middle of a white 600 x 425 canvas.
QImage FramePicture(const QImage& picture);

// The first proposal "000000", "000010", ... (six digits at least) for which neither
// "<name>.bmp" nor "<name>.jpg" exists in the folder. Counting goes on past 032760 rather than
// wrapping, so a free name is always proposed.
QString NextFreePicName(const QString& setFolder);

// Whether a dropped file's path names a picture the organiser takes: its lower-cased full path
// contains ".jpg", ".gif" or ".bmp" anywhere.
bool DropAccepted(const QString& path);

// The characters a picture or set name may not hold: they would put the file elsewhere.
bool IsRefusedNameCharacter(QChar c);
// The name with every refused character (and control character) taken out.
QString CleanedName(const QString& name);
// A name beginning with "." makes a hidden file or folder, which no list of the program shows.
bool IsHiddenName(const QString& name);

// Writes the picture as a Windows bitmap, replacing the file atomically. False with a reason.
bool SaveBmpPicture(const QImage& picture, const QString& path, QString* error = nullptr);
// Report bits of SaveJpgPicture.
enum JpgReport { JpgEmptyPicture = 1, JpgBadQuality = 2, JpgSaveFileError = 4 };
// Writes the picture as JPEG at the quality (0 to 100); 0 when written, else JpgReport bits.
int SaveJpgPicture(const QImage& picture, const QString& path, int quality = 100);
// The lines of the report for the given bits ("Empty Picture", "Bad Quality %",
// "Save File Error"), each followed by a carriage return.
QString JpgReportText(int bits);

// Draws the clash prefix number, 0 to 1999.
using ClashDraw = std::function<int()>;
// "duplicate <n>" directly followed by the name.
QString ClashName(const QString& name, int number);

// Moves the file into the folder under its own name, or under a clash name when that is taken.
// Never replaces a file: a taken clash name is drawn again. False with a reason and error number.
bool MoveWithoutReplacing(const QString& file, const QString& toFolder, const ClashDraw& draw,
                          QString* error = nullptr, int* errorNumber = nullptr);

// Moves every file of the set's "hidden" folder back into the set. A file that cannot be moved
// stays hidden and is named in the returned list ("name: reason"); the others still move.
QStringList RestoreHiddenPictures(const QString& setFolder, const ClashDraw& draw);

// The random draw of the program's generator.
int DrawClashNumber();

}  // namespace parlara
