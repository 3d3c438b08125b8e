/*
 * Turns a measures analysis into two kinds of output. For the tagged text file, CompressData
 * prepares the measure names, lets Export build the whole text in memory and writes it in one go.
 * For the tables, EXCEL works out which positions hold a measure, fills one matrix with energy and
 * cost figures in two column orders, collects extra columns for measures outside the positions,
 * and then passes it all to either a workbook or the preview. The table steps share member state
 * such as LastPosition, ColumnOrder and the cursor c_, k_, p_, so they depend on the order in
 * which EXCEL runs them.
 */
#include "export/total_export.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "economy/measures/measure_apply.h"
#include "economy/measures/result_rows.h"
#include "model/economy/total_analys_atgard_class.h"
#include "platform/atomic_file.h"
#include "platform/spreadsheet_xlsx.h"
#include "platform/system_values.h"
#include "runtime/codepage.h"
#include "runtime/convert.h"
#include "runtime/decimal_digits.h"
#include "runtime/runtime_error.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "settings/user_files.h"
#include "storage/project_sheet_head.h"

namespace qn7 {

namespace total_export_text {

constexpr char kCR = '\r';
using TA = TotalAnalysClass;

std::string Font(const std::string& size) {
  return "<Font><FontName>Arial</><Size>" + size +
         "</><Italic>false</><Underline>false</><Strikeout>false</><Color>-16777216</></Font>";
}

// The scale numbers arrive as finished texts with a decimal comma, such as "0,1", and are inserted
// unchanged.
std::string View(const std::string& name, const std::string& stdSize, const std::string& autoScale, const std::string& max,
                 const std::string& grid1, const std::string& grid2) {
  return "<" + name + "><SubViewClass><font>" + Font("12") + "</><Stdfont>" + Font(stdSize) +
         "</><Standard>true</><X>0</><Y>0</><ClearNotEnabled>true</><ShowEnergy>false</><AutoScale>" + autoScale +
         "</><ScaleMax>" + max + "</><ScaleGrid1>" + grid1 + "</><ScaleGrid2>" + grid2 + "</></SubViewClass></>";
}

std::string Correction() {
  return "<CorrectionType><Activated>false</><Enabled>true</><WriteName>true</><WriteNo>false</><WriteRent>false</>"
         "<FontColor>-16777216</><Font>" +
         Font("12") +
         "</><LineType>0</><LineColor>-16777216</><LineWidth>1</><PointType>0</><PointSize>10</>"
         "<PointColor>-65536</><PointLineWidth>1</><PointLineColor>-16777216</><dX>0</><dY>0</></CorrectionType></>";
}

// A value block; `lineEnd` false for the one block the format leaves without its line end.
std::string Value(const std::string& head, const std::string& tag, const std::string& name, const std::string& mode,
                  const std::array<std::string, 4>& v, bool lineEnd = true) {
  std::string s = "<" + head + "><" + tag + "><Name>" + name + "</><IndexMode>" + mode + "</><NoDec>2</><Result>" +
                  v[0] + "</><Result_Acc>" + v[1] + "</><Text>" + v[2] + "</><Text_Acc>" + v[3] + "</></" + tag + "></>";
  if (lineEnd) s += kCR;
  return s;
}

// Fills the two results and their two texts with one value, so the number and its written form
// agree.
std::array<std::string, 4> Same(const std::string& v) { return {v, v, v, v}; }

struct SavingHead {
  const char* head;
  bool cost;
};
constexpr std::array<SavingHead, 8> kSavingHeads = {{{"Cost", true},
                                                      {"Energy", false},
                                                      {"Cost_After", true},
                                                      {"Energy_After", false},
                                                      {"PowerCost", true},
                                                      {"Power", false},
                                                      {"PowerCost_After", true},
                                                      {"Power_After", false}}};

// Brings kr to kkr and kWh to MWh, the units that Export declares in its first block. The division
// is done in double and rounded once to Single: 1500 becomes 1.5, which BelokNumber writes as
// "1,5".
Single Thousandth(Single value) { return static_cast<Single>(static_cast<double>(value) / 1000.0); }

// A slot without a measure is not read; the lifetime class of a freshly made measure stands in for
// it. A class outside the table gives a lifetime of 0 instead of an access beyond its end.
Single LifeTimeOf(TA& analysis, int measure) {
  const Integer lifeClass = analysis.HasÅtgärd(measure) ? analysis.RawSlot(measure).Brukstid : TotalAnalysÅtgärdClass().Brukstid;
  if (lifeClass < 0 || lifeClass >= TA::kLifeClasses) return 0.0f;
  return analysis.BrukstidsTid(lifeClass);
}

std::string MeasureNameOf(TA& analysis, int measure) {
  return analysis.HasÅtgärd(measure) ? analysis.RawSlot(measure).Namn : TotalAnalysÅtgärdClass().Namn;
}

}  // namespace total_export_text

using namespace total_export_text;

// Seven significant digits with a decimal comma, whatever the system's own decimal sign is, to
// match the DecimalSeparator field that Export writes.
std::string BelokNumber(Single value) { return GeneralText(static_cast<double>(value), 7, ","); }

std::filesystem::path BelokExportFile() { return UserDataFolder() / "Qn7_to_belok.txt"; }

// Export merely names this path in its text; it does not create the file.
std::filesystem::path BelokReportFile() { return DocumentsFolder() / "x-report"; }

// The tables are flat vectors with 26 places for the last subscript, which the accessors below
// rely on. The value matrix has five sheets per column: 1 and 2 for energy, 3 and 4 for cost,
// while 0 stays unused so that sheet numbers can serve as subscripts directly.
Total_Export_Class::Total_Export_Class()
    : rowTitles_(static_cast<std::size_t>(2) * 26),
      cellNumbers_(static_cast<std::size_t>(kPositions) * 26),
      cellNames_(static_cast<std::size_t>(kPositions) * 26),
      valueMatrix_(static_cast<std::size_t>(kPositions) * 5 * 26, 0.0f) {}

// Besides the savings block this writes the "</>" that closes the start tag its caller has just
// opened, so it must follow directly on such a tag.
void Total_Export_Class::Write_Saving_E(Integer /*kind*/) {
  // The start savings are never filled: every value of the block is 0.
  Addtext(std::string("<Saving><Index>0</><PowerIndex>0</><InputType>0</><PowerInputType>0</>") + kCR);
  for (std::size_t b = 0; b < kSavingHeads.size(); ++b) {
    const SavingHead& h = kSavingHeads[b];
    Addtext(Value(h.head, h.cost ? "CostValue" : "EnergyValue", h.cost ? "-" : "UNSET", h.cost ? "2" : "1", Same("0"),
                  b + 1 < kSavingHeads.size()));
  }
  Addtext(std::string("</Saving></>") + kCR);
}

void Total_Export_Class::WriteMeasureResults_s(Integer /*measure*/, const std::string& head, const std::string& tag,
                                               Single value) {
  Addtext(Value(head, tag, "-", "2", Same(BelokNumber(value))));
}

void Total_Export_Class::WriteMeasureGroupResults_s(TotalAnalysClass& analysis, Integer measure, const std::string& head,
                                                    Integer carrier) {
  // A negative carrier means that the analysis has no figures for this group. The values then stay
  // 0, and the analysis is not asked for a carrier that does not exist, but the block is still
  // written in full.
  std::array<Single, 9> v{};
  if (carrier >= 0) {
    const Single saving = Thousandth(analysis.Carrier(TA::EnergiBesparing, carrier, measure));
    const Single result = Thousandth(analysis.Carrier(TA::EnergiResult, carrier, measure));
    v = {saving, saving, saving, result, result, 0.0f, 0.0f, 0.0f, 0.0f};
  }
  static constexpr std::array<const char*, 9> kHeads = {"Cost",  "Energy",          "Cost_After",  "Energy_After", "PowerCost",
                                                        "Power", "PowerCost_After", "Power_After", "PowerCost"};
  Addtext("<" + head + "><Saving><Index>0</><PowerIndex>0</><InputType>0</><PowerInputType>0</>");
  // The heads alternate between cost and energy or power, so the parity of the index picks the
  // tag. A head inserted in the middle would turn the tag of all those after it.
  for (std::size_t b = 0; b < kHeads.size(); ++b)
    Addtext(Value(kHeads[b], b % 2 == 0 ? "CostValue" : "EnergyValue", "-", "2", Same(BelokNumber(v[b]))));
  Addtext("</Saving></>");
}

// Relies on MeasureNames having been prepared by CompressData, as the name goes into the text as
// it stands. Index 0 is the building without measures and is written in the same form as a real
// measure. The groups with carrier -1 are written with zeros, and carrier 0 supplies the figures
// of the total.
void Total_Export_Class::WriteMeasure(TotalAnalysClass& analysis, Integer i) {
  const std::string n = std::to_string(i);
  Addtext("<Measure><ArrayIndex>" + n + "</><Enabled>true</><FixPlace>true</><FixPlaceNr>" + n + "</><MeasureNo>" + n +
          "</><MeasureName>" + MeasureNames.at(static_cast<std::size_t>(i)) + "</>");
  WriteMeasureGroupResults_s(analysis, i, "Saving_Total", 0);
  WriteMeasureGroupResults_s(analysis, i, "Saving_Heat", 2);
  WriteMeasureGroupResults_s(analysis, i, "Saving_El", 1);
  WriteMeasureGroupResults_s(analysis, i, "Saving_El_Int", -1);
  WriteMeasureGroupResults_s(analysis, i, "Saving_Water", -1);
  WriteMeasureGroupResults_s(analysis, i, "Saving_Cool", 3);
  WriteMeasureGroupResults_s(analysis, i, "Saving_Total", 0);
  // One cost, in thousands, serves the two auxiliary cost fields and the investment.
  const Single cost = Thousandth(analysis.Entry(TA::kostnad, i));
  WriteMeasureResults_s(i, "Saving_Aux_Cost", "CostValue", cost);
  WriteMeasureResults_s(i, "Saving_Aux_Cost_After", "CostValue", cost);
  WriteMeasureResults_s(i, "Investment", "CostValue", cost);
  Addtext("<LifeTime>" + BelokNumber(LifeTimeOf(analysis, i)) +
          "</><Text_dx>0</><Text_dy>0</><Text_dxdy_auto>true</></Measure>");
}

void Total_Export_Class::Export(TotalAnalysClass& analysis) {
  // The same limit as in CompressData, so a name has been prepared for each index written below.
  // The loops run from 0 to n inclusive: three measures give the entries 0 to 3, while the
  // NoMeasures field says 3.
  const int n = std::clamp<int>(analysis.AntalÅtgärder, 0, kNames - 1);
  const std::string count = std::to_string(n);
  Addtext(std::string("<SpecialMulti><Special_Multiplicator_class>") +
          "<Sort_Savingcost>kkr</><Sort_Energy>MWh</><Sort_Water>MWh</><Sort_Investment>kkr</>"
          "<Sort_Investment_Index>1</><Sort_Powercost>kkr</><Sort_Powercost_Index>1</><Sort_Power>kW</>"
          "<Sort_Power_Index>0</><Sort_Energy_Index>2</><Sort_Savingcost_Index>1</>"
          "<Sort_Water_Index>0</><Enabled_1>false</><Name_1>k</><Value_1>1000</>"
          "<Enabled_2>false</><Name_2>k</><Value_2>1000</><Calc_Time>10</><Calc_Rent>5</><AreaOfBuilding>8500</>"
          "</Special_Multiplicator_class></SpecialMulti>" +
          kCR);
  Addtext(std::string("<SpecialMulti_Water><Special_Multiplicator_class>") +
          "<Sort_Savingcost>kr</><Sort_Energy>-</><Sort_Water>-</><Sort_Investment>-</>"
          "<Sort_Investment_Index>0</><Sort_Powercost>-</><Sort_Powercost_Index>1</><Sort_Power>-</>"
          "<Sort_Power_Index>0</><Sort_Energy_Index>1</><Sort_Savingcost_Index>0</>"
          "<Sort_Water_Index>0</><Enabled_1>false</><Name_1>k</><Value_1>1000</>"
          "<Enabled_2>false</><Name_2>k</><Value_2>1000</><Calc_Time>10</><Calc_Rent>5</><AreaOfBuilding>1000</>"
          "</Special_Multiplicator_class></SpecialMulti_Water>" +
          kCR);
  Addtext("<Finance_class_Method>3</><Reportfile>" + BelokReportFile().string() +
          "</><Currency>kr</><View><ViewClass>");
  Addtext(View("Header", "16", "true", "1", "0,1", "0,1"));
  Addtext(View("Saving", "12", "true", "600", "100", "50"));
  Addtext(View("Investment", "12", "true", "9000", "1000", "500"));
  Addtext(View("BeforeAfter", "12", "true", "1", "0,1", "0,1"));
  Addtext(View("BeforeAfterCost", "12", "true", "1,2", "0,1", "0,1"));
  Addtext(View("BeforeAfterCat", "12", "false", "1", "0,1", "0,1"));
  Addtext(View("Property", "12", "true", "1", "0,1", "0,1"));
  Addtext(View("PropertyCat", "12", "false", "1", "0,1", "0,1"));
  Addtext(std::string("</ViewClass></View><Property_Three>true</><BeforeAfter_Three>true</>") + kCR);
  Addtext("<CoolEnabled>false</><PowerEnabled>false</><WaterEnabled>false</><SplitElEnabled>true</><Price_Heat>" +
          BelokNumber(Thousandth(analysis.PrisVärme)) + "</><Price_El>" + BelokNumber(Thousandth(analysis.PrisEl)) +
          "</><Price_Cool>" + BelokNumber(Thousandth(analysis.PrisKyla)) + "</><Price_Water>" +
          BelokNumber(Thousandth(analysis.PrisVärme)) +
          "</><TextInAlineDist>false</><TextInAlineDist_Factor>0</><CurveToTexLine>false</>"
          "<PowerPrice_Compexity>0</><PowerPrice_System>0</>" +
          kCR);
  // One line of power prices per measure index, with the building without measures at index 0, so
  // the array has the same length as the measure array below.
  for (int i = 0; i <= n; ++i) {
    const std::string k = std::to_string(i);
    Addtext("<PowerPrice_Heat[" + k + "]>0</><PowerPrice_El[" + k + "]>0</><PowerPrice_Cool[" + k +
            "]>0</><PowerPrice_Water[" + k + "]>0</>" + kCR);
  }
  Addtext("<Energy_As_Input>false</><DemandRent>0</><InflationRate>ta.</><EnergyPriceIncrease>0</>"
          "<HeatPriceIncrease>0</><ElPriceIncrease>0</><CoolPriceIncrease>0</><WaterPriceIncrease>0</>"
          "<CostPriceIncrease>0</><NoMeasures_Part>0</><NoMeasures>" +
          count +
          "</><DecimalSeparator>,</><Name>Internräntediagram</><Calced_LCC>Calced_LCC</><Type>0</>"
          "<Text_dx0>0</><Text_dy0>0</><DemandRentAuto>true</><Rental_increase>0</><BuildingValue>2300000</>" +
          kCR);
  Addtext(std::string("<Measure-Arrayvalue>") + kCR);
  for (int i = 0; i <= n; ++i) WriteMeasure(analysis, i);
  Addtext("</Measure-Arrayvalue><Curvetype><CurveType><Std>" + Correction());
  // The six numbered curve types follow the standard one, each with a correction block and a
  // temporary one that start out alike.
  for (int a = 1; a <= 6; ++a)
    Addtext("<CurveType-Array><Arrayvalue>" + std::to_string(a) + "</><Correction>" + Correction() + "<Correction_Temp>" +
            Correction() + "</>");
  Addtext(std::string("</CurveType></><Finance><Finance><Method>3</><Operating_Net>571100</>") +
          "<Required_rate_of_return>6</><Operating_Net_GrowingCoef>2</><Net_Capitalization_Factor>1</></Finance></>"
          "<BelokImage><PlaceClass><Activated>false</><Enabled>false</><Height>1</><Width>1</><X>0</><Y>0</>"
          "</PlaceClass></>" +
          kCR);
  Addtext("<ScaleOf_PropertyValue>2</><ScaleOf_BeforeAfter_Cost>2</><ScaleOf_BeforeAfter_Energy>2</>");
  static constexpr std::array<const char*, 12> kStarts = {
      "Start_Consumption_Heat",       "Start_Consumption_Cool",  "Start_Consumption_Electric",
      "Start_Consumption_Electric_Int", "Start_Consumption_Water", "Start_Consumption_Aux",
      "Start_Power_Heat",             "Start_Power_Cool",        "Start_Power_Electric",
      "Start_Power_Electric_Int",     "Start_Power_Water",       "Start_Power_Aux"};
  // This opens the tag and Write_Saving_E closes it after its block. The number passed along does
  // not affect what is written.
  for (std::size_t s = 0; s < kStarts.size(); ++s) {
    Addtext(std::string("<") + kStarts[s] + ">");
    Write_Saving_E(static_cast<Integer>(s + 1));
  }
  for (const char* line : {"Extraline_1", "Extraline_2"})
    Addtext(std::string("<") + line +
            "><Extraline><Width>1</><Type>0</><Snap>1</><Color>-65536</><Enable>false</><Fullline>false</>"
            "<Investment>true</><Saving>true</><Value>0</></Extraline></>");
  Addtext("<RentLines><RentLines><Font>" + Font("12") +
          "</Font><Style>0</><No>0<DemandRent>true</><MaxX>9000</><MaxY>600</><NoOfRentLines>8</>"
          "<Show_LabelCorrection>false</><Line[0]>");
  struct RentLine {
    const char *rent, *x, *y, *mode;
  };
  // Fixed texts that do not depend on the analysis. Each end point lies on the border of the area
  // given above by MaxX 9000 and MaxY 600: either x is 9000 or y is 600.
  static constexpr std::array<RentLine, 9> kRentLines = {{{"5", "7442,668377", "600", "4"},
                                                          {"0", "9000", "466,333333", "1"},
                                                          {"1", "9000", "517,209811", "1"},
                                                          {"2", "9000", "552,145895", "1"},
                                                          {"3", "9000", "592,833577", "3"},
                                                          {"4", "8225,482511", "600", "4"},
                                                          {"5", "7442,668377", "600", "4"},
                                                          {"10", "4953,044145", "600", "4"},
                                                          {"20", "2862,829269", "600", "4"}}};
  for (std::size_t j = 0; j < kRentLines.size(); ++j) {
    const std::string k = std::to_string(j);
    if (j > 0) Addtext("<Line[" + k + "]>");
    Addtext("<OneRentLine><Enable>true</><Demand>false</><Color>-4144960</><Width>1</><DrawText>true</><No>" + k +
            "</><Label_dX>0</><Label_dY>0</><Rent>" + kRentLines[j].rent + "</></OneRentLine></Line[" + k + "]><LastPoint[" +
            k + "]><Point><X>" + kRentLines[j].x + "</><Y>" + kRentLines[j].y + "</><Mode>" + kRentLines[j].mode +
            "</></Point></LastPoint[" + k + "]>");
  }
  Addtext(std::string("</RentLines></>") + kCR);
}

BelokExportResult Total_Export_Class::CompressData(TotalAnalysClass& analysis) {
  return CompressData(analysis, BelokExportFile());
}

// Prepares the names, builds the text and writes the file; the result carries the path, the
// success and the reason of a failure. The names must be filled before Export runs.
BelokExportResult Total_Export_Class::CompressData(TotalAnalysClass& analysis, const std::filesystem::path& file) {
  const int n = std::clamp<int>(analysis.AntalÅtgärder, 0, kNames - 1);
  for (int i = 0; i <= n; ++i) {
    if (i == 0) {
      MeasureNames[0] = "Utan&-&åtgärder";
      continue;
    }
    std::string name;
    // Spaces become "&-&", so "Ny fasad" is stored as "Ny&-&fasad". Going through single bytes
    // does no harm to UTF-8 letters, because the byte of a space does not occur inside a longer
    // character.
    for (const char ch : MeasureNameOf(analysis, i)) name += ch == ' ' ? std::string("&-&") : std::string(1, ch);
    MeasureNames[static_cast<std::size_t>(i)] = std::move(name);
  }
  // Without this a second export by the same object would be appended to the first.
  ExportText.clear();
  Export(analysis);

  BelokExportResult result;
  result.file = file;
  std::error_code error;
  // An error here is not examined, because a missing folder makes the write below fail, and that
  // failure is reported.
  std::filesystem::create_directories(file.parent_path(), error);
  // The text is built in UTF-8 and converted as a whole to the one-byte code page just before
  // writing. The file is written atomically, so a failed write does not leave a half-written
  // export behind.
  const AtomicWriteResult written = WriteFileAtomically(file, Utf8ToCp1252(ExportText) + "\r\n");
  result.ok = written.ok();
  result.why = written.message;
  return result;
}

// ---- The table of positions ---------------------------------------------------------------------

std::string& Total_Export_Class::RowTitles(int unit, int row) {
  CheckSubscript(unit, 1, 2);
  CheckSubscript(row, 0, 25);
  return rowTitles_[static_cast<std::size_t>((unit - 1) * 26 + row)];
}

// The subscripts are checked one by one because the flat vector would hide an error: column 0 with
// k = 26 would land on column 1 with k = 0. Of the k values, 1 is used for the order of positions
// and 2 for the order of measure numbers.
std::string& Total_Export_Class::CellNumbers(int c, int k) {
  CheckSubscript(c, 0, kPositions - 1);
  CheckSubscript(k, 0, 25);
  return cellNumbers_[static_cast<std::size_t>(c * 26 + k)];
}

std::string& Total_Export_Class::CellNames(int c, int k) {
  CheckSubscript(c, 0, kPositions - 1);
  CheckSubscript(k, 0, 25);
  return cellNames_[static_cast<std::size_t>(c * 26 + k)];
}

// Column, then sheet, then row: column 1, sheet 2, row 3 lies at (1 * 5 + 2) * 26 + 3 = 185. Any
// change to the 5 or the 26 must also be made in the constructor.
Single& Total_Export_Class::ValueMatrix(int c, int sheet, int row) {
  CheckSubscript(c, 0, kPositions - 1);
  CheckSubscript(sheet, 0, 4);
  CheckSubscript(row, 0, 25);
  return valueMatrix_[static_cast<std::size_t>((c * 5 + sheet) * 26 + row)];
}

namespace total_export_text {

// What a column of the table shows: the figures of an entry of the analysis, or of a trial kept
// after its entry went to another candidate.
struct ColumnFigures {
  Single life = 0, investment = 0, rate = 0, packageRate = 0;
  std::array<Single, TA::kCarriers> used{}, saved{}, costUsed{}, costSaved{};
};

// The measure number is used for the lifetime alone; all other figures are looked up by position
// p, so the two must belong together.
ColumnFigures PositionFigures(TA& analysis, Integer measure, int p) {
  ColumnFigures f;
  f.life = p == 0 ? 0.0f : LifeTimeOf(analysis, measure);  // the base case has no measure
  f.investment = analysis.Entry(TA::kostnad, p);
  f.rate = analysis.Entry(TA::IntRänta, p);
  f.packageRate = analysis.Entry(TA::IntRäntaTot, p);
  for (int c = 0; c < TA::kCarriers; ++c) {
    const std::size_t k = static_cast<std::size_t>(c);
    f.used[k] = analysis.Carrier(TA::EnergiResult, c, p);
    f.costUsed[k] = analysis.Carrier(TA::DriftKostnad, c, p);
    // The building before any measure saves nothing: the analysis keeps the package's savings in
    // its slot, which are no figure of this column.
    f.saved[k] = p == 0 ? 0.0f : analysis.Carrier(TA::EnergiBesparing, c, p);
    f.costSaved[k] = p == 0 ? 0.0f : analysis.Carrier(TA::Besparing, c, p);
  }
  return f;
}

// Reads what was stored when the measure was tried, not the entries of the positions, which may
// belong to other measures by now. Just the lifetime is looked up anew.
ColumnFigures TriedFigures(TA& analysis, Integer measure) {
  const TA::Trial& t = analysis.Försök(measure);
  const TA::TrialFigures& v = analysis.FörsöksVärden(measure);
  ColumnFigures f;
  f.life = LifeTimeOf(analysis, measure);
  f.investment = t.cost;
  f.rate = t.rate;
  f.packageRate = v.packageRate;
  f.used = v.used;
  f.saved = v.saved;
  f.costUsed = v.costUsed;
  f.costSaved = v.costSaved;
  return f;
}

// Row r of the energy (cost false) or cost table of a column.
Single RowValue(const ColumnFigures& f, int row, bool cost) {
  const auto& used = cost ? f.costUsed : f.used;
  const auto& saved = cost ? f.costSaved : f.saved;
  switch (row) {
    case 3: return f.life;
    case 4: return f.investment;
    // The other fuel's number and the mean U-value are no money: the cost sheets show them as
    // the energy sheets do.
    case 15: return f.used[16];
    case 16: return used[3];
    case 17: return f.rate;
    case 18: return f.packageRate;
    case 19: return f.used[17];
    case 20:
    // Row 20 reads carrier 18 and row 21 carrier 19.
    case 21: return used[static_cast<std::size_t>(row - 2)];
    default:  // 5..14: bought and saved of carriers 11..15
      // Odd rows show what is bought and even rows what is saved, two rows per carrier. Row 7
      // gives used[11 + 2 / 2] = used[12], and row 8 gives saved[11 + 3 / 2] = saved[12], since
      // the integer division drops the rest.
      return (row % 2 == 1 ? used : saved)[static_cast<std::size_t>(11 + (row - 5) / 2)];
  }
}

}  // namespace total_export_text

// Fills one energy column. EXCEL must have set the cursor first: c_ is the column written, k_ the
// order (1 or 2), and p_ the position whose figures are read.
void Total_Export_Class::SetMatrix(TotalAnalysClass& analysis) {
  CellNumbers(c_, k_) = PositionNumbers(p_);
  CellNames(c_, k_) = PositionNames(p_);
  const ColumnFigures f = PositionFigures(analysis, PositionMeasure(p_), p_);
  for (int row = 3; row <= kRowsUsed; ++row) ValueMatrix(c_, k_, row) = RowValue(f, row, false);
}

// The cost counterpart of SetMatrix for the same cursor. The matrix sheet is k_ + 2, so orders 1
// and 2 land on sheets 3 and 4, while number and name stay under k_ because both units share them.
void Total_Export_Class::SetMatrix_2(TotalAnalysClass& analysis) {
  CellNumbers(c_, k_) = PositionNumbers(p_);
  CellNames(c_, k_) = PositionNames(p_);
  const ColumnFigures f = PositionFigures(analysis, PositionMeasure(p_), p_);
  for (int row = 3; row <= kRowsUsed; ++row) ValueMatrix(c_, k_ + 2, row) = RowValue(f, row, true);
}

namespace {

// The rows' titles in Swedish and in English, for the workbook and the preview on screen alike.
constexpr std::array<const char*, 22> kEnergy = {
    "",
    "Åtgärd nr",
    "Namn",
    "Livslängd [År]",
    "Investering [kr]",
    "Köpt fjärrvärme [kWh]",
    "Besparing fjärrvärme [kWh]",
    "Köpt el till uppvärmning [kWh]",
    "Besparing el till uppvärmning [kWh]",
    "Köpt el till kylkompressor [kWh]",
    "Besparing el till kylkompressor [kWh]",
    "Köpt el till övrigt [kWh]",
    "Besparing el till övrigt [kWh]",
    "Köpt annat bränsle [kWh]",
    "Besparing annat bränsle [kWh]",
    "Annat bränsle nr (-999 flera)",
    "Köpt fjärrkyla [kWh]",
    "Internränta för åtgärd [%]",
    "Internränta för paket [%]",
    "Um [W/m²°C]",
    "Solceller [kWh]",
    "Köpt bränsle 15 [kWh]"};
// Has the same row order as the Swedish list, since one index reads both. The "[kWh]" must be
// spelled exactly so, as EXCEL searches for it to make the cost title. Entry 0 is empty because
// the rows count from 1.
constexpr std::array<const char*, 22> kEnergyEnglish = {
    "",
    "No.",
    "Name",
    "Service life [years]",
    "Investment [kr]",
    "Bought district heating [kWh]",
    "Saving of district heating [kWh]",
    "Bought electricity for heating [kWh]",
    "Saving of electricity for heating [kWh]",
    "Bought electricity for the chiller [kWh]",
    "Saving of electricity for the chiller [kWh]",
    "Bought electricity for other uses [kWh]",
    "Saving of electricity for other uses [kWh]",
    "Bought other fuel [kWh]",
    "Saving of other fuel [kWh]",
    "Other fuel no. (-999 several)",
    "Bought district cooling [kWh]",
    "Internal rate of the measure [%]",
    "Internal rate of the package [%]",
    "Um [W/m²°C]",
    "Solar cells [kWh]",
    "Bought fuel 15 [kWh]"};
constexpr const char* kOriginal = "ORIGINAL";

// The texts of the outcome row and of a combination's members.
constexpr Integer kOutcomeTitleText = 9235, kChosenText = 9236, kMemberOfText = 9237;
std::string Text(Integer n) { return popt().Language().Strings(n); }

}  // namespace

// Needs LastPosition from the current EXCEL run, as it sizes the outcome list and bounds the
// search for chosen measures. Both lists are rebuilt from nothing, so an exporter can be used
// again. The result is the outcome text per position and the columns that stand to the right of
// the positions.
void Total_Export_Class::SetExtraColumns(TotalAnalysClass& analysis) {
  extraColumns_.clear();
  positionOutcome_.assign(static_cast<std::size_t>(LastPosition) + 1, std::string());
  const int n = std::clamp<int>(analysis.AntalÅtgärder, 0, kNames - 1);
  // The measures taken, with the members of a combination taken as one.
  std::vector<char> chosen(static_cast<std::size_t>(kNames), 0);
  std::vector<Integer> chosenGroups;
  for (int p = 1; p <= LastPosition; ++p) {
    const Integer m = analysis.ValdÅtgärd(p);
    // The upper limit protects the marks below, which have room for the numbers 0 to kNames - 1.
    if (m <= 0 || m >= kNames) continue;
    positionOutcome_[static_cast<std::size_t>(p)] = Text(kChosenText);
    chosen[static_cast<std::size_t>(m)] = 1;
    const Integer group = CombinationGroupOf(analysis, m);
    if (group == 0) continue;
    chosenGroups.push_back(group);
    // If measure 4 is taken and its group also holds 6 and 7, all three are marked. Otherwise 6
    // and 7 could turn up again below among the measures left out.
    for (int j = 1; j <= n; ++j)
      if (CombinationGroupOf(analysis, j) == group) chosen[static_cast<std::size_t>(j)] = 1;
  }
  const auto memberColumns = [&](Integer group) {
    // Each member under its own name with what is its own: life and investment; the energies
    // belong to the group's column.
    for (int j = 1; j <= n; ++j) {
      if (CombinationGroupOf(analysis, j) != group) continue;
      ExtraColumn column;
      column.number = std::to_string(j);
      column.name = MeasureNameOf(analysis, j);
      column.outcome = Text(kMemberOfText) + " " + std::to_string(group) + " " + analysis.Gruppnamn(2, group);
      // Only lifetime and investment are listed as filled, so the other rows of a member stay
      // blank in the sheet instead of showing a 0 that would look like a result.
      column.filled = {3, 4};
      // Written to both tables because these two rows have the same meaning on the energy and the
      // cost sheets.
      column.energy[3] = column.cost[3] = LifeTimeOf(analysis, j);
      column.energy[4] = column.cost[4] = TotalKostnad(analysis.RawSlot(j), 0);
      extraColumns_.push_back(std::move(column));
    }
  };
  for (const Integer group : chosenGroups) memberColumns(group);
  // The measures tried and left out, a combination once under its group's name, each with the
  // figures its trial gave and the outcome its trial row shows.
  std::vector<Integer> groupsListed;
  for (int m = 1; m <= n; ++m) {
    if (chosen[static_cast<std::size_t>(m)] || !analysis.Försök(m).tried) continue;
    const Integer group = CombinationGroupOf(analysis, m);
    ExtraColumn column;
    column.number = std::to_string(m);
    column.name = MeasureNameOf(analysis, m);
    if (group > 0) {
      // A combination gets its column at the first tried member met; later members of the same
      // group are passed over, and the column begun for them is dropped.
      if (std::find(groupsListed.begin(), groupsListed.end(), group) != groupsListed.end()) continue;
      groupsListed.push_back(group);
      column.name = analysis.Gruppnamn(2, group);
      // The later members are added to the number: a group of 4, 6 and 7 met at 4 is shown as
      // "4+6+7". This text is for reading and is not converted back to a number.
      for (int j = m + 1; j <= n; ++j)
        if (CombinationGroupOf(analysis, j) == group) column.number += "+" + std::to_string(j);
    }
    const TA::TrialFigures& v = analysis.FörsöksVärden(m);
    column.outcome = TrialRowText(static_cast<Integer>(m), v.outcome, v.step);
    const ColumnFigures f = TriedFigures(analysis, m);
    for (int row = 3; row <= kRowsUsed; ++row) {
      column.filled.push_back(row);
      column.energy[static_cast<std::size_t>(row)] = RowValue(f, row, false);
      column.cost[static_cast<std::size_t>(row)] = RowValue(f, row, true);
    }
    extraColumns_.push_back(std::move(column));
  }
}

// Runs in fixed steps: row titles, last position, names and numbers per position, column order,
// figures, extra columns, output. A workbook takes precedence when a preview is passed too; with
// neither, the tables are filled and nothing is written. The first parameter is not used.
void Total_Export_Class::EXCEL(Integer /*first*/, Integer offset, TotalAnalysClass& analysis, Workbook* workbook,
                               ExportPreviewGrids* preview) {

  for (int row = 1; row <= kRowsUsed; ++row) {
    // In the program's language, as the preview shows them: an English workbook of Swedish heads
    // could not be read by the user who asked for English.
    const std::string energy =
        CaptionByLanguage(kEnergy[static_cast<std::size_t>(row)], kEnergyEnglish[static_cast<std::size_t>(row)]);
    RowTitles(1, row) = energy;
    // The cost titles differ only in their unit.
    const std::size_t unit = energy.find("[kWh]");
    // Everything before the unit is kept, so "Köpt fjärrkyla [kWh]" becomes "Köpt fjärrkyla [kr]",
    // while a title such as "Livslängd [År]" is taken over unchanged.
    RowTitles(2, row) = unit == std::string::npos ? energy : energy.substr(0, unit) + "[kr]";
  }
  // Any positive offset counts as 30. In WriteEXCEL it moves the number format from rows 3 to 99
  // to rows 33 to 129.
  offset_ = offset > 0 ? 30 : 0;
  const int n = std::clamp<int>(analysis.AntalÅtgärder, 0, kPositions - 1);
  // Ends as the highest position that holds a measure, not as the number of measures: with
  // measures at positions 1 and 4 it is 4, and 2 and 3 still get columns. When no measure is taken
  // it stays 0 and the base column stands alone.
  LastPosition = 0;
  for (int p = 0; p <= n; ++p) {
    const Integer m = analysis.ValdÅtgärd(p);
    if (m > 0) {
      LastPosition = std::max<Integer>(LastPosition, static_cast<Integer>(p));
      PositionMeasure(p) = m;
    }
  }
  // Position 0 is the building before any measure: the column every saving is counted from.
  const std::string original = CaptionByLanguage(kOriginal, "ORIGINAL");
  PositionNumbers(0) = "-";
  PositionNames(0) = original;
  PositionMeasure(0) = 0;
  for (int p = 1; p <= LastPosition; ++p) {
    const Integer m = analysis.ValdÅtgärd(p);
    if (m > 0) {
      PositionNumbers(p) = std::to_string(m);
      // A combination is taken as one: its figures are the group's, so is its name.
      const Integer group = CombinationGroupOf(analysis, m);
      PositionNames(p) = group > 0 ? analysis.Gruppnamn(2, group) : MeasureNameOf(analysis, m);
    } else {
      // A position without a measure below the last one keeps its column and is shown as the
      // original building.
      PositionNumbers(p) = "-";
      PositionNames(p) = original;
    }
  }
  for (int p = 0; p < kPositions; ++p) {
    // The "-" of a position without a measure has no numeric part and so gives 0, the value by
    // which the sort below recognises such positions.
    labelNumbers_[static_cast<std::size_t>(p)] = CInt(Val(PositionNumbers(p)));
    // The order must start from the identity each time, because an earlier run has left its own
    // permutation here.
    ColumnOrder(p) = static_cast<Integer>(p);
  }
  // A restarting exchange sort that never moves a position without a measure (number 0) nor lets
  // another pass it, so the runs between such positions are sorted each by itself.
  const auto number = [&](int i) { return labelNumbers_[static_cast<std::size_t>(ColumnOrder(i))]; };
  // Measure numbers 5, 2, 0, 3, 1 at positions 1 to 5 end as 2, 5, 0, 1, 3. Position 0 takes no
  // part, so the base case stays first. Only ColumnOrder is changed; the names and numbers stay
  // with their positions.
  for (int i = 1; i < LastPosition;) {
    if (number(i) > number(i + 1) && number(i + 1) > 0) {
      std::swap(ColumnOrder(i), ColumnOrder(i + 1));
      i = 1;
    } else {
      ++i;
    }
  }
  // Each column is filled twice: order 1 shows position c_ itself, order 2 the position that the
  // sort put there. The cursor must be complete before each pair of calls, which then fills the
  // energy and the cost sheet of that order.
  for (c_ = 0; c_ <= LastPosition; ++c_) {
    k_ = 1;
    p_ = c_;
    SetMatrix(analysis);
    SetMatrix_2(analysis);
    k_ = 2;
    p_ = ColumnOrder(c_);
    SetMatrix(analysis);
    SetMatrix_2(analysis);
  }
  SetExtraColumns(analysis);
  if (workbook != nullptr) {
    WriteEXCEL(*workbook);
  } else if (preview != nullptr) {
    WritePreview(*preview);
  }
}

void Total_Export_Class::WriteEXCEL(Workbook& workbook) {
  static constexpr std::array<const char*, 4> kSheetNames = {"Lönsamhetsordning", "Originalordning", "Kostnad lönsam.ord",
                                                             "Kostnad org.ord"};
  static constexpr std::array<const char*, 4> kSheetNamesEnglish = {"Profitability order", "Original order",
                                                                    "Cost profit.order", "Cost orig.order"};
  // The formats reach column Z, or the last filled column when the analysis has more columns.
  const Long firstExtra = LastPosition + 5;
  const Long lastColumn = std::max<Long>(26, firstExtra + static_cast<Long>(extraColumns_.size()) - 1);
  for (int s = 1; s <= 4; ++s) {
    const std::size_t k = static_cast<std::size_t>(s - 1);
    MemoryWorksheet& sheet = workbook.AddSheet(CaptionByLanguage(kSheetNames[k], kSheetNamesEnglish[k]));
    // The project head in A1 and B1, as every workbook of the project's results opens; the row
    // titles stand in column C.
    WriteProjectSheetHead(sheet, 1);
    // Sheets 1 and 2 show energy, 3 and 4 cost; odd sheets follow the positions, even ones the
    // measure numbers. This is the numbering that SetMatrix and SetMatrix_2 used, so s can address
    // the matrix directly.
    const int unit = s <= 2 ? 1 : 2;
    const int order = s % 2 == 1 ? 1 : 2;
    for (int row = 1; row <= kRowsUsed; ++row) sheet.SetFormula(row, 3, RowTitles(unit, row));
    for (int c = 0; c <= LastPosition; ++c) {
      sheet.SetFormula(1, c + 4, CellNumbers(c, order));
      sheet.SetFormula(2, c + 4, CellNames(c, order));
      for (int row = 3; row <= kRowsUsed; ++row) sheet.SetFormula(row, c + 4, Variant(ValueMatrix(c, s, row)));
    }
    // Beside the positions, in both orders alike: the members of a combination taken, then the
    // measures tried and left out, with the outcome row saying which a column is.
    sheet.SetFormula(kOutcomeRow, 3, Text(kOutcomeTitleText));
    for (int c = 1; c <= LastPosition && c < static_cast<int>(positionOutcome_.size()); ++c) {
      // The outcomes are kept by position, so in the second order the column must first be
      // translated back to its position. Without this an outcome would stand under another
      // measure's name.
      const int p = order == 1 ? c : ColumnOrder(c);
      if (p >= 0 && p < static_cast<int>(positionOutcome_.size()))
        sheet.SetFormula(kOutcomeRow, c + 4, positionOutcome_[static_cast<std::size_t>(p)]);
    }
    for (std::size_t j = 0; j < extraColumns_.size(); ++j) {
      const ExtraColumn& e = extraColumns_[j];
      const Long column = firstExtra + static_cast<Long>(j);
      sheet.SetFormula(1, column, e.number);
      sheet.SetFormula(2, column, e.name);
      const auto& values = unit == 1 ? e.energy : e.cost;
      // Goes through the listed rows alone, so that the rows a member column leaves open get no
      // cell value.
      for (const int row : e.filled) sheet.SetFormula(row, column, Variant(values[static_cast<std::size_t>(row)]));
      sheet.SetFormula(kOutcomeRow, column, e.outcome);
    }
    sheet.SetNumberFormat(CellRange{3 + offset_, 5, 99 + offset_, lastColumn}, "0.0");
    CellAlignment headings;
    headings.wrapText = true;
    sheet.SetAlignment(CellRange{2, 1, 2, lastColumn}, headings);
    sheet.SetColumnWidth(1, lastColumn, 12.5);
    // Must come after the width for all columns, which would otherwise set column 2 back to 12.5.
    sheet.SetColumnWidth(2, 2, 25);
    sheet.Select(CellRange{1, 2, 1, 2});
  }
}

// Shows the energy figures turned round: each table row becomes a column of labels and each
// position a line. Grid 1 has the order of positions, grid 2 that of measure numbers. Positions
// beyond the grid's lines are not shown, and the cost sheets and extra columns do not appear here.
void Total_Export_Class::WritePreview(ExportPreviewGrids& preview) {
  using Label = ExportPreviewGrids::Label;
  std::array<double, ExportPreviewGrids::kColumns> width{};
  width.fill(1000);
  width[0] = 0;
  width[1] = 400;
  width[2] = 3000;
  double left = 0;
  for (int i = 0; i < ExportPreviewGrids::kColumns; ++i) {
    // The left edge is the sum of the widths before it: columns 1, 2, 3 and 4 start at 0, 400,
    // 3400 and 4400. Column 0 has width 0 and therefore takes no space.
    if (i > 0) left += width[static_cast<std::size_t>(i - 1)];
    const double w = width[static_cast<std::size_t>(i)];
    const std::string title = i > 0 ? RowTitles(1, i) : std::string();
    preview.SetLabel(1, 0, i, Label{title, left, 1000, w, 400, true});
    preview.SetLabel(2, 0, i, Label{title, left, 5400, w, 400, true});
    for (int j = 1; j <= ExportPreviewGrids::kRows; ++j) {
      // Labels without a position are still sent, with an empty caption, so that text from an
      // earlier and longer preview does not remain.
      std::array<std::string, 3> caption;  // by grid; the rows without a position stay empty
      const int c = j - 1;
      if (i > 0 && c <= LastPosition) {
        for (int g = 1; g <= 2; ++g) {
          std::string& text = caption[static_cast<std::size_t>(g)];
          if (i == 1) text = CellNumbers(c, g);
          // A position without a measure is the building as it was.
          else if (i == 2) text = CellNames(c, g);
          else text = CStr(ValueMatrix(c, g, i));
        }
      }
      // The first line of grid 1 stands at 1600, right below its heads, which reach from 1000 to
      // 1400 with a gap of one line height.
      preview.SetLabel(1, j, i, Label{caption[1], left, 1400 + 200.0 * j, w, 200, true});
      preview.SetLabel(2, j, i, Label{caption[2], left, 5800 + 200.0 * j, w, 200, true});
    }
  }
}

void FormPreviewGrids::SetLabel(int grid, int row, int column, const Label& label) {
  std::string name;
  int index = column;
  if (row == 0) {
    name = grid == 1 ? "PreView_ExcelLabel_H" : "PreView_ExcelLabe_A_H";
  } else {
    CellLabel cell = cells_(grid, row, column);
    name = std::move(cell.name);
    index = cell.index;
  }
  const ControlId id(name, index);
  window_.SetCaption(id, label.caption);
  layout_.SetAlignment(id, label.leftAligned ? kAlignLeft : kAlignRight);
  layout_.SetLeft(id, label.left);
  layout_.SetTop(id, label.top);
  layout_.SetWidth(id, label.width);
  layout_.SetHeight(id, label.height);
}

// Passing the workbook makes EXCEL write the sheets instead of a preview, without a row offset.
// The exporter keeps the tables filled for this analysis afterwards.
std::filesystem::path ExportAnalysisToSpreadsheet(Total_Export_Class& exporter, TotalAnalysClass& analysis) {
  Workbook book;
  exporter.EXCEL(0, 0, analysis, &book);
  return OpenWorkbookForUser(book, CaptionByLanguage("Åtgärdsanalys", "Measures analysis"));
}

}  // namespace qn7
