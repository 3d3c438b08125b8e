/*
 * Computes facade surface temperatures, or the year's energy, for one catalogue row and shows them
 * in nine result boxes. Build makes the controls, and Form_Load fills List1 from the catalogue
 * behind Physic and selects the first row. That selection runs List1_Click, the one place where
 * results are computed, which also runs on a change of mode or of an input. List1_Click checks all
 * five inputs, then takes the row's position as the material number. The signal handlers go
 * through SheildGuarded, so an exception ends in the error report.
 */
#include "gui/dialogs/building/calc_sheild_temp.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/envelope/calc_sheild_temp_class.h"
#include "model/input/field_ranges.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/number_input.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace calc_sheild_temp_layout {

// Swedish text first, English second. The Swedish strings repeat the literals used in Build,
// Form_Load and List1_Click, so a text changed there must be changed here too. The blank that ends
// "Medelvind är " belongs to the text, as the number is appended directly after it.
constexpr CaptionPair kSheildEnglish[] = {
    {"Basmaterial", "Base material"},
    {"Ytmaterial", "Surface material"},
    {"Fuktberäkning", "Moisture calculation"},
    {"Effekt", "Power"},
    {"Energi 1 år", "Energy 1 year"},
    {"Utetemp", "Outdoor temperature"},
    {"Innetemp", "Indoor temperature"},
    {"U-Värde", "U-value"},
    {"Vindhastighet", "Wind speed"},
    {"Solstrålning", "Solar radiation"},
    {"Fasadtemp lovart", "Facade temperature windward"},
    {"Fasadtemp sida", "Facade temperature side"},
    {"Fasadtemp lä", "Facade temperature leeward"},
    {"Solbelyst fasad", "Sunlit facade"},
    {"Ej solbelyst fasad", "Facade not in the sun"},
    {"Resulterande effekt som soluppvärmning av fasad motsvarar", "The power that the sun's heating of the facade amounts to"},
    {"Medelvind är ", "The mean wind is "},
    {"[yttemp(solbelyst) - yttemp(skuggad)] * U-värde", "[surface temperature(sunlit) - surface temperature(shaded)] * U-value"},
    {"ändrad energi på ett år", "change of energy in one year"},
};

// A catalogue entry's name in the language in use; its Swedish name where it has no English one.
QString SheildName(const std::string& swedish, const std::string& english) {
  // An entry without an English name keeps its Swedish one, so no row of the list turns blank
  // because a translation is lacking.
  return QString::fromStdString(IsEnglishLanguage() && !english.empty() ? english : swedish);
}

// Sizes in twips, 1440 to the inch, so 900 is 0.625 inch. They go through LayoutPixels before Qt
// gets them.
constexpr double kInputWidthTwips = 900;
constexpr double kResultWidthTwips = 1500;
constexpr double kListWidthTwips = 3600;
constexpr double kListHeightTwips = 3000;
constexpr double kHeadingWidthTwips = 2800;

// The faces of ResText 0, 1, 2 (and 3, 4, 5): windward, side, leeward.
constexpr Integer kFaceAngles[3] = {1, 0, -1};

// Reads a result box back as a number. The typed inputs go through SheildInput instead, which
// parses strictly.
double SheildBoxNumber(const QLineEdit* box) {
  return NumValue(std::string_view(box->text().toStdString())).ToDouble();
}

QString SheildText(const std::string& text) { return QString::fromStdString(text); }

// The typed inputs and their quantities: outdoor, indoor, U, wind, sun, named as captioned.
std::vector<qn7::gui::RangedBox> SheildInputs(const std::array<QLineEdit*, 5>& boxes, const std::array<QLabel*, 5>& captions) {
  // The order has to match OutDoorTemp and OutDoorTempL, as the three are joined by index: box 2
  // is checked as a U-value under the caption of label 2.
  const RangedField fields[5] = {RangedField::OutdoorTemperature, RangedField::IndoorTemperature,
                                 RangedField::WallUValue, RangedField::WindSpeed, RangedField::SolarIrradiance};
  std::vector<qn7::gui::RangedBox> inputs;
  // The caption is read at the moment of the call, so the name given to a box is the text its
  // label shows then.
  for (std::size_t i = 0; i < 5; ++i) inputs.emplace_back(boxes[i], fields[i], captions[i]->text().toStdString());
  return inputs;
}

// An input, read once every input has passed the range check.
double SheildInput(const QLineEdit* box) { return StrictNumber(box->text().toStdString()).value_or(0.0); }

// Runs a handler and reports whatever it throws. Qt does not support exceptions that leave a slot,
// so calls that reach the catalogue or the calculation from a signal belong in here.
template <class F>
void SheildGuarded(F&& f) {
  try {
    f();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

}  // namespace calc_sheild_temp_layout

// The order matters: the controls must exist before their captions can be translated, and LoadForm
// comes last, when the list and labels to be filled are in place.
CalcSheildTemp::CalcSheildTemp(QWidget* parent) : FormWindow(parent) {
  SetUpForm(kCalcSheildTempName, CaptionByLanguage("Fasadens yttemperatur", "Surface temperature of the facade").c_str());
  Build();
  ShowCaptionsInEnglish(this, calc_sheild_temp_layout::kSheildEnglish);
  LoadForm();
}

// Defined here and not in the header, because physic_ points to a class the header only declares,
// and unique_ptr needs the full type to delete it.
CalcSheildTemp::~CalcSheildTemp() { ForgetInstance(); }

// The object is made once and kept until the window goes, so the references handed out stay valid
// for the window's lifetime.
CalcSheildTemp_Class& CalcSheildTemp::Physic() {
  if (!physic_) physic_ = std::make_unique<CalcSheildTemp_Class>();
  return *physic_;
}

// Makes the controls with their starting texts and choices first and connects the signals last.
// Setting a text or checking a button in between therefore starts no calculation on a half-built
// window.
void CalcSheildTemp::Build() {
  using namespace calc_sheild_temp_layout;
  auto* outer = new QHBoxLayout(this);

  // Left: which list, the list, the mode and the inputs.
  auto* left = new QVBoxLayout;
  auto* picture = new QFrame(this);
  picture->setFrameShape(QFrame::StyledPanel);
  Picture1 = NamedControl(picture, "Picture1");
  Picture1->setProperty("Kind", QStringLiteral("PictureBox"));
  auto* lists = new QHBoxLayout(Picture1);
  const char* listCaptions[3] = {"Basmaterial", "Ytmaterial", "Fuktberäkning"};
  for (int i = 0; i < 3; ++i) {
    // With Picture1 as common parent the three buttons exclude one another, since Qt groups radio
    // buttons by parent.
    Basmaterial[i] = NamedControl(new QRadioButton(QString::fromUtf8(listCaptions[i]), Picture1), "Basmaterial", i);
    lists->addWidget(Basmaterial[i]);
  }
  Basmaterial[0]->setChecked(true);
  left->addWidget(Picture1);

  List1 = NamedControl(new QListWidget(this), "List1");
  List1->setFixedSize(LayoutPixels(kListWidthTwips), LayoutPixels(kListHeightTwips));
  left->addWidget(List1);

  // Its own container keeps the mode choice apart from the list choice.
  auto* modes = new QWidget(this);
  auto* modeRow = new QHBoxLayout(modes);
  modeRow->setContentsMargins(0, 0, 0, 0);
  const char* modeCaptions[2] = {"Effekt", "Energi 1 år"};
  for (int i = 0; i < 2; ++i) {
    Option1[i] = NamedControl(new QRadioButton(QString::fromUtf8(modeCaptions[i]), modes), "Option1", i);
    modeRow->addWidget(Option1[i]);
  }
  modeRow->addStretch(1);
  Option1[0]->setChecked(true);
  left->addWidget(modes);

  auto* inputs = new QGridLayout;
  const char* inputCaptions[5] = {"Utetemp", "Innetemp", "U-Värde", "Vindhastighet", "Solstrålning"};
  // Starting values in the order outdoor, indoor, U-value, wind, sun. The captions above and the
  // fields in SheildInputs follow the same order.
  const char* inputTexts[5] = {"10", "20", "1", "5", "500"};
  for (int i = 0; i < 5; ++i) {
    OutDoorTempL[i] = MakeLabel(this, "OutDoorTempL", inputCaptions[i]);
    NameControl(OutDoorTempL[i], "OutDoorTempL", i);
    OutDoorTemp[i] = NamedControl(new QLineEdit(QString::fromUtf8(inputTexts[i]), this), "OutDoorTemp", i);
    OutDoorTemp[i]->setFixedWidth(LayoutPixels(kInputWidthTwips));
    inputs->addWidget(OutDoorTempL[i], i, 0);
    inputs->addWidget(OutDoorTemp[i], i, 1);
  }
  inputs->setColumnStretch(2, 1);
  left->addLayout(inputs);
  left->addStretch(1);
  outer->addLayout(left);

  // Right: sunlit rows over shaded rows, the results beside the sunlit ones.
  auto* results = new QGridLayout;
  const char* faceCaptions[3] = {"Fasadtemp lovart", "Fasadtemp sida", "Fasadtemp lä"};
  // Boxes 0 to 2 hold the sunlit faces, 3 to 5 the shaded ones and 6 to 8 the power or energy, so
  // one face i owns boxes i, 3 + i and 6 + i.
  for (int i = 0; i < 9; ++i) {
    ResText[i] = NamedControl(new QLineEdit(QStringLiteral("0"), this), "ResText", i);
    ResText[i]->setFixedWidth(LayoutPixels(kResultWidthTwips));
  }
  for (int i = 0; i < 3; ++i) {
    ResLabel[i] = MakeLabel(this, "ResLabel", faceCaptions[i]);
    NameControl(ResLabel[i], "ResLabel", i);
    // The shaded rows' captions run backwards: 5 beside ResText 3, 3 beside ResText 5.
    ResLabel[5 - i] = MakeLabel(this, "ResLabel", faceCaptions[i]);
    NameControl(ResLabel[5 - i], "ResLabel", 5 - i);
  }
  const char* headings[3] = {"Solbelyst fasad", "Ej solbelyst fasad",
                             "Resulterande effekt som soluppvärmning av fasad motsvarar"};
  for (int i = 0; i < 3; ++i) {
    Label1[i] = MakeLabel(this, "Label1", headings[i]);
    NameControl(Label1[i], "Label1", i);
  }
  Label1[2]->setWordWrap(true);
  Label1[2]->setFixedWidth(LayoutPixels(kHeadingWidthTwips));
  // Grid rows: 0 is the sunlit heading, 1 to 3 its faces, 4 the shaded heading, 5 to 7 its faces
  // and 8 the mean wind. Column 2 carries the power or energy.
  results->addWidget(Label1[0], 0, 0, 1, 2);
  results->addWidget(Label1[2], 0, 2, Qt::AlignBottom);
  for (int i = 0; i < 3; ++i) {
    results->addWidget(ResLabel[i], 1 + i, 0);
    results->addWidget(ResText[i], 1 + i, 1);
    results->addWidget(ResText[6 + i], 1 + i, 2);
  }
  results->addWidget(Label1[1], 4, 0, 1, 2);
  for (int i = 0; i < 3; ++i) {
    results->addWidget(ResLabel[5 - i], 5 + i, 0);
    results->addWidget(ResText[3 + i], 5 + i, 1);
  }
  Label3 = MakeLabel(this, "Label3");
  Label3->setWordWrap(true);
  Label3->setFixedWidth(LayoutPixels(kHeadingWidthTwips));
  // Spans rows 4 and 5 of column 2, just under the three results it explains.
  results->addWidget(Label3, 4, 2, 2, 1, Qt::AlignTop);
  Label2 = MakeLabel(this, "Label2");
  results->addWidget(Label2, 8, 0, 1, 3);
  // Row 9 is empty and takes the spare height, which keeps the rows above together.
  results->setRowStretch(9, 1);
  outer->addLayout(results);

  // A new choice toggles two buttons, the old one off and the new one on. Acting only on the one
  // switched on gives one refill per choice.
  for (int i = 0; i < 3; ++i)
    connect(Basmaterial[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) Basmaterial_Click(i);
    });
  for (int i = 0; i < 2; ++i)
    connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) Option1_Click(i);
    });
  for (int i = 0; i < 5; ++i)
    connect(OutDoorTemp[i], &QLineEdit::textChanged, this, [this, i] { OutDoorTemp_Change(i); });
  RefuseWhenLeft(this, calc_sheild_temp_layout::SheildInputs(OutDoorTemp, OutDoorTempL));
  // Clearing the list reports row -1. Skipping it keeps a refill from calculating before the new
  // rows are there.
  connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) calc_sheild_temp_layout::SheildGuarded([this] { List1_Click(); });
  });
}

// Refills List1 for the chosen kind and shows the year's mean wind. It computes no face itself:
// selecting row 0 raises currentRowChanged, and that calls List1_Click.
void CalcSheildTemp::Form_Load() {
  List1->clear();
  FacadeMaterials_Class& catalogue = Physic().Material();
  if (Basmaterial[0]->isChecked()) {
    // The catalogue counts from 1 and the list from 0, so entry i lands in row i - 1. List1_Click
    // adds the 1 back.
    for (int i = 1; i <= catalogue.MaterialsNrOf(); ++i)
      List1->addItem(calc_sheild_temp_layout::SheildName(catalogue.Material(i).Name_Swe, catalogue.Material(i).Name_Eng));
  } else if (Basmaterial[1]->isChecked()) {
    for (int i = 1; i <= catalogue.Emissivity_Coefficients_NrOf; ++i)
      List1->addItem(calc_sheild_temp_layout::SheildName(catalogue.Emissivity(i).Name_Swe, catalogue.Emissivity(i).Name_Eng));
  } else if (Basmaterial[2]->isChecked()) {
    for (int i = 1; i <= catalogue.Moisture_Coefficients_NrOf; ++i)
      List1->addItem(calc_sheild_temp_layout::SheildName(catalogue.Moisture(i).Name_Swe, catalogue.Moisture(i).Name_Eng));
  }
  // An empty list gets no selection and so starts no calculation.
  if (List1->count() > 0) List1->setCurrentRow(0);
  Label2->setText(CaptionFromPairs("Medelvind är ", calc_sheild_temp_layout::kSheildEnglish) +
                  QString::fromStdString(Format(Physic().CalcAverageWind_Year(), "0.00")) +
                  QStringLiteral(" m/s"));
}

void CalcSheildTemp::List1_Click() {
  using namespace calc_sheild_temp_layout;
  // No figure on a text that is no number in its range; leaving its box names it.
  if (!BoxesQuietlyInRange(SheildInputs(OutDoorTemp, OutDoorTempL))) {
    // All nine boxes get the dash, so no figure from earlier inputs stays beside a text that was
    // not accepted.
    for (QLineEdit* result : ResText) result->setText(QStringLiteral("-"));
    return;
  }
  // Read only after the range check above, which is why the 0.0 that SheildInput falls back to is
  // not expected to reach the calculation.
  const double outdoor = SheildInput(OutDoorTemp[0]);
  const double indoor = SheildInput(OutDoorTemp[1]);
  const double u = SheildInput(OutDoorTemp[2]);
  const double wind = SheildInput(OutDoorTemp[3]);
  const double radiation = SheildInput(OutDoorTemp[4]);
  // Whichever list is shown, the row's position picks the base material.
  const int row = List1->currentRow() + 1;
  // List row 4 gives material 5. With no row chosen currentRow is -1, which gives 0 and fails the
  // computable test below.
  const auto material = static_cast<Integer>(row);
  // Rows past the base materials have no material to compute with.
  const bool computable = row >= 1 && row <= Physic().Material().MaterialsNrOf();
  const QString none = QStringLiteral("-");

  if (Option1[0]->isChecked()) {
    // The temperatures of each face are computed twice, with the typed sun and with none, so the
    // two differ only by the sun's part.
    for (int i = 0; i < 3; ++i) {
      if (!computable) {
        ResText[i]->setText(none);
        ResText[3 + i]->setText(none);
        continue;
      }
      const Integer angle = kFaceAngles[i];
      ResText[i]->setText(
          SheildText(Format(Physic().CalcSurfaceTemp(radiation, outdoor, material, indoor, u, wind, angle), "0.00")));
      // The same call as above with radiation 0.0 gives the shaded face.
      ResText[3 + i]->setText(
          SheildText(Format(Physic().CalcSurfaceTemp(0.0, outdoor, material, indoor, u, wind, angle), "0.00")));
    }
    // A loop of its own after the temperatures, as it reads them back from the boxes. Shown values
    // of 25.37 and 12.12 with a U-value of 2 give 13.25 * 2 = 26.50.
    for (int i = 0; i < 3; ++i) {
      if (!computable) {
        ResText[6 + i]->setText(none);
        continue;
      }
      // From the temperatures as shown, so the power matches the two-decimal figures.
      const double power =
          (SheildBoxNumber(ResText[i]) - SheildBoxNumber(ResText[3 + i])) * u;
      ResText[6 + i]->setText(SheildText(Format(power, "0.00")));
    }
    Label3->setText(CaptionFromPairs("[yttemp(solbelyst) - yttemp(skuggad)] * U-värde", calc_sheild_temp_layout::kSheildEnglish));
  } else if (Option1[1]->isChecked()) {
    // The six temperature boxes are emptied because this mode yields one sum per face and no
    // single temperature.
    for (int i = 0; i < 6; ++i) ResText[i]->clear();
    for (int i = 0; i < 3; ++i) {
      if (!computable) {
        ResText[6 + i]->setText(none);
        continue;
      }
      // Only indoor temperature and U-value are passed on; outdoor temperature, wind and sun are
      // not, though they must still be in range to get here. The division by 1000 brings the sum
      // to the kWh named in the text: 12340 is shown as 12.34 kWh/m2.
      const double energy = Physic().CalcSurfaceTemp_Year(material, indoor, u, kFaceAngles[i]) / 1000.0;
      ResText[6 + i]->setText(SheildText(Format(energy, "0.00") + " kWh/m2"));
    }
    Label3->setText(CaptionFromPairs("ändrad energi på ett år", calc_sheild_temp_layout::kSheildEnglish));
  }
}

// The index is not needed, since Form_Load asks the buttons which list is chosen.
void CalcSheildTemp::Basmaterial_Click(int) {
  calc_sheild_temp_layout::SheildGuarded([this] { Form_Load(); });
}

// The list and its row stay as they are; only the results are worked out again for the new mode.
void CalcSheildTemp::Option1_Click(int) {
  calc_sheild_temp_layout::SheildGuarded([this] { List1_Click(); });
}

// Runs on every change of the text, so half-typed input arrives here as well and List1_Click
// answers it with dashes.
void CalcSheildTemp::OutDoorTemp_Change(int) {
  calc_sheild_temp_layout::SheildGuarded([this] { List1_Click(); });
}

}  // namespace qn7::gui

#include "moc_calc_sheild_temp.cpp"
