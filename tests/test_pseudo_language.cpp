// Every window and box of the program in the pseudo-language (texts 40 % longer, accented,
// marked at each end): no visible text (table headings and the hints of empty fields too) is
// still English (no mark) and none is wider or taller than its control. The windows are opened as
// their own tests open them; a table of windows.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <QtTest>
#include <functional>

#include "admin/AdministratorWords.h"
#include "admin/GuideWindow.h"
#include "admin/NetworkSetupWindow.h"
#include "admin/OptionsWindow.h"
#include "core/Admin.h"
#include "core/Dialogs.h"
#include "core/Files.h"
#include "core/Globals.h"
#include "organiser/PictureOrganiser.h"
#include "playback/ClassRecordingsWindow.h"
#include "playback/PlayerWindow.h"
#include "playback/TranscriptionWindow.h"
#include "recording/MicrophoneCheckWindow.h"
#include "recording/NamingWindow.h"
#include "recording/RecordingWindow.h"
#include "support/PseudoLanguage.h"
#include "support/TestEnv.h"
#include "support/TypingFixtures.h"
#include "support/Windows.h"
#include "ui/FitText.h"
#include "ui/FolderProblemsWindow.h"
#include "ui/IntroWindow.h"
#include "ui/MainMenu.h"
#include "ui/MessageBox.h"
#include "ui/PasswordPrompt.h"

using namespace parlara;

namespace {

bool marked(const QString& text) {
    return text.contains(test::kPseudoStart) && text.contains(test::kPseudoEnd);
}

// What a window shows that is no text of the program's own (names, paths, numbers, fonts):
// controls of these object names are left out of the check for English.
const QSet<QString> kDataControls = {
    "lblChoseThisStory", "lblShowfont",       "lblVersion", "lblCurrentPicSet", "lblPicName",
    "lblBasePath",       "lblSavedStoryPath", "lblSpeed",   "drvAdminFolder",   "drvStories",
};

// Lists whose first entry alone is a text of the program's own.
const QSet<QString> kFirstEntryOnly = {"cboLanguage", "cboSet", "cboDay"};

struct Problem {
    QString window;
    QString control;
    QString what;
};

QString nameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
}

int widest(const QFontMetrics& fm, const QString& text) {
    int most = 0;
    for (const QString& line : text.split('\n')) most = std::max(most, fm.horizontalAdvance(line));
    return most;
}

// The visible text of a control, and whether it fits the room it has.
void check(const QString& window, QWidget* w, QList<Problem>* out) {
    auto english = [&](const QString& text) {
        if (!text.trimmed().isEmpty() && !marked(text) &&
            !kDataControls.contains(w->objectName())) {
            out->append({window, nameOf(w), "not translated: " + text.left(60)});
        }
    };
    auto tooWide = [&](int needed, int room, const QString& text) {
        if (needed > room) {
            out->append(
                {window, nameOf(w),
                 QString("needs %1 px, has %2: %3").arg(needed).arg(room).arg(text.left(60))});
        }
    };
    if (!w->toolTip().isEmpty()) english(w->toolTip());
    if (auto* header = qobject_cast<QHeaderView*>(w)) {
        // A table's headings: each whole in its column (a heading too narrow ends in "...").
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i)) continue;
            const QString text = header->model()->headerData(i, header->orientation()).toString();
            if (text.isEmpty()) continue;
            english(text);
            if (header->orientation() == Qt::Horizontal) {
                tooWide(HeadingWidthNeeded(header, i), header->sectionSize(i), text);
            }
        }
    } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
        // The hint a field shows while it is empty.
        const QString hint = line->placeholderText();
        if (hint.isEmpty()) return;
        english(hint);
        const int frame = line->hasFrame() ? 2 * line->style()->pixelMetric(
                                                     QStyle::PM_DefaultFrameWidth, nullptr, line)
                                           : 0;
        const QMargins margins = line->textMargins();
        // The field keeps two pixels clear of its frame at each side.
        tooWide(line->fontMetrics().horizontalAdvance(hint),
                line->width() - frame - 4 - margins.left() - margins.right(), hint);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
        if (!edit->placeholderText().isEmpty()) english(edit->placeholderText());
    } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
        if (!rich->placeholderText().isEmpty()) english(rich->placeholderText());
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        const QString text = label->text();
        if (text.isEmpty() || label->textFormat() == Qt::RichText) return;
        english(text);
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            tooWide(label->heightForWidth(label->width()), label->height(), text);
        } else {
            tooWide(widest(label->fontMetrics(), text), room.width(), text);
        }
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        english(group->title());
        tooWide(group->fontMetrics().horizontalAdvance(group->title()) + 16, group->width(),
                group->title());
    } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        auto* button = static_cast<QAbstractButton*>(w);
        english(button->text());
        tooWide(button->sizeHint().width(), button->width(), button->text());
    } else if (auto* push = qobject_cast<QPushButton*>(w)) {
        english(push->text());
        if (!push->text().isEmpty()) {
            // The room inside the button's border and padding (its style sheet's too).
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = push->text();
            const QRect room =
                push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
            tooWide(widest(push->fontMetrics(), push->text()), room.width(), push->text());
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        if (kDataControls.contains(w->objectName())) return;  // the drives
        // The languages are each named in their own language, and the sets and days are the
        // class's: only the first entry (the desktop's language, all sets, all days) is a text.
        const int texts = kFirstEntryOnly.contains(w->objectName()) ? 1 : combo->count();
        for (int i = 0; i < texts; ++i) english(combo->itemText(i));
        tooWide(combo->fontMetrics().horizontalAdvance(combo->currentText()) + 30, combo->width(),
                combo->currentText());
    }
}

QList<Problem> walk(const QString& window) {
    QList<Problem> out;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        if (!top->windowTitle().isEmpty() && !marked(top->windowTitle())) {
            out.append({window, nameOf(top), "title not translated: " + top->windowTitle()});
        }
        for (QWidget* w : top->findChildren<QWidget*>()) {
            if (w->isVisibleTo(top)) check(window, w, &out);
        }
    }
    return out;
}

}  // namespace

class TestPseudoLanguage : public QObject {
    Q_OBJECT

    test::PseudoTranslator pseudo_;
    std::unique_ptr<test::TempAppFolder> env_;

    void makeSet(const QString& name) {
        const QString folder = JoinPath(opts().PictureSetsFolder, name + ".storypics");
        QDir().mkpath(folder);
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(folder + "/a.jpg");
    }

  private slots:
    void initTestCase() {
        FitTextsWhenShown();  // as the program does at its start
        QCoreApplication::installTranslator(&pseudo_);
        // The pseudo-language itself: marked, longer, placeholders and line breaks whole.
        const QString p = test::Pseudo("Picture %1 of %L2\nnext");
        QVERIFY(p.startsWith(test::kPseudoStart) && p.endsWith(test::kPseudoEnd));
        QVERIFY(p.contains("%1") && p.contains("%L2") && p.contains('\n'));
        QVERIFY(p.size() >= int(QString("Picture %1 of %L2\nnext").size() * 1.4));
        QCOMPARE(QCoreApplication::translate("parlara::MainMenu", "Options"),
                 test::Pseudo("Options"));
    }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&pseudo_); }
    void init() {
        env_ = std::make_unique<test::TempAppFolder>();
        test::useAdminFolder(env_->path());
        opts().KbdSupport = true;
        makeSet("Animals");
        test::makeRecording(opts().SavedSpeechFolder, "Trip", 1, 2, " 0.5 ");
    }
    void cleanup() {
        test::closeAllWindows();
        // Dialogs that only an answer closes (the naming window) go too.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) delete w;
        }
        env_.reset();
    }

    // Qt's own boxes size themselves to their text as they show: the fitting leaves their words
    // at the program's size (it once drew a long warning at 60 %).
    void qtsOwnBoxesKeepTheirWords() {
        QMessageBox box(QMessageBox::Warning, "Parlara",
                        QCoreApplication::translate(
                            "Admin",
                            "Parlara is currently set up for a single PC. If you are running on a "
                            "network, please refer to the Network Options via the Options screen "
                            "and the teacher's guide (its button is in the Options screen)."),
                        QMessageBox::Ok);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto* label = box.findChild<QLabel*>("qt_msgbox_label");
        QVERIFY(label);
        QCOMPARE(label->font().pointSizeF(), QApplication::font().pointSizeF());
        QVERIFY(TextFits(label));
    }

    void everyWindowSpeaksItAndFits_data() {
        QTest::addColumn<std::function<void()>>("open");
        using Open = std::function<void()>;
        QTest::newRow("introduction") << Open([] { (new IntroWindow)->show(); });
        QTest::newRow("main menu") << Open([] { ShowMainMenu(); });
        QTest::newRow("recording window") << Open([] { (new RecordingWindow)->show(); });
        QTest::newRow("naming window") << Open([] { (new NamingWindow)->show(); });
        QTest::newRow("player") << Open([] { (new PlayerWindow)->show(); });
        QTest::newRow("transcription window") << Open([] { (new TranscriptionWindow)->show(); });
        QTest::newRow("microphone check") << Open([] { (new MicrophoneCheckWindow)->show(); });
        QTest::newRow("options window") << Open([] { CreateOptionsWindow()->show(); });
        QTest::newRow("network setup") << Open([] {
            auto* options = static_cast<OptionsWindow*>(CreateOptionsWindow());
            (new NetworkSetupWindow(options))->show();
        });
        QTest::newRow("class recordings") << Open([] { CreateClassRecordingsWindow()->show(); });
        QTest::newRow("words for the administrator") << Open([] {
            const QString intro = QCoreApplication::translate(
                "parlara::NetworkSetupWindow",
                "Nothing has been changed: the admin folder is still %1.");
            (new AdministratorWordsDialog(nullptr, intro.arg("/srv/parlara"), "/srv/parlara"))
                ->show();
        });
        QTest::newRow("picture organiser") << Open([] { (new PictureOrganiser)->show(); });
        QTest::newRow("teacher's guide") << Open([] { (new GuideWindow)->show(); });
        QTest::newRow("password prompt") << Open([] { (new PasswordPrompt)->show(); });
        QTest::newRow("message box") << Open([] {
            auto* box = new MessageBox;
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->setMessage(QCoreApplication::translate("parlara::NamingWindow",
                                                        "You have finished recording!"),
                            QCoreApplication::translate(
                                "parlara::NamingWindow",
                                "Your pictures and everything you said have been recorded. Now it "
                                "is time to play them back!"),
                            true, true, false);
            box->show();
        });
        QTest::newRow("errors window") << Open([] {
            app().StartupProblems = QCoreApplication::translate(
                "Admin",
                "Unable to find the picture sets folder in the current location. Changing to "
                "original installed location.");
            ShowFolderProblems();
        });
    }
    void everyWindowSpeaksItAndFits() {
        QFETCH(std::function<void()>, open);
        ScopedDialogs seam;
        open();
        QCoreApplication::processEvents();
        // PARLARA_SHOTS=folder keeps a picture of each window, to look at.
        if (const QString shots = qEnvironmentVariable("PARLARA_SHOTS"); !shots.isEmpty()) {
            int n = 0;
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (!top->isVisible()) continue;
                top->grab().save(QString("%1/pseudo-%2-%3.png")
                                     .arg(shots, QString(QTest::currentDataTag()).replace(' ', '-'))
                                     .arg(n++));
            }
        }
        const QList<Problem> problems = walk(QTest::currentDataTag());
        for (const Problem& p : problems)
            qWarning("%s: %s", qPrintable(p.control), qPrintable(p.what));
        QCOMPARE(problems.size(), 0);
        // What the window said in a box on opening speaks it too.
        for (const ShownMessage& m : seam->shown) {
            QVERIFY2(marked(m.text) && (m.title.isEmpty() || marked(m.title)), qPrintable(m.text));
        }
    }
};

QTEST_MAIN(TestPseudoLanguage)
#include "test_pseudo_language.moc"
