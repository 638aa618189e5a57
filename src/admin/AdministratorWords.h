#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace parlara {

// The one line of the system's pointer file that names the folder, as the administrator types it.
QString SystemPointerLine(const QString& folder);
// What the school's administrator puts where so that every computer and account uses the folder
// (empty folder: that every account keeps its own), in words a teacher can forward.
QString AdministratorWords(const QString& folder);

// A box with those words, selectable and with a button that copies them; the exact line stands
// alone in a field of its own.
class AdministratorWordsDialog : public QDialog {
    Q_OBJECT
  public:
    AdministratorWordsDialog(QWidget* parent, const QString& intro, const QString& folder);

    QPlainTextEdit* txtForAdministrator;
    QLineEdit* txtPointerLine;
    QPushButton* cmdCopy;
    QPushButton* cmdOK;
};

// Shows the box through the dialog seam.
void ShowAdministratorWords(QWidget* parent, const QString& intro, const QString& folder);

}  // namespace parlara
