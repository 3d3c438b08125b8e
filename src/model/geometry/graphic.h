#pragma once
// A self-contained holder of one plan picture: its lines, points, turned points and body sides in
// tables of its own (-5..999), with their counts and the picture centre. It does not touch the
// shape editor's tables.
#include <array>
#include <memory>

#include "runtime/types.h"

namespace qn7 {

class Fasade;
class LineClass;
class PlanModel;
class PointClass;
class QN7ArchFile;

class Graphic {
 public:
  static constexpr Long kLow = -5;
  static constexpr Long kHigh = 999;

  Graphic();
  ~Graphic();
  Graphic(const Graphic&) = delete;
  Graphic& operator=(const Graphic&) = delete;

  Integer FasadeNr = 0;
  Integer LineNr = 0;
  Integer PointNr = 0;
  Integer PointTNr = 0;
  Single GraphCenterX = 0, GraphCenterY = 0;
  Single PointDistanceXY = 0;

  // The stored reference (may be empty); error 9 outside -5..999.
  std::shared_ptr<LineClass> Line(Long i) const;
  void Line(Long i, std::shared_ptr<LineClass> line);
  std::shared_ptr<PointClass> Point(Long i) const;
  void Point(Long i, std::shared_ptr<PointClass> point);
  std::shared_ptr<PointClass> PointT(Long i) const;
  void PointT(Long i, std::shared_ptr<PointClass> point);
  std::shared_ptr<qn7::Fasade> Fasade(Long i) const;
  void Fasade(Long i, std::shared_ptr<qn7::Fasade> side);

  // Empties the picture (entry 0 of PointT and Line filled when empty; the counts 0).
  void reset();
  // Sets the shape editor's picture centre to the mean origin of the document's bodies, then
  // makes the turned points. Neither argument changes the result.
  void RotatePic(Integer Modes, Single angle);
  // Turned point i takes the coordinates of point i.
  void Turn(Long i, Single angle);

  // The editor and the document RotatePic works on (the program-wide ones unless set).
  void SetPlan(PlanModel* plan) { plan_ = plan; }
  void SetDocument(QN7ArchFile* document) { document_ = document; }

 private:
  static std::size_t Slot(Long i);
  static constexpr std::size_t kSlots = static_cast<std::size_t>(kHigh - kLow + 1);
  PlanModel* plan_ = nullptr;
  QN7ArchFile* document_ = nullptr;
  std::array<std::shared_ptr<LineClass>, kSlots> line_{};
  std::array<std::shared_ptr<PointClass>, kSlots> point_{};
  std::array<std::shared_ptr<PointClass>, kSlots> pointT_{};
  std::array<std::shared_ptr<qn7::Fasade>, kSlots> fasade_{};
};

}  // namespace qn7
