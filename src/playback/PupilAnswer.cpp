#include "playback/PupilAnswer.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "core/Dialogs.h"
#include "core/Globals.h"
#include "pictures/PictureShow.h"
#include "playback/StoryFollower.h"
#include "playback/TeacherAnswer.h"
#include "sound/MediaPlayer.h"
#include "ui/ClickLabel.h"
#include "ui/Fonts.h"
#include "ui/KeyCap.h"

namespace parlara {

namespace {

// The free column at the right of the picture, under the Finished button: one card, the
// picture at its top and the words beneath, all of it the button.
constexpr QRect kButtonPlace{703, 128, 92, 204};
constexpr QRect kWordsPlace{706, 214, 86, 112};

// The letter on the answer's key picture.
QString answerKey() {
    //: The key that plays "Your teacher's answer" in the pupils' player, shown on a key picture:
    //: one letter, the first of the word for "answer" where it can be. Not P (pause).
    return QCoreApplication::translate("parlara::PupilAnswer", "A");
}

}  // namespace

PupilAnswer::PupilAnswer(QWidget* window) : QObject(window) {
    cmdTeacherAnswer = new QPushButton(window);
    cmdTeacherAnswer->setObjectName("cmdTeacherAnswer");
    cmdTeacherAnswer->setGeometry(kButtonPlace);
    cmdTeacherAnswer->setIcon(QIcon(":/art/teacher-answer.svg"));
    cmdTeacherAnswer->setIconSize({74, 74});
    cmdTeacherAnswer->setCursor(Qt::PointingHandCursor);
    cmdTeacherAnswer->setFocusPolicy(Qt::NoFocus);  // the window's keys stay the window's
    cmdTeacherAnswer->setStyleSheet(
        "QPushButton { background: #FFF8D6; border: 3px solid #2B3A55; border-radius: 16px;"
        "  padding-bottom: 104px; }"
        "QPushButton:hover { background: #FFFBE8; }"
        "QPushButton:pressed { background: #FFE89A; padding-top: 4px; }");
    //: The pupil's button that plays what the teacher said back about the recording.
    const QString words = tr("Your teacher's answer");
    cmdTeacherAnswer->setAccessibleName(words);
    cmdTeacherAnswer->setToolTip(words);

    lblTeacherAnswer = new QLabel(words, window);
    lblTeacherAnswer->setObjectName("lblTeacherAnswer");
    lblTeacherAnswer->setGeometry(kWordsPlace);
    lblTeacherAnswer->setFont(NamedFont("Comic Sans MS", 12, true));
    lblTeacherAnswer->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblTeacherAnswer->setWordWrap(true);
    lblTeacherAnswer->setStyleSheet("color: #2B3A55; background: transparent;");
    lblTeacherAnswer->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The note lies over the lower part of the picture; a click takes it away.
    lblTeacherNote = new ClickLabel(window);
    lblTeacherNote->setObjectName("lblTeacherNote");
    lblTeacherNote->setGeometry(120, 262, kPictureArea.width() - 40, 180);
    lblTeacherNote->setFont(NamedFont("Comic Sans MS", 16, true));
    lblTeacherNote->setWordWrap(true);
    lblTeacherNote->setAlignment(Qt::AlignCenter);
    lblTeacherNote->setTextFormat(Qt::PlainText);
    lblTeacherNote->setStyleSheet(
        "QLabel { background: #FFF8D6; color: #2B3A55; border: 3px solid #2B3A55;"
        "  border-radius: 18px; padding: 10px; }");
    connect(lblTeacherNote, &ClickLabel::clicked, lblTeacherNote, &QWidget::hide);

    imgAnswerKey = new QLabel(window);
    imgAnswerKey->setObjectName("imgAnswerKey");
    imgAnswerKey->setAlignment(Qt::AlignCenter);
    imgAnswerKey->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgAnswerKey->setPixmap(KeyCapPicture(answerKey(), window->devicePixelRatioF()));
    imgAnswerKey->setGeometry(kButtonPlace.x(), kButtonPlace.bottom() + 6, kButtonPlace.width(),
                              34);

    MMTeacherAnswer = new MediaPlayer(this);
    MMTeacherAnswer->setObjectName("MMTeacherAnswer");
    connect(cmdTeacherAnswer, &QPushButton::clicked, this, &PupilAnswer::play);
    Hide();
}

PupilAnswer::~PupilAnswer() {
    MMTeacherAnswer->Command("close");
}

void PupilAnswer::ShowFor(const QString& recordingFolder) {
    Stop();
    const TeacherAnswer answer = ReadTeacherAnswer(recordingFolder, false);
    sound_ = answer.sound;
    note_ = answer.note.trimmed();
    cmdTeacherAnswer->setVisible(answer.any());
    lblTeacherAnswer->setVisible(answer.any());
    imgAnswerKey->setVisible(answer.any() && opts().KbdSupport);
    if (answer.any()) {
        cmdTeacherAnswer->raise();
        lblTeacherAnswer->raise();
    }
}

void PupilAnswer::Hide() {
    Stop();
    cmdTeacherAnswer->hide();
    lblTeacherAnswer->hide();
    imgAnswerKey->hide();
}

bool PupilAnswer::HandleKey(int key) {
    if (!cmdTeacherAnswer->isVisible()) return false;
    // The letter shown, and A whatever the language (as Y and N always answer a box).
    const QString shown = answerKey().toUpper();
    const bool ours = key == Qt::Key_A || (shown.size() == 1 && key == shown.at(0).unicode());
    if (ours) play();
    return ours;
}

void PupilAnswer::Stop() {
    MMTeacherAnswer->Command("close");
    lblTeacherNote->hide();
}

void PupilAnswer::play() {
    emit aboutToPlay();
    Stop();
    if (!note_.isEmpty()) {
        lblTeacherNote->setText(note_);
        lblTeacherNote->show();
        lblTeacherNote->raise();
    }
    if (sound_.isEmpty()) return;
    MMTeacherAnswer->setFileName(sound_);
    if (!MMTeacherAnswer->Command("open") || !MMTeacherAnswer->Command("play")) {
        MyMessageBox(SoundDidNotStartTitle(), SoundDidNotStartText(), false, false, true,
                     cmdTeacherAnswer->window());
    }
}

}  // namespace parlara
