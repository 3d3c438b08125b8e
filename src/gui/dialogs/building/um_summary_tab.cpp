#include "gui/dialogs/building/um_summary_tab.h"

#include <QWidget>

namespace qn7 {

QWidget* MakeUmSummaryTab(QWidget* parent) { return new QWidget(parent); }
void RefreshUmSummaryTab(QWidget* /*tab*/, const UmClass& /*bridges*/) {}
void PrintUmSummary(const UmClass& /*bridges*/) {}
void PrintUmInput(const UmClass& /*bridges*/) {}

}  // namespace qn7
