#pragma once
// The energy concept windows (DefinitationEnergy, DefinitationEnergyHeat,
// DefinitationEnergyElectrical): a diagram with question marks that open an explanation panel.
// Modal; their logic is Qt-free (dialogs/regulation/energy_concepts.h).
#include <QDialog>

#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "dialogs/regulation/energy_concepts.h"
#include "gui/platform/qt_form_access.h"

namespace qn7::gui {

class CanvasWidget;

class EnergyConceptForm : public QDialog {
  Q_OBJECT

 public:
  explicit EnergyConceptForm(ConceptWindow window, QWidget* parent = nullptr);
  ~EnergyConceptForm() override;

  QtFormAccess& form() { return *form_; }
  CanvasWidget* Diagram() const { return diagram_; }
  QWidget* Control(const char* name, int index = -1) const;
  // The window a navigation button asked for after this one closed.
  std::optional<ConceptWindow> Next() const { return next_; }

 private:
  void Build();
  void AddAskMe(Integer index, int left, int top, int size, QWidget* parent);
  template <class W>
  W* Named(W* widget, const char* name, int index = -1);

  ConceptWindow window_;
  std::unique_ptr<QtFormAccess> form_;
  std::map<std::pair<std::string, int>, QWidget*> controls_;
  CanvasWidget* diagram_ = nullptr;
  QWidget* panel_ = nullptr;
  std::optional<ConceptWindow> next_;
};

// Opens the window modally, and the windows its navigation buttons ask for after it.
void ShowEnergyConcept(ConceptWindow window);
// The main menu's "Begrepp" item.
void RegisterEnergyConceptMenuCommands();

}  // namespace qn7::gui
