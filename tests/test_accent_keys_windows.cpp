// The class's accent keys through the windows: the teacher chooses them in the options window,
// they are kept for the next start, and the transcription window shows them grown, capitals
// apart, typing into the box by a click.
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>
#include <cmath>

#include "admin/AccentKeyFrame.h"
#include "admin/OptionsWindow.h"
#include "core/AccentKeySets.h"
#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Globals.h"
#include "playback/AccentKeys.h"
#include "playback/TranscriptionWindow.h"
#include "support/TestEnv.h"
#include "support/TypingFixtures.h"
#include "support/Windows.h"
#include "ui/ClickLabel.h"

using namespace parlara;
using test::flushDeletes;
using test::readFile;
using test::writeFile;

namespace {

QCheckBox* box(QWidget* w, const QString& name) {
    return w->findChild<QCheckBox*>("chkAccentKeys(" + name + ")");
}

// The names of the ticked key boxes, in the window's order.
QStringList ticked(QWidget* w) {
    QStringList out;
    for (const QString& name : QStringList{"All"} + KeySetNames()) {
        if (box(w, name)->isChecked()) out << name;
    }
    return out;
}

// A click on the box's tick, as a teacher's.
void tick(QWidget* w, const QString& name) {
    QCheckBox* b = box(w, name);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

OptionsWindow* openOptions() {
    auto* w = static_cast<OptionsWindow*>(CreateOptionsWindow());
    w->show();
    return w;
}

void saveAndUse(OptionsWindow* w) {
    QPointer<OptionsWindow> alive(w);
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    flushDeletes();
    QVERIFY(!alive);
}

// A fresh start of the program on the same folder.
QStringList restart(const QString& folder) {
    test::closeAllWindows();
    resetAppState();
    app().ApplicationFolder = folder;
    ScopedDialogs seam;
    Initialise();
    return seam->titles();
}

ClickLabel* keyFor(TranscriptionWindow& w, const QString& letter) {
    const int i = int(app().ExtraKeys.indexOf(letter)) + 1;
    return i > 0 ? w.keys->lblAddKeys.value(i) : nullptr;
}

// The colour in the middle of a key's picture, below its shine and above its darker base.
QColor capColour(const QLabel* key) {
    const QImage image = key->pixmap().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

}  // namespace

class TestAccentKeysWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempAppFolder> env_;

  private slots:
    void init() {
        env_ = std::make_unique<test::TempAppFolder>();
        test::useAdminFolder(env_->path());
        QVERIFY(WriteAdminPathFile());
        QVERIFY(SaveOptions());
    }
    void cleanup() {
        test::closeAllWindows();
        env_.reset();
    }

    // The teacher ticks Polish and saves; the next start uses Polish and the window shows it;
    // ticking "All 65 keys" there brings every key back.
    void chooseSaveAndReopen() {
        QCOMPARE(restart(env_->path()), QStringList{});
        OptionsWindow* w = openOptions();
        QCOMPARE(ticked(w), QStringList{"All"});
        QVERIFY(w->height() <= 600 && w->width() <= 800);
        const QRect frame = w->frmAccentKeys->geometry();
        QVERIFY(w->rect().contains(frame));
        for (QWidget* other : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (other != w->frmAccentKeys && other->isVisible()) {
                QVERIFY2(!other->geometry().intersects(frame), qPrintable(other->objectName()));
            }
        }
        tick(w, "Polish");
        QCOMPARE(ticked(w), QStringList{"Polish"});
        QCOMPARE(app().ExtraKeys, AccentKeysFor({"Polish"}));  // in use at once
        ScopedDialogs seam;
        saveAndUse(w);
        QVERIFY(seam->shown.empty());
        QCOMPARE(ReadAccentKeyChoice(env_->path()).choice, QStringList{"Polish"});

        QCOMPARE(restart(env_->path()), QStringList{});
        QCOMPARE(app().AccentKeyChoice, QStringList{"Polish"});
        w = openOptions();
        QCOMPARE(ticked(w), QStringList{"Polish"});
        tick(w, "French");
        QCOMPARE(ticked(w), (QStringList{"French", "Polish"}));
        tick(w, "All");
        QCOMPARE(ticked(w), QStringList{"All"});
        QCOMPARE(app().ExtraKeys, DefaultExtraKeys());
        saveAndUse(w);
        QCOMPARE(restart(env_->path()), QStringList{});
        QCOMPARE(app().AccentKeyChoice, QStringList{});
        QCOMPARE(ReadAccentKeyChoice(env_->path()).problem, QString());
    }

    // Saving the options without touching the keys leaves a damaged keys file as it was: it is
    // the teacher's to mend, and nothing of it is lost.
    void untouchedKeysLeaveTheFileAlone() {
        const QByteArray damaged("Polish\r\nWelsch\r\n");
        writeFile(env_->file(kAccentKeysFileName), damaged);
        QCOMPARE(restart(env_->path()), QStringList{"Accent Keys Problem"});
        OptionsWindow* w = openOptions();
        QCOMPARE(ticked(w), QStringList{"All"});
        w->chkKbdSupport->click();
        saveAndUse(w);
        QCOMPARE(readFile(env_->file(kAccentKeysFileName)), damaged);
        QVERIFY(opts().KbdSupport);
    }

    // The Polish keys: grown to 40 x 40 or more in the keys' own area (its top and bottom where
    // the 65 keys have theirs), capitals on their own row in a colour of their own, and a click
    // on ą types it into the box, the focus staying there.
    void polishKeysGrowAndType() {
        test::TranscriptionFixture fixture;
        const QRect usual = [&] {
            auto w = fixture.open(QString());
            return w->keys->geometry();
        }();
        UseAccentKeys({"Polish"});
        const QString rec = test::makeRecording(fixture.speech, "Trip", 2, 1, " ");
        auto w = fixture.open(rec);
        QCOMPARE(w->keys->geometry(), usual);
        QCOMPARE(w->keys->lblAddKeys.size(), AccentKeysFor({"Polish"}).size() + 1);
        for (int i = 1; i < w->keys->imgKey.size(); ++i) {
            const QLabel* key = w->keys->imgKey[i];
            QVERIFY(key->isVisible());
            QVERIFY2(key->width() >= 40 && key->height() >= 40, qPrintable(key->objectName()));
            QVERIFY(w->keys->rect().contains(key->geometry()));
            QVERIFY(key->geometry().contains(w->keys->lblAddKeys[i]->geometry()));
        }
        const QLabel* small = w->keys->imgKey[app().ExtraKeys.indexOf(u'ą') + 1];
        const QLabel* capital = w->keys->imgKey[app().ExtraKeys.indexOf(u'Ą') + 1];
        QVERIFY(capital->y() > small->y());
        QCOMPARE(capital->x(), small->x());
        const QColor a = capColour(small), b = capColour(capital);
        QVERIFY2(std::abs(a.hslHue() - b.hslHue()) > 30, qPrintable(a.name() + " " + b.name()));

        QTextEdit* text = w->txtTypeMe;
        QTest::keyClicks(text, "Ma");
        QTest::mouseClick(keyFor(*w, QString::fromUtf8("ą")), Qt::LeftButton);
        QTest::mouseClick(keyFor(*w, QString::fromUtf8("Ż")), Qt::LeftButton);
        QCOMPARE(text->toPlainText(), QString::fromUtf8("MaąŻ"));
        QVERIFY(text->hasFocus());
    }

    // French and Polish together: 54 keys, all shown in the same area and each typing itself.
    void frenchAndPolishTogether() {
        test::TranscriptionFixture fixture;
        UseAccentKeys({"Polish", "French"});
        const QString keys = AccentKeysFor({"French", "Polish"});
        const QString rec = test::makeRecording(fixture.speech, "Trip", 2, 1, " ");
        auto w = fixture.open(rec);
        QCOMPARE(w->keys->size(), AccentKeys::Area);
        QCOMPARE(w->keys->lblAddKeys.size(), keys.size() + 1);
        for (int i = 1; i <= keys.size(); ++i) {
            QVERIFY(w->keys->rect().contains(w->keys->imgKey[i]->geometry()));
            QTest::mouseClick(w->keys->lblAddKeys[i], Qt::LeftButton);
        }
        QCOMPARE(w->txtTypeMe->toPlainText(), keys);
    }
};

QTEST_MAIN(TestAccentKeysWindows)
#include "test_accent_keys_windows.moc"
