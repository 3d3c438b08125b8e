/*
 * Prints the energy supply sheet: three blocks for produced heat, bought fuel and fuel cost, each
 * with rows of systems, four value columns and a sum row. One design list describes every element;
 * AddResPrintFormControls makes controls from it and SheetPicture draws by it, while name and
 * index tie the list, the sheet and the result window together. PrintHeatUsageSheet runs the whole
 * job: it prepares the printer, lets SetData close up the layout around the rows in use, copies
 * the captions over and prints the picture. SetData has to come before drawing, since it places
 * and hides the labels.
 */
#include "dialogs/supply/res_print.h"

#include <exception>
#include <string>

#include "platform/designed_control.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "printing/collector_print_page.h"
#include "results/output/result_output_links.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

constexpr Integer kResPrintFailedText = 9542;
constexpr Integer kResPrintTitleText = 7042;
constexpr char kResPrintPageTitle[] = "Energitillförsel";
constexpr double kResPrintLeftCm = 1.6;
constexpr double kResPrintTopCm = 2.0;
// Design places: the blocks' first rows and column headings, the columns' left edges.
constexpr std::array<double, 3> kResPrintDesignRowTop = {600, 3720, 6840};
constexpr std::array<double, 3> kResPrintDesignHeadingTop = {360, 3435, 6555};
// Each title stands 600 above its block's first row (3720 - 3120, 6840 - 6240), the distance that
// kResPrintTitleAbove keeps when SetData moves the blocks.
constexpr std::array<double, 3> kResPrintDesignTitleTop = {0, 3120, 6240};
constexpr std::array<double, 4> kResPrintColumnLeft = {2040, 3050, 4060, 5070};
constexpr double kResPrintColumnWidth = 1000;
constexpr double kResPrintDescriptLeft = 120;
constexpr double kResPrintBackgroundHeight = 2355;
// Between the end of a block's rows and the next block's first row.
constexpr double kResPrintBlockGap = 915;
// A block's title stands this far above its first row, its column headings one line above it.
constexpr double kResPrintTitleAbove = 600;
// Rows 0 to 7 decide how far the blocks reach. Row 8 has its place in the design, but LastRow ends
// at 7, so SetData hides it.
constexpr int kResPrintLastCountedRow = 7;
constexpr int kResPrintLastRow = 8;

// The arrays for name, background, colour, heading and left edge share one column index, so a
// change of order must be made in all of them. Value labels add the block's digit, as in ValueR1,
// and sum labels a further "s", as in ValueR1s.
constexpr std::array<const char*, 4> kResPrintColumns = {"ValueR", "ValueV", "ValueT", "ValueSum"};
constexpr std::array<const char*, 4> kResPrintBackgrounds = {"Rshape", "Vshape", "TShape", "SumShape"};
// The lowest byte is red: 0x0080C0FF is (255, 192, 128).
constexpr std::array<std::int32_t, 4> kResPrintBackgroundColours = {0x0080FFFF, 0x0080C0FF, 0x0080FF80, 0x00E0E0E0};
constexpr std::array<const char*, 4> kResPrintHeadings = {"Radiatorer", "Ventilation", "Tappvatten", "Totalt"};
constexpr std::array<const char*, 3> kResPrintTitles = {"Producerad värme (Byggnadens behov inom parentes)",
                                                        "Köpt bränsle för värmeproduktion",
                                                        "Bränslekostnad för uppvärmning"};

std::string ResPrintNumbered(const char* name, int block) { return name + std::to_string(block); }

// Block 0 counts its headings from the left, blocks 1 and 2 from the right.
int ResPrintHeadingIndex(int block, int column) { return block == 0 ? column : 4 * block + 3 - column; }

std::vector<ResPrintElement> ResPrintBuildDesign() {
  std::vector<ResPrintElement> d;
  const auto add = [&](const char* kind, std::string name, int index, double left, double top, double width,
                       double height, std::string caption) -> ResPrintElement& {
    // The returned reference points into the vector, which may move its elements when it grows, so
    // it must be used before the next add.
    ResPrintElement& e = d.emplace_back();
    e.kind = kind;
    e.name = std::move(name);
    e.index = index;
    e.left = left;
    e.top = top;
    e.width = width;
    e.height = height;
    e.caption = std::move(caption);
    return e;
  };
  // The backgrounds come first because SheetPicture draws in list order; placed later, they would
  // cover the texts.
  for (int k = 0; k < 3; ++k) {
    for (int c = 0; c < 4; ++c) {
      add("Shape", kResPrintBackgrounds[c], k, kResPrintColumnLeft[c], kResPrintDesignHeadingTop[k], kResPrintColumnWidth,
          kResPrintBackgroundHeight, "")
          .fillColor = kResPrintBackgroundColours[c];
    }
  }
  for (int k = 0; k < 3; ++k) {
    ResPrintElement& title = add("Label", "HeadLable", k, kResPrintColumnLeft[0], kResPrintDesignTitleTop[k],
                                 kResPrintPanelWidth - kResPrintColumnLeft[0], 300, kResPrintTitles[k]);
    title.fontSize = 12;
    for (int c = 0; c < 4; ++c) {
      add("Label", "PartLab", ResPrintHeadingIndex(k, c), kResPrintColumnLeft[c], kResPrintDesignHeadingTop[k],
          kResPrintColumnWidth, kResPrintRowHeight, kResPrintHeadings[c])
          .centred = true;
    }
    const int block = k + 1;
    for (int i = 0; i <= kResPrintLastRow; ++i) {
      const double top = kResPrintDesignRowTop[k] + i * kResPrintRowHeight;
      // "SYSTEM 1" and the zeros are starting captions that PrintHeatUsageSheet replaces where the
      // result window has the same control. The titles, headings and "SUMMA" are not among the
      // captions it copies.
      add("Label", ResPrintNumbered("DescriptLab", block), i, kResPrintDescriptLeft, top, kResPrintColumnWidth,
          kResPrintRowHeight, "SYSTEM 1");
      for (int c = 0; c < 4; ++c) {
        add("Label", ResPrintNumbered(kResPrintColumns[c], block), i, kResPrintColumnLeft[c], top, kResPrintColumnWidth,
            kResPrintRowHeight, "0")
            .centred = true;
      }
    }
    // In the design the sum row stands under row 8; SetData moves it up under the last row shown.
    const double sumTop = kResPrintDesignRowTop[k] + (kResPrintLastRow + 1) * kResPrintRowHeight;
    add("Label", ResPrintNumbered("DescriptLab", block) + "Sum", kNoIndex, kResPrintDescriptLeft, sumTop,
        kResPrintColumnWidth, kResPrintRowHeight, "SUMMA");
    for (int c = 0; c < 4; ++c) {
      add("Label", ResPrintNumbered(kResPrintColumns[c], block) + "s", kNoIndex, kResPrintColumnLeft[c], sumTop,
          kResPrintColumnWidth, kResPrintRowHeight, "0")
          .centred = true;
    }
  }
  ResPrintElement& deficit = add("Label", "Underprod", kNoIndex, kResPrintDescriptLeft, 9720, 4000, kResPrintRowHeight,
                                 "OBS Underskott i värmeproduktion!");
  // Starts hidden, and SheetPicture passes over hidden controls, so the warning prints only if
  // something makes it visible.
  deficit.visible = false;
  deficit.foreColor = 0x000000FF;
  return d;
}

}  // namespace

const std::vector<ResPrintElement>& ResPrintFormDesign() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid.
  static const std::vector<ResPrintElement> design = ResPrintBuildDesign();
  return design;
}

void AddResPrintFormControls(MapFormLayout& sheet) {
  sheet.Add(kResPrintPanel, "PictureBox");
  sheet.LookOf(kResPrintPanel).width = kResPrintPanelWidth;
  sheet.LookOf(kResPrintPanel).height = kResPrintPanelHeight;
  for (const ResPrintElement& e : ResPrintFormDesign()) {
    // Shapes are opaque and labels transparent, which lets the column colours show behind the
    // numbers.
    MapFormAccess::Control& c =
        AddDesignedControl(sheet, e, e.fillColor, e.kind == std::string_view("Shape") ? kBackOpaque : kBackTransparent);
    c.visible = e.visible;
    c.fontSize = e.fontSize;
    sheet.LookOf(ControlId(e.name, e.index)).foreColor = e.foreColor;
  }
}

// Fits the sheet to the rows the source window shows. LastRow, the columns and BlockTop are set
// first because SetOneData reads them for each label.
void ResPrint_Form::SetData(FormAccess& source) {
  LastRow = 1;
  for (int i = 0; i <= kResPrintLastCountedRow; ++i) {
    // The highest visible row counts, so a hidden row between visible ones still keeps its place.
    // Starting from 1 means that rows 0 and 1 are printed even if nothing is visible.
    const ControlId row("DescriptLab1", i);
    if (source.HasControl(row) && source.Visible(row)) LastRow = static_cast<Integer>(i);
  }
  for (int c = 0; c < 4; ++c) ColLeft[static_cast<std::size_t>(c)] = static_cast<Long>(kResPrintColumnLeft[c]);
  ColWidth = static_cast<Long>(kResPrintColumnWidth);
  const Long h = static_cast<Long>((LastRow + 1) * kResPrintRowHeight);
  BlockTop[0] = static_cast<Long>(kResPrintDesignRowTop[0]);
  // The gap holds the sum row and the next block's title and headings. With h at 1000 the blocks
  // start at 600, 2515 and 4430; the sum row then has 915 - 600 = 315 before the next title.
  BlockTop[1] = BlockTop[0] + h + static_cast<Long>(kResPrintBlockGap);
  BlockTop[2] = BlockTop[1] + h + static_cast<Long>(kResPrintBlockGap);

  FormLayout& layout = LayoutOf(sheet_);
  for (int k = 0; k < 3; ++k) {
    const double first = BlockTop[static_cast<std::size_t>(k)];
    // The titles of the lower blocks stand as far above their rows as the first block's does:
    // nearer, the 12-point title would cover the column headings.
    layout.SetTop(ControlId("HeadLable", k), k == 0 ? 0.0 : first - kResPrintTitleAbove);
    const double headingTop = first - kResPrintRowHeight;
    for (int c = 0; c < 4; ++c) {
      layout.SetTop(ControlId("PartLab", ResPrintHeadingIndex(k, c)), headingTop);
      // The backgrounds reach from the headings over the rows and the sum row.
      const ControlId background(kResPrintBackgrounds[c], k);
      layout.SetTop(background, headingTop);
      // The two extra rows are the heading row above and the sum row below.
      layout.SetHeight(background, h + 2 * kResPrintRowHeight);
    }
    const int block = k + 1;
    const std::string descript = ResPrintNumbered("DescriptLab", block);
    // Runs to the design's last row and not to LastRow, so that unused rows are hidden.
    for (int i = 0; i <= kResPrintLastRow; ++i) {
      SetOneData(static_cast<Integer>(block), static_cast<Integer>(i), ControlId(descript, i));
      for (const char* column : kResPrintColumns) {
        const std::string name = ResPrintNumbered(column, block);
        SetOneData(static_cast<Integer>(block), static_cast<Integer>(i), ControlId(name, i));
      }
    }
    // The sums print as the row after the last one shown.
    const double sumTop = first + (LastRow + 1) * kResPrintRowHeight;
    layout.SetTop(descript + "Sum", sumTop);
    // Set visible along with the move, so the sums print whatever state the sheet was in.
    sheet_.SetVisible(descript + "Sum", true);
    for (const char* column : kResPrintColumns) {
      const std::string sum = ResPrintNumbered(column, block) + "s";
      layout.SetTop(sum, sumTop);
      sheet_.SetVisible(sum, true);
    }
  }
}

// Places one label of a row or hides it when the row is past LastRow. Blocks count from 1 here, as
// in the control names, while BlockTop counts from 0.
void ResPrint_Form::SetOneData(Integer block, Integer row, const ControlId& label) {
  if (row > LastRow) {
    sheet_.SetVisible(label, false);
    return;
  }
  FormLayout& layout = LayoutOf(sheet_);
  sheet_.SetVisible(label, true);
  layout.SetTop(label, BlockTop.at(static_cast<std::size_t>(block - 1)) + row * kResPrintRowHeight);
  if (label.name.rfind("DescriptLab", 0) == 0) {
    layout.SetLeft(label, kResPrintDescriptLeft);
    return;
  }
  // Exactly one character may follow the column's name, so ValueR1 matches ValueR while ValueR1s
  // would not.
  for (std::size_t c = 0; c < kResPrintColumns.size(); ++c) {
    // The column's name and the block's digit.
    if (label.name.rfind(kResPrintColumns[c], 0) != 0 || label.name.size() != std::string_view(kResPrintColumns[c]).size() + 1)
      continue;
    layout.SetLeft(label, static_cast<double>(ColLeft[c]));
    layout.SetWidth(label, static_cast<double>(ColWidth));
  }
}

// Draws the visible controls into a picture in the panel's own units. Position, caption and look
// are read from the sheet and not from the design, so moved rows and copied values show.
Picture ResPrint_Form::SheetPicture() const {
  RecordingCanvas canvas(kResPrintPanelWidth, kResPrintPanelHeight);
  FormLayout& layout = LayoutOf(sheet_);
  for (const ResPrintElement& e : ResPrintFormDesign()) {
    const ControlId id(e.name, e.index);
    if (!sheet_.HasControl(id) || !sheet_.Visible(id)) continue;
    const double left = layout.Left(id);
    const double top = layout.Top(id);
    const double width = layout.Width(id);
    if (e.kind == std::string_view("Shape")) {
      canvas.Line(left, top, left + width, top + layout.Height(id), layout.FillColor(id), LineForm::FilledBox);
      continue;
    }
    const std::string text = sheet_.Caption(id);
    // The font size must be set before the width is measured, or the centring would use the wrong
    // size.
    canvas.SetFontSize(sheet_.FontSize(id));
    canvas.SetForeColor(layout.ForeColor(id));
    // A text 300 wide in a column of 1000 is moved 350 to the right. One wider than its column
    // gets a negative shift and sticks out equally on both sides.
    const double shift = layout.Alignment(id) == kAlignCenter ? (width - canvas.TextWidth(text)) / 2 : 0.0;
    canvas.SetCurrentX(left + shift);
    canvas.SetCurrentY(top);
    canvas.Print(text, PrintEnd::SameLine);
  }
  return canvas.Snapshot();
}

void ResPrint_Form::Printme(Single& top) {
  const ResultOutputLinks& links = resultOutputLinks();
  // Without this link the picture is still printed, only without the page form around it.
  if (links.PrintBlankett) links.PrintBlankett(CaptionByLanguage(kResPrintPageTitle, "Energy supply"), 1, "", 0);
  PrintPictureBoxAt(CurrentPrinter(), SheetPicture(), kResPrintLeftCm, top + kResPrintTopCm);
}

// Takes the layout and captions from res and prints them through sheet. If either printer link is
// not set it returns without a message, before the sheet or printer is touched.
void PrintHeatUsageSheet(FormAccess& sheet, FormAccess& res) {
  const ResultOutputLinks& links = resultOutputLinks();
  if (!links.PreparePrinter || !links.PrintBlankett) return;
  // Fetched outside the try block so that the handler can cancel the document through it.
  Printer& printer = CurrentPrinter();
  try {
    // The sheet prints in centimetres like every other printout of the result window.
    links.PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor);
    ResPrint_Form form(sheet);
    form.SetData(res);
    const auto copy = [&](const ControlId& id) {
      // A control missing on either side is skipped, and the sheet keeps the caption it had.
      if (res.HasControl(id) && sheet.HasControl(id)) sheet.SetCaption(id, res.Caption(id));
    };
    for (int block = 1; block <= 3; ++block) {
      const std::string descript = ResPrintNumbered("DescriptLab", block);
      for (int i = 0; i <= kResPrintLastCountedRow; ++i) {
        copy(ControlId(descript, i));
        for (const char* column : kResPrintColumns) {
          const std::string name = ResPrintNumbered(column, block);
          copy(ControlId(name, i));
        }
      }
      copy(ControlId(descript, kResPrintLastRow));
      for (const char* column : kResPrintColumns) copy(ResPrintNumbered(column, block) + "s");
    }
    Single top = 0.0f;
    // With top at 0 the picture starts 2.0 cm down the page and 1.6 cm from the left.
    form.Printme(top);
    printer.EndDoc();
  } catch (const std::exception& e) {
    // A failure at any step drops the started document before the message is shown.
    printer.KillDoc();
    MsgBox(popt().Language().Strings(kResPrintFailedText) + e.what(), vbExclamation,
           popt().Language().Strings(kResPrintTitleText));
  }
}

}  // namespace qn7
