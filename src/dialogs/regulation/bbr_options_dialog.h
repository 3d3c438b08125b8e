#pragma once
// The logic of the window "BBR beräkningens inställningar" (BBR_Options): the settings of the
// regulation check the user chooses rather than the building model gives (version, zone,
// building type, the electric and size flags, property electricity, the air flows that give
// additions, installed power, own free cooling, the geographic factor and the standard-use
// choice), with the limits they lead to. The window edits a working copy of the project's check;
// Ok copies it back and re-runs the check, Cancel forgets it.
//
// Handlers are called by the window for user actions only; where setting a control from code
// must run a handler, the logic calls it itself, so that a window and a test form behave alike.
#include <string>

#include "runtime/types.h"
#include "model/regulation/bbr_class.h"

namespace qn7 {

class FormAccess;

inline constexpr char kBBROptionsFormName[] = "BBR_Options";
// Entries of the version list, oldest first.
inline constexpr int kBBROptionVersions = 15;

// The list entry a stored version selects: the entry of that version, the one before it for a
// version without an entry, the last above the last.
int BBROptionVersionIndex(Integer version);

// The three limits the settings lead to, with their additions.
struct BBRRequirementLines {
  Single energy = 0, energyFlow = 0;
  Single power = 0, powerArea = 0, powerFlow = 0;
  Single um = 0;
  std::string line[3];
};
// The limits of building code `code` in zone `zone` under version `version`: the tables of
// 16, 19 or 22 before 25, the version's own limits and additions from 25 on (with `fgeo`, and
// `flatArea` the largest flat area). q and qd are the mean flow and the flow at the design
// outdoor temperature, l/s per m²; `area` Atemp, m². `check` lends the version objects.
BBRRequirementLines ComputeRequirementLines(BBR_Class& check, Integer version, Integer code, Integer zone, Single q,
                                            Single qd, Single area, Single fgeo, Single flatArea);

class BBR_Options_Dialog {
 public:
  BBR_Class WorkBBR;
  bool DataReady = false;
  std::string EditField;

  // Takes a working copy of the project's check and fills the window.
  void Form_Load(FormAccess& form);
  void SetData(FormAccess& form);

  void VerCom_Click(FormAccess& form);
  void ZonCom_Click(FormAccess& form);
  void ZonAuto_Click(FormAccess& form);
  void BuiCom_Click(FormAccess& form);

  void ElCheck_Click(FormAccess& form);
  void ElCheckAuto_Click(FormAccess& form);
  void StorCheck_Click(FormAccess& form);
  void StorCheckAuto_Click(FormAccess& form);
  // Enables or forces the size box from the building type (1 the first) and Atemp.
  void SetBBRcodes(FormAccess& form, Integer MasterType, Single BuildingArea);
  void ShowRequirementLines(FormAccess& form);

  // `byUser`: the user chose the option (the numbers in the boxes are kept first).
  void BuilElOption_Click(FormAccess& form, int index, bool byUser);
  // Kind 0 lighting, 1 machines, 2 extra.
  void BuilEl_Change(FormAccess& form, int kind);
  void AirFlowSel_Click(FormAccess& form);
  void AirFlowVal_Change(FormAccess& form);
  void AirflowDVUT_Auto_Click(FormAccess& form);
  void AirFlowVal_DVUT_Change(FormAccess& form);
  void InstalledPower_Auto_Click(FormAccess& form);
  void InstalledPower_Change(FormAccess& form);
  void MyCool_Change(FormAccess& form);

  void Primärenergifaktor_Text_GotFocus() { EditField = "Primärenergifaktor"; }
  void Primärenergifaktor_Text_Change(FormAccess& form);
  // The version whose factors "PE tal" shows.
  Integer PE_Version() const { return WorkBBR.Version; }
  // "Sätt standardvärden" / "Hämta standardvärden": an empty text when done, else the message
  // to show; a failed read leaves the working copy as it was.
  std::string MNUSet_Click();
  std::string MNUGet_Click(FormAccess& form);
  void BEN_val_Click(FormAccess& form);
  void BenVersion_Change(FormAccess& form);

  // Copies the working copy into the project's check, marks the project changed when that
  // changed a setting, and runs the check; returns whether it changed. The caller refreshes the
  // result window and closes.
  bool Ok_Click();
  // After Ok, Cancel or the close box: the project's check runs again.
  static void Form_Unload();

  // The annual energy of property-electricity kind 0..2 in the last run, MWh.
  static Single KindEnergy(int kind);

 private:
  void FillElectricityBoxes(FormAccess& form);
  void ShowBenControls(FormAccess& form);
  Integer Code(FormAccess& form) const;
  Integer Zone(FormAccess& form) const;
  Single Fgeo() const;
  void SiteHint(FormAccess& form);
};

// Whether two checks differ in a setting the window edits.
bool BBRSettingsDiffer(const BBR_Class& a, const BBR_Class& b);

}  // namespace qn7
