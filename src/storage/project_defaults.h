#pragma once
// The start values of a new project for each building type, set into the current project.
#include "runtime/types.h"

namespace qn7 {

class FormAccess;

// General (template type 0 and anything outside 1..3), office 1, dwelling 2, school 3.
enum class BuildingType { General, Office, Dwelling, School };
BuildingType BuildingTypeOf(Integer TemplateType);

// Each sets the defaults of its building type into the current project and returns true. A
// failure (including a climate that cannot be loaded and no other climate file chosen) shows
// language text 1472 and returns false, the project then half set: callers that must keep the
// previous project whole run it on a copy (NewProject does).
//
// The general procedure writes the room-type loads of both user days and leaves USERDAY_I at 1;
// the others write only the current user day. The program-wide parts (the settings' result
// parts and schedule assignments, the result bars' names) change only on success.
bool NewProjectDefaultsFor(BuildingType type, FormAccess*& Window);

// The hygiene fans' specific powers of user day U from its fan figure Bv_Fantal, by its system:
// half each for a system with supply and exhaust fans, the whole at night for one without.
void SetHygieneFanPowers(Integer U);
// User day U without a highest indoor temperature (100 degC or more) and without a special supply
// air takes its lowest supply-air temperature as its highest, as the climate dialog's OK leaves it.
// True when that changed the highest.
bool SupplyAirHighFromLowWithoutAHighestTemperature(Integer U);
// The rule the project reader applies to user day 1; every road that sets the day's system or
// temperatures (the climate dialog's OK, a system file, a template, a new project) applies it too,
// so that the project is the one its saved file gives back. True when the highest changed.
bool SupplyAirRuleOfTheFile();
// User day 2's hygiene fan powers, day and night, are its fan figure Bv_Fantal in the project file
// whatever it holds; a road that brings a fan figure gives them the same.
void HygieneFanPowersOfTheFile();
// The ventilation of both user days as the project's reader gives it back from the file a save
// writes: the supply-air rule of day 1 and day 2's hygiene fan powers. The climate windows' OK and
// the system files apply it, so that the figures after them are those of the saved file opened
// again. True when a value changed.
bool VentilationOfTheFile();
// The flow texts of user day U (Bv_FlowExcData 0..6 and their units) from its flows; a file
// stores the texts, and its reader takes the flows back from them.
void SetFlowTexts(Integer U);

// Month switches 1..20 and the month tables of groups 1..10, months 1..12, at 0.
void ClearMonthTables();

// The climate site of a new project: 37405, or 337418 for the Estonian language.
Long NewProjectSiteNr();

}  // namespace qn7
