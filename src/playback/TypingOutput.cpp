/*
 * Turns what was typed into plain text, a saved file, a printed page or clipboard contents, and
 * words the notice about a print. Saving runs in a fixed order: choose a name, add an ending, ask
 * about replacing, check the folder, convert the text to bytes, write; each step can end the save
 * with its own outcome. Printing takes the box itself instead of plain text, because it needs the
 * selection and the formatting. Nothing is remembered between calls.
 */
#include "playback/TypingOutput.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/ShownText.h"

namespace parlara {

QString PlainTyping(const QTextDocument& document) {
    QString text = document.toRawText();
    // Raw text parts paragraphs with U+2029 and marks a line break inside a paragraph with U+2028;
    // both become "\n".
    text.replace(QChar::ParagraphSeparator, '\n');
    text.replace(QChar::LineSeparator, '\n');
    // Frame markers of the document's own structure are not text.
    text.remove(QChar(0xFDD0));
    text.remove(QChar(0xFDD1));
    return text;
}

QByteArray TypingFileBytes(const QString& text) {
    QString lines = text;
    // The order matters: pairs shrink to "\n" first, or the lone "\r" step would turn one break
    // into two. "a\r\nb\rc" becomes "a\nb\nc", then "a\r\nb\r\nc" with the final CR LF after it.
    // Empty text still gives those two bytes.
    lines.replace("\r\n", "\n");
    lines.replace('\r', '\n');
    lines.replace('\n', "\r\n");
    return (lines + "\r\n").toUtf8();
}

QString WithTextEnding(const QString& path) {
    // Whatever follows the last dot counts as an ending: "essay" becomes "essay.txt", while
    // "essay.doc" and "my.story" stay as they are.
    return QFileInfo(path).suffix().isEmpty() ? path + ".txt" : path;
}

SaveOutcome SaveTyping(const QString& text, QWidget* parent, QString* savedPath) {
    const QString chosen = dialogs().getSaveFileName(
        parent, QCoreApplication::translate("TypingOutput", "Save your typing"),
        opts().SavedSpeechFolder,
        QCoreApplication::translate("TypingOutput", "Plain Text File (.txt) (*.txt)"));
    if (chosen.isEmpty()) return SaveOutcome::Cancelled;
    const QString path = WithTextEnding(chosen);
    // The dialog asked about the name typed; a file under the name with its ending is the
    // pupil's too.
    if (path != chosen && QFileInfo::exists(path) &&
        dialogs().messageBox(parent,
                             QCoreApplication::translate("TypingOutput", "Save your typing"),
                             QCoreApplication::translate("TypingOutput",
                                                         "%1 already exists.\nDo you want to "
                                                         "replace it?")
                                 .arg(ShownText(path)),
                             MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes) {
        return SaveOutcome::Cancelled;
    }
    if (!OkToWrite(path, false, parent)) return SaveOutcome::Refused;
    QString error;
    if (!WriteFileAtomically(path, TypingFileBytes(text), &error)) {
        showWarning(QCoreApplication::translate("TypingOutput", "Save your typing"),
                    QCoreApplication::translate(
                        "TypingOutput",
                        "Your typing could not be saved in\n%1\n(%2).\nIt is still here: please "
                        "try another name or folder.")
                        .arg(ShownText(path), ShownText(error)),
                    parent);
        return SaveOutcome::Failed;
    }
    // Set only on success, and with the ending that was added, so it can differ from the name
    // chosen in the dialog.
    if (savedPath) *savedPath = path;
    return SaveOutcome::Saved;
}

bool PrintTyping(const QTextEdit& box, const QString& heading, QPrinter& printer) {
    if (!printer.isValid()) return false;
    const QTextCursor selection = box.textCursor();
    const QTextDocumentFragment body =
        selection.hasSelection() ? selection.selection() : QTextDocumentFragment(box.document());
    // The page is built in a document of its own, so the heading and the recolouring below never
    // reach the box.
    QTextDocument page;
    const QFont font = box.document()->defaultFont();
    page.setDefaultFont(font);

    QTextCursor out(&page);
    QTextCharFormat title;
    QFont titleFont = font;
    titleFont.setBold(true);
    // The point size is -1 for a font sized in pixels, hence the fixed sizes. A 10 point box font
    // gives a 14 point heading with a margin of 10 below it.
    titleFont.setPointSizeF(font.pointSizeF() > 0 ? font.pointSizeF() * 1.4 : 18);
    title.setFont(titleFont);
    QTextBlockFormat titleBlock;
    titleBlock.setBottomMargin(font.pointSizeF() > 0 ? font.pointSizeF() : 12);
    out.setBlockFormat(titleBlock);
    out.insertText(heading, title);
    // Fresh formats, so that the body does not start with the heading's bold font and margin.
    out.insertBlock(QTextBlockFormat(), QTextCharFormat());
    const int bodyStart = out.position();
    out.insertFragment(body);

    // The box's colours are for the screen: white writing on a dark box would vanish on paper.
    QList<QPair<int, int>> tooLight;
    // The ranges are collected first and recoloured afterwards, since a format change can split or
    // join the fragments being walked. The positions stay right because recolouring alters no
    // text. Starting at the body leaves the heading out.
    for (QTextBlock b = page.findBlock(bodyStart); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat format = f.charFormat();
            // Text without a colour of its own is passed over. White has lightness 1.0 and is
            // caught; pure red has 0.5 and keeps its colour.
            if (format.hasProperty(QTextFormat::ForegroundBrush) &&
                format.foreground().color().lightnessF() > 0.8) {
                tooLight.append({f.position(), f.position() + f.length()});
            }
        }
    }
    QTextCharFormat black;
    black.setForeground(Qt::black);
    for (const auto& [from, to] : tooLight) {
        QTextCursor piece(&page);
        piece.setPosition(from);
        piece.setPosition(to, QTextCursor::KeepAnchor);
        // Merging changes the text colour alone; font, size and bold stay as typed.
        piece.mergeCharFormat(black);
    }
    printer.setDocName(heading);
    page.print(&printer);
    return printer.printerState() != QPrinter::Error;
}

QString DefaultPrinterName() {
    const QString chosen = QPrinterInfo::defaultPrinterName();
    if (!chosen.isEmpty()) return chosen;
    // With no printers at all, value(0) gives an empty name instead of failing, and PrintNotice
    // reads that as no printer.
    return QPrinterInfo::availablePrinterNames().value(0);
}

QString PrintNotice(const QString& printer, bool sent) {
    // Checked before the result: without a printer name, neither of the other messages would make
    // sense.
    if (printer.isEmpty()) {
        return QCoreApplication::translate(
            "TypingOutput", "There is no printer to print on. Please ask your teacher.");
    }
    if (!sent) {
        return QCoreApplication::translate(
                   "TypingOutput",
                   "Your typing could not be sent to the printer %1. Please ask your teacher.")
            .arg(printer);
    }
    return QCoreApplication::translate("TypingOutput", "Your typing was sent to the printer %1.")
        .arg(printer);
}

void CopyTyping(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

}  // namespace parlara
