#pragma once
// The FEBY12 windows: the criteria of a mini-energy house (FEBY12_MiniEnergihus) and of a passive
// house (FEBY12_Passivhus), and the zero-energy balance (FEBY12_Nollenergihus). Not modal; their
// logic is Qt-free (dialogs/regulation/feby12_criteria_dialog.h, feby12_zero_energy_dialog.h),
// which also holds every control's place.
#include <QDialog>

#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "dialogs/regulation/feby12_criteria_dialog.h"
#include "dialogs/regulation/feby12_zero_energy_dialog.h"
#include "gui/platform/qt_form_access.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

class CanvasWidget;

class Feby12CriteriaForm : public QDialog {
  Q_OBJECT

 public:
  explicit Feby12CriteriaForm(Feby12Style style, QWidget* parent = nullptr);
  ~Feby12CriteriaForm() override;

  // A new window, shown without making it modal; nullptr when it could not load (the error has
  // been shown).
  static Feby12CriteriaForm* ShowModeless(Feby12Style style);

  QtFormAccess& form() { return *form_; }
  Feby12CriteriaDialog& logic() { return logic_; }
  CanvasWidget* ResPic() const { return resPic_; }
  bool Loaded() const { return loaded_; }
  // A control by name and index (kNoIndex for a single control); nullptr when there is none.
  QWidget* Control(const char* name, int index = -1) const;

 private:
  // The shown boxes each a number in its range; otherwise the first one outside it is named.
  bool TypedInRange();
  void Build();
  void Run(FunctionRef<void()> handler);

  std::unique_ptr<QtFormAccess> form_;
  Feby12CriteriaDialog logic_;
  std::map<std::pair<std::string, int>, QWidget*> controls_;
  CanvasWidget* resPic_ = nullptr;
  bool loaded_ = false;
};

class Feby12ZeroEnergyForm : public QDialog {
  Q_OBJECT

 public:
  explicit Feby12ZeroEnergyForm(QWidget* parent = nullptr);
  ~Feby12ZeroEnergyForm() override;

  static Feby12ZeroEnergyForm* ShowModeless();

  QtFormAccess& form() { return *form_; }
  Feby12ZeroEnergyDialog& logic() { return logic_; }
  bool Loaded() const { return loaded_; }
  QWidget* Control(const char* name, int index = -1) const;

 private:
  void Build();
  void Run(FunctionRef<void()> handler);

  std::unique_ptr<QtFormAccess> form_;
  Feby12ZeroEnergyDialog logic_;
  std::map<std::pair<std::string, int>, QWidget*> controls_;
  bool loaded_ = false;
};

}  // namespace qn7::gui
