#pragma once
// The report generator's document: a template loaded into memory whose report-variable and
// equation names are replaced by the values of a reading, with chart pictures placed at the
// shapes the template marks, and the diagrams the class draws itself as shapes over such a mark
// (or on a preview surface). The template file itself is never changed; SaveReport writes the
// filled copy. Every member traps its own failures and reports them by its result only, except
// a template that cannot be loaded, which is refused with a message.
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clipboard.h"
#include "platform/word_document.h"
#include "printing/report_drawing.h"
#include "runtime/types.h"

namespace qn7 {

class Canvas;

// The names and values of one reading, as plain values: variable i (1..) has the template name
// TextAsInDoc(i) and the value TextAsVariabledata(i, column) for columns 0..NrOfFiles; the same
// for equation e with Equation_l(e) and EquationData(e, column).
struct ReportReplacements {
  Integer NrOfReplacement1 = 0;
  Integer NrOfReplacement2 = 0;
  Integer NrOfFiles = 0;
  std::function<std::string(Integer)> TextAsInDoc;
  std::function<std::string(Integer, Integer)> TextAsVariabledata;
  std::function<std::string(Integer)> Equation_l;
  std::function<std::string(Integer, Integer)> EquationData;
};

// The inputs of a bar diagram (Staple_1): levels and bars from 1, reftext[j][i], RefColor[j][i],
// RefValue[j][i] (index 0 unused).
struct StapleDiagram {
  double Legent = 0;
  double MaxY = 0;
  double StapleWidth = 0;
  Integer NrStaple = 0;
  Integer NrLevel = 0;
  std::vector<std::vector<std::string>> reftext;
  std::vector<std::vector<Long>> RefColor;
  std::vector<std::vector<Single>> RefValue;
};

class WordFixture {
 public:
  WordFixture();

  // Loads the template. A name that is no .docx document, or one that cannot be read, is refused
  // with a message; the fixture then holds no document and the members after it give False.
  bool Assign(const std::filesystem::path& Name);
  bool HasDocument() const { return WordDoc.has_value(); }
  const std::filesystem::path& DocumentPath() const { return DocumentPath_; }

  // Each section's first-page header, first-page footer and body, paragraph by paragraph.
  bool Replacw(const ReportReplacements& r);
  bool ReplacedAllPara(WordRange range, const ReportReplacements& r);
  // One paragraph: each indexed form (name[j], j = 0..NrOfFiles when there are files) and then
  // the bare name is replaced once, left to right, never inside a value put in before; an empty
  // name replaces nothing. Gives the paragraph's new text.
  std::string ReplacedText(WordRange range, int paragraph, const ReportReplacements& r);

  // Places the chart's picture in line after every shape whose id (its description's id line,
  // else its name) equals MallName in lower case, at the picture's size (96 pixels an inch).
  bool ReplaceDiagram(std::string_view MallName, const ImageData& chart);
  // Draws the class's own diagrams at the shapes whose id is the mark name of entry k (1..NrOfTypes)
  // of that kind: the sample diagram, or the bar diagram `Bars`(k) gives. A mark of another kind
  // and, unless `quietAboutOtherShapes`, a shape whose id is no mark name get a message.
  bool CheckDiagram(Integer NrOfTypes, const std::function<std::string(Integer)>& MallNames,
                    const std::function<std::string(Integer)>& GraphName,
                    const std::function<std::optional<StapleDiagram>(Integer)>& Bars = {},
                    bool quietAboutOtherShapes = false);
  // True when `name` is one of the diagram kinds the class draws itself.
  bool IsOwnGraphType(std::string_view name) const;
  // Writes the filled document; a name ending in ".doc" is written as ".docx".
  bool SaveReport(const std::filesystem::path& MyFilename);
  bool Exits();
  // Print layout at 75 %, as the document opens.
  void SetView();

  // ---- Drawing. Word mode (WORDACC): shapes over the marked shape DrawTarget, frame units points.
  // Surface mode: the preview surface, 0..1000.
  bool Scalw(double X1, double X2, double Y1, double Y2);
  bool Boxw(double X1, double X2, double Y1, double Y2, Long color);
  bool Linw(double X1, double X2, double Y1, double Y2);
  bool BoxXw(double X1, double X2, double Y1, double Y2, Long color);
  bool MLinw(const std::vector<Single>& xm, const std::vector<Single>& YM, Integer nr);
  std::string GroupIt(const std::vector<std::string>& a, Integer ADim);
  bool YAxw(double x, double Y1, double Y2, double MinValue, double MaxValue, double LabelStart, double LabelMeas,
            double LabelStep, Integer LabelDecimals, double SmallStep, double Ticlength, double LabelM,
            std::string_view LabelS);
  Integer Prinw(std::string_view InText, double CurX, double CurY, Integer Orient);
  Integer PrinwLow(std::string_view InText, double Xn1, double Yn1, Integer Orient);
  static double min(double a, double b) { return a > b ? b : a; }
  // ---- Diagrams.
  bool DrawStaple(double X1, double X2, double Y, const std::vector<double>& levels);
  Long DescrStaple(Integer Level, double X1, double X2, double Y1, double Y2, std::string_view text);
  bool ComparEkonomi_2(Canvas* ob);
  // Levels and bars from 1: reftext[j][i], RefColor[j][i], RefValue[j][i] (index 0 unused).
  // In the document the legend's labels stand level with their swatches, right of them.
  bool Staple_1(double Legent, double MaxY, double& StapleWidth, Integer NrStaple, Integer NrLevel, double RefStaple,
                const std::vector<std::vector<std::string>>& reftext, const std::vector<std::vector<Long>>& RefColor,
                const std::vector<std::vector<Single>>& RefValue, Canvas* ob);
  // Makes shape n of the document the marked shape drawn over, restarting the shape list with it.
  bool SetDrawTarget(int shape);

  bool WORDACC = false;
  Integer NrOfGraph = 0;
  std::vector<std::string> GraphTypeNames;  // 0..999
  std::string DiagramId;
  Integer LabelFontSize = 0;
  std::string LabelFontName;
  Integer ShapeCount = 0;
  std::vector<std::string> ShapeNames;  // 0..9999
  std::array<Long, 11> StapleColors{};  // 1..10
  ReportDrawingFrame Frame;

  std::optional<WordDocument> WordDoc;

 private:
  void ReadDescription(const AnchoredShape& shape);
  bool PlaceChart(std::string_view MallName, const ImageData& chart, std::int64_t widthEmu, std::int64_t heightEmu);
  bool Record(const std::string& name);
  std::string NewShape(DrawingShape shape, const char* kind);
  // A value axis label: right-aligned in a borderless box of width w ending left of the axis.
  DrawingShape AxisLabelBox(double left, double yl, double w, double value, Integer decimals) const;
  std::int64_t EmuX(double points) const;
  std::int64_t EmuY(double points) const;
  void CloseDiagram();
  void DrawSample();
  void FlushDrawing();

  std::filesystem::path DocumentPath_;
  int drawTarget_ = 0;  // the marked shape, from 1; 0 none
  AnchoredShape target_;
  Canvas* surface_ = nullptr;
  std::vector<std::string> pendingOrder_;
  std::map<std::string, DrawingShape> pending_;
  std::map<std::string, int> pendingTarget_;
  std::string selected_;
  std::vector<std::string> squareWrapped_;
  int nextShapeNumber_ = 1;
};

}  // namespace qn7
