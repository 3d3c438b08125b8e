#pragma once
// The season window SommarDeff: every month divided into summer, winter and spring or autumn
// days (or summer and winter only), with a strip of month bars per season, the season totals and
// the climate's hours per outdoor-temperature class split by season. Every edit goes at once into
// the program's season model, which outlives the window; nothing reaches the project.
#include "model/climate/sommar_deff_class.h"
#include "platform/canvas.h"
#include "platform/form_access.h"

namespace qn7 {

inline constexpr char kSommarDeffName[] = "SommarDeff";
// A season strip's outer size, twips.
inline constexpr double kSeasonStripWidth = 7500, kSeasonStripHeight = 500;

// The program's season model, made on first use.
SommarDeffClass& SeasonModel();

struct SeasonBar {
  double left = 0, top = 0, width = 0, height = 0;  // twips inside the strip
};

class SeasonDialog {
 public:
  // The strips (season 0 spring and autumn, 1 summer, 2 winter) and the chart, set by the window.
  Canvas* ShowSelection[3] = {};
  Canvas* Duration = nullptr;

  void Form_Load(FormAccess& form);
  void Form_Activate(FormAccess& form) { RefreshSeasons(form); }
  void NoSpring_Click(FormAccess& form);
  void SelectPeriod_Click(FormAccess& form, int index);
  void SettAll_Click(FormAccess& form, int index);
  // A day box changed; `typing` when the user types in it (the program's own writes refresh
  // afterwards by themselves).
  void TPart_S_Change(FormAccess& form, int month, bool typing);
  void TPart_W_Change(FormAccess& form, int month, bool typing);
  void Graph_Option_Click(FormAccess& form) { RefreshSeasons(form); }

  void RefreshSeasons(FormAccess& form);
  void DrawDistribution(FormAccess& form);
  SeasonBar Bars[3][13] = {};  // [season][month 1..12]

 private:
  void DayChange(FormAccess& form, int month, int season, bool typing);
};

}  // namespace qn7
