#pragma once

class QHeaderView;
class QWidget;

namespace parlara {

// Windows laid out for English texts keep their layout in longer languages: a control whose
// text does not fit its room (a label, a button, a tick box, a frame's title, a table's
// headings, the hint of an empty field) draws it smaller, a label first wrapping onto the lines
// it has. A text that fits is left as it is, so the English windows look as they always have.

// Whether the control's text fits the room it has (true for a control without text).
bool TextFits(const QWidget* control);
// The width a table's heading needs in its column (its margins and sort mark with it).
int HeadingWidthNeeded(const QHeaderView* header, int section);
// Fits every text control in the window (and the window's own controls).
void FitTexts(QWidget* window);
// From now on every window fits its texts each time it is shown (the program does this at its
// start, so no window needs to ask).
void FitTextsWhenShown();

}  // namespace parlara
