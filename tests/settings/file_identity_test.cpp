#include "settings/file_identity.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "runtime/file_io.h"
#include "platform/message_box.h"
#include "platform/platform_test_folder.h"

namespace qn7 {
namespace {

class FileIdentityTest : public ::testing::Test {
 protected:
  void TearDown() override { CloseAll(); }

  int OpenBinary(const char* name) {
    const int fn = FreeFile();
    Open((folder_ / name).string(), OpenMode::Binary, fn);
    return fn;
  }
  std::string Bytes(const char* name) const { return test::ReadFile(folder_ / name); }
  void WriteBytes(const char* name, const std::string& bytes) const { test::WriteFile(folder_ / name, bytes); }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes_;
};

// Little-endian fields of a hand-made record.
std::string I16(int v) {
  const auto u = static_cast<std::uint16_t>(v);
  return std::string{static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
}
std::string I32(std::int32_t v) {
  std::string s(4, '\0');
  std::memcpy(s.data(), &v, 4);
  return s;
}
std::string F32(float v) {
  std::string s(4, '\0');
  std::memcpy(s.data(), &v, 4);
  return s;
}
// A code string of plain ASCII letters: one 16-bit code per letter, then 0.
std::string Codes(const std::string& ascii) {
  std::string s;
  for (char c : ascii) s += I16(c);
  return s + I16(0);
}

FileLink_Class SampleLink() {
  FileLink_Class l;
  l.FileName = "Lund.clm";
  l.Description = "Södra Sverige";
  l.OrtName = "Lund";
  l.IdNr = 123456;
  l.BBR21_Index = 3;
  l.FEBY_Index = -2;
  l.FileGeneration = 4;
  l.FileIdText = "";
  l.Korr_officiell = 1;
  l.Korr_Index = 5;
  l.Korr_Value = 0.25f;
  l.BBR15Zon = 3;
  l.BBR19Zon = 4;
  l.TypeCode = 7;
  l.Altitude = 73.5f;
  l.Latitude = 55.7f;
  l.Longitude = 13.2f;
  l.Humidity = 81.0f;
  l.FileTemp = 8.1f;
  l.Average_Temperature = 7.9f;
  return l;
}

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

TEST_F(FileIdentityTest, LinkRecordRoundTripsWithItsRecordNumber) {
  const FileLink_Class written = SampleLink();
  int fn = OpenBinary("links.bin");
  written.StoreFile(fn, 7);
  FileLink_Class().StoreFile(fn, 8);  // a new record: empty texts and zeros
  Close(fn);

  fn = OpenBinary("links.bin");
  FileLink_Class read;
  read.FileIdText = "stale";
  EXPECT_EQ(read.LoadFile(fn), 7);
  ExpectSameLink(read, written);
  FileLink_Class empty = SampleLink();
  EXPECT_EQ(empty.LoadFile(fn), 8);
  ExpectSameLink(empty, FileLink_Class());
  EXPECT_EQ(Seek(fn), Lof(fn) + 1);
  Close(fn);
}

TEST_F(FileIdentityTest, LinkRecordHasTheFileOrderOfItsFormat) {
  FileLink_Class l;
  l.FileName = "F";
  l.OrtName = "O";
  l.FileIdText = "I";
  l.Description = "D";
  l.IdNr = 70000;
  l.FileGeneration = 1;
  l.BBR21_Index = 2;
  l.FEBY_Index = 3;
  l.Korr_officiell = 4;
  l.Korr_Index = 5;
  l.Korr_Value = 1.5f;
  l.BBR15Zon = 6;
  l.BBR19Zon = 7;
  l.TypeCode = 8;
  l.Altitude = 10;
  l.Latitude = 11;
  l.Longitude = 12;
  l.Humidity = 13;
  l.FileTemp = 14;
  l.Average_Temperature = 15;
  const std::string expected = I16(9898) + I16(-3) + Codes("F") + Codes("O") + Codes("I") + Codes("D") + I32(70000) +
                               I16(1) + I16(2) + I16(3) + I16(4) + I16(5) + F32(1.5f) + I16(6) + I16(7) + I16(8) +
                               F32(10) + F32(11) + F32(12) + F32(13) + F32(14) + F32(15);
  const int fn = OpenBinary("one.bin");
  l.StoreFile(fn, -3);
  Close(fn);
  const std::string bytes = Bytes("one.bin");
  EXPECT_EQ(bytes, expected);
  // 52 bytes beside the four code strings of one letter each.
  EXPECT_EQ(bytes.size(), 52u + 4u * 4u);
}

TEST_F(FileIdentityTest, HandMadeLinkRecordReadsIntoTheRightFields) {
  // Å is stored as the code 29.
  const std::string record = I16(9898) + I16(12) + Codes("Kiruna.clm") + I16(29) + Codes("re") + Codes("ID-1") +
                             Codes("Norr") + I32(999998) + I16(2) + I16(21) + I16(22) + I16(-1) + I16(9) +
                             F32(-0.5f) + I16(1) + I16(4) + I16(30) + F32(459) + F32(67.85f) + F32(20.2f) +
                             F32(77) + F32(-1.2f) + F32(-1.3f);
  WriteBytes("hand.bin", record);
  const int fn = OpenBinary("hand.bin");
  FileLink_Class l;
  EXPECT_EQ(l.LoadFile(fn), 12);
  Close(fn);
  EXPECT_EQ(l.FileName, "Kiruna.clm");
  EXPECT_EQ(l.OrtName, "Åre");
  EXPECT_EQ(l.FileIdText, "ID-1");
  EXPECT_EQ(l.Description, "Norr");
  EXPECT_EQ(l.IdNr, 999998);
  EXPECT_EQ(l.FileGeneration, 2);
  EXPECT_EQ(l.BBR21_Index, 21);
  EXPECT_EQ(l.FEBY_Index, 22);
  EXPECT_EQ(l.Korr_officiell, -1);
  EXPECT_EQ(l.Korr_Index, 9);
  EXPECT_EQ(l.Korr_Value, -0.5f);
  EXPECT_EQ(l.BBR15Zon, 1);
  EXPECT_EQ(l.BBR19Zon, 4);
  EXPECT_EQ(l.TypeCode, 30);
  EXPECT_EQ(l.Altitude, 459.0f);
  EXPECT_EQ(l.Latitude, 67.85f);
  EXPECT_EQ(l.Longitude, 20.2f);
  EXPECT_EQ(l.Humidity, 77.0f);
  EXPECT_EQ(l.FileTemp, -1.2f);
  EXPECT_EQ(l.Average_Temperature, -1.3f);
}

TEST_F(FileIdentityTest, LinkWithoutTheMarkerReadsOnlyTwoBytes) {
  WriteBytes("bad.bin", I16(9899) + I16(7) + Codes("X"));
  const int fn = OpenBinary("bad.bin");
  FileLink_Class l = SampleLink();
  EXPECT_EQ(l.LoadFile(fn), -1);
  EXPECT_EQ(Seek(fn), 3);
  Close(fn);
  ExpectSameLink(l, SampleLink());
}

}  // namespace
}  // namespace qn7
