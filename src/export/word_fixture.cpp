/*
 * Fills a Word template: variable names in its text give way to values, and anchored shapes whose
 * description names a diagram get a picture or a drawing. Assign opens the document the other
 * steps work on; SaveReport writes it and Exits drops it. The drawing methods serve two surfaces,
 * the document when WORDACC is set and a Canvas otherwise, and map through Frame, so Scalw must
 * come before them. In the document they queue shapes under unique names against the current
 * marked shape, CloseDiagram groups them, and FlushDrawing puts the queue into the document.
 */
#include "export/word_fixture.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/canvas.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kNotDocxTemplateText = 9752;
constexpr Integer kUnreadableTemplateText = 9753;
constexpr Integer kReportNotSavedText = 9754;
constexpr int kShapeNameCapacity = 10000;
// Counts the shapes of one axis, not its ticks: a labelled tick in the document takes two places,
// its line and its text box.
constexpr int kAxisNameCapacity = 1000;
// PrinwLow lets a text box reach from its start to this edge, so a text starting at 450 gets a box
// 150 wide.
constexpr double kTextBoxRightEdge = 600;  // points
constexpr double kTextBoxHeight = 10;      // points

// Only the name's extension is lower-cased, so the one asked for must be given in lower case with
// its dot.
bool WordFixtureHasExtension(const std::filesystem::path& name, std::string_view extension) {
  return LCase(name.extension().string()) == extension;
}

// A description's value without the blanks a user types after the colon.
std::string WordFixtureTrimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  // A character other than a blank was found above, so the search from the end finds one too and
  // the length is at least 1.
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Where a form lies in the text, outside any value put in before; npos when nowhere.
std::size_t WordFixtureFreeOccurrence(const std::string& text, const std::string& form, std::size_t from,
                                      const std::vector<std::pair<std::size_t, std::size_t>>& taken) {
  for (std::size_t at = text.find(form, from); at != std::string::npos; at = text.find(form, at + 1)) {
    bool clash = false;
    // Two stretches clash when each starts before the other ends. With a value at 5 of length 3, a
    // form of length 4 clashes at 2 (2 to 5) but not at 1 or 8. A value of length 0 still blocks a
    // form that would span the place where it was put in.
    for (const auto& [start, length] : taken)
      if (at < start + length && start < at + form.size()) clash = true;
    if (!clash) return at;
  }
  return std::string::npos;
}

}  // namespace

WordFixture::WordFixture() : GraphTypeNames(1000), ShapeNames(kShapeNameCapacity) {
  NrOfGraph = 2;
  // The names stand from place 1, as CheckDiagram and IsOwnGraphType count them. CheckDiagram
  // picks the drawing method by places 1 and 2, with case significant, so their order must follow
  // its branches.
  GraphTypeNames[1] = "ComparEkonomi_2";
  GraphTypeNames[2] = "Staple_1";
  StapleColors[1] = MakeColour(69, 35, 0);
  StapleColors[2] = MakeColour(69, 102, 86);
  StapleColors[3] = MakeColour(133, 4, 0);
}

bool WordFixture::Assign(const std::filesystem::path& Name) {
  // Everything of the document before goes first, so that a refused or unreadable file leaves no
  // document open and no shape queued for the wrong one. Target 0 means that no shape is marked.
  WordDoc.reset();
  DocumentPath_ = Name;
  drawTarget_ = 0;
  pending_.clear();
  pendingTarget_.clear();
  pendingOrder_.clear();
  squareWrapped_.clear();
  if (!WordFixtureHasExtension(Name, ".docx")) {
    MsgBox(popt().Language().Strings(kNotDocxTemplateText) + " " + Name.string(), vbOKOnly | vbExclamation);
    return false;
  }
  try {
    WordDoc.emplace(WordDocument::Open(Name));
    SetView();
  } catch (const RuntimeError& e) {
    // SetView can fail after the document was opened. It is dropped then too, so that the other
    // methods see no document and answer false.
    WordDoc.reset();
    MsgBox(popt().Language().Strings(kUnreadableTemplateText) + " " + e.what(), vbOKOnly | vbExclamation);
    return false;
  }
  return true;
}

void WordFixture::SetView() {
  if (WordDoc) WordDoc->SetPrintLayoutView(75);
}

bool WordFixture::Replacw(const ReportReplacements& r) {
  if (!WordDoc) return false;
  try {
    // A section without first-page parts of its own shows the previous one's: do each part once.
    std::set<std::string> done;
    const int sections = WordDoc->SectionCount();
    for (int s = 1; s <= sections; ++s)
      for (WordStory story : {WordStory::FirstPageHeader, WordStory::FirstPageFooter, WordStory::Body}) {
        const WordRange range{story, s};
        const std::string part = WordDoc->RangePart(range);
        // The body is exempt from the set: its sections are all gone through, even where they name
        // the same part.
        if (part.empty() || (story != WordStory::Body && !done.insert(part).second)) continue;
        ReplacedAllPara(range, r);
      }
  } catch (const RuntimeError&) {
    return false;
  }
  return true;
}

bool WordFixture::ReplacedAllPara(WordRange range, const ReportReplacements& r) {
  if (!WordDoc) return false;
  try {
    const int n = WordDoc->RangeParagraphCount(range);
    // An error ends the loop at its paragraph; the replacements made before it stay in the
    // document.
    for (int p = 1; p <= n; ++p) ReplacedText(range, p, r);
  } catch (const RuntimeError&) {
    return false;
  }
  return true;
}

std::string WordFixture::ReplacedText(WordRange range, int paragraph, const ReportReplacements& r) {
  // T is a copy of the paragraph that gets the same replacements as the document, in step: the
  // places found in T are used as places in the document, so the two must not drift apart.
  std::string T = WordDoc->RangeParagraphText(range, paragraph);
  std::vector<std::pair<std::size_t, std::size_t>> taken;  // values put in: start, length
  const auto replaceForm = [&](const std::string& form, const std::string& value) {
    std::size_t from = 0;
    for (;;) {
      const std::size_t at = WordFixtureFreeOccurrence(T, form, from, taken);
      if (at == std::string::npos) return;
      WordDoc->ReplaceInRangeParagraph(range, paragraph, at, form.size(), value);
      T.replace(at, form.size(), value);
      // Values after the new one move by the difference in length: 'Area' at 10 replaced by
      // '125.5' moves them by 1. Adding before subtracting keeps the unsigned sum from going below
      // zero when the value is the shorter.
      for (auto& [start, length] : taken)
        if (start > at) start = start + value.size() - form.size();
      taken.emplace_back(at, value.size());
      from = at + value.size();
    }
  };
  const auto replaceName = [&](const std::string& name, const std::function<std::string(Integer, Integer)>& value,
                               Integer row) {
    if (name.empty() || T.empty() || T.find(name) == std::string::npos) return;
    // The numbered forms go before the bare name, which would otherwise take the start of
    // 'name[2]' and leave '[2]' in the text. The bare name gets the value of number 0, the same as
    // 'name[0]'.
    if (r.NrOfFiles > 0)
      for (Integer j = 0; j <= r.NrOfFiles; ++j) replaceForm(name + "[" + std::to_string(j) + "]", value(row, j));
    replaceForm(name, value(row, 0));
  };
  // Names are sought as plain text, also inside longer words, and in list order. With 'Qh' listed
  // before 'Qh_tot', the text 'Qh_tot' would get the first one's value followed by '_tot', so the
  // longer name must stand earlier.
  for (Integer i = 1; i <= r.NrOfReplacement1; ++i) replaceName(r.TextAsInDoc(i), r.TextAsVariabledata, i);
  for (Integer e = 1; e <= r.NrOfReplacement2; ++e) replaceName(r.Equation_l(e), r.EquationData, e);
  return T;
}

void WordFixture::ReadDescription(const AnchoredShape& shape) {
  // Place 0 of ShapeNames is kept for the marked shape, whose name SetDrawTarget puts there;
  // recorded shapes follow from 1.
  ShapeCount = 1;
  // The shape's own name serves as the id unless a line of the description gives another.
  DiagramId = shape.name;
  // Lines end at a carriage return (with the character after it), or at a line feed; an empty
  // line ends the description.
  std::string rest = shape.description;
  while (!rest.empty()) {
    if (rest[0] == '\r' || rest[0] == '\n') break;
    std::string line;
    const std::size_t end = rest.find_first_of("\r\n");
    if (end == std::string::npos) {
      line = rest;
      rest.clear();
    } else {
      line = rest.substr(0, end);
      // In 'idname:x', CR, LF, 'fontsize:8' the CR lies at 8 and the rest starts at 10. The min is
      // for a CR as the last character, where end + 2 would lie beyond the text and substr would
      // throw.
      rest = rest[end] == '\r' ? rest.substr(std::min(rest.size(), end + 2)) : rest.substr(end + 1);
    }
    // Ids read from the lines are therefore in lower case, which is why PlaceChart and
    // CheckDiagram lower the names they compare with.
    line = LCase(line);
    bool matched = false;
    // A key is found anywhere in the line and its value runs to the line's end, so each key needs
    // a line of its own: 'idname:a fontsize:8' sets the size to 8 but makes the id 'a fontsize:8'.
    if (const std::size_t at = line.find("idname:"); at != std::string::npos) {
      DiagramId = WordFixtureTrimmed(line.substr(at + 7));
      matched = true;
    }
    if (const std::size_t at = line.find("fontsize:"); at != std::string::npos) {
      LabelFontSize = CInt(Val(line.substr(at + 9)));
      matched = true;
    }
    if (const std::size_t at = line.find("fontname:"); at != std::string::npos) {
      LabelFontName = WordFixtureTrimmed(line.substr(at + 9));
      matched = true;
    }
    // A line with none of the three keys still names the diagram if it has a colon: 'diagram:
    // staple' gives 'staple'. Without a colon the line is shown to the user and the id stays as it
    // was.
    if (!matched && !line.empty()) {
      if (const std::size_t at = line.find(':'); at != std::string::npos) {
        DiagramId = WordFixtureTrimmed(line.substr(at + 1));
      } else {
        MsgBox("Error in def of diagram " + DiagramId + " Correct this =>" + line, vbOKOnly);
      }
    }
  }
  // Val gives 0 for a text without a number, so an unreadable size ends up as 6 too.
  if (LabelFontSize == 0) LabelFontSize = 6;
  if (LabelFontName.empty()) LabelFontName = "Arial";
}

bool WordFixture::ReplaceDiagram(std::string_view MallName, const ImageData& chart) {
  return PlaceChart(MallName, chart, chart.width * kEmuPerPixel, chart.height * kEmuPerPixel);
}

bool WordFixture::PlaceChart(std::string_view MallName, const ImageData& chart, std::int64_t widthEmu,
                             std::int64_t heightEmu) {
  if (!WordDoc) return false;
  try {
    // Queued drawings hold their marks by number, so they go into the document before a picture is
    // added to it.
    FlushDrawing();
    const std::string png = EncodePng(chart);
    const std::string mark = LCase(MallName);
    const int n = WordDoc->AnchoredShapeCount();
    for (int s = 1; s <= n; ++s) {
      ReadDescription(WordDoc->Shape(s));
      // The picture is put at each shape with this id, not just the first. A document without such
      // a shape is no error, and the answer is still true.
      if (mark == DiagramId)
        WordDoc->InsertPictureAfterShape(s, png, widthEmu, heightEmu);
    }
  } catch (const RuntimeError&) {
    return false;
  }
  return true;
}

bool WordFixture::SetDrawTarget(int shape) {
  // On a refusal the former target, if there was one, stays in force.
  if (!WordDoc || shape < 1 || shape > WordDoc->AnchoredShapeCount()) return false;
  drawTarget_ = shape;
  target_ = WordDoc->Shape(shape);
  // The marked shape becomes the first member of the diagram, so that CloseDiagram groups the
  // drawing together with it.
  ShapeNames[0] = target_.name;
  ShapeCount = 1;
  return true;
}

bool WordFixture::IsOwnGraphType(std::string_view name) const {
  for (Integer k = 1; k <= NrOfGraph; ++k)
    if (!name.empty() && GraphTypeNames[static_cast<std::size_t>(k)] == name) return true;
  return false;
}

bool WordFixture::CheckDiagram(Integer NrOfTypes, const std::function<std::string(Integer)>& MallNames,
                               const std::function<std::string(Integer)>& GraphName,
                               const std::function<std::optional<StapleDiagram>(Integer)>& Bars,
                               bool quietAboutOtherShapes) {
  if (!WordDoc) return false;
  try {
    const int n = WordDoc->AnchoredShapeCount();
    for (int s = 1; s <= n; ++s) {
      // What the drawings make only joins the queue while the loop runs, so s goes on meaning the
      // same shape until FlushDrawing after the last one.
      ReadDescription(WordDoc->Shape(s));
      SetDrawTarget(s);
      Integer found = 0;
      // The first type with this name wins where two share it. Found 0 means that no type has it.
      for (Integer k = 1; k <= NrOfTypes && found == 0; ++k)
        if (LCase(MallNames(k)) == DiagramId) found = k;
      const std::string kind = found == 0 ? std::string() : GraphName(found);
      if (found == 0) {
        if (!quietAboutOtherShapes) MsgBox("Unknowen identity (" + DiagramId + ")", vbOKOnly);
      } else if (kind == GraphTypeNames[1]) {
        // No canvas means that the diagram goes into the document, at the target set above.
        ComparEkonomi_2(nullptr);
      } else if (kind == GraphTypeNames[2] && Bars) {
        // An entry without staples or levels has nothing to draw.
        if (std::optional<StapleDiagram> bars = Bars(found)) {
          // Staple_1 takes the width by reference and turns 0 into 100, hence a variable of its
          // own.
          double width = bars->StapleWidth;
          Staple_1(bars->Legent, bars->MaxY, width, bars->NrStaple, bars->NrLevel, 0, bars->reftext, bars->RefColor,
                   bars->RefValue, nullptr);
        }
      } else {
        MsgBox("Unknowen graph type (" + kind + ")", vbOKOnly);
      }
    }
    FlushDrawing();
  } catch (const RuntimeError&) {
    return false;
  }
  return true;
}

bool WordFixture::SaveReport(const std::filesystem::path& MyFilename) {
  if (!WordDoc) return false;
  std::filesystem::path target = MyFilename;
  // 'report.doc' is saved as 'report.docx'; another extension is kept as given.
  if (WordFixtureHasExtension(target, ".doc")) target.replace_extension(".docx");
  try {
    // Without this, shapes still in the queue would be missing from the saved file.
    FlushDrawing();
    WordDoc->SaveAs(target);
  } catch (const RuntimeError& e) {
    MsgBox(popt().Language().Strings(kReportNotSavedText) + " " + e.what(), vbOKOnly | vbExclamation);
    return false;
  }
  return true;
}

bool WordFixture::Exits() {
  const bool had = WordDoc.has_value();
  // The document goes without being saved and the queue without being drawn: SaveReport must have
  // run before if the report is to be kept.
  WordDoc.reset();
  pending_.clear();
  pendingTarget_.clear();
  pendingOrder_.clear();
  squareWrapped_.clear();
  drawTarget_ = 0;
  return had;
}

// ---- Drawing ------------------------------------------------------------------------------------

std::int64_t WordFixture::EmuX(double points) const {
  // The result counts from the marked shape's left edge, not the page's, and is negative to the
  // left of it. With 12700 EMU to a point and a mark at 72 points, 100 points give 28 * 12700 =
  // 355600.
  return std::llround((points - static_cast<double>(target_.leftEmu) / kEmuPerPoint) * kEmuPerPoint);
}

std::int64_t WordFixture::EmuY(double points) const {
  return std::llround((points - static_cast<double>(target_.topEmu) / kEmuPerPoint) * kEmuPerPoint);
}

bool WordFixture::Record(const std::string& name) {
  // A shape refused here is already queued by NewShape: it is still drawn, but stays outside the
  // diagram's group.
  if (ShapeCount < 0 || ShapeCount >= kShapeNameCapacity) return false;
  ShapeNames[static_cast<std::size_t>(ShapeCount)] = name;
  ++ShapeCount;
  return true;
}

std::string WordFixture::NewShape(DrawingShape shape, const char* kind) {
  std::string name;
  // GroupIt and the queue find shapes by name alone, so a new name must differ from those in the
  // document and those waiting. The number only goes up, so a shape moved into a group does not
  // see its name given again.
  std::set<std::string> used;
  if (WordDoc)
    for (int s = 1; s <= WordDoc->AnchoredShapeCount(); ++s) used.insert(WordDoc->Shape(s).name);
  do name = std::string(kind) + " " + std::to_string(nextShapeNumber_++);
  while (used.count(name) != 0 || pending_.count(name) != 0);
  shape.name = name;
  pending_[name] = std::move(shape);
  // The target is stored with the shape, since drawTarget_ has moved on by the time FlushDrawing
  // runs.
  pendingTarget_[name] = drawTarget_;
  pendingOrder_.push_back(name);
  selected_ = name;
  return name;
}

bool WordFixture::Scalw(double X1, double X2, double Y1, double Y2) {
  if (WORDACC) {
    if (drawTarget_ == 0) return false;
    // In the document the frame is the marked shape itself, in points, so the diagram's
    // coordinates fill it.
    Frame.SetFrame(static_cast<Single>(static_cast<double>(target_.leftEmu) / kEmuPerPoint),
                   static_cast<Single>(static_cast<double>(target_.topEmu) / kEmuPerPoint),
                   static_cast<Single>(static_cast<double>(target_.widthEmu) / kEmuPerPoint),
                   static_cast<Single>(static_cast<double>(target_.heightEmu) / kEmuPerPoint));
  } else {
    if (surface_ == nullptr) return false;
    Frame.SetFrame(0, 0, 1000, 1000);
    // The canvas is wiped white here, so setting the scale starts a new picture.
    SurfaceFilledBox(*surface_, 0, 1000, 1000, 0, kColourWhite);
  }
  return Frame.Scalw(X1, X2, Y1, Y2);
}

bool WordFixture::Boxw(double X1, double X2, double Y1, double Y2, Long color) {
  // The corners may come in either order, and Y values may grow upward while the page grows
  // downward; the lesser mapped value is the left or top edge.
  const double L = min(Frame.X(X1), Frame.X(X2)), T = min(Frame.Y(Y1), Frame.Y(Y2));
  const double W = std::fabs(Frame.X(X1) - Frame.X(X2)), H = std::fabs(Frame.Y(Y1) - Frame.Y(Y2));
  if (!WORDACC) {
    if (surface_ == nullptr) return false;
    SurfaceFilledBox(*surface_, L, T, L + W, T + H, color);
    SurfaceBoxOutline(*surface_, L, T, L + W, T + H, kColourBlack);
    return true;
  }
  if (drawTarget_ == 0) return false;
  DrawingShape box;
  box.kind = DrawingKind::Rectangle;
  box.x = EmuX(L);
  box.y = EmuY(T);
  // Lengths are converted without EmuX and EmuY, which would take off the marked shape's position.
  box.cx = std::llround(W * kEmuPerPoint);
  box.cy = std::llround(H * kEmuPerPoint);
  box.fillColour = color;
  box.lineColour = kColourBlack;
  return Record(NewShape(box, "Rectangle"));
}

namespace {

// Looks into groups within groups too; FlushDrawing needs to know which group takes the marked
// shape in.
bool HoldsMarkedShape(const DrawingShape& shape) {
  if (shape.kind == DrawingKind::MarkedShape) return true;
  return std::any_of(shape.children.begin(), shape.children.end(), HoldsMarkedShape);
}

DrawingShape WordFixtureLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, Long colour) {
  DrawingShape line;
  line.kind = DrawingKind::Line;
  line.x = x1;
  line.y = y1;
  // The differences keep their sign, which holds the line's direction: a line drawn upward has a
  // negative cy.
  line.cx = x2 - x1;
  line.cy = y2 - y1;
  line.lineColour = colour;
  return line;
}

}  // namespace

bool WordFixture::Linw(double X1, double X2, double Y1, double Y2) {
  if (!WORDACC) {
    if (surface_ == nullptr) return false;
    SurfaceLine(*surface_, Frame.X(X1), Frame.Y(Y1), Frame.X(X2), Frame.Y(Y2), kColourBlack);
    return true;
  }
  if (drawTarget_ == 0) return false;
  return Record(NewShape(WordFixtureLine(EmuX(Frame.X(X1)), EmuY(Frame.Y(Y1)), EmuX(Frame.X(X2)), EmuY(Frame.Y(Y2)),
                                         MakeColour(0, 128, 0)),
                         "Straight Connector"));
}

bool WordFixture::BoxXw(double X1, double X2, double Y1, double Y2, Long color) {
  if (!WORDACC) {
    if (surface_ == nullptr) return false;
    SurfaceFilledBox(*surface_, Frame.X(X1), Frame.Y(Y1), Frame.X(X2), Frame.Y(Y2), color);
    SurfaceBoxOutline(*surface_, Frame.X(X1), Frame.Y(Y1), Frame.X(X2), Frame.Y(Y2), kColourBlack);
    return true;
  }
  // In the document too the bars and swatches are boxes, as on the preview.
  return Boxw(X1, X2, Y1, Y2, color);
}

bool WordFixture::MLinw(const std::vector<Single>& xm, const std::vector<Single>& YM, Integer nr) {
  // A curve is drawn in the document only; for a canvas the answer is false and nothing appears.
  if (nr < 2 || !WORDACC || drawTarget_ == 0) return false;
  if (xm.size() < static_cast<std::size_t>(nr) || YM.size() < static_cast<std::size_t>(nr)) return false;
  DrawingShape curve;
  curve.kind = DrawingKind::Freeform;
  curve.lineColour = kColourBlack;
  for (Integer i = 0; i < nr; ++i)
    curve.points.emplace_back(EmuX(Frame.X(xm[static_cast<std::size_t>(i)])),
                              EmuY(Frame.Y(YM[static_cast<std::size_t>(i)])));
  return Record(NewShape(curve, "Freeform"));
}

std::string WordFixture::GroupIt(const std::vector<std::string>& a, Integer ADim) {
  if (a.size() < 2 || ADim < 2 || static_cast<std::size_t>(ADim) > a.size()) return {};
  DrawingShape group;
  group.kind = DrawingKind::Group;
  std::vector<std::string> members(a.begin(), a.begin() + ADim);
  // All members are checked before one is moved, so a refused group leaves the queue untouched. A
  // name given twice must be refused, as its shape is gone from the queue once the first has been
  // taken.
  for (const std::string& name : members) {
    const bool marked = drawTarget_ != 0 && name == target_.name;
    if (!marked && pending_.count(name) == 0) return {};
    if (std::count(members.begin(), members.end(), name) > 1) return {};
  }
  for (const std::string& name : members) {
    if (drawTarget_ != 0 && name == target_.name) {
      // The marked shape lies in the document, not in the queue, so the group holds a stand-by
      // child with its name in its place.
      DrawingShape marked;
      marked.kind = DrawingKind::MarkedShape;
      marked.name = name;
      group.children.push_back(std::move(marked));
      continue;
    }
    group.children.push_back(std::move(pending_.at(name)));
    pending_.erase(name);
    pendingTarget_.erase(name);
    pendingOrder_.erase(std::find(pendingOrder_.begin(), pendingOrder_.end(), name));
  }
  // The group is queued last, under a name of its own, but not recorded: the caller records it if
  // it is to join a larger group.
  return NewShape(std::move(group), "Group");
}

DrawingShape WordFixture::AxisLabelBox(double left, double yl, double w, double value, Integer decimals) const {
  DrawingShape label;
  label.kind = DrawingKind::TextBox;
  label.x = EmuX(left);
  // At size 6 the box starts 3 points above the tick and is 9 points high.
  label.y = EmuY(yl - LabelFontSize / 2.0);
  label.cx = std::llround(w * kEmuPerPoint);
  label.cy = std::llround(LabelFontSize * 1.5 * kEmuPerPoint);
  label.alignment = 2;
  label.fontName = LabelFontName;
  label.fontSize = LabelFontSize;
  label.text = AxisLabelText(value, decimals);
  return label;
}

bool WordFixture::YAxw(double x, double Y1, double Y2, double MinValue, double MaxValue, double LabelStart,
                       double LabelMeas, double /*LabelStep*/, Integer LabelDecimals, double SmallStep,
                       double Ticlength, double /*LabelM*/, std::string_view /*LabelS*/) {
  if (WORDACC ? drawTarget_ == 0 : surface_ == nullptr) return false;
  const double xa = Frame.X(x), xs = Frame.X(x - Ticlength / 2), ya1 = Frame.Y(Y1), ya2 = Frame.Y(Y2);
  std::vector<std::string> axis;
  double yl = ya1;
  const auto keep = [&](const std::string& name) {
    // The axis of DrawSample keeps 1 line, 21 small ticks and 11 labelled ones of two shapes each,
    // 44 in all.
    if (static_cast<int>(axis.size()) >= kAxisNameCapacity) return false;
    axis.push_back(name);
    return true;
  };
  if (WORDACC) {
    keep(NewShape(WordFixtureLine(EmuX(xa), EmuY(ya1), EmuX(xa), EmuY(ya2), kColourBlack), "Straight Connector"));
  } else {
    SurfaceLine(*surface_, xa, ya1, xa, ya2, kColourBlack);
  }
  // An empty range would divide by zero below; the axis line alone has been drawn by then.
  if (MaxValue == MinValue) return false;
  // Turns a value into the diagram's coordinates. Both diagrams here give the axis the same range
  // in values and coordinates, so the factor is 1.
  const double s = std::fabs(Y2 - Y1) / std::fabs(MaxValue - MinValue);
  const double base = min(Y1, Y2);
  // A step that does not move the value up would never end the loop: no ticks then.
  if (SmallStep > 0 && WORDACC)
    for (double v = MinValue; v <= MaxValue; v += SmallStep) {
      yl = Frame.Y(base + v * s);
      if (!keep(NewShape(WordFixtureLine(EmuX(xa), EmuY(yl), EmuX(xs), EmuY(yl), {}), "Straight Connector")))
        return false;
    }
  const double xb = Frame.X(x - Ticlength);
  const double w = std::fabs(xa - Frame.FrameLeft);
  // The box is as wide as the space between the frame's edge and the axis, and is set so that its
  // right edge ends 1.3 tick lengths before the axis, clear of the tick.
  const double left = Frame.X(x - 1.3 * Ticlength) - w;
  if (LabelMeas > 0)
    for (double v = LabelStart; v <= MaxValue; v += LabelMeas) {
      yl = Frame.Y(base + v * s);
      // The raised size stays in the field and so holds for later texts as well.
      if (LabelFontSize < 6) LabelFontSize = 6;
      const std::string text = AxisLabelText(v, LabelDecimals);
      if (!WORDACC) {
        SurfaceLine(*surface_, xa, yl, xb, yl, kColourBlack);
        SurfaceText(*surface_, left < 0 ? 0 : left, yl - LabelFontSize / 2.0, text, LabelFontName, LabelFontSize);
        continue;
      }
      if (!keep(NewShape(WordFixtureLine(EmuX(xa), EmuY(yl), EmuX(xb), EmuY(yl), {}), "Straight Connector")))
        return false;
      if (!keep(NewShape(AxisLabelBox(left, yl, w, v, LabelDecimals), "Text Box"))) return false;
    }
  if (WORDACC) {
    // The axis becomes one shape and takes a single place in ShapeNames, whatever its number of
    // ticks.
    const std::string group = GroupIt(axis, static_cast<Integer>(axis.size()));
    if (!group.empty()) Record(group);
    NewShape(WordFixtureLine(EmuX(xa), EmuY(yl), EmuX(xb), EmuY(Frame.Y(Y2)), kColourBlack), "Straight Connector");
  } else {
    SurfaceLine(*surface_, xa, yl, xb, Frame.Y(Y2), std::nullopt);
  }
  return true;
}

Integer WordFixture::Prinw(std::string_view InText, double CurX, double CurY, Integer Orient) {
  return PrinwLow(InText, Frame.X(CurX), Frame.Y(CurY), Orient);
}

Integer WordFixture::PrinwLow(std::string_view InText, double Xn1, double Yn1, Integer Orient) {
  if (!WORDACC) {
    if (surface_ == nullptr) return 0;
    // On the canvas the position is in the diagram's coordinates and is mapped here; in the
    // document it is already in points. Staple_1 therefore calls this in two ways.
    SurfaceText(*surface_, Frame.X(Xn1), Frame.Y(Yn1), InText, {}, 0);
    return 1;
  }
  if (drawTarget_ == 0 || kTextBoxRightEdge - Xn1 <= 0) return 0;
  double top = Yn1;
  // Word's top and centre positions (-999999, -999995) place the box at the top or the middle of
  // the marked shape.
  const double frameTop = static_cast<double>(target_.topEmu) / kEmuPerPoint;
  const double frameHeight = static_cast<double>(target_.heightEmu) / kEmuPerPoint;
  int alignment = 0;
  // Cases 0, 2 and 3 leave the given height aside and use the marked shape's. In the middle of a
  // mark at 100 and 210 high, the box's top lies at 100 + (210 - 10) / 2 = 200.
  switch (Orient) {
    case 0: top = frameTop; break;
    case 1: alignment = 1; break;
    case 2: top = frameTop + (frameHeight - kTextBoxHeight) / 2; break;
    case 3:
      top = frameTop + (frameHeight - kTextBoxHeight) / 2;
      alignment = 1;
      break;
    default: break;
  }
  DrawingShape box;
  box.kind = DrawingKind::TextBox;
  box.x = EmuX(Xn1);
  box.y = EmuY(top);
  box.cx = std::llround((kTextBoxRightEdge - Xn1) * kEmuPerPoint);
  box.cy = std::llround(kTextBoxHeight * kEmuPerPoint);
  box.alignment = alignment;
  box.bold = true;
  box.fontName = LabelFontName;
  if (LabelFontSize > 0) box.fontSize = LabelFontSize;
  box.text = std::string(InText);
  return Record(NewShape(box, "Text Box")) ? 1 : 0;
}

// ---- Diagrams -----------------------------------------------------------------------------------

bool WordFixture::DrawStaple(double X1, double X2, double Y, const std::vector<double>& levels) {
  // The levels are running tops, not heights: from 0, {25, 50, 75} gives boxes 0 to 25, 25 to 50
  // and 50 to 75, in colours 1 to 3. Levels after the sixth are not drawn.
  double previous = Y;
  for (std::size_t k = 0; k < levels.size() && k < 6; ++k) {
    Boxw(X1, X2, previous, levels[k], StapleColors[k + 1]);
    previous = levels[k];
  }
  return !levels.empty();
}

Long WordFixture::DescrStaple(Integer Level, double X1, double X2, double Y1, double Y2, std::string_view text) {
  // The level is also the index of the colour, so it is checked before the box is drawn.
  if (Level < 1 || Level > 10) return 0;
  Boxw(X1, X2, Y1, Y2, StapleColors[static_cast<std::size_t>(Level)]);
  return PrinwLow(text, Frame.X(X2) + 5, Frame.Y(std::max(Y1, Y2)), 1);
}

void WordFixture::CloseDiagram() {
  // The group needs a recorded shape beside the marked one: GroupIt refuses a single member, and
  // the user gets the message.
  const std::string group = GroupIt(ShapeNames, ShapeCount);
  if (group.empty()) MsgBox("Error in drawing diagram!", vbOKOnly);
  // NewShape has just made the group the selected shape, so it is the group's name that tells
  // FlushDrawing to ask for wrapping.
  if (!selected_.empty()) squareWrapped_.push_back(selected_);
}

void WordFixture::DrawSample() {
  Scalw(-10, 110, -10, 110);
  YAxw(0, 0, 100, 0, 100, 0, 10, 10, 0, 5, 2, 5, "Energi[kWh]");
  Linw(0, 100, 0, 0);
  Prinw("test av test", 0, 0, 1);
  // Place 0 stays at zero, so the curve starts in the origin. It then goes from about (0.27, 100)
  // for i = 1 to (100, 0.27) for i = 365.
  std::vector<Single> xm(366), ym(366);
  for (int i = 1; i <= 365; ++i) {
    xm[static_cast<std::size_t>(i)] = static_cast<Single>(i / 3.65);
    ym[static_cast<std::size_t>(i)] = static_cast<Single>(100.0 / i);
  }
  MLinw(xm, ym, 366);
  DrawStaple(10, 40, 0, {25, 50, 75});
  DrawStaple(50, 80, 0, {26, 58, 80});
  DescrStaple(3, 87, 95, 92, 100, "Elenergi");
  DescrStaple(2, 87, 95, 80, 88, "Värme");
  DescrStaple(1, 87, 95, 68, 76, "Kyla");
}

bool WordFixture::ComparEkonomi_2(Canvas* ob) {
  // Both are set before anything is drawn, as the drawing calls choose their surface by them. The
  // canvas remains the caller's.
  WORDACC = ob == nullptr;
  surface_ = ob;
  DrawSample();
  if (WORDACC) CloseDiagram();
  return true;
}

bool WordFixture::Staple_1(double Legent, double MaxY, double& StapleWidth, Integer NrStaple, Integer NrLevel,
                           double /*RefStaple*/, const std::vector<std::vector<std::string>>& reftext,
                           const std::vector<std::vector<Long>>& RefColor,
                           const std::vector<std::vector<Single>>& RefValue, Canvas* ob) {
  WORDACC = ob == nullptr;
  surface_ = ob;
  if (StapleWidth == 0) StapleWidth = 100;
  const bool legend = Legent != 0;
  // The legend takes the room of one more staple. At width 100, three staples run from -10 to 440
  // with it and from -20 to 330 without.
  const double n = legend ? NrStaple + 1 : NrStaple, f = legend ? 0.1 : 0.2;
  double xmin = 0, xmax = 0;
  if (NrStaple >= 1 && NrStaple <= 5) {
    xmin = CInt(-f * StapleWidth);
    xmax = CInt(1.1 * StapleWidth * n);
  }
  Scalw(xmin, xmax, -MaxY / 10, 1.1 * MaxY);
  YAxw(0, 0, MaxY, 0, MaxY, 0, MaxY / 10, MaxY / 10, 0, MaxY / 20, 2, MaxY / 20, "Energi[kWh]");
  // The tables are read by level first and staple second, both from 1. A table too small raises an
  // error, which the catch below turns into false, before CloseDiagram has grouped what was drawn.
  const auto at = [](const auto& table, Integer j, Integer i) -> decltype(auto) {
    if (j < 0 || static_cast<std::size_t>(j) >= table.size() || i < 0 ||
        static_cast<std::size_t>(i) >= table[static_cast<std::size_t>(j)].size())
      Raise(Err::SubscriptOutOfRange);
    return table[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)];
  };
  try {
    for (Integer i = 1; i <= NrStaple; ++i) {
      double h = 0;
      for (Integer j = 1; j <= NrLevel; ++j) {
        const double value = at(RefValue, j, i);
        // Staple 2 stands from 110 to 190, with 20 between neighbours. h is the top reached so
        // far: values of 30 and 20 give boxes 0 to 30 and 30 to 50.
        BoxXw(100.0 * (i - 1) + 10, 100.0 * (i - 1) + 90, h, h + value, at(RefColor, j, i));
        h += value;
      }
    }
    if (legend) {
      std::vector<Long> colours;
      int k = 1;
      for (Integer i = 1; i <= NrStaple; ++i)
        for (Integer j = 1; j <= NrLevel; ++j) {
          const std::string& text = at(reftext, j, i);
          const Long colour = at(RefColor, j, i);
          // The legend has one row for each colour, with the first text found for it. Entries
          // passed over here do not raise k, so the rows stay without gaps.
          if (text.empty() || std::find(colours.begin(), colours.end(), colour) != colours.end()) continue;
          if (colours.size() >= 25) return false;
          colours.push_back(colour);
          // With MaxY 1000 the first row lies between 700 and 600 and the second between 600 and
          // 500.
          BoxXw(310, 300, (0.8 - 0.1 * k) * MaxY, (0.7 - 0.1 * k) * MaxY, colour);
          // The document takes points: the label is placed at its row's mapped top, not the mark's.
          if (WORDACC) {
            PrinwLow(text, Frame.X(320), Frame.Y((0.8 - 0.1 * k) * MaxY), 4);
          } else {
            PrinwLow(text, 320, (0.8 - 0.1 * k) * MaxY, 0);
          }
          ++k;
        }
    }
  } catch (const RuntimeError&) {
    return false;
  }
  if (WORDACC) CloseDiagram();
  return true;
}

void WordFixture::FlushDrawing() {
  if (WordDoc) {
    // Shapes are anchored at their marked shape; a group taking the marked shape in replaces it in
    // the text. Later marks first and each mark's group last keep every mark's number right.
    std::vector<std::pair<int, std::string>> order;
    for (const std::string& name : pendingOrder_) order.emplace_back(pendingTarget_.at(name), name);
    // With a line and a group holding the mark on shape 2, and a group on shape 1, the order is
    // the line, the group on 2, the group on 1. The stable sort keeps the remaining shapes in the
    // order they were drawn, so that later ones still come after earlier ones.
    std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
      if (a.first != b.first) return a.first > b.first;
      return !HoldsMarkedShape(pending_.at(a.second)) && HoldsMarkedShape(pending_.at(b.second));
    });
    for (const auto& [target, name] : order) {
      // A shape queued without a mark has no place in the text and is left out.
      if (target == 0) continue;
      const bool wrap = std::find(squareWrapped_.begin(), squareWrapped_.end(), name) != squareWrapped_.end();
      WordDoc->AddDrawingAtShape(target, pending_.at(name), wrap);
    }
  }
  // The queue is emptied without a document too, so that its shapes cannot turn up in the next
  // one.
  pending_.clear();
  pendingTarget_.clear();
  pendingOrder_.clear();
  squareWrapped_.clear();
}

}  // namespace qn7
