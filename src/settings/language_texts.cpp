/*
 * Fills, expands and looks up the interface texts by number. SetInitLanguage copies one of three
 * built-in tables for use before a file is loaded. SetLanguage then resets the main table to
 * placeholders, reads the file line by line through ReadLine, hands the unexpanded texts to the
 * custom names, takes the year word and last runs ExpandReferences. That order matters, because
 * the names and the year word work on the texts as read. Lookups leave the table unchanged. The
 * number switch and the year word sit in the current settings state, while one stamp shared by the
 * process rises when texts may have changed.
 */
#include "settings/language_texts.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include "runtime/codepage.h"
#include "runtime/convert.h"
#include "runtime/kept_reads.h"
#include "runtime/file_io.h"
#include "runtime/file_lookup.h"
#include "runtime/file_system.h"
#include "runtime/runtime_error.h"
#include "platform/message_box.h"
#include "platform/system_values.h"
#include "settings/custom_names.h"
#include "settings/language_texts_stamp.h"
#include "settings/named_value_lines.h"
#include "settings/program_settings.h"
#include "settings/settings_links.h"
#include "settings/settings_state.h"

namespace qn7 {

// This and YearWord return references into the current settings state, so they are not tied to one
// Language object: a load through any of them sets the same year word.
Integer& ShowTextNumbers() { return CurrentSettingsState().showTextNumbers; }
std::string& YearWord() { return CurrentSettingsState().yearWord; }

void ResetLanguageTextsState() {
  ShowTextNumbers() = 0;
  YearWord() = "Year";
  resetCustomNames();
}

namespace {

constexpr int kStartupRows = 53;  // 0..52

// Row i is start-up text i, so the three sets must keep the same order. Each set must also fill
// all 53 rows: a missing initialiser would compile as a null pointer, which SetInitLanguage would
// then assign to a std::string.
struct StartupSet {
  std::array<const char*, kStartupRows> rows;
  const char* yearWord;
};

// The fallback set, taken for any language name other than the Swedish and Estonian ones. Row 27
// is two adjacent literals that join into one string; there is no comma between them.
const StartupSet kEnglishStartup{{
    "\\English.cod",
    "No string data!",
    "Can't find the file ",
    " that holds the texts of QN7",
    "Select setup language",
    "OK",
    "Cancel",
    "Select the folder where the language files of QN7 are (*.cod)",
    "Change",
    "Language files (*.cod)|*.cod|All files (*.*)|*.*",
    "Welcome to QN7",
    "This is not the current folder! Do you want it to be the standard folder of QN7?",
    "New Program dir",
    "Select the folder where the files are ",
    "Use this as the default directory",
    "End program",
    "Default place for files",
    "Missing file for",
    "All files (*.*)|*.*",
    "Listed files ",
    "Skip this search. Run QN7 without the file.",
    "Description",
    "Climate files (*.clm)|*.clm|Old climate files (*.klm)|*.klm|All files (*.*)|*.*",
    "Climate files",
    "Climate file number ",
    "Empty reference for text!",
    "Text reference",
    "This system is set with same sign for decimalsign and for thousand number sign! "
    "QN7 does not work with this setting. Do you want to change it?",
    "Sign settings",
    "Do you want to start QN7 at the location",
    "No (Change it)",
    "OK",
    "Root dir for QN7",
    "Change to standard directory",
    "Browse",
    "Make this the default place for QN7",
    "OK",
    "End QN7",
    "Drive",
    "Dir",
    "Not a correct directory!",
    "There is some uncertainty about where the right program info is stored",
    "Select!",
    "Use the standard INI file stored in",
    "of date",
    "Use the INI file stored in",
    "Program version",
    "Use the INI file stored in",
    "And set this as standard",
    "Don't ask this again",
    "Corrupt inifile. Do you whant to recreate it?",
    "Error in reading inifile",
    "Precent simulation",
}, "Year"};

// Chosen when the upper-cased name is "SVENSKA", so "svenska" and "Svenska" both lead here.
const StartupSet kSwedishStartup{{
    "\\Svenska.cod",
    "Ingen strängdata!",
    "Kan inte hitta filen ",
    " som innehåller textsträngarna för QN7",
    "Välj installationsspråk",
    "Ok",
    "Avbryt",
    "Välj bibliotek där filer med språkinformationen finns för QN7 (*.cod)",
    "Ändra",
    "Språkfiler (*.cod)|*.cod|Alla filer (*.*)|*.*",
    "Välkommen till QN7",
    "Detta är inte den aktuella katalogen! Vill du att den ska vara standardkatalog för QN7?",
    "Ny programkatalog",
    "Välj bibliotek där filer finns ",
    "Använd detta som standardplats",
    "Avsluta programmet",
    "Standardplats för filer",
    "Saknad fil för",
    "Alla filer (*.*)|*.*",
    "Lista på filer ",
    "Hoppa över sökningen. Kör QN7 utan denna fil.",
    "Beskrivning",
    "Klimatfiler (*.clm)|*.clm|Gamla klimatfiler (*.klm)|*.klm|Alla filer (*.*)|*.*",
    "Klimatfiler",
    "Klimatfil nummer ",
    "Tom referens för text!",
    "Textreferens",
    "Systemet har samma tecken för decimaltecken och för tusentalsavgränsare! "
    "QN7 fungerar inte med denna inställning. Vill du ändra?",
    "Teckeninställningar",
    "Vill du starta QN7 i bibliotek",
    "Nej (Ändra det)",
    "Ja",
    "Basbibliotek för QN7",
    "Ändra till standardbiblioteket",
    "Bläddra",
    "Detta ska vara standardbiblioteket för QN7",
    "Ok",
    "Avsluta QN7",
    "Enhet",
    "Bibliotek",
    "Felaktigt bibliotek!",
    "Det är osäkert var rätt program information är lagrad",
    "Välj!",
    "Använd standard-Ini-filen lagrad i",
    "daterad",
    "Använd Ini-filen lagrad i",
    "Programversion",
    "Använd Ini-filen lagrad i",
    "Och gör detta till standard",
    "Fråga ej detta mer",
    "Inställningsfilen är skadad. Vill du skapa om den?",
    "Fel vid läsning av inställningsfilen",
    "Senaste simulering",
}, "år"};

// Chosen when the upper-cased name is "EESTI".
const StartupSet kEstonianStartup{{
    "\\Eesti.cod",
    "Ei ole tekstiandmeid!",
    "Ei leia faili",
    " mis sisaldab QN7 tekstistringe",
    "Vali installeerimiskeel",
    "Ok",
    "Loobu",
    "Vali kaust, kus asuvad QN7 keeleteabega failid (*.cod)",
    "Muuda",
    "Keelefailid (*.cod)|*.cod|Kõik failid (*.*)|*.*",
    "Tere tulemast QN7-sse",
    "See ei ole praegune kaust! Kas soovid, et see oleks QN7 vaikekaust?",
    "Uus programmikaust",
    "Vali kaust, kus failid asuvad ",
    "Kasuta seda vaikekaustana",
    "Lõpeta programm",
    "Failide vaikeasukoht",
    "Puudub fail:",
    "Kõik failid (*.*)|*.*",
    "Loetletud failid ",
    "Jäta otsing vahele. Käivita QN7 ilma failita.",
    "Kirjeldus",
    "Kliimafailid (*.clm)|*.clm|Vanad kliimafailid (*.klm)|*.klm|Kõik failid (*.*)|*.*",
    "Kliimafailid",
    "Kliimafaili number ",
    "Teksti viide on tühi!",
    "Teksti viide",
    "Süsteemis on kümnendmärk ja tuhandeliste eraldaja sama märk! "
    "QN7 ei tööta selle seadistusega. Kas soovid seda muuta?",
    "Märkide seaded",
    "Kas soovid käivitada QN7 asukohas",
    "Ei (muuda)",
    "Ok",
    "QN7 juurkaust",
    "Vaheta vaikekaustale",
    "Sirvi",
    "Tee see QN7 vaikeasukohaks",
    "Ok",
    "Lõpeta QN7",
    "Ketas",
    "Kaust",
    "Vale kaust!",
    "Pole kindel, kuhu õige programmiteave on salvestatud",
    "Vali!",
    "Kasuta standardset Ini-faili asukohas",
    "kuupäevaga",
    "Kasuta Ini-faili asukohas",
    "Programmi versioon",
    "Kasuta Ini-faili asukohas",
    "Ja määra see standardiks",
    "Ära enam küsi",
    "Ini-fail on rikutud. Kas soovid selle uuesti luua?",
    "Viga Ini-faili lugemisel",
    "Viimane simulatsioon",
}, "Aasta"};

// A number the language file does not supply shows as, for instance, "<12>" instead of an empty
// text.
std::string Placeholder(int n) { return "<" + std::to_string(n) + ">"; }

void ReplaceAllInPlace(std::string& s, std::string_view find, std::string_view with) {
  // An empty search string matches at every position, so the loop below would never end.
  if (find.empty()) return;
  std::size_t pos = 0;
  while ((pos = s.find(find, pos)) != std::string::npos) {
    s.replace(pos, find.size(), with);
    // Stepping over the inserted text keeps a replacement that itself contains the search string
    // from being replaced again without end.
    pos += with.size();
  }
}

// The number before the first TAB of a language-file line: blanks around it, an optional sign,
// digits and a fraction with "." or ",", rounded to the nearest whole number (ties to even).
bool ParseLineNumber(std::string_view text, Long& out) {
  std::size_t a = text.find_first_not_of(' ');
  std::size_t b = text.find_last_not_of(' ');
  // Nothing but blanks before the TAB is not a number. ReadLine then reports failure, so a line
  // that starts with a TAB ends the load.
  if (a == std::string_view::npos) return false;
  std::string s(text.substr(a, b - a + 1));
  std::replace(s.begin(), s.end(), ',', '.');
  std::size_t start = (s[0] == '+' || s[0] == '-') ? 1 : 0;
  if (start == s.size()) return false;
  // Digits and points are checked by hand because from_chars would also take forms such as "1e5"
  // or "inf".
  for (std::size_t i = start; i < s.size(); ++i)
    if (!(std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.')) return false;
  if (std::count(s.begin(), s.end(), '.') > 1 || s.find_first_of("0123456789") == std::string::npos) return false;
  double value = 0;
  // from_chars accepts a leading minus but not a plus, so the plus is stepped over. " +12,6 "
  // becomes "+12.6", is read from the "1" and gives 13.
  const char* first = s.data() + (s[0] == '+' ? 1 : 0);
  auto [end, ec] = std::from_chars(first, s.data() + s.size(), value);
  // The whole text must be used up; a number with something left behind it is refused.
  if (ec != std::errc() || end != s.data() + s.size()) return false;
  try {
    out = CLng(value);
  } catch (const RuntimeError&) {
    return false;
  }
  return true;
}

// Leading-number reading, rounded to a whole number; false when it overflows.
bool LeadingWholeNumber(std::string_view text, Long& out) {
  try {
    out = CLng(Val(text));
  } catch (const RuntimeError&) {
    return false;
  }
  return true;
}

// A typed number as the number input reads it: decimal comma or point, the leading number.
bool NumValueWhole(std::string text, Long& out) {
  std::replace(text.begin(), text.end(), ',', '.');
  return LeadingWholeNumber(text, out);
}

// The first character is decoded as UTF-8 rather than taken as a byte, so "ÅRLIG" becomes "Årlig"
// although its first letter takes two bytes.
std::string FirstUpperRestLower(const std::string& s) {
  if (s.empty()) return s;
  std::size_t pos = 0;
  const char32_t first = Utf8Next(s, pos);
  std::string out;
  Utf8Append(out, UpperChar(first));
  out += LCase(std::string_view(s).substr(pos));
  return out;
}

// "#(CrLf)#" in s becomes a line break; the new characters take the marker's depth.
void ReplaceLineBreakMarkers(std::string& s, std::vector<std::uint8_t>& depth) {
  static constexpr std::string_view kMarker = "#(CrLf)#";
  std::size_t pos = 0;
  while ((pos = s.find(kMarker, pos)) != std::string::npos) {
    // depth holds one entry for each byte of s, and both must stay the same length. The marker is
    // 8 bytes and the break 2, so 8 entries go out and 2 come in, carrying the depth of the
    // marker's first byte.
    const std::uint8_t d = depth[pos];
    s.replace(pos, kMarker.size(), "\r\n");
    depth.erase(depth.begin() + static_cast<std::ptrdiff_t>(pos),
                depth.begin() + static_cast<std::ptrdiff_t>(pos + kMarker.size()));
    depth.insert(depth.begin() + static_cast<std::ptrdiff_t>(pos), 2, d);
    pos += 2;
  }
}

// Shared by every language object, so that a new object never repeats the stamp of an old one.
std::atomic<std::uint64_t> textsStamp{1};

// The atomic add gives each change its own value. Relaxed order is enough for the counter itself,
// but it does not order the writes to the texts between threads.
void TextsChanged() { textsStamp.fetch_add(1, std::memory_order_relaxed); }

}  // namespace

std::uint64_t LanguageTextsStamp() { return textsStamp.load(std::memory_order_relaxed); }

// The table has 10001 slots, for -1 to 9999, and text n lies at index n + 1. All start empty; the
// placeholders come with the first load.
Language::Language() : texts_(static_cast<std::size_t>(kLastText - kFirstText + 1)) { TextsChanged(); }

Language::~Language() {
  // Only a binding to this object is undone. When another Language has been bound since, its
  // binding must survive the end of this one.
  if (customNamesExist() && customNames().BoundLanguage() == this) customNames().BindLanguage(nullptr, nullptr);
}

Integer Language::CurrentNumericalPresentation() const {
  // Parent is read at each lookup and not copied, so a change in the settings object takes effect
  // at once. It must therefore outlive its use here.
  return Parent ? Parent->NumericalPresentation : Detached.NumericalPresentation;
}

const std::string& Language::CurrencySign() const { return Parent ? Parent->SCURRENCY : Detached.SCURRENCY; }

std::string Language::LanguageFolder() const {
  // Each missing link, be it the parent, its address table, the entry function or the entry's
  // folder, falls through to Detached.LanguageDir. An empty result makes SetLanguage use the
  // current directory.
  if (Parent && Parent->HasAdress()) {
    const SettingsLinks& links = settingsLinks();
    if (links.AdressEntry) {
      const AdressEntryRef entry = links.AdressEntry(*Parent, "Language");
      if (entry.Dir) return *entry.Dir;
    }
  }
  return Detached.LanguageDir;
}

// ---- Lookups ---------------------------------------------------------------------------------

std::string Language::Lookup(Integer n, bool withUserNames) const {
  // Number mode comes before every other rule, so negative and out-of-range numbers also show as
  // "|n|".
  if (CurrentNumericalPresentation() == 1 || ShowTextNumbers() != 0) return "|" + std::to_string(n) + "|";
  const std::string& currency = CurrencySign();
  std::string text;
  // The unnamed-project text is taken straight from the table, so a custom name for 222 has no
  // effect.
  if (n == kUnnamedProjectText) {
    text = Slot(n);
  } else if (n == -4) {
    // Numbers -4 to -7 are computed entries with no slot behind them. With the currency sign "kr",
    // -5 gives "kr", -6 gives "kr/kWh" and -7 gives "kr/".
    text = Slot(kYearSmallText);
  } else if (n == -5) {
    text = currency;
  } else if (n == -6) {
    text = currency + "/kWh";
  } else if (n == -7) {
    text = currency + "/";
  } else if (n < 0) {
    // This also covers -1. That slot exists and a file can fill it, but only StoredText or an
    // inline reference reaches its content.
    text = "No string data!";
  } else if (n > kLastText) {
    text.clear();
  } else {
    bool named = false;
    if (withUserNames && customNamesExist() && customNames().UseThis) {
      std::string answer = customNames().Benämning(n, Slot(n));
      // "<>" is the answer that means no custom name applies, and the stored text is used instead.
      // An empty answer is a valid name and is shown as empty.
      if (answer != "<>") {
        text = std::move(answer);
        named = true;
      }
    }
    // Number 9999 holds the file's version, so without a custom name it reads as empty here;
    // StoredText gives the raw value.
    if (!named) text = n < kVersionText ? Slot(n) : std::string();
  }
  // Runs last, so the marker also works inside a custom name.
  if (text.find("##currency##") != std::string::npos) ReplaceAllInPlace(text, "##currency##", currency);
  return text;
}

std::string Language::Strings(Integer n, Integer) const { return Lookup(n, true); }

std::string Language::PlainStrings(Integer n) const { return Lookup(n, false); }

void Language::SetStrings(Integer n, std::string text, Integer) {
  // Slot does no range check of its own, so the number must be tested before it is used as an
  // index.
  if (n < kFirstText || n > kLastText) Raise(Err::SubscriptOutOfRange);
  // Storing an identical text leaves the stamp alone, so nothing that depends on it is marked as
  // out of date.
  if (Slot(n) == text) return;
  Slot(n) = std::move(text);
  TextsChanged();
}

const std::string& Language::StoredText(int n) const {
  if (n < kFirstText || n > kLastText) Raise(Err::SubscriptOutOfRange);
  return Slot(n);
}

std::string Language::LStrings(Integer n, Integer) const {
  if (n < kFirstStartupText || n > kLastStartupText) Raise(Err::SubscriptOutOfRange);
  const std::string& text = startup_[static_cast<std::size_t>(n - kFirstStartupText)];
  // Start-up texts are offered to the custom names under their own number n, the same numbers
  // Lookup uses for the main table. Number mode and the currency marker play no part here.
  if (customNamesExist() && customNames().UseThis) {
    std::string answer = customNames().Benämning(n, text);
    if (answer != "<>") return answer;
  }
  return text;
}

// ---- Start-up texts --------------------------------------------------------------------------

bool Language::SetInitLanguage(const std::string& languageName) {
  // The stamp rises even when the same language is chosen again.
  TextsChanged();
  const std::string upper = UCase(languageName);
  const StartupSet& set = upper == "SVENSKA" ? kSwedishStartup : upper == "EESTI" ? kEstonianStartup : kEnglishStartup;
  // Only start-up texts 0 to 52 are written, at index n + 1. Text -1 and texts 53 to 100 pass the
  // range check of LStrings but stay empty.
  for (int n = 0; n < kStartupRows; ++n) startup_[static_cast<std::size_t>(n - kFirstStartupText)] = set.rows[n];
  // Sets this object's year word only; the shared YearWord() changes when a language file is
  // loaded.
  SYearStr = set.yearWord;
  return true;
}

std::string HostLanguageName() {
  const HostLocale host = CurrentHostLocale();
  // The default applies only when name and code are both empty. A locale with a code but no name
  // gives an empty string.
  if (host.languageName.empty() && host.languageCode.empty()) return "Svenska";
  return host.languageName;
}

void Language::Initialize(const std::string& languageName) {
  std::string system = HostLanguageName();
  // Cuts at an embedded NUL, then drops a region in brackets: "English (United States)" becomes
  // "English".
  if (const std::size_t nul = system.find('\0'); nul != std::string::npos) system.resize(nul);
  if (const std::size_t paren = system.find(" ("); paren != std::string::npos) system.resize(paren);
  DefinedLanguage = system;
  // The start-up texts follow the argument, not the system name just stored, so the two may
  // differ.
  SetInitLanguage(languageName);
}

// ---- Loading ---------------------------------------------------------------------------------

bool Language::ReadLine(const std::string& line) {
  const std::size_t tab = line.find('\t');
  if (tab == std::string::npos) return true;  // comments and empty lines
  Long n = 0;
  // false ends the whole load, not just this line; the lines already stored stay.
  if (!ParseLineNumber(std::string_view(line).substr(0, tab), n)) return false;
  if (n < kFirstText) return false;
  // Text 0 and numbers above 9999 are skipped without ending the load, so text 0 keeps its
  // placeholder.
  if (n == 0 || n > kLastText) return true;

  std::string text = line.substr(tab + 1);
  // Everything after a second TAB is dropped.
  if (const std::size_t second = text.find('\t'); second != std::string::npos) text.resize(second);

  // One inline reference "*<n>*", "*<<n>*" (lower case) or "*<>n>*" (first letter capital).
  const std::size_t p = text.find("*<");
  // Both searches take the first match in the whole text, so a ">*" that stands before the "*<"
  // gives q < start and ends the load.
  const std::size_t q = text.find(">*");
  if (p != std::string::npos && q != std::string::npos) {
    enum class Kind { Plain, Lower, Capitalised };
    const Kind kind = text.find("*<<") != std::string::npos   ? Kind::Lower
                      : text.find("*<>") != std::string::npos ? Kind::Capitalised
                                                              : Kind::Plain;
    // The extra sign of the two case forms is skipped. In "Per *<<12>*" p is 4, start is 7 and q
    // is 9, so "12" is read. In "*<>*" start is 3 but q is 2, which fails.
    const std::size_t start = p + 2 + (kind == Kind::Plain ? 0 : 1);
    if (q < start) return false;
    Long m = 0;
    if (!LeadingWholeNumber(std::string_view(text).substr(start, q - start), m)) return false;
    if (m < kFirstText || m > kLastText) return false;
    // Taken from the table as it is now: a text read earlier in the file is inserted, while one
    // further down still gives its placeholder or older content.
    std::string inserted = Slot(m);
    if (kind == Kind::Lower) inserted = LCase(inserted);
    if (kind == Kind::Capitalised) inserted = FirstUpperRestLower(inserted);
    text = text.substr(0, p) + inserted + text.substr(q + 2);
  }

  if (n == kVersionText) {
    Long version = 0;
    if (!NumValueWhole(text, version)) return false;
    Version = version;
  }
  Slot(n) = std::move(text);
  // A high-water mark: a load never lowers it, apart from an empty file, which sets it to 0.
  NrOfStrings = std::max(NrOfStrings, n);
  return true;
}

bool Language::ExpandText(int k) {
  std::string s = Slot(k);
  // One nesting depth per byte of s: 0 for the text's own bytes, one more than the reference for
  // bytes that came in through it. This is how a reference knows how deep it sits after several
  // replacements.
  std::vector<std::uint8_t> depth(s.size(), 0);
  ReplaceLineBreakMarkers(s, depth);
  std::size_t from = 0;
  bool inRange = true;
  while (s.size() <= kMaxExpandedLength) {
    const std::size_t p = s.find("#(", from);
    if (p == std::string::npos) break;
    const std::size_t q = s.find(")#", p + 2);
    if (q == std::string::npos) break;
    const std::uint8_t d = depth[p];
    if (d >= kMaxReferenceDepth) {  // a reference inside references too deep: left as it is
      // Moves past this "#(" only, so later references at a lower depth are still expanded.
      from = p + 1;
      continue;
    }
    Long m = 0;
    if (!LeadingWholeNumber(std::string_view(s).substr(p + 2, q - p - 2), m) || m < kFirstText || m > kLastText) {
      // The result so far is still stored below, but false makes ExpandReferences stop, and the
      // texts with higher numbers stay unexpanded.
      inRange = false;
      break;
    }
    // In "A #(4)# B" p is 2 and q is 5, so 5 bytes are replaced by text 4. Slot(k) is not written
    // until the end, so a text that refers to itself inserts its original form each time, until
    // the depth limit.
    std::string inserted = Slot(m);
    std::vector<std::uint8_t> insertedDepth(inserted.size(), static_cast<std::uint8_t>(d + 1));
    ReplaceLineBreakMarkers(inserted, insertedDepth);
    const auto first = depth.begin() + static_cast<std::ptrdiff_t>(p);
    depth.erase(first, depth.begin() + static_cast<std::ptrdiff_t>(q + 2));
    depth.insert(depth.begin() + static_cast<std::ptrdiff_t>(p), insertedDepth.begin(), insertedDepth.end());
    s.replace(p, q + 2 - p, inserted);
    // A reference at the very start is replaced alone; what follows stays as it is.
    if (p == 0) break;
    // Goes back to just before the inserted text, so that references inside it are found and
    // expanded too.
    from = p - 1;
  }
  Slot(k) = std::move(s);
  return inRange;
}

void Language::ExpandReferences() {
  // Goes upwards, so a reference to a lower number inserts a text already expanded, while one to a
  // higher number inserts the raw text and expands it in place.
  for (int k = 0; k < kVersionText; ++k) {
    if (Slot(k).empty()) continue;
    if (!ExpandText(k)) return;
  }
}

namespace {

// The texts as the last few reads of a language file left them, read and then expanded, by the
// file's bytes and the texts, version and count the read started from (a file need not hold
// every text, and a line takes in texts read before it): every start of the program reads the
// same file over the same texts. A read that stops part-way is never kept.
struct KeptLanguageRead {
  std::string bytes;
  std::vector<std::string> before;
  Long versionBefore = 0, countBefore = 0;
  std::vector<std::string> read, expanded;
  Long version = 0, count = 0;
};

KeptReads<KeptLanguageRead>& keptLanguageReads() {
  static KeptReads<KeptLanguageRead> kept;
  return kept;
}

// The file's bytes; none when it cannot be read.
std::optional<std::string> FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(bytes).str();
}

}  // namespace

Long Language::SetLanguage(std::string& fileName) {
  TextsChanged();
  // Done before the file is looked for, so a load that returns 0 leaves placeholders rather than
  // the previous language.
  for (int n = 0; n <= kLastResetText; ++n) Slot(n) = Placeholder(n);

  // Taken from the requested name, so it stays the same when another file of the folder is loaded
  // in its place.
  LanguageName = fileName;
  ReplaceAllInPlace(LanguageName, ".cod", "");

  std::string folderText = LanguageFolder();
  if (folderText.empty()) folderText = CurDir();
  const std::filesystem::path folder = ResolvePathNoCase(ToNativePath(folderText));

  std::filesystem::path file = FindFileNoCase(folder, fileName);
  if (file.empty()) {
    // The first language file of the folder, in the order a folder listing gives.
    std::string first;
    std::error_code ec;
    // The error code overloads do not throw: a folder that is missing or unreadable ends the loop,
    // first stays empty and the load returns 0.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code typeError;
      if (!it->is_regular_file(typeError)) continue;
      const std::string name = it->path().filename().string();
      if (!MatchesPatternNoCase(name, "*.cod")) continue;
      if (first.empty() || CompareNamesNoCase(name, first) < 0) first = name;
    }
    if (first.empty()) return 0;
    fileName = first;
    file = folder / first;
  }

  const std::optional<std::string> bytes = FileBytes(file);
  // An empty or unreadable file is never kept; it takes the ordinary path below, which tells the
  // two cases apart.
  const bool keepable = bytes.has_value() && !bytes->empty();
  const std::shared_ptr<const KeptLanguageRead> kept =
      keepable ? keptLanguageReads().Find([&](const KeptLanguageRead& k) {
                   // The cheap comparisons come first. All four must match, since texts above
                   // 8000, the version and the count carry over from earlier loads and shape the
                   // result.
                   return k.versionBefore == Version && k.countBefore == NrOfStrings && k.bytes == *bytes &&
                          k.before == texts_;
                 })
               : nullptr;
  auto made = std::make_shared<KeptLanguageRead>();
  if (kept) {
    try {
      FreeFile();  // the read would have needed a file number
    } catch (const RuntimeError&) {
      return 0;
    }
    // The unexpanded texts go in first, because the custom names and the year word below need
    // them; the expanded ones follow after that.
    texts_ = kept->read;
    Version = kept->version;
    NrOfStrings = kept->count;
  } else {
    if (keepable) {
      // Copied after the placeholders are set and before the first line is read, the same moment
      // at which the search above compares.
      made->before = texts_;
      made->versionBefore = Version;
      made->countBefore = NrOfStrings;
    }
    int fileNumber = 0;
    try {
      fileNumber = FreeFile();
      Open(file.string(), OpenMode::Input, fileNumber);
    } catch (const RuntimeError&) {
      return 0;
    }

    // An empty file counts as opened and returns 2, but the custom names and the year words are
    // left as they were.
    if (Eof(fileNumber)) {
      NrOfStrings = 0;
      Close(fileNumber);
      return 2;
    }

    bool complete = true;
    try {
      while (!Eof(fileNumber)) {
        if (!ReadLine(LineInput(fileNumber))) {
          complete = false;
          break;
        }
      }
    } catch (...) {
      // The file number must be given back before the error travels on.
      Close(fileNumber);
      throw;
    }
    Close(fileNumber);
    // After a line that cannot be processed, the texts read so far stay in place, without new
    // custom names, year word or expansion.
    if (!complete) return 2;
    if (keepable) {
      made->read = texts_;
      made->version = Version;
      made->count = NrOfStrings;
    }
  }

  // The user's names take their standard names from the texts as read, before expansion. A
  // names file that cannot be read must not stop the language from loading: the defaults stay
  // and the user is told.
  try {
    customNames().SetData(this, PlainTexts());
  } catch (const RuntimeError& e) {
    const bool swedish = UCase(LanguageName) == "SVENSKA" || UCase(DefinedLanguage) == "SVENSKA";
    MsgBox(std::string(swedish ? "Filen med egna benämningar kunde inte läsas och används inte:"
                               : "The file of custom names could not be read and is not used:") +
               "\n" + BenämningarClass::NamesFilePath().string() + "\n" + e.Description(),
           vbExclamation);
  }

  // Read before expansion, so a "#(n)#" in text 736 would stay in the year word. A file without
  // that text gives "<736>".
  SYearStr = Slot(kYearText);
  YearWord() = SYearStr;

  if (kept) {
    texts_ = kept->expanded;
    return 2;
  }
  ExpandReferences();
  // Kept only when the file still holds the bytes it was read from.
  if (keepable && FileBytes(file) == bytes) {
    made->bytes = *bytes;
    made->expanded = texts_;
    keptLanguageReads().Keep(std::move(made));
  }
  return 2;
}

// ---- Settings file ---------------------------------------------------------------------------

Integer Language::filing(int fileNumber, Integer direction, std::string& description) {
  Integer status = FileNamedValue(fileNumber, description, direction, "String", "ProgramSettings:");
  // The second line is read or written only after the first succeeded; any other status is
  // returned at once and DefinedLanguage stays untouched.
  if (status == 1) status = FileNamedValue(fileNumber, DefinedLanguage, direction, "String", "DefinedLanguage:");
  return status;
}

}  // namespace qn7
