// The accent keys by keys alone in the transcription window: with keyboard support Tab reaches
// them as one stop, the arrows move between them (the capitals' row too), Enter types the key's
// letter into the box at its insertion point with the focus staying on the key, Space types a
// space there and goes back to the box, and the focus goes back to the box where the pupil was;
// the window's own keys still act from a key. Without keyboard support the keys never take the
// focus.
#include <QFontMetrics>
#include <QLabel>
#include <QSlider>
#include <QTextEdit>
#include <QtTest>

#include "core/AccentKeySets.h"
#include "core/Dialogs.h"
#include "core/Globals.h"
#include "playback/AccentKeys.h"
#include "playback/PictureJumpRow.h"
#include "playback/TranscriptionWindow.h"
#include "sound/MediaPlayer.h"
#include "support/SoundFixtures.h"
#include "support/TypingFixtures.h"
#include "support/Windows.h"
#include "ui/ClickLabel.h"
#include "ui/PictureButton.h"

using namespace parlara;
using namespace parlara::test;

namespace {

// The Polish keys stand in two rows: "ąćęłńóśźż„”" above, "ĄĆĘŁŃÓŚŹŻ" below.
const QString kBox = "Dom kot";
constexpr int kInsertionPoint = 4;  // after "Dom "

// What has the focus: a key by its letter, anything else by its object name.
QString focused(TranscriptionWindow& w) {
    QWidget* f = w.focusWidget();
    if (!f) return "nothing";
    const int i = int(w.keys->lblAddKeys.indexOf(qobject_cast<ClickLabel*>(f)));
    return i >= 1 ? w.keys->lblAddKeys[i]->text() : f->objectName();
}

// Presses keys named as in the table ("Tab", "Backtab", "Left", ..., or one character) on
// whatever has the focus at each press.
void press(TranscriptionWindow& w, const QString& keys) {
    static const QHash<QString, Qt::Key> named{
        {"Tab", Qt::Key_Tab},     {"Left", Qt::Key_Left},          {"Right", Qt::Key_Right},
        {"Up", Qt::Key_Up},       {"Down", Qt::Key_Down},          {"Enter", Qt::Key_Return},
        {"Space", Qt::Key_Space}, {"Backspace", Qt::Key_Backspace}};
    for (const QString& name : keys.split(' ', Qt::SkipEmptyParts)) {
        QWidget* f = w.focusWidget();
        QVERIFY2(f, qPrintable(name));
        if (name == "Backtab") {
            QTest::keyClick(f, Qt::Key_Tab, Qt::ShiftModifier);
        } else if (named.contains(name)) {
            QTest::keyClick(f, named[name]);
        } else {
            QTest::keyClicks(f, name);
        }
    }
}

std::unique_ptr<TranscriptionWindow> openPolish(TranscriptionFixture& env, bool keyboard,
                                                int seconds = 0, int pictures = 1,
                                                const char* timing = " ") {
    opts().KbdSupport = keyboard;
    UseAccentKeys({"Polish"});
    return env.open(makeRecording(env.speech, "Trip", seconds, pictures, timing));
}

void startTyping(TranscriptionWindow& w) {
    w.txtTypeMe->setPlainText(kBox);
    QTextCursor at = w.txtTypeMe->textCursor();
    at.setPosition(kInsertionPoint);
    w.txtTypeMe->setTextCursor(at);
    w.txtTypeMe->setFocus();
}

}  // namespace

class TestAccentKeysByKeys : public QObject {
    Q_OBJECT

    std::unique_ptr<TranscriptionFixture> env_;

  private slots:
    void init() { env_ = std::make_unique<TranscriptionFixture>(); }
    void cleanup() {
        closeAllWindows();
        env_.reset();
    }

    void keysAlone_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focus");
        const auto row = [](const char* name, const char* keys, const char* text,
                            const char* focus) {
            QTest::newRow(name) << keys << QString::fromUtf8(text) << QString::fromUtf8(focus);
        };
        row("Tab lands on the first key", "Tab", "Dom kot", "ą");
        row("Enter types at the insertion point", "Tab Enter", "Dom ąkot", "ą");
        row("Enter again types the letter again", "Tab Enter Enter", "Dom ąąkot", "ą");
        // A child's Space after a letter means a space: typed into the box, typing goes on there.
        row("Space after a letter is a space, back in the box", "Tab Enter Space", "Dom ą kot",
            "txtTypeMe");
        row("the word goes on after Space", "Tab Enter Space d", "Dom ą dkot", "txtTypeMe");
        row("Space on a key alone", "Tab Space", "Dom  kot", "txtTypeMe");
        row("right along the row", "Tab Right Right Right Enter", "Dom łkot", "ł");
        row("down into the capitals", "Tab Right Right Right Down Enter", "Dom Łkot", "Ł");
        row("up from the capitals", "Tab Down Right Up Enter", "Dom ćkot", "ć");
        row("left edge stays", "Tab Left Enter", "Dom ąkot", "ą");
        row("bottom edge stays", "Tab Down Down Enter", "Dom Ąkot", "Ą");
        row("right edge stays",
            "Tab Right Right Right Right Right Right Right Right Right Right "
            "Right Right Enter",
            "Dom ”kot", "”");
        row("down to the nearest capital of a shorter row",
            "Tab Right Right Right Right Right Right Right Right Right Down Enter", "Dom Żkot",
            "Ż");
        row("Shift+Tab back to the box, after the letter", "Tab Enter Backtab x", "Dom ąxkot",
            "txtTypeMe");
        row("up from the top row back to the box", "Tab Right Enter Up x", "Dom ćxkot",
            "txtTypeMe");
        row("a letter typed on a key goes to the box", "Tab Enter k", "Dom ąkkot", "txtTypeMe");
        row("rubbing out on a key goes to the box", "Tab Enter Backspace", "Dom kot", "txtTypeMe");
        row("Tab goes on from the keys to Play", "Tab Tab", "Dom kot", "imgPlay");
        row("Tab comes back to the key last used", "Tab Right Enter Backtab Tab Enter", "Dom ććkot",
            "ć");
        row("Shift+Tab from Play to the key last used", "Tab Down Tab Backtab Enter", "Dom Ąkot",
            "Ą");
        row("Shift+Tab from the box to Finished", "Backtab", "Dom kot", "imgFinished");
    }
    void keysAlone() {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QString, focus);
        ScopedDialogs seam;
        auto w = openPolish(*env_, true);
        QCOMPARE(w->keys->lblAddKeys.size(), AccentKeysFor({"Polish"}).size() + 1);
        startTyping(*w);
        press(*w, keys);
        QCOMPARE(w->txtTypeMe->toPlainText(), text);
        QCOMPARE(focused(*w), focus);
        // The focused key wears the ring of the buttons; no other key does.
        for (int i = 1; i < w->keys->lblAddKeys.size(); ++i) {
            const bool here = w->keys->lblAddKeys[i]->hasFocus();
            QCOMPARE(focusRingShown(w->keys->imgKey[i]), here);
        }
        // While a key has the focus a bar in the box shows where the next letter goes.
        auto* mark = w->txtTypeMe->viewport()->findChild<QWidget*>("imgInsertionPoint");
        const bool onAKey = focus.size() == 1;
        QCOMPARE(mark && mark->isVisible(), onAKey);
        if (onAKey) {
            QCOMPARE(mark->geometry().center().x(), w->txtTypeMe->cursorRect().left());
            QVERIFY(mark->geometry().intersects(w->txtTypeMe->cursorRect()));
        }
        if (focus == "txtTypeMe") {
            // Back where the pupil was: just after what the keys and the keyboard typed.
            const int after = int(text.size() - kBox.size() + kInsertionPoint);
            QCOMPARE(w->txtTypeMe->textCursor().position(), after);
            QVERIFY(!w->txtTypeMe->textCursor().hasSelection());
        }
    }

    // A click makes its key the one Tab reaches; with the focus on the keys it moves there too.
    void clickAndKeys() {
        ScopedDialogs seam;
        auto w = openPolish(*env_, true);
        startTyping(*w);
        const int n = int(AccentKeysFor({"Polish"}).indexOf(u'Ś')) + 1;
        QTest::mouseClick(w->keys->lblAddKeys[n], Qt::LeftButton);
        QCOMPARE(focused(*w), QString("txtTypeMe"));
        press(*w, "Tab Enter");
        QCOMPARE(w->txtTypeMe->toPlainText(), QString::fromUtf8("Dom ŚŚkot"));
        QCOMPARE(focused(*w), QString::fromUtf8("Ś"));
        QTest::mouseClick(w->keys->lblAddKeys[1], Qt::LeftButton);
        QCOMPARE(focused(*w), QString::fromUtf8("ą"));
        QCOMPARE(w->txtTypeMe->toPlainText(), QString::fromUtf8("Dom ŚŚąkot"));
    }

    // Without keyboard support the keys stay the mouse's: no key ever has the focus and Tab types
    // a tab in the box.
    void mouseOnlyWithoutKeyboardSupport() {
        ScopedDialogs seam;
        auto w = openPolish(*env_, false);
        startTyping(*w);
        for (ClickLabel* key : w->keys->lblAddKeys) {
            QCOMPARE(key->focusPolicy(), Qt::NoFocus);
        }
        press(*w, "Tab Tab");
        QCOMPARE(focused(*w), QString("txtTypeMe"));
        QTest::mouseClick(w->keys->lblAddKeys[1], Qt::LeftButton);
        QCOMPARE(w->txtTypeMe->toPlainText(), QString::fromUtf8("Dom \t\tąkot"));
        QCOMPARE(focused(*w), QString("txtTypeMe"));
    }

    // The hints say how to reach the letters only with keyboard support, and all of them fit the
    // hints' corner, nothing cut off.
    void hintsNameTheLetterKeys_data() {
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("keyboard support") << true;
        QTest::newRow("mouse only") << false;
    }
    void hintsNameTheLetterKeys() {
        QFETCH(bool, keyboard);
        ScopedDialogs seam;
        auto w = openPolish(*env_, keyboard);
        QLabel* hints = w->Label1;
        QVERIFY(hints->isVisible());
        QCOMPARE(hints->text().contains("Tab to the letters, arrows to move, Enter to type."),
                 keyboard);
        const QRect room = hints->contentsRect();
        const QFontMetrics metrics(hints->font());
        const QRect needed = metrics.boundingRect(room, Qt::TextWordWrap, hints->text());
        QVERIFY2(needed.height() <= room.height(), qPrintable(QString::number(needed.height())));
        QVERIFY(w->rect().contains(hints->geometry()));
    }

    // The window's keys act while a key has the focus, which stays there.
    void windowKeysFromAKey_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("F5 slower") << "F5";
        QTest::newRow("F8 next picture") << "F8";
        QTest::newRow("Escape pauses") << "Escape";
    }
    void windowKeysFromAKey() {
        PARLARA_REQUIRE_PULSE();
        QFETCH(QString, key);
        ScopedDialogs seam;
        auto w = openPolish(*env_, true, 20, 3, " 5 10 ");
        QTest::mouseClick(w->imgPlay, Qt::LeftButton);
        QVERIFY(w->Playing());
        startTyping(*w);
        press(*w, "Tab Right");
        QCOMPARE(focused(*w), QString::fromUtf8("ć"));
        const Qt::Key k = key == "F5" ? Qt::Key_F5 : key == "F8" ? Qt::Key_F8 : Qt::Key_Escape;
        QTest::keyClick(w->focusWidget(), k);
        if (key == "F5") {
            QCOMPARE(w->findChild<QSlider*>("sldSpeed")->value(), 95);
            QCOMPARE(w->MMControlPlayOnly->Speed(), 95);
        } else if (key == "F8") {
            QCOMPARE(w->picPictures->current(), 1);
        } else {
            QVERIFY(w->Paused());
            QCOMPARE(w->MMControlPlayOnly->Mode(), MediaPlayer::kModeStopped);
        }
        QCOMPARE(focused(*w), QString::fromUtf8("ć"));
        QCOMPARE(w->txtTypeMe->toPlainText(), kBox);
    }
};

QTEST_MAIN(TestAccentKeysByKeys)
#include "test_accent_keys_by_keys.moc"
