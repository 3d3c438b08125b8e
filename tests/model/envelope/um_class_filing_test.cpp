/*
 * Checks the binary record that keeps a model's thermal bridges in the project file, byte by byte
 * and across its versions. Records are put together from the small helpers below, written to a
 * file and handed to filing, whose direction word and version decide what it does; saving is
 * compared with the same bytes. In the newer versions copies of the version stand between the
 * sections, so a misread shows near where it happened. Messages land in boxes_, which has to be
 * cleared between cases, and their texts come from the language loaded before.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "common/coded_byte_string.h"
#include "common/file_message.h"
#include "runtime/variant.h"
#include "envelope_test_support.h"
#include "model/envelope/um_class.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "support/source_tree_language.h"

namespace qn7 {
namespace {

using test::Bytes;

std::string F(float v) { return test::SingleBytes(v); }
// A 16-bit number, low byte first. The masks serve negative values too: -1 becomes FF FF, and 300
// becomes 2C 01.
std::string I(int v) { return Bytes({v & 0xFF, (v >> 8) & 0xFF}); }
// The text goes through the program's own encoder, so these tests fix where a text stands and not
// how it is coded.
std::string T(const std::string& text) { return EncodeCodedString(text); }
std::string Six(float a, float b, float c, float d, float e, float f) { return F(a) + F(b) + F(c) + F(d) + F(e) + F(f); }

constexpr float kV = 201701.0f;

// What a damaged record says, from the shipped language files: that the U-value data of the
// project file could not be read, at the check position that failed.
constexpr const char* kLanguages[] = {"svenska", "english"};
// Positions 1 to 6 name the check copy that did not match; -1 stands for other failures, such as a
// cut record or an impossible count.
std::string Unreadable(const std::string& language, int position) {
  return (language == "svenska" ? "U-värdesdata i projektfilen kunde inte läsas (position "
                                : "The U-value data of the project file could not be read (position ") +
         std::to_string(position) + ").";
}

class UmRecordTest : public test::EnvelopeFileTest {
 protected:
  // Text 4157 begins the name of a new point group, and the group's number is added to it, as in
  // "Punktgrupp 2".
  void SetUp() override {
    EnvelopeFileTest::SetUp();
    popt().Language().SetStrings(4157, "Punktgrupp ");
    appState().Ps_LastFileMessage.clear();
  }

  // One group of each kind.
  static void AddGroups(UmClass& um) {
    // The per-direction setters take direction, group and number. Directions count from 0 and
    // groups from 1, so (2, 1, 3) puts 3 of group 1 in direction 2.
    um.SetArea_Bridge_Nr(1);
    um.SetArea_Bridge_Name(1, "Fönsterbröstning");
    um.SetArea_Bridge_Uvalue(1, 0.5f);
    um.SetArea_Bridge_Area(1, 2);
    um.SetArea_Bridge_NumberPerDirection(2, 1, 3);
    um.SetLength_Bridge_Nr(1);
    um.SetLength_Bridge_Name(1, "Bjälklag");
    um.SetLength_Bridge_Uvalue(1, 0.05f);
    um.SetLength_Bridge_Length(1, 10);
    um.SetLength_Bridge_NumberPerDirection(0, 1, 2);
    um.SetLength_Bridge_NumberPerDirection(5, 1, 4);
    um.SetPoint_Bridge_Nr(1);
    um.SetPoint_Bridge_Name(1, "Kramla");
    um.SetPoint_Bridge_Uvalue(1, 0.1f);
    // A new point group starts with 1 in each direction, so the zeros must be set too.
    for (Integer d = 0; d < 6; ++d) um.SetPoint_Bridge_NumberPerDirection(d, 1, d == 1 ? 0.5f : 0.0f);
  }

  // The record of AddGroups with the given scalars, written with version 201701.
  static std::string GroupRecord(float sumArea = 0, float a = 0, float b = 0, float c = 0, float d = 0, float um = 0) {
    // The version comes first, with check copy 1 right behind it. Copies 2 and 3 follow the counts
    // of the two older lists, both empty here. a, b and c stand before the area, linear and point
    // groups, copies 4 and 5 part those groups, and copy 6 closes the record after the marker.
    return F(kV) + F(kV) + F(0) + F(kV) + F(sumArea) + F(0) + F(kV) + F(a) +  //
           I(1) + T("Fönsterbröstning") + F(0.5f) + F(2) + Six(0, 0, 3, 0, 0, 0) + F(kV) + F(b) +
           I(1) + T("Bjälklag") + F(0.05f) + F(10) + Six(2, 0, 0, 0, 0, 4) + F(kV) + F(c) +  //
           I(1) + T("Kramla") + F(0.1f) + Six(0, 0.5f, 0, 0, 0, 0) +                          //
           F(d) + F(um) + T("BreakUm") + F(kV);
  }

  // An empty record of version 201701 (74 bytes), with one f32 at `offset` replaced.
  static std::string EmptyRecord() {
    // The damage cases rely on these offsets: check copies at 4, 12, 24, 34, 44 and 70, the first
    // older count at 8, group counts at 32, 42 and 52, the marker at 62.
    return F(kV) + F(kV) + F(0) + F(kV) + F(0) + F(0) + F(kV) + F(0) + I(0) + F(kV) + F(0) + I(0) + F(kV) + F(0) + I(0) +
           F(0) + F(0) + T("BreakUm") + F(kV);
  }

  // version is that of the file and may differ from the one the record begins with. The file is
  // closed whether or not the read succeeds.
  bool Load(UmClass& um, const std::string& bytes, float version = kV) {
    const int fn = OpenBytes(bytes);
    const bool ok = um.filing("load", fn, version);
    Close(fn);
    return ok;
  }

  std::string Save(const UmClass& um, float version = kV, const char* direction = "save") {
    UmClass copy;
    copy.CopyOf(um);
    return Written([&](int fn) { copy.filing(direction, fn, version); });
  }

  ScriptedMessageBoxes boxes_;
};

TEST_F(UmRecordTest, AnEmptyModelTakesTheBytesItsVersionAsks) {
  struct Case {
    float version;
    std::size_t bytes;
  };
  // The content alone is 46 bytes: eight Singles, three 2-byte counts and the 8-byte marker.
  // 200500 stores no version, 201010 and 201100 store one and 201200 two. From 201201 the version
  // and its six copies add 7 x 4 = 28 bytes, which gives 74.
  const Case cases[] = {{201701, 74}, {201201, 74}, {201200, 54}, {201100, 50}, {201010, 50}, {200500, 46}};
  for (const Case& c : cases) {
    UmClass um;
    EXPECT_EQ(Save(um, c.version).size(), c.bytes) << c.version;
  }
  UmClass um;
  EXPECT_EQ(Save(um), EmptyRecord());
  EXPECT_TRUE(boxes_.Records().empty());
}

TEST_F(UmRecordTest, WritesTheGroupsAsKnownBytes) {
  UmClass um;
  AddGroups(um);
  EXPECT_EQ(Save(um), GroupRecord());
  // Any letter case of "save" writes.
  EXPECT_EQ(Save(um, kV, "SAVE"), GroupRecord());
}

TEST_F(UmRecordTest, ReadsHandMadeBytesAndWritesThemBackBitExact) {
  const std::string bytes = GroupRecord(250.5f, 1.25f, 2.5f, 3.75f, 4.0f, 0.375f);
  UmClass um;
  um.Aktuell = -1;
  um.Mode = 1;
  um.Exist = 0;
  ASSERT_TRUE(Load(um, bytes + "tail"));
  EXPECT_TRUE(boxes_.Records().empty());
  EXPECT_EQ(um.Area_Bridge_Nr(), 1);
  EXPECT_EQ(um.AreaStorageTop(), 1);
  EXPECT_EQ(um.Area_Bridge_Name(1), "Fönsterbröstning");
  EXPECT_EQ(um.Area_Bridge_Uvalue(1), 0.5f);
  EXPECT_EQ(um.Area_Bridge_Area(1), 2.0f);
  EXPECT_EQ(um.Area_Bridge_NumberPerDirection(2, 1), 3.0f);
  EXPECT_EQ(um.Length_Bridge_Name(1), "Bjälklag");
  EXPECT_EQ(um.Length_Bridge_Length(1), 10.0f);
  EXPECT_EQ(um.Length_Bridge_NumberPerDirection(5, 1), 4.0f);
  EXPECT_EQ(um.Point_Bridge_Name(1), "Kramla");
  EXPECT_EQ(um.Point_Bridge_NumberPerDirection(1, 1), 0.5f);
  EXPECT_EQ(um.SumArea(), 250.5f);
  EXPECT_EQ(um.LegacyTermA(), 1.25f);
  EXPECT_EQ(um.LegacyTermB(), 2.5f);
  EXPECT_EQ(um.LegacyTermC(), 3.75f);
  EXPECT_EQ(um.LegacyTermD(), 4.0f);
  EXPECT_EQ(um.UM(), 0.375f);
  // The state of the model is not in the record.
  EXPECT_EQ(um.Aktuell, -1);
  EXPECT_EQ(um.Mode, 1);
  EXPECT_EQ(um.Exist, 0);
  // Up to date, so the legacy value is shown as read.
  EXPECT_EQ(um.Value(), "0.375");

  // um itself is written here, not the copy Save makes, so the scalars are those just read.
  const std::string back = Written([&](int fn) { um.filing("save", fn, kV); });
  EXPECT_EQ(back, bytes);
  // The record's position is left right behind it.
  const int fn = OpenBytes(bytes + "Z");
  UmClass again;
  ASSERT_TRUE(again.filing("Read", fn, kV));
  // Seek counts from 1, so the position after n bytes is n + 1.
  EXPECT_EQ(Seek(fn), static_cast<Long>(bytes.size()) + 1);
  Close(fn);
}

TEST_F(UmRecordTest, TheQuantityModesAndInputPrinciplesAreNotStored) {
  UmClass um;
  um.SetPoint_Bridge_Nr(2);  // mode 1 and principle 1 by default
  um.SetArea_Bridge_Nr(1);
  um.SetArea_Bridge_Meas(1, 1);
  UmClass back;
  ASSERT_TRUE(Load(back, Save(um)));
  EXPECT_EQ(back.Point_Bridge_Name(2), "Punktgrupp 2");
  // A new point group has mode 1, but one read from a record without modes gets 0.
  EXPECT_EQ(back.Point_Bridge_Meas(2), 0);
  EXPECT_EQ(back.Point_Bridge_Detalj(2), 0);
  EXPECT_EQ(back.Area_Bridge_Meas(1), 0);
}

// From version 201705 the modes follow the record in an extension of their own, written only
// when a group has one; a record without it reads as before.
TEST_F(UmRecordTest, From201705TheModesAndPrinciplesComeBack) {
  constexpr float k5 = 201705.0f;
  const std::string head = F(k5) + F(k5) + F(0) + F(k5) + F(0) + F(0) + F(k5) + F(0);
  // One area group with mode 1, no linear group, the default point group (mode 1, principle 1).
  const std::string base = head + I(1) + T("Yta") + F(0) + F(0) + Six(0, 0, 0, 0, 0, 0) + F(k5) + F(0) + I(0) + F(k5) +
                           F(0) + I(1) + T("Punktgrupp 1") + F(1) + Six(1, 1, 1, 1, 1, 1) + F(0) + F(0) +
                           T("BreakUm") + F(k5);
  // The extension is the Single 9950, a 32-bit length and two 16-bit values per group, mode before
  // principle. Two groups make 2 x 2 x 2 = 8 bytes: 1 and 0 for the area group, 1 and 1 for the
  // point group.
  const std::string modes = F(9950) + Bytes({8, 0, 0, 0}) + I(1) + I(0) + I(1) + I(1);
  UmClass um;
  um.SetArea_Bridge_Nr(1);
  um.SetArea_Bridge_Name(1, "Yta");
  um.SetArea_Bridge_Meas(1, 1);
  um.SetPoint_Bridge_Nr(1);
  EXPECT_EQ(Save(um, k5), base + modes);

  UmClass back;
  ASSERT_TRUE(Load(back, base + modes + F(k5), k5));
  EXPECT_EQ(back.Area_Bridge_Meas(1), 1);
  EXPECT_EQ(back.Area_Bridge_Detalj(1), 0);
  EXPECT_EQ(back.Point_Bridge_Meas(1), 1);
  EXPECT_EQ(back.Point_Bridge_Detalj(1), 1);
  EXPECT_EQ(Save(back, k5), base + modes);

  // Bytes a later writer adds to the extension are passed over; the position ends behind them.
  const std::string longer = F(9950) + Bytes({10, 0, 0, 0}) + I(0) + I(1) + I(1) + I(0) + I(7);
  {
    const int fn = OpenBytes(base + longer + F(k5));
    UmClass later;
    ASSERT_TRUE(later.filing("load", fn, k5));
    EXPECT_EQ(Seek(fn), static_cast<Long>((base + longer).size()) + 1);
    Close(fn);
    EXPECT_EQ(later.Area_Bridge_Detalj(1), 1);
    EXPECT_EQ(later.Point_Bridge_Detalj(1), 0);
  }

  // Without modes the record keeps its old bytes, and what follows it is not taken for them.
  UmClass plain;
  plain.SetLength_Bridge_Nr(1);
  plain.SetLength_Bridge_Name(1, "Bjälklag");
  const std::string plainBytes = Save(plain, k5);
  EXPECT_EQ(plainBytes.substr(plainBytes.size() - 12), T("BreakUm") + F(k5));
  // To learn whether an extension follows, the reader must look ahead and go back. What follows is
  // another Single, the end of the file, or two bytes, too few for a Single. After each the
  // position is right behind the record, and Eof must not be left true.
  for (const std::string& next : {F(k5), std::string(), std::string("ab")}) {
    const int fn = OpenBytes(plainBytes + next);
    UmClass again;
    ASSERT_TRUE(again.filing("load", fn, k5));
    EXPECT_EQ(Seek(fn), static_cast<Long>(plainBytes.size()) + 1);
    EXPECT_FALSE(Eof(fn));
    Close(fn);
  }

  // Older files never carry the extension: not written for them, nor looked for in them.
  const std::string older = Save(um, 201704.0f);
  EXPECT_EQ(older.substr(older.size() - 12), T("BreakUm") + F(201704.0f));
  {
    const int fn = OpenBytes(older + modes);
    UmClass old;
    ASSERT_TRUE(old.filing("load", fn, 201704.0f));
    EXPECT_EQ(Seek(fn), static_cast<Long>(older.size()) + 1);
    Close(fn);
    EXPECT_EQ(old.Area_Bridge_Meas(1), 0);
  }
  EXPECT_TRUE(boxes_.Records().empty());

  // An extension shorter than its groups, or cut, is refused and the model stays as it was.
  for (const std::string& bad : {F(9950) + Bytes({4, 0, 0, 0}) + I(1) + I(1), (base + modes).substr(0, base.size() + 10),
                                 F(9950) + Bytes({9, 0, 0, 0}) + I(1) + I(0) + I(1) + I(1)}) {
    UmClass keep;
    AddGroups(keep);
    boxes_.Clear();
    const std::string bytes = bad.starts_with(base) ? bad : base + bad;
    ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
    EXPECT_FALSE(Load(keep, bytes, k5)) << bytes.size();
    EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{Unreadable("svenska", -1)});
    EXPECT_EQ(keep.Area_Bridge_Name(1), "Fönsterbröstning");
  }
}

TEST_F(UmRecordTest, OlderVersionsReadWithTheirOwnHeader) {
  UmClass um;
  AddGroups(um);
  for (float version : {200500.0f, 201010.0f, 201100.0f, 201200.0f, 201201.0f}) {
    UmClass back;
    ASSERT_TRUE(Load(back, Save(um, version), version)) << version;
    EXPECT_EQ(back.Length_Bridge_Name(1), "Bjälklag") << version;
    EXPECT_EQ(back.Point_Bridge_NumberPerDirection(1, 1), 0.5f) << version;
  }
  EXPECT_TRUE(boxes_.Records().empty());
}

TEST_F(UmRecordTest, AVersion201010RecordReadsWithOneOrTwoCopies) {
  // This version has no check copies between the sections. The Single after the first version
  // tells the two forms apart: another 201010 is a copy, while 0 is the count of the first older
  // list.
  const std::string rest = F(0) + F(0) + F(0) + F(0) + I(1) + T("Yta") + F(1) + F(2) + Six(1, 1, 1, 1, 1, 1) + F(0) + I(0) +
                           F(0) + I(0) + F(0) + F(0) + T("BreakUm");
  for (const std::string& head : {F(201010), F(201010) + F(201010)}) {
    UmClass um;
    ASSERT_TRUE(Load(um, head + rest, 201010)) << head.size();
    EXPECT_EQ(um.Area_Bridge_Name(1), "Yta");
  }
  // Written by a newer program into an older file, the record's own version still reads.
  UmClass um;
  ASSERT_TRUE(Load(um, F(201010) + rest, 201100));
  EXPECT_EQ(um.Area_Bridge_Nr(), 1);
  EXPECT_TRUE(boxes_.Records().empty());
}

TEST_F(UmRecordTest, ADamagedRecordIsReportedAndLeavesTheModelAsItWas) {
  const std::string good = EmptyRecord();
  struct Case {
    const char* what;
    std::string bytes;
    int position;  // the check position the message names
  };
  auto with = [&](std::size_t offset, const std::string& value) {
    std::string b = good;
    b.replace(offset, value.size(), value);
    return b;
  };
  // 72 cuts the last copy, which fills bytes 70 to 73, and 65 cuts the marker in 62 to 69. The
  // first older count is a Single but must be whole. 300 point groups cannot fit in the 20 bytes
  // left after their count.
  const std::vector<Case> cases = {
      {"second version copy", with(4, F(201702)), 1},
      {"check copy 2", with(12, F(1)), 2},
      {"check copy 3", with(24, F(1)), 3},
      {"check copy 4", with(34, F(1)), 4},
      {"check copy 5", with(44, F(1)), 5},
      {"check copy 6", with(70, F(1)), 6},
      {"negative area count", with(32, I(-1)), -1},
      {"negative linear count", with(42, I(-2)), -1},
      {"legacy count not whole", with(8, F(0.5f)), -1},
      {"cut in the last copy", good.substr(0, 72), -1},
      {"cut in the marker", good.substr(0, 65), -1},
      {"cut at the start", good.substr(0, 3), -1},
      {"groups beyond the end", with(52, I(300)), -1},
  };
  for (const char* language : kLanguages) {
    ASSERT_EQ(test::LoadSourceTreeLanguage(language), 2);
    for (const Case& c : cases) {
      UmClass um;
      AddGroups(um);
      um.IntegratedCalc(0);
      boxes_.Clear();
      EXPECT_FALSE(Load(um, c.bytes)) << c.what;
      EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{Unreadable(language, c.position)}) << c.what << " " << language;
      // This holds only if the model is changed after the whole record has passed its checks.
      EXPECT_EQ(Save(um), GroupRecord()) << c.what;  // everything as before
    }
  }
}

TEST_F(UmRecordTest, AWrongMarkerIsReportedOnceAndTheRecordIsTaken) {
  std::string bytes = GroupRecord(0, 0, 0, 0, 0, 1.5f);
  // Counted from the end: 4 bytes of closing copy and 8 of marker. The wrong text is as long as
  // the right one, so the copy behind it stays in place.
  const std::size_t marker = bytes.size() - 4 - 8;
  bytes.replace(marker, 8, T("BreakUx"));
  for (const char* language : kLanguages) {
    ASSERT_EQ(test::LoadSourceTreeLanguage(language), 2);
    boxes_.Clear();
    UmClass um;
    // With the check copies in order a wrong marker is no ground to refuse the record, and the
    // message names no position. In version 200500, which has no copies, a misplaced marker does
    // lead to refusal.
    EXPECT_TRUE(Load(um, bytes));
    EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{std::string(language) == "svenska"
                                                             ? "U-värdesdata i projektfilen kunde inte läsas."
                                                             : "The U-value data of the project file could not be read."});
    EXPECT_EQ(um.Point_Bridge_Name(1), "Kramla");
    EXPECT_EQ(um.UM(), 1.5f);
  }
}

TEST_F(UmRecordTest, ANegativePointCountReadsOneGroup) {
  // A point count of -3 is read as 1, so one group must follow it. Negative area and linear counts
  // are refused instead.
  const std::string bytes = F(0) + F(0) + F(0) + F(0) + I(0) + F(0) + I(0) + F(0) + I(-3) + T("P") + F(0.25f) +
                            Six(1, 2, 3, 4, 5, 6) + F(0) + F(0) + T("BreakUm");
  UmClass um;
  ASSERT_TRUE(Load(um, bytes, 200500));
  EXPECT_EQ(um.Point_Bridge_Nr(), 1);
  EXPECT_EQ(um.Point_Bridge_Uvalue(1), 0.25f);
  EXPECT_EQ(um.Point_Bridge_NumberPerDirection(5, 1), 6.0f);
}

TEST_F(UmRecordTest, EntriesOfTheOlderListsArePassedOver) {
  // One entry in each older list: a name and one or two values, then six per direction.
  const std::string bytes = F(kV) + F(kV) + F(1) + T("gammal") + F(7) + Six(1, 1, 1, 1, 1, 1) + F(kV) + F(12.5f) +
                            F(1) + T("äldre") + F(7) + F(8) + Six(2, 2, 2, 2, 2, 2) + F(kV) + F(0) +  //
                            I(1) + T("Ny") + F(0.5f) + F(2) + Six(0, 0, 3, 0, 0, 0) + F(kV) + F(0) +  //
                            I(0) + F(kV) + F(0) + I(0) + F(0) + F(0) + T("BreakUm") + F(kV);
  UmClass um;
  ASSERT_TRUE(Load(um, bytes));
  EXPECT_EQ(um.SumArea(), 12.5f);
  EXPECT_EQ(um.Area_Bridge_Name(1), "Ny");
  EXPECT_EQ(um.Area_Bridge_NumberPerDirection(2, 1), 3.0f);
  // Written back, the older lists are gone.
  EXPECT_EQ(Written([&](int fn) { um.filing("save", fn, kV); }).substr(8, 4), F(0));

  // Without check copies a misread older list shows at the marker, and the record is refused.
  const std::string old = F(1) + T("gammal") + F(7) + F(99) + Six(1, 1, 1, 1, 1, 1) + F(0) + F(0) + F(0) + I(0) + F(0) +
                          I(0) + F(0) + I(0) + F(0) + F(0) + T("BreakUm");
  UmClass keep;
  AddGroups(keep);
  EXPECT_FALSE(Load(keep, old, 200500));
  EXPECT_EQ(keep.Area_Bridge_Name(1), "Fönsterbröstning");
}

TEST_F(UmRecordTest, ARecordThatCannotBeWrittenIsReportedAndWritesNothing) {
  UmClass um;
  AddGroups(um);
  for (const char* language : kLanguages) {
    ASSERT_EQ(test::LoadSourceTreeLanguage(language), 2);
    const std::string said = std::string(language) == "svenska"
                                 ? "U-värdesdata kunde inte skrivas till projektfilen (position -1)."
                                 : "The U-value data could not be written to the project file (position -1).";
    // The length 3 is needed because a plain literal would end at the zero byte. The name is set
    // anew in each round, since the second half replaces it.
    um.SetLength_Bridge_Name(1, std::string("a\0b", 3));
    boxes_.Clear();
    bool ok = true;
    const std::string bytes = Written([&](int fn) { ok = um.filing("save", fn, kV); });
    EXPECT_FALSE(ok);
    // The name at fault comes after the version and the area group, so an empty file shows that
    // the record is found unfit before its first byte is written.
    EXPECT_EQ(bytes, "");
    EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{said});

    // A file that is not open.
    um.SetLength_Bridge_Name(1, "ok");
    boxes_.Clear();
    EXPECT_FALSE(um.filing("save", 300, kV));
    EXPECT_EQ(boxes_.Prompts(), std::vector<std::string>{said});
  }
}

}  // namespace
}  // namespace qn7
