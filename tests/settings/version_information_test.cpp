// The update information file, the release numbers with their 16-bit minor part, the version
// log's entries and letter pairs, HourRes and where the check asks and downloads.
#include "settings/version_information.h"

#include <gtest/gtest.h>

#include <string>

#include "common/registry_helpers.h"
#include "platform/platform_test_folder.h"
#include "platform/system_values.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

// Month, day and hour are packed into one decimal number with two digits each for day and hour.
// The year is left out, so equal results do not prove equal dates. Midnight on 1 January gives 1 ×
// 10000 + 1 × 100 + 0 = 10100.
TEST(HourRes, CountsMonthDayAndHourOnly) {
  struct Case {
    Date moment;
    Long expected;
  } cases[] = {
      {DateSerial(2026, 3, 14) + TimeSerial(9, 45, 0), 31409},     // 3 × 10000 + 14 × 100 + 9
      {DateSerial(1999, 3, 14) + TimeSerial(9, 0, 59), 31409},     // another year, other minutes
      {DateSerial(2026, 12, 31) + TimeSerial(23, 59, 59), 123123},  // 12 × 10000 + 31 × 100 + 23
      {DateSerial(2026, 1, 1), 10100},
  };
  for (const Case& c : cases) EXPECT_EQ(HourRes(c.moment), c.expected) << c.expected;
}

TEST(UpdateInformation, ReadsTheNumbersAfterTheFirstEqualsSignAndTheDateTrimmed) {
  const OfferedRelease r =
      ParseUpdateInformation("[QN7]\r\nMajor=2017\r\nMinor= 11 \r\nRev=2\r\nDate=  2021-03-01 kl 10  \r\nmore\r\n");
  EXPECT_EQ(r.Major, 2017);
  EXPECT_EQ(r.Minor, 11);
  EXPECT_EQ(r.Revision, 2);
  EXPECT_EQ(r.ReleaseDate, "2021-03-01 kl 10");
  // Lines ending in LF alone, a line 2 that is a bare number, and a Windows-1252 date.
  const OfferedRelease bare = ParseUpdateInformation("x\n2017\nm=12\nr=0\nd=1 m\xE4rs");
  // Without an "=" the whole line is taken as the number.
  EXPECT_EQ(bare.Major, 2017);
  EXPECT_EQ(bare.Minor, 12);
  EXPECT_EQ(bare.Revision, 0);
  EXPECT_EQ(bare.ReleaseDate, "1 märs");
}

TEST(UpdateInformation, AMissingLineOrABadNumberIsAnError) {
  struct Case {
    const char* bytes;
    int error;
  } cases[] = {
      {"x\r\nMajor=2017\r\nMinor=11\r\nRev=2\r\n", 62},            // four lines
      {"", 62},
      {"x\r\nMajor 2017\r\nMinor=11\r\nRev=2\r\nDate=d\r\n", 13},  // a word before the number, no "="
      {"x\r\nMajor=2017\r\nMinor=elva\r\nRev=2\r\nDate=d\r\n", 13},
      {"x\r\nMajor=2017\r\nMinor=11\r\nRev=40000\r\nDate=d\r\n", 6},
  };
  // The error number tells the failures apart: 62 when a line is missing, 13 when the text is no
  // number, 6 when the number does not fit, as 40000 is above the 16-bit limit of 32767.
  for (const Case& c : cases) EXPECT_EQ(ErrorNumberOf([&] { ParseUpdateInformation(c.bytes); }), c.error) << c.bytes;
  EXPECT_EQ(ErrorNumberOf([] { ReadUpdateInformation("/no/such/Infofile.txt"); }), 53);
}

// Lines 1 to 6 of an information file whose offer lines follow.
std::string InformationHead() { return "[QN7]\r\nMajor=2017\r\nMinor=11\r\nRevision=2\r\nDate=2021-03-01\r\nOffers\r\n"; }

// The running number is put into both the text and the file name, so a shifted or mismatched slot
// shows up in the comparison.
std::string OfferLines(int count) {
  std::string lines;
  for (int i = 1; i <= count; ++i) lines += "2017.11." + std::to_string(i) + ";Qn7_" + std::to_string(i) + ".exe\r\n";
  return lines;
}

// Two limits work together: the last line is left out, and no more than twenty slots exist. So 4
// lines offer 3, 21 lines offer 20, and 25 lines offer 20 as well.
TEST(UpdateOffers, EveryLineFromSevenOnTakesASlotButTheLastIsNeverOfferedAndAtMostTwenty) {
  struct Case {
    const char* what;
    std::string tail;  // after line 6
    std::size_t offered;
  } cases[] = {
      {"25 lines: slots 1 to 20", OfferLines(25), 20},
      {"21 lines: the 21st is the last", OfferLines(21), 20},
      {"4 lines: three offered", OfferLines(4), 3},
      {"one line: the last, none offered", OfferLines(1), 0},
      {"no line after line 6", "", 0},
      {"no final line break: still a line", OfferLines(3) + "2017.11.4;x.exe", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const OfferedRelease r = ParseUpdateInformation(InformationHead() + c.tail);
    // Slot k holds line k + 1 of the offers. The size is checked first, because the loop below
    // runs over what was parsed and would pass on an empty list.
    ASSERT_EQ(r.Offers.size(), c.offered);
    for (std::size_t k = 0; k < r.Offers.size(); ++k) {
      EXPECT_EQ(r.Offers[k].Text, "2017.11." + std::to_string(k + 1));
      EXPECT_EQ(r.Offers[k].FileName, "Qn7_" + std::to_string(k + 1) + ".exe");
    }
  }
  // A file of five lines, as the start form reads it, still reads; nothing is offered.
  EXPECT_TRUE(ParseUpdateInformation("[QN7]\r\nMajor=2017\r\nMinor=11\r\nRevision=2\r\nDate=2021\r\n").Offers.empty());
}

TEST(UpdateOffers, ALineWithoutSemicolonKeepsItsSlotEmptyAndFurtherPartsAreIgnored) {
  const OfferedRelease r =
      ParseUpdateInformation(InformationHead() + "2017.10.0;old.exe\r\nno file here\r\n2017.9.1;a.exe;extra\r\nlast\r\n");
  // Four lines follow the head and the last is dropped, leaving three. The line without a
  // semicolon keeps slot 1 with two empty strings, so the offers after it do not move up.
  ASSERT_EQ(r.Offers.size(), 3u);
  EXPECT_EQ(r.Offers[0].Text, "2017.10.0");
  EXPECT_EQ(r.Offers[1].Text, "");
  EXPECT_EQ(r.Offers[1].FileName, "");
  EXPECT_EQ(r.Offers[2].Text, "2017.9.1");
  EXPECT_EQ(r.Offers[2].FileName, "a.exe");
}

// The product minor × 1000 is formed in 16 bits, before it joins the larger sum. 32 gives 32000
// and fits, 33 gives 33000 and raises error 6, and -33 falls below -32768 in the same way. The
// major part is bounded by 32 bits: 2148 × 1000000 is above 2147483647.
TEST(ReleaseNumber, MinorTimesAThousandOverflowsSixteenBitsFromThirtyThreeOn) {
  EXPECT_EQ(ReleaseNumber(2017, 11, 1), 2017011001);   // 2017 × 1000000 + 11 × 1000 + 1
  EXPECT_EQ(ReleaseNumber(2017, 32, 767), 2017032767);
  EXPECT_EQ(ReleaseNumber(2016, 32, 0), 2016032000);
  EXPECT_EQ(ErrorNumberOf([] { ReleaseNumber(2017, 33, 0); }), 6);  // 33000 > 32767
  EXPECT_EQ(ErrorNumberOf([] { ReleaseNumber(2017, -33, 0); }), 6);
  EXPECT_EQ(ErrorNumberOf([] { ReleaseNumber(2148, 0, 0); }), 6);   // beyond 32 bits
  EXPECT_EQ(ReleaseNumber(2147, 0, 0), 2147000000);
}

TEST(ReleaseNumber, TheNoticeLine) {
  // The empty braces are the list of offers, which the line does not show.
  EXPECT_EQ(OfferedReleaseCaption({2017, 11, 2, "2021-03-01", {}}), "Tillgänglig version 2017.11.2. Tillverkad:2021-03-01");
}

// Pieces are split at "<br>" and their fields at ";". The piece before the first break is a
// heading and gives no entry, and a fourth field is ignored.
TEST(VersionLog, EntriesAreThePiecesAfterTheFirstBreakWithTheirLettersMended) {
  // "Ã¥" and "Ã¤" as a single-byte reading shows UTF-8 "å" and "ä".
  const VersionLog log = ParseVersionLog(
      "Versioner<br>2021-03-01;2017.11.2;R\xC3\xA4ttat v\xC3\xA5rm\xC3\xB6te;extra<br>2021-04-01;2017.11.3;\xC3\x85\xC3\x84\xC3\x96"
      "\r\nsecond line<br>a;b;c\r\n");
  // Two entries, not three: reading ends at the first line break, so "a;b;c" on the second line is
  // not reached.
  ASSERT_EQ(log.Entries.size(), 2u);
  EXPECT_TRUE(log.Complete);
  EXPECT_EQ(log.Entries[0].ListText, "2021-03-01 - 2017.11.2");
  EXPECT_EQ(log.Entries[0].Description, "Rättat vårmöte");
  EXPECT_EQ(log.Entries[1].Description, "ÅÄÖ");
  // The list text keeps what the single-byte reading gave.
  EXPECT_EQ(ParseVersionLog("x<br>v\xC3\xA5r;1;d").Entries[0].ListText, "vÃ¥r - 1");

  EXPECT_TRUE(ParseVersionLog("no breaks at all").Entries.empty());
  EXPECT_TRUE(ParseVersionLog("").Entries.empty());
}

TEST(VersionLog, APieceWithTooFewFieldsOrBeyondTheTableStopsTheReading) {
  // "d;e" has two fields where three are needed. Reading stops there, so the well-formed "f;g;h"
  // behind it is lost too, and Complete tells the caller that the list is cut short.
  const VersionLog shortPiece = ParseVersionLog("x<br>a;b;c<br>d;e<br>f;g;h");
  ASSERT_EQ(shortPiece.Entries.size(), 1u);
  EXPECT_FALSE(shortPiece.Complete);

  // A thousand entries are one more than the table takes: 999 are kept and Complete turns false.
  std::string many = "x";
  for (int i = 0; i < 1000; ++i) many += "<br>d;v;t";
  const VersionLog full = ParseVersionLog(many);
  EXPECT_EQ(full.Entries.size(), 999u);
  EXPECT_FALSE(full.Complete);
  // Taking away one piece leaves 999 entries, which just fit.
  many.resize(many.size() - std::string("<br>d;v;t").size());
  EXPECT_TRUE(ParseVersionLog(many).Complete);
}

TEST(UpdateLog, RecordsAtBarsFieldsAtAtSignsValuesBetweenHashes) {
  const UpdateLog log = ParseUpdateLog(
      "Version#2017.11.1@Datum#2020-11-17@Text#Ny rutin|Version#2017.11.2@Datum#2020-12-01@Text#R\xC3\xA4ttning|\r\nnext line\r\n");
  // A record ends at its bar, so the line break and "next line" after the second bar add nothing.
  ASSERT_EQ(log.Records.size(), 2u);
  EXPECT_EQ(UpdateLogListLine(log.Records[0]), "2017.11.1 Datum:2020-11-17 Ny rutin");
  EXPECT_EQ(UpdateLogListLine(log.Records[1]), "2017.11.2 Datum:2020-12-01 Rättning");
  // Two bars: 2 - 2.
  EXPECT_EQ(UpdateLogCountText(log), "0 st uppdateringar");
  // The details put the action on a line of its own below its heading, with CR LF between the
  // lines.
  EXPECT_EQ(UpdateLogDetails(log.Records[1]), "Version 2017.11.2\r\nDatum 2020-12-01\r\nÅtgärd: \r\nRättning");
  // Without a bar nothing is a record: 0 - 2.
  const UpdateLog none = ParseUpdateLog("Version#1@Datum#2@Text#3");
  EXPECT_TRUE(none.Records.empty());
  EXPECT_EQ(UpdateLogCountText(none), "-2 st uppdateringar");
}

// The letter pairs must be mended before the codes are put in. Otherwise the two bytes of "å", C3
// and A5, would each be replaced and give "195165". The codes carry no delimiter, so "12:30"
// becomes "1205830" and cannot be turned back with certainty.
TEST(UpdateLog, CharactersOutsideTheAllowedSetBecomeTheirThreeDigitCodes) {
  struct Case {
    const char* bytes;  // as the site sends them, one byte a character
    const char* cleaned;
  } cases[] = {
      {"kl 12:30", "kl 1205830"},                       // ":" is 58
      {"a/b?", "a047b063"},                             // "/" 47, "?" 63
      {"ABC \xC3\x85\xC3\x84\xC3\x96", "ABC ÅÄÖ"},      // capitals stay: their lower case is allowed
      {"\xC3\xA5\xC3\xA4\xC3\xB6", "åäö"},              // the UTF-8 pairs mended first
      {"\xC9t\xE9", "201t233"},                          // É 201, é 233 in Windows-1252
      {"<br>(x)[y]{z}+=-_*#@|,.", "<br>(x)[y]{z}+=-_*#@|,."},
      {"tab\there", "tab009here"},
  };
  for (const Case& c : cases) EXPECT_EQ(CleanUpdateLogText(c.bytes), c.cleaned) << c.bytes;
}

// A record needs three parts at "@", and a value needs a "#" before it. "only@two" has two parts
// and "V1" has no "#", so both records are passed over and the one after them becomes Records[1].
TEST(UpdateLog, AnActionIsCutInTheListLineOnlyAndMalformedRecordsAreSkipped) {
  const std::string longAction(300, 'x');
  const UpdateLog log = ParseUpdateLog("V#1@D#2@A#" + longAction + "|only@two|V1@D#2@A#no hash in the first|V#3@D#4@A#ok|");
  ASSERT_EQ(log.Records.size(), 2u);
  EXPECT_EQ(UpdateLogListLine(log.Records[0]), "1 Datum:2 " + std::string(250, 'x'));
  // The cut to 250 characters is made when the list line is built; the record keeps its 300.
  EXPECT_EQ(log.Records[0].Action, longAction);
  EXPECT_EQ(log.Records[1].Version, "3");
  // Four bars: 4 - 2, counted from the text as it stands.
  EXPECT_EQ(UpdateLogCountText(log), "2 st uppdateringar");
  // The value ends at a second "#".
  EXPECT_EQ(ParseUpdateLog("k#v#rest@d#1@a#2|").Records.at(0).Version, "v");
}

TEST(UpdateLog, KeepsTheFirst201Records) {
  std::string text;
  for (int i = 0; i < 250; ++i) text += "V#" + std::to_string(i) + "@D#d@A#a|";
  const UpdateLog log = ParseUpdateLog(text);
  // Indexes 0 to 200 make 201 records, so the last one kept has version "200" and the other 49 are
  // dropped without an error.
  ASSERT_EQ(log.Records.size(), 201u);
  EXPECT_EQ(log.Records.back().Version, "200");
}

class UpdateSettings : public test::StateTest {
 protected:
  // Puts both registry values back to empty and zero, so that a site or timeout set by one test
  // cannot reach the next. This comes before the base class tears down its own state.
  void TearDown() override {
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, kUpdateSiteValue, "");
    SetRegDword(HKEY_CURRENT_USER, kProgramRegKey, kUpdateTimeoutValue, 0);
    StateTest::TearDown();
  }
};

TEST_F(UpdateSettings, NoSiteIsBuiltInAndOnlyWebAddressesCount) {
  EXPECT_EQ(UpdateSiteAddress(), "");
  struct Case {
    const char* setting;
    const char* address;
  } cases[] = {
      {"http://127.0.0.1:8080/", "http://127.0.0.1:8080"},
      {"https://example.org", "https://example.org"},
      {"file:///etc", ""},
      {"example.org", ""},
  };
  for (const Case& c : cases) {
    SetRegString(HKEY_CURRENT_USER, kProgramRegKey, kUpdateSiteValue, c.setting);
    EXPECT_EQ(UpdateSiteAddress(), c.address) << c.setting;
  }
  // No timeout has been stored at this point, so the default applies; the stored 3 replaces it
  // below.
  EXPECT_EQ(UpdateTimeoutSeconds(), kDefaultUpdateTimeoutSeconds);
  SetRegDword(HKEY_CURRENT_USER, kProgramRegKey, kUpdateTimeoutValue, 3);
  EXPECT_EQ(UpdateTimeoutSeconds(), 3);
}

TEST(UpdateDownloadFolder, IsBelowTmpOrTheSystemsTemporaryFolder) {
  {
    // The inner block ends this override before the next one is made, so the two do not overlap.
    test::ScopedEnv tmp("TMP", "/var/tmp/anna");
    EXPECT_EQ(UpdateDownloadFolder(), std::filesystem::path("/var/tmp/anna/QN7 2017"));
  }
  test::ScopedEnv tmp("TMP", nullptr);
  EXPECT_EQ(UpdateDownloadFolder(), TempFolder() / "QN7 2017");
}

}  // namespace
}  // namespace qn7
