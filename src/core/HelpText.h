#pragma once

#include <QString>

namespace parlara {

// `parlara --help`: how the program is started and the files it reads, in the order it reads
// them, with this computer's paths.
bool IsHelpCommand(int argc, char** argv);
QString HelpText();

}  // namespace parlara
