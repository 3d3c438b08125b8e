#pragma once
// The two unbalanced-flow calculators: for a typed supply-air and exhaust-air flow, their unit and
// the heat exchanger's efficiency at balanced flows they show the efficiency at the typed flows
// and the air stream it refers to. UnbalFlows takes the NTU in closed form from the efficiency;
// UnbalFlows_2 searches it (model/hvac/unbalance_flow_class.h) and adds the dimensioning flow and
// the largest efficiency increase. Both are modeless, store nothing and start no run; ok closes.
// The constant-air-volume dialog's button extrem_knapp opens UnbalFlows; the developer test
// window's entry "Balans flöde" opens UnbalFlows_2.
#include <QDialog>

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qn7 {
class UnbalanceFlow_Class;
}

namespace qn7::gui {

// The controls both calculators have, by their names.
class UnbalFlowsCommon : public QDialog {
  Q_OBJECT

 public:
  QLineEdit* SF = nullptr;
  QLineEdit* EF = nullptr;
  QLineEdit* Eff = nullptr;
  std::array<QLabel*, 2> Label1{};  // supply air, exhaust air
  QLabel* E = nullptr;
  QComboBox* SelSortMinFlow = nullptr;
  QLabel* Label2 = nullptr;  // the chosen unit
  QLabel* Label3 = nullptr;  // "%" and the flow the efficiency refers to
  QLabel* reslab = nullptr;
  QPushButton* ok = nullptr;

 protected:
  UnbalFlowsCommon(const char* name, QWidget* parent);
  // Builds the rows; `extra` rows (the second calculator's) go between the efficiency and the
  // result. Connects the handlers, which call Recalculate.
  void Build(QWidget* extra);
  // Caption, unit list, the first result (the handlers fire as the boxes fill), translation.
  void LoadCommon();
  virtual void Recalculate() = 0;
  void SelSortMinFlow_Click();
};

class UnbalFlows : public UnbalFlowsCommon {
  Q_OBJECT

 public:
  explicit UnbalFlows(QWidget* parent = nullptr);

  static UnbalFlows* Loaded();
  // The open calculator brought to the front, else a new one without owner; modeless.
  static UnbalFlows* ShowModeless();

 protected:
  void Recalculate() override;
};

class UnbalFlows_2 : public UnbalFlowsCommon {
  Q_OBJECT

 public:
  explicit UnbalFlows_2(QWidget* parent = nullptr);
  ~UnbalFlows_2() override;

  static UnbalFlows_2* Loaded();
  // The open calculator brought to the front, else a new one; modeless.
  static UnbalFlows_2* ShowModeless();

  std::array<QRadioButton*, 2> Flowselect_Option{};  // dimensioned for supply air, exhaust air
  QLineEdit* MaxHighing = nullptr;
  QLabel* Label4 = nullptr;

  // The calculation behind the window, made on first use.
  UnbalanceFlow_Class& Data();

 protected:
  void Recalculate() override;

 private:
  std::unique_ptr<UnbalanceFlow_Class> data_;
};

}  // namespace qn7::gui
