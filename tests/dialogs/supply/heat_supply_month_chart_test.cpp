// The monthly operation shares of the edited unit: typed in percent, stored as fractions, drawn
// as bars over the season bands.
#include "dialogs/supply/heat_supply_month_chart.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "dialogs/supply/heat_supply_dialog.h"
#include "model/supply/production_unit.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class MonthChartHost : public HeatSupplyHost {
 public:
  Canvas* PictureCanvas(const std::string& name) override { return name == "MontUsage_Picture" ? &chart : nullptr; }
  // 16 months wide by 140 percent high in the picture's scale: 100 twips a month, 10 a percent,
  // so x twips = (x + 2) x 100 and y twips = (120 - y) x 10.
  RecordingCanvas chart{1600, 1400};
};

class HeatSupplyMonthChart : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    for (int m = 0; m < 12; ++m) form.Add("Månadsdrift", "TextBox", m).text = "0";
    form.SetEventHandler([this](const std::string& name, int index, const std::string& event) {
      dialog.OnEvent(name, index, event);
    });
    dialog.EditUnit = std::make_unique<PrimärEnergiUnits>();
    dialog.EditUnit->Name = "Panna";
  }
  void Type(int month, const std::string& text) {
    dialog.OnEvent("Månadsdrift", month, "GotFocus");
    form.SetText(ControlId("Månadsdrift", month), text);
  }
  std::vector<CanvasRect> Bars() const {
    std::vector<CanvasRect> bars;
    for (const CanvasOp& op : host.chart.Ops())
      if (const auto* r = std::get_if<RectOp>(&op); r != nullptr && r->brush.colour == kMonthChartBarColour)
        bars.push_back(r->rect);
    return bars;
  }
  const TextOp* TextAt(const std::string& text) const {
    for (const CanvasOp& op : host.chart.Ops())
      if (const auto* t = std::get_if<TextOp>(&op); t != nullptr && t->text == text) return t;
    return nullptr;
  }

  MapFormAccess form{"EnergiTillforsel_2"};
  MonthChartHost host;
  HeatSupplyDialog dialog{HeatSupplyRole::EnergiTillforsel_2, form, host};
};

TEST_F(HeatSupplyMonthChart, ATypedShareIsStoredAsAFractionAndTheOtherMonthsStandAtFullOperation) {
  Type(0, "50");
  EXPECT_EQ(dialog.EditUnit->MontUsage(1), 0.5f);
  const std::vector<CanvasRect> bars = Bars();
  ASSERT_EQ(bars.size(), 12u);
  EXPECT_EQ(bars[0], (CanvasRect{200, 700, 300, 1200}));   // January: x 0..1, 0..50 %
  EXPECT_EQ(bars[1], (CanvasRect{300, 200, 400, 1200}));   // February: a new unit's 100 %
  EXPECT_EQ(bars[11], (CanvasRect{1300, 200, 1400, 1200}));
  EXPECT_EQ(form.Text(ControlId("Månadsdrift", 1)), "0");  // the boxes are never filled

  // The step from January up to February in green, at x = 1.
  bool step = false;
  for (const CanvasOp& op : host.chart.Ops())
    if (const auto* l = std::get_if<LineOp>(&op))
      step = step || (l->pen.colour == kMonthChartStepColour && l->from == CanvasPoint{300, 1200} &&
                      l->to == CanvasPoint{300, 200});
  EXPECT_TRUE(step);

  const TextOp* title = TextAt("Drift av Panna");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->at, (CanvasPoint{650, 30}));  // (4.5, 117)
  const TextOp* months = TextAt("Jan      Feb      Mar      Apr      Maj      Jun      Jul      Aug      Sep      "
                                "Okt      Nov      Dec      ");
  ASSERT_NE(months, nullptr);
  EXPECT_EQ(months->at, (CanvasPoint{200, 1300}));  // (0, -10)
  EXPECT_NE(TextAt("Full drift"), nullptr);
  EXPECT_NE(TextAt("Avstängd"), nullptr);
}

TEST_F(HeatSupplyMonthChart, SharesOutsideTheRangeAreKeptAndAnEmptyBoxIsNoOperation) {
  Type(5, "120");
  EXPECT_EQ(dialog.EditUnit->MontUsage(6), 1.2f);
  // Up to 120 %, the top edge (the Single 1.2 is a shade above).
  EXPECT_NEAR(Bars()[5].top, 0.0, 0.001);
  EXPECT_EQ(Bars()[5].left, 700);
  Type(5, "");
  EXPECT_EQ(dialog.EditUnit->MontUsage(6), 0.0f);
  EXPECT_EQ(Bars()[5], (CanvasRect{700, 1200, 800, 1200}));
}

TEST_F(HeatSupplyMonthChart, TextsTheDialogWritesStoreNothing) {
  dialog.FocusName = "SolarArea";
  form.SetText(ControlId("Månadsdrift", 2), "30");
  EXPECT_EQ(dialog.EditUnit->MontUsage(3), 1.0f);
  EXPECT_TRUE(host.chart.Ops().empty());
}

}  // namespace
}  // namespace qn7
