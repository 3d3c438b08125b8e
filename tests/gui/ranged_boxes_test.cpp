// Bad input refused where it is typed, over the input windows a user meets first: each window's
// box gets the texts a user types by mistake and the two ways of writing a decimal number, in
// both languages. A refusal names the box, its unit and its range, keeps the window open with the
// box selected and the model's value as it was; a number in range is stored.
#include "gui/common/ranged_boxes.h"

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/operativ_temp_class.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/common/message_windows.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/bygg_kon.h"
#include "gui/dialogs/building/byggnad.h"
#include "gui/dialogs/building/calc_sheild_temp.h"
#include "gui/dialogs/building/horizontal_shading_w1.h"
#include "gui/dialogs/building/kon_base.h"
#include "gui/dialogs/building/kon_port.h"
#include "gui/dialogs/building/kon_roof.h"
#include "gui/dialogs/building/kon_wall.h"
#include "gui/dialogs/building/kon_win.h"
#include "gui/dialogs/building/operativ_temperatur.h"
#include "gui/dialogs/building/trans_form.h"
#include "gui/dialogs/building/wind_pressure.h"
#include "gui/dialogs/hvac/extra_losses_panel.h"
#include "gui/dialogs/hvac/lossis_form.h"
#include "gui/dialogs/hvac/month_cut_offs.h"
#include "gui/dialogs/hvac/v_val_i.h"
#include "gui/dialogs/hvac/v_val_ii.h"
#include "gui/dialogs/loads/extra_el.h"
#include "gui/dialogs/loads/user.h"
#include "gui/dialogs/loads/hot_water.h"
#include "gui/envelope_window_fixture.h"
#include "gui/modal_driver.h"
#include "model/envelope/construction_work_set.h"
#include "model/input/bv_input.h"
#include "model/input/field_ranges.h"
#include "model/input/lv_input.h"
#include "model/input/month_distrub_input.h"
#include "model/input/pv_input.h"
#include "model/loads/hot_water_class.h"
#include "model/loads/qvv_class.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/mistyped_numbers.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"
#include "support/source_tree_language.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

struct BoxLanguage {
  const char* file;
  const char* decimal;
};
std::ostream& operator<<(std::ostream& os, const BoxLanguage& l) { return os << l.file; }

// One box of one window: how the window is opened from the summary, the box, how a user types
// into it and presses OK, and where the OK stores the box's value.
struct WindowBox {
  const char* name;
  RangedField field;
  QWidget* (*open)(Bygg_kon*);  // null: the summary itself
  QLineEdit* (*box)(QWidget*);
  QPushButton* (*ok)(QWidget*);
  double (*stored)();
  const char* below;  // a number just below the range
  double accepted = 1.5;  // what one and a half is stored as
  bool blankIsNone = false;  // an empty box is stored as 0 (a loss left blank is none)
};

// The first shown box of a row that has one box per mode.
QLineEdit* Shown(std::initializer_list<QLineEdit*> boxes) {
  for (QLineEdit* b : boxes)
    if (b->isVisible()) return b;
  return nullptr;
}

template <class W>
W* As(QWidget* w) {
  return qobject_cast<W*>(w);
}

std::vector<WindowBox> Boxes() {
  return {
      {"A-temp", RangedField::FloorArea, nullptr, [](QWidget* w) { return As<Bygg_kon>(w)->totyta; },
       [](QWidget* w) { return As<Bygg_kon>(w)->OK; }, [] { return double{Bv().Bv_Totalyta}; }, "0"},
      {"inner volume", RangedField::InnerVolume, nullptr, [](QWidget* w) { return As<Bygg_kon>(w)->voltext; },
       [](QWidget* w) { return As<Bygg_kon>(w)->OK; }, [] { return double{Bv().Bv_VOLYM}; }, "0"},
      {"leakage", RangedField::Leakage, nullptr, [](QWidget* w) { return As<Bygg_kon>(w)->leaking; },
       [](QWidget* w) { return As<Bygg_kon>(w)->OK; }, [] { return double{Bv().Bv_Leaking}; }, "-0,1"},
      {"facade U-value", RangedField::WallUValue,
       [](Bygg_kon* s) -> QWidget* {
         s->FASADER->click();
         return Kon_wall::Loaded();
       },
       [](QWidget* w) {
         Kon_wall* d = As<Kon_wall>(w);
         return Shown({d->v0[2], d->vns0[2], d->vs0[2]});
       },
       [](QWidget* w) { return As<Kon_wall>(w)->ok; }, [] { return double{Work().Bvtt_Wall(0, 2)}; }, "-1"},
      {"window U-value", RangedField::WindowUValue,
       [](Bygg_kon* s) -> QWidget* {
         s->WINDOWS->click();
         return Kon_win::Loaded();
       },
       [](QWidget* w) {
         Kon_win* d = As<Kon_win>(w);
         return Shown({d->v0[2], d->vns0[2], d->vs0[2]});
       },
       [](QWidget* w) { return As<Kon_win>(w)->ok; }, [] { return double{Work().Bvtt_Window(0, 2)}; }, "-1"},
      {"roof U-value", RangedField::RoofUValue,
       [](Bygg_kon* s) -> QWidget* {
         s->ROOF->click();
         return Kon_roof::Loaded();
       },
       [](QWidget* w) { return As<Kon_roof>(w)->rvarde[2]; }, [](QWidget* w) { return As<Kon_roof>(w)->ok; },
       [] { return double{Work().Bvtt_Roof[2]}; }, "-1"},
      {"door U-value", RangedField::DoorUValue,
       [](Bygg_kon* s) -> QWidget* {
         s->DOORS->click();
         return Kon_Port::Loaded();
       },
       [](QWidget* w) { return As<Kon_Port>(w)->Uval[0]; }, [](QWidget* w) { return As<Kon_Port>(w)->ok; },
       [] { return double{Work().Bvtt_PortUVal[0]}; }, "-1"},
      {"ground temperature", RangedField::GroundTemperature,
       [](Bygg_kon* s) -> QWidget* {
         s->BFLOOR->click();
         return Kon_base::Loaded();
       },
       [](QWidget* w) { return As<Kon_base>(w)->bvarde[3]; }, [](QWidget* w) { return As<Kon_base>(w)->ok; },
       [] { return double{Work().Bvtt_Base[3]}; }, "-61"},
      {"flats", RangedField::Flats,
       [](Bygg_kon*) -> QWidget* {
         Byggnad* w = Byggnad::ShowModeless();
         for (int type = 0; type < w->TypAvByggnad->count() && !w->AntLgt->isVisible(); ++type)
           w->TypAvByggnad->setCurrentIndex(type);
         return w;
       },
       [](QWidget* w) { return As<Byggnad>(w)->AntLgt; }, [](QWidget* w) { return As<Byggnad>(w)->ok; },
       [] { return static_cast<double>(Bv().Bv_Byggnad_Typ.at(1)); }, "-1", 2.0},  // a whole number, halves to even
      {"lowest indoor temperature", RangedField::IndoorTemperature,
       [](Bygg_kon*) -> QWidget* { return V_VAL_I::ShowModeless(); },
       [](QWidget* w) { return As<V_VAL_I>(w)->tvarde[0]; }, [](QWidget* w) { return As<V_VAL_I>(w)->OK; },
       [] { return double{Lv().Lv_MinTillatenTemp.at(1, 1)}; }, "-61"},
      {"lowest indoor temperature of the 2017 system", RangedField::IndoorTemperature,
       [](Bygg_kon*) -> QWidget* { return V_VAL_II::ShowModeless(); },
       [](QWidget* w) { return w->findChild<QLineEdit*>("Temp_Lowest_Day_1"); },
       [](QWidget* w) { return w->findChild<QPushButton*>("ok"); },
       [] { return double{Lv().Lv_MinTillatenTemp.at(1, 1)}; }, "-61"},
      // The heating coil's limit of the workday, its switches ticked as a user ticks them.
      {"heating coil's power limit of the 2017 system", RangedField::CoilPowerLimit,
       [](Bygg_kon*) -> QWidget* {
         QWidget* w = V_VAL_II::ShowModeless();
         for (const char* name : {"PowerLimit", "PowerLimit_On_1"})
           for (QAbstractButton* b : w->findChildren<QAbstractButton*>(name))
             if (b->property("Index").toInt() == 0 && !b->isChecked()) b->click();
         return w;
       },
       [](QWidget* w) {
         for (QLineEdit* e : w->findChildren<QLineEdit*>("PowerLimit_Value_1"))
           if (e->property("Index").toInt() == 0) return e;
         return static_cast<QLineEdit*>(nullptr);
       },
       [](QWidget* w) { return w->findChild<QPushButton*>("ok"); },
       [] { return double{Bv().Bv_PowerLimitValue.at(1, 1)}; }, "0"},
      {"extra electricity users' units", RangedField::ExtraElCount,
       [](Bygg_kon*) -> QWidget* { return ExtraEl::ShowModeless(); }, [](QWidget* w) { return As<ExtraEl>(w)->Text2[0]; },
       [](QWidget* w) { return As<ExtraEl>(w)->ok; }, [] { return double{Bv().Bv_ExtraEl.at(0).Antal}; }, "-1"},
      {"extra electricity users' hours", RangedField::ExtraElHours,
       [](Bygg_kon*) -> QWidget* { return ExtraEl::ShowModeless(); }, [](QWidget* w) { return As<ExtraEl>(w)->Text3[0]; },
       [](QWidget* w) { return As<ExtraEl>(w)->ok; }, [] { return double{Bv().Bv_ExtraEl.at(0).Drifttid}; }, "-1"},
      {"extra electricity users' power", RangedField::ExtraElUnitPower,
       [](Bygg_kon*) -> QWidget* { return ExtraEl::ShowModeless(); }, [](QWidget* w) { return As<ExtraEl>(w)->Text4[0]; },
       [](QWidget* w) { return As<ExtraEl>(w)->ok; }, [] { return double{Bv().Bv_ExtraEl.at(0).Data_1}; }, "-1"},
      {"machines' load of the older loads window", RangedField::InternalLoadPower,
       [](Bygg_kon*) -> QWidget* { return User::ShowModeless(); },
       [](QWidget* w) {
         for (QLineEdit* e : w->findChildren<QLineEdit*>("mvarde"))
           if (e->property("Index").toInt() == 0) return e;
         return static_cast<QLineEdit*>(nullptr);
       },
       [](QWidget* w) { return w->findChild<QPushButton*>("OK_knapp"); },
       [] { return double{Lv().Lv_Load.at(1, 3, 1, 1, 1)}; }, "-1"},
      // The radiators' absolute loss, the weekday's day: row 1 of the heat, box 0.
      {"radiators' absolute loss", RangedField::ExtraLossEnergy,
       [](Bygg_kon*) -> QWidget* {
         LossisForm* w = LossisForm::ShowModeless();
         if (!w->ExtraEnergy_Picture->Lossis_Aktivated->isChecked()) w->ExtraEnergy_Picture->Lossis_Aktivated->click();
         return w;
       },
       [](QWidget* w) { return As<LossisForm>(w)->ExtraEnergy_Picture->Forlost[0][0]; },
       [](QWidget* w) { return As<LossisForm>(w)->ok; },
       [] { return double{Bv().Bv_LossisFactor[LossisIndex(1, 1, 1, 1)]}; }, "-1", 1.5, true},
      // January of the whole building, typed in percent: 1.5 % of the month is a share of 0.015.
      {"January's share of the operation", RangedField::MonthPeriodShare,
       [](Bygg_kon*) -> QWidget* {
         MonthCutOffs* w = MonthCutOffs::ShowModeless();
         if (!w->Inputdata[0]->isChecked()) w->Inputdata[0]->click();
         return w;
       },
       [](QWidget* w) { return As<MonthCutOffs>(w)->TPart[0][1]; }, [](QWidget* w) { return As<MonthCutOffs>(w)->ok[0]; },
       [] { return double{MonthDistrub().MonthDistrub_Factors.at(0, 1)}; }, "-1", 0.015},
  };
}

// Whether the window shows `caption`: as a label, a frame's title, a choice's text or a row's
// typed description.
bool ShownIn(const QWidget* window, const QString& caption) {
  // A heading spaced out in capitals ("S O M M A R") is named in plain letters ("sommar").
  const auto same = [&caption](QString shown) {
    shown = shown.remove(QLatin1Char('&')).simplified();
    if (shown == caption) return true;
    QString named = caption;
    return shown.remove(QLatin1Char(' ')).compare(named.remove(QLatin1Char(' ')), Qt::CaseInsensitive) == 0;
  };
  for (const QLabel* l : window->findChildren<QLabel*>())
    if (l->isVisibleTo(window) && same(l->text())) return true;
  for (const QGroupBox* g : window->findChildren<QGroupBox*>())
    if (g->isVisibleTo(window) && same(g->title())) return true;
  for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
    if (b->isVisibleTo(window) && same(b->text())) return true;
  // A row named by what the user typed as its description.
  for (const QLineEdit* e : window->findChildren<QLineEdit*>())
    if (e->isVisibleTo(window) && same(e->text())) return true;
  return false;
}

// The refusal's message: the box's name first, its range and unit in it.
void ExpectRefusal(const std::string& prompt, RangedField field, bool namedByCaption = false,
                   const QWidget* window = nullptr) {
  // A window may add the row to the name: the first line starts with the name and ends the name.
  // A field without a text of its own is named by its window: by the row's caption as shown.
  // Where the window names it by what it shows, each part of the name is a caption in sight.
  const Integer nameText = RangeOf(field).nameText;
  const std::string name = prompt.substr(0, prompt.find(":\n"));
  if (window != nullptr) {
    // The name as a whole, or as captions in sight joined by ", " or ": " (a frame's title, then
    // the row's caption, which may hold a comma of its own).
    const QString whole = QString::fromStdString(name).simplified();
    const QRegularExpression joint(QStringLiteral("(, |: )"));
    const std::function<bool(const QString&)> shownParts = [&](const QString& rest) {
      if (ShownIn(window, rest.simplified())) return true;
      for (QRegularExpressionMatchIterator it = joint.globalMatch(rest); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (ShownIn(window, rest.left(m.capturedStart()).simplified()) && shownParts(rest.mid(m.capturedEnd())))
          return true;
      }
      return false;
    };
    EXPECT_TRUE(shownParts(whole)) << prompt;
  } else if (nameText != 0 && !namedByCaption) {
    EXPECT_EQ(prompt.rfind(popt().Language().Strings(nameText), 0), 0u) << prompt;
  }
  const std::size_t firstLineEnd = prompt.find('\n');
  EXPECT_TRUE(firstLineEnd != std::string::npos && prompt[firstLineEnd - 1] == ':') << prompt;
  // A part's U-value beside its area excludes 0 while the part is there. A range the table
  // gives in the unit its window shows names the unit beside the box after its bounds.
  const auto holds = [&prompt](const FieldRange& range) {
    const std::string allowed = AllowedRangeText(range);
    if (prompt.find(allowed) != std::string::npos) return true;
    const std::string bounds = allowed.substr(0, allowed.size() - 1) + " ";
    const std::size_t at = prompt.find(bounds);
    return range.unit[0] == '\0' && at != std::string::npos && prompt.find('.', at + bounds.size()) != std::string::npos;
  };
  EXPECT_TRUE(holds(RangeOf(field)) || holds(PartRangeOf(field, true))) << prompt;
}

class RangedBoxes : public test::SummaryWindowTest, public ::testing::WithParamInterface<BoxLanguage> {
 protected:
  void SetUp() override {
    SummaryWindowTest::SetUp();
    buildingWindowLinks().ShowUmItegated = nullptr;
    popt().CheckChange = 0;
    test::StartProgramInShippedFolder(folder_.path());
  }
  void TearDown() override {
    CloseAll();
    SummaryWindowTest::TearDown();
  }
  static void CloseAll() {
    // Guarded: a window deletes the dialogs it owns along with it.
    std::vector<QPointer<QWidget>> open;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->inherits("QDialog")) open.emplace_back(w);
    for (const QPointer<QWidget>& w : open) delete w.data();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The office opened afresh in the language, its summary shown, and the row's window on it.
  QWidget* Open(const WindowBox& row) {
    CloseAll();
    LoadLanguage(GetParam().file);
    popt().SDECIMAL = GetParam().decimal;
    OpenOffice();
    Bygg_kon* summary = OpenSummary();
    if (summary == nullptr) return nullptr;
    if (!row.open) return summary;
    return Settled(row.open(summary));
  }

  ScopedMessageWindows windows;
};

// The losses' lower block holds the cooling's ventilation rows under "KYLA", worded as the
// heating's: a refusal names the heading too.
TEST_P(RangedBoxes, TheCoolingsLossesAreNamedByTheirHeading) {
  WindowBox row{"cooling's absolute loss", RangedField::ExtraLossEnergy,
                [](Bygg_kon*) -> QWidget* {
                  LossisForm* w = LossisForm::ShowModeless();
                  if (!w->ExtraEnergy_Picture->Lossis_Aktivated->isChecked()) w->ExtraEnergy_Picture->Lossis_Aktivated->click();
                  return w;
                },
                {}, {}, {}, "-1"};
  QPointer<QWidget> w = Open(row);
  ASSERT_FALSE(w.isNull());
  ExtraLossesPanel* panel = As<LossisForm>(w)->ExtraEnergy_Picture;
  const std::size_t prompts = boxes.Prompts().size();
  Type(panel->Forlost[0][2], QStringLiteral("-600"));
  As<LossisForm>(w)->ok->click();
  ASSERT_EQ(boxes.Prompts().size(), prompts + 1);
  const std::string prompt = boxes.Prompts().back();
  const std::string start = panel->HLab[1]->text().toStdString() + ", " + panel->Label_F[0][1]->text().toStdString();
  EXPECT_EQ(prompt.rfind(start, 0), 0u) << prompt;
  ExpectRefusal(prompt, RangedField::ExtraLossEnergy, false, w);
}

TEST_P(RangedBoxes, EachWindowRefusesWhatIsNoNumberInRangeAndStoresWhatIs) {
  const bool swedish = std::string(GetParam().file) == "svenska";
  const ScopedLocaleSigns signs(swedish ? swedishLocaleSigns() : defaultLocaleSigns());
  for (const WindowBox& row : Boxes()) {
    for (const test::MistypedNumber& t : test::kMistypedNumbers) {
      const std::string text = t.text == nullptr ? row.below : t.text;
      SCOPED_TRACE(std::string(row.name) + ", " + t.what + " '" + text + "'");
      QPointer<QWidget> w = Open(row);
      ASSERT_FALSE(w.isNull());
      QLineEdit* box = row.box(w);
      ASSERT_NE(box, nullptr);
      const double before = row.stored();
      const std::size_t prompts = boxes.Prompts().size();

      Bygg_kon* summary = qobject_cast<Bygg_kon*>(w.data());
      if (summary != nullptr && summary->AREAS->isAncestorOf(box)) summary->FLOOR->click();
      Type(box, QString::fromStdString(text));
      if (summary != nullptr) summary->OK_AREAS->click();
      row.ok(w)->click();

      // One and a half of a count of units is refused as any figure outside the range.
      if (t.stored && !RangeOf(row.field).whole) {
        EXPECT_TRUE(Gone(w) || !w->isVisible());
        EXPECT_FLOAT_EQ(static_cast<float>(row.stored()), static_cast<float>(row.accepted));
        continue;
      }
      if (row.blankIsNone && text.empty()) {
        EXPECT_TRUE(Gone(w) || !w->isVisible());
        EXPECT_EQ(row.stored(), 0.0);
        continue;
      }
      ASSERT_FALSE(Gone(w));
      EXPECT_TRUE(w->isVisible());
      EXPECT_EQ(row.stored(), before);
      // What was typed stays, as the window writes it when the box is left: a number in its own
      // form, an emptied area as 0.
      const std::optional<double> number = StrictNumber(text);
      if (number) {
        EXPECT_EQ(StrictNumber(box->text().toStdString()), number) << box->text().toStdString();
      } else if (text.empty() && row.field == RangedField::FloorArea) {
        EXPECT_EQ(box->text(), "0");
      } else {
        EXPECT_EQ(box->text().toStdString(), text);
      }
      EXPECT_EQ(w->focusWidget(), box);
      EXPECT_TRUE(box->isVisible());
      ASSERT_EQ(boxes.Prompts().size(), prompts + 1);
      // Every window names its box by the captions it shows.
      ExpectRefusal(boxes.Prompts().back(), row.field, false, w.data());
      EXPECT_EQ(boxes.Records().back().title, w->windowTitle().toStdString());
    }
  }
}

// Slips the old ranges let through or the OK dropped without a word, each refused with its box,
// range and unit and nothing stored: a room held at -59 °C or -30 °C (no climate system keeps a
// room below freezing, the bound is 0 °C), and a heating power of -600 kW beside the cooling
// power, which nothing reads but which an OK must not seem to take.
TEST_P(RangedBoxes, SlipsInsideTheOldRangesAreRefusedWithTheirBoxRangeAndUnit) {
  const std::vector<WindowBox> rows = {
      {"lowest indoor temperature at -59 °C", RangedField::IndoorTemperature,
       [](Bygg_kon*) -> QWidget* { return V_VAL_I::ShowModeless(); },
       [](QWidget* w) { return As<V_VAL_I>(w)->tvarde[0]; }, [](QWidget* w) { return As<V_VAL_I>(w)->OK; },
       [] { return double{Lv().Lv_MinTillatenTemp.at(1, 1)}; }, "-59"},
      {"lowest indoor temperature at -30 °C", RangedField::IndoorTemperature,
       [](Bygg_kon*) -> QWidget* { return V_VAL_I::ShowModeless(); },
       [](QWidget* w) { return As<V_VAL_I>(w)->tvarde[0]; }, [](QWidget* w) { return As<V_VAL_I>(w)->OK; },
       [] { return double{Lv().Lv_MinTillatenTemp.at(1, 1)}; }, "-30"},
      {"lowest indoor temperature of the 2017 system at -1 °C", RangedField::IndoorTemperature,
       [](Bygg_kon*) -> QWidget* { return V_VAL_II::ShowModeless(); },
       [](QWidget* w) { return w->findChild<QLineEdit*>("Temp_Lowest_Day_1"); },
       [](QWidget* w) { return w->findChild<QPushButton*>("ok"); },
       [] { return double{Lv().Lv_MinTillatenTemp.at(1, 1)}; }, "-1"},
      {"heating power beside the cooling power", RangedField::CoolingPower,
       [](Bygg_kon*) -> QWidget* { return V_VAL_I::ShowModeless(); },
       [](QWidget* w) { return As<V_VAL_I>(w)->komcool3; }, [](QWidget* w) { return As<V_VAL_I>(w)->OK; },
       [] { return double{Pv().Pv_ChangeTime}; }, "-600"},
  };
  for (const WindowBox& row : rows) {
    SCOPED_TRACE(row.name);
    QPointer<QWidget> w = Open(row);
    ASSERT_FALSE(w.isNull());
    QLineEdit* box = row.box(w);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisibleTo(w));
    const double before = row.stored();
    const double lowest = Lv().Lv_MinTillatenTemp.at(1, 1);
    const std::size_t prompts = boxes.Prompts().size();
    Type(box, QString::fromUtf8(row.below));
    row.ok(w)->click();
    ASSERT_FALSE(Gone(w));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(row.stored(), before);
    EXPECT_EQ(Lv().Lv_MinTillatenTemp.at(1, 1), lowest);
    ASSERT_EQ(boxes.Prompts().size(), prompts + 1);
    ExpectRefusal(boxes.Prompts().back(), row.field, false, w.data());
    EXPECT_EQ(w->focusWidget(), box);
  }
}

// One box of a window that calculates as the user types and stores nothing: how it opens, the
// box, the figure the box gives (none: the window draws), and the value a window keeps for the
// next opening (none: it keeps nothing).
struct CalculatorBox {
  const char* name;
  RangedField field;
  QWidget* (*open)();
  QLineEdit* (*box)(QWidget*);
  std::function<std::string(QWidget*)> figure;
  double (*kept)();
  const char* below;
};

QLabel* IndexedCaption(QWidget* w, const char* name, int index) {
  for (QLabel* l : w->findChildren<QLabel*>(name))
    if (l->property("Index").toInt() == index) return l;
  return nullptr;
}

std::vector<CalculatorBox> Calculators() {
  const auto text = [](QWidget* w) { return w == nullptr ? std::string("?") : static_cast<QLabel*>(w)->text().toStdString(); };
  return {
      {"transmission sheet's indoor temperature", RangedField::IndoorTemperature, [] { return static_cast<QWidget*>(TransForm::ShowModeless()); },
       [](QWidget* w) { return As<TransForm>(w)->Temp; }, [text](QWidget* w) { return text(As<TransForm>(w)->Trans_s[0]); }, nullptr, "-61"},
      {"transmission sheet's conductance", RangedField::Conductance, [] { return static_cast<QWidget*>(TransForm::ShowModeless()); },
       [](QWidget* w) { return As<TransForm>(w)->UA[0]; }, [text](QWidget* w) { return text(As<TransForm>(w)->Trans_s[0]); }, nullptr, "-1"},
      {"facade temperature's wind", RangedField::WindSpeed, [] { return static_cast<QWidget*>(CalcSheildTemp::ShowModeless()); },
       [](QWidget* w) { return As<CalcSheildTemp>(w)->OutDoorTemp[3]; },
       [](QWidget* w) { return As<CalcSheildTemp>(w)->ResText[0]->text().toStdString(); }, nullptr, "-1"},
      {"wind pressure's height", RangedField::WindReferenceHeight, [] { return static_cast<QWidget*>(WindPressure::ShowModeless()); },
       [](QWidget* w) { return As<WindPressure>(w)->Indata[25]; },
       [](QWidget* w) { return As<WindPressure>(w)->Indata[17]->text().toStdString(); }, nullptr, "0"},
      {"wind pressure's area share", RangedField::AreaShare, [] { return static_cast<QWidget*>(WindPressure::ShowModeless()); },
       [](QWidget* w) { return As<WindPressure>(w)->Indata[2]; },
       [](QWidget* w) { return As<WindPressure>(w)->Indata[24]->text().toStdString(); }, nullptr, "-1"},
      {"operative temperature's place", RangedField::RoomPosition, [] { return static_cast<QWidget*>(OperativTemperatur::ShowModeless()); },
       [](QWidget* w) { return As<OperativTemperatur>(w)->Text2[0]; }, nullptr, [] { return OperativTempSettings().x; }, "-1"},
      {"angle help's distance", RangedField::ObstructionDistance,
       [] {
         HorizontalShadingW1::Show(1, false);
         HorizontalShadingW1* w = HorizontalShadingW1::Loaded();
         if (w != nullptr) w->Command1->click();
         return static_cast<QWidget*>(w);
       },
       [](QWidget* w) { return w->findChild<QLineEdit*>("Distance"); },
       [text](QWidget* w) { return text(IndexedCaption(w, "AngleText", 0)); }, nullptr, "-1"},
  };
}

class RangedCalculatorBoxes : public RangedBoxes {};

// Typing shows no figure on a text that is no number in its range, leaving the box names it and
// selects it again, and the project is not touched; a number in range in either decimal sign
// gives its figure without a word.
TEST_P(RangedCalculatorBoxes, ACalculatorShowsNoFigureOnWhatIsNoNumberInRangeAndNamesTheBoxWhenLeft) {
  const bool swedish = std::string(GetParam().file) == "svenska";
  const ScopedLocaleSigns signs(swedish ? swedishLocaleSigns() : defaultLocaleSigns());
  for (const CalculatorBox& row : Calculators()) {
    for (const test::MistypedNumber& t : test::kMistypedNumbers) {
      const std::string text = t.text == nullptr ? row.below : t.text;
      SCOPED_TRACE(std::string(row.name) + ", " + t.what + " '" + text + "'");
      CloseAll();
      LoadLanguage(GetParam().file);
      popt().SDECIMAL = GetParam().decimal;
      OpenOffice();
      Pv().Pv_ChangeTime = 0;
      appState().Pl_InputChanged = false;
      QPointer<QWidget> w = Settled(row.open());
      ASSERT_FALSE(w.isNull());
      QLineEdit* box = row.box(w);
      ASSERT_NE(box, nullptr);
      const double kept = row.kept ? row.kept() : 0.0;
      const std::size_t prompts = boxes.Prompts().size();

      // Pasted whole: typed key by key, "1e30" passes 1 000 on its way, and that is kept.
      box->setFocus();
      box->setText(QString::fromStdString(text));
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(box, &enter);

      EXPECT_EQ(Pv().Pv_ChangeTime, 0);
      EXPECT_FALSE(appState().Pl_InputChanged);
      EXPECT_EQ(runs, 0);
      if (t.stored) {
        if (row.figure) {
          EXPECT_NE(row.figure(w), "-");
          EXPECT_NE(row.figure(w), "");
        }
        if (row.kept) {
          EXPECT_DOUBLE_EQ(row.kept(), 1.5);
        }
        EXPECT_EQ(boxes.Prompts().size(), prompts);
        continue;
      }
      if (row.figure) {
        EXPECT_EQ(row.figure(w), "-");
      }
      if (row.kept) {
        EXPECT_EQ(row.kept(), kept);
      }
      EXPECT_EQ(box->text().toStdString(), text);
      EXPECT_EQ(w->focusWidget(), box);
      ASSERT_EQ(boxes.Prompts().size(), prompts + 1);
      // Named by the caption beside the box.
      ExpectRefusal(boxes.Prompts().back(), row.field, true);
      EXPECT_EQ(boxes.Records().back().title, w->windowTitle().toStdString());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, RangedCalculatorBoxes,
                         ::testing::Values(BoxLanguage{"svenska", ","}, BoxLanguage{"english", "."}),
                         [](const auto& info) { return std::string(info.param.file); });

// The helper on a window of its own: a box on a tab behind is brought forward and selected, a
// disabled box is the program's and passes, a shown box is named before a hidden one holding its
// copy, and a passing text takes the system's form only where the OK's reader needs it.
class RangedBoxHelper : public test::StateTest {
 protected:
  void SetUp() override {
    test::StateTest::SetUp();
    ASSERT_EQ(test::LoadSourceTreeLanguage("svenska"), 2);
    popt().SDECIMAL = ",";
    auto* layout = new QVBoxLayout(&window_);
    layout->addWidget(tabs_);
    for (QWidget* page : {first_, second_}) {
      new QVBoxLayout(page);
      tabs_->addTab(page, "page");
    }
    first_->layout()->addWidget(front_);
    second_->layout()->addWidget(behind_);
    layout->addWidget(hidden_);
    hidden_->hide();
    window_.setWindowTitle("Fönster");
    window_.show();
  }

  ScopedLocaleSigns signs_{swedishLocaleSigns()};
  ScriptedMessageBoxes boxes_;
  QDialog window_;
  QTabWidget* tabs_ = new QTabWidget(&window_);
  QWidget* first_ = new QWidget;
  QWidget* second_ = new QWidget;
  QLineEdit* front_ = new QLineEdit("0,3", first_);
  QLineEdit* behind_ = new QLineEdit("0,4", second_);
  QLineEdit* hidden_ = new QLineEdit("0,5", &window_);
};

TEST_F(RangedBoxHelper, ABoxOnATabBehindIsBroughtForwardAndSelected) {
  behind_->setText("abc");
  ASSERT_EQ(tabs_->currentWidget(), first_);
  EXPECT_FALSE(BoxesInRange(&window_, {{front_, RangedField::WallUValue}, {behind_, RangedField::WallUValue}}));
  EXPECT_EQ(tabs_->currentWidget(), second_);
  EXPECT_EQ(window_.focusWidget(), behind_);
  EXPECT_EQ(behind_->selectedText(), "abc");
  ASSERT_EQ(boxes_.Records().size(), 1u);
  EXPECT_EQ(boxes_.Records().back().title, "Fönster");
  // The boxes keep what was typed, the passing one too.
  EXPECT_EQ(front_->text(), "0,3");
}

TEST_F(RangedBoxHelper, ADisabledBoxPassesAndAShownBoxIsNamedBeforeAHiddenOne) {
  front_->setText("x");
  front_->setEnabled(false);
  EXPECT_TRUE(BoxesInRange(&window_, {{front_, RangedField::WallUValue}}));
  EXPECT_TRUE(boxes_.Records().empty());
  hidden_->setText("-1");
  behind_->setText("-2");
  EXPECT_FALSE(BoxesInRange(&window_, {{hidden_, RangedField::WallUValue}, {behind_, RangedField::WallUValue}}));
  ASSERT_EQ(boxes_.Records().size(), 1u);
  EXPECT_NE(boxes_.Records().back().prompt.find("-2 ligger utanför"), std::string::npos) << boxes_.Records().back().prompt;
  EXPECT_EQ(window_.focusWidget(), behind_);
}

TEST_F(RangedBoxHelper, APassingTextTakesTheSystemsFormOnlyWhereTheReaderNeedsIt) {
  front_->setText("1.5");
  behind_->setText("1 000");
  EXPECT_TRUE(BoxesInRange(&window_, {{front_, RangedField::WallArea}, {behind_, RangedField::WallArea}}));
  EXPECT_EQ(front_->text(), "1,5");
  EXPECT_EQ(behind_->text(), "1000");
  front_->setText("2.5");
  EXPECT_TRUE(BoxesInRange(&window_, {{front_, RangedField::WallArea}}, {}, PassedText::AsTyped));
  EXPECT_EQ(front_->text(), "2.5");
  EXPECT_TRUE(boxes_.Records().empty());
}

// The hot-water dialog, modal and opened as its menu item opens it on the dwelling.
struct HotWaterBox {
  const char* name;
  RangedField field;
  QLineEdit* (*box)(HotWater*);
  double (*stored)();
  const char* below;
};

class RangedHotWaterBoxes : public test::EnvelopeWindowTest, public ::testing::WithParamInterface<BoxLanguage> {
 protected:
  void SetUp() override {
    EnvelopeWindowTest::SetUp();
    test::StartProgramInShippedFolder(folder_.path());
    runDriverHook() = [](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      hotWater().Menu = 0;  // as every run does
    };
  }
  void TearDown() override {
    runDriverHook() = nullptr;
    EnvelopeWindowTest::TearDown();
  }

  test::ScratchFolder folder_;
  ScriptedMessageBoxes boxes;
};

TEST_P(RangedHotWaterBoxes, TheHotWaterDialogRefusesWhatIsNoNumberInRangeAndStoresWhatIs) {
  const bool swedish = std::string(GetParam().file) == "svenska";
  const ScopedLocaleSigns signs(swedish ? swedishLocaleSigns() : defaultLocaleSigns());
  const HotWaterBox rows[] = {
      {"heat to the building", RangedField::HotWaterHeatToBuilding, [](HotWater* w) { return w->HeatBalance; },
       [] { return double{hotWater().HeatBalance}; }, "-1"},
      {"tap water temperature", RangedField::HotWaterTemperature, [](HotWater* w) { return w->TempVarmvatten; },
       [] { return double{QVV().TempVarmvatten}; }, "-1"},
  };
  for (const HotWaterBox& row : rows) {
    for (const test::MistypedNumber& t : test::kMistypedNumbers) {
      const std::string text = t.text == nullptr ? row.below : t.text;
      SCOPED_TRACE(std::string(row.name) + ", " + t.what + " '" + text + "'");
      LoadLanguage(GetParam().file);
      popt().SDECIMAL = GetParam().decimal;
      ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), "Hyresfast.QN7"));
      hotWater().Menu = 0;
      // The 1,5 °C stored is a hot water above the cold water only with a colder cold water.
      if (row.field == RangedField::HotWaterTemperature) QVV().TempKallvatten = 1;
      const double before = row.stored();
      std::size_t prompts = 0;
      Grunden main;
      bool acted = false;
      test::ModalDriver<HotWater> driver([&](HotWater* w) {
        acted = true;
        prompts = boxes.Prompts().size();  // the load's own notes before
        QLineEdit* box = row.box(w);
        if (w->Detalj->isAncestorOf(box)) w->Command1->click();
        Type(box, QString::fromStdString(text));
        if (w->Detalj->isAncestorOf(box)) {
          // The panel's OK refuses what the window's would, and the panel stays open on it.
          w->ok_p->click();
          if (!t.stored) {
            EXPECT_TRUE(w->Detalj->isVisible());
            EXPECT_EQ(w->focusWidget(), box);
            EXPECT_EQ(row.stored(), before);
            w->Cancel->click();
            return;
          }
        }
        w->ok[0]->click();
        if (t.stored) return;
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->focusWidget(), box);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(row.stored(), before);
        w->Cancel->click();
      });
      HotWater::ShowModal();
      ASSERT_TRUE(acted);
      ASSERT_FALSE(driver.TimedOut());
      if (t.stored) {
        EXPECT_FLOAT_EQ(static_cast<float>(row.stored()), 1.5f);
        continue;
      }
      EXPECT_EQ(row.stored(), before);
      ASSERT_EQ(boxes.Prompts().size(), prompts + 1);
      ExpectRefusal(boxes.Prompts().back(), row.field);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, RangedHotWaterBoxes,
                         ::testing::Values(BoxLanguage{"svenska", ","}, BoxLanguage{"english", "."}),
                         [](const auto& info) { return std::string(info.param.file); });

INSTANTIATE_TEST_SUITE_P(Languages, RangedBoxes,
                         ::testing::Values(BoxLanguage{"svenska", ","}, BoxLanguage{"english", "."}),
                         [](const auto& info) { return std::string(info.param.file); });

}  // namespace
}  // namespace qn7::gui
