#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "core/Globals.h"

namespace parlara {

// Moving the administration folder's data to a new folder, all or nothing. Everything the
// program reads there ("nopictures.gif", "symbols", "endings", the picture sets, the class's
// accent keys, the recordings where they live there and the typing files saved beside them) is
// copied into a staging folder inside the new folder and checked (sizes, a clean finish), the
// options pointing at the new copies are written there, the copies are put in place, and only then
// is the pointer file switched, atomically. Killed at any moment, the data is either wholly in the
// new folder with the pointer switched, or wholly where it was with the pointer unchanged: the next
// start tidies what was half-made (TidyAfterInterruptedMove).

struct AdminMovePlan {
    QString from;  // the admin folder in use
    QString to;    // the new admin folder (a full path, without a trailing "/")
    struct Item {
        QString source;      // what is copied (a folder, a file or a link)
        QString name;        // its name in the new folder
        bool loose = false;  // copy only the recordings and files directly inside (saved speech)
    };
    std::vector<Item> items;
    Options options;    // the options as they read in the new folder
    qint64 bytes = 0;   // what the copies take
    bool made = false;  // the new folder was made for the move (and goes if the move fails)
    // The pointer file the move switches: the application folder's when empty, else the
    // account's own (an application folder nobody may write). The move's note lies beside it.
    QString pointerFile;
};

// Plans the move of the data named by the options in memory. Empty text, or why the move cannot
// be made (a clause to follow "Parlara couldn't move its data to <folder>: "), said before
// anything is copied: the new folder inside the data it would hold (or the admin folder itself),
// or too little room there.
QString PlanAdminMove(const QString& newFolder, AdminMovePlan* plan);

struct AdminMoveOutcome {
    bool moved = false;
    QString problem;  // why not, when not
};
// Carries the plan out. `copied` hears the bytes copied so far and the file at hand, and may
// stop the move by answering false; `reached` hears each step as it is done ("noted", "copied",
// "placed <name>", "switched"; tests end the program there). On any failure the admin folder in
// use, its data and the pointer file stay as they were, and what was made in the new folder is
// removed.
AdminMoveOutcome MoveAdminFolder(const AdminMovePlan& plan,
                                 const std::function<bool(qint64, const QString&)>& copied = {},
                                 const std::function<void(const QString&)>& reached = {});

// The note a move keeps beside the pointer file while it is under way.
inline constexpr const char* kMoveNoteName = "stpath.move";
// At start-up, before the pointer file is read: finishes or undoes what a move cut short left.
// Nothing when no move was under way.
void TidyAfterInterruptedMove();

}  // namespace parlara
