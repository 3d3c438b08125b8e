// The pictures of the heat-pump pages (the heating-factor map and the system-temperature
// diagram) and the live test at an outdoor temperature.
#include <array>

#include "dialogs/supply/heat_supply_dialog.h"
#include "dialogs/supply/heat_supply_heat_pump_parts.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "runtime/variant.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

Single HeatPumpBoxNumber(const FormAccess& form, int index) {
  return static_cast<Single>(NumValue(form.Text(ControlId("HPtext", index))).ToDouble());
}

}  // namespace

void HeatSupplyDialog::DrawCOPDiagram() {
  Canvas* picture = Host().HeatPumpPicture("CB_Picture");
  if (picture == nullptr) return;
  const FormAccess& f = Form();
  CopMapCorners corners;
  // Boxes 17 and 19 are the factors at the low brine temperature of box 13, 18 and 20 those at the
  // high one of box 14; the outdoor test pairs them the same way.
  corners.cLH = HeatPumpBoxNumber(f, 17);
  corners.cHH = HeatPumpBoxNumber(f, 18);
  corners.cLL = HeatPumpBoxNumber(f, 19);
  corners.cHL = HeatPumpBoxNumber(f, 20);
  corners.bL = HeatPumpBoxNumber(f, 13);
  corners.bH = HeatPumpBoxNumber(f, 14);
  corners.hH = HeatPumpBoxNumber(f, 15);
  corners.hL = HeatPumpBoxNumber(f, 16);
  DrawCopMap(*picture, HeatPump().COPMap, corners);
}

void HeatSupplyDialog::CB_Picture_MouseMove(double xTwips, double yTwips) {
  Canvas* picture = Host().HeatPumpPicture("CB_Picture");
  if (picture == nullptr) return;
  FormAccess& f = Form();
  const bool power = f.Value(ControlId("InputSelector_Check", 1)) == 1;
  const std::optional<std::string> tip = CopMapReadOut(HeatPump().COPMap, picture->FromTwipsX(xTwips),
                                                       picture->FromTwipsY(yTwips), power,
                                                       f.Text(ControlId("HPtext", 17)));
  // Without a read-out the picture keeps its former tip.
  if (tip) f.SetToolTipText("CB_Picture", *tip);
}

void HeatSupplyDialog::DrawSysTempDiagram() {
  if (!IsOldRole()) return;
  FormAccess& f = Form();
  HeatPumpParts& hp = HeatPump();
  // Sized so that the index is the HPtext box number; 0..2 stay zero.
  std::array<Single, 11> T{};
  for (int i = 3; i <= 10; ++i) T[static_cast<std::size_t>(i)] = HeatPumpBoxNumber(f, i);
  const SysTempPlacement placed = PlaceSysTempDiagram(T, hp.SysTemp);

  // A form that is no FormLayout skips the moving of boxes but still gets its diagram painted.
  if (auto* layout = dynamic_cast<FormLayout*>(&f)) {
    struct Column {
      std::array<int, 4> boxes;
      std::array<ControlId, 4> captions;
    };
    const ControlId none("");
    // Both columns run hot water, radiators, ventilation, brine, the same order as
    // SysTempLineVisible and the box lists in the outdoor test's Res_Change.
    const Column left{{5, 6, 7, 3},
                      {ControlId("Label9", 0), ControlId("Label9", 1), ControlId("Label9", 2),
                       ControlId("BrineLabel", 0)}};
    const Column right{{8, 9, 10, 4}, {ControlId("Label28", 1), ControlId("Label27"), ControlId("Label28", 0), none}};
    for (std::size_t i = 0; i < 4; ++i) {
      if (placed.leftDrawn[i]) {
        // Box and caption follow the line's end: at y1 = 1000 the box goes to 880 and its caption
        // to 640. An end that is not drawn leaves both where they were.
        layout->SetTop(ControlId("HPtext", left.boxes[i]), hp.SysTemp.left[i].y1 - 120);
        layout->SetTop(left.captions[i], hp.SysTemp.left[i].y1 - 360);
      }
      if (placed.rightDrawn[i]) {
        layout->SetTop(ControlId("HPtext", right.boxes[i]), hp.SysTemp.right[i].y1 - 120);
        // The right brine box has no caption to move; the empty id in its place is screened out
        // here.
        if (!right.captions[i].IsForm()) layout->SetTop(right.captions[i], hp.SysTemp.right[i].y1 - 360);
      }
    }
  }
  // Fetched only now, so the boxes are placed even when there is no picture to paint on.
  Canvas* picture = Host().HeatPumpPicture("SysTempPic");
  if (picture == nullptr) return;
  PaintSysTempDiagram(*picture, hp.SysTemp, hp.SysTempLineVisible);
}

void HeatSupplyDialog::VPTest_Click(int index) { HeatPump().Outdoor.VPTest_Click(index); }

void HeatSupplyDialog::StopTestX_Click(int index) { HeatPump().Outdoor.StopTestX_Click(index); }

// Serves events from the form; the test's own recalculations call its Res_Change directly and do
// not pass through here.
void HeatSupplyDialog::Res_Change(int index) { HeatPump().Outdoor.Res_Change(index); }

}  // namespace qn7
