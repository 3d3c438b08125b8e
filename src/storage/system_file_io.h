#pragma once
// Opening, writing and closing the binary system files (climate-control and heating-system
// files) so that a failure never leaves a half-written target or an open file behind.
#include <functional>
#include <string>
#include <type_traits>

#include "runtime/file_io.h"

namespace qn7 {

// Writes what `body` writes into a new file beside `path` and then renames it over `path`, so a
// failure leaves the old file as it was; the temporary file is removed and the error reaches
// the caller. A link is followed, so the file it points to is replaced and keeps its permission
// bits; an existing file that may not be written raises error 70 before anything is written.
// With `mode` Output it writes a text file.
void WriteSystemFile(const std::string& path, const std::function<void(int fileNumber)>& body,
                     OpenMode mode = OpenMode::Binary);
// Opens `path` for reading, runs `body` and closes the file, also when `body` throws. The file's
// values go into the project, whose reader refuses a Single or Double that is no number: so
// does this one (NotFiniteRead), before a damaged file makes the project unreadable.
template <class Body>
auto ReadSystemFile(const std::string& path, const Body& body) -> decltype(body(0));

namespace system_file_detail {
int OpenForReading(const std::string& path);
void CloseQuietly(int fileNumber);
}  // namespace system_file_detail

template <class Body>
auto ReadSystemFile(const std::string& path, const Body& body) -> decltype(body(0)) {
  const int fileNumber = system_file_detail::OpenForReading(path);
  const FiniteReadsOnly finite(fileNumber);
  try {
    if constexpr (std::is_void_v<decltype(body(0))>) {
      body(fileNumber);
      system_file_detail::CloseQuietly(fileNumber);
    } else {
      auto result = body(fileNumber);
      system_file_detail::CloseQuietly(fileNumber);
      return result;
    }
  } catch (...) {
    system_file_detail::CloseQuietly(fileNumber);
    throw;
  }
}

}  // namespace qn7
