/*
 * Words the instructions for a shared admin folder and shows them in a modal box of fixed size.
 * Whether the folder is empty decides both which of two texts AdministratorWords gives and whether
 * the dialog shows the field with the pointer line. SystemPointerLine supplies that line to the
 * text and to the field, so the two come from one source. Callers use ShowAdministratorWords,
 * whose intro says what has just happened and stands above the instructions.
 */
#include "admin/AdministratorWords.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "core/OptionsFile.h"
#include "core/ShownText.h"
#include "core/SystemSettings.h"

namespace parlara {

QString SystemPointerLine(const QString& folder) {
    // Trimming drops the line end, which would not fit a field of one line or the middle of a
    // sentence.
    return QString::fromUtf8(SerializePointerFile(folder)).trimmed();
}

QString AdministratorWords(const QString& folder) {
    const QString etc = SystemSettingsFolder();
    const QString file = JoinPath(etc, kSystemPointerName);
    const QString application = app().ApplicationFolder;
    if (folder.isEmpty()) {
        return AdministratorWordsDialog::tr(
                   "For the school's administrator: every account keeps its Parlara data in a "
                   "folder of its own as long as %1 does not exist on the computer. To give every "
                   "computer and account one shared admin folder instead, put the file %1 on "
                   "every computer, holding one line: the folder's full path between double "
                   "quotes.")
            .arg(ShownText(file));
    }
    // The five texts go in with one call of arg, which does not look for place marks in what it
    // has inserted: a folder with %2 in its name cannot upset the rest. The strings belong to the
    // dialog's translation context, as a free function has none.
    return AdministratorWordsDialog::tr(
               "For the school's administrator: to give every computer and every account the "
               "admin folder %1 from its first start on, put the file %2 on every computer (the "
               "Parlara package makes the folder %3), holding this one line:\n\n%4\n\nPupils need "
               "to be able to read the admin folder and teachers to write it; pupils also need to "
               "write the folder their recordings go to. Parlara reads the file when its "
               "application folder %5 holds no stpath.stp of its own, and never writes into %3.")
        .arg(ShownText(folder), ShownText(file), ShownText(etc),
             ShownText(SystemPointerLine(folder)), ShownText(application));
}

AdministratorWordsDialog::AdministratorWordsDialog(QWidget* parent, const QString& intro,
                                                   const QString& folder)
    : QDialog(parent) {
    setObjectName("frmForAdministrator");
    setWindowTitle(tr("For the school's administrator"));
    setModal(true);
    setFixedSize(560, 400);
    // The blank line is added only after an intro, so the text never starts with an empty
    // paragraph.
    const QString words =
        intro.isEmpty() ? AdministratorWords(folder) : intro + "\n\n" + AdministratorWords(folder);
    txtForAdministrator = new QPlainTextEdit(words, this);
    txtForAdministrator->setObjectName("txtForAdministrator");
    txtForAdministrator->setReadOnly(true);
    auto* lineLabel = new QLabel(tr("The line for %1:").arg(ShownText(SystemPointerFile())), this);
    lineLabel->setObjectName("lblPointerLine");
    // The field holds the line just as SystemPointerLine gives it, while the text above passes it
    // through ShownText.
    txtPointerLine = new QLineEdit(folder.isEmpty() ? QString() : SystemPointerLine(folder), this);
    txtPointerLine->setObjectName("txtPointerLine");
    txtPointerLine->setReadOnly(true);
    // With no folder there is no line to type; the layout then gives the space of the hidden label
    // and field to the text.
    lineLabel->setVisible(!folder.isEmpty());
    txtPointerLine->setVisible(!folder.isEmpty());
    cmdCopy = new QPushButton(tr("Copy these words"), this);
    cmdCopy->setObjectName("cmdCopy");
    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    connect(cmdCopy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(txtForAdministrator->toPlainText()); });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout();
    buttons->addWidget(cmdCopy);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtForAdministrator, 1);
    layout->addWidget(lineLabel);
    layout->addWidget(txtPointerLine);
    layout->addLayout(buttons);
    // Enter closes the box; the words are selected by mouse or copied by the button.
    cmdOK->setFocus();
}

void ShowAdministratorWords(QWidget* parent, const QString& intro, const QString& folder) {
    // The box lives on the stack and is gone when this function returns, so nothing may keep a
    // pointer to it or its fields.
    AdministratorWordsDialog box(parent, intro, folder);
    dialogs().execDialog(&box);
}

}  // namespace parlara
