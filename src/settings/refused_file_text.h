#pragma once
// The message of a reader that refused a file, naming the file.
#include <exception>
#include <string>

namespace qn7 {

// For a file that holds a Single or Double that is no number (NotFiniteRead) the language's text
// that the file is damaged and nothing was changed, with the file's path; for any other failure
// `otherwise`, as the reader gave it.
std::string RefusedFileText(const std::exception& e, const std::string& path, std::string otherwise);

}  // namespace qn7
