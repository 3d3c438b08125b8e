// The web translation client: its address encoding and number helpers, its tables, its cache,
// and translations from a server on 127.0.0.1 (answers cut to the first segment; error statuses
// and answers that are no translation are errors and are not cached).
#include "settings/google_translate_class.h"

#include <gtest/gtest.h>

#include <string>

#include "common/registry_helpers.h"
#include "platform/http.h"
#include "support/error_number.h"
#include "support/local_http_server.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;
using test::LocalHttpServer;
using Translator = GoogleTranslate_Class;

// Letters are escaped too, not just the reserved characters. The UTF-8 text is first taken to
// Windows-1252, so the two bytes of å become the single code E5, and Ω, which has no code there,
// becomes a question mark, 3F.
TEST(GoogleTranslateHelpers, EveryCharacterIsEscapedByItsWindows1252Code) {
  struct Case {
    const char* text;
    const char* encoded;
  } cases[] = {
      {"Hej", "%48%65%6A"}, {" ", "%20"},     {"å", "%E5"}, {"", ""},
      {"€", "%80"},         {"Ω", "%3F"},    {"a&b", "%61%26%62"},
  };
  for (const Case& c : cases) EXPECT_EQ(Translator::encodeURI(c.text), c.encoded) << c.text;
  // 32767 characters is the longest text accepted, the top of a 16-bit Integer, and each gives
  // three characters. One more raises error 6, overflow.
  EXPECT_EQ(Translator::encodeURI(std::string(32767, 'a')).size(), 3u * 32767);
  EXPECT_EQ(ErrorNumberOf([] { Translator::encodeURI(std::string(32768, 'a')); }), 6);
}

TEST(GoogleTranslateHelpers, NumberHelpers) {
  EXPECT_EQ(Translator::Ceil(2.5), 3);
  EXPECT_EQ(Translator::Ceil(2), 2);
  EXPECT_EQ(Translator::Ceil(0), 0);
  // For negative numbers Ceil goes away from zero and FLOOR towards it, so neither matches the
  // standard function of that name below zero.
  EXPECT_EQ(Translator::Ceil(-2.5), -3);
  EXPECT_EQ(Translator::FLOOR(2.5), 2);
  EXPECT_EQ(Translator::FLOOR(-2.5), -2);
  EXPECT_EQ(Translator::AHEX(7), "7");
  EXPECT_EQ(Translator::AHEX(12), "C");
  // HEX pads to two digits, as a percent escape needs: 10 is "0A". 229 is 14 times 16 plus 5,
  // hence "E5".
  EXPECT_EQ(Translator::HEX(0), "00");
  EXPECT_EQ(Translator::HEX(10), "0A");
  EXPECT_EQ(Translator::HEX(16), "10");
  EXPECT_EQ(Translator::HEX(229), "E5");
  EXPECT_EQ(Translator::HEX(255), "FF");
}

TEST(GoogleTranslateTables, LanguagesOverwriteTheCharacterSetRowsTheyShare) {
  Translator g;
  // Both fillers write the same rows, counted from 1. The character sets come first and fill 47;
  // the languages then replace code and name but leave the sets standing. Row 2 thus holds Akan
  // with the sets put there before, and row 48, beyond the 47, has none.
  g.SetAllCharSet();
  EXPECT_EQ(g.LanguageCount(), 47);
  EXPECT_EQ(g.LanguageAt(3).code, "ar");
  EXPECT_EQ(g.LanguageAt(3).windowsCharSet, "iso-8859-6");  // empty: the ISO set
  g.SetAllLanguage();
  EXPECT_EQ(g.LanguageCount(), 149);
  const Translator::LanguageRow& akan = g.LanguageAt(2);
  EXPECT_EQ(akan.code, "ak");
  EXPECT_EQ(akan.name, "Akan");
  EXPECT_EQ(akan.isoCharSet, "iso-8859-1");
  EXPECT_EQ(akan.windowsCharSet, "windows-1252");
  EXPECT_EQ(g.LanguageAt(48).code, "haw");
  EXPECT_EQ(g.LanguageAt(48).isoCharSet, "");
  EXPECT_EQ(g.LanguageAt(21).name, "Chinese  Simplified ");
  EXPECT_EQ(g.LanguageAt(149).code, "zu");

  std::string name = "Klingon", code = "tlh", iso = "iso-8859-1", windows;
  // An empty Windows set is filled from the ISO set, and the caller's own variable is changed with
  // it. The row is appended after the 149 languages.
  g.SetOneCharSet(name, code, iso, windows);
  EXPECT_EQ(windows, "iso-8859-1");
  EXPECT_EQ(g.LanguageAt(150).name, "Klingon");
}

TEST(GoogleTranslateTables, RowsBeyondTwoHundredFailUntilTheTableStartsAgain) {
  Translator g;
  g.SetAllLanguage();
  std::string code = "x", name = "X";
  // Rows 150 to 200 fill the table. The next one raises error 9, subscript out of range, and so
  // does a repeated try; filling the table anew starts the count over.
  for (int i = 150; i <= 200; ++i) g.SetOneLanguage(code, name);
  EXPECT_EQ(ErrorNumberOf([&] { g.SetOneLanguage(code, name); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { g.SetOneLanguage(code, name); }), 9);
  g.SetAllLanguage();
  EXPECT_EQ(ErrorNumberOf([&] { g.SetOneLanguage(code, name); }), 0);
}

TEST(GoogleTranslateCache, PhrasesAreStoredOnceAndFoundUnderTheirLanguages) {
  Translator g;
  std::string text = "hej";
  g.AddCash("hej", "sv", "hello", "en");
  EXPECT_FALSE(g.TryCash(text, "sv", "en"));  // no columns: nothing is kept
  EXPECT_EQ(g.CachedPhrases(), 0);

  // The cache has one column per language listed here, and phrases added before that are dropped.
  g.SetCacheLanguages({"sv", "en", "de"});
  g.AddCash("hej", "sv", "hello", "en");
  // A known source phrase is not extended with a second language, so "hallo" is lost and the count
  // below is two, not three.
  g.AddCash("hej", "sv", "hallo", "de");  // the phrase is there already: not stored
  g.AddCash("tack", "sv", "danke", "de");
  EXPECT_EQ(g.CachedPhrases(), 2);
  EXPECT_TRUE(g.TryCash(text, "sv", "en"));
  // A hit replaces the text passed in with its translation. A miss leaves it as it was, as the
  // last lines check.
  EXPECT_EQ(text, "hello");
  text = "tack";
  EXPECT_TRUE(g.TryCash(text, "sv", "de"));
  EXPECT_EQ(text, "danke");
  text = "hej";
  EXPECT_FALSE(g.TryCash(text, "en", "sv"));
  EXPECT_EQ(text, "hej");
}

class GoogleTranslateService : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    // Sends the client to the local server through its registry settings. The server is a member,
    // so it is already built and has its address when this runs.
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "TranslateHost", server_.Base());
    SetRegDword(HKEY_CURRENT_USER, kProgramRegKey, "TranslateTimeout", 5);
  }
  LocalHttpServer server_;
};

TEST_F(GoogleTranslateService, TheFirstSegmentOfTheAnswerIsTheTranslation) {
  // Answers are queued in the order of the calls below. The translation runs from the first
  // quotation mark to the next one, even an escaped one, so the third answer ends at the
  // backslash.
  server_.Queue({200, R"([[["Hello you","Hej du",null,null,10]],null,"sv"])"});
  server_.Queue({200, R"([[["First. ","Första. ",null],["Second","Andra",null]],null,"sv"])"});
  server_.Queue({200, R"([[["He said \"hi\"","Han sa",null]]])"});
  Translator g;
  std::string sl = "sv", tl = "en";
  EXPECT_EQ(g.Translate_Google("Hej du", sl, tl), "Hello you");
  EXPECT_EQ(g.Translate_Google("Första. Andra", sl, tl), "First. ");
  EXPECT_EQ(g.Translate_Google("Han sa", sl, tl), "He said \\");
  const auto requests = server_.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].line, "GET /translate_a/single?client=gtx&sl=sv&tl=en&dt=t&q=%48%65%6A%20%64%75 HTTP/1.1");
  EXPECT_NE(requests[0].headers.find("User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)\r\n"),
            std::string::npos);
}

TEST_F(GoogleTranslateService, TheClassesOwnLanguagesReplaceTheCallsAndServeTheCache) {
  server_.Queue({200, R"([[["Thanks","Tack"]]])"});
  Translator g;
  g.SetCacheLanguages({"sv", "en"});
  // Languages set on the object win over those passed in and are written back to the caller's
  // variables, which is why sl and tl change below.
  g.SourceLanguage = "sv";
  g.TargetLanguage = "en";
  std::string sl = "de", tl = "fr";
  EXPECT_EQ(g.Translate_Google("Tack", sl, tl), "Thanks");
  EXPECT_EQ(sl, "sv");
  EXPECT_EQ(tl, "en");
  // Just one answer is queued, so this second call has to come from the cache; the request count
  // confirms it.
  EXPECT_EQ(g.Translate_Google("Tack", sl, tl), "Thanks");
  ASSERT_EQ(server_.Requests().size(), 1u);
  EXPECT_EQ(server_.Requests()[0].line.rfind("GET /translate_a/single?client=gtx&sl=sv&tl=en&", 0), 0u);
}

TEST_F(GoogleTranslateService, ErrorAnswersAreErrorsAndAreNotCached) {
  // The body would read as a translation, so it is the status that must stop it. The next three
  // have status 200 but wrong contents: quoted text in a page, no closing quote, and nothing at
  // all. They raise error 5.
  server_.Queue({500, R"([[["Internal error","x"]]])"});
  server_.Queue({200, R"(<html>"Sorry"</html>)"});
  server_.Queue({200, R"([[["no closing quote)"});
  server_.Queue({200, ""});
  Translator g;
  // With cache columns and languages set, a wrongly stored answer would show up in the final
  // count.
  g.SetCacheLanguages({"sv", "en"});
  g.SourceLanguage = "sv";
  g.TargetLanguage = "en";
  std::string sl, tl;
  try {
    g.Translate_Google("Hej", sl, tl);
    ADD_FAILURE() << "an error status gave a translation";
  } catch (const HttpError& e) {
    EXPECT_EQ(e.Status(), 500);
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ErrorNumberOf([&] { g.Translate_Google("Hej", sl, tl); }), 5) << i;
  EXPECT_EQ(g.CachedPhrases(), 0);
}

TEST_F(GoogleTranslateService, LanguageCodesCannotChangeTheQuery) {
  server_.Queue({200, R"([[["x"]]])"});
  Translator g;
  // The &, = and # would otherwise begin new parameters or end the query. They are escaped, while
  // letters and the hyphen stay readable, unlike in the phrase, where each character is escaped.
  std::string sl = "sv&tl=de#", tl = "zh-CN";
  g.Translate_Google("a", sl, tl);
  EXPECT_EQ(server_.Requests().at(0).line, "GET /translate_a/single?client=gtx&sl=sv%26tl%3Dde%23&tl=zh-CN&dt=t&q=%61 HTTP/1.1");
}

TEST_F(GoogleTranslateService, WithoutAnAddressSettingThePublicServiceIsAskedOverHttps) {
  // Empties the setting made by the fixture, which selects the built-in address. A host name
  // without a scheme, as in the second case, gets https in front.
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "TranslateHost", "");
  EXPECT_EQ(Translator::RequestUrl("Hej", "sv", "en"),
            "https://translate.googleapis.com/translate_a/single?client=gtx&sl=sv&tl=en&dt=t&q=%48%65%6A");
  SetRegString(HKEY_CURRENT_USER, kProgramRegKey, "TranslateHost", "translate.example.org");
  EXPECT_EQ(Translator::RequestUrl("", "sv", "en"), "https://translate.example.org/translate_a/single?client=gtx&sl=sv&tl=en&dt=t&q=");
}

}  // namespace
}  // namespace qn7
