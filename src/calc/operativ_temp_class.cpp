/*
 * Keeps the settings of the operative-temperature window in a small text file, one value per line,
 * and reads them back. Writing and reading agree by line position alone, so the order in store and
 * the index arithmetic in load must change together. Both raise runtime errors to their caller;
 * the two free functions at the end apply them to the settings object held by the application
 * state and turn a failure into a message box and a false result.
 */
#include "calc/operativ_temp_class.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/app_state.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/locale_signs.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"

namespace qn7 {

namespace {

constexpr Integer kOperativTempStoreFailedText = 9140;
constexpr Integer kOperativTempLoadFailedText = 9141;
constexpr Integer kOperativTempLineText = 9142;
// Header, version, 3 colours, 3 positions, 4 curve choices and 16 label coordinates: 1 + 1 + 3 + 3
// + 4 + 16 = 28. A value added to the file changes this count and the line bounds in load.
constexpr int kOperativTempLineCount = 28;
constexpr std::string_view kOperativTempHeader = "OperativTemp_Class;";

// A number as the classic Print # wrote it: a blank or "-", the digits (a Single with 7
// significant digits) with the system's decimal sign, and a blank.
std::string OperativTempPrinted(const std::string& strText) {
  std::string s = strText;
  const std::string& decimal = currentLocaleSigns().decimal;
  // Str writes a period whatever the system's sign, so it is exchanged here: with a decimal comma,
  // " 12.5" becomes " 12,5 ".
  const std::size_t dot = s.find('.');
  if (dot != std::string::npos && decimal != ".") s.replace(dot, 1, decimal);
  return s + " ";
}

// Closes the file number however the reading or writing ends.
class OperativTempFileGuard {
 public:
  // Takes a number that is already open; it is created after Open, so a failed Open leaves nothing
  // to close.
  explicit OperativTempFileGuard(int number) : number_(number) {}
  ~OperativTempFileGuard() {
    try {
      Close(number_);
    } catch (const RuntimeError&) {
      // An input file closes without errors; an output file is committed by store itself.
    }
  }
  // A copy would close the number a second time, when it might already belong to another file.
  OperativTempFileGuard(const OperativTempFileGuard&) = delete;
  OperativTempFileGuard& operator=(const OperativTempFileGuard&) = delete;

 private:
  int number_;
};

// The value of a line: the text after its first ";" up to any further ";", read as a number.
// Error 9 for a line without ";", as splitting it gives no second piece.
double OperativTempLineValue(const std::string& line) {
  const std::size_t first = line.find(';');
  if (first == std::string::npos) Raise(Err::SubscriptOutOfRange);
  // "Ex1X;5;7" has its signs at 4 and 6, so the piece is one character long, "5". Without a second
  // sign the piece runs to the end of the line.
  const std::size_t end = line.find(';', first + 1);
  const std::string_view piece =
      std::string_view(line).substr(first + 1, end == std::string::npos ? std::string::npos : end - first - 1);
  return NumValue(piece).ToDouble();
}

}  // namespace

void OperativTemp_Class::reset() { *this = OperativTemp_Class(); }

// Writes the 28 lines in the order in which load counts them. An error from opening, printing or
// closing reaches the caller.
void OperativTemp_Class::store(const std::string& fileName) const {
  // Each key carries its own ";", the sign after which load looks for the value. The sequence has
  // to match the labels array in load, because the keys are not compared on reading.
  const std::array<std::pair<const char*, Single>, 16> labels{{{"Ex1X;", Ex1X},
                                                               {"Ex1Y;", Ex1Y},
                                                               {"Ex2X;", Ex2X},
                                                               {"Ex2Y;", Ex2Y},
                                                               {"Ex3X;", Ex3X},
                                                               {"Ex3Y;", Ex3Y},
                                                               {"Ex4X;", Ex4X},
                                                               {"Ex4Y;", Ex4Y},
                                                               {"Ex1Xh;", Ex1Xh},
                                                               {"Ex1Yh;", Ex1Yh},
                                                               {"Ex2Xh;", Ex2Xh},
                                                               {"Ex2Yh;", Ex2Yh},
                                                               {"Ex3Xh;", Ex3Xh},
                                                               {"Ex3Yh;", Ex3Yh},
                                                               {"Ex4Xh;", Ex4Xh},
                                                               {"Ex4Yh;", Ex4Yh}}};
  const int f = FreeFile();
  // Output goes to a temporary file that replaces the old one only when Close succeeds.
  Open(fileName, OpenMode::Output, f);
  OperativTempFileGuard guard(f);
  Print(f, {std::string(kOperativTempHeader)});
  Print(f, {"Version; 1.0"});
  Print(f, {"COLOR_1;", CStr(COLOR_1)});
  Print(f, {"COLOR_2;", CStr(COLOR_2)});
  Print(f, {"COLOR_3;", CStr(COLOR_3)});
  Print(f, {"x;", CStr(x)});
  Print(f, {"y;", CStr(Y)});
  Print(f, {"z;", CStr(Z)});
  Print(f, {"Kurvval_1;", OperativTempPrinted(Str(Kurvval_1))});
  Print(f, {"Kurvval_2;", OperativTempPrinted(Str(Kurvval_2))});
  Print(f, {"Kurvval_3;", OperativTempPrinted(Str(Kurvval_3))});
  Print(f, {"Kurvval_4;", OperativTempPrinted(Str(Kurvval_4))});
  for (const auto& [key, value] : labels) Print(f, {key, OperativTempPrinted(Str(value))});
  // Closed here and not left to the guard, whose destructor swallows errors: a failure to replace
  // the old file has to reach the caller.
  Close(f);
}

// Returns false, after a beep, when the first line lacks the header, and raises an error when a
// line cannot be read or converted. In both cases the object keeps its former values, since it is
// assigned only after the whole file has been read and limited.
bool OperativTemp_Class::load(const std::string& fileName) {
  const int f = FreeFile();
  Open(fileName, OpenMode::Input, f);
  OperativTempFileGuard guard(f);
  // Values go into this copy first, so a file that breaks off halfway does not leave a mixture of
  // old and new settings.
  OperativTemp_Class read = *this;
  Integer* const curves[4] = {&read.Kurvval_1, &read.Kurvval_2, &read.Kurvval_3, &read.Kurvval_4};
  Single* const labels[16] = {&read.Ex1X,  &read.Ex1Y,  &read.Ex2X,  &read.Ex2Y,  &read.Ex3X,  &read.Ex3Y,
                              &read.Ex4X,  &read.Ex4Y,  &read.Ex1Xh, &read.Ex1Yh, &read.Ex2Xh, &read.Ex2Yh,
                              &read.Ex3Xh, &read.Ex3Yh, &read.Ex4Xh, &read.Ex4Yh};
  // Declared outside the try block so that the handler can name the line at which reading stopped.
  int line = 1;
  try {
    // The header may stand anywhere in the first line.
    if (LineInput(f).find(kOperativTempHeader) == std::string::npos) {
      Beep();
      return false;
    }
    line = 2;
    LineInput(f);  // the version, not compared
    for (line = 3; line <= kOperativTempLineCount; ++line) {
      // The key before ";" is ignored; the line number alone decides which field receives the
      // value.
      const double v = OperativTempLineValue(LineInput(f));
      if (line <= 5) {
        Long* const colours[3] = {&read.COLOR_1, &read.COLOR_2, &read.COLOR_3};
        *colours[line - 3] = CLng(v);
      } else if (line <= 8) {
        double* const position[3] = {&read.x, &read.Y, &read.Z};
        *position[line - 6] = v;
      } else if (line <= 12) {
        *curves[line - 9] = CInt(v);
      } else {
        *labels[line - 13] = CSng(v);
      }
    }
  } catch (const RuntimeError& e) {
    throw RuntimeError(e.Number(),
                       popt().Language().Strings(kOperativTempLineText) + " " + CStr(static_cast<Long>(line)) + ": " +
                           e.Description(),
                       "OperativTemp_Class.load");
  }
  // The window's scroll bars and lists cannot show anything beyond these.
  for (double* p : {&read.x, &read.Y, &read.Z}) *p = std::clamp(*p, 0.0, 1000.0);
  // The first three are curve numbers, 0 for no curve up to 12, so a stored 15 becomes 12. The
  // fourth is limited to 0 or 1 instead.
  for (int i = 0; i < 3; ++i) *curves[i] = std::clamp<Integer>(*curves[i], 0, 12);
  read.Kurvval_4 = std::clamp<Integer>(read.Kurvval_4, 0, 1);
  *this = read;
  return true;
}

// Returns a reference to the one shared object, so a successful load takes effect for everyone who
// reads the settings through it.
OperativTemp_Class& OperativTempSettings() { return appState().operativTempSettings.get(); }

bool StoreOperativTempSettings(const std::string& fileName) {
  try {
    OperativTempSettings().store(fileName);
    return true;
  } catch (const RuntimeError& e) {
    MsgBox(popt().Language().Strings(kOperativTempStoreFailedText) + "\n" + fileName + "\n" + e.Description(),
           vbOKOnly + vbExclamation);
    return false;
  }
}

// Shows a message and returns false both for a file without the header and for a runtime error;
// only the latter adds the error's description. The settings in use then stay as they were.
bool LoadOperativTempSettings(const std::string& fileName) {
  try {
    if (OperativTempSettings().load(fileName)) return true;
    // A file of another kind: the load's beep alone did not tell the user what happened.
    MsgBox(popt().Language().Strings(kOperativTempLoadFailedText) + "\n" + fileName, vbOKOnly + vbExclamation);
    return false;
  } catch (const RuntimeError& e) {
    MsgBox(popt().Language().Strings(kOperativTempLoadFailedText) + "\n" + fileName + "\n" + e.Description(),
           vbOKOnly + vbExclamation);
    return false;
  }
}

}  // namespace qn7
