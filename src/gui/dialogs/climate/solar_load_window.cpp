/*
 * Builds the dialog that edits daytime solar shares in a grid of four columns by ten latitude
 * bands, together with the storage factor. The member `work` holds the edited values: the change
 * handlers pass it text that has passed the range check, and Refresh writes its strings back into
 * the boxes. The flag filling_ is set during such writes, because the boxes send the same signal
 * for a program's text as for a typed one. Direction and class buttons set a number in `work` and
 * refresh the view, while Ok_Click checks the boxes and then has `work` store. The two functions
 * at the end connect the solar windows to the menu and to the building windows.
 */
#include "gui/dialogs/climate/solar_load_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>

#include "app/menu_commands.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/climate/solar_chart_window.h"
#include "gui/dialogs/climate/solar_orientation_window.h"
#include "gui/dialogs/climate/solar_protection_window.h"
#include "gui/dialogs/climate/solar_radiation_window.h"
#include "gui/dialogs/climate/solar_window_support.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/window_registry.h"
#include "model/input/field_ranges.h"
#include "settings/main_window_services.h"

namespace qn7::gui {

namespace {

// The column number 0 to 3 has one meaning in these names, in the captions, in Data and in the
// grid of `work`: 0 and 1 are summer, 2 and 3 winter, and even columns are direct radiation.
// Reordering one table alone would put values under the wrong heading.
constexpr const char* kSlwDataNames[4] = {"DataSX1", "DataSX2", "DataVX1", "DataVX2"};
constexpr const char* kSlwColumnCaptions[4] = {"Direkt strålning", "Diffus strålning", "Direkt strålning",
                                               "Diffus strålning"};
// Index 0 is a blank filler, so the direction numbers 1 to 5 index the table directly and 1 is
// "Söder".
constexpr const char* kSlwDirections[6] = {"", "Söder", "Öster", "Väster", "Norr", "Horisontell"};
// The left side repeats the captions set in the constructor, down to the double space and the
// final blank in the text of Head. A caption changed there has to be changed here as well.
constexpr CaptionPair kSlwEnglish[] = {
    {"Sollastfördelning", "Solar load distribution"},
    {"Solinstrålningens  konvektiva värmning inom byggnaden. Uttryckt i procent som värmer dagtid (8:00 till 18:00) ",
     "The convective heating by the solar radiation inside the building, as the percentage that heats in the daytime (8:00 to 18:00)"},
    {"Sommar", "Summer"},
    {"Vinter", "Winter"},
    {"Direkt strålning", "Direct radiation"},
    {"Diffus strålning", "Diffuse radiation"},
    {"Latitud", "Latitude"},
    {"Sol", "Sun"},
    {"Lägg in värden motsvarande äldre algoritm", "Put in the values of the older algorithm"},
    {"Återställ standardvärden", "Restore the standard values"},
    {"Fasadriktning", "Facade direction"},
    {"Söder", "South"},
    {"Öster", "East"},
    {"Väster", "West"},
    {"Norr", "North"},
    {"Horisontell", "Horizontal"},
    {"Lagringsförmåga", "Storage capacity"},
    {"Ingen lagring", "No storage"},
    {"Lätt byggnad", "Light building"},
    {"Normal byggnad", "Normal building"},
    {"Tung byggnad", "Heavy building"},
    {"Avbryt", "Cancel"},
    {"Ok", "OK"},
    {"Faktor för lagring av sol mellan dygn, 0=ingen lagring mellan dygn, 1=lagring så att medelsol erhålls varje dygn",
     "Factor for storing the sun between days, 0=no storage between days, 1=storage so that every day has the mean sun"},
    {"Riktningar lika", "Same for all directions"},
};
// The position is the storage class number that the buttons put into work.storageClass.
constexpr const char* kSlwClasses[4] = {"Ingen lagring", "Lätt byggnad", "Normal byggnad", "Tung byggnad"};

// Sets the text of a box or a label through one call. qobject_cast gives null for another widget
// type and for a null pointer, so in both cases nothing happens.
void SlwText(QWidget* w, const std::string& text) {
  if (auto* box = qobject_cast<QLineEdit*>(w))
    box->setText(QString::fromStdString(text));
  else if (auto* label = qobject_cast<QLabel*>(w))
    label->setText(QString::fromStdString(text));
}

}  // namespace

// Creates the controls, connects them, registers and translates the window, and fills in the
// values last. Since the change handlers are already connected when the values arrive, Refresh has
// to set filling_ around them.
Sollastfordelning::Sollastfordelning(QWidget* parent) : QDialog(parent) {
  setObjectName(kSollastfordelningName);
  setWindowTitle(QString::fromUtf8("Sollastfördelning"));
  // Closing deletes the object, and the destructor then takes it out of the window registry. A
  // pointer to the dialog must not be kept past its closing.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);

  auto* top = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  top->addLayout(left, 3);
  top->addLayout(right, 2);

  Head = MakeLabel(this, "Head",
                   "Solinstrålningens  konvektiva värmning inom byggnaden. Uttryckt i procent som värmer dagtid (8:00 till 18:00) ");
  Head->setWordWrap(true);
  left->addWidget(Head);

  auto* grid = new QGridLayout;
  left->addLayout(grid);
  SummerLab = MakeLabel(this, "SummerLab", "Sommar");
  WinterLab = MakeLabel(this, "WinterLab", "Vinter");
  grid->addWidget(SummerLab, 0, 2, 1, 2, Qt::AlignHCenter);
  grid->addWidget(WinterLab, 0, 4, 1, 2, Qt::AlignHCenter);
  // The label index equals the grid column: caption 0 goes to Label3[2] and caption 3 to
  // Label3[5]. Label3[6] is the latitude heading in column 1, and entries 0 and 1 stay null.
  for (int c = 0; c < 4; ++c) {
    Label3[static_cast<size_t>(c + 2)] = NamedControl(new QLabel(QString::fromUtf8(kSlwColumnCaptions[c]), this), "Label3", c + 2);
    grid->addWidget(Label3[static_cast<size_t>(c + 2)], 1, c + 2, Qt::AlignHCenter);
  }
  Label3[6] = NamedControl(new QLabel(QStringLiteral("Latitud"), this), "Label3", 6);
  grid->addWidget(Label3[6], 1, 1);
  static const char* const kYellow = "background-color: rgb(255,255,192)";
  static const char* const kCyan = "background-color: rgb(192,255,255)";
  // Band i stands for latitude i * 10 and sits in grid row 2 + i, below the two heading rows. Band
  // 6, for example, is labelled "60" and lies in row 8.
  for (int i = 0; i < 10; ++i) {
    const size_t b = static_cast<size_t>(i);
    MyLatRow[b] = NamedControl(new QLabel(QStringLiteral("->"), this), "MyLat", i);
    MyLatRow[b]->setVisible(false);
    grid->addWidget(MyLatRow[b], 2 + i, 0);
    LatLabel[b] = NamedControl(new QLabel(QString::asprintf("%02d", i * 10), this), "LatLabel", i);
    grid->addWidget(LatLabel[b], 2 + i, 1);
    for (int c = 0; c < 4; ++c) {
      QLineEdit* box = NamedControl(new QLineEdit(this), kSlwDataNames[c], i);
      // Even columns hold direct radiation and get yellow, odd ones hold diffuse radiation and get
      // cyan.
      box->setStyleSheet(c % 2 == 0 ? kYellow : kCyan);
      box->setMaximumWidth(90);
      Data[static_cast<size_t>(c)][b] = box;
      grid->addWidget(box, 2 + i, 2 + c);
      // textChanged also fires for setText, so without the test of filling_ each refresh would
      // send its own values back into `work`. The lambda copies c, i and box, because the loop
      // variables are gone when it runs.
      connect(box, &QLineEdit::textChanged, this, [this, c, i, box] {
        // A share that is no number in range reaches no table (never a silent 0).
        if (filling_ || !CheckFieldText(RangedField::SolarDaytimeShare, box->text().toStdString()).ok) return;
        SolarGuarded([&] {
          if (!work.SetGridText(c, i, box->text().toStdString())) {
            // A 16-bit cell cannot hold it: the stored value comes back.
            filling_ = true;
            box->setText(QString::fromStdString(work.Refresh().grid[static_cast<size_t>(c)][static_cast<size_t>(i)]));
            filling_ = false;
          }
        });
      });
    }
  }
  // The row has six labels, of which the four in the middle start empty. Refresh fills them with
  // the column sums, so sum k belongs in InSol[k + 1], under data column k.
  const char* const kInSol[6] = {"Sol", "", "", "", "", "kWh"};
  for (int k = 0; k < 6; ++k) {
    InSol[static_cast<size_t>(k)] = NamedControl(new QLabel(QString::fromUtf8(kInSol[k]), this), "InSol", k);
    grid->addWidget(InSol[static_cast<size_t>(k)], 12, 1 + k, Qt::AlignHCenter);
  }
  Infotext = MakeLabel(this, "Infotext", "");
  left->addWidget(Infotext);
  LoadOld = MakeButton(this, "LoadOld", "Lägg in värden motsvarande äldre algoritm");
  left->addWidget(LoadOld, 0, Qt::AlignLeft);
  left->addStretch();

  Reset = MakeButton(this, "Reset", "Återställ standardvärden");
  right->addWidget(Reset);
  DirFrame = NamedControl(new QGroupBox(QStringLiteral("Fasadriktning"), this), "DirFrame");
  auto* dirGrid = new QGridLayout(DirFrame);
  for (int d = 1; d <= 5; ++d) {
    DirCho[static_cast<size_t>(d)] = NamedControl(new QRadioButton(QString::fromUtf8(kSlwDirections[d]), DirFrame), "DirCho", d);
    DirInfo[static_cast<size_t>(d)] = NamedControl(new QLabel(DirFrame), "DirInfo", d);
    dirGrid->addWidget(DirCho[static_cast<size_t>(d)], d, 0);
    dirGrid->addWidget(DirInfo[static_cast<size_t>(d)], d, 1);
    // The signal is clicked, which setChecked does not send. The check mark set below therefore
    // leaves work.direction as it is, and a user's click changes it and redraws the grid for the
    // new direction.
    connect(DirCho[static_cast<size_t>(d)], &QRadioButton::clicked, this, [this, d] {
      work.direction = d;
      Refresh();
    });
  }
  DirCho[1]->setChecked(true);
  right->addWidget(DirFrame);
  BuildigTypeFrame = NamedControl(new QGroupBox(QString::fromUtf8("Lagringsförmåga"), this), "BuildigTypeFrame");
  auto* classBox = new QVBoxLayout(BuildigTypeFrame);
  for (int c = 0; c < 4; ++c) {
    StorageCho[static_cast<size_t>(c)] = NamedControl(new QRadioButton(QString::fromUtf8(kSlwClasses[c]), BuildigTypeFrame), "StorageCho", c);
    StorageCho[static_cast<size_t>(c)]->setAutoFillBackground(true);
    classBox->addWidget(StorageCho[static_cast<size_t>(c)]);
    // As with the directions, a click by the user changes the class, while a check mark set in
    // code does not. Code that checks one of these buttons must set work.storageClass itself.
    connect(StorageCho[static_cast<size_t>(c)], &QRadioButton::clicked, this, [this, c] {
      work.storageClass = c;
      Refresh();
    });
  }
  StorageCho[2]->setChecked(true);
  right->addWidget(BuildigTypeFrame);
  auto* buttons = new QHBoxLayout;
  Ok_1 = MakeButton(this, "Ok_1", "Ok");
  Cancel_1 = MakeButton(this, "Cancel_1", "Avbryt");
  buttons->addWidget(Ok_1);
  buttons->addWidget(Cancel_1);
  right->addLayout(buttons);
  right->addStretch();
  SolarStorageLab = MakeLabel(
      this, "SolarStorageLab",
      "Faktor för lagring av sol mellan dygn, 0=ingen lagring mellan dygn, 1=lagring så att medelsol erhålls varje dygn");
  SolarStorageLab->setWordWrap(true);
  right->addWidget(SolarStorageLab);
  auto* storageRow = new QHBoxLayout;
  SolarStorage = NamedControl(new QLineEdit(this), "SolarStorage");
  alldirsame = MakeButton(this, "alldirsame", "Riktningar lika");
  storageRow->addWidget(SolarStorage);
  storageRow->addWidget(alldirsame);
  right->addLayout(storageRow);

  // The same two guards as for the grid boxes: text written by Refresh is ignored, and so is text
  // that fails the range check, which leaves the last accepted factor in `work`.
  connect(SolarStorage, &QLineEdit::textChanged, this, [this] {
    if (filling_ || !CheckFieldText(RangedField::SolarStorageFactor, SolarStorage->text().toStdString()).ok) return;
    SolarGuarded([&] { work.SetStorageText(SolarStorage->text().toStdString()); });
  });
  connect(alldirsame, &QPushButton::clicked, this, [this] {
    // Typing is checked quietly in the handler above, but the button goes through BoxesInRange and
    // stops when that returns false, so a bad factor is not spread over the directions.
    if (!BoxesInRange(this, {TypedBox(SolarStorage)})) return;
    SolarGuarded([&] { work.SetStorageForAllDirections(SolarStorage->text().toStdString()); });
  });
  // This must come after the last box is created, since findChildren sees just what exists now. It
  // finds the 40 grid boxes and SolarStorage, 41 in all.
  for (QLineEdit* box : findChildren<QLineEdit*>())
    connect(box, &QLineEdit::editingFinished, this, [this, box] {
      // isVisibleTo asks whether the box would show if the dialog did, so a box hidden on its own
      // is not checked when it is left.
      if (box->isVisibleTo(this)) LeftBoxInRange(this, TypedBox(box));
    });
  connect(LoadOld, &QPushButton::clicked, this, [this] {
    work.LoadOlder();
    Refresh();
  });
  connect(Reset, &QPushButton::clicked, this, [this] {
    work.ResetDefaults();
    Refresh();
  });
  connect(Ok_1, &QPushButton::clicked, this, [this] { Ok_Click(); });
  connect(Cancel_1, &QPushButton::clicked, this, &QWidget::close);

  RegisterWindow(this);
  TranslateForm(this);
  ShowCaptionsInEnglish(this, kSlwEnglish);
  // Open comes before Refresh, because Refresh shows what `work` holds.
  SolarGuarded([&] {
    work.Open();
    Refresh();
    // The scale position times 9 is rounded to the nearest row: 0.65 gives 5.85 and so band 6, the
    // row labelled "60".
    const int band = static_cast<int>(std::lround(SolarLoadDistributionWork::LatitudeScalePosition() * 9));
    // A band outside 0 to 9 matches no row and shows no arrow. The clamp below still keeps MyLat
    // within the array, so it is not null: a band of 11 gives row 9.
    for (int i = 0; i < 10; ++i) MyLatRow[static_cast<size_t>(i)]->setVisible(i == band);
    MyLat = MyLatRow[static_cast<size_t>(std::clamp(band, 0, 9))];
    // The share texts beside the directions are written here once, and Refresh leaves them alone.
    for (int k = 1; k <= 5; ++k) DirInfo[static_cast<size_t>(k)]->setText(QString::fromStdString(work.ShareText(k)));
    const int preselected = SolarLoadDistributionWork::PreselectedClass();
    // setChecked sends no clicked signal, so the class is set in `work` by hand and the view is
    // refreshed a second time. When the classes already agree, the first Refresh is enough.
    if (preselected != work.storageClass) {
      StorageCho[static_cast<size_t>(preselected)]->setChecked(true);
      work.storageClass = preselected;
      Refresh();
    }
  });
}

Sollastfordelning::~Sollastfordelning() { WindowRegistry::Instance().Unregister(this); }

Sollastfordelning* Sollastfordelning::Loaded() { return OpenWindow<Sollastfordelning>(kSollastfordelningName); }

Sollastfordelning* Sollastfordelning::ShowModeless() { return ShowSingleWindow<Sollastfordelning>(kSollastfordelningName, MainWindow()); }

// Asks `work` for one set of ready strings and shows it. Handlers that replace values in bulk, or
// change the direction or class, end with this call so that the boxes, the sums and the highlight
// agree.
void Sollastfordelning::Refresh() {
  SolarGuarded([&] {
    const SolarLoadView v = work.Refresh();
    // The flag covers just the boxes, which have change handlers. The labels written afterwards
    // have none, so typing is accepted again from that point.
    filling_ = true;
    for (size_t c = 0; c < 4; ++c)
      for (size_t b = 0; b < 10; ++b) SlwText(Data[c][b], v.grid[c][b]);
    SlwText(SolarStorage, v.storage);
    filling_ = false;
    SlwText(Infotext, v.info);
    // The class named by the view gets a pink background and the others lose theirs. A number
    // outside 0 to 3 leaves them all plain. This highlight is separate from the checked button.
    for (int c = 0; c < 4; ++c)
      StorageCho[static_cast<size_t>(c)]->setStyleSheet(c == v.highlightedClass ? "background-color: rgb(255,192,192)" : "");
    for (size_t k = 0; k < 4; ++k) SlwText(InSol[k + 1], v.sums[k]);
  });
}

// Finds the box by comparing pointers, first with the storage factor and then with the grid, and
// returns it with the range it must keep and a readable name.
RangedBox Sollastfordelning::TypedBox(QLineEdit* box) const {
  if (box == SolarStorage) return {box, RangedField::SolarStorageFactor, SolarStorageLab->text().toStdString()};
  for (size_t c = 0; c < 4; ++c)
    for (size_t b = 0; b < 10; ++b)
      if (Data[c][b] == box) {
        // Named by its column, its season and its latitude band, as the window shows them.
        const QLabel* season = c < 2 ? SummerLab : WinterLab;
        // Data[0][6] becomes "Direkt strålning (Sommar, 60°)" in Swedish. The parts are read from
        // the labels on screen, so the name follows the language they show.
        const QString name =
            Label3[c + 2]->text() + " (" + season->text() + ", " + LatLabel[b]->text() + QString::fromUtf8("°)");
        return {box, RangedField::SolarDaytimeShare, name.toStdString()};
      }
  // A box that is neither the factor nor in the grid gets the range of a share and no name.
  return {box, RangedField::SolarDaytimeShare};
}

// Checks first, stores second and closes last. The typing handlers drop invalid text without
// telling `work`, so without the check here `work` could store an older value than the one on
// screen.
void Sollastfordelning::Ok_Click() {
  // The shown boxes first: a text that is no number in range stores nothing and keeps the window.
  std::vector<RangedBox> shown;
  // Adds the 40 grid boxes column by column. The factor follows as number 41, so it stands last in
  // the list.
  for (const auto& column : Data)
    for (QLineEdit* box : column) shown.push_back(TypedBox(box));
  shown.push_back(TypedBox(SolarStorage));
  if (!BoxesInRange(this, shown)) return;
  SolarGuarded([&] {
    BusyPointer busy;
    // The callback lets `work` unload the construction summary through the link table, which
    // spares this code a direct dependency on that window. An unset link is skipped.
    work.Ok([] {
      if (buildingWindowLinks().UnloadBygg_kon) buildingWindowLinks().UnloadBygg_kon();
    });
  });
  close();
}

// The lambdas capture nothing, so registration creates no window. The load dialog and the chart
// open modeless, the sun data modally.
void RegisterSolarMenuCommands() {
  RegisterMenuCommand("MNUSolFlyttning", [] { Sollastfordelning::ShowModeless(); });
  RegisterMenuCommand("MNUData_sun", [] { show_sun::ShowModal(); });
  RegisterMenuCommand("MNU_FlowSun", [] { SolarGraph::ShowModeless(); });
}

// The building windows open these two dialogs through their link table, so the entries must be set
// before those windows use them.
void InstallSolarWindowLinks() {
  buildingWindowLinks().ShowSolSkParModal = [] { SolSkPar::ShowModal(); };
  buildingWindowLinks().ShowVal_oriModal = [] { Val_ori::ShowModal(); };
}

}  // namespace qn7::gui

#include "moc_solar_load_window.cpp"
