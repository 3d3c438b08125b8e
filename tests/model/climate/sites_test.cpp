/*
 * Checks the Sites list of climate places: its table of eleven slots, the mapping between a site
 * number and a climate file name, and its two storage forms. The binary form goes out through Save
 * and back through load and carries the slots, while the text form uses filing in both directions
 * and carries the fields and the address but no slots. The round trips write from one object and
 * read into a fresh one, so a value that was not stored shows up as the default.
 */
#include "model/climate/sites.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/climate/ny_climate.h"
#include "platform/message_box.h"
#include "platform/platform_test_folder.h"
#include "settings/adress.h"
#include "settings/binary_primitives.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ReadFile;
using test::ScratchFolder;
using test::WriteFile;

class ClimateSitesTest : public test::StateTest {
 protected:
  void TearDown() override {
    // Files that a failed assertion left open are closed here, before the base class takes its
    // state down and before folder_, a member, is destroyed.
    CloseAll();
    StateTest::TearDown();
  }
  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
  int OpenBinary(const std::string& name) {
    // The number is fetched right before Open, because it stays free until a file is opened on it.
    const int fn = FreeFile();
    Open(PathOf(name), OpenMode::Binary, fn);
    return fn;
  }

  ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
};

using ClimateSitesList = ClimateSitesTest;

TEST_F(ClimateSitesList, ANewListHoldsTheBuiltInSitesWithTheirPositions) {
  Sites s;
  EXPECT_EQ(s.MySitesNameOldv(3), "Stockholm");
  // NrOfSites is 6, so slots 0 to 5 count as sites. Slot 6 has no name, yet slot 7 already holds a
  // latitude, so the slots past the count are not all zero.
  EXPECT_EQ(s.MySitesNameOldv(6), "");
  EXPECT_FLOAT_EQ(s.MySitesLatOldv(7), 57.67f);
  EXPECT_EQ(s.SiteNr, 2.0f);
  EXPECT_EQ(s.NrOfSites, 6.0f);
  EXPECT_EQ(s.SiteNrOpt, 0);
  EXPECT_EQ(s.SiteName, "");
  EXPECT_EQ(s.FilenameFull, "");

  // Every built-in site has its latitude (north) and longitude (east), both positive, the
  // latitude the larger in Sweden; the temperature is a plausible annual mean, not a position.
  const float lat[] = {55.72f, 56.93f, 57.70f, 59.35f, 60.48f, 63.20f};
  const float lon[] = {13.22f, 14.73f, 12.00f, 18.07f, 15.43f, 14.50f};
  for (int i = 0; i <= 5; ++i) {
    EXPECT_FLOAT_EQ(s.MySitesLatOldv(i), lat[i]) << i;
    EXPECT_FLOAT_EQ(s.MySitesLongOldv(i), lon[i]) << i;
    EXPECT_GT(s.MySitesLatOldv(i), s.MySitesLongOldv(i)) << i;
    EXPECT_GT(s.MySitesMTempOldv(i), 0.0f) << i;
    EXPECT_LT(s.MySitesMTempOldv(i), 10.0f) << i;
  }
  EXPECT_GT(s.MySitesMTempOldv(0), s.MySitesMTempOldv(5));  // Malmö is warmer than Östersund
  EXPECT_EQ(s.MySitesLatOldv(10), 0.0f);

  s.MySitesNameOldv(10, "Kiruna");
  EXPECT_EQ(s.MySitesNameOldv(10), "Kiruna");
  // Slots run from 0 to 10. One step outside at either end has to give error 9, subscript out of
  // range; ADD_FAILURE is reached only if the read returns.
  for (int slot : {-1, 11}) {
    try {
      s.MySitesLatOldv(slot);
      ADD_FAILURE() << slot;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), 9);
    }
  }
}

TEST_F(ClimateSitesList, MapsTheOldSitesToTheirClimateFiles) {
  Sites s;
  // Besides returning the file name, a known number sets SiteName and FilenameId. The number may
  // come as an Integer or, as with 5.0 below, as a floating-point value.
  EXPECT_EQ(s.klimatfilsnamn(Integer{3}), "stokholm.klm");
  EXPECT_EQ(s.SiteName, "STOCKHOLM");
  EXPECT_EQ(s.FilenameId, "(version 2000) Stockholm");
  EXPECT_EQ(s.klimatfilsnamn(5.0), "ostersnd.klm");
  EXPECT_EQ(s.SiteName, "ÖSTERSUND");
  EXPECT_TRUE(boxes_.Prompts().empty());

  // 6 is the first number without a file: the result is empty, one box is shown, and both names
  // keep what the call with 5 left in them.
  EXPECT_EQ(s.klimatfilsnamn(Integer{6}), "");
  EXPECT_EQ(s.SiteName, "ÖSTERSUND");
  EXPECT_EQ(s.FilenameId, "(version 2000) Östersund");
  ASSERT_EQ(boxes_.Prompts().size(), 1u);
  EXPECT_EQ(boxes_.Prompts()[0], "Not defined nnr in Class:Sites,Function:klimatfilsnamn,Name:6");

  // The file is created in capitals and asked for in lower case below, where its full path still
  // gives 5; vaxjo.klm has no file and gives 6.
  WriteFile(folder_ / "OSTERSND.KLM", "x");
  // 6 is the answer when nothing matches. Case is ignored but a trailing space is not: "malmo.klm"
  // gives 0, "Malmo.klm " gives 6.
  const std::vector<std::pair<std::string, Integer>> cases = {
      {"sodertlj.klm", 3},
      {"Stokholm.KLM", 3},
      {"malmo.klm", 0},
      {"Malmo.klm ", 6},
      {"borlange.klm", 4},
      {"abc.klm", 6},
      {PathOf("ostersnd.klm"), 5},
      {PathOf("vaxjo.klm"), 6},
  };
  for (const auto& [text, nr] : cases) EXPECT_EQ(s.klimatfilsnr(Variant(text)), nr) << text;
}

TEST_F(ClimateSitesList, BinaryRecordRoundTripsWithTheEmptyTypedValue) {
  Sites s;
  s.MySitesNameOldv(9, "Luleå");
  s.MySitesLatOldv(9, 65.58f);
  s.MySitesLongOldv(9, 22.15f);
  s.MySitesMTempOldv(9, 1.3f);
  // SiteNr 9, NrOfSites 10 and SiteNrOpt -3 replace the defaults 2, 6 and 0, so a field that load
  // skipped would not compare equal.
  s.SiteNr = 9.0f;
  s.SiteName = "LULEÅ";
  s.SiteNameOld = "VISBY";
  s.NrOfSites = 10.0f;
  s.SiteNrOpt = -3;
  s.FileName = "lulea.klm";
  s.FilenameId = "Luleå 1";
  s.FilenameOId = "not stored";

  int fn = OpenBinary("sites.bin");
  EXPECT_EQ(s.Save(fn), 0);
  Close(fn);

  // The bytes: eleven slots, SiteNr, SiteName, then the typed value: the type code 0 alone.
  const std::string bytes = ReadFile(folder_ / "sites.bin");
  std::size_t pos = 0;
  // A slot takes its coded name plus 12 bytes: three four-byte Singles for latitude, longitude and
  // temperature.
  for (int i = 0; i < Sites::kSlots; ++i) pos += CodeStringBytes(s.MySitesNameOldv(i)).size() + 12;
  pos += 4 + CodeStringBytes("LULEÅ").size();
  // substr throws when pos lies past the end, so a file that is too short must stop the test here.
  ASSERT_GE(bytes.size(), pos + 2);
  // The length 2 is needed: without it the string would end at the first zero byte and be empty.
  EXPECT_EQ(bytes.substr(pos, 2), std::string("\0\0", 2));
  // After the two type bytes come SiteNameOld, four bytes of NrOfSites, two of SiteNrOpt and the
  // last two names, which leaves no room for FilenameOId.
  EXPECT_EQ(bytes.size(), pos + 2 + CodeStringBytes("VISBY").size() + 4 + 2 + CodeStringBytes("lulea.klm").size() +
                              CodeStringBytes("Luleå 1").size());

  Sites t;
  fn = OpenBinary("sites.bin");
  EXPECT_EQ(t.load(fn), 0);
  Close(fn);
  for (int i = 0; i < Sites::kSlots; ++i) {
    EXPECT_EQ(t.MySitesNameOldv(i), s.MySitesNameOldv(i)) << i;
    EXPECT_EQ(t.MySitesLatOldv(i), s.MySitesLatOldv(i)) << i;
    EXPECT_EQ(t.MySitesLongOldv(i), s.MySitesLongOldv(i)) << i;
    EXPECT_EQ(t.MySitesMTempOldv(i), s.MySitesMTempOldv(i)) << i;
  }
  EXPECT_EQ(t.SiteNr, 9.0f);
  EXPECT_EQ(t.SiteName, "LULEÅ");
  EXPECT_EQ(t.SiteNameOld, "VISBY");
  EXPECT_EQ(t.NrOfSites, 10.0f);
  EXPECT_EQ(t.SiteNrOpt, -3);
  EXPECT_EQ(t.FileName, "lulea.klm");
  EXPECT_EQ(t.FilenameId, "Luleå 1");
  EXPECT_EQ(t.FilenameOId, "");
}

TEST_F(ClimateSitesList, LoadDropsAnyTypedValueAndRefusesARecordCutShort) {
  Sites s;
  s.SiteName = "A";
  s.SiteNameOld = "B";
  int fn = OpenBinary("full.bin");
  s.Save(fn);
  Close(fn);
  const std::string bytes = ReadFile(folder_ / "full.bin");
  std::size_t pos = 0;
  for (int i = 0; i < Sites::kSlots; ++i) pos += CodeStringBytes(s.MySitesNameOldv(i)).size() + 12;
  pos += 4 + CodeStringBytes("A").size();

  // A string held in the typed value: type 8, a length of 3 and three characters.
  const std::string typed = std::string("\x08\x00\x03\x00", 4) + "abc";
  // Seven bytes now stand where two stood, so load must consume the value's real length to find
  // SiteNameOld behind it. "abc" is a literal of its own because a, b and c are hex digits and
  // would be taken into the \x00 escape.
  WriteFile(folder_ / "typed.bin", bytes.substr(0, pos) + typed + bytes.substr(pos + 2));
  Sites t;
  fn = OpenBinary("typed.bin");
  t.load(fn);
  Close(fn);
  EXPECT_EQ(t.SiteName, "A");
  EXPECT_EQ(t.SiteNameOld, "B");

  // The same record without its last bytes: error 62, the list as it was.
  WriteFile(folder_ / "short.bin", bytes.substr(0, bytes.size() - 3));
  // The cut lies at the very end, after the slots and SiteName, so a load that filled the list
  // while reading would already have replaced both values checked below.
  Sites u;
  u.SiteName = "unchanged";
  fn = OpenBinary("short.bin");
  try {
    u.load(fn);
    ADD_FAILURE() << "a short record was read";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 62);
  }
  Close(fn);
  EXPECT_EQ(u.SiteName, "unchanged");
  EXPECT_EQ(u.MySitesNameOldv(0), "Malmö");
}

TEST_F(ClimateSitesList, NamedLinesRoundTripTheFieldsButNotTheSlots) {
  Sites s;
  s.SiteNr = 4.0f;
  s.SiteName = "BORLÄNGE";
  s.SiteNameOld = "MALMÖ";
  s.NrOfSites = 7.5f;
  s.SiteNrOpt = 12;
  s.FilenameId = "(version 2000) Borlänge";
  s.FileName = "borlange.klm";
  s.FilenameOId = "gammal";
  s.FilenameFull = "/data/borlange.klm";
  s.Adress().Dir = "/klimat";
  s.Adress().FileName = "x.klm";
  s.MySitesNameOldv(9, "not filed");

  int fn = FreeFile();
  Open(PathOf("sites.txt"), OpenMode::Output, fn);
  std::string label = "Orter";
  // Mode 1 writes and mode 2 reads. The label goes by reference because reading fills it in.
  s.filing(fn, 1, label);
  Close(fn);
  const std::string text = ReadFile(folder_ / "sites.txt");
  // rfind with position 0 can match only at the start of the text. The prefix stops at BORL,
  // before the first non-ASCII letter, so it holds whatever bytes the file uses for that letter.
  EXPECT_EQ(text.rfind("SITESClass:\tOrter\r\nSiteNr\t4\r\nSiteName\tBORL", 0), 0u) << text;
  EXPECT_NE(text.find("SiteNrOld\t\r\n"), std::string::npos);
  EXPECT_NE(text.find("NrOfSites\t7.5\r\n"), std::string::npos);
  EXPECT_NE(text.find("Filename\tborlange.klm\r\n"), std::string::npos);
  EXPECT_NE(text.find("LAdress"), std::string::npos);

  Sites t;
  fn = FreeFile();
  Open(PathOf("sites.txt"), OpenMode::Input, fn);
  std::string readLabel;
  t.filing(fn, 2, readLabel);
  Close(fn);
  EXPECT_EQ(readLabel, "Orter");
  EXPECT_EQ(t.SiteNr, 4.0f);
  EXPECT_EQ(t.SiteName, "BORLÄNGE");
  EXPECT_EQ(t.SiteNameOld, "MALMÖ");
  EXPECT_EQ(t.NrOfSites, 7.5f);
  EXPECT_EQ(t.SiteNrOpt, 12);
  EXPECT_EQ(t.FilenameId, "(version 2000) Borlänge");
  EXPECT_EQ(t.FileName, "borlange.klm");
  EXPECT_EQ(t.FilenameOId, "gammal");
  EXPECT_EQ(t.FilenameFull, "/data/borlange.klm");
  EXPECT_EQ(t.Adress().Dir, "/klimat");
  EXPECT_EQ(t.Adress().FileName, "x.klm");
  EXPECT_EQ(t.MySitesNameOldv(9), "");
  EXPECT_TRUE(boxes_.Prompts().empty());
}

}  // namespace
}  // namespace qn7
