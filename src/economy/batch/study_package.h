#pragma once
// The measures package: measures of a measures analysis (the project's, or one read from a
// template file) ticked and carried out on the open project, which is then calculated.
#include <string>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class TotalAnalysClass;

// A listed measure: its number, " - ", its name.
std::string MeasurePackageCaption(Integer number, const std::string& name);

// The names of measures 1..AntalÅtgärder of the analysis, in order.
std::vector<std::string> MeasurePackageNames(TotalAnalysClass& analys);

// Reads a template file into the analysis (its file name kept in SparaMall_filnamn). A file that
// cannot be read gives a message naming it and leaves the analysis as it was; returns whether it
// was read.
bool ReadMeasurePackage(TotalAnalysClass& analys, const std::string& path);

// Carries the ticked measures (element i stands for measure i + 1) out on the current project in
// ascending order, each on top of the ones before; a measure that cannot be carried out says why
// and the next one follows. The project is marked changed when a measure was carried out, then
// calculated twice. Returns the number carried out.
Integer ApplyMeasurePackage(TotalAnalysClass& analys, const std::vector<bool>& ticked);

}  // namespace qn7
