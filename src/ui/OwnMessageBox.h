#pragma once

class QWidget;
class QString;

namespace parlara {

// Shows the program's own message box modally and returns the answer: 0 Yes, 1 No, 2 OK.
int ShowOwnMessageBox(QWidget* parent, const QString& title, const QString& message, bool showYes,
                      bool showNo, bool showOK);

// Returns after the given number of seconds while every window keeps running. The time is
// taken from a monotonic clock, so midnight or a change of the wall clock does not matter.
void WaitSeconds(float seconds);

}  // namespace parlara
