#include "ui/SecretLineEdit.h"

#include <sodium.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <algorithm>

namespace parlara {

namespace {
// What the line edit holds instead of each character typed.
constexpr char16_t kPlaceholder = u'\u2022';

QString placeholders(qsizetype count) {
    return QString(count, QChar(kPlaceholder));
}

// The key's text with each printable character standing in: what is not printable stays, so
// that the line edit still types nothing for it.
QString standIns(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        if (c.isPrint()) c = QChar(kPlaceholder);
    }
    return out;
}
}  // namespace

SecretLineEdit::SecretLineEdit(QWidget* parent) : QLineEdit(parent) {
    setEchoMode(QLineEdit::Password);
    setMaxLength(kLongest);
    // Paths that would put real characters into the line edit itself: the context menu's paste,
    // a drop, the selection pasted by the middle button.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this, [this] { ++edits_; });
}

SecretLineEdit::~SecretLineEdit() {
    sodium_memzero(secret_.data(), sizeof secret_);
}

QString SecretLineEdit::takeLowerCased() const {
    QString copy(reinterpret_cast<const QChar*>(secret_.data()), length_);
    return std::move(copy).toLower();  // lower-cased in its own buffer
}

void SecretLineEdit::wipe() {
    sodium_memzero(secret_.data(), sizeof secret_);
    length_ = 0;
    clear();
}

void SecretLineEdit::mirror(const QString& typed, const std::function<void()>& edit) {
    const int before = int(text().size());
    const bool hadSelection = hasSelectedText();
    const int selectedFrom = hadSelection ? selectionStart() : cursorPosition();
    const int selected = hadSelection ? int(selectedText().size()) : 0;
    const int cursorBefore = cursorPosition();
    const int editsBefore = edits_;
    edit();
    if (edits_ == editsBefore) return;  // the text did not change
    const int after = int(text().size());
    int removeAt = 0, removed = 0, insertAt = 0, inserted = 0;
    if (hadSelection) {
        removeAt = insertAt = selectedFrom;
        removed = selected;
        inserted = after - (before - selected);
    } else if (after > before) {
        insertAt = cursorBefore;
        inserted = after - before;
    } else {
        removed = before - after;
        // Backwards (Backspace, deleting to the start) leaves the cursor where the cut began.
        removeAt = std::min(cursorPosition(), cursorBefore);
    }
    removed = std::clamp(removed, 0, length_ - std::clamp(removeAt, 0, length_));
    removeAt = std::clamp(removeAt, 0, length_);
    std::copy(secret_.begin() + removeAt + removed, secret_.begin() + length_,
              secret_.begin() + removeAt);
    length_ -= removed;
    std::fill(secret_.begin() + length_, secret_.end(), u'\0');
    inserted = std::clamp(inserted, 0, std::min<int>(int(typed.size()), kLongest - length_));
    insertAt = std::clamp(insertAt, 0, length_);
    std::copy_backward(secret_.begin() + insertAt, secret_.begin() + length_,
                       secret_.begin() + length_ + inserted);
    for (int i = 0; i < inserted; ++i) secret_[insertAt + i] = typed.at(i).unicode();
    length_ += inserted;
}

void SecretLineEdit::insertTyped(const QString& text) {
    mirror(text, [&] { insert(placeholders(text.size())); });
}

void SecretLineEdit::keyPressEvent(QKeyEvent* e) {
    if (e == QKeySequence::Paste) {
        QString pasted = QGuiApplication::clipboard()->text();
        pasted.remove('\n').remove('\r');
        insertTyped(pasted);
        pasted.fill(QChar(0));
        e->accept();
        return;
    }
    const QString text = e->text();
    QKeyEvent standIn(e->type(), e->key(), e->modifiers(), e->nativeScanCode(),
                      e->nativeVirtualKey(), e->nativeModifiers(), standIns(text),
                      e->isAutoRepeat(), e->count());
    mirror(text, [&] { QLineEdit::keyPressEvent(&standIn); });
    e->setAccepted(standIn.isAccepted());
}

void SecretLineEdit::inputMethodEvent(QInputMethodEvent* e) {
    const QString committed = e->commitString();
    QInputMethodEvent standIn(QString(), e->attributes());
    standIn.setCommitString(standIns(committed), e->replacementStart(), e->replacementLength());
    mirror(committed, [&] { QLineEdit::inputMethodEvent(&standIn); });
}

void SecretLineEdit::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton) {
        e->accept();  // no pasting of the selection into the field
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

}  // namespace parlara
