#pragma once
// A client of a web translation service: one GET per text, the answer cut down to the first
// segment of the translation. Beside it the service's language table, a table of character sets
// by language and an optional cache of translations in memory. No window of the program uses it.
//
// The service's host is a setting: the registry value "TranslateHost" of the program key (a host
// name, reached over https, or a whole base address "http://host:port"); without it the public
// service. "TranslateTimeout" limits a request, in seconds (30 when not set).
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class GoogleTranslate_Class {
 public:
  static constexpr int kMaxRows = 200;
  static constexpr Long kMaxTextLength = 32767;
  static constexpr const char* kDefaultHost = "translate.googleapis.com";
  static constexpr const char* kUserAgent = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)";

  struct LanguageRow {
    std::string code;
    std::string name;
    std::string isoCharSet;
    std::string windowsCharSet;
  };

  // The class's own languages: when set they replace the languages of every translation and are
  // the ones the cache is searched and filled under.
  std::string SourceLanguage;
  std::string TargetLanguage;

  // ---- Language and character-set tables (rows 1 to 200) ----------------------------------
  // A row after the last; error 9 beyond row 200, and every later addition fails too until a
  // SetAll starts the table again.
  void SetOneLanguage(std::string& code, std::string& name);
  // The service's 149 languages from row 1; fields they do not write keep what was there.
  void SetAllLanguage();
  // An empty Windows character set becomes the ISO one, also in the caller's variable.
  void SetOneCharSet(std::string& name, std::string& code, std::string& isoCharSet, std::string& windowsCharSet);
  // The 47 character-set rows from row 1.
  void SetAllCharSet();
  Integer LanguageCount() const { return count_; }
  // Rows 1 to 200; error 9 outside.
  const LanguageRow& LanguageAt(int row) const;

  // ---- Cache -----------------------------------------------------------------------------------
  // Empties the cache and gives it one column per language code.
  void SetCacheLanguages(const std::vector<std::string>& codes);
  // Stores a translation unless the source text is cached under the source language already.
  void AddCash(const std::string& sourceText, const std::string& sourceLanguage, const std::string& translated,
               const std::string& targetLanguage);
  // True when found; the text then holds the translation.
  bool TryCash(std::string& text, const std::string& sourceLanguage, const std::string& targetLanguage) const;
  Integer CachedPhrases() const { return static_cast<Integer>(rows_.size()); }

  // ---- Number helpers of the address encoding ----------------------------------------------
  static Long Ceil(double number);
  static Long FLOOR(double number);
  // One hexadecimal digit for 10..15, any other value as its decimal text.
  static std::string AHEX(Integer value);
  // Two upper-case hexadecimal digits for 0..255.
  static std::string HEX(Integer value);
  // Every character as "%" and the two digits of its Windows-1252 code ("?" for a character
  // the code page lacks). Error 6 for a text longer than 32767 characters.
  static std::string encodeURI(const std::string& text);

  // The translation of the text from the cache or the service. The class's own languages, when
  // set, replace the arguments (written back). An answer with an error status, or one that does
  // not open as a translation does, is an error for the caller and is not cached: HttpError for
  // no answer or an error status, error 5 for an answer that holds no translation.
  std::string Translate_Google(const std::string& text, std::string& sourceLanguage, std::string& targetLanguage);

  // The address of a translation request, as Translate_Google sends it.
  static std::string RequestUrl(const std::string& text, const std::string& sourceLanguage,
                                const std::string& targetLanguage);

 private:
  Integer count_ = 0;
  std::vector<LanguageRow> languages_ = std::vector<LanguageRow>(kMaxRows + 1);
  std::vector<std::string> columns_{""};           // column 0 unused
  std::vector<std::vector<std::string>> rows_;      // cached phrases, one cell per column
};

}  // namespace qn7
