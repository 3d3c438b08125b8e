// The older sheet as a whole: its load, the inputs that refresh it, the settings panel and the
// store into the project's old-format record, the help panel, printing and the small handlers.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "common/app_state.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "dialogs/regulation/older_energy_sheet.h"
#include "dialogs/regulation/requirement_sheet.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "regulation/regulation_texts.h"
#include "results/output/result_output_links.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"

namespace qn7 {

// Helpers of this file only; the folder's windows share a unity build.
namespace form12 {

// Colours here are laid out as BBRCOLOR builds them, with red in the lowest byte, so 0x000000FF
// below is pure red and not blue.
constexpr std::int32_t kWhite = 0x00FFFFFF;
// A share the sheet does not take, as the regulation settings dialog marks its refused boxes.
constexpr std::int32_t kRefusedBoxColour = 0x000000FF;
// Only a full check counts where this is compared: the grey state 2 fails the test in SetMenuEs,
// whereas Checked() below accepts any nonzero value.
constexpr std::int32_t kCheckedBox = 1;

// Numbers of entries in the language table, looked up through T(); they are not control indexes.
constexpr Integer kLightingWordText = 7421;
constexpr Integer kAppliancesWordText = 7467;
constexpr Integer kPropertyElText = 7418;
constexpr Integer kUserElText = 7426;
constexpr Integer kPrintTitleText = 7450;
constexpr Integer kUnreadableSettingText = 9582;

// Where the title stands when the program's page frame is not installed, cm.
constexpr double kTitleLeftCm = 1.6;
// Used only when either of the two page frame hooks, PreparePrinter or PrintBlankett, is unset;
// the picture position below applies in both cases.
constexpr double kTitleTopCm = 2.0;
constexpr double kPictureLeftCm = 1.6;
constexpr double kPictureTopCm = 5.0;
// The version whose print carries the second picture.
constexpr int kSecondPictureVersion = 3;


// Line feed before carriage return, as the panel has always shown it.
constexpr char kZoneHelp2008[] =
    "Om byggnaden är belägen i Norrbottens län, Västerbottens län, Jämtlands län tillhör byggnaden klimatzon I "
    "\n\r"
    "Om byggnaden är belägen i Västernorrlands län, Gävleborgs län, Dalarnas län eller Värmlands län, tillhör "
    "byggnaden klimatzon II. "
    "\n\r"
    "Övriga län tillhör klimatzon III. ";

std::string T(Integer n) { return popt().Language().Strings(n); }

// The old-format record: BBRMemory(k) is element k + 1 of the project's record.
Single& Memory(int k) { return Bv().BBRMinne.at(k + 1); }
// The integer half of the record, indexed 0..2 with no shift, unlike Memory: 0 is the building
// type, 1 the zone option and 2 the flow option. Form_Load lets these override several of the
// choices it first sets from Memory.
Integer& MemoryInt(int k) { return Bv().BBR_Text.at(k); }

// Reads through NumValue, so a decimal comma and a decimal point give the same number; the result
// is narrowed to Single, the record's own type.
Single Typed(const FormAccess& f, const ControlId& box) { return CSng(NumValue(f.Text(box))); }

// Any nonzero value counts, which covers the -1 that CheckOption writes to an option as well as
// the 1 and 2 of a check box.
bool Checked(const FormAccess& f, const ControlId& id) { return f.Value(id) != 0; }

// The first checked option of the array among indexes 0..last; -1 when none is.
int CheckedOption(const FormAccess& f, const char* array, int last) {
  for (int i = 0; i <= last; ++i)
    if (Checked(f, ControlId(array, i))) return i;
  // StoreSettings relies on this -1 to leave a stored choice alone when no option is checked.
  return -1;
}

// An index outside 0..last is ignored and leaves the array as it stands, so stored values can be
// passed in without a range test first.
void CheckOption(FormAccess& f, const char* array, int index, int last) {
  if (index >= 0 && index <= last) f.SetValue(ControlId(array, index), -1);
}

// A check box's value from the record: 0, 1 or 2 (grey); anything else counts as checked.
double CheckValue(Single stored) {
  // For example, a stored -1 comes back as 1, and 2 stays 2.
  if (stored == 0.0f) return 0;
  return stored == 2.0f ? 2 : 1;
}

// An empty box or a number with a decimal comma or point; blanks count nowhere, as NumValue
// reads them.
bool IsPlainNumber(std::string_view typed) {
  // Blanks are dropped before the scan, so "1 200,5" is judged as "1200,5".
  std::string text;
  for (char c : typed)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') text += c;
  std::size_t i = 0;
  const std::size_t end = text.size();
  // A box holding nothing but blanks is empty by now as well and passes.
  if (end == 0) return true;
  if (text[i] == '+' || text[i] == '-') ++i;
  bool digits = false;
  bool separator = false;
  for (; i < end; ++i) {
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
      digits = true;
    } else if ((c == '.' || c == ',') && !separator) {
      // One separator is allowed in the whole number: "1.200,5" fails at its comma, because the
      // point has already used it up.
      separator = true;
    } else if ((c == 'E' || c == 'e') && digits) {
      // An exponent needs a digit before it and at least one after it, and must end the text:
      // "1,5E3" passes, while "1E" and "1E3x" do not.
      ++i;
      if (i < end && (text[i] == '+' || text[i] == '-')) ++i;
      bool exponent = false;
      for (; i < end && std::isdigit(static_cast<unsigned char>(text[i])) != 0; ++i) exponent = true;
      return exponent && i == end;
    } else {
      return false;
    }
  }
  // A lone sign or separator, such as "-" or ",", gets through the loop without a digit and is
  // refused here.
  return digits;
}

// A share box's caption; false when the number is no share (outside 0..100), which the box
// shows in red while the sheet goes on with the last share it took.
bool ShowShareText(FormAccess& f, const char* box, const char* label, Integer wordText, Single& share,
                   const std::string& userElText) {
  // The range test is negated as a whole so that a NaN, which fails both comparisons, is refused
  // too. On refusal neither the share nor the caption is touched, so both keep describing the last
  // accepted value.
  const Single typed = Typed(f, box);
  if (!(typed >= 0.0f && typed <= 100.0f)) {
    f.SetBackColor(box, kRefusedBoxColour);
    return false;
  }
  f.SetBackColor(box, kWhite);
  share = typed;
  // The two sentence openings for a share that goes wholly one way. At 0 the first is completed
  // with the user electricity text and the second with the property text; at 100 they swap.
  const std::string a = T(7452) + T(wordText) + T(7453);
  const std::string b = T(7454) + T(wordText) + T(7453);
  std::string caption;
  if (share == 0.0f) {
    caption = a + LCase(T(kUserElText)) + b + LCase(T(kPropertyElText));
  } else if (share == 100.0f) {
    caption = a + LCase(T(kPropertyElText)) + b + LCase(T(kUserElText));
  } else {
    // A divided share names both parts: with 30 typed, the caption gives 30 for property
    // electricity and 100 - 30 = 70 for the user's. The first figure is the box's own text, so it
    // appears exactly as typed.
    caption = f.Text(box) + T(7455) + T(wordText) + T(7453) + LCase(T(kPropertyElText)) + ". " + T(7456) +
              CStr(static_cast<Single>(100.0f - share)) + T(7457) + LCase(userElText);
  }
  f.SetCaption(label, caption);
  return true;
}

// Everything the project file keeps of the sheet's settings.
struct StoredRecord {
  // The bounds 1..15 cover Memory(0) to Memory(14). The members are values, so Now() takes a
  // snapshot that later writes through Memory() do not alter; change detection depends on that.
  FixedArray<Single, 1, 15> memory;
  FixedArray<Integer, 0, 2> memoryInt;
  static StoredRecord Now() { return {Bv().BBRMinne, Bv().BBR_Text}; }
  bool operator==(const StoredRecord& other) const {
    // Values are compared exactly, without tolerance: a share going from 30 to 30.1 counts as a
    // change of the project.
    for (Long k = 1; k <= 15; ++k)
      if (memory.at(k) != other.memory.at(k)) return false;
    for (Long k = 0; k <= 2; ++k)
      if (memoryInt.at(k) != other.memoryInt.at(k)) return false;
    return true;
  }
};

}  // namespace form12

// One shared set of hooks, created at the first call and handed out by reference, so that what the
// program installs here is what the handlers find. A hook may be empty; test it before calling it.
OlderSheetLinks& olderSheetLinks() {
  static OlderSheetLinks links;
  return links;
}

// ---- Window ------------------------------------------------------------------------------------

void BBRText12_Sheet::SetTextRaising(FormAccess& f, const char* box, const std::string& text,
                                     void (BBRText12_Sheet::*changed)(FormAccess&)) {
  // Stands in for a text box's change event: the handler runs after the new text is in place, and
  // not at all when the text is the same. Code that needs the handler's effect regardless has to
  // call it itself, as Form_Load does for the shares.
  if (f.Text(box) == text) return;
  f.SetText(box, text);
  (this->*changed)(f);
}

// Fills the window from the record. The order matters: later steps overrule earlier ones, and the
// texts and flows that handlers read must be set before those handlers run.
void BBRText12_Sheet::Form_Load(FormAccess& f) {
  // Emptied first so that loading the same window again does not list the types twice; the version
  // list below is treated likewise.
  f.Clear("BuildType_Combo");
  for (const char* type : kOlderSheetBuildTypes) f.AddItem("BuildType_Combo", RegulationText(type));

  // BBR 24 follows the zone of the project's standard climate site.
  const Integer siteNr = projectInput().SVEBY16;
  // A site number beyond the table is no standard site either: the stored zone stands.
  if (form12::Memory(4) == 6.0f && siteNr > 0 && siteNr <= MyClimate().D().NrOfSite) {
    // Options count opposite to zones: zone 1 is option 3 and zone 4 is option 0. Both halves of
    // the record get the option, since the label below reads Memory(5) and the zone functions read
    // MemoryInt(1).
    const Integer option = CInt(4.0 - static_cast<double>(MyClimate().D().BBR(siteNr)));
    form12::MemoryInt(1) = option;
    form12::Memory(5) = option;
  }
  if (form12::Memory(4) == 5.0f || form12::Memory(4) == 6.0f) {
    f.SetVisible("ZonD", true);
    f.SetBackColor("ZonD", BBRCOLOR(CInt(static_cast<double>(form12::Memory(5)))));
    // Turns the option back into the zone number: option 3 is shown as "1".
    f.SetCaption("ZonD", CStr(static_cast<Single>(4.0f - form12::Memory(5))));
  } else {
    f.SetVisible("ZonD", false);
  }
  // ok_Click leaves BuildType in Memory(2); it is copied to MemoryInt(0) here because the later
  // steps of this load take the type from there.
  BuildType = CInt(static_cast<double>(form12::Memory(2)));
  form12::MemoryInt(0) = BuildType;

  FormLayout& look = LayoutOf(f);
  look.SetLeft("Settings", 0);
  look.SetTop("Settings", 0);
  Fyll(f, "BostadInfo");
  Fyll(f, "Lokalinfo");
  look.SetTop("Settings", 360);
  look.SetLeft("Settings", 120);
  look.SetWidth("", kOlderSheetWidth);

  f.Clear("Site");
  // Entries are added in version order, so a list index is the version number itself. Memory(4)
  // and the version tests throughout the sheet depend on that.
  for (int v = 0; v < kOlderSheetVersions; ++v) f.AddItem("Site", ShownOlderSheetVersion(v));
  if (popt().Site > 1) f.SetEnabled("Site", false);

  // Translating the controls (TranslateForm) is the window's: it runs it on the controls it built,
  // as the windows of the other result sheets do.

  look.SetLeft(ControlId("BBRTEXTLOKALER", 0), 600);
  look.SetTop(ControlId("BBRTEXTLOKALER", 0), 960);
  look.SetLeft(ControlId("BBRTEXTLOKALER", 1), 600);
  look.SetTop(ControlId("BBRTEXTLOKALER", 1), 960);
  look.SetLeft("Helpruta", 360);
  look.SetTop("Helpruta", 1360);

  // Has to be set before the share captions are built below, since they insert this text.
  UserElText = form12::T(form12::kUserElText);
  SetTextRaising(f, "LightPartFVal", CStr(form12::Memory(0)), &BBRText12_Sheet::LightPartFVal_Change);
  SetTextRaising(f, "AuxPartFVal", CStr(form12::Memory(1)), &BBRText12_Sheet::AuxPartFVal_Change);
  // The shares count even when the boxes already showed them.
  ShowLightPartText(f);
  ShowAuxPartText(f);

  // Only 0 and 1 have an option button; a higher building type is held in BuildType alone.
  if (form12::Memory(2) < 2.0f)
    form12::CheckOption(f, "BuildingTypes", CInt(static_cast<double>(form12::Memory(2))), 1);

  SetTextRaising(f, "InstallPower", CStr(form12::Memory(3)), &BBRText12_Sheet::InstallPower_Change);
  const Integer storedZone = CInt(static_cast<double>(form12::Memory(5)));
  form12::CheckOption(f, "ZonSel", storedZone, 3);
  Zon = storedZone;

  const int versions = f.ListCount("Site");
  const Single stored = form12::Memory(4);
  int version = -1;
  // The range is tested before the conversion and again after it, because CInt rounds: with seven
  // entries a stored 6.6 passes the first test, becomes 7 and is caught by the second. The
  // fallback is the last entry but one, here index 5; a list with fewer than two entries gets no
  // selection from it.
  if (stored > -1.0f && stored < static_cast<Single>(versions)) version = CInt(static_cast<double>(stored));
  if (version < 0 || version >= versions) version = versions > 1 ? versions - 2 : -1;
  if (version >= 0) {
    f.SetListIndex("Site", version);
    Site_Click(f);
  }

  form12::CheckOption(f, "FlowSel", CInt(static_cast<double>(form12::Memory(6))), 3);
  f.SetValue("ElectricHeat", form12::CheckValue(form12::Memory(7)));
  f.SetValue("BBRhelp", form12::CheckValue(form12::Memory(8)));
  // The click handler runs only if setting the box really changed its value, in the same way as
  // SetTextRaising treats texts.
  const double primenergy = f.Value("Primenergy");
  f.SetValue("Primenergy", form12::CheckValue(form12::Memory(9)));
  if (f.Value("Primenergy") != primenergy) Primenergy_Click(f);
  SetTextRaising(f, "q", CStr(form12::Memory(10)), &BBRText12_Sheet::q_Change);
  SetTextRaising(f, "AvFlow", CStr(form12::Memory(11)), &BBRText12_Sheet::AvFlow_Change);
  // Element 9 holds the user's own flow. SetAvFlowFromChoice reads it when option 3 is checked, so
  // it must be filled before that call further down.
  runTables().BBRMeanFlows.at(9) = form12::Memory(11);
  SetTextRaising(f, "MyCool", CStr(form12::Memory(12)), &BBRText12_Sheet::MyCool_Change);

  if (form12::Memory(4) >= 5.0f) {
    BuildType = form12::MemoryInt(0);
  } else {
    // Versions below 5 know two building types, and their options 0 and 1 stand for BuildType 4
    // and 2. Any other stored number leaves BuildType as it was read at the top.
    if (form12::MemoryInt(0) == 0) BuildType = 4;
    if (form12::MemoryInt(0) == 1) BuildType = 2;
    form12::CheckOption(f, "BuildingTypes", form12::MemoryInt(0), 1);
  }

  ClimateTables& climate = climateTables();
  // Version 0 has its own climate zone division and versions 1 to 6 share another. The two number
  // their zones differently, hence the separate conversions.
  if (form12::Memory(4) == 0.0f) {
    form12::CheckOption(f, "ZonSel", ZI2006(climate.Kv_ZoneBBR2006), 3);
  } else if (form12::Memory(4) >= 1.0f && form12::Memory(4) <= 6.0f) {
    form12::CheckOption(f, "ZonSel", ZI2008(climate.Kv_ZoneBBR2008), 3);
  } else {
    // A record whose version lies below 0 or above 6 is moved to version 6 and treated as such
    // from here on.
    form12::Memory(4) = 6;
    form12::MemoryInt(1) = 6;
    form12::CheckOption(f, "ZonSel", ZI2008(climate.Kv_ZoneBBR2008), 3);
  }

  // Comes after the choice made from Memory(6) and so overrules it; a number outside 0..3 leaves
  // the earlier choice standing.
  form12::CheckOption(f, "FlowSel", form12::MemoryInt(2), 3);
  f.SetVisible("ElectricHeat", true);

  // Needs the flow option checked just above and element 9 of the mean flows; run sooner, it would
  // fill the flow box for the wrong source.
  SetAvFlowFromChoice(f);
  BuildingTypeAuto(f);

  const Single v = form12::Memory(4);
  f.SetVisible("ViewInfo", v == 2.0f || v == 3.0f || v == 4.0f);
  f.SetVisible("ViewInfo_BBR", true);
  // Decides which panel ViewInfo_Click opens: 1 gives BostadInfo, 0 gives Lokalinfo.
  ViewInfoMarker = form12::Checked(f, ControlId("BuildingTypes", 1)) ? 1 : 0;

  // ZonIndex was set by ZI2006 or ZI2008 above, provided they arrived at an index within 0..3;
  // otherwise it still has its earlier value.
  ZonSel_MouseUp(f, ZonIndex);
  UpdateCommands(f);
}

// Despite its name the argument is the option index, as Form_Load passes Memory(5): zone 1 arrives
// as 3 and gets the blue. Any number outside 0..3 gives white.
std::int32_t BBRText12_Sheet::BBRCOLOR(Integer zone) {
  const auto rgb = [](int r, int g, int b) { return static_cast<std::int32_t>(r + g * 256 + b * 65536); };
  switch (zone) {
    case 0:
      return rgb(255, 255, 65);
    case 1:
      return rgb(255, 65, 65);
    case 2:
      return rgb(65, 197, 125);
    case 3:
      return rgb(65, 149, 209);
    default:
      return rgb(255, 255, 255);
  }
}

// Only an index that names a zone option becomes ZonIndex: the zone label and the zone handler
// address the option by it.
Integer BBRText12_Sheet::ZI2006(Integer zone) {
  // Begins with the stored option, which stands unless the climate names zone 1 or 2.
  // OK_Settings_Click writes the reverse mapping, so a change to one calls for the same change in
  // the other.
  Integer option = form12::MemoryInt(1);
  if (zone == 1) option = 1;
  if (zone == 2) option = 0;
  if (option >= 0 && option <= 3) ZonIndex = option;
  return option;
}

Integer BBRText12_Sheet::ZI2008(Integer zone) {
  // Zones 1, 2 and 3 become options 2, 1 and 0, and zone 4 shares option 0 with zone 3. A zone of
  // 0 lets the stored option through, which is how option 3 survives: OK_Settings_Click writes 0
  // for it.
  Integer option = form12::MemoryInt(1);
  if (zone == 1) option = 2;
  if (zone == 2) option = 1;
  if (zone == 3 || zone == 4) option = 0;
  if (option >= 0 && option <= 3) ZonIndex = option;
  return option;
}

// The result is ignored on purpose of the design below it: a refused number leaves LightPartShare
// as it was, and the red box is the only sign the user gets.
void BBRText12_Sheet::ShowLightPartText(FormAccess& f) {
  form12::ShowShareText(f, "LightPartFVal", "LightPartSelLa", form12::kLightingWordText, LightPartShare, UserElText);
}

void BBRText12_Sheet::ShowAuxPartText(FormAccess& f) {
  form12::ShowShareText(f, "AuxPartFVal", "AuxPartSelLa", form12::kAppliancesWordText, AuxPartShare, UserElText);
}

// Options 0 to 2 take a mean flow from the run, at elements 0, 3 and 6, and lock the box; option 3
// takes the user's own flow from element 9 and opens it for typing. With no option checked nothing
// changes.
void BBRText12_Sheet::SetAvFlowFromChoice(FormAccess& f) {
  static constexpr int kMeanFlow[3] = {0, 3, 6};
  static constexpr const char* kSource[3] = {"enligt data från qn7 ", "enligt data från qn7 för ",
                                             "enligt data från qn7 "};
  const int choice = form12::CheckedOption(f, "FlowSel", 3);
  if (choice < 0) return;
  // Source and state first: the change of the flow box refreshes the premises column with them.
  if (choice < 3) {
    AvFlowText = Format(runTables().BBRMeanFlows.at(kMeanFlow[choice]), "0.00");
    FlowSourceText = RegulationText(kSource[choice]) + f.Caption(ControlId("FlowSel", choice));
    f.SetEnabled("AvFlow", false);
  } else {
    // The user's own flow is shown with the digits it has, whereas the run's flows are rounded to
    // two decimals.
    AvFlowText = CStr(runTables().BBRMeanFlows.at(9));
    FlowSourceText = f.Caption(ControlId("FlowSel", 3));
    f.SetEnabled("AvFlow", true);
  }
  SetTextRaising(f, "AvFlow", AvFlowText, &BBRText12_Sheet::AvFlow_Change);
}

// These inputs have no text of their own to update, so a change goes straight to the refresh of
// the whole sheet.
void BBRText12_Sheet::Atemp_Change(FormAccess& f) { BuildingTypeAuto(f); }
void BBRText12_Sheet::InstallPower_Change(FormAccess& f) { BuildingTypeAuto(f); }
void BBRText12_Sheet::MyCool_Change(FormAccess& f) { BuildingTypeAuto(f); }
void BBRText12_Sheet::Edi_Click(FormAccess& f, int) { BuildingTypeAuto(f); }
void BBRText12_Sheet::BBRhelp_MouseUp(FormAccess& f) { BuildingTypeAuto(f); }

// The share must be taken before the refresh: the energy figures are computed from LightPartShare
// and not from the box.
void BBRText12_Sheet::LightPartFVal_Change(FormAccess& f) {
  ShowLightPartText(f);
  BuildingTypeAuto(f);
}

void BBRText12_Sheet::AuxPartFVal_Change(FormAccess& f) {
  ShowAuxPartText(f);
  BuildingTypeAuto(f);
}

// The flow box has to show the new choice before the sheet is refreshed.
void BBRText12_Sheet::FlowSel_MouseUp(FormAccess& f, int) {
  SetAvFlowFromChoice(f);
  BuildingTypeAuto(f);
}

void BBRText12_Sheet::AvFlow_Change(FormAccess& f) { SetFormForLokal(f); }
void BBRText12_Sheet::Primenergy_Click(FormAccess& f) { PrintEne(f); }
void BBRText12_Sheet::BostadInfoCommand_Click(FormAccess& f) { f.SetVisible("BostadInfo", false); }
void BBRText12_Sheet::LokalinfoCommand_Click(FormAccess& f) { f.SetVisible("Lokalinfo", false); }

// Returns true when a box was refused, after one message about the first unreadable box; the rest
// are not looked at. The share boxes are not in the table because they mark a bad number in red
// themselves.
bool BBRText12_Sheet::RefuseUnreadableSettings(FormAccess& f) {
  struct Box {
    const char* box;
    ControlId label;
  };
  const Box boxes[] = {{"InstallPower", ControlId("Qminl", 0)},
                       {"q", ControlId("Qminl", 3)},
                       {"AvFlow", ControlId("FlowSelCHLabel")},
                       {"MyCool", ControlId("Qminl", 2)}};
  for (const Box& b : boxes) {
    const std::string text = f.Text(b.box);
    if (form12::IsPlainNumber(text)) continue;
    // The message names the box by its visible label, and by its control name if the form lacks
    // that label.
    const std::string name = f.HasControl(b.label) ? f.Caption(b.label) : std::string(b.box);
    MsgBox(form12::T(form12::kUnreadableSettingText) + " " + name + " (\"" + text + "\")", vbOKOnly + vbExclamation);
    return true;
  }
  return false;
}

// Returns whether the record changed. False also covers a refusal, in which case the settings
// panel stays open and nothing has been stored.
bool BBRText12_Sheet::OK_Settings_Click(FormAccess& f) {
  if (RefuseUnreadableSettings(f)) return false;
  const int version = f.ListIndex("Site");
  if (version < 0 || version > 6) MsgBox(RegulationText("icke vald enhet!"), vbOKOnly);
  // The climate's zone of the version's division follows the option this OK stores; the option
  // stored before it would win over the user's choice at the next opening.
  ClimateTables& climate = climateTables();
  const int checkedZone = form12::CheckedOption(f, "ZonSel", 3);
  // With no zone option checked, the stored one is used, so the climate's zone still agrees with
  // the record.
  const Single zone = checkedZone >= 0 ? static_cast<Single>(checkedZone) : form12::Memory(5);
  // The reverse of ZI2006 and ZI2008. In the second division option 1 is written as zone 2, which
  // ZI2008 turns back into option 1; an option without a zone of its own is written as 0, which
  // lets the stored option decide.
  if (version == 0) climate.Kv_ZoneBBR2006 = zone == 0.0f ? 2 : zone == 1.0f ? 1 : 0;
  if (version >= 1 && version <= 6) climate.Kv_ZoneBBR2008 = zone == 0.0f ? 3 : zone == 1.0f ? 2 : zone == 2.0f ? 1 : 0;

  f.SetVisible("ViewInfo", version >= 2 && version <= 5);
  ViewInfoMarker = form12::Checked(f, ControlId("BuildingTypes", 1)) ? 1 : 0;
  f.SetVisible("Settings", false);

  const bool changed = StoreSettings(f);
  if (changed) MarkProjectChanged();
  BuildingType_(f, BuildType);
  return changed;
}

// The boxes are tested here although StoreSettings does so too, because its false can mean either
// refused or unchanged, and a refused sheet must stay open.
bool BBRText12_Sheet::ok_Click(FormAccess& f) {
  if (RefuseUnreadableSettings(f)) return false;
  const form12::StoredRecord before = form12::StoredRecord::Now();
  StoreSettings(f);
  form12::Memory(2) = BuildType;
  // Compared only after Memory(2) has its final value. StoreSettings puts the option there first:
  // with BuildType 4 and option 0 it goes from 4 to 0 and back to 4, which its own result would
  // report as a change.
  const bool changed = !(form12::StoredRecord::Now() == before);
  if (changed) MarkProjectChanged();
  // Called last, with the result already in a local, so the sheet is not used again once it has
  // been closed.
  if (const auto& close = olderSheetLinks().CloseSheet) close();
  return changed;
}

// Writes the controls into the record and returns whether that altered it; marking the project as
// changed is left to the callers.
bool BBRText12_Sheet::StoreSettings(FormAccess& f) {
  if (RefuseUnreadableSettings(f)) return false;
  const form12::StoredRecord before = form12::StoredRecord::Now();

  // A share outside 0..100 was never taken; the record keeps the last one that was.
  ShowLightPartText(f);
  ShowAuxPartText(f);
  // Takes the accepted share and not the box's text: if 30 was accepted and 130 typed afterwards,
  // 30 is stored.
  form12::Memory(0) = LightPartShare;
  form12::Memory(1) = AuxPartShare;

  const int type = form12::CheckedOption(f, "BuildingTypes", 1);
  const int zone = form12::CheckedOption(f, "ZonSel", 3);
  const int flow = form12::CheckedOption(f, "FlowSel", 3);
  // An array with nothing checked gives -1 and keeps its stored choice.
  if (type >= 0) form12::Memory(2) = static_cast<Single>(type);
  if (zone >= 0) form12::Memory(5) = static_cast<Single>(zone);
  if (flow >= 0) form12::Memory(6) = static_cast<Single>(flow);

  // Read as every box of the sheet is read, with a decimal comma or point alike: the system's own
  // conversion would take "0,5" for 5 where the decimal sign is a point.
  form12::Memory(3) = form12::Typed(f, "InstallPower");
  form12::Memory(10) = form12::Typed(f, "q");
  form12::Memory(11) = form12::Typed(f, "AvFlow");
  form12::Memory(12) = form12::Typed(f, "MyCool");
  form12::Memory(4) = static_cast<Single>(f.ListIndex("Site"));
  form12::Memory(7) = static_cast<Single>(f.Value("ElectricHeat"));
  form12::Memory(8) = static_cast<Single>(f.Value("BBRhelp"));
  form12::Memory(9) = static_cast<Single>(f.Value("Primenergy"));

  const Single version = form12::Memory(4);
  // The integer record accepts only the zone options a version's division has: 0..1 for version 0,
  // 0..2 for versions 1 to 4 and 0..3 from version 5. From version 5 the type comes from
  // BuildType, since two option buttons cannot express it.
  if (version < 1.0f) {
    if (type >= 0) form12::MemoryInt(0) = static_cast<Integer>(type);
    const int z = form12::CheckedOption(f, "ZonSel", 1);
    if (z >= 0) form12::MemoryInt(1) = static_cast<Integer>(z);
  } else if (version >= 5.0f) {
    form12::MemoryInt(0) = BuildType;
    if (zone >= 0) form12::MemoryInt(1) = static_cast<Integer>(zone);
  } else {
    if (type >= 0) form12::MemoryInt(0) = static_cast<Integer>(type);
    const int z = form12::CheckedOption(f, "ZonSel", 2);
    if (z >= 0) form12::MemoryInt(1) = static_cast<Integer>(z);
  }

  runTables().BBRMeanFlows.at(9) = form12::Typed(f, "AvFlow");
  if (flow >= 0) form12::MemoryInt(2) = static_cast<Integer>(flow);
  return !(form12::StoredRecord::Now() == before);
}

// ---- Help and printing -------------------------------------------------------------------------

void BBRText12_Sheet::SetMenuEs(FormAccess& f, bool show) {
  for (const ControlId& id : {ControlId("ok"), ControlId("CmdPrint"), ControlId("LightPartSelCH"),
                              ControlId("AuxPartSelCH"), ControlId("BBRhelpCH"), ControlId("BuildingTypesCH"),
                              ControlId("ZonSelCH"), ControlId("FlowSelCH", 0), ControlId("FlowSelCH", 1)})
    f.SetVisible(id, show);
  const bool requirement = f.Value("BBRhelp") == form12::kCheckedBox;
  // The two labels stay on the print when a requirement is shown, while the buttons listed above
  // go. NoBBr depends on the requirement alone, not on whether a print is under way.
  f.SetVisible("BuildingTypesLa", requirement || show);
  f.SetVisible("ZonSelLa", requirement || show);
  f.SetVisible("NoBBr", !requirement);
}

void BBRText12_Sheet::Help_Click(FormAccess& f, int index) {
  if (const auto& timer = olderSheetLinks().SetHelpTimer) timer(true);
  // Topic 3 has no fixed text, as its zone help depends on the version; its 0 is a placeholder
  // that the branch below keeps from being looked up.
  static constexpr Integer kTopicText[7] = {7443, 7444, 7445, 0, 7447, 7448, 7449};
  if (index < 0 || index > 6) return;
  if (index == 3) {
    const int version = f.ListIndex("Site");
    if (version == 0) f.SetCaption("TextInHelp", form12::T(7446));
    if (version == 1) f.SetCaption("TextInHelp", RegulationText(form12::kZoneHelp2008));
  } else {
    f.SetCaption("TextInHelp", form12::T(kTopicText[index]));
  }
  // Topic 4 opens one of two panels according to the building type option; the other topics use
  // the common help panel.
  if (index == 4) {
    const bool premises = form12::Checked(f, ControlId("BuildingTypes", 0));
    f.SetVisible(ControlId("BBRTEXTLOKALER", premises ? 0 : 1), true);
  } else {
    f.SetVisible("Helpruta", true);
  }
}

// Indexes 3 and 4 switch between the two building type panels, and 0 to 2 close all help.
void BBRText12_Sheet::HelpOk_Click(FormAccess& f, int index) {
  // Stopping the timer also restarts its ten seconds for the next help.
  if (const auto& timer = olderSheetLinks().SetHelpTimer) timer(false);
  switch (index) {
    case 3:
      f.SetVisible(ControlId("BBRTEXTLOKALER", 0), true);
      f.SetVisible(ControlId("BBRTEXTLOKALER", 1), false);
      break;
    case 4:
      f.SetVisible(ControlId("BBRTEXTLOKALER", 0), false);
      f.SetVisible(ControlId("BBRTEXTLOKALER", 1), true);
      break;
    case 0:
    case 1:
    case 2:
      f.SetVisible("Helpruta", false);
      f.SetVisible(ControlId("BBRTEXTLOKALER", 0), false);
      f.SetVisible(ControlId("BBRTEXTLOKALER", 1), false);
      break;
    default:
      break;
  }
}

// Acts as a press of the close button; since HelpOk_Click also stops the timer, it does not go on
// firing.
void BBRText12_Sheet::HelpTimer_Timer(FormAccess& f) { HelpOk_Click(f, 0); }

// The PrintPicture hook must be installed, as it is called here without a test; both callers check
// it first.
void BBRText12_Sheet::PrintSheetPage(FormAccess& f, bool withSecondPicture) {
  const auto& printPicture = olderSheetLinks().PrintPicture;
  const ResultOutputLinks& output = resultOutputLinks();
  Printer& printer = CurrentPrinter();
  // The frame needs both hooks, because the page is prepared by one and drawn by the other. With
  // just one installed, the plain title is printed instead.
  if (output.PreparePrinter && output.PrintBlankett) {
    output.PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor);
    output.PrintBlankett(form12::T(form12::kPrintTitleText), 1, "", 0);
  } else {
    printer.SetScaleMode(scale_mode::Centimetres);
    printer.SetCurrentX(form12::kTitleLeftCm);
    printer.SetCurrentY(form12::kTitleTopCm);
    printer.Print(form12::T(form12::kPrintTitleText));
  }
  printPicture(f, "PicBox", form12::kPictureLeftCm, form12::kPictureTopCm);
  if (withSecondPicture) {
    // The note prints where it stands on the sheet, scaled as the sheet is to the printable area:
    // at the page's left edge it lay over the table's rows.
    const FormLayout& look = LayoutOf(f);
    // Layout positions are in twips, 1440 to the inch, so dividing by this, about 567, gives
    // centimetres.
    constexpr double kCm = 1440 / 2.54;
    const PrinterProp& area = popt().prints();
    const double width = look.Width("PicBox") / kCm, height = look.Height("PicBox") / kCm;
    const double roomX = area.Max_X - form12::kPictureLeftCm, roomY = area.Max_Y - form12::kPictureTopCm;
    // The scale never exceeds 1, and the tighter direction decides. With a sheet 20 cm wide and
    // Max_X at 19, the room is 17.4 cm and the scale 0.87; a note 10 cm in from the left then
    // prints at 1.6 + 8.7 = 10.3 cm.
    double fit = 1;
    // A room of zero or less is passed over, and a sheet of zero width cannot get past the second
    // test, so there is no division by zero.
    if (roomX > 0 && roomX < width) fit = std::min(fit, roomX / width);
    if (roomY > 0 && roomY < height) fit = std::min(fit, roomY / height);
    printPicture(f, "HideSweden", form12::kPictureLeftCm + fit * look.Left("HideSweden") / kCm,
                 form12::kPictureTopCm + fit * look.Top("HideSweden") / kCm);
  }
  printer.EndDoc();
}

void BBRText12_Sheet::CmdPrint_Click(FormAccess& f) {
  // The command buttons lie on the printed picture.
  SetMenuEs(f, false);
  // The buttons are already hidden, so an exception from the dialog or the printer has to bring
  // them back before it travels on.
  try {
    const OlderSheetLinks& links = olderSheetLinks();
    if (appState().DebugFlag) {
      // Must be set before the timer starts: Timer1_Timer clears it, and the wait below ends on
      // that. This branch prints nothing, and without both hooks it does not wait either.
      PrintBusy = true;
      if (links.SetPrintTimer && links.WaitUntil) {
        links.SetPrintTimer(true);
        links.WaitUntil([this] { return !PrintBusy; });
      }
      PrintBusy = false;
    } else if (links.PrintPicture) {
      f.SetVisible("ShowSetting", false);
      // A cancelled dialog skips the printing but still reaches the lines that show the buttons
      // again.
      if (!ShowPrinter(PrintDialogRequest{}).cancelled) {
        f.SetVisible("HideSweden", false);
        PrintSheetPage(f, f.ListIndex("Site") == form12::kSecondPictureVersion);
      }
    }
  } catch (...) {
    PrintBusy = false;
    f.SetVisible("ShowSetting", true);
    SetMenuEs(f, true);
    throw;
  }
  f.SetVisible("ShowSetting", true);
  SetMenuEs(f, true);
}

// Prints at once, without the printer dialog, without hiding the command buttons and without the
// second picture.
void BBRText12_Sheet::Print_Click(FormAccess& f) {
  if (olderSheetLinks().PrintPicture) PrintSheetPage(f, false);
}

// ---- Small handlers ----------------------------------------------------------------------------

void BBRText12_Sheet::ViewInfo_Click(FormAccess& f) {
  // The panel is raised before it is shown, so it does not appear behind other controls.
  FormLayout& look = LayoutOf(f);
  if (ViewInfoMarker == 1) {
    look.BringToFront("BostadInfo");
    f.SetVisible("BostadInfo", true);
  }
  if (ViewInfoMarker == 0) {
    look.BringToFront("Lokalinfo");
    f.SetVisible("Lokalinfo", true);
  }
}

void BBRText12_Sheet::ViewInfo_BBR_Click(FormAccess&) { BBRText25_ViewInfo_BBR_Click(); }

void BBRText12_Sheet::ShowSetting_Click(FormAccess& f) { f.SetVisible("Settings", true); }

// Stopping the timer makes it fire once per print, and clearing PrintBusy releases the wait in
// CmdPrint_Click.
void BBRText12_Sheet::Timer1_Timer(FormAccess&) {
  if (const auto& timer = olderSheetLinks().SetPrintTimer) timer(false);
  PrintBusy = false;
}

// Stretches a panel over the whole inner area of the form as it is at the time of the call; a
// later resize is not followed.
void BBRText12_Sheet::Fyll(FormAccess& f, const char* panel) {
  FormLayout& look = LayoutOf(f);
  look.SetTop(panel, 0);
  look.SetLeft(panel, 0);
  look.SetWidth(panel, look.ScaleWidth());
  look.SetHeight(panel, look.ScaleHeight());
}

// Both print buttons depend on the PrintPicture hook. It is read at the moment of the call, so a
// hook installed after Form_Load takes effect on them only when this runs again.
void BBRText12_Sheet::UpdateCommands(FormAccess& f) {
  const bool printing = static_cast<bool>(olderSheetLinks().PrintPicture);
  ShowSheetCommand(f, "CmdPrint", printing);
  ShowSheetCommand(f, "Print", printing);
}

}  // namespace qn7
