/*
 * Shows the report generator's captions in Swedish and leaves the user's own words as they are.
 * ShowReportCaptions first notes the texts of the controls picked out by ShowsTheUsersWords, then
 * hands the whole window and the table kReportSwedish to ShowCaptionsInSwedish, and at last writes
 * the noted texts back. The views call it at the end of a refresh, once their texts are set.
 */
#pragma once
// The report generator's captions, designed in English, in Swedish by the pairs.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSet>
#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

#include "gui/common/translate_form.h"

namespace qn7::gui {

// Each pair holds the Swedish text first and the English one second. The English side repeats the
// designed caption with its odd spellings and inner blanks, as in "Variable List ( Variablename -
// Description )", so a caption changed in a panel needs the same change here. Two English texts
// may share a Swedish one: "Del" and "Delete" both give "Ta bort", "Drive" and "Unit" both give
// "Enhet". The Swedish text alone therefore does not tell which English one it came from.
inline constexpr CaptionPair kReportSwedish[] = {
    {"Lägg till", "Add"},
    {"Lägg till en ny rapport med knappen Ny ovanför!", "Add a new report by pressing the new button above!"},
    {"Lägg till sort", "Add sort"},
    {"Lägg till en ekvation", "Add an equation"},
    {"Medelvärde", "Average"},
    {"Avbryt", "Cancel"},
    {"Tecken som delar texten", "Character to split string"},
    {"Kommandon", "Commands"},
    {"Variabler", "Variables"},
    {"Simuleringsfiler", "Simulation Files"},
    {"Kopiera variabelnamnet", "Copy Variable name"},
    {"Skapa ett namn", "Create a name"},
    {"Aktuell", "Current"},
    {"Dag", "Day"},
    {"Ta bort", "Del"},
    {"Ta bort", "Delete"},
    {"Beskrivning", "Description"},
    {"Diagramlista", "Diagram List"},
    {"Riktning", "Direction"},
    {"Mapp", "Directory"},
    {"Enhet", "Drive"},
    {"Öster", "East"},
    {"Ändra", "Edit"},
    {"Redigera filen", "Edit the file"},
    {"Energi", "Energy"},
    {"Filer", "Files"},
    {"Flöde", "Flow"},
    {"Skapa", "Generate"},
    {"Skapa dokumentet", "Generate the word file"},
    {"Hjälp", "Help"},
    {"Infoga en parameter", "Insert a parameter"},
    {"Långt namn", "Long name"},
    {"Namn", "Name"},
    {"Namn på mappen där filen lagras", "Name of map where the file is stored"},
    {"Namn på rapportfilen", "Name of reportfile"},
    {"Ny", "New"},
    {"Natt", "Night"},
    {"Norr", "North"},
    {"Antal decimaler", "Nr of decimal digits"},
    {"Objekt att referera till", "Object to refere to"},
    {"Alternativ", "Options"},
    {"Effekt", "Power"},
    {"Det finns ännu ingen ekvation", "Present there are no equation"},
    {"Pris", "Price"},
    {"Skriv ut alla", "Print all"},
    {"Egenskaper", "Properties"},
    {"Hämta data", "Receive data"},
    {"Referensobjekt", "Reference object"},
    {"Rapport", "Report"},
    {"Resultat =", "Result ="},
    {"Spara rapportinstruktionsfilen", "Save Report Instruction File"},
    {"Spara rapporten som en .doc-fil", "Save the report as a .doc file"},
    {"Välj från indata", "Select from Design"},
    {"Välj från information", "Select from Information"},
    {"Välj från resultat", "Select from Results"},
    {"Välj ett av diagrammen", "Select one of this graphs"},
    {"Kort namn", "Short name"},
    {"Visa hjälpinformation", "Show help information"},
    {"Sort för den valda variabeln", "Sort of the selected variable"},
    {"Sorttyp", "Sort type"},
    {"Söder", "South"},
    {"Summa", "Sum"},
    {"Mallfil", "Template file"},
    {"Testdiagram", "Test chart"},
    {"Rapporten omfattar flera simuleringar", "The report conclude several simulations"},
    {"Tid", "Time"},
    {"Totalt", "Total"},
    {"Totalvärde", "Total Value"},
    {"Typ", "Type"},
    {"Typ av indata", "Type of input data"},
    {"Typ av variabler", "Type of variables"},
    {"Enhet", "Unit"},
    {"Värde", "Value"},
    {"Värde per m²", "Value per m2"},
    {"Variabellista (variabelnamn - beskrivning)", "Variable List ( Variablename - Description )"},
    {"Variabelnamn", "Variable name"},
    {"Variabelnr", "Variablenr"},
    {"Väster", "West"},
    {"Ange namnet på mallfilen", "You must add the name of the Template file"},
    {"Ditt referensnamn i dokumentmallen", "Your reference name in the word template"},
    {"fullständig", "complete"},
    {"sätt namnet automatiskt", "set name automatic"},
    {"typnamn", "type name"},
};

// The controls that show the user's own words (the names of reports, files, variables, equations
// and charts) or texts already in the language in use: left as they stand, so that a report named
// "Report" is not shown as "Rapport".
inline bool ShowsTheUsersWords(const QObject* control) {
  // The set is built once, on the first call. The match is on the exact object name, so a control
  // that is renamed, or a new one that shows the user's words, has to be entered here or its texts
  // become open to translation.
  static const QSet<QString> kNames = {"InstrucFileList", "RefFileList", "LoadviewList", "DiagramList", "Graphlist",
                                       "VariableList",    "AddAParList", "SelOper",      "InstLabel",   "Description",
                                       "NameOfVar",       "Varename",    "variabnr"};
  return kNames.contains(control->objectName());
}

// The window's captions in the language in use; called again wherever a view sets its texts anew.
inline void ShowReportCaptions(QWidget* part) {
  // Any widget of the window will do as `part`, as the work is done on its top-level window and
  // not on the part alone.
  QWidget* window = part->window();
  std::vector<std::pair<QListWidgetItem*, QString>> items;
  std::vector<std::pair<QComboBox*, QStringList>> lists;
  std::vector<std::pair<QLabel*, QString>> labels;
  // findChildren searches all levels, so controls inside nested panels and overlays are met too,
  // hidden ones included.
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!ShowsTheUsersWords(w)) continue;
    if (auto* list = qobject_cast<QListWidget*>(w)) {
      // The item pointers are used again after the translation, which therefore must not add or
      // remove rows.
      for (int i = 0; i < list->count(); ++i) items.emplace_back(list->item(i), list->item(i)->text());
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
      // Entries of a combo box have no item object to point to, so their texts are kept in order
      // and put back by index.
      QStringList texts;
      for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
      lists.emplace_back(combo, texts);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
      labels.emplace_back(label, label->text());
    }
  }
  // The notes must be complete before this call, as it is here that texts change. A diagram the
  // user named "Flow" could read "Flöde" after it, and the loops below turn it back into "Flow".
  ShowCaptionsInSwedish(window, kReportSwedish);
  for (const auto& [item, text] : items) item->setText(text);
  for (const auto& [combo, texts] : lists)
    for (int i = 0; i < texts.size(); ++i) combo->setItemText(i, texts[i]);
  for (const auto& [label, text] : labels) label->setText(text);
}

}  // namespace qn7::gui
