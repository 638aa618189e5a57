#include "recording/NamingWindow.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>
#include <algorithm>
#include <atomic>

#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/RecordingFolder.h"
#include "core/ShownText.h"
#include "platform/TaskBar.h"
#include "recording/NamingRules.h"
#include "sound/Capture.h"
#include "sound/Recovery.h"
#include "ui/PictureButton.h"

namespace parlara {

namespace {

constexpr const char* kUnit = "frmNameStory";

// Drops the refused characters, whether typed or pasted, and what would not fit as a file name.
class NameValidator : public QValidator {
  public:
    NameValidator(int maxBytes, QObject* parent) : QValidator(parent), maxBytes_(maxBytes) {}
    State validate(QString& input, int& pos) const override {
        const QString cleaned = FitRecordingName(CleanRecordingName(input), maxBytes_);
        if (cleaned != input) {
            pos = static_cast<int>(
                std::min(CleanRecordingName(input.left(pos)).size(), cleaned.size()));
            input = cleaned;
        }
        return Acceptable;
    }

  private:
    int maxBytes_;
};

}  // namespace

NamingWindow::NamingWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(kUnit);
    setWindowTitle(tr("Parlara"));
    setModal(true);
    setFixedSize(265, 169);
    // No close button: the only way on is saving.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    platform::KeepOutOfTaskBar(this);
    setStyleSheet(QString("QDialog#%1 { background: #FFFFC0; }").arg(kUnit));

    Label1 = new QLabel(tr("Give your recording a name"), this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(10, 12, 245, 30);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet("color: #2B3A55; font: bold 13pt 'Comic Sans MS';");

    txtStoryName = new QLineEdit(this);
    txtStoryName->setObjectName("txtStoryName");
    txtStoryName->setGeometry(20, 56, 225, 36);
    txtStoryName->setValidator(
        new NameValidator(RecordingNameByteLimit(opts().SavedSpeechFolder), txtStoryName));
    txtStoryName->setStyleSheet(
        "QLineEdit { background: white; border: 3px solid #2B3A55; border-radius: 8px;"
        " color: #2B3A55; font: bold 14pt 'Comic Sans MS'; padding: 0 6px; }");
    txtStoryName->installEventFilter(this);

    imgFinished = new PictureButton("imgFinished", "imgFinishedUP", "imgFinishedDOWN",
                                    tr("Save the recording"), this);
    imgFinished->move((265 - imgFinished->width()) / 2, 112);
    connect(imgFinished, &PictureButton::clicked, this, &NamingWindow::ConfirmRecordingName);
    txtStoryName->setFocus();
}

void NamingWindow::reject() {
    // Escape and the desktop's close do nothing: the recording must be saved.
}

bool NamingWindow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            ConfirmRecordingName();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void NamingWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        ConfirmRecordingName();
        return;
    }
    QDialog::keyPressEvent(e);
}

void NamingWindow::ConfirmRecordingName() {
    imgFinished->reset();
    if (saving_) return;  // one save at a time
    const QString name = CleanRecordingName(txtStoryName->text());
    if (name.trimmed().isEmpty()) return;  // spaces alone are no name
    DoSave(name);
}

bool NamingWindow::AgreesToReplace() {
    MyMessageBox(
        tr("Do you want to replace a recording?"),
        tr("The name you have chosen for you recording is already being used. Your current "
           "recording will replace it. Click Yes to go on saving, No to choose another name."),
        true, true, false, this);
    return app().MessageBoxResult == 0;
}

void NamingWindow::showSaving(bool shown) {
    saving_ = shown;
    //: Written to its folder (saved), not recorded: the recording has ended.
    Label1->setText(shown ? tr("Saving your recording...") : tr("Give your recording a name"));
    txtStoryName->setReadOnly(shown);
    imgFinished->setEnabled(!shown);
}

void NamingWindow::DoSave(const QString& name, bool replace) {
    // The save claims the name itself: the question comes when the name is found taken, also by
    // a pupil on another computer a moment ago, and nothing is replaced without a Yes. Every step
    // on the recordings folder runs on the worker, the window answering meanwhile.
    struct Attempt {
        SaveOutcome out;
        bool folderThere = true;
        QString lease;  // the lease taken again
    };
    auto attempt = std::make_shared<Attempt>();
    const QString folder = app().CurrentRecordingFolder, saved = opts().SavedSpeechFolder;
    const QString held = lease ? lease->letGo() : QString();
    worker_->post([attempt, folder, saved, name, replace, held, given = abandoned_] {
        if (!held.isEmpty()) RemoveRetrying(held);
        if (*given) return;  // kept elsewhere meanwhile: nothing here changes
        attempt->out = SaveRecordingUnderName(folder, saved, name, replace, given.get());
        if (attempt->out.ok) return;
        attempt->folderThere = IsFolder(folder);
        if (!held.isEmpty() && attempt->folderThere && !*given) {
            attempt->lease = MakeFolderLease(folder);
        }
    });
    showSaving(true);
    QPointer<NamingWindow> self(this);
    // Longer than a write: the claim may wait out another computer's claim of the name.
    const bool answered = worker_->drainLive(Capture::kShareStallMs + kBusyRetryMs);
    if (!self) return;
    showSaving(false);
    if (!answered) {
        // The share stopped answering: the recording stays on this computer, under this name, and
        // this save, should the share answer later, leaves it under its temporary name there.
        abandoned_->store(true);
        if (keepElsewhere) keepElsewhere(name, false);
        accept();
        return;
    }
    if (lease && !attempt->lease.isEmpty()) lease->adopt(attempt->lease);
    const SaveOutcome& out = attempt->out;
    if (out.taken) {
        if (AgreesToReplace()) DoSave(name, true);
        return;
    }
    if (!out.ok) {
        if (keepElsewhere && !attempt->folderThere) {
            keepElsewhere(name, true);
            accept();  // kept or not, there is nothing left here to name
            return;
        }
        showError(out.error.number, out.error.description, "DoSave", kUnit, true, this);
        if (++failures_ >= kAttemptsBeforeKeeping) keepUnderTemporaryName();
        return;
    }
    app().ChosenRecording = out.finalFolder;
    app().CurrentRecordingFolder = out.finalFolder + "/";
    savedWithSound_ = out.hasSound;
    if (out.hasSound && soundIncomplete_) {
        MyMessageBox(tr("Not all of your recording was saved"),
                     tr("Your pictures and what Parlara could save of your sound have been kept, "
                        "but not everything you said could be saved. Please tell your teacher."),
                     false, false, true, this);
    } else if (out.hasSound) {
        MyMessageBox(tr("You have finished recording!"),
                     tr("Your pictures and everything you said have been recorded. Now it is time "
                        "to play them back!"),
                     false, false, true, this);
    } else {
        MyMessageBox(tr("No sound was recorded"),
                     tr("Your pictures have been kept, but Parlara could not record any sound. "
                        "Please ask your teacher to check the microphone."),
                     false, false, true, this);
    }
    accept();
}

void NamingWindow::keepUnderTemporaryName() {
    // The name cannot be given (a folder that refuses renames): the recording stays complete
    // under its temporary name rather than keeping the pupil here.
    const QString folder = CleanPath(app().CurrentRecordingFolder + "/").chopped(1);
    app().ChosenRecording = folder;
    // Its sound is named after the folder, as in every recording: on the worker, as every step on
    // the recordings folder, so that a share that stops answering now never holds the window.
    auto hasSound = std::make_shared<std::atomic<bool>>(false);
    worker_->post([folder, hasSound] {
        NameSoundAfterFolder(folder);
        *hasSound = !RecordingSoundFile(folder).isEmpty();
    });
    showSaving(true);
    QPointer<NamingWindow> self(this);
    const bool answered = worker_->drainLive(Capture::kShareStallMs);
    if (!self) return;
    showSaving(false);
    // Unanswered, the sound keeps its stream's name until the share answers, and the next start
    // finds the recording as it finds any other.
    savedWithSound_ = answered && *hasSound;
    MyMessageBox(tr("Your recording is safe"),
                 tr("Parlara could not give your recording that name, so it has been kept as "
                    "\"%1\". Your teacher can give it a new name later.")
                     .arg(ShownText(RecordingName(folder))),
                 false, false, true, this);
    accept();
}

}  // namespace parlara
