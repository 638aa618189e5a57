#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QCheckBox;

namespace parlara {

// The options window's frame where the teacher chooses the accent keys of the transcription
// window: all 65 keys, or the keys of one or more languages. As every control of the window, a
// change is in use at once; "Save and use" keeps it in the admin folder's file.
class AccentKeyFrame : public QGroupBox {
    Q_OBJECT
  public:
    explicit AccentKeyFrame(QWidget* parent = nullptr);

    QCheckBox* chkAllKeys;
    QList<QCheckBox*> chkLanguages;  // in the order of KeySetNames()

    // Shows the choice in use; it is what a later change is told from.
    void Load();
    // The choice must be written: it was changed here, or it is not the default and the admin
    // folder now in use holds no file of it (the folder was switched meanwhile).
    bool NeedsSaving() const;

  private:
    void ticked(const QString& name, bool on);
    void showChoice(const QStringList& choice);
    QStringList loaded_;
    bool showing_ = false;
};

}  // namespace parlara
