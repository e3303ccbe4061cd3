#pragma once
// The player's files, named in UTF-8 on every system: the recordings the
// game writes and reads, and the folder where it keeps the player's own.
// On Windows a name goes to the system as UTF-16, so any name works there
// whatever the system's code page.
#include <cstdio>
#include <string>
#include <vector>

// fopen, with the name in UTF-8.
std::FILE *openfile(const std::string &path, const char *mode);

// A new file to write, opened only when no file of that name is there:
// nullptr with `existed` true when one is, or false when it cannot be made.
std::FILE *createfile(const std::string &path, bool &existed);

bool isfolder(const std::string &path);
bool isfile(const std::string &path);

// Makes the folder and those it lies in that are missing; false when it is
// not a folder afterwards.
bool makefolders(const std::string &path);

// The names of the plain files in the folder (no paths), in no order.
std::vector<std::string> filesin(const std::string &folder);

bool removefile(const std::string &path);

// When the file was last written, in the system's own units (finer than a
// second, comparable only with each other); 0 when it cannot be told.
long long modifiedtime(const std::string &path);

// A name in a folder, joined by the system's separator.
std::string pathin(const std::string &folder, const std::string &name);

// Where the game keeps what it keeps for the player between runs: on Linux
// $XDG_STATE_HOME/quorvex (~/.local/state/quorvex by default), on Windows
// %LOCALAPPDATA%\Quorvex; empty where there is none (no home, or a page,
// which keeps its own in the browser).
std::string statefolder();

// The command line as UTF-8, the program's name first: on Windows read
// again from the system, as the C runtime's copy is in the code page;
// elsewhere the arguments as they are. On Windows a program started from a
// console also writes its standard output and error there, unless they go
// elsewhere already.
std::vector<std::string> programarguments(int argc, char **argv);
