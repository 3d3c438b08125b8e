/*
 * Describes the constant-air-volume dialog as a table of controls and holds the small helpers that
 * its other parts share. CavControls builds the table once through MakeCavControls, which goes
 * column by column, then adds the panels that lie over the dialog and last the controls of the
 * advanced panel. CavShownAtDesign then tells for one row of the table whether it starts visible.
 * Apart from the layout, VCavCopies holds the project's working values, which CavCopies fetches
 * and Clone duplicates, and three converters turn stored numbers into box texts and check box
 * states.
 */
#include "dialogs/hvac/v_cav_fields.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "dialogs/hvac/v_cav_advanced.h"
#include "model/loads/shema_grupp.h"
#include "model/project.h"
#include "runtime/convert.h"

namespace qn7 {

// Constructor and destructor are defined here, after the include of shema_grupp.h, because
// destroying the owned ShemaGrupp needs the complete type.
VCavCopies::VCavCopies() = default;
VCavCopies::~VCavCopies() = default;

// Copies member by member, since the owned schedule group rules out a plain copy. A member added
// to VCavCopies has to be added here too, or the clone keeps its default value.
std::unique_ptr<VCavCopies> VCavCopies::Clone() const {
  auto copy = std::make_unique<VCavCopies>();
  copy->Bv_FlowValueText = Bv_FlowValueText;
  copy->Bv_FlowUnitSort = Bv_FlowUnitSort;
  copy->Pvts_BrytPunkt = Pvts_BrytPunkt;
  copy->MaxCoolShown = MaxCoolShown;
  copy->Bv_SFP_DayI = Bv_SFP_DayI;
  copy->Bv_SFP_DayV = Bv_SFP_DayV;
  copy->Ps_VentDialogName = Ps_VentDialogName;
  // A missing schedule group stays missing in the clone. Otherwise the clone gets a group of its
  // own, so that edits to one do not reach the other.
  if (ProjectShemas) {
    copy->ProjectShemas = std::make_unique<ShemaGrupp>();
    // The object called is the source and the argument the target; swapping them would overwrite
    // the group being cloned with an empty one.
    ProjectShemas->tilldela_NyShemagrupp(*copy->ProjectShemas);
  }
  return copy;
}

// Looked up at each call, so the caller gets the copies of the project that is current at that
// moment.
VCavCopies& CavCopies() { return CurrentProject().cavCopies.get(); }

namespace {

// The usual row height, the widths of a flow row's text box and unit list, and the side of the
// square help buttons.
constexpr int kCavRow = 285, kCavBox = 795, kCavList = 1095, kCavHelp = 255;

// A row of a flow frame: typed text, its unit list, the internal value with its caption.
void CavFlowRow(std::vector<VCavControl>& out, const char* frame, int frameIndex, const char* text, const char* list,
                const char* value, int index, int top) {
  // The three parts share one index and keep a gap of 45: the text ends at 60 + 795 = 855, the
  // list runs from 900 to 1995, and the value from 2040 to 2640. A frame that holds such a row
  // must be wider than 2640.
  out.push_back({text, index, "TextBox", "", frame, frameIndex, 60, top, kCavBox, kCavRow});
  out.push_back({list, index, "ComboBox", "", frame, frameIndex, 900, top, kCavList, kCavRow});
  out.push_back({value, index, "TextBox", "", frame, frameIndex, 2040, top, 600, kCavRow});
}

std::vector<VCavControl> MakeCavControls() {
  // A row gives name, index, kind, caption, container with its index, then left, top, width and
  // height. Index -1 marks a control without an index, and an empty container name puts it
  // directly on the dialog. Places are relative to the container, and a container's row stands
  // before the rows inside it.
  std::vector<VCavControl> c;
  // Only spares the vector from growing in steps; a longer table still works.
  c.reserve(220);
  // Left column: supply-air temperatures, heat recovery, fan, options, cooling.
  c.push_back({"sysnamn", -1, "Label", "", "", -1, 75, 60, 4050, 330});
  // The frames of this column are 660 high with 30 between them: this one ends at 780 + 660 = 1440
  // and Explain(4) starts at 1470. The index of an Explain frame says nothing of its place on the
  // screen.
  c.push_back({"Explain", 1, "PictureBox", "", "", -1, 75, 780, 3990, 660});
  // The rows: an outdoor limit over its supply temperature. Without cooling or temperature
  // control the first label of each row gives the constant supply temperature in words.
  c.push_back({"airtemptext", 0, "Label", "När utetemp är högre än", "Explain", 1, 60, 60, 3600, 255});
  // The indices of invalue do not follow the screen either: this frame holds 4 over 1 and the next
  // one 2 over 3. Boxes are addressed by name and index, so renumbering them here would make other
  // code read the wrong value.
  c.push_back({"invalue", 4, "TextBox", "", "Explain", 1, 2520, 30, 600, kCavRow});
  c.push_back({"airtemptext", 5, "Label", "[°C]", "Explain", 1, 3180, 60, 480, 255});
  c.push_back({"hlp", 4, "CommandButton", "?", "Explain", 1, 3690, 45, kCavHelp, kCavHelp});
  c.push_back({"airtemptext", 2, "Label", "Tilluftstemp", "Explain", 1, 60, 360, 2400, 255});
  c.push_back({"invalue", 1, "TextBox", "", "Explain", 1, 2520, 330, 600, kCavRow});
  c.push_back({"Label", 1, "Label", "[°C]", "Explain", 1, 3180, 360, 480, 255});
  c.push_back({"Explain", 4, "PictureBox", "", "", -1, 75, 1470, 3990, 660});
  c.push_back({"airtemptext", 1, "Label", "När utetemp är lägre än", "Explain", 4, 60, 60, 2400, 255});
  c.push_back({"invalue", 2, "TextBox", "", "Explain", 4, 2520, 30, 600, kCavRow});
  c.push_back({"airtemptext", 6, "Label", "[°C]", "Explain", 4, 3180, 60, 480, 255});
  c.push_back({"hlp", 2, "CommandButton", "?", "Explain", 4, 3690, 45, kCavHelp, kCavHelp});
  c.push_back({"airtemptext", 3, "Label", "Tilluftstemp", "Explain", 4, 60, 360, 3600, 255});
  c.push_back({"invalue", 3, "TextBox", "", "Explain", 4, 2520, 330, 600, kCavRow});
  c.push_back({"airtemptext", 7, "Label", "[°C]", "Explain", 4, 3180, 360, 480, 255});
  c.push_back({"hlp", 3, "CommandButton", "?", "Explain", 4, 3690, 345, kCavHelp, kCavHelp});
  // The width of 1855 is fitted to the help button: 75 + 1855 = 1930, just before the button at
  // 1935.
  c.push_back({"DiffrentInAirTemp", 0, "CheckBox", "Behovstyrd temperatur", "", -1, 75, 2160, 1855, 255});
  c.push_back({"hlp", 40, "CommandButton", "?", "", -1, 1935, 2160, kCavHelp, kCavHelp});
  c.push_back({"DiffrentInAirTemp", 1, "CheckBox", "Kyl ej tilluft", "", -1, 2280, 2160, 1500, 255});
  c.push_back({"hlp", 0, "CommandButton", "?", "", -1, 3810, 2160, kCavHelp, kCavHelp});
  // Takes exactly the place of Explain(4), so only one of the two can be seen at a time.
  // Explain(4) shows at design and this one starts hidden; moving one means moving both.
  c.push_back({"DiffrentInAirTempFr", -1, "PictureBox", "", "", -1, 75, 1470, 3990, 660});
  c.push_back({"Label", 0, "Label", "Högsta temperatur", "DiffrentInAirTempFr", -1, 60, 60, 2400, 255});
  c.push_back({"invalue", 0, "TextBox", "", "DiffrentInAirTempFr", -1, 2520, 30, 600, kCavRow});
  c.push_back({"Label", 6, "Label", "Lägsta temperatur", "DiffrentInAirTempFr", -1, 60, 360, 2400, 255});
  c.push_back({"invalue", 6, "TextBox", "", "DiffrentInAirTempFr", -1, 2520, 330, 600, kCavRow});
  // Starts hidden, unlike the other two boxes of this frame, and lies right below the button ssh
  // in the same column.
  c.push_back({"invalue", 7, "TextBox", "", "DiffrentInAirTempFr", -1, 3180, 330, 720, kCavRow});
  c.push_back({"ssh", -1, "CommandButton", "visa", "DiffrentInAirTempFr", -1, 3180, 30, 720, kCavRow});
  c.push_back({"Explain", 5, "PictureBox", "", "", -1, 75, 2460, 3990, 660});
  c.push_back({"Label", 5, "Label", "Verkningsgrad värmeåtervinning [%]", "Explain", 5, 60, 60, 3000, 255});
  c.push_back({"invalue", 5, "TextBox", "", "Explain", 5, 3120, 30, 600, kCavRow});
  c.push_back({"AdvancedVVX", -1, "CheckBox", "advanced", "Explain", 5, 60, 360, 1500, 255});
  c.push_back({"AdvancedVVX_Set", -1, "CommandButton", "set", "Explain", 5, 1620, 330, 720, kCavRow});
  c.push_back({"hlp", 5, "CommandButton", "?", "Explain", 5, 3660, 360, kCavHelp, kCavHelp});
  c.push_back({"Explain", 11, "PictureBox", "", "", -1, 75, 3150, 3990, 660});
  c.push_back({"Label", 11, "Label", "Specifik Fläkteleffekt SFP [kW/(m³/s)]", "Explain", 11, 60, 60, 3000, 255});
  c.push_back({"fantal", -1, "TextBox", "", "Explain", 11, 3120, 30, 600, kCavRow});
  c.push_back({"SFPAdvanced", -1, "CheckBox", "Detaljerat", "Explain", 11, 60, 330, 1200, kCavRow});
  c.push_back({"SFPAdvancedCom", -1, "CommandButton", "Spec.", "Explain", 11, 1320, 330, 720, kCavRow});
  c.push_back({"SFP_set", -1, "CommandButton", "SFP", "Explain", 11, 2100, 330, 720, kCavRow});
  c.push_back({"hlp", 15, "CommandButton", "?", "Explain", 11, 3660, 360, kCavHelp, kCavHelp});
  c.push_back({"FreqContr", -1, "CheckBox", "Varvtalsstyrning fläkt", "", -1, 75, 3840, 2280, 255});
  c.push_back({"hlp", 16, "CommandButton", "?", "", -1, 2400, 3840, kCavHelp, kCavHelp});
  c.push_back({"CoolReGen", -1, "CheckBox", "Kylåtervinning", "", -1, 2700, 3840, 1500, 255});
  // CoolReGen reaches 2700 + 1500 = 4200, the edge of the middle column, which leaves no room
  // beside it. Its help button therefore lies one row lower, from 3885 to 4140, which keeps 60
  // free before that edge.
  c.push_back({"hlp", 14, "CommandButton", "?", "", -1, 4200 - kCavHelp - 60, 4140, kCavHelp, kCavHelp});
  c.push_back({"STemp", -1, "CheckBox", "Temperaturstyrning", "", -1, 75, 4140, 2280, 255});
  c.push_back({"TwoFS", -1, "CheckBox", "Två hastighets fläkt", "", -1, 75, 4440, 2100, 255});
  c.push_back({"hlp", 12, "CommandButton", "?", "", -1, 2190, 4440, kCavHelp, kCavHelp});
  c.push_back({"FFnatt", -1, "CheckBox", "Endast minflöde nattid", "", -1, 75, 4740, 3000, 255});
  c.push_back({"hlp", 21, "CommandButton", "?", "", -1, 3120, 4740, kCavHelp, kCavHelp});
  c.push_back({"nightfan", 0, "CheckBox", "NattDrift", "", -1, 75, 5040, 1800, 255});
  c.push_back({"hlp", 17, "CommandButton", "?", "", -1, 1935, 5040, kCavHelp, kCavHelp});
  c.push_back({"nightfan", 1, "CheckBox", "Inget flöde dagtid", "", -1, 75, 5340, 2400, 255});
  c.push_back({"SpecialInair", -1, "CheckBox", "Speciell tilluft", "", -1, 75, 5640, 2400, 255});
  // A button is 285 high and a check box 255, so the button starts 15 higher than its row, at 5625
  // against 5640, to be centred on it. The other set buttons below follow the same rule.
  c.push_back({"SpecialInairSet", -1, "CommandButton", "set", "", -1, 2520, 5625, 720, kCavRow});
  c.push_back({"outdtcaf", -1, "CheckBox", "Utetemperaturstyrt flöde", "", -1, 75, 5940, 2400, 255});
  c.push_back({"outdtcafSET", -1, "CommandButton", "set", "", -1, 2520, 5925, 720, kCavRow});
  c.push_back({"hlp", 42, "CommandButton", "?", "", -1, 3300, 5940, kCavHelp, kCavHelp});
  c.push_back({"indtcaf", -1, "CheckBox", "Innetemperaturstyrt flöde", "", -1, 75, 6240, 2400, 255});
  c.push_back({"indtcafSET", -1, "CommandButton", "set", "", -1, 2520, 6225, 720, kCavRow});
  // Holds the cooling choices in four rows 300 apart and ends at 6540 + 1305 = 7845, leaving 60
  // before the button at 7905.
  c.push_back({"Explain", 0, "PictureBox", "", "", -1, 75, 6540, 3990, 1305});
  c.push_back({"AC", -1, "CheckBox", "MaskinKyla", "Explain", 0, 60, 60, 1350, 255});
  c.push_back({"hlp", 11, "CommandButton", "?", "Explain", 0, 1440, 60, kCavHelp, kCavHelp});
  c.push_back({"Kylfaktorlabel", -1, "Label", "Årskylfaktor", "Explain", 0, 1740, 60, 1110, 255});
  c.push_back({"kylfaktor", -1, "TextBox", "", "Explain", 0, 2880, 30, 480, kCavRow});
  c.push_back({"arssort", -1, "Label", "[-]", "Explain", 0, 3390, 60, 285, 255});
  c.push_back({"hlp", 19, "CommandButton", "?", "Explain", 0, 3690, 45, kCavHelp, kCavHelp});
  c.push_back({"hlp", 18, "CommandButton", "?", "Explain", 0, 3660, 360, kCavHelp, kCavHelp});
  c.push_back({"kylmaskin", 0, "OptionButton", "Kylmaskin", "Explain", 0, 60, 360, 1500, 255});
  c.push_back({"kylmaskin", 1, "OptionButton", "Fjärrkyla", "Explain", 0, 1620, 360, 1500, 255});
  c.push_back({"noacnight", -1, "CheckBox", "Kylmaskin går ej på natten", "Explain", 0, 60, 660, 3000, 255});
  c.push_back({"NoVp", -1, "CheckBox", "Ej värmepump", "Explain", 0, 60, 960, 3000, 255});
  c.push_back({"maxcoolmp", -1, "TextBox", "", "Explain", 0, 3240, 930, 600, kCavRow});
  c.push_back({"extrem_knapp", -1, "CommandButton", "Obalanserat flöde över värmeåtervinning", "", -1, 75, 7905, 3990,
               330});

  // Middle column: the supply-air diagram, flows and the calculated flow.
  // The supply-air diagram's labels; its segments are drawn.
  c.push_back({"pic", -1, "PictureBox", "", "", -1, 4200, 0, 4890, 1605});
  // Places of the seven diagram labels: entries 0 to 2 are for T_g and entries 3 to 6 for T_n. The
  // order is by index and not from left to right, as T_g(2) at 2040 lies between T_g(0) at 1200
  // and T_g(1) at 2775.
  const int picLabel[7][2] = {{1200, 120}, {2775, 120}, {2040, 120}, {120, 135}, {150, 780}, {3450, 840}, {150, 450}};
  for (int i = 0; i <= 2; ++i)
    c.push_back({"T_g", i, "Label", "", "pic", -1, picLabel[i][0], picLabel[i][1], 1215, 255});
  // T_n starts at entry 3 of the table, so T_n(1) takes entry 4, which is 150 across and 780 down.
  for (int i = 0; i <= 3; ++i)
    c.push_back({"T_n", i, "Label", "", "pic", -1, picLabel[3 + i][0], picLabel[3 + i][1], 1215, 255});
  c.push_back({"Explain", 7, "PictureBox", "", "", -1, 4200, 2340, 3600, 930});
  c.push_back({"Label", 7, "Label", "Fullflöde  [l/s m²]", "Explain", 7, 60, 30, 3400, 255});
  // The names given here are the ones CavFlowDiagramFrom reads: it takes the internal value in
  // invalueMaxFlow and not the typed text in MaxFlowExc.
  CavFlowRow(c, "Explain", 7, "MaxFlowExc", "SelSortMaxFlow", "invalueMaxFlow", -1, 300);
  c.push_back({"Auto_flow", -1, "CheckBox", "Qn7 väljer flöde", "Explain", 7, 60, 630, 2400, 255});
  c.push_back({"hlp", 29, "CommandButton", "?", "Explain", 7, 3300, 630, kCavHelp, kCavHelp});
  c.push_back({"Explain", 6, "PictureBox", "", "", -1, 4200, 3300, 3600, 630});
  c.push_back({"lowflowtext", -1, "Label", "Flöde på lågfart", "Explain", 6, 60, 30, 3400, 255});
  CavFlowRow(c, "Explain", 6, "MinFlowExc", "SelSortMinFlow", "invalueMinFlow", -1, 300);
  // In the break point's place: the flow options that show the warning hide the break point.
  c.push_back({"FelM", 0, "Label", "Flödet får ej vara större än fullfartsflöde", "", -1, 4200, 3960, 3600, 255});
  // The break point frame. CavFFnattClick hides it when FFnatt is checked and shows it again when
  // FFnatt is cleared while TwoFS is on.
  c.push_back({"Explain", 8, "PictureBox", "", "", -1, 4200, 3960, 3600, 630});
  c.push_back({"Label", 9, "Label", "Brytpunkt för flödesändring °C (ute)", "Explain", 8, 60, 30, 3400, 255});
  c.push_back({"invalue", 8, "TextBox", "", "Explain", 8, 60, 300, 795, kCavRow});
  c.push_back({"SelSort", 8, "ComboBox", "", "Explain", 8, 900, 300, kCavList, kCavRow});
  c.push_back({"Explain", 9, "PictureBox", "", "", -1, 4200, 4620, 3600, 630});
  c.push_back({"Hygtext", 0, "Label", "HygienVentilation Dagtid", "Explain", 9, 60, 30, 3400, 255});
  // Index 0 here and index 1 in STVENT use the same three names, so code that handles a hygiene
  // row must carry the index along.
  CavFlowRow(c, "Explain", 9, "HygDayExc", "SelSortHygDay", "invalueHygDay", 0, 300);
  c.push_back({"Explain", 10, "PictureBox", "", "", -1, 4200, 5280, 3600, 630});
  c.push_back({"Hygtext", 1, "Label", "HygienVentilation Nattid", "Explain", 10, 60, 30, 3000, 255});
  CavFlowRow(c, "Explain", 10, "HygNightExc", "SelSortHygNight", "invalueHygNight", 0, 300);
  c.push_back({"hlp", 35, "CommandButton", "?", "Explain", 10, 3300, 30, kCavHelp, kCavHelp});
  // The check box lies outside the frame it shows and hides.
  c.push_back({"HygienExist", -1, "CheckBox", "Stödventilation (t.ex toalett,bad kök)", "", -1, 4320, 5940, 3480, 255});
  c.push_back({"STVENT", -1, "Frame", "Stödventilation", "", -1, 4200, 6225, 3600, 1365});
  // Three strips of 360 with 15 between them, at 240, 615 and 990. The last ends at 1350, just
  // inside the frame's height of 1365, so a fourth strip needs a taller frame.
  c.push_back({"Explain", 14, "PictureBox", "", "STVENT", -1, 60, 240, 3480, 360});
  CavFlowRow(c, "Explain", 14, "HygDayExc", "SelSortHygDay", "invalueHygDay", 1, 30);
  c.push_back({"Explain", 15, "PictureBox", "", "STVENT", -1, 60, 615, 3480, 360});
  CavFlowRow(c, "Explain", 15, "HygNightExc", "SelSortHygNight", "invalueHygNight", 1, 30);
  c.push_back({"Explain", 16, "PictureBox", "", "STVENT", -1, 60, 990, 3480, 360});
  c.push_back({"Label", 16, "Label", "SFP [kW/(m³/s)]", "Explain", 16, 60, 60, 1800, 255});
  c.push_back({"Fantal2", -1, "TextBox", "", "Explain", 16, 2040, 30, 600, kCavRow});
  c.push_back({"Picture3", -1, "PictureBox", "", "", -1, 4200, 7620, 3600, 630});
  c.push_back({"selflowfrcap", 0, "Label", "Beräknat nödvändigt luftflöde ", "Picture3", -1, 60, 30, 3400, 255});
  // The indices run against the screen: Flödes_Visning(1) is on the left, before the unit list,
  // and Flödes_Visning(0) on the right, under selflowfrcap(1).
  c.push_back({"Flödes_Visning", 1, "Label", "", "Picture3", -1, 60, 330, 900, 255});
  c.push_back({"CalcSort", -1, "ComboBox", "", "Picture3", -1, 1020, 300, kCavList, kCavRow});
  c.push_back({"Flödes_Visning", 0, "Label", "", "Picture3", -1, 2160, 330, 1380, 255});
  c.push_back({"selflowfrcap", 1, "Label", "", "Picture3", -1, 2160, 30, 1380, 255});
  // Lies over the upper right part of Explain(9) without being inside it; both end at 7800. It
  // starts hidden, and hiding or showing the frame does not by itself change this button's own
  // visibility.
  c.push_back({"CalcHygFlow", -1, "CommandButton", "Beräkna hyg.flöde", "", -1, 6000, 4620, 1800, kCavRow});

  // Right column: the flow diagram, cooling options, the schedule, leakage and the chain view.
  c.push_back({"FanPic", -1, "PictureBox", "", "", -1, 7950, 60, 3690, 2250});
  // Has the same rectangle as FanPic, so the two can stand in for each other. Both start hidden,
  // and a change of place or size has to be made to both.
  c.push_back({"nightfanhide", -1, "PictureBox", "", "", -1, 7950, 60, 3690, 2250});
  // The right column also keeps 30 between its parts: 2340 + 405 + 30 = 2775 for Explain(3), then
  // 3210 for Explain(12) and 3645 for Detalx. Making one strip taller moves everything below it.
  c.push_back({"Explain", 2, "PictureBox", "", "", -1, 7950, 2340, 3690, 405});
  c.push_back({"ANK", -1, "CheckBox", "Aktiv Natt Kyla", "Explain", 2, 60, 60, 1800, 255});
  c.push_back({"AktivNattkylaParameter", -1, "CommandButton", "Styrparametrar", "Explain", 2, 1920, 45, 1440, kCavRow});
  c.push_back({"Explain", 3, "PictureBox", "", "", -1, 7950, 2775, 3690, 405});
  c.push_back({"FreeCooling", -1, "CheckBox", "Frikyla", "Explain", 3, 60, 60, 1200, 255});
  c.push_back({"FreeCoolingLabel", -1, "Label", "Temperatur", "Explain", 3, 1320, 60, 900, 255});
  c.push_back({"CTTD", -1, "TextBox", "", "Explain", 3, 2280, 45, 600, kCavRow});
  c.push_back({"ankl", 1, "Label", "[°C]", "Explain", 3, 2940, 60, 360, 255});
  c.push_back({"hlp", 20, "CommandButton", "?", "Explain", 3, 3360, 60, kCavHelp, kCavHelp});
  c.push_back({"Explain", 12, "PictureBox", "", "", -1, 7950, 3210, 3690, 405});
  c.push_back({"BegrCoolMsk", -1, "CheckBox", "Begränsa kyleffekten", "Explain", 12, 60, 60, 2160, 255});
  c.push_back({"MaxCoolM", -1, "TextBox", "", "Explain", 12, 2280, 45, 600, kCavRow});
  c.push_back({"Label", 15, "Label", "[kW]", "Explain", 12, 2940, 60, 600, 255});
  c.push_back({"Detalx", -1, "Frame", "Fläktens drifttider", "", -1, 7950, 3645, 3690, 705});
  c.push_back({"EditSh", -1, "CommandButton", "Ändra", "Detalx", -1, 60, 270, 1140, kCavRow});
  c.push_back({"DelSh", -1, "CommandButton", "Ta bort", "Detalx", -1, 1260, 270, 1080, kCavRow});
  // The two mflow boxes, NamnSh and Shedule start hidden, which leaves the two buttons as the
  // visible content of the frame at design.
  c.push_back({"mflow", 0, "TextBox", "", "Detalx", -1, 2400, 270, 600, kCavRow});
  c.push_back({"mflow", 1, "TextBox", "", "Detalx", -1, 3030, 270, 600, kCavRow});
  // At top 0 this box and Shedule lie on the line of the frame's own caption.
  c.push_back({"NamnSh", -1, "TextBox", "", "Detalx", -1, 2400, 0, 1230, 255});
  c.push_back({"Shedule", -1, "PictureBox", "", "Detalx", -1, 60, 0, 2280, 255});
  // Shares its rectangle with Detalx and with Warning(1) further down. This one and Warning(1)
  // start hidden, so the schedule frame is what shows at first.
  c.push_back({"HideSchema", -1, "PictureBox", "", "", -1, 7950, 3645, 3690, 705});
  // The leakage rates, each with its flow per m2 of floor, over the diagram of the rate against
  // the outdoor temperature.
  c.push_back({"Frame1", -1, "Frame", "Luftomsättningar i byggnad", "", -1, 7950, 4380, 3690, 3120});
  c.push_back({"leakingtext", -1, "Label",
               "Luftomsättning i byggnad då temp ute är samma som temp inne. [oms/tim]", "Frame1", -1, 60, 225, 3570,
               450});
  // The text above is two lines high and ends at 225 + 450 = 675, so the box follows at 690. The
  // second rate repeats the pattern: 1005 + 450 = 1455, with its box at 1470. CavDrawLeaking reads
  // both boxes by these names.
  c.push_back({"leaking", -1, "TextBox", "", "Frame1", -1, 60, 690, 600, kCavRow});
  c.push_back({"leakingexpl", -1, "Label", "", "Frame1", -1, 720, 720, 2910, 225});
  c.push_back({"leakfakttext", -1, "Label",
               "Luftomsättning i byggnad då temp ute är 20 grader kallare ute än inne. [oms/tim]", "Frame1", -1, 60,
               1005, 3570, 450});
  c.push_back({"leakfakt", -1, "TextBox", "", "Frame1", -1, 60, 1470, 600, kCavRow});
  c.push_back({"leakfaktexpl", -1, "Label", "", "Frame1", -1, 720, 1500, 2910, 225});
  c.push_back({"LeakingPicture", -1, "PictureBox", "", "Frame1", -1, 60, 1800, 3570, 1245});
  // Lies over the first rate's text and box inside Frame1, and starts hidden so that they can be
  // seen.
  c.push_back({"Details6", -1, "PictureBox", "", "Frame1", -1, 60, 240, 3570, 705});
  // Two rows of three boxes: index 4 is in column 1 of row 1, which gives left 60 + 960 = 1020 and
  // top 30 + 330 = 360.
  for (int i = 0; i <= 5; ++i)
    c.push_back({"Bvt_DetailsT", i, "TextBox", "", "Details6", -1, 60 + (i % 3) * 960, 30 + (i / 3) * 330, 900, kCavRow});
  c.push_back({"Warning", 1, "Label", "", "", -1, 7950, 3645, 3690, 705});
  c.push_back({"OBSExaust", -1, "Label", "OBS! SFP för frånluftsfläkten", "", -1, 7950, 7530, 3690, 255});
  // The air-chain temperatures of the last run at one outdoor temperature; beside FtempT room
  // for its step buttons.
  c.push_back({"SeFrame", -1, "Frame", "Se temp", "", -1, 7950, 5715, 3690, 1995});
  // The frame around these controls reaches from 5715 to 7710 and so overlaps the lower part of
  // Frame1, which ends at 7500. It starts hidden for that reason.
  c.push_back({"Label", 22, "Label", "Utetemp", "SeFrame", -1, 60, 240, 660, 255});
  c.push_back({"FtempT", -1, "TextBox", "0", "SeFrame", -1, 720, 210, 540, kCavRow});
  // The indices are 0 and 1, while CavChainTemperatures counts day as 1 and night as 2.
  c.push_back({"DayS", 0, "OptionButton", "Dag", "SeFrame", -1, 1860, 225, 870, 255});
  c.push_back({"DayS", 1, "OptionButton", "Natt", "SeFrame", -1, 2760, 225, 870, 255});
  // The second row of ChTemp has these fixed texts. The first row, indices 0 to 3, starts with
  // dashes and takes the four shares of the fans' temperature rise.
  const char* fixedChTemp[4] = {"Temperatur", "Värme", "Kyla", "dT"};
  for (int i = 0; i <= 7; ++i)
    c.push_back({"ChTemp", i, "Label", i < 4 ? "-" : fixedChTemp[i - 4], "SeFrame", -1, 60 + (i % 4) * 900,
                 480 + (i / 4) * 240, 870, 255});
  for (int i = 0; i <= 13; ++i)
    c.push_back({"Intemp", i, "Label", "-", "SeFrame", -1, 60 + (i % 7) * 510, 960 + (i / 7) * 240, 510, 255});
  // The chain texts cover indices 0 to 6, one full line. Index 7 wraps to the next line at top
  // 1680 and has no text among them.
  for (int i = 0; i <= 7; ++i)
    c.push_back({"Uttemp", i, "Label", "-", "SeFrame", -1, 60 + (i % 7) * 510, 1440 + (i / 7) * 240, 510, 255});
  c.push_back({"ViewTempPart", -1, "TextBox", "", "SeFrame", -1, 3000, 1320, 600, kCavRow});
  c.push_back({"ok", -1, "CommandButton", "OK", "", -1, 9180, 7800, 1140, 375});
  c.push_back({"Cancel", 0, "CommandButton", "Avbryt", "", -1, 10440, 7800, 1140, 375});

  // Panels over the dialog, hidden until their buttons open them.
  c.push_back({"AdvancedPic", -1, "PictureBox", "", "", -1, 100, 480, kCavWidth - 200, kCavHeight - 580});
  // Its container AdvancedPic takes its size from the dialog: starting at 100 and 480, it keeps
  // 100 free at the right and at the bottom whatever kCavWidth and kCavHeight are. Warning(1), by
  // contrast, lies directly on the dialog.
  c.push_back({"Warning", 0, "Label", "", "AdvancedPic", -1, 120, 120, 5000, 705});
  c.push_back({"SJALVDRAG", -1, "PictureBox", "", "", -1, 120, 480, 3900, 2250});
  c.push_back({"Label", 19, "Label", "Självdrag: luftomsättningen följer byggnadens täthet och temperaturskillnaden.",
               "SJALVDRAG", -1, 60, 60, 3780, 1000});
  // The detailed SFP panel: the SFP at the full and the hygienic flows, Val1 and Val2 of the fan
  // power curve, the curve (the picture FanPower, made by the window) and the SFP at part flows.
  c.push_back({"SFPSpec", -1, "PictureBox", "", "", -1, 0, 0, 7920, 7080});
  // The label indices run on through the panel: 0 is the title, 1 to 3 the flow rows, 4 to 7 the
  // curve and 8 to 11 the part flows. The units count separately, 0 to 7, so a label and the unit
  // on its row have different indices.
  c.push_back({"SFPSpecLabel", 0, "Label", "Specifik Fläkteleffekt ( SFP )", "SFPSpec", -1, 60, 60, 7800, 255});
  const char* specRows[3] = {"SFP vid max/normflöde (xxx m3/h)", "SFP vid hygienflöde dagtid (0.5 m³/s)",
                             "SFP vid hygienflöde nattid (0.5 m³/s)"};
  // Rows at 420, 780 and 1140. Labels and units lie 30 lower than the box so that their text lines
  // up with what is typed. The box for the last row is SFP_FlowData_M(2), but its label is
  // SFPSpecLabel(3).
  for (int i = 0; i <= 2; ++i) {
    const int top = 420 + i * 360;
    c.push_back({"SFPSpecLabel", i + 1, "Label", specRows[i], "SFPSpec", -1, 60, top + 30, 3420, 255});
    c.push_back({"SFP_FlowData_M", i, "TextBox", "", "SFPSpec", -1, 3540, top, 720, kCavRow});
    c.push_back({"SFPSpecUnit", i, "Label", "[kW/(m³/s)]", "SFPSpec", -1, 4320, top + 30, 1020, 255});
    // The first row has no check box, so SFP_FlowData_MCH exists for 1 and 2 only and a loop over
    // the rows has to leave out 0.
    if (i >= 1)
      c.push_back({"SFP_FlowData_MCH", i, "CheckBox", "värde enligt nedan ekvation", "SFPSpec", -1, 5400, top + 15,
                   2460, 255});
  }
  c.push_back({"SFPSpecLabel", 4, "Label", "Lägsta eleffekt för fläkt vid drift (Val1)", "SFPSpec", -1, 60, 1530, 3420,
               255});
  c.push_back({"SFP_ZeroFlow_M", -1, "TextBox", "", "SFPSpec", -1, 3540, 1500, 720, kCavRow});
  c.push_back({"SFPSpecUnit", 3, "Label", "[ 0 - 1 ]", "SFPSpec", -1, 4320, 1530, 1020, 255});
  c.push_back({"SFPSpecLabel", 5, "Label", "Förändringsvärde av eleffekt (Val2)", "SFPSpec", -1, 60, 1890, 3420, 255});
  // The order is that of CavExponentForOption, and the numbers in the captions are the exponents
  // it writes: option 2 gives 2.5. A change in one place needs the same change in the other.
  const char* curveKinds[4] = {"eget värde", "Ej Varvtalsstyrning fläkt (2)", "Varvtalsstyrning fläkt (2.5)",
                               "System utan förluster (3.0)"};
  // Option 0 is narrower because the exponent box stands on its row: 3540 + 1500 = 5040, and the
  // box starts at 5100. The other options have the row to themselves.
  for (int i = 0; i <= 3; ++i)
    c.push_back({"SFP_ExponentType_M", i, "OptionButton", curveKinds[i], "SFPSpec", -1, 3540, 1890 + i * 285,
                 i == 0 ? 1500 : 3960, 255});
  c.push_back({"SFP_Exponent_M", -1, "TextBox", "", "SFPSpec", -1, 5100, 1860, 720, kCavRow});
  c.push_back({"SFPSpecLabel", 6, "Label", "Aktuell eleffekt = Val1 * maxflöde  + ( 1- Val1 )  * Luftflöde      ",
               "SFPSpec", -1, 60, 3150, 4440, 255});
  // Placed 120 higher than the formula and just right of its end at 4500, so that Val2 reads as
  // the exponent of the flow.
  c.push_back({"SFPSpecLabel", 7, "Label", "Val2", "SFPSpec", -1, 4560, 3030, 600, 255});
  const char* partFlows[4] = {"SFP vid 50% flöde", "SFP vid 25% flöde", "SFP vid 10% flöde", "SFP vid noll flöde"};
  // Row 2 is at 3480 + 720 = 4200 and joins SFPSpecLabel(10), SFPSpechelp_M(2) and SFPSpecUnit(6);
  // the three index offsets must stay in step.
  for (int i = 0; i <= 3; ++i) {
    const int top = 3480 + i * 360;
    c.push_back({"SFPSpecLabel", 8 + i, "Label", partFlows[i], "SFPSpec", -1, 4980, top, 1440, 255});
    c.push_back({"SFPSpechelp_M", i, "Label", "", "SFPSpec", -1, 6480, top, 480, 255});
    c.push_back({"SFPSpecUnit", 4 + i, "Label", "[kW/(m³/s)]", "SFPSpec", -1, 6990, top, 870, 255});
  }
  c.push_back({"SpecFanOk", -1, "CommandButton", "Ok", "SFPSpec", -1, 5400, 6600, 1020, kCavRow});
  c.push_back({"SpecFanCancel", -1, "CommandButton", "Cancel", "SFPSpec", -1, 6540, 6600, 1080, kCavRow});
  // One panel edits the three curves of four values: the special inlet-air temperature and the
  // outdoor- and indoor-temperature-controlled flows. Boxes 3 and 2 are the upper and lower
  // levels, boxes 0 and 1 the lower and upper outdoor temperatures of the linear part.
  c.push_back({"SpecialInairPanel", -1, "PictureBox", "", "", -1, 0, 0, kCavWidth, kCavHeight});
  // This label, both axis names and the two SpecialInairLabel texts are empty here, because they
  // depend on which of the three curves the panel is opened for.
  c.push_back({"InfoText", -1, "Label", "", "SpecialInairPanel", -1, 360, 120, 2760, 255});
  c.push_back({"MoreFlowWinter", -1, "CheckBox", "Högre flöde vintertid", "SpecialInairPanel", -1, 3240, 120, 3000, 255});
  c.push_back({"SpecialInairOK", 2, "CommandButton", "&OK", "SpecialInairPanel", -1, 8880, 120, 1140, 375});
  c.push_back({"Yax", -1, "Label", "", "SpecialInairPanel", -1, 2520, 480, 1500, 255});
  // Indexed like the boxes: 0 and 1 lie side by side under the curve at 3120 and 6000, while 2 and
  // 3 are stacked at its left, the upper level at 1080 above the lower one at 2280.
  const int valuePlace[4][2] = {{3120, 3120}, {6000, 3120}, {1680, 2280}, {1680, 1080}};
  for (int i = 0; i <= 3; ++i)
    c.push_back({"SpecialInairValue", i, "TextBox", "", "SpecialInairPanel", -1, valuePlace[i][0], valuePlace[i][1],
                 900, kCavRow});
  c.push_back({"SpecialInairLabel", 1, "Label", "", "SpecialInairPanel", -1, 60, 1500, 1590, 705});
  c.push_back({"SpecialInairLabel", 0, "Label", "", "SpecialInairPanel", -1, 3120, 3480, 3600, 255});
  c.push_back({"Xax", -1, "Label", "", "SpecialInairPanel", -1, 7320, 3120, 1500, 255});
  c.push_back({"TempRef_Check", -1, "CheckBox", "Använd denna temperatur som referens för klimathållningssystemet",
               "SpecialInairPanel", -1, 3120, 3840, 6600, 255});
  c.push_back({"Label11", -1, "Label", "", "SpecialInairPanel", -1, 1080, 4320, 7215, 3615});
  AppendCavAdvancedControls(c);
  return c;
}

}  // namespace

bool CavShownAtDesign(const VCavControl& control) {
  // Tests whether there is an answer, not what the answer is: a false from the advanced panel is
  // returned as it is, and only a control outside that panel goes on to the list below.
  if (const std::optional<bool> advanced = CavAdvancedShownAtDesign(control)) return *advanced;
  static const std::vector<std::pair<std::string_view, int>> hidden = {
      {"Explain", 9}, {"Explain", 10}, {"Explain", 2}, {"Explain", 3}, {"TwoFS", -1}, {"outdtcaf", -1},
      {"nightfan", 0}, {"hlp", 17}, {"hlp", 12}, {"FanPic", -1}, {"selflowfrcap", 0}, {"OBSExaust", -1},
      {"SJALVDRAG", -1}, {"SFPSpec", -1}, {"SpecialInairPanel", -1}, {"SeFrame", -1}, {"pic", -1},
      {"DiffrentInAirTempFr", -1}, {"HideSchema", -1}, {"nightfanhide", -1}, {"CalcHygFlow", -1}, {"Details6", -1}, {"AdvancedPic", -1},
      {"Warning", 1}, {"mflow", 0}, {"mflow", 1}, {"invalue", 7}, {"Shedule", -1}, {"SpecialInairSet", -1}, {"MoreFlowWinter", -1},
      {"T_g", 0}, {"T_g", 1}, {"T_g", 2}, {"T_n", 0}, {"T_n", 1}, {"T_n", 2}, {"T_n", 3}, {"NamnSh", -1}, {"SFPAdvancedCom", -1},
      {"outdtcafSET", -1}, {"indtcafSET", -1}, {"hlp", 42}, {"FelM", 0}};
  // Name and index must both match, so {"hlp", 17} hides that one help button and leaves the
  // others. The container is not considered: SFP_ZeroFlow_M counts as shown although SFPSpec
  // around it starts hidden.
  for (const auto& [name, index] : hidden)
    if (name == control.name && index == control.index) return false;
  // Shown is the default, so a new control that should start hidden must be entered in the list.
  return true;
}

const std::vector<VCavControl>& CavControls() {
  // Built at the first call and unchanged afterwards, so references to the table and its rows stay
  // valid until the program ends.
  static const std::vector<VCavControl> controls = MakeCavControls();
  return controls;
}

// Narrowing to Single drops the tail of a Double calculation: 0.1 + 0.2, held as
// 0.30000000000000004, becomes the same Single as 0.3 before it is made into text.
std::string CavNumberText(double value) { return CStr(static_cast<Single>(value)); }

// A value below -990 gives a dash, so -999 shows "-" while -990 and 0 show as numbers. NaN fails
// the comparison and gives the dash too.
std::string CavSfpText(Single value) { return value >= -990.0f ? CavNumberText(value) : std::string("-"); }

// Turns a stored number into a check box state of 0, 1 or 2, ignoring the sign, so a True stored
// as -1 becomes 1. For 3, 0.5 or NaN there is no result, and the caller has to decide what the box
// shows.
std::optional<int> CavCheckValue(double stored) {
  const double magnitude = std::fabs(stored);
  // Comes before the conversion to int, so what is converted is a whole number from 0 to 2.
  if (magnitude > 2.0 || magnitude != std::floor(magnitude)) return std::nullopt;
  return static_cast<int>(magnitude);
}

}  // namespace qn7
