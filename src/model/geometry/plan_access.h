#pragma once
// The shape editor's plan and its lines, seen through the small interface of the plan-line
// functions (crossings).
#include <deque>
#include <memory>

#include "model/geometry/plan_line_functions.h"

namespace qn7 {

class LineClass;
class PlanModel;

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
  Integer Katastrof() const override;

 private:
  PlanModel& plan_;
  std::deque<PlanLineAdapter> lines_;
};

}  // namespace qn7
