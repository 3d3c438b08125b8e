#include "platform/shell.h"

#include <cctype>
#include <cstdlib>
#include <string_view>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

extern char** environ;
#define QN7_POSIX_SHELL 1
#endif

namespace qn7 {

namespace fs = std::filesystem;

namespace {

RecordingShell& BuiltInShell() {
  static RecordingShell s;
  return s;
}

ShellService* g_shell = nullptr;

ShellResult Failure(std::string error) {
  ShellResult result;
  result.error = std::move(error);
  return result;
}

#ifdef QN7_POSIX_SHELL

// Starts `file` with the argument vector `argv` (argv[0] included). No shell is involved.
std::string Spawn(const std::string& file, bool searchPath, const std::vector<std::string>& argv,
                  const fs::path& workingFolder, pid_t& pid) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // A program must not inherit an ignored SIGPIPE or a blocked signal mask from us.
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigset_t empty;
  sigemptyset(&empty);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &empty);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  std::string error;
  if (!workingFolder.empty()) {
#if defined(__GLIBC__)
    const int rc = posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    if (rc != 0) error = "cannot use the working folder " + workingFolder.string() + ": " + std::strerror(rc);
#else
    error = "a working folder is not supported on this system";
#endif
  }
  if (error.empty()) {
    std::vector<char*> cargv;
    cargv.reserve(argv.size() + 1);
    for (const std::string& a : argv) cargv.push_back(const_cast<char*>(a.c_str()));
    cargv.push_back(nullptr);
    const int rc = searchPath ? posix_spawnp(&pid, file.c_str(), &actions, &attributes, cargv.data(), environ)
                              : posix_spawn(&pid, file.c_str(), &actions, &attributes, cargv.data(), environ);
    if (rc != 0) error = "cannot start " + file + ": " + std::strerror(rc);
  }
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

// Fills exitCode (or the error) from a wait status.
void TakeStatus(int status, ShellResult& result) {
  if (WIFEXITED(status)) {
    result.exitCode = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.exitCode = 128 + WTERMSIG(status);
  }
}

void WaitFor(pid_t pid, ShellResult& result) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno == EINTR) continue;
    result.ok = false;
    result.error = std::string("cannot wait for the program: ") + std::strerror(errno);
    return;
  }
  TakeStatus(status, result);
}

// A program we do not wait for is still reaped when it ends, so it leaves no zombie behind.
void ReapLater(pid_t pid) {
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

#endif

}  // namespace

bool IsUrl(const std::string& target) {
  if (target.size() < 3 || !std::isalpha(static_cast<unsigned char>(target[0]))) return false;
  std::size_t i = 1;
  while (i < target.size()) {
    const unsigned char c = static_cast<unsigned char>(target[i]);
    if (c == ':') break;
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    ++i;
  }
  // One letter before the colon is a drive, not a scheme.
  return i >= 2 && i + 1 < target.size() && target[i] == ':';
}

ShellService* setShellService(ShellService* s) {
  ShellService* previous = g_shell;
  g_shell = s;
  return previous;
}

ShellService& shellService() { return g_shell != nullptr ? *g_shell : BuiltInShell(); }

ShellResult OpenDocument(const std::string& target) { return shellService().OpenDocument(target); }

ShellResult StartProgram(const fs::path& program, const std::vector<std::string>& arguments,
                         const StartOptions& options) {
  return shellService().StartProgram(program, arguments, options);
}

fs::path FindProgramOnPath(const fs::path& program) {
  if (program.empty()) return {};
  std::error_code ec;
  auto runnable = [&ec](const fs::path& file) {
    if (!fs::is_regular_file(file, ec)) return false;
#ifdef QN7_POSIX_SHELL
    return access(file.c_str(), X_OK) == 0;
#else
    return true;
#endif
  };
  if (program.has_parent_path()) return runnable(program) ? program : fs::path();
#ifdef _WIN32
  constexpr char kListSeparator = ';';
#else
  constexpr char kListSeparator = ':';
#endif
  const char* path = std::getenv("PATH");
  std::string_view rest = path != nullptr ? path : "";
  while (true) {
    const std::size_t end = rest.find(kListSeparator);
    const std::string_view folder = rest.substr(0, end);
    if (!folder.empty()) {
      fs::path candidate = fs::path(folder) / program;
      if (runnable(candidate)) return candidate;
#ifdef _WIN32
      candidate += ".exe";
      if (runnable(candidate)) return candidate;
#endif
    }
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return {};
}

// --- SystemShell ---

ShellResult SystemShell::StartProgram(const fs::path& program, const std::vector<std::string>& arguments,
                                      const StartOptions& options) {
#ifdef QN7_POSIX_SHELL
  if (program.empty()) return Failure("no program given");
  std::error_code ec;
  if (!options.workingFolder.empty() && !fs::is_directory(options.workingFolder, ec))
    return Failure("working folder not found: " + options.workingFolder.string());
  const bool searchPath = !program.has_parent_path();
  // The working folder applies to the program, not to where it is found.
  const fs::path file = searchPath || program.is_absolute() ? program : fs::absolute(program, ec);
  if (ec) return Failure("bad program path " + program.string() + ": " + ec.message());

  std::vector<std::string> argv;
  argv.reserve(arguments.size() + 1);
  argv.push_back(program.string());
  argv.insert(argv.end(), arguments.begin(), arguments.end());

  pid_t pid = 0;
  const std::string error = Spawn(file.string(), searchPath, argv, options.workingFolder, pid);
  if (!error.empty()) return Failure(error);

  ShellResult result;
  result.ok = true;
  result.processId = static_cast<long>(pid);
  if (options.wait) {
    WaitFor(pid, result);
  } else {
    ReapLater(pid);
  }
  return result;
#else
  return Failure("starting programs is not supported on this system");
#endif
}

ShellResult SystemShell::OpenDocument(const std::string& target) {
#ifdef QN7_POSIX_SHELL
  if (target.empty()) return Failure("nothing to open");
  std::string argument = target;
  std::error_code ec;
  if (fs::exists(fs::path(target), ec)) {
    // The opener must not read a file name as one of its options.
    if (target.front() == '-') argument = "./" + target;
  } else if (!IsUrl(target)) {
    return Failure("file not found: " + target);
  }
#if defined(__APPLE__)
  const std::string opener = "open";
#else
  const std::string opener = "xdg-open";
#endif
  pid_t pid = 0;
  const std::string error = Spawn(opener, true, {opener, argument}, {}, pid);
  if (!error.empty()) return Failure(error);

  ShellResult result;
  result.ok = true;
  result.processId = static_cast<long>(pid);
  // The opener reports a missing association at once; one that is still busy after a moment has
  // handed the document over to its program.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (true) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      TakeStatus(status, result);
      if (result.exitCode != 0) {
        result.ok = false;
        result.error = opener + " could not open " + target + " (exit code " + std::to_string(result.exitCode) + ")";
      }
      return result;
    }
    if (done < 0 && errno != EINTR) return result;  // already reaped elsewhere: nothing to report
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ReapLater(pid);
  return result;
#else
  return Failure("opening documents is not supported on this system");
#endif
}

// --- RecordingShell ---

void RecordingShell::QueueFailure(std::string error) { results_.push_back(Failure(std::move(error))); }

ShellResult RecordingShell::Next() {
  if (results_.empty()) {
    ShellResult ok;
    ok.ok = true;
    ok.exitCode = 0;
    return ok;
  }
  ShellResult result = std::move(results_.front());
  results_.pop_front();
  return result;
}

ShellResult RecordingShell::OpenDocument(const std::string& target) {
  calls_.push_back(Call{true, target, {}, {}});
  return Next();
}

ShellResult RecordingShell::StartProgram(const fs::path& program, const std::vector<std::string>& arguments,
                                         const StartOptions& options) {
  calls_.push_back(Call{false, program.string(), arguments, options});
  return Next();
}

}  // namespace qn7
