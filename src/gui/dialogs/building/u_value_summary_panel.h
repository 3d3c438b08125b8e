#pragma once
// The construction summary's U-value summary panel GraphicdataActive: the table of the pending
// envelope per part and for the sum, with the print button UMPrint. The summary lays the panel
// over itself and connects its own handlers to the buttons "Return" and "GraphicdataActiveCom";
// the label "GraphicdataActiveL" is the warning the summary shows while the envelope comes from
// the drawn building.
#include <QFrame>

#include <array>

#include "model/envelope/u_value_summary.h"

class QLabel;
class QPushButton;

namespace qn7::gui {

class UValueSummaryPanel : public QFrame {
 public:
  explicit UValueSummaryPanel(QWidget* parent);

  // FillUvalueSummary into the cells: figures, their visibility, and the warning of a negative
  // net area.
  void Fill();
  // UMPrint: the printout of the pending set as it stands.
  void UMPrint_Click();

  std::array<QLabel*, kUValueSummaryColumns> header{};
  std::array<std::array<QLabel*, kUValueSummaryColumns>, kUValueSummaryRows> cell{};
  std::array<QLabel*, kUValueSummaryRows> letter{};
  std::array<QLabel*, kUValueSummaryRows> caption{};
  QLabel* GraphicdataActiveL = nullptr;
  QPushButton* UMPrint = nullptr;
  QPushButton* GraphicdataActiveCom = nullptr;
  QPushButton* Return = nullptr;
};

// Installs MakeUValueSummaryPanel and FillUValueSummaryPanel in the building windows' links.
void InstallUValueSummaryPanelLinks();

}  // namespace qn7::gui
