// The loss diagram of the hot-water record: the loss to the unheated zone and the loss to the
// heated zone per m² of floor area, stacked, against the outdoor temperature.
#include <algorithm>
#include <cmath>

#include "runtime/convert.h"
#include "runtime/format.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/hot_water_diagram_frame.h"
#include "model/run/balance_tables.h"
#include "platform/canvas.h"
#include "platform/form_access.h"
#include "settings/form_translation.h"

namespace qn7 {

using namespace hot_water_diagram;


void HotWater_Class::Draw_Lossis(HotWaterDialog& dialog) {
  FormAccess& form = dialog.form;

  // The accumulator's extra loss is shown on the row of the zone the tank stands in.
  const int tankRow = form.Value("UA_OfAcumulatorToHeatedSpace") == 1 ? 1 : 0;
  const std::string extra =
      UA != 0 ? CaptionByLanguage("Extra förluster från ackumulatorn på ", "Extra losses from the storage tank of ") +
                    Format(UA, "0.0") + " W/°C"
              : "";
  form.SetCaption(ControlId("Additional_Loss_from_ack", tankRow), extra);
  form.SetCaption(ControlId("Additional_Loss_from_ack", 1 - tankRow), "");

  // HeatBalance_i faces the heated zone and is reckoned against the indoor temperature,
  // HeatBalance_o the unheated side against the outdoor temperature, as in the calculations.
  const int low = balanceTables().Kv_LowestUsedClass.at(0);
  const int high = balanceTables().Kv_HighestUsedClass.at(0);
  auto toUnheated = [this](int c) { return GetLoss_1(HotWatertemp, static_cast<Single>(c / 2.0), HeatBalance_o); };
  auto toHeated = [this](int c) { return GetLoss_2(HotWatertemp, static_cast<Integer>(c), HeatBalance_i); };

  Single m1 = 0;
  Single m2 = 0;
  for (int c = low; c <= high; ++c) {
    m1 = std::max(m1, toUnheated(c));
    m2 = std::max(m2, toHeated(c));
  }
  const double M = static_cast<double>(m1) + m2;
  if (M <= 0) {
    form.SetVisible("Lossisgraph", false);
    return;
  }

  const Axis axis = LossAxis(M);
  const double T = axis.top;
  const double dy = axis.majorStep;
  const double d = dy / 20;

  form.SetVisible("Lossisgraph", true);
  if (!dialog.Lossisgraph) return;
  Canvas& picture = *dialog.Lossisgraph;
  Frame frame;
  frame.top = T;
  frame.scaleTop = T + dy;
  frame.scaleBottom = -dy;
  frame.minorStep = dy / 2;
  frame.majorStep = dy;
  frame.majorTop = 1.05 * T;
  frame.labelWithDigits = true;
  frame.labelDigits = axis.digits;
  // The losses are per m² of floor area.
  frame.verticalTitle = CaptionByLanguage("Förluster[W/m²]", "Losses[W/m²]");
  frame.verticalBoxLow = T - dy / 2;
  frame.verticalBoxHigh = T + dy / 2;
  frame.outdoorBoxLow = dy / 2;
  frame.outdoorBoxHigh = 1.5 * dy;
  frame.outdoorTitleY = dy;
  DrawFrame(picture, SommerTemp, WinterTemp, frame);

  picture.SetDrawWidth(3);
  bool firstShown = false;
  bool secondShown = false;
  double s1 = toUnheated(low);
  double s2 = s1 + toHeated(low);
  for (int i = low + 1; i <= high; ++i) {
    const double n1 = toUnheated(i);
    const double n2 = n1 + toHeated(i);
    if (s1 > 0 || n1 > 0) {
      picture.Line((i - 1) / 2.0, s1, i / 2.0, n1, kRed);
      firstShown = true;
    }
    // The second layer shows where it lies more than d above the first.
    if (!(s1 + d >= s2 && n1 + d >= n2)) {
      picture.Line((i - 1) / 2.0, s2, i / 2.0, n2, kBlack);
      secondShown = true;
    }
    s1 = n1;
    s2 = n2;
  }

  const int shown = (firstShown ? 1 : 0) + (secondShown ? 1 : 0);
  double y = (1 - 0.1 * shown) * T;
  if (firstShown) {
    DrawMyText_2(picture, CaptionByLanguage("Förluster mot ouppvärmd zon", "Losses to the unheated zone"), kRed, 30,
                 static_cast<Single>(y), 0, 0);
    y += 0.1 * T;
  }
  if (secondShown)
    DrawMyText_2(picture, CaptionByLanguage("Förluster mot uppvärmd zon", "Losses to the heated zone"), kBlack, 30,
                 static_cast<Single>(y), 0, 0);
}

}  // namespace qn7
