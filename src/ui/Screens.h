#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace parlara {

// The screens the main menu opens, by window name: "frmTellYourStoryHere", "frmPlayStory",
// "frmTypeIt", "frmCheckMic", "frmOptions", "frmBrowsPics".
//
// A factory creates its screen (not yet shown); the screen shows the main menu again
// (ShowMainMenu) when it is left. A screen without a factory opens as a plain placeholder
// window with a way back. The program registers the factory of each built screen at
// start (main.cpp); tests may set one with SetScreenFactory.
using ScreenFactory = std::function<QWidget*()>;

void SetScreenFactory(const QString& name, ScreenFactory factory);
// Creates the named screen, shows it and returns it.
QWidget* OpenScreen(const QString& name);

}  // namespace parlara
