// The advanced energy price: its value, its copies and its record with the version gates of the
// project file being read.
#include "model/supply/energy_price.h"

#include <gtest/gtest.h>

#include "model/envelope/shield_test_support.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::RecordBytes;

// Prices go through real file numbers here: a record is made as bytes, opened as a file and read
// back at a chosen file version.
class EnergyPriceTest : public test::EnvelopeFileTest {
 protected:
  // Reads `bytes` as a price record of the given file version; gives the bytes it read.
  Long ReadAt(PriceAdvanced& price, const std::string& bytes, Long version) {
    // FileIt takes its version gates from the program settings and not from the record, so the
    // version must be set before the read.
    popt().FileVersion = version;
    const int fn = OpenBytes(bytes);
    price.FileIt(fn, "Read");
    // Seek gives the position of the next byte, counted from 1, so one less is the number of bytes
    // read.
    const Long used = Seek(fn) - 1;
    Close(fn);
    return used;
  }
  // The values differ from each other, so two swapped fields show up. FastPris and MaxEffekt mark
  // one tariff each, because the two tariffs enter the record at different file versions.
  static PriceAdvanced Marked() {
    PriceAdvanced p;
    p.Types = 3;
    p.SetValue(0, 1.25f);
    p.PriceValues(1, 0) = 2.5f;
    p.PriceValues(0, 1) = 3.5f;
    p.PriceValues(1, 1) = 4.5f;
    p.TaxeSystem = 2;
    p.Taxa.FastPris(1) = 77.0f;
    p.Taxa_man.MaxEffekt(4) = 88.0f;
    return p;
  }
};

TEST_F(EnergyPriceTest, ValueIsElementZeroZeroWhateverTheIndex) {
  PriceAdvanced p;
  // Index 7 is ignored: the value lands in element (0, 0), and Value gives that element for 3 as
  // well.
  p.SetValue(7, 2.5f);
  EXPECT_EQ(p.Value(0), 2.5f);
  EXPECT_EQ(p.Value(3), 2.5f);
  EXPECT_EQ(p.PriceValues(0, 0), 2.5f);
  EXPECT_EQ(p.Taxa.Mother, &p);
  EXPECT_EQ(p.Taxa_man.Mother, &p);
  p.TaxeSystem = 2;
  p.SetTaxesystem_man();
  EXPECT_EQ(p.TaxeSystem, 0);
}

TEST_F(EnergyPriceTest, ANewPriceWrites344BytesAndReadsThemBack) {
  const PriceAdvanced written = Marked();
  const std::string bytes = Written([&](int fn) { written.Save(fn); });
  // 3 * 2 + 4 * 4 + 2 = 24 bytes before the tariffs, and 24 + 126 + 194 = 344.
  ASSERT_EQ(bytes.size(), 344u);  // 3 Integers, 4 Singles, TaxeSystem, 126 + 194 tariff bytes
  EXPECT_EQ(test::Int16At(bytes, 0), 3);
  EXPECT_EQ(test::Int16At(bytes, 2), 1);
  EXPECT_EQ(test::Int16At(bytes, 4), 1);
  // (i, j) with j running inside i: (0,0), (0,1), (1,0), (1,1).
  EXPECT_EQ(test::SingleAt(bytes, 6), 1.25f);
  EXPECT_EQ(test::SingleAt(bytes, 10), 3.5f);
  EXPECT_EQ(test::SingleAt(bytes, 14), 2.5f);
  // TaxeSystem follows the four Singles: 6 + 4 * 4 = 22.
  EXPECT_EQ(test::Int16At(bytes, 22), 2);

  PriceAdvanced read;
  EXPECT_EQ(ReadAt(read, bytes, 201705), 344);
  // Saving what was read and comparing all bytes also covers the tariff fields that are not
  // checked one by one.
  EXPECT_EQ(Written([&](int fn) { read.FileIt(fn, "Save"); }), bytes);
  EXPECT_EQ(read.Taxa.Mother, &read);
}

TEST_F(EnergyPriceTest, OlderFilesEndTheRecordEarlier) {
  const std::string bytes = Written([&](int fn) { Marked().Save(fn); });
  struct Case {
    Long version;
    Long used;
    Integer taxeSystem;
    Single fastPris1;
    Single maxEffekt4;
  };
  // A tariff that the version leaves out must keep the values of a newly made one.
  const Taxesystem_Class standard;
  const Taxesystem_man_Class manual;
  // The versions stand on both sides of each gate. Up to 201604 the read ends after the values, at
  // 22 bytes; from 201605 TaxeSystem and the first tariff follow, 22 + 2 + 126 = 150; from 201704
  // the second tariff makes it 344. The bytes are the same full record in each case, so the
  // version alone decides where reading stops.
  for (const Case& c : {Case{201600, 22, 0, standard.FastPris(1), manual.MaxEffekt(4)},
                        Case{201604, 22, 0, standard.FastPris(1), manual.MaxEffekt(4)},
                        Case{201605, 150, 2, 77.0f, manual.MaxEffekt(4)},
                        Case{201703, 150, 2, 77.0f, manual.MaxEffekt(4)},
                        Case{201704, 344, 2, 77.0f, 88.0f}}) {
    PriceAdvanced p;
    EXPECT_EQ(ReadAt(p, bytes, c.version), c.used) << c.version;
    EXPECT_EQ(p.Types, 3) << c.version;
    EXPECT_EQ(p.PriceValues(1, 1), 4.5f) << c.version;
    EXPECT_EQ(p.TaxeSystem, c.taxeSystem) << c.version;
    EXPECT_EQ(p.Taxa.FastPris(1), c.fastPris1) << c.version;
    EXPECT_EQ(p.Taxa_man.MaxEffekt(4), c.maxEffekt4) << c.version;
  }
}

TEST_F(EnergyPriceTest, AHandMadeRecordWithOtherLastIndexesIsReadFieldByField) {
  RecordBytes r;
  // Last indexes 2 and 0 mean 3 * 1 values, for (0, 0), (1, 0) and (2, 0), with TaxeSystem
  // straight after them.
  r.I(5).I(2).I(0).F(1.5f).F(2.5f).F(3.5f).I(1);
  const std::string tariffs = Written([&](int fn) {
    Taxesystem_Class().StoreBin(fn);
    Taxesystem_man_Class().StoreBin(fn);
  });
  r.Raw(tariffs);
  PriceAdvanced p;
  EXPECT_EQ(ReadAt(p, r.str(), 201705), static_cast<Long>(r.size()));
  EXPECT_EQ(p.Types, 5);
  EXPECT_EQ(p.PriceValuesLast1, 2);
  EXPECT_EQ(p.PriceValuesLast2, 0);
  EXPECT_EQ(p.Value(), 1.5f);
  EXPECT_EQ(p.PriceValues(1, 0), 2.5f);
  EXPECT_EQ(p.PriceValues(2, 0), 3.5f);
  EXPECT_EQ(p.PriceValues(0, 1), 0.0f);
  EXPECT_EQ(p.TaxeSystem, 1);

  // A negative last index reads no values in that dimension.
  RecordBytes none;
  none.I(0).I(-1).I(4);
  PriceAdvanced q;
  q.SetValue(0, 9.0f);
  // The three Integers are the whole read: 6 bytes. The old value 9 stays, as no element is
  // overwritten.
  EXPECT_EQ(ReadAt(q, none.str(), 201600), 6);
  EXPECT_EQ(q.Value(), 9.0f);
}

TEST_F(EnergyPriceTest, ALastIndexAbove99IsAnErrorThatLeavesThePrice) {
  // Each with its other dimension full, empty or damaged too: a damaged unit file once held
  // 32767 and -18970, whose read never ended.
  const std::pair<Integer, Integer> cases[] = {{100, 0}, {0, 100}, {32767, -18970}, {-18970, 32767}, {-1, 150}};
  for (const auto& [last1, last2] : cases) {
    RecordBytes r;
    r.I(4).I(last1).I(last2);
    // 101 Singles are enough for the counts that 100 and 0 announce, so error 9 comes from the
    // index and not from the end of the file.
    for (int i = 0; i <= 100; ++i) r.F(1.0f);
    PriceAdvanced p = Marked();
    EXPECT_EQ(test::ErrorNumberOf([&] { ReadAt(p, r.str(), 201705); }), 9) << last1 << " " << last2;
    // The record says 4, so a price that still has 3 shows that nothing is stored before both last
    // indexes are checked.
    EXPECT_EQ(p.Types, 3);
    EXPECT_EQ(p.PriceValuesLast1, 1);
    EXPECT_EQ(p.Value(), 1.25f);
  }
}

TEST_F(EnergyPriceTest, ACopyTakesTypeValueTariffsButNotTheOtherValues) {
  const PriceAdvanced source = Marked();
  PriceAdvanced copy;
  copy.PriceValues(1, 0) = 6.0f;
  copy.CopyOf(source);
  EXPECT_EQ(copy.Types, 3);
  EXPECT_EQ(copy.Value(), 1.25f);
  EXPECT_EQ(copy.TaxeSystem, 2);
  EXPECT_EQ(copy.Taxa.FastPris(1), 77.0f);
  EXPECT_EQ(copy.Taxa_man.MaxEffekt(4), 88.0f);
  // The source holds 2.5 here; the copy keeps its own 6.
  EXPECT_EQ(copy.PriceValues(1, 0), 6.0f);
  // Mother must point at the price that holds the tariff; pointing at the source would tie the
  // copy to another object's lifetime.
  EXPECT_EQ(copy.Taxa.Mother, &copy);
}

}  // namespace
}  // namespace qn7
