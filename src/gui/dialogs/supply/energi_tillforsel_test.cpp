/*
 * Builds a window with two heat-pump pages side by side and ties their controls to a
 * HeatPumpOutdoorTest. The constructor fills the arrays HPtext, Res, VPTest and StopTestX page by
 * page, and OutdoorFrame adds the outdoor temperature and its stop button to each page. Only when
 * the boxes exist are the form access and the test made, the captions translated and the signals
 * connected, so building the window starts no test handler. From then on a changed box or a
 * pressed button goes through RunReported to the test.
 */
#include "gui/dialogs/supply/energi_tillforsel_test.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/supply/heat_supply_heat_pump_outdoor.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "settings/form_translation.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace energi_tillforsel_test_window {

// One caption with its box: box is the index in HPtext or Res, text the language text number and
// caption the wording the label is made with. A labelIndex of -1 stands for a label without an
// element index.
struct BoxRow {
  int box;
  const char* caption;
  int text;
  const char* label = "";
  int labelIndex = -1;
};

// The system-temperature page: outdoor points, the three circuits and the brine at both points,
// and the outdoor limits of operation.
constexpr BoxRow kSysTempRows[] = {
    {11, "Utetemp  [°C]", 5465, "Label6"},
    {5, "Värmebärartemp varmvatten  [°C]", 5487, "Label9", 0},
    {6, "Värmebärartemp radiatorer  [°C]", 5486, "Label9", 1},
    {7, "Värmebärartemp ventilation  [°C]", 5488, "Label9", 2},
    {3, "KöldbärarTemperatur  [°C]", 5401, "BrineLabel", 0},
};
// These rows have one box each and none for the high outdoor point, so the constructor lays them
// out in a loop of their own. It does not read label and labelIndex for them.
constexpr BoxRow kSysTempLimits[] = {
    {1, "Lägsta utetemp för drift  [°C]", 5409},
    {23, "Högst utetemp för drift  [°C]", 5392},
};
// The rows of the test boxes on each page, with their captions.
constexpr BoxRow kSysTempTest[] = {
    {1, "Aktuell värmebärartemperatur", 5333},
    {2, "Aktuell värmebärartemperatur", 5333},
    {3, "Aktuell värmebärartemperatur", 5333},
    {4, "Aktuell köldbärartemperatur", 7550},
};
// The box number also chooses the caption index and, from 7 on, the factor box in the same row, so
// a new row here has to fit both rules in the constructor.
constexpr BoxRow kFactorTest[] = {
    {6, "Aktuell köldbärar temperatur", 7550},
    {7, "Varmvatten", 5452},
    {8, "Radiatorer", 5431},
    {9, "Ventilation", 5470},
};

// The width is measured from a sample text in the box's own font plus 12 pixels, so the boxes of a
// column stay equally wide whatever they hold.
QLineEdit* MakeBox(QWidget* parent, const char* name, int index, const char* text = "") {
  auto* box = NamedControl(new QLineEdit(QString::fromUtf8(text), parent), name, index);
  box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("-0000,00")) + 12);
  return box;
}

}  // namespace energi_tillforsel_test_window

EnergiTillforselTest::EnergiTillforselTest(QWidget* parent) : QWidget(parent, Qt::Window) {
  using namespace energi_tillforsel_test_window;
  setObjectName(kEnergiTillforselTestFormName);
  setWindowTitle(QString::fromStdString(CaptionByLanguage("Test av värmepump", "Heat-pump test")));
  // Closing destroys the window with its controls, so a pointer returned by Show must not be used
  // after that.
  setAttribute(Qt::WA_DeleteOnClose);

  auto* outer = new QHBoxLayout(this);

  // ---- The system-temperature page.
  auto* sysTemp = NamedControl(new QFrame(this), "SysTempPic");
  sysTemp->setFrameShape(QFrame::StyledPanel);
  auto* sysGrid = new QGridLayout(sysTemp);
  int row = 0;
  // Each row makes two boxes: the one named in the table goes to column 1 and its partner for the
  // high outdoor point to column 2. The row for 5 thus gives HPtext(5) and HPtext(8).
  for (const BoxRow& r : kSysTempRows) {
    sysGrid->addWidget(NamedControl(MakeLabel(sysTemp, r.label, r.caption), r.label, r.labelIndex, r.text), row, 0);
    HPtext[static_cast<std::size_t>(r.box)] = MakeBox(sysTemp, "HPtext", r.box);
    // The high outdoor point's box of the same row: 12 beside 11, 8..10 beside 5..7, 4 beside 3.
    const int high = r.box == 11 ? 12 : (r.box == 3 ? 4 : r.box + 3);
    HPtext[static_cast<std::size_t>(high)] = MakeBox(sysTemp, "HPtext", high);
    sysGrid->addWidget(HPtext[static_cast<std::size_t>(r.box)], row, 1);
    sysGrid->addWidget(HPtext[static_cast<std::size_t>(high)], row, 2);
    ++row;
  }
  for (const BoxRow& r : kSysTempLimits) {
    sysGrid->addWidget(MakeLabel(sysTemp, r.box == 1 ? "Label15" : "Label5", r.caption, r.text), row, 0);
    HPtext[static_cast<std::size_t>(r.box)] = MakeBox(sysTemp, "HPtext", r.box);
    sysGrid->addWidget(HPtext[static_cast<std::size_t>(r.box)], row, 1);
    ++row;
  }
  // Frame 1 with Res(0) fills a whole row of this page; the other page has frame 0 with Res(5).
  sysGrid->addWidget(OutdoorFrame(sysTemp, 1, 0), row++, 0, 1, 3);
  for (const BoxRow& r : kSysTempTest) {
    // The caption index is the box number plus 8, so Res(1) to Res(4) get ResLineCap(9) to
    // ResLineCap(12), clear of the numbers 0, 2, 3, 5, 7 and 8 on the other page.
    sysGrid->addWidget(NamedControl(MakeLabel(sysTemp, "ResLineCap", r.caption), "ResLineCap", 8 + r.box, r.text),
                       row, 0);
    Res[static_cast<std::size_t>(r.box)] = MakeBox(sysTemp, "Res", r.box, "-");
    sysGrid->addWidget(Res[static_cast<std::size_t>(r.box)], row++, 1);
  }
  // The loop has left row on the first free line, so the button stands below the test boxes and
  // the stretch after it takes the spare height.
  VPTest[1] = MakeButton(sysTemp, "VPTest", kHeatPumpTestOff, 1, 5453);
  sysGrid->addWidget(VPTest[1], row, 2);
  sysGrid->setRowStretch(row + 1, 1);
  outer->addWidget(sysTemp);

  // ---- The heating-factor page: the four corner factors at the two brine (columns) and the two
  // heat-carrier values (rows), their limits and the extra rows of the combined view.
  auto* factors = NamedControl(new QFrame(this), "VPPic");
  factors->setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(factors);
  grid->addWidget(MakeLabel(factors, "Label4", "Värmefaktorer vid olika tillstånd", 5489), 0, 0, 1, 5);
  // Creates HPtext(box) and places it in one step, so a number may appear in one call only: a
  // second call would replace the pointer and leave the first box on the page unconnected. For
  // example put(49, 3, 2) lands between box 17 in column 1 and box 18 in column 3.
  const auto put = [&](int box, int r, int c) {
    HPtext[static_cast<std::size_t>(box)] = MakeBox(factors, "HPtext", box);
    grid->addWidget(HPtext[static_cast<std::size_t>(box)], r, c);
  };
  put(21, 1, 0);
  put(43, 2, 1);
  put(50, 2, 2);
  put(46, 2, 3);
  put(15, 3, 0);
  put(17, 3, 1);
  put(49, 3, 2);
  put(18, 3, 3);
  put(44, 4, 1);
  put(48, 4, 2);
  put(45, 4, 3);
  put(16, 5, 0);
  put(19, 5, 1);
  put(47, 5, 2);
  put(20, 5, 3);
  put(25, 6, 0);
  put(13, 7, 1);
  put(14, 7, 3);
  put(22, 8, 1);
  put(24, 8, 3);
  grid->addWidget(NamedControl(MakeLabel(factors, "BrineLabel", "Köldbärar Temperatur  [°C]"), "BrineLabel", 3, 5401),
                  9, 1, 1, 3);
  grid->addWidget(NamedControl(MakeLabel(factors, "HPtextLabel", "Lägsta möjliga Difftemp för vp (t.ex. rumtemp - Utetemp) [°C]"),
                               "HPtextLabel", 0, 7547),
                  10, 0, 1, 4);
  put(0, 10, 4);
  grid->addWidget(NamedControl(MakeLabel(factors, "HPtextLabel", "Kör vp om värmefaktor är under 1 [0 = ej 1 = ja]"),
                               "HPtextLabel", 2, 7548),
                  11, 0, 1, 4);
  put(2, 11, 4);

  grid->addWidget(OutdoorFrame(factors, 0, 5), 12, 0, 1, 5);
  // Both captions share row 13 and the second one moves testRow on, so the four value rows are 14
  // to 17 and the button lands in row 18.
  int testRow = 13;
  grid->addWidget(NamedControl(MakeLabel(factors, "ResLineCap", "Aktuella värmebärartemperaturer"), "ResLineCap", 0, 5334),
                  testRow, 1, 1, 2);
  grid->addWidget(NamedControl(MakeLabel(factors, "ResLineCap", "Aktuella värmefaktorer"), "ResLineCap", 3, 7552),
                  testRow++, 3, 1, 2);
  for (const BoxRow& r : kFactorTest) {
    const int capIndex = r.box == 6 ? 2 : (r.box == 7 ? 8 : (r.box == 8 ? 5 : 7));
    grid->addWidget(NamedControl(MakeLabel(factors, "ResLineCap", r.caption), "ResLineCap", capIndex, r.text), testRow, 0);
    Res[static_cast<std::size_t>(r.box)] = MakeBox(factors, "Res", r.box, "-");
    grid->addWidget(Res[static_cast<std::size_t>(r.box)], testRow, 1);
    // Box 6, the brine temperature, has no factor beside it.
    if (r.box >= 7) {
      const int factor = r.box + 9;  // 16..18 beside 7..9
      Res[static_cast<std::size_t>(factor)] = MakeBox(factors, "Res", factor, "-");
      grid->addWidget(Res[static_cast<std::size_t>(factor)], testRow, 3);
    }
    ++testRow;
  }
  // The factors on the lines of the two brine temperatures, never shown.
  for (int i = 10; i <= 15; ++i) {
    // These boxes get no place in the grid but must exist, because the loop that connects Res(0)
    // to Res(18) uses each element without a null check.
    Res[static_cast<std::size_t>(i)] = MakeBox(factors, "Res", i, "-");
    Res[static_cast<std::size_t>(i)]->setVisible(false);
  }
  VPTest[0] = MakeButton(factors, "VPTest", kHeatPumpTestOff, 0, 5453);
  grid->addWidget(VPTest[0], testRow, 4);
  grid->setRowStretch(testRow + 1, 1);
  outer->addWidget(factors);

  // The test is given the form access by reference, so it is made second. The class also declares
  // form_ first, so the test is destroyed before the object it refers to.
  form_ = std::make_unique<QtFormAccess>(this);
  test_ = std::make_unique<HeatPumpOutdoorTest>(*form_, false);
  RegisterWindow(this);
  RunReported([this] { TranslateForm(this); });
  // The test captions are the test's own state, whatever the translation made of them.
  for (QPushButton* button : VPTest) button->setText(QString::fromUtf8(kHeatPumpTestOff));

  // textChanged fires for texts set by code as well as typed ones, so a value written into a box
  // by the test comes back here. Qt sends no signal when the text stays the same, which lets two
  // boxes that mirror each other settle.
  for (int i = 0; i < 19; ++i)
    connect(Res[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this,
            [this, i] { RunReported([this, i] { test_->Res_Change(i); }); });
  for (QLineEdit* box : HPtext) {
    // HPtext(26) to HPtext(42) have no box on either page and are null.
    if (box == nullptr) continue;
    connect(box, &QLineEdit::textChanged, this, [this] { RunReported([this] { test_->DataChanged(); }); });
  }
  // Index 0 belongs to the heating-factor page and index 1 to the system-temperature page, for
  // VPTest and StopTestX alike.
  for (int i = 0; i < 2; ++i) {
    connect(VPTest[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
            [this, i] { RunReported([this, i] { test_->VPTest_Click(i); }); });
    connect(StopTestX[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
            [this, i] { RunReported([this, i] { test_->StopTestX_Click(i); }); });
  }
}

// Besides returning the group it fills Res(box) and StopTestX(frame), so it has to run for both
// frames before the constructor connects the signals. The caller puts the group into the layout of
// its page.
QWidget* EnergiTillforselTest::OutdoorFrame(QWidget* page, int frame, int box) {
  using namespace energi_tillforsel_test_window;
  auto* group = NamedControl(new QGroupBox(page), "Res_S", frame);
  auto* layout = new QGridLayout(group);
  layout->addWidget(NamedControl(MakeLabel(group, "Res_t", "Utetemperatur"), "Res_t", frame, 5466), 0, 0);
  Res[static_cast<std::size_t>(box)] = MakeBox(group, "Res", box, "-");
  layout->addWidget(Res[static_cast<std::size_t>(box)], 0, 1);
  StopTestX[static_cast<std::size_t>(frame)] = MakeButton(group, "StopTestX", "Avbryt", frame, 246);
  layout->addWidget(StopTestX[static_cast<std::size_t>(frame)], 0, 2);
  return group;
}

// Takes back the registration made in the constructor.
EnergiTillforselTest::~EnergiTillforselTest() { WindowRegistry::Instance().Unregister(this); }

EnergiTillforselTest* EnergiTillforselTest::Show(QWidget* parent) {
  return ShowSingleWindow<EnergiTillforselTest>(kEnergiTillforselTestFormName, parent);
}

}  // namespace qn7::gui
