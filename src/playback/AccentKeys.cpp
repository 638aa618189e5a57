#include "playback/AccentKeys.h"

#include <QTextCursor>
#include <QTextEdit>

#include "core/ClickLabel.h"
#include "ui/ImageStore.h"

namespace parlara {

namespace {

// The letter lies over the middle of its key (15 twips in, 60 down; 375 by 255 twips).
constexpr QPoint kLetterInset{1, 4};
constexpr QSize kLetterSize{25, 17};

}  // namespace

void TypeIntoBox(QTextEdit* box, const QString& text) {
    if (!box) return;
    QTextCursor cursor = box->textCursor();
    cursor.insertText(text);
    box->setTextCursor(cursor);
}

AccentKeys::AccentKeys(QWidget* parent) : QWidget(parent) {
    setObjectName("AccentKeys");
    imgKeyTemplate = new QLabel(this);
    imgKeyTemplate->setObjectName("imgKey(0)");
    imgKeyTemplate->setPixmap(Graphics().picture("imgKey"));
    imgKeyTemplate->setGeometry(QRect(QPoint(0, 0), ImageStore::pictureSize("imgKey")));
    // Only the letter reacts, not the margin of the key around it.
    imgKeyTemplate->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgKeyTemplate->hide();

    lblAddKeysTemplate = new ClickLabel(this);
    lblAddKeysTemplate->setObjectName("lblAddKeys(0)");
    lblAddKeysTemplate->setGeometry(QRect(kLetterInset, kLetterSize));
    lblAddKeysTemplate->setAlignment(Qt::AlignCenter);
    QFont letter("Arial");
    letter.setPointSize(12);
    letter.setBold(true);
    lblAddKeysTemplate->setFont(letter);
    lblAddKeysTemplate->setStyleSheet("color: #FFFFFF; background: transparent;");
    lblAddKeysTemplate->setFocusPolicy(Qt::NoFocus);
    lblAddKeysTemplate->setCursor(Qt::PointingHandCursor);
    lblAddKeysTemplate->hide();
    imgKey = {imgKeyTemplate};
    lblAddKeys = {lblAddKeysTemplate};
    setFocusPolicy(Qt::NoFocus);
}

QPoint AccentKeys::KeyOffset(int i) {
    return {KeyPitch * ((i - 1) % KeysPerRow), KeyPitch * ((i - 1) / KeysPerRow)};
}

void AccentKeys::BuildExtraKeys(const QString& characters) {
    for (int i = 1; i < imgKey.size(); ++i) {
        delete imgKey[i];
        delete lblAddKeys[i];
    }
    imgKey.resize(1);
    lblAddKeys.resize(1);

    int i = 0;
    for (const QChar c : characters) {
        ++i;
        const QString character(c);
        const QPoint at = KeyOffset(i);
        auto* key = new QLabel(this);
        key->setObjectName(QString("imgKey(%1)").arg(i));
        key->setPixmap(imgKeyTemplate->pixmap());
        key->setGeometry(imgKeyTemplate->geometry().translated(at));
        key->setAttribute(Qt::WA_TransparentForMouseEvents);
        key->show();

        auto* label = new ClickLabel(character, this);
        label->setObjectName(QString("lblAddKeys(%1)").arg(i));
        label->setGeometry(lblAddKeysTemplate->geometry().translated(at));
        label->setAlignment(lblAddKeysTemplate->alignment());
        label->setFont(lblAddKeysTemplate->font());
        label->setStyleSheet(lblAddKeysTemplate->styleSheet());
        label->setFocusPolicy(Qt::NoFocus);
        label->setCursor(Qt::PointingHandCursor);
        label->setAccessibleName("Type " + character);
        connect(label, &ClickLabel::clicked, this, [this, character] { type(character); });
        label->show();
        imgKey.append(key);
        lblAddKeys.append(label);
    }
    const int rows = (i + KeysPerRow - 1) / KeysPerRow;
    setFixedSize(KeyPitch * std::min(i, int(KeysPerRow)), KeyPitch * rows);
}

void AccentKeys::type(const QString& character) {
    TypeIntoBox(target_, character);
    emit typed(character);
}

}  // namespace parlara
