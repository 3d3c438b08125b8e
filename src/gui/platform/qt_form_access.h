#pragma once
// Form access over a window's widgets: a control is the child object of that object name (an
// element of a control array also carries the property "Index"), `Tag` is the property "Tag",
// and a control's kind comes from ControlKind.
#include <QHash>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>

#include "platform/form_access.h"
#include "platform/form_layout.h"

namespace qn7::gui {

// It is also the window's layout side (LayoutOf).
class QtFormAccess : public FormAccess, public FormLayout {
 public:
  explicit QtFormAccess(QWidget* window);

  QWidget* window() const { return window_.data(); }
  // The control's object (the window itself for the empty name); nullptr when there is none. An
  // exact name wins; else the name is compared without regard to case.
  QObject* FindControl(const ControlId& id) const;

  std::string Name() const override;
  bool HasControl(const ControlId& id) const override;
  std::string Kind(const ControlId& id) const override;
  std::vector<ControlInfo> Controls() const override;
  std::vector<int> Indices(std::string_view arrayName) const override;

  std::string Text(const ControlId& id) const override;
  void SetText(const ControlId& id, const std::string& text) override;
  double Value(const ControlId& id) const override;
  void SetValue(const ControlId& id, double value) override;
  std::string Caption(const ControlId& id) const override;
  void SetCaption(const ControlId& id, const std::string& caption) override;
  std::string Tag(const ControlId& id) const override;
  void SetTag(const ControlId& id, const std::string& tag) override;
  std::string ToolTipText(const ControlId& id) const override;
  void SetToolTipText(const ControlId& id, const std::string& tip) override;
  bool Visible(const ControlId& id) const override;
  void SetVisible(const ControlId& id, bool visible) override;
  bool Enabled(const ControlId& id) const override;
  void SetEnabled(const ControlId& id, bool enabled) override;
  std::int32_t BackColor(const ControlId& id) const override;
  void SetBackColor(const ControlId& id, std::int32_t color) override;
  double FontSize(const ControlId& id) const override;
  void SetFontSize(const ControlId& id, double points) override;
  double Left(const ControlId& id) const override;
  double Top(const ControlId& id) const override;
  double Width(const ControlId& id) const override;
  double Height(const ControlId& id) const override;
  void SetLeft(const ControlId& id, double twips) override;
  void SetTop(const ControlId& id, double twips) override;
  void SetWidth(const ControlId& id, double twips) override;
  void SetHeight(const ControlId& id, double twips) override;
  double ScaleWidth() const override;
  double ScaleHeight() const override;
  bool FontBold(const ControlId& id) const override;
  void SetFontBold(const ControlId& id, bool bold) override;
  int Alignment(const ControlId& id) const override;
  void SetAlignment(const ControlId& id, int alignment) override;
  std::int32_t ForeColor(const ControlId& id) const override;
  void SetForeColor(const ControlId& id, std::int32_t color) override;
  std::int32_t FillColor(const ControlId& id) const override;
  void SetFillColor(const ControlId& id, std::int32_t color) override;
  int BackStyle(const ControlId& id) const override;
  void SetBackStyle(const ControlId& id, int style) override;
  void BringToFront(const ControlId& id) override;
  double Min(const ControlId& id) const override;
  double Max(const ControlId& id) const override;
  void SetMin(const ControlId& id, double value) override;
  void SetMax(const ControlId& id, double value) override;
  int WindowState() const override;
  void SetWindowState(int state) override;
  void AddLabel(const std::string& name, const ControlId& container) override;
  void RemoveControl(const ControlId& id) override;

  int ListCount(const ControlId& id) const override;
  std::string List(const ControlId& id, int item) const override;
  void SetList(const ControlId& id, int item, const std::string& text) override;
  void AddItem(const ControlId& id, const std::string& text, int item = kNoIndex) override;
  void RemoveItem(const ControlId& id, int item) override;
  void Clear(const ControlId& id) override;
  int ListIndex(const ControlId& id) const override;
  void SetListIndex(const ControlId& id, int item) override;
  std::int32_t ItemData(const ControlId& id, int item) const override;
  void SetItemData(const ControlId& id, int item, std::int32_t data) override;
  // Any control that is a chart control (QtChartControl).
  ChartControl* Chart(const ControlId& id) override;

 private:
  // The control, checked to exist and to have the property (raises 730/340/438 otherwise).
  QObject* Require(const ControlId& id, ControlProperty property, QString* kind = nullptr) const;
  QWidget* Window() const;
  // The widget whose geometry stands for the control: the window's sub-window frame for the form.
  QWidget* GeometryWidget(const ControlId& id) const;
  double Geometry(const ControlId& id, int edge) const;
  void SetGeometry(const ControlId& id, int edge, double twips);

  QPointer<QWidget> window_;
};

// Places a control at twips within its container, as SetLeft/SetTop/SetWidth/SetHeight do; for
// windows built in code.
void PlaceTwips(QWidget* control, double left, double top, double width, double height);

// The Forms collection over the window registry.
class QtFormsCollection : public FormsCollection {
 public:
  QtFormsCollection();
  std::vector<std::string> Names() const override;
  FormAccess* Find(std::string_view name) override;
  // Form access for any window, registered or not (kept until the window is destroyed).
  QtFormAccess& AccessFor(QWidget* window);

 private:
  QObject guard_;  // ends the registry connection with this collection
  std::map<const QWidget*, std::unique_ptr<QtFormAccess>> access_;
};

}  // namespace qn7::gui
