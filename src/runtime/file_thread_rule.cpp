/*
 * Holds the per-thread flag that bars file access, the scope that sets it, and the failure raised
 * when a barred thread asks for files.
 */
#include "runtime/file_thread_rule.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/runtime_error.h"

namespace qn7 {

constinit thread_local bool file_thread_detail::barred = false;

// The earlier value is saved and restored, so the end of a nested scope leaves the thread barred
// until the outer one ends.
FileAccessBarredScope::FileAccessBarredScope() : previous_(file_thread_detail::barred) { file_thread_detail::barred = true; }
FileAccessBarredScope::~FileAccessBarredScope() { file_thread_detail::barred = previous_; }

void file_thread_detail::Refuse(const char* what) {
  const std::string message = std::string(what) + " on a side-run thread: files are read before the work is handed out";
#ifndef NDEBUG
  std::fprintf(stderr, "qn7: %s\n", message.c_str());
  std::abort();
#else
  throw RuntimeError(75, message, "FileAccess");
#endif
}

}  // namespace qn7
