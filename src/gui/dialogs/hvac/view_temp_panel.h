#pragma once
// The fan temperature-rise panel ViewTemp of the constant-air-volume dialog: the SFP at five flows
// and the warming of the air by the fan at each. The dialog's "Visa temperaturer" command fills
// it with its maximum flow, both hygienic flows and its SFP and shows it over its top left
// corner; "Avbryt" hides it. Nothing is stored.
#include <QFrame>
#include <array>
#include <string>

#include "runtime/types.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

class ViewTempPanel : public QFrame {
  Q_OBJECT

 public:
  explicit ViewTempPanel(QWidget* parent = nullptr);

  // What the dialog's "Visa temperaturer" hands over: the texts of its maximum flow, its daytime
  // and night hygienic flows and its SFP at the maximum flow. The panel recomputes and shows.
  void Fill(const std::string& maxFlow, const std::string& dayHygienicFlow, const std::string& nightHygienicFlow,
            const std::string& sfp);
  // Recomputes the panel from its boxes.
  void ViewTempPartC();

  QLineEdit* ViewTempPart = nullptr;
  QLineEdit* ViewTempMinEff = nullptr;
  QLineEdit* ViewTempExponent = nullptr;
  QLineEdit* ViewTempSFPI = nullptr;
  std::array<QLineEdit*, 5> ViewTempFlow{};
  std::array<QLabel*, 5> ViewTempSFP{};  // 1..4; the SFP at the maximum flow is the input
  std::array<QLabel*, 5> ViewTempTemp{};
  QPushButton* ViewTempCancel = nullptr;

 private:
  void ViewTempFlow_Change(int index);

  Integer changedIndex_ = 0;
};

}  // namespace qn7::gui
