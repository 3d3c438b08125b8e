#pragma once
// Form access over a window's widgets: a control is the child object of that object name (an
// element of a control array also carries the property "Index"), `Tag` is the property "Tag",
// and a control's kind comes from ControlKind.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>

#include "platform/form_access.h"

namespace qn7::gui {

class QtFormAccess : public FormAccess {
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

  QPointer<QWidget> window_;
};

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
