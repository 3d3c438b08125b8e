#pragma once
// The life-cycle economy window Ekonomi: the present object's economy inputs (prices, real price
// changes, maintenance, investment, interest rate and period), the reference object taken from
// them ("Använd som referensobjekt") with four lock boxes, and the yearly costs, present values,
// differences and payback time of LifeCycleCalc. Modal; opened by the command "MNUEkonomiF" (the
// welcome window's economy button). Every activation after another program window reloads the
// stored records; OK checks every entry, stores the records and the settings, refreshes the two
// economy cases and marks the project changed when a record changed; Cancel discards everything.
#include <QDialog>

#include "economy/life_cycle_cost.h"
#include "model/input/bv_input.h"
#include "printing/life_cycle_print.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

inline constexpr char kEkonomiName[] = "Ekonomi";

class Ekonomi : public QDialog {
  Q_OBJECT

 public:
  explicit Ekonomi(QWidget* parent = nullptr);

  static Ekonomi* Loaded();
  // The open window brought to the front, else a new one, shown modal.
  static Ekonomi* ShowModal();

  // Panels.
  QFrame* Primärpic = nullptr;
  QFrame* RefPic = nullptr;
  QFrame* Picture3 = nullptr;
  QFrame* Picture1 = nullptr;
  QFrame* Helpruta = nullptr;
  QGroupBox* Frame = nullptr;
  QGroupBox* Frame2 = nullptr;
  QGroupBox* Frame1 = nullptr;
  // The present object.
  QLabel* Värmel[11] = {};
  QLabel* energiv[13] = {};
  QLabel* sortl[6] = {};
  QLineEdit* EnergyCost[3] = {};
  QLabel* costsortl[6] = {};
  QLineEdit* Energiprisökning[4] = {};
  QLabel* Label3[8] = {};
  QLabel* kostnad[3] = {};
  QLabel* kostnadssortl[5] = {};
  QLineEdit* kostnadt = nullptr;
  QLabel* summakostnad = nullptr;
  QLabel* sdf[3] = {};
  QLabel* nuvärde = nullptr;
  QLabel* nuvl = nullptr;
  QLabel* nuvärdel[3] = {};
  QLineEdit* InvestCost = nullptr;
  QLabel* investl = nullptr;
  QLabel* Label[9] = {};
  QLabel* NuvärdeTotalt = nullptr;
  QLabel* nuvtotl = nullptr;
  QLineEdit* Kalkylränta = nullptr;
  QLabel* Kalkylräntasl = nullptr;
  QLabel* KalkylräntaL = nullptr;
  QLineEdit* Kalkylperiod = nullptr;
  QLabel* Kalkylperiodsl = nullptr;
  QLabel* Kalkylperiodl = nullptr;
  QLabel* Label1[2] = {};
  QLabel* kostnadl = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* Komentarstext[2] = {};
  QPushButton* showref = nullptr;
  QPushButton* Lockit = nullptr;
  // The reference object.
  QLabel* Refkostnad[11] = {};
  QLabel* refkl[12] = {};
  QLabel* RefNuvärdeTotalt = nullptr;
  QLabel* Refränta = nullptr;
  QLabel* Refräntasl = nullptr;
  QLabel* Refkalkylperiod = nullptr;
  QLabel* Refkalkylperiodsl = nullptr;
  QLabel* Refökningl = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  QLabel* Label12 = nullptr;
  QCheckBox* prisfix = nullptr;
  QCheckBox* Ökningsfix = nullptr;
  QCheckBox* rentfix = nullptr;
  QCheckBox* periodfix = nullptr;
  QCheckBox* kyla = nullptr;
  QPushButton* återgå = nullptr;
  // The result.
  QLabel* Label5 = nullptr;
  QLabel* PayOff = nullptr;
  QLabel* årl = nullptr;
  QLabel* Label6 = nullptr;
  QCheckBox* ShowAll = nullptr;
  QPushButton* help[21] = {};
  QLabel* HelpText = nullptr;
  QPushButton* HelpCancel = nullptr;
  // The print panel.
  QCheckBox* pcolor = nullptr;
  QPushButton* Skrivut2 = nullptr;
  QPushButton* Cancel2 = nullptr;
  QPushButton* ok1 = nullptr;
  QPushButton* skrivut = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;

  // The working copy of the reference and the last calculation's cells.
  RefKalkylRecord work;
  LifeCycleCells cells;

  void Form_Activate();
  void Calc();
  void Lockit_Click();
  void ShowAll_MouseUp();
  void Help_Click(int index);
  void ok_Click();
  // The page of the window's figures on the program's printer. The print buttons stay disabled
  // until the printer's preparation is there; this is what they will run.
  void skrivut_Click();
  LifeCyclePrintInput PrintInput() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Build();
  void Connect();
  void Translate();
  LifeCycleInputs Inputs() const;
  void SetCoolingRows();
  // Set while the window fills its own entries, so that their change handlers do not run Calc
  // for every one of them.
  bool filling_ = false;
  // The window went behind another window of the program (not one of its own messages): the
  // next activation reloads the stored records.
  bool reloadOnActivate_ = true;
};

// The command "MNUEkonomiF".
void RegisterEkonomiMenuCommand();

}  // namespace qn7::gui
