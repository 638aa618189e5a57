#pragma once

#include <QString>
#include <QStringList>

namespace parlara {

// Text taken from a file (its contents or its name) as a message may quote it: control
// characters, direction overrides and marks, zero-width and other invisible format characters
// are written out visibly as "<U+202E>", so that they can neither reverse nor hide any part of
// the message. Everything else, accented letters and other scripts included, stays as it is.
QString ShownText(const QString& text);
// Several such texts, one a line.
QString ShownLines(const QStringList& texts);

}  // namespace parlara
