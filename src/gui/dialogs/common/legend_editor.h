#pragma once
// The legend style editor of the chart options window: one style of the window's legend styles
// shown in named controls, its own style list following the window's choice. OK stores the
// shown style back and the window redraws its chart; Cancel stores nothing.
#include <QDialog>

#include <memory>

class QComboBox;
class QPushButton;

namespace qn7 {
class GraphOptionCore;
}

namespace qn7::gui {

class QtFormAccess;

class LegendEditor : public QDialog {
  Q_OBJECT

 public:
  // `fonts` is the owner's font list, copied into the editor's each time it opens.
  LegendEditor(QWidget* owner, GraphOptionCore& core, const QComboBox* fonts);
  ~LegendEditor() override;

  // Shows style `style` (1..Count), the own list on it, and brings the editor to the front.
  void EditStyle(int style);
  int EditedStyle() const { return style_; }
  QtFormAccess& Form() { return *form_; }

  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;
  QPushButton* Addlegend = nullptr;
  QPushButton* SubLegend = nullptr;

  void Ok_Click();
  // A new style, a copy of the one shown, after the others; the editor shows it.
  void Addlegend_Click();
  // The style shown goes; the editor shows the one that took its place.
  void SubLegend_Click();

 private:
  void OwnListClicked();
  // Both style lists on the style under edit, its settings in the boxes, the add and delete
  // buttons as the number of styles allows.
  void ShowStyle();

  GraphOptionCore& core_;
  const QComboBox* fonts_;
  std::unique_ptr<QtFormAccess> form_;
  int style_ = 1;
  bool filling_ = false;
};

}  // namespace qn7::gui
