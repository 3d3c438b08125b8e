// One result window's regulation frame filled by one version after another: the versions 25 to 28
// paint a value's verdict as its cell, the others as its text, and whatever a fill leaves behind
// must never hide the value that the next version writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/locale_signs.h"
#include "model/input/bv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/supply/heat_supply.h"
#include "platform/form_layout.h"
#include "regulation/version_factory.h"
#include "results/window/result_window_controls.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace frame_colours_test {

constexpr std::int32_t kRed = 0x0000FF, kGreen = 0x008000, kWhite = 0xFFFFFF;
constexpr std::int32_t kFailLabel = 0xC0C0FF, kPassLabel = 0xC0FFC0;

bool PaintsTheCell(Integer version) { return version >= 25 && version <= 28; }

struct Switch {
  std::vector<Integer> versions;  // filled in this order into the same window
  Single primaryEnergy;           // against a limit of 70
  const char* name;
};
std::ostream& operator<<(std::ostream& os, const Switch& s) { return os << s.name; }

class FrameColoursAcrossVersions : public test::StateTest, public ::testing::WithParamInterface<Switch> {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    saved_ = regulationVersionLinks();
    regulationVersionLinks().Create = &CreateRegulationVersion;
    res::AddResultWindowControls(res_);
    check_ = std::make_unique<BBR_Class>();
    // The office of the type building: no electric heating, a mean U-value of 0.3 W/m²K (one
    // roof of 100 m²), against 70 kWh/m², 18.2 kW and 0.5 W/m²K.
    Bv().Bv_Roof[0] = 100.0f;
    Bv().Bv_Roof[2] = 0.3f;
    MyPrimEnergy()->InstalledElectricPower = 0.0f;
  }
  void TearDown() override {
    check_.reset();
    regulationVersionLinks() = saved_;
    test::StateTest::TearDown();
  }

  void Fill(Integer version, Single primaryEnergy) {
    BBR_Class& m = *check_;
    m.Version = version;
    m.SetVersion(version);
    ASSERT_NE(m.VERSIONSDATA(), nullptr) << version;
    m.SpecifikEnergi_ÄrVärde = primaryEnergy;
    m.SpecifikEnergi_Max = 70.0f;
    m.Effekt_MaxInstallerad = 18.2f;
    m.UM_Max = 0.5f;
    m.VERSIONSDATA()->FillForm(res_);
  }

  std::int32_t Fore(int row) const { return res_.LookOf(ControlId("BBR_Simulated", row)).foreColor; }
  std::int32_t Back(int row) const { return res_.BackColor(ControlId("BBR_Simulated", row)); }

  ScopedLocaleSigns signs_{defaultLocaleSigns()};
  RegulationVersionLinks saved_;
  MapFormLayout res_{"Res"};
  std::unique_ptr<BBR_Class> check_;
};

// After every fill each value stands in its verdict's colour on a cell of another colour: red for
// the primary-energy number above 70, green for the power 0 <= 18.2 and the U-value 0.3 <= 0.5.
TEST_P(FrameColoursAcrossVersions, EveryValueStaysReadable) {
  const Switch& s = GetParam();
  const bool energyFails = s.primaryEnergy > 70.0f;
  for (Integer version : s.versions) {
    Fill(version, s.primaryEnergy);
    const std::int32_t frameLabel = energyFails ? kFailLabel : kPassLabel;
    for (int row = 0; row <= 2; ++row) {
      const std::int32_t verdict = row == 0 && energyFails ? kRed : kGreen;
      if (PaintsTheCell(version)) {
        EXPECT_EQ(Back(row), verdict) << "version " << version << " row " << row;
        EXPECT_EQ(Fore(row), kWhite) << "version " << version << " row " << row;
      } else {
        EXPECT_EQ(Fore(row), verdict) << "version " << version << " row " << row;
        EXPECT_EQ(Back(row), frameLabel) << "version " << version << " row " << row;
      }
      EXPECT_NE(Fore(row), Back(row)) << "version " << version << " row " << row;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Switches, FrameColoursAcrossVersions,
                         ::testing::Values(Switch{{28, 33}, 30.3f, "from28to33Met"},
                                           Switch{{28, 33}, 90.0f, "from28to33EnergyFails"},
                                           Switch{{33, 28, 33}, 30.3f, "from33to28andBack"},
                                           Switch{{22, 25, 22}, 90.0f, "from22to25andBack"},
                                           Switch{{29, 16, 27}, 30.3f, "from29to16to27"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace frame_colours_test
}  // namespace qn7
