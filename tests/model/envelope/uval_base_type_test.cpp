#include "model/envelope/uval_base_type.h"

#include <gtest/gtest.h>

#include <vector>

#include "envelope_test_support.h"
#include "model/envelope/envelope_settings_links.h"
#include "settings/program_settings.h"
#include "settings/settings_links.h"

namespace qn7 {
namespace {

class UvalBaseRecord : public test::EnvelopeFileTest {
 protected:
  // Every field of the record, in one vector so that two records compare whole.
  static std::vector<double> Fields(const UvalBaseType& u) {
    return {static_cast<double>(u.Mode), static_cast<double>(u.Minne), u.golvyta, u.golvomkrets,
            u.ri, u.ry, u.rf, static_cast<double>(u.Rfval), u.lamdaval, static_cast<double>(u.lamda),
            u.u, static_cast<double>(u.Rfinval)};
  }
};

TEST_F(UvalBaseRecord, ANewRecordHasItsDefaults) {
  EXPECT_EQ(Fields(UvalBaseType()),
            (std::vector<double>{0, 0, 234, 100, 0.13f, 0, 1, 1, 1, 1, 1, 0}));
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
  EXPECT_EQ(Fields(u), Fields(UvalBaseType()));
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

}  // namespace
}  // namespace qn7
