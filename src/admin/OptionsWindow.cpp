/*
 * Lets the teacher edit the shared options, manage the saved recordings and reach network setup.
 * The constructor calls build, which makes the controls and connects them, and then Form_Load,
 * which copies opts() into them; loading_ is true meanwhile so that the handlers do not write
 * values back. From then on most controls change opts() the moment they are used, while the
 * password, the language and the saving itself wait for Command1_Click. The recording buttons turn
 * the selected list entry into a folder path and ask stillBeingMade before they touch it. The
 * helpers at the top convert colours and delete a recording's folder.
 */
#include "admin/OptionsWindow.h"

#include <unistd.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cerrno>

#include "admin/AccentKeyFrame.h"
#include "admin/GuideWindow.h"
#include "admin/NetworkSetupWindow.h"
#include "admin/OptionButtons.h"
#include "ui/SaveAsVideo.h"
#include "core/AccentKeySets.h"
#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/FolderOpening.h"
#include "core/Globals.h"
#include "core/Language.h"
#include "core/RecordingFolder.h"
#include "core/ShownText.h"
#include "core/SystemSettings.h"
#include "sound/Recovery.h"
#include "ui/MainMenu.h"
#include "ui/ScreenFill.h"
#include "ui/Screens.h"
#include "ui/WindowPlacement.h"

namespace parlara {

namespace {

// Only marked for translation here and translated by tr(kCaption) in Form_Load, so the context
// named here has to stay the class's own.
constexpr const char* kCaption = QT_TRANSLATE_NOOP("parlara::OptionsWindow", "Parlara Options");
// These two numbers are put before the teacher in the "Error %1 (%2)" message of
// comDeleteStory_Click. They are not errno values; DeleteRecordingFolder maps errno onto them.
constexpr int kPermissionDenied = 70;
constexpr int kPathAccessError = 75;

// The parent owns the new box, so nothing here is freed by hand. The rectangle counts from the
// parent's top left corner, as it does for button and label below.
QGroupBox* frame(const QString& name, const QString& caption, const QRect& at, QWidget* parent) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(at);
    return box;
}

// Works for any Qt button class with a (text, parent) constructor; build uses it for check boxes,
// radio buttons and push buttons. An empty tip leaves the button without a tool tip.
template <class Button>
Button* button(const QString& name, const QString& text, const QRect& at, QWidget* parent,
               const QString& tip = {}) {
    auto* b = new Button(text, parent);
    b->setObjectName(name);
    b->setGeometry(at);
    if (!tip.isEmpty()) b->setToolTip(tip);
    return b;
}

QLabel* label(const QString& name, const QString& text, const QRect& at, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(at);
    return l;
}

// Either pointer may be null when the caller does not want that part of the answer.
void failure(int number, const QString& description, int* errorNumber, QString* text) {
    if (errorNumber) *errorNumber = number;
    if (text) *text = description;
}

}  // namespace

// The stored number keeps red in the lowest byte, then green, then blue: 255 is pure red and
// 16711680 (0xFF0000) is pure blue. This is the reverse of the usual 0xRRGGBB order, so the number
// must not be handed to QColor directly. Bits above the lowest 24 are ignored.
QColor ColourFromOption(qint32 value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The inverse of ColourFromOption. Red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023.
// Transparency is dropped, so the result lies between 0 and 0xFFFFFF and is not negative.
qint32 OptionFromColour(const QColor& colour) {
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

// Describes what is in the folder at the moment of the call, one line per item with the reason it
// stayed. It deletes nothing itself, so it makes sense only after DeleteRecordingFolder has
// failed.
QString LeftInRecordingFolder(const QString& folder) {
    const QDir dir(folder);
    QStringList lines;
    // Hidden and System are asked for as well, so that dot files and broken links are named too;
    // left out, they would keep the folder from being removed with no visible cause.
    for (const QFileInfo& item : dir.entryInfoList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString name = '"' + ShownText(item.fileName()) + '"';
        // isDir follows links, so a link to a folder answers true to both tests and has to be
        // caught before the plain folder case. A link to a file falls through to the last case.
        if (item.isSymLink() && item.isDir()) {
            // Both values go in through one arg call, which replaces them in a single pass, so a
            // file name that itself contains "%2" is not filled in again.
            lines << QCoreApplication::translate(
                         "parlara::OptionsWindow",
                         "%1, a link to the folder %2: Parlara never deletes through a link, so "
                         "that nothing outside the recording is touched.")
                         .arg(name, ShownText(item.symLinkTarget()));
        } else if (item.isDir()) {
            lines << QCoreApplication::translate(
                         "parlara::OptionsWindow",
                         "%1, a folder: Parlara deletes only the files of a recording, never a "
                         "folder inside it.")
                         .arg(name);
        } else {
            lines << QCoreApplication::translate("parlara::OptionsWindow",
                                                 "%1: it could not be deleted.")
                         .arg(name);
        }
    }
    // An empty result tells the caller that there is nothing to add to its message.
    if (lines.isEmpty()) return {};
    return QCoreApplication::translate("parlara::OptionsWindow", "Left in %1:")
               .arg(ShownText(folder)) +
           '\n' + lines.join('\n');
}

// Deletes the files directly inside the folder and then the emptied folder, without going into
// sub-folders. True means that the folder, or the link standing in for it, is gone. On false the
// two outputs are filled in, and files already deleted stay deleted.
bool DeleteRecordingFolder(const QString& folder, int* errorNumber, QString* description) {
    // A listed recording that is a link to another folder: the link goes, never what it
    // points to.
    if (IsSymLink(folder)) {
        // Removing a link by its own path unlinks the link and leaves the folder behind it alone.
        if (QFile::remove(folder)) return true;
        failure(kPermissionDenied,
                QCoreApplication::translate("parlara::OptionsWindow", "Permission denied"),
                errorNumber, description);
        return false;
    }
    const QDir dir(folder);
    // Dot files count as the recording's own (a desktop's thumbnails); sub-folders do not.
    const QStringList files =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // One file that cannot be deleted does not stop the loop: the rest still go, and the failure
    // is reported once afterwards.
    bool ok = true;
    for (const QString& name : files) {
        if (!QFile::remove(dir.filePath(name))) ok = false;
    }
    // With a file left over, rmdir could only fail as "not empty" and be reported as 75, so the
    // permission error is returned first.
    if (!ok) {
        failure(kPermissionDenied,
                QCoreApplication::translate("parlara::OptionsWindow", "Permission denied"),
                errorNumber, description);
        return false;
    }
    // rmdir removes only an empty folder, which is what protects sub-folders: if one is present,
    // or a link to a folder, the call fails and its contents stay. encodeName turns the path into
    // the bytes the file system uses.
    if (::rmdir(QFile::encodeName(folder).constData()) == 0) return true;
    // errno is read straight after rmdir, before another call can overwrite it. A folder still
    // holding a sub-folder gives ENOTEMPTY and so 75; a parent folder without write permission
    // gives EACCES and so 70.
    if (errno == EACCES || errno == EPERM) {
        failure(kPermissionDenied,
                QCoreApplication::translate("parlara::OptionsWindow", "Permission denied"),
                errorNumber, description);
    } else {
        failure(kPathAccessError,
                QCoreApplication::translate("parlara::OptionsWindow", "Path/File access error"),
                errorNumber, description);
    }
    return false;
}

// Qt::Window makes this a separate window even when it has a parent. WA_DeleteOnClose frees it on
// closing, so it must be created with new. build has to come before Form_Load, which uses the
// controls without checking their pointers.
OptionsWindow::OptionsWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("frmOptions");
    setAttribute(Qt::WA_DeleteOnClose);
    // A fixed dialog without minimise, maximise and close boxes.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The positions in build are fixed pixels measured for this size: the wide frames end at 710
    // across and the bottom line ends at 582 down. Moving or adding a row means changing this too.
    setFixedSize(720, 586);
    build();
    Form_Load();
    CentreOnScreen(this);
}

// Makes the controls first and connects them last. Form_Load runs after this, so its setChecked
// calls do reach the handlers, which is why those test loading_. Qt's default Tab order follows
// the order of creation, so moving a block here also changes how the keyboard travels through the
// window.
void OptionsWindow::build() {
    //: The pupils' recording window ("Tell your story").
    Frame1 = frame("Frame1", tr("Talking"), {10, 8, 700, 78}, this);
    chkCanEndEarly =
        button<QCheckBox>("chkCanEndEarly", tr("Allow recording to be finished at any time"),
                          {12, 22, 680, 22}, Frame1);
    chkUseSequence = button<QCheckBox>(
        "chkUseSequence",
        tr("Show pictures in sequence according to file names. Un-tick this to have pictures "
           "shown in random order"),
        {12, 48, 680, 22}, Frame1);

    frmRecordQuality = frame("frmRecordQuality", tr("Recording quality"), {10, 94, 355, 118}, this);
    // The first entry only fills slot 0, so that the index equals the stored RecordQuality, which
    // runs from 1 to 3. The texts are marked here and translated by tr in the loop.
    const char* qualities[] = {"", QT_TR_NOOP("Low: 10 mins= about 6 MB"),
                               QT_TR_NOOP("Medium: 10 mins= about 25 MB"),
                               QT_TR_NOOP("High: 10 mins= 100 MB.  (CD quality)")};
    // The buttons stand 24 apart, at 20, 44 and 68. The last one ends at 90, just above
    // lblOtherQuality at 92.
    for (int i = 1; i <= 3; ++i) {
        optRecordQuality[i] =
            button<QRadioButton>(QString("optRecordQuality(%1)").arg(i), tr(qualities[i]),
                                 {12, 20 + (i - 1) * 24, 335, 22}, frmRecordQuality);
    }
    // Stays hidden unless Form_Load finds a stored quality that none of the three buttons stands
    // for.
    lblOtherQuality = label("lblOtherQuality", QString(), {12, 92, 335, 20}, frmRecordQuality);
    lblOtherQuality->hide();

    Frame2 = frame("Frame2", tr("Additional keyboard support"), {10, 220, 355, 56}, this);
    chkKbdSupport =
        button<QCheckBox>("chkKbdSupport", tr("Use additional keyboard support in Talk and Listen"),
                          {12, 24, 335, 22}, Frame2);

    Frame3 = frame("Frame3", tr("Display"), {10, 284, 355, 80}, this);
    chkChangeRes = button<QCheckBox>("chkChangeRes", tr("Set 800x600 screen (requires re-start)"),
                                     {12, 18, 335, 22}, Frame3);
    lblScreenWay = label("lblScreenWay",
                         PupilScreenWay() == PupilScreen::Switch
                             ? tr("This computer switches its screen to 800x600.")
                             : tr("This screen cannot switch: pupils' windows fill it instead."),
                         {32, 38, 315, 16}, Frame3);
    QFont note = lblScreenWay->font();
    note.setPointSizeF(note.pointSizeF() * 0.85);
    lblScreenWay->setFont(note);
    chkMovingWindows =
        button<QCheckBox>("chkMovingWindows", tr("Make pupil windows movable"), {12, 54, 335, 22},
                          Frame3, tr("Allows pupils to drag windows on the desktop"));

    Frame4 = frame("Frame4", tr("Options password"), {10, 372, 355, 64}, this);
    chkUsePassword =
        //: A tick box before the box where the teacher types the password.
        button<QCheckBox>("chkUsePassword", tr("Use this: "), {12, 28, 90, 22}, Frame4);
    txtPassword = new QLineEdit(Frame4);
    txtPassword->setObjectName("txtPassword");
    txtPassword->setGeometry(106, 26, 237, 26);
    txtPassword->setEchoMode(QLineEdit::Password);

    frmTypeFont = frame("frmTypeFont", tr("Font for Type something"), {375, 94, 335, 134}, this);
    Command2 = button<QPushButton>("Command2", tr("Font"), {12, 24, 98, 28}, frmTypeFont);
    Command3 = button<QPushButton>("Command3", tr("Font colour"), {119, 24, 98, 28}, frmTypeFont);
    Command4 = button<QPushButton>("Command4", tr("Background"), {226, 24, 98, 28}, frmTypeFont);
    lblShowfont = label("lblShowfont", tr("font example"), {12, 62, 312, 60}, frmTypeFont);
    lblShowfont->setAlignment(Qt::AlignCenter);
    lblShowfont->setFrameShape(QFrame::StyledPanel);
    // A label does not paint its own background by default; without this the background colour set
    // in ShowFontExample would not be seen.
    lblShowfont->setAutoFillBackground(true);

    frmManageStories =
        frame("frmManageStories", tr("Manage recordings"), {375, 236, 335, 194}, this);
    Label6 = label("Label6", tr("Select a recording"), {12, 22, 200, 18}, frmManageStories);
    lstGetStory = new QListWidget(frmManageStories);
    lstGetStory->setObjectName("lstGetStory");
    lstGetStory->setGeometry(12, 42, 190, 106);
    cmdClassRecordings = button<QPushButton>(
        "cmdClassRecordings", tr("Class recordings"), {12, 156, 190, 30}, frmManageStories,
        tr("Every recording of the class in one list, to sort, filter and find"));
    comDeleteStory =
        button<QPushButton>("comDeleteStory", tr("Delete recording"), {212, 42, 112, 30},
                            frmManageStories, tr("Delete the selected recording"));
    comOpenStory = button<QPushButton>("comOpenStory", tr("Open recording"), {212, 80, 112, 30},
                                       frmManageStories,
                                       tr("Open the selected recording's folder to access files"));
    comOpenAll =
        button<QPushButton>("comOpenAll", tr("Open all"), {212, 118, 112, 30}, frmManageStories,
                            tr("Open the top level recording folder to see all the recordings"));
    comSaveVideo = button<QPushButton>(
        "comSaveVideo", tr("Save as video"), {212, 156, 112, 30}, frmManageStories,
        tr("Make a video of the selected recording to share with families"));

    frmAccentKeys = new AccentKeyFrame(this);
    frmAccentKeys->setGeometry(10, 444, 700, 70);

    Command5 =
        button<QPushButton>("Command5", tr("Change network options"), {10, 520, 200, 34}, this);
    cmdGuide = button<QPushButton>("cmdGuide", tr("Teacher's guide"), {220, 520, 160, 34}, this,
                                   tr("How to set up Parlara, its folders and picture sets"));
    // Which pointer file names the admin folder, along the bottom; the whole sentence as its tool
    // tip.
    lblPointerInUse = label("lblPointerInUse", QString(), {10, 560, 700, 22}, this);
    QFont small = lblPointerInUse->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    lblPointerInUse->setFont(small);
    Command1 = button<QPushButton>("Command1", tr("Save and use"), {560, 520, 150, 34}, this);
    lblLanguage = label("lblLanguage", tr("Language of Parlara"), {390, 514, 162, 18}, this);
    cboLanguage = new QComboBox(this);
    cboLanguage->setObjectName("cboLanguage");
    cboLanguage->setGeometry(390, 532, 162, 26);
    cboLanguage->setAccessibleName(tr("Language of Parlara"));
    cboLanguage->setToolTip(tr("The language of Parlara's windows on every computer of the class"));
    // Each entry carries its language code as item data. Form_Load and Command1_Click work with
    // that data, not with the caption or the position, so captions can be translated and the list
    // can grow.
    cboLanguage->addItem(tr("The desktop's language"), QString());
    for (const QString& code : ShippedLanguages())
        cboLanguage->addItem(LanguageCaption(code), code);
    Command1->setDefault(true);

    // Every box changes its option at once (loading is not a change).
    const struct {
        // Pairs a check box with the bool member of Options that it controls, so one handler
        // serves them all. A further plain yes/no option needs a row here and a setChecked in
        // Form_Load.
        QCheckBox* box;
        bool Options::*field;
    } boxes[] = {{chkCanEndEarly, &Options::CanEndEarly},
                 {chkUseSequence, &Options::UseSequence},
                 {chkKbdSupport, &Options::KbdSupport},
                 {chkChangeRes, &Options::ChangeRes},
                 {chkMovingWindows, &Options::MovingWindows}};
    for (const auto& b : boxes) {
        // The member pointer is copied into the lambda because the table is local to build and no
        // longer exists when the signal arrives. opts() is asked at each click instead of keeping
        // a reference.
        connect(b.box, &QCheckBox::toggled, this, [this, field = b.field](bool on) {
            if (!loading_) opts().*field = on;
        });
    }
    // Kept out of the table because it also enables the password box. That part runs during
    // loading too; only the write to the option is held back.
    connect(chkUsePassword, &QCheckBox::toggled, this, [this](bool on) {
        txtPassword->setEnabled(on);
        if (!loading_) opts().UsePassword = on;
    });
    for (int i = 1; i <= 3; ++i) {
        connect(optRecordQuality[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // Changing the choice sends toggled twice, off from the old button and on from the new
            // one. Going from Low to High, the call for button 1 returns here and the call for
            // button 3 stores 3.
            if (loading_ || !on) return;
            opts().RecordQuality = i;
            // The stored value now matches a button, so the note about an unlisted value no longer
            // applies.
            lblOtherQuality->hide();
        });
    }
    connect(Command2, &QPushButton::clicked, this, &OptionsWindow::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &OptionsWindow::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &OptionsWindow::Command4_Click);
    connect(comDeleteStory, &QPushButton::clicked, this, &OptionsWindow::comDeleteStory_Click);
    connect(comOpenStory, &QPushButton::clicked, this, &OptionsWindow::comOpenStory_Click);
    connect(comOpenAll, &QPushButton::clicked, this, &OptionsWindow::comOpenAll_Click);
    connect(comSaveVideo, &QPushButton::clicked, this, &OptionsWindow::comSaveVideo_Click);
    connect(Command5, &QPushButton::clicked, this, &OptionsWindow::Command5_Click);
    connect(cmdGuide, &QPushButton::clicked, this, [this] { ShowTeachersGuide(this); });
    connect(cmdClassRecordings, &QPushButton::clicked, this,
            [] { OpenScreen("frmClassRecordings"); });
    connect(Command1, &QPushButton::clicked, this, &OptionsWindow::Command1_Click);
}

void OptionsWindow::ShowPointerInUse() {
    lblPointerInUse->setText(PointerInUseShortText());
    lblPointerInUse->setToolTip(PointerInUseText());
}

// Fills the controls from the options, with loading_ set until the last control is done. A new
// control whose handler writes to opts() must be set before the flag is cleared, and its handler
// must test the flag.
void OptionsWindow::Form_Load() {
    const Options& o = opts();
    loading_ = true;
    // The window's own title always (window managers name a window without one after the
    // program); "shows no title" with the 800 x 600 switch: no title bar, which would not fit.
    setWindowTitle(tr(kCaption));
    const bool bare = o.ChangeRes;
    // The flag is touched only when it differs from the option, since changing window flags makes
    // Qt hide a visible window. That is also why visibility is noted first and the window shown
    // again after. In the constructor it is not visible yet and stays so.
    if (bare != windowFlags().testFlag(Qt::FramelessWindowHint)) {
        const bool shown = isVisible();
        setWindowFlag(Qt::FramelessWindowHint, bare);
        if (shown) show();
    }
    txtPassword->clear();
    chkUsePassword->setChecked(o.UsePassword);
    // Set explicitly because setChecked sends no signal when the state does not change: with the
    // option off and the box already unticked, the handler would not run and the password box
    // would stay enabled.
    txtPassword->setEnabled(o.UsePassword);
    // The value indexes the button array, so it has to be checked first. A stored 2 ticks
    // optRecordQuality[2]; a stored 0 or 4 ticks nothing and is named in the note.
    if (o.RecordQuality >= 1 && o.RecordQuality <= 3) {
        optRecordQuality[o.RecordQuality]->setChecked(true);
    } else {
        // No button stands for this value: none is selected and the value is named.
        lblOtherQuality->setText(
            tr("Now %1, none of these: choose one to change it.").arg(o.RecordQuality));
        lblOtherQuality->show();
    }
    // Has to follow the selection above, because the Tab stop goes to the button that is selected
    // at this moment.
    TabStopOnSelected({optRecordQuality[1], optRecordQuality[2], optRecordQuality[3]});
    chkUseSequence->setChecked(o.UseSequence);
    chkKbdSupport->setChecked(o.KbdSupport);
    chkCanEndEarly->setChecked(o.CanEndEarly);
    chkMovingWindows->setChecked(o.MovingWindows);
    ShowFontExample();
    lblShowfont->setText(o.TypeFontName);
    chkChangeRes->setChecked(o.ChangeRes);
    frmAccentKeys->Load();
    // findData gives -1 for a language code that is not in the list; max turns that into 0, the
    // entry for the desktop's language.
    cboLanguage->setCurrentIndex(std::max(0, cboLanguage->findData(LanguageChoice())));
    ShowPointerInUse();
    loading_ = false;
    if (ItemExists(o.SavedSpeechFolder)) UpDateStoryList();
}

// Redraws the example from the stored font, size and colours. It leaves the label's text alone:
// Form_Load and Command2_Click write the family name into it themselves.
void OptionsWindow::ShowFontExample() {
    const Options& o = opts();
    QFont font(o.TypeFontName);
    // Qt accepts only point sizes above zero, so a stored 0 or negative size is shown as 1. The
    // stored option is not changed.
    font.setPointSize(qMax(1, o.TypeFontSize));
    lblShowfont->setFont(font);
    QPalette p = lblShowfont->palette();
    // WindowText is the colour of the label's letters and Window the colour behind them.
    p.setColor(QPalette::WindowText, ColourFromOption(o.TypeFontColour));
    p.setColor(QPalette::Window, ColourFromOption(o.TypeBackColour));
    lblShowfont->setPalette(p);
}

// Rebuilds the list from the disk. It is cleared before the folder is checked, so a missing folder
// leaves an empty list, not old names. Clearing destroys the items, so pointers to them must not
// be used after this call.
void OptionsWindow::UpDateStoryList() {
    lstGetStory->clear();
    const QString folder = opts().SavedSpeechFolder;
    if (!ItemExists(folder)) return;
    // A recording still being made (here or on another computer) is no recording yet.
    for (const QString& path : WithoutRecordingsBeingMade(ListRecordings(folder))) {
        // The entry holds the plain name, not one passed through ShownText, because
        // recordingFolder builds the path back from this text.
        lstGetStory->addItem(RecordingName(path));
    }
    // The refilled list has no selected row, so the application's chosen recording is cleared with
    // it.
    app().ChosenRecording.clear();
}

// True means that the caller must stop: the teacher has been told and the list has been refilled,
// which destroys the item the caller had selected. False leaves the list as it was.
bool OptionsWindow::stillBeingMade(const QString& folder) {
    // Asked again at the moment itself: a list may be older than a recording started since.
    if (!RecordingBeingMade(folder)) return false;
    MyMessageBox(tr("Still being recorded"),
                 tr("A pupil is still making that recording. It can be used once it has been "
                    "given a name."),
                 false, false, true, this);
    UpDateStoryList();
    return true;
}

void OptionsWindow::Command2_Click() {
    // Opens on the pupils' current font and size: choosing only another family keeps the size.
    // A stored family that is not installed opens on the family really used in its place.
    QFont stored(opts().TypeFontName);
    // The same lower limit of 1 as in ShowFontExample, because Qt refuses a size of zero or less.
    stored.setPointSize(qMax(1, opts().TypeFontSize));
    // QFontInfo reports the font that is really used, which differs from the stored family when
    // that one is not installed. The name is kept to compare with the choice below.
    const QString used = QFontInfo(stored).family();
    QFont current(used);
    current.setPointSize(stored.pointSize());
    const auto chosen = dialogs().getFont(this, current);
    if (!chosen) return;
    Options& o = opts();
    // The stored family changes only when the teacher picks another: OK on the stand-in keeps
    // the one every computer of the class was set to.
    if (chosen->family() != used) o.TypeFontName = chosen->family();
    // The dialog may return a fractional size, while the option holds a whole number, so a size
    // such as 10.5 has to be rounded before it is stored.
    const double size = chosen->pointSizeF() > 0 ? chosen->pointSizeF() : chosen->pointSize();
    o.TypeFontSize = static_cast<int>(RoundHalfEven(size));
    ShowFontExample();
    // Names the stored family, even when the example above is drawn with another font in its
    // place.
    lblShowfont->setText(o.TypeFontName);
}

// Cancelling leaves the option untouched. A chosen colour is converted to the stored byte order
// first, so pure red is kept as 255, and the example is redrawn at once.
void OptionsWindow::Command3_Click() {
    const auto chosen = dialogs().getColor(this, QColor());
    if (!chosen) return;
    opts().TypeFontColour = OptionFromColour(*chosen);
    ShowFontExample();
}

void OptionsWindow::Command4_Click() {
    const auto chosen = dialogs().getColor(this, QColor());
    if (!chosen) return;
    opts().TypeBackColour = OptionFromColour(*chosen);
    ShowFontExample();
}

// The one place where a list entry becomes a path: saved speech folder, name and recording suffix.
// Deleting, opening and making a video all use it, so it has to stay the reverse of RecordingName,
// which made the entry.
QString OptionsWindow::recordingFolder(const QString& name) const {
    return CleanPath(opts().SavedSpeechFolder + "/" + name + kRecordingSuffix);
}

void OptionsWindow::comDeleteStory_Click() {
    // A list can have a current row that is not selected, for instance one that only has the
    // keyboard focus, so both are checked before anything is deleted.
    const QListWidgetItem* selected = lstGetStory->currentItem();
    if (!selected || !selected->isSelected()) {
        MyMessageBox(tr("Problem..."),
                     tr("You need to choose a recording from the list to delete."), false, false,
                     true, this);
        return;
    }
    // Copied out because stillBeingMade and UpDateStoryList can destroy the item.
    const QString name = selected->text();
    // The answer 0 is Yes; with any other answer nothing is deleted.
    if (MyMessageBox(tr("Delete Recording..."), tr("Click Yes to delete '%1'").arg(ShownText(name)),
                     true, true, false, this) != 0) {
        return;
    }
    const QString folder = recordingFolder(name);
    // Checked after the question, since the folder can vanish or change while the box is open. A
    // folder that is already gone ends the deletion without a message.
    if (!ItemExists(folder) || stillBeingMade(folder)) return;
    int number = 0;
    QString description;
    if (!DeleteRecordingFolder(folder, &number, &description)) {
        QString text = tr("Error %1 (%2) Parlara couldn't delete that folder completely. "
                          "It may contain system files like 'thumbs.db'")
                           .arg(number)
                           .arg(description);
        // The folder is read after the attempt, so the message names only what is still there. The
        // list is not refilled on this path.
        if (const QString left = LeftInRecordingFolder(folder); !left.isEmpty()) {
            text += "\n\n" + left;
        }
        dialogs().messageBox(this, tr("Parlara"), text, MsgIcon::None, MsgButtons::Ok);
        return;
    }
    UpDateStoryList();
}

void OptionsWindow::comOpenStory_Click() {
    const QListWidgetItem* selected = lstGetStory->currentItem();
    if (!selected || !selected->isSelected()) {
        MyMessageBox(tr("Problem..."), tr("You need to choose a recording from the list to open."),
                     false, false, true, this);
        return;
    }
    if (stillBeingMade(recordingFolder(selected->text()))) return;
    // The item can still be used here: when stillBeingMade answers false it has not refilled the
    // list.
    OpenFolderOrSay(recordingFolder(selected->text()), this, shellOpen);
}

void OptionsWindow::comOpenAll_Click() {
    OpenFolderOrSay(CleanPath(opts().SavedSpeechFolder), this, shellOpen);
}

void OptionsWindow::comSaveVideo_Click() {
    const QListWidgetItem* selected = lstGetStory->currentItem();
    if (!selected || !selected->isSelected()) {
        MyMessageBox(tr("Problem..."),
                     tr("You need to choose a recording from the list to save as a video."), false,
                     false, true, this);
        return;
    }
    if (stillBeingMade(recordingFolder(selected->text()))) return;
    SaveRecordingAsVideo(recordingFolder(selected->text()), this);
}

// This window is hidden and not closed, because closing would delete it, and the network window
// holds on to it to show it again. The new window is shown first, so the program has a window on
// the screen throughout.
void OptionsWindow::Command5_Click() {
    auto* network = new NetworkSetupWindow(this);
    network->show();
    network->raise();
    network->activateWindow();
    hide();
}

// Saves everything, then brings up the main menu and closes. Most options are already in opts() by
// now; only the password and the language are still read from their controls here.
void OptionsWindow::Command1_Click() {
    // Form_Load leaves the box empty and does not show a stored password, so an empty box means
    // "keep the present one". For the same reason a password cannot be blanked from here.
    if (!txtPassword->text().isEmpty()) SetPassword(txtPassword->text());
    SaveOptions();
    if (frmAccentKeys->NeedsSaving()) SaveAccentKeys();
    const QString language = cboLanguage->currentData().toString();
    // Skipped when the choice is the one already in force, which spares remaking the main menu.
    if (language != LanguageChoice()) {
        // In force at once: the menu shown next is made in the new language.
        UseLanguage(language);
        SaveLanguage();
        RemakeMainMenu();
    }
    leaving_ = true;
    ShowMainMenu();
    // close deletes this window through WA_DeleteOnClose, so it comes last, after the menu is on
    // the screen.
    close();
}

void OptionsWindow::closeEvent(QCloseEvent* e) {
    // There is no close box: the window is left through "Save and use" (or the program ends).
    if (e->spontaneous() && !leaving_) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

// The window has no parent and is not yet visible: the caller has to show it. It deletes itself on
// closing, so the caller must not delete it again or use the pointer afterwards.
QWidget* CreateOptionsWindow() {
    return new OptionsWindow();
}

}  // namespace parlara
