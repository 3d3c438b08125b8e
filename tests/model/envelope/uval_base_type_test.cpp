#include "model/envelope/uval_base_type.h"

#include <gtest/gtest.h>

#include "runtime/locale_signs.h"
#include "runtime/runtime_error.h"
#include "envelope_test_support.h"
#include "model/envelope/envelope_settings_links.h"
#include "settings/program_settings.h"
#include "settings/settings_links.h"

namespace qn7 {
namespace {

using test::Bytes;
using test::SingleBytes;

class UvalBaseRecord : public test::EnvelopeFileTest {
 protected:
  std::string Printed(const UvalBaseType& u) {
    return Written([&](int fn) { u.PrintClass(fn); }, OpenMode::Output, "print.txt");
  }
};

TEST_F(UvalBaseRecord, ANewRecordPrintsItsDefaultsInTheListedOrder) {
  ScopedLocaleSigns signs(defaultLocaleSigns());
  EXPECT_EQ(Printed(UvalBaseType()),
            "Mode\t0\r\nMinne\t0\r\ngolvyta\t234\r\ngolvomkrets\t100\r\nri\t0.13\r\nry\t0\r\nrf\t1\r\n"
            "Rfval\t1\r\nlamdaval\t1\r\nlamda\t1\r\nu\t1\r\nRfinval\t0\r\n");
}

TEST_F(UvalBaseRecord, PrintedNumbersUseTheSystemsDecimalSign) {
  ScopedLocaleSigns signs(swedishLocaleSigns());
  UvalBaseType u;
  u.u = 0.25f;
  const std::string text = Printed(u);
  EXPECT_NE(text.find("ri\t0,13\r\n"), std::string::npos);
  EXPECT_NE(text.find("u\t0,25\r\n"), std::string::npos);
}

TEST_F(UvalBaseRecord, InitializePutsBackEveryDefault) {
  UvalBaseType u;
  u.Mode = 3;
  u.Minne = 5;
  u.golvyta = 1;
  u.golvomkrets = 2;
  u.Rfinval = 1;
  u.ri = 3;
  u.ry = 0.04f;
  u.lamda = 2;
  u.lamdaval = 3.0f;
  u.Rfval = 0;
  u.rf = 3.9f;
  u.u = 0.1f;
  u.Initialize();
  const UvalBaseType fresh;
  EXPECT_EQ(Printed(u), Printed(fresh));
}

TEST_F(UvalBaseRecord, SaveOfANewRecordWritesThe38KnownBytes) {
  const std::string expected = Bytes({0, 0, 0, 0}) + SingleBytes(234) + SingleBytes(100) + Bytes({0, 0}) +
                               SingleBytes(0.13f) + SingleBytes(0) + Bytes({1, 0}) + SingleBytes(1) +
                               Bytes({1, 0}) + SingleBytes(1) + SingleBytes(1);
  ASSERT_EQ(expected.size(), 38u);
  EXPECT_EQ(Written([](int fn) { ASSERT_TRUE(UvalBaseType().Save(fn)); }), expected);
}

TEST_F(UvalBaseRecord, LoadReadsHandMadeBytesIntoEveryField) {
  const std::string bytes = Bytes({3, 0, 0xFE, 0xFF}) + SingleBytes(150.5f) + SingleBytes(49) + Bytes({1, 0}) +
                            SingleBytes(0.17f) + SingleBytes(0.04f) + Bytes({0, 0}) + SingleBytes(3.0f) +
                            Bytes({2, 0}) + SingleBytes(0.12f) + SingleBytes(0.3f);
  const int fn = OpenBytes(bytes + "tail");
  UvalBaseType u;
  ASSERT_TRUE(u.load(fn));
  EXPECT_EQ(u.Mode, 3);
  EXPECT_EQ(u.Minne, -2);
  EXPECT_EQ(u.golvyta, 150.5f);
  EXPECT_EQ(u.golvomkrets, 49.0f);
  EXPECT_EQ(u.Rfinval, 1);
  EXPECT_EQ(u.ri, 0.17f);
  EXPECT_EQ(u.ry, 0.04f);
  EXPECT_EQ(u.lamda, 0);
  EXPECT_EQ(u.lamdaval, 3.0f);
  EXPECT_EQ(u.Rfval, 2);
  EXPECT_EQ(u.rf, 0.12f);
  EXPECT_EQ(u.u, 0.3f);
  EXPECT_EQ(Seek(fn), 39);
  Close(fn);
  // And writes them back byte for byte.
  EXPECT_EQ(Written([&](int out) { u.Save(out); }), bytes);
}

TEST_F(UvalBaseRecord, ACutRecordFailsAndChangesNothing) {
  const int fn = OpenBytes(Bytes({1, 0, 2, 0}) + SingleBytes(99));
  UvalBaseType u;
  u.golvyta = 12;
  EXPECT_FALSE(u.load(fn));
  EXPECT_EQ(u.Mode, 0);
  EXPECT_EQ(u.golvyta, 12.0f);
  EXPECT_EQ(u.golvomkrets, 100.0f);
}

TEST_F(UvalBaseRecord, AFileThatIsNotOpenGivesFalseWithoutAnError) {
  UvalBaseType u;
  EXPECT_FALSE(u.Save(123));
  EXPECT_FALSE(u.load(123));
  EXPECT_EQ(u.golvyta, 234.0f);
}

class UvalBaseSettings : public test::EnvelopeFileTest {};

TEST_F(UvalBaseSettings, TheSettingsHoldRealRecordsWithTheirDefaults) {
  ProgramSettings& ps = popt();
  EXPECT_EQ(ps.UvalBase().golvyta, 234.0f);
  EXPECT_EQ(ps.UvalBase().ri, 0.13f);
  EXPECT_EQ(ps.UvalBase().golvomkrets, 100.0f);
}

TEST_F(UvalBaseSettings, TheDefaultSettingsResetTheRecords) {
  ProgramSettings& ps = popt();
  ps.UvalBase().Mode = 1;
  ps.UvalBase().golvyta = 10;
  ps.NewSets(ps.SROOTDIR);
  EXPECT_EQ(ps.UvalBase().Mode, 0);
  EXPECT_EQ(ps.UvalBase().golvyta, 234.0f);
}

TEST_F(UvalBaseSettings, TheRecordComesBackFromItsBinaryBlock) {
  UvalBaseType u;
  u.rf = 3.9f;
  u.lamda = 0;
  const std::string bytes = Written([&](int out) { EXPECT_TRUE(u.Save(out)); });
  EXPECT_EQ(bytes.size(), 38u);
  const int fn = OpenBytes(bytes);
  UvalBaseType back;
  EXPECT_TRUE(back.load(fn));
  EXPECT_EQ(back.rf, 3.9f);
  EXPECT_EQ(back.lamda, 0);
  Close(fn);
  EXPECT_FALSE(u.Save(300));
}

}  // namespace
}  // namespace qn7
