// The climate-link file: the round trip through the list's writer and reader, the refusal of a
// damaged file, where the file is looked for, and the shipped list resolving every climate the
// program ships to a FEBY12 locality, a climate zone and a design temperature.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/file_io.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_year_generator.h"
#include "model/climate/sveby16_site_rows.h"
#include "model/regulation/feby12_class.h"
#include "model/regulation/feby12_pam_class.h"
#include "platform/message_box.h"
#include "regulation/standard_links.h"
#include "regulation/swedish_rules.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/scratch_folder.h"
#include "support/scratch_system_folders.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

namespace fs = std::filesystem;

// Field values are chosen so that a mix-up shows: with n = 1 the integers from BBR21_Index to
// Korr_Index become 2, 3, 4, 5 and 6, so two swapped fields fail to compare. The fractions (0.5,
// 59.25, 18.125, -17.25) are exact in binary, which lets the round trip be compared with plain
// equality. The description carries letters outside ASCII and TypeCode is negative to cover text
// encoding and sign.
FileLink_Class SampleLink(Long id, Integer n) {
  FileLink_Class l;
  l.FileName = "file " + std::to_string(n) + ".clm";
  l.Description = "Beskrivning åäö " + std::to_string(n);
  l.OrtName = "Ort " + std::to_string(n);
  l.IdNr = id;
  l.BBR21_Index = static_cast<Integer>(n + 1);
  l.FEBY_Index = static_cast<Integer>(n + 2);
  l.FileGeneration = static_cast<Integer>(n + 3);
  l.FileIdText = "id " + std::to_string(n);
  l.Korr_officiell = static_cast<Integer>(n + 4);
  l.Korr_Index = static_cast<Integer>(n + 5);
  l.Korr_Value = 0.5f * n;
  l.BBR15Zon = 2;
  l.BBR19Zon = 3;
  l.TypeCode = -7;
  l.Altitude = 12.5f;
  l.Latitude = 59.25f + n;
  l.Longitude = 18.125f;
  l.Humidity = 80.5f;
  l.FileTemp = -17.25f;
  l.Average_Temperature = 6.75f;
  return l;
}

// Compares with EXPECT, not ASSERT, so one run lists each differing field. A field added to the
// link record must be added here and in SampleLink, or a writer that drops it goes unnoticed.
void ExpectSameLink(const FileLink_Class& a, const FileLink_Class& b) {
  EXPECT_EQ(a.FileName, b.FileName);
  EXPECT_EQ(a.Description, b.Description);
  EXPECT_EQ(a.OrtName, b.OrtName);
  EXPECT_EQ(a.IdNr, b.IdNr);
  EXPECT_EQ(a.BBR21_Index, b.BBR21_Index);
  EXPECT_EQ(a.FEBY_Index, b.FEBY_Index);
  EXPECT_EQ(a.FileGeneration, b.FileGeneration);
  EXPECT_EQ(a.FileIdText, b.FileIdText);
  EXPECT_EQ(a.Korr_officiell, b.Korr_officiell);
  EXPECT_EQ(a.Korr_Index, b.Korr_Index);
  EXPECT_EQ(a.Korr_Value, b.Korr_Value);
  EXPECT_EQ(a.BBR15Zon, b.BBR15Zon);
  EXPECT_EQ(a.BBR19Zon, b.BBR19Zon);
  EXPECT_EQ(a.TypeCode, b.TypeCode);
  EXPECT_EQ(a.Altitude, b.Altitude);
  EXPECT_EQ(a.Latitude, b.Latitude);
  EXPECT_EQ(a.Longitude, b.Longitude);
  EXPECT_EQ(a.Humidity, b.Humidity);
  EXPECT_EQ(a.FileTemp, b.FileTemp);
  EXPECT_EQ(a.Average_Temperature, b.Average_Temperature);
}

// Binary mode keeps line ends and zero bytes as they are on disk, which the byte offsets below
// rely on. A file that cannot be opened gives an empty string.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Truncation matters because the damaged cases reuse one file name; a shorter case must not keep
// the tail of a longer one. The stream closes on return, so the bytes are on disk before the
// loader opens the file.
void WriteBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The rule list is a program-wide object that some tests overwrite, so the fixture copies it when
// constructed and puts it back in TearDown, before the base class tears down its own state.
class ClimateLinkFileTest : public test::StateTest {
 protected:
  void TearDown() override {
    SwedishRoules() = saved_;
    test::StateTest::TearDown();
  }

  // A list of three links, written to `file`.
  Swedish_Roules_Class Written(const fs::path& file) {
    Swedish_Roules_Class r;
    for (Integer n = 1; n <= 3; ++n) r.FileLink(n, SampleLink(1000 + n, n));
    r.FileLink_NrOf = 3;
    r.BBR_Ask = 17;
    // The writer takes a named string because it fills in the path it chose when the string comes
    // in empty.
    std::string name = file.string();
    r.StoredLinkFile(name);
    return r;
  }

  const Swedish_Roules_Class saved_ = SwedishRoules();
  test::ScratchFolder scratch_;
  ScriptedMessageBoxes boxes_;
};

TEST_F(ClimateLinkFileTest, AWrittenListReadsBackWholeAndAnEmptyNameWritesTheDefaultFile) {
  const fs::path file = scratch_ / "links.prn";
  const Swedish_Roules_Class written = Written(file);
  ASSERT_EQ(boxes_.Prompts(), std::vector<std::string>{"Filen lagras i mapp " + file.string()});
  // Count as a typed 2-byte integer, and the trailer last.
  const std::string bytes = ReadText(file);
  // Guards the substr calls: 4 bytes of count and 2 of trailer are the least a file can hold, and
  // a smaller size would make size() - 2 wrap around.
  ASSERT_GE(bytes.size(), 6u);
  // Bytes 02 00 are the type code for a 2-byte integer and 03 00 the count 3, low byte first. The
  // explicit length 4 is needed because the literal holds zero bytes, where a plain C string would
  // end.
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x02\x00\x03\x00", 4));
  // The trailer is BBR_Ask without a type code: 17 is hexadecimal 11, low byte first.
  EXPECT_EQ(bytes.substr(bytes.size() - 2), std::string("\x11\x00", 2));

  Swedish_Roules_Class read;
  read.FileLink(5, SampleLink(5005, 5));  // above the file's count: stays
  ASSERT_TRUE(read.LoadLinkFile_(file.string()));
  EXPECT_EQ(read.FileLink_NrOf, 3);
  EXPECT_EQ(read.BBR_Ask, 17);
  for (Integer n = 1; n <= 3; ++n) ExpectSameLink(read.FileLink(n), written.FileLink(n));
  EXPECT_EQ(read.FileLink(5).IdNr, 5005);
  // Looking up by id must work right after a load: 1002 was written as the second link.
  EXPECT_EQ(read.GetIndex(1002), 2);

  // Redirects the application data folder before the empty name is used, so the default file lands
  // in a scratch folder.
  test::ScratchSystemFolders folders;
  std::string name;
  written.StoredLinkFile(name);
  EXPECT_EQ(name, (folders.AppData() / "QN7" / "Standard_Link.prn").string());
  EXPECT_TRUE(fs::exists(name));
}

TEST_F(ClimateLinkFileTest, AnEmptyListHoldsOnlyCountAndTrailer) {
  const fs::path file = scratch_ / "empty.prn";
  Swedish_Roules_Class empty;
  std::string name = file.string();
  empty.StoredLinkFile(name);
  // 4 bytes of typed count plus 2 of trailer, with no record between them.
  EXPECT_EQ(fs::file_size(file), 6u);
  Swedish_Roules_Class read;
  ASSERT_TRUE(read.LoadLinkFile_(file.string()));
  EXPECT_EQ(read.FileLink_NrOf, 0);
  for (Long id : {0, 1, 1001, 999998}) EXPECT_EQ(read.GetIndex(id), -1);
}

TEST_F(ClimateLinkFileTest, ADamagedFileIsRefusedWithAMessageAndTheListStaysAsItWas) {
  const fs::path good = scratch_ / "good.prn";
  Written(good);
  const std::string bytes = ReadText(good);
  // The second record begins after the count and the first record.
  Swedish_Roules_Class probe;
  probe.FileLink(1, SampleLink(1001, 1));
  probe.FileLink_NrOf = 1;
  const fs::path one = scratch_ / "one.prn";
  std::string oneName = one.string();
  probe.StoredLinkFile(oneName);
  // The one-link file is count, first record and trailer, and its record equals the first one in
  // the good file. Its size less the 2 trailer bytes is therefore the offset where the good file's
  // second record starts.
  const std::size_t second = fs::file_size(one) - 2;

  struct Case {
    const char* what;
    std::string bytes;
  };
  std::string badMarker = bytes;
  badMarker[second] = 0;
  std::string badNumber = bytes;
  // This byte belongs to the record's own number, so the second record no longer claims to be
  // number 2.
  badNumber[second + 2] = 9;
  std::string tooMany = bytes;
  tooMany[2] = 0;  // 256 links
  tooMany[3] = 1;
  std::string badType = bytes;
  badType[0] = 8;
  // The damage sits at different depths. Cutting 30 bytes removes the trailer and the end of the
  // third record, so the loader has already read two whole records when it fails and must still
  // leave the list alone.
  const Case cases[] = {{"wrong marker", badMarker},
                        {"record out of order", badNumber},
                        {"more links than the list holds", tooMany},
                        {"a count of no number type", badType},
                        {"cut short", bytes.substr(0, bytes.size() - 30)}};
  for (const Case& c : cases) {
    Swedish_Roules_Class list;
    list.FileLink(1, SampleLink(77, 7));
    list.FileLink_NrOf = 1;
    list.BBR_Ask = 4;
    const fs::path file = scratch_ / "bad.prn";
    WriteBytes(file, c.bytes);
    // Writing the good and one-link files, and each earlier case, leaves messages behind; without
    // clearing, the count of 1 below would not hold.
    boxes_.Clear();
    EXPECT_FALSE(list.LoadLinkFile_(file.string())) << c.what;
    ASSERT_EQ(boxes_.MsgBoxCount(), 1u) << c.what;
    EXPECT_NE(boxes_.Prompts().at(0).find(file.string()), std::string::npos) << c.what;
    EXPECT_EQ(list.FileLink_NrOf, 1) << c.what;
    EXPECT_EQ(list.BBR_Ask, 4) << c.what;
    ExpectSameLink(list.FileLink(1), SampleLink(77, 7));
    // Id 1001 is the first record of the file, intact in most cases; finding it would mean a
    // half-read list had been taken over.
    EXPECT_EQ(list.GetIndex(1001), -1) << c.what;
    // A refused file must also be closed, or the next case could not rely on rewriting it.
    EXPECT_FALSE(IsPathOpen(file.string())) << c.what;
  }
}

// The three stages depend on their order: no file, then one in the climate folder, then one in
// application data as well. Storing the application data file earlier would hide the climate
// folder's.
TEST_F(ClimateLinkFileTest, TheApplicationDataFileComesBeforeTheClimateFolderAndNoneIsReported) {
  test::ScratchSystemFolders folders;
  const fs::path climate = scratch_ / "Climate";
  fs::create_directories(climate);
  popt().Adress().Climate().Dir = climate.string();

  Swedish_Roules_Class none;
  none.LoadLinkFile();
  EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{"Kan inte hitta klimat länk fil!"});
  EXPECT_EQ(none.FileLink_NrOf, 0);

  Swedish_Roules_Class shipped;
  shipped.FileLink(1, SampleLink(111, 1));
  shipped.FileLink_NrOf = 1;
  std::string name = (climate / "Standard_Link.prn").string();
  shipped.StoredLinkFile(name);
  Swedish_Roules_Class fromClimate;
  fromClimate.LoadLinkFile();
  EXPECT_EQ(fromClimate.GetIndex(111), 1);

  Swedish_Roules_Class own;
  own.FileLink(1, SampleLink(222, 1));
  own.FileLink_NrOf = 1;
  std::string ownName;
  own.StoredLinkFile(ownName);
  Swedish_Roules_Class fromAppData;
  fromAppData.LoadLinkFile();
  EXPECT_EQ(fromAppData.GetIndex(222), 1);
  // The winning file is used alone: the climate folder's link 111 is not merged in.
  EXPECT_EQ(fromAppData.GetIndex(111), -1);
}

// The site numbers the shipped climates carry: the six old sites, the older site files and the
// reference stations' classic files.
std::vector<Long> ShippedClimateNumbers() {
  std::vector<Long> out;
  for (std::size_t i = 0; i < KlmClimateSites().size(); ++i) out.push_back(static_cast<Long>(i));
  for (const OlderClimateSite& s : OlderClimateSites()) out.push_back(s.number);
  // A row counts only when both flags are 1. Its number is stored as text, and std::stol throws if
  // the text does not start with a number.
  for (const Sveby16SiteRow& row : Sveby16SiteRows())
    if (row.NrOfFile == 1 && row.RefFlag == 1) out.push_back(std::stol(row.RefName_QN7));
  return out;
}

TEST_F(ClimateLinkFileTest, EveryShippedClimateResolvesLocalityZoneAndDesignTemperature) {
  Swedish_Roules_Class built;
  std::string error;
  ASSERT_TRUE(BuildStandardLinks(ReadText(fs::path(QN7_DATA_DIR) / "Climate" / "Standard_Link.txt"), built, error))
      << error;
#ifdef QN7_BUILD_DATA_DIR
  // The program's climate folder holds the file the build wrote from the same table.
  test::ScratchSystemFolders folders;
  popt().Adress().Climate().Dir = (fs::path(QN7_BUILD_DATA_DIR) / "Climate").string();
  Swedish_Roules_Class& rules = SwedishRoules();
  // Starts from an empty list so that the links compared below can only come from the load.
  rules = Swedish_Roules_Class();
  rules.LoadLinkFile();
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
  ASSERT_EQ(rules.FileLink_NrOf, built.FileLink_NrOf);
  for (Integer n = 1; n <= built.FileLink_NrOf; ++n) ExpectSameLink(rules.FileLink(n), built.FileLink(n));
#else
  SwedishRoules() = built;
#endif
  FEBY12_PAM_Class c;
  c.Style = "Passivhus";
  const std::vector<Long> numbers = ShippedClimateNumbers();
  // Pins the number of climates, so a shortened source table cannot let the loop pass by checking
  // less.
  ASSERT_EQ(numbers.size(), 65u);
  for (Long id : numbers) {
    const Integer at = SwedishRoules().GetIndex(id);
    ASSERT_GT(at, 0) << id;
    const FileLink_Class& link = SwedishRoules().FileLink(at);
    EXPECT_TRUE(link.BBR15Zon == 1 || link.BBR15Zon == 2) << id;
    // The criteria object has no site values entered, so its locality, zone and design temperature
    // follow this site number through the shared rule list.
    MyClimate().SiteNr = id;
    EXPECT_GE(c.Ort(), 1) << id;
    EXPECT_LE(c.Ort(), FEBY12_class::kRows) << id;
    EXPECT_GE(c.Klimatzon(), 1) << id;
    EXPECT_LE(c.Klimatzon(), 3) << id;
    // Checked apart from the sign, since a marker such as -9999 is negative too and would pass the
    // next line.
    EXPECT_FALSE(IsFeby12Marker(c.DVUT_12())) << id;
    EXPECT_LT(c.DVUT_12(), 0.0f) << id;
  }
  // A few places checked by hand: locality, zone 2008 and 2006.
  struct Case {
    Long id;
    Integer locality, zone, zone2006;
  };
  const Case cases[] = {{37417, 1, 1, 1},  {37412, 26, 3, 2}, {37405, 19, 3, 2}, {37410, 15, 2, 1},
                        {57407, 12, 3, 2}, {37432, 21, 3, 2}, {4, 10, 2, 1},     {37403, 7, 2, 1}};
  for (const Case& k : cases) {
    const FileLink_Class& link = SwedishRoules().FileLink(SwedishRoules().GetIndex(k.id));
    EXPECT_EQ(link.FEBY_Index, k.locality) << k.id;
    EXPECT_EQ(link.BBR19Zon, k.zone) << k.id;
    EXPECT_EQ(link.BBR15Zon, k.zone2006) << k.id;
  }
  MyClimate().SiteNr = 37417;  // Kiruna: the locality's 12-day design temperature
  EXPECT_EQ(c.DVUT_12(), FEBY12_class::BuiltInDUT(1, 12));
}

// Each refused table must leave the target untouched, which the count of 2 set beforehand shows at
// the end.
TEST(StandardLinksTest, ASourceTableWithAnUnknownCountyOrABadRowBuildsNothing) {
  const std::string localities = "F\t1\tA\t60\t15\n";
  Swedish_Roules_Class r;
  r.FileLink_NrOf = 2;
  std::string error;
  EXPECT_FALSE(BuildStandardLinks(localities + "S\t5\tf.clm\tX\tNowhere län\t60\t15\n", r, error));
  EXPECT_NE(error.find("line 2"), std::string::npos);
  EXPECT_FALSE(BuildStandardLinks(localities + "S\t5\tf.clm\tX\n", r, error));
  // The site row is complete here and its county known, but the table has no locality row to link
  // it to.
  EXPECT_FALSE(BuildStandardLinks("S\t5\tf.clm\tX\tSkåne län\t56\t13\n", r, error));
  EXPECT_EQ(r.FileLink_NrOf, 2);
  // The same county falls in zone 2 by the 2008 division and zone 1 by the 2006 one, so the two
  // lookups cannot stand in for each other. An unknown county gives 0.
  EXPECT_EQ(CountyZoneBBR2008("Gävleborgs län"), 2);
  EXPECT_EQ(CountyZoneBBR2006("Gävleborgs län"), 1);  // the north
  EXPECT_EQ(CountyZoneBBR2006("Hallands län"), 2);
  EXPECT_EQ(CountyZoneBBR2008("Nowhere"), 0);
}

}  // namespace
}  // namespace qn7
