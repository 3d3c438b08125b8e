#pragma once
// The measures analysis window's file commands and the controls of its composed building, wired
// to the window: templates, the text import, the composed building's batch list and putting the
// chosen measure into the project.
class QMenu;

namespace qn7::gui {

class TotalAnalys;

// "Hämta åtgärdspaket", "Spara åtgärdspaket som ...", "Spara åtgärdspaket" and "Importera textfil"
// with their separators, in this order, at the end of the menu.
void AddTotalAnalysFileCommands(TotalAnalys& window, QMenu* arkiv);
// The check box and file box of the composed building, its "..." and "Lägg in dessa data i qn7".
void ConnectTotalAnalysFileControls(TotalAnalys& window);

}  // namespace qn7::gui
