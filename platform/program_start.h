#pragma once

#include <string>
#include <vector>

#include "platform/dos_program_path.h"

namespace kv::platform {

// Where a program named without a folder is looked for besides the current folder.
struct ProgramPlaces {
  std::string ownFolder;                // the running program's folder: its companions
  std::vector<std::string> searchPath;  // the folders of PATH, in order
};

// The running program's folder and the PATH of its environment (empty entries, which
// would mean the current folder, left out).
ProgramPlaces DefaultProgramPlaces();

// What FindProgram settled on: the file to start and the folder it runs in (both
// absolute), or the DOS error code that says why there is none.
struct FoundProgram {
  int dosError = 0;
  std::string file;
  std::string workingFolder;
};

// Finds the file for a DOS program path. A named folder must exist (its parts are matched
// without regard to case, as on DOS), else DOS error 3; the program runs in it, or in the
// current folder when the path names none. The program is the file of the given name in
// that folder, else the lower-case name without its extension there ("EDIT.EXE" ->
// "edit"); a path without a folder then tries the lower-case name in `ownFolder`; last
// comes the PATH. Folders are never programs. Nothing found is DOS error 2.
FoundProgram FindProgram(const DosProgramPath& path, const ProgramPlaces& places);

// Starts a found program with its arguments, without a shell, in its working folder, and
// waits until it ends. It gets standard input, output and error and no other open file.
// While it runs this process ignores the break keys (SIGINT, SIGQUIT), so that Ctrl+C
// ends the program and not the caller; the program gets them as they were. The caller
// hands the terminal over around the call. Returns 0 when the program ran, whatever its
// own exit status; otherwise the DOS error code: the found program's own, 8 when no
// process can be made, or the code for the reason exec failed.
int StartProgram(const FoundProgram& program, const std::vector<std::string>& args);

}  // namespace kv::platform
