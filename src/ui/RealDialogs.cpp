/*
 * Shows the program's message boxes and its file, font, colour and printer choosers as Qt dialogs
 * behind the DialogSeam interface. Callers reach them through dialogs(), which gives the seam
 * installed with setDialogs or, when there is none, one RealDialogs object kept for the run. The
 * message boxes and choosers block until they are answered, and Qt's result is then turned into
 * the seam's own kind of answer. copyProgress works differently: its note stays on screen between
 * calls until an empty text takes it away.
 */
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QRegularExpression>
#include <memory>

#include "core/Admin.h"
#include "core/Dialogs.h"
#include "ui/BoxInWindow.h"
#include "ui/OwnMessageBox.h"
#include "ui/WindowFrames.h"

namespace parlara {

namespace {

// Exclamation becomes Qt's Warning. A value outside the four named cases gives a box without an
// icon.
QMessageBox::Icon toQt(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Information:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

class RealDialogs : public DialogSeam {
  public:
    // The first text makes the note and later ones only change its label, so the parent counts
    // only on the call that creates it. An empty text destroys the note, and the next text starts
    // a new one.
    void copyProgress(QWidget* parent, const QString& text) override {
        if (text.isEmpty()) {
            copyNote_.reset();
            return;
        }
        if (!copyNote_) {
            // The range 0 to 0 gives a busy bar without a percentage, and the null button text
            // leaves out the Cancel button: the note can report the copying but not stop it.
            copyNote_ = std::make_unique<QProgressDialog>(text, QString(), 0, 0, parent);
            copyNote_->setWindowTitle(QCoreApplication::translate("Files", "Parlara"));
            copyNote_->setMinimumDuration(0);
            copyNote_->show();
        }
        copyNote_->setLabelText(text);
    }

    MsgAnswer messageBox(QWidget* parent, const QString& title, const QString& text, MsgIcon icon,
                         MsgButtons buttons) override {
        // The program is ending: nobody is there to answer (a chain of start-up questions would
        // otherwise keep it alive).
        if (ProgramIsEnding()) return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
        QMessageBox box(toQt(icon), title, text, QMessageBox::NoButton, parent);
        switch (buttons) {
            case MsgButtons::Ok:
                box.setStandardButtons(QMessageBox::Ok);
                break;
            case MsgButtons::OkCancel:
                box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
                break;
            case MsgButtons::YesNo:
                box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
                break;
            case MsgButtons::YesNoCancel:
                box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
                break;
            case MsgButtons::RetryCancel:
                box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
                break;
        }
        switch (ExecBox(&box, parent)) {
            case QMessageBox::Yes:
                return MsgAnswer::Yes;
            case QMessageBox::No:
                return MsgAnswer::No;
            case QMessageBox::Cancel:
                return MsgAnswer::Cancel;
            case QMessageBox::Retry:
                return MsgAnswer::Retry;
            default:
                return MsgAnswer::Ok;
        }
    }

    int myMessageBox(QWidget* parent, const QString& title, const QString& message, bool showYes,
                     bool showNo, bool showOK) override;

    // Once the program is ending the dialog is never shown and the caller gets Rejected at once,
    // so callers must treat that as a cancel. The dialog remains the caller's to destroy.
    int execDialog(QDialog* dialog) override {
        if (ProgramIsEnding()) return int(QDialog::Rejected);
        return ExecBox(dialog, dialog->parentWidget());
    }

    QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override {
        return QFileDialog::getOpenFileName(BoxOwner(parent), caption, dir, filter);
    }
    QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override {
        // As desktop programs do: a name without an ending gets the filter's, and the
        // question whether to replace a file asks about the name with it.
        QFileDialog dialog(BoxOwner(parent), caption, dir, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Matches a filter that ends in exactly one pattern: "Videos (*.mp4)" captures "mp4", so
        // the typed name "trip" becomes "trip.mp4". A filter such as "(*.a *.b)" does not match,
        // and the name then stays as typed.
        static const QRegularExpression single(QStringLiteral("\\(\\*\\.(\\w+)\\)\\s*$"));
        if (const auto m = single.match(filter); m.hasMatch()) {
            dialog.setDefaultSuffix(m.captured(1));
        }
        // Cancelling gives an empty string, which callers take as no choice.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
        return dialog.selectedFiles().first();
    }
    QString getExistingDirectory(QWidget* parent, const QString& caption,
                                 const QString& dir) override {
        return QFileDialog::getExistingDirectory(BoxOwner(parent), caption, dir);
    }
    std::optional<QFont> getFont(QWidget* parent, const QFont& initial) override {
        bool ok = false;
        QFont f = QFontDialog::getFont(&ok, initial, BoxOwner(parent));
        // The flag is needed because Qt returns a font after Cancel too; the font alone would not
        // show whether one was chosen.
        if (!ok) return std::nullopt;
        return f;
    }
    std::optional<QColor> getColor(QWidget* parent, const QColor& initial) override {
        QColor c = QColorDialog::getColor(initial, BoxOwner(parent));
        // Qt reports a cancelled colour dialog as an invalid colour.
        if (!c.isValid()) return std::nullopt;
        return c;
    }
    // The choice is written into the caller's printer, so after true that same object is ready to
    // print with.
    bool choosePrinter(QWidget* parent, QPrinter* printer) override {
        QPrintDialog d(printer, parent);
        return ExecBox(&d, parent) == QDialog::Accepted;
    }

  private:
    // Null while no copying note is open; copyProgress tests this to tell the first text from
    // later ones.
    std::unique_ptr<QProgressDialog> copyNote_;
};

int RealDialogs::myMessageBox(QWidget* parent, const QString& title, const QString& message,
                              bool showYes, bool showNo, bool showOK) {
    if (ProgramIsEnding()) return -1;  // unanswered
    return ShowOwnMessageBox(parent, title, message, showYes, showNo, showOK);
}

// Null means that the real dialogs are used.
DialogSeam* installed = nullptr;

}  // namespace

DialogSeam& dialogs() {
    static RealDialogs real;
    return installed ? *installed : real;
}

// Only the pointer is kept, so the seam must outlive its use here; passing nullptr brings the real
// dialogs back.
void setDialogs(DialogSeam* seam) {
    installed = seam;
}

}  // namespace parlara
