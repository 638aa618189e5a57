#pragma once

#include <QString>
#include <functional>

class QCloseEvent;
class QWidget;

namespace parlara {

// Start-up, options file, pointer file and shutdown.

inline constexpr const char* kOptionsFileName = "parlara.options";
inline constexpr const char* kPointerFileName = "stpath.stp";

void FindAdminFolder();
void Initialise();
void DefaultStartup();
// Copies the application folder's default data into an admin folder, making only what is missing.
void SeedDataFolder(const QString& folder);
// The defaults of DefaultStartup in memory only; no file is written.
void SetDefaultOptions();
// An admin folder that was never set up: it holds neither picture sets nor saved speech folder.
bool IsNewAdminFolder();
// Whether the options file is there. In an admin folder that is not new, a missing file is looked
// for again for a few seconds: another computer replacing it on a share leaves it missing for a
// moment.
bool OptionsFileFound();
// The defaults for a missing options file, written only into a new admin folder and never over a
// file that appeared meanwhile (that one is loaded instead).
void StartWithDefaults();
// Reads the options file (read again while another computer is replacing it). An options file
// that cannot be read (rights, not a regular file) or is malformed leaves the defaults in memory
// with the teacher password on (the built-in one) and the file alone; what a malformed file held
// is kept in a copy beside it, and the teacher is told where.
void LoadOptions();
// False when the file could not be written, or a text holds a line break the file cannot keep
// (the error was shown; options in memory stay).
bool SaveOptions();
// False, with the reason, when the pointer file could not be written or the folder's name holds
// a line break.
bool WriteAdminPathFile(QString* problem = nullptr);

// Stores the salted hash of the lower-cased password in Options::Password.
void SetPassword(const QString& password);
bool PasswordMatches(const QString& entered);

// The 65 letters offered as extra keys in the transcription window.
QString DefaultExtraKeys();

// Checks the picture sets and saved speech folders, repairs them in memory, fills StartupProblems
// and shows the errors window when anything was found.
void CheckFolders();
// Work the start-up does once the introduction shows and the folders are checked (the program
// puts the repair of unfinished recordings here). Nothing by default.
void SetStartupRepair(std::function<void()> repair);
// Closes every window and restores the display mode; the program then ends.
void ExitProgram();
// From ExitProgram on (the finish button, a logout, SIGTERM during a start-up question): no
// question is asked any more, nothing of the options or the pointer file is written, and a
// start-up under way stops.
bool ProgramIsEnding();
// For the windows that stand for the whole program (the introduction, the main menu): a close
// from outside (a window manager's close) ends the program as its finish button does. True when
// the close was taken so.
bool EndOnOutsideClose(QCloseEvent* e);

// The start-up sequence: finds the folders, loads the options, shows the introduction.
void main();

// The main menu; created anew when none exists (which runs CheckFolders again).
QWidget* ShowMainMenu();
// The errors window with StartupProblems.
void ShowStartupProblems();

// The start-up sequence, ExitProgram, EndOnOutsideClose, SetStartupRepair and the two windows
// above open and close windows: they are defined on the windows' floor (ui/ProgramRun.cpp,
// ui/MainMenu.cpp, ui/FolderProblemsWindow.cpp); core calls them only by name.

}  // namespace parlara
