/*
 * Builds and runs the life cycle cost dialog, which sets a present object beside a reference
 * object and shows the difference and the payback time. Form_Activate fills the boxes from the
 * project's two economy records and copies the reference record into work. Edits then run Calc,
 * which gathers Inputs, has LifeCycleCalc compute the cells and writes them to the labels. Nothing
 * reaches the project until ok_Click has checked the ranges, so closing the window any other way
 * drops the edits. The flag filling_ holds recalculation back during a load, and reloadOnActivate_
 * decides whether the next activation loads again.
 */
#include "gui/economy/ekonomi.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <string>

#include "app/menu_commands.h"
#include "common/app_state.h"
#include "results/output/result_output_links.h"
#include "economy/economi_class.h"
#include "economy/economy_ranges.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/economy/economy_texts.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "platform/printer.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"
#include "storage/economy_defaults.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace ekonomi_layout {

using namespace economy_texts;

constexpr double kRow = 330;      // twips between the rows of a table
constexpr double kHigh = 255;     // a label's height
constexpr double kBoxHigh = 285;  // an entry's height
// These sizes depend on one another by hand: 120 + 8295 + 120 gives the narrow window's 8535, and
// 8520 + 5625 + 240 gives the wide window's 14385. A panel made wider needs the window widths, and
// kResultLeft too, changed with it.
constexpr double kPanelWidth = 8295;
constexpr double kPanelHeight = 5535;
constexpr double kResultLeft = 8520;
constexpr double kResultWidth = 5625;
constexpr double kWideWidth = 14385, kWideHeight = 6840;
constexpr double kNarrowWidth = 8535, kNarrowHeight = 7335;
// A caption this long or longer takes two lines, and its row starts higher.
constexpr int kTwoLineCaption = 17;
// Texts of our own: the language files' 736 is the word "year" that units are built with.
constexpr int kPaybackText = 9736;
constexpr int kColourPrintText = 9737;
constexpr int kPrintText = 9738;

// Columns of the object panels: energy, price, cost, change, each with its unit after it.
constexpr double kEnergyX = 1560, kPriceX = 2940, kCostX = 4500, kChangeX = 6540;
constexpr double kValueWidth = 900, kUnitWidth = 660;
// The totals' titles end before the cost column; the rates' boxes stand after their titles.
constexpr double kTitleWidth = kCostX - 240, kRateTitleWidth = 2100, kRateX = 2340;


// Reads a box as it stands, with no range check, because Calc needs a figure while the user is
// still typing. The ranges are checked in ok_Click before anything is stored.
double Number(const QLineEdit* box) { return NumValue(std::string_view(box->text().toStdString())).ToDouble(); }

// The cell's text as the calculation wrote it; "-" keeps a cell it did not write readable.
void Show(QLabel* label, const LifeCycleCells& cells, const char* name, int index = -1) {
  // The cell is looked up by control name and index, so the name given here must be the one the
  // calculation writes under. A null label is skipped.
  if (label != nullptr) label->setText(Q(cells.Text(name, index)));
}

// Tells ok_Click whether the present object's record differs from the stored one. The comparison
// is exact and field by field, so a field added to the record must be added here too, or a change
// in that field alone would not mark the project as changed.
bool SameRecords(const KalkylInstRecord& a, const KalkylInstRecord& b) {
  for (int i = 0; i <= 2; ++i)
    if (a.EnergyCost.at(i) != b.EnergyCost.at(i)) return false;
  for (int i = 0; i <= 3; ++i)
    if (a.Energiprisökning.at(i) != b.Energiprisökning.at(i)) return false;
  return a.kostnadt == b.kostnadt && a.InvestCost == b.InvestCost && a.Kalkylränta == b.Kalkylränta &&
         a.Kalkylperiod == b.Kalkylperiod && a.prisfix == b.prisfix && a.Ökningsfix == b.Ökningsfix &&
         a.rentfix == b.rentfix && a.periodfix == b.periodfix && a.Text == b.Text;
}

// The same test for the reference record, with the same duty to list new fields. The lock flags
// stand in both records and are compared in both.
bool SameRecords(const RefKalkylRecord& a, const RefKalkylRecord& b) {
  for (int i = 0; i <= 2; ++i)
    if (a.pris.at(i) != b.pris.at(i)) return false;
  for (int i = 0; i <= 3; ++i)
    if (a.ökning.at(i) != b.ökning.at(i) || a.Kost.at(i) != b.Kost.at(i)) return false;
  return a.värmemängd == b.värmemängd && a.elmängd == b.elmängd && a.kylmängd == b.kylmängd && a.Cool == b.Cool &&
         a.Period == b.Period && a.Ränta == b.Ränta && a.prisfix == b.prisfix && a.Ökningsfix == b.Ökningsfix &&
         a.rentfix == b.rentfix && a.periodfix == b.periodfix && a.Text == b.Text && a.Underhåll == b.Underhåll &&
         a.Investering == b.Investering;
}

// Cooling counts as on when the factor of the current user day is exactly 1; any other value,
// fractions included, counts as off. It is read afresh at each call, so the answer follows the
// project while the window is open.
bool CoolingOn() { return Bv().Bv_CoolFactor.at(runTables().USERDAY_I) == 1.0f; }

}  // namespace ekonomi_layout

using namespace ekonomi_layout;
using namespace economy_texts;

// Build has to come before Connect, which attaches handlers to the controls it made. The boxes
// still hold their built-in zeros afterwards, since the records are first read in Form_Activate.
// The window deletes itself when closed, so it must be created with new and no pointer to it may
// be kept past that.
Ekonomi::Ekonomi(QWidget* parent) : QDialog(parent) {
  setObjectName(kEkonomiName);
  setWindowTitle(QStringLiteral("Ekonomi"));
  SetTextNumber(this, 53);
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(true);
  Build();
  Connect();
  RegisterWindow(this);
  // Form_Load: the layout for the stored choice, then the translation.
  ShowAll->setChecked(popt().EkonomiMode != 0);
  // setChecked does not emit clicked, the signal this handler hangs on, so the layout has to be
  // applied by a direct call.
  ShowAll_MouseUp();
  Translate();
}

// Runs in the constructor and again at each load, so print links that were set in the meantime
// enable the buttons without the window being built anew.
void Ekonomi::Translate() {
  TranslateForm(this, "en");
  // The printed page needs the printer's preparation and page frame; the translation gives every
  // button its caption as tool tip, so the not-yet tip follows it.
  const bool printing = resultOutputLinks().PreparePrinter && resultOutputLinks().PrintBlankett;
  for (QPushButton* print : {skrivut, Skrivut2}) {
    print->setEnabled(printing);
    if (!printing) print->setToolTip(Q(Text(9780)));
  }
}

// Gives null when the window is not open, which ShowModal takes as the sign to create one.
Ekonomi* Ekonomi::Loaded() { return OpenWindow<Ekonomi>(kEkonomiName); }

Ekonomi* Ekonomi::ShowModal() {
  Ekonomi* window = Loaded();
  // A window of its own, not the main window's child: the main window's translation, which
  // reaches every control it holds, would give the print buttons their captions as tool tips.
  if (window == nullptr) window = new Ekonomi(nullptr);
  // Showing the window may already activate it and load it through changeEvent. Form_Activate
  // clears reloadOnActivate_, so the test below loads only when that has not happened and the
  // records are not read twice.
  ShowInFront(window);
  // A window shown before the event loop has activated it still gets its first load.
  if (window->reloadOnActivate_) window->Form_Activate();
  return window;
}

// Creates all controls once, with positions in twips. The present and the reference panel fill the
// same rectangle and are switched by stacking order alone, so both stay alive and up to date. The
// number handed to each caption is its entry in the language texts, with 0 where the text is not
// looked up. The index -1 is given to controls that are not part of an array.
void Ekonomi::Build() {
  const auto label = [](QWidget* parent, const char* name, int index, const char* caption, int text, double x,
                        double y, double w, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = NamedControl(new QLabel(QString::fromUtf8(caption), parent), name, index, text);
    l->setAlignment(align);
    PlaceTwips(l, x, y, w, kHigh);
    return l;
  };
  // Computed figures are framed labels, not entries, so the user cannot type in them and setting
  // their text fires none of the edit handlers.
  const auto value = [&label](QWidget* parent, const char* name, int index, double x, double y, double w = kValueWidth) {
    QLabel* l = label(parent, name, index, "0", 0, x, y, w, Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Box);
    return l;
  };
  const auto entry = [](QWidget* parent, const char* name, int index, double x, double y, double w = kValueWidth) {
    auto* e = NamedControl(new QLineEdit(QStringLiteral("0"), parent), name, index);
    e->setAlignment(Qt::AlignRight);
    PlaceTwips(e, x, y, w, kBoxHigh);
    return e;
  };
  const auto panel = [this](const char* name, double x, double y, double w, double h) {
    QFrame* p = MakeRaisedPanel(this, name);
    PlaceTwips(p, x, y, w, h);
    return p;
  };
  // The frame is a sibling of the controls it surrounds, not their parent. It must be created
  // before them: later siblings stack above it, and a frame made last would lie over the boxes and
  // catch their clicks.
  const auto frame = [](QWidget* parent, const char* name, const char* caption, int text, double w, double h) {
    auto* f = NamedControl(new QGroupBox(QString::fromUtf8(caption), parent), name, -1, text);
    PlaceTwips(f, 60, 0, w - 120, h - 60);
    return f;
  };
  // The index chooses the help text in Help_Click as well as the array slot. The numbers in use
  // have gaps, so some slots of help stay null and loops over the array must test for that.
  const auto helpButton = [this](QWidget* parent, int index, double x, double y) {
    help[index] = MakeButton(parent, "help", "?", index);
    PlaceTwips(help[index], x, y, 255, 255);
  };
  const char* const rowTitles[4] = {"Värme", "El", "Kyla", "Övrigt underhåll"};
  const int rowTexts[4] = {722, 715, 713, 712};

  // The present object.
  Primärpic = panel("Primärpic", 120, 120, kPanelWidth, kPanelHeight);
  Frame = frame(Primärpic, "Frame", "Aktuellt objekt", 705, kPanelWidth, kPanelHeight);
  Label1[0] = label(Primärpic, "Label1", 0, "Energipris", 717, kPriceX, 300, 1500);
  kostnadl = label(Primärpic, "kostnadl", -1, "Kostnad", 716, kCostX, 300, 1500);
  Label2 = label(Primärpic, "Label2", 0, "Real Förändring", 786, kChangeX - 240, 300, 1680);
  // Rows start at 660 and step by 330, giving 660, 990, 1320 and 1650. Entries stand 15 higher
  // than labels because they are 30 taller, 285 against 255, which keeps the two centred on one
  // line.
  for (int i = 0; i <= 3; ++i) {
    const double y = 660 + kRow * i;
    Värmel[i] = label(Primärpic, "Värmel", i, rowTitles[i], rowTexts[i], 180, y, i == 3 ? 3000 : 1320);
    Energiprisökning[i] = entry(Primärpic, "Energiprisökning", i, kChangeX, y - 15, 720);
    Label3[i] = label(Primärpic, "Label3", i, "%", 0, kChangeX + 760, y, 300);
    kostnadssortl[i] = label(Primärpic, "kostnadssortl", i, "kr/år", 0, kCostX + kValueWidth + 40, y, kUnitWidth + 300);
    // The fourth row is maintenance, which has no energy amount or price and whose cost is typed
    // into kostnadt. The row title, the change entry and the units shared by all four rows
    // therefore have to be created above this break.
    if (i == 3) break;
    energiv[i] = value(Primärpic, "energiv", i, kEnergyX - 180, y);
    sortl[i] = label(Primärpic, "sortl", i, "MWh", 0, kEnergyX + kValueWidth - 140, y, 560);
    EnergyCost[i] = entry(Primärpic, "EnergyCost", i, kPriceX, y - 15, 720);
    costsortl[i] = label(Primärpic, "costsortl", i, "kr/kWh", 0, kPriceX + 760, y, 780);
    kostnad[i] = value(Primärpic, "kostnad", i, kCostX, y);
  }
  kostnadt = entry(Primärpic, "kostnadt", -1, kCostX, 660 + kRow * 3 - 15);
  // The totals start at 660 + 4 * 330 + 120 = 2100 and the rates at 2100 + 4 * 330 + 120 = 3540.
  // The reference panel uses the same two values, so the lines stay in place when the user flips
  // between the panels.
  const double totals = 660 + kRow * 4 + 120;
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  // The interest rate and the period under the totals.
  const double rates = totals + 4 * kRow + 120;
  sdf[0] = label(Primärpic, "sdf", 0, "Summa driftskostnad", 709, 180, totals, kTitleWidth, right);
  summakostnad = value(Primärpic, "summakostnad", -1, kCostX, totals);
  kostnadssortl[4] = label(Primärpic, "kostnadssortl", 4, "kr/år", 0, kCostX + kValueWidth + 40, totals, kUnitWidth + 300);
  KalkylräntaL = label(Primärpic, "KalkylräntaL", -1, "Kalkylränta", 720, 180, rates, kRateTitleWidth);
  Kalkylränta = entry(Primärpic, "Kalkylränta", -1, kRateX, rates - 15, 600);
  Kalkylräntasl = label(Primärpic, "Kalkylräntasl", -1, "%", 0, kRateX + 640, rates, 700);
  nuvärdel[0] = label(Primärpic, "nuvärdel", 0, "Nuvärde driftskostnad", 710, 180, totals + kRow, kTitleWidth, right);
  nuvärde = value(Primärpic, "nuvärde", -1, kCostX, totals + kRow);
  nuvl = label(Primärpic, "nuvl", -1, "kr", 0, kCostX + kValueWidth + 40, totals + kRow, kUnitWidth);
  Kalkylperiodl = label(Primärpic, "Kalkylperiodl", -1, "Kalkylperiod", 719, 180, rates + kRow, kRateTitleWidth);
  Kalkylperiod = entry(Primärpic, "Kalkylperiod", -1, kRateX, rates + kRow - 15, 600);
  Kalkylperiodsl = label(Primärpic, "Kalkylperiodsl", -1, "år", 718, kRateX + 640, rates + kRow, 700);
  Label[4] = label(Primärpic, "Label", 4, "Investering", 721, 180, totals + 2 * kRow, kTitleWidth, right);
  InvestCost = entry(Primärpic, "InvestCost", -1, kCostX, totals + 2 * kRow - 15);
  investl = label(Primärpic, "investl", -1, "kr", 0, kCostX + kValueWidth + 40, totals + 2 * kRow, kUnitWidth);
  Label[7] = label(Primärpic, "Label", 7, "Nuvärde totalt", 707, 180, totals + 3 * kRow, kTitleWidth, right);
  NuvärdeTotalt = value(Primärpic, "NuvärdeTotalt", -1, kCostX, totals + 3 * kRow);
  nuvtotl = label(Primärpic, "nuvtotl", -1, "kr", 0, kCostX + kValueWidth + 40, totals + 3 * kRow, kUnitWidth);
  Komentarstext[0] = NamedControl(new QLineEdit(QStringLiteral("Egna kommentarer"), Primärpic), "Komentarstext", 0, 723);
  PlaceTwips(Komentarstext[0], 180, rates + 2 * kRow + 60, kPanelWidth - 720, kBoxHigh);
  showref = MakeButton(Primärpic, "showref", "Visa referensobjekt", -1, 703);
  PlaceTwips(showref, 180, kPanelHeight - 660, 3000, 435);
  Lockit = MakeButton(Primärpic, "Lockit", "Använd som referensobjekt", -1, 704);
  PlaceTwips(Lockit, 3300, kPanelHeight - 660, 3300, 435);
  helpButton(Primärpic, 5, kPriceX - 300, 300);
  helpButton(Primärpic, 7, kChangeX + 1100, 660);
  helpButton(Primärpic, 8, kCostX + kValueWidth + 1000, totals);
  helpButton(Primärpic, 9, kRateX + 1400, rates);
  helpButton(Primärpic, 12, kPanelWidth - 420, rates + 2 * kRow + 75);

  // The reference object, behind the present one.
  RefPic = panel("RefPic", 120, 120, kPanelWidth, kPanelHeight);
  Frame2 = frame(RefPic, "Frame2", "Referensobjekt", 728, kPanelWidth, kPanelHeight);
  Label1[1] = label(RefPic, "Label1", 1, "Energipris", 717, kPriceX, 300, 1500);
  Label9 = label(RefPic, "Label9", -1, "Kostnad", 716, kCostX, 300, 1500);
  Refökningl = label(RefPic, "Refökningl", 1, "Förändring", 729, kChangeX, 300, 1500);
  // The reference rows continue the present object's arrays: energiv 3 to 5 are energies, 6 to 8
  // prices and 9 to 12 changes, while Värmel runs from 7 and Label3 from 4. The cooling row, i =
  // 2, thus owns Värmel[9], energiv[5], energiv[8], energiv[11] and Label3[6], and Calc hides it
  // by those very numbers.
  for (int i = 0; i <= 3; ++i) {
    const double y = 660 + kRow * i;
    Värmel[7 + i] = label(RefPic, "Värmel", 7 + i, rowTitles[i], rowTexts[i], 180, y, i == 3 ? 3000 : 1320);
    energiv[9 + i] = value(RefPic, "energiv", 9 + i, kChangeX - 100, y, 820);
    Label3[4 + i] = label(RefPic, "Label3", 4 + i, "%", 0, kChangeX + 760, y, 300);
    Refkostnad[i] = value(RefPic, "Refkostnad", i, kCostX, y);
    refkl[i] = label(RefPic, "refkl", i, "kr/år", 0, kCostX + kValueWidth + 40, y, kUnitWidth + 300);
    if (i == 3) break;
    energiv[3 + i] = value(RefPic, "energiv", 3 + i, kEnergyX - 180, y);
    sortl[3 + i] = label(RefPic, "sortl", 3 + i, "MWh", 0, kEnergyX + kValueWidth - 140, y, 560);
    energiv[6 + i] = value(RefPic, "energiv", 6 + i, kPriceX, y, 720);
    costsortl[3 + i] = label(RefPic, "costsortl", 3 + i, "kr/kWh", 0, kPriceX + 760, y, 780);
  }
  sdf[1] = label(RefPic, "sdf", 1, "Summa driftskostnad", 709, 180, totals, kTitleWidth, right);
  Refkostnad[4] = value(RefPic, "Refkostnad", 4, kCostX, totals);
  refkl[4] = label(RefPic, "refkl", 4, "kr/år", 0, kCostX + kValueWidth + 40, totals, kUnitWidth + 300);
  Label12 = label(RefPic, "Label12", -1, "Kalkylränta", 720, 180, rates, kRateTitleWidth);
  Refränta = value(RefPic, "Refränta", -1, kRateX, rates, 600);
  Refräntasl = label(RefPic, "Refräntasl", -1, "%", 0, kRateX + 640, rates, 700);
  nuvärdel[1] = label(RefPic, "nuvärdel", 1, "Nuvärde driftskostnad", 710, 180, totals + kRow, kTitleWidth, right);
  Refkostnad[5] = value(RefPic, "Refkostnad", 5, kCostX, totals + kRow);
  refkl[5] = label(RefPic, "refkl", 5, "kr", 0, kCostX + kValueWidth + 40, totals + kRow, kUnitWidth);
  Label10 = label(RefPic, "Label10", -1, "Kalkylperiod", 719, 180, rates + kRow, kRateTitleWidth);
  Refkalkylperiod = value(RefPic, "Refkalkylperiod", -1, kRateX, rates + kRow, 600);
  Refkalkylperiodsl = label(RefPic, "Refkalkylperiodsl", -1, "år", 718, kRateX + 640, rates + kRow, 700);
  Label[0] = label(RefPic, "Label", 0, "Investering", 721, 180, totals + 2 * kRow, kTitleWidth, right);
  Refkostnad[6] = value(RefPic, "Refkostnad", 6, kCostX, totals + 2 * kRow);
  refkl[6] = label(RefPic, "refkl", 6, "kr", 0, kCostX + kValueWidth + 40, totals + 2 * kRow, kUnitWidth);
  Label[8] = label(RefPic, "Label", 8, "Nuvärde totalt", 707, 180, totals + 3 * kRow, kTitleWidth, right);
  RefNuvärdeTotalt = value(RefPic, "RefNuvärdeTotalt", -1, kCostX, totals + 3 * kRow);
  refkl[11] = label(RefPic, "refkl", 11, "kr", 0, kCostX + kValueWidth + 40, totals + 3 * kRow, kUnitWidth);
  const double locks = rates + 2 * kRow + 60;
  prisfix = NamedControl(new QCheckBox(QStringLiteral("Lås energipriser"), RefPic), "prisfix", -1, 3412);
  PlaceTwips(prisfix, 180, locks, 2000, kHigh);
  Ökningsfix = NamedControl(new QCheckBox(QStringLiteral("Lås förändring"), RefPic), "Ökningsfix", -1, 3409);
  PlaceTwips(Ökningsfix, 2220, locks, 2000, kHigh);
  rentfix = NamedControl(new QCheckBox(QStringLiteral("Lås kalkylränta"), RefPic), "rentfix", -1, 3411);
  PlaceTwips(rentfix, 4260, locks, 2000, kHigh);
  periodfix = NamedControl(new QCheckBox(QStringLiteral("Lås kalkylperiod"), RefPic), "periodfix", -1, 3410);
  PlaceTwips(periodfix, 6300, locks, 1900, kHigh);
  // An invisible box that carries a state, not a choice: whether the reference object has cooling.
  // It is set on loading and in Lockit_Click, and PrintInput reads it for the printed page.
  kyla = NamedControl(new QCheckBox(QStringLiteral("Dold kyla"), RefPic), "kyla", -1, 3408);
  kyla->setVisible(false);
  Komentarstext[1] = NamedControl(new QLineEdit(QStringLiteral("Egna kommentarer"), RefPic), "Komentarstext", 1, 723);
  PlaceTwips(Komentarstext[1], 180, locks + kRow, kPanelWidth - 360, kBoxHigh);
  återgå = MakeButton(RefPic, "återgå", "visa aktuellt objekt", -1, 727);
  PlaceTwips(återgå, 180, kPanelHeight - 660, 3000, 435);
  helpButton(RefPic, 0, kPanelWidth - 420, kPanelHeight - 600);
  // Created after the present panel, this one would cover it, so it is sent to the back to let the
  // window open on the present object.
  RefPic->lower();

  // The result.
  Picture3 = panel("Picture3", kResultLeft, 120, kResultWidth, 4380);
  Frame1 = frame(Picture3, "Frame1", "  RESULTAT", 741, kResultWidth, 4380);
  Label[3] = label(Picture3, "Label", 3, "Resultat = Referensobjekt - Aktuellt objekt", 732, 180, 360, kResultWidth - 720);
  Label5 = label(Picture3, "Label5", -1, "Skillnad i ....", 731, 180, 1200, 2400);
  // One line of the result table. The figures share the Refkostnad array with the reference costs,
  // and cell gives the slot: 7 is the total, 8 the present value of the running cost, 9 the
  // investment and 10 the yearly running cost. Slots 0 to 6 belong to the reference panel.
  struct ResultRow {
    QLabel** title;
    const char* name;
    int index;
    const char* caption;
    int text;
    int cell;
  };
  const ResultRow rows[] = {{&sdf[2], "sdf", 2, "Driftskostnad", 734, 10},
                            {&nuvärdel[2], "nuvärdel", 2, "Nuvärde driftskost.", 733, 8},
                            {&Label[1], "Label", 1, "Investering", 721, 9},
                            {&Label[2], "Label", 2, "Nuvärde totalt", 707, 7}};
  double y = 2040;
  // The rows stand at 2040, 2400, 2760 and 3120. Each title is tall enough for two lines, 510
  // against a step of 360, so Form_Activate moves the first three up when their translated
  // captions are long.
  for (const ResultRow& r : rows) {
    *r.title = NamedControl(new QLabel(QString::fromUtf8(r.caption), Picture3), r.name, r.index, r.text);
    (*r.title)->setWordWrap(true);
    (*r.title)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(*r.title, 180, y, 2400, 2 * kHigh);
    Refkostnad[r.cell] = value(Picture3, "Refkostnad", r.cell, 2700, y, 1500);
    refkl[r.cell] = label(Picture3, "refkl", r.cell, "kr", 0, 4260, y, 1000);
    y += 360;
  }
  Label6 = label(Picture3, "Label6", -1, "Återbetalningstid (PayOff)", kPaybackText, 180, 3600, 2400);
  PayOff = value(Picture3, "PayOff", -1, 2700, 3600, 1500);
  årl = label(Picture3, "årl", -1, "år", 735, 4260, 3600, 1000);
  helpButton(Picture3, 1, kResultWidth - 420, 360);

  // Below the panels.
  ShowAll = NamedControl(new QCheckBox(QStringLiteral("Jämför med referensobjekt"), this), "ShowAll", -1, 3407);
  skrivut = MakeButton(this, "skrivut", "Skriv ut", -1, kPrintText);
  ok = MakeButton(this, "ok", "&OK", -1, 286);
  Cancel = MakeButton(this, "Cancel", "&Avbryt", -1, 287);
  // These two are created at the origin because their place depends on the layout; ShowAll_MouseUp
  // positions them together with the buttons and the help box.
  helpButton(this, 10, 0, 0);
  helpButton(this, 20, 0, 0);
  Picture1 = MakeRaisedPanel(this, "Picture1");
  pcolor = NamedControl(new QCheckBox(QStringLiteral("Färgutskrift"), Picture1), "pcolor", -1, kColourPrintText);
  PlaceTwips(pcolor, 120, 120, 2000, kHigh);
  Skrivut2 = MakeButton(Picture1, "Skrivut2", "Skriv ut", -1, kPrintText);
  PlaceTwips(Skrivut2, 2200, 60, 1100, 375);
  Cancel2 = MakeButton(Picture1, "Cancel2", "&Avbryt", -1, 287);
  PlaceTwips(Cancel2, 3360, 60, 1100, 375);
  ok1 = MakeButton(Picture1, "ok1", "&Ok", -1, 286);
  PlaceTwips(ok1, 4520, 60, 1100, 375);
  // The window's own Print, OK and Cancel stand in one row under the panels; the print panel's
  // copies of them would make a second row of the same three commands.
  for (QPushButton* twin : {Skrivut2, Cancel2, ok1}) twin->setVisible(false);

  Helpruta = MakeRaisedPanel(this, "Helpruta");
  HelpText = NamedControl(new QLabel(Helpruta), "HelpText");
  HelpText->setWordWrap(true);
  HelpText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PlaceTwips(HelpText, 120, 120, 5400, 2280);
  HelpCancel = MakeButton(Helpruta, "HelpCancel", "&Avbryt", -1, 287);
  PlaceTwips(HelpCancel, 4320, 2460, 1200, 375);
  Helpruta->setVisible(false);
}

void Ekonomi::Connect() {
  // A number typed with the other decimal sign is asked about, and the entry corrected, as it is
  // typed; the figures then follow the entry as it reads.
  const auto changed = [this](QLineEdit* box) {
    // textChanged fires for setText as well as for typing, which is why the handler tests
    // filling_. Without it, a load would run Calc after each box, on a mixture of old and new
    // figures. Boxes outside an array carry no Index property and are passed on with kNoIndex.
    connect(box, &QLineEdit::textChanged, this, [this, box] {
      if (filling_) return;
      RunReported([this, box] {
        QtFormAccess form(this);
        const std::string name = box->objectName().toStdString();
        const QVariant index = box->property("Index");
        TextBoxNumber(form, ControlId(name, index.isValid() ? index.toInt() : kNoIndex));
        Calc();
      });
    });
  };
  for (QLineEdit* box : EnergyCost) changed(box);
  for (QLineEdit* box : Energiprisökning) changed(box);
  for (QLineEdit* box : {kostnadt, InvestCost, Kalkylränta, Kalkylperiod}) changed(box);
  // The flag is written straight into work, so it goes with the reference record into the
  // calculation and, on OK, into the project. Using clicked keeps the setChecked calls of a load
  // from starting a calculation.
  const auto lock = [this](QCheckBox* box, Integer RefKalkylRecord::*flag) {
    connect(box, &QCheckBox::clicked, this, [this, box, flag] {
      work.*flag = box->isChecked() ? 1 : 0;
      RunReported([this] { Calc(); });
    });
  };
  lock(prisfix, &RefKalkylRecord::prisfix);
  lock(Ökningsfix, &RefKalkylRecord::Ökningsfix);
  lock(rentfix, &RefKalkylRecord::rentfix);
  lock(periodfix, &RefKalkylRecord::periodfix);
  // This handler does not test filling_, so a text set by Form_Activate or copied by Lockit_Click
  // passes through here as well. That is how the copied comment reaches work. No calculation
  // follows, as the comment is not a figure.
  connect(Komentarstext[1], &QLineEdit::textChanged, this,
          [this](const QString& text) { work.Text = StoredEconomyComment(text.toStdString(), Bv().RefKalkyl.Text); });
  connect(Lockit, &QPushButton::clicked, this, [this] { RunReported([this] { Lockit_Click(); }); });
  // Switching panels changes the stacking order and nothing else: no value is read, stored or
  // recalculated.
  connect(showref, &QPushButton::clicked, this, [this] { RefPic->raise(); });
  connect(återgå, &QPushButton::clicked, this, [this] { Primärpic->raise(); });
  connect(ShowAll, &QCheckBox::clicked, this, [this] { ShowAll_MouseUp(); });
  for (int i = 0; i < 21; ++i)
    if (help[i] != nullptr) connect(help[i], &QPushButton::clicked, this, [this, i] { Help_Click(i); });
  connect(HelpCancel, &QPushButton::clicked, this, [this] { Helpruta->setVisible(false); });
  for (QPushButton* button : {ok, ok1})
    connect(button, &QPushButton::clicked, this, [this] { RunReported([this] { ok_Click(); }); });
  // Closing is all that cancelling takes, since the edits live in the boxes and in work, and both
  // go with the window.
  for (QPushButton* button : {Cancel, Cancel2}) connect(button, &QPushButton::clicked, this, &QWidget::close);
  for (QPushButton* button : {skrivut, Skrivut2})
    connect(button, &QPushButton::clicked, this, [this] { RunReported([this] { skrivut_Click(); }); });
}

// Decides on deactivation whether the next activation reloads the records, and on activation
// carries that out. A reload overwrites the boxes, so the flag must not be set when the user
// merely answers a message from this window.
void Ekonomi::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  if (isActiveWindow()) {
    if (reloadOnActivate_) RunReported([this] { Form_Activate(); });
    return;
  }
  // Behind its own message or help box it keeps every edit; behind another window of the
  // program the stored records come back at the next activation.
  const QWidget* front = QApplication::activeWindow();
  const bool ownMessage = front != nullptr && (qobject_cast<const QMessageBox*>(front) != nullptr ||
                                               front->parentWidget() == this);
  // With no active window of this program, as when the user switches to another application, front
  // is null. The flag is then false and the edits survive.
  reloadOnActivate_ = front != nullptr && !ownMessage;
}

// Replaces what the window shows with the stored records, so unsaved edits are lost. The steps are
// ordered: translate, place the titles by their new length, fill the boxes with filling_ set,
// write the units, then calculate once.
void Ekonomi::Form_Activate() {
  reloadOnActivate_ = false;
  Translate();
  // A caption below 17 characters keeps the low position, a longer one starts 120 higher to make
  // room for its second line. With the built-in captions, "Driftskostnad" has 13 characters and
  // stays at 2040, while "Nuvärde driftskost." has 19 and moves from 2400 to 2280.
  const auto raised = [](QLabel* l, double low, double high) {
    const double top = l->text().size() < kTwoLineCaption ? low : high;
    PlaceTwips(l, 180, top, 2400, 2 * kHigh);
  };
  raised(sdf[2], 2040, 1920);
  raised(nuvärdel[2], 2400, 2280);
  raised(Label[1], 2760, 2640);
  // Label(2) follows the row above it.
  PlaceTwips(Label[2], 180, 3120, 2400, 2 * kHigh);

  const BvInput& bv = Bv();
  const KalkylInstRecord& k = bv.KalkylInst;
  // From here on the reference object is edited in this copy; the project's own record stays as it
  // was until OK.
  work = bv.RefKalkyl;
  filling_ = true;
  Komentarstext[0]->setText(Q(ShownEconomyComment(k.Text)));
  Komentarstext[1]->setText(Q(ShownEconomyComment(work.Text)));
  pcolor->setChecked(popt().EkonomiFärg != 0);
  ShowAll->setChecked(popt().EkonomiMode != 0);
  ShowAll_MouseUp();
  for (int i = 0; i <= 2; ++i) EnergyCost[i]->setText(Q(CStr(k.EnergyCost.at(i))));
  // Calc does not write these three cells, so this load and Lockit_Click are the places that keep
  // the reference energies on screen in step with work.
  energiv[3]->setText(Q(CStr(work.värmemängd)));
  energiv[4]->setText(Q(CStr(work.elmängd)));
  energiv[5]->setText(Q(CStr(work.kylmängd)));
  for (int i = 0; i <= 3; ++i) Energiprisökning[i]->setText(Q(CStr(k.Energiprisökning.at(i))));
  Refränta->setText(Q(CStr(work.Ränta)));
  Refkalkylperiod->setText(Q(CStr(work.Period)));
  prisfix->setChecked(work.prisfix != 0);
  Ökningsfix->setChecked(work.Ökningsfix != 0);
  rentfix->setChecked(work.rentfix != 0);
  periodfix->setChecked(work.periodfix != 0);
  kyla->setChecked(work.Cool == 1);
  kostnadt->setText(Q(CStr(k.kostnadt)));
  InvestCost->setText(Q(CStr(k.InvestCost)));
  Kalkylränta->setText(Q(CStr(k.Kalkylränta)));
  Kalkylperiod->setText(Q(CStr(k.Kalkylperiod)));
  // Inputs reads this box whether or not it is visible, so it has to show 0 for cooling that is
  // off to cost nothing. It is set while filling_ still holds, which avoids an early calculation.
  if (!CoolingOn()) EnergyCost[2]->setText(QStringLiteral("0"));
  filling_ = false;
  SetCoolingRows();

  const std::string currency = Text(-5);
  const QString perYear = Q(currency + "/" + Text(711));
  for (QLabel* l : kostnadssortl) l->setText(perYear);
  // Slots 0 to 4 and 10 are yearly amounts: the four costs, their sum and the difference in
  // running cost. The slots in the second list, 5 to 9 and 11, are present values and investments,
  // which are sums of money without a year.
  for (int i : {0, 1, 2, 3, 4, 10}) refkl[i]->setText(perYear);
  for (int i = 0; i <= 5; ++i) costsortl[i]->setText(Q(currency + "/kWh"));
  for (QLabel* l : {nuvl, investl, nuvtotl}) l->setText(Q(currency));
  for (int i : {5, 6, 7, 8, 9, 11}) refkl[i]->setText(Q(currency));
  Calc();
}

// Handles the present object's cooling row alone. The reference object may have cooling when the
// present one does not, so its row is shown or hidden by Calc from the calculation's answer.
void Ekonomi::SetCoolingRows() {
  const bool present = CoolingOn();
  for (QWidget* w : std::initializer_list<QWidget*>{Värmel[2], energiv[2], sortl[2], EnergyCost[2], costsortl[2],
                                                     kostnad[2], kostnadssortl[2], Energiprisökning[2], Label3[2]})
    w->setVisible(present);
}

// Collects what the calculation needs from the boxes as typed, the reference from work and the
// energies from a fresh call. It changes nothing, and the values may still be outside the ranges
// that OK demands.
LifeCycleInputs Ekonomi::Inputs() const {
  LifeCycleInputs in;
  for (int i = 0; i <= 2; ++i) in.price[i] = Number(EnergyCost[i]);
  for (int i = 0; i <= 3; ++i) in.change[i] = Number(Energiprisökning[i]);
  in.maintenance = Number(kostnadt);
  in.investment = Number(InvestCost);
  in.rate = Number(Kalkylränta);
  in.period = Number(Kalkylperiod);
  in.prisfix = prisfix->isChecked();
  in.Ökningsfix = Ökningsfix->isChecked();
  in.rentfix = rentfix->isChecked();
  in.periodfix = periodfix->isChecked();
  in.reference = work;
  in.energies = CurrentLifeCycleEnergies();
  return in;
}

// Recomputes all cells from the current inputs and redraws the labels. It writes to labels and not
// to entries, so it cannot set off the edit handlers that call it.
void Ekonomi::Calc() {
  cells = LifeCycleCalc(Inputs());
  const bool cool = cells.referenceCoolingShown;
  for (QWidget* w : std::initializer_list<QWidget*>{Värmel[9], energiv[5], sortl[5], energiv[8], costsortl[5],
                                                     energiv[11], Label3[6], Refkostnad[2], refkl[2]})
    w->setVisible(cool);
  for (int i = 0; i <= 2; ++i) {
    Show(energiv[i], cells, "energiv", i);
    Show(kostnad[i], cells, "kostnad", i);
    Show(energiv[6 + i], cells, "energiv", 6 + i);
  }
  for (int i = 9; i <= 12; ++i) Show(energiv[i], cells, "energiv", i);
  Show(summakostnad, cells, "summakostnad");
  Show(nuvärde, cells, "nuvärde");
  Show(NuvärdeTotalt, cells, "NuvärdeTotalt");
  Show(Refränta, cells, "Refränta");
  Show(Refkalkylperiod, cells, "Refkalkylperiod");
  // One loop covers both panels: slots 0 to 6 are the reference costs and 7 to 10 the differences
  // in the result panel.
  for (int i = 0; i <= 10; ++i) Show(Refkostnad[i], cells, "Refkostnad", i);
  Show(RefNuvärdeTotalt, cells, "RefNuvärdeTotalt");
  Show(PayOff, cells, "PayOff");
}

// Makes the present object the new reference by copying its figures into work, with the project
// left untouched until OK. The lock flags are not copied and keep their state. The final Calc
// redraws the reference panel and the differences from the new copy.
void Ekonomi::Lockit_Click() {
  const bool cool = CoolingOn();
  kyla->setChecked(cool);
  Komentarstext[1]->setText(Komentarstext[0]->text());
  const LifeCycleEnergies e = CurrentLifeCycleEnergies();
  // The division brings the energies to the MWh written beside the cells: 12500000 becomes 12.5.
  // The cells themselves take the present object's text, so both panels show the same rounding.
  work.värmemängd = static_cast<Single>(e.heat / 1000000.0);
  work.elmängd = static_cast<Single>(e.electricity / 1000000.0);
  energiv[3]->setText(energiv[0]->text());
  energiv[4]->setText(energiv[1]->text());
  work.kylmängd = cool ? static_cast<Single>(e.coolTotal / 1000000.0) : 0.0f;
  // Whether the reference has cooling is derived from the amount, not from the project's setting.
  // With cooling on but an amount of 0, Cool becomes 0, and the cooling price, change and cost
  // below are stored as 0 too.
  work.Cool = work.kylmängd != 0.0f ? 1 : 0;
  energiv[5]->setText(work.Cool == 1 ? energiv[2]->text() : QStringLiteral("0"));
  const bool refCool = work.Cool == 1;
  work.pris.at(0) = static_cast<Single>(Number(EnergyCost[0]));
  work.pris.at(1) = static_cast<Single>(Number(EnergyCost[1]));
  work.pris.at(2) = refCool ? static_cast<Single>(Number(EnergyCost[2])) : 0.0f;
  for (int i : {0, 1, 3}) work.ökning.at(i) = static_cast<Single>(Number(Energiprisökning[i]));
  work.ökning.at(2) = refCool ? static_cast<Single>(Number(Energiprisökning[2])) : 0.0f;
  // The costs as the present object shows them; a cell without a value has none to take.
  const auto shown = [](const QLabel* l) { return static_cast<Single>(NumValue(std::string_view(l->text().toStdString())).ToDouble()); };
  // These labels hold the result of the latest Calc, which has run after each edit, so they match
  // the boxes read above. They must be read before the Calc at the end redraws them.
  work.Kost.at(0) = shown(kostnad[0]);
  work.Kost.at(1) = shown(kostnad[1]);
  work.Kost.at(2) = refCool ? shown(kostnad[2]) : 0.0f;
  work.Underhåll = static_cast<Single>(Number(kostnadt));
  work.Investering = static_cast<Single>(Number(InvestCost));
  work.Ränta = static_cast<Single>(Number(Kalkylränta));
  work.Period = static_cast<Single>(Number(Kalkylperiod));
  Calc();
}

// Switches between the narrow window, with the present object alone, and the wide one with the
// result panel and the reference buttons. It reads the check box and stores nothing; the choice is
// saved by ok_Click.
void Ekonomi::ShowAll_MouseUp() {
  const bool all = ShowAll->isChecked();
  const double width = all ? kWideWidth : kNarrowWidth;
  const double height = all ? kWideHeight : kNarrowHeight;
  // The size fixed for the other layout would hold it.
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // PlaceTwips sets the position together with the size, so the window would jump to the corner of
  // the screen if its place were not kept and restored.
  const QPoint at = pos();
  PlaceTwips(this, 0, 0, width, height);
  move(at);
  setFixedSize(size());
  Picture3->setVisible(all);
  showref->setVisible(all);
  Lockit->setVisible(all);
  // The narrow layout has no button for opening the reference object, so if that panel was in
  // front, the present object is brought back.
  if (!all) Primärpic->raise();
  // The print panel under the result where the window is wide, under the objects where narrow.
  const double bottom = 120 + kPanelHeight + 120;
  // The button row starts at 120 + 5535 + 120 = 5775 and is 435 high, ending at 6210. The narrow
  // layout puts the print panel at 6330, clear of that row; the wide layout has room for it at
  // 4620, below the result.
  if (all) {
    PlaceTwips(Picture1, kResultLeft, 120 + 4380 + 120, kResultWidth, 495);
  } else {
    PlaceTwips(Picture1, 120, bottom + 555, kPanelWidth, 495);
  }
  PlaceTwips(ShowAll, 180, bottom + 90, 3600, kHigh);
  PlaceTwips(skrivut, 3900, bottom, 1300, 435);
  // Measured from the right edge, so the button follows the layout: 14385 - 2880 = 11505 in the
  // wide window and 8535 - 2880 = 5655 in the narrow one.
  PlaceTwips(ok, width - 2880, bottom, 1200, 435);
  PlaceTwips(Cancel, width - 1560, bottom, 1200, 435);
  PlaceTwips(help[10], 5300, bottom + 90, 255, 255);
  PlaceTwips(help[20], width - 3240, bottom + 90, 255, 255);
  PlaceTwips(Helpruta, 1440, 2280, 5640, 2940);
}

// Turns the button's index into a text number. In language 0 index 0 has its own text and the
// other buttons share one. In language 1 the texts run in step with the index, so button 5 shows
// 745 + 5 = 750 and button 12 shows 757. Button 20 lies outside that run and is given 758
// directly.
void Ekonomi::Help_Click(int index) {
  Helpruta->raise();
  const Integer language = popt().MenyLanguageNr;
  if (language == 0) {
    HelpText->setText(Q(Text(index == 0 ? 597 : 598)));
  } else if (language == 1 && index >= 0 && index <= 12) {
    HelpText->setText(Q(Text(static_cast<Integer>(745 + index))));
  } else if (language == 1 && index == 20) {
    HelpText->setText(Q(Text(758)));
  }
  Helpruta->setVisible(true);
}

// Checks all boxes first, then builds the new record, compares, stores, closes and refreshes the
// two cases. Because the check comes before the first write, a refused value leaves project and
// settings as they were.
void Ekonomi::ok_Click() {
  std::vector<RangedBox> boxes;
  // The field and the name are captured by value, since the names are temporary strings that are
  // gone by the time the checks run.
  const auto ranged = [&boxes](QLineEdit* box, EconomyField field, const std::string& name) {
    boxes.emplace_back(box, [field, name](std::string_view text) { return CheckEconomyText(field, text, name); });
  };
  // A price's range is written in the unit beside its box.
  for (int i = 0; i <= 2; ++i) {
    const std::string name = Värmel[i]->text().toStdString() + " - " + Label1[0]->text().toStdString();
    const QLabel* unit = costsortl[i];
    // The unit is held as a pointer to its label and read when the check runs, so the message
    // carries the currency shown in the window at that moment.
    boxes.emplace_back(EnergyCost[i], [name, unit](std::string_view text) {
      return CheckEconomyText(EconomyField::EnergyPrice, text, name, unit->text().toStdString());
    });
  }
  for (int i = 0; i <= 3; ++i)
    ranged(Energiprisökning[i], EconomyField::PriceChange, Värmel[i]->text().toStdString() + " - " + Label2->text().toStdString());
  ranged(kostnadt, EconomyField::Money, Värmel[3]->text().toStdString());
  ranged(InvestCost, EconomyField::Money, Label[4]->text().toStdString());
  ranged(Kalkylränta, EconomyField::InterestRate, KalkylräntaL->text().toStdString());
  // The period's range in the years its box stands beside, as the window's language writes them.
  boxes.emplace_back(Kalkylperiod, [name = Kalkylperiodl->text().toStdString(),
                                    unit = Kalkylperiodsl->text().toLower().toStdString()](std::string_view text) {
    return CheckEconomyText(EconomyField::Period, text, name, unit);
  });
  // The checked boxes all stand on the present panel, which may be hidden behind the reference
  // panel. It is raised so that the user can see the box that was refused.
  if (!BoxesInRange(this, boxes, [this](QLineEdit*) { Primärpic->raise(); })) return;

  BvInput& bv = Bv();
  // Starting from the stored record keeps whatever is not overwritten below, such as the cooling
  // price while cooling is off.
  KalkylInstRecord k = bv.KalkylInst;
  k.Text = StoredEconomyComment(Komentarstext[0]->text().toStdString(), bv.KalkylInst.Text);
  // Without cooling its price row is hidden and shows 0 for the calculation; the project keeps its
  // own price for when cooling comes back.
  for (int i = 0; i <= 2; ++i)
    if (i != 2 || CoolingOn()) k.EnergyCost.at(i) = static_cast<Single>(Number(EnergyCost[i]));
  for (int i = 0; i <= 3; ++i) k.Energiprisökning.at(i) = static_cast<Single>(Number(Energiprisökning[i]));
  k.kostnadt = static_cast<Single>(Number(kostnadt));
  k.InvestCost = static_cast<Single>(Number(InvestCost));
  k.Kalkylränta = static_cast<Single>(Number(Kalkylränta));
  k.Kalkylperiod = static_cast<Single>(Number(Kalkylperiod));
  k.prisfix = prisfix->isChecked() ? 1 : 0;
  k.Ökningsfix = Ökningsfix->isChecked() ? 1 : 0;
  k.rentfix = rentfix->isChecked() ? 1 : 0;
  k.periodfix = periodfix->isChecked() ? 1 : 0;
  // These two are program settings, not part of the project, so they are saved without counting as
  // a change to it.
  popt().EkonomiMode = ShowAll->isChecked() ? 1 : 0;
  popt().EkonomiFärg = pcolor->isChecked() ? 1 : 0;
  // Must be worked out before the two assignments below; afterwards the records would be equal and
  // the project would not be marked as changed.
  const bool changed = !SameRecords(k, bv.KalkylInst) || !SameRecords(work, bv.RefKalkyl);
  bv.KalkylInst = k;
  bv.RefKalkyl = work;
  // The deletion that closing brings is deferred to the event loop, so the rest of this method may
  // still run. SetPrecent comes before SetRef because the reference case is set from the present
  // case and needs it refreshed.
  close();
  PresentCase().SetPrecent();
  ReferenceCase().SetRef(PresentCase());
  // Both records are saved with the project.
  if (changed) MarkProjectChanged();
}

// Takes the figures as text from the window, so the printed page shows the same rounding and the
// same "-" as the screen.
LifeCyclePrintInput Ekonomi::PrintInput() const {
  LifeCyclePrintInput in;
  // Accepts labels and line edits; the second cast is not tested, so any other kind of control
  // must not be passed in.
  const auto text = [](const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text().toStdString();
    return qobject_cast<const QLineEdit*>(w)->text().toStdString();
  };
  LifeCycleObjectTexts& p = in.present;
  for (int i = 0; i <= 2; ++i) {
    p.energy[i] = text(energiv[i]);
    p.price[i] = text(EnergyCost[i]);
    p.cost[i] = text(kostnad[i]);
    in.referenceCost[i] = text(Refkostnad[i]);
  }
  for (int i = 0; i <= 3; ++i) p.change[i] = text(Energiprisökning[i]);
  p.maintenance = text(kostnadt);
  p.running = text(summakostnad);
  p.present = text(nuvärde);
  p.investment = text(InvestCost);
  p.rate = text(Kalkylränta);
  p.period = text(Kalkylperiod);
  p.total = text(NuvärdeTotalt);
  p.comment = text(Komentarstext[0]);
  // The reference comes from work and not from the project, so a reference just taken over with
  // Lockit prints before OK has stored it.
  in.reference = work;
  in.referenceRunning = text(Refkostnad[4]);
  in.referencePresent = text(Refkostnad[5]);
  in.referenceTotal = text(RefNuvärdeTotalt);
  in.referenceComment = text(Komentarstext[1]);
  in.investmentDifference = text(Refkostnad[9]);
  // Slot 7 is the difference in total present value, the headline result, as slot 9 above is the
  // difference in investment.
  in.result = text(Refkostnad[7]);
  in.payback = text(PayOff);
  in.compare = ShowAll->isChecked();
  in.colour = pcolor->isChecked();
  in.presentCooling = CoolingOn();
  in.referenceCooling = kyla->isChecked();
  // The window's own cooling row is the present object's.
  in.resultCooling = in.presentCooling;
  return in;
}

// Prints the window's present state without storing it, so a later Cancel still drops the edits.
void Ekonomi::skrivut_Click() { PrintLifeCycleEconomy(PrintInput()); }

void RegisterEkonomiMenuCommand() {
  // The window is looked up when the command runs, not when it is registered, so repeated use
  // brings an open window forward instead of making a second one.
  RegisterMenuCommand("MNUEkonomiF", [] { Ekonomi::ShowModal(); });
}

}  // namespace qn7::gui

#include "moc_ekonomi.cpp"
