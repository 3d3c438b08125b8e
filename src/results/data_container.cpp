#include "results/data_container.h"

#include "model/program_libraries.h"

#include "runtime/runtime_error.h"
#include "results/report_variable_catalogue.h"

namespace qn7 {

DataContainer::DataContainer() : slots_(kLastVariable + 1) {
  for (const ReportVariableEntry& e : ReportVariableCatalogue())
    SetVariable(e.number, e.unitCode, e.kind, e.level1, e.level2, e.name, e.help);
}

void DataContainer::SetVariable(Integer nr, Integer unitCode, Integer kind, Integer level1, Integer level2,
                                std::string_view name, std::string_view help) {
  Slot& s = At(nr);
  s.unitCode = unitCode;
  s.kind = kind;
  s.help = help;
  s.name = name;
  s.defType[0] = level1;
  s.defType[1] = level2;
}

const DataContainer::Slot& DataContainer::At(Integer Index) const {
  CheckSubscript(Index, 0, kLastVariable);
  return slots_[static_cast<std::size_t>(Index)];
}

DataContainer::Slot& DataContainer::At(Integer Index) {
  CheckSubscript(Index, 0, kLastVariable);
  return slots_[static_cast<std::size_t>(Index)];
}

Integer DataContainer::SortTextIndexOut(Integer Index) const { return At(Index).unitCode; }
void DataContainer::SetSortTextIndexOut(Integer Index, Integer Vdata) { At(Index).unitCode = Vdata; }
Integer DataContainer::ActValue(Integer Index) const { return At(Index).kind; }

Long DataContainer::DefType1Nr() const { return kFirstLevelGroupsInUse; }

Long DataContainer::DefType2Nr() const {
  CheckSubscript(ActType1Nr, 1, 12);
  return SecondLevelGroupCount(ActType1Nr);
}

Long DataContainer::DefType3Nr() const {
  CheckSubscript(ActType1Nr, 1, 12);
  CheckSubscript(ActType2Nr, 1, 12);
  return 0;
}

std::string DataContainer::DefType1Name(Integer Index) {
  CheckSubscript(Index, 1, 6);
  ActType1Nr = Index;
  return std::string(FirstLevelGroupName(Index));
}

std::string DataContainer::DefType2Name(Integer Index) {
  CheckSubscript(ActType1Nr, 1, 6);
  CheckSubscript(Index, 1, 12);
  ActType2Nr = Index;
  return SecondLevelGroupName(ActType1Nr, Index);
}

std::string DataContainer::DefType3Name(Integer Index) {
  CheckSubscript(ActType1Nr, 1, 6);
  CheckSubscript(ActType2Nr, 1, 12);
  CheckSubscript(Index, 1, 3);
  ActType3Nr = Index;
  return {};
}

const std::string& DataContainer::Name(Integer Index) const { return At(Index).name; }
std::string_view DataContainer::Help(Integer Index) const { return At(Index).help; }

Integer DataContainer::DefType(Integer Index, Integer Order) const {
  const Slot& s = At(Index);
  CheckSubscript(Order, 1, 4);
  return s.defType[Order - 1];
}

void DataContainer::SetDefType(Integer Index, Integer Order, Integer Vdata) {
  Slot& s = At(Index);
  CheckSubscript(Order, 1, 4);
  s.defType[Order - 1] = Vdata;
}

DataContainer& ReportVariables() { return CurrentLibraries().reportVariables.get(); }
void resetReportVariables() { CurrentLibraries().reportVariables.reset(); }

}  // namespace qn7
