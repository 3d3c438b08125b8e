#pragma once
// The slab-on-ground U-value calculator Uvalplatta ("Beräkning av U-värde för platta på mark"):
// slab and ground together from the floor's area and perimeter, the ground's conductivity and
// the slab construction's resistances or U-value. Its inputs live in ProgramSettings.UvalBase,
// written back on every close. "Lägg detta värde i indata för bottenplattans U-värde" hands the
// result to the dialog that opened it, else by UvalBase.Mode to the open ground dialog, the
// construction summary's pending set or the building input. The logic is
// dialogs/building/uvalplatta_store.h.
#include <QPointer>

#include <array>
#include <functional>
#include <string>

#include "dialogs/building/uvalplatta_store.h"
#include "runtime/types.h"
#include "gui/platform/form_window.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qn7::gui {

// The construction list's setter of its U-value boxes (ConstructSpec.SetUVal), installed by that
// window; empty while it is not built, and nothing is handed on to it.
struct UvalplattaLinks {
  std::function<void(QWidget* sender, const std::string& text)> ConstructSpecSetUVal;
};
UvalplattaLinks& uvalplattaLinks();

class Uvalplatta : public FormWindow<Uvalplatta> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit Uvalplatta(QWidget* parent = nullptr);
  ~Uvalplatta() override;

  // Loads the window when needed and shows it for this opener: sender the opening dialog or
  // nullptr (the main menu), mode 0 from the menu and 1 from the ground dialogs; modal or not.
  static Uvalplatta* Show(QWidget* sender, Integer mode, Integer senderIndex, bool modal);

  // Held for the opener; only SenderForm changes what the window does.
  QPointer<QWidget> SenderForm;
  bool HasSender = false;
  Integer Mode = 0;
  Integer SenderIndex = 0;

  QLineEdit* golvyta = nullptr;
  QLineEdit* golvomkrets = nullptr;
  QGroupBox* Frame1 = nullptr;
  std::array<QRadioButton*, 4> lamda{};
  QLineEdit* lamdaval = nullptr;
  std::array<QRadioButton*, 2> Rfinval{};
  QLineEdit* ri = nullptr;
  QLineEdit* ry = nullptr;
  std::array<QRadioButton*, 4> Rfval{};
  QLineEdit* rf = nullptr;
  QLineEdit* u = nullptr;
  QLabel* Label27 = nullptr;
  QLabel* Label28 = nullptr;
  std::array<QLabel*, 6> RLabels{};  // Label17 to Label22: Ri, its unit, Ry, its unit, Rf, its unit
  QLabel* Bprim = nullptr;
  QLabel* dv = nullptr;
  QLineEdit* Uval = nullptr;
  QPushButton* store = nullptr;
  QPushButton* cancel = nullptr;

  void Form_Load();
  void Recalculate();
  void ModeSwitch(Integer mode);
  void store_Click();
  void cancel_Click();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void Build();
  void Connect();
  SlabChoices Choices() const;
  void ReadBoxes();
  void StoreInputs();
  void HandOver(const std::string& text, Single value);

  QButtonGroup* lamdaGroup_ = nullptr;
  QButtonGroup* rfvalGroup_ = nullptr;
  QButtonGroup* rfinvalGroup_ = nullptr;
  SlabBoxNumbers numbers_;
  bool loading_ = false;
};

// MNUEdit_UcalcBase (also run by name by the welcome dialog): the calculator, Mode 0, no sender,
// not modal.
void MNUEdit_UcalcBase_Click();
void RegisterUvalplattaMenuCommand();

}  // namespace qn7::gui
