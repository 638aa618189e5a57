#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "playback/TypingDrafts.h"

class QPrinter;
class QTextDocument;
class QTextEdit;
class QWidget;

namespace parlara {

// What the pupil typed, as plain text: line breaks as "\n", every character kept (the box's own
// plain text would turn non-breaking spaces into spaces).
QString PlainTyping(const QTextDocument& document);

// The bytes of a saved typing file: the text in the system's encoding (UTF-8), CR LF line ends,
// and a final CR LF.
QByteArray TypingFileBytes(const QString& text);

// The name with the save filter's ".txt" when it has no ending of its own.
QString WithTextEnding(const QString& path);

enum class SaveOutcome { Saved, Cancelled, Refused, Failed };
// The save dialog "Save your typing" in the saved speech folder, ".txt" added to a name without
// an ending (a file of that name replaced only after a Yes), the folder check with its
// messages, then the file (replaced atomically; a failed write is reported, the old file stays).
SaveOutcome SaveTyping(const QString& text, QWidget* parent = nullptr,
                       QString* savedPath = nullptr);

// Prints the selection of the box, or all of it when nothing is selected, under the heading, in
// the box's fonts and colours (a text colour too light for paper prints black). False when there
// is nothing to print on or the printer refused the page.
bool PrintTyping(const QTextEdit& box, const QString& heading, QPrinter& printer);

// The printer that printing uses: the default one, else the first there is; empty when there
// is none.
QString DefaultPrinterName();
// The one line that tells the pupil what became of a print on that printer.
QString PrintNotice(const QString& printer, bool sent);

// Replaces the clipboard's contents by the text (also an empty one).
void CopyTyping(const QString& text);

}  // namespace parlara
