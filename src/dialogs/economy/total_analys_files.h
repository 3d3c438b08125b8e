#pragma once
// The file commands of the measures analysis window: analysis templates (.tot) read into and
// written from the working copy, a favourite's template file, the text import of measure costs,
// and putting the chosen measure into the project. The dialogs start in the project folder and
// the folder of every file chosen becomes the project folder; a cancelled dialog changes nothing.
#include <optional>
#include <string>

#include "dialogs/economy/total_analys_session.h"
#include "model/economy/total_analys_class.h"

namespace qn7 {

// "Hämta åtgärdspaket": the chosen template in place of the working copy, its stored case files
// forgotten. A template that cannot be read is reported and the working copy stays as it was.
// True when the window is to show the template. AnalysisRun becomes 1 whatever happens.
bool LoadAnalysisTemplate(TotalAnalysSession& session);
// "Spara åtgärdspaket som ...": the working copy written under the chosen name, which it keeps.
// The window's new caption, nothing when cancelled or not written (reported).
std::optional<std::string> SaveAnalysisTemplateAs(TotalAnalysClass& working);
// "Spara åtgärdspaket": under the name the working copy keeps, else as "save as" does. The new
// caption when the name was chosen now; `written` tells whether a file was written.
std::optional<std::string> SaveAnalysisTemplate(TotalAnalysClass& working, bool* written = nullptr);
// The favourite's "...": the chosen template, when it exists, into the file box and the
// favourite's file. False when nothing changed.
bool ChooseFavouriteFile(std::string& fileBox, std::string& favouriteFile);

// "Importera textfil": the chosen file's lines as measures of the working copy. False when
// cancelled or refused (the list then stays as it was).
bool ImportCostTextFile(TotalAnalysClass& working);

// "Lägg in dessa data i qn7": measure `nr` (1..) carried out on the open project, the project
// calculated twice and marked changed. False when the measure could not be carried out (the
// project is then as it was) or there is no such measure.
bool PutMeasureIntoProject(TotalAnalysClass& working, Integer nr);

}  // namespace qn7
