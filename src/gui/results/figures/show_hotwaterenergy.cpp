#include "gui/results/figures/show_hotwaterenergy.h"

#include <QGridLayout>
#include <QLabel>

#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/common/figure_rows.h"
#include "gui/dialogs/loads/hot_water_ii_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/window_registry.h"
#include "platform/message_box.h"
#include "results/figures/hot_water_table.h"

namespace qn7::gui {

namespace show_hotwaterenergy {

constexpr char kFormName[] = "ShowHotwaterenergy";


void Paint(QLabel* label, int yearData, int mode) {
  const auto look = SeasonLook(yearData, mode);
  if (!look) return;
  label->setStyleSheet(QStringLiteral("background:%1;color:%2").arg(BgrCss(look->first), BgrCss(look->second)));
}

void PaintBack(QLabel* label, std::int32_t back) {
  label->setStyleSheet(QStringLiteral("background:%1;color:black").arg(BgrCss(back)));
}

bool RowInRange(int row) {
  if (row >= 0 && row < kHotWaterTableRows) return true;
  MsgBox("Cant access row " + std::to_string(row), vbOKOnly);
  return false;
}

// The season of grid group g (0 winter, 1 summer, 2 the year) as YearData.
constexpr int kGroupYear[3] = {1, 2, 0};

}  // namespace show_hotwaterenergy

ShowHotwaterenergy::ShowHotwaterenergy(QWidget* parent) : QDialog(parent) {
  using namespace show_hotwaterenergy;
  setObjectName(kFormName);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextByLanguage("Varmvatten", "Hot water"));
  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(1);
  // Column 0 the row headings, 1..27 the cells, 28 the units.
  static constexpr CaptionPair kSeason[3] = {{"Vinter", "Winter"}, {"Sommar", "Summer"}, {"Hela året", "Whole year"}};
  static constexpr CaptionPair kWeek[3] = {{"Vardag", "Weekday"}, {"Helg", "Weekend"}, {"Medel", "Mean"}};
  static constexpr CaptionPair kDay[3] = {{"Dagtid", "Day"}, {"Nattid", "Night"}, {"Dygn", "24 h"}};
  const auto shown = [](const CaptionPair& p) { return TextByLanguage(p.swedish, p.english); };
  static constexpr int kSuperOfGroup[3] = {1, 2, 0};
  for (int g = 0; g < 3; ++g) {
    auto* super = NamedControl(new QLabel(QStringLiteral("SuperHead"), this), "SuperHead", kSuperOfGroup[g]);
    super->setWordWrap(true);
    SuperHeadLabel[static_cast<std::size_t>(kSuperOfGroup[g])] = super;
    grid->addWidget(super, 0, 1 + 9 * g, 1, 9);
    Head[static_cast<std::size_t>(g)] = NamedControl(new QLabel(shown(kSeason[g]), this), "Head", g);
    Head[static_cast<std::size_t>(g)]->setAlignment(Qt::AlignCenter);
    grid->addWidget(Head[static_cast<std::size_t>(g)], 1, 1 + 9 * g, 1, 9);
    for (int w = 0; w < 3; ++w) {
      const int h = 3 + 3 * g + w;
      Head[static_cast<std::size_t>(h)] = NamedControl(new QLabel(shown(kWeek[w]), this), "Head", h);
      Head[static_cast<std::size_t>(h)]->setAlignment(Qt::AlignCenter);
      grid->addWidget(Head[static_cast<std::size_t>(h)], 2, 1 + 9 * g + 3 * w, 1, 3);
      for (int d = 0; d < 3; ++d) {
        const int k = 12 + 9 * g + 3 * w + d;
        Head[static_cast<std::size_t>(k)] = NamedControl(new QLabel(shown(kDay[d]), this), "Head", k);
        Head[static_cast<std::size_t>(k)]->setAlignment(Qt::AlignCenter);
        grid->addWidget(Head[static_cast<std::size_t>(k)], 3, 1 + 9 * g + 3 * w + d);
      }
    }
  }
  for (int r = 0; r < kHotWaterTableRows; ++r) {
    const auto i = static_cast<std::size_t>(r);
    Descrp[i] = NamedControl(new QLabel(QStringLiteral("Descrp"), this), "Descrp", r);
    Descrp[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(Descrp[i], 4 + r, 0);
    SortLabel[i] = NamedControl(new QLabel(QStringLiteral("%"), this), "Sort", r);
    SortLabel[i]->setAlignment(Qt::AlignCenter);
    SortLabel[i]->setMinimumWidth(50);
    grid->addWidget(SortLabel[i], 4 + r, 28);
    for (int n = 1; n <= 27; ++n) {
      const std::string name = "Data_" + std::to_string(n);
      QLabel* cell = NamedControl(new QLabel(QStringLiteral("0.0"), this), name.c_str(), r);
      cell->setAlignment(Qt::AlignCenter);
      cell->setMinimumWidth(42);
      Data[static_cast<std::size_t>(n - 1)][i] = cell;
      grid->addWidget(cell, 4 + r, n);
    }
  }
  RegisterWindow(this);
}

void ShowHotwaterenergy::Color3D() {
  using namespace show_hotwaterenergy;
  const auto& colours = SeasonColours();
  for (int g = 0; g < 3; ++g) {
    const std::int32_t back = colours[static_cast<std::size_t>(kGroupYear[g])].back1;
    PaintBack(Head[static_cast<std::size_t>(g)], back);
    for (int w = 0; w < 3; ++w) PaintBack(Head[static_cast<std::size_t>(3 + 3 * g + w)], back);
    for (int k = 0; k < 9; ++k) PaintBack(Head[static_cast<std::size_t>(12 + 9 * g + k)], back);
  }
  for (int r = 0; r < kHotWaterTableRows; ++r) {
    const int mode = (r == 2 || r == 5 || r == 8) ? 2 : 1;
    for (int y = 0; y < 3; ++y)
      for (int w = 0; w < 3; ++w)
        for (int d = 0; d < 3; ++d)
          Paint(Data[static_cast<std::size_t>(*HotWaterCellNumber(y, w, d) - 1)][static_cast<std::size_t>(r)], y, mode);
    Paint(Descrp[static_cast<std::size_t>(r)], 1, mode);
    Paint(SortLabel[static_cast<std::size_t>(r)], 0, mode);
  }
}

void ShowHotwaterenergy::ClearRows() {
  for (QLabel* s : SuperHeadLabel) s->clear();
  for (int r = 0; r < kHotWaterTableRows; ++r) {
    Descrp[static_cast<std::size_t>(r)]->hide();
    SortLabel[static_cast<std::size_t>(r)]->hide();
    for (auto& column : Data) column[static_cast<std::size_t>(r)]->hide();
  }
}

void ShowHotwaterenergy::SuperHead(int line, const std::string& text) {
  if (line >= 0 && line < 3) SuperHeadLabel[static_cast<std::size_t>(line)]->setText(QString::fromStdString(text));
}

void ShowHotwaterenergy::SetHead(int row, int colourMode, const std::string& text) {
  if (!show_hotwaterenergy::RowInRange(row)) return;
  QLabel* l = Descrp[static_cast<std::size_t>(row)];
  l->show();
  l->setText(QString::fromStdString(text));
  show_hotwaterenergy::Paint(l, 1, colourMode);
}

void ShowHotwaterenergy::SetSort(int row, int colourMode, const std::string& text) {
  if (!show_hotwaterenergy::RowInRange(row)) return;
  QLabel* l = SortLabel[static_cast<std::size_t>(row)];
  l->show();
  l->setText(QString::fromStdString(text));
  show_hotwaterenergy::Paint(l, 0, colourMode);
}

QLabel* ShowHotwaterenergy::GetObject(int yearData, int weekData, int dayData, int row) {
  const std::optional<int> n = HotWaterCellNumber(yearData, weekData, dayData);
  if (!n) {
    MsgBox(HotWaterIndexError(yearData, weekData, dayData), vbOKOnly);
    return nullptr;
  }
  // Rows outside the grid get no cell rather than a read past it.
  if (row < 0 || row >= kHotWaterTableRows) return nullptr;
  return Data[static_cast<std::size_t>(*n - 1)][static_cast<std::size_t>(row)];
}

void ShowHotwaterenergy::SetData(int yearData, int weekData, int dayData, int row, int colourMode,
                                 std::optional<double> value) {
  QLabel* cell = GetObject(yearData, weekData, dayData, row);
  if (cell == nullptr) return;
  cell->setText(value ? QString::fromStdString(HotWaterCellText(*value)) : QStringLiteral("-"));
  cell->show();
  show_hotwaterenergy::Paint(cell, yearData, colourMode);
}

void InstallHotWaterEnergyTableLink() {
  hotWaterIIWindowLinks().ShowHotwaterenergy = [](const std::function<void(HotWaterEnergyTable&)>& fill) {
    auto* window = new ShowHotwaterenergy(MainWindow());
    fill(*window);
    window->setWindowModality(Qt::ApplicationModal);
    ShowInFront(window);
  };
}

}  // namespace qn7::gui

#include "moc_show_hotwaterenergy.cpp"
