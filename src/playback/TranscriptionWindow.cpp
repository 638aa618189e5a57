/*
 * Builds the window in which a pupil chooses a recording, plays it and types out what is said, and
 * takes it from the picker through the load to the close. The constructor makes the controls and
 * hands over to the picker; StoryConfirmed then uncovers the typing controls, loads timing,
 * pictures and sound, reports problems and brings back a draft. From the load on, a one-second
 * timer drives the progress bar and the pictures. Recording stays empty until a story is loaded,
 * and the draft code takes that as the sign that there is nothing to keep.
 */
#include "playback/TranscriptionWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QProgressBar>
#include <QTextEdit>

#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/RecordingFolder.h"
#include "pictures/PictureShow.h"
#include "platform/TaskBar.h"
#include "playback/AccentKeys.h"
#include "playback/PictureJumpRow.h"
#include "playback/PictureJumps.h"
#include "playback/RecordingPicker.h"
#include "playback/SpeedPanel.h"
#include "playback/VolumePanel.h"
#include "ui/ImageStore.h"
#include "ui/PictureButton.h"
#include "ui/PictureLoader.h"
#include "ui/WindowFrames.h"
#include "ui/WindowPlacement.h"

namespace parlara {

namespace {

constexpr const char* kUnit = "frmTypeIt";
// The colour that covers the background while the picker shows (&H00C0C0FF&).
const QColor kPickerColour(0xFF, 0xC0, 0xC0);

PickerLook pickerLook() {
    PickerLook look;
    look.unit = kUnit;
    look.procedure = "UpDateStoryList";
    // A free function has no tr(), so the class's translation context is spelled out here; under
    // another context these texts would not be found with the window's own.
    look.errorPrefix =
        QCoreApplication::translate("parlara::TranscriptionWindow",
                                    "Had a problem with that recording, please choose another. ");
    look.headingName = "Label2";
    look.heading =
        QCoreApplication::translate("parlara::TranscriptionWindow", "Choose a story to type");
    look.background = kPickerColour;
    look.picture = Graphics().picture("imgPicBoxBG");
    look.panelTip = QCoreApplication::translate("parlara::TranscriptionWindow",
                                                "Chose the story you want to type out");
    look.listTip = QCoreApplication::translate("parlara::TranscriptionWindow",
                                               "Chose the story you want to type out");
    look.okTip = QCoreApplication::translate("parlara::TranscriptionWindow",
                                             "Click to start typing your story");
    look.backTip =
        QCoreApplication::translate("parlara::TranscriptionWindow", "Click to go back to the menu");
    // The list takes the player's keys, so it shows the player's key hints.
    look.keyHints = true;
    return look;
}

}  // namespace

// The window is the parent and so deletes the button. The position is in window pixels, which hold
// because the window has a fixed size.
PictureButton* TranscriptionWindow::hiddenButton(const char* name, const char* up, const char* down,
                                                 const QString& tip, QPoint at) {
    auto* b = new PictureButton(name, up, down, tip, this);
    b->setToolTip(tip);
    b->move(at);
    b->hide();
    return b;
}

// Members are initialised in the order the header declares them, so MMControlPlayOnly must stay
// declared before transport_, which is built from the player it points to.
TranscriptionWindow::TranscriptionWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      MMControlPlayOnly(new MediaPlayer(this)),
      transport_(*MMControlPlayOnly) {
    setObjectName(kUnit);
    // close() also deletes the window, so it must be created with new, and code that lets events
    // run has to check that the window still exists before touching it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(798, 598);
    const Options& o = opts();
    setWindowTitle(PupilWindowHasCaption(o) ? tr(Title) : QString());
    SetPupilWindowFrame(this, PupilWindowHasCaption(o));
    // A plain window keeps the program running with the menu closed (a tool window would
    // not); the task bar is told to leave it out.
    platform::KeepOutOfTaskBar(this);
    MMControlPlayOnly->setObjectName("MMControlPlayOnly");

    // Volume first, as the player does: the speakers go to 50 %.
    picVolControl =
        new VolumePanel(VolumeLook{kUnit, tr("Slide the bar to change the volume")}, this);
    picVolControl->move(556, 56);
    picVolControl->hide();
    picVolControl->SetUp();
    picSpeedControl = new SpeedPanel(this);
    picSpeedControl->move(556, 146);
    picSpeedControl->hide();
    MMControlPlayOnly->setSpeedAdjustable(true);
    connect(picSpeedControl, &SpeedPanel::speedChanged, MMControlPlayOnly, &MediaPlayer::setSpeed);

    buildPlayControls();
    buildTypingControls();
    // Beneath every control: covers the background picture while the picker shows.
    shpHideBackground = new QWidget(this);
    shpHideBackground->setObjectName("shpHideBackground");
    shpHideBackground->setGeometry(rect());
    shpHideBackground->setStyleSheet("background: #FFC0C0;");
    shpHideBackground->setAttribute(Qt::WA_StyledBackground);
    // Made after the play and typing controls, the cover would lie on top of them; lowering it
    // puts it at the bottom. Its colour is the same as kPickerColour, so the two change together.
    shpHideBackground->lower();

    timePics = new QTimer(this);
    timePics->setObjectName("timePics");
    timePics->setInterval(1000);
    connect(timePics, &QTimer::timeout, this, &TranscriptionWindow::TimerTick);

    // Each start() begins the 2000 ms again, so a draft is written once the pupil pauses and not
    // at every letter.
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
    // The corner is noted before any picture is loaded, because LoadMainPic passes it on with each
    // picture.
    PictureHome = imgMainPic->pos();
    shpHideBackground->show();
    HidePlayControls();
    picGetStory->GetStory();
    picGetStory->imgOK_new_story->reset();
    picGetStory->imgGoBack->reset();
    SetUpTypingBox();
    keys->BuildExtraKeys(app().ExtraKeys.isEmpty() ? DefaultExtraKeys() : app().ExtraKeys);
    keys->hide();
    // The key filter goes onto the child widgets that exist at this moment, so this has to follow
    // the building of the controls and of the extra letter keys; a control added later would not
    // pass its keys to the window.
    watchKeys();

    CentreOnScreen(this);
}

// closeEvent closes the sound too, but a window deleted without being closed gets no close event.
// The player is a child object and is destroyed only after this body, so the pointer is still good
// here.
TranscriptionWindow::~TranscriptionWindow() {
    MMControlPlayOnly->Command("close");
}

void TranscriptionWindow::buildPlayControls() {
    imgMainPic = new QLabel(this);
    imgMainPic->setObjectName("imgMainPic");
    imgMainPic->setGeometry(QRect(QPoint(272, 8), PictureBox));
    imgMainPic->setScaledContents(true);
    imgMainPic->hide();

    imgPlay = hiddenButton("imgPlay", "imgTypePlayUp", "imgTypePlayDown", tr("Play "), {48, 40});
    imgPause = hiddenButton("imgPause", "imgRecordPauseUp", "imgRecordPauseDown",
                            tr("Pause and back 5 seconds"), {108, 40});
    imgStop = hiddenButton("imgStop", "imgTypeStopUp", "imgTypeStopDown", tr("Stop"), {169, 40});
    imgBackBack = hiddenButton("imgBackBack", "imgTypeBackBackUp", "imgTypeBackBackDown",
                               tr("Back 20 seconds"), {78, 110});
    imgBack = hiddenButton("imgBack", "imgTypeBackUp", "imgTypeBackDown", tr("Back 10 seconds"),
                           {138, 110});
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
    picPictures = new PictureJumpRow(pbWhereAreWe, this);
    picPictures->setGeometry(21, 230, 755, PictureJumpRow::kHeight);
    connect(picPictures, &PictureJumpRow::pictureChosen, this, &TranscriptionWindow::JumpToPicture);

    Label1 = new QLabel(TypingKeyHints(opts().KbdSupport), this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(21, 550, 300, 44);
    Label1->setWordWrap(true);
    Label1->setStyleSheet(QString("background: #FFC0C0; color: #2B3A55; padding: 1px 6px;"
                                  "border-radius: 6px; font: bold %1pt 'Comic Sans MS';")
                              .arg(opts().KbdSupport ? 9 : 10));
}

// The background is drawn once, at the first paint, and reused; the fixed window size means it
// never has to be redrawn for a resize.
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
        // Frames the picture: imgMainPic covers 272 to 536 across and 8 to 201 down, and this card
        // 264 to 544 and 2 to 207, which leaves 8 pixels at the sides and 6 above and below. Move
        // both together.
        p.drawRoundedRect(QRectF(264, 2, 280, 205), 10, 10);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, background_);
}

// StoryConfirmed reads ChosenRecording and does not hide the picker, so both are seen to here
// first.
void TranscriptionWindow::ConfirmRecording(const QString& recordingFolder) {
    app().ChosenRecording = CleanPath(recordingFolder);
    picGetStory->hide();
    StoryConfirmed();
}

// putBackDraft has to come after the load, which sets the Recording that the draft is looked up
// by.
void TranscriptionWindow::StoryConfirmed() {
    // The window is whole before anything is loaded: a picture that cannot be shown, or what
    // the load found wrong, is said over it with the typing box in place.
    txtTypeMe->show();
    keys->show();
    pbWhereAreWe->show();
    imgFinished->reset();
    imgFinished->show();
    shpHideBackground->hide();
    LoadStoryForTyping();
    txtTypeMe->setFocus();
    reportLoad();
    putBackDraft();
}

// Each step feeds the next: GetTiming reads from Recording, the follower is reset with the fields
// it found, and the start times need the number of pictures. Lengths and positions are in
// milliseconds, so a sound of 90 seconds gives a bar from 0 to 90000.
void TranscriptionWindow::LoadStoryForTyping() {
    Recording = CleanPath(app().ChosenRecording);
    const QString sound = RecordingSoundFile(Recording);
    loadTimingProblem_ = GetTiming();
    filListPics = RecordingPictures(Recording);
    pictures.reset(TimingFields);
    const qint64 length = transport_.load(sound);
    // Without a length the bar stays empty; a range of 0 to 0 would make it a busy animation.
    pbWhereAreWe->setRange(0, int(std::clamp<qint64>(length, 1, INT_MAX)));
    pbWhereAreWe->setValue(0);
    picPictures->setPictures(filListPics, PictureStarts(TimingFields, int(filListPics.size())),
                             length);
    // The tick starts with the load and not with Play, so it also runs while the sound is stopped.
    timePics->start();
    ShowPlayControls();
    showFirstPicture();
    updateBackButtons();
    // Said once at the load, so the pupil knows before typing along with nothing to hear.
    loadSoundProblem_ = sound.isEmpty() ? TypingTransport::Start::NoSoundFile
                        : length <= 1   ? TypingTransport::Start::Damaged
                                        : TypingTransport::Start::Nothing;
}

void TranscriptionWindow::reportLoad() {
    if (!loadTimingProblem_.isEmpty()) showPlain(loadTimingProblem_, this);
    if (loadSoundProblem_ != TypingTransport::Start::Nothing) reportStart(loadSoundProblem_);
    // Both problems are cleared once told, so a second call does not repeat them.
    loadTimingProblem_.clear();
    loadSoundProblem_ = TypingTransport::Start::Nothing;
}

// Fills TimingFields as well as returning the message; playFrom calls it for the fields alone and
// drops the text. On a first load the fields are still empty, so error 75, damage and a missing
// file all end in the pair of zeros.
QString TranscriptionWindow::GetTiming() {
    const StoryTiming timing = ReadStoryTiming(Recording);
    QString problem;
    if (timing.errorNumber == 75) {
        problem = tr("Sorry - could not load that recording, please try another. %1.")
                      .arg(errorText(timing.errorNumber, timing.errorDescription, "GetTiming",
                                     kUnit, true));
    } else if (!timing.damage.isEmpty()) {
        // The first picture then stays for the whole sound.
        problem = TimingDamageMessage(timing.damage);
        TimingFields.clear();
    } else if (!timing.missing) {
        // A missing timing file brings no message, unlike error 75 or damage.
        TimingFields = timing.fields;
    }
    // Without timing (or with fewer than two fields) the first picture stays for the whole sound.
    if (TimingFields.size() < 2) TimingFields = {"0", "0"};
    return problem;
}

// The old picture is hidden at once, so it does not stand there under the new mark in the row
// while the next one loads. A path that is not in filListPics gives -1 as the entry to mark.
void TranscriptionWindow::LoadMainPic(const QString& path) {
    imgMainPic->hide();
    picPictures->markCurrent(int(filListPics.indexOf(path)));
    // Drawn away from the window's thread: a slow picture never stops the pupil's typing.
    ShowPictureIn(imgMainPic, PictureHome, PictureBox, path, [this](const FittedPicture& shown) {
        if (shown.ok()) return;
        showPlain(PictureProblemForPupil(errorText(2, shown.error, "LoadMainPic", kUnit, true)),
                  this);
    });
}

void TranscriptionWindow::showFirstPicture() {
    // With no pictures, or the first file gone, the follower is not told that a first picture was
    // shown.
    if (filListPics.isEmpty() || !ItemExists(filListPics.first())) return;
    LoadMainPic(filListPics.first());
    pictures.firstShown();
}

void TranscriptionWindow::ResetPlayButtons() {
    for (PictureButton* b : {imgPause, imgPlay, imgStop, imgBack, imgBackBack}) b->reset();
}

void TranscriptionWindow::HidePlayControls() {
    // The list type is written out because the pointers are of different classes, and a plain
    // braced list could not settle on one type for them.
    for (QWidget* w : std::initializer_list<QWidget*>{
             imgPause, imgPlay, imgStop, imgBack, imgBackBack, picVolControl, picSpeedControl,
             imgCopy, imgSave, imgPrint, shapeButtonBack}) {
        w->hide();
    }
}

void TranscriptionWindow::ShowPlayControls() {
    for (PictureButton* b : {imgPause, imgPlay, imgStop, imgBack, imgBackBack}) b->show();
    picVolControl->setVisible(picVolControl->VolumeAvailable);
    picSpeedControl->show();
    shapeButtonBack->show();
    for (PictureButton* b : {imgCopy, imgSave, imgPrint}) {
        b->reset();
        b->show();
    }
}

// Ending the wait first makes a Play that is still waiting for its sound return without touching
// the window. When the pupil leaves through the menu, FinishTyping has already kept or cleared the
// draft; keeping it again here would bring back one that was just cleared, which is what leaving_
// prevents.
void TranscriptionWindow::closeEvent(QCloseEvent* e) {
    endStartWait();
    // Closed from outside (the program ending): whatever was typed stays in the draft.
    if (!leaving_ && !Recording.isEmpty()) KeepDraft();
    MMControlPlayOnly->Command("close");
    picVolControl->Release();
    QWidget::closeEvent(e);
}

void TranscriptionWindow::leaveToMenu() {
    // Set before close(), which runs closeEvent straight away.
    leaving_ = true;
    draftTimer_.stop();
    // The menu comes up before this window closes, since Qt by default ends the program when its
    // last window closes.
    ShowMainMenu();
    close();
}

// The window has no parent and deletes itself when closed, so the caller must neither delete it
// afterwards nor go on using the pointer.
QWidget* CreateTranscriptionWindow() {
    return new TranscriptionWindow();
}

}  // namespace parlara
