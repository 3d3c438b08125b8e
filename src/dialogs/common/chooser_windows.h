#pragma once
// The logic of the small choice windows: the notice about converting the building input between
// the drawn (graphic) and the numeric mode (SelectNumOrGraph), and the answer-button layout of the
// conflict chooser (Fixit).
#include "runtime/types.h"

namespace qn7 {

// The three texts the notice shows: its explanation, the conversion button and the button that
// keeps the mode.
struct SelectNumOrGraphTexts {
  Integer Label = 0;
  Integer Convert = 0;
  Integer Cancel = 0;
};

// Gives each of the texts 5252..5257 the language lacks its built-in Swedish text, then picks the
// texts of the project's input mode (graphicInput 1: drawn; anything else: numeric).
SelectNumOrGraphTexts SelectNumOrGraph_Form_Load(Long graphicInput);

// The chooser's answer buttons Select(0..4): a column under the question.
inline constexpr int kFixitAnswers = 5;
inline constexpr int kFixitFirstAnswerTop = 840;  // twips
inline constexpr int kFixitAnswerStep = 360;      // twips
inline constexpr Integer kFixitAnswerTextNumber = 1126;

}  // namespace qn7
