#include "ui/MainMenu.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <functional>

#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/ShownText.h"
#include "ui/ArtWords.h"
#include "ui/FolderProblemsWindow.h"
#include "ui/Fonts.h"
#include "ui/PasswordPrompt.h"
#include "ui/PictureButton.h"
#include "ui/Screens.h"
#include "ui/WindowPlacement.h"

namespace parlara {

namespace {

const QColor kNavy("#2B3A55");
// Guarded pointer: Qt clears it when the menu is destroyed, so a menu that closed and deleted
// itself leaves null here and not a dangling address.
QPointer<MainMenu> theMenu;

// Draws a picture of the menu from its resource, or the given stand-in when it is missing.
QPixmap menuArt(const QString& resource, const QSize& size, qreal dpr,
                const std::function<void(QPainter&, const QRectF&)>& standIn) {
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    // A new pixmap has undefined contents; without this the parts left unpainted, such as a
    // panel's corners, would show garbage.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    if (!DrawArt(p, resource, area, Qt::KeepAspectRatio)) standIn(p, area);
    return pixmap;
}

void drawPanel(QPainter& p, const QRectF& area) {
    p.setPen(QPen(kNavy, 3));
    p.setBrush(Qt::white);
    // Half of the 3-wide pen falls outside the outline, so the inset of 2 keeps the whole stroke
    // in the picture. A 70-high panel gets a body of 66 and corners of radius 26.4.
    const QRectF body = area.adjusted(2, 2, -2, -2);
    p.drawRoundedRect(body, body.height() / 2.5, body.height() / 2.5);
}

void drawTitle(QPainter& p, const QRectF& area) {
    QFont font("Comic Sans MS");
    font.setBold(true);
    font.setPixelSize(int(area.height() * 0.6));
    QPainterPath path;
    path.addText(0, 0, font, "Parlara");
    const QRectF box = path.boundingRect();
    // The text was laid out with its baseline at the origin, so it is centred by the real bounds
    // of its outlines.
    path.translate(area.center() - box.center());
    p.setPen(QPen(kNavy, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor("#FFD54F"));
    p.drawPath(path);
    // The second pass has no pen and covers the inner half of the 6-wide stroke: 3 units of navy
    // stay around the letters, which keep their full shape.
    p.setPen(Qt::NoPen);
    p.drawPath(path);
}

void drawBackground(QPainter& p, const QRectF& area) {
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, QColor("#E1F5FE"));
    sky.setColorAt(1, QColor("#FFF8E1"));
    p.fillRect(area, sky);
}

QPushButton* teacherButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    // Enter presses it as it presses the pupils' picture buttons.
    button->setAutoDefault(true);
    // The pressed padding (top 6, right 10, bottom 2, left 14) adds up to the same 8 and 24 as the
    // normal one, so the caption moves 2 pixels right and down while the space it needs stays the
    // same.
    button->setStyleSheet(
        "QPushButton { background: #66BB6A; color: white; font: bold 15pt 'Comic Sans MS';"
        " border: 3px solid #2B3A55; border-radius: 12px; padding: 4px 12px; }"
        "QPushButton:hover { background: #76C97A; }"
        "QPushButton:pressed { background: #4E9A52; padding: 6px 10px 2px 14px; }"
        "QPushButton:focus { border: 4px solid #FFD600; }");
    return button;
}

}  // namespace

void FolderList::Refresh() {
    // Cleared before the checks, so a missing folder gives an empty list and not the names of an
    // earlier read.
    List.clear();
    QDir dir(Path);
    // QDir takes an empty path for the current directory, which exists; without the first test its
    // sub-folders would be listed.
    if (Path.isEmpty() || !dir.exists()) return;
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                            QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) List << dir.filePath(name);
}

MainMenu::MainMenu(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool) {
    InstallFontSubstitutes();
    setObjectName("frmSplash");
    setWindowTitle(tr("Parlara"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Tool windows (no taskbar entry) do not count as open windows by default: the program
    // would end when the last screen in front of the menu closes.
    setAttribute(Qt::WA_QuitOnClose, true);
    setFixedSize(Side, Side);

    CheckFolders();

    Image5 = new QLabel(this);
    Image5->setObjectName("Image5");
    Image5->setGeometry(50, 56, 500, 110);
    Image5->setPixmap(
        menuArt(":/art/menu/title.svg", Image5->size(), devicePixelRatioF(), drawTitle));

    // The pointer members are held by reference, so the loop fills the members themselves. The
    // descriptions are only marked for translation here; tr() translates them when each button is
    // made.
    const struct {
        QLabel*& panel;
        const char* panelName;
        PictureButton*& button;
        const char* name;
        const char* up;
        const char* down;
        const char* does;
    } rows[] = {
        {Image1, "Image1", imgStartTelling, "imgStartTelling", "imgStartTellingUp",
         "imgStartTellingDOWN", QT_TR_NOOP("Tell your story about pictures")},
        {Image2, "Image2", imgListen, "imgListen", "imgListenUP", "imgListenDOWN",
         QT_TR_NOOP("Listen to a story")},
        {Image3, "Image3", imgType, "imgType", "imgTypeUP", "imgTypeDOWN",
         QT_TR_NOOP("Type out a story")},
        {Image4, "Image4", imgCheckMic, "imgCheckMic", "imgCheckMicUP", "imgCheckMicDOWN",
         QT_TR_NOOP("Test your microphone")},
    };
    const QSize panelSize(370, 70);
    // Panel tops fall at 184, 270, 356 and 442. The last panel ends at 512, which leaves 28 above
    // the teacher buttons at 540.
    int y = 184;
    for (const auto& row : rows) {
        row.panel = new QLabel(this);
        row.panel->setObjectName(row.panelName);
        row.panel->setGeometry(QRect(QPoint((Side - panelSize.width()) / 2, y), panelSize));
        row.panel->setPixmap(
            menuArt(":/art/menu/panel.svg", panelSize, devicePixelRatioF(), drawPanel));
        row.button = new PictureButton(row.name, row.up, row.down, tr(row.does), this);
        // Centred across the panel but 3 above its middle: a button 50 high starts 7 below the
        // panel's top and leaves 13 under it. Being created after the panel, it lies on top of it.
        row.button->move(row.panel->x() + (panelSize.width() - 4 - row.button->width()) / 2 + 2,
                         y + (panelSize.height() - 8 - row.button->height()) / 2 + 1);
        // Reached with Tab, but a mouse click does not move the focus here.
        row.button->setFocusPolicy(Qt::TabFocus);
        y += 86;
    }

    imgFinished = new PictureButton("imgFinished", "imgFinishedUP", "imgFinishedDOWN",
                                    tr("Finish and close Parlara"), this);
    imgFinished->move(Side - imgFinished->width() - 16, 16);
    imgFinished->setFocusPolicy(Qt::TabFocus);

    cmdOptions = teacherButton("cmdOptions", tr("Options"), this);
    cmdOptions->setGeometry(110, 540, 160, 42);
    cmdOrgPics = teacherButton("cmdOrgPics", tr("Organise pictures"), this);
    cmdOrgPics->setGeometry(290, 540, 200, 42);

    connect(imgStartTelling, &PictureButton::clicked, this, &MainMenu::imgStartTelling_Click);
    connect(imgListen, &PictureButton::clicked, this, &MainMenu::imgListen_Click);
    connect(imgType, &PictureButton::clicked, this, &MainMenu::imgType_Click);
    connect(imgCheckMic, &PictureButton::clicked, this, &MainMenu::imgCheckMic_Click);
    connect(imgFinished, &PictureButton::clicked, this, &MainMenu::imgFinished_Click);
    connect(cmdOptions, &QPushButton::clicked, this, &MainMenu::cmdOptions_Click);
    connect(cmdOrgPics, &QPushButton::clicked, this, &MainMenu::cmdOrgPics_Click);

    // By creation order the finish button would come before the teacher buttons; this chain puts
    // it last. Each call starts from the button the call before placed, so the calls must stay in
    // this order.
    setTabOrder(imgStartTelling, imgListen);
    setTabOrder(imgListen, imgType);
    setTabOrder(imgType, imgCheckMic);
    setTabOrder(imgCheckMic, cmdOptions);
    setTabOrder(cmdOptions, cmdOrgPics);
    setTabOrder(cmdOrgPics, imgFinished);

    CentreOnScreen(this);
}

void MainMenu::paintEvent(QPaintEvent*) {
    // The picture is kept between paints and drawn again only when the window's pixel ratio
    // differs, as after a move to a screen with another scale.
    if (background_.isNull() || background_.devicePixelRatio() != devicePixelRatioF()) {
        background_ =
            menuArt(":/art/menu/background.svg", size(), devicePixelRatioF(), drawBackground);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, background_);
}

// Reads the disk at each call, so recordings made or removed since the last one are taken into
// account. The ending is matched by case: "Trip.story" counts, "Trip.STORY" does not.
void MainMenu::CountRecordings() {
    RecordingCount = 0;
    dirStoryList.Path = opts().SavedSpeechFolder;
    dirStoryList.Refresh();
    for (const QString& folder : dirStoryList.List) {
        if (folder.isEmpty()) break;
        if (folder.endsWith(".story", Qt::CaseSensitive)) ++RecordingCount;
    }
}

void MainMenu::imgStartTelling_Click() {
    OpenScreen("frmTellYourStoryHere");
    hide();
}

namespace {

// The recordings folder that cannot be reached now (a drive pulled, a share gone), whose
// recordings may well be there: the one in use, the one another stands in for, or the admin
// folder this run could not reach. Empty when none.
QString RecordingsOutOfReach() {
    const QFileInfo folder(opts().SavedSpeechFolder);
    // Existing is not enough: on Unix-like systems a folder needs read permission to be listed and
    // execute permission to be entered.
    if (!folder.isDir() || !folder.isReadable() || !folder.isExecutable()) {
        return opts().SavedSpeechFolder;
    }
    // Only while the stand-in is still in use and the folder still gone.
    const QString& gone = app().UnreachableSavedSpeechFolder;
    const QString standIn = JoinPath(app().ApplicationFolder, "parlara saved speech");
    if (!gone.isEmpty() && opts().SavedSpeechFolder == standIn && !IsFolder(gone)) return gone;
    return app().UnreachableAdminFolder;
}

}  // namespace

// The count decides first, so a folder out of reach is mentioned only when there is nothing to
// open. With no recordings the pupil learns either that the folder is gone, with its path for the
// teacher, or that nothing was saved yet; in both cases the menu stays open.
void MainMenu::OpenRecordingScreen(const QString& screen) {
    CountRecordings();
    if (RecordingCount > 0) {
        // Dropped before the screen opens, so that it cannot start with a recording chosen
        // earlier.
        app().ChosenRecording.clear();
        OpenScreen(screen);
        close();
    } else if (const QString out = RecordingsOutOfReach(); !out.isEmpty()) {
        MyMessageBox(tr("Recordings cannot be reached"),
                     tr("The recordings folder cannot be reached. Please tell your teacher.") +
                         '\n' + ShownText(out),
                     false, false, true, this);
    } else {
        MyMessageBox(tr("No Recordings!"), tr("You haven't saved any recordings yet"), false, false,
                     true, this);
    }
}

void MainMenu::imgListen_Click() {
    OpenRecordingScreen("frmPlayStory");
}

void MainMenu::imgType_Click() {
    OpenRecordingScreen("frmTypeIt");
}

void MainMenu::imgCheckMic_Click() {
    OpenScreen("frmCheckMic");
}

void MainMenu::imgFinished_Click() {
    ExitProgram();
}

void MainMenu::closeEvent(QCloseEvent* e) {
    // Closing the last window never ends the program by itself; a close from outside does.
    if (!EndOnOutsideClose(e)) QWidget::closeEvent(e);
}

void MainMenu::focusFirstPupilButton() {
    // A prompt closed without opening anything: the next Enter starts a recording, never the
    // password prompt again.
    imgStartTelling->setFocus(Qt::OtherFocusReason);
    activateWindow();
}

void MainMenu::cmdOptions_Click() {
    if (!PasswordAccepted(this)) return focusFirstPupilButton();
    OpenScreen("frmOptions");
    hide();
}

void MainMenu::cmdOrgPics_Click() {
    if (!PasswordAccepted(this)) return focusFirstPupilButton();
    OpenScreen("frmBrowsPics");
    hide();
}

MainMenu* CurrentMainMenu() {
    return theMenu.data();
}

// The menu may be on the call stack, so it is deleted later, from the event loop. The pointer is
// cleared at once: a ShowMainMenu before that deletion builds a new menu and does not show the old
// one.
void RemakeMainMenu() {
    if (theMenu) theMenu->deleteLater();
    theMenu = nullptr;
}

// Takes the hidden menu if there is one, else creates it. It is safe to call while the menu is
// showing: it then only gets the focus and comes to the front.
QWidget* ShowMainMenu() {
    if (!theMenu) theMenu = new MainMenu();
    theMenu->show();
    // Whatever was used last (a teacher button, say), Enter starts with the first pupil button.
    theMenu->imgStartTelling->setFocus(Qt::OtherFocusReason);
    theMenu->raise();
    theMenu->activateWindow();
    // The menu's creation may have listed problems: they must not hide beneath it.
    RaiseFolderProblems();
    return theMenu;
}

}  // namespace parlara
