#pragma once
// The investment calculation over a list of measures: present values of investments, internal
// rates of return and pay-off times, the number forms and unit
// scales of the diagrams, the refresh of the calculation panel and the investment diagrams.
//
// The calculation window it serves is reached through form access. A window's number per measure
// (`MyKost`(i), `MyBruk`(i), ...) is a control array: a text box holds it as its text (read as a
// typed number), any other control as its value. The window's objects are named with a dot:
// "OptionVALUE.MsX0", "TA.MyNuKost"(i), "TA.MyName"(i). The window's own figuring of its rows
// before a refresh (`PreSortCalc`) is a hook it installs. Nothing here opens a window.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/clipboard.h"
#include "runtime/types.h"
#include "runtime/variant.h"

namespace qn7 {

class Canvas;
class FormAccess;
struct CanvasPage;

class TotalAnalysCalcylClass {
 public:
  // The window operation the panel calls; an empty one does nothing.
  struct WindowHooks {
    std::function<void()> PreSortCalc;
  };
  // Turns a drawing into the bitmap the clipboard takes (the gui installs one).
  using Rasteriser = std::function<ImageData(const CanvasPage&)>;

  TotalAnalysCalcylClass();
  ~TotalAnalysCalcylClass();
  TotalAnalysCalcylClass(const TotalAnalysCalcylClass&) = delete;
  TotalAnalysCalcylClass& operator=(const TotalAnalysCalcylClass&) = delete;

  // The window of the operations that take none (the refresh, the accumulated rate, the unit
  // scales that read the window's unit lists). The caller keeps it alive while it is set.
  void SetWindow(FormAccess* window, WindowHooks hooks = {});

  // ---- Public fields.
  Integer TotalMode = 0;  // 0..4: the saving and cost terms of the refresh, the rate colour
  Single CFB = 0.0f;      // a yearly saving in kr times CFB is its diagram y
  Single CFC = 0.0f;      // an investment in kr times CFC is its diagram x
  bool CalcError = false;
  bool EditChange = false;
  bool EditChangeUnload = false;
  Integer LoadedLanguageNr = 0;
  Integer LastAction = 0;
  bool STDEXAMPLE = false;
  std::string InputName;
  Integer InputNameNr = 0;
  Integer OldVPrim = 0;
  std::string Language;  // "Svenska" or "English"; any other value prints no language texts

  // ---- Financial functions (rates in percent).
  static Integer FLOOR(double v);
  static Single NuValueInvest(Single T, Single I, Single L, Single i, Integer restFlag, Single f);
  // The rate at which the saving's present value equals the investment's, as a Single, negative
  // for a loss (from -99 % up, to 1e-7 points); Integer 0 when nothing is saved or not even -99 %
  // repays it, Integer -999 when every rate repays it (nothing invested).
  static Variant Itteration_1(Single I, Single E, Single T, Single L, Single iFix, Integer fixMode, Integer reinvest,
                              Integer restFlag);
  // The common rate of the window's measures 0..n, by the analysis's rule for its package
  // (PackageRate): negative for a loss, its markers where no rate is found.
  Single KalcylRäntaAccN(Integer n);
  // The rate in percent whose capital-recovery factor over p years is q; 0 where that rate would
  // not be positive.
  static double Calc(double q, double p);
  // The years y whose factor at practically no interest, 1/y, is p; 0 for no p above 0.
  static double Pcalc(double p);

  // ---- Number functions.
  static std::string NStr(double v);
  // A rate (percent) as the window shows it, by `pattern` with "%" after it, or the analysis's
  // "never repays" where no rate repays the investment.
  static std::string RateShown(double v, const char* pattern, bool percentSign = true);
  static double Log10(double x);

  // ---- Unit scales (thousands).
  static Single SOKost(Single x);
  static Single SOBespI(Single x);

  // ---- The calculation panel.
  void Autos_Click();
  // Clears the clipboard and puts the diagram on it; false (clipboard left empty) without a
  // rasteriser.
  bool CopyDiagram();
  void SetRasteriser(Rasteriser r) { rasteriser_ = std::move(r); }
  int LifeTimeCountNow() const { return LifeTimeCount; }
  Single LifeTime(int k) const { return LifeTimes[k]; }  // 1..10

  // ---- The diagrams, on the drawing surface.
  void DrawInvestDiagram(FormAccess& Frm);
  void DrawAnnuityLineDiagram(FormAccess& Frm);
  void DrawRateCurveDiagram(FormAccess& Frm);
  // Present values of the investments against the savings; and the investments against the
  // savings quoted over each life, over the longest life (written into `CalcYears`).
  void DrawNuValueDiagram(FormAccess& Frm) { DrawChainDiagram(Frm, false); }
  void DrawBespKvotDiagram(FormAccess& Frm) { DrawChainDiagram(Frm, true); }
  // Accumulated profit: curves of the step table's rates built measure by measure from the
  // annuities (A) or the present values (N) of the measures, with the chain. They set entries 0
  // and 10 (11 with the required rate ticked) of the step table.
  void DrawProfitAccADiagram(FormAccess& Frm) { DrawProfitAccDiagram(Frm, false); }
  void DrawProfitAccNDiagram(FormAccess& Frm) { DrawProfitAccDiagram(Frm, true); }
  // Curves of constant rate of return, each bending with the measures' lives, with the chain.
  void DrawProfitCurveDiagram(FormAccess& Frm);
  // The specific energy use before and after the measures as two stacked bars; the uses are the
  // window's "HeatUse" and "ElUse" boxes (kWh/m² a year).
  void DrawBeforeAfterBars(FormAccess& Frm);
  // The surface, created on first use as a recording canvas of a picture box's size; a window
  // may give its own.
  Canvas& DrawSurface();
  void SetDrawSurface(std::shared_ptr<Canvas> surface) { surface_ = std::move(surface); }
  // The window's switches of the diagrams: texts printed, measures coloured by life time.
  void SetShowTexts(bool on) { ShowTexts = on; }
  void SetColourByLifeTime(Integer mode) { ColourByLifeTime = mode; }

 private:
  FormAccess& Window() const;
  Single UnitScale(FormAccess& W, const char* list, int i, Single x, bool inverse);
  // What the investment diagrams' shared frame differs in: the axis titles by unit choice 0..2
  // (already in the diagram's language; empty prints none), their places, whole-number grid
  // loops, the y numbers' form, and lines drawn between the x ticks and the x title.
  struct FrameStyle {
    std::array<std::string, 3> xTitles;
    std::array<std::string, 3> yTitles;
    double xTitleAt = 0.85;
    double yNumbersAt = 0.12;
    bool wholeSteps = false;
    std::string yNumberPattern = "### ### ### ##0";
    std::function<void()> afterXTicks;
  };
  void DrawDiagramFrame(FormAccess& Frm, const FrameStyle& style);
  bool BreakEvenLine(double d, Long colour);
  // The 0 % line, the rate lines thinned by the font size and, when ticked, the required rate's
  // line labelled with `demandWord` (none when empty).
  void DrawRateFan(FormAccess& Frm, double n, const std::string& demandWord);
  // Measure i's colour: its life-time group's or the window's line colour.
  Long MeasureColour(FormAccess& Frm, int i);
  // How a profit diagram places its measure labels and which rate they show.
  enum class ChainKind { AccumulatedAnnuity, AccumulatedPresentValue, ProfitCurve };
  void DrawProfitChain(FormAccess& Frm, ChainKind kind, int count, double sumSaving, double sumCost);
  // The frame with the window's own axis words.
  void DrawWordFrame(FormAccess& Frm, double yNumbersAt, bool lowerYear, const std::string& yPattern,
                     std::function<void()> afterXTicks);
  void DrawProfitAccDiagram(FormAccess& Frm, bool presentValue);
  Single AccumulatedRate(FormAccess& W, Integer n);
  // The present-value diagram, or (quoted) the calculation-interest diagram.
  void DrawChainDiagram(FormAccess& Frm, bool quoted);

  FormAccess* window_ = nullptr;
  WindowHooks hooks_;
  Rasteriser rasteriser_;
  std::shared_ptr<Canvas> surface_;

  Single LifeTimes[11] = {};  // 1..10 used as the panel numbers them
  Integer LifeTimeCount = 0;
  bool ShowTexts = false;
  Integer ColourByLifeTime = 0;
  Single XMax = 0.0f, YMax = 0.0f, XStep = 0.0f, YStep = 0.0f;
};

// Own text numbers of the panel.
inline constexpr Integer kMeasureCountWrongText = 9953;  // AntalÅtgärderÄrFel
inline constexpr Integer kLifeTimeCountText = 9954;      // Antal_brukstider
inline constexpr Integer kCurveForText = 9955;           // Kurva_för
inline constexpr Integer kYearUnitText = 711;            // Year
inline constexpr Integer kYearsText = 735;               // years, after a number of them
inline constexpr Integer kBeforeText = 9956;             // Före
inline constexpr Integer kAfterText = 9957;              // Efter
inline constexpr Integer kHeatPartText = 9958;           // Värme
inline constexpr Integer kElectricityPartText = 9959;    // El

}  // namespace qn7
