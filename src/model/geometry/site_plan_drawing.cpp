#include "model/geometry/site_plan_drawing.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "model/geometry/cube_class.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/qn7_arch_file.h"
#include "platform/canvas.h"

namespace qn7 {

namespace {

constexpr Long kSitePlanGridColour = MakeColour(224, 224, 224);
constexpr Long kSitePlanOverviewMark = MakeColour(255, 0, 0);

// Ties go to the even number, as the picture's whole-number conversions round.
double SitePlanRound(double x) { return std::nearbyint(x); }

bool SitePlanFits16(double x) { return x >= -32768.0 && x <= 32767.0; }

std::vector<std::pair<const Canvas*, const SitePlanView*>>& AttachedSitePlanViews() {
  static std::vector<std::pair<const Canvas*, const SitePlanView*>> views;
  return views;
}

}  // namespace

void AttachSitePlanView(const Canvas& lot, const SitePlanView* view) {
  auto& views = AttachedSitePlanViews();
  for (auto it = views.begin(); it != views.end(); ++it) {
    if (it->first != &lot) continue;
    if (view != nullptr) {
      it->second = view;
    } else {
      views.erase(it);
    }
    return;
  }
  if (view != nullptr) views.emplace_back(&lot, view);
}

void DrawAll(PlanModel& plan, Canvas& lot) {
  for (const auto& [canvas, view] : AttachedSitePlanViews()) {
    if (canvas == &lot) return DrawAll(plan, lot, *view);
  }
  DrawAll(plan, lot, SitePlanView{});
}

void DrawAll(PlanModel& plan, Canvas& lot, const SitePlanView& view) {
  QN7ArchFile& document = plan.Document();
  const double W = document.Lot_Width;
  const double L = document.Lot_Length;
  const double v = view.ScrollPos;
  const double m = view.ScrollMax;
  Canvas* overview = view.Overview;

  lot.Cls();
  // A plan without size (a damaged file) has no scale to draw in: the picture stays empty rather
  // than failing at every redraw.
  if (!(W > 0 && L > 0 && std::isfinite(W) && std::isfinite(L))) return;
  double A = 0;
  if (!view.FillScreen) {
    lot.Scale(-0.02 * W, 1.02 * L, 1.02 * W, -0.02 * L);
  } else if (plan.ScrollDirectionX == 0) {
    A = L - m + v;
    lot.Scale(0.02 * W, 1.02 * A, 1.02 * W, v - 0.02 * A);
    if (overview != nullptr) overview->Scale(0, L, W, 0);
  } else {
    A = W - m + v;
    lot.Scale(v - 0.02 * A, 1.02 * L, 1.02 * A, 0.02 * L);
    if (overview != nullptr) overview->Scale(0, 0, W, L);
  }

  lot.SetDrawMode(draw_mode::CopyPen);
  lot.SetDrawStyle(draw_style::Solid);
  lot.SetDrawWidth(1);

  if (document.Lot_GridDraw > 0) {
    if (!view.FillScreen) {
      DrawStödLinjer(document, lot, 0, W, 0, L);
    } else if (plan.ScrollDirectionX == 0) {
      if (overview != nullptr) {
        overview->Cls();
        overview->Line(0, v, W, A, kSitePlanOverviewMark, LineForm::FilledBox);
      }
      DrawStödLinjer(document, lot, 0, W, v, A);
    } else {
      if (overview != nullptr) {
        overview->Cls();
        overview->Line(v, 0, A, L, kSitePlanOverviewMark, LineForm::FilledBox);
      }
      DrawStödLinjer(document, lot, v, A, 0, L);
    }
  }

  DrawNorthArrow(lot, 0.1 * W, 0.9 * L, 0.1 * W, kColourBlack);

  for (Integer i = 1; i <= document.CubeNr; ++i) {
    if (i == plan.NotFigur) continue;
    document.Cube(i).DrawRecs(lot, 0, i == plan.ValdFigur ? 1 : 0);
  }
}

void DrawStödLinjer(const QN7ArchFile& document, Canvas& lot, double Xmin, double Xmax, double Ymin, double Ymax) {
  const Integer t = document.Lot_GridDrawThick;
  const double step = SitePlanRound(document.Lot_GridDraw);
  const double x0 = SitePlanRound(Xmin), x1 = SitePlanRound(Xmax);
  const double y0 = SitePlanRound(Ymin), y1 = SitePlanRound(Ymax);
  // The lines are counted in 16-bit whole numbers: a step of 0 would never end, and bounds beyond
  // that range cannot be counted at all.
  if (step <= 0 || !SitePlanFits16(step) || !SitePlanFits16(x0) || !SitePlanFits16(x1) || !SitePlanFits16(y0) ||
      !SitePlanFits16(y1))
    return;
  const Long s = static_cast<Long>(step);

  Long c = t;
  if (t >= 0) {
    lot.SetDrawWidth(3);
    lot.Line(Xmin, Ymin, Xmin, Ymax, kSitePlanGridColour);
  }
  for (Long x = static_cast<Long>(x0); x <= static_cast<Long>(x1); x += s) {
    if (t >= 0 && c == 0) {
      c = t;
      lot.SetDrawWidth(3);
      lot.Line(x, Ymin, x, Ymax, kSitePlanGridColour, LineForm::FilledBox);
    } else {
      lot.SetDrawWidth(1);
      lot.Line(x, Ymin, x, Ymax, kSitePlanGridColour);
    }
    --c;
  }

  c = t;
  if (t >= 0) {
    lot.SetDrawWidth(3);
    lot.Line(Xmin, Ymin, Xmax, Ymin, kSitePlanGridColour);
  }
  for (Long y = static_cast<Long>(y0); y <= static_cast<Long>(y1); y += s) {
    if (t >= 0 && c == 0) {
      c = t;
      lot.SetDrawWidth(3);
    } else {
      lot.SetDrawWidth(1);
    }
    lot.Line(Xmin, y, Xmax, y, kSitePlanGridColour);
    --c;
  }
  lot.SetDrawWidth(1);
}

void DrawNorthArrow(Canvas& place, double X, double Y, double S, Long Color) {
  place.Line(X - S / 10, Y, X, Y + S / 2.5, Color);
  place.Line(X + S / 10, Y, X, Y + S / 2.5, Color);
  place.Line(X - S / 10, Y, X - S / 20, Y, Color);
  place.Line(X + S / 10, Y, X + S / 20, Y, Color);
  place.Line(X - S / 20, Y, X - S / 20, Y - S / 2, Color);
  place.Line(X + S / 20, Y, X + S / 20, Y - S / 2, Color);
  place.Line(X + S / 20, Y - S / 2, X - S / 20, Y - S / 2, Color);
  // A font takes at most 2160 points: the letter of a plan wider than 1080 m stays at that size
  // rather than failing every redraw.
  place.SetFontSize(std::clamp(2 * S, 0.5, 2160.0));
  const double w = place.TextWidth("N");
  const double h = place.TextHeight("N");
  place.PSet(X - w / 2, Y + S / 4 - 1.5 * h, kColourBlack);
  place.Print("N");
}

SitePlanLayout DrawSitePlan(PlanModel& plan, const SitePlanWindow& window) {
  const QN7ArchFile& document = plan.Document();
  const double Wa = window.Width - 40;
  const double Ha = window.Height - window.Reserved;
  const double R = Ha / Wa;
  const bool sized = document.Lot_Width > 0 && document.Lot_Length > 0;
  if (sized) plan.HBK = document.Lot_Length / document.Lot_Width;
  // Without a size the picture keeps the window's start proportions.
  const double hbk = sized ? plan.HBK : plan.StartHBK;
  const double q = hbk / R;

  SitePlanLayout layout;
  if (window.FillScreen) {
    layout.Lot = {20, window.LotTop, Wa, Ha};
    if (q > 1) {
      plan.ScrollDirectionX = 0;
      plan.ScrollValue = static_cast<Single>((1 - 1 / q) * document.Lot_Length);
    } else {
      plan.ScrollDirectionX = 1;
      plan.ScrollValue = static_cast<Single>((1 - q) * document.Lot_Width);
    }
    if (hbk > 1) {
      layout.OverviewHeight = window.NewSquarHeight;
      layout.OverviewWidth = layout.OverviewHeight / hbk;
    } else {
      layout.OverviewWidth = window.NewSquarHeight;
      layout.OverviewHeight = layout.OverviewWidth * hbk;
    }
    layout.OverviewTop = window.NewSquarTop - (layout.OverviewHeight - window.NewSquarHeight) / 2;
    layout.PlaceOverview = true;
    layout.ScrollMax = static_cast<Long>(SitePlanRound(plan.ScrollValue));
  } else if (q > 1) {
    layout.Lot.Top = window.LotTop;
    layout.Lot.Height = Ha;
    layout.Lot.Width = Ha / hbk;
    layout.Lot.Left = (Wa - layout.Lot.Width) / 2 + 20;
  } else {
    layout.Lot.Left = 20;
    layout.Lot.Width = Wa;
    layout.Lot.Height = Wa * hbk;
    layout.Lot.Top = (Ha - layout.Lot.Height) / 2 + window.LotTop;
  }
  return layout;
}

}  // namespace qn7
