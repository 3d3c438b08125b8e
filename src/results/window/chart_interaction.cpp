#include "results/window/chart_interaction.h"

namespace qn7 {

void ChartEP_MouseMove(Integer, Integer, Single, Single) {}
void ChartEP_MouseDown(Integer, Integer, Single, Single) {}
void ChartEP_PointSelected(Integer, Integer) {}
void Flyttarutatimer_Timer() {}
void Flytta_Click(Integer) {}
void ChartHolder_Resize() {}
void ChartHolder_MouseMove(Integer, Integer, Single, Single) {}

}  // namespace qn7
