#include "runtime/file_thread_rule.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/runtime_error.h"

namespace qn7 {

namespace {
thread_local bool barred = false;
}  // namespace

FileAccessBarredScope::FileAccessBarredScope() : previous_(barred) { barred = true; }
FileAccessBarredScope::~FileAccessBarredScope() { barred = previous_; }

void RequireFileAccess(const char* what) {
  if (!barred) [[likely]]
    return;
  const std::string message = std::string(what) + " on a side-run thread: files are read before the work is handed out";
#ifndef NDEBUG
  std::fprintf(stderr, "qn7: %s\n", message.c_str());
  std::abort();
#else
  throw RuntimeError(75, message, "FileAccess");
#endif
}

}  // namespace qn7
