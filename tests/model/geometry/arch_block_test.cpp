// The architecture block: its bytes, readers that take sections in any order, a block that ends
// with the file between sections, damaged blocks that leave the document as it was, the
// password's stored form, and a drawing of several bodies written and read back byte for byte.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "arch_test_support.h"
#include "runtime/date.h"
#include "runtime/runtime_error.h"
#include "model/geometry/construct_data.h"
#include "model/geometry/cube_class.h"
#include "model/geometry/fasade_data.h"
#include "model/geometry/graph_result_class.h"
#include "model/geometry/leakage_data.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/source_tree_language.h"

namespace qn7::test {
namespace {

// The bytes a revised-results record writes for itself.
std::string ResultRecordBytes(const ScratchFolder& folder, GraphResultClass& record) {
  const auto path = folder / "rev.bin";
  std::filesystem::remove(path);
  WithBinaryFile(path, [&](int fn) { record.FileWork(fn, "save"); });
  return ReadFile(path);
}

// The value sections of a new document, from "UserRights" to the end tag.
ArchBytes& NewDocumentValueSections(ArchBytes& b) {
  b.TagI32("UserRights", 1).TagI32("Classic", 0).TagI32("ClimateRights", 1).TagI32("LockMall", 0);
  for (const char* tag : {"HvacTypeRights", "HvacTempMaxRights", "HvacTempMinRights", "HvacTempSetRights",
                          "HvacTempF1Rights", "HvacTempF2Rights", "GraphicRights"}) {
    b.TagI32(tag, 0);
  }
  b.TagI16("Lot_LockData", 0).TagText("Lot_BackPicture", "").TagI16("Lot_UseBackPicture", 0);
  b.TagF32("Lot_Length", 62.0f).TagF32("Lot_Width", 100.0f).TagI16("Lot_ShowDirection", 0);
  b.TagF32("Lot_Direction", 0.0f).TagF32("Lot_Grid", 0.1f).TagF32("Lot_GridDraw", 10.0f);
  b.TagI16("Lot_GridDrawThick", 10).TagText("FileId", "").TagText("SubDate", "1899-12-30 00:00:00");
  b.TagText("SubName", "").TagText("SubDescript", "");
  b.Text("Multi-Steps,CombiData").I16(1).I16(0);
  return b.Text("EndQN7ArchFile");
}

// A hand-made construction record (tagged items in an order of its own).
ArchBytes& ConstructRecord(ArchBytes& b, std::string_view number, std::string_view name, float uval) {
  b.Text(number).Text("ConstructData").I16(40);
  return b.TagF32("UVal", uval).TagText("Name", name).TagI16("MenuType", 1).TagI16("LeakageRef", 0).Text("CDEnd");
}

ArchBytes& BodyRecord(ArchBytes& b, std::string_view name, float xo, float xl) {
  b.Text("1").Text("Cube filer 1").I16(500);
  b.TagText("Name", name).TagF32("XL", xl).TagF32("Xo", xo);
  return b.Text("BPEnd1");
}

using ArchBlockWrite = ArchTest;

TEST_F(ArchBlockWrite, NewDocumentGivesKnownBytesAndReadsBackEmpty) {
  GraphResultClass freshResult;
  const std::string resultBytes = ResultRecordBytes(folder_, freshResult);

  ArchBytes expected;
  expected.Text("A1").Text("").I32(0).I16(250).I16(0).Text("").Raw(EmptyPasswordBytes()).Text("").Text("").Text("");
  expected.Text("Multi-Steps,Description").I16(0).I16(11);
  for (int i = 0; i < 12; ++i) expected.Text("");
  expected.Text("CubeList").I16(0).Text("ConstructList").I16(0).Text("FasadeDataList").I16(0);
  expected.Text("LeakageList").I16(0).Text("Verification").Raw(resultBytes);
  NewDocumentValueSections(expected);

  QN7ArchFile& doc = Doc();
  ASSERT_EQ(doc.LockMall, 0);
  EXPECT_EQ(WriteBlockBytes(doc), expected.str());
  EXPECT_EQ(doc.LockMall, 1);
  EXPECT_NE(Graph_Menu().Rev, nullptr);

  QN7ArchFile other;
  EXPECT_EQ(ReadBlockBytes(other, expected.str()), 0);
  EXPECT_EQ(other.CubeNr, 0);
  EXPECT_EQ(other.ConstructNr(), 0);
  EXPECT_EQ(other.FasadeDataNr(), 0);
  EXPECT_EQ(other.LeakageNr(), 0);
  EXPECT_EQ(other.LockMall, 1);
  EXPECT_EQ(other.EditRights, 0);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(other.Description(i), "");
  EXPECT_TRUE(boxes_.Records().empty());
}

TEST_F(ArchBlockWrite, AHoleInAListIsRefusedBeforeAnyByteIsWritten) {
  QN7ArchFile& doc = Doc();
  doc.ConstructNrInternt(2);
  doc.Construct(1);  // position 2 stays empty
  const auto path = folder_ / "hole.bin";
  try {
    WithBinaryFile(path, [&](int fn) { doc.Fileing(fn, "save", 201800.0f); });
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 91);
  }
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

using ArchBlockRead = ArchTest;

TEST_F(ArchBlockRead, SectionsInAnyOrderUnknownTagsAndDataBehindTheBlock) {
  ArchBytes b;
  b.Header("A1", EmptyPasswordBytes());
  b.TagF32("Lot_Width", 55.5f);
  b.Text("Multi-Steps,Description").I16(3).I16(4).Text("tre").Text("fyra");
  b.Text("Foreign");  // unknown: nothing is read behind it
  b.Text("LeakageList").I16(1);
  b.Text("1").Text("ConstructData").I16(40).TagF32("Data2", 0.5f).TagF32("Data1", 0.25f).TagText("Name", "Tät");
  b.Text("LDEnd");
  b.TagText("SubDate", "2021-03-04 05:06:07");
  b.Text("ConstructList").I16(1);
  ConstructRecord(b, "7", "Yttervägg", 0.3f);
  b.Text("Multi-Steps,CombiData").I16(1).I16(2).I16(11).I16(22);
  b.TagI32("LockMall", 0);
  b.Text("CubeList").I16(1);
  BodyRecord(b, "Hus", 20.0f, 12.34f);
  b.Text("EndQN7ArchFile");
  b.I32(0x01020304);  // the container's own data

  QN7ArchFile& doc = Doc();
  const auto path = folder_ / "order.bin";
  WriteFile(path, b.str());
  Long after = 0;
  WithBinaryFile(path, [&](int fn) {
    EXPECT_EQ(doc.Fileing(fn, "Read", 201800.0f), 0);
    Get(fn, after);
  }, OpenAccess::Read);
  EXPECT_EQ(after, 0x01020304);

  EXPECT_EQ(doc.MallName, "Mall");
  EXPECT_EQ(doc.kundnr, 42);
  EXPECT_EQ(doc.Owner, "Ägare");
  EXPECT_EQ(doc.Owner3, "O3");
  EXPECT_FLOAT_EQ(doc.Lot_Width, 55.5f);
  EXPECT_FLOAT_EQ(doc.Lot_Length, 62.0f);  // missing section: as before
  EXPECT_EQ(doc.Description(3), "tre");
  EXPECT_EQ(doc.Description(4), "fyra");
  EXPECT_EQ(doc.Description(5), "");
  ASSERT_EQ(doc.LeakageNr(), 1);
  EXPECT_EQ(doc.Leakage(1).Name, "Tät");
  EXPECT_FLOAT_EQ(doc.Leakage(1).Data1, 0.25f);
  EXPECT_FLOAT_EQ(doc.Leakage(1).Data2, 0.5f);
  ASSERT_EQ(doc.ConstructNr(), 1);
  EXPECT_EQ(doc.Construct(1).MyNr, 7);
  EXPECT_EQ(doc.Construct(1).Name, "Yttervägg");
  EXPECT_FLOAT_EQ(doc.Construct(1).Uval, 0.3f);
  EXPECT_FLOAT_EQ(doc.Construct(1).SolarFactor, 0.67f);  // missing item: default
  EXPECT_EQ(doc.FasadeDataNr(), 1);  // missing list: the fresh unnumbered record
  EXPECT_EQ(doc.FasadeData(1).MyNr, -99);
  ASSERT_EQ(doc.CubeNr, 1);
  EXPECT_EQ(doc.Cube(1).Name, "Hus");
  EXPECT_FLOAT_EQ(doc.Cube(1).XL, 12.34f);  // read to the end tag: not snapped
  EXPECT_EQ(doc.CombiNr(), 2);
  EXPECT_EQ(doc.CombiData(1), 11);
  EXPECT_EQ(doc.CombiData(2), 22);
  EXPECT_EQ(doc.LockMall, 1);
  EXPECT_EQ(Year(doc.SubDate), 2021);
  EXPECT_EQ(Second(doc.SubDate), 7);
  EXPECT_EQ(doc.Password(), "");
  EXPECT_TRUE(boxes_.Records().empty());

  // Written again, the combination values go out as they came in, behind the sub-texts.
  const std::string written = WriteBlockBytes(doc);
  ArchBytes tail;
  tail.TagText("SubDescript", "").Text("Multi-Steps,CombiData").I16(1).I16(2).I16(11).I16(22).Text("EndQN7ArchFile");
  ASSERT_GE(written.size(), tail.size());
  EXPECT_EQ(written.substr(written.size() - tail.size()), tail.str());
}

TEST_F(ArchBlockRead, ABlockThatEndsWithTheFileBetweenSectionsIsRead) {
  ArchBytes b;
  b.Header("A1", EmptyPasswordBytes());
  b.TagF32("Lot_GridDraw", 0.5f);
  b.Text("CubeList").I16(1);
  BodyRecord(b, "Hus", 3.3f, 12.34f);
  b.Text("LeakageList").I16(0);

  QN7ArchFile& doc = Doc();
  EXPECT_EQ(ReadBlockBytes(doc, b.str()), 0);
  EXPECT_TRUE(boxes_.Records().empty());
  EXPECT_EQ(doc.LockMall, 1);
  EXPECT_EQ(doc.LeakageNr(), 0);
  EXPECT_EQ(doc.ConstructNr(), 1);
  ASSERT_EQ(doc.CubeNr, 1);
  // Without the end tag the bodies are checked against the grid.
  EXPECT_FLOAT_EQ(doc.Cube(1).XL, 12.0f);
  EXPECT_FLOAT_EQ(doc.Cube(1).Xo, 3.0f);
}

TEST_F(ArchBlockRead, MoreTagsThanTheBoundStopTheReading) {
  ArchBytes b;
  b.Header("A1", EmptyPasswordBytes(), /*sectionLimit=*/-99);  // bound 1: two tags at most
  b.TagF32("Lot_Width", 1.0f).TagF32("Lot_Length", 2.0f).TagF32("Lot_Grid", 3.0f).Text("EndQN7ArchFile");
  QN7ArchFile& doc = Doc();
  EXPECT_EQ(ReadBlockBytes(doc, b.str()), 0);
  EXPECT_FLOAT_EQ(doc.Lot_Width, 1.0f);
  EXPECT_FLOAT_EQ(doc.Lot_Length, 2.0f);
  EXPECT_FLOAT_EQ(doc.Lot_Grid, 0.1f);
  EXPECT_EQ(doc.LockMall, 1);
}

// The message is worded in the interface's language, the identity read after it.
TEST_F(ArchBlockRead, AnotherIdentityIsReportedAndTheDocumentStays) {
  const struct {
    const char *language, *message;
  } cases[] = {{"svenska", "Detta är ej en giltig QN7Arch fil. A2"}, {"english", "This is not a valid QN7Arch file. A2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    ASSERT_EQ(LoadSourceTreeLanguage(c.language), 2);
    boxes_.Clear();
    QN7ArchFile& doc = Doc();
    doc.CubeNr = 2;
    doc.Cube(1).Name = "A";
    doc.Cube(2).Name = "B";
    doc.LockMall = 0;
    ArchBytes b;
    b.Header("A2", EmptyPasswordBytes());
    b.Text("EndQN7ArchFile");
    EXPECT_EQ(ReadBlockBytes(doc, b.str()), 1);
    ASSERT_EQ(boxes_.Prompts().size(), 1u);
    EXPECT_EQ(boxes_.Prompts()[0], c.message);
    EXPECT_EQ(doc.CubeNr, 2);
    EXPECT_EQ(doc.Cube(2).Name, "B");
    EXPECT_EQ(doc.LockMall, 0);
  }
}

// What a run of inverted bytes makes of a tag: its coded bytes, each inverted, still ended by 0.
std::string InvertedTag(std::string_view tag) {
  std::string coded = EncodeCodedString(tag);
  for (std::size_t i = 0; i + 1 < coded.size(); ++i) coded[i] = static_cast<char>(~coded[i]);
  return coded;
}

struct DamageCase {
  const char* name;
  std::string section;  // the damaged part, after a good "Verification" and "Lot_Width"
  int error;
};

TEST_F(ArchBlockRead, ADamagedSectionFailsAndLeavesDocumentAndResultsAsTheyWere) {
  GraphResultClass stored;
  stored.WallArea = 123.0f;
  const std::string storedResult = ResultRecordBytes(folder_, stored);

  const std::vector<DamageCase> cases = {
      {"description index beyond 11",
       ArchBytes().Text("Multi-Steps,Description").I16(11).I16(12).Text("a").Text("b").str(), 9},
      {"list longer than the list", ArchBytes().Text("CubeList").I16(1000).str(), 9},
      // A count below 0 was taken, and the writer then refused every save of the project.
      {"cube list of fewer than no records", ArchBytes().Text("CubeList").I16(-16384).str(), 9},
      {"leakage list of fewer than no records", ArchBytes().Text("LeakageList").I16(-1).str(), 9},
      {"combination position 0", ArchBytes().Text("Multi-Steps,CombiData").I16(0).I16(1).I16(5).str(), 9},
      {"record number that is no number", [] {
         ArchBytes b;
         b.Text("ConstructList").I16(1);
         return ConstructRecord(b, "x7", "n", 1.0f).str();
       }(), 13},
      {"value cut by the end of the file", ArchBytes().Text("Lot_Length").Raw(std::string("\x01\x02", 2)).str(), 62},
      {"tag cut by the end of the file", std::string("Lot_Len"), 62},
      // Each record's reader refuses a tag it does not know rather than run on with a box, and the
      // block refuses a text where a tag stands that is no tag at all.
      {"construction with a tag it does not know", [] {
         ArchBytes b;
         b.Text("ConstructList").I16(1).Text("1").Text("ConstructData").I16(40).Text("Okänd").TagF32("UVal", 1.0f);
         return b.Text("CDEnd").str();
       }(), 380},
      {"leakage record with a tag it does not know", [] {
         ArchBytes b;
         b.Text("LeakageList").I16(1).Text("1").Text("ConstructData").I16(40).Text("Data3").Text("LDEnd");
         return b.str();
       }(), 380},
      {"body with a tag it does not know",
       ArchBytes().Text("CubeList").I16(1).Text("1").Text("Cube filer 1").I16(500).Text("Colour").Text("BPEnd1").str(), 380},
      {"facade data with a tag it does not know", [] {
         ArchBytes b;
         b.Text("FasadeDataList").I16(1).Text("1").Text("FasadeData").I16(778).Text("Colour").Text("FDEnd");
         return b.str();
       }(), 380},
      {"block tag inverted", ArchBytes().Raw(InvertedTag("Lot_Length")).F32(5.0f).str(), 380},
      {"revised-results tag inverted",
       ArchBytes().Text("Verification").Raw(InvertedTag("WallArea")).F32(5.0f).Text("GPCverEnd").str(), 380},
      {"list cut inside a record", [] {
         ArchBytes b;
         b.Text("LeakageList").I16(2).Text("1").Text("ConstructData").I16(40).TagF32("Data1", 1.0f).Text("LDEnd");
         return b.str();
       }(), 62},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetAll();
    QN7ArchFile& doc = Doc();
    doc.Lot_Width = 77.0f;
    doc.ConstructNrInternt(1);
    doc.Construct(1).Name = "behåll";
    doc.CubeNr = 1;
    doc.Cube(1).XL = 4.0f;
    auto heldResult = std::make_shared<GraphResultClass>();
    Graph_Menu().Rev = heldResult;

    ArchBytes b;
    b.Header("A1", EmptyPasswordBytes()).Text("Verification").Raw(storedResult).TagF32("Lot_Width", 1.0f);
    b.Raw(c.section);
    try {
      ReadBlockBytes(doc, b.str());
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), c.error);
    }
    EXPECT_FLOAT_EQ(doc.Lot_Width, 77.0f);
    EXPECT_EQ(doc.ConstructNr(), 1);
    EXPECT_EQ(doc.Construct(1).Name, "behåll");
    EXPECT_EQ(doc.CubeNr, 1);
    EXPECT_FLOAT_EQ(doc.Cube(1).XL, 4.0f);
    EXPECT_EQ(doc.LockMall, 0);
    EXPECT_EQ(Graph_Menu().Rev, heldResult);
    EXPECT_FLOAT_EQ(heldResult->WallArea, 0.0f);
  }
}

TEST_F(ArchBlockRead, VerificationReplacesTheEditorsResultsOnlyWhenTheBlockIsGood) {
  GraphResultClass stored;
  stored.WallArea = 321.0f;
  ArchBytes b;
  b.Header("A1", EmptyPasswordBytes()).Text("Verification").Raw(ResultRecordBytes(folder_, stored));
  b.Text("EndQN7ArchFile");
  EXPECT_EQ(ReadBlockBytes(Doc(), b.str()), 0);
  ASSERT_NE(Graph_Menu().Rev, nullptr);
  EXPECT_FLOAT_EQ(Graph_Menu().Rev->WallArea, 321.0f);
}

TEST_F(ArchBlockRead, FourHundredFacadeRecordsAreReadWhole) {
  QN7ArchFile& doc = Doc();
  doc.FasadeDataNrInternt(400);
  for (int i = 1; i <= 400; ++i) doc.FasadeData(i).Name = "F" + std::to_string(i);
  const std::string bytes = WriteBlockBytes(doc);
  QN7ArchFile other;
  EXPECT_EQ(ReadBlockBytes(other, bytes), 0);
  ASSERT_EQ(other.FasadeDataNr(), 400);
  EXPECT_EQ(other.FasadeData(400).Name, "F400");
  EXPECT_EQ(other.FasadeData(400).MyNr, 400);
}

TEST_F(ArchBlockRead, LotFlagsAndDateSurviveAWriteAndARead) {
  QN7ArchFile& doc = Doc();
  doc.Lot_UseBackPicture = 1;
  doc.Lot_LockData = 0;
  doc.Lot_BackPicture = "bilder/tomt.png";
  doc.SubDate = DateSerial(2019, 11, 30) + TimeSerial(23, 59, 58);
  doc.GraphicRights = -5;
  QN7ArchFile other;
  other.Lot_LockData = 1;
  EXPECT_EQ(ReadBlockBytes(other, WriteBlockBytes(doc)), 0);
  EXPECT_EQ(other.Lot_UseBackPicture, 1);
  EXPECT_EQ(other.Lot_LockData, 0);
  EXPECT_EQ(other.Lot_BackPicture, "bilder/tomt.png");
  EXPECT_EQ(other.SubDate, doc.SubDate);
  EXPECT_EQ(other.GraphicRights, -5);
}

TEST_F(ArchBlockRead, OlderDateTextsAreTakenAndAnUnknownOneKeepsTheDate) {
  struct Case {
    const char* text;
    int year, hour;
  };
  for (const Case& c : {Case{"2003-12-31", 2003, 0}, Case{"10:11:12", 1899, 10}, Case{"31/12 i fjol", 1950, 0}}) {
    SCOPED_TRACE(c.text);
    QN7ArchFile doc;
    doc.SubDate = DateSerial(1950, 1, 1);
    ArchBytes b;
    b.Header("A1", EmptyPasswordBytes()).TagText("SubDate", c.text).Text("EndQN7ArchFile");
    EXPECT_EQ(ReadBlockBytes(doc, b.str()), 0);
    EXPECT_EQ(Year(doc.SubDate), c.year);
    EXPECT_EQ(Hour(doc.SubDate), c.hour);
  }
}

using ArchBlockPassword = ArchTest;

// The 22 stored bytes of a password given in the Windows code page, worked out by the stored
// form: filled with 0x7F to 24 characters, output position i taking input position kOrder[i],
// each byte lowered by 7, the first 22 kept.
std::string StoredPasswordBytes(std::string_view cp1252) {
  static constexpr int kOrder[24] = {13, 2,  19, 7,  0, 16, 10, 21, 4,  12, 18, 1,
                                     9,  15, 6,  20, 3, 11, 17, 8,  14, 5,  23, 22};
  std::string in(cp1252);
  in.resize(24, '\x7F');
  std::string out;
  for (int i = 0; i < 22; ++i) out.push_back(static_cast<char>(static_cast<unsigned char>(in[kOrder[i]]) - 7));
  return out;
}

// Where a written block holds its password: behind identity, template name, kundnr, section
// limit, edit rights and owner as a file read with ArchBytes::Header leaves them.
std::size_t PasswordOffset() { return ArchBytes().Text("A1").Text("Mall").I32(42).I16(250).I16(0).Text("Ägare").size(); }

TEST_F(ArchBlockPassword, AStoredPasswordIsReadAndWrittenBackInTheFixedScrambling) {
  // "abc" by hand: fill 0x7F - 7 = 0x78 everywhere but the three places that take a, b and c.
  std::string expected(22, '\x78');
  expected[1] = '\x5C';   // "c" - 7
  expected[4] = '\x5A';   // "a" - 7
  expected[11] = '\x5B';  // "b" - 7
  ASSERT_EQ(StoredPasswordBytes("abc"), expected);

  ArchBytes b;
  b.Header("A1", expected).Text("EndQN7ArchFile");
  QN7ArchFile& doc = Doc();
  ASSERT_EQ(ReadBlockBytes(doc, b.str()), 0);
  EXPECT_EQ(doc.Password(), "abc");
  const std::string bytes = WriteBlockBytes(doc);
  ASSERT_GE(bytes.size(), PasswordOffset() + 22);
  EXPECT_EQ(bytes.substr(PasswordOffset(), 22), expected);
}

TEST_F(ArchBlockPassword, PasswordsOfUpTo22CharactersSurviveAReadAndAWrite) {
  struct Case {
    std::string text;    // as the document holds it
    std::string cp1252;  // as the file holds it before scrambling
  };
  const std::vector<Case> cases = {
      {"", ""},
      {"a", "a"},
      {"Hemligt123", "Hemligt123"},
      {"ÅÄÖåäö€é", "\xC5\xC4\xD6\xE5\xE4\xF6\x80\xE9"},
      {"1234567890123456789012", "1234567890123456789012"},
      {"    x", "    x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ResetAll();
    const std::string stored = StoredPasswordBytes(c.cp1252);
    ArchBytes b;
    b.Header("A1", stored).Text("EndQN7ArchFile");
    ASSERT_EQ(ReadBlockBytes(Doc(), b.str()), 0);
    EXPECT_EQ(Doc().Password(), c.text);
    const std::string written = WriteBlockBytes(Doc());
    ASSERT_GE(written.size(), PasswordOffset() + 22);
    EXPECT_EQ(written.substr(PasswordOffset(), 22), stored);
    QN7ArchFile other;
    EXPECT_EQ(ReadBlockBytes(other, written), 0);
    EXPECT_EQ(other.Password(), c.text);
    EXPECT_EQ(other.Chiff("Read", Doc().Chiff("Save", c.text)), c.text);
  }
}

// ---- A drawing of several bodies ------------------------------------------------------------

using ArchBlockDrawing = ArchTest;

// The password is not set here: it reaches a document only from a stored block.
void BuildMultiBodyDocument(QN7ArchFile& doc) {
  doc.MallName = "Kontor 3 kroppar";
  doc.kundnr = 1234;
  doc.Owner = "Ägaren";
  doc.Owner2 = "Två";
  doc.EditRights = 1;
  doc.UserRights = 3;
  doc.HvacTempF2Rights = 7;
  doc.Classic = 1;
  doc.Lot_Length = 80.5f;
  doc.Lot_Width = 120.25f;
  doc.Lot_Direction = 12.5f;
  doc.Lot_ShowDirection = -1;
  doc.Lot_GridDrawThick = 5;
  // Every store and every read sets the template lock: a document that has been stored or read
  // before holds 1, and only such a document writes the same bytes as its read-back copy.
  doc.LockMall = 1;
  doc.FileId = "id-77";
  doc.SubDate = DateSerial(2024, 2, 29) + TimeSerial(8, 15, 0);
  doc.SubName = "Del";
  doc.SubDescript = "Beskrivning med åäö";
  for (int i = 0; i < 12; ++i) doc.SetDescription(i, "Text " + std::to_string(i));

  doc.LeakageNrInternt(2);
  doc.Leakage(1).Name = "Normal";
  doc.Leakage(2).Name = "Tät";
  doc.Leakage(2).Data1 = 0.05f;
  doc.Leakage(2).Data2 = 0.08f;

  doc.ConstructNrInternt(4);
  const float uvals[4] = {0.13f, 0.15f, 0.18f, 1.1f};
  for (int i = 1; i <= 4; ++i) {
    ConstructData& c = doc.Construct(i);
    c.Name = "Konstr " + std::to_string(i);
    c.Uval = uvals[i - 1];
    c.MenuType = static_cast<Integer>(i == 4 ? 3 : i - 1);
    c.LeakageRef = static_cast<Integer>(i == 3 ? 1 : 0);
  }
  doc.Construct(4).GlasPart = 0.8f;
  doc.Construct(4).solarParTemp1 = 14.0f;

  doc.FasadeDataNrInternt(5);
  for (int i = 1; i <= 5; ++i) {
    FasadeData& f = doc.FasadeData(i);
    f.Name = "Fasad " + std::to_string(i);
    f.MenuType = static_cast<Integer>(i <= 2 ? 2 * (i - 1) : 1);
    f.ConstructNr = 2;
    f.ConstructRef(1) = static_cast<Integer>(i <= 2 ? i : 3);
    f.ConstructMeasureType(1) = 0;
    f.ConstructPart(1) = 1.0f;
    f.ConstructRef(2) = 4;
    f.ConstructMeasureType(2) = 1;
    f.ConstructPart(2) = 0.1f * static_cast<float>(i);
  }
  doc.FasadeData(2).TempType = 2;
  doc.FasadeData(2).Temp = 8.5f;

  doc.CubeNr = 3;
  const float xs[3] = {15.0f, 45.0f, 75.0f};
  for (int b = 1; b <= 3; ++b) {
    CubeClass& body = doc.Cube(b);
    body.Name = "Kropp " + std::to_string(b);
    body.Xo = xs[b - 1];
    body.Yo = 20.0f + static_cast<float>(b);
    body.XL = 10.0f + static_cast<float>(b);
    body.YL = 8.5f;
    body.Height = 3.0f * static_cast<float>(b);
    body.NrFloor = static_cast<Integer>(b);
    body.heavyness = static_cast<Integer>(b - 1);
    body.Angle = b == 2 ? 30.0f : 0.0f;
    body.FasadDataRef(1, static_cast<Integer>(4 + 2 + b));
  }
  auto rev = std::make_shared<GraphResultClass>();
  rev->WallArea = 456.5f;
  rev->RevideratData(3) = 1;
  Graph_Menu().Rev = rev;
  doc.CalcMyBuilding();
}

TEST_F(ArchBlockDrawing, AMultiBodyDrawingRoundTripsByteForByte) {
  ArchBytes held;
  held.Header("A1", StoredPasswordBytes("Hemligt123")).Text("EndQN7ArchFile");
  ASSERT_EQ(ReadBlockBytes(Doc(), held.str()), 0);
  // The read leaves fresh unnumbered records at the first places; the drawing brings its own.
  Doc().SetCube(1, nullptr);
  Doc().SetConstruct(1, nullptr);
  Doc().SetFasadeData(1, nullptr);
  Doc().SetLeakage(1, nullptr);
  BuildMultiBodyDocument(Doc());
  if (HasFatalFailure()) return;
  const std::string first = WriteBlockBytes(Doc(), "first.bin");
  // Read back as a project is opened: into the current document of a fresh program.
  ResetAll();
  ASSERT_EQ(ReadBlockBytes(Doc(), first), 0);

  QN7ArchFile& doc = Doc();
  ASSERT_EQ(doc.CubeNr, 3);
  EXPECT_EQ(doc.Cube(2).Name, "Kropp 2");
  EXPECT_FLOAT_EQ(doc.Cube(2).Angle, 30.0f);
  EXPECT_EQ(doc.Cube(3).FasadDataRef(1), 9);
  EXPECT_EQ(doc.ConstructNr(), 4);
  EXPECT_FLOAT_EQ(doc.Construct(4).solarParTemp1, 14.0f);
  EXPECT_EQ(doc.FasadeDataNr(), 5);
  EXPECT_FLOAT_EQ(doc.FasadeData(5).ConstructPart(2), 0.5f);
  EXPECT_EQ(doc.LeakageNr(), 2);
  EXPECT_EQ(doc.Leakage(2).Name, "Tät");
  EXPECT_EQ(doc.Password(), "Hemligt123");
  EXPECT_EQ(doc.Description(11), "Text 11");
  ASSERT_NE(Graph_Menu().Rev, nullptr);
  EXPECT_FLOAT_EQ(Graph_Menu().Rev->WallArea, 456.5f);

  EXPECT_EQ(FirstDifference(first, WriteBlockBytes(Doc(), "second.bin")), "");
  EXPECT_TRUE(boxes_.Records().empty());
}

}  // namespace
}  // namespace qn7::test
