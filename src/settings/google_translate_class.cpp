/*
 * Translates a text through a web service, remembers the results, and fills a table of languages
 * with codes and character sets. Translate_Google settles the two language codes, asks the cache,
 * and on a miss builds the address with RequestUrl, fetches the answer and cuts the first segment
 * out of it. The cache is a grid with one column per language; SetCacheLanguages lays out the
 * columns and empties it. SetAllLanguage and SetAllCharSet share the same rows and counter, so the
 * later call writes over the earlier one. Host and timeout are read from the registry for each
 * request.
 */
#include "settings/google_translate_class.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string_view>

#include "common/registry_helpers.h"
#include "runtime/codepage.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "platform/http.h"

namespace qn7 {

namespace {

// A row of kLanguages, kept as pointers to literals so that the table is constexpr. The array's
// length must match its rows: a row too many does not compile, a row too few leaves null pointers,
// from which no std::string may be made.
struct ServiceLanguage {
  const char* code;
  const char* name;
};

// The service's languages, names as the service gives them (blanks included).
constexpr std::array<ServiceLanguage, 149> kLanguages{{
    {"af", "Afrikaans"},
    {"ak", "Akan"},
    {"sq", "Albanian"},
    {"am", "Amharic"},
    {"ar", "Arabic"},
    {"hy", "Armenian"},
    {"az", "Azerbaijani"},
    {"eu", "Basque"},
    {"be", "Belarusian"},
    {"bem", "Bemba"},
    {"bn", "Bengali"},
    {"bh", "Bihari"},
    {"xx-bork", "Bork, bork, bork!"},
    {"bs", "Bosnian"},
    {"br", "Breton"},
    {"bg", "Bulgarian"},
    {"km", "Cambodian"},
    {"ca", "Catalan"},
    {"chr", "Cherokee"},
    {"ny", "Chichewa"},
    {"zh-CN", "Chinese  Simplified "},
    {"zh-TW", "Chinese  Traditional "},
    {"co", "Corsican"},
    {"hr", "Croatian"},
    {"cs", "Czech"},
    {"da", "Danish"},
    {"nl", "Dutch"},
    {"xx-elmer", "Elmer Fudd"},
    {"en", "English"},
    {"eo", "Esperanto"},
    {"et", "Estonian"},
    {"ee", "Ewe"},
    {"fo", "Faroese"},
    {"tl", "Filipino"},
    {"fi", "Finnish"},
    {"fr", "French"},
    {"fy", "Frisian"},
    {"gaa", "Ga"},
    {"gl", "Galician"},
    {"ka", "Georgian"},
    {"de", "German"},
    {"el", "Greek"},
    {"gn", "Guarani"},
    {"gu", "Gujarati"},
    {"xx-hacker", "Hacker"},
    {"ht", "Haitian Creole"},
    {"ha", "Hausa"},
    {"haw", "Hawaiian"},
    {"iw", "Hebrew"},
    {"hi", "Hindi"},
    {"hu", "Hungarian"},
    {"is", "Icelandic"},
    {"ig", "Igbo"},
    {"id", "Indonesian"},
    {"ia", "Interlingua"},
    {"ga", "Irish"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"jw", "Javanese"},
    {"kn", "Kannada"},
    {"kk", "Kazakh"},
    {"rw", "Kinyarwanda"},
    {"rn", "Kirundi"},
    {"xx-klingon", "Klingon"},
    {"kg", "Kongo"},
    {"ko", "Korean"},
    {"kri", "Krio  Sierra Leone "},
    {"ku", "Kurdish"},
    {"ckb", "Kurdish  Soranî "},
    {"ky", "Kyrgyz"},
    {"lo", "Laothian"},
    {"la", "Latin"},
    {"lv", "Latvian"},
    {"ln", "Lingala"},
    {"lt", "Lithuanian"},
    {"loz", "Lozi"},
    {"lg", "Luganda"},
    {"ach", "Luo"},
    {"mk", "Macedonian"},
    {"mg", "Malagasy"},
    {"ms", "Malay"},
    {"ml", "Malayalam"},
    {"mt", "Maltese"},
    {"mi", "Maori"},
    {"mr", "Marathi"},
    {"mfe", "Mauritian Creole"},
    {"mo", "Moldavian"},
    {"mn", "Mongolian"},
    {"sr-ME", "Montenegrin"},
    {"ne", "Nepali"},
    {"pcm", "Nigerian Pidgin"},
    {"nso", "Northern Sotho"},
    {"no", "Norwegian"},
    {"nn", "Norwegian  Nynorsk "},
    {"oc", "Occitan"},
    {"or", "Oriya"},
    {"om", "Oromo"},
    {"ps", "Pashto"},
    {"fa", "Persian"},
    {"xx-pirate", "Pirate"},
    {"pl", "Polish"},
    {"pt-BR", "Portuguese  Brazil "},
    {"pt-PT", "Portuguese  Portugal "},
    {"pa", "Punjabi"},
    {"qu", "Quechua"},
    {"ro", "Romanian"},
    {"rm", "Romansh"},
    {"nyn", "Runyakitara"},
    {"ru", "Russian"},
    {"gd", "Scots Gaelic"},
    {"sr", "Serbian"},
    {"sh", "Serbo-Croatian"},
    {"st", "Sesotho"},
    {"tn", "Setswana"},
    {"crs", "Seychellois Creole"},
    {"sn", "Shona"},
    {"sd", "Sindhi"},
    {"si", "Sinhalese"},
    {"sk", "Slovak"},
    {"sl", "Slovenian"},
    {"so", "Somali"},
    {"es", "Spanish"},
    {"es-419", "Spanish  Latin American "},
    {"su", "Sundanese"},
    {"sw", "Swahili"},
    {"sv", "Swedish"},
    {"tg", "Tajik"},
    {"ta", "Tamil"},
    {"tt", "Tatar"},
    {"te", "Telugu"},
    {"th", "Thai"},
    {"ti", "Tigrinya"},
    {"to", "Tonga"},
    {"lua", "Tshiluba"},
    {"tum", "Tumbuka"},
    {"tr", "Turkish"},
    {"tk", "Turkmen"},
    {"tw", "Twi"},
    {"ug", "Uighur"},
    {"uk", "Ukrainian"},
    {"ur", "Urdu"},
    {"uz", "Uzbek"},
    {"vi", "Vietnamese"},
    {"cy", "Welsh"},
    {"wo", "Wolof"},
    {"xh", "Xhosa"},
    {"yi", "Yiddish"},
    {"yo", "Yoruba"},
    {"zu", "Zulu"},
}};

struct CharSetRow {
  const char* name;
  // Not always a language code ("sr latin", "Eskimo languages"). Names are no key either, since
  // Serbian has two rows.
  const char* code;
  // May hold several names separated by commas, or end in asterisks; the text is passed on as it
  // stands and not split.
  const char* iso;
  // Empty when the row names no separate set; SetOneCharSet then uses the iso text.
  const char* windows;
};

// The length must equal the number of rows here too, since SetAllCharSet makes strings of all four
// pointers in each row.
constexpr std::array<CharSetRow, 47> kCharSets{{
    {"Afrikaans", "af", "iso-8859-1", "windows-1252"},
    {"Albanian", "sq", "iso-8859-1", "windows-1252"},
    {"Arabic", "ar", "iso-8859-6", ""},
    {"Basque", "eu", "iso-8859-1", "windows-1252"},
    {"Bulgarian", "bg", "iso-8859-5", ""},
    {"Byelorussian", "be", "iso-8859-5", ""},
    {"Catalan", "ca", "iso-8859-1", "windows-1252"},
    {"Croatian", "hr", "iso-8859-2", "windows-1250"},
    {"Czech", "cs", "iso-8859-2", ""},
    {"Danish", "da", "iso-8859-1", "windows-1252"},
    {"Dutch", "nl", "iso-8859-1", "windows-1252"},
    {"English", "en", "iso-8859-1", "windows-1252"},
    {"Esperanto", "eo", "iso-8859-3*", ""},
    {"Estonian", "et", "iso-8859-15", ""},
    {"Faroese", "fo", "iso-8859-1", "windows-1252"},
    {"Finnish", "fi", "iso-8859-1", "windows-1252"},
    {"French", "fr", "iso-8859-1", "windows-1252"},
    {"Galician", "gl", "iso-8859-1", "windows-1252"},
    {"German", "de", "iso-8859-1", "windows-1252"},
    {"Greek", "el", "iso-8859-7", ""},
    {"Hebrew", "iw", "iso-8859-8", ""},
    {"Hungarian", "hu", "iso-8859-2", ""},
    {"Icelandic", "is", "iso-8859-1", "windows-1252"},
    {"Inuit", "Eskimo languages", "iso-8859-10*", ""},
    {"Irish", "ga", "iso-8859-1", "windows-1252"},
    {"Italian", "it", "iso-8859-1", "windows-1252"},
    {"Japanese", "ja", "shift_jis, iso-2022-jp, euc-jp", ""},
    {"Korean", "ko", "euc-kr", ""},
    {"Lapp", "Lapp", "iso-8859-10", ""},
    {"Latvian", "lv", "iso-8859-13, windows-1257", ""},
    {"Lithuanian", "lt", "iso-8859-13, windows-1257", ""},
    {"Macedonian", "mk", "iso-8859-5", "windows-1251"},
    {"Maltese", "mt", "iso-8859-3*", ""},
    {"Norwegian", "no", "iso-8859-1", "windows-1252"},
    {"Polish", "pl", "iso-8859-2", ""},
    {"Portuguese", "pt", "iso-8859-1", "windows-1252"},
    {"Romanian", "ro", "iso-8859-2", ""},
    {"Russian", "ru", "koi8-r, iso-8859-5", ""},
    {"Scottish", "gd", "iso-8859-1", "windows-1252"},
    {"Serbian", "sr cyrillic", "windows-1251", "iso-8859-5***"},
    {"Serbian", "sr latin", "iso-8859-2", "windows-1250"},
    {"Slovak", "sk", "iso-8859-2", ""},
    {"Slovenian", "sl", "iso-8859-2", "windows-1250"},
    {"Spanish", "es", "iso-8859-1", "windows-1252"},
    {"Swedish", "sv", "iso-8859-1", "windows-1252"},
    {"Turkish", "tr", "iso-8859-9, windows-1254", ""},
    {"Ukrainian", "uk", "iso-8859-5  ", ""},
}};

// Ends at "sl=", so that RequestUrl can append the source language's code directly.
constexpr std::string_view kPath = "/translate_a/single?client=gtx&sl=";
// The service's answer opens with these characters right before the first segment of the
// translation.
constexpr std::string_view kOpening = "[[[\"";
constexpr long kDefaultTimeoutSeconds = 30;

std::string ServiceBase() {
  std::string host = GetRegString(HKEY_CURRENT_USER, kProgramRegKey, "TranslateHost");
  if (host.empty()) host = GoogleTranslate_Class::kDefaultHost;
  if (host.starts_with("http://") || host.starts_with("https://")) return host;
  return "https://" + host;
}

long TimeoutSeconds() {
  const Long seconds = GetRegDword(HKEY_CURRENT_USER, kProgramRegKey, "TranslateTimeout");
  // A setting of zero or below gives the default instead of reaching the request.
  return seconds > 0 ? seconds : kDefaultTimeoutSeconds;
}

// Language codes are letters, digits and "-"; anything else is escaped so that a code can never
// add to or end the query.
std::string QueryCode(const std::string& code) {
  std::string out;
  for (unsigned char c : code) {
    // c is an unsigned char because isalnum is undefined for negative values other than EOF, and
    // because HEX needs 0 to 255. An "&" becomes "%26".
    if (std::isalnum(c) || c == '-') {
      out += static_cast<char>(c);
    } else {
      out += '%' + GoogleTranslate_Class::HEX(static_cast<Integer>(c));
    }
  }
  return out;
}

}  // namespace

// ---- Tables ------------------------------------------------------------------------------------

void GoogleTranslate_Class::SetOneLanguage(std::string& code, std::string& name) {
  // Rows count from 1, so the counter is raised first and is then the index of the new row. The
  // check comes before the array is touched.
  ++count_;
  CheckSubscript(count_, 1, kMaxRows);
  LanguageRow& row = languages_[static_cast<std::size_t>(count_)];
  // Only the code and name are written; the character sets in the row stay as they are.
  row.code = code;
  row.name = name;
}

void GoogleTranslate_Class::SetAllLanguage() {
  // Filling starts again at row 1, so calling this twice does not add the languages twice.
  count_ = 0;
  for (const ServiceLanguage& l : kLanguages) {
    // SetOneLanguage takes non-const references, which a literal cannot bind to, hence the named
    // strings.
    std::string code = l.code;
    std::string name = l.name;
    SetOneLanguage(code, name);
  }
}

void GoogleTranslate_Class::SetOneCharSet(std::string& name, std::string& code, std::string& isoCharSet,
                                          std::string& windowsCharSet) {
  // This also changes the caller's variable. Arabic, with no Windows set in its row, gets
  // "iso-8859-6" in both places.
  if (windowsCharSet.empty()) windowsCharSet = isoCharSet;
  ++count_;
  CheckSubscript(count_, 1, kMaxRows);
  // Replaces the whole row. The row begins with the code and then the name, the reverse of the
  // parameters' order.
  languages_[static_cast<std::size_t>(count_)] = LanguageRow{code, name, isoCharSet, windowsCharSet};
}

void GoogleTranslate_Class::SetAllCharSet() {
  count_ = 0;
  for (const CharSetRow& r : kCharSets) {
    std::string name = r.name;
    std::string code = r.code;
    std::string iso = r.iso;
    // A fresh string for each row, since SetOneCharSet may write into it.
    std::string windows = r.windows;
    SetOneCharSet(name, code, iso, windows);
  }
}

const GoogleTranslate_Class::LanguageRow& GoogleTranslate_Class::LanguageAt(int row) const {
  // The check is against the table's capacity, not count_: a row after the last one filled is
  // accepted and gives whatever the array holds there.
  CheckSubscript(row, 1, kMaxRows);
  return languages_[static_cast<std::size_t>(row)];
}

// ---- Cache -------------------------------------------------------------------------------------

void GoogleTranslate_Class::SetCacheLanguages(const std::vector<std::string>& codes) {
  // Column 0 is an empty filler, so that the languages count from 1, where the loops of TryCash
  // and AddCash start.
  columns_.assign(1, std::string());
  columns_.insert(columns_.end(), codes.begin(), codes.end());
  // Each row has one cell per column, so rows made for the former columns would no longer fit the
  // new ones.
  rows_.clear();
}

// text is both the key and the result: it is replaced when found and left alone when the answer is
// false. Codes and texts are compared exactly, letter case included.
bool GoogleTranslate_Class::TryCash(std::string& text, const std::string& sourceLanguage,
                                    const std::string& targetLanguage) const {
  bool found = false;
  for (std::size_t i = 1; i < columns_.size(); ++i) {
    if (columns_[i] != sourceLanguage) continue;
    for (std::size_t j = 1; j < columns_.size(); ++j) {
      if (columns_[j] != targetLanguage) continue;
      for (const std::vector<std::string>& row : rows_) {
        if (row[i] == text) {
          text = row[j];
          found = true;
        }
      }
    }
  }
  return found;
}

// A language without a column matches nothing in these loops, so a translation from or into it is
// not remembered.
void GoogleTranslate_Class::AddCash(const std::string& sourceText, const std::string& sourceLanguage,
                                    const std::string& translated, const std::string& targetLanguage) {
  for (std::size_t i = 1; i < columns_.size(); ++i) {
    if (columns_[i] != sourceLanguage) continue;
    for (std::size_t j = 1; j < columns_.size(); ++j) {
      if (columns_[j] != targetLanguage) continue;
      for (const std::vector<std::string>& row : rows_)
        if (row[i] == sourceText) return;
      // The new row gets a cell for every column, empty but for the two filled here. TryCash
      // relies on this width when it reads cells i and j without a check.
      std::vector<std::string>& row = rows_.emplace_back(columns_.size());
      row[i] = sourceText;
      row[j] = translated;
    }
  }
}

// ---- Number helpers ----------------------------------------------------------------------------

// Up for a positive fraction, down for a negative number: -2.5 gives -3.
Long GoogleTranslate_Class::Ceil(double number) { return CLng(number >= 0 ? std::ceil(number) : std::floor(number)); }

// Cuts toward zero: -2.5 gives -2, where std::floor would give -3.
Long GoogleTranslate_Class::FLOOR(double number) { return CLng(std::trunc(number)); }

// Gives one hexadecimal digit for 0 to 15; any other value comes back as its decimal text, so
// callers must stay in that range.
std::string GoogleTranslate_Class::AHEX(Integer value) {
  if (value >= 10 && value <= 15) return std::string(1, static_cast<char>('A' + (value - 10)));
  return std::to_string(value);
}

// Gives two digits for 0 to 255, as a percent escape needs: 10 gives "0A", and 228 splits into 14
// and 4 and gives "E4".
std::string GoogleTranslate_Class::HEX(Integer value) {
  if (value < 16) return "0" + AHEX(value);
  return AHEX(static_cast<Integer>(value / 16)) + AHEX(static_cast<Integer>(value % 16));
}

std::string GoogleTranslate_Class::encodeURI(const std::string& text) {
  // The limit counts characters, not bytes, and is tested before any output is built.
  if (static_cast<Long>(Utf8Length(text)) > kMaxTextLength) Raise(Err::Overflow);
  std::string out;
  // Each character becomes three signs and takes at least one byte of the input, so this is always
  // enough.
  out.reserve(text.size() * 3);
  for (std::size_t pos = 0; pos < text.size();) {
    // Utf8Next moves pos on, which is why the loop has no step of its own. Every character is
    // escaped, plain letters too, by its code page 1252 byte: "Aä" gives "%41%E4". One without
    // such a byte is sent as "?", "%3F".
    const int code = UnicodeToCp1252(Utf8Next(text, pos));
    out += '%' + HEX(static_cast<Integer>(code < 0 ? '?' : code));
  }
  return out;
}

// ---- Translation -------------------------------------------------------------------------------

std::string GoogleTranslate_Class::RequestUrl(const std::string& text, const std::string& sourceLanguage,
                                              const std::string& targetLanguage) {
  // The codes pass through QueryCode and the text through encodeURI, so an "&" or "#" in them
  // cannot start a new parameter or end the query.
  return ServiceBase() + std::string(kPath) + QueryCode(sourceLanguage) + "&tl=" + QueryCode(targetLanguage) +
         "&dt=t&q=" + encodeURI(text);
}

std::string GoogleTranslate_Class::Translate_Google(const std::string& text, std::string& sourceLanguage,
                                                    std::string& targetLanguage) {
  // TryCash overwrites the text it is given, so it gets a copy; the original is still needed for
  // the request and for AddCash.
  std::string working = text;
  // A language set on the object wins over the argument and is written back to it, so the caller
  // sees the code that applies, even when the cache answers.
  if (!TargetLanguage.empty()) targetLanguage = TargetLanguage;
  if (!SourceLanguage.empty()) sourceLanguage = SourceLanguage;
  // The lookup uses the object's own language pair, not the arguments, and AddCash below stores
  // under the same pair. A hit returns without any request.
  if (TryCash(working, SourceLanguage, TargetLanguage)) return working;

  HttpRequest request;
  request.url = RequestUrl(text, sourceLanguage, targetLanguage);
  request.headers = {{"User-Agent", kUserAgent}};
  request.timeoutSeconds = TimeoutSeconds();
  // Nothing is caught here: an error thrown by the fetch goes to the caller, and the cache stays
  // as it was.
  const std::string answer = FetchText(request);

  // Only the first segment is kept; its escapes are not decoded.
  if (!answer.starts_with(kOpening))
    throw RuntimeError(static_cast<int>(Err::InvalidCall), "The translation service's answer holds no translation",
                       "GoogleTranslate_Class");
  // With the opening gone, the translation starts at 0 and the next quote ends it:
  // [[["Hej","Hello" becomes Hej","Hello" and gives Hej.
  const std::string rest = Replace(answer, kOpening, "");
  const std::size_t quote = rest.find('"');
  if (quote == std::string::npos)
    throw RuntimeError(static_cast<int>(Err::InvalidCall), "The translation service's answer holds no translation",
                       "GoogleTranslate_Class");
  std::string translated = rest.substr(0, quote);
  // Reached only after an answer that could be read, so a failure is not remembered and the next
  // call asks the service again.
  AddCash(text, SourceLanguage, translated, TargetLanguage);
  return translated;
}

}  // namespace qn7
