/*
 * Runs a modeless window that turns a building's leak test figures into air changes and air flows,
 * first from wind pressure alone and then from wind and stack effect together. Build makes and
 * connects the controls, and Form_Load then fills them from the language texts, the building data
 * and the remembered inputs. Changes to the input boxes, the flow unit, the site choice or the
 * ticked parts end in Calc, which hands the numbers to AirChangeCalc and shows what comes back.
 * The project is written only on request: Command2_Click stores the results, ok_Click remembers
 * the inputs, and a click on the slab's tick box can store that tick.
 */
#include "gui/dialogs/building/wind_calculation_ii.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "dialogs/building/leak_test_store.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/envelope/air_change_calc.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

// Serves both as the object name set in the constructor and as the key Loaded() looks the window
// up by, so the two uses must stay the same string.
constexpr const char* kWindCalcName = "WindCalculation_II";
// Index of the slab in Part, and likewise in the part names of Build and the areas of Part_Click;
// all three must keep the same order.
constexpr int kWindCalcSlab = 5;

QString WindCalcQ(const std::string& s) { return QString::fromStdString(s); }

// A text that cannot be fetched becomes an empty string, so one missing number leaves a gap in a
// caption instead of stopping Form_Load halfway.
std::string WindCalcText(Integer n) {
  try {
    return popt().Language().Strings(n);
  } catch (const RuntimeError&) {
    return {};
  }
}

// For texts joined on behind another word in a caption, as in SetCaptions.
std::string WindCalcLower(Integer n) { return LCase(WindCalcText(n)); }

// The text with its first letter in upper case and the rest in lower case.
std::string WindCalcFirstCapital(Integer n) {
  // Split as a QString, not as bytes: a letter such as Ö takes two bytes in UTF-8 and would be cut
  // in half. "TAK" gives "Tak".
  const QString t = WindCalcQ(LCase(WindCalcText(n)));
  if (t.isEmpty()) return {};
  return (t.left(1).toUpper() + t.mid(1)).toStdString();
}

// The string_view points into a temporary string that lives until the end of this full expression,
// so the conversion has to stay in one statement.
double WindCalcNumber(const QLineEdit* box) { return CDbl(NumValue(std::string_view(box->text().toStdString()))); }

void WindCalcSet(QLineEdit* box, const std::string& text) { box->setText(WindCalcQ(text)); }

bool WindCalcSwedish() { return UCase(popt().Language().DefinedLanguage) == "SVENSKA"; }

}  // namespace

// The base class goes first, so the tick has already changed, and Part_Click has run, when
// onMouseUp is called. Ticks set by code or by keyboard do not come this way, and Qt gives a
// disabled box no mouse events.
void LeakPartBox::mouseReleaseEvent(QMouseEvent* event) {
  QCheckBox::mouseReleaseEvent(event);
  if (onMouseUp) onMouseUp();
}

// Build must come before Form_Load, which uses every group of controls. Closing the window deletes
// it, so a pointer to it must not be kept past close().
WindCalculation_II::WindCalculation_II(QWidget* parent) : QDialog(parent) {
  setObjectName(kWindCalcName);
  setWindowTitle(QStringLiteral("Vind"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  Build();
  RegisterWindow(this);
  // Run keeps an exception inside: if one left the constructor, this class's destructor would not
  // run and the window would never be unregistered.
  Run([this] { Form_Load(); });
}

WindCalculation_II::~WindCalculation_II() { WindowRegistry::Instance().Unregister(this); }

WindCalculation_II* WindCalculation_II::Loaded() { return OpenWindow<WindCalculation_II>(kWindCalcName); }

// Form_Load runs only for a new window; one that is already open comes to the front with whatever
// the user has typed in it.
WindCalculation_II* WindCalculation_II::ShowModeless() {
  WindCalculation_II* window = Loaded();
  if (window == nullptr) window = new WindCalculation_II(MainWindow());
  ShowInFront(window);
  return window;
}

// Creates the controls with Swedish captions and default values, lays them out, and connects the
// signals last. Because of that order the defaults set here, such as the chosen site, start no
// calculation before all boxes exist.
void WindCalculation_II::Build() {
  auto label = [this](const char* name, const char* caption, int index = -1, int tag = 0) {
    return NamedControl(new QLabel(QString::fromUtf8(caption), this), name, index, tag);
  };
  auto box = [this](const char* name, const char* text, int index = -1) {
    return NamedControl(new QLineEdit(QString::fromUtf8(text), this), name, index);
  };

  auto* grid = new QGridLayout;
  int row = 0;

  // The start values, with the title panel over them outside Swedish.
  Label9 = label("Label9", "Startvärden", -1, 7506);
  // Label9, Startvalue and Vind_P share grid row 0 on purpose; Form_Load decides whether the panel
  // hides the other two.
  Startvalue = NamedControl(new QComboBox(this), "Startvalue");
  Vind_P = MakeRaisedPanel(this, "Vind_P");
  Vind_L = NamedControl(new QLabel(QStringLiteral("Vind"), Vind_P), "Vind_L", -1, 7512);
  // The panel covers the start-value row: its caption needs the row's whole height.
  auto* titleRow = new QHBoxLayout(Vind_P);
  titleRow->setContentsMargins(4, 0, 4, 0);
  titleRow->addWidget(Vind_L);
  grid->addWidget(Label9, row, 0);
  grid->addWidget(Startvalue, row, 1, 1, 3);
  grid->addWidget(Vind_P, row, 0, 1, 4);
  ++row;

  Label1 = label("Label1", "Flöde vid provtryckning");
  Flow = box("Flow", "0.6");
  MyFlowSort = NamedControl(new QComboBox(this), "MyFlowSort");
  grid->addWidget(Label1, row, 0);
  grid->addWidget(Flow, row, 1);
  grid->addWidget(MyFlowSort, row, 2, 1, 2);
  ++row;
  Label2 = label("Label2", "Tryck vid provtryckning [Pa]");
  PressureMeasurment = box("PressureMeasurment", "50");
  grid->addWidget(Label2, row, 0);
  grid->addWidget(PressureMeasurment, row, 1);
  ++row;

  // Label11 holds two runs of six: 0 to 5 name the parts, 6 to 11 show their areas. The roof, part
  // 4, thus has its name in Label11[4] and its area in Label11[10].
  static constexpr const char* kPartNames[6] = {"Söder fasad", "Öster fasad", "Väster fasad", "Norr fasad", "Tak", "Bottenplatta"};
  for (int i = 0; i < 6; ++i) {
    Part[static_cast<std::size_t>(i)] = NamedControl(new LeakPartBox(this), "Part", i);
    Label11[static_cast<std::size_t>(i)] = label("Label11", kPartNames[i], i);
    Label11[static_cast<std::size_t>(6 + i)] = label("Label11", "Total omslutningsarea", 6 + i);
    grid->addWidget(Part[static_cast<std::size_t>(i)], row, 0, Qt::AlignRight);
    grid->addWidget(Label11[static_cast<std::size_t>(i)], row, 1);
    grid->addWidget(Label11[static_cast<std::size_t>(6 + i)], row, 2);
    ++row;
  }
  Label4 = label("Label4", "fasadarea [m2]");
  Surroundingarea = box("Surroundingarea", "");
  grid->addWidget(Label4, row, 0);
  grid->addWidget(Surroundingarea, row, 1);
  ++row;
  Label10 = label("Label10", "Uppvärmd area [m2]");
  FloorArea = box("FloorArea", "");
  grid->addWidget(Label10, row, 0);
  grid->addWidget(FloorArea, row, 1);
  ++row;
  Label5 = label("Label5", "Byggnadsvolym [m3]");
  BuildinVolume = box("BuildinVolume", "");
  grid->addWidget(Label5, row, 0);
  grid->addWidget(BuildinVolume, row, 1);
  ++row;

  Label3 = label("Label3", "Läge för byggnad");
  grid->addWidget(Label3, row, 0);
  ++row;
  static constexpr const char* kWindNames[4] = {"Blåsigt läge medelvindtryck på 10 Pa", "Normalt läge, medelvindtryck på 5 Pa",
                                                "Eget värde", "Tryck som vid provtryckningen"};
  for (int i = 0; i < 4; ++i) {
    AverageWind[static_cast<std::size_t>(i)] =
        NamedControl(new QRadioButton(QString::fromUtf8(kWindNames[i]), this), "AverageWind", i, i == 3 ? 7529 : 0);
    // The option for an own value takes one column instead of four, which leaves column 1 of its
    // row free for AverageWindValue.
    grid->addWidget(AverageWind[static_cast<std::size_t>(i)], row, 0, 1, i == 2 ? 1 : 4);
    if (i == 2) {
      AverageWindValue = box("AverageWindValue", "");
      grid->addWidget(AverageWindValue, row, 1);
    }
    ++row;
  }
  // A normal site until the user or the remembered inputs choose.
  AverageWind[1]->setChecked(true);

  Label12 = label("Label12", ByLanguage("Byggnadens höjd [m]", "The building's height [m]"));
  Höjd = box("Höjd", "10");
  grid->addWidget(Label12, row, 0);
  grid->addWidget(Höjd, row, 1);
  ++row;
  Label13 = label("Label13", ByLanguage("Temperaturskillnad ute/inne [°C]", "Temperature difference outdoors/indoors [°C]"));
  Temp = box("Temp", "20");
  grid->addWidget(Label13, row, 0);
  grid->addWidget(Temp, row, 1);
  ++row;

  Label6 = label("Label6", "Flöde = 1/2 * ( Vindtryck / C ) ^   2 / 3  där");
  Label7 = label("Label7", "C = Provtryck /  Provflöde ^  3 / 2");
  Label8 = label("Label8", "Vindtrycket finns på 1/4 del av fasdytan med positivt värde och på en 1/4 med negativt värde.");
  Label8->setWordWrap(true);
  // Room for the note's two lines, which the grid does not give a wrapped label by itself.
  Label8->setMinimumHeight(2 * Label8->fontMetrics().lineSpacing() + 2);
  grid->addWidget(Label6, row++, 0, 1, 4);
  grid->addWidget(Label7, row++, 0, 1, 4);
  grid->addWidget(Label8, row++, 0, 1, 4);

  // Each result row: the wind pressure alone, then wind and thermal pressure together.
  Result[0] = label("Result", ByLanguage("Omsättningar per timma beroende på vindtryck.", "Air changes an hour from the wind pressure."), 0);
  Result[7] = label("Result",
                    ByLanguage("Omsättningar per timma beroende på vindtryck och termisk effekt.",
                               "Air changes an hour from the wind pressure and the stack effect."),
                    7);
  for (int i = 1; i <= 3; ++i) Result[static_cast<std::size_t>(i)] = label("Result", "Luftflöde", i);
  for (int i = 0; i < 8; ++i) ResultatText[static_cast<std::size_t>(i)] = box("ResultatText", "0", i);
  // The first column holds the wind pressure's results, the second those with the thermal pressure.
  grid->addWidget(Result[0], row, 0);
  grid->addWidget(ResultatText[0], row++, 1);
  grid->addWidget(Result[7], row, 0, 1, 2);
  grid->addWidget(ResultatText[7], row++, 2);
  // Each row is caption, wind box, combined box. The two box indexes add up to 7 (1 and 6, 2 and
  // 5, 3 and 4), as they do for boxes 0 and 7 above.
  const int flowRows[3][3] = {{1, 1, 6}, {2, 2, 5}, {3, 3, 4}};
  for (const auto& r : flowRows) {
    grid->addWidget(Result[static_cast<std::size_t>(r[0])], row, 0);
    grid->addWidget(ResultatText[static_cast<std::size_t>(r[1])], row, 1);
    grid->addWidget(ResultatText[static_cast<std::size_t>(r[2])], row, 2);
    ++row;
  }

  Command1 = MakeButton(this, "Command1", "?");
  Command2 = MakeButton(this, "Command2", ByLanguage("Lägg in dessa data i byggnaden", "Put these data into the building"));
  // It remembers the inputs with the project: a button that stores is no Cancel ("Avbryt"), which
  // is what the close box is here.
  ok = MakeButton(this, "ok", "Ok", -1, 286);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addStretch();
  buttons->addWidget(Command2);
  buttons->addWidget(ok);

  auto* outer = new QVBoxLayout(this);
  outer->addLayout(grid);
  outer->addLayout(buttons);

  // The explanation panel lies over the window's top left while it is shown.
  BBRTEXTShow = MakeRaisedPanel(this, "BBRTEXTShow");
  BBRTEXT = NamedControl(new QLabel(BBRTEXTShow), "BBRTEXT");
  BBRTEXT->setWordWrap(true);
  textq = MakeButton(BBRTEXTShow, "textq", "ok", -1, 596);
  auto* panel = new QVBoxLayout(BBRTEXTShow);
  panel->addWidget(BBRTEXT);
  panel->addWidget(textq, 0, Qt::AlignRight);
  BBRTEXTShow->hide();

  // Handlers go through Run, since Qt does not support exceptions leaving a slot.
  auto calc = [this] { Run([this] { Calc(); }); };
  for (QLineEdit* b : {Flow, PressureMeasurment, Surroundingarea, FloorArea, BuildinVolume, AverageWindValue, Höjd, Temp})
    connect(b, &QLineEdit::textChanged, this, calc);
  // Changing the choice sends toggled twice, once for the option going off and once for the one
  // coming on; only the latter calculates.
  for (QRadioButton* o : AverageWind)
    connect(o, &QRadioButton::toggled, this, [this](bool on) {
      if (on) Run([this] { Calc(); });
    });
  connect(MyFlowSort, &QComboBox::currentIndexChanged, this, calc);
  connect(Startvalue, &QComboBox::currentIndexChanged, this, [this] { Run([this] { Startvalue_Click(); }); });
  for (int i = 0; i < 6; ++i) {
    LeakPartBox* p = Part[static_cast<std::size_t>(i)];
    // Toggled also fires when code changes the tick, so Startvalue_Click and RestoreRemembered
    // refresh the areas without asking for it.
    connect(p, &QCheckBox::toggled, this, [this] { Run([this] { Part_Click(); }); });
    p->onMouseUp = [this, i] { Run([this, i] { Part_MouseUp(i); }); };
  }
  connect(ok, &QPushButton::clicked, this, [this] { Run([this] { ok_Click(); }); });
  connect(Command2, &QPushButton::clicked, this, [this] { Run([this] { Command2_Click(); }); });
  // The panel is in no layout, so its place and size are set at each showing: the window's present
  // width and the height the text asks for.
  connect(Command1, &QPushButton::clicked, this, [this] {
    BBRTEXTShow->setGeometry(0, 0, width(), BBRTEXTShow->sizeHint().height());
    BBRTEXTShow->show();
    BBRTEXTShow->raise();
  });
  connect(textq, &QPushButton::clicked, BBRTEXTShow, &QWidget::hide);
}

// Calls the handler at once and does not keep it, so a temporary lambda may be passed. Whatever is
// thrown is reported here and goes no further.
void WindCalculation_II::Run(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// Captions put together from several texts. Form_Load calls it after TranslateForm, so what is set
// here is what stays. InputsInRange later reads these captions as the names of its fields.
void WindCalculation_II::SetCaptions() {
  setWindowTitle(WindCalcQ(WindCalcText(7512)));
  const std::string test = WindCalcLower(7509);
  Label1->setText(WindCalcQ(WindCalcText(7507) + " " + test));
  Label2->setText(WindCalcQ(WindCalcText(7508) + " " + test + " [Pa]"));
  Label3->setText(WindCalcQ(WindCalcText(7516) + " " + WindCalcLower(7517)));
  Label4->setText(WindCalcQ(WindCalcText(7511) + " [m²]"));
  Label5->setText(WindCalcQ(WindCalcText(7514) + " [m³]"));
  Label6->setText(WindCalcQ(WindCalcText(7524)));
  Label7->setText(WindCalcQ(WindCalcText(7523)));
  Label8->setText(WindCalcQ(WindCalcText(7522)));
  Label10->setText(WindCalcQ(WindCalcText(7513) + " [m²]"));
  Result[0]->setText(WindCalcQ(WindCalcText(7525)));
  for (int i = 1; i <= 3; ++i) Result[static_cast<std::size_t>(i)]->setText(WindCalcQ(WindCalcText(7526)));
  const std::string site = " " + WindCalcLower(7516) + " " + WindCalcLower(7520);
  AverageWind[0]->setText(WindCalcQ(WindCalcText(7518) + site + " 10 Pa"));
  AverageWind[1]->setText(WindCalcQ(WindCalcText(7519) + site + " 5 Pa"));
  AverageWind[2]->setText(WindCalcQ(WindCalcText(7521)));
  // The four facades in their order south, east, west, north, each with its own text.
  for (int i = 0; i <= 3; ++i) Label11[static_cast<std::size_t>(i)]->setText(WindCalcQ(WindCalcText(static_cast<Integer>(336 + i))));
  Label11[4]->setText(WindCalcQ(WindCalcFirstCapital(442)));
  Label11[5]->setText(WindCalcQ(WindCalcFirstCapital(441)));
}

// The order matters: texts and lists first, then the start values, then the remembered inputs over
// them, and last the building's own figures and the snapshot that ok_Click compares with.
void WindCalculation_II::Form_Load() {
  BBRTEXTShow->move(0, 0);
  TranslateForm(this);
  SetCaptions();

  // Filling this list already fires Startvalue_Click, which returns at once because MyFlowSort is
  // still empty.
  Startvalue->clear();
  Startvalue->addItem(TextByLanguage("Egna data", "Own data"));
  // The English window starts from the same values as the Swedish one: the building's whole
  // envelope at the regulation's test figures, not from no envelope at all.
  if (WindCalcSwedish() || UCase(popt().Language().DefinedLanguage) == "ENGLISH") {
    Startvalue->addItem(WindCalcQ(WindCalcText(7510) + " 9:476"));
    Startvalue->setCurrentIndex(1);
    Vind_P->hide();
  } else {
    Vind_P->show();
    Vind_P->raise();
    Startvalue->setCurrentIndex(0);
  }

  // The order of the entries carries meaning: the index is passed to the calculation and kept with
  // the inputs. 0 is l/s and 1 is m³/h per envelope area, 2 is l/s and 3 is m³/h in total.
  MyFlowSort->clear();
  const std::string envelope = WindCalcText(7511);
  const std::string total = WindCalcText(4349);
  // "l/s och m²", "m³/h och m²": the joining word in the user's language.
  for (const std::string& item : {WindCalcText(9540) + " " + envelope, WindCalcText(9559) + " " + envelope,
                                  "l/s " + total, "m³/h " + total})
    MyFlowSort->addItem(WindCalcQ(item));
  MyFlowSort->setCurrentIndex(0);
  // Called directly, because the signals sent while the lists were being filled came too early to
  // have any effect.
  Startvalue_Click();

  BBRTEXT->setText(UCase(popt().Language().DefinedLanguage) == "EESTI" ? QString() : WindCalcQ(WindCalcText(7527)));

  const BvInput& bv = Bv();
  // A floor area of 0 divides as 1, as the calculation takes it.
  const double floor = bv.Bv_Totalyta == 0.0f ? 1.0 : static_cast<double>(bv.Bv_Totalyta);
  // With a volume of 300, Bv_Floor.at(3) of 2 and a total area of 120 the height becomes 300 * 2 /
  // 120 = 5.0. It is set before the restoring, so a remembered height replaces it.
  WindCalcSet(Höjd, Format(static_cast<double>(bv.Bv_VOLYM) * bv.Bv_Floor.at(3) / floor, "0.0"));

  // Comes before the next two lines, so volume and floor area show the building as it is now and
  // not as it was when the inputs were remembered.
  if (bv.LeakTestInput.Stored != 0) RestoreRemembered();
  WindCalcSet(BuildinVolume, CStr(bv.Bv_VOLYM));
  WindCalcSet(FloorArea, CStr(bv.Bv_Totalyta));
  // Needed even when no tick changed: it writes the part areas, sets the envelope area to the sum
  // of the ticked parts and calculates.
  Part_Click();
  // Taken last, so that the filling done above does not count as a change by the user.
  opened_ = Inputs();
}

// Collects the inputs in the order RestoreRemembered reads them back. Both must be changed
// together, or old projects would load figures into the wrong boxes.
LeakTestInputs WindCalculation_II::Inputs() const {
  LeakTestInputs in;
  // The empty place at index 3 stands for the flow unit, which is a list index and not a text box.
  const QLineEdit* boxes[9] = {FloorArea, BuildinVolume, Flow, nullptr, PressureMeasurment, AverageWindValue, Surroundingarea, Höjd, Temp};
  for (int i = 0; i < 9; ++i)
    in.values[static_cast<std::size_t>(i)] =
        boxes[i] == nullptr ? static_cast<Single>(MyFlowSort->currentIndex()) : static_cast<Single>(WindCalcNumber(boxes[i]));
  for (int i = 0; i < 4; ++i) in.windOptions[static_cast<std::size_t>(i)] = AverageWind[static_cast<std::size_t>(i)]->isChecked();
  for (int i = 0; i < 6; ++i) in.parts[static_cast<std::size_t>(i)] = Part[static_cast<std::size_t>(i)]->isChecked() ? 1 : 0;
  return in;
}

// Puts the stored record into the controls. Value 0 to 8 follow the order in Inputs(); Choice 0 to
// 3 are the site options and 4 to 9 the six parts.
void WindCalculation_II::RestoreRemembered() {
  const LeakTestInputRecord& r = Bv().LeakTestInput;
  WindCalcSet(FloorArea, CStr(r.Value.at(0)));
  WindCalcSet(BuildinVolume, CStr(r.Value.at(1)));
  WindCalcSet(Flow, CStr(r.Value.at(2)));
  // An index the list lacks (only a damaged file holds one) leaves the unit as it is.
  const Single sort = r.Value.at(3);
  // A NaN fails both comparisons, so it leaves the unit unchanged too.
  if (sort >= 0.0f && sort <= 3.0f) MyFlowSort->setCurrentIndex(CInt(static_cast<double>(sort)));
  WindCalcSet(PressureMeasurment, CStr(r.Value.at(4)));
  // With option 2 stored, the default option 1 is first switched off and option 2 then switched
  // on. With none stored, option 1 is switched off and nothing replaces it.
  for (int i = 0; i <= 3; ++i) {
    QRadioButton* o = AverageWind[static_cast<std::size_t>(i)];
    const bool on = r.Choice.at(i) != 0;
    if (on) {
      o->setChecked(true);
    } else if (o->isChecked()) {
      // An option set off leaves none chosen, as the stored states say.
      o->setAutoExclusive(false);
      // Qt ignores setChecked(false) on the checked button of an auto-exclusive set, so
      // exclusiveness is lifted around this one call.
      o->setChecked(false);
      o->setAutoExclusive(true);
    }
  }
  WindCalcSet(AverageWindValue, CStr(r.Value.at(5)));
  // The slab, part 5, is read from Choice 9.
  for (int i = 0; i <= 5; ++i) Part[static_cast<std::size_t>(i)]->setChecked(r.Choice.at(4 + i) != 0);
  WindCalcSet(Surroundingarea, CStr(r.Value.at(6)));
  WindCalcSet(Höjd, CStr(r.Value.at(7)));
  WindCalcSet(Temp, CStr(r.Value.at(8)));
}

// Writes the test figures of the chosen start value. Entry 1 also ticks all six parts and locks
// them; entry 0 unlocks them and leaves the ticks as they are.
void WindCalculation_II::Startvalue_Click() {
  // An empty unit list means that Form_Load is not done filling the window; it calls this method
  // again itself.
  if (MyFlowSort->count() == 0) return;
  const int entry = Startvalue->currentIndex();
  // Index -1 means that nothing is selected.
  if (entry < 0) {
    WindCalcSet(Flow, "0");
    MyFlowSort->setCurrentIndex(0);
    WindCalcSet(PressureMeasurment, "0");
    return;
  }
  WindCalcSet(Flow, CStr(0.6));
  MyFlowSort->setCurrentIndex(0);
  WindCalcSet(PressureMeasurment, "50");
  for (LeakPartBox* p : Part) {
    if (entry == 1) p->setChecked(true);
    p->setEnabled(entry != 1);
  }
}

// Shows the area of each ticked part, and 0 for the others, and puts the sum in the envelope box.
// With only the south facade at 42.5 and the roof at 100 ticked, the envelope area becomes 142.5.
void WindCalculation_II::Part_Click() {
  const BvInput& bv = Bv();
  // Same order as Part: the four facades, the roof and the slab.
  const Single areas[6] = {bv.Bv_Wall(0, 0), bv.Bv_Wall(1, 0), bv.Bv_Wall(2, 0), bv.Bv_Wall(3, 0), bv.Bv_Roof.at(0), bv.Bv_Base.at(0)};
  double sum = 0.0;
  for (int i = 0; i < 6; ++i) {
    QLabel* shown = Label11[static_cast<std::size_t>(6 + i)];
    if (Part[static_cast<std::size_t>(i)]->isChecked()) {
      shown->setText(WindCalcQ(Format(areas[i], "0.0")));
      sum += areas[i];
    } else {
      shown->setText(QStringLiteral("0"));
    }
  }
  WindCalcSet(Surroundingarea, Format(sum, "0.0"));
  // Setting the box calculates by its signal only if the text changed. Ticking a part with area 0
  // leaves the text alone, so the call is made here as well.
  Calc();
}

// Only the slab's tick can be stored in the building from here, and only after a yes. On a no the
// tick stays changed in the window, where it still counts in the envelope area.
void WindCalculation_II::Part_MouseUp(int index) {
  if (index != kWindCalcSlab) return;
  if (MsgBox("Vill du lagra detta värde för byggnaden?", vbYesNo, "Fråga") != vbYes) return;
  StoreSlabInEnvelope(Part[kWindCalcSlab]->isChecked());
}

// Runs on each change of an input, so also on half-typed figures. Ranges are not checked here but
// in InputsInRange, before anything is stored.
void WindCalculation_II::Calc() {
  AirChangeInputs in;
  in.testPressure = WindCalcNumber(PressureMeasurment);
  in.flow = WindCalcNumber(Flow);
  in.flowSort = MyFlowSort->currentIndex();
  in.envelopeArea = WindCalcNumber(Surroundingarea);
  in.floorArea = WindCalcNumber(FloorArea);
  in.volume = WindCalcNumber(BuildinVolume);
  in.height = WindCalcNumber(Höjd);
  in.tempDiff = WindCalcNumber(Temp);
  // All four may be false, since RestoreRemembered can leave no option chosen.
  for (int i = 0; i < 4; ++i) in.windOption[static_cast<std::size_t>(i)] = AverageWind[static_cast<std::size_t>(i)]->isChecked();
  in.ownWindPressure = WindCalcNumber(AverageWindValue);
  const AirChangeResult r = AirChangeCalc(in);
  // Kept for Command2_Click, which passes it on with the results.
  valid_ = r.valid;

  if (r.valid) {
    const std::string unit = r.cubicMetresPerHour ? "m³/h" : "l/s";
    const std::string flow = " " + WindCalcText(7526) + " [";
    // "l/s och m²", "m³/h och m²": the joining word in the user's language, as in the list.
    const std::string perArea = WindCalcText(r.cubicMetresPerHour ? 9559 : 9540);
    Result[1]->setText(WindCalcQ(flow + perArea + " " + WindCalcText(7511) + "]"));
    Result[2]->setText(WindCalcQ(flow + perArea + " " + WindCalcText(7513) + "]"));
    Result[3]->setText(WindCalcQ(flow + unit + " " + WindCalcText(4349) + "]"));
  } else {
    // Without a valid result the flow captions show a question mark in place of a unit.
    for (int i = 1; i <= 3; ++i) Result[static_cast<std::size_t>(i)]->setText(QStringLiteral("?"));
  }
  // A result without a value leaves its box as it was, so an earlier figure may still stand there;
  // valid_ tells whether the calculation held.
  for (int i = 0; i < 8; ++i)
    if (const auto& v = r.boxes[static_cast<std::size_t>(i)]) WindCalcSet(ResultatText[static_cast<std::size_t>(i)], Format(*v, "0.00"));
}

// Gathers the boxes with their ranges and current captions for BoxesInRange. The own wind pressure
// joins if its option is chosen or its box has text: with the 5 Pa site chosen, an empty box is
// skipped but a typed 7 is checked.
bool WindCalculation_II::InputsInRange() {
  const auto named = [](const auto* label) { return label->text().trimmed().toStdString(); };
  std::vector<RangedBox> ranged = {
      {Flow, RangedField::LeakTestFlow, named(Label1)},
      {PressureMeasurment, RangedField::LeakTestPressure, named(Label2)},
      {Surroundingarea, RangedField::EnvelopeArea, named(Label4)},
      {FloorArea, RangedField::FloorArea, named(Label10)},
      {BuildinVolume, RangedField::InnerVolume, named(Label5)},
      {Höjd, RangedField::BuildingHeight, named(Label12)},
      {Temp, RangedField::TemperatureDifference, named(Label13)}};
  // The own wind pressure is needed only where it is chosen in place of the site's; a figure
  // typed there is kept with the inputs all the same.
  if (AverageWind[2]->isChecked() || !AverageWindValue->text().trimmed().isEmpty())
    ranged.emplace_back(AverageWindValue, RangedField::OwnWindPressure, named(AverageWind[2]));
  return BoxesInRange(this, ranged, {}, PassedText::AsTyped);
}

// Closes the window only if the inputs are in range; otherwise it stays open for correction.
void WindCalculation_II::ok_Click() {
  if (!InputsInRange()) return;
  const LeakTestInputs in = Inputs();
  // The inputs the window opened with are no change of the project's.
  if (in.values != opened_.values || in.windOptions != opened_.windOptions || in.parts != opened_.parts)
    RememberLeakTestInputs(in);
  // Deletes the window through WA_DeleteOnClose, so nothing may use it after this.
  close();
}

// Stores the results first and then leaves by ok_Click, which remembers the inputs and closes. If
// the storing returns false, the window stays open and the inputs are not remembered.
void WindCalculation_II::Command2_Click() {
  // The results are stored only on inputs that the store of the inputs takes.
  if (!InputsInRange()) return;
  // Box 0 holds the air changes from wind alone, box 7 those with the stack effect. They are
  // passed as the texts in the boxes, which Calc writes with two decimals.
  if (!StoreLeakTestResults(valid_, ResultatText[0]->text().toStdString(), ResultatText[7]->text().toStdString())) return;
  ok_Click();
}

// Registering creates no window; that happens when the command is run, and a second run brings the
// same window to the front.
void RegisterLeakTestMenuCommand() {
  RegisterMenuCommand("MNUprov", [] { WindCalculation_II::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_wind_calculation_ii.cpp"
