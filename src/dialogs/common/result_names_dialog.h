#pragma once
// The logic of the window Benämningar, where the user gives the result items names of their own
// and picks words to be replaced in the program's texts. The window shows the names object's
// values when it loads and hands them back only on "Ok"; "Använd standard-text" switches the
// names off without taking what was typed. Both recalculate, so that the results carry the
// names in use.
#include "runtime/types.h"

namespace qn7 {

class FormAccess;

inline constexpr char kResultNamesFormName[] = "Benämningar";
// Items 0..26 are the named result items; the free word pairs are the items from 27 on.
inline constexpr Integer kResultNameWordPairs = 8;
inline constexpr Integer kFirstWordPairItem = 27;
// "The names file could not be saved": shown with the file's error when the save fails.
inline constexpr Integer kNamesNotSavedText = 7831;

// Fills text(i) and Check1(i) for every named item and OrgText(j), NyText(j) for the pairs.
void Benämningar_Form_Load(FormAccess& form);
// Takes every name, flag and word pair as typed (a check box counts only when ticked, value 1),
// switches the names on, saves the names file, renames the result categories and recalculates.
// The caller closes the window afterwards.
void Benämningar_ok_Click(FormAccess& form);
// Switches the names off (the names file keeps the earlier names) and recalculates.
void Benämningar_reset_Click();

}  // namespace qn7
