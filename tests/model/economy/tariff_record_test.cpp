// The two district-heating tariffs of a price: their start values, the records the project file
// keeps (126 and 194 bytes) and their copies.
#include <gtest/gtest.h>

#include "model/economy/district_heating_tariff.h"
#include "model/economy/manual_tariff.h"
#include "model/supply/energy_price.h"
#include "model/envelope/shield_test_support.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

using test::RecordBytes;

// The fixture's Written hands back as a string the bytes a callback stores under a file number,
// and OpenBytes opens given bytes for reading, so each test can compare whole records.
class TariffRecordTest : public test::EnvelopeFileTest {};

// A tariff with a different value in every stored field.
Taxesystem_Class Marked() {
  Taxesystem_Class t;
  for (Integer k = 0; k <= 4; ++k) {
    // The season is the first index and the class the second: season 2 of class 3 holds 3.2, so
    // swapped indexes or a shifted field show up as a wrong value.
    for (Integer s = 1; s <= 3; ++s) t.EnergiPris(s, k) = 0.1f * s + k;
    t.EffektPris(k) = 100.0f + k;
    t.FastPris(k) = 1000.5f + k;
  }
  // Five classes need six limits, since class k runs from limit k to limit k + 1.
  for (Integer n = 0; n <= 5; ++n) t.EffektGräns(n) = 7.25f * n;
  t.EffektberäkningsTyp = 1;
  return t;
}

TEST_F(TariffRecordTest, TheSeasonalTariffStartsWithTheStandardTaxa) {
  const Taxesystem_Class t;
  EXPECT_EQ(t.Namn, "Standard taxa");
  EXPECT_EQ(t.FastPris(2), 24984.0f);
  EXPECT_EQ(t.EffektPris(0), 1100.0f);
  EXPECT_EQ(t.EnergiPris(1, 4), 0.734f);
  EXPECT_EQ(t.EnergiPris(3, 0), 0.141f);
  EXPECT_EQ(t.EffektGräns(5), 3001.0f);
  EXPECT_EQ(t.StandardTaxa_Antal, 0);
  // Data picks a table by its first argument. For the energy prices (1) the season comes before
  // the class, so (1, 2, 3) is season 2 of class 3; for the limits (4) the last argument alone
  // varies here. Table 5 answers 0 and raises no error.
  EXPECT_EQ(t.Data(4, 0, 1), 31.0f);
  EXPECT_EQ(t.Data(1, 2, 3), 0.394f);
  EXPECT_EQ(t.Data(5, 1, 1), 0.0f);
  // Season 4 and limit 6 each lie one past the end of their table, which raises error 9, subscript
  // out of range.
  EXPECT_EQ(test::ErrorNumberOf([&] { t.Data(1, 4, 0); }), 9);
  EXPECT_EQ(test::ErrorNumberOf([&] { t.Data(4, 0, 6); }), 9);
}

TEST_F(TariffRecordTest, TheSeasonalRecordIsItsClassesThenLimitsThenType) {
  const Taxesystem_Class t = Marked();
  const std::string bytes = Written([&](int fn) { t.StoreBin(fn); });
  // Five classes of five Singles take 100 bytes, six limits 24 and the 16-bit type 2, 126 in all.
  ASSERT_EQ(bytes.size(), 126u);
  // Class 1 starts at 20: its three season prices, power price and fixed fee.
  EXPECT_EQ(test::SingleAt(bytes, 20), 0.1f + 1);
  EXPECT_EQ(test::SingleAt(bytes, 28), 0.3f + 1);
  EXPECT_EQ(test::SingleAt(bytes, 32), 101.0f);
  EXPECT_EQ(test::SingleAt(bytes, 36), 1001.5f);
  // The limits follow the last class at byte 100; limit 3 is 7.25 x 3 = 21.75.
  EXPECT_EQ(test::SingleAt(bytes, 100 + 4 * 3), 21.75f);
  EXPECT_EQ(test::Int16At(bytes, 124), 1);

  Taxesystem_Class read;
  const int fn = OpenBytes(bytes);
  read.LoadBin(fn);
  Close(fn);
  // Storing what was read must give the same bytes, which covers the fields not checked one by one
  // above.
  EXPECT_EQ(Written([&](int out) { read.StoreBin(out); }), bytes);
  EXPECT_EQ(read.Namn, "Standard taxa");  // not in the record
}

TEST_F(TariffRecordTest, AHandMadeSeasonalRecordIsReadFieldByField) {
  RecordBytes r;
  // Only the third season price and the power price vary with the class: class 4 gets 3.5 + 4 =
  // 7.5, class 2 gets 400 x 2 = 800.
  for (int k = 0; k <= 4; ++k) r.F(1.5f).F(2.5f).F(3.5f + k).F(400.0f * k).F(50.0f);
  for (int n = 0; n <= 5; ++n) r.F(10.0f * n);
  r.I(1);
  Taxesystem_Class t;
  const int fn = OpenBytes(r.str());
  t.LoadBin(fn);
  // Seek counts from 1, so 127 means that exactly 126 bytes were consumed and whatever follows in
  // a project file would start in the right place.
  EXPECT_EQ(Seek(fn), 127);
  Close(fn);
  EXPECT_EQ(t.EnergiPris(1, 3), 1.5f);
  EXPECT_EQ(t.EnergiPris(2, 3), 2.5f);
  EXPECT_EQ(t.EnergiPris(3, 4), 7.5f);
  EXPECT_EQ(t.EffektPris(2), 800.0f);
  EXPECT_EQ(t.FastPris(4), 50.0f);
  EXPECT_EQ(t.EffektGräns(5), 50.0f);
  EXPECT_EQ(t.EffektberäkningsTyp, 1);
}

TEST_F(TariffRecordTest, ASeasonalCopyTakesTheStoredPartOnly) {
  Taxesystem_Class source = Marked();
  // These three fields lie outside the record, so the copy must keep its own start values for
  // them.
  source.Namn = "Egen";
  source.FileName = "egen.ftx";
  source.Totalkostnad_Resultat = 5.0f;
  Taxesystem_Class copy;
  copy.CopyOf(source);
  EXPECT_EQ(Written([&](int fn) { copy.StoreBin(fn); }), Written([&](int fn) { source.StoreBin(fn); }));
  EXPECT_EQ(copy.Namn, "Standard taxa");
  EXPECT_EQ(copy.FileName, "");
  EXPECT_EQ(copy.Totalkostnad_Resultat, 0.0f);
}

TEST_F(TariffRecordTest, TheManualTariffStartsWithFivePowerLevelsAndTwoPeriods) {
  const Taxesystem_man_Class t;
  EXPECT_EQ(t.EnergiVal(), 2);
  // EffektVal is one below the stored EffektValP, so 4 stands for five power levels.
  EXPECT_EQ(t.EffektVal(), 4);
  EXPECT_EQ(t.MaxEffekt(5), -1.0f);
  EXPECT_EQ(t.Fastavgift(3), 59000.0f);
  EXPECT_EQ(t.Effektavgift(4), 610.0f);
  EXPECT_EQ(t.Energiavgift(2), 0.64f);
  EXPECT_EQ(t.Energiavgift_Extra(2), 2);
  EXPECT_EQ(t.ExtraEnergiNamn(2), "Straff Vinter");
  EXPECT_EQ(t.ExtraEnergi(6, 1), 6.15f);
  // Fi = (100 - 45 * 1000 / (0.18 * 4171)) / 43 = (100 - 59.937) / 43 = 0.93169.
  EXPECT_NEAR(t.Fi, 0.93169f, 1e-4f);
  // 100 - 59.937 * 0.93169 = 44.16, truncated.
  EXPECT_EQ(t.Returtemperatur(t.PowerDim), 44.0f);
  EXPECT_EQ(t.MaxEffekt(1), 100.0f);
}

TEST_F(TariffRecordTest, TheManualTariffsPeriodCodesAndTexts) {
  Taxesystem_man_Class t;
  struct Case {
    Integer code;
    Integer read;
  };
  // Codes 1 to 3 read as themselves and 4 as 12 periods; a code outside 1 to 4 reads as 0 instead
  // of raising an error.
  for (const Case& c : {Case{1, 1}, Case{3, 3}, Case{4, 12}, Case{0, 0}, Case{5, 0}}) {
    t.EnergiValP = c.code;
    EXPECT_EQ(t.EnergiVal(), c.read) << c.code;
  }
  t.SetEffektVal(2);
  EXPECT_EQ(t.EffektValP, 3);
  // Reading subtracts 1 and setting adds 1, so the lowest and the highest Integer each leave the
  // 16-bit range and raise error 6, overflow.
  t.EffektValP = -32768;
  EXPECT_EQ(test::ErrorNumberOf([&] { t.EffektVal(); }), 6);
  EXPECT_EQ(test::ErrorNumberOf([&] { t.SetEffektVal(32767); }), 6);
  EXPECT_EQ(Taxesystem_man_Class::VillkårJämförelse(3), "Okänt(3)");
  EXPECT_EQ(Taxesystem_man_Class::Åtgärd(2), "Ökar kostnaden med");
  EXPECT_EQ(Taxesystem_man_Class::ÅtgärdSort(1), "kr/MWh.°C");
  // Halves to even.
  t.Energiavgift_ExtraTabell(3) = 2.5f;
  EXPECT_EQ(t.Energiavgift_Extra(3), 2);
}

TEST_F(TariffRecordTest, TheManualRecordIsFourValuesPerRowThenTheType) {
  RecordBytes r;
  // Each row holds energy fee, power fee, fixed fee and highest power, scaled by the row number so
  // that a swapped column or row is noticed. Twelve rows of 16 bytes and the 2-byte type make 194.
  // The -9999 in the last row must come through unchanged.
  for (int m = 1; m <= 12; ++m) r.F(0.01f * m).F(10.0f * m).F(100.0f * m).F(m == 12 ? -9999.0f : 1000.0f * m);
  r.I(1);
  ASSERT_EQ(r.size(), 194u);
  Taxesystem_man_Class t;
  // Set before loading, to show that LoadBin leaves the name alone.
  t.Namn = "Kvar";
  const int fn = OpenBytes(r.str());
  t.LoadBin(fn);
  EXPECT_EQ(Seek(fn), 195);
  Close(fn);
  EXPECT_EQ(t.Energiavgift(7), 0.07f);
  EXPECT_EQ(t.Effektavgift(3), 30.0f);
  EXPECT_EQ(t.Fastavgift(12), 1200.0f);
  EXPECT_EQ(t.MaxEffekt(12), -9999.0f);
  EXPECT_EQ(t.EffektberäkningsTyp, 1);
  EXPECT_EQ(t.Namn, "Kvar");
  EXPECT_EQ(t.ExtraEnergiAntal, 2);  // not in the record
  EXPECT_EQ(Written([&](int out) { t.StoreBin(out); }), r.str());

  Taxesystem_man_Class copy;
  // Unlike the seasonal tariff's CopyOf, this one takes the name along too.
  copy.CopyOf(t);
  EXPECT_EQ(Written([&](int out) { copy.StoreBin(out); }), r.str());
  // The copy carries the fields the project keeps beside the record as well.
  EXPECT_EQ(copy.Namn, "Kvar");
  EXPECT_TRUE(copy.SameExtensionAs(t));
}

// The heat supply dialog stores its edited unit by copying it: the manual tariff's name,
// resolutions, extra costs and supply temperatures go with the record's values.
TEST(ManualTariffCopy, AUnitsCopyKeepsTheWholeManualTariff) {
  PriceAdvanced edited;
  // A reference into the edited price, so the changes below land in the object that is copied.
  Taxesystem_man_Class& t = edited.Taxa_man;
  t.Namn = "Nätets månadstaxa";
  t.EnergiValP = 4;
  t.EffektValP = 7;
  t.ExtraEnergiAntal = 3;
  t.ExtraEnergiNamn(3) = "Tredje";
  t.ExtraEnergi(5, 3) = 2.0f;
  t.Energiavgift_ExtraTabell(9) = 3.0f;
  t.PowerDim = 61.0f;
  t.Framledningstemp_scale = 3;
  t.Framledningstemp(11) = 72.0f;
  t.Fastavgift(2) = 1234.0f;
  PriceAdvanced stored;
  // The manual tariff is reached only through the price's own CopyOf, which has to pass on the
  // fields outside the record as well.
  stored.CopyOf(edited);
  EXPECT_EQ(stored.Taxa_man.Fastavgift(2), 1234.0f);
  EXPECT_EQ(stored.Taxa_man.Namn, "Nätets månadstaxa");
  EXPECT_EQ(stored.Taxa_man.ExtraEnergiNamn(3), "Tredje");
  EXPECT_EQ(stored.Taxa_man.Framledningstemp(11), 72.0f);
  EXPECT_TRUE(stored.Taxa_man.SameExtensionAs(t));
}

}  // namespace
}  // namespace qn7
