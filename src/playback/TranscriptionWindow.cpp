#include "playback/TranscriptionWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QTextEdit>

#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/RecordingFolder.h"
#include "pictures/PictureShow.h"
#include "platform/TaskBar.h"
#include "playback/AccentKeys.h"
#include "playback/RecordingPicker.h"
#include "playback/VolumePanel.h"
#include "ui/ImageStore.h"
#include "ui/OwnMessageBox.h"
#include "ui/PictureButton.h"

namespace parlara {

namespace {

constexpr const char* kUnit = "frmTypeIt";
constexpr const char* kProblemTitle = "Problem with your recording...";
// The colour that covers the background while the picker shows (&H00C0C0FF&).
const QColor kPickerColour(0xFF, 0xC0, 0xC0);

PickerLook pickerLook() {
    PickerLook look;
    look.unit = kUnit;
    look.procedure = "UpDateStoryList";
    look.errorPrefix = "Had a problem with that recording, please choose another. ";
    look.headingName = "Label2";
    look.heading = "Choose a story to type";
    look.background = kPickerColour;
    look.picture = Graphics().picture("imgPicBoxBG");
    look.panelTip = "Chose the story you want to type out";
    look.listTip = "Chose the story you want to type out";
    look.okTip = "Click to start typing your story";
    look.backTip = "Click to go back to the menu";
    // The list takes the player's keys, so it shows the player's key hints.
    look.keyHints = true;
    return look;
}

}  // namespace

PictureButton* TranscriptionWindow::hiddenButton(const char* name, const char* up, const char* down,
                                                 const QString& tip, QPoint at) {
    auto* b = new PictureButton(name, up, down, tip, this);
    b->setToolTip(tip);
    b->move(at);
    b->hide();
    return b;
}

TranscriptionWindow::TranscriptionWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      MMControlPlayOnly(new MediaPlayer(this)),
      transport_(*MMControlPlayOnly) {
    setObjectName(kUnit);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(798, 598);
    const Options& o = opts();
    setWindowTitle(PupilWindowHasCaption(o) ? Title : "");
    if (!PupilWindowHasCaption(o)) setWindowFlag(Qt::FramelessWindowHint);
    // A plain window keeps the program running with the menu closed (a tool window would
    // not); the task bar is told to leave it out.
    platform::KeepOutOfTaskBar(this);
    MMControlPlayOnly->setObjectName("MMControlPlayOnly");

    // Volume first, as the player does: the speakers go to 50 %.
    picVolControl = new VolumePanel(VolumeLook{kUnit, "Slide the bar to change the volume"}, this);
    picVolControl->move(556, 64);
    picVolControl->hide();
    picVolControl->SetUp();

    buildPlayControls();
    buildTypingControls();
    // Beneath every control: covers the background picture while the picker shows.
    shpHideBackground = new QWidget(this);
    shpHideBackground->setObjectName("shpHideBackground");
    shpHideBackground->setGeometry(rect());
    shpHideBackground->setStyleSheet("background: #FFC0C0;");
    shpHideBackground->setAttribute(Qt::WA_StyledBackground);
    shpHideBackground->lower();

    timePics = new QTimer(this);
    timePics->setObjectName("timePics");
    timePics->setInterval(1000);
    connect(timePics, &QTimer::timeout, this, &TranscriptionWindow::TimerTick);

    draftTimer_.setSingleShot(true);
    draftTimer_.setInterval(2000);
    connect(&draftTimer_, &QTimer::timeout, this, &TranscriptionWindow::KeepDraft);

    picGetStory = new RecordingPicker(pickerLook(), this);
    picGetStory->move((width() - RecordingPicker::kSize.width()) / 2,
                      (height() - RecordingPicker::kSize.height()) / 2);
    connect(picGetStory, &RecordingPicker::confirmed, this, &TranscriptionWindow::StoryConfirmed);
    connect(picGetStory, &RecordingPicker::goBack, this, &TranscriptionWindow::leaveToMenu);

    // Opening: the released buttons, the picker.
    ResetPlayButtons();
    timePics->stop();
    picGetStory->PointAt(opts().SavedSpeechFolder);
    PictureHome = imgMainPic->pos();
    shpHideBackground->show();
    HidePlayControls();
    picGetStory->GetStory();
    picGetStory->imgOK_new_story->reset();
    picGetStory->imgGoBack->reset();
    SetUpTypingBox();
    keys->BuildExtraKeys(app().ExtraKeys.isEmpty() ? DefaultExtraKeys() : app().ExtraKeys);
    keys->hide();
    watchKeys();

    if (QScreen* s = QGuiApplication::primaryScreen()) {
        move(s->availableGeometry().center() - rect().center());
    }
}

TranscriptionWindow::~TranscriptionWindow() {
    MMControlPlayOnly->Command("close");
}

void TranscriptionWindow::buildPlayControls() {
    imgMainPic = new QLabel(this);
    imgMainPic->setObjectName("imgMainPic");
    imgMainPic->setGeometry(QRect(QPoint(272, 8), PictureBox));
    imgMainPic->setScaledContents(true);
    imgMainPic->hide();

    imgPlay = hiddenButton("imgPlay", "imgTypePlayUp", "imgTypePlayDown", "Play ", {48, 40});
    imgPause = hiddenButton("imgPause", "imgRecordPauseUp", "imgRecordPauseDown",
                            "Pause and back 5 seconds", {108, 40});
    imgStop = hiddenButton("imgStop", "imgTypeStopUp", "imgTypeStopDown", "Stop", {169, 40});
    imgBackBack = hiddenButton("imgBackBack", "imgTypeBackBackUp", "imgTypeBackBackDown",
                               "Back 20 seconds", {78, 110});
    imgBack =
        hiddenButton("imgBack", "imgTypeBackUp", "imgTypeBackDown", "Back 10 seconds", {138, 110});
    connect(imgPlay, &PictureButton::clicked, this, &TranscriptionWindow::Play);
    connect(imgPause, &PictureButton::clicked, this, &TranscriptionWindow::PauseAction);
    connect(imgStop, &PictureButton::clicked, this, &TranscriptionWindow::StopAction);
    connect(imgBack, &PictureButton::clicked, this, [this] { BackAction(10); });
    connect(imgBackBack, &PictureButton::clicked, this, [this] { BackAction(20); });

    pbWhereAreWe = new QProgressBar(this);
    pbWhereAreWe->setObjectName("pbWhereAreWe");
    pbWhereAreWe->setGeometry(21, 212, 755, 14);
    pbWhereAreWe->setTextVisible(false);
    pbWhereAreWe->setRange(0, 1);
    pbWhereAreWe->setStyleSheet(
        "QProgressBar { border: 2px solid #2B3A55; border-radius: 6px; background: #FFF8E1; }"
        "QProgressBar::chunk { background: #7E57C2; border-radius: 4px; }");
    pbWhereAreWe->hide();

    Label1 = new QLabel("You can use the Escape key to pause and un-pause.", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(21, 552, 300, 40);
    Label1->setWordWrap(true);
    Label1->setStyleSheet(
        "background: #FFC0C0; color: #2B3A55; padding: 2px 6px;"
        "border-radius: 6px; font: bold 10pt 'Comic Sans MS';");
}

void TranscriptionWindow::paintEvent(QPaintEvent*) {
    if (background_.isNull()) {
        // A calm card in the colours of the pupils' windows.
        background_ = QPixmap(size());
        background_.fill(QColor("#EDE7F6"));
        QPainter p(&background_);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor("#2B3A55"), 2));
        p.setBrush(QColor("#FFF8E1"));
        p.drawRoundedRect(QRectF(8, 4, 250, 200), 16, 16);
        p.drawRoundedRect(QRectF(264, 2, 280, 205), 10, 10);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, background_);
}

void TranscriptionWindow::ConfirmRecording(const QString& recordingFolder) {
    app().ChosenRecording = CleanPath(recordingFolder);
    picGetStory->hide();
    StoryConfirmed();
}

void TranscriptionWindow::StoryConfirmed() {
    LoadStoryForTyping();
    txtTypeMe->show();
    keys->show();
    pbWhereAreWe->show();
    txtTypeMe->setFocus();
    imgFinished->reset();
    imgFinished->show();
    shpHideBackground->hide();
    putBackDraft();
}

void TranscriptionWindow::LoadStoryForTyping() {
    Recording = CleanPath(app().ChosenRecording);
    const QString sound = RecordingSoundFile(Recording);
    GetTiming();
    filListPics = RecordingPictures(Recording);
    pictures.reset(TimingFields);
    const qint64 length = transport_.load(sound);
    // Without a length the bar stays empty; a range of 0 to 0 would make it a busy animation.
    pbWhereAreWe->setRange(0, int(std::clamp<qint64>(length, 1, INT_MAX)));
    pbWhereAreWe->setValue(0);
    timePics->start();
    ShowPlayControls();
    showFirstPicture();
    updateBackButtons();
    // Said once at the load, so the pupil knows before typing along with nothing to hear.
    if (sound.isEmpty()) {
        MyMessageBox(kProblemTitle, "Could not find a sound file to play for this recording.",
                     false, false, true, this);
    } else if (length <= 1) {
        MyMessageBox(kProblemTitle, "The sound file is damaged.", false, false, true, this);
    }
}

void TranscriptionWindow::GetTiming() {
    const StoryTiming timing = ReadStoryTiming(Recording);
    if (timing.errorNumber == 75) {
        showPlain(
            "Sorry - could not load that recording, please try another. " +
                errorText(timing.errorNumber, timing.errorDescription, "GetTiming", kUnit, true) +
                ".",
            this);
    } else if (!timing.missing) {
        TimingFields = timing.fields;
    }
    // Without timing (or with fewer than two fields) the first picture stays for the whole sound.
    if (TimingFields.size() < 2) TimingFields = {"0", "0"};
}

void TranscriptionWindow::LoadMainPic(const QString& path) {
    imgMainPic->hide();
    const FittedPicture shown = LoadFittedPicture(path, PictureBox);
    if (!shown.ok()) {
        showError(2, shown.error, "LoadMainPic", kUnit, true, this);
        return;
    }
    imgMainPic->setGeometry(QRect(PictureHome + shown.offset, shown.fitted));
    imgMainPic->setPixmap(QPixmap::fromImage(shown.image));
    imgMainPic->show();
}

void TranscriptionWindow::showFirstPicture() {
    if (filListPics.isEmpty() || !ItemExists(filListPics.first())) return;
    LoadMainPic(filListPics.first());
    pictures.firstShown();
}

void TranscriptionWindow::ResetPlayButtons() {
    for (PictureButton* b : {imgPause, imgPlay, imgStop, imgBack, imgBackBack}) b->reset();
}

void TranscriptionWindow::HidePlayControls() {
    for (QWidget* w : std::initializer_list<QWidget*>{imgPause, imgPlay, imgStop, imgBack,
                                                      imgBackBack, picVolControl, imgCopy, imgSave,
                                                      imgPrint, shapeButtonBack}) {
        w->hide();
    }
}

void TranscriptionWindow::ShowPlayControls() {
    for (PictureButton* b : {imgPause, imgPlay, imgStop, imgBack, imgBackBack}) b->show();
    picVolControl->setVisible(picVolControl->VolumeAvailable);
    shapeButtonBack->show();
    for (PictureButton* b : {imgCopy, imgSave, imgPrint}) {
        b->reset();
        b->show();
    }
}

void TranscriptionWindow::updateBackButtons() {
    // The back buttons only press while the sound plays.
    imgBack->setEnabled(Playing());
    imgBackBack->setEnabled(Playing());
}

void TranscriptionWindow::reportStart(TypingTransport::Start result) {
    switch (result) {
        case TypingTransport::Start::NoSoundFile:
            MyMessageBox(kProblemTitle, "Could not find a sound file to play for this recording.",
                         false, false, true, this);
            break;
        case TypingTransport::Start::Damaged:
            MyMessageBox(kProblemTitle, "The sound file is damaged.", false, false, true, this);
            break;
        case TypingTransport::Start::DidNotStart:
            ResetPlayButtons();
            MyMessageBox(kProblemTitle,
                         "The sound would not start. Please check that the speakers are "
                         "working, then press Play again.",
                         false, false, true, this);
            break;
        default:
            break;
    }
    updateBackButtons();
}

void TranscriptionWindow::Play() {
    if (Paused()) {
        PauseAction();
        return;
    }
    if (Playing()) return;
    // Another Play while one waits for the sound takes over; the first wait ends.
    const int wait = ++startWait_;
    GetTiming();
    pictures.reset(TimingFields);
    showFirstPicture();
    if (const auto opened = transport_.openForPlay(); opened != TypingTransport::Start::Nothing) {
        reportStart(opened);
        return;
    }
    // Sends "play" until the sound plays, letting the window run meanwhile. Stop, another Play
    // or closing the window ends the wait, and the window may be gone by then: nothing of it is
    // touched after a wait that was ended. A sound that never starts is given up.
    const QPointer<TranscriptionWindow> self(this);
    QElapsedTimer clock;
    clock.start();
    startWaiting_ = true;
    while (!transport_.tryStart()) {
        if (clock.elapsed() >= transport_.startTimeoutMs) {
            startWaiting_ = false;
            reportStart(transport_.giveUp());
            return;
        }
        WaitSeconds(0.02f);
        if (!self || wait != startWait_) return;
    }
    startWaiting_ = false;
    ResetPlayButtons();
    imgPlay->setHeld(true);
    updateBackButtons();
}

void TranscriptionWindow::PauseAction() {
    if (!Playing()) return;
    const bool resuming = Paused();
    const auto result = transport_.pauseOrResume();
    if (resuming) {
        if (result == TypingTransport::Start::Started) {
            imgPause->setHeld(false);
            showPictureOfThePosition();
        }
    } else {
        imgPause->setHeld(true);
    }
    reportStart(result);
}

void TranscriptionWindow::BackAction(int seconds) {
    if (!Playing()) return;
    const auto result = transport_.back(seconds, [] { QApplication::beep(); });
    if (result == TypingTransport::Start::Started) showPictureOfThePosition();
    reportStart(result);
}

void TranscriptionWindow::StopAction() {
    endStartWait();
    ResetPlayButtons();
    transport_.stop();
    updateBackButtons();
}

void TranscriptionWindow::endStartWait() {
    ++startWait_;
    startWaiting_ = false;
}

void TranscriptionWindow::showPictureOfThePosition() {
    const int entry = pictures.jumpTo(MMControlPlayOnly->Position());
    if (filListPics.isEmpty()) return;
    // Fewer pictures than times: the last one stays, as when the sound plays on.
    const QString picture = filListPics.at(std::min<qsizetype>(entry, filListPics.size() - 1));
    if (ItemExists(picture)) LoadMainPic(picture);
}

void TranscriptionWindow::TimerTick() {
    if (transport_.endIfFinished()) ResetPlayButtons();
    // Gives up a sound that stands still while playing; the window stays stopped while the
    // message shows, so later ticks find nothing to give up.
    const auto stall = transport_.checkStall();
    if (stall != TypingTransport::Start::Nothing) reportStart(stall);
    updateBackButtons();
    const qint64 position = MMControlPlayOnly->Position();
    pbWhereAreWe->setValue(int(std::min<qint64>(position, pbWhereAreWe->maximum())));
    const std::optional<int> due = pictures.due(position);
    if (!due) return;
    // Past the end of the list (fewer pictures than times) nothing shows and the time is used.
    const bool pastTheEnd = *due >= filListPics.size();
    const bool found = pastTheEnd || ItemExists(filListPics.at(*due));
    if (found && !pastTheEnd) LoadMainPic(filListPics.at(*due));
    pictures.after(found);
}

void TranscriptionWindow::watchKeys() {
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    if (!opts().KbdSupport) return;
    // With keyboard support Tab leaves the typing box for the buttons, which Enter or Space
    // press; without it the buttons take no focus and Tab types a tab.
    txtTypeMe->setTabChangesFocus(true);
    QWidget* previous = txtTypeMe;
    for (PictureButton* b : {imgPlay, imgPause, imgStop, imgBackBack, imgBack, imgSave, imgPrint,
                             imgCopy, imgFinished}) {
        b->setFocusPolicy(Qt::TabFocus);
        setTabOrder(previous, b);
        previous = b;
    }
}

bool TranscriptionWindow::keyOfTheWindow(QKeyEvent* key) {
    const bool choosing = picGetStory->isVisibleTo(this);
    if (opts().KbdSupport && choosing) {
        // The list takes the keys of the player's list: arrows move, Enter opens, Escape leaves.
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter || key->key() == Qt::Key_Escape) {
            if (!key->isAutoRepeat()) {
                if (enter) {
                    picGetStory->Confirm();
                } else {
                    leaveToMenu();
                }
            }
            return true;
        }
        return false;
    }
    // Escape pauses, whatever the options; a held Escape pauses once. The key still reaches the
    // control that has the focus.
    if (key->key() == Qt::Key_Escape && !key->isAutoRepeat()) PauseAction();
    return false;
}

bool TranscriptionWindow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->hasFocus() && keyOfTheWindow(static_cast<QKeyEvent*>(e))) {
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void TranscriptionWindow::keyPressEvent(QKeyEvent* e) {
    // Reached here directly only when no control has the focus.
    if ((!focusWidget() || focusWidget() == this) && keyOfTheWindow(e)) return;
    QWidget::keyPressEvent(e);
}

void TranscriptionWindow::closeEvent(QCloseEvent* e) {
    endStartWait();
    // Closed from outside (the program ending): whatever was typed stays in the draft.
    if (!leaving_ && !Recording.isEmpty()) KeepDraft();
    MMControlPlayOnly->Command("close");
    picVolControl->Release();
    QWidget::closeEvent(e);
}

void TranscriptionWindow::leaveToMenu() {
    leaving_ = true;
    draftTimer_.stop();
    ShowMainMenu();
    close();
}

QWidget* CreateTranscriptionWindow() {
    return new TranscriptionWindow();
}

}  // namespace parlara
