#pragma once

#include <QByteArray>
#include <QString>

#include "core/Globals.h"

namespace parlara {

// A failure while reading the options file, numbered as the error messages show it.
struct ReadError {
    int number = 0;  // 0 = none
    QString description;
    int line = 0;
};

// Reads lines 1 to 27 of an options file into `out`, in order. Fields read before a failure keep
// their new values. When `documentsFolder` is not null and line 21 says yes, it replaces the
// saved speech folder of line 20.
ReadError ParseOptions(const QByteArray& file, Options& out, const QString* documentsFolder);
// Why the options cannot be stored so that they read back the same (a text holding a line
// break); empty when they can.
QString UnstorableOptionsText(const Options& options);
// The 29 lines of the options file, each ending in CR LF. A text value is read back to the last
// double quote of its line, so quotes inside it are kept.
QByteArray SerializeOptions(const Options& options);

// The pointer file: one quoted line. An empty result means it yielded no value.
QString ParsePointerFile(const QByteArray& file);
QByteArray SerializePointerFile(const QString& adminFolder);

}  // namespace parlara
