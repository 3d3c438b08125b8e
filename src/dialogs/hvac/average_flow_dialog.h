#pragma once
// The logic of the window AverageFlow ("Medelflöde"): the mean supply-air flows of the last run,
// l/(s m2), in a table of nine labels Value(0..8) for the chosen kind of mean (TypeOfFlowS).
// Rows "Vardagar", "Helger", "Medel"; columns "Dagtid", "Nattid", "Dygnsvärde". The window
// only reads the run's table; it stores nothing.
#include <array>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class FormAccess;

inline constexpr char kAverageFlowFormName[] = "AverageFlow";

inline constexpr Integer kAverageFlowCaptionText = 9882;
inline constexpr Integer kAverageFlowKindLabelText = 9883;
// The four kinds of mean in list order (the year, the heating period, while heat is supplied,
// at a heating need): 9884..9887.
inline constexpr Integer kAverageFlowFirstKindText = 9884;
inline constexpr Integer kAverageFlowMeanRowText = 9888;
inline constexpr Integer kAverageFlowWholeDayText = 9889;
inline constexpr int kAverageFlowKinds = 4;

// The user day (0 the week's mean, 1 weekdays, 2 holidays) and day part (0 the whole day, 1 day,
// 2 night) of label Value(`label`).
struct AverageFlowCell {
  int userDay = 0;
  int dayPart = 0;
};
AverageFlowCell AverageFlowCellOf(int label);

// The nine labels' texts for a kind of mean, two decimals with the locale's sign; "-" for a part
// of the day without hours of the kind. A kind outside the list shows the year's mean.
std::array<std::string, 9> AverageFlowValueTexts(Integer kind);

// Fills the kinds' list, selects the year's mean and shows its values.
void AverageFlow_Form_Load(FormAccess& form);
// Shows the values of the kind selected in TypeOfFlowS.
void AverageFlow_TypeOfFlowS_Click(FormAccess& form);

}  // namespace qn7
