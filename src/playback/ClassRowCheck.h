#pragma once

#include <QString>

#include "playback/ClassList.h"

namespace parlara {

// Whether a listed row still stands for the recording it was read from, asked just before the
// teacher acts on it: another computer may have deleted or renamed it meanwhile, or put another
// recording under its name.
enum class RowCheck { Same, Gone, Changed, BeingRecorded };
RowCheck CheckClassRow(const ClassRow& row);

// What the teacher reads when the row cannot be acted on; empty for Same.
QString RowCheckProblem(const ClassRow& row, RowCheck check);

}  // namespace parlara
