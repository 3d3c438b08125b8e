#pragma once
// Named-value lines: the text form in which the settings file and the objects it holds store
// their fields, one field a line: the name, a TAB, the value text, CR LF (Windows-1252 in the
// file). Reading is positional: entries must be read back in the order they were written, and a
// line's name is compared with the name the reader expects only under a NamedValueNameCheck.
//
// The type name given decides how a value is written; the type of the field decides how a text
// is read back into it. Callers keep a status that starts at 1 and file an entry only while it
// is still 1, so once the end of the file is met every later entry of a nested filing is skipped
// and the user's answer (6 or 7) reaches the top.
#include <span>
#include <string>
#include <string_view>

#include "runtime/types.h"
#include "common/value_ref.h"

namespace qn7 {

// Directions of FileNamedValue.
inline constexpr Integer kFileWrite = 1;
inline constexpr Integer kFileRead = 2;

// Direction 1 writes the entry "name TAB value" to a file open for Output and returns 1.
// Direction 2 reads the next line of a file open for Input into the field and returns 1; at the
// end of the file it asks whether to recreate the settings file and returns the answer, 6 (Yes)
// or 7 (No), storing nothing. Any other direction does nothing and returns 1.
// Type names: "Boolean", "Integer", "Long", "String", "Single" (exact case); any other shows
// "Type <name> is not implemented" and files nothing. "Single" writes a "." for the system's
// decimal sign (popt().SDECIMAL); the others write the value's plain text.
// A number too large for an Integer or Long field raises error 6 to the caller. Under a
// NamedValueNameCheck a line of another name is not read and the result is 0.
Integer FileNamedValue(int fileNumber, ValueRef value, Integer direction, std::string_view typeName,
                       std::string_view name);

// The name of the next line (the text before its first TAB, the whole line without one), read
// without moving past it; empty at the end of the file.
std::string PeekLineName(int fileNumber);

// While one lives (on this thread), FileNamedValue reading compares the name of each line with
// the name given before it reads: a line of another name is left unread, the entry returns 0 and
// the first such line is kept here, so that no value lands on the wrong field when a line is
// missing or out of place. The settings file reads its nested blocks under one.
class NamedValueNameCheck {
 public:
  NamedValueNameCheck();
  ~NamedValueNameCheck();
  NamedValueNameCheck(const NamedValueNameCheck&) = delete;
  NamedValueNameCheck& operator=(const NamedValueNameCheck&) = delete;

  bool Failed() const { return failed_; }
  const std::string& Expected() const { return expected_; }
  const std::string& Found() const { return found_; }
  // Called by FileNamedValue; keeps the first mismatch only.
  void Record(std::string_view expected, std::string found);

 private:
  NamedValueNameCheck* previous_;
  bool failed_ = false;
  std::string expected_, found_;
};

// Stores one value text into a field by the field's type: a number field takes the number at the
// start of the text, read with "." (no number gives 0; Integer and Long round half to even), a
// Boolean true only for exactly "True", a text field the text. A tagged value that holds nothing
// takes the text; one holding a number takes the number as a Double. Any other type shows
// "Error in InfoOf due to type=<type>" and leaves the field alone.
void InfoOf(ValueRef target, std::string_view text);

// The first line of the settings file without its line end: the code's low byte and high byte
// as two characters, then "   Version of program:" and the code in digits, so that the file's
// first two bytes read as a little-endian 16-bit number give the code back.
std::string VersionCodeText(Integer code);

}  // namespace qn7
