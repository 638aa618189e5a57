// The typing half of the transcription window: the box, the keys, save, print, copy, finish and
// the draft.
#include <QCoreApplication>
#include <QPointer>
#include <QPrinter>
#include <QTextEdit>

#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Globals.h"
#include "core/RecordingFolder.h"
#include "playback/AccentKeys.h"
#include "playback/TranscriptionWindow.h"
#include "playback/TypingOutput.h"
#include "ui/ImageStore.h"
#include "ui/PictureButton.h"

namespace parlara {

namespace {

// Colours of the options file are 0x00BBGGRR.
QColor fromOptionColour(qint32 value) {
    // Red is in the lowest byte: 0x00C0C0FF gives red 255, green 192 and blue 192. The top byte is
    // ignored.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

}  // namespace

void TranscriptionWindow::buildTypingControls() {
    txtTypeMe = new QTextEdit(this);
    txtTypeMe->setObjectName("txtTypeMe");
    txtTypeMe->setGeometry(21, 278, 755, 163);
    txtTypeMe->setToolTip(tr("Type your story here"));
    txtTypeMe->setAccessibleName(tr("Type your story here"));
    // Pasted text takes the box's own font and colours.
    txtTypeMe->setAcceptRichText(false);
    txtTypeMe->hide();
    // Changes made while the window is still being set up may arrive here too; textChanged ignores
    // them as long as Recording is empty.
    connect(txtTypeMe, &QTextEdit::textChanged, this, &TranscriptionWindow::textChanged);

    lblDraftNote = new QLabel(this);
    lblDraftNote->setObjectName("lblDraftNote");
    // Fits between its neighbours: the typing box ends at 278 + 163 = 441, the note takes 442 to
    // 461, and the letter keys begin at 462.
    lblDraftNote->setGeometry(21, 442, 755, 19);
    lblDraftNote->setStyleSheet("color: #2B3A55; font: bold 10pt 'Comic Sans MS';");
    lblDraftNote->hide();

    keys = new AccentKeys(this);
    keys->move(21, 462);
    keys->setTarget(txtTypeMe);

    // Made before the three buttons so that it lies beneath them; made later, it would cover them.
    shapeButtonBack = new QLabel(this);
    shapeButtonBack->setObjectName("shapeButtonBack");
    shapeButtonBack->setPixmap(Graphics().picture("imgButtonBackdrop"));
    shapeButtonBack->setGeometry(
        QRect(QPoint(331, 549), ImageStore::pictureSize("imgButtonBackdrop")));
    shapeButtonBack->hide();
    imgSave = hiddenButton("imgSave", "imgSaveUP", "imgSaveDOWN", tr("Save what you have typed"),
                           {339, 557});
    imgPrint = hiddenButton("imgPrint", "imgPrintUP", "imgPrintDOWN",
                            tr("Print out what you have typed"), {483, 557});
    imgCopy = hiddenButton("imgCopy", "imgCopyUp", "imgCopyDOWN",
                           tr("Copy your typing to the clipboard"), {627, 557});
    imgFinished = hiddenButton("imgFinished", "imgFinishedUP", "imgFinishedDOWN",
                               tr("Go back to the menu"), {681, 8});
    connect(imgSave, &PictureButton::clicked, this, &TranscriptionWindow::SaveTyping);
    connect(imgPrint, &PictureButton::clicked, this, &TranscriptionWindow::PrintTyping);
    connect(imgCopy, &PictureButton::clicked, this, &TranscriptionWindow::CopyTyping);
    connect(imgFinished, &PictureButton::clicked, this, &TranscriptionWindow::FinishTyping);
}

void TranscriptionWindow::SetUpTypingBox() {
    const Options& o = opts();
    QFont font(o.TypeFontName);
    // QFont accepts only point sizes above 0, so an option of 0 or less falls back to 14.
    font.setPointSize(o.TypeFontSize > 0 ? o.TypeFontSize : 14);
    txtTypeMe->setFont(font);
    txtTypeMe->document()->setDefaultFont(font);
    const QColor text = fromOptionColour(o.TypeFontColour);
    const QColor back = fromOptionColour(o.TypeBackColour);
    txtTypeMe->setStyleSheet(QString("QTextEdit { background: %1; color: %2; border: 3px solid "
                                     "#2B3A55; border-radius: 8px; padding: 4px; }")
                                 .arg(back.name(), text.name()));
    txtTypeMe->setTextColor(text);
}

void TranscriptionWindow::SaveTyping() {
    const QString text = PlainTyping(*txtTypeMe->document());
    // The prefix is needed because inside the class the plain name means this method, which would
    // call itself. Any outcome but Saved leaves the draft and savedText_ as they were.
    if (parlara::SaveTyping(text, this) == SaveOutcome::Saved) {
        savedText_ = text;
        // A pending timer would write the draft again after it was cleared.
        draftTimer_.stop();
        drafts::Clear(Recording);
    }
}

void TranscriptionWindow::PrintTyping() {
    // Clicks that came while the page was being sent find the button inactive and are dropped.
    if (!imgPrint->isEnabled()) return;
    imgPrint->setEnabled(false);
    imgPrint->setHeld(true);
    const QString printer = DefaultPrinterName();
    bool sent = false;
    if (!printer.isEmpty()) {
        QPrinter page(QPrinter::HighResolution);
        page.setPrinterName(printer);
        sent = parlara::PrintTyping(*txtTypeMe, RecordingName(Recording), page);
    }
    const QPointer<TranscriptionWindow> self(this);
    // Clicks made during printing are handled here, while the button is still disabled; enabling
    // it first would let them print the page again. The window may be closed by these events,
    // hence the check after them.
    QCoreApplication::processEvents();
    if (!self) return;
    imgPrint->setHeld(false);
    imgPrint->setEnabled(true);
    MyMessageBox(tr("Printing"), PrintNotice(printer, sent), false, false, true, this);
}

void TranscriptionWindow::CopyTyping() {
    parlara::CopyTyping(PlainTyping(*txtTypeMe->document()));
}

void TranscriptionWindow::FinishTyping() {
    // While Play waits for the sound to start, Playing() can still be false, so the wait is asked
    // about separately.
    if (Playing() || startWaiting_) StopAction();
    const int answer = MyMessageBox(tr("Have you saved your work?"),
                                    tr("Click Yes if you have and you want to go to the menu "
                                       "screen. Click No to go back and save your work."),
                                    true, true, false, this);
    // An answer of 1 keeps the pupil in the window with the typing untouched, though the sound
    // stays stopped.
    if (answer == 1) return;
    // Only typing saved as it stands may go; anything else waits in the draft for next time.
    const QString text = PlainTyping(*txtTypeMe->document());
    // savedText_ has no value until a save succeeds. A pupil who saved "abc" and went on to "abcd"
    // no longer matches it, so the draft is kept.
    if (savedText_ && *savedText_ == text) {
        drafts::Clear(Recording);
    } else {
        KeepDraft();
    }
    leaveToMenu();
}

void TranscriptionWindow::textChanged() {
    if (Recording.isEmpty()) return;
    draftTimer_.start();
}

void TranscriptionWindow::KeepDraft() {
    // FinishTyping and closeEvent call this directly too; stopping the timer saves a second write
    // of the same text.
    draftTimer_.stop();
    if (Recording.isEmpty()) return;
    drafts::Keep(Recording, PlainTyping(*txtTypeMe->document()));
}

void TranscriptionWindow::putBackDraft() {
    // Typing already in the box wins over the draft, which would otherwise be mixed into it.
    if (!txtTypeMe->document()->isEmpty()) return;
    const auto draft = drafts::Load(Recording);
    if (!draft) return;
    TypeIntoBox(txtTypeMe, *draft);
    // Filling the box counts as a change and starts the timer, but this text is what the draft
    // already holds.
    draftTimer_.stop();
    lblDraftNote->setText(tr("Your typing from last time is back, so you can carry on."));
    lblDraftNote->show();
}

}  // namespace parlara
