#pragma once
// Input variables of the Bs_ family (project texts).
#include <string>

#include "runtime/bounded_array.h"

namespace qn7 {

struct BsInput {

  // The project-identification texts 0..10: commission number, project, customer, customer
  // reference, our reference, description, date and four free identification fields.
  FixedArray<std::string, 0, 10> Bs_beskriv{};

  // ---- Stored by the project file (closing sections) ----
  // The project notes (text with line breaks), or with Bv_NoteMode 1 the notes file's path.
  std::string Bs_Note;
};

BsInput& Bs();

}  // namespace qn7
