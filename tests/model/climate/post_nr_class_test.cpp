#include "model/climate/post_nr_class.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/codepage.h"
#include "runtime/locale_signs.h"
#include "runtime/runtime_error.h"
#include "model/climate/built_in_locality_table.h"
#include "platform/form_access.h"
#include "platform/platform_test_folder.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ScratchFolder;
using test::WriteFile;

// The whole content of a locality file (names UTF-8, numbered from 1 in vector order).
struct LocalityFileData {
  std::vector<std::string> Lan;
  std::vector<std::string> Ort;
  std::vector<LocalityRecord> Records;
};

void PutLE(std::string& out, std::uint32_t v, int bytes) {
  for (int b = 0; b < bytes; ++b) out.push_back(static_cast<char>((v >> (8 * b)) & 0xFF));
}

void PutName(std::string& out, const std::string& utf8) {
  const std::string cp = Utf8ToCp1252(utf8);
  if (Cp1252ToUtf8(cp) != utf8 || cp.size() > 32767) Raise(Err::InvalidCall);
  PutLE(out, static_cast<std::uint32_t>(cp.size()), 2);
  for (unsigned char c : cp) {
    if (c < kLocalityNameOffset) Raise(Err::InvalidCall);
    out.push_back(static_cast<char>(c - kLocalityNameOffset));
  }
}

// The bytes of a locality file, as the shipped file is laid out.
std::string LocalityFileBytes(const LocalityFileData& data) {
  std::string out;
  PutLE(out, static_cast<std::uint32_t>(data.Lan.size()), 2);
  for (const std::string& n : data.Lan) PutName(out, n);
  PutLE(out, static_cast<std::uint32_t>(data.Ort.size()), 2);
  for (const std::string& n : data.Ort) PutName(out, n);
  PutLE(out, static_cast<std::uint32_t>(data.Records.size()), 4);
  for (const LocalityRecord& r : data.Records) {
    std::uint32_t lat = 0;
    std::uint32_t lon = 0;
    std::memcpy(&lat, &r.Latitude, 4);
    std::memcpy(&lon, &r.Longitude, 4);
    PutLE(out, static_cast<std::uint16_t>(r.Lan), 2);
    PutLE(out, static_cast<std::uint16_t>(r.Ort), 2);
    PutLE(out, lat, 4);
    PutLE(out, lon, 4);
    PutLE(out, static_cast<std::uint32_t>(r.PostNr), 4);
  }
  return out;
}

std::string PostBytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

std::string FloatBytes(float f) {
  char b[4];
  std::memcpy(b, &f, 4);
  return std::string(b, 4);
}

class LocalityTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    form_.Add("List1", "ListBox");
    form_.Add("Lan", "ListBox");
    form_.Add("Ort", "ListBox");
  }
  // A table read from the given content.
  PostNr_Class Table(const LocalityFileData& data) {
    WriteFile(folder_ / "as.bin", LocalityFileBytes(data));
    return PostNr_Class(folder_.path().string(), "as.bin");
  }
  ListBoxRef List(const char* name = "List1") { return ListBoxRef(form_, name); }
  std::vector<std::string> Items(const char* name = "List1") { return form_.At(ControlId(name)).items; }
  int Selected(const char* name = "List1") { return form_.At(ControlId(name)).listIndex; }

  ScratchFolder folder_;
  MapFormAccess form_{"KlimatOrt"};
};

// ---- The locality file ----------------------------------------------------------------------

using LocalitiesFile = LocalityTest;

TEST_F(LocalitiesFile, ReadsAHandMadeRecordWithKnownBytes) {
  // One county "Skåne Län", one locality "Åmål", one record; names lowered by the offset 32.
  const std::string file = PostBytes({1, 0, 9, 0}) + PostBytes({'S' - 32, 'k' - 32, 0xE5 - 32, 'n' - 32, 'e' - 32, 0,
                                                        'L' - 32, 0xE4 - 32, 'n' - 32}) +
                           PostBytes({1, 0, 4, 0, 0xC5 - 32, 'm' - 32, 0xE5 - 32, 'l' - 32}) + PostBytes({1, 0, 0, 0}) +
                           PostBytes({1, 0, 1, 0}) + FloatBytes(59.05f) + FloatBytes(12.7f) +
                           PostBytes({0xB6, 0x02, 0x01, 0x00});  // 66230
  WriteFile(folder_ / "hand.bin", file);
  PostNr_Class t(folder_.path().string(), "hand.bin");
  EXPECT_EQ(t.LanLength, 1);
  EXPECT_EQ(t.OrtLength, 1);
  EXPECT_EQ(t.Antal, 1);
  EXPECT_EQ(t.LanName(1), "Skåne Län");
  EXPECT_EQ(t.OrtName(1), "Åmål");
  EXPECT_EQ(t.Record(1).PostNr, 66230);
  EXPECT_EQ(t.GetLatitude(1), 59.05f);
  EXPECT_EQ(t.Getlongitud(1), 12.7f);
  EXPECT_EQ(t.RecordText(1), "Åmål (Skåne Län)");

  // The writer makes the same bytes.
  LocalityFileData data{{"Skåne Län"}, {"Åmål"}, {{1, 1, 59.05f, 12.7f, 66230}}};
  EXPECT_EQ(LocalityFileBytes(data), file);
}

TEST_F(LocalitiesFile, RoundTripsNamesAndRecords) {
  LocalityFileData data;
  data.Lan = {"Stockholms Län", "Västra Götalands Län", "Örebro Län"};
  data.Ort = {"Vallentuna", "Göteborg", "Örebro", "Tom"};
  data.Records = {{1, 1, 59.534f, 18.078f, 18630},
                  {2, 2, 57.672f, 11.958f, 41120},
                  {2, 2, 57.70f, 11.97f, 41101},
                  {3, 3, 59.274f, 15.213f, 70210},
                  {0, 4, -1.5f, 0.0f, 0}};
  PostNr_Class t = Table(data);
  ASSERT_EQ(t.Antal, 5);
  for (Integer i = 1; i <= 3; ++i) EXPECT_EQ(t.LanName(i), data.Lan[static_cast<std::size_t>(i - 1)]);
  for (Integer i = 1; i <= 4; ++i) EXPECT_EQ(t.OrtName(i), data.Ort[static_cast<std::size_t>(i - 1)]);
  for (Long i = 1; i <= 5; ++i) {
    const LocalityRecord& a = t.Record(i);
    const LocalityRecord& b = data.Records[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(a.Lan, b.Lan);
    EXPECT_EQ(a.Ort, b.Ort);
    EXPECT_EQ(a.Latitude, b.Latitude);
    EXPECT_EQ(a.Longitude, b.Longitude);
    EXPECT_EQ(a.PostNr, b.PostNr);
  }
  EXPECT_EQ(t.RecordText(5), "Tom ()");
  EXPECT_EQ(t.LanName(0), "");
  EXPECT_EQ(t.LanName(4), "");
}

TEST_F(LocalitiesFile, AFileThatCannotBeReadWholeLeavesTheTablesAsTheyWere) {
  LocalityFileData good{{"Gotlands Län"}, {"Visby"}, {{1, 1, 57.63f, 18.3f, 62130}}};
  const std::string goodBytes = LocalityFileBytes(good);
  WriteFile(folder_ / "as.bin", goodBytes);
  PostNr_Class t(folder_.path().string(), "as.bin");
  ASSERT_EQ(t.Antal, 1);

  std::string tooManyCounties = PostBytes({26, 0});
  for (int i = 0; i < 26; ++i) tooManyCounties += PostBytes({1, 0, 'A' - 32});
  tooManyCounties += PostBytes({0, 0, 0, 0, 0, 0});
  const std::vector<std::pair<const char*, std::string>> bad = {
      {"26 counties", tooManyCounties},
      {"2001 localities", PostBytes({0, 0, 0xD1, 0x07})},
      {"20001 records", PostBytes({0, 0, 0, 0, 0x21, 0x4E, 0, 0})},
      {"cut in a record", goodBytes.substr(0, goodBytes.size() - 1)},
      {"cut in a name", goodBytes.substr(0, 5)},
      {"a code beyond 8 bits", PostBytes({1, 0, 1, 0, 0xE0, 0, 0, 0, 0, 0, 0})},
      {"negative count", PostBytes({0xFF, 0xFF})},
      {"empty file", ""},
  };
  for (const auto& [what, bytes] : bad) {
    WriteFile(folder_ / "as.bin", bytes);
    EXPECT_FALSE(t.GetList()) << what;
    EXPECT_EQ(t.LanLength, 1) << what;
    EXPECT_EQ(t.Antal, 1) << what;
    EXPECT_EQ(t.OrtName(1), "Visby") << what;
  }
  // A missing file reads as an empty table on creation and is not created.
  PostNr_Class none(folder_.path().string(), "missing.bin");
  EXPECT_EQ(none.Antal, 0);
  EXPECT_EQ(none.LanLength, 0);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "missing.bin"));
  EXPECT_EQ(none.AskCount(), 287);

  // A file of empty counts is whole.
  WriteFile(folder_ / "as.bin", PostBytes({0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(t.GetList());
  EXPECT_EQ(t.Antal, 0);
}

TEST_F(LocalitiesFile, TheShippedFileHoldsEveryMunicipalityWithItsCounty) {
  PostNr_Class t(std::string(QN7_DATA_DIR) + "/Climate", "as.bin");
  EXPECT_EQ(t.LanLength, 21);
  EXPECT_EQ(t.OrtLength, 287);
  ASSERT_EQ(t.Antal, 287);
  EXPECT_EQ(t.GetIdfromCityList("Vallentuna (Stockholms Län)"), 2);
  EXPECT_EQ(t.GetIdfromCityList("Vallentuna ( Stockholms Län)"), 0);
  EXPECT_EQ(t.GetIdfromHirarki("Skåne Län", "Malmö"), t.GetIdfromCityList("Malmö (Skåne Län)"));
  const Long malmo = t.GetIdfromCityList("Malmö (Skåne Län)");
  EXPECT_EQ(t.GetNearestCity(55.6f, 13.0f), malmo);
  EXPECT_EQ(t.GetIdfromPostNrList("21120"), malmo);
  // Every municipality of the built-in list has its record, county and all.
  for (const BuiltInLocality& e : BuiltInLocalityTable()) {
    std::string ort = e.Ort;
    if (ort == "Upplands -Bro") ort = "Upplands-Bro";
    if (ort == "Dals -Ed") ort = "Dals-Ed";
    const Long id = t.GetIdfromHirarki(e.Lan, ort);
    ASSERT_GT(id, 0) << ort;
    EXPECT_GT(t.GetLatitude(static_cast<Integer>(id)), 55.0f) << ort;
    EXPECT_GE(t.Record(id).PostNr, 10000) << ort;
    EXPECT_LE(t.Record(id).PostNr, 99999) << ort;
  }
}

// ---- Orders and searches ----------------------------------------------------------------------

using LocalitiesOrder = LocalityTest;

// A locality is looked up in a list by the first entry it does not come after: in the list
// b, then an entry that every text of the table comes before, `a` finds the second entry exactly
// when it comes after b.
TEST_F(LocalitiesOrder, LookupRanksLettersAndDigitsOnly) {
  struct Case {
    const char* a;
    const char* b;
    bool after;
  };
  const Case cases[] = {
      {"Örebro", "Åmål", true}, {"Åmål", "Örebro", false}, {"abc", "ABC", false}, {"ABC", "abc", false},
      {"Stock", "Stockholm", false}, {"Stockholm", "Stock", false}, {"", "A", false}, {"", "", false},
      {"A", "", true}, {"A-B", "A B", false}, {"A B", "A-B", false}, {"9", "A", false}, {"A", "É", true},
      {"Ä", "Å", true}, {"ö", "Ä", true}, {"b", "A", true}, {"z", "9", true}, {"0", "(", true},
      {"xå", "xz", true}, {"xz", "xå", false},
  };
  PostNr_Class t = Table({{"Län"}, {"Ort"}, {{1, 1, 1, 1, 1}}});
  for (const Case& c : cases) {
    ListBoxRef list = List();
    list.Clear();
    list.AddItem(c.b);
    list.AddItem("ÖÖÖÖÖÖÖÖÖÖÖÖ");
    t.GetCityInList(list, c.a);
    EXPECT_EQ(Selected(), c.after ? 1 : 0) << c.a << " / " << c.b;
  }
}

TEST_F(LocalitiesOrder, CityListIsOrdinalAndDistinct) {
  PostNr_Class t = Table({{"Län"},
                          {"Zinkgruvan", "abc", "Ängelholm", "Örebro", "Åmål"},
                          {{1, 4, 1, 1, 1}, {1, 1, 1, 1, 2}, {1, 3, 1, 1, 3}, {1, 2, 1, 1, 4}, {1, 5, 1, 1, 5},
                           {1, 1, 2, 2, 6}}});
  t.WriteAll_City(List());
  EXPECT_EQ(Items(), (std::vector<std::string>{"Zinkgruvan (Län)", "abc (Län)", "Ängelholm (Län)", "Åmål (Län)",
                                               "Örebro (Län)"}));
  t.Write_City(List());
  EXPECT_EQ(Items().size(), 5u);
  t.Write_PostNr(List());
  EXPECT_EQ(Items(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
}

TEST_F(LocalitiesOrder, CandidateListHoldsTheBuiltInMunicipalities) {
  PostNr_Class t(folder_.path().string(), "none.bin");
  ASSERT_EQ(t.AskCount(), 287);
  EXPECT_EQ(t.AskText(1), "Upplands-Väsby ( Stockholms Län)");
  EXPECT_EQ(t.AskText(287), "Piteå ( Norrbottens Län)");
  t.Write_AskList(List());
  const std::vector<std::string> items = Items();
  ASSERT_EQ(items.size(), 287u);
  const std::vector<std::string> first = {"Ale ( Västra Götalands Län)", "Alingsås ( Västra Götalands Län)",
                                          "Alvesta ( Kronobergs Län)",   "Aneby ( Jönköpings Län)",
                                          "Arboga ( Västmanlands Län)",  "Arjeplog ( Norrbottens Län)"};
  EXPECT_EQ(std::vector<std::string>(items.begin(), items.begin() + 6), first);
  EXPECT_EQ(items[285], "Överkalix ( Norrbottens Län)");
  EXPECT_EQ(items[286], "Övertorneå ( Norrbottens Län)");
  auto position = [&](const std::string& text) { return std::find(items.begin(), items.end(), text) - items.begin(); };
  EXPECT_LT(position("Upplands -Bro ( Stockholms Län)"), position("Upplands-Väsby ( Stockholms Län)"));
  // Names beginning with Ä before Å before Ö.
  std::string lastInitial;
  for (const std::string& item : items) {
    const std::string initial = item.substr(0, 2);
    if (initial == "Ä") {
      EXPECT_NE(lastInitial, "Å");
    }
    if (initial == "Å") {
      EXPECT_NE(lastInitial, "Ö");
    }
    if (initial == "Ä" || initial == "Å" || initial == "Ö") lastInitial = initial;
  }
  EXPECT_EQ(lastInitial, "Ö");
  // The candidate text is no record text: the searches never find it.
  EXPECT_EQ(t.GetIdfromCityList(t.AskText(2)), 0);
}

TEST_F(LocalitiesOrder, CountiesAndTheirLocalitiesInTextAfterOrder) {
  PostNr_Class t = Table({{"Västra Götalands Län", "Örebro Län", "Skåne Län"},
                          {"Örebro", "Kumla", "Askersund", "kumla"},
                          {{2, 1, 1, 1, 1}, {2, 2, 1, 1, 2}, {1, 3, 1, 1, 3}, {2, 3, 1, 1, 4}, {2, 2, 2, 2, 5},
                           {2, 4, 1, 1, 6}}});
  t.Write_Lan(List("Lan"));
  EXPECT_EQ(Items("Lan"), (std::vector<std::string>{"Skåne Län", "Västra Götalands Län", "Örebro Län"}));
  t.Write_SelOrt(List("Ort"), "Örebro Län");
  // Kumla and kumla rank alike: the earlier stays first.
  EXPECT_EQ(Items("Ort"), (std::vector<std::string>{"Askersund", "Kumla", "kumla", "Örebro"}));
  t.Write_SelOrt(List("Ort"), "örebro Län");
  EXPECT_TRUE(Items("Ort").empty());
}

TEST_F(LocalitiesOrder, SelectingAnEntryTellsTheDialogItIsNotTheUsers) {
  PostNr_Class t = Table({{"Stockholms Län"},
                          {"Uppsala", "Upplands-Bro", "Vallentuna"},
                          {{1, 1, 59.86f, 17.64f, 75320}, {1, 2, 59.52f, 17.63f, 19630}, {1, 3, 59.53f, 18.08f, 18630},
                           {1, 3, 59.54f, 18.09f, 18630}}});
  std::vector<bool> dontUpdateSeen;
  form_.SetEventHandler([&](const std::string&, int, const std::string& event) {
    if (event == "Click") dontUpdateSeen.push_back(t.DontUpdate);
  });
  t.Write_Lan(List());  // one entry, then the localities below
  t.WriteAll_City(List());
  ASSERT_EQ(Items(), (std::vector<std::string>{"Upplands-Bro (Stockholms Län)", "Uppsala (Stockholms Län)",
                                               "Vallentuna (Stockholms Län)"}));
  t.GetCityInList(List(), "");
  EXPECT_EQ(Selected(), 0);
  t.GetCityInList(List(), "Upps");
  EXPECT_EQ(Selected(), 1);
  t.GetCityInList(List(), "upps");  // any case of letters
  EXPECT_EQ(Selected(), 1);
  t.GetCityInList(List(), "Ö");  // after every entry: the last one
  EXPECT_EQ(Selected(), 2);
  t.SetCityInList(List(), 1);
  EXPECT_EQ(Selected(), 1);
  EXPECT_EQ(dontUpdateSeen, (std::vector<bool>{true, true, true, true}));
  EXPECT_FALSE(t.DontUpdate);

  // Post codes: of two equal codes the first record's entry.
  t.Write_PostNr(List());
  t.SetPostNrInList(List(), 4);
  EXPECT_EQ(Selected(), 2);
  t.SetPostNrInList(List(), 2);
  EXPECT_EQ(Selected(), 1);

  form_.At(ControlId("List1")).items.clear();
  form_.At(ControlId("List1")).listIndex = -1;
  t.GetCityInList(List(), "A");  // an empty list: nothing selected
  EXPECT_EQ(Selected(), -1);
  EXPECT_FALSE(t.DontUpdate);
}

TEST_F(LocalitiesOrder, HierarchySelectsTheCountyThenItsLocalityWithTheDialogReacting) {
  PostNr_Class t = Table({{"Skåne Län", "Hallands Län"},
                          {"Lund", "Laholm", "Malmö"},
                          {{1, 1, 55.7f, 13.19f, 22220}, {2, 2, 56.51f, 13.04f, 31230}, {1, 3, 55.6f, 13.0f, 21120}}});
  // The dialog: a click on a county fills the locality list with the county's localities.
  int pending = 0;
  form_.SetEventHandler([&](const std::string& name, int, const std::string& event) {
    if (name == "Lan" && event == "Click" && !t.DontUpdate) {
      const ControlId lan("Lan");
      t.Write_SelOrt(List("Ort"), form_.List(lan, form_.ListIndex(lan)));
    }
  });
  mainWindowServices().DoEvents = [&] { ++pending; };
  t.Write_Lan(List("Lan"));
  t.SetHirarkiInList(List("Lan"), List("Ort"), 3);
  EXPECT_EQ(Items("Lan"), (std::vector<std::string>{"Hallands Län", "Skåne Län"}));
  EXPECT_EQ(Selected("Lan"), 1);
  EXPECT_EQ(Items("Ort"), (std::vector<std::string>{"Lund", "Malmö"}));
  EXPECT_EQ(Selected("Ort"), 1);
  EXPECT_EQ(pending, 1);
  EXPECT_EQ(t.GetIdfromHirarki("Skåne Län", "Malmö"), 3);
  EXPECT_EQ(t.GetIdfromHirarki("Skåne Län", "Laholm"), 0);
  mainWindowServices().DoEvents = nullptr;
}

TEST_F(LocalitiesOrder, NearestRecordWeighsLatitudeDouble) {
  PostNr_Class t = Table({{"L"},
                          {"A", "B", "C", "D"},
                          {{1, 1, 60.0f, 15.0f, 1}, {1, 2, 61.0f, 15.0f, 2}, {1, 3, 60.0f, 17.0f, 3}, {1, 4, 58.0f, 15.0f, 4}}});
  // From 60.5 N 16 E: A lies sqrt(4 x 0.25 + 1) = 1.414 away, B 1.414 (a tie: the lower wins),
  // C sqrt(1 + 1) = 1.414 as well; D sqrt(4 x 6.25 + 1).
  EXPECT_EQ(t.GetNearestCity(60.5f, 16.0f), 1);
  // One degree of latitude (B from A) counts as two of longitude (C from A).
  EXPECT_EQ(t.GetNearestCity(60.6f, 16.0f), 2);  // B: sqrt(4 x 0.16 + 1) = 1.28; C: sqrt(4 x 0.36 + 1) = 1.56
  EXPECT_EQ(t.GetNearestCity(60.4f, 16.1f), 3);  // C: sqrt(0.64 + 0.81) = 1.20; A: sqrt(0.64 + 1.21) = 1.36
  PostNr_Class empty(folder_.path().string(), "none.bin");
  EXPECT_EQ(empty.GetNearestCity(60.0f, 15.0f), 1);
}

TEST_F(LocalitiesOrder, InfoDescribesTheRecordInSixLines) {
  LocaleSigns comma;
  comma.decimal = ",";
  comma.thousands = " ";
  ScopedLocaleSigns signs(comma);
  PostNr_Class t = Table({{"Stockholms Län"}, {"Vallentuna"}, {{1, 1, 59.534f, 18.078f, 18630}}});
  EXPECT_EQ(t.GetInfo(1),
            "Vald ort\rLän : Stockholms Län\rOrt : Vallentuna\rLatitud : 59,534\rLongitud : 18,078\rPostnummer : 18630");
  EXPECT_EQ(t.GetInfo(0), "Vald ort\rLän : \rOrt : \rLatitud : 0\rLongitud : 0\rPostnummer : 0");
  EXPECT_EQ(t.GetInfo(2), t.GetInfo(0));
  // The English program names the lines in English; the file's names stay as they are.
  popt().Language().LanguageName = "english";
  EXPECT_EQ(t.GetInfo(1), "Chosen place\rCounty : Stockholms Län\rPlace : Vallentuna\rLatitude : 59,534\rLongitude : "
                          "18,078\rPost code : 18630");
  popt().Language().LanguageName = "svenska";
  try {
    t.GetInfo(-1);
    ADD_FAILURE();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 9);
  }
}

}  // namespace
}  // namespace qn7
