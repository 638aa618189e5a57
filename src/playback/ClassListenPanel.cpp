/*
 * Plays one class recording for the teacher and keeps its picture, position bar, typing and heard
 * tick in step. ShowRecording empties the panel through clear and then loads a folder into
 * folder_, which the other actions work on. A start from rest passes mayUse, playFrom and
 * startTry, which a short timer repeats until the sound runs or the time is up. From the loading
 * on, Tick moves the bar and asks follower_ which picture is due, while jumps and steps back set
 * the follower to the new place. Results of the transport go to report, which warns if need be and
 * refreshes the buttons.
 */
#include "playback/ClassListenPanel.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHideEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <algorithm>
#include <climits>

#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/RecordingFolder.h"
#include "playback/ClassList.h"
#include "playback/ClassMarks.h"
#include "playback/PictureJumpRow.h"
#include "playback/PictureJumps.h"
#include "playback/SpeedPanel.h"
#include "ui/PictureLoader.h"

namespace parlara {

namespace {

// The frame is 4 larger than the picture box each way (204 by 150) and its border is 2 wide, so a
// picture placed at 2, 2 just fills the inside. Change these together.
constexpr QPoint kPictureHome{2, 2};
constexpr QSize kPictureBox{200, 146};
// The start of the sound is tried this often until it plays.
constexpr int kStartTryMs = 20;

QPushButton* button(const QString& text, const char* name, const QString& tip, QRect at,
                    QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    b->setGeometry(at);
    return b;
}

}  // namespace

// A current row outside the list means none is chosen, and the search then starts just beyond one
// end: of 5 rows, a step of 1 looks at row 0 first and a step of -1 at row 4. Rows still being
// recorded are skipped, and running off the end gives nothing. The step must not be 0, or a row
// being recorded would hold the loop for ever.
std::optional<int> NeighbourRecording(const QList<ClassRow>& rows, int current, int step) {
    if (current < 0 || current >= rows.size()) current = step > 0 ? -1 : int(rows.size());
    for (int r = current + step; r >= 0 && r < rows.size(); r += step) {
        if (!rows.at(r).beingRecorded) return r;
    }
    return std::nullopt;
}

// True only when a row really changed. ShowRecording sends heardChanged at every loading, often
// with nothing new, so a caller can use this to leave the table alone.
bool NoteHeard(QList<ClassRow>& rows, const QString& folder, bool heard) {
    bool changed = false;
    for (ClassRow& row : rows) {
        if (row.folder != folder || row.heard == heard) continue;
        row.heard = heard;
        changed = true;
    }
    return changed;
}

// transport_ is built from *mpListen, so mpListen must stay declared before it in the class:
// members are initialised in the order of their declaration, whatever the order written here.
ClassListenPanel::ClassListenPanel(QWidget* parent)
    : QWidget(parent), mpListen(new MediaPlayer(this)), transport_(*mpListen) {
    setObjectName("picListen");
    setFixedSize(kSize);
    mpListen->setObjectName("mpListen");
    mpListen->setSpeedAdjustable(true);
    buildControls();
    addKeys();

    timeListen = new QTimer(this);
    timeListen->setObjectName("timeListen");
    // Finer than the pupils' second, so that the bar moves smoothly; the pictures still change
    // at their whole seconds (the follower's rule).
    timeListen->setInterval(250);
    connect(timeListen, &QTimer::timeout, this, &ClassListenPanel::Tick);
    startWait_.setInterval(kStartTryMs);
    connect(&startWait_, &QTimer::timeout, this, &ClassListenPanel::startTry);
    clear(tr("Choose a recording in the list to hear it."));
}

ClassListenPanel::~ClassListenPanel() {
    // The player still exists here: it is a child of the panel, and children are deleted by the
    // base class after this body.
    mpListen->Command("close");
}

void ClassListenPanel::buildControls() {
    auto* frame = new QLabel(this);
    frame->setGeometry(0, 0, kPictureBox.width() + 4, kPictureBox.height() + 4);
    frame->setStyleSheet("background: #FFF8E1; border: 2px solid #2B3A55; border-radius: 6px;");
    imgListenPic = new QLabel(this);
    imgListenPic->setObjectName("imgListenPic");
    imgListenPic->setGeometry(QRect(kPictureHome, kPictureBox));
    imgListenPic->setScaledContents(true);

    cmdPlay =
        button(tr("&Play"), "cmdPlay", tr("Play or pause (Ctrl+Space)"), {212, 0, 127, 34}, this);
    cmdStop = button(tr("S&top"), "cmdStop", tr("Stop"), {343, 0, 127, 34}, this);
    //: A button that goes back 5 seconds in the sound; narrow, keep it short.
    cmdBack5 = button(tr("Back &5"), "cmdBack5", tr("Back 5 seconds"), {212, 40, 84, 34}, this);
    cmdBack10 = button(tr("Back 1&0"), "cmdBack10", tr("Back 10 seconds"), {299, 40, 84, 34}, this);
    cmdBack20 = button(tr("Back &20"), "cmdBack20", tr("Back 20 seconds"), {386, 40, 84, 34}, this);
    // Narrow buttons: a longer language's words fit a size smaller.
    QFont narrow = cmdBack5->font();
    narrow.setPointSize(11);
    for (QPushButton* b : {cmdBack5, cmdBack10, cmdBack20}) b->setFont(narrow);
    connect(cmdPlay, &QPushButton::clicked, this, &ClassListenPanel::PlayOrPause);
    connect(cmdStop, &QPushButton::clicked, this, &ClassListenPanel::Stop);
    connect(cmdBack5, &QPushButton::clicked, this, [this] { Back(5); });
    connect(cmdBack10, &QPushButton::clicked, this, [this] { Back(10); });
    connect(cmdBack20, &QPushButton::clicked, this, [this] { Back(20); });

    picSpeedControl = new SpeedPanel(this);
    picSpeedControl->move(231, 82);
    // The teacher's window reaches the slider by Tab too (the pupils' windows keep it off).
    picSpeedControl->sldSpeed->setFocusPolicy(Qt::TabFocus);
    connect(picSpeedControl, &SpeedPanel::speedChanged, mpListen, &MediaPlayer::setSpeed);

    txtTyping = new QPlainTextEdit(this);
    txtTyping->setObjectName("txtTyping");
    txtTyping->setGeometry(480, 0, 276, 110);
    txtTyping->setReadOnly(true);
    txtTyping->setTabChangesFocus(true);
    txtTyping->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    //: Shown in the box of the pupil's typing when the recording has none.
    txtTyping->setPlaceholderText(tr("Not typed out yet."));
    txtTyping->setAccessibleName(tr("The pupil's typing"));

    //: The teacher's tick: this recording has been listened to.
    chkHeard = new QCheckBox(tr("&Heard"), this);
    chkHeard->setObjectName("chkHeard");
    chkHeard->setGeometry(480, 116, 276, 30);
    chkHeard->setToolTip(tr("Tick when you have heard this recording (Alt+H)"));
    // Alt+H clicks a moment after the key: a row changed meanwhile (Ctrl+Down) is not ticked.
    connect(chkHeard, &QCheckBox::pressed, this, [this] { heardPressedFor_ = folder_; });
    // Qt has already flipped the box when this runs. If another recording was loaded since the
    // press, the click belonged to the earlier one: nothing is written, and the box goes back to
    // what the present folder holds.
    connect(chkHeard, &QCheckBox::clicked, this, [this](bool heard) {
        if (heardPressedFor_ == folder_) {
            SetHeard(heard);
        } else {
            const QSignalBlocker block(chkHeard);
            chkHeard->setChecked(!folder_.isEmpty() && RecordingHeard(folder_));
        }
    });

    pbListenWhere = new QProgressBar(this);
    pbListenWhere->setObjectName("pbListenWhere");
    pbListenWhere->setGeometry(0, 156, kSize.width(), 14);
    pbListenWhere->setTextVisible(false);
    pbListenWhere->setRange(0, 1);
    picPictures = new PictureJumpRow(pbListenWhere, this);
    picPictures->setGeometry(0, 172, kSize.width(), PictureJumpRow::kHeight);
    connect(picPictures, &PictureJumpRow::pictureChosen, this, &ClassListenPanel::JumpToPicture);

    lblListenNote = new QLabel(this);
    lblListenNote->setObjectName("lblListenNote");
    lblListenNote->setGeometry(0, 216, kSize.width(), 20);
    QFont small = lblListenNote->font();
    small.setPointSize(10);
    lblListenNote->setFont(small);
}

void ClassListenPanel::addKeys() {
    auto key = [this](QKeySequence sequence, auto action, bool repeat = false) {
        // A shortcut made this way works wherever the focus is in the window, so the keys also
        // serve while the teacher is in the list. Repeating is off unless asked for, or holding
        // Ctrl+Space would flip between play and pause.
        auto* shortcut = new QShortcut(sequence, this, action);
        shortcut->setAutoRepeat(repeat);
    };
    key(QKeySequence(Qt::CTRL | Qt::Key_Space), [this] { PlayOrPause(); });
    key(
        QKeySequence(Qt::CTRL | Qt::Key_Down), [this] { emit stepRow(1); }, true);
    key(
        QKeySequence(Qt::CTRL | Qt::Key_Up), [this] { emit stepRow(-1); }, true);
    key(
        QKeySequence(Qt::Key_F5), [this] { picSpeedControl->StepForKey(Qt::Key_F5); }, true);
    key(
        QKeySequence(Qt::Key_F6), [this] { picSpeedControl->StepForKey(Qt::Key_F6); }, true);
    for (const int step : {-1, 1}) {
        key(QKeySequence(step < 0 ? Qt::Key_F7 : Qt::Key_F8), [this, step] {
            if (const auto to =
                    NeighbourPicture(picPictures->current(), picPictures->count(), step))
                JumpToPicture(*to);
        });
    }
}

QList<QWidget*> ClassListenPanel::TabOrder() const {
    return {cmdPlay,   cmdStop, cmdBack5, cmdBack10, cmdBack20, picSpeedControl->sldSpeed,
            txtTyping, chkHeard};
}

void ClassListenPanel::hideEvent(QHideEvent* e) {
    // The window closed or hid: its sound ends with it.
    Stop();
    QWidget::hideEvent(e);
}

void ClassListenPanel::clear(const QString& note) {
    // A start still being tried must end too, or its next try would act on a sound closed below.
    startWait_.stop();
    transport_.stop();
    mpListen->Command("close");
    timeListen->stop();
    folder_.clear();
    pictureFiles_.clear();
    beingRecorded_ = false;
    imgListenPic->clear();
    imgListenPic->hide();
    picPictures->setPictures({}, {}, 0);
    pbListenWhere->setRange(0, 1);
    pbListenWhere->setValue(0);
    txtTyping->clear();
    {
        const QSignalBlocker block(chkHeard);
        chkHeard->setChecked(false);
    }
    lblListenNote->setText(note);
    updateButtons();
}

void ClassListenPanel::ShowRecording(QString folder, bool beingRecorded) {
    // Choosing the finished recording already shown leaves its sound playing. If it was being
    // recorded before or is now, the loading goes on, because what the panel shows has to change.
    if (!folder.isEmpty() && folder == folder_ && !beingRecorded && !beingRecorded_) return;
    if (folder.isEmpty()) {
        clear(tr("Choose a recording in the list to hear it."));
        return;
    }
    const QString name = RecordingName(folder);
    if (beingRecorded) {
        clear(tr("\"%1\" is still being recorded: it can be heard once it is finished.").arg(name));
        // Kept as the one shown, so that choosing it again once it is finished loads it.
        folder_ = folder;
        beingRecorded_ = true;
        updateButtons();
        return;
    }
    if (!QFileInfo(folder).isDir()) {
        clear(tr("\"%1\" is no longer there: another computer may have moved or deleted it.")
                  .arg(name));
        return;
    }
    clear({});
    // Set only after clear, which empties it.
    folder_ = folder;
    QStringList notes;
    const StoryTiming timing = ReadStoryTiming(folder);
    QStringList fields = timing.ok() ? timing.fields : QStringList();
    // The first picture then stays for the whole sound, as in the pupils' windows.
    if (!timing.damage.isEmpty() || timing.errorNumber != 0) notes << tr("Its timing is damaged.");
    if (fields.size() < 2) fields = {"0", "0"};
    pictureFiles_ = RecordingPictures(folder);
    follower_.reset(fields);
    const QString sound = RecordingSoundFile(folder);
    const qint64 length = transport_.load(sound);
    // Asked before the length, so that a recording without a sound file is not called damaged.
    if (sound.isEmpty()) {
        notes << tr("It has no sound.");
    } else if (length <= 1) {
        notes << tr("Its sound is damaged.");
    }
    // Without a length the bar stays empty; a range of 0 to 0 would make it a busy animation.
    pbListenWhere->setRange(0, int(std::clamp<qint64>(length, 1, INT_MAX)));
    picPictures->setPictures(pictureFiles_, PictureStarts(fields, int(pictureFiles_.size())),
                             length);
    if (!pictureFiles_.isEmpty() && ItemExists(pictureFiles_.first())) {
        showEntry(0);
        follower_.firstShown();
    }
    txtTyping->setPlainText(RecordingTyping(folder).value_or(QString()));
    const bool heard = RecordingHeard(folder);
    {
        const QSignalBlocker block(chkHeard);
        chkHeard->setChecked(heard);
    }
    lblListenNote->setText(notes.isEmpty() ? tr("%1: Ctrl+Space plays and pauses, Ctrl+Down "
                                                "goes to the next recording.")
                                                 .arg(name)
                                           : name + ": " + notes.join(' '));
    // Runs from the loading until the next clear, not just while the sound plays; a tick on a
    // resting sound only keeps the bar and the picture up to date.
    timeListen->start();
    updateButtons();
    // The list follows what the folder holds now.
    emit heardChanged(folder, heard);
}

bool ClassListenPanel::mayUse() {
    if (folder_.isEmpty()) return false;
    const QString name = RecordingName(folder_);
    const HeardResult gone{HeardOutcome::Gone, {}};
    if (!QFileInfo(folder_).isDir()) {
        showWarning(tr("Class recordings"), HeardProblemText(name, false, gone), this);
        return false;
    }
    // Asked after the folder's existence: a missing folder has no stream files, so this alone
    // would let it pass. Whoever gets false back can simply return, since the teacher has been
    // warned already.
    if (RecordingBeingMade(folder_)) {
        ShowRecording(folder_, true);  // a copy: the showing clears folder_
        showWarning(tr("Class recordings"),
                    HeardProblemText(name, false, {HeardOutcome::BeingRecorded, {}}), this);
        return false;
    }
    return true;
}

void ClassListenPanel::Play() {
    if (startWait_.isActive() || (Playing() && !Paused())) return;
    // A paused sound goes on from its place instead of starting over. PlayOrPause does not come
    // back here, because a paused sound still counts as Playing.
    if (Paused()) {
        PlayOrPause();
        return;
    }
    if (!mayUse()) return;
    playFrom(0);
}

void ClassListenPanel::PlayOrPause() {
    if (startWait_.isActive()) return;
    if (!Playing()) {
        Play();
        return;
    }
    // Read before pauseOrResume changes it. Only resuming asks mayUse: a sound that is running can
    // be paused even when its folder has gone meanwhile.
    const bool resuming = Paused();
    if (resuming && !mayUse()) return;
    const auto result = transport_.pauseOrResume();
    if (resuming && result == TypingTransport::Start::Started) showPictureOfThePosition();
    report(result);
}

void ClassListenPanel::playFrom(int entry) {
    // The fields are taken out and handed back, which puts the follower at its beginning with the
    // same timing.
    const QStringList fields = follower_.fields();
    follower_.reset(fields);
    // The first picture begins with the sound itself, at 0, whatever its time in the list says.
    startFrom_ = entry > 0 ? picPictures->starts().value(entry) : 0;
    if (!pictureFiles_.isEmpty() && ItemExists(pictureFiles_.value(entry))) {
        showEntry(entry);
        if (entry == 0) follower_.firstShown();
    }
    // Nothing means that opening met no problem and the start goes on; other results are reported
    // and end it here.
    if (const auto opened = transport_.openForPlay(); opened != TypingTransport::Start::Nothing) {
        report(opened);
        return;
    }
    if (startFrom_ > 0) transport_.jump(startFrom_);
    // Tried again on a timer rather than in a loop: the window answers meanwhile.
    startTries_ = 0;
    // The timer starts before the first try, since startTry stops it on success. The other way
    // round, a sound that starts at once would leave the timer running, and Play would go on
    // thinking a start is under way.
    startWait_.start();
    startTry();
}

void ClassListenPanel::startTry() {
    if (transport_.tryStart(startFrom_)) {
        startWait_.stop();
        updateButtons();
        return;
    }
    // The tries stand for the time: with a limit of 1000 ms and a try each 20 ms, the 50th is the
    // last. The timer is stopped before report, so that no further try comes while the warning
    // shows.
    if (++startTries_ * kStartTryMs >= transport_.startTimeoutMs) {
        startWait_.stop();
        report(transport_.giveUp());
    }
}

void ClassListenPanel::Back(int seconds) {
    if (!Playing()) return;
    const auto result = transport_.back(seconds);
    if (result == TypingTransport::Start::Started) showPictureOfThePosition();
    report(result);
}

void ClassListenPanel::Stop() {
    startWait_.stop();
    transport_.stop();
    updateButtons();
}

void ClassListenPanel::JumpToPicture(int entry) {
    if (entry < 0 || entry >= picPictures->count() || !mayUse()) return;
    // From rest, choosing a picture starts the sound at that picture. While a start is still being
    // tried the choice is dropped, so that two starts never run together.
    if (!Playing()) {
        if (!startWait_.isActive()) playFrom(entry);
        return;
    }
    const auto result = transport_.jump(picPictures->starts().at(entry));
    if (result != TypingTransport::Start::DidNotStart) {
        follower_.showing(entry);
        showEntry(entry);
    }
    report(result);
}

void ClassListenPanel::Tick() {
    if (transport_.endIfFinished()) updateButtons();
    const auto stall = transport_.checkStall();
    if (stall != TypingTransport::Start::Nothing) report(stall);
    const qint64 position = mpListen->Position();
    // QProgressBar ignores a value above its maximum, so without the limit a position just past
    // the end would leave the bar short of it.
    pbListenWhere->setValue(int(std::min<qint64>(position, pbListenWhere->maximum())));
    const std::optional<int> due = follower_.due(position);
    if (!due) return;
    // Past the end of the list (fewer pictures than times) nothing shows and the time is used.
    const bool pastTheEnd = *due >= pictureFiles_.size();
    // With 3 pictures, a due entry of 3 is past the end: the list is not read there, and
    // after(true) uses the time up. A picture inside the list whose file is missing gives
    // after(false) instead.
    const bool found = pastTheEnd || ItemExists(pictureFiles_.at(*due));
    if (found && !pastTheEnd) showEntry(*due);
    follower_.after(found);
}

void ClassListenPanel::SetHeard(bool heard) {
    if (folder_.isEmpty()) return;
    const HeardResult result = MarkHeard(folder_, heard);
    if (result.outcome == HeardOutcome::Done) {
        emit heardChanged(folder_, heard);
        return;
    }
    // Nothing changed: the tick shows what the folder holds.
    {
        const QSignalBlocker block(chkHeard);
        chkHeard->setChecked(RecordingHeard(folder_));
    }
    if (result.outcome == HeardOutcome::BeingRecorded) {
        // Set before Stop, whose updateButtons reads it and so turns the controls off. It also
        // makes choosing this row again load it afresh.
        beingRecorded_ = true;
        Stop();
    }
    showWarning(tr("Class recordings"), HeardProblemText(RecordingName(folder_), heard, result),
                this);
}

// Started and Nothing fall to the default: no warning, just fresh buttons. Callers can therefore
// pass on whatever result they got without sorting it first.
void ClassListenPanel::report(TypingTransport::Start result) {
    switch (result) {
        case TypingTransport::Start::NoSoundFile:
            showWarning(tr("Class recordings"), tr("This recording has no sound to play."), this);
            break;
        case TypingTransport::Start::Damaged:
            showWarning(tr("Class recordings"), tr("The sound of this recording is damaged."),
                        this);
            break;
        case TypingTransport::Start::DidNotStart:
            showWarning(tr("Class recordings"),
                        tr("The sound did not start. Please check the speakers and the sound "
                           "settings of the computer."),
                        this);
            break;
        default:
            break;
    }
    updateButtons();
}

void ClassListenPanel::showEntry(int entry) {
    picPictures->markCurrent(entry);
    // Goes to the picture's start, which after a step back may lie before the sound's real
    // position; the next Tick corrects it. The mark and the bar move even for an entry that has no
    // picture.
    pbListenWhere->setValue(
        int(std::min<qint64>(picPictures->starts().value(entry), pbListenWhere->maximum())));
    if (entry < 0 || entry >= pictureFiles_.size()) return;
    // Hidden first, so that the picture before does not stand for one that cannot be read.
    imgListenPic->hide();
    // Drawn away from the window's thread; a picture that cannot be read leaves the frame empty.
    ShowPictureIn(imgListenPic, kPictureHome, kPictureBox, pictureFiles_.at(entry),
                  [](const FittedPicture&) {});
}

// The follower is moved even when there are no pictures, so that its next due time fits the new
// position. With 3 pictures and 5 times, entry 4 shows picture 2, the last. If that file is
// missing, the picture already showing stays.
void ClassListenPanel::showPictureOfThePosition() {
    const int entry = follower_.jumpTo(mpListen->Position());
    if (pictureFiles_.isEmpty()) return;
    // Fewer pictures than times: the last one stays, as when the sound plays on.
    const int shown = std::min<int>(entry, int(pictureFiles_.size()) - 1);
    if (ItemExists(pictureFiles_.at(shown))) showEntry(shown);
}

// Works everything out afresh from the state, so it has to be called after each change to folder_,
// beingRecorded_ or the sound. A recording still being made keeps its folder_, and beingRecorded_
// alone turns its controls off. Stop and the Back buttons stay on during a pause.
void ClassListenPanel::updateButtons() {
    const bool usable = !folder_.isEmpty() && !beingRecorded_;
    const bool sounding = Playing() && !Paused();
    cmdPlay->setText(sounding ? tr("&Pause") : tr("&Play"));
    cmdPlay->setEnabled(usable);
    cmdStop->setEnabled(usable && Playing());
    for (QPushButton* b : {cmdBack5, cmdBack10, cmdBack20}) b->setEnabled(usable && Playing());
    chkHeard->setEnabled(usable);
}

}  // namespace parlara
