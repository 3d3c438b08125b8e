#include "model/geometry/accknow_level_views.h"

#include "model/geometry/plan_model.h"
#include "model/geometry/qn7_arch_file.h"
#include "platform/canvas.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kAccknowIntervalFromText = 4007;
constexpr Integer kAccknowIntervalToText = 4008;

// Calls draw(x1, y1, x2, y2) for every plan line of every run of the level.
template <class Draw>
void ForEachAccknowLevelLine(const BoundedArray<Integer>& runs, const BoundedArray<Single>& lines, Integer level, Draw draw) {
  const Integer count = runs(level, 1);
  for (Long i = 1; i <= count; ++i) {
    const Integer first = runs(level, 2 * i + 2);
    const Integer last = runs(level, 2 * i + 3);
    for (Long j = first; j <= last; ++j) draw(lines(level, j, 1), lines(level, j, 2), lines(level, j, 3), lines(level, j, 4));
  }
}

}  // namespace

std::vector<std::string> AccknowIntervalEntries(const PlanModel& plan) {
  const Language& texts = popt().Language();
  std::vector<std::string> entries;
  for (Long k = plan.HeigthNr; k >= 1; --k)
    entries.push_back(texts.Strings(kAccknowIntervalFromText) + " " + CStr(plan.Heigth(k - 1)) + " " +
                      texts.Strings(kAccknowIntervalToText) + " " + CStr(plan.Heigth(k)) + " m");
  return entries;
}

Integer AccknowChosenLevel(Integer entryCount, Integer index) { return static_cast<Integer>(entryCount - index); }

void DrawAccknowOverview(Canvas& wievAda, Integer streckNr, const BoundedArray<Single>& streck) {
  wievAda.Cls();
  const double minX = streck(0, 1), minY = streck(0, 2), maxX = streck(0, 3), maxY = streck(0, 4);
  const double w = maxX - minX;
  const double h = maxY - minY;
  wievAda.Scale(minX - 0.2 * w, maxY + 0.2 * h, maxX + 0.2 * w, minY - 0.2 * h);
  for (Long i = 1; i <= streckNr; ++i) wievAda.Line(streck(i, 1), streck(i, 2), streck(i, 3), streck(i, 4));
}

AccknowLevelViews::AccknowLevelViews() : runs_(0, 256, 0, 256), lines_(0, 256, 0, 999, 1, 4) {}

void AccknowLevelViews::CopyTables(const BoundedArray<Integer>& runs, const BoundedArray<Single>& lines) {
  runs_ = runs;
  lines_ = lines;
}

void AccknowLevelViews::DrawChosenLevel(Canvas& snitt, Canvas& side, const PlanModel& plan, Integer level) const {
  const QN7ArchFile& site = plan.Document();
  const double W = site.Lot_Width;
  const double L = site.Lot_Length;
  snitt.Cls();
  // The longer side of the site spans the picture, the shorter is centred: one scale for both.
  if (W > L) {
    const double d = W - L;
    snitt.Scale(0.02 * W, d / 2 + 1.02 * L, 1.02 * W, -d / 2);
  } else {
    const double d = L - W;
    snitt.Scale(0.02 * W - d / 2, 1.02 * L, 1.02 * W + d / 2, 0.02 * L);
  }
  snitt.Line(0.02 * W, 1.02 * L, 1.02 * W, 0.02 * L, kColourWhite, LineForm::Box);
  DrawLevelPlan(snitt, 1, kAccknowReferenceGrey);
  DrawLevelPlan(snitt, level, kColourBlack);

  const double H = plan.Heigth(plan.HeigthNr);
  const double S = H < W ? W : H;
  side.Cls();
  side.Scale(-0.02 * S, 1.07 * S, 1.02 * S, -0.02 * S);
  side.Line(-0.02 * S, 1.07 * S, 1.02 * S, -0.02 * S, kColourWhite, LineForm::Box);
  side.SetDrawWidth(3);
  side.Line(-0.02 * S, 0, 1.02 * S, 0, kColourBlack);
  for (Integer k = 1; k <= plan.HeigthNr; ++k) DrawLevelElevation(side, plan, k, kColourWhite, kColourBlack, 1);
  DrawLevelElevation(side, plan, level, kAccknowReferenceGrey, kColourBlack, 1);
}

void AccknowLevelViews::DrawLevelPlan(Canvas& snitt, Integer level, Long colour) const {
  ForEachAccknowLevelLine(runs_, lines_, level, [&](double x1, double y1, double x2, double y2) { snitt.Line(x1, y1, x2, y2, colour); });
}

void AccknowLevelViews::DrawLevelElevation(Canvas& side, const PlanModel& plan, Integer level, Long outline, Long fill,
                                           Integer width) const {
  const double lower = level == 1 ? 0.0 : plan.Heigth(level - 1);
  const double upper = plan.Heigth(level);
  side.SetDrawWidth(width);
  ForEachAccknowLevelLine(runs_, lines_, level, [&](double x1, double, double x2, double) {
    side.Line(x1, lower, x2, upper, outline, LineForm::Box);
    side.Line(x1, lower, x2, upper, fill, LineForm::FilledBox);
  });
}

}  // namespace qn7
