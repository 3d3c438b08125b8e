// Reading the heat-production catalogue file (grammar in heat_catalogue.h).
#include <cstddef>
#include <exception>
#include <iterator>
#include <string>
#include <string_view>

#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/locale_signs.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "model/supply/heat_catalogue.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Sign, digits and one decimal point from the start of the text (blanks before it skipped),
// rounded half to even into 16 bits; nothing readable gives 0.
Integer LeadingWhole(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool point = false;
  bool digits = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return 0;
  return CInt(Val(text.substr(start, i - start)));
}

// The whole text as a number of the system's format, rounded half to even into 16 bits; error
// 13 for anything else (an empty text included).
Integer StrictWhole(const std::string& text) { return CInt(text); }

enum class LineKind { Ignored, Header, Row, ModeRow };

struct Keyword {
  std::string_view name;
  LineKind kind;
  int block;
  // Headers: flags looked for up to this field (0: to the end of the line); "NO" rather than
  // "NOFUEL" names the empty entry.
  int lastFlagField;
  bool noFlag;
};

}  // namespace

void PrimEnergyData::SplitLine(std::string_view line, CatalogueLine& TextParts) {
  for (std::string& field : TextParts.fields) field.clear();
  int field = CatalogueLine::kFirst;
  std::size_t i = 0;
  const std::size_t end = line.size();
  while (i < end) {
    if (field > CatalogueLine::kLast) Raise(Err::SubscriptOutOfRange);
    while (i < end && line[i] == ' ') ++i;
    std::string& text = TextParts(field);
    if (i < end && line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) {
        text.assign(line.substr(i + 1));
        i = end;
      } else {
        text.assign(line.substr(i + 1, close - i - 1));
        const std::size_t comma = line.find(',', close + 1);
        i = comma == std::string_view::npos ? end : comma;
      }
    } else {
      const std::size_t comma = line.find(',', i);
      const std::size_t stop = comma == std::string_view::npos ? end : comma;
      text.assign(line.substr(i, stop - i));
      i = stop;
    }
    ++field;
    if (i < end) ++i;  // the comma; one at the very end of the line opens no further field
  }
  TextParts.n = field;
  if (currentLocaleSigns().decimal == ",") {
    for (int f = 0; f < TextParts.n; ++f) {
      for (char& c : TextParts(f))
        if (c == '.') c = ',';
    }
  }
}

std::string PrimEnergyData::NoSpaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

void PrimEnergyData::FlagValue(std::string_view field, std::string_view flag, Integer& value) {
  const std::string text = UCase(NoSpaces(field));
  if (text.size() > flag.size() && text.compare(0, flag.size(), flag) == 0 && text[flag.size()] == '=')
    value = LeadingWhole(std::string_view(text).substr(flag.size() + 1));
}

void PrimEnergyData::CheckFlag(const CatalogueLine& TextParts, int IStart, int IStop, Integer& CUSTOM,
                               Integer& NoFuel, Integer& DEFAULT, Integer& NO) const {
  for (int i = IStart; i <= IStop; ++i) {
    const std::string& field = TextParts(i);
    FlagValue(field, "CUSTOM", CUSTOM);
    FlagValue(field, "NOFUEL", NoFuel);
    FlagValue(field, "DEFAULT", DEFAULT);
    FlagValue(field, "NO", NO);
  }
}

void PrimEnergyDataUnitBlockUnit::ReadDataRaw(const CatalogueLine& TextParts, Integer Count) {
  for (int i = 1; i <= Count; ++i) Sort_[static_cast<std::size_t>(Checked(i))] = TextParts(i);
  Name = TextParts(1);
  FieldCount = Count;
}

void PrimEnergyDataUnitBlockUnit::ReadData(const CatalogueLine& TextParts) {
  const Integer mode = StrictWhole(TextParts(0));
  const Integer from = StrictWhole(TextParts(2));
  const Integer to = StrictWhole(TextParts(3));
  CheckSubscript(from, 0, kCatalogueLastField);
  CheckSubscript(to, 0, kCatalogueLastField);
  if (from < IndexStart) IndexStart = from;
  if (to > IndexStop) IndexStop = to;
  const auto value = [&](int p) -> const std::string& { return TextParts(4 + p - from); };
  switch (mode) {
    case 0:
      FieldCount = static_cast<Integer>(to - from + 1);
      for (int p = from; p <= to; ++p) Disabled_[static_cast<std::size_t>(p)] = 0;
      Name = TextParts(4);
      VTypeNr = LeadingWhole(TextParts(5));
      Version = TextParts(6);
      break;
    case 1:
      for (int p = from; p <= to; ++p) PreText_[static_cast<std::size_t>(p)] = value(p);
      break;
    case 2:
      for (int p = from; p <= to; ++p)
        Data_[static_cast<std::size_t>(p)] = CSng(NumValue(std::string_view(value(p))).ToDouble());
      break;
    case 3:
      for (int p = from; p <= to; ++p) Sort_[static_cast<std::size_t>(p)] = value(p);
      break;
    case 4:
      for (int p = from; p <= to; ++p) ShortPreText_[static_cast<std::size_t>(p)] = value(p);
      break;
    case 9:
      for (int p = from; p <= to; ++p) {
        if (TextParts(4) == "Avaktivera")
          Disabled_[static_cast<std::size_t>(p)] = 1;
        else
          MsgBox("Unrecognized command! Following are approved : Visa_ej, Avaktivera, Första_prioritet");
      }
      break;
    default:
      MsgBox("Error in class PrimEnergyDataCOPRead:ModeCheck=" + CStr(mode));
      break;
  }
}

void PrimEnergyData::ReadData(Integer& FileNr) {
  // The blocks are read into copies and replace the catalogue's own only when the whole file
  // was read, so a damaged file leaves the catalogue as it was.
  PrimEnergyDataUnitBlock PrimEnergyData::*const kBlocks[] = {&PrimEnergyData::Sorts,    &PrimEnergyData::Fuels,
                                                              &PrimEnergyData::Heaters,  &PrimEnergyData::Types,
                                                              &PrimEnergyData::COPs,     &PrimEnergyData::SysTemps,
                                                              &PrimEnergyData::Options};
  enum : int { kSorts, kFuels, kHeaters, kTypes, kCOPs, kSysTemps, kOptions };
  PrimEnergyDataUnitBlock work[std::size(kBlocks)];
  for (std::size_t b = 0; b < std::size(kBlocks); ++b) work[b] = this->*kBlocks[b];

  static constexpr Keyword kKeywords[] = {
      {"VERSION-", LineKind::Ignored, 0, 0, false},
      {"HEATER+", LineKind::Ignored, 0, 0, false},
      {"TYPE-", LineKind::Header, kTypes, 8, false},
      {"SORT-", LineKind::Header, kSorts, 8, false},
      {"FUEL-", LineKind::Header, kFuels, 8, false},
      {"HEATER-", LineKind::Header, kHeaters, 0, false},
      {"COPS-", LineKind::Header, kCOPs, 0, true},
      {"SYSTEMP-", LineKind::Header, kSysTemps, 0, true},
      {"OPTIONS-", LineKind::Header, kOptions, 0, true},
      {"TYPE*", LineKind::Row, kTypes, 0, false},
      {"SORT*", LineKind::Row, kSorts, 0, false},
      {"FUEL*", LineKind::Row, kFuels, 0, false},
      {"HEATER*", LineKind::Row, kHeaters, 0, false},
      {"COPS*", LineKind::ModeRow, kCOPs, 0, false},
      {"SYSTEMP*", LineKind::ModeRow, kSysTemps, 0, false},
      {"OPTIONS*", LineKind::ModeRow, kOptions, 0, false},
  };

  const int fn = FileNr;
  // Closed however the reading ends.
  struct CloseAtEnd {
    int fileNumber;
    ~CloseAtEnd() {
      try {
        if (IsFileOpen(fileNumber)) Close(fileNumber);
      } catch (const RuntimeError&) {
      }
    }
  } closeAtEnd{fn};
  bool complete = false;
  try {
    std::string fileName;
    if (popt().HasAdress()) fileName = popt().Adress().HeatPlant().FileName;
    std::string title;
    Input(fn, title);
    Integer lineNr = 0;
    Integer keptCustom = 0;
    Integer keptDefault = 0;
    Integer keptNone = 0;
    CatalogueLine parts;
    while (!Eof(fn)) {
      const std::string line = LineInput(fn);
      lineNr = CInt(static_cast<Long>(lineNr) + 1);
      if (line.compare(0, 2, "**") == 0) continue;
      if (line.find_first_not_of(' ') == std::string::npos) continue;
      SplitLine(line, parts);
      const std::string key = UCase(NoSpaces(parts(-1)));
      const Keyword* keyword = nullptr;
      for (const Keyword& k : kKeywords)
        if (k.name == key) keyword = &k;
      if (keyword == nullptr) {
        MsgBox("Unknown expr. in Class PrimEnergyData:ReadData Pointer->" + key);
        continue;
      }
      if (keyword->kind == LineKind::Ignored) continue;
      PrimEnergyDataUnitBlock& block = work[keyword->block];
      switch (keyword->kind) {
        case LineKind::Header: {
          if (keyword->lastFlagField == 0 && parts.n > kCatalogueLastField) Raise(Err::SubscriptOutOfRange);
          block.reset(LeadingWhole(parts(0)), LeadingWhole(parts(1)));
          Integer custom = keptCustom;
          Integer noFuel = keptNone;
          Integer standard = keptDefault;
          Integer no = keptNone;
          const int lastField = keyword->lastFlagField != 0 ? keyword->lastFlagField : parts.n - 1;
          CheckFlag(parts, 2, lastField, custom, noFuel, standard, no);
          keptCustom = custom;
          keptDefault = standard;
          keptNone = keyword->noFlag ? no : noFuel;
          block.NrOwn = keptCustom;
          block.StandardNr = keptDefault;
          block.NoNr = keptNone;
          break;
        }
        case LineKind::Row:
        case LineKind::ModeRow: {
          const bool modeRow = keyword->kind == LineKind::ModeRow;
          const Integer index = modeRow ? StrictWhole(parts(1)) : LeadingWhole(parts(0));
          // A row outside its block costs that line, with a message; never the program, which
          // reads the catalogue while it starts.
          if (ReportFileIndex(index, block.IndexStart, block.IndexStop, fileName, line, lineNr) == 0) break;
          PrimEnergyDataUnitBlockUnit& row = block.Unit(index);
          if (modeRow) {
            row.ReadData(parts);
          } else if (key == "FUEL*") {
            row.ReadDataRaw(parts, 15);
          } else if (key == "HEATER*") {
            row.ReadDataRaw(parts, 14);
            row.DoRad = StrictWhole(row.Sort(10));
            row.DoVent = StrictWhole(row.Sort(11));
            row.DoWater = StrictWhole(row.Sort(12));
            row.DoEl = StrictWhole(row.Sort(13));
          } else {
            const Integer fields = row.FieldCount;
            row.ReadDataRaw(parts, 1);
            row.FieldCount = fields;
          }
          break;
        }
        case LineKind::Ignored:
          break;
      }
    }
    complete = true;
  } catch (const std::exception&) {
    MsgBox("Error when loading data about prim energy");
  }
  if (!complete) return;
  for (std::size_t b = 0; b < std::size(kBlocks); ++b) this->*kBlocks[b] = std::move(work[b]);
}

}  // namespace qn7
