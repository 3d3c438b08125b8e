/*
 * Describes the result window as one flat list of controls and copies that list into a map-backed
 * layout. MakeDesign runs the Build functions, which append entries through a shared Designer, a
 * container ahead of its contents. ResultWindowDesign keeps the finished list for the life of the
 * program, and AddResultWindowControls walks it in order. Places are relative to the named parent,
 * so moving a container moves what it holds without touching the other entries.
 */
#include "results/window/result_window_controls.h"

#include <string>

namespace qn7::res {

namespace {

// Holds a reference to the caller's vector and owns nothing, so the vector must outlive the
// Designer.
class Designer {
 public:
  explicit Designer(std::vector<ControlDesign>& controls) : controls_(controls) {}

  // The returned reference is good only until the next Add, since growing the vector may move its
  // elements; chain Hide, Right or Tip at once. The name and caption are copied, so temporary
  // strings will do, but kind and parent are kept as string_views and need text that lives as long
  // as the list, such as literals.
  ControlDesign& Add(const char* kind, const char* parent, const std::string& name, int index, double left, double top,
                     double width, double height, const char* caption = nullptr, int textNumber = 0) {
    ControlDesign& c = controls_.emplace_back();
    c.kind = kind;
    c.parent = parent;
    c.name = name;
    c.index = index;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    if (caption != nullptr) c.caption = caption;
    c.textNumber = textNumber;
    return c;
  }
  // A timer has no place on the window, so its parent is empty and its geometry zero. The enabled
  // argument replaces the field's default of false.
  ControlDesign& Timer(const char* name, int interval, bool enabled) {
    ControlDesign& c = Add("Timer", "", name, kNoIndex, 0, 0, 0, 0);
    c.interval = interval;
    c.enabled = enabled;
    return c;
  }

 private:
  std::vector<ControlDesign>& controls_;
};

// Energy table columns (twips inside EnergiInSiff).
// Row names stand right of the groups' labels.
constexpr double kNameLeft = 700, kNameWidth = 1920;
// The columns follow one another without overlap: names 700 to 2620, help 2640 to 2860, day 2880
// to 3660, night 3740 to 4520, total 4600 to 5380. With the two containers' offsets of 45 each,
// the total ends at 5470 in the window, 120 before the scroll bar. Widening one column means
// moving those to its right.
constexpr double kHelpLeft = 2640, kHelpWidth = 220;
// The total column ends well left of the scroll bar (left 5590) that the layout shows beside it,
// so that a wider font still shows its last digit.
constexpr double kDayLeft = 2880, kNightLeft = 3740, kTotalLeft = 4600, kValueWidth = 780;
// The groups' boxes end before the scroll bar too.
constexpr double kBoxWidth = 5480;
constexpr double kRowHeight = 240;

// The row number is the control index shared by Desc_E, HelpE, Resdag_E, Resnatt_E and Restot_E,
// so one number reaches a whole table line. The numbers have gaps (22 to 35, and 39) and aren't
// positions in the array.
struct EnergyRow {
  int row;
  const char* caption;
  int textNumber;
};

// The rows of the energy table with their design captions; the refresh places them.
constexpr EnergyRow kEnergyRows[] = {
    {0, "Radiator -", 2892},         {1, "Värmebatt -", 2889},       {2, "Tappvarmv", 818},
    {3, "Totalt", 2872},             {4, "Återvinning", 2891},       {5, "Kylmaskin vattenkrets", 7419},
    {6, "Kylmaskin luftkyla", 7420}, {7, "Belysning", 879},          {8, "Maskiner", 881},
    {9, "Fläktar", 1476},            {10, "Extra elförbrukare", 7424}, {11, "Totalt", 2872},
    {12, "Vattenkrets", 2883},       {13, "Kylbatt", 2890},          {14, "Totalt", 2872},
    {15, "Återvinning", 2891},       {16, "Radiatorvärme", 0},       {17, "Ventilationsvärme", 0},
    {18, "Varmvatten", 0},           {19, "Summa värme", 0},         {20, "Solfångarvärme", 2539},
    {21, "Specifik energianvändning", 0}, {36, "Person", 880},       {37, "Solinstrålning", 1014},
    {38, "Total Fjärrkyla", 2537},   {40, "Solceller", 2538},
};

void BuildEnergyTable(Designer& d) {
  d.Add("PictureBox", "ViewResInSiff", "EnergiInSiff", kNoIndex, 45, 1440, 5640, 7800);
  const char* const table = "EnergiInSiff";
  // Column headings, two sets: the heat group's and the lower groups'.
  const char* const heads[] = {"Totalt", "Natt", "Dag"};
  // Runs in step with heads, from the rightmost column to the leftmost. The fork index is 9 + 3 *
  // set + k: the first set takes 9, 10, 11 and the second 12, 13, 14, each in the order total,
  // night, day. Both sets get the same place here.
  const double headLefts[] = {kTotalLeft, kNightLeft, kDayLeft};
  for (int set = 0; set < 2; ++set)
    for (int k = 0; k < 3; ++k)
      d.Add("Label", table, "fork", 9 + 3 * set + k, headLefts[k], 120, kValueWidth, 225, heads[k]).Right();
  // As wide as the names' column leaves, so that the spaced word stays on one line.
  d.Add("Label", table, "Label1", 1, 60, 360, kNameLeft - 60, 480, "V Ä R M E");
  d.Add("Shape", table, "Shape1", 7, 30, 330, kBoxWidth, 1545);
  d.Add("Shape", table, "ElEnergy_Shape", kNoIndex, 30, 1800, kBoxWidth, 2440);
  d.Add("Label", table, "ElEnergy_Label", kNoIndex, 60, 1935, 620, 480, "E L");
  d.Add("Shape", table, "CoolEnergy_Shape", kNoIndex, 30, 4240, kBoxWidth, 1200);
  d.Add("Label", table, "CoolEnergy_Label", kNoIndex, 60, 4320, 620, 480, "K Y L A");
  // The free energy, district cooling and primary energy boxes all start at 5460, so these design
  // places alone don't stack them one below the other.
  d.Add("Shape", table, "FreeEnergy_Shape", kNoIndex, 30, 5460, kBoxWidth, 1000);
  d.Add("Label", table, "FreeEnergy_Label", kNoIndex, 60, 5460, 620, 480, "F R I");
  d.Add("Shape", table, "DistrCool_Shape", kNoIndex, 30, 5460, kBoxWidth, 555);
  // These two captions are single words too wide for the captions' column; they stand on the
  // line above their rows (320 twips free there), as wide as the names.
  d.Add("Label", table, "DistrCool_Label", kNoIndex, 60, 5460, 2560, 300, "Fjärrkyla");
  d.Add("Shape", table, "PrimEnergy_Shape", kNoIndex, 30, 5460, kBoxWidth, 1300);
  d.Add("Label", table, "PrimEnergy_Label", kNoIndex, 60, 5460, 2560, 300, "Primärenergi värme");
  d.Add("Shape", table, "BBRShape", kNoIndex, 30, 7000, kBoxWidth, 600);
  d.Add("Label", table, "BBRLabel", kNoIndex, 60, 7000, 620, 480, "BBR");
  // ViewInput_MouseUp reads the value of this check box by its name, so the name must stay the
  // same in both places.
  d.Add("CheckBox", table, "ViewInput", kNoIndex, kNameLeft, 6180, 3000, 240, "Visa lagrad värme", 9714);
  d.Add("Label", table, "TighilyLabel", kNoIndex, kNameLeft, 300, 5400, 330,
          "De inställningar du har gör att det bara blir nollor i tabellen.")
      .Hide();
  for (int i = 0; i < 3; ++i)
    d.Add("Label", table, "BBR_Version_Label", i, i == 0 ? kNameLeft : kDayLeft + (i - 1) * 920, 7040, 900, 225,
            i == 0 ? "Version" : i == 1 ? "Krav" : "Värde");
  int line = 0;
  for (const EnergyRow& row : kEnergyRows) {
    // The refresh places every row but the first three of the heat group.
    const double top = row.row <= 2 ? 360 + 300 * row.row : 900 + kRowHeight * line;
    ++line;
    d.Add("Label", table, "Desc_E", row.row, kNameLeft, top, kNameWidth, 225, row.caption, row.textNumber);
    d.Add("CommandButton", table, "HelpE", row.row, kHelpLeft, top, kHelpWidth, 225, "?");
    // Row 21 starts with words in its three value cells where the other rows start with "0"; its
    // index and alignment follow the same pattern.
    const bool regulation = row.row == 21;
    d.Add("Label", table, "Resdag_E", row.row, kDayLeft, top, kValueWidth, 225, regulation ? "BBRVersion" : "0")
        .Right();
    d.Add("Label", table, "Resnatt_E", row.row, kNightLeft, top, kValueWidth, 225, regulation ? "BBRKrav" : "0")
        .Right();
    d.Add("Label", table, "Restot_E", row.row, kTotalLeft, top, kValueWidth, 225, regulation ? "BBRNivå" : "0")
        .Right();
  }
  // Has no size and so takes no room, but it is still registered under its name like the other
  // controls.
  d.Add("PictureBox", table, "b_netto", kNoIndex, 0, 0, 0, 0);
  // The building's net need, below the energy table.
  d.Add("Label", "ViewResInSiff", "BuildingNetNeedLabel", kNoIndex, 45, 8580, 5640, 225, "Byggnadens nettobehov", 9719);
  // Has the same left edge and width as EnergiInSiff and reuses its column constants, so the
  // figures of both stand in line. Its two rows start at 30 and 300 and end at 525, inside the
  // height of 600.
  d.Add("PictureBox", "ViewResInSiff", "BuildingNetNeed", kNoIndex, 45, 8820, 5640, 600);
  const char* const needs[] = {"Värmebehov", "Kylbehov"};
  for (int i = 0; i < 2; ++i) {
    const double top = 30 + 270 * i;
    d.Add("Label", "BuildingNetNeed", "Desc_N", i, kNameLeft, top, kNameWidth, 225, needs[i]);
    d.Add("CommandButton", "BuildingNetNeed", "Help_N", i, kHelpLeft, top, kHelpWidth, 225, "?");
    d.Add("Label", "BuildingNetNeed", "Resdag_N", i, kDayLeft, top, kValueWidth, 225, "0");
    d.Add("Label", "BuildingNetNeed", "Resnatt_N", i, kNightLeft, top, kValueWidth, 225, "0");
    d.Add("Label", "BuildingNetNeed", "Restot_N", i, kTotalLeft, top, kValueWidth, 225, "0");
  }
}

// Fills the frame for the specific energy use. The captions given here are starting texts, and
// several simply repeat the control's name.
void BuildRegulationFrame(Designer& d) {
  d.Add("PictureBox", "ViewResInSiff", "BBR_Frame", kNoIndex, 45, 9300, 5640, 2150);
  const char* const f = "BBR_Frame";
  d.Add("Label", f, "BBR_Head", kNoIndex, 60, 30, 3600, 240, "Specifik energianvändning");
  d.Add("CommandButton", f, "BBR_Options_Button", kNoIndex, 3900, 30, 1500, 300, "Egenskaper", 9715);
  d.Add("Label", f, "BBR_Version", kNoIndex, 60, 330, 1800, 225, "BBR_Version");
  d.Add("Label", f, "BBR_Byggnad_L", kNoIndex, 1900, 330, 500, 225, "Typ:");
  // Wide enough for the English building types ("Non-residential premises").
  d.Add("Label", f, "BBR_Byggnad", kNoIndex, 2400, 330, 3200, 225, "BBR_Byggnad");
  d.Add("Label", f, "BBR_ZON_Head", kNoIndex, 60, 600, 1000, 225, "Klimatzon:");
  d.Add("Label", f, "BBR_ZON", kNoIndex, 1100, 600, 700, 225, "ZON");
  d.Add("Label", f, "BBR_StorCheck", kNoIndex, 1900, 600, 900, 225, "> 50 m²");
  d.Add("Label", f, "BBR_ElCheck", kNoIndex, 2900, 600, 1200, 225, "Elupvärmd");
  d.Add("Label", f, "Label5", kNoIndex, 2900, 870, 1000, 225, "Beräknat");
  d.Add("Label", f, "Label4", kNoIndex, 4000, 870, 1000, 225, "Krav");
  const char* const variables[] = {"Energi [kWh/m²]", "Eleffekt [kW]", "Um [W/m²·°C]"};
  // One index ties a variable to its calculated and demanded values. The rows start at 1110, 1360
  // and 1610, and the last ends at 1835, just above the backup heat line at 1880; a fourth row
  // would run into that line.
  for (int i = 0; i < 3; ++i) {
    const double top = 1110 + 250 * i;
    d.Add("Label", f, "BBR_Variable", i, 60, top, 2700, 225, variables[i]);
    d.Add("Label", f, "BBR_Simulated", i, 2900, top, 1000, 225, "Simulated");
    d.Add("Label", f, "BBR_Demand", i, 4000, top, 1000, 225, "-");
  }
  // Says that the figures count heat the production left as bought direct electricity.
  d.Add("Label", f, "BBR_BackupHeat", kNoIndex, 60, 1880, 5520, 225, "").Hide();
  // Lies over the middle of the frame and starts hidden, so the figures beneath stay visible until
  // it is shown. It is the parent of the text label added next, and hence has to come first.
  d.Add("PictureBox", f, "BBRShowHelp", kNoIndex, 600, 300, 4400, 1200).Hide();
  d.Add("Label", "BBRShowHelp", "BBR_ShowHelp_Text", kNoIndex, 60, 60, 4280, 1080, "BBR_ShowHelp_Text");
}

// Lays out three groups of equal shape: heat produced, fuel bought and fuel cost. Each has a
// heading, four column captions, nine system rows, a sum row and a shortage warning that starts
// hidden. The whole panel is hidden in the design.
void BuildSupplyPanel(Designer& d) {
  d.Add("PictureBox", "ViewResInSiff", "EnergySupplyInSiff", kNoIndex, 45, 480, 5730, 11000).Hide();
  const char* const p = "EnergySupplyInSiff";
  const char* const heads[] = {"Producerad värme (Byggnadens behov inom parentes)", "Köpt bränsle för värmeproduktion",
                               "Bränslekostnad för uppvärmning"};
  const int headTexts[] = {4330, 4341, 4342};
  // These captions run left to right in each group, but the PartLab index doesn't. "Radiatorer"
  // has index 0 in the first group, 7 in the second and 11 in the third, while "Totalt" has 3, 4
  // and 8. Code that sets a caption by index must follow this order.
  const char* const parts[] = {"Radiatorer", "Ventilation", "Tappvatten", "Totalt"};
  constexpr double kNameW = 1500, kValueW = 1000, kFirstValue = 1560;
  for (int g = 0; g < 3; ++g) {
    const std::string n = std::to_string(g + 1);
    // The groups start at 360, 3780 and 7200. The first one's warning ends at 3685, which leaves
    // 95 twips before the next heading, so a tenth system row of 255 wouldn't fit without a larger
    // step than 3420.
    const double top0 = 360 + g * 3420;
    d.Add("Label", p, "HeadLable", g, 60, top0, 5600, 240, heads[g], headTexts[g]);
    // The first group counts its headings from the left, the two others from the right.
    for (int k = 0; k < 4; ++k)
      d.Add("Label", p, "PartLab", g == 0 ? k : 4 * g + 3 - k, kFirstValue + k * kValueW, top0 + 260, kValueW, 225, parts[k]);
    // The group number is part of the name and the system is the index: ValueR2 with index 4 is
    // the radiator value of the fifth system in the second group. The four value columns start at
    // 1560 and end at 5560, within the panel's width of 5730.
    for (int r = 0; r <= 8; ++r) {
      const double top = top0 + 520 + r * 255;
      d.Add("Label", p, ("DescriptLab" + n).c_str(), r, 60, top, kNameW, 225, "SYSTEM 1");
      const char* const columns[] = {"ValueR", "ValueV", "ValueT", "ValueSum"};
      for (int k = 0; k < 4; ++k)
        d.Add("Label", p, (columns[k] + n).c_str(), r, kFirstValue + k * kValueW, top, kValueW, 225, "- - -")
            .Right();
    }
    // Nine rows of 255 plus a gap of 30 put the sum at 3205 in the first group.
    const double sumTop = top0 + 520 + 9 * 255 + 30;
    // The sum's caption has index 0 in the first two groups but 1 in the third, so it is found as
    // DescriptLab3Sum with index 1. The sums themselves have no index and end in "s", as in
    // ValueSum3s.
    d.Add("Label", p, ("DescriptLab" + n + "Sum").c_str(), g == 2 ? 1 : 0, 60, sumTop, kNameW, 225, "SUMMA");
    const char* const sums[] = {"ValueR", "ValueV", "ValueT", "ValueSum"};
    for (int k = 0; k < 4; ++k)
      d.Add("Label", p, (sums[k] + n + "s").c_str(), kNoIndex, kFirstValue + k * kValueW, sumTop, kValueW, 225, "- - -")
          .Right();
    d.Add("Label", p, "Underprod", g, 60, sumTop + 255, 5600, 225, "OBS Underskott i värmeproduktion!").Hide();
  }
  d.Add("Label", p, "PrimEnergyMessage", kNoIndex, 60, 60, 4000, 240, "Värmeproduktion");
  // The area choice acts on these figures and their chart only, so it stands where they are.
  d.Add("OptionButton", p, "PerM2", 1, 4200, 60, 2000, 240, "per kvadratmeter", 9716);
  // Index 1 is the figure per square metre and index 0 the whole building, so the index can be
  // read as a yes or no to "per m²".
  d.Add("OptionButton", p, "PerM2", 0, 6300, 60, 1900, 240, "Hela byggnaden", 9717);
  d.Add("CheckBox", p, "CO2show", kNoIndex, 60, 10700, 2000, 240, "Visa CO2 data", 9720);
  const char* const quantities[] = {"Producerad värme [kWh]", "Köpt bränsle för värmeproduktion [kWh]",
                                    "Bränslekostnad för värmeproduktion [kr]", "CO2 [kg]"};
  // The indices run from 1 to 4, hence the i - 1 for the caption and the place. The buttons start
  // at 60, 1460, 2860 and 4260, and the last ends at 5640, inside the panel.
  for (int i = 1; i <= 4; ++i) d.Add("OptionButton", p, "Graf", i, 60 + (i - 1) * 1400, 10420, 1380, 255, quantities[i - 1]);
  d.Add("CommandButton", p, "Print_heatusage_Command", kNoIndex, 2200, 10680, 1000, 300, "Skriv ut", 9721);
  d.Add("CommandButton", p, "Export", kNoIndex, 3300, 10680, 1400, 300, "Exportera data", 9722);
  d.Add("PictureBox", p, "DescribeTaxa", kNoIndex, 1500, 2000, 3600, 1500).Hide();
  d.Add("Label", "DescribeTaxa", "DescribeTaxa_Label", kNoIndex, 60, 60, 3480, 960, "");
  d.Add("CommandButton", "DescribeTaxa", "EditTaxa", kNoIndex, 60, 1080, 1600, 300, "Taxeegenskaper");
  // The tip and the hidden Label9 below carry the same sentence, so a change of wording has to be
  // made in both.
  d.Add("CommandButton", "DescribeTaxa", "COPY", kNoIndex, 1740, 1080, 1300, 300, "kopiera data")
      .Tip(("Ställ dig i ett EXCEL ark och klistra in efter tryck."));
  d.Add("Label", "DescribeTaxa", "Label9", kNoIndex, 3100, 1080, 440, 300, "Ställ dig i ett EXCEL ark och klistra in efter tryck.")
      .Hide();
}

void BuildFigures(Designer& d) {
  // Must come before the Build calls below, since their outermost controls name it as parent. At
  // 20000 it is twice as high as the window, and its lowest label ends at 12005, so part of the
  // contents lies below the window's lower edge.
  d.Add("PictureBox", "", "ViewResInSiff", kNoIndex, 45, 465, 5730, 20000);
  const char* const f = "ViewResInSiff";
  d.Add("Label", f, "SERIEL", 0, 60, 30, 2700, 225, "Lagrade resultat", 9718);
  d.Add("ListBox", f, "SERIE", kNoIndex, 60, 255, 2700, 900);
  // Takes exactly the place of the SERIE list and starts hidden; showing both at once would put
  // one on top of the other.
  d.Add("PictureBox", f, "Diag", kNoIndex, 60, 255, 2700, 900).Hide();
  // OUT_Text writes the captions of Text1 and Text2, both with index 0, into the first line of the
  // exported table.
  d.Add("Label", f, "Text1", 0, 2860, 30, 2800, 420, "");
  d.Add("Label", f, "Text2", 0, 2860, 470, 2800, 420, "");
  // The figures' description, and the marker of powers fixed by the dimensioning.
  // Wide enough for the English caption to keep to one line.
  d.Add("Label", f, "Description", kNoIndex, 60, 960, 2800, 225, "");
  d.Add("Label", f, "Lockp", kNoIndex, 4320, 1200, 1400, 225, "Låst effekt", 9725).Hide();
  d.Add("Label", f, "Gruppnamn", 3, 60, 1200, 2700, 225, "Energier");
  d.Add("Label", f, "Gruppnamn", 4, 2860, 1200, 2800, 225, "Energier");
  BuildEnergyTable(d);
  BuildRegulationFrame(d);
  d.Add("Label", f, "SiteShowLabel", kNoIndex, 2, 11300, 5726, 480, "Klimatfil");
  d.Add("Label", f, "HeatPriceNote", kNoIndex, 2, 11780, 5726, 225, "").Hide();
  BuildSupplyPanel(d);
}

// Adds the chart area and the panels that appear over it. Apart from the chart holder, the two
// diagram panes and the cover HIDECALC, the outermost controls here start hidden.
void BuildPanels(Designer& d) {
  d.Add("PictureBox", "", "ChartHolder", kNoIndex, 5820, 465, 9000, 8000);
  // The bar chart; the chart control takes this place.
  d.Add("MSChart", "ChartHolder", "ChartEP", kNoIndex, 10, 10, 8980, 7980);
  // The panes have indices 1 and 2, with no 0. They count as visible but stand at 222000, far to
  // the right of a window 15000 wide, so they can't be seen until they are moved.
  for (int pane = 1; pane <= 2; ++pane) d.Add("Canvas", "", "Varak", pane, 222000, 465, 8000, 4000);

  d.Add("PictureBox", "", "TypeOfDuration", kNoIndex, 0, 45, 3000, 2700).Hide();
  const char* const kinds[] = {"Temperatur", "Effekt", "Klimathållningsystem", "Inomhustemp", "Flöde"};
  // Row i must match entry i of kDurationChoices, because the click handlers pass this index on.
  // Five rows of 540 and two columns of 1500 fill the panel of 3000 by 2700 exactly.
  // ViewDurationSelect_Click replaces these captions with language texts when it opens the panel.
  for (int i = 0; i <= 4; ++i) {
    const std::string day = std::string(kinds[i]) + " Vardag";
    const std::string holiday = std::string(kinds[i]) + " Helg";
    d.Add("CommandButton", "TypeOfDuration", "TypeOfDurSelV", i, 0, 540 * i, 1500, 540, day.c_str());
    d.Add("CommandButton", "TypeOfDuration", "TypeOfDurSelH", i, 1500, 540 * i, 1500, 540, holiday.c_str());
  }
  // The frame and its button are both hidden, so showing only one of them doesn't bring the button
  // into view. The same holds for the power frame.
  d.Add("Frame", "", "ViewEnergyFr", kNoIndex, 5900, 520, 1300, 420).Hide();
  d.Add("CommandButton", "ViewEnergyFr", "ViewEnergy", kNoIndex, 60, 60, 1180, 300, "Energi", 9723).Hide();
  d.Add("Frame", "", "ViewPowerFr", kNoIndex, 7260, 520, 1300, 420).Hide();
  d.Add("CommandButton", "ViewPowerFr", "ViewPower", kNoIndex, 60, 60, 1180, 300, "Effekt", 9724).Hide();

  d.Add("VScrollBar", "", "VScroll", kNoIndex, 5590, 475, 255, 6000).Hide();

  d.Add("Frame", "", "Flyttaruta", kNoIndex, 0, 0, 2600, 3500, "Flytta värden till kolumn").Hide();
  // Fills two columns of six from the top down: i / 6 is the column and i % 6 the row. Button 7 is
  // thus second in the right column, at left 1320 and top 820.
  for (int i = 0; i <= 11; ++i) d.Add("CommandButton", "Flyttaruta", "Flytta", i, 60 + 1260 * (i / 6), 300 + 520 * (i % 6), 1200, 480, "");

  d.Add("PictureBox", "", "DescriptionBox", kNoIndex, 0, 0, 2800, 1300).Hide();
  for (int i = 0; i <= 4; ++i) d.Add("Label", "DescriptionBox", "DescriptionBox_text", i, 60, 30 + 245 * i, 2680, 225, "");

  d.Add("PictureBox", "", "witchsaple", kNoIndex, 2000, 1200, 4200, 5800).Hide();
  d.Add("Label", "witchsaple", "witchsaple_text", kNoIndex, 60, 60, 4080, 300, "I vilken stapel skall data läggas i?");
  // Works like the grid above, with nine rows to a column: button 9 heads the right column at left
  // 2100, top 420. The last button ends at 4700, 100 above the check box, so the grid has no room
  // for a tenth row.
  for (int i = 0; i <= 17; ++i) d.Add("CommandButton", "witchsaple", "StapleName", i, 60 + 2040 * (i / 9), 420 + 480 * (i % 9), 2000, 440, "");
  d.Add("CheckBox", "witchsaple", "AutoGraphSelect", kNoIndex, 60, 4800, 2600, 300, "Använd denna alltid");
  d.Add("CommandButton", "witchsaple", "witchsaple_ok", kNoIndex, 2900, 4800, 1200, 400, "OK");

  // Begins just below the view buttons, which end at 420, and spans the window's full width, so
  // while shown it covers the charts and figures and not only the small edit frame.
  d.Add("PictureBox", "", "EditNameBase", kNoIndex, 0, 460, 15000, 9000).Hide();
  d.Add("Frame", "EditNameBase", "EditName", kNoIndex, 600, 300, 5200, 4600);
  d.Add("ListBox", "EditName", "EditName_List", kNoIndex, 120, 300, 4960, 2800);
  d.Add("Label", "EditName", "EditName_Desc", kNoIndex, 120, 3180, 4960, 240, "");
  d.Add("TextBox", "EditName", "EditName_Text", kNoIndex, 120, 3460, 4960, 300);
  d.Add("CommandButton", "EditName", "EditName_Ok", kNoIndex, 120, 3900, 1400, 400, "Ok");
  d.Add("CommandButton", "EditName", "EditName_Cancel", kNoIndex, 1640, 3900, 1400, 400, "Cancel");

  d.Add("PictureBox", "", "Full_text_box", kNoIndex, 0, 0, 2800, 540).Hide();
  d.Add("Label", "Full_text_box", "Full_text", 0, 45, 30, 2710, 225, "");
  d.Add("Label", "Full_text_box", "Full_text", 1, 45, 270, 2710, 225, "");

  d.Add("PictureBox", "", "HelpMenu", kNoIndex, 1000, 1000, 6000, 3000).Hide();
  d.Add("Label", "HelpMenu", "HelpText", 0, 60, 60, 5880, 2300, "");
  d.Add("Label", "HelpMenu", "HelpText", 1, 60, 2400, 4400, 240, "");
  d.Add("CommandButton", "HelpMenu", "HelpCancel", kNoIndex, 4560, 2400, 1380, 400, "Cancel");

  // Covers the whole window and, unlike the other panels, isn't hidden in the design, so it has to
  // be hidden before the results can be seen.
  d.Add("PictureBox", "", "HIDECALC", kNoIndex, 0, 0, 15000, 10000);
  d.Add("PictureBox", "HIDECALC", "CAVW", kNoIndex, 3000, 4000, 6000, 300);
  // Starts with width 0 and shows nothing until it is widened. Its height of 296 leaves a margin
  // of 2 above and below inside CAVW.
  d.Add("PictureBox", "CAVW", "CAVWP", kNoIndex, 2, 2, 0, 296);
}

// Adds what printing, copying and batch runs need: the print menu, the copy panel with its own
// chart, the drawing surfaces and the batch panel.
void BuildOutputPanels(Designer& d) {
  // Stands below ViewResInSiff, which ends at 20465, and directly under the print menu, which ends
  // at 20500. Both places are beyond the window's height of 10000.
  d.Add("PictureBox", "", "PrintCopy", kNoIndex, 45, 20500, 1500, 300);
  d.Add("Label", "PrintCopy", "PrintCopyLabel", kNoIndex, 0, 0, 1500, 300, "Print / Copy", 7042);
  d.Add("PictureBox", "", "ViewPrint", kNoIndex, 45, 18800, 5200, 1700).Hide();
  d.Add("CommandButton", "ViewPrint", "Print", kNoIndex, 60, 60, 5080, 360, "&Skriv ut", 1053);
  d.Add("CommandButton", "ViewPrint", "CopyClipboard", kNoIndex, 60, 450, 5080, 360,
           "&Kopiera resultat för att senare klippa in i t.ex. m.s. excel", 3229);
  d.Add("CommandButton", "ViewPrint", "CopyToExcel", kNoIndex, 60, 840, 5080, 360, "Copy to Excel", 3524);
  d.Add("CommandButton", "ViewPrint", "CopyResToFile", kNoIndex, 60, 1230, 5080, 360, "Copy result to file", 7043);
  d.Add("PictureBox", "", "vsk", kNoIndex, 3000, 3000, 3000, 600).Hide();
  d.Add("Label", "vsk", "Label7", kNoIndex, 60, 150, 2880, 300, "Utskrift pågår", 2757);

  d.Add("PictureBox", "", "CopyPanel", kNoIndex, 1000, 600, 9600, 6600).Hide();
  d.Add("MSChart", "CopyPanel", "MyCopyChart", kNoIndex, 60, 60, 9000, 4500);
  d.Add("Label", "CopyPanel", "SelectionLab", kNoIndex, 60, 4680, 1400, 240, "SELECT", 7053);
  d.Add("OptionButton", "CopyPanel", "Selection", 0, 60, 4940, 2000, 255, "Effekt", 7051);
  d.Add("OptionButton", "CopyPanel", "Selection", 1, 60, 5200, 2000, 255, "Energi", 7052);
  d.Add("OptionButton", "CopyPanel", "Wop", 0, 2200, 4940, 1400, 255, "Wide", 7054);
  d.Add("OptionButton", "CopyPanel", "Wop", 1, 2200, 5200, 1400, 255, "Square", 7055);
  d.Add("CommandButton", "CopyPanel", "CopyPanelOk", kNoIndex, 3800, 4940, 1500, 400, "Copy graph");
  d.Add("CommandButton", "CopyPanel", "CopyFigures", kNoIndex, 5400, 4940, 1500, 400, "Copy figures");
  d.Add("CommandButton", "CopyPanel", "printmu2", kNoIndex, 7000, 4940, 1000, 400, "Print");
  d.Add("CommandButton", "CopyPanel", "CopyPanelCancel", kNoIndex, 3800, 5500, 1500, 400, "CANCEL");
  d.Add("CommandButton", "CopyPanel", "HelpO", kNoIndex, 8100, 4940, 400, 400, "?");

  // Drawing surfaces of the printouts, never shown.
  d.Add("PictureBox", "", "PrintPic", kNoIndex, 0, 0, 9600, 7600).Hide();
  d.Add("PictureBox", "", "DrawSk", kNoIndex, 0, 0, 9600, 7600).Hide();
  d.Add("PictureBox", "", "DrawSkChart", kNoIndex, 0, 0, 9600, 7600).Hide();

  d.Add("PictureBox", "", "BatchVeiw", kNoIndex, 45, 465, 6000, 4800).Hide();
  const char* const batch[] = {"Skriv ut resultat per m2", "Inställningar", "Ny samkörning", "Om qn7",
                               "Avsluta programmet", "Skriv ut resultat för hela byggnaden", "Skriv ut lista på filer"};
  const int batchTexts[] = {3226, 314, 3225, 312, 210, 3224, 3223};
  // The caption, the language text and the Knappar index all come from the same i, so the two
  // arrays must keep the same order and length. The last button ends at 3900, above the label at
  // 4080.
  for (int i = 0; i <= 6; ++i) d.Add("CommandButton", "BatchVeiw", "Knappar", i, 60, 600 + 480 * i, 4000, 420, batch[i], batchTexts[i]);
  d.Add("Label", "BatchVeiw", "Filnamnl", kNoIndex, 60, 60, 5880, 480, "");
  d.Add("Label", "BatchVeiw", "Label8", kNoIndex, 60, 4080, 4000, 300, "ÅTERGÅ TILL NORMAL LÄGE", 3227);
  d.Add("CommandButton", "BatchVeiw", "Cancel", 0, 4160, 4000, 1200, 420, "OK");
}

std::vector<ControlDesign> MakeDesign() {
  std::vector<ControlDesign> controls;
  Designer d(controls);
  const char* const views[] = {"ViewEnergyStapleSelect", "ViewPowerStapleSelect", "ViewDurationSelect", "ViewSystemSelect"};
  const char* const viewCaptions[] = {"ENERGI STAPELDIAGRAM", "EFFEKT STAPELDIAGRAM", "VARAKTIGHETSDIAGRAM", "ENERGITILLFÖRSEL"};
  const int viewTexts[] = {9710, 9711, 9712, 9713};
  // Each button is 2955 wide in a step of 3000, which leaves gaps of 45; the row ends at 12000.
  for (int k = 0; k < 4; ++k)
    d.Add("CommandButton", "", views[k], kNoIndex, 45 + k * 3000, 45, 2955, 375, viewCaptions[k], viewTexts[k]);
  BuildFigures(d);
  BuildPanels(d);
  BuildOutputPanels(d);
  // Hidden switches: the refresh's button and the view-button row's switch (on).
  d.Add("CommandButton", "", "SetDataTo_Screen", kNoIndex, 0, 0, 100, 100, "").Hide();
  // Hide returns the control itself, which lets the value be set in the same statement.
  d.Add("CheckBox", "", "ShowButton", kNoIndex, 0, 0, 100, 100).Hide().value = 1;
  // CalcTimer, TimerhideTaxa and TimerLoadFile are enabled from the start; the other three stay
  // idle until they are enabled.
  d.Timer("CalcTimer", 500, true);
  d.Timer("TimerToViewBBR", 2000, false);
  d.Timer("Flyttarutatimer", 5000, false);
  d.Timer("TimerhideTaxa", 5000, true);
  d.Timer("TimerLoadFile", 2000, true);
  d.Timer("starter", 1000, false);
  return controls;
}

}  // namespace

const std::vector<ControlDesign>& ResultWindowDesign() {
  // Built on the first call and reused afterwards, so the returned reference and the entries in it
  // stay valid between calls.
  static const std::vector<ControlDesign> design = MakeDesign();
  return design;
}

void AddResultWindowControls(MapFormLayout& res) {
  MapFormLayout::Look& form = res.LookOf("");
  form.width = 15000;
  form.height = 10000;
  res.SetScaleSize(15000, 10000);
  // Each control is added first and then looked up by the same name and index to fill in its state
  // and its place. The pair has to be unique in the design, because the parent plays no part in
  // the lookup.
  for (const ControlDesign& c : ResultWindowDesign()) {
    if (c.kind == "MSChart") {
      res.AddChart(c.name, c.index);
    } else {
      // "Canvas" is a kind of this design only, so it is added as a picture box.
      res.Add(c.name, c.kind == "Canvas" ? "PictureBox" : std::string(c.kind), c.index);
    }
    MapFormAccess::Control& control = res.At(ControlId(c.name, c.index));
    control.caption = c.caption;
    // The number is kept as text, 2892 as "2892". A control without a language text gets an empty
    // tag, not "0".
    control.tag = c.textNumber != 0 ? std::to_string(c.textNumber) : std::string();
    control.toolTip = c.toolTip;
    control.visible = c.visible;
    // Only timers use the design's enabled flag. It is false by default, so copying it for the
    // other kinds would disable every label and button. A timer's interval isn't carried over.
    control.enabled = c.kind == "Timer" ? c.enabled : true;
    control.value = c.value;
    // The places are copied as they stand, relative to the parent, and aren't converted to window
    // coordinates: a label at 60 inside a frame at 600 keeps 60.
    MapFormLayout::Look& look = res.LookOf(ControlId(c.name, c.index));
    look.left = c.left;
    look.top = c.top;
    look.width = c.width;
    look.height = c.height;
    if (c.alignRight) look.alignment = kAlignRight;
  }
}

}  // namespace qn7::res
