#include "dialogs/common/set_leakage.h"

#include <algorithm>
#include <cmath>

#include "common/numeric_helpers.h"
#include "model/geometry/leakage_data.h"
#include "model/geometry/qn7_arch_file.h"
#include "platform/canvas.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

constexpr Long kLeakageGrid = 0xE0E0E0;
constexpr Long kLeakageValueLine = 0xC0C0C0;
constexpr Integer kLeakageListFullText = 9978;

}  // namespace

bool LeakageValuesValid(double atNoDifference, double at20K) {
  return std::isfinite(atNoDifference) && std::isfinite(at20K) && atNoDifference >= 0.0 && atNoDifference <= at20K;
}

double LeakageGrowth(double l, double f) {
  if (std::fabs(l) <= 0.01) return 0.0;
  return 100.0 * (f / l - 1.0) / std::sqrt(20.0);
}

double LeakageAirChange(double l, double f, double outdoor) {
  return l * (1.0 + LeakageGrowth(l, f) / 100.0 * std::sqrt(std::fabs(20.0 - outdoor)));
}

LeakageScale LeakageScaleOf(double m) {
  static constexpr struct {
    double above, top, step;
  } kScales[] = {{1000, 10000, 1000}, {500, 1000, 100}, {200, 500, 50}, {100, 200, 20}, {50, 100, 10},
                 {20, 50, 5},         {10, 20, 2},      {5, 10, 1},     {2, 5, 0.5},    {1, 2, 0.2},
                 {0.5, 1, 0.1},       {0.2, 0.5, 0.05}, {0.1, 0.2, 0.02}, {0.01, 0.1, 0.01}};
  for (const auto& s : kScales)
    if (m > s.above) return {s.top, s.step};
  return {1000, 100};
}

bool DrawLeakage(Canvas& c, double l, double f) {
  c.Cls();
  if (!LeakageValuesValid(l, f)) return false;
  const LeakageScale s = LeakageScaleOf(LeakageAirChange(l, f, -30.0));
  const double top = s.top;
  c.Scale(-40, 1.2 * top, 50, -0.2 * top);
  c.Line(-40, 1.2 * top, 50, -0.2 * top, kColourWhite, LineForm::FilledBox);
  for (int i = 0; i * s.step <= top * (1 + 1e-9); ++i) c.Line(-30, i * s.step, 40, i * s.step, kLeakageGrid);
  for (int x = -30; x <= 40; x += 10) c.Line(x, 0, x, top, kLeakageGrid);
  c.Line(-30, 0, 40, 0);
  for (int x = -30; x <= 40; x += 10) {
    c.SetCurrentX(x);
    c.SetCurrentY(-0.05 * top);
    c.Print(CStr(static_cast<Long>(x)));
  }
  c.Line(0, 0, 0, top, kColourBlack);
  for (int i = 0; i * 4.999 * s.step <= top; ++i) {
    const double y = i * 4.999 * s.step;
    c.Line(-30, y, 40, y, kLeakageValueLine);
    c.SetCurrentX(3);
    c.SetCurrentY(y + 0.1 * top);
    c.Print(CStr(RoundToSignificantDigits(y, 2)));
  }
  for (int t = -25; t <= 40; t += 5)
    c.Line(t - 5, LeakageAirChange(l, f, t - 5), t, LeakageAirChange(l, f, t));
  return true;
}

void SetLeakageWork::Load() {
  rows.clear();
  QN7ArchFile& doc = ProjectArchFile();
  for (int i = 1; i <= doc.LeakageNr(); ++i) {
    std::shared_ptr<LeakageData> record = doc.LeakageAt(i);
    if (!record) continue;
    rows.push_back({record, record->Name, record->Data1, record->Data2});
  }
}

int SetLeakageWork::OpeningPosition(Integer act) const {
  if (act < 1 || act > static_cast<Integer>(rows.size())) return 0;
  return act - 1;
}

bool SetLeakageWork::AddReference() {
  if (static_cast<int>(rows.size()) >= QN7ArchFile::kLeakageMax) {
    MsgBox(popt().Language().Strings(kLeakageListFullText), vbOKOnly | vbExclamation);
    return false;
  }
  rows.push_back({nullptr, "New Leakage Ref", 0.0f, 0.0f});
  ActLeakage = static_cast<Integer>(rows.size());
  return true;
}

bool SetLeakageWork::DeleteShown() {
  if (rows.size() < 2 || ActLeakage < 1 || ActLeakage > static_cast<Integer>(rows.size())) return false;
  const LeakageWorkRow& row = rows[static_cast<std::size_t>(ActLeakage - 1)];
  if (MsgBox("Vill du ta bort beskrivning nr " + CStr(ActLeakage) + " (" + row.Name + ")", vbYesNo, "Delete") != vbYes)
    return false;
  rows.erase(rows.begin() + (ActLeakage - 1));
  ActLeakage = std::min<Integer>(ActLeakage, static_cast<Integer>(rows.size()));
  return true;
}

bool SetLeakageWork::Store(double shownL, double shownF) {
  if (!LeakageValuesValid(shownL, shownF)) {
    MsgBox("not correct indata!", vbOKOnly);
    return false;
  }
  QN7ArchFile& doc = ProjectArchFile();
  bool changed = false;
  const auto kept = [this](const std::shared_ptr<LeakageData>& record) {
    return std::any_of(rows.begin(), rows.end(), [&](const LeakageWorkRow& r) { return r.origin == record; });
  };
  // The document never goes without a record, so the last deletions may wait for the additions.
  const auto deleteGone = [&] {
    for (int i = doc.LeakageNr(); i >= 1; --i) {
      std::shared_ptr<LeakageData> record = doc.LeakageAt(i);
      if (!record || kept(record) || doc.LeakageNr() <= 1) continue;
      record->Del(static_cast<Integer>(i));
      changed = true;
    }
  };
  deleteGone();
  for (LeakageWorkRow& row : rows) {
    if (row.origin) continue;
    LeakageData().Add();
    row.origin = doc.LeakageAt(doc.LeakageNr());
    changed = true;
  }
  deleteGone();
  for (const LeakageWorkRow& row : rows) {
    LeakageData& record = *row.origin;
    if (record.Name != row.Name || record.Data1 != row.Data1 || record.Data2 != row.Data2) changed = true;
    record.Name = row.Name;
    record.Data1 = row.Data1;
    record.Data2 = row.Data2;
  }
  if (changed) MarkProjectChanged();
  return true;
}

}  // namespace qn7
