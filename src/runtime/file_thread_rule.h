#pragma once
// The file table (Open, Get, Put, Close, FreeFile) and the Dir listing are process-wide and
// unlocked. Threads that work side by side therefore never use them: whatever a side run needs of
// files (the project, climate and library files, every program-wide object made on first use) is
// read on the calling thread before the work is handed out, and each worker thread is barred from
// the table, and from listing a folder (a walk of the file system, and slow), while it works.
namespace qn7 {

// Bars the calling thread from the file table, Dir and folder listings for the lifetime of the scope.
class FileAccessBarredScope {
 public:
  FileAccessBarredScope();
  ~FileAccessBarredScope();
  FileAccessBarredScope(const FileAccessBarredScope&) = delete;
  FileAccessBarredScope& operator=(const FileAccessBarredScope&) = delete;

 private:
  bool previous_;
};

namespace file_thread_detail {
// Whether the calling thread is barred (FileAccessBarredScope sets it).
extern constinit thread_local bool barred;
[[noreturn]] void Refuse(const char* what);
}  // namespace file_thread_detail

// Called by the file table, Dir and wherever a folder is listed. A barred thread fails loudly instead of racing: with
// assertions on (a debug build) it ends the program with a message naming `what`; without, it
// raises error 75 (path/file access error) with that message, which the run reports as its error.
// In line: the file table asks at every value a file reads or writes.
inline void RequireFileAccess(const char* what) {
  if (file_thread_detail::barred) [[unlikely]]
    file_thread_detail::Refuse(what);
}

}  // namespace qn7
