#pragma once
// The run without windows (the program qn7-run): each project file opened as the program opens a
// file chosen with Öppna (File > Open) or given on its command line, on the file's own site and
// regulation version (with --start-panel a type building of the data folder as the start panel
// opens it instead), calculated as the program calculates the open project, checked
// against its regulation version, and written as one record: a JSON object on a line of its own,
// or a row of a CSV table. A project that cannot be read or run gets a record with the messages
// the program would have shown, and the others go on.
//
// The program starts once for all projects (settings, language texts, libraries); each project
// then costs its read and one run, as a side run. With `--jobs N` the started program is copied
// into N processes (platform/child_processes.h), each reading and running every Nth project; the
// records come out in the order given. The user's settings, registry store and backups are never
// touched: the run's home, configuration and temporary folders are a private folder of its own,
// removed at the end.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace qn7 {

struct HeadlessRunOptions {
  // A project path, or (list true) a file of project paths one a line, "-" standard input; in
  // the order given.
  struct Source {
    std::string path;
    bool list = false;
  };
  std::vector<Source> sources;
  bool csv = false;
  bool help = false;
  unsigned jobs = 1;
  bool english = false;
  std::filesystem::path dataFolder;  // empty: the program folder's default
  std::string batchFile;
  // --start-panel: the data folder's type buildings get the start's site and regulation defaults.
  bool startPanel = false;
};

// What was wrong with the command line; none when `what` is empty.
struct HeadlessUsageError {
  std::string what;  // the option or argument at fault
};

// Reads the arguments after the program's name. An unknown option, an option without its value,
// a --jobs that is no whole number from 1 to 1024 or a --lang other than sv and en is a usage
// error; so is a command line without a project, a list or a batch (unless --help).
HeadlessRunOptions ParseHeadlessRunArguments(const std::vector<std::string>& args, HeadlessUsageError& error);

// The whole run: 0 when every project ran, 1 when any failed, 2 on a usage error (the error and
// the help go to `err`). `defaultData` is the program folder's data used without --data.
// Expects a started main program (StartMainProgram) and leaves it in use.
int RunHeadless(const std::vector<std::string>& args, const std::filesystem::path& defaultData, std::istream& in,
                std::ostream& out, std::ostream& err);

}  // namespace qn7
