#pragma once
// How the building windows reach one another: the construction summary, the shape editor, its
// approval dialog and the building-part dialog live in files of their own and each installs its
// entries here when the program starts. An entry not installed does nothing.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "runtime/types.h"

class QWidget;

namespace qn7 {

class ConstructSpecSupervisor;
class UmClass;

struct BuildingWindowLinks {
  // The construction summary Bygg_kon.
  std::function<void()> ShowBygg_kon;
  std::function<void()> UnloadBygg_kon;  // drops its pending edits
  // Its U-value summary panel GraphicdataActive: made once inside the summary, filled from the
  // pending set on demand.
  std::function<QWidget*(QWidget* parent)> MakeUValueSummaryPanel;
  std::function<void(QWidget* panel)> FillUValueSummaryPanel;

  // The shape editor window over Graph_Menu().
  std::function<void()> ShowGraph_Menu;
  std::function<void()> HideGraph_Menu;
  std::function<void()> Graph_Menu_Form_Resize;  // redraws the site plan
  std::function<void()> Graph_Menu_ToFront;
  std::function<void()> Graph_Menu_DrawAll;
  std::function<void(Integer nr, Single x, Single y)> Graph_Menu_SelectCube;

  // The approval dialog Accknow, shown modally on Graph_Menu().Results() and Graph_Menu().Rev;
  // returns once Graph_Menu().StatusFlag is positive (1 accepted, 2 cancelled).
  std::function<void()> ShowAccknowModal;

  // The building-part dialog for body `valdFigur`, modeless.
  std::function<void(Integer valdFigur)> ShowBuildPart;

  // The facade-data window FasadeSpec, shown modally for face fasadNr (0..5) of body
  // valdFigur, offering records of kind `types` (0 roof, 1 facade, 2 below the body) with record
  // indexToEdit open (0 none). Once it has stored a record it calls the open building-part
  // dialog's SetLists, SetData and SetFasadDataRefTemp(fasadNr, the stored record).
  std::function<void(Integer fasadNr, Integer valdFigur, Integer types, Integer indexToEdit)> ShowFasadeSpecModal;

  // The window key-figures window InfoWin, shown modally over the window dialog for the window
  // areas typed there (0 south, 1 east, 2 west, 3 north).
  std::function<void(QWidget* parent, const std::array<std::string, 4>& windowAreaTexts)> ShowWindowKeyFigures;
  // Writes the window list's U-value u and solar factor g into the open window dialog's boxes of
  // the ticked facades (0 south .. 3 north); mixed when the ticks differ. The window dialog
  // installs it.
  std::function<void(Single u, Single g, bool mixed, const std::array<bool, 4>& ticked)> WinListIntoWindowDialog;
  // The integrated mean U-value dialog UmItegated, modeless, attached to the calling dialog
  // `callerName` ("Bygg_kon", "Kon_roof", "Kon_wall", "Kon_base", "Kon_base_2"): it edits a copy
  // of `callerSet` and on OK hands the edited set to `handBack`; Cancel hands nothing.
  std::function<void(const std::string& callerName, const UmClass& callerSet,
                     std::function<void(std::shared_ptr<UmClass>)> handBack)>
      ShowUmItegated;
  // The facade-part thermal-bridge window ThermalBridge_Wall_Form, modeless; nothing is passed.
  std::function<void()> ShowThermalBridge_Wall_Form;
  // The solar-protection dialog SolSkPar for the slot Bv().Bv_ShadeSlotWork, modal.
  std::function<void()> ShowSolSkParModal;
  // The orientation dialog Val_ori, modal over the construction summary: it reads and writes
  // the summary's angle box vink and reaches the facade swap.
  std::function<void()> ShowVal_oriModal;
  // The facade list Walls, modeless (the construction summary's button New). The facade windows
  // install it.
  std::function<void()> ShowWalls;
  // The facade-element window Element, modeless, opened from `source` for its part `actIndex`
  // (-1: from the main window, no part).
  std::function<void(QWidget* source, Integer actIndex)> ShowElement;
  // The construction window ConstructSpec, modal; returns once it has closed. `supervisor` is the
  // facade-description window that opened it (nullptr from elsewhere), indexToEdit the construction
  // shown first (-1 none); hideStore hides its button store (the shape editor's way of opening it).
  std::function<void(ConstructSpecSupervisor* supervisor, Integer indexToEdit, bool hideStore)>
      ShowConstructSpecModal;
  // The layered-construction editor Construction_Description, modeless, opened from the
  // facade-element window `source` with that window's ActIndex.
  std::function<void(QWidget* source, Integer actIndex)> ShowConstructionDescription;
  // Windows no user path reaches; the developer test menu opens them: the layer table UvalueMenu,
  // the graphic wall calculator Uval_calc_II, and the operative-temperature window
  // OperativTemperatur (also the main menu's Yttemperaturer).
  std::function<void()> ShowUvalueMenu;
  std::function<void()> ShowUval_calc_II;
  std::function<void()> ShowOperativTemperatur;
};

BuildingWindowLinks& buildingWindowLinks();

}  // namespace qn7
