/*
 * Keeps one picture's lines, points, turned points and body sides in four tables of shared
 * pointers, reached by number through a common range check. The setters leave the counts alone,
 * while reset and RotatePic rely on them, so whoever fills entries from 1 up must also set the
 * matching count.
 */
#include "model/geometry/graphic.h"

#include "runtime/runtime_error.h"
#include "model/geometry/fasade.h"
#include "model/geometry/line_class.h"
#include "model/geometry/plan_access.h"
#include "model/geometry/plan_line_functions.h"
#include "model/geometry/plan_model.h"
#include "model/geometry/point_class.h"
#include "model/geometry/qn7_arch_file.h"

namespace qn7 {

Graphic::Graphic() {
  line_[Slot(0)] = std::make_shared<LineClass>();
  point_[Slot(0)] = std::make_shared<PointClass>();
  fasade_[Slot(0)] = std::make_shared<qn7::Fasade>();
}

Graphic::~Graphic() = default;

std::size_t Graphic::Slot(Long i) {
  // The signed number is tested before the cast could turn a negative into a huge index. -5 gives
  // slot 0, 0 gives 5 and 999 gives 1004, the last.
  if (i < kLow || i > kHigh) Raise(Err::SubscriptOutOfRange);
  return static_cast<std::size_t>(i - kLow);
}

std::shared_ptr<LineClass> Graphic::Line(Long i) const { return line_[Slot(i)]; }
void Graphic::Line(Long i, std::shared_ptr<LineClass> line) { line_[Slot(i)] = std::move(line); }
std::shared_ptr<PointClass> Graphic::Point(Long i) const { return point_[Slot(i)]; }
void Graphic::Point(Long i, std::shared_ptr<PointClass> point) { point_[Slot(i)] = std::move(point); }
std::shared_ptr<PointClass> Graphic::PointT(Long i) const { return pointT_[Slot(i)]; }
void Graphic::PointT(Long i, std::shared_ptr<PointClass> point) { pointT_[Slot(i)] = std::move(point); }
std::shared_ptr<qn7::Fasade> Graphic::Fasade(Long i) const { return fasade_[Slot(i)]; }
void Graphic::Fasade(Long i, std::shared_ptr<qn7::Fasade> side) { fasade_[Slot(i)] = std::move(side); }

void Graphic::reset() {
  // The loops run on the old counts, so a count is zeroed only after its entries are released.
  // Entries outside 1..count stay.
  for (Long i = 1; i <= PointNr; ++i) point_[Slot(i)].reset();
  PointNr = 0;
  for (Long i = 1; i <= PointTNr; ++i) pointT_[Slot(i)].reset();
  // The constructor leaves this entry empty, so the first reset creates it.
  if (!pointT_[Slot(0)]) pointT_[Slot(0)] = std::make_shared<PointClass>();
  PointTNr = 0;
  for (Long i = 1; i <= LineNr; ++i) line_[Slot(i)].reset();
  if (!line_[Slot(0)]) line_[Slot(0)] = std::make_shared<LineClass>();
  LineNr = 0;
  for (Long i = 1; i <= FasadeNr; ++i) fasade_[Slot(i)].reset();
  FasadeNr = 0;
}

void Graphic::RotatePic(Integer /*Modes*/, Single angle) {
  PlanModel& plan = plan_ != nullptr ? *plan_ : Graph_Menu();
  // Unless a document is set, it comes from the plan chosen above, not directly from the
  // program-wide one.
  QN7ArchFile& document = document_ != nullptr ? *document_ : plan.Document();
  PlanEditorAdapter editor(plan);
  ArchBodiesAdapter bodies(document);
  SetGraphCenter(editor, bodies, 0);
  for (Long i = 1; i <= PointNr; ++i) {
    if (!pointT_[Slot(i)]) pointT_[Slot(i)] = std::make_shared<PointClass>();
    Turn(i, angle);
  }
}

void Graphic::Turn(Long i, Single /*angle*/) {
  const auto& from = point_[Slot(i)];
  const auto& to = pointT_[Slot(i)];
  // A gap among points 1..PointNr stops RotatePic here, with the turned points before it already
  // updated.
  if (!from || !to) Raise(Err::ObjectNotSet);
  to->x = from->x;
  to->Y = from->Y;
}

}  // namespace qn7
