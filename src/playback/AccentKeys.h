#pragma once

#include <QLabel>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class QKeyEvent;
class QTextEdit;

namespace parlara {

class ClickLabel;
class FocusRing;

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

// The key beside key `from` (indexes into the places) in a direction: along its row for left
// and right; for up and down the nearest key across on the row above or below. -1 at an edge.
int KeyBeside(const QList<KeyPlace>& places, int from, Qt::Key direction);

// The on-screen keys for letters the keyboard may lack: rows of key pictures, each with its
// letter. A click on a letter types it into the target box at the insertion point (over the
// selection) without taking the focus from the box.
// Reachable by keys, the keys are one stop of the window's Tab order (the key last used, at first
// the first key), marked by a focus ring; the arrows move between them, Enter types the letter
// and leaves the focus on the key. Up from the top row, or a key of the keyboard that types
// (Space too) or rubs out, goes back to the box (and does its work there). While a key has the focus
// the box hides its own cursor, so a bar of the keys' own marks where the letter will go.
class AccentKeys : public QWidget {
    Q_OBJECT

  public:
    static constexpr int KeysPerRow = 27;
    // One key picture's width at 15 twips to the pixel (420 twips).
    static constexpr int KeyPitch = 28;
    // The room the keys have: three rows of 27 usual keys.
    static constexpr QSize Area{KeysPerRow * KeyPitch, 3 * KeyPitch};

    explicit AccentKeys(QWidget* parent = nullptr);
    ~AccentKeys() override;

    // Where key i (from 1) stands, as an offset from the first key.
    static QPoint KeyOffset(int i);

    void setTarget(QTextEdit* box) { target_ = box; }
    // Lets the keys take the keyboard focus (off: the mouse only, and they never take it).
    void setReachableByKeys(bool reachable);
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

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void type(const QString& character);
    // Key i (from 1) becomes the Tab key's stop.
    void makeCurrent(int i);
    // Handles a key of the keyboard pressed on key i; true when it was used up.
    bool keyOnKey(int i, QKeyEvent* key);
    // The key that Tab reaches has the focus and is shown.
    bool keyHasFocus() const;
    void placeRing();
    // Shows where in the box a key types while the box has not the focus to show it itself.
    void placeInsertionMark();
    QTextEdit* target_ = nullptr;
    QList<KeyPlace> places_;
    bool reachable_ = false;
    int current_ = 1;
    QPointer<FocusRing> ring_;
    QPointer<QWidget> insertionMark_;
};

// Types the text into the box as a key does: over the selection, else at the insertion point.
void TypeIntoBox(QTextEdit* box, const QString& text);

}  // namespace parlara
