#include "economy/batch/co_run_grid.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "economy/batch/co_run_setup.h"
#include "platform/canvas.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

std::string CoRunGridText(Integer n) { return popt().Language().Strings(n); }

// A share or count rounded as the captions show it.
std::string CoRunRounded(Single value) { return Format(CLng(static_cast<double>(value))); }

// The cell's file as found on disk: its name without the folder, or nothing.
std::string CoRunFoundFileName(const std::string& path) {
  if (path.empty()) return {};
  std::error_code ec;
  const std::filesystem::path p(path);
  if (!std::filesystem::is_regular_file(p, ec)) return {};
  return p.filename().string();
}

std::string CoRunAreaLabel(const BatchFileEntry& cell, Single share, CoRunDialogKind kind) {
  const std::string percent = Format(CLng(static_cast<double>(share) * 100)) + "%";
  const std::string file = CoRunFoundFileName(cell.Filname);
  if (kind == CoRunDialogKind::Older) {
    std::string s = CoRunGridText(6997) + " = " + percent;
    if (!file.empty())
      return s + " " + CoRunGridText(6995) + " = " + file + " (" + CoRunGridText(2490) + "=" + Str(cell.TotArea) + " m²)";
    return s + " " + CoRunGridText(6996);
  }
  std::string s = CaptionByLanguage("Areaandel = ", "Area share = ") + percent;
  if (!file.empty())
    return s + CaptionByLanguage(" Filnamn = ", " File name = ") + file + " (area=" + Str(cell.TotArea) + " m²)";
  return s + CaptionByLanguage(" Ingen fil!", " No file!");
}

}  // namespace

const std::array<Long, 10>& CoRunZoneColours() {
  static const std::array<Long, 10> colours = {
      MakeColour(255, 0, 0),   MakeColour(0, 0, 255),    MakeColour(0, 255, 0),    MakeColour(255, 255, 0),
      MakeColour(128, 128, 255), MakeColour(192, 64, 0), MakeColour(255, 255, 255), MakeColour(255, 0, 255),
      MakeColour(0, 255, 255), MakeColour(64, 64, 0)};
  return colours;
}

Integer CoRunGridOrigin(CoRunDialogKind kind) { return kind == CoRunDialogKind::Older ? 1920 : 1560; }
Integer CoRunBarWidth(CoRunDialogKind kind) { return kind == CoRunDialogKind::Older ? 735 : 495; }

CoRunGrid RedrawCoRunGrid(BvInput& bv, std::string_view typedTotal, Integer timeSumWrong, CoRunDialogKind kind,
                          std::array<Single, 12>& zoneArea) {
  CoRunGrid g;
  auto& table = bv.Bv_BatchFiler;
  const Integer n = CoRunAreaCount(bv);
  const Integer m = CoRunTimeCount(bv);

  g.totalArea = NumValue(typedTotal).ToDouble();
  if (g.totalArea < 0.001) {
    g.totalArea = 1;
    g.sumAreaText = "1";
    g.sumAreaTextSet = true;
  }

  g.addTimeZonesShown = m < 2;
  g.timeCountShown = m >= 2;
  g.oneAreaZoneEnabled = m >= 2;
  g.addAreaZonesShown = n <= 1;
  g.areaCountShown = n > 1;
  g.oneTimeZoneEnabled = n > 1;

  if (n > 1) {
    switch (CoRunAreaModeOf(bv)) {
      case CoRunAreaMode::FileArea: {
        double sum = 0;
        Integer noArea = 0;
        for (Integer a = 1; a <= n; ++a) {
          const BatchFileEntry& zone = table(0, a);
          sum += zone.TotArea;
          if (zone.TotArea != 0) {
            for (Integer t = 1; t <= m; ++t) table(t, a).Area = zone.TotArea;
          } else if (zone.Filname.empty()) {
            noArea = a;
          }
        }
        if (sum == 0) sum = 1;
        g.totalArea = sum;
        g.sumAreaText = noArea != 0 ? CaptionByLanguage("ingen area i pos ", "no area in pos. ") + Format(noArea) : Format(static_cast<Single>(sum));
        g.sumAreaTextSet = true;
        for (Integer a = 1; a <= n; ++a)
          g.areaShare[static_cast<std::size_t>(a)] = static_cast<Single>(table(1, a).Area / sum);
        g.sumAreaEnabled = false;
        break;
      }
      case CoRunAreaMode::Percent:
        for (Integer a = 1; a <= n; ++a) {
          const Single share = table(0, a).Area;
          const auto ai = static_cast<std::size_t>(a);
          zoneArea[ai] = static_cast<Single>(share * g.totalArea / 100);
          g.areaShare[ai] = share / 100;
          for (Integer t = 1; t <= m; ++t) table(t, a).Area = zoneArea[ai];
        }
        g.sumAreaEnabled = true;
        break;
      case CoRunAreaMode::SquareMetres: {
        double sum = 0;
        for (Integer a = 1; a <= n; ++a) sum += table(0, a).Area;
        g.totalArea = sum;
        for (Integer a = 1; a <= n; ++a)
          for (Integer t = 1; t <= m; ++t) table(t, a).Area = table(0, a).Area;
        // A sum of 0 gives no shares: every zone stays at 0.
        for (Integer a = 1; a <= n && sum != 0; ++a)
          g.areaShare[static_cast<std::size_t>(a)] = static_cast<Single>(table(1, a).Area / sum);
        g.sumAreaText = Format(static_cast<Single>(sum));
        g.sumAreaTextSet = true;
        g.sumAreaEnabled = false;
        break;
      }
      case CoRunAreaMode::Other:
        g.notImplemented = true;
        g.sumAreaEnabled = true;
        break;
    }
  }
  table(0, 0).TotArea = static_cast<Single>(g.totalArea);

  for (Integer t = 0; t < m; ++t)
    for (Integer a = 0; a < n; ++a) {
      const auto i = static_cast<std::size_t>(10 * t + a);
      g.cellShown[i] = true;
      g.cellHasFile[i] = !table(t + 1, a + 1).Filname.empty();
    }

  for (Integer a = 0; a < n; ++a) {
    const BatchFileEntry& zone = table(0, a + 1);
    const auto ai = static_cast<std::size_t>(a);
    if (zone.AreaSort == 1)
      g.areaHeaders[ai] = CoRunRounded(zone.Area) + "m²";
    else
      g.areaHeaders[ai] = zone.Area == 100 ? CaptionByLanguage("hela ytan", "whole area") : CoRunRounded(zone.Area) + "%";
    g.areaHeaderShown[ai] = n > 1;
  }
  for (Integer t = 0; t < m; ++t) {
    const BatchFileEntry& zone = table(t + 1, 0);
    const auto ti = static_cast<std::size_t>(t);
    g.timeHeaders[ti] = CoRunRounded(zone.Time) + (zone.TimeSort == 1 ? std::string("%") : CoRunGridText(290));
    g.timeHeaderShown[ti] = m > 1;
  }

  g.notAllFile = CoRunFileMissing(bv);
  g.timeno = timeSumWrong == 1 && !g.notAllFile;

  if (n > 1) {
    g.barShown = true;
    g.gridRight = kCoRunCellPitch * m + kCoRunCellWidth + 10;
    g.labelLeft = g.gridRight + CoRunBarWidth(kind) + 100;
    double y = 0;
    for (Integer a = 0; a < n; ++a) {
      const auto ai = static_cast<std::size_t>(a);
      g.stripeShown[ai] = true;
      if (m == 1) {
        g.labels[ai] = CoRunAreaLabel(table(1, a + 1), g.areaShare[ai + 1], kind);
        g.labelShown[ai] = true;
      }
      const double share = g.areaShare[ai + 1];
      g.bar.push_back({y, y + share, CoRunZoneColours()[ai]});
      y += share;
    }
  }
  return g;
}

std::array<CoRunTimeSegment, 3> CoRunTimeBar(const BvInput& bv, Integer zone, double left, double width) {
  std::array<CoRunTimeSegment, 3> s{};
  const Integer m = CoRunTimeCount(bv);
  const auto percent = [&bv](Integer t) -> double {
    const BatchFileEntry& e = bv.Bv_BatchFiler(t, 0);
    if (e.TimeSort == 1) return e.Time;
    if (e.TimeSort == 0) return static_cast<double>(e.Time) * 100 / 7;
    return 0;
  };
  double before = 0, after = 0;
  for (Integer t = 1; t < zone; ++t) before += percent(t);
  for (Integer t = zone + 1; t <= m; ++t) after += percent(t);
  const double current = percent(zone);
  const auto w = [width](double share) { return share * width / 100; };
  s[0].shown = true;
  s[0].left = left;
  if (m == 1) {
    s[0] = {true, true, left, width};
  } else if (zone == 1) {
    s[0] = {true, true, left, w(current)};
    s[1] = {true, false, left + w(current), w(after)};
  } else if (zone == m) {
    s[0] = {true, false, left, w(before)};
    s[1] = {true, true, left + w(before), w(current)};
  } else {
    s[0] = {true, false, left, w(before)};
    s[1] = {true, true, left + w(before), w(current)};
    s[2] = {true, false, left + w(before) + w(current), w(after)};
  }
  return s;
}

}  // namespace qn7
