/*
 * Holds the Swedish captions of the parameter-study windows beside their English ones and picks
 * the text to show. A window passes the Swedish text to StudyText, which hands it with the whole
 * table to CaptionFromPairs, so the Swedish text itself is the key.
 */
#pragma once
// The captions of the two parameter-study windows, Swedish as designed, English by the pairs.
#include <QString>

#include <string>

#include "gui/common/translate_form.h"

namespace qn7::gui {

// The left text must stay equal to the literal the windows pass in. A caption that is continued in
// code keeps its space: "Aktuellt värde för " gets the parameter's name straight after it, so both
// languages end in a space.
inline constexpr CaptionPair kStudyEnglish[] = {
    {"Parameterstudier för byggnaden", "Parametric study of the building"},
    {"Parameterstudier för uppvärmningsenheter", "Parametric study of the heating units"},
    {"Val av system där parameter ska variera", "System whose parameter is varied"},
    {"Välj system", "Choose system"},
    {"Typ av analys", "Type of analysis"},
    {"Exportera till Excel", "Export to Excel"},
    {"Det finns ingen solfångare inlagd i systemet", "The system has no solar collector"},
    {"Korrektion av systemparametrar i systemet", "Correction of the system's parameters"},
    {"Korrektion av systemparametrar i ett system", "Correction of the parameters of one system"},
    {"Korrektion av U-värde", "Correction of the U-value"},
    {"Ändring av parametervärden", "Change of parameter values"},
    {"U-värde", "U-value"},
    {"Vinkel", "Angle"},
    {"Solfaktorkorrektion", "Solar factor correction"},
    {"Internvärmekorrektion", "Internal heat correction"},
    {"Flödeskorrektion", "Flow correction"},
    {"Producerad energi", "Produced energy"},
    {"All producerad energi", "All produced energy"},
    {"All producerad energi adderad", "All produced energy, added up"},
    {"Aktuellt värde", "Current value"},
    {"Aktuellt värde = 1", "Current value = 1"},
    {"Aktuellt värde för ", "Current value of "},
    {"Ingen Studie", "No study"},
    {"Totalt", "Total"},
    {"Radiator", "Radiator"},
    {"Ventilation", "Ventilation"},
    {"Tappvarmvatten", "Domestic hot water"},
    {"Du måste välja minst en utparameter!", "Choose at least one output!"},
};

inline QString StudyText(const char* swedish) { return CaptionFromPairs(swedish, kStudyEnglish); }
// For captions that arrive as std::string, such as a window title read from the language texts.
inline QString StudyText(const std::string& swedish) { return StudyText(swedish.c_str()); }

}  // namespace qn7::gui
