/*
 * Asks a question in a modal box that ends only through one of its buttons or their keys.
 * setMessage fills it, chooses the buttons and calls layOut, which fits the window to the text;
 * showEvent then uses that size to place it. Clicks and keys meet in imgButton_Click, which shows
 * the pressed picture for a moment, records the answer and ends the dialog. Until then the answer
 * is -1, and close requests are refused.
 */
#include "ui/MessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "core/Globals.h"
#include "ui/Fonts.h"
#include "ui/KeyCap.h"
#include "ui/OwnMessageBox.h"
#include "ui/PictureButton.h"
#include "ui/WindowPlacement.h"

namespace parlara {

namespace {
constexpr int kWidth = 480;
constexpr int kMargin = 24;
constexpr int kButtonWidth = 91;
constexpr int kButtonHeight = 47;
constexpr int kKeyGap = 4;  // between a button and its key picture
constexpr int kKeyHeight = 30;
// Indexed by answer number like the button arrays, so the order must stay Yes, No, OK. The words
// are only marked here and translated in the constructor.
const char* const kAccessible[3] = {QT_TRANSLATE_NOOP("parlara::MessageBox", "Yes"),
                                    QT_TRANSLATE_NOOP("parlara::MessageBox", "No"),
                                    QT_TRANSLATE_NOOP("parlara::MessageBox", "OK")};
}  // namespace

MessageBox::MessageBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmMessageBox");
    setWindowTitle(tr("Parlara"));
    setModal(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 192));
    pal.setColor(QPalette::WindowText, QColor("#2B3A55"));
    setPalette(pal);
    setAutoFillBackground(true);

    lblTitle = new QLabel(this);
    lblTitle->setObjectName("lblTitle");
    lblTitle->setFont(NamedFont("Comic Sans MS", 15.75, true));
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setWordWrap(true);
    lblTitle->setAttribute(Qt::WA_TranslucentBackground);

    lblMessage = new QLabel(this);
    lblMessage->setObjectName("lblMessage");
    lblMessage->setFont(NamedFont("MS Sans Serif", 12));
    lblMessage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblMessage->setWordWrap(true);
    lblMessage->setAttribute(Qt::WA_TranslucentBackground);

    for (int i = 0; i < 3; ++i) {
        imgButton[i] =
            new PictureButton(QString("imgButton(%1)").arg(i), QString("imgButton(%1)").arg(i),
                              imgButton_Down[i], tr(kAccessible[i]), this);
        imgButton[i]->hide();
        connect(imgButton[i], &PictureButton::clicked, this, [this, i] { imgButton_Click(i); });
        imgKey[i] = new QLabel(this);
        imgKey[i]->setObjectName(QString("imgKey(%1)").arg(i));
        imgKey[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        imgKey[i]->hide();
    }
    // Starts as an empty box with OK, so it has a size and a button even before it is filled.
    setMessage(QString(), QString(), false, false, false);
}

void MessageBox::setMessage(const QString& title, const QString& message, bool showYes, bool showNo,
                            bool showOK) {
    lblTitle->setText(title);
    lblMessage->setText(message);
    // A box without any button could never be answered: it gets the OK button then.
    if (!showYes && !showNo) showOK = true;
    const bool show[3] = {showYes, showNo, showOK};
    for (int i = 0; i < 3; ++i) {
        imgButton[i]->reset();
        imgButton[i]->setVisible(show[i]);
        // Drawn afresh each time: the interface language may have changed.
        const QString key = keyText(i);
        imgKey[i]->setPixmap(KeyCapPicture(key, devicePixelRatioF()));
        imgKey[i]->setAccessibleName(key);
        imgKey[i]->adjustSize();
        imgKey[i]->setVisible(show[i] && opts().KbdSupport);
    }
    // Forgets an earlier answer, so that a box filled again refuses to close until it is answered
    // again.
    answer_ = -1;
    answering_ = false;
    // Has to come last: the height depends on the texts and on which key pictures were made
    // visible above.
    layOut();
}

void MessageBox::layOut() {
    const int inner = kWidth - 2 * kMargin;
    int y = kMargin;
    const int titleHeight = lblTitle->heightForWidth(inner);
    lblTitle->setGeometry(kMargin, y, inner, titleHeight);
    y += titleHeight + 12;
    // An empty message takes no height, but the gaps around it remain.
    const int messageHeight = lblMessage->text().isEmpty() ? 0 : lblMessage->heightForWidth(inner);
    lblMessage->setGeometry(kMargin, y, inner, messageHeight);
    y += messageHeight + 20;
    // The places are 32, 194 and 357 and belong to the answers, so a lone OK still stands on the
    // right.
    const int xs[3] = {kMargin + 8, (kWidth - kButtonWidth) / 2,
                       kWidth - kMargin - 8 - kButtonWidth};
    bool keys = false;
    for (int i = 0; i < 3; ++i) {
        imgButton[i]->move(xs[i], y);
        imgKey[i]->move(xs[i] + (kButtonWidth - imgKey[i]->width()) / 2,
                        y + kButtonHeight + kKeyGap);
        // isHidden() tells what was asked for each label. isVisible() would be false for all of
        // them while the box itself is not yet shown, and the window would come out too short.
        keys = keys || !imgKey[i]->isHidden();
    }
    // Key pictures add 4 + 30 = 34 to the height, whether one is shown or all three.
    setFixedSize(kWidth, y + kButtonHeight + (keys ? kKeyGap + kKeyHeight : 0) + kMargin);
}

// The same text is drawn on the key picture and compared with what is typed, so the picture and
// the answering key cannot drift apart.
QString MessageBox::keyText(int index) {
    switch (index) {
        case 0:
            //: The key that answers Yes: the first letter of the translated word "Yes".
            return tr("Y");
        case 1:
            //: The key that answers No: the first letter of the translated word "No".
            return tr("N");
        default:
            //: The Enter key, as keyboards of the language label it.
            return tr("Enter");
    }
}

void MessageBox::showEvent(QShowEvent* e) {
    // Centred on the window that opened it, else on the screen.
    QWidget* opener = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    QRect around;
    if (opener && opener != this && opener->isVisible()) {
        around = opener->frameGeometry();
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        around = screen->availableGeometry();
    }
    // Wholly on the screen, whatever the opener hangs off.
    if (around.isValid()) {
        QRect placed(QPoint(), size());
        placed.moveCenter(around.center());
        move(MovedWithin(ScreenAreaOf(opener ? opener : this), placed).topLeft());
    }
    QDialog::showEvent(e);
}

void MessageBox::paintEvent(QPaintEvent* e) {
    QDialog::paintEvent(e);
    QPainter p(this);
    p.setPen(QPen(QColor("#2B3A55"), 3));
    // A pen of 3 centred on an outline 1.5 inside the edge covers just the outermost 3 pixels.
    p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
}

void MessageBox::imgButton_Click(int index) {
    // The wait below keeps events running, so another click or key can arrive during it. The first
    // one counts.
    if (answering_) return;
    answering_ = true;
    imgButton[index]->setHeld(true);
    WaitSeconds(PressedSeconds);
    // Set before done(), because closeEvent refuses as long as no answer is recorded.
    answer_ = index;
    app().MessageBoxResult = index;
    // The result code is the answer number, not Qt's accepted or rejected: No gives 1, which is
    // also the value of QDialog::Accepted.
    done(index);
    QCoreApplication::processEvents();
}

void MessageBox::keyPressEvent(QKeyEvent* e) {
    // Every key is the box's own: Escape must not close it without an answer.
    e->accept();
    // A key still held down from the window before sends repeats; they must not answer a question
    // nobody has read.
    if (!opts().KbdSupport || e->isAutoRepeat()) return;
    const auto shown = [this](int i) { return !imgButton[i]->isHidden(); };
    // Y and N always; the letters of another language too.
    const auto typed = [e](int i) {
        return !e->text().isEmpty() && e->text().compare(keyText(i), Qt::CaseInsensitive) == 0;
    };
    // With "J" as the translated letter, J, j and Y all answer Yes. A key whose button is not
    // shown does nothing. Yes is tested first, so if a translation used N for it, N would mean Yes
    // wherever that button is shown.
    if ((e->key() == Qt::Key_Y || typed(0)) && shown(0)) {
        imgButton_Click(0);
    } else if ((e->key() == Qt::Key_N || typed(1)) && shown(1)) {
        imgButton_Click(1);
    } else if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && shown(2)) {
        imgButton_Click(2);
    }
}

void MessageBox::closeEvent(QCloseEvent* e) {
    if (answer_ < 0) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// The base version would end the box with 0, which is the number for Yes.
void MessageBox::reject() {
    // Only an answer closes the box.
}

}  // namespace parlara
