/*
 * Writes the open project's input for the current user day to a text file, one "label=value" line
 * at a time, in a fixed order. DumpVariablesToText opens the file and hands its number to a small
 * line printer, with which WriteListing goes through the shared project input. A failure on the
 * way ends the listing, keeps the lines already written and is shown in a message. Besides
 * reading, the listing clears the program's mark for changed input about two thirds of the way
 * through.
 */
#include "storage/variable_dump.h"

#include <initializer_list>
#include <string>
#include <type_traits>

#include "common/app_state.h"
#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "model/climate/climate_class.h"
#include "model/geometry/omgivning.h"
#include "model/loads/qvv_class.h"
#include "model/project_input.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "platform/system_values.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// Printed as the first and the last line, "v= 201705 ", so a listing without the second one was
// cut short.
constexpr Single kDumpVersion = 201705.0f;

// Holds just the number of a file that is already open; opening and closing stay with
// DumpVariablesToText.
class ListingLines {
 public:
  explicit ListingLines(int fileNumber) : fn_(fileNumber) {}

  // One line: the label, "=", the value. A number in its shortest form with the regional decimal
  // sign, a zero before it, a blank in place of a plus sign and one after it; a text as it stands.
  template <class T>
  void operator()(const std::string& label, const T& value) const {
    // A bool goes round once more as a number, so true is listed as "=-1 " and false as "= 0 ".
    // The test comes first because a bool would otherwise fall through to the number branch as it
    // is.
    if constexpr (std::is_same_v<T, bool>) {
      (*this)(label, static_cast<Integer>(value ? -1 : 0));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      // The branch is chosen at compile time, which lets one template serve texts as well: the
      // comparison with 0 below would not compile for them.
      Print(fn_, {label + "=" + std::string(std::string_view(value))});
    } else {
      // The value 3 gives "= 3 " and -3 gives "=-3 ", so the digits start in the same column after
      // the label.
      Print(fn_, {label + "=" + (value < 0 ? "" : " ") + CStr(value) + " "});
    }
  }
  // A label put together around a loop counter: "Bs_beskriv(" 3 ")".
  template <class T>
  void At(const std::string& head, int counter, const std::string& tail, const T& value) const {
    (*this)(head + std::to_string(counter) + tail, value);
  }

 private:
  int fn_;
};

void WriteListing(const ListingLines& out) {
  ProjectInput& in = projectInput();
  BvInput& bv = in.bv;
  BlInput& bl = in.bl;
  LvInput& lv = in.lv;
  PvInput& pv = in.pv;
  // Read once, so every per-day line comes from the same user day.
  const Integer U = runTables().USERDAY_I;
  // The listing's own counter, a Single as the loops below leave it.
  Single I = 0;

  out("v", kDumpVersion);
  out("Ps_AktuelProjectFile ", appState().Ps_AktuelProjectFile);

  // The walls go by second index: four directions for k = 0, then Bl_Wall(0), four for k = 1, then
  // Bl_Wall(1), and then k = 2 and 3 in a row before Bl_Wall(2). The windows below differ:
  // Bl_Window(2) comes directly after k = 2.
  for (int k = 0; k <= 3; ++k) {
    for (int d = 0; d <= 3; ++d) out("Bv_Wall(" + std::to_string(d) + ", " + std::to_string(k) + ") ", bv.Bv_Wall(d, k));
    if (k == 0 || k == 1) out("Bl_Wall(" + std::to_string(k) + ") ", bl.Bl_Wall.at(k));
  }
  out("Bl_Wall(2) ", bl.Bl_Wall.at(2));
  for (int k = 0; k <= 3; ++k) {
    for (int d = 0; d <= 3; ++d)
      out("Bv_Window(" + std::to_string(d) + ", " + std::to_string(k) + ") ", bv.Bv_Window(d, k));
    if (k < 3) out("Bl_Window(" + std::to_string(k) + ") ", bl.Bl_Window.at(k));
  }

  for (int k = 0; k <= 3; ++k) out("Bl_Avskuggning(" + std::to_string(k) + ")", bl.Bl_Avskuggning.at(k));
  for (int k = 0; k <= 3; ++k) out("Bv_Roof(" + std::to_string(k) + ") ", bv.Bv_Roof.at(k));
  for (int k = 0; k <= 4; ++k) out("Bv_Base(" + std::to_string(k) + ") ", bv.Bv_Base.at(k));
  for (int k = 0; k <= 4; ++k) out("Bv_Floor(" + std::to_string(k) + ") ", bv.Bv_Floor.at(k));

  out("Lv_FlyttTemp ", lv.Lv_FlyttTemp);
  out("Lv_MinTillatenTemp(USERDAY_I,1) ", lv.Lv_MinTillatenTemp(U, 1));
  out("Lv_MinTillatenTemp(USERDAY_I,2) ", lv.Lv_MinTillatenTemp(U, 2));
  out("Lv_MaxTillatenTemp(USERDAY_I,1) ", lv.Lv_MaxTillatenTemp(U, 1));
  out("Lv_MaxTillatenTemp(USERDAY_I,2) ", lv.Lv_MaxTillatenTemp(U, 2));

  Language& texts = popt().Language();
  // This label and the one from text 1610 are looked up in the program's language texts, so they
  // are not fixed like the others.
  out(texts.Strings(1608), bl.SOLBELASTNING);
  out("Bv_Totalyta", bv.Bv_Totalyta);
  out(texts.Strings(1610), Omgivning().ByggnadsVinkel);
  out("Bl_Vind", bl.Bl_Vind);
  out("Bv_TotalOmgivningsyta", bv.Bv_TotalOmgivningsyta);
  out("Bv_Totalyta", bv.Bv_Totalyta);
  out("Bl_BaseArea", bl.Bl_BaseArea);
  for (int k = 0; k <= 4; ++k) out("Pl_stdkomp(" + std::to_string(k) + ")", pv.Pl_stdkomp.at(k));

  out("Bl_UserFlowSel(userday_i)", bl.Bl_UserFlowSel.at(U));
  out("Bv_Systemval(USERDAY_I)", bv.Bv_Systemval.at(U));
  out("Bv_Verkningsgrad(userday_i)", bv.Bv_Verkningsgrad.at(U));
  out("Bv_SupplyAirTemp_low(userday_i)", bv.Bv_SupplyAirTemp_low.at(U));
  out("Bv_SupplyAirTemp_high(USERDAY_I)", bv.Bv_SupplyAirTemp_high.at(U));
  out("Bv_MinFlow(USERDAY_I,0)", bv.Bv_MinFlow(U, 0));
  out("Bv_MinFlow(USERDAY_I,1)", bv.Bv_MinFlow(U, 1));
  out("Bv_SupplyAirFlow_Max(USERDAY_I)", bv.Bv_SupplyAirFlow_Max.at(U));
  out("Lv_MaxStoreEffekt", lv.Lv_MaxStoreEffekt);
  out("Pl_NoSimp", pv.Pl_NoSimp);
  out("Pv_SimpVal", pv.Pv_SimpVal);
  out("Bl_TwoFlow(userday_i)", bl.Bl_TwoFlow.at(U));
  out("Bv_SupplyAirFlow_Dim(USERDAY_I)", bv.Bv_SupplyAirFlow_Dim.at(U));
  out("Bv_DFlowBreak(userday_i,0)", bv.Bv_DFlowBreak(U, 0));
  out("Bv_DFlowBreak(userday_i,1)", bv.Bv_DFlowBreak(U, 1));
  out("Bv_Max_int_Belastning(userday_i)", bv.Bv_Max_int_Belastning.at(U));
  out("Kv_MarkReflektion", in.Kv_MarkReflektion);
  out("Bv_UteTempMax_inblås(userday_i)", bv.Bv_UteTempMax_inblås.at(U));
  out("Bv_UteTempMin_inblås(userday_i)", bv.Bv_UteTempMin_inblås.at(U));
  out("Bv_HygienFlow(userday_i,1)", bv.Bv_HygienFlow(U, 1));
  out("Bv_HygienFlow(userday_i,2)", bv.Bv_HygienFlow(U, 2));

  out("Bv_FlowSort(2)", bv.Bv_FlowSort.at(2));
  out("Bv_FlowSort(1)", bv.Bv_FlowSort.at(1));
  // The whole array: its elements 0..5 in a row, each as a number line gives it.
  std::string all;
  // Each number brings its own blanks, so 1 and 2 side by side read " 1  2 ". The result is passed
  // on as a text and gets no further blanks.
  for (int k = 0; k <= 5; ++k) all += (bv.Bv_FlowSort.at(k) < 0 ? "" : " ") + CStr(bv.Bv_FlowSort.at(k)) + " ";
  out("Bv_FlowSort", all);
  out("Bv_CoolRegen(userday_i)", bv.Bv_CoolRegen.at(U));
  out("Bv_Fantal(userday_i)", bv.Bv_Fantal.at(U));
  out("Bv_FreqContr(userday_i)", bv.Bv_FreqContr.at(U));

  out("Bv_Wallalfa   ", bv.Bv_Wallalfa);
  out("Bv_Flooralfa  ", bv.Bv_Flooralfa);
  out("Bv_Roofalfa   ", bv.Bv_Roofalfa);
  out("Bv_Basealfa   ", bv.Bv_Basealfa);
  out("Bl_AC(USERDAY_I)", bl.Bl_AC.at(U));
  out("Bv_Leaking", bv.Bv_Leaking);
  out("Bv_Leakfakt", bv.Bv_Leakfakt);
  out("Bv_Walldeep", bv.Bv_Walldeep);
  out("Bv_Wallsunheat", bv.Bv_Wallsunheat);
  out("Bv_Roofdeep", bv.Bv_Roofdeep);
  out("Bv_Roofsunheat", bv.Bv_Roofsunheat);
  out("Bl_CoolLimit", bl.Bl_CoolLimit);
  out("Bl_ForcedNightCool(userday_i)", bl.Bl_ForcedNightCool.at(U));
  out("Bv_ForcedNightCool_ON(USERDAY_I)", bv.Bv_ForcedNightCool_ON.at(U));
  out("Bv_ForcedNightCool_OFF(userday_i)", bv.Bv_ForcedNightCool_OFF.at(U));

  for (int k = 0; k <= 5; ++k) out("popt.Partdesk(" + std::to_string(k) + ")", popt().Partdesk(k));
  out("Bv_CoolFactor(USERDAY_I)", bv.Bv_CoolFactor.at(U));
  out("Bv_FreeCoolTemp(USERDAY_I)", bv.Bv_FreeCoolTemp.at(U));
  out("Bv_VOLYM", bv.Bv_VOLYM);
  out("Bl_VolChange", bl.Bl_VolChange);

  // Still 0 here, since the loops so far have counters of their own.
  out("I ", I);
  out("Ll_diff_area_m2", lv.Ll_diff_area_m2);
  out("Ll_Max_rumstyper", lv.Ll_Max_rumstyper);

  // The bound is read once; a room type beyond the tables fails as an index would.
  const Single rooms = lv.Ll_Max_rumstyper;
  // The count is not rounded: 2.6 lists room types 1 and 2. The counter ends one step past the
  // last type, so 3 types make the "I " line after the loop show 4, and a count of 0 makes it show
  // 1.
  for (I = 1; I <= rooms; I += 1) {
    const int r = static_cast<int>(I);
    out("Lv_diff_area(I)", lv.Lv_diff_area.at(r));
    out("Ps_Typename(I)", in.ps.Ps_Typename.at(r));
    for (int j = 1; j <= 3; ++j) {
      // Serves the three tables of the same shape. The day part runs faster than the season, so
      // for Lv_Load the four lines are summer day, summer night, winter day and winter night. With
      // these, a room type takes 41 lines: 2 of its own and 13 for each of the three load types.
      const auto rows = [&](const char* name, const auto& table) {
        for (int b = 1; b <= 2; ++b)
          for (int a = 1; a <= 2; ++a) {
            // Appended, not chained with +: GCC 12 warns falsely on the chain here.
            std::string label = name;
            // Only the last two loop values are put in as numbers, as in "Lv_Load(USERDAY_I,j, 2,
            // 1, I) "; the load type and the room type follow from the position.
            label += "(USERDAY_I,j, ";
            label += std::to_string(a);
            label += ", ";
            label += std::to_string(b);
            label += ", I) ";
            out(label, table.at(U, j, a, b, r));
          }
      };
      out("LI_Different_in_Year(USERDAY_I,j, I)", lv.LI_Different_in_Year.at(U, j, r));
      rows("Lv_Load", lv.Lv_Load);
      rows("Lv_SamEne", lv.Lv_SamEne);
      rows("Lv_SamEff", lv.Lv_SamEff);
    }
  }

  out("I ", I);
  out("Lv_InternalShade", lv.Lv_InternalShade);
  out("Pv_BrytPunkt(USERDAY_I)", pv.Pv_BrytPunkt.at(U));
  out("Bv_NUTEK", bv.Bv_NUTEK);

  // Leaves the counter at 10, which the two "I" lines further down then show.
  for (I = 0; I <= 9; I += 1) out.At("Bs_beskriv(", static_cast<int>(I), ")", in.bs.Bs_beskriv.at(static_cast<int>(I)));

  out("Bv_NightFan(userday_i)", bv.Bv_NightFan.at(U));
  out("Bl_FreeCool(USERDAY_I)", bl.Bl_FreeCool.at(U));
  out("MyClimate.SiteNr", MyClimate().SiteNr);
  out("L", Integer{0});
  out("I", I);
  out("I", I);
  out("Pv_ChangeTime", pv.Pv_ChangeTime);
  // A side effect on the running program: after a listing that gets this far, the input counts as
  // unchanged. A failure further up, such as a room type beyond the tables, leaves the mark as it
  // was.
  appState().Pl_InputChanged = false;

  out("Bv_NightOnlyLowFlow(userday_i)", bv.Bv_NightOnlyLowFlow.at(U));
  out("Bv_CoolingDimTemp(USERDAY_I)", bv.Bv_CoolingDimTemp.at(U));

  for (int k = 0; k <= 4; ++k) {
    out.At("Bv_ShadeOnTemp(", k, ",0)", bv.Bv_ShadeOnTemp(k, 0));
    out.At("Bv_ShadeOnTemp(", k, ",1)", bv.Bv_ShadeOnTemp(k, 1));
    out.At("Bv_ShadeFaktorDir(", k, ",0)", bv.Bv_ShadeFaktorDir(k, 0));
    out.At("Bv_ShadeFaktorDir(", k, ",1)", bv.Bv_ShadeFaktorDir(k, 1));
    out.At("Bv_ShadeFaktorDiff(", k, ",0)", bv.Bv_ShadeFaktorDiff(k, 0));
    out.At("Bv_ShadeFaktorDiff(", k, ",1)", bv.Bv_ShadeFaktorDiff(k, 1));
  }

  out("Bv_Ene_Eff", bv.Bv_Ene_Eff);
  out("Bv_A_Sam", bv.Bv_A_Sam);
  out("Bv_Antal_ExtraEl", bv.Bv_Antal_ExtraEl);
  // Starts at 0 so that the "I " line after the loop shows 0 when there are no extra users;
  // otherwise it shows how many were listed, 3 for k = 0 to 2.
  I = 0;
  for (int k = 0; k <= bv.Bv_Antal_ExtraEl - 1; ++k) {
    const ExtraElRecord& e = bv.Bv_ExtraEl.at(k);
    out.At("Bv_ExtraEl(", k, ").Beskriv", e.Beskriv);
    out.At("Bv_ExtraEl(", k, ").Antal", e.Antal);
    out.At("Bv_ExtraEl(", k, ").Drifttid", e.Drifttid);
    out.At("Bv_ExtraEl(", k, ").typ", e.typ);
    out.At("Bv_ExtraEl(", k, ").Data_1", e.Data_1);
    out.At("Bv_ExtraEl(", k, ").Data_2", e.Data_2);
    out.At("Bv_ExtraEl(", k, ").Data_3", e.Data_3);
    out.At("Bv_ExtraEl(", k, ").Effekt", e.Effekt);
    I = static_cast<Single>(k + 1);
  }

  out("I ", I);
  out("Lv_BörTemp(USERDAY_I,1)", lv.Lv_BörTemp(U, 1));
  out("Lv_BörTemp(USERDAY_I,2)", lv.Lv_BörTemp(U, 2));
  const auto& fan = bl.Bl_DetaljFan.at(U);
  out("Bl_DetaljFan(USERDAY_I).IsSet", fan.IsSet);
  out("Bl_DetaljFan(USERDAY_I).nr", fan.nr);
  out("Bl_DetaljFan(USERDAY_I).Text", fan.text);
  out("Bl_ACnight(USERDAY_I)", bl.Bl_ACnight.at(U));

  QVV_Class& hotWater = QVV();
  // Index 0 is the whole and 1 and 2 its parts where a type building has set them: 25 for a
  // dwelling is split into about 10.4 and 14.6.
  for (Integer k = 0; k <= 2; ++k) {
    out.At("QVV.Eff(", k, ")", hotWater.Eff(k));
    out.At("QVV.Ene(", k, ")", hotWater.Ene(k));
  }

  out("Bv_HotWaterSamman", bv.Bv_HotWaterSamman);
  out("Bv_HeatHotWaterDrifttid", bv.Bv_HeatHotWaterDrifttid);
  out("v", kDumpVersion);
}

}  // namespace

// No separator is put between folder and name, so a folder in Ps_TempFolder has to end with its
// own. Only when that setting is empty is the system's temporary folder used.
std::string VariableDumpPath() {
  const std::string& folder = settingsStartupState().Ps_TempFolder;
  return (folder.empty() ? TempFolderWithSeparator() : folder) + "prfil.txt";
}

// Runtime errors end here in a message and do not reach the caller, who gets no sign of whether
// the listing is whole.
void DumpVariablesToText() {
  const std::string path = VariableDumpPath();
  const int fn = FreeFile();
  try {
    // Inside the try block, so a path that cannot be opened is reported in the same way as a
    // failure while listing.
    Open(path, OpenMode::Output, fn);
    WriteListing(ListingLines(fn));
    Close(fn);
  } catch (const RuntimeError& e) {
    // What was listed up to the failure is kept.
    try {
      // The file may never have been opened, or closing may be what failed; a second error is
      // dropped here so that the message gives the first one.
      Close(fn);
    } catch (const RuntimeError&) {
    }
    MsgBox(e.Description() + "\n" + path, vbExclamation);
  }
}

}  // namespace qn7
