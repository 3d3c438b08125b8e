#include "settings/form_header.h"

#include <string>

#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"

namespace qn7 {

namespace {

// Language texts of the eleven identification captions, in field order.
constexpr Integer kOriginalTexts[kIdentificationFields] = {832, 833, 2476, 835, 836, 983, 2475, 7085, 7086, 7087, 7088};
// Language texts of the standard captions of contents 0..3. The print date has a caption of its
// own: under text 1766 ("Datum") it stood beside the identification's own date of the same name.
constexpr Integer kContentTexts[4] = {2469, 2471, 2472, 9785};

struct StandardField {
  int field;
  Integer content;
};
// The standard header, in the order the fields are set.
constexpr StandardField kStandardFields[] = {
    {0, 0}, {1, 1}, {2, 2}, {22, 3}, {3, 4}, {13, 5}, {23, 10}, {4, 6}, {14, 7}, {24, 8}, {5, 9},
};

// A text line must stay one line, or every later line of the file would be read out of step.
std::string OneLine(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

std::string ReadTextLine(int fn) {
  if (Eof(fn)) throw RuntimeError(Err::InputPastEndOfFile);
  return LineInput(fn);
}

// Blanks round the number are ignored; an Integer that does not fit is an overflow.
Integer ReadNumberLine(int fn) { return CInt(Val(ReadTextLine(fn))); }

class CloseOnExit {
 public:
  explicit CloseOnExit(int fn) : fn_(fn) {}
  ~CloseOnExit() {
    try {
      Close(fn_);
    } catch (const RuntimeError&) {
    }
  }
  CloseOnExit(const CloseOnExit&) = delete;
  CloseOnExit& operator=(const CloseOnExit&) = delete;

 private:
  int fn_;
};

}  // namespace

FormHeaderTables FormHeaderTables::Of(const ProgramSettings& s) {
  FormHeaderTables t;
  for (int f = 0; f <= ProgramSettings::kBlanketOriginalMax; ++f) {
    t.original[f] = s.BlanketOriginal(f);
    t.originalLog[f] = s.BlanketOriginalLog(f);
  }
  for (int i = 0; i < kHeaderFields; ++i) {
    t.header[i] = s.BlanketHeader(i);
    t.visible[i] = s.BlanketHeaderVisible(i);
    for (int k = 0; k <= 2; ++k) t.index[i][k] = s.BlanketHeaderIndex(i, k);
    t.multiLine[i] = s.BlanketHeaderMLine(i);
  }
  return t;
}

void FormHeaderTables::ApplyTo(ProgramSettings& s) const {
  for (int f = 0; f <= ProgramSettings::kBlanketOriginalMax; ++f) {
    s.BlanketOriginal(f) = original[f];
    s.BlanketOriginalLog(f) = originalLog[f];
  }
  for (int i = 0; i < kHeaderFields; ++i) {
    s.BlanketHeader(i) = header[i];
    s.BlanketHeaderVisible(i) = visible[i];
    for (int k = 0; k <= 2; ++k) s.BlanketHeaderIndex(i, k) = index[i][k];
    s.BlanketHeaderMLine(i) = multiLine[i];
  }
}

std::string ProgramSettings::Standard_Header(Integer content) const {
  if (content >= 0 && content <= 3) return Language().Strings(kContentTexts[content]);
  if (content >= kHeaderContentFirstIdentification && content <= 14)
    return BlanketOriginal(content - kHeaderContentFirstIdentification);
  return "Std hd " + std::to_string(content);
}

std::array<bool, kIdentificationFields + kHeaderFields> ProgramSettings::HeaderCaptionsInStandardText() const {
  std::array<bool, kIdentificationFields + kHeaderFields> standard{};
  for (int k = 0; k < kIdentificationFields; ++k) standard[k] = BlanketOriginal(k) == Language().Strings(kOriginalTexts[k]);
  for (int i = 0; i < kHeaderFields; ++i) {
    const Integer content = BlanketHeaderIndex(i, 0);
    standard[kIdentificationFields + i] = content >= 0 && content <= 14 && BlanketHeader(i) == Standard_Header(content);
  }
  return standard;
}

// The identification captions first: a field showing one takes its new text.
void ProgramSettings::HeaderCaptionsToLanguage(const std::array<bool, kIdentificationFields + kHeaderFields>& standard) {
  for (int k = 0; k < kIdentificationFields; ++k)
    if (standard[k]) BlanketOriginal(k) = Language().Strings(kOriginalTexts[k]);
  for (int i = 0; i < kHeaderFields; ++i)
    if (standard[kIdentificationFields + i]) BlanketHeader(i) = Standard_Header(BlanketHeaderIndex(i, 0));
}

void ProgramSettings::ResetBlanket() {
  for (int k = 0; k < kIdentificationFields; ++k) BlanketOriginal(k) = Language().Strings(kOriginalTexts[k]);
  for (int i = 0; i < kHeaderFields; ++i) {
    BlanketHeader(i) = "Head " + std::to_string(i);
    BlanketHeaderVisible(i) = 0;
    BlanketHeaderIndex(i, 0) = 0;
    BlanketHeaderMLine(i) = 0;
  }
  for (const StandardField& s : kStandardFields) {
    BlanketHeaderVisible(s.field) = 1;
    BlanketHeaderIndex(s.field, 0) = s.content;
    BlanketHeader(s.field) = Standard_Header(s.content);
  }
  BlanketHeaderMLine(5) = 1;
}

// The file is read whole into a copy first: a file that cannot be opened or whose plain part
// ends early changes nothing. The complete part may be short or missing.
void ProgramSettings::LoadHeader(const std::string& fileName, Integer complete) {
  FormHeaderTables t = FormHeaderTables::Of(*this);
  const int fn = FreeFile();
  Open(fileName, OpenMode::Input, fn);
  {
    CloseOnExit closer(fn);
    for (int k = 0; k < kIdentificationFields; ++k) t.original[k] = ReadTextLine(fn);
    for (int i = 0; i < kHeaderFields; ++i) {
      t.header[i] = ReadTextLine(fn);
      t.visible[i] = ReadNumberLine(fn);
      for (int k = 0; k <= 2; ++k) t.index[i][k] = ReadNumberLine(fn);
      t.multiLine[i] = ReadNumberLine(fn);
    }
    if (complete == 1) {
      for (int f = kIdentificationFields; f <= kBlanketOriginalMax; ++f) {
        if (Eof(fn)) break;
        t.original[f] = LineInput(fn);
        if (Eof(fn)) break;
        t.originalLog[f] = ReadNumberLine(fn);
      }
    }
  }
  t.ApplyTo(*this);
}

void ProgramSettings::StoreHeader(const std::string& fileName, Integer complete) const {
  const int fn = FreeFile();
  // Output goes to a temporary file that replaces the old one only when it is closed whole; a
  // write that fails leaves the old file.
  Open(fileName, OpenMode::Output, fn);
  try {
    for (int k = 0; k < kIdentificationFields; ++k) Print(fn, {OneLine(BlanketOriginal(k))});
    for (int i = 0; i < kHeaderFields; ++i) {
      Print(fn, {OneLine(BlanketHeader(i))});
      Print(fn, {BlanketHeaderVisible(i)});
      for (int k = 0; k <= 2; ++k) Print(fn, {BlanketHeaderIndex(i, k)});
      Print(fn, {BlanketHeaderMLine(i)});
    }
    if (complete == 1) {
      for (int f = kIdentificationFields; f <= kBlanketOriginalMax; ++f) {
        Print(fn, {OneLine(BlanketOriginal(f))});
        Print(fn, {BlanketOriginalLog(f)});
      }
    }
  } catch (...) {
    CloseOnExit closer(fn);
    throw;
  }
  Close(fn);
}

}  // namespace qn7
