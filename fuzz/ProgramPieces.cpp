// Pieces of the program that the readers' sources name but no fuzz target reaches (the dialogs
// and the program's end): stood in for here, so that the targets need not link every window. A
// dialog asked for aborts, and the fuzzer keeps the input that asked.
#include <cstdlib>

#include "core/Admin.h"
#include "core/Dialogs.h"

namespace parlara {

bool ProgramIsEnding() {
    return false;
}

DialogSeam& dialogs() {
    std::abort();
}

}  // namespace parlara
