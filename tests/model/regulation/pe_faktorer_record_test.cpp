// The own primary-energy factors: start values, the record's three layouts and a cut record.
#include <gtest/gtest.h>

#include "model/envelope/shield_test_support.h"
#include "model/regulation/pe_faktorer_class.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::RecordBytes;

class PeFaktorerRecordTest : public test::EnvelopeFileTest {
 protected:
  // Gives the position after the load, counted from 1: a load that took 252 bytes returns 253, one
  // that took none returns 1. The version argument picks the layout, whatever version the bytes
  // themselves hold.
  Long Read(PE_Faktorer_Class& f, const std::string& bytes, Single version) {
    const int fn = OpenBytes(bytes);
    f.load(fn, version);
    const Long after = Seek(fn);
    Close(fn);
    return after;
  }
};

// Own factors that differ per carrier: TAL(n) = n + 0.25, Vikt(n) = n + 0.5.
PE_Faktorer_Class Marked() {
  PE_Faktorer_Class f;
  f.All_Fuel = 4;
  f.UseStandard = 0;
  // 7 and 8 differ so that swapping the two choices in the record or in a copy would show.
  f.UseStandard_P = 7;
  f.UseStandard_V = 8;
  for (int n = 0; n <= 30; ++n) {
    f.TAL(n) = n + 0.25f;
    f.Vikt(n) = n + 0.5f;
  }
  return f;
}

TEST_F(PeFaktorerRecordTest, StartValues) {
  const PE_Faktorer_Class f;
  EXPECT_EQ(f.UseStandard, 1);
  EXPECT_EQ(f.TAL(0), 0.0f);
  EXPECT_EQ(f.TAL(1), 1.6f);
  EXPECT_EQ(f.TAL(30), 1.0f);
  EXPECT_EQ(f.Vikt(1), 0.0f);
  // Carriers run from 0 to 30, and the first index outside at either end raises 9.
  EXPECT_EQ(test::ErrorNumberOf([&] { f.TAL(31); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { f.Vikt(-1); }), 9);
}

TEST_F(PeFaktorerRecordTest, TheWholeRecordHasVBeforePAndBothFactorsPerCarrier) {
  const PE_Faktorer_Class f = Marked();
  const std::string bytes = Written([&](int fn) { f.Save(fn, 201705.0f); });
  // A 4-byte version, four 2-byte integers and 30 carriers with two 4-byte factors: 4 + 8 + 240 =
  // 252.
  ASSERT_EQ(bytes.size(), 252u);
  EXPECT_EQ(test::SingleAt(bytes, 0), 201705.0f);
  EXPECT_EQ(test::Int16At(bytes, 4), 4);
  EXPECT_EQ(test::Int16At(bytes, 6), 0);
  EXPECT_EQ(test::Int16At(bytes, 8), 8);   // UseStandard_V
  EXPECT_EQ(test::Int16At(bytes, 10), 7);  // UseStandard_P
  EXPECT_EQ(test::SingleAt(bytes, 12), 1.25f);
  EXPECT_EQ(test::SingleAt(bytes, 16), 1.5f);
  // Carrier 30 starts at 12 + 29 × 8 = 244 with its TAL; its Vikt at 248 fills the last four
  // bytes.
  EXPECT_EQ(test::SingleAt(bytes, 12 + 29 * 8 + 4), 30.5f);

  PE_Faktorer_Class r;
  EXPECT_EQ(Read(r, bytes, 201705.0f), 253);
  EXPECT_EQ(Written([&](int fn) { r.Save(fn, 201705.0f); }), bytes);
  EXPECT_EQ(r.TAL(0), 0.0f);  // never stored
}

TEST_F(PeFaktorerRecordTest, AHandMadeShortRecordReadsItsFieldsAndSetsTheOthers) {
  RecordBytes b;
  b.F(999.0f).I(0);  // the stored version is not looked at
  for (int n = 1; n <= 30; ++n) b.F(2.0f * n);
  // 4 bytes of version, 2 of UseStandard and 30 TAL values of 4 bytes make 126. Vikt has no place
  // in this layout, so the load sets it to 1 over the marked 1.5 to 30.5.
  ASSERT_EQ(b.size(), 126u);
  PE_Faktorer_Class f = Marked();
  EXPECT_EQ(Read(f, b.str(), 201650.0f), 127);
  EXPECT_EQ(f.UseStandard, 0);
  EXPECT_EQ(f.All_Fuel, 0);
  EXPECT_EQ(f.UseStandard_V, 1);
  EXPECT_EQ(f.UseStandard_P, 1);
  EXPECT_EQ(f.TAL(3), 6.0f);
  EXPECT_EQ(f.TAL(30), 60.0f);
  EXPECT_EQ(f.Vikt(1), 1.0f);
  EXPECT_EQ(f.Vikt(30), 1.0f);
  EXPECT_EQ(f.TAL(0), 0.25f);
  // The stored version is left out of the comparison, as the 999 was made up.
  EXPECT_EQ(Written([&](int fn) { f.Save(fn, 201650.0f); }).substr(4), b.str().substr(4));
}

TEST_F(PeFaktorerRecordTest, AnOlderFileHasNoRecordAndGetsTheStandardChoice) {
  PE_Faktorer_Class f = Marked();
  EXPECT_EQ(Written([&](int fn) { f.Save(fn, 201614.0f); }).size(), 0u);
  // Two bytes are too few even for a version, so an attempt to read would show; the position stays
  // at 1.
  EXPECT_EQ(Read(f, "xy", 201614.0f), 1);
  EXPECT_EQ(f.UseStandard, 1);
  EXPECT_EQ(f.TAL(1), 1.6f);
  EXPECT_EQ(f.TAL(2), 1.0f);
  // Carrier 2 goes from 2.5 to 1, while the Vikt of carrier 1 is not part of the standard choice
  // and keeps its 1.5.
  EXPECT_EQ(f.Vikt(2), 1.0f);
  // Kept as they were.
  EXPECT_EQ(f.All_Fuel, 4);
  EXPECT_EQ(f.UseStandard_P, 7);
  EXPECT_EQ(f.Vikt(1), 1.5f);
}

TEST_F(PeFaktorerRecordTest, ACutRecordIsRefusedAndChangesNothing) {
  const std::string bytes = Written([&](int fn) { Marked().Save(fn, 201705.0f); });
  // The cuts fall inside the version, inside UseStandard_P (bytes 10 and 11), inside the Vikt of
  // carrier 15 (bytes 128 to 131) and one byte before the end.
  for (std::size_t cut : {std::size_t{3}, std::size_t{11}, std::size_t{130}, std::size_t{251}}) {
    PE_Faktorer_Class f;
    EXPECT_EQ(test::ErrorNumberOf([&] { Read(f, bytes.substr(0, cut), 201705.0f); }), 62) << cut;
    // The start values must survive even when 251 bytes were there to read, so load may store
    // nothing until the whole record has been read.
    EXPECT_EQ(f.UseStandard, 1) << cut;
    EXPECT_EQ(f.TAL(1), 1.6f) << cut;
    EXPECT_EQ(f.Vikt(30), 0.0f) << cut;
  }
}

TEST_F(PeFaktorerRecordTest, CopyOfLeavesCarrierZero) {
  PE_Faktorer_Class c;
  c.TAL(0) = 3.0f;
  c.CopyOf(Marked());
  EXPECT_EQ(c.TAL(0), 3.0f);
  EXPECT_EQ(c.Vikt(0), 0.0f);
  EXPECT_EQ(c.TAL(22), 22.25f);
  EXPECT_EQ(c.UseStandard_V, 8);
  EXPECT_EQ(c.All_Fuel, 4);
}

TEST_F(PeFaktorerRecordTest, SameAsComparesWhatCopyOfCopies) {
  const PE_Faktorer_Class marked = Marked();
  PE_Faktorer_Class c;
  c.CopyOf(marked);
  EXPECT_TRUE(c.SameAs(marked));
  c.TAL(0) = 99.0f;  // never copied, never compared
  EXPECT_TRUE(c.SameAs(marked));
  for (int n : {1, 22, 30}) {
    PE_Faktorer_Class d = c;
    d.Vikt(n) += 1.0f;
    EXPECT_FALSE(d.SameAs(marked)) << n;
    // Starts again from the equal copy, so that TAL is the one difference and the Vikt change
    // cannot hide a missing comparison.
    d = c;
    d.TAL(n) += 1.0f;
    EXPECT_FALSE(d.SameAs(marked)) << n;
  }
  c.UseStandard_P = 1;
  EXPECT_FALSE(c.SameAs(marked));
}

}  // namespace
}  // namespace qn7
