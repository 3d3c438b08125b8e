/*
 * Edits a manual tariff's network data, with the supply temperatures in a panel that has its own
 * OK and Cancel. Open copies the tariff into the boxes and the Mem_ fields; the panel's OK moves
 * the boxes into those fields, its Cancel moves them back, and only ok_Click writes to the tariff.
 * The same twelve boxes serve every split, so their meaning depends on the chosen entry. Choosing
 * an entry shows its rows, fills them if the split is finer than before, and then refreshes the
 * summary and the questions.
 */
#include "economy/tariffs/supply_temperature_editor.h"

#include <algorithm>
#include <cmath>

#include "model/economy/manual_tariff.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/formatting.h"
#include "settings/number_input.h"

namespace qn7 {
namespace {

constexpr const char* kCombo = "Framledning_ValAvTidsuppdelning_Combo";

ControlId Box(int i) { return ControlId("Framledning_Text", i); }

double T(FormAccess& f, int i) { return CDbl(NumValue(std::string_view(f.Text(Box(i))))); }

// A whole degree, without decimals.
std::string Rounded(double v) { return Format(v, "0"); }

// The number of boxes in use for a split. Any other value, such as -1 for no selection, gives 0,
// which hides the rows and makes the summary "###".
int RowsOf(Integer split) {
  switch (split) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 4;
    case 3: return 12;
    default: return 0;
  }
}

std::string L(const char* swedish, const char* english) { return CaptionByLanguage(swedish, english); }

// Fixes what each box means: winter, summer for split 1; winter, spring, summer, autumn for split
// 2; January to December for split 3. FillFinerSplit and Refresh depend on this same order.
std::string RowLabel(Integer split, int i) {
  const std::string temperature = L("Temperatur", "Temperature");
  if (split == 0) return temperature;
  if (split == 1) return temperature + (i == 0 ? L(" vinter", " winter") : L(" sommar", " summer"));
  if (split == 2) {
    static constexpr const char* kSeasons[4][2] = {{" vinter", " winter"}, {" vår", " spring"}, {" sommar", " summer"}, {" höst", " autumn"}};
    return temperature + L(kSeasons[i][0], kSeasons[i][1]);
  }
  return temperature + " " + MonthNameShown(static_cast<Integer>(i + 1));
}

}  // namespace

// Keeps a pointer to the tariff rather than a copy, so the tariff must live until ok_Click has
// run.
void SupplyTemperatureEditor::Open(FormAccess& f, Taxesystem_man_Class& source) {
  My_Source = &source;
  f.SetText("PowerDim_Text", CStr(source.PowerDim));
  f.SetText("FlowDim_Text", CStr(source.FlowDim));
  f.SetText("ReturnTempDim_Text", CStr(source.ReturnTempDim));
  // The three fields are the accepted split, the finest split accepted so far, and the finest
  // split filled while the panel is in use. Setting them before the combo is handled below makes
  // FillFinerSplit return at once, so the stored temperatures are not replaced by computed ones.
  Mem_Framledning_ValAvTidsuppdelning = Mem_Framledning_ValAvTidsuppdelning_Max = Mem_Framledning_ValAvTidsuppdelning_Max_2 =
      source.Framledningstemp_scale;
  for (int i = 0; i <= 12; ++i) Mem_Framledning.at(static_cast<std::size_t>(i)) = source.Framledningstemp(static_cast<Integer>(i));
  for (int i = 0; i <= 11; ++i) f.SetText(Box(i), CStr(source.Framledningstemp(static_cast<Integer>(i))));
  f.Clear(kCombo);
  // The entries in the order of the stored split, 0 to 3.
  f.AddItem(kCombo, L("Samma värde hela året", "The same value all year"));
  f.AddItem(kCombo, L("Olika värden sommar och vinter", "Different values in summer and winter"));
  f.AddItem(kCombo, L("Olika värden sommar, vinter, vår och höst", "Different values in summer, winter, spring and autumn"));
  f.AddItem(kCombo, L("Olika värden varje månad", "Different values each month"));
  f.SetListIndex(kCombo, source.Framledningstemp_scale);
  Framledning_ValAvTidsuppdelning_Click(f);
  f.SetVisible("Framledning_Picture", false);
}

void SupplyTemperatureEditor::FillFinerSplit(FormAccess& f, Integer s) {
  const Integer from = Mem_Framledning_ValAvTidsuppdelning_Max_2;
  // Values are computed only on the way to a split finer than the finest one filled. Going from
  // months to one value and back to months therefore computes nothing anew.
  if (s <= from) return;
  const std::string first = f.Text(Box(0));
  // A single yearly value is copied as text to the other boxes, whichever finer split was chosen.
  if (from == 0) {
    for (int i = 1; i <= 11; ++i) f.SetText(Box(i), first);
  } else if (s == 2 && from == 1) {
    const double W = T(f, 0), S = T(f, 1);
    // Box 1 changes from summer to spring here, so the summer text is taken before it is
    // overwritten. Winter 80 and summer 60 become 80, 70, 60, 70.
    const std::string summer = f.Text(Box(1));
    for (int i = 2; i <= 11; ++i) f.SetText(Box(i), first);
    f.SetText(Box(2), summer);
    f.SetText(Box(1), Rounded((W + S) / 2));
    f.SetText(Box(3), Rounded((W + S) / 2));
  } else if (s == 3 && from == 1) {
    // Winter stands for December and January, summer for June and July, with four equal steps of a
    // fifth of the difference between them on each side. With 80 and 60, February to May become
    // 76, 72, 68, 64 and August to November 64, 68, 72, 76.
    const double W = T(f, 0), S = T(f, 1), D = W - S;
    double m[12];
    m[0] = m[11] = W;
    m[5] = m[6] = S;
    for (int k = 1; k <= 4; ++k) {
      m[k] = S + D * (5 - k) / 5.0;  // February .. May
      m[6 + k] = S + D * k / 5.0;    // August .. November
    }
    for (int i = 0; i < 12; ++i) f.SetText(Box(i), i == 0 || i == 11 ? f.Text(Box(0)) : Rounded(m[i]));
    f.SetText(Box(5), Rounded(S));
    f.SetText(Box(6), Rounded(S));
  } else if (s == 3 && from == 2) {
    // The seasonal values are read before any box is written, since boxes 1 to 3 turn from spring,
    // summer and autumn into February, March and April.
    const double W = T(f, 0), V = T(f, 1), S = T(f, 2), H = T(f, 3);
    double m[13];  // months 1..12
    // Each season first covers two months, and the months between them get the rounded mean of
    // their neighbours.
    m[1] = W, m[12] = W, m[6] = S, m[7] = S, m[9] = H, m[10] = H, m[3] = V, m[4] = V;
    m[2] = std::round((m[1] + m[3]) / 2);
    m[5] = std::round((m[4] + m[6]) / 2);
    m[8] = std::round((m[7] + m[9]) / 2);
    m[11] = std::round((m[10] + m[12]) / 2);
    // Spring and autumn are then tilted along the slope around them. These lines must follow the
    // means above, which use the untilted values. With 80, 70, 60, 70 both b and c are 10 / 6, and
    // the year becomes 80, 75, 72, 68, 65, 60, 60, 65, 68, 72, 75, 80.
    const double b = (m[2] - m[5]) / 6, c = (m[11] - m[8]) / 6;
    m[3] = V + b, m[4] = V - b, m[9] = H - c, m[10] = H + c;
    for (int i = 1; i <= 12; ++i) f.SetText(Box(i - 1), Rounded(m[i]));
  }
  Mem_Framledning_ValAvTidsuppdelning_Max_2 = s;
}

void SupplyTemperatureEditor::Framledning_ValAvTidsuppdelning_Click(FormAccess& f) {
  const Integer split = static_cast<Integer>(f.ListIndex(kCombo));
  const int rows = RowsOf(split);
  for (int i = 0; i <= 11; ++i) {
    const bool shown = i < rows;
    f.SetVisible(ControlId("Framledning_Label", i), shown);
    f.SetVisible(Box(i), shown);
    f.SetVisible(ControlId("FramledningSort_Label", i), shown);
    if (shown) f.SetCaption(ControlId("Framledning_Label", i), RowLabel(split, i));
  }
  // Filling comes before Refresh, which reads the boxes. With no selection nothing is filled.
  if (split >= 0) FillFinerSplit(f, split);
  Refresh(f);
}

void SupplyTemperatureEditor::Framledning_Text_Change(FormAccess& f) { Refresh(f); }

void SupplyTemperatureEditor::Refresh(FormAccess& f) {
  const Integer split = static_cast<Integer>(f.ListIndex(kCombo));
  const ControlId summary("FramledningVal_Label", 1);
  const int rows = RowsOf(split);
  if (rows == 0) {
    f.SetCaption(summary, "###");
    return;
  }
  if (split == 0) {
    f.SetCaption(summary, f.Text(Box(0)));
  } else if (split == 1) {
    f.SetCaption(summary, T(f, 0) == T(f, 1) ? f.Text(Box(0)) : f.Text(Box(0)) + " / " + f.Text(Box(1)));
  } else {
    // For seasons and months the summary shows the highest and lowest value, so 80, 70, 60, 70
    // gives "80 / 60", while equal values show the first box alone.
    double hi = T(f, 0), lo = hi;
    for (int i = 1; i < rows; ++i) hi = std::max(hi, T(f, i)), lo = std::min(lo, T(f, i));
    f.SetCaption(summary, hi == lo ? f.Text(Box(0)) : Rounded(hi) + " / " + Rounded(lo));
  }
  // A question takes the place of the unit after the box. It is only a hint, as neither OK handler
  // looks at it.
  const auto ask = [&](int row, bool question, const std::string& text) {
    f.SetCaption(ControlId("FramledningSort_Label", row), question ? text : "°C");
  };
  const std::string lower = L("°C. Ska denna vara lägre än på ", "°C. Should this be lower than in ");
  const std::string higher = L("°C. Ska denna vara högre än på ", "°C. Should this be higher than in ");
  const std::string summer = L("sommaren?", "summer?");
  if (split == 1) ask(0, T(f, 0) < T(f, 1), lower + summer);
  if (split == 2) {
    // Each season is compared with the next, and autumn with winter. The comparisons are strict,
    // so equal temperatures raise no question.
    ask(0, T(f, 0) < T(f, 1), lower + L("våren?", "spring?"));
    ask(1, T(f, 1) < T(f, 2), lower + summer);
    ask(2, T(f, 2) > T(f, 3), higher + L("hösten?", "autumn?"));
    ask(3, T(f, 3) > T(f, 0), higher + L("vintern?", "winter?"));
  }
}

void SupplyTemperatureEditor::Framledning_Command_Click(FormAccess& f) {
  f.SetVisible("Framledning_Picture", true);
  // Drops the fill level left by a cancelled visit, so a finer split chosen then is computed again
  // from the restored values.
  Mem_Framledning_ValAvTidsuppdelning_Max_2 = Mem_Framledning_ValAvTidsuppdelning_Max;
}

void SupplyTemperatureEditor::Framledning_Ok_Click(FormAccess& f) {
  Mem_Framledning_ValAvTidsuppdelning = static_cast<Integer>(f.ListIndex(kCombo));
  // Hidden boxes are stored too, so values belonging to a finer split survive while a coarser one
  // is chosen.
  for (int i = 0; i <= 11; ++i) Mem_Framledning.at(static_cast<std::size_t>(i)) = static_cast<Single>(T(f, i));
  Mem_Framledning_ValAvTidsuppdelning_Max = Mem_Framledning_ValAvTidsuppdelning_Max_2;
  f.SetVisible("Framledning_Picture", false);
  Refresh(f);
}

void SupplyTemperatureEditor::Framledning_Cancel_Click(FormAccess& f) {
  f.SetListIndex(kCombo, Mem_Framledning_ValAvTidsuppdelning);
  // The texts are put back after the list entry, so the remembered values are what the boxes end
  // up with.
  for (int i = 0; i <= 11; ++i) f.SetText(Box(i), CStr(Mem_Framledning.at(static_cast<std::size_t>(i))));
  f.SetVisible("Framledning_Picture", false);
  Refresh(f);
}

bool SupplyTemperatureEditor::ok_Click(FormAccess& f) {
  if (My_Source == nullptr) {
    MsgBox("Internt fel! Går ej att spara ändringar!");
    return false;
  }
  const auto read = [&](const char* name) { return CSng(NumValue(std::string_view(f.Text(name)))); };
  My_Source->PowerDim = read("PowerDim_Text");
  My_Source->FlowDim = read("FlowDim_Text");
  My_Source->ReturnTempDim = read("ReturnTempDim_Text");
  // Split and temperatures come from the accepted values, not from the boxes, so panel edits
  // without the panel's OK are not stored. The three fields above are read directly from their
  // controls.
  My_Source->Framledningstemp_scale = Mem_Framledning_ValAvTidsuppdelning;
  for (int i = 0; i <= 11; ++i)
    My_Source->Framledningstemp(static_cast<Integer>(i)) = Mem_Framledning.at(static_cast<std::size_t>(i));
  return true;
}

}  // namespace qn7
