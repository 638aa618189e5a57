#pragma once

#include <QLabel>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class QTextEdit;

namespace parlara {

class ClickLabel;

// Where a key stands in the keys' area, and whether it types a capital.
struct KeyPlace {
    QRect rect;
    bool capital = false;
};
// The places of the keys for the characters, in their order. The usual 65 keys stand as they
// always have: rows of 27 small keys, all alike. Any other set grows its keys to fill the area:
// small letters (with the punctuation) on the upper rows, capitals on rows of their own below,
// on keys of their own colour; every key as large as the rows allow, a little wider than high
// where the row has room.
QList<KeyPlace> PlaceAccentKeys(const QString& characters, QSize area);

// The on-screen keys for letters the keyboard may lack: rows of key pictures, each with its
// letter. A click on a letter types it into the target box at the insertion point (over the
// selection) without taking the focus from the box.
class AccentKeys : public QWidget {
    Q_OBJECT

  public:
    static constexpr int KeysPerRow = 27;
    // One key picture's width at 15 twips to the pixel (420 twips).
    static constexpr int KeyPitch = 28;
    // The room the keys have: three rows of 27 usual keys.
    static constexpr QSize Area{KeysPerRow * KeyPitch, 3 * KeyPitch};

    explicit AccentKeys(QWidget* parent = nullptr);

    // Where key i (from 1) stands, as an offset from the first key.
    static QPoint KeyOffset(int i);

    void setTarget(QTextEdit* box) { target_ = box; }
    // Makes one key per character (replacing keys built before).
    void BuildExtraKeys(const QString& characters);

    // The templates, hidden; and the keys built from them (index 0 is the template).
    QLabel* imgKeyTemplate;
    ClickLabel* lblAddKeysTemplate;
    QList<QLabel*> imgKey;
    QList<ClickLabel*> lblAddKeys;

  signals:
    // A key typed its character.
    void typed(const QString& character);

  private:
    void type(const QString& character);
    QTextEdit* target_ = nullptr;
};

// Types the text into the box as a key does: over the selection, else at the insertion point.
void TypeIntoBox(QTextEdit* box, const QString& text);

}  // namespace parlara
