#pragma once
// Work spread over child processes of this one: each child is a copy of the process as it stands
// (forked), does its share and hands its results back as lines through a pipe of its own. The
// children end without running the process's exit code (destructors, atexit), so that what the
// parent owns (temporary folders, open files) is left to the parent.
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace qn7 {

class ChildProcesses {
 public:
  using Write = std::function<void(std::string_view line)>;
  using Work = std::function<void(unsigned child, const Write& write)>;

  ChildProcesses() = default;
  // Closes what is left of the pipes and waits for every child.
  ~ChildProcesses();
  ChildProcesses(const ChildProcesses&) = delete;
  ChildProcesses& operator=(const ChildProcesses&) = delete;

  // Starts `count` children, child k running work(k, write); a line written must hold no line
  // break. Call with no other thread running. False when a child could not be made: the children
  // made so far are ended.
  bool Start(unsigned count, const Work& work);
  // The next line of child k; false once the child has written its last.
  bool NextLine(unsigned child, std::string& line);

 private:
  struct Child {
    pid_t pid = -1;
    int fd = -1;
    std::string buffer;
  };
  void EndAll();
  std::vector<Child> children_;
};

}  // namespace qn7
