#pragma once
// The solar-curve editor editsun ("Editera solkurvor"), opened from the developer test window's
// entry "editsun": the ten curves of the coefficient set in use in boxes vd0..vd4 (diffuse) and
// vb0..vb4 (direct), the picture PictureX of one direction, the reset, restore and OK buttons and
// the save to a curve file with a new run. The logic is dialogs/climate/solar_curve_editor.h.
#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

#include "dialogs/climate/solar_curve_editor.h"
#include "model/input/field_ranges.h"
#include "runtime/function_ref.h"

class QLabel;
class QLineEdit;

namespace qn7::gui {

class CanvasWidget;
class QtFormAccess;

class editsun : public QDialog {
  Q_OBJECT

 public:
  explicit editsun(QWidget* parent = nullptr);
  ~editsun() override;

  static void ShowModeless();

  CanvasWidget* PictureX = nullptr;

 private:
  // Whether every curve box holds a number in its range; else the first is named and selected.
  bool CurvesInRange();
  void Run(FunctionRef<void()> handler);
  void Redraw();

  std::unique_ptr<QtFormAccess> form_;
  SolarCurveEditorState state_;
  SolarCurveEditorLinks links_;
  bool loaded_ = false;
  struct CurveBox {
    QLineEdit* box;
    RangedField field;
    QLabel* row;
    QLabel* direction;
    QLabel* kind;
  };
  std::vector<CurveBox> curveBoxes_;
};

}  // namespace qn7::gui
