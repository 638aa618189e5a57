#include "ui/Screens.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QVBoxLayout>

#include "core/Admin.h"
#include "ui/Fonts.h"
#include "ui/PictureButton.h"
#include "ui/WindowPlacement.h"

namespace parlara {

namespace {

// Friendly names of the screens for the placeholder windows.
QString screenTitle(const QString& name) {
    static const QHash<QString, const char*> titles = {
        {"frmTellYourStoryHere", QT_TRANSLATE_NOOP("Screens", "Tell your story")},
        {"frmPlayStory", QT_TRANSLATE_NOOP("Screens", "Listen to something")},
        {"frmTypeIt", QT_TRANSLATE_NOOP("Screens", "Type something")},
        {"frmCheckMic", QT_TRANSLATE_NOOP("Screens", "Test your microphone")},
        {"frmOptions", QT_TRANSLATE_NOOP("Screens", "Options")},
        {"frmBrowsPics", QT_TRANSLATE_NOOP("Screens", "Organise pictures")},
    };
    const auto found = titles.find(name);
    return found == titles.end() ? name : QCoreApplication::translate("Screens", found.value());
}

// Stands for a screen that is not built yet; its back button returns to the main menu.
class PlaceholderScreen : public QWidget {
  public:
    explicit PlaceholderScreen(const QString& name) : QWidget(nullptr, Qt::Window) {
        InstallFontSubstitutes();
        setObjectName(name);
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(QCoreApplication::translate("Screens", "Parlara"));
        // The microphone check opens beside the menu, so its stand-in is smaller.
        setFixedSize(name == "frmCheckMic" ? QSize(520, 400) : QSize(800, 600));
        setStyleSheet("QWidget#" + name + " { background: #FFF8E1; }");

        auto* title = new QLabel(screenTitle(name), this);
        title->setObjectName("lblTitle");
        title->setAlignment(Qt::AlignCenter);
        title->setStyleSheet("color: #2B3A55; font: bold 30pt 'Comic Sans MS';");
        auto* note =
            new QLabel(QCoreApplication::translate("Screens", "This screen is coming soon."), this);
        note->setObjectName("lblNote");
        note->setAlignment(Qt::AlignCenter);
        note->setStyleSheet("color: #2B3A55; font: 16pt 'Comic Sans MS';");
        imgGoBack = new PictureButton(
            "imgGoBack", "imgBackUp", "imgBackDown",
            QCoreApplication::translate("Screens", "Back to the main menu"), this);
        connect(imgGoBack, &PictureButton::clicked, this, [this] { GoBack(); });

        auto* layout = new QVBoxLayout(this);
        layout->addStretch();
        layout->addWidget(title);
        layout->addWidget(note);
        layout->addSpacing(30);
        layout->addWidget(imgGoBack, 0, Qt::AlignCenter);
        layout->addStretch();
        CentreOnScreen(this);
    }

    PictureButton* imgGoBack;

  protected:
    void closeEvent(QCloseEvent* e) override {
        // Closed by the window manager: the pupil still needs the menu. A close from
        // ExitProgram is not spontaneous and shows nothing.
        if (e->spontaneous() && !leaving_) ShowMainMenu();
        QWidget::closeEvent(e);
    }

  private:
    void GoBack() {
        leaving_ = true;
        ShowMainMenu();
        close();
    }
    bool leaving_ = false;
};

QHash<QString, ScreenFactory>& factories() {
    // Filled where the program is put together (main), so this module knows no window.
    static QHash<QString, ScreenFactory> table;
    return table;
}

}  // namespace

void SetScreenFactory(const QString& name, ScreenFactory factory) {
    if (factory) {
        factories().insert(name, std::move(factory));
    } else {
        factories().remove(name);
    }
}

QWidget* OpenScreen(const QString& name) {
    const auto it = factories().constFind(name);
    QWidget* screen = it != factories().constEnd() ? (*it)() : nullptr;
    if (!screen) screen = new PlaceholderScreen(name);
    screen->show();
    screen->raise();
    screen->activateWindow();
    return screen;
}

}  // namespace parlara
