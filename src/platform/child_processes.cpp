#include "platform/child_processes.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace qn7 {

namespace {

// All of the text, however the pipe takes it in parts; false once the reader is gone.
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

ChildProcesses::~ChildProcesses() { EndAll(); }

void ChildProcesses::EndAll() {
  for (Child& c : children_) {
    if (c.fd >= 0) ::close(c.fd);
    c.fd = -1;
  }
  for (Child& c : children_) {
    if (c.pid <= 0) continue;
    int status = 0;
    while (::waitpid(c.pid, &status, 0) < 0 && errno == EINTR) {
    }
    c.pid = -1;
  }
  children_.clear();
}

bool ChildProcesses::Start(unsigned count, const Work& work) {
  EndAll();
  // What the parent buffered for its own output must not be written again by every child.
  std::fflush(nullptr);
  for (unsigned k = 0; k < count; ++k) {
    int fds[2];
    if (::pipe(fds) != 0) {
      EndAll();
      return false;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
      ::close(fds[0]);
      ::close(fds[1]);
      EndAll();
      return false;
    }
    if (pid == 0) {
      ::close(fds[0]);
      for (const Child& c : children_) ::close(c.fd);
      // A parent that stopped reading ends the child at its next write, as it would a pipeline.
      std::signal(SIGPIPE, SIG_DFL);
      bool open = true;
      const Write write = [&](std::string_view line) {
        if (open) open = WriteAll(fds[1], line) && WriteAll(fds[1], "\n");
      };
      int status = 0;
      try {
        work(k, write);
      } catch (...) {
        status = 1;
      }
      ::close(fds[1]);
      ::_exit(status);
    }
    ::close(fds[1]);
    children_.push_back(Child{pid, fds[0], {}});
  }
  return true;
}

bool ChildProcesses::NextLine(unsigned child, std::string& line) {
  if (child >= children_.size()) return false;
  Child& c = children_[child];
  for (;;) {
    if (const std::size_t end = c.buffer.find('\n'); end != std::string::npos) {
      line.assign(c.buffer, 0, end);
      c.buffer.erase(0, end + 1);
      return true;
    }
    if (c.fd < 0) return false;
    char part[1 << 16];
    const ssize_t n = ::read(c.fd, part, sizeof part);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(c.fd);
      c.fd = -1;
      return false;
    }
    c.buffer.append(part, static_cast<std::size_t>(n));
  }
}

}  // namespace qn7
