#pragma once
// The message of a reader that refused a file, naming the file.
#include <exception>
#include <string>

#include "runtime/runtime_error.h"
#include "runtime/types.h"

namespace qn7 {

// A fuel number read from a file that names no fuel of the program's catalogue: every check that
// prices or weighs the fuel would fail on it, so the reader refuses the whole file.
class FuelOutsideCatalogue : public RuntimeError {
 public:
  explicit FuelOutsideCatalogue(Integer fuel);
  Integer Fuel() const noexcept { return fuel_; }

 private:
  Integer fuel_;
};

// For a file that holds a Single or Double that is no number (NotFiniteRead), or a fuel outside
// the catalogue (FuelOutsideCatalogue), the language's text that the file cannot be read and
// nothing was changed, with the file's path; for any other failure `otherwise`, as the reader gave it.
std::string RefusedFileText(const std::exception& e, const std::string& path, std::string otherwise);

}  // namespace qn7
