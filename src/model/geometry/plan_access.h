#pragma once
// The shape editor's plan and its lines, and the bodies of an architecture document, seen through
// the small interfaces of the plan-line functions (crossings, picture centre, triangle areas).
#include <deque>
#include <memory>

#include "model/geometry/plan_line_functions.h"

namespace qn7 {

class LineClass;
class PlanModel;
class QN7ArchFile;

// A plan line. A split reports the number of the line it made (0 when it made none).
class PlanLineAdapter final : public PlanLineAccess {
 public:
  explicit PlanLineAdapter(LineClass& line) : line_(line) {}
  Integer P1() const override;
  Integer P2() const override;
  Single P1_X() const override;
  Single P1_Y() const override;
  Single P2_X() const override;
  Single P2_Y() const override;
  Single Xmin() const override;
  Single Xmax() const override;
  Single Ymin() const override;
  Single Ymax() const override;
  Integer XminP() const override;
  Integer XmaxP() const override;
  Integer SplitMeInTwoLineXY(Single x, Single y) override;
  Integer SplitMeInTwoLineP(Integer point) override;

 private:
  LineClass& line_;
};

class PlanEditorAdapter final : public ShapeEditorAccess {
 public:
  explicit PlanEditorAdapter(PlanModel& plan) : plan_(plan) {}
  Integer PunktNr() const override;
  Single PunktX(Integer i) const override;
  Single PunktY(Integer i) const override;
  PlanLineAccess& Streck(Integer i) override;
  Single& GraphCenterX() override;
  Single& GraphCenterY() override;
  Single& PunktDistanceXY() override { return distance_; }
  Integer Katastrof() const override;

 private:
  PlanModel& plan_;
  Single distance_ = 0;
  std::deque<PlanLineAdapter> lines_;
};

class ArchBodiesAdapter final : public ArchBodiesAccess {
 public:
  explicit ArchBodiesAdapter(QN7ArchFile& document) : document_(document) {}
  Integer CubeNr() const override;
  Single CubeXo(Integer i) const override;
  Single CubeYo(Integer i) const override;

 private:
  QN7ArchFile& document_;
};

}  // namespace qn7
