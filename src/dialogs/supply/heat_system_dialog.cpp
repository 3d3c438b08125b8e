/*
 * Runs the heat supply window on a private working copy. Form_Load copies the project's supply
 * into copy_, the handlers edit that copy, and only OkGen_Click writes it back, so leaving through
 * Cancelgen_Click keeps the project as it was. SystemOption_Click is the hub: it picks one of
 * three table panels, drops or creates units to match, and ends in Update_Click, which calculates
 * and refills the cells. The unit panels work on the unit in slot current_, which must be set
 * before they open. Code that changes a control calls the matching handler itself, often only when
 * the value differs, which keeps handlers that set each other's controls from looping.
 */
#include "dialogs/supply/heat_system_dialog.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/supply/heat_system_texts.h"
#include "settings/settings_state.h"
#include "model/supply/production_unit.h"
#include "model/supply/fuel_names_shown.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "results/window/bar_choice.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/adress.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

// Index 0 is left empty so that system numbers 1 to 3 index these arrays directly.
constexpr const char* kHsTables[4] = {"", "System1text", "System2text", "System3text"};
constexpr const char* kHsPanels[4] = {"", "System1", "System2", "System3"};
constexpr Integer kHsMaxUnits = 25;
// Rows 0..5 of a block: part of day and kind; columns 0..3: use.
constexpr Integer kHsRowPart[6] = {1, 2, 0, 1, 2, 0};
// The order matches kHsGrandTotalCells, so one column number c picks both the use and its total
// cell; use 0 in the last column stands for all uses together.
constexpr Integer kHsRowKind[6] = {2, 2, 2, 3, 3, 3};
constexpr Integer kHsColumnUse[4] = {1, 2, 3, 0};
// Grand-total cells for ventilation, radiators, hot water, total.
constexpr int kHsGrandTotalCells[4] = {80, 79, 78, 77};
constexpr char kHsSystemPrefix[] = "System ";
constexpr char kHsNoFileLoaded[] = "Ingen fil hämtades!";
constexpr char kHsNoFileSaved[] = "Ingen fil lagrades!";
constexpr std::int32_t kHsOpenFlags = 4100;  // the file must exist, no read-only box
constexpr std::int32_t kHsSaveFlags = 6;     // overwrite prompt, no read-only box
constexpr Integer kHsEfficiencyNotNumberText = 9430;

// A whole number from a typed text, halves to the even neighbour, kept within lo..hi.
Integer HsBoxCount(const std::string& text, Integer lo, Integer hi) {
  // With limits 1 and 25, a value of 2.5 gives 2 and 40 gives 25. The clamp is done on the double,
  // so a huge typed number is cut down before the cast to Integer, where it could overflow.
  const double v = std::nearbyint(NumValue(text).ToDouble());
  return static_cast<Integer>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
}

// The length test must come first, because the iterator arithmetic below would otherwise step in
// front of the text. The casts to unsigned char are needed since tolower is undefined for negative
// char values, which bytes of Swedish letters can be.
bool HsEndsWithNoCase(std::string_view text, std::string_view tail) {
  if (text.size() < tail.size()) return false;
  return std::equal(tail.begin(), tail.end(), text.end() - static_cast<std::ptrdiff_t>(tail.size()),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace


// The working copy exists from the start, so handlers can use copy_ before Form_Load has replaced
// it.
HeatSystemDialog::HeatSystemDialog(FormAccess& form, HeatSystemLinks links)
    : SystemDialog(form), links_(std::move(links)), copy_(std::make_unique<Primärenergi>()) {}

HeatSystemDialog::~HeatSystemDialog() = default;

// ---- The window as a whole ------------------------------------------------------------------

void HeatSystemDialog::Form_Load() {
  FormAccess& f = Form();
  DayAndNight_Click();
  // A fresh object is made on each load, so nothing from an earlier working copy remains when the
  // project has no supply to copy from.
  copy_ = std::make_unique<Primärenergi>();
  if (MyPrimEnergy() != nullptr) copy_->CopyOf(*MyPrimEnergy());
  f.Clear("BaseEnergyProd");
  f.AddItem("BaseEnergyProd", HeatSystemTextShown("Nytt"));
  ListHeatPlantFiles();
  SetCountText(CStr(copy_->UnitNr));
  // Four units and more keep every unit: the any-number type.
  const Integer type = copy_->UnitNr <= 1 ? 0 : copy_->UnitNr == 2 ? 1 : 2;
  // Option buttons hold -1 when chosen and 0 otherwise. The buttons must be set before
  // SystemOption_Click, because TableInUse reads them further down that call.
  for (Integer k = 0; k < 3; ++k) f.SetValue({"SystemOption", k}, k == type ? -1 : 0);
  SystemOption_Click(type);
  const Integer advanced = copy_->Advanced != 0 ? 1 : 0;
  f.SetValue("Advanced", advanced);
  // Advanced_Click with the box unchecked goes through SystemOption_Click(0), which cuts the
  // supply down to one unit. With Advanced 0 and UnitNr 3 that would drop units 2 and 3, so that
  // case takes the other branch.
  if (advanced == 1 || copy_->UnitNr <= 1) {
    Advanced_Click();
  } else {
    // A supply of several units stored without the advanced layout keeps its units: only the
    // frames stay hidden until the box is checked.
    f.SetVisible("SystemFrame", false);
    f.SetVisible("Building", false);
  }
}

// Adds the stored name of each matching plant file to the list. A folder that can't be opened
// leaves the list with the entries it already has, and a file that yields no name is passed over.
void HeatSystemDialog::ListHeatPlantFiles() {
  namespace fs = std::filesystem;
  const fs::path folder = popt().Adress().DirName("HeatPlant");
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return;
  PrimärEnergiUnits reader;
  for (const fs::directory_entry& entry : it) {
    const std::string file = entry.path().filename().string();
    if (!HsEndsWithNoCase(file, kHeatSystemPlantPattern)) continue;
    const std::string name = reader.LoadName(entry.path().string());
    if (!name.empty()) Form().AddItem("BaseEnergyProd", name);
  }
}

// Every unit panel is opened through here, together with the Roth control that the OK and cancel
// handlers hide again. The overlay callback is optional.
void HeatSystemDialog::ShowS(const std::string& panel) {
  Form().SetVisible(panel, true);
  Form().SetVisible("Roth", true);
  if (links_.RaiseOverlay) links_.RaiseOverlay(panel);
}

void HeatSystemDialog::Change_Click(Integer index) {
  // Slot 0 holds no unit: the first button stands for unit 1 as well.
  current_ = std::max<Integer>(index, 1);
  Form().SetVisible("ChangeFrame", true);
}

void HeatSystemDialog::ChangeCancel_Click() { Form().SetVisible("ChangeFrame", false); }

void HeatSystemDialog::ChangeOk_Click() {
  // Entry 0 is the "Nytt" item that Form_Load adds before the plant files.
  if (Form().ListIndex("BaseEnergyProd") == 0) {
    UnitOptionSets_Click();
    Form().SetVisible("UnitOption", true);
  }
  Form().SetListIndex("BaseEnergyProd", -1);
  ChangeCancel_Click();
}

void HeatSystemDialog::OkGen_Click() {
  // Without a project supply there is nothing to write to, so the window just closes and the
  // project isn't marked as changed.
  if (MyPrimEnergy() != nullptr) {
    MyPrimEnergy()->CopyOf(*copy_);
    MarkProjectChanged();
  }
  if (links_.Unload) links_.Unload();
}

void HeatSystemDialog::Cancelgen_Click() {
  if (links_.Unload) links_.Unload();
}

void HeatSystemDialog::Command1_Click() {
  if (links_.SetBusy) links_.SetBusy(true);
  appState().CurrentOperation = "System";
  Primärenergi* supply = copy_.get();
  try {
    D____M_A_I_N(Variant(), Variant(), true, supply, 1, 0);
    // The busy state must be taken back on both ways out: the catch block clears it and passes the
    // error on, since otherwise a failed calculation would leave the window busy.
    select_staple();
  } catch (...) {
    if (links_.SetBusy) links_.SetBusy(false);
    throw;
  }
  if (links_.SetBusy) links_.SetBusy(false);
  Form_Load();
}

// ---- Types, unit count, shown system --------------------------------------------------------

void HeatSystemDialog::NewUnitIn(Integer slot) {
  // Fills empty slots only, so a unit that already exists keeps its data and the call can be
  // repeated freely. Call it before Unit(slot) is used on a slot that may be empty.
  if (!copy_->HasUnit(slot)) copy_->SetUnit(slot, std::make_shared<PrimärEnergiUnits>());
}

// Both ends of the range are included. System numbers outside 1 to 3 are ignored, as they have no
// table.
void HeatSystemDialog::SetSystemTextVisible(Integer system, Integer first, Integer last, Integer visible) {
  if (system < 1 || system > 3) return;
  for (Integer i = first; i <= last; ++i) Form().SetVisible({kHsTables[system], i}, visible != 0);
}

// Shows or hides the kind 3 rows of a block, depending on the unit's PowerType. Block 0 covers
// cells 3 to 5, 22 to 33 and 37 to 39; block 1 covers 43 to 45, 58 to 69 and 73 to 75, because the
// row captions lie 40 apart but the other cells only 36.
void HeatSystemDialog::ApplyFuelRows(Integer system, Integer block, Integer unit) {
  const Integer shown = copy_->Unit(unit).PowerType != 4 ? -1 : 0;
  const Integer shift = block == 0 ? 0 : 36;
  SetSystemTextVisible(system, 3 + 40 * block, 5 + 40 * block, shown);
  SetSystemTextVisible(system, 22 + shift, 33 + shift, shown);
  SetSystemTextVisible(system, 37 + shift, 39 + shift, shown);
}

// Stops when the box already shows the text. SystemOption_Click and UnitNr_LostFocus both come
// through here, and without the test each would run UnitNr_Change and the scroll chain behind it
// for nothing.
void HeatSystemDialog::SetCountText(const std::string& text) {
  if (Form().Text("UnitNr") == text) return;
  Form().SetText("UnitNr", text);
  UnitNr_Change();
}

void HeatSystemDialog::SetSelSys3Text(const std::string& text) {
  if (Form().Text("SelSys3") == text) return;
  Form().SetText("SelSys3", text);
  SelSys3_Change();
}

void HeatSystemDialog::SystemOption_Click(Integer index) {
  FormAccess& f = Form();
  if (index < 0 || index > 2) {
    // An index outside 0 to 2 hides all three panels and leaves the units alone.
    for (int p = 1; p <= 3; ++p) f.SetVisible(kHsPanels[p], false);
    DayAndNight_Click();
    return;
  }
  const Integer system = index + 1;
  if (index == 0) {
    f.SetVisible("SamePrimEnergi", false);
  } else {
    f.SetVisible("SamePrimEnergi", true);
    SetBox("SamePrimEnergi", kNoIndex, copy_->SamePrimEnergi != 0 ? 1 : 0);
  }
  for (int p = 1; p <= 3; ++p) f.SetVisible(kHsPanels[p], p == system);
  NewUnitIn(1);
  if (index < 2) {
    // Empties the slots that the smaller type has no room for. With UnitNr 4, index 0 clears slots
    // 2 to 4 and index 1 clears slots 3 and 4. This has to happen before UnitNr is lowered, since
    // the loop uses the old count as its end.
    for (Integer slot = index + 2; slot <= copy_->UnitNr && slot <= kHsMaxUnits; ++slot) copy_->Units.at(slot) = nullptr;
    if (index == 1) NewUnitIn(2);
    copy_->UnitNr = system;
    SetCountText(CStr(copy_->UnitNr));
  } else {
    // The any-number type keeps the count and fills the gaps, so each counted slot holds a unit
    // before Update_Click calculates.
    for (Integer slot = 2; slot <= copy_->UnitNr; ++slot) NewUnitIn(slot);
  }
  const char* table = kHsTables[system];
  const std::string fuelUnit = f.Caption({table, 37});
  f.SetCaption({table, 38}, fuelUnit);
  f.SetCaption({table, 39}, fuelUnit);
  if (index == 0) {
    f.SetCaption({table, 40}, ShownUnitName(copy_->Unit(1)));
  } else {
    f.SetCaption({table, 84}, ShownUnitName(copy_->Unit(1)));
    if (index == 1) f.SetCaption({table, 85}, ShownUnitName(copy_->Unit(2)));
    // Called even though SetBox may have done so above: SetBox skips the handler when the box
    // already has the right value, and the fuel unit captions of this table must be refreshed
    // either way.
    SamePrimEnergi_Click();
  }
  ApplyFuelRows(system, 0, 1);
  if (index == 1) ApplyFuelRows(system, 1, 2);
  if (links_.SizeToPanel) links_.SizeToPanel(kHsPanels[system]);
  Update_Click(system);
  // Comes last because ApplyFuelRows can make rows 3 and 4 visible again, which an unchecked
  // DayAndNight box must keep hidden.
  DayAndNight_Click();
}

// Takes the typed count into the working copy, kept within 1 to 25, and moves the scroll bar to
// the last unit. From there SelSys3Scroll_Change and SelSys3_Change fill the second block for that
// unit.
void HeatSystemDialog::UnitNr_Change() {
  copy_->UnitNr = HsBoxCount(Form().Text("UnitNr"), 1, kHsMaxUnits);
  FormAccess& f = Form();
  // The old position is read before the limits change, because narrowing the range may already
  // move the bar.
  const double before = f.Value("SelSys3Scroll");
  f.SetMin("SelSys3Scroll", 1);
  f.SetMax("SelSys3Scroll", copy_->UnitNr);
  f.SetValue("SelSys3Scroll", copy_->UnitNr);
  if (before != f.Value("SelSys3Scroll")) SelSys3Scroll_Change();
}

// Puts the accepted count back into the box: after typing 40, the user sees 25 on leaving it.
void HeatSystemDialog::UnitNr_LostFocus() { SetCountText(CStr(copy_->UnitNr)); }

void HeatSystemDialog::SelSys3Scroll_Change() {
  SetSelSys3Text(CStr(static_cast<Integer>(Form().Value("SelSys3Scroll"))));
}

// Shows the unit chosen in the any-number type in block 1 and refreshes the grand totals. It reads
// stored energies and calculates nothing, so Update_Click calls it after the calculation.
void HeatSystemDialog::SelSys3_Change() {
  FormAccess& f = Form();
  // The upper limit is raised to at least 1, since std::clamp is undefined when the upper limit
  // lies below the lower.
  const Integer n = HsBoxCount(f.Text("SelSys3"), 1, std::max<Integer>(copy_->UnitNr, 1));
  NewUnitIn(n);
  f.SetCaption({"System3text", 83}, kHsSystemPrefix + CStr(n));
  f.SetCaption({"System3text", 85}, ShownUnitName(copy_->Unit(n)));
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 4; ++c)
      f.SetCaption({"System3text", HeatSystemCell(1, r, c)}, CStr(copy_->Energy(kHsRowPart[r], kHsColumnUse[c], kHsRowKind[r], n)));
  for (int c = 0; c < 4; ++c)
    f.SetCaption({"System3text", kHsGrandTotalCells[c]}, CStr(copy_->Energy(0, kHsColumnUse[c], 3, 0)));
  ApplyFuelRows(3, 1, n);
}

void HeatSystemDialog::ChangeSys_Click() {
  NewUnitIn(1);
  NewUnitIn(2);
  // Swaps the slot entries and copies no unit data. SystemOption_Click(1) then renames,
  // recalculates and redraws both blocks.
  std::swap(copy_->Units.at(1), copy_->Units.at(2));
  SystemOption_Click(1);
}

// ---- Unit panels ----------------------------------------------------------------------------

PrimärEnergiUnits& HeatSystemDialog::OpenUnit() {
  NewUnitIn(current_);
  return copy_->Unit(current_);
}

// Opens unit n in the panel it was last stored from: Advance is 1 after UnitOptionOk_Click and 0
// after UnitOptionOkSim_Click. It also sets current_, which the panel's later handlers rely on.
void HeatSystemDialog::OpenSystem(Integer n) {
  FormAccess& f = Form();
  current_ = n;
  PrimärEnergiUnits& unit = OpenUnit();
  std::string panel;
  if (unit.Advance != 0) {
    f.SetCaption({"idtext", 1}, kHsSystemPrefix + CStr(n));
    UnitOptionSets_Click();
    panel = "UnitOption";
  } else {
    f.SetCaption({"idtext", 0}, kHsSystemPrefix + CStr(n));
    f.SetText({"OptionText", 1}, ShownUnitName(unit));
    f.SetText({"OptionText", 2}, unit.Fuel.Name);
    f.SetText("SEffisim", CStr(unit.SEffi));
    SetPrior();
    panel = "UnitOptionSim";
  }
  ShowS(panel);
  // The two Hidesort controls appear only for a unit other than the first, in a type with several
  // units, while the shared energy box is checked.
  const bool cover = n != 1 && f.Value({"SystemOption", 0}) == 0 && f.Value("SamePrimEnergi") == 1;
  f.SetVisible({"Hidesort", 0}, cover);
  f.SetVisible({"Hidesort", 1}, cover);
}

// Carries the texts that both panels have from the full panel to the simplified one. Nothing is
// written to the unit here; that waits for the panel's OK.
void HeatSystemDialog::simple_Click() {
  FormAccess& f = Form();
  f.SetCaption({"idtext", 0}, kHsSystemPrefix + CStr(current_));
  f.SetText({"OptionText", 1}, f.Text({"OptionText", 0}));
  f.SetText({"OptionText", 2}, f.Text({"OptionText", 17}));
  f.SetText("FuelSortsim", f.Text("FuelSort"));
  FuelSortsim_Change();
  f.SetText("SEffisim", f.Text("SEffi"));
  f.SetVisible("UnitOption", false);
  ShowS("UnitOptionSim");
}

void HeatSystemDialog::selectheatpump_Click() {
  if (links_.ShowHeatPump) links_.ShowHeatPump();
}

void HeatSystemDialog::UnitOptionSet_Click(Integer index) {
  switch (index) {
    // Buttons 1, 2, 3 and 5 open unit 1, button 4 opens unit 2, and button 6 opens the unit
    // numbered in SelSys3. With UnitNr 4, a typed 9 opens unit 4.
    case 1: case 2: case 3: case 5: OpenSystem(1); return;
    case 4: OpenSystem(2); return;
    case 6: {
      const Integer n = HsBoxCount(Form().Text("SelSys3"), 1, std::max<Integer>(copy_->UnitNr, 1));
      NewUnitIn(n);
      OpenSystem(n);
      return;
    }
    default: return;
  }
}

namespace {
// The type that keeps the working copy's units: counts above three stay with the any-number type.
Integer HsTypeForCount(Integer count) { return std::clamp<Integer>(count, 1, 3) - 1; }
}  // namespace

void HeatSystemDialog::UnitOptionOk_Click() {
  PrimärEnergiUnits& unit = OpenUnit();
  unit.GetDataFromForm(*this);
  unit.Advance = 1;
  Form().SetVisible("UnitOption", false);
  Form().SetVisible("Roth", false);
  // The type must follow the count: a supply of five units gives type 2 and keeps them all,
  // whereas type 0 or 1 would empty slots. The call also recalculates with the new unit data.
  SystemOption_Click(HsTypeForCount(copy_->UnitNr));
}

void HeatSystemDialog::UnitOptionOkSim_Click() {
  FormAccess& f = Form();
  Single efficiency = 0.0f;
  try {
    // The number is converted before the unit is touched, so a text that isn't a number leaves the
    // unit unchanged and the panel open for correction.
    efficiency = CSng(f.Text("SEffisim"));
  } catch (const RuntimeError&) {
    MsgBox(popt().Language().Strings(kHsEfficiencyNotNumberText), vbOKOnly);
    return;
  }
  PrimärEnergiUnits& unit = OpenUnit();
  unit.Advance = 0;
  // These zeros match the choices Avancerat_Click makes, so a unit stored here and one carried
  // over to the full panel start from the same types.
  unit.PowerType = 0;
  unit.EffiType = 0;
  unit.Name = StoredUnitName(f.Text({"OptionText", 1}), unit);
  unit.Fuel.Name = f.Text({"OptionText", 2});
  unit.SEffi = efficiency;
  SystemOption_Click(HsTypeForCount(copy_->UnitNr));
  UnitOptionCancelSim_Click();
}

void HeatSystemDialog::UnitOptionCancel_Click() {
  Form().SetVisible("UnitOption", false);
  Form().SetVisible("Roth", false);
}

void HeatSystemDialog::UnitOptionCancelSim_Click() {
  Form().SetVisible("UnitOptionSim", false);
  Form().SetVisible("Roth", false);
}

void HeatSystemDialog::UnitOptionSets_Click() {
  PrimärEnergiUnits& unit = OpenUnit();
  unit.SetDataToForm(*this);
  Form().SetText({"OptionText", 17}, unit.Fuel.Name);
}

// The reverse of simple_Click. The simplified panel has no power or efficiency type, so the first
// option of each is chosen and its handler run before the texts are carried over.
void HeatSystemDialog::Avancerat_Click() {
  FormAccess& f = Form();
  f.SetCaption({"idtext", 1}, kHsSystemPrefix + CStr(current_));
  f.SetValue({"PowerType", 0}, -1);
  PowerType_Click(0);
  f.SetValue({"EffiType", 0}, -1);
  EffiType_Click(0);
  f.SetText({"OptionText", 0}, f.Text({"OptionText", 1}));
  f.SetText({"OptionText", 17}, f.Text({"OptionText", 2}));
  f.SetText("FuelSort", f.Text("FuelSortsim"));
  FuelSort_Change();
  f.SetText("SEffi", f.Text("SEffisim"));
  f.SetVisible("UnitOptionSim", false);
  ShowS("UnitOption");
}

// Rebuilds the captions that contain the fuel unit; a FuelSort text of "m3" gives "kW/m3".
void HeatSystemDialog::FuelSort_Change() {
  FormAccess& f = Form();
  const std::string caption = "kW/" + f.Text("FuelSort");
  f.SetCaption("PEffiLs", caption);
  for (int i = 0; i < 3; ++i) f.SetCaption({"MEffiLS", i}, caption);
  f.SetCaption({"MinEffiCHL", 0}, caption);
  f.SetCaption({"MaxEffiCHL", 0}, caption);
}

void HeatSystemDialog::FuelSortsim_Change() { Form().SetCaption("SEffisiml", "kW/" + Form().Text("FuelSortsim")); }

// Unchecking is more than a change of layout: SystemOption_Click(0) removes all units but the
// first from the working copy.
void HeatSystemDialog::Advanced_Click() {
  FormAccess& f = Form();
  const bool checked = f.Value("Advanced") == 1;
  if (!checked) SystemOption_Click(0);
  f.SetVisible("SystemFrame", checked);
  f.SetVisible("Building", checked);
  copy_->Advanced = checked ? 1 : 0;
}

// Only the two types with several units matter here; when the second option isn't set, the answer
// is the third table.
const char* HeatSystemDialog::TableInUse() const {
  return Form().Value({"SystemOption", 1}) != 0 ? "System2text" : "System3text";
}

void HeatSystemDialog::SamePrimEnergi_Click() {
  FormAccess& f = Form();
  const bool checked = f.Value("SamePrimEnergi") == 1;
  copy_->SamePrimEnergi = checked ? 1 : 0;
  const char* table = TableInUse();
  // With the box checked, the second block takes over the fuel unit of the first, cell 37, and the
  // loop below spreads it to the neighbouring cells. Unchecked, cell 73 keeps its own caption.
  if (checked) f.SetCaption({table, 73}, f.Caption({table, 37}));
  // The grand total cells 77 to 80 lie in this range, so totals over the units are shown only
  // while the box is checked.
  for (int cell = 76; cell <= 81; ++cell) f.SetVisible({table, cell}, checked);
  const std::string unitText = f.Caption({table, 73});
  for (int cell : {74, 75, 76}) f.SetCaption({table, cell}, unitText);
}

// ---- Heat-plant unit files ------------------------------------------------------------------

void HeatSystemDialog::BaseEnergyProd_Click() {
  // Index -1 means that no entry is selected; ChangeOk_Click sets it back to that after use.
  if (Form().ListIndex("BaseEnergyProd") >= 0) Form().SetEnabled("ChangeOk", true);
}

void HeatSystemDialog::BaseEnergyProd_DblClick() { ChangeOk_Click(); }

namespace {
// Open and save share this request and differ only in title and flags.
FileDialogRequest HsPlantFileRequest(const char* title, std::int32_t flags) {
  FileDialogRequest request;
  request.cancelError = true;
  request.filterIndex = 1;
  request.flags = flags;
  request.initialFolder = popt().Adress().HeatPlant().Dir;
  request.filter = HeatSystemTextShown(kHeatSystemPlantFilter);
  request.defaultExt = "QN7HeatP";
  request.title = HeatSystemTextShown(title);
  request.fileName = "*.QN7HeatP";
  return request;
}
}  // namespace

void HeatSystemDialog::LoadPrimSource_Click() {
  const FileDialogResult chosen = commonDialogs().ShowOpen(HsPlantFileRequest("Hämta Värmeproduktionsenhetsdata", kHsOpenFlags));
  if (chosen.cancelled) {
    MsgBox(HeatSystemTextShown(kHsNoFileLoaded), vbOKOnly);
    return;
  }
  // A file that is no heat-plant file, or holds a damaged record, leaves the open unit as it was.
  std::string refusal;
  // The file is read straight into the unit of the working copy, not merely into the panel. A
  // refusal text from the loader is shown as it is; an empty one is replaced by the general
  // message.
  if (!OpenUnit().LoadHeatPlant(chosen.fileName.string(), &refusal)) {
    MsgBox(refusal.empty() ? HeatSystemTextShown(kHsNoFileLoaded) : refusal, vbOKOnly);
    return;
  }
  UnitOptionSets_Click();
}

void HeatSystemDialog::SavePrimSource_Click() {
  const FileDialogResult chosen = commonDialogs().ShowSave(HsPlantFileRequest("LAGRA Värmeproduktionsenhetsdata", kHsSaveFlags));
  if (chosen.cancelled) {
    MsgBox(HeatSystemTextShown(kHsNoFileSaved), vbOKOnly);
    return;
  }
  // What the panel shows is saved; the unit itself changes only with the panel's OK.
  PrimärEnergiUnits shown(OpenUnit());
  shown.GetDataFromForm(*this);
  if (shown.SaveLong(chosen.fileName.string()) != 0) MsgBox(HeatSystemTextShown(kHsNoFileSaved), vbOKOnly);
}

// ---- Update and result tables ---------------------------------------------------------------

void HeatSystemDialog::FillBlock(const char* table, int block, Integer unit) {
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 4; ++c)
      Form().SetCaption({table, HeatSystemCell(block, r, c)},
                        Format(copy_->Energy(kHsRowPart[r], kHsColumnUse[c], kHsRowKind[r], unit), "0"));
}

// Calculates on the working copy, then fills the table of system 1 to 3. The order matters, as the
// cells read the energies the calculation leaves in copy_.
void HeatSystemDialog::Update_Click(Integer index) {
  if (index < 1 || index > 3) return;
  appState().CurrentOperation = kHsSystemPrefix + CStr(static_cast<Integer>(index + 1));
  Primärenergi* supply = copy_.get();
  D____M_A_I_N(Variant(Integer{0}), Variant(Integer{10}), false, supply, 1, 0);
  const char* table = kHsTables[index];
  // The one-unit table asks for unit 0, the same argument the grand totals use, while the other
  // tables show unit 1 in the first block.
  FillBlock(table, 0, index == 1 ? 0 : 1);
  if (index == 2) {
    FillBlock(table, 1, 2);
    for (int c = 0; c < 4; ++c)
      Form().SetCaption({table, kHsGrandTotalCells[c]}, Format(copy_->Energy(0, kHsColumnUse[c], 3, 0), "0"));
  }
  if (index == 3) SelSys3_Change();
}

// Shows or hides the rows for parts of the day in all three tables. Rows 2 and 5, whose part is 0,
// are left out and stay as they are. In block 1, row 3 means caption cell 43, cell 73 and the four
// value cells.
void HeatSystemDialog::DayAndNight_Click() {
  const bool shown = Form().Value("DayAndNight") == 1;
  for (Integer system = 1; system <= 3; ++system) {
    for (int block = 0; block < (system == 1 ? 1 : 2); ++block) {
      const int captionBase = 40 * block;
      const int unitBase = block == 0 ? 34 : 70;
      for (int row : {0, 1, 3, 4}) {
        Form().SetVisible({kHsTables[system], captionBase + row}, shown);
        Form().SetVisible({kHsTables[system], unitBase + row}, shown);
        for (int c = 0; c < 4; ++c) Form().SetVisible({kHsTables[system], HeatSystemCell(block, row, c)}, shown);
      }
    }
  }
}

// ---- Priorities -----------------------------------------------------------------------------

void HeatSystemDialog::SetBox(const char* name, int index, Integer value) {
  const ControlId id = index == kNoIndex ? ControlId(name) : ControlId(name, index);
  if (Form().Value(id) == value) return;
  Form().SetValue(id, value);
  if (std::string_view(name) == "PrioUse") PrioUse_Click(static_cast<Integer>(index));
  else if (std::string_view(name) == "SamePrimEnergi") SamePrimEnergi_Click();
}

namespace {
// Row `position - 1` of the full panel and `position + 2` of the simplified panel.
void HsNamePosition(FormAccess& f, Integer position, const char* name) {
  const std::string shown = HeatSystemTextShown(name);
  f.SetCaption({"PriorName", position - 1}, shown);
  f.SetCaption({"PriorName", position + 2}, shown);
}
}  // namespace

// Brings names and boxes in line with the three position fields, which must hold 1, 2 and 3 in
// some order. The need at position 1 is always produced, and one at position 3 can't be produced
// while the one at position 2 isn't.
void HeatSystemDialog::SetPrior() {
  FormAccess& f = Form();
  HsNamePosition(f, PriorRadHeatd, "Radiatorer");
  HsNamePosition(f, PriorVentHeatd, "Ventilation");
  HsNamePosition(f, PriorHeatWaterd, "Varmvatten");
  // Pointers are used because a SetBox call can run PrioUse_Click, which rewrites the produce
  // fields while the loop is under way; each step must read their present values.
  struct Need {
    Integer* position;
    Integer* produce;
    Integer* other1;  // checked for position 3 when this need stands at 2
    Integer* otherProduce1;
    Integer* other2;
    Integer* otherProduce2;
  };
  const Need needs[3] = {
      {&PriorRadHeatd, &ProduceRadHeatd, &PriorVentHeatd, &ProduceVentHeatd, &PriorHeatWaterd, &ProduceHeatWaterd},
      {&PriorVentHeatd, &ProduceVentHeatd, &PriorRadHeatd, &ProduceRadHeatd, &PriorHeatWaterd, &ProduceHeatWaterd},
      {&PriorHeatWaterd, &ProduceHeatWaterd, &PriorVentHeatd, &ProduceVentHeatd, &PriorRadHeatd, &ProduceRadHeatd},
  };
  for (const Need& need : needs) {
    switch (*need.position) {
      case 1: *need.produce = 1; break;
      case 2:
        SetBox("PrioUse", 1, *need.produce);
        SetBox("PrioUse", 4, *need.produce);
        if (*need.other1 == 3 && *need.produce == 0) {
          *need.otherProduce1 = 0;
          SetBox("PrioUse", 2, 0);
        }
        if (*need.other2 == 3 && *need.produce == 0) {
          *need.otherProduce2 = 0;
          SetBox("PrioUse", 2, 0);
        }
        break;
      case 3:
        SetBox("PrioUse", 2, *need.produce);
        SetBox("PrioUse", 5, *need.produce);
        break;
      default: break;
    }
  }
}

// Swaps two neighbouring priorities: buttons 0 and 2 exchange positions 1 and 2, the others
// positions 2 and 3. SetPrior then redraws the names and boxes.
void HeatSystemDialog::Chorc_Click(Integer index) {
  const bool first = index == 0 || index == 2;
  const Integer a = first ? 1 : 2;
  const Integer b = first ? 2 : 3;
  Integer& rad = PriorRadHeatd;
  Integer& vent = PriorVentHeatd;
  Integer& water = PriorHeatWaterd;
  // The six tests cover each way two of the three needs can hold positions a and b. They must stay
  // one else-if chain: with rad 1 and vent 2 this branch gives rad 2 and vent 1, which the third
  // test would match and swap straight back.
  if (vent == b && rad == a) { rad = b; vent = a; }
  else if (rad == a && water == b) { rad = b; water = a; }
  else if (vent == a && rad == b) { vent = b; rad = a; }
  else if (water == b && vent == a) { vent = b; water = a; }
  else if (rad == b && water == a) { water = b; rad = a; }
  else if (vent == b && water == a) { water = b; vent = a; }
  else {
    MsgBox(std::string("Error in System.Chorc_Click label ") + (first ? "1" : "2") + " (prior rad=" + CStr(rad) +
               " vent=" + CStr(vent) + " water=" + CStr(water) + ")",
           vbOKOnly);
  }
  SetPrior();
}

// Boxes 0 to 2 belong to the full panel and 3 to 5 to the simplified one, each for positions 1 to
// 3. Nested calls through SetBox may run the whole method again before this call goes on.
void HeatSystemDialog::PrioUse_Click(Integer index) {
  FormAccess& f = Form();
  const auto box = [&f](int k) { return f.Value({"PrioUse", k}) == 1; };
  const int i = index;
  if ((i == 0 || i == 3) && !box(i)) { SetBox("PrioUse", 1, 0); SetBox("PrioUse", 2, 0); }
  if ((i == 1 || i == 4) && !box(i)) SetBox("PrioUse", 2, 0);
  if ((i == 2 || i == 5) && box(i)) { SetBox("PrioUse", 1, 1); SetBox("PrioUse", 2, 1); }
  if ((i == 1 || i == 4) && box(i)) SetBox("PrioUse", 2, 1);
  // An unchecked box of the full panel also unchecks its twin, three places further on.
  for (int k = 0; k < 3; ++k)
    if (!box(k)) SetBox("PrioUse", k + 3, 0);
  // Everything is shown and enabled first, so the steps below need only take away what the present
  // choice rules out.
  for (int k = 0; k < 4; ++k) f.SetVisible({"Chorc", k}, true);
  for (int k = 0; k < 6; ++k) f.SetEnabled({"PrioUse", k}, true);
  if (!box(1)) f.SetEnabled({"PrioUse", 2}, false);
  for (int k = 0; k < 6; ++k) {
    priorStruck_[static_cast<std::size_t>(k)] = !box(k);
    if (links_.StrikePriorName) links_.StrikePriorName(k, !box(k));
  }
  switch (i) {
    case 0:
      if (!box(0)) {
        SetBox("PrioUse", 1, 0); SetBox("PrioUse", 2, 0);
        f.SetEnabled({"PrioUse", 1}, false); f.SetEnabled({"PrioUse", 2}, false);
        f.SetVisible({"Chorc", 0}, false); f.SetVisible({"Chorc", 1}, false);
      }
      break;
    case 1:
      SetBox("PrioUse", 0, 1); SetBox("PrioUse", 2, 0);
      f.SetEnabled({"PrioUse", 2}, false);
      f.SetVisible({"Chorc", 1}, false);
      break;
    case 2: SetBox("PrioUse", 0, 1); SetBox("PrioUse", 1, 1); break;
    case 3:
      SetBox("PrioUse", 4, 0); SetBox("PrioUse", 5, 0);
      f.SetEnabled({"PrioUse", 4}, false); f.SetEnabled({"PrioUse", 5}, false);
      f.SetVisible({"Chorc", 0}, false); f.SetVisible({"Chorc", 1}, false);
      break;
    case 4:
      SetBox("PrioUse", 3, 1); SetBox("PrioUse", 5, 0);
      f.SetEnabled({"PrioUse", 5}, false);
      break;
    case 5: SetBox("PrioUse", 3, 1); SetBox("PrioUse", 4, 1); break;
    default: break;
  }
  // Turns a position into a box number within the clicked panel. After a click on box 4, a need at
  // position 2 reads box 2 + 2 = 4; after a click on box 1 it reads box 2 - 1 = 1. This stands
  // last so that the outermost call, with all nested clicks settled, decides the stored values.
  const int offset = i <= 2 ? -1 : 2;
  ProduceRadHeatd = box(PriorRadHeatd + offset) ? 1 : 0;
  ProduceVentHeatd = box(PriorVentHeatd + offset) ? 1 : 0;
  ProduceHeatWaterd = box(PriorHeatWaterd + offset) ? 1 : 0;
}

}  // namespace qn7
