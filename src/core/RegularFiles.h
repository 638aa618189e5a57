#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace parlara {

// Files the program reads or copies are opened without ever waiting: only a regular file (after
// links are followed) is read, and opening never blocks. A FIFO, a device or a link to one in a
// picture set, a recording or a draft would otherwise hold the window until some other program
// writes to it.

// A read-only descriptor of the regular file at the path (the caller closes it), its size in
// *size; -1 and the system's error number in *error otherwise (EINVAL: not a regular file).
int OpenRegularFile(const QString& path, int* error = nullptr, qint64* size = nullptr);

// The whole file when it is a regular file of at most maxBytes. False with the system's error
// number otherwise (EINVAL: not a regular file, EFBIG: larger than maxBytes).
bool ReadWholeRegularFile(const QString& path, qint64 maxBytes, QByteArray* contents,
                          int* error = nullptr);

// Copies a regular file into a new file (never over an existing one), every write checked, the
// copy's size compared with the source's and the data flushed to the disk. A failed copy leaves
// no file behind. False with the reason and the system's error number. `copied`, when given, hears
// the bytes copied so far after every piece and may stop the copy (ECANCELED) by answering false.
bool CopyRegularFile(const QString& from, const QString& to, QString* errorText = nullptr,
                     int* errorNumber = nullptr, const std::function<bool(qint64)>& copied = {});

// The system's text for an error number.
QString SystemErrorText(int error);

// A file system failure as the program's error reports number it: 53 "File not found",
// 70 "Permission denied" (also a read-only disk), 61 "Disk full", 58 "File already exists",
// 75 "Path/File access error" with the system's words for anything else.
struct NumberedError {
    int number = 0;
    QString description;
};
NumberedError NumberedFileError(int error);

}  // namespace parlara
