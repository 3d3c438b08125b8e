// Turning every body of the drawing about the centre of the box that holds all plan points.
// pi is taken as 3.1416 wherever it appears directly.
#include <cctype>
#include <cmath>
#include <string>

#include "model/geometry/cube_class.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/point_class.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/geometry/site_plan_drawing.h"
#include "model/geometry/site_plan_mouse.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace site_plan_turning {

constexpr double kPi = 3.1416;
// A turn beyond a full circle in either sense is refused: it is no angle anyone types on purpose,
// and a huge one would keep the direction's normalisation from ever ending.
constexpr double kLargestTurn = 360.0;
constexpr int kAngleRefusedText = 9880;

struct Box {
  Single minX = 10000, maxX = -10000, minY = 10000, maxY = -10000;
  Single CentreX() const { return (maxX + minX) / 2; }
  Single CentreY() const { return (minY + maxY) / 2; }
};

Box PlanPointBox(PlanModel& plan) {
  Box b;
  for (Integer i = 1; i <= plan.PunktNr; ++i) {
    const PointClass& p = plan.Punkt(i);
    if (p.x > b.maxX) b.maxX = p.x;
    if (p.Y > b.maxY) b.maxY = p.Y;
    if (p.x < b.minX) b.minX = p.x;
    if (p.Y < b.minY) b.minY = p.Y;
  }
  return b;
}

bool AcceptableTurn(double angle) { return std::isfinite(angle) && std::abs(angle) <= kLargestTurn; }

// The typed angle, read as the program reads typed numbers (a comma is a decimal point, the
// leading number counts); false when the text holds no number at all or too large a turn.
bool ReadAngle(std::string_view text, double& angle) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const auto digit = [&text](std::size_t k) {
    return k < text.size() && std::isdigit(static_cast<unsigned char>(text[k])) != 0;
  };
  const bool decimalSign = i < text.size() && (text[i] == '.' || text[i] == ',');
  if (!digit(i) && !(decimalSign && digit(i + 1))) return false;
  angle = NumValue(text).ToDouble();
  return AcceptableTurn(angle);
}

// Turns every body by `angle` about the box centre and rebuilds the plan; the box used.
Box TurnAbout(PlanModel& plan, Single angle) {
  const Box box = PlanPointBox(plan);
  const Single cx = box.CentreX();
  const Single cy = box.CentreY();
  QN7ArchFile& doc = plan.Document();
  for (Integer j = 1; j <= doc.CubeNr; ++j) Turn_MyCube(plan, j, cx, cy, angle);
  plan.Set_all_point_and_lines();
  return box;
}

}  // namespace site_plan_turning

double RadOf(double degrees) { return degrees * (site_plan_turning::kPi / 180.0); }

double ArcCos(double x) {
  if (x < -0.9999) return site_plan_turning::kPi;
  if (x > 0.9999) return 0.0;
  return std::atan(-x / std::sqrt(1.0 - x * x)) + 2.0 * std::atan(1.0);
}

void Turn_MyCube(PlanModel& plan, Integer index, Single xmitt, Single ymitt, Single angle) {
  using site_plan_turning::kPi;
  CubeClass& c = plan.Document().Cube(index);
  const Single ex = c.Xo - xmitt;
  const Single ey = c.Yo - ymitt;
  const Single r = std::sqrt(ex * ex + ey * ey);
  c.Angle = c.Angle - angle;
  if (r <= 0) return;
  double a = ArcCos(ex / r);
  if (c.Yo < ymitt) a = -a;
  double g = RadOf(angle) + a;
  while (g < -kPi) g += 2 * kPi;
  while (g > kPi) g -= 2 * kPi;
  c.Xo = static_cast<Single>(r * std::cos(g) + xmitt);
  c.Yo = static_cast<Single>(r * std::sin(g) + ymitt);
}

bool Turnx_Click(PlanModel& plan, Canvas& lot, Integer index, std::string_view degrees) {
  namespace t = site_plan_turning;
  double typed = 0;
  if (!t::ReadAngle(degrees, typed)) {
    MsgBox(popt().Language().Strings(t::kAngleRefusedText), vbOKOnly | vbExclamation);
    return false;
  }
  const Single angle = static_cast<Single>(index == 0 ? typed : -typed);
  const t::Box box = t::TurnAbout(plan, angle);
  DrawAll(plan, lot);
  const Single cx = box.CentreX();
  const Single cy = box.CentreY();
  lot.Line(box.minX, cy, box.maxX, cy, lot.ForeColor());
  lot.Line(cx, box.minY, cx, box.maxY, lot.ForeColor());
  return plan.Document().CubeNr > 0;
}

}  // namespace qn7
