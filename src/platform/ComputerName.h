#pragma once

#include <QString>

namespace parlara::platform {

// This computer's name for the files an account keeps for itself: its host name and the start of
// its machine id, in letters, digits, "-" and "_" only. A home folder on the school's share is
// the same folder on every computer the account logs in at, also at the same time: such files
// carry this name so that two computers never write the same file.
QString ComputerName();

}  // namespace parlara::platform
