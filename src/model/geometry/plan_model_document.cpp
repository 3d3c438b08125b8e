// The plan's links to the architecture document and the shape-editor results.
#include "model/geometry/cube_class.h"
#include "model/geometry/graph_result_class.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/qn7_arch_file.h"

namespace qn7 {

QN7ArchFile& PlanModel::Document() const { return document_ != nullptr ? *document_ : ProjectArchFile(); }

void PlanModel::Set_all_point_and_lines() {
  ClearObjectTables();
  QN7ArchFile& document = Document();
  for (Integer n = 1; n <= document.CubeNr; ++n) document.Cube(n).SetPunktsAndLines();
}

GraphResultClass& PlanModel::Results() {
  if (!results_) results_ = std::make_shared<GraphResultClass>();
  return *results_;
}

}  // namespace qn7
