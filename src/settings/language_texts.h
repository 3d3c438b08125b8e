#pragma once
// The numbered user-interface texts of the chosen language, read from a language file (".cod"),
// and the small built-in table of start-up texts needed before any language file is found.
//
// Almost every text the program shows is fetched by number through Strings(n). A lookup passes
// through the user's own names of result items (settings/custom_names.h) and replaces
// "##currency##" by the system's currency sign. The one object lives in the settings object
// (ProgramSettings::Language()).
#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/types.h"
#include "settings/custom_names.h"

namespace qn7 {

class ProgramSettings;

// Show text numbers instead of texts (the options window switches it on, the main window's
// language-text command off). Non-zero: every Strings(n) gives "|n|".
Integer& ShowTextNumbers();
// The language's word for "year" that unit labels are built with: "Year" until a language file
// is loaded, then text 736 of that file.
std::string& YearWord();

// The two values above and the names object back to their start state (tests, a new run).
void ResetLanguageTextsState();

// The language the machine's locale names ("svenska", "English"); the program's own language,
// Swedish, for a locale that names none (the "C" and "POSIX" locales, "C.UTF-8").
std::string HostLanguageName();

class Language {
 public:
  static constexpr int kFirstText = -1;
  static constexpr int kLastText = 9999;
  // A load resets texts 0..8000 to their placeholders; higher numbers keep what they held.
  static constexpr int kLastResetText = 8000;
  static constexpr int kFirstStartupText = -1;
  static constexpr int kLastStartupText = 100;
  static constexpr int kYearText = 736;
  static constexpr int kYearSmallText = 711;
  static constexpr int kUnnamedProjectText = 222;
  static constexpr int kVersionText = 9999;
  // How deep "#(n)#" references are followed inside references; a text that refers to itself
  // would otherwise grow without end.
  static constexpr int kMaxReferenceDepth = 10;
  // Reference expansion also stops once a text has grown to this many bytes.
  static constexpr std::size_t kMaxExpandedLength = 32768;

  Language();
  ~Language();
  Language(const Language&) = delete;
  Language& operator=(const Language&) = delete;

  // ---- Public fields, in this order --------------------------------------------------------
  Long NrOfStrings = 0;          // highest number stored by the loads so far (0 after an empty file)
  std::string SYearStr;          // the year word: start-up set, then text 736 of the last load
  std::string LanguageString;    // free field
  std::string DefinedLanguage;   // the user's language name (system, then the user's choice)
  std::string AnserString;       // answer field of the first-start language choice
  std::string LanguageFile;      // free field
  Long Version = 0;              // text 9999 of the loaded file, as a whole number
  // Name of the loaded language: the file name given to SetLanguage without ".cod". (Called
  // `Language` by the program's design; a member cannot share its class's name in C++.)
  std::string LanguageName;
  std::string ObFilter;
  std::string ObDialogTitle;
  std::string ObFilter1;
  std::string ObFilter2;
  std::string ObFilter3;
  // The owning settings object: lookups read its NumericalPresentation and SCURRENCY, loads the
  // folder of its directory table's "Language" entry.
  ProgramSettings* Parent = nullptr;

  // What the lookups read while no Parent is set (a language object on its own: tools, tests).
  struct ParentValues {
    Integer NumericalPresentation = 0;
    std::string SCURRENCY;
    std::string LanguageDir;  // folder of the language files
  };
  ParentValues Detached;

  // ---- Lookups -----------------------------------------------------------------------------
  // The text of number n. FirstCap has no effect.
  std::string Strings(Integer n, Integer FirstCap = 0) const;
  // Stores a text; error 9 outside -1..9999.
  void SetStrings(Integer n, std::string text, Integer FirstCap = 0);
  // Start-up text n; error 9 outside -1..100.
  std::string LStrings(Integer n, Integer FirstCap = 0) const;
  // The stored text as it stands, without the number mode, the user's names or the currency
  // sign; error 9 outside -1..9999.
  const std::string& StoredText(int n) const;
  // The text of n as the language gives it: Strings without the user-names step.
  std::string PlainStrings(Integer n) const;
  // PlainStrings of this object, for the user's names to take their original names from.
  PlainTextLookup PlainTexts() const {
    return [this](Integer n) { return PlainStrings(n); };
  }

  // ---- Loading and saving ------------------------------------------------------------------
  // Loads the language file `fileName` from the language folder; when the folder has no file of
  // that name the first "*.cod" file there is loaded and fileName becomes its name. 0 when no
  // file could be opened, else 2.
  Long SetLanguage(std::string& fileName);
  // Fills the start-up texts and SYearStr: "SVENSKA" Swedish, "EESTI" Estonian, else English.
  bool SetInitLanguage(const std::string& languageName);
  // DefinedLanguage from the system's language name, then SetInitLanguage(languageName).
  void Initialize(const std::string& languageName);

  // Names the parts of a result record (long name `Namn`, short name `sNamn`, index 1).
  template <class Record>
  void NewResult(Record& Pekare) const;

  // The two lines of the settings file: "ProgramSettings:" with the description, then
  // "DefinedLanguage:". Direction 1 writes, 2 reads. Status 1 in order; 6 or 7 once the end of
  // the file was met (the user's answer).
  Integer filing(int fileNumber, Integer direction, std::string& description);

  void* Source = nullptr;  // held for callers, not used here

  // The folder the language files are looked for in.
  std::string LanguageFolder() const;

 private:
  Integer CurrentNumericalPresentation() const;
  const std::string& CurrencySign() const;
  std::string& Slot(int n) { return texts_[static_cast<std::size_t>(n - kFirstText)]; }
  const std::string& Slot(int n) const { return texts_[static_cast<std::size_t>(n - kFirstText)]; }
  std::string Lookup(Integer n, bool withUserNames) const;
  // Reads one line of a language file into the table; false when the line cannot be processed.
  bool ReadLine(const std::string& line);
  // Expands "#(CrLf)#" and "#(n)#" in every text 0..9998; stops at a reference out of range.
  void ExpandReferences();
  bool ExpandText(int k);

  std::vector<std::string> texts_;                                 // -1..9999
  std::array<std::string, kLastStartupText - kFirstStartupText + 1> startup_{};  // -1..100
};

// Texts of the parts of a result record: the part's long and short name.
struct ResultPartTexts {
  const char* part;
  Integer namn;
  Integer sNamn;
};
inline constexpr std::array<ResultPartTexts, 24> kResultPartTexts{{
    {"FanPart", 1474, 1476},         {"AuxPart", 1478, 881},          {"LightPart", 1481, 879},
    {"PersonPart", 1484, 1485},      {"TotalHeat", 1487, 1487},       {"SecHeat", 1489, 1491},
    {"CoolTotal", 1493, 1493},       {"BuildingCool", 1497, 1497},    {"BuildingHeat", 1500, 1500},
    {"CoolCh", 1502, 1504},          {"CoolNeed", 1497, 713},         {"CoolMach", 1507, 1509},
    {"CoolMachEl", 1511, 1513},      {"CoolMachWater", 1515, 1517},   {"CoolMachWaterEl", 1519, 1521},
    {"CoolMachWaterFree", 1523, 1523}, {"CoolBatt", 1525, 1527},      {"CoolHX", 1529, 1529},
    {"HeatRad", 1531, 1531},         {"HeatBatt", 1533, 1535},        {"HeatHX", 1537, 1538},
    {"HotWater", 818, 2882},         {"ElTotal", 1543, 1543},         {"ExtraEl", 1544, 1545},
}};

namespace language_detail {

// A part may be held by value or through a pointer.
template <class T>
decltype(auto) PartOf(T&& part) {
  if constexpr (std::is_pointer_v<std::remove_cvref_t<T>>) {
    return (*part);
  } else if constexpr (requires { part.get(); *part; }) {
    return (*part);
  } else {
    return (std::forward<T>(part));
  }
}

template <class Part>
void SetLongName(Part&& part, const std::string& text) {
  auto& p = PartOf(part);
  if constexpr (requires { p.SetNamn(1, text); }) {
    p.SetNamn(1, text);
  } else if constexpr (requires { p.Namn(1, text); }) {
    p.Namn(1, text);
  } else {
    p.Namn = text;
  }
}

template <class Part>
void SetShortName(Part&& part, const std::string& text) {
  auto& p = PartOf(part);
  if constexpr (requires { p.SetsNamn(1, text); }) {
    p.SetsNamn(1, text);
  } else if constexpr (requires { p.sNamn(1, text); }) {
    p.sNamn(1, text);
  } else {
    p.sNamn = text;
  }
}

template <class Record>
decltype(auto) ExchOf(Record& r, int i, int j) {
  if constexpr (requires { r.Exch(i, j); }) {
    return PartOf(r.Exch(i, j));
  } else {
    return PartOf(r.Exch[i][j]);
  }
}

}  // namespace language_detail

template <class Record>
void Language::NewResult(Record& Pekare) const {
  using language_detail::SetLongName;
  using language_detail::SetShortName;
  auto name = [&](auto&& part, Integer namn, Integer sNamn) {
    SetLongName(part, Strings(namn));
    SetShortName(part, Strings(sNamn));
  };
  name(Pekare.FanPart, 1474, 1476);
  name(Pekare.AuxPart, 1478, 881);
  name(Pekare.LightPart, 1481, 879);
  name(Pekare.PersonPart, 1484, 1485);
  name(Pekare.TotalHeat, 1487, 1487);
  name(Pekare.SecHeat, 1489, 1491);
  name(Pekare.CoolTotal, 1493, 1493);
  name(Pekare.BuildingCool, 1497, 1497);
  name(Pekare.BuildingHeat, 1500, 1500);
  name(Pekare.CoolCh, 1502, 1504);
  name(Pekare.CoolNeed, 1497, 713);
  name(Pekare.CoolMach, 1507, 1509);
  name(Pekare.CoolMachEl, 1511, 1513);
  name(Pekare.CoolMachWater, 1515, 1517);
  name(Pekare.CoolMachWaterEl, 1519, 1521);
  name(Pekare.CoolMachWaterFree, 1523, 1523);
  name(Pekare.CoolBatt, 1525, 1527);
  name(Pekare.CoolHX, 1529, 1529);
  name(Pekare.HeatRad, 1531, 1531);
  name(Pekare.HeatBatt, 1533, 1535);
  name(Pekare.HeatHX, 1537, 1538);
  name(Pekare.HotWater, 818, 2882);
  name(Pekare.ElTotal, 1543, 1543);
  name(Pekare.ExtraEl, 1544, 1545);
  for (int i = 0; i <= 5; ++i)
    for (int j = 0; j <= 2; ++j) SetLongName(language_detail::ExchOf(Pekare, i, j), std::string("exch"));
}

}  // namespace qn7
