/*
 * Checks Language all the way from the raw bytes of a .cod file to the text handed out. Most tests
 * write small files with WriteCod, load them, and compare Strings, which applies lookup rules such
 * as currency and number display, or StoredText, which gives the text as kept. While lines are
 * read, *<n>* markers are replaced at once; #(n)# references are expanded and the year word is
 * taken only after the reading has come through without a bad line. The year word lives outside
 * the Language object, so tests depend on the fixture resetting that state. The last groups check
 * the shipped files and a Language owned by ProgramSettings.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "settings/language_fixture.h"
#include "support/shipped_text_numbers.h"
#include "settings/program_settings.h"
#include "settings/settings_fixture.h"

namespace qn7::test {
namespace {

// These fixtures add nothing to LanguageTestBase; they give each group of tests its own suite
// name, which can be used in a test filter.
class LanguageLoad : public LanguageTestBase {};
class LanguageExpansion : public LanguageTestBase {};
class LanguageLookup : public LanguageTestBase {};
class LanguageStartup : public LanguageTestBase {};
class LanguageFiling : public LanguageTestBase {};
class LanguageShippedFiles : public LanguageTestBase {};

// Counts occurrences that do not overlap, since the search goes on after the whole match: "aa" is
// found twice in "aaaa". The text to find must not be empty, or the position would never move
// forward.
int CountOf(const std::string& s, const std::string& find) {
  int n = 0;
  for (std::size_t pos = s.find(find); pos != std::string::npos; pos = s.find(find, pos + find.size())) ++n;
  return n;
}

// ---- Loading a language file -------------------------------------------------------------------

TEST_F(LanguageLoad, ReadsHandMadeFileWithKnownBytes) {
  // A line is taken when a number and a tab come first, and its text ends at the next tab, so 1742
  // loses "the rest is a comment". Lines without a tab are passed over without ending the reading,
  // which leaves 1743 at its placeholder. Blanks around the number, as in " 12 ", do no harm.
  WriteCod("english.cod", {
                              "A comment line without any tab",
                              "",
                              "1742\tSpara \xE4ndringar i \xC5re?\tthe rest is a comment",
                              "1743 no tab at all",
                              " 12 \tR\xF6r",
                              "7.5\thalf rounds to even",
                              "0\tnot stored",
                              "10000\tnot stored either",
                              "736\t\xC5r",
                              "9999\t20171,6",
                          });
  // SetLanguage returns 2 when a file was read, even if the reading stopped early, and 0 when no
  // language file was found.
  EXPECT_EQ(Load("english.cod"), 2);
  EXPECT_EQ(language.Strings(1742), "Spara ändringar i Åre?");
  EXPECT_EQ(language.Strings(1743), "<1743>");
  EXPECT_EQ(language.Strings(12), "Rör");
  // 7.5 lies halfway between 7 and 8 and goes to the even one, so the text lands at 8 and number 7
  // keeps its placeholder.
  EXPECT_EQ(language.Strings(8), "half rounds to even");
  EXPECT_EQ(language.Strings(7), "<7>");
  EXPECT_EQ(language.Strings(0), "<0>");
  EXPECT_EQ(language.StoredText(9999), "20171,6");
  // The version is text 9999 read as a number with a decimal comma and rounded: 20171,6 gives
  // 20172.
  EXPECT_EQ(language.Version, 20172);
  // This is the highest number stored, not how many lines were read; 10000 lies outside the range
  // and does not raise it.
  EXPECT_EQ(language.NrOfStrings, 9999);
  EXPECT_EQ(language.LanguageName, "english");
  EXPECT_EQ(language.SYearStr, "År");
  EXPECT_EQ(YearWord(), "År");
}

TEST_F(LanguageLoad, AcceptsLineFeedOnlyLines) {
  test::WriteFileMakingFolders(LanguageDir() / "svenska.cod", "1\tEtt\n2\tTv\xE5\n");
  EXPECT_EQ(Load("svenska.cod"), 2);
  EXPECT_EQ(language.Strings(1), "Ett");
  EXPECT_EQ(language.Strings(2), "Två");
}

TEST_F(LanguageLoad, LaterLineReplacesEarlierAndInlineReferenceTakesTextAsItWasThen) {
  // Lines are handled from the top, so text 6 copies "first" before text 5 is replaced. The marker
  // has three forms: *<n>* copies the text, *<>n>* gives it a capital first letter and lower case
  // after that, and *<<n>* makes it all lower case. RADIATOR therefore turns into "Radiator" and
  // "radiator".
  WriteCod("a.cod", {"5\tfirst", "6\t*<5>* and more", "5\tsecond", "7\tx *<<12>* y *<5>*", "12\tRADIATOR",
                     "13\t*<>12>*", "14\t*<<12>*"});
  Load("a.cod");
  EXPECT_EQ(language.Strings(5), "second");
  EXPECT_EQ(language.Strings(6), "first and more");
  // Text 12 was still its placeholder at line 7; only the first marker is expanded.
  EXPECT_EQ(language.Strings(7), "x <12> y *<5>*");
  EXPECT_EQ(language.Strings(13), "Radiator");
  EXPECT_EQ(language.Strings(14), "radiator");
}

TEST_F(LanguageLoad, EmptyFileSetsCountToZeroAndChangesNothingElse) {
  WriteCod("full.cod", {"736\tÅr", "20\tTwenty"});
  Load("full.cod");
  ASSERT_EQ(language.NrOfStrings, 736);
  test::WriteFileMakingFolders(LanguageDir() / "empty.cod", "");
  EXPECT_EQ(Load("empty.cod"), 2);
  // Unlike a switch to a file with lines, an empty file brings the count down. Text 20 then reads
  // as its placeholder, while the year word stays as the last file with lines left it.
  EXPECT_EQ(language.NrOfStrings, 0);
  EXPECT_EQ(language.Strings(20), "<20>");
  EXPECT_EQ(YearWord(), "År");
}

TEST_F(LanguageLoad, SwitchingLanguageResetsTextsUpTo8000AndKeepsHigherOnes) {
  // 8000 and 8001 lie on either side of the limit. Neither is in english.cod, so the first goes
  // back to its placeholder and the second survives the switch.
  WriteCod("svenska.cod", {"100\tHundra", "8000\tÅttatusen", "8001\tÅttatusenett", "9000\tNiotusen"});
  WriteCod("english.cod", {"100\tHundred", "9000\tNine thousand", "50\tFifty"});
  Load("svenska.cod");
  EXPECT_EQ(language.NrOfStrings, 9000);
  Load("english.cod");
  EXPECT_EQ(language.Strings(100), "Hundred");
  EXPECT_EQ(language.Strings(8000), "<8000>");
  EXPECT_EQ(language.Strings(8001), "Åttatusenett");  // kept from the earlier file
  EXPECT_EQ(language.Strings(9000), "Nine thousand");
  EXPECT_EQ(language.NrOfStrings, 9000);  // only grows
  EXPECT_EQ(language.LanguageName, "english");
}

// A file read again over other texts gives what it gives over those: a text above 8000 that it
// does not hold stays as the earlier file left it, also where a line or a reference takes it in,
// whichever reader took the file first. A file rewritten in place is read anew.
TEST_F(LanguageLoad, TheSameFileReadOverOtherTextsTakesInWhatThoseHeld) {
  WriteCod("svenska.cod", {"8001\tÅttatusenett"});
  WriteCod("other.cod", {"8001\tAnnat"});
  // The file refers to 8001 with both kinds of reference but does not hold it, so texts 200 and
  // 300 depend on what was loaded before.
  WriteCod("english.cod", {"100\tHundred", "200\tsee #(8001)#", "300\tand *<8001>*"});
  std::string other = "other.cod";
  std::string english = "english.cod";
  // Three objects read english.cod in turn, over "Annat", "Åttatusenett" and "Annat" again. If the
  // finished texts of one reading were handed on to the next, the second object would show "see
  // Annat".
  Language first;
  first.Detached.LanguageDir = LanguageDir().string();
  first.SetLanguage(other);
  ASSERT_EQ(first.SetLanguage(english), 2);
  Load("svenska.cod");
  ASSERT_EQ(Load("english.cod"), 2);
  Language again;
  again.Detached.LanguageDir = LanguageDir().string();
  again.SetLanguage(other);
  ASSERT_EQ(again.SetLanguage(english), 2);
  EXPECT_EQ(language.StoredText(200), "see Åttatusenett");
  EXPECT_EQ(language.StoredText(300), "and Åttatusenett");
  for (const Language* read : {&first, &again}) {
    EXPECT_EQ(read->StoredText(100), "Hundred");
    EXPECT_EQ(read->StoredText(200), "see Annat");
    EXPECT_EQ(read->StoredText(300), "and Annat");
  }
  WriteCod("english.cod", {"100\tHundra och ett"});
  Load("english.cod");
  EXPECT_EQ(language.StoredText(100), "Hundra och ett");
  EXPECT_EQ(language.StoredText(200), "<200>");  // texts up to 8000 start from their placeholders
}

TEST_F(LanguageLoad, BeforeAnyLoadEveryTextIsEmpty) {
  // The placeholders come with SetLanguage; an object that has loaded nothing gives empty texts
  // instead.
  EXPECT_EQ(language.Strings(100), "");
  EXPECT_EQ(language.Strings(8500), "");
}

TEST_F(LanguageLoad, MissingFileFallsBackToFirstLanguageFileOfTheFolder) {
  WriteCod("svenska.cod", {"1\tEtt"});
  // This file comes first by name and has its extension in capitals, so the search for .cod files
  // must ignore case. The .txt file below must be passed over.
  WriteCod("Deutsch.COD", {"1\tEins"});
  test::WriteFileMakingFolders(LanguageDir() / "notes.txt", "1\tnot a language file\r\n");
  std::string name = "english.cod";
  EXPECT_EQ(language.SetLanguage(name), 2);
  // SetLanguage writes the name of the file it really read back into its argument, so callers must
  // pass a variable. LanguageName, however, still comes from the name that was asked for.
  EXPECT_EQ(name, "Deutsch.COD");
  EXPECT_EQ(language.Strings(1), "Eins");
  EXPECT_EQ(language.LanguageName, "english");
}

TEST_F(LanguageLoad, FindsTheFileWithoutRegardToCase) {
  WriteCod("svenska.cod", {"1\tEtt"});
  // This file would win if the search fell back to the first language file, so getting "Ett" shows
  // that svenska.cod was matched by name. The argument keeps the spelling that was asked for.
  WriteCod("aaa.cod", {"1\tFel fil"});
  std::string name = "Svenska.cod";
  EXPECT_EQ(language.SetLanguage(name), 2);
  EXPECT_EQ(name, "Svenska.cod");
  EXPECT_EQ(language.Strings(1), "Ett");
  EXPECT_EQ(language.LanguageName, "Svenska");
}

TEST_F(LanguageLoad, NoLanguageFileGivesZeroAndPlaceholders) {
  std::string name = "english.cod";
  EXPECT_EQ(language.SetLanguage(name), 0);
  // Even without a file the texts are set to their placeholders.
  EXPECT_EQ(language.Strings(1), "<1>");
  language.Detached.LanguageDir = (root_ / "no such folder").string();
  EXPECT_EQ(language.SetLanguage(name), 0);
}

TEST_F(LanguageLoad, LineThatCannotBeProcessedEndsTheReadingAndSkipsTheLaterSteps) {
  struct Case {
    const char* badLine;
  };
  // The first three lines fail on their number: not a number, nothing before the tab, and below
  // the lowest number, -1. The last two fail on their marker: its end comes before its start, or
  // it refers to 10000, one above the highest number.
  const std::vector<Case> cases = {
      {"abc\tnot a number"},
      {"\tbegins with a tab"},
      {"-2\tbelow minus one"},
      {"30\tbad >* reference *<5"},
      {"30\tout of range *<10000>*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.badLine);
    // The fixture resets the state only around the whole test, so each case does it too; otherwise
    // a year word taken in one case would show up in the next.
    ResetLanguageTextsState();
    // The bad line stands between two good ones: text 20 is kept but its line break marker is not
    // expanded, and text 21 is never reached.
    WriteCod("bad.cod", {"736\tÅr", "20\tbefore #(CrLf)#marker", c.badLine, "21\tafter"});
    EXPECT_EQ(Load("bad.cod"), 2);
    EXPECT_EQ(language.Strings(20), "before #(CrLf)#marker");  // no expansion
    EXPECT_EQ(language.Strings(21), "<21>");
    EXPECT_EQ(YearWord(), "Year");  // the year word is not taken
    EXPECT_EQ(language.Strings(30), "<30>");
  }
}

TEST_F(LanguageLoad, MinusOneIsStorableButNeverServed) {
  // Number -1 is a valid place to store a text and a valid target for a marker, but Strings
  // answers every negative number by rules of its own.
  WriteCod("a.cod", {"-1\tminus one", "2\t*<-1>*"});
  Load("a.cod");
  EXPECT_EQ(language.StoredText(-1), "minus one");
  EXPECT_EQ(language.Strings(-1), "No string data!");
  EXPECT_EQ(language.Strings(2), "minus one");
}

// ---- "#(n)#" references and line breaks --------------------------------------------------------

TEST_F(LanguageExpansion, ExpandsLineBreaksAndReferences) {
  // Text 20 refers to text 30, which comes later in the file and refers on to text 1. That works
  // because these references are expanded after all lines are in, and because an inserted text has
  // its own references expanded too. An empty reference, #()#, counts as number 0.
  WriteCod("a.cod", {
                        "1\tOne",
                        "2\tTwo",
                        "3\tfirst#(CrLf)#second",
                        "4\tx #(1)# and #(2)# y",
                        "5\t#(1)# then #(2)#",
                        "20\tsee #(30)#!",
                        "30\tthirty #(1)#",
                        "31\t#()#empty",
                    });
  Load("a.cod");
  EXPECT_EQ(language.Strings(3), "first\r\nsecond");
  EXPECT_EQ(language.Strings(4), "x One and Two y");
  EXPECT_EQ(language.Strings(5), "One then #(2)#");  // a reference at the start is expanded alone
  EXPECT_EQ(language.Strings(20), "see thirty One!");
  EXPECT_EQ(language.Strings(31), "<0>empty");
}

TEST_F(LanguageExpansion, ReferenceOutOfRangeStopsTheExpansionOfLaterTexts) {
  // Expansion goes through the texts by rising number. Text 3 fails at 12000 and is left whole,
  // including its valid #(1)#, and text 4 is no longer reached, while text 2 keeps its result.
  WriteCod("a.cod", {"1\tOne", "2\ta #(1)#", "3\tb #(12000)# c #(1)#", "4\tc #(1)#"});
  Load("a.cod");
  EXPECT_EQ(language.Strings(2), "a One");
  EXPECT_EQ(language.Strings(3), "b #(12000)# c #(1)#");
  EXPECT_EQ(language.Strings(4), "c #(1)#");
}

TEST_F(LanguageExpansion, SelfReferenceExpandsAtMostTenLevelsDeep) {
  WriteCod("a.cod", {"5\ta #(5)# b"});
  Load("a.cod");
  const std::string text = language.Strings(5);
  // The text itself counts as one and each level adds one more, hence the depth plus one. With a
  // depth of 1 the result would be "a a #(5)# b b"; the innermost reference is left standing.
  EXPECT_EQ(CountOf(text, "a "), Language::kMaxReferenceDepth + 1);
  EXPECT_EQ(CountOf(text, " b"), Language::kMaxReferenceDepth + 1);
  EXPECT_EQ(CountOf(text, "#(5)#"), 1);
  std::string expected;
  for (int i = 0; i <= Language::kMaxReferenceDepth; ++i) expected += "a ";
  expected += "#(5)#";
  for (int i = 0; i <= Language::kMaxReferenceDepth; ++i) expected += " b";
  EXPECT_EQ(text, expected);
}

TEST_F(LanguageExpansion, LoopsThroughOtherTextsAndBranchingReferencesEndQuickly) {
  // Text 8 refers to itself four times, so each level multiplies the references by four, which
  // makes over a million at ten levels. The depth limit alone does not hold that back, so the
  // length of the expanded text is limited as well.
  WriteCod("a.cod", {"6\tsix #(7)# end", "7\tseven #(6)# end", "8\tx #(8)##(8)##(8)##(8)# y", "9\tnine"});
  const auto start = std::chrono::steady_clock::now();
  Load("a.cod");
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 5.0);
  EXPECT_LE(language.Strings(6).size(), 2000u);
  EXPECT_LE(language.Strings(8).size(), Language::kMaxExpandedLength * 2);
  EXPECT_EQ(language.Strings(9), "nine");  // later texts are still expanded
}

// ---- Lookup ------------------------------------------------------------------------------------

TEST_F(LanguageLookup, SpecialNumbers) {
  // Text 711 answers -4, while the currency comes from the fixture's Detached.SCURRENCY and
  // answers -5 to -7. Text 9999 holds the version and reads as empty through Strings, although
  // StoredText still gives it. The numbers -32768 and 32767 are the ends of the 16-bit range and
  // must not throw.
  WriteCod("a.cod", {"711\tår", "222\tNamnlöst", "50\tPris ##currency##/m² och ##currency##", "9999\t20171"});
  Load("a.cod");
  const std::vector<std::pair<Integer, std::string>> cases = {
      {-1, "No string data!"}, {-2, "No string data!"}, {-3, "No string data!"}, {-8, "No string data!"},
      {-32768, "No string data!"}, {-4, "år"},       {-5, "kr"},          {-6, "kr/kWh"},
      {-7, "kr/"},             {222, "Namnlöst"},     {9999, ""},          {10000, ""},
      {32767, ""},             {50, "Pris kr/m² och kr"},
  };
  for (const auto& [n, expected] : cases) EXPECT_EQ(language.Strings(n), expected) << n;
}

TEST_F(LanguageLookup, NumberModesShowTheNumber) {
  WriteCod("a.cod", {"1742\tSpara"});
  Load("a.cod");
  // ShowTextNumbers() returns a reference to a setting outside the Language object. It is put back
  // to 0 below so that NumericalPresentation alone decides in the checks that follow; of its
  // values tried here, 1 shows the number and 2 the text.
  ShowTextNumbers() = -1;
  EXPECT_EQ(language.Strings(1742), "|1742|");
  EXPECT_EQ(language.Strings(-5), "|-5|");
  ShowTextNumbers() = 0;
  EXPECT_EQ(language.Strings(1742), "Spara");
  language.Detached.NumericalPresentation = 1;
  EXPECT_EQ(language.Strings(1742), "|1742|");
  language.Detached.NumericalPresentation = 2;
  EXPECT_EQ(language.Strings(1742), "Spara");
}

TEST_F(LanguageLookup, WriteStoresWithinRangeOnly) {
  // Writing is allowed from -1 to 9999, also before any file is loaded. Outside that range
  // SetStrings throws, whereas Strings answers such numbers with a fixed or empty text.
  language.SetStrings(-1, "minus");
  language.SetStrings(9999, "v");
  language.SetStrings(4331, "Egen text");
  EXPECT_EQ(language.Strings(4331), "Egen text");
  EXPECT_EQ(language.StoredText(-1), "minus");
  try {
    language.SetStrings(10000, "x");
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 9);
  }
  EXPECT_THROW(language.SetStrings(-2, "x"), RuntimeError);
}

TEST_F(LanguageLookup, YearWordFollowsTheLastCompleteLoad) {
  EXPECT_EQ(YearWord(), "Year");
  // SetInitLanguage changes SYearStr in this object only; the shared word returned by YearWord()
  // waits for a file.
  language.SetInitLanguage("svenska");
  EXPECT_EQ(language.SYearStr, "år");
  EXPECT_EQ(YearWord(), "Year");  // the start-up set does not touch it
  // The blank at the end must survive, so texts are not trimmed when they are read.
  WriteCod("english.cod", {"736\tYear "});
  Load("english.cod");
  EXPECT_EQ(YearWord(), "Year ");
  // This file has no text 736, so the complete load replaces the year word with the placeholder.
  WriteCod("svenska.cod", {"1\tEtt"});
  Load("svenska.cod");
  EXPECT_EQ(YearWord(), "<736>");
  ResetLanguageTextsState();
  EXPECT_EQ(YearWord(), "Year");
}

// ---- Start-up texts ----------------------------------------------------------------------------

TEST_F(LanguageStartup, SetChosenByName) {
  struct Case {
    const char* name;
    const char* row0;
    const char* row52;
    const char* year;
  };
  // Case does not matter in the name, and a name without a set of its own, such as Deutsch, gets
  // the English one.
  const std::vector<Case> cases = {
      {"svenska", "\\Svenska.cod", "Senaste simulering", "år"},
      {"SVENSKA", "\\Svenska.cod", "Senaste simulering", "år"},
      {"Eesti", "\\Eesti.cod", "Viimane simulatsioon", "Aasta"},
      {"English", "\\English.cod", "Precent simulation", "Year"},
      {"Deutsch", "\\English.cod", "Precent simulation", "Year"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(language.SetInitLanguage(c.name));
    EXPECT_EQ(language.LStrings(0), c.row0);
    EXPECT_EQ(language.LStrings(52), c.row52);
    EXPECT_EQ(language.SYearStr, c.year);
    // Row 52 is the last one with a text. The rows from 53 to 100 and row -1 can be read but are
    // empty, and anything outside -1 to 100 throws.
    for (Integer n = 53; n <= 100; ++n) EXPECT_EQ(language.LStrings(n), "");
    EXPECT_EQ(language.LStrings(-1), "");
  }
  language.SetInitLanguage("English");
  EXPECT_EQ(language.LStrings(27),
            "This system is set with same sign for decimalsign and for thousand number sign! QN7 does not work "
            "with this setting. Do you want to change it?");
  // This is the question that filing puts in its message box when the settings file ends too
  // early.
  EXPECT_EQ(language.LStrings(50), "Corrupt inifile. Do you whant to recreate it?");
  EXPECT_THROW(language.LStrings(101), RuntimeError);
  EXPECT_THROW(language.LStrings(-2), RuntimeError);
}

TEST_F(LanguageStartup, InitializeTakesTheSystemLanguageName) {
  HostLocale host;
  // The expected name has the capital letter of this system name but not its region in brackets,
  // while the argument to Initialize is all lower case.
  host.languageName = "Svenska (Sverige)";
  SetHostLocaleOverride(host);
  language.Initialize("svenska");
  // The override applies outside this object, so it is cleared before the checks and cannot reach
  // later tests.
  SetHostLocaleOverride(std::nullopt);
  EXPECT_EQ(language.DefinedLanguage, "Svenska");
  EXPECT_EQ(language.LStrings(2), "Kan inte hitta filen ");
}

// A locale that names no language ("C.UTF-8") starts the program in its own language, Swedish;
// one that names a language keeps it, and one the program does not know gives no name (the
// English start-up texts).
TEST_F(LanguageStartup, ALocaleWithoutALanguageStartsInSwedish) {
  struct Case {
    const char* locale;
    const char* expected;
    const char* startupText2;
  } cases[] = {
      {"C.UTF-8", "Svenska", "Kan inte hitta filen "},
      {"POSIX", "Svenska", "Kan inte hitta filen "},
      {"en_GB.UTF-8", "English", "Can't find the file "},
      {"xx_YY.UTF-8", "", "Can't find the file "},
  };
  for (const Case& c : cases) {
    // Each round replaces the override, and it is cleared after the loop. The checks inside must
    // stay EXPECT: a failed ASSERT would leave the test at once with the override still set.
    SetHostLocaleOverride(ReadHostLocale(c.locale));
    EXPECT_EQ(HostLanguageName(), c.expected) << c.locale;
    language.Initialize(HostLanguageName());
    EXPECT_EQ(language.DefinedLanguage, c.expected) << c.locale;
    EXPECT_EQ(language.LStrings(2), c.startupText2) << c.locale;
  }
  SetHostLocaleOverride(std::nullopt);
}

// ---- Settings-file lines, result names ------------------------------------------------------

TEST_F(LanguageFiling, TwoLinesWrittenAndReadBack) {
  const std::string path = (root_ / "QN7.INI").string();
  language.DefinedLanguage = "Svenska";
  std::string description = "LanguageClass";
  int fn = FreeFile();
  Open(path, OpenMode::Output, fn);
  // The second argument picks the direction, 1 to write and 2 to read. The description is written
  // in the first case and filled in by the second, and 1 is returned when both lines went through.
  EXPECT_EQ(language.filing(fn, 1, description), 1);
  Close(fn);
  EXPECT_EQ(test::ReadFile(path), "ProgramSettings:\tLanguageClass\r\nDefinedLanguage:\tSvenska\r\n");

  // A separate object reads the file, so "Svenska" can only have come from there.
  Language other;
  std::string read;
  fn = FreeFile();
  Open(path, OpenMode::Input, fn);
  EXPECT_EQ(other.filing(fn, 2, read), 1);
  Close(fn);
  EXPECT_EQ(read, "LanguageClass");
  EXPECT_EQ(other.DefinedLanguage, "Svenska");
}

TEST_F(LanguageFiling, EndOfFileAsksAndReturnsTheAnswer) {
  const std::string path = (root_ / "short.ini").string();
  // Only the first of the two lines is there, so reading the second one meets the end of the file.
  test::WriteFileMakingFolders(path, "ProgramSettings:\tLanguageClass\r\n");
  language.SetInitLanguage("English");
  // The question comes in the program's start-up language, English here whatever the locale.
  popt().Language().SetInitLanguage("English");
  language.DefinedLanguage = "Keep";
  boxes.QueueAnswer(vbNo);
  std::string read;
  const int fn = FreeFile();
  Open(path, OpenMode::Input, fn);
  // The answer given in the message box is passed on as the return value, which is how a caller
  // learns whether to recreate the file. DefinedLanguage must keep its earlier value.
  EXPECT_EQ(language.filing(fn, 2, read), vbNo);
  Close(fn);
  EXPECT_EQ(language.DefinedLanguage, "Keep");
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Corrupt inifile. Do you whant to recreate it?");
  EXPECT_EQ(boxes.Records()[0].title, "Error in reading inifile");
}

struct FakePart {
  std::string Namn;
  std::string sNamn;
};
// NewResult accepts this local type, so it works on member names alone. A part that NewResult
// comes to name must be added here as well, or the test will not compile.
struct FakeResult {
  FakePart FanPart, AuxPart, LightPart, PersonPart, TotalHeat, SecHeat, CoolTotal, BuildingCool, BuildingHeat,
      CoolCh, CoolNeed, CoolMach, CoolMachEl, CoolMachWater, CoolMachWaterEl, CoolMachWaterFree, CoolBatt, CoolHX,
      HeatRad, HeatBatt, HeatHX, HotWater, ElTotal, ExtraEl;
  FakePart Exch[6][3];
};

TEST_F(LanguageLookup, NewResultNamesEveryPart) {
  WriteCod("a.cod", {"1474\tFläktel", "1476\tFläktar", "1497\tKylbehov byggnad", "713\tKylbehov", "818\tTVV",
                     "2882\tVarmvatten"});
  Load("a.cod");
  FakeResult r;
  // Filled in beforehand because NewResult gives the Exch parts the fixed name "exch" and leaves
  // their sNamn alone; [5][2] is the last element of the array.
  r.Exch[5][2].sNamn = "kept";
  language.NewResult(r);
  EXPECT_EQ(r.FanPart.Namn, "Fläktel");
  EXPECT_EQ(r.FanPart.sNamn, "Fläktar");
  EXPECT_EQ(r.CoolNeed.Namn, "Kylbehov byggnad");
  EXPECT_EQ(r.CoolNeed.sNamn, "Kylbehov");
  EXPECT_EQ(r.HotWater.sNamn, "Varmvatten");
  // Text 1544 is not in the file above, so the part gets the placeholder as its name.
  EXPECT_EQ(r.ExtraEl.Namn, "<1544>");
  EXPECT_EQ(r.Exch[0][0].Namn, "exch");
  EXPECT_EQ(r.Exch[5][2].Namn, "exch");
  EXPECT_EQ(r.Exch[5][2].sNamn, "kept");
}

// ---- The language files we ship ----------------------------------------------------------------

// Every text number that the settings, helpers and start-up code fetch.
std::set<int> NumbersTheCodeUses() {
  // Numbers fetched directly are listed by hand and must be added here when code starts to use a
  // new one. Those in the two tables below are collected from the tables themselves, and the set
  // drops duplicates.
  std::set<int> numbers = {
      31,   215,  216,  222,  369,  370,  371,  408,  409,  410,  711,  736,  832,  833,  835,  836,
      983,  1179, 1189, 1190, 1191, 1192, 1419, 1420, 1421, 1728, 1729, 1730, 1731, 1732, 1733, 1734,
      1738, 1739, 1741, 1742, 1766, 2469, 2471, 2472, 2475, 2476, 3512, 3513, 3514, 3515, 3700, 7085,
      7086, 7087, 7088, 9999,
  };
  for (const ResultPartTexts& part : kResultPartTexts) {
    numbers.insert(part.namn);
    numbers.insert(part.sNamn);
  }
  BenämningarClass names;
  // An unloaded Language will do, since only the NrInList numbers are read and not the texts.
  Language none;
  names.SetData(&none, none.PlainTexts());
  for (Integer i = 0; i < names.AntalBenämningar(); ++i) numbers.insert(names.Item(i).NrInList);
  return numbers;
}

TEST_F(LanguageShippedFiles, BothContainEveryNumberTheCodeUses) {
  const std::filesystem::path shipped = std::filesystem::path(QN7_DATA_DIR) / "Language";
  for (const char* file : {"svenska.cod", "english.cod"}) {
    SCOPED_TRACE(file);
    const std::string bytes = test::ReadFile(shipped / file);
    ASSERT_FALSE(bytes.empty());
    // Windows-1252 with CR LF: every line feed follows a carriage return, and no UTF-8 sequences.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n') {
        EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "line feed alone at byte " << i;
      }
    }
    // In UTF-8 the letters å, ä and ö all begin with the byte C3, so a file saved in the wrong
    // encoding is caught here.
    EXPECT_EQ(bytes.find("\xC3"), std::string::npos) << "UTF-8 in a Windows-1252 file";

    // A new object for each file, because texts above 8000 are kept across loads and could hide a
    // gap in the second file.
    Language lang;
    lang.Detached.LanguageDir = shipped.string();
    std::string name = file;
    ASSERT_EQ(lang.SetLanguage(name), 2);
    EXPECT_EQ(name, file);
    EXPECT_EQ(lang.Version, 20171);
    for (int n : NumbersTheCodeUses()) {
      // StoredText is used because Strings would return an empty text for 9999, which is among the
      // numbers checked.
      const std::string& text = lang.StoredText(n);
      EXPECT_FALSE(text.empty()) << n;
      EXPECT_NE(text, "<" + std::to_string(n) + ">") << "text " << n << " missing";
    }
  }
}

// A text the Swedish file has and the English one lacks shows a placeholder, or a Swedish text
// kept from an earlier load, on an English screen.
TEST_F(LanguageShippedFiles, BothNumberTheSameTexts) {
  const std::set<int> swedish = test::ShippedTextNumbers("svenska.cod");
  const std::set<int> english = test::ShippedTextNumbers("english.cod");
  // Without this, two empty sets would agree with each other and the loops below would check
  // nothing.
  ASSERT_GT(swedish.size(), 700u);
  for (int n : swedish) EXPECT_TRUE(english.count(n)) << "english.cod lacks text " << n;
  for (int n : english) EXPECT_TRUE(swedish.count(n)) << "svenska.cod lacks text " << n;
}

TEST_F(LanguageShippedFiles, MessageBoxButtonsInEachLanguage) {
  const std::filesystem::path shipped = std::filesystem::path(QN7_DATA_DIR) / "Language";
  struct Case {
    const char* file;
    std::vector<std::pair<Integer, const char*>> texts;
  };
  // Swedish has the same word for 9701 and 9702 where English has two, so the numbers must not be
  // merged. The & marks the access key of a button.
  const Case cases[] = {
      {"svenska.cod",
       {{9700, "OK"}, {9701, "Avbryt"}, {9702, "Avbryt"}, {9703, "Försök igen"}, {9704, "Ignorera"}, {9705, "&Ja"},
        {9706, "&Nej"}}},
      {"english.cod",
       {{9700, "OK"}, {9701, "Cancel"}, {9702, "Abort"}, {9703, "Retry"}, {9704, "Ignore"}, {9705, "&Yes"},
        {9706, "&No"}}},
  };
  for (const Case& c : cases) {
    // The button texts lie above 8000 and would survive a change of language, so a fresh object is
    // needed to show that each file holds its own.
    Language lang;
    lang.Detached.LanguageDir = shipped.string();
    std::string name = c.file;
    ASSERT_EQ(lang.SetLanguage(name), 2);
    for (const auto& [n, text] : c.texts) EXPECT_EQ(lang.Strings(n), text) << c.file << " " << n;
  }
}

TEST_F(LanguageShippedFiles, SwedishWordingOfTheStandardItemsAndYearWord) {
  const std::filesystem::path shipped = std::filesystem::path(QN7_DATA_DIR) / "Language";
  language.Detached.LanguageDir = shipped.string();
  ASSERT_EQ(Load("Svenska.cod"), 2);
  EXPECT_EQ(YearWord(), "år");
  EXPECT_EQ(language.Strings(440), "Fasader");
  EXPECT_EQ(language.Strings(3604), "Köldbryggor");
  EXPECT_EQ(language.Strings(7424), "Extra elförbrukare");
  // The first character of text 31 is left out of the comparison.
  EXPECT_EQ(language.Strings(31).substr(1), "Nytt");
  ASSERT_EQ(Load("english.cod"), 2);
  // The word units are built with, "kWh/m²,year", in lower case as the Swedish "år" is.
  EXPECT_EQ(YearWord(), "year");
  EXPECT_EQ(language.Strings(-4), "year");
}

// ---- The settings object as parent --------------------------------------------------------------

class LanguageParent : public SettingsTest {};

TEST_F(LanguageParent, LookupsAndLoadsReadTheOwningSettings) {
  InstallFakeParts();
  ProgramSettings ps;
  Language& lang = ps.Language();
  // With a parent set, the language folder, currency and number display come from the settings
  // object, and the values in Detached no longer count.
  lang.Parent = &ps;
  lang.Detached.SCURRENCY = "not used";
  parts.languageDir = (Root() / "langs").string();
  test::WriteFileMakingFolders(Root() / "langs" / "svenska.cod", "5\tPris i ##currency##\r\n");
  std::string name = "svenska.cod";
  ASSERT_EQ(lang.SetLanguage(name), 2);
  // The currency is set after the file was loaded and still appears, because ##currency## is
  // filled in at each lookup. The change of NumericalPresentation below likewise works without a
  // new load.
  ps.SCURRENCY = "SEK";
  EXPECT_EQ(lang.Strings(5), "Pris i SEK");
  EXPECT_EQ(lang.Strings(-6), "SEK/kWh");
  ps.NumericalPresentation = 1;
  EXPECT_EQ(lang.Strings(5), "|5|");
}

}  // namespace
}  // namespace qn7::test
