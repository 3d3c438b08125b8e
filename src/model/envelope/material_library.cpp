/*
 * Holds the numbered material list, fills it from a built-in table in the program's language, and
 * moves it to and from a file. Reading knows two layouts, an older one of separate values and one
 * of tab-separated lines; writing uses the tab layout alone. The library's load2012 picks the
 * layout from the sign of the count and hands each entry to the matching MaterialSpec reader,
 * while store builds its lines with MaterialSpec::Line. The library in use and its changed flag
 * belong to CurrentLibraries.
 */
#include "model/envelope/material_library.h"

#include <cctype>
#include <filesystem>
#include <charconv>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/atomic_file.h"
#include "runtime/codepage.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/file_lookup.h"
#include "runtime/format.h"
#include "runtime/locale_signs.h"
#include "runtime/runtime_error.h"
#include "model/program_libraries.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

struct ColorName {
  const char* name;
  Long value;
};

// Red is the lowest byte and blue the highest: ORANGE, 16576 = 0x0040C0, is red 192, green 64,
// blue 0. Names must be in capitals, as LongOfColorName capitalises what it looks up.
constexpr ColorName kColorNames[] = {
    {"PURPLE", 16711935},    {"BLACK", 0},           {"RED", 255},          {"GREEN", 65280},
    {"YELLOW", 65535},       {"BLUE", 16711680},     {"MAGENTA", 16711935}, {"CYAN", 16776960},
    {"WHITE", 16777215},     {"BROWN", 4210816},     {"ORANGE", 16576},     {"GREY", 12632256},
    {"LIGHTBLUE", 16776960}, {"LIGHTGREEN", 12648384}, {"LIGHTRED", 12632319}, {"LIGHTGREY", 14737632},
    {"DARKGREEN", 32768},    {"DARKGREY", 8421504},  {"DARKBLUE", 8388608}, {"DARKRED", 128},
};

struct BuiltInMaterial {
  Integer text;  // language text of the name
  Single lambda;
  Integer types;
  Single thickness;
};

// Entries -1..38 of the built-in table.
constexpr BuiltInMaterial kBuiltIn[MaterialLibrary::kBuiltInCount + 1] = {
    {675, 0.0f, -1, 10},    {1361, 200.0f, 0, 1},   {1362, 1.7f, 0, 100},   {1363, 3.85f, 0, 100},
    {1364, 0.6f, 0, 100},   {1365, 0.07f, 0, 100},  {1366, 0.06f, 0, 100},  {1367, 0.06f, 0, 100},
    {1368, 1.0f, 0, 100},   {1369, 0.07f, 0, 100},  {1370, 0.22f, 0, 16},   {1371, 1.0f, 0, 100},
    {1372, 0.07f, 0, 100},  {1373, 0.08f, 0, 100},  {1374, 0.24f, 0, 100},  {1375, 0.3f, 0, 100},
    {1376, 0.17f, 0, 100},  {1377, 0.22f, 0, 100},  {1378, 0.33f, 0, 100},  {1379, 0.8f, 0, 100},
    {1380, 0.65f, 0, 100},  {1381, 0.5f, 0, 100},   {1382, 0.42f, 0, 100},  {1383, 0.28f, 0, 100},
    {1384, 0.055f, 0, 100}, {1385, 0.06f, 0, 100},  {1386, 3.0f, 0, 100},   {1387, 0.13f, 0, 16},
    {1388, 0.08f, 0, 100},  {1389, 0.14f, 0, 100},  {1390, 0.055f, 0, 100}, {1391, 60.0f, 0, 100},
    {1392, 20.0f, 0, 100},  {1393, 0.14f, 0, 100},  {1394, 0.13f, 0, 100},  {1395, 0.08f, 0, 100},
    {1396, 0.065f, 0, 100}, {1397, 0.6f, 0, 100},   {1398, 0.09f, 0, 100},  {1399, 0.055f, 0, 100},
};

constexpr Integer kHeadingText = 1277;

// Must run before an index becomes an array position: entry -1 sits in slot 0, so -2 would reach
// in front of the array.
void CheckEntry(int index) {
  if (index < MaterialLibrary::kFirstEntry || index > MaterialLibrary::kLastEntry)
    throw RuntimeError(Err::SubscriptOutOfRange);
}

// A colour field of the older layout holds a whole number or a colour name.
bool IsPlainNumber(const std::string& text) {
  const std::string t = Trim(text);
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
  bool digit = false;
  for (; i < t.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    if (std::isdigit(c)) {
      digit = true;
    } else if (c != '.' && c != 'E' && c != 'e') {
      return false;
    }
  }
  // At least one digit is needed, so "E" or "." alone is looked up as a colour name.
  return digit;
}

Long ColorOfField(const std::string& text) {
  if (IsPlainNumber(text)) return CLng(Val(text));
  return MaterialSpec::LongOfColorName(text);
}

// Numbers of the tab layout are written with a point whatever the system's decimal sign, so
// that a library moves between systems; the patterns hold no digit grouping, so the decimal sign
// is the only sign to change.
std::string PointNumber(Single value, std::string_view pattern) {
  // With a decimal comma 0.035 comes out as "0,0350" and leaves as "0.0350".
  std::string text = Format(value, pattern);
  const std::string& sign = currentLocaleSigns().decimal;
  if (sign != ".") {
    if (const std::size_t p = text.find(sign); p != std::string::npos) text.replace(p, sign.size(), ".");
  }
  return text;
}

// A number field of the tab layout, written with a point or, by older writers, with a comma
// (a field ends at a tab, so a comma can only be a decimal sign). Error 13 when the field is
// no number.
double FieldNumber(std::string_view field) {
  std::string text = Trim(field);
  for (char& c : text)
    if (c == ',') c = '.';
  std::size_t start = 0;
  // std::from_chars takes a leading minus but no plus, so a plus is stepped over.
  if (!text.empty() && text[0] == '+') start = 1;
  double value = 0;
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  const auto [end, ec] = std::from_chars(first, last, value);
  // The whole field must be used up: "0.17x" and an empty field are both errors.
  if (first == last || ec != std::errc() || end != last) throw RuntimeError(Err::TypeMismatch);
  return value;
}

// A name goes into one field of one line: tabs and line breaks in it become blanks.
std::string FieldText(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  return out;
}

}  // namespace

// ---- MaterialSpec -------------------------------------------------------------------------

std::string MaterialSpec::Line(Integer Nr) const {
  // The order of the fields is the one load() reads back. Lambda keeps four decimals and the
  // thickness two, so finer differences are lost on saving.
  return Format(Nr, "0") + "\t" + FieldText(Name) + "\t" + Format(Types, "0") + "\t" + PointNumber(Lambda, "0.0000") +
         "\t" + PointNumber(Thickness, "0.00") + "\t" + CStr(BaseColor) + "\t" + CStr(FrontColor) + "\t" + CStr(Pattern);
}

// False when no line could be read or a field is no number. Fields read before the bad one keep
// their new values, so a bad thickness still leaves the new name, type and lambda.
bool MaterialSpec::load(int FileNr) {
  std::string line;
  try {
    line = LineInput(FileNr);
  } catch (const RuntimeError&) {
    return false;
  }
  const std::vector<std::string> f = Split(line, "\t");
  const std::size_t n = f.size();
  try {
    // Field 0 is the entry number: read, not used.
    if (n > 1) Name = f[1];
    if (n > 2) Types = CInt(FieldNumber(f[2]));
    if (n > 3) Lambda = CSng(FieldNumber(f[3]));
    if (n > 4) Thickness = CSng(FieldNumber(f[4]));
    // Both colours are set only after every field has been read, so a bad pattern leaves the old
    // ones. A short line without colours sets them to 0, while other missing fields keep their
    // values.
    Long base = 0;
    Long front = 0;
    if (n > 5) base = CLng(FieldNumber(f[5]));
    if (n > 6) front = CLng(FieldNumber(f[6]));
    if (n > 7) Pattern = CInt(FieldNumber(f[7]));
    BaseColor = base;
    FrontColor = front;
    return true;
  } catch (const RuntimeError&) {
    return false;
  }
}

// The values come one after another with no entry number, so their order here is the file's. As in
// load(), a failure leaves the fields already read changed.
bool MaterialSpec::load2012(int FileNr) {
  try {
    Input(FileNr, Name);
    Input(FileNr, Types);
    Input(FileNr, Lambda);
    Input(FileNr, Thickness);
    std::string color;
    // Read as text first, because the field may hold a number or a name.
    Input(FileNr, color);
    BaseColor = ColorOfField(color);
    Input(FileNr, color);
    FrontColor = ColorOfField(color);
    Input(FileNr, Pattern);
    return true;
  } catch (const RuntimeError&) {
    return false;
  }
}

Long MaterialSpec::LongOfColorName(std::string_view ColorName) {
  const std::string upper = UCase(ColorName);
  for (const auto& c : kColorNames)
    if (upper == c.name) return c.value;
  // An unknown name gives the same value as BLACK.
  return 0;
}

// ---- MaterialLibrary ----------------------------------------------------------------------

MaterialLibrary::MaterialLibrary(const MaterialLibrary& other)
    : NrOfMaterial(other.NrOfMaterial) {
  // Each material is duplicated, since a slot owns its object; empty slots stay empty.
  for (int s = 0; s < kSlots; ++s)
    if (other.lists_[s]) lists_[s] = std::make_unique<MaterialSpec>(*other.lists_[s]);
}

MaterialLibrary& MaterialLibrary::operator=(const MaterialLibrary& other) {
  if (this != &other) {
    // The copy is finished before anything here changes, so running out of memory leaves this
    // library as it was.
    MaterialLibrary copy(other);
    *this = std::move(copy);
  }
  return *this;
}

// Makes a blank material in an empty slot, so even a lookup can fill one. The reference lasts
// until the slot is given a new object, as SetLists, Initialize and assignment do.
MaterialSpec& MaterialLibrary::Lists(int Index) {
  CheckEntry(Index);
  auto& slot = lists_[Index - kFirstEntry];
  if (!slot) slot = std::make_unique<MaterialSpec>();
  return *slot;
}

void MaterialLibrary::SetLists(int Index, const MaterialSpec& material) {
  CheckEntry(Index);
  lists_[Index - kFirstEntry] = std::make_unique<MaterialSpec>(material);
}

// Gives null for an empty slot instead of filling it; the library keeps ownership.
const MaterialSpec* MaterialLibrary::Entry(int Index) const {
  CheckEntry(Index);
  return lists_[Index - kFirstEntry].get();
}

void MaterialLibrary::Initialize() {
  const Language& texts = popt().Language();
  std::array<std::unique_ptr<MaterialSpec>, kSlots> fresh;
  // Entries up to 40 get an object, but the table ends at 38, so 39 and 40 stay blank and outside
  // the count.
  for (int i = kFirstEntry; i <= 40; ++i) fresh[i - kFirstEntry] = std::make_unique<MaterialSpec>();
  for (int i = kFirstEntry; i < kBuiltInCount; ++i) {
    const BuiltInMaterial& b = kBuiltIn[i - kFirstEntry];
    MaterialSpec& m = *fresh[i - kFirstEntry];
    m.Name = texts.Strings(b.text);
    m.Lambda = b.lambda;
    m.Types = b.types;
    m.Thickness = b.thickness;
  }
  // Swapped in only when complete, so a failure while fetching the names leaves the old list in
  // place.
  lists_ = std::move(fresh);
  // The count is one past the last entry number, not the number of entries: 39 here stands for -1
  // to 38, which is 40 materials.
  NrOfMaterial = kBuiltInCount;
}

std::string MaterialLibrary::LibraryFileName(const std::string& language) {
  // The match ignores case, so "swedish" gives "Material II [Svenska].QNI"; other languages keep
  // their name as given.
  return "Material II [" + Replace(language, "Swedish", "Svenska", 1, -1, CompareMethod::Text) + "].QNI";
}

void MaterialLibrary::store() const {
  if (!MaterialLibraryChanged()) return;
  // Checked before any text is made, as the loop below would otherwise read past the last slot.
  if (NrOfMaterial > kLastEntry + 1) throw RuntimeError(Err::SubscriptOutOfRange);
  ProgramSettings& settings = popt();
  // The file the start-up reader reads: named by the language chosen for the program, which may
  // differ from the system's.
  const std::string chosen = Trim(settings.Language().DefinedLanguage);
  const std::string path =
      settings.Adress().Material().Dir + "/" + LibraryFileName(chosen.empty() ? settings.SLANGUAGE : chosen);
  // The whole file is made in memory and replaces the old one in one step: a failure at any
  // point leaves the old file whole.
  const MaterialSpec empty;
  // The minus sign marks the tab layout for load2012: a count of 39 is written as -39.
  std::string text = CStr(static_cast<Long>(-NrOfMaterial)) + "\r\n" + settings.Language().Strings(kHeadingText) + "\r\n";
  for (int i = kFirstEntry; i < NrOfMaterial; ++i) {
    const MaterialSpec* m = lists_[i - kFirstEntry].get();
    // An empty slot is written as a blank material. The reader places lines by their position, so
    // leaving one out would shift the entries after it.
    text += (m ? *m : empty).Line(static_cast<Integer>(i)) + "\r\n";
  }
  const std::filesystem::path target = ResolvePathNoCase(ToNativePath(path));
  // Asked first, so that a write-protected file ends in an error naming the path before any
  // replacement is tried.
  if (ExistsButMayNotBeWritten(target))
    throw RuntimeError(static_cast<int>(Err::PermissionDenied), ErrorText(static_cast<int>(Err::PermissionDenied)) + ": " + path, "");
  const AtomicWriteResult written = WriteFileAtomically(target, Utf8ToCp1252(text));
  if (!written.ok()) {
    // Turns the system's error into the program's own error numbers; whatever is neither a missing
    // path nor a refused permission becomes a file access error.
    const int number = written.error == std::errc::no_such_file_or_directory ? static_cast<int>(Err::PathNotFound)
                       : written.error == std::errc::permission_denied    ? static_cast<int>(Err::PermissionDenied)
                                                                          : static_cast<int>(Err::PathFileAccessError);
    throw RuntimeError(number, written.message, "");
  }
}

bool MaterialLibrary::load2012(int FileNr) {
  // Reading goes into a copy, so an early false leaves this library untouched. Since the copy
  // starts from the present entries, those the file does not reach keep what they held.
  MaterialLibrary read(*this);
  try {
    Integer count = 0;
    Input(FileNr, count);
    std::string heading;
    Input(FileNr, heading);
    const bool tabLayout = count < 0;
    // Negated as int, because the opposite of -32768 does not fit an Integer. A count of -39 gives
    // 39, and the loop then reads entries -1 to 38.
    const int entries = tabLayout ? -static_cast<int>(count) : count;
    if (entries > kLastEntry + 1) return false;
    read.NrOfMaterial = static_cast<Integer>(entries);
    for (int i = kFirstEntry; i < entries; ++i) {
      // A file that ends early still counts as loaded, with the count its first value gave.
      if (Eof(FileNr)) break;
      MaterialSpec& m = read.Lists(i);
      if (tabLayout) {
        // The line is taken whole before its fields are read, so a bad field does not put the
        // following entries out of step.
        m.load(FileNr);
      } else {
        m.load2012(FileNr);
      }
    }
  } catch (const RuntimeError&) {
    return false;
  }
  *this = std::move(read);
  return true;
}

// ---- The program-wide library -------------------------------------------------------------

MaterialLibrary& Material() { return CurrentLibraries().materials.get(); }
void resetMaterial() { CurrentLibraries().materials.reset(); }
// Handed out by reference so that callers can set and clear it; store() writes only while it is
// true and leaves it as it is.
bool& MaterialLibraryChanged() { return CurrentLibraries().materialLibraryChanged; }

}  // namespace qn7
