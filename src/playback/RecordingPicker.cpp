/*
 * Offers the saved recordings as a list and puts the path of the chosen one in
 * app().ChosenRecording. PointAt has to come first, as it reads the folder; GetStory then filters,
 * sorts and shows the names. A click or arrow key copies a name into lblGetStory, and Confirm
 * builds the path from that label, hides the picker and emits confirmed, while going back is only
 * a signal for the owner. The key hints are siblings of the picker, so its move, show and hide
 * events keep them in step.
 */
#include "playback/RecordingPicker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPainter>

#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/NameOrder.h"
#include "core/ShownText.h"
#include "sound/Recovery.h"
#include "ui/ImageStore.h"
#include "ui/PictureButton.h"

namespace parlara {

// Gives the full paths of the subfolders, hidden ones included, since a recording is a folder and
// not a file. A folder that does not exist gives an empty list.
QStringList FolderListing(const QString& folder) {
    QStringList result;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                             QDir::Name | QDir::IgnoreCase)) {
        result << dir.filePath(name);
    }
    return result;
}

// Turns "/speech/My dog.story" into "My dog": the part after the last slash, less the 6 characters
// of ".story". The ending must match in case, so "Dog.STORY" is passed over, and an empty entry
// ends the list.
QStringList StoryListNames(const QStringList& listing) {
    QStringList names;
    for (const QString& path : listing) {
        if (path.isEmpty()) break;
        if (!path.endsWith(".story", Qt::CaseSensitive)) continue;
        names << path.mid(path.lastIndexOf('/') + 1).chopped(6);
    }
    return names;
}

// The reverse of StoryListNames: "/speech" and "My dog" give "/speech/My dog.story". The two have
// to agree on the ending.
QString ChosenRecordingPath(const QString& savedSpeechFolder, const QString& name) {
    return CleanPath(savedSpeechFolder + "/" + name + ".story");
}

PickerLook PlayerPickerLook(bool withBackground) {
    PickerLook look;
    look.unit = "frmPlayStory";
    look.procedure = "GetStory";
    look.headingName = "Label1";
    look.heading = QCoreApplication::translate("RecordingPicker", "Choose a story to listen to");
    look.background = QColor(0xC0, 0xFF, 0xC0);
    // Without this the picture stays null, and paintEvent draws a plain panel in the background
    // colour.
    if (withBackground) look.picture = Graphics().picture("imgPicBoxBG");
    look.panelTip =
        QCoreApplication::translate("RecordingPicker", "Click the story you want to hear");
    look.listTip =
        QCoreApplication::translate("RecordingPicker", "Click the story you want to hear");
    look.okTip = QCoreApplication::translate("RecordingPicker", "Listen to the story you clicked");
    look.backTip = QCoreApplication::translate("RecordingPicker", "Go back to the menu");
    look.keyHints = true;
    return look;
}

namespace {

// The parent is the picker's own parent, because Qt clips a child to its parent's area and the
// hints stand outside the picker. Clicks pass through them.
QLabel* keyHint(QWidget* parent, const QString& name, const QString& storeName) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(Graphics().picture(storeName));
    label->setFixedSize(ImageStore::pictureSize(storeName));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->hide();
    return label;
}

}  // namespace

RecordingPicker::RecordingPicker(const PickerLook& look, QWidget* parent)
    : QWidget(parent), look_(look) {
    setObjectName("picGetStory");
    setFixedSize(kSize);
    setToolTip(look.panelTip);

    heading = new QLabel(look.heading, this);
    heading->setObjectName(look.headingName);
    heading->setGeometry(16, 18, 268, 60);
    heading->setWordWrap(true);
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet("color: #2B3A55; font: bold 17pt 'Comic Sans MS';");

    lstGetStory = new QListWidget(this);
    lstGetStory->setObjectName("lstGetStory");
    lstGetStory->setGeometry(20, 84, 260, 200);
    lstGetStory->setToolTip(look.listTip);
    // Thousands of names lay out at once when every row has the same height.
    lstGetStory->setUniformItemSizes(true);
    lstGetStory->setAccessibleName(look.listTip);
    lstGetStory->setStyleSheet(
        "QListWidget { background: white; border: 3px solid #2B3A55; border-radius: 10px;"
        " color: #2B3A55; font: bold 15pt 'Comic Sans MS'; padding: 4px; }"
        "QListWidget::item { padding: 4px; border-radius: 6px; }"
        "QListWidget::item:selected { background: #FFD54F; color: #2B3A55; }");
    // A click, or moving the selection with the keys, picks the name.
    connect(lstGetStory, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { lblGetStory->setText(item->text()); });
    connect(lstGetStory, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        // The item is null when no row is current, as after the reset in UpDateStoryList.
        if (item) lblGetStory->setText(item->text());
    });

    lblGetStory = new QLabel(this);
    lblGetStory->setObjectName("lblGetStory");
    lblGetStory->setGeometry(20, 290, 260, 44);
    lblGetStory->setAlignment(Qt::AlignCenter);
    lblGetStory->setWordWrap(true);
    lblGetStory->setStyleSheet("color: #7E57C2; font: bold 15pt 'Comic Sans MS';");

    imgGoBack =
        new PictureButton("imgGoBack", "imgBackUp", "imgBackDown", tr("Back to the menu"), this);
    imgGoBack->move(24, 340);
    imgGoBack->setToolTip(look.backTip);
    connect(imgGoBack, &PictureButton::clicked, this, &RecordingPicker::goBack);
    imgOK_new_story = new PictureButton("imgOK_new_story", "imgOK_Green_up", "imgOK_Green_Down",
                                        look.okTip, this);
    imgOK_new_story->move(229, 340);
    imgOK_new_story->setToolTip(look.okTip);
    connect(imgOK_new_story, &PictureButton::clicked, this, &RecordingPicker::Confirm);

    // The four hints are made together or not at all, so placeHints and showHints test only
    // imgUpArrow.
    if (look.keyHints && parent) {
        imgUpArrow = keyHint(parent, "imgUpArrow", "imgArrowUp");
        ImgDownArrow = keyHint(parent, "ImgDownArrow", "imgArrowDown");
        imgEnter = keyHint(parent, "imgEnter", "imgEnter");
        imgEsc = keyHint(parent, "imgEsc", "imgEsc");
    }
    // An explicit hide; otherwise showing the parent would bring up the picker with it.
    hide();
}

// The listing is a snapshot that each UpDateStoryList uses again, so a folder made later appears
// only after another PointAt.
void RecordingPicker::PointAt(const QString& savedSpeechFolder) {
    folder_ = savedSpeechFolder;
    listing_ = FolderListing(savedSpeechFolder);
}

void RecordingPicker::UpDateStoryList() {
    lstGetStory->clear();
    const QFileInfo folder(folder_);
    // On Unix-like systems a folder needs the execute right before its entries can be reached, so
    // being readable is not enough.
    if (!folder.isDir() || !folder.isReadable() || !folder.isExecutable()) {
        // Said plainly; the empty list and the back button stay usable.
        const bool missing = !folder.exists();
        // A path that does not exist gives 76; one that exists but cannot be read or entered, or
        // is a plain file, gives 70.
        const QString text =
            errorText(missing ? 76 : 70, missing ? tr("Path not found") : tr("Permission denied"),
                      look_.procedure, look_.unit, true);
        showPlain(look_.errorPrefix + tr("%1: %2").arg(text, ShownText(folder_)), window());
        return;
    }
    QStringList names = StoryListNames(listing_);
    // A recording still being made (here or on another computer) is no recording yet.
    QDateTime shareNow;
    names.removeIf([&](const QString& name) {
        // shareNow lives outside the lambda, so whatever one call stores there is at hand for the
        // next name.
        return RecordingBeingMade(ChosenRecordingPath(folder_, name), &shareNow);
    });
    SortInLanguageOrder(names);
    lstGetStory->addItems(names);
    // No row is current, so that the list getting the focus chooses nothing (it would make its
    // first row current); the first arrow key then goes to the first name.
    lstGetStory->setCurrentIndex(QModelIndex());
}

void RecordingPicker::GetStory() {
    // Cleared before the list opens, so that going back leaves no earlier recording chosen.
    app().ChosenRecording.clear();
    UpDateStoryList();
    show();
    // Siblings made after the picker lie above it until it is raised.
    raise();
    lstGetStory->setFocus();
}

void RecordingPicker::Confirm() {
    imgOK_new_story->reset();
    const QString name = lblGetStory->text();
    // Nothing has been picked yet: the picker stays open and ChosenRecording stays as it is.
    if (name.isEmpty()) return;
    app().ChosenRecording = ChosenRecordingPath(folder_, name);
    // Hidden before the signal, so the hints are gone when the receiver shows its own controls.
    hide();
    emit confirmed();
}

void RecordingPicker::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!look_.picture.isNull()) {
        p.drawPixmap(rect(), look_.picture);
        return;
    }
    p.setPen(QPen(QColor("#2B3A55"), 3));
    p.setBrush(look_.background);
    // Half of the 3 pixel pen falls outside the rectangle. Drawn 2 pixels in, the outline's outer
    // edge lies 0.5 pixels inside the widget and is not cut off.
    p.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 24, 24);
}

// Positions are in the parent's coordinates. With the player's picker at (249, 99), the arrows
// stand at heights 199 and 339 and imgEsc at (209, 447).
void RecordingPicker::placeHints() {
    if (!imgUpArrow) return;
    const QPoint at = pos();
    imgUpArrow->move(at.x() + width() + 10, at.y() + 100);
    ImgDownArrow->move(at.x() + width() + 10, at.y() + 240);
    imgEnter->move(at.x() + width() + 10, at.y() + 348);
    imgEsc->move(at.x() - 40, at.y() + 348);
}

void RecordingPicker::showHints(bool show) {
    if (!imgUpArrow) return;
    // The option is read at each showing; hiding works whatever it says.
    const bool on = show && opts().KbdSupport;
    for (QLabel* hint : {imgUpArrow, ImgDownArrow, imgEnter, imgEsc}) hint->setVisible(on);
}

// Siblings do not move along with the picker, so they are placed again each time.
void RecordingPicker::moveEvent(QMoveEvent* e) {
    placeHints();
    QWidget::moveEvent(e);
}

void RecordingPicker::showEvent(QShowEvent* e) {
    placeHints();
    showHints(true);
    QWidget::showEvent(e);
}

// Comes for the hide() in Confirm and also when the whole window is hidden, so the hints do not
// outlast the picker.
void RecordingPicker::hideEvent(QHideEvent* e) {
    showHints(false);
    QWidget::hideEvent(e);
}

}  // namespace parlara
