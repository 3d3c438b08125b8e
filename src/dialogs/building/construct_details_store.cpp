#include "dialogs/building/construct_details_store.h"

#include "model/envelope/construction_work_set.h"
#include "model/geometry/construct_data.h"
#include "model/geometry/leakage_data.h"
#include "model/geometry/qn7_arch_file.h"
#include "model/input/bv_input.h"
#include "platform/message_box.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

constexpr int kConstructSlot = -1;  // the solar-protection tables' slot of the construction window

// SetData and FormIsSameAsMe take the seventeen values one by one.
void PassConstructValues(ConstructData& record, Integer mode, ConstructData& work) {
  record.SetData(mode, work.Name, work.LeakageRef, work.GlasPart, work.SolarFactor, work.InternalShades,
                 work.solarParDir1, work.solarParDir2, work.solarParDiff1, work.solarParDiff2, work.solarParTemp1,
                 work.solarParTemp2, work.heavyness, work.Shades, work.Uval, work.Thickness, work.Area, work.MenuType);
}

}  // namespace

void LoadConstructData(Integer index, ConstructData& work) {
  PassConstructValues(ProjectArchFile().Construct(index), 0, work);
}

void StoreConstructData(Integer index, ConstructData& work) {
  PassConstructValues(ProjectArchFile().Construct(index), 1, work);
}

bool ConstructDataUnchanged(Integer index, const ConstructData& work) {
  return ProjectArchFile().Construct(index).FormIsSameAsMe(
      work.Name, work.LeakageRef, work.GlasPart, work.SolarFactor, work.InternalShades, work.solarParDir1,
      work.solarParDir2, work.solarParDiff1, work.solarParDiff2, work.solarParTemp1, work.solarParTemp2,
      work.heavyness, work.Shades, work.Uval, work.Thickness, work.Area, work.MenuType);
}

std::vector<std::string> ConstructNames() {
  QN7ArchFile& doc = ProjectArchFile();
  std::vector<std::string> names;
  for (int i = 1; i <= doc.ConstructNr() && i <= QN7ArchFile::kConstructMax; ++i) names.push_back(doc.Construct(i).Name);
  return names;
}

std::vector<std::string> LeakageNames() {
  QN7ArchFile& doc = ProjectArchFile();
  std::vector<std::string> names;
  for (int i = 1; i <= doc.LeakageNr() && i <= QN7ArchFile::kLeakageMax; ++i) names.push_back(doc.Leakage(i).Name);
  return names;
}

bool AddConstruct() {
  if (ProjectArchFile().ConstructNr() >= QN7ArchFile::kConstructMax) {
    MsgBox(popt().Language().Strings(kConstructListFullText), vbOKOnly | vbExclamation);
    return false;
  }
  ConstructData().Add();
  // The document goes with the project file: an added construction is an edit to be saved.
  MarkProjectChanged();
  return true;
}

Integer DeleteConstruct(Integer index) {
  QN7ArchFile& doc = ProjectArchFile();
  const Integer before = doc.ConstructNr();
  if (index >= 1) ConstructData().Del(index);
  const Integer entries = doc.ConstructNr();
  if (entries != before) MarkProjectChanged();
  return index >= 1 && index <= entries ? static_cast<Integer>(index - 1) : Integer{0};
}

void ApplyConstructType(ConstructData& work, Integer type) {
  work.MenuType = type;
  if (type == kConstructTypeRoof || type == kConstructTypeWall || type == kConstructTypeBase ||
      type == kConstructTypeDoor)
    work.GlasPart = 0.0f;
}

Integer HeavinessOfOption(Integer optionIndex) { return static_cast<Integer>(optionIndex - 10 * (optionIndex / 10)); }

std::shared_ptr<LeakageData> ChosenLeakage(Integer ref) {
  QN7ArchFile& doc = ProjectArchFile();
  const int nr = ref + 1;
  if (nr < 1 || nr > doc.LeakageNr() || nr > QN7ArchFile::kLeakageMax) return nullptr;
  return doc.LeakageAt(nr);
}

Integer LeakageRefAfterRefill(const std::shared_ptr<LeakageData>& chosen, Integer ref) {
  QN7ArchFile& doc = ProjectArchFile();
  const int count = doc.LeakageNr();
  if (chosen != nullptr) {
    for (int i = 1; i <= count && i <= QN7ArchFile::kLeakageMax; ++i)
      if (doc.LeakageAt(i) == chosen) return static_cast<Integer>(i - 1);
  }
  return count > 0 ? Integer{0} : ref;
}

void PutSolarParametersIntoSlot(const ConstructData& work) {
  ConstructionWorkSet& w = Work();
  w.Bvtt_ShadeOnTemp(kConstructSlot, 0) = work.solarParTemp1;
  w.Bvtt_ShadeOnTemp(kConstructSlot, 1) = work.solarParTemp2;
  w.Bvtt_ShadeFaktorDir(kConstructSlot, 0) = work.solarParDir1;
  w.Bvtt_ShadeFaktorDir(kConstructSlot, 1) = work.solarParDir2;
  w.Bvtt_ShadeFaktorDiff(kConstructSlot, 0) = work.solarParDiff1;
  w.Bvtt_ShadeFaktorDiff(kConstructSlot, 1) = work.solarParDiff2;
  Bv().Bv_ShadeSlotWork = kConstructSlot;
}

void TakeSolarParametersFromSlot(ConstructData& work) {
  const ConstructionWorkSet& w = Work();
  work.solarParTemp1 = w.Bvtt_ShadeOnTemp(kConstructSlot, 0);
  work.solarParTemp2 = w.Bvtt_ShadeOnTemp(kConstructSlot, 1);
  work.solarParDir1 = w.Bvtt_ShadeFaktorDir(kConstructSlot, 0);
  work.solarParDir2 = w.Bvtt_ShadeFaktorDir(kConstructSlot, 1);
  work.solarParDiff1 = w.Bvtt_ShadeFaktorDiff(kConstructSlot, 0);
  work.solarParDiff2 = w.Bvtt_ShadeFaktorDiff(kConstructSlot, 1);
}

Single ConstructNumber(std::string_view text) { return static_cast<Single>(NumValue(text).ToDouble()); }

Integer ConstructSpecReturnPosition(Integer returnPosition, Integer selectedEntry) {
  if (returnPosition != -1) return returnPosition;
  return selectedEntry >= 0 ? static_cast<Integer>(selectedEntry + 1) : Integer{0};
}

}  // namespace qn7
