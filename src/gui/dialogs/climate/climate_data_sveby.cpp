/*
 * Builds the modal window that shows the SVEBY 2016 test-year site: its statistics, a table the
 * user can query by share of the year or by temperature, and degree hours and degree days. The
 * constructor creates the named controls, wraps them in form_, runs the load step and connects the
 * signals last. After that each change of a choice or a box passes through Run to the dialog
 * logic, which works on *form_. The query handlers also get state_, while the degree handlers get
 * the form alone.
 */
#include "gui/dialogs/climate/climate_data_sveby.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/climate/climate_view_parts.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

ClimateData_Sveby::ClimateData_Sveby(QWidget* parent) : QDialog(parent) {
  setObjectName(kClimateDataSvebyFormName);
  setWindowTitle(QString::fromUtf8("Data för klimat"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(true);
  auto* outer = new QVBoxLayout(this);

  // The site.
  auto* site = new QGridLayout;
  site->addWidget(ClimateLabel(this, "Label4", -1, "Klimatfil från SVEBY 2016"), 0, 0);
  site->addWidget(ClimateLabel(this, "SiteName", -1, ""), 0, 1, 1, 3);
  site->addWidget(ClimateLabel(this, "Label18", -1, "Län"), 1, 0);
  site->addWidget(ClimateLabel(this, "Lan", -1, ""), 1, 1);
  site->addWidget(ClimateLabel(this, "Label1", -1, "BBR Zon"), 1, 2);
  site->addWidget(ClimateLabel(this, "BBR", -1, ""), 1, 3);
  // The index does not follow the order on screen: Label3 with 1 is the latitude caption and 0 the
  // longitude caption.
  site->addWidget(ClimateLabel(this, "Label3", 1, "Latitud [grader]", 510), 2, 0);
  site->addWidget(ClimateLabel(this, "Latitud", -1, "", 495), 2, 1);
  site->addWidget(ClimateLabel(this, "Label3", 0, "Longitud [grader]", 511), 2, 2);
  site->addWidget(ClimateLabel(this, "Longitud", -1, "", 496), 2, 3);
  site->addWidget(ClimateOriginNote(this), 3, 0, 1, 4);
  outer->addLayout(site);

  auto* partRow = new QHBoxLayout;
  auto* partOfDay = NamedControl(new QComboBox(this), "ParOfDay_Combo");
  partRow->addWidget(partOfDay);
  partRow->addWidget(ClimateLabel(this, "Info_1_Label", -1, ""), 1);
  outer->addLayout(partRow);

  // The statistics rows beside the row inputs.
  auto* middle = new QHBoxLayout;
  auto* rows = new QGridLayout;
  rows->addWidget(ClimateLabel(this, "Label10", -1, "medel", 497), 0, 1);
  const char* captions[9] = {"Max Temperatur",           "Temp överskrids under 0.4% ", "Temp överskrids under 1%",
                             "Temp överskrids under 2%", "Medeltemperatur",             "Temp överskrids under 99%",
                             "Temp överskrids under 99%", "Temp överskrids under 99.6%", "Min Temperatur"};
  // The nine rows share the index k over caption, value and unit, and sit on grid row k + 1
  // because row 0 holds the column heading. Row 4 is the mean temperature, the middle one between
  // maximum and minimum.
  for (int k = 0; k <= 8; ++k) {
    rows->addWidget(ClimateLabel(this, "Descr_val", k, captions[k], k == 4 ? 509 : 0), k + 1, 0);
    auto* value = ClimateLabel(this, "TempVal1", k, "-#.#", k == 4 ? 491 : 0);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Reserves room for a value like -0000,00 in the current font, so the columns do not shift
    // when the placeholder is replaced by a longer number.
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("-0000,00")));
    rows->addWidget(value, k + 1, 1);
    rows->addWidget(ClimateLabel(this, "Sort", k, "[°C]"), k + 1, 2);
  }
  middle->addLayout(rows, 1);

  auto* inputs = NamedControl(new QFrame(this), "Picture1");
  inputs->setProperty("Kind", QStringLiteral("PictureBox"));
  inputs->setFrameShape(QFrame::StyledPanel);
  auto* inputRows = new QGridLayout(inputs);
  // The two GiveTime_Option buttons have inputs as parent, which makes them a group of their own,
  // apart from the Typ buttons below. The first is checked here, before any signal is connected,
  // so the default runs no handler.
  auto* shares = ClimateOption(inputs, "GiveTime_Option", 0, "Ange tid av år för att se temp");
  shares->setChecked(true);
  inputRows->addWidget(shares, 0, 0, 1, 2);
  inputRows->addWidget(ClimateOption(inputs, "GiveTime_Option", 1, "Ange temp för att se tid"), 1, 0, 1, 2);
  inputRows->addWidget(ClimateLabel(inputs, "GiveTime_Label", -1, "Ange del av år i %"), 2, 0, 1, 2);
  // Box Proc i and its answer label Proc_Label i stand side by side on row 3 + i, rows 3 to 8. The
  // boxes begin empty, so the handler must cope with empty text.
  for (int i = 0; i < 6; ++i) {
    auto* box = ClimateBox(inputs, "Proc", i, "");
    box->setMaximumWidth(80);
    inputRows->addWidget(box, 3 + i, 0);
    inputRows->addWidget(ClimateLabel(inputs, "Proc_Label", i, ""), 3 + i, 1);
  }
  middle->addWidget(inputs);
  outer->addLayout(middle);

  // The degree values.
  auto* degree = new QGridLayout;
  // The holder widget keeps the Typ buttons exclusive among themselves; with the window as parent
  // they would join any other radio buttons placed directly on it.
  auto* kinds = new QWidget(this);
  auto* kindRow = new QHBoxLayout(kinds);
  kindRow->setContentsMargins(0, 0, 0, 0);
  auto* heating = ClimateOption(kinds, "Typ", 0, "Uppvärmning", 471);
  heating->setChecked(true);
  kindRow->addWidget(heating);
  kindRow->addWidget(ClimateOption(kinds, "Typ", 1, "Kylning", 470));
  kindRow->addWidget(ClimateOption(kinds, "Typ", 2, "Värmning och kylning"));
  degree->addWidget(kinds, 0, 0, 1, 6);
  degree->addWidget(ClimateLabel(this, "Label30", -1, "Uppvärmning till", 478), 1, 0, 1, 2);
  degree->addWidget(ClimateLabel(this, "Label32", -1, "När utetemp är lägre än", 477), 1, 2, 1, 2);
  degree->addWidget(ClimateLabel(this, "Label5", -1, "När utetemp är högre än", 542), 1, 4, 1, 2);
  // The names UppT, UppTs1 and UppTs2 are looked up again when the signals are connected, and must
  // be changed in both places.
  degree->addWidget(ClimateBox(this, "UppT", -1, "20"), 2, 0);
  degree->addWidget(ClimateLabel(this, "Label2", -1, "[°C]"), 2, 1);
  degree->addWidget(ClimateBox(this, "UppTs1", -1, "17"), 2, 2);
  degree->addWidget(ClimateLabel(this, "Label31", -1, "[°C]"), 2, 3);
  degree->addWidget(ClimateBox(this, "UppTs2", -1, "-99"), 2, 4);
  degree->addWidget(ClimateLabel(this, "Label33", -1, "[°C]"), 2, 5);
  degree->addWidget(ClimateLabel(this, "Label27", -1, "Dag", 481), 3, 1);
  degree->addWidget(ClimateLabel(this, "Label28", -1, "Natt", 480), 3, 2);
  degree->addWidget(ClimateLabel(this, "Label29", -1, "Summa", 479), 3, 3);
  degree->addWidget(ClimateLabel(this, "Label34", 0, "Gradtimmar", 476), 4, 0);
  degree->addWidget(ClimateLabel(this, "Label34", 1, "Graddagar", 475), 5, 0);
  // Index 0 is the row of degree hours and 1 that of degree days; GrTd, GrTn and GrTs are the day,
  // night and sum columns under the headings on row 3.
  for (int i = 0; i < 2; ++i) {
    degree->addWidget(ClimateLabel(this, "GrTd", i, "0", i == 0 ? 474 : 0), 4 + i, 1);
    degree->addWidget(ClimateLabel(this, "GrTn", i, "0", i == 0 ? 473 : 0), 4 + i, 2);
    degree->addWidget(ClimateLabel(this, "GrTs", i, "0", i == 0 ? 472 : 0), 4 + i, 3);
  }
  outer->addLayout(degree);
  outer->addWidget(ClimateLabel(this, "Beskriv", -1, ""));

  QPushButton* cancel = AddClimateCancelRow(this, outer);

  // form_ needs the finished controls, and the load step needs form_. Texts are translated before
  // the load, so what the load writes afterwards is not overwritten by the translation.
  form_ = std::make_unique<QtFormAccess>(this);
  RegisterWindow(this);
  Run([this] {
    TranslateForm(this);
    ClimateData_Sveby_Form_Load(*form_, state_);
    ShowClimateCaptionsInEnglish(this);
  });

  // Connected after the load, so filling the list or changing its current entry there does not run
  // the handler.
  connect(partOfDay, &QComboBox::currentIndexChanged, this,
          [this] { Run([&] { ClimateData_Sveby_ParOfDay_Combo_Click(*form_, state_); }); });
  for (auto* option : findChildren<QRadioButton*>(QStringLiteral("GiveTime_Option")))
    connect(option, &QRadioButton::toggled, this, [this](bool on) {
      // Both buttons of the pair send toggled when the choice changes; acting only on the one
      // switched on gives one run per change.
      if (on) Run([&] { ClimateData_Sveby_GiveTime_Option_Click(*form_, state_); });
    });
  // An edit in one of the six boxes runs the same handler as the list, without saying which box
  // changed. It fires at every keystroke, so half-typed text reaches the logic as well.
  for (auto* box : findChildren<QLineEdit*>(QStringLiteral("Proc")))
    connect(box, &QLineEdit::textChanged, this,
            [this] { Run([&] { ClimateData_Sveby_ParOfDay_Combo_Click(*form_, state_); }); });
  for (auto* option : findChildren<QRadioButton*>(QStringLiteral("Typ"))) {
    const int index = option->property("Index").toInt();
    // The index is read once and captured by value, since option is only the loop's variable and
    // is gone when the signal arrives.
    connect(option, &QRadioButton::toggled, this, [this, index](bool on) {
      if (on) Run([&] { ClimateData_Sveby_typ_Click(*form_, index); });
    });
  }
  // All three limits share one handler, which gets no word of which box changed and has only the
  // form to read from.
  for (const char* name : {"UppT", "UppTs1", "UppTs2"})
    connect(findChild<QLineEdit*>(QString::fromLatin1(name)), &QLineEdit::textChanged, this,
            [this] { Run([&] { ClimateData_Sveby_UppT_Change(*form_); }); });
  connect(cancel, &QPushButton::clicked, this, &QWidget::close);
}

// Takes the window out of the registry, so that a later ShowModal does not find a pointer to a
// destroyed window.
ClimateData_Sveby::~ClimateData_Sveby() { WindowRegistry::Instance().Unregister(this); }

void ClimateData_Sveby::Run(FunctionRef<void()> handler) { RunClimateHandler(handler); }

// Reuses a registered window, else makes one under the main window. exec() blocks until it is
// closed and then deletes it, because of WA_DeleteOnClose, so nothing may touch window after the
// call.
void ClimateData_Sveby::ShowModal() {
  auto* window = OpenWindow<ClimateData_Sveby>(kClimateDataSvebyFormName);
  if (window == nullptr) window = new ClimateData_Sveby(MainWindow());
  window->exec();
}

}  // namespace qn7::gui

#include "moc_climate_data_sveby.cpp"
