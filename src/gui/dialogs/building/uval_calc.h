#pragma once
// The layer U-value calculator Uval_calc ("Beräkna U värde "): up to twelve layers from the
// material library between the outer and inner surface, air gaps by the typed conductivity of
// air, the U-value worked out after every edit. It edits the settings' working layer list; its
// OK stores the list and hands the U-value on (dialogs/building/uval_calc_store.h); its menu
// "Arkiv" saves and loads construction-layer files. Modeless from the main menu, modal from an
// opener that sets itself as SenderForm.
#include <QPointer>

#include <array>
#include <string>

#include "runtime/types.h"
#include "gui/platform/form_window.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;

namespace qn7::gui {

class Uval_calc : public FormWindow<Uval_calc> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit Uval_calc(QWidget* parent = nullptr);
  ~Uval_calc() override;

  // ShowModeless() serves the main menu: no sender.
  // From an opener that takes the result through its SetUVal.
  static void ShowModal(QWidget* sender, Integer senderIndex);

  QPointer<QWidget> SenderForm;
  Integer SenderIndex = 0;

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  std::array<QLabel*, 2> Förkl{};
  QListWidget* Vägg_Lista_Namn = nullptr;
  QListWidget* Vägg_Lista_Tjock = nullptr;
  QLabel* Label4 = nullptr;
  QComboBox* MaterialLista = nullptr;
  QGroupBox* Tjockleks_frame = nullptr;
  QLineEdit* Aktuell_Tjocklek = nullptr;
  QGroupBox* Lambda_frame = nullptr;
  QLabel* Aktuell_Lambda = nullptr;
  QCheckBox* Editerad = nullptr;
  QPushButton* insert = nullptr;
  QPushButton* clearone = nullptr;
  QPushButton* clearall = nullptr;
  QCheckBox* Ry_chk = nullptr;
  QLineEdit* Ry_value = nullptr;
  QCheckBox* Ri_chk = nullptr;
  QLineEdit* Ri_value = nullptr;
  QLineEdit* AirCondo = nullptr;
  QLabel* AirCondLabel = nullptr;
  QLabel* Label3 = nullptr;
  QGroupBox* Resultat_frame = nullptr;
  QLabel* resultat = nullptr;
  QPushButton* edits = nullptr;
  QPushButton* Altmenu = nullptr;
  QGroupBox* Chois_frame = nullptr;
  std::array<QCheckBox*, 6> Var{};
  QPushButton* buidquit = nullptr;
  QPushButton* quit = nullptr;
  QLineEdit* Aktuellt_nr = nullptr;
  QLineEdit* material_nr = nullptr;
  QMenuBar* menuBar = nullptr;
  QMenu* MNUArkiv = nullptr;
  QAction* MNULoad = nullptr;
  QAction* MNUSave = nullptr;

  void Form_Load();
  void Form_Activate();
  void CalcUValue();
  void visa(int slot);
  void MaterialLista_Click(int entry);
  void Aktuell_Tjocklek_Change();
  void Editerad_Click();
  void Lista_Click(int row);
  void insert_Click();
  void clearone_Click();
  void clearall_Click();
  void Ry_chk_Click();
  void Ry_value_Change();
  void Ri_chk_Click();
  void Ri_value_Change();
  void buidquit_Click();
  void quit_Click();
  // Opens the material table editor modally, then shows the selected slot's material again.
  void edits_Click();
  // The twelve layer rows, the material list and the U-value shown again from the working list
  // and the library (after the material table editor re-pointed the slots).
  void RefreshLayerRows();
  // Hides this window for the graphic wall calculator.
  void Altmenu_Click();
  void MNUSave_Click();
  void MNULoad_Click();

  int CurrentSlot() const { return current_; }

 protected:
  bool event(QEvent* e) override;

 private:
  void Build();
  void Connect();
  void ShowRow(int slot);
  void SetRow(int row, const QString& name, const QString& thickness);
  void EmptySlot(int slot);
  std::string Text(const QLineEdit* box) const;

  int current_ = 0;
  bool programmatic_ = false;  // selections and texts set by the window itself edit no slot
};

void RegisterUvalCalcMenuCommands();

}  // namespace qn7::gui
