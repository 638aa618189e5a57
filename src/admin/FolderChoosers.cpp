/*
 * Fills two choosers: a combo box of mount points, and a list that shows the path from the drive
 * down to the current folder with its sub-folders below. A path handed to either one is first
 * reduced to a folder that exists. The combo box stays silent when code sets it and reports only
 * the user's pick, while the folder list reports a changed path whoever changed it, so its users
 * must tell the two cases apart themselves.
 */
#include "admin/FolderChoosers.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>

#include "core/Files.h"

namespace parlara {

namespace {

QString withoutTrailingSlash(QString path) {
    path = CleanPath(path.trimmed());
    if (path.size() > 1 && path.endsWith('/')) path.chop(1);
    return path;
}

// The folder itself when it exists, else its nearest existing parent ("/" at worst).
QString nearestExistingFolder(const QString& folder) {
    // Made absolute first, so that climbing with path() ends at "/" and not at ".". With only /mnt
    // present, /mnt/usb/a gives /mnt.
    QString p = QDir::cleanPath(QDir::current().absoluteFilePath(withoutTrailingSlash(folder)));
    while (!QFileInfo(p).isDir() && p != "/") p = QFileInfo(p).path();
    return p;
}

}  // namespace

bool DriveReadable(const QString& drive) {
    // An unmounted drive leaves a plain folder behind, which a drive type would still classify
    // by the mount that holds it: ask whether it is still one of the mount points.
    return DriveList().split('\n').contains(drive) && QDir(drive).isReadable();
}

DriveChooser::DriveChooser(const QString& name, QWidget* parent) : QComboBox(parent) {
    setObjectName(name);
    Refresh();
    connect(this, &QComboBox::activated, this,
            [this](int index) { emit driveChosen(itemText(index)); });
}

void DriveChooser::Refresh() {
    const QString chosen = currentText();
    const QSignalBlocker quiet(this);
    clear();
    for (const QString& d : DriveList().split('\n', Qt::SkipEmptyParts)) addItem(d);
    if (!chosen.isEmpty()) {
        // A drive unmounted since it was chosen is put back in the list, or the choice would jump
        // to another drive.
        if (findText(chosen) < 0) addItem(chosen);
        setCurrentIndex(findText(chosen));
    }
}

void DriveChooser::setDriveOf(const QString& path) {
    const QString drive = DriveOf(nearestExistingFolder(path));
    if (drive.isEmpty()) return;
    const QSignalBlocker quiet(this);
    if (findText(drive) < 0) addItem(drive);
    setCurrentIndex(findText(drive));
}

void DriveChooser::showPopup() {
    Refresh();
    QComboBox::showPopup();
}

FolderListBox::FolderListBox(const QString& name, QWidget* parent) : QListWidget(parent) {
    setObjectName(name);
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { openRow(row(item)); });
}

QString FolderListBox::folderAt(int row) const {
    const QListWidgetItem* it = item(row);
    return it ? it->data(Qt::UserRole).toString() : QString();
}

void FolderListBox::setPath(const QString& folder) {
    const QString next = nearestExistingFolder(folder);
    // The list is rebuilt even for the same folder, which picks up new sub-folders; path_ is set
    // before the signal, so slots read the new value.
    const bool changed = next != path_;
    path_ = next;
    Refresh();
    if (changed) emit pathChanged(path_);
}

void FolderListBox::Refresh() {
    clear();
    if (path_.isEmpty()) return;
    // From the drive that holds the folder down to the folder itself.
    QString drive = DriveOf(path_);
    if (drive.isEmpty()) drive = "/";
    QStringList chain;
    // Climbs from the folder to its drive. For /media/usb/a on /media/usb the chain is /media/usb,
    // /media/usb/a: depths 0 and 1, with sub-folders at depth 2, indented by six spaces.
    for (QString p = path_; p.size() >= drive.size(); p = QFileInfo(p).path()) {
        chain.prepend(p);
        if (p == drive || p == "/") break;
    }
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    int depth = 0;
    for (const QString& p : chain) {
        const QString text = depth == 0 ? p : QFileInfo(p).fileName();
        auto* it = new QListWidgetItem(open, QString(depth * 3, ' ') + text, this);
        // The row's text is indented and holds a bare name, so the full path travels with the
        // item.
        it->setData(Qt::UserRole, p);
        ++depth;
    }
    // Must come before the sub-folders are added: the last row is still the current folder.
    setCurrentRow(count() - 1);
    const QStringList subs =
        QDir(path_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : subs) {
        auto* it = new QListWidgetItem(closed, QString(depth * 3, ' ') + name, this);
        it->setData(Qt::UserRole, JoinPath(path_, name));
    }
}

void FolderListBox::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && currentRow() >= 0) {
        openRow(currentRow());
        return;
    }
    QListWidget::keyPressEvent(e);
}

void FolderListBox::openRow(int row) {
    const QString folder = folderAt(row);
    // folderAt hands back a copy, which is needed because setPath deletes all the items.
    if (!folder.isEmpty()) setPath(folder);
}

}  // namespace parlara
