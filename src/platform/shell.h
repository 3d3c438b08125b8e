#pragma once
// Opening documents and web addresses with their associated program, and starting programs.
// Programs get their arguments as a list, handed to the system without any command shell, so no
// argument can change what is run. Failures come back in the result, never silently.
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace qn7 {

struct ShellResult {
  bool ok = false;
  int exitCode = -1;   // the program's exit code when it was waited for (128 + signal when killed)
  long processId = 0;  // 0 when nothing was started
  std::string error;   // why it failed; empty when ok
};

struct StartOptions {
  bool wait = false;                      // wait for the program to end and return its exit code
  std::filesystem::path workingFolder;    // empty: the program's current folder
};

class ShellService {
 public:
  virtual ~ShellService() = default;
  // Opens a file or a web address ("https://...", "mailto:...") with the program the desktop
  // associates with it (ShellExecute "open").
  virtual ShellResult OpenDocument(const std::string& target) = 0;
  // Starts a program. A program name without a folder is looked up in PATH; a relative path is
  // taken from the current folder.
  virtual ShellResult StartProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                   const StartOptions& options = {}) = 0;
};

// Installs the shell for the whole program and returns the previous one (the caller keeps
// ownership; nullptr restores the built-in recording shell, which starts nothing, so that core
// code and tests never launch programs unless the program installed the system shell).
ShellService* setShellService(ShellService* shell);
ShellService& shellService();

ShellResult OpenDocument(const std::string& target);
ShellResult StartProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                         const StartOptions& options = {});

// The program as it would be started: a name without a folder is looked up in the search path
// (PATH); a path is taken as it stands. Empty when no executable file is found.
std::filesystem::path FindProgramOnPath(const std::filesystem::path& program);

// True for "scheme:..." addresses (http, https, mailto, file, ...), false for paths.
bool IsUrl(const std::string& target);

// Starts real processes: posix_spawn with an argument vector; documents through xdg-open.
class SystemShell : public ShellService {
 public:
  ShellResult OpenDocument(const std::string& target) override;
  ShellResult StartProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                           const StartOptions& options = {}) override;
};

// Records every call and answers from a queue of results (success with exit code 0 when empty).
class RecordingShell : public ShellService {
 public:
  struct Call {
    bool open = false;  // OpenDocument, else StartProgram
    std::string target;  // document, or the program
    std::vector<std::string> arguments;
    StartOptions options;
  };

  void QueueResult(ShellResult result) { results_.push_back(std::move(result)); }
  void QueueFailure(std::string error);

  ShellResult OpenDocument(const std::string& target) override;
  ShellResult StartProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                           const StartOptions& options = {}) override;

  const std::vector<Call>& Calls() const { return calls_; }
  void Clear() {
    calls_.clear();
    results_.clear();
  }

 private:
  ShellResult Next();
  std::deque<ShellResult> results_;
  std::vector<Call> calls_;
};

class ScopedShellService {
 public:
  explicit ScopedShellService(ShellService& s) : previous_(setShellService(&s)) {}
  ~ScopedShellService() { setShellService(previous_); }
  ScopedShellService(const ScopedShellService&) = delete;
  ScopedShellService& operator=(const ScopedShellService&) = delete;

 private:
  ShellService* previous_;
};

}  // namespace qn7
