/*
 * Keeps a grid of tick boxes and the accent key choice held in app() in step with each other. A
 * tick goes to ticked, which works out the new choice from the stored one, puts it in use and has
 * showChoice set the boxes again. The flag showing_ marks that second step, so that boxes set by
 * the program are not taken for ticks by the teacher. Load has to run before NeedsSaving means
 * anything, as it records what later changes are measured against.
 */
#include "admin/AccentKeyFrame.h"

#include <QCheckBox>

#include "core/AccentKeySets.h"
#include "core/Files.h"
#include "core/Globals.h"

namespace parlara {

namespace {

// The keys of a language, for its box's tooltip.
QString keysOf(const QString& name) {
    const KeySet set = KeySetOf(name);
    QStringList keys;
    for (const QChar c : set.small + set.capitals + set.marks) keys << QString(c);
    return KeySetCaption(name) + ": " + keys.join(' ');
}

}  // namespace

AccentKeyFrame::AccentKeyFrame(QWidget* parent)
    : QGroupBox(tr("Accent keys for Type something"), parent) {
    setObjectName("frmAccentKeys");
    // Two rows of five: "All 65 keys" first, then the languages in their fixed order.
    constexpr int kLeft = 12, kTop = 22, kColumn = 136, kRow = 22, kWidth = 130;
    // Box number 7, for instance, goes to column 2 of row 1, at x 284 and y 44.
    auto place = [&](QCheckBox* box, int at) {
        box->setGeometry(kLeft + (at % 5) * kColumn, kTop + (at / 5) * kRow, kWidth, kRow);
    };
    chkAllKeys = new QCheckBox(tr("All 65 keys"), this);
    chkAllKeys->setObjectName(QString("chkAccentKeys(%1)").arg(kAllKeysName));
    chkAllKeys->setToolTip(
        tr("All 65 accent keys: the accented capitals and small letters of many "
           "languages, ß ¡ « » ¿ „"));
    place(chkAllKeys, 0);
    connect(chkAllKeys, &QCheckBox::toggled, this, [this](bool on) { ticked(kAllKeysName, on); });
    int at = 1;
    for (const QString& name : KeySetNames()) {
        auto* box = new QCheckBox(KeySetCaption(name), this);
        box->setObjectName("chkAccentKeys(" + name + ")");
        box->setToolTip(keysOf(name));
        place(box, at++);
        // The name is captured by value, because the loop's reference is gone when the box is
        // ticked.
        connect(box, &QCheckBox::toggled, this, [this, name](bool on) { ticked(name, on); });
        chkLanguages << box;
    }
}

void AccentKeyFrame::Load() {
    loaded_ = app().AccentKeyChoice;
    showChoice(loaded_);
}

bool AccentKeyFrame::NeedsSaving() const {
    const QStringList& choice = app().AccentKeyChoice;
    // An empty choice means all 65 keys, the default, so a missing file matters only for a choice
    // of languages.
    return choice != loaded_ ||
           (!choice.isEmpty() && !ItemExists(JoinPath(app().AdminFolder, kAccentKeysFileName)));
}

void AccentKeyFrame::ticked(const QString& name, bool on) {
    // setChecked in showChoice also sends toggled; without this return the boxes would call back
    // into here while being set.
    if (showing_) return;
    const QStringList choice = ChoiceAfterTick(app().AccentKeyChoice, name, on);
    UseAccentKeys(choice);
    showChoice(choice);  // "All" and the languages exclude each other; none at all is "All"
}

void AccentKeyFrame::showChoice(const QStringList& choice) {
    showing_ = true;
    chkAllKeys->setChecked(choice.isEmpty());
    for (int i = 0; i < chkLanguages.size(); ++i) {
        chkLanguages[i]->setChecked(choice.contains(KeySetNames()[i]));
    }
    showing_ = false;
}

}  // namespace parlara
