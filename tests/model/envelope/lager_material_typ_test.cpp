#include "model/envelope/lager_material_typ.h"

#include <gtest/gtest.h>

#include "runtime/runtime_error.h"
#include "envelope_test_support.h"
#include "model/envelope/envelope_settings_links.h"
#include "settings/program_settings.h"
#include "settings/settings_links.h"

namespace qn7 {
namespace {

using test::Bytes;
using test::SingleBytes;

class LagerMaterialRecord : public test::EnvelopeFileTest {};

TEST_F(LagerMaterialRecord, ANewRecordAndInitializeGiveZeroes) {
  LagerMaterialTyp l;
  EXPECT_EQ(l.nr, 0);
  EXPECT_EQ(l.Tjocklek, 0.0f);
  EXPECT_FALSE(l.Editerad);
  EXPECT_FALSE(l.Exist);
  l.nr = 7;
  l.Tjocklek = 0.2f;
  l.Editerad = true;
  l.Exist = true;
  l.Initialize();
  EXPECT_EQ(l.nr, 0);
  EXPECT_EQ(l.Tjocklek, 0.0f);
  EXPECT_FALSE(l.Editerad);
  EXPECT_FALSE(l.Exist);
}

TEST_F(LagerMaterialRecord, ReadsTheTenByteRecordFromKnownBytesAndWritesThemBack) {
  // nr 258, Tjocklek 0.13, Editerad true (-1), Exist false; then a marker to show the position.
  const std::string record = Bytes({0x02, 0x01}) + SingleBytes(0.13f) + Bytes({0xFF, 0xFF, 0x00, 0x00});
  const int fn = OpenBytes(record + Bytes({0x2A, 0x00}));
  LagerMaterialTyp l;
  ASSERT_TRUE(l.load(fn));
  EXPECT_EQ(l.nr, 258);
  EXPECT_EQ(l.Tjocklek, 0.13f);
  EXPECT_TRUE(l.Editerad);
  EXPECT_FALSE(l.Exist);
  EXPECT_EQ(Seek(fn), 11);  // exactly 10 bytes consumed
  Close(fn);

  EXPECT_EQ(Written([&](int out) { ASSERT_TRUE(l.Save(out)); }), record);
}

TEST_F(LagerMaterialRecord, AnyNonZeroFlagReadsAsTrueAndIsWrittenAsMinusOne) {
  const int fn = OpenBytes(Bytes({0x00, 0x00}) + SingleBytes(0) + Bytes({0x01, 0x00, 0x05, 0x00}));
  LagerMaterialTyp l;
  ASSERT_TRUE(l.load(fn));
  EXPECT_TRUE(l.Editerad);
  EXPECT_TRUE(l.Exist);
  Close(fn);
  const std::string bytes = Written([&](int out) { l.Save(out); });
  EXPECT_EQ(bytes.substr(6), Bytes({0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(LagerMaterialRecord, RoundTripOfSeveralRecordsBackToBack) {
  LagerMaterialTyp a, b;
  a.nr = -3;
  a.Tjocklek = 0.04f;
  a.Exist = true;
  b.nr = 32767;
  b.Tjocklek = 123.5f;
  b.Editerad = true;
  const std::string bytes = Written([&](int out) {
    a.Save(out);
    b.Save(out);
  });
  ASSERT_EQ(bytes.size(), 2u * LagerMaterialTyp::kRecordBytes);
  const int fn = OpenBytes(bytes);
  LagerMaterialTyp ra, rb;
  ASSERT_TRUE(ra.load(fn));
  ASSERT_TRUE(rb.load(fn));
  EXPECT_EQ(ra.nr, -3);
  EXPECT_EQ(ra.Tjocklek, 0.04f);
  EXPECT_TRUE(ra.Exist);
  EXPECT_FALSE(ra.Editerad);
  EXPECT_EQ(rb.nr, 32767);
  EXPECT_EQ(rb.Tjocklek, 123.5f);
  EXPECT_TRUE(rb.Editerad);
  EXPECT_FALSE(rb.Exist);
}

TEST_F(LagerMaterialRecord, ACutRecordFailsAndChangesNothing) {
  const int fn = OpenBytes(Bytes({0x05, 0x00}) + SingleBytes(2.0f) + Bytes({0xFF}));
  LagerMaterialTyp l;
  l.nr = 9;
  l.Tjocklek = 0.5f;
  l.Exist = true;
  EXPECT_FALSE(l.load(fn));
  EXPECT_EQ(l.nr, 9);
  EXPECT_EQ(l.Tjocklek, 0.5f);
  EXPECT_TRUE(l.Exist);
  EXPECT_FALSE(l.Editerad);
}

TEST_F(LagerMaterialRecord, AFileThatIsNotOpenGivesFalseWithoutAnError) {
  LagerMaterialTyp l;
  l.nr = 4;
  EXPECT_FALSE(l.Save(200));
  EXPECT_FALSE(l.load(200));
  EXPECT_EQ(l.nr, 4);
}

// The settings object makes real layer lists and gives them their defaults.
class LagerMaterialSettings : public test::EnvelopeFileTest {};

TEST_F(LagerMaterialSettings, TheSettingsHoldLayerListsWithTheirDefaults) {
  ProgramSettings& ps = popt();
  for (int i = 0; i <= 11; ++i) {
    EXPECT_EQ(ps.LagerMaterial(i).Tjocklek, 0.0f) << i;
    EXPECT_FALSE(ps.LagerMaterial(i).Exist) << i;
  }
  EXPECT_TRUE(ps.LagerMaterial(-1).Exist);
  EXPECT_EQ(ps.LagerMaterial(-1).Tjocklek, 0.04f);
  EXPECT_TRUE(ps.LagerMaterial(12).Exist);
  EXPECT_EQ(ps.LagerMaterial(12).Tjocklek, 0.13f);
  EXPECT_FALSE(ps.LagerMaterial(12).Editerad);
  for (int i = -1; i <= 12; ++i) EXPECT_FALSE(ps.LagerMaterial_T(i).Exist) << i;
  EXPECT_NE(&ps.LagerMaterial(3), &ps.LagerMaterial_T(3));
}

TEST_F(LagerMaterialSettings, TheSettingsImageLinksFileTheRecords) {
  AddEnvelopeSettingsLinks(settingsLinks(), settingsPartMakers());
  SettingsLinks& links = settingsLinks();
  ASSERT_TRUE(links.LayerListLoad && links.LayerListStore);
  LagerMaterialTyp l;
  l.nr = 12;
  l.Tjocklek = 45;
  l.Editerad = true;
  const std::string bytes = Written([&](int out) { links.LayerListStore(l, out); });
  EXPECT_EQ(bytes.size(), 10u);
  const int fn = OpenBytes(bytes);
  LagerMaterialTyp back;
  EXPECT_TRUE(links.LayerListLoad(back, fn));
  EXPECT_EQ(back.nr, 12);
  EXPECT_EQ(back.Tjocklek, 45.0f);
  EXPECT_TRUE(back.Editerad);
  EXPECT_FALSE(links.LayerListLoad(back, fn));  // nothing left
  Close(fn);
  // A failed write is not hidden from the settings image.
  EXPECT_THROW(links.LayerListStore(l, 300), RuntimeError);
}

}  // namespace
}  // namespace qn7
