#pragma once
// One user-defined chart: which variables its series show, which data files (calculation runs)
// are its categories, their labels and colours, the two value axes' scales, the chart type and
// font, the plot rectangle and the chart's place, and the name of the legend style drawn with
// it. The values themselves are handed in by the owner as tables (variable names, file names,
// display names and one value text per variable and file) before it draws; the definition
// refers to them by position and by name. Series and data files are numbered 1..64; a number
// outside that range given to an indexed member means the one shown now.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/chart_control.h"
#include "runtime/types.h"

namespace qn7 {

class ChartFileLines;
class FileReader;
class FormAccess;
class Legends;

// The names of the chart-type list, English and Swedish, and the chart control's codes of
// GraphType 0..11 (the definition stores the position, never the name).
struct GraphTypeEntry {
  std::string_view name;
  std::string_view swedish;
  int chartCode;
};
inline constexpr std::array<GraphTypeEntry, 12> kGraphTypes{
    {{"3D Bar", "3D-stapel", 0}, {"2D Bar", "2D-stapel", 1}, {"3D Line", "3D-linje", 2},
     {"2D Line", "2D-linje", 3}, {"3D Area", "3D-yta", 4}, {"2D Area", "2D-yta", 5},
     {"3D Step", "3D-trappsteg", 6}, {"2D Step", "2D-trappsteg", 7},
     {"3D Combination", "3D-kombination", 8}, {"2D Combination", "2D-kombination", 9},
     {"2D Pie", "2D-cirkel", 14}, {"2D XY", "2D XY", 16}}};

// What the file list shows when there are no files, and what a definition stores for it.
inline constexpr std::string_view kGraphNoDataKey = "noData";
std::string GraphNoDataEntry();

// The separator of every chart-definition file: "¤".
inline constexpr std::string_view kChartFileSeparator = "\xC2\xA4";

struct GraphFont {
  std::string name;
  Single size = 0;
  Long effect = 0;  // 256 strikethrough, 512 underline
  Long colour = 0;
  Long style = 0;  // 1 bold, 2 italic
  bool operator==(const GraphFont&) const = default;
};

class Graph {
 public:
  static constexpr int kMaxItems = 64;   // series and data files
  static constexpr int kStorage = 66;    // numbers 0..65
  static constexpr int kTableSize = 100; // the name tables 0..99

  Graph();

  std::string LegendName;
  Integer Stacking = 0;
  Long GraphType = 9;
  Integer VariablelistDataMax = 0;
  Integer FilelistDataMax = 0;
  Integer FileParameterDataMax = 0;
  Integer SerieLegent = 0;
  Integer SeriePresent = 1;
  Integer SerieCount = 4;
  Integer FilePresent = 0;
  Integer FileCount = 0;
  Integer UsePrimAxis = 0;
  Integer UseSecAxis = 0;
  Integer UseCatAxis = 0;
  Integer CatAxLabAuto = 0;
  Integer CatAxLabOrient = 0;  // 0 down, 1 horizontal, 2 up, 3 vertical
  Integer ScaleAuto = 1;
  // Index 1..4: maximum, minimum, major division, minor division.
  std::array<Integer, 5> PrimAxisAuto{}, SecAxisAuto{}, CatAxisAuto{};
  std::array<Single, 5> PrimAxisValue{}, SecAxisValue{}, CatAxisValue{};
  GraphFont Font;
  // Index 1..4. Scale: the plot rectangle (minimum x, minimum y, maximum x, maximum y), twips of
  // the chart; size: the chart's left, top, width, height, twips.
  std::array<Single, 5> Scale{0, 0, 0, 8000, 5000};
  std::array<Single, 5> Size{0, 0, 0, 9000, 6000};

  // ---- The owner's tables (9 outside their indexes).
  void SetVariablelistData(int i, std::string text);
  void SetFileData(int i, int j, std::string text);
  void SetVariableValue(int v, int f, std::string text);  // v -10..100, f 0..100
  const std::string& GetVariableValue(int v, int f) const;
  void SetFilelistData(int i, std::string text);
  void SetFileParameterData(int i, std::string text);
  void SetNameVariable(int i, std::string text);  // 0..100
  const std::string& VariablelistData(int i) const;
  const std::string& FilelistData(int i) const;
  const std::string& NameVariable(int i) const;

  // ---- Indexed items.
  void ChckSerieIndex(int& n) const;
  void ChckFileIndex(int& n) const;
  Integer SerieRefIndex(int n = 0) const;
  void SetSerieRefIndex(int n, Integer v);
  const std::string& SerieRefText(int n = 0) const;  // also SerieRefIndexText
  void SetSerieRefText(int n, std::string v);
  const std::string& SerieInfoText(int n = 0) const;
  void SetSerieInfoText(int n, std::string v);
  Integer SerieInfoIndex(int n = 0) const;  // 1 no text, 2 its own text, 3 the variable's name
  void SetSerieInfoIndex(int n, Integer v);
  Long SerieFillColor(int n = 0) const;
  void SetSerieFillColor(int n, Long v);
  void SetSerieFillColorAuto(int n, Integer v);
  Integer FileRefIndex(int k = 0) const;  // 1-based position in the file-name table
  void SetFileRefIndex(int k, Integer v);
  void SetFileRefText(int k, std::string v);
  void SetFileInfoIndex(int k, Integer v);
  void SetFileInfoData(int k, std::string v);
  // A cell of the data matrix (9 outside it).
  const Variant& Datatograph(int row, int col) const;
  const ChartGrid& DataMatrix() const { return data_; }

  void SetSize(double left, double top, double width, double height);
  void SetScale(double MinX, double MinY, double MaxX, double MaxY);
  // The name only when not empty; each other part when given.
  void StoreFont(const std::string& name, std::optional<double> size = {}, std::optional<Long> effect = {},
                 std::optional<Long> colour = {}, std::optional<Long> style = {});

  // ---- The graph-options form, reached by its controls' names; its chart is "mschart".
  void SetSelectebly(FormAccess& form) const;
  // `legentClick` is the form's own routine for its legend box, run after the box is set.
  void SetDataToForm(FormAccess& form, Legends& legends, const std::function<void()>& legentClick = {});
  void ViewSerieStart(FormAccess& form, int StartObject);
  void ViewFileStart(FormAccess& form, int start = 0);
  void ViewSerie(FormAccess& form, int n);
  void ViewFile(FormAccess& form, int k);
  // Axis 1 or 2: the values whose automatic box is ticked become the chart's own choice, and
  // the chart keeps the four values fixed. The boxes are read with a comma or a point.
  void SetXaxis(int nr, FormAccess& form);

  // ---- Drawing.
  // Rows 0..FileCount (row 0 the series labels), columns 0..SerieCount (column 0 the files'
  // labels). A data file whose position is not set gives an empty row; the identity labels
  // (choices 3..9) are texts.
  void SetData();
  void DrawGraph(ChartControl& chart, const Legends& legends);
  static void Colorit(SeriesLook& look, Long colour);  // the fill colour's red, green, blue
  static Long GetColor(const SeriesLook& look);

  // ---- The chart-definition file (the legend block follows it).
  void Save(ChartFileLines& out, std::string_view Splitsign) const;
  // Reads into this object only when the whole definition reads (9 for more than 64 series or
  // data files); the tables and the data matrix stay as they were, and GraphType where the file
  // has no type line of 0..11.
  void load(std::string_view Splitsign, FileReader& FR);

 private:
  struct Serie {
    Integer RefIndex = 0;
    std::string RefText;
    Integer FillColorAuto = 0;
    Long FillColor = 0;
    Integer InfoIndex = 0;
    std::string InfoText;
  };
  struct DataFile {
    Integer RefIndex = 0;
    std::string RefText;
    Integer InfoIndex = 0;
    std::string InfoText;
    std::string InfoData;
  };
  Serie& SerieAt(int n);
  const Serie& SerieAt(int n) const;
  DataFile& FileAt(int k);
  const DataFile& FileAt(int k) const;
  std::string RowLabel(int k) const;

  std::array<Serie, kStorage> series_;
  std::array<DataFile, kStorage> files_;
  std::vector<std::string> variablelist_ = std::vector<std::string>(kTableSize);
  std::vector<std::string> filelist_ = std::vector<std::string>(kTableSize);
  std::vector<std::string> fileParameters_ = std::vector<std::string>(kTableSize);
  std::vector<std::string> nameVariable_ = std::vector<std::string>(101);
  std::vector<std::string> variableValue_ = std::vector<std::string>(111 * 101);  // v -10..100 by f 0..100
  std::vector<std::string> fileData_ = std::vector<std::string>(101 * 101);
  ChartGrid data_;
};

// A chart definition with its legend styles written to a file through a temporary file; a
// failure shows a message naming the file and leaves the old file whole. False on failure.
bool SaveChartDefinition(const std::filesystem::path& file, const Graph& graph, const Legends& legends);
// Reads a file into the reader and both objects. A missing file shows "Cant find the file:";
// a damaged one (no chart definition, more than 64 series, data files or legend styles, a legend
// line without its value, more than 9999 lines) shows what is wrong, and the reader, the
// definition and the styles stay as they were. False when nothing was read.
bool LoadChartDefinition(const std::filesystem::path& file, FileReader& reader, Graph& graph, Legends& legends);

}  // namespace qn7
