#include "playback/AccentKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "core/Admin.h"
#include "ui/ClickLabel.h"
#include "ui/FocusRing.h"
#include "ui/ImageStore.h"
#include "ui/PictureButton.h"

namespace parlara {

namespace {

// The letter lies over the middle of its key (15 twips in, 60 down; 375 by 255 twips).
constexpr QPoint kLetterInset{1, 4};
constexpr QSize kLetterSize{25, 17};

// Grown keys: the space between two keys, the largest key's height, and the smallest pitch tried.
constexpr int kGap = 2;
constexpr int kLargestKey = 48;
constexpr int kSmallestPitch = 8;

bool isCapital(QChar c) {
    return c.isUpper() || c.isTitleCase();
}

// Rows of key numbers: each group starts a row of its own and is spread evenly over as few rows
// of at most perRow keys as it needs.
QList<QList<int>> rowsOf(const QList<QList<int>>& groups, int perRow) {
    QList<QList<int>> rows;
    for (const QList<int>& group : groups) {
        const int count = (int(group.size()) + perRow - 1) / perRow;
        const int each = (int(group.size()) + count - 1) / count;
        for (int at = 0; at < group.size(); at += each) rows << group.mid(at, each);
    }
    return rows;
}

// The largest pitch at which the groups fit the area, with the keys a row holds there; 0 when
// none does.
int fittingPitch(const QList<QList<int>>& groups, QSize area, int* perRow) {
    for (int pitch = kLargestKey + kGap; pitch >= kSmallestPitch; --pitch) {
        const int n = (area.width() + kGap) / pitch;
        if (n < 1) continue;
        if (int(rowsOf(groups, n).size()) * pitch - kGap <= area.height()) {
            *perRow = n;
            return pitch;
        }
    }
    return 0;
}

QList<KeyPlace> grownPlaces(const QString& characters, QSize area) {
    QList<int> small, capitals, marks;
    for (int i = 0; i < characters.size(); ++i) {
        const QChar c = characters[i];
        (isCapital(c) ? capitals : c.isLetter() ? small : marks) << i;
    }
    // The punctuation goes with the small letters, or beside the capitals where that lets the
    // keys grow larger.
    QList<QList<QList<int>>> candidates{{small + marks, capitals}, {small, capitals + marks}};
    int bestPitch = -1, perRow = 1;
    QList<QList<int>> groups;
    for (QList<QList<int>>& candidate : candidates) {
        candidate.removeAll(QList<int>());
        int n = 1;
        const int pitch = fittingPitch(candidate, area, &n);
        if (pitch > bestPitch) {
            bestPitch = pitch;
            perRow = n;
            groups = candidate;
        }
    }
    if (bestPitch <= 0) perRow = std::max(1, (area.width() + kGap) / kSmallestPitch);
    const QList<QList<int>> rows = rowsOf(groups, perRow);
    int columns = 1;
    for (const QList<int>& row : rows) columns = std::max(columns, int(row.size()));
    const int rowCount = std::max(1, int(rows.size()));
    const int height = std::max(1, std::min(kLargestKey, (area.height() + kGap) / rowCount - kGap));
    const int width = std::max(1, std::min(height * 3 / 2, (area.width() + kGap) / columns - kGap));

    QList<KeyPlace> places(characters.size());
    for (int r = 0; r < rows.size(); ++r) {
        for (int j = 0; j < rows[r].size(); ++j) {
            const int i = rows[r][j];
            places[i] = {QRect(j * (width + kGap), r * (height + kGap), width, height),
                         isCapital(characters[i])};
        }
    }
    return places;
}

}  // namespace

QList<KeyPlace> PlaceAccentKeys(const QString& characters, QSize area) {
    if (characters != DefaultExtraKeys()) return grownPlaces(characters, area);
    QList<KeyPlace> places;
    const QSize key(AccentKeys::KeyPitch, AccentKeys::KeyPitch);
    for (int i = 1; i <= characters.size(); ++i) {
        places.append({QRect(AccentKeys::KeyOffset(i), key), false});
    }
    return places;
}

int KeyBeside(const QList<KeyPlace>& places, int from, Qt::Key direction) {
    if (from < 0 || from >= places.size()) return -1;
    const QRect here = places[from].rect;
    const bool across = direction == Qt::Key_Up || direction == Qt::Key_Down;
    int best = -1;
    long bestDistance = LONG_MAX;
    for (int i = 0; i < places.size(); ++i) {
        const QRect r = places[i].rect;
        const int dy = r.top() - here.top();
        const int dx = r.center().x() - here.center().x();
        bool ahead = false;
        switch (direction) {
            case Qt::Key_Left:
                ahead = dy == 0 && dx < 0;
                break;
            case Qt::Key_Right:
                ahead = dy == 0 && dx > 0;
                break;
            case Qt::Key_Up:
                ahead = dy < 0;
                break;
            case Qt::Key_Down:
                ahead = dy > 0;
                break;
            default:
                return -1;
        }
        if (!ahead) continue;
        // Across rows the nearest row comes first, then the key nearest across.
        const long distance = across ? std::abs(dy) * 100000L + std::abs(dx) : std::abs(dx);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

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

AccentKeys::~AccentKeys() {
    delete ring_;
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

    places_ = PlaceAccentKeys(characters, Area);
    // The usual keys are the templates' copies; grown keys take their letter's size from the key.
    const bool usual = characters == DefaultExtraKeys();
    for (int i = 1; i <= characters.size(); ++i) {
        const QString character(characters[i - 1]);
        const KeyPlace& place = places_[i - 1];
        auto* key = new QLabel(this);
        key->setObjectName(QString("imgKey(%1)").arg(i));
        key->setGeometry(place.rect);
        key->setPixmap(usual ? imgKeyTemplate->pixmap()
                             : Graphics().picture(place.capital ? "imgKeyCapital" : "imgKey",
                                                  place.rect.size()));
        key->setAttribute(Qt::WA_TransparentForMouseEvents);
        key->show();

        auto* label = new ClickLabel(character, this);
        label->setObjectName(QString("lblAddKeys(%1)").arg(i));
        QFont letter = lblAddKeysTemplate->font();
        if (usual) {
            label->setGeometry(lblAddKeysTemplate->geometry().translated(KeyOffset(i)));
        } else {
            // Over the whole cap of the key, above its darker base.
            const QRect r = place.rect;
            label->setGeometry(r.adjusted(1, 1, -1, -std::max(3, r.height() / 7)));
            letter.setPixelSize(std::max(10, std::min(r.width(), r.height()) * 3 / 5));
        }
        label->setFont(letter);
        label->setAlignment(lblAddKeysTemplate->alignment());
        label->setStyleSheet(lblAddKeysTemplate->styleSheet());
        label->setFocusPolicy(Qt::NoFocus);
        label->setCursor(Qt::PointingHandCursor);
        //: Spoken name of an accent key; %1 is the letter it types.
        label->setAccessibleName(tr("Type %1").arg(character));
        label->installEventFilter(this);
        connect(label, &ClickLabel::clicked, this, [this, i, character] {
            // A click makes its key the one Tab comes back to; on a keyboard user's keys it takes
            // the focus along.
            const bool onTheKeys = lblAddKeys.value(current_) && lblAddKeys[current_]->hasFocus();
            if (reachable_) makeCurrent(i);
            if (onTheKeys) lblAddKeys[i]->setFocus(Qt::MouseFocusReason);
            type(character);
        });
        label->show();
        imgKey.append(key);
        lblAddKeys.append(label);
    }
    // The usual keys take the room they fill; grown keys keep the whole area, so that its top
    // and bottom stay where they are whatever the set.
    const int count = int(characters.size());
    const int rows = (count + KeysPerRow - 1) / KeysPerRow;
    setFixedSize(usual ? QSize(KeyPitch * std::min(count, int(KeysPerRow)), KeyPitch * rows)
                       : Area);
    makeCurrent(current_);
}

void AccentKeys::type(const QString& character) {
    TypeIntoBox(target_, character);
    placeInsertionMark();
    emit typed(character);
}

void AccentKeys::setReachableByKeys(bool reachable) {
    reachable_ = reachable;
    makeCurrent(current_);
}

void AccentKeys::makeCurrent(int i) {
    current_ = std::clamp(i, 1, std::max(1, int(lblAddKeys.size()) - 1));
    for (int k = 1; k < lblAddKeys.size(); ++k) {
        lblAddKeys[k]->setFocusPolicy(reachable_ && k == current_ ? Qt::TabFocus : Qt::NoFocus);
    }
}

bool AccentKeys::eventFilter(QObject* watched, QEvent* e) {
    const int i = int(lblAddKeys.indexOf(qobject_cast<ClickLabel*>(watched)));
    if (i >= 1) {
        switch (e->type()) {
            case QEvent::FocusIn:
                makeCurrent(i);
                placeRing();
                placeInsertionMark();
                break;
            case QEvent::FocusOut:
            case QEvent::Hide:
                placeRing();
                placeInsertionMark();
                break;
            case QEvent::KeyPress:
                if (keyOnKey(i, static_cast<QKeyEvent*>(e))) return true;
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, e);
}

bool AccentKeys::keyOnKey(int i, QKeyEvent* key) {
    const int k = key->key();
    if (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down) {
        const int next = KeyBeside(places_, i - 1, Qt::Key(k)) + 1;
        if (next >= 1) {
            makeCurrent(next);
            lblAddKeys[next]->setFocus(Qt::OtherFocusReason);
        } else if (k == Qt::Key_Up && target_) {
            // The box stands just above the top row.
            target_->setFocus(Qt::OtherFocusReason);
        }
        return true;
    }
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        type(lblAddKeys[i]->text());
        return true;
    }
    // A letter of the keyboard, a space (a child's Space after a letter means one) or rubbing
    // out is meant for the box: the pupil types on there.
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const bool typing = plain && !key->text().isEmpty() && key->text()[0].isPrint();
    if (target_ && (typing || k == Qt::Key_Backspace || k == Qt::Key_Delete)) {
        target_->setFocus(Qt::OtherFocusReason);
        QKeyEvent again(key->type(), k, key->modifiers(), key->text(), key->isAutoRepeat(),
                        ushort(key->count()));
        QCoreApplication::sendEvent(target_, &again);
        return true;
    }
    return false;
}

bool AccentKeys::keyHasFocus() const {
    const QLabel* label = lblAddKeys.value(current_);
    return label && label->hasFocus() && label->isVisible();
}

void AccentKeys::placeRing() {
    const bool shown = keyHasFocus();
    if (!ring_ && shown) {
        // On the window, above every key, so that it may reach over the keys around.
        ring_ =
            new FocusRing(parentWidget() ? parentWidget() : this, PictureButton::kFocusRingWidth);
    }
    if (!ring_ || current_ >= imgKey.size()) return;
    ring_->placeAround(imgKey[current_], shown);
    ring_->raise();
}

void AccentKeys::placeInsertionMark() {
    const bool shown = target_ && keyHasFocus();
    if (!insertionMark_ && shown) {
        insertionMark_ = new QWidget(target_->viewport());
        insertionMark_->setObjectName("imgInsertionPoint");
        insertionMark_->setAttribute(Qt::WA_TransparentForMouseEvents);
        insertionMark_->setAttribute(Qt::WA_StyledBackground);
        insertionMark_->setStyleSheet("background: #FF6F00;");
        // The wheel may scroll the box under the mark.
        connect(target_->verticalScrollBar(), &QScrollBar::valueChanged, this,
                &AccentKeys::placeInsertionMark);
    }
    if (!insertionMark_) return;
    if (shown) {
        const QRect at = target_->cursorRect();
        insertionMark_->setGeometry(at.left() - 1, at.top(), 3, at.height());
        insertionMark_->raise();
    }
    insertionMark_->setVisible(shown);
}

}  // namespace parlara
