#include "economy/tariffs/tariff_text_file.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "economy/tariffs/tariff_ranges.h"
#include "model/economy/district_heating_tariff.h"
#include "model/economy/manual_tariff.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/adress.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"

namespace qn7 {
namespace {

struct TaggedLine {
  std::string tag;
  std::vector<std::string> values;
  std::string valueText;  // the whole value, ";" and all
  int lineNumber = 0;
};

std::vector<std::string> SplitAt(std::string_view text, char sign) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(sign, start);
    parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

void RemoveAll(std::string& text, std::string_view what) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}

[[noreturn]] void RaiseBadLine(const TaggedLine& line, std::string_view why) {
  throw RuntimeError(static_cast<int>(Err::InputPastEndOfFile),
                     "Rad " + std::to_string(line.lineNumber) + " i taxefilen: " + std::string(why), "LoadTextFile");
}

std::vector<TaggedLine> ReadLines(int fileNumber) {
  std::vector<TaggedLine> lines;
  int number = 0;
  while (!Eof(fileNumber)) {
    std::string text = LineInput(fileNumber);
    ++number;
    RemoveAll(text, "</>");
    RemoveAll(text, "<");
    TaggedLine line;
    line.lineNumber = number;
    const std::size_t gt = text.find('>');
    if (gt == std::string::npos) RaiseBadLine(line, "saknar \">\"");
    line.tag = text.substr(0, gt);
    const std::vector<std::string> pieces = SplitAt(std::string_view(text).substr(gt + 1), '>');
    line.valueText = pieces.front();
    line.values = SplitAt(pieces.front(), ';');
    lines.push_back(std::move(line));
  }
  return lines;
}

// A name as the project file stores it: a control character (a NUL too) is written as '~', so it
// reads as one here and a saved project keeps the name the window showed.
std::string StoredName(std::string text) {
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20) c = '~';
  return text;
}

Single NumberOf(const std::string& text) { return CSng(NumValue(std::string_view(text))); }

// A price as the tariff windows take it: a number in its range, or the line is refused with the
// message naming the tag, the value's place and the range. The file may write either decimal sign.
Single PriceOf(const TaggedLine& line, std::size_t k, TariffField field) {
  const FieldCheck check = CheckTariffText(field, line.values[k], "<" + line.tag + "> " + std::to_string(k + 1));
  if (!check.ok) RaiseBadLine(line, check.message);
  return CSng(check.value);
}

// A manual tariff's upper power of a level: the window's "Obegränsad" writes a value of 0 or below
// (-9999, and -1 in the standard tariff); any other value in the range of the window's box.
Single LevelPowerOf(const TaggedLine& line, std::size_t k) {
  const std::optional<double> marker = StrictNumber(line.values[k]);
  if (marker && *marker <= 0.0 && *marker >= -9999.0) return CSng(*marker);
  return PriceOf(line, k, TariffField::PowerLimit);
}

// A choice the window makes in a list: a whole number from `lowest` to `highest`. A code outside
// them once passed, and then every pricing of the tariff raised Overflow.
Integer ChoiceOf(const TaggedLine& line, std::size_t k, Integer lowest, Integer highest) {
  const std::optional<double> value = StrictNumber(line.values[k]);
  if (!value || *value != std::floor(*value) || *value < lowest || *value > highest)
    RaiseBadLine(line, "<" + line.tag + "> " + std::to_string(k + 1) + ": " + line.values[k] + " (" + std::to_string(lowest) +
                           " - " + std::to_string(highest) + ")");
  return static_cast<Integer>(*value);
}

// A field of an extra cost as its panel sets it: the lists' choices, the condition's value and
// the amount in their boxes' ranges; the fields no panel shows as they stand.
Single ExtraCostFieldOf(const TaggedLine& line, std::size_t k) {
  using T = Taxesystem_man_Class;
  switch (k) {
    case 1: return ChoiceOf(line, k, -1, T::VillkårsEnhetAntal());
    case 2: return ChoiceOf(line, k, -1, T::VillkårJämförelseAntal());
    case 3: return PriceOf(line, k, TariffField::ExtraCostValue);
    case 4: return ChoiceOf(line, k, -1, T::VillkårSortAntal());
    case 5: return ChoiceOf(line, k, -1, T::ÅtgärdAntal());
    case 6: return PriceOf(line, k, TariffField::ExtraCostAmount);
    case 7: return ChoiceOf(line, k, -1, T::ÅtgärdSortAntal());
    default: return NumberOf(line.values[k]);
  }
}

void Need(const TaggedLine& line, std::size_t count) {
  if (line.values.size() < count) RaiseBadLine(line, "för få värden");
}

std::string Joined(int count, auto value) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    if (i > 0) out += ';';
    out += CStr(static_cast<Single>(value(i)));
  }
  return out;
}

void WriteLine(int fileNumber, std::string_view tag, const std::string& value) {
  Print(fileNumber, {"<" + std::string(tag) + ">" + value + "</>"});
}

}  // namespace

void SaveTextFile(const Taxesystem_Class& taxa, int fileNumber) {
  WriteLine(fileNumber, "Namn", taxa.Namn);
  for (Integer s = 1; s <= 3; ++s)
    WriteLine(fileNumber, "Energiavgift_" + std::to_string(s), Joined(5, [&](int k) { return taxa.EnergiPris(s, k); }));
  WriteLine(fileNumber, "Effektavgift", Joined(5, [&](int k) { return taxa.EffektPris(k); }));
  WriteLine(fileNumber, "Fastavgift", Joined(5, [&](int k) { return taxa.FastPris(k); }));
  WriteLine(fileNumber, "Maxeffekt", Joined(6, [&](int n) { return taxa.EffektGräns(n); }));
  WriteLine(fileNumber, "EffektberäkningsTyp", CStr(taxa.EffektberäkningsTyp));
}

void LoadTextFile(Taxesystem_Class& taxa, int fileNumber) {
  const std::vector<TaggedLine> lines = ReadLines(fileNumber);
  // Read into a copy: a bad line raises before the copy is taken, so a tariff is never half read.
  Taxesystem_Class read = taxa;
  for (const TaggedLine& line : lines) {
    const std::string& t = line.tag;
    if (t == "Namn") {
      read.Namn = StoredName(line.values.front());
    } else if (t == "Energiavgift_1" || t == "Energiavgift_2" || t == "Energiavgift_3") {
      Need(line, 5);
      const Integer s = static_cast<Integer>(t.back() - '0');
      for (int k = 0; k <= 4; ++k) read.EnergiPris(s, k) = PriceOf(line, k, TariffField::EnergyPrice);
    } else if (t == "Effektavgift") {
      Need(line, 5);
      for (int k = 0; k <= 4; ++k) read.EffektPris(k) = PriceOf(line, k, TariffField::PowerPrice);
    } else if (t == "Fastavgift") {
      Need(line, 5);
      for (int k = 0; k <= 4; ++k) read.FastPris(k) = PriceOf(line, k, TariffField::FixedFee);
    } else if (t == "Maxeffekt") {
      Need(line, 6);
      // The classes rise: a limit at or below the one before is refused as the window refuses it.
      for (std::size_t n = 0; n <= 5; ++n) {
        const FieldCheck check = CheckTariffClassLimitText(line.values[n], n == 0 ? std::string_view() : line.values[n - 1],
                                                           "<" + line.tag + "> " + std::to_string(n + 1));
        if (!check.ok) RaiseBadLine(line, check.message);
        read.EffektGräns(static_cast<int>(n)) = CSng(check.value);
      }
    } else if (t == "EffektberäkningsTyp") {
      read.EffektberäkningsTyp = ChoiceOf(line, 0, 0, Taxesystem_man_Class::kMaxEffektberäkningsTyp);
    }
  }
  taxa = read;
}

void SaveTextFile(const Taxesystem_man_Class& taxa, int fileNumber) {
  WriteLine(fileNumber, "Namn", taxa.Namn);
  WriteLine(fileNumber, "Energiavgift_1", Joined(12, [&](int r) { return taxa.Energiavgift(r + 1); }));
  WriteLine(fileNumber, "Effektavgift", Joined(12, [&](int r) { return taxa.Effektavgift(r + 1); }));
  WriteLine(fileNumber, "Fastavgift", Joined(12, [&](int r) { return taxa.Fastavgift(r + 1); }));
  WriteLine(fileNumber, "Maxeffekt", Joined(12, [&](int r) { return taxa.MaxEffekt(r + 1); }));
  WriteLine(fileNumber, "EffektberäkningsTyp", CStr(taxa.EffektberäkningsTyp));
  // The manual tariff's own fields, so that a favourite keeps the whole tariff.
  WriteLine(fileNumber, "EnergiValP", CStr(taxa.EnergiValP));
  WriteLine(fileNumber, "EffektValP", CStr(taxa.EffektValP));
  WriteLine(fileNumber, "Energiavgift_Extra", Joined(12, [&](int r) { return taxa.Energiavgift_ExtraTabell(r + 1); }));
  WriteLine(fileNumber, "ExtraEnergiAntal", CStr(taxa.ExtraEnergiAntal));
  for (Integer j = 1; j <= taxa.ExtraEnergiAntal && j <= Taxesystem_man_Class::kMaxExtraEnergi; ++j) {
    WriteLine(fileNumber, "ExtraEnergiNamn_" + std::to_string(j), taxa.ExtraEnergiNamn(j));
    WriteLine(fileNumber, "ExtraEnergi_" + std::to_string(j), Joined(13, [&](int k) { return taxa.ExtraEnergi(k, j); }));
  }
  WriteLine(fileNumber, "PowerDim", CStr(taxa.PowerDim));
  WriteLine(fileNumber, "FlowDim", CStr(taxa.FlowDim));
  WriteLine(fileNumber, "ReturnTempDim", CStr(taxa.ReturnTempDim));
  WriteLine(fileNumber, "Framledningstemp_scale", CStr(taxa.Framledningstemp_scale));
  WriteLine(fileNumber, "Framledningstemp", Joined(13, [&](int i) { return taxa.Framledningstemp(i); }));
}

void LoadTextFile(Taxesystem_man_Class& taxa, int fileNumber) {
  const std::vector<TaggedLine> lines = ReadLines(fileNumber);
  Taxesystem_man_Class read = taxa;
  auto prices = [](const TaggedLine& line, TariffField field, auto set) {
    for (std::size_t r = 0; r < line.values.size() && r < 12; ++r) set(static_cast<Integer>(r + 1), PriceOf(line, r, field));
  };
  const TaggedLine* levelLine = nullptr;
  using T = Taxesystem_man_Class;
  // The window's lists: a file with a code it cannot show is refused before the tariff changes.
  auto choice = [](const TaggedLine& line, Integer highest) { return ChoiceOf(line, 0, 0, highest); };
  constexpr std::string_view kExtraName = "ExtraEnergiNamn_";
  constexpr std::string_view kExtra = "ExtraEnergi_";
  for (const TaggedLine& line : lines) {
    const std::string& t = line.tag;
    if (t == "Namn") {
      read.Namn = StoredName(line.values.front());
    } else if (t == "Energiavgift_1") {
      prices(line, TariffField::EnergyPrice, [&](Integer r, Single v) { read.SetEnergiavgift(r, v); });
    } else if (t == "Effektavgift") {
      prices(line, TariffField::PowerPrice, [&](Integer r, Single v) { read.Effektavgift(r) = v; });
    } else if (t == "Fastavgift") {
      prices(line, TariffField::FixedFee, [&](Integer r, Single v) { read.Fastavgift(r) = v; });
    } else if (t == "Maxeffekt") {
      for (std::size_t r = 0; r < line.values.size() && r < 12; ++r)
        read.MaxEffekt(static_cast<Integer>(r + 1)) = LevelPowerOf(line, r);
      levelLine = &line;
    } else if (t == "EffektberäkningsTyp") {
      read.EffektberäkningsTyp = choice(line, T::kMaxEffektberäkningsTyp);
    } else if (t == "EnergiValP") {
      read.EnergiValP = choice(line, T::kMaxEnergiValP);
    } else if (t == "EffektValP") {
      read.EffektValP = choice(line, T::kMaxEffektValP);
    } else if (t == "Energiavgift_Extra") {
      for (std::size_t r = 0; r < line.values.size() && r < 12; ++r)
        read.Energiavgift_ExtraTabell(static_cast<Integer>(r + 1)) = ChoiceOf(line, r, 0, T::kMaxExtraEnergi);
    } else if (t == "ExtraEnergiAntal") {
      read.ExtraEnergiAntal = choice(line, T::kMaxExtraEnergi);
    } else if (t.starts_with(kExtraName) || t.starts_with(kExtra)) {
      const bool isName = t.starts_with(kExtraName);
      const std::string number = t.substr(isName ? kExtraName.size() : kExtra.size());
      const Integer j = CInt(NumValue(std::string_view(number)));
      if (j < 1 || j > Taxesystem_man_Class::kMaxExtraEnergi) RaiseBadLine(line, "fel nummer på extra kostnad");
      if (isName) {
        read.ExtraEnergiNamn(j) = StoredName(line.valueText);
      } else {
        for (std::size_t k = 0; k < line.values.size() && k <= 12; ++k)
          read.ExtraEnergi(static_cast<Integer>(k), j) = ExtraCostFieldOf(line, k);
      }
    } else if (t == "PowerDim") {
      read.PowerDim = PriceOf(line, 0, TariffField::DimensioningPower);
    } else if (t == "FlowDim") {
      read.FlowDim = PriceOf(line, 0, TariffField::DimensioningFlow);
    } else if (t == "ReturnTempDim") {
      read.ReturnTempDim = PriceOf(line, 0, TariffField::Temperature);
    } else if (t == "Framledningstemp_scale") {
      read.Framledningstemp_scale = choice(line, T::kMaxFramledningstemp_scale);
    } else if (t == "Framledningstemp") {
      for (std::size_t i = 0; i < line.values.size() && i <= 12; ++i)
        read.Framledningstemp(static_cast<Integer>(i)) = PriceOf(line, i, TariffField::Temperature);
    }
  }
  // The levels in use rise as the window refuses them otherwise: each limit above the last limit
  // before it; an unlimited level (0 or below) has none. The rows past the levels in use are kept
  // as they stand.
  if (levelLine != nullptr) {
    const Integer levels = std::clamp<Integer>(read.EffektValP, 1, 12);
    std::string_view previous;
    for (std::size_t r = 0; r < static_cast<std::size_t>(levels) && r < levelLine->values.size(); ++r) {
      if (!(read.MaxEffekt(static_cast<Integer>(r + 1)) > 0.0f)) continue;
      const FieldCheck check =
          CheckTariffClassLimitText(levelLine->values[r], previous, "<" + levelLine->tag + "> " + std::to_string(r + 1));
      if (!check.ok) RaiseBadLine(*levelLine, check.message);
      previous = levelLine->values[r];
    }
  }
  taxa = read;
}

namespace {

template <class Tariff>
void SaveWhole(const Tariff& taxa, const std::filesystem::path& path) {
  const int fn = FreeFile();
  Open(path.string(), OpenMode::Output, fn);
  try {
    SaveTextFile(taxa, fn);
  } catch (...) {
    Close(fn);
    throw;
  }
  Close(fn);
}

template <class Tariff>
void LoadWhole(Tariff& taxa, const std::filesystem::path& path) {
  const int fn = FreeFile();
  Open(path.string(), OpenMode::Input, fn);
  try {
    LoadTextFile(taxa, fn);
  } catch (...) {
    Close(fn);
    throw;
  }
  Close(fn);
}

}  // namespace

void SaveTariffFile(const Taxesystem_Class& taxa, const std::filesystem::path& path) { SaveWhole(taxa, path); }
void SaveTariffFile(const Taxesystem_man_Class& taxa, const std::filesystem::path& path) { SaveWhole(taxa, path); }
void LoadTariffFile(Taxesystem_Class& taxa, const std::filesystem::path& path) { LoadWhole(taxa, path); }
void LoadTariffFile(Taxesystem_man_Class& taxa, const std::filesystem::path& path) { LoadWhole(taxa, path); }

namespace {

template <class Tariff>
bool LoadChosen(Tariff& taxa, const std::filesystem::path& path) {
  const std::string name = path.string();
  Tariff read = taxa;
  try {
    LoadWhole(read, path);
  } catch (const RuntimeError& e) {
    MsgBox("Kan inte läsa taxan " + name + ":\n" + e.what(), vbExclamation, "Hämta taxa");
    return false;
  }
  popt().Adress().Project().SetDir(name);
  taxa = read;
  taxa.FileName = name;
  return true;
}

}  // namespace

bool LoadChosenTariffFile(Taxesystem_Class& taxa, const std::filesystem::path& path) { return LoadChosen(taxa, path); }
bool LoadChosenTariffFile(Taxesystem_man_Class& taxa, const std::filesystem::path& path) { return LoadChosen(taxa, path); }

}  // namespace qn7
