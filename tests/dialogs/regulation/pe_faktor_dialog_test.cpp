// The window of primary-energy factors: which version object it asks, what it shows ticked and
// unticked, when typing ticks the box, and what Ok stores and marks.
#include "dialogs/regulation/pe_faktor_dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/app_state.h"
#include "runtime/locale_signs.h"
#include "model/input/pv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/regulation/pe_faktorer_class.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "support/error_number.h"
#include "support/sample_regulation_version.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ScopedSampleRegulationVersions;

class PeFaktorDialogTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    form.Add("STD_Check", "CheckBox");
    for (int i = 0; i <= 1; ++i) form.Add("Head", "Label", i);
    for (int n = 0; n <= 22; ++n) form.Add("Name_Label", "Label", n);
    for (int n = 1; n <= 22; ++n) {
      form.Add("PE_Vikt_TB", "TextBox", n);
      form.Add("PE_Tal_TB", "TextBox", n);
    }
    appState().Pl_InputChanged = false;
  }
  PE_Faktor_Dialog& Load(Integer version) {
    dialog = std::make_unique<PE_Faktor_Dialog>();
    dialog->BBRVERSION = version;
    dialog->Form_Load(form);
    return *dialog;
  }
  std::string Tal(int n) const { return form.Text(ControlId("PE_Tal_TB", n)); }
  std::string Vikt(int n) const { return form.Text(ControlId("PE_Vikt_TB", n)); }
  // The user types into a box: it gets the focus, its text changes.
  void Type(PE_Faktor_Dialog::Column column, int row, const std::string& text) {
    dialog->Box_GotFocus(column, row);
    form.SetText(ControlId(column == PE_Faktor_Dialog::Column::Tal ? "PE_Tal_TB" : "PE_Vikt_TB", row), text);
    dialog->Box_Change(form, column, row);
    dialog->Box_LostFocus();
  }
  double Ticked() const { return form.Value("STD_Check"); }
  double Stamp() const { return Pv().Pv_ChangeTime; }

  ScopedSampleRegulationVersions versions;
  ScopedLocaleSigns signs{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes;
  MapFormAccess form{kPeFaktorFormName};
  std::unique_ptr<PE_Faktor_Dialog> dialog;
};

using Column = PE_Faktor_Dialog::Column;

TEST_F(PeFaktorDialogTest, TheVersionObjectIsTheOneTheCheckWouldChoose) {
  struct Case {
    Integer opened, classVersion;
    bool weights;
  };
  for (const Case& c : {Case{16, 16, false}, Case{17, 16, false}, Case{18, 16, false}, Case{20, 19, false},
                        Case{21, 19, false}, Case{23, 22, false}, Case{24, 22, false}, Case{25, 25, false},
                        Case{28, 28, false}, Case{29, 29, true}, Case{30, 30, true}, Case{31, 31, true},
                        Case{33, 31, true}, Case{34, 28, false}}) {
    ScopedSampleRegulationVersions::Created().clear();
    Load(c.opened);
    ASSERT_EQ(ScopedSampleRegulationVersions::Created(), std::vector<Integer>{c.classVersion}) << c.opened;
    EXPECT_EQ(form.Caption("STD_Check"), "Använd Boverkets faktorer för BBR " + std::to_string(c.classVersion))
        << c.opened;
    EXPECT_EQ(form.Visible(ControlId("Head", 0)), c.weights) << c.opened;
    EXPECT_EQ(form.Visible(ControlId("PE_Vikt_TB", 22)), c.weights) << c.opened;
    EXPECT_TRUE(form.Visible(ControlId("PE_Tal_TB", 22))) << c.opened;
  }
  // Nothing linked: no object, and the window says so.
  regulationVersionLinks().Create = nullptr;
  EXPECT_EQ(test::ErrorNumberOf([&] { Load(29); }), 91);
}

TEST_F(PeFaktorDialogTest, TickedShowsTheStandardValuesAndUntickedTheOwnOnes) {
  PE_Faktorer_Class& own = PrimaryEnergyFactors();
  own.TAL(3) = 2.5f;
  own.Vikt(3) = 0.75f;
  Load(28);
  EXPECT_EQ(Ticked(), 1);
  EXPECT_EQ(Tal(1), "1.6");
  EXPECT_EQ(Tal(2), "1");
  EXPECT_EQ(Tal(22), "1");
  EXPECT_EQ(Vikt(3), "0");
  form.SetValue("STD_Check", 0);
  dialog->STD_Check_Click(form);
  EXPECT_EQ(Tal(3), "2.5");
  EXPECT_EQ(Vikt(3), "0");  // no weights before 29

  Load(29);
  EXPECT_EQ(Tal(2), "1.5");  // 1 + 2/4
  EXPECT_EQ(Vikt(3), "1.5");
  form.SetValue("STD_Check", 0);
  dialog->STD_Check_Click(form);
  EXPECT_EQ(Tal(3), "2.5");
  EXPECT_EQ(Vikt(3), "0.75");
  EXPECT_EQ(Vikt(4), "0");  // Vikt starts at 0

  // Before 25 every carrier's standard is the neutral 1.0.
  Load(22);
  EXPECT_EQ(Tal(1), "1");
  EXPECT_EQ(Tal(22), "1");

  // The system's decimal sign.
  ScopedLocaleSigns swedish(swedishLocaleSigns());
  Load(28);
  EXPECT_EQ(Tal(1), "1,6");
}

TEST_F(PeFaktorDialogTest, TypingTicksTheBoxOnlyWhenEveryRowIsStandard) {
  Load(29);
  ASSERT_EQ(Ticked(), 1);
  Type(Column::Tal, 5, "2,5");  // standard 2.25
  EXPECT_EQ(Ticked(), 0);
  Type(Column::Tal, 7, "3");  // another row, off standard too
  EXPECT_EQ(Ticked(), 0);
  // Row 7 back to standard while row 5 still differs: stays unticked.
  Type(Column::Tal, 7, "2.75");
  EXPECT_EQ(Ticked(), 0);
  Type(Column::Tal, 5, "2.25");
  EXPECT_EQ(Ticked(), 1);
  // The weighting column counts too, from 29 on.
  Type(Column::Vikt, 22, "10");
  EXPECT_EQ(Ticked(), 0);
  Type(Column::Vikt, 22, "11,0");
  EXPECT_EQ(Ticked(), 1);

  // A change of a box without the focus (the window's own writing) is no typing.
  form.SetText(ControlId("PE_Tal_TB", 1), "9");
  dialog->Box_Change(form, Column::Tal, 1);
  EXPECT_EQ(Ticked(), 1);
  dialog->Box_GotFocus(Column::Tal, 2);
  dialog->Box_Change(form, Column::Tal, 1);
  EXPECT_EQ(Ticked(), 1);
}

TEST_F(PeFaktorDialogTest, OkWithOwnValuesStoresTheTypedFactorsAndWeightsAndMarksTheProject) {
  PrimaryEnergyFactors().TAL(23) = 4.0f;
  const double before = Stamp();
  Load(29);
  form.SetValue("STD_Check", 0);
  dialog->STD_Check_Click(form);
  Type(Column::Tal, 1, "1,8");
  Type(Column::Tal, 2, "0.7");
  Type(Column::Vikt, 2, "0,9");
  Type(Column::Tal, 22, "");
  EXPECT_TRUE(dialog->ok_Click(form));
  const PE_Faktorer_Class& f = PrimaryEnergyFactors();
  EXPECT_EQ(f.UseStandard, 0);
  EXPECT_EQ(f.UseStandard_P, 0);
  EXPECT_EQ(f.UseStandard_V, 0);
  EXPECT_EQ(f.TAL(1), 1.8f);
  EXPECT_EQ(f.TAL(2), 0.7f);
  EXPECT_EQ(f.Vikt(2), 0.9f);
  EXPECT_EQ(f.TAL(22), 0.0f);  // an empty box reads 0
  EXPECT_EQ(f.TAL(3), 1.0f);
  EXPECT_EQ(f.TAL(23), 4.0f);  // no row: kept
  EXPECT_NE(Stamp(), before);

  // The same again changes nothing and leaves the stamp.
  const double stamped = Stamp();
  Load(29);
  EXPECT_EQ(Ticked(), 0);
  EXPECT_EQ(Vikt(2), "0.9");
  EXPECT_FALSE(dialog->ok_Click(form));
  EXPECT_EQ(Stamp(), stamped);
}

TEST_F(PeFaktorDialogTest, OkTickedStoresTheVersionsStandardValues) {
  PE_Faktorer_Class& f = PrimaryEnergyFactors();
  f.UseStandard = 0;
  f.UseStandard_P = 0;
  f.UseStandard_V = 0;
  f.TAL(4) = 3.0f;
  f.Vikt(4) = 0.1f;
  Load(30);
  form.SetValue("STD_Check", 1);
  dialog->STD_Check_Click(form);
  EXPECT_TRUE(dialog->ok_Click(form));
  EXPECT_EQ(f.UseStandard, 1);
  EXPECT_EQ(f.UseStandard_P, 1);
  EXPECT_EQ(f.UseStandard_V, 1);
  EXPECT_EQ(f.TAL(4), 2.0f);
  EXPECT_EQ(f.Vikt(4), 2.0f);

  // Versions before 25 have no factors per carrier: ticked keeps the own ones.
  f.UseStandard = 0;
  f.TAL(1) = 1.8f;
  Load(19);
  form.SetValue("STD_Check", 1);
  dialog->STD_Check_Click(form);
  EXPECT_TRUE(dialog->ok_Click(form));
  EXPECT_EQ(f.UseStandard, 1);
  EXPECT_EQ(f.TAL(1), 1.8f);
}

// Own factors chosen before any weight was given would weigh every carrier by 0: the window
// starts them from the standard weights (here n/2), of the version shown or, where that one
// weighs nothing, of the first that does; weights already given stay as they are.
TEST_F(PeFaktorDialogTest, OwnFactorsChosenWithoutWeightsStartFromTheStandardWeights) {
  const PE_Faktorer_Class& f = PrimaryEnergyFactors();
  ASSERT_EQ(f.Vikt(1), 0.0f);
  Load(29);
  EXPECT_EQ(Vikt(4), "2");  // ticked: the standard
  form.SetValue("STD_Check", 0);
  dialog->STD_Check_Click(form);
  EXPECT_EQ(Vikt(1), "0.5");
  EXPECT_EQ(Vikt(5), "2.5");
  EXPECT_EQ(Vikt(22), "11");
  Type(Column::Vikt, 2, "0,9");
  EXPECT_TRUE(dialog->ok_Click(form));
  EXPECT_EQ(f.UseStandard, 0);
  EXPECT_EQ(f.Vikt(1), 0.5f);
  EXPECT_EQ(f.Vikt(2), 0.9f);
  EXPECT_EQ(f.Vikt(22), 11.0f);

  // Given weights are kept, also where one of them is 0.
  PrimaryEnergyFactors() = PE_Faktorer_Class();
  PrimaryEnergyFactors().Vikt(3) = 0.75f;
  Load(29);
  form.SetValue("STD_Check", 0);
  dialog->STD_Check_Click(form);
  EXPECT_EQ(Vikt(3), "0.75");
  EXPECT_EQ(Vikt(4), "0");
  EXPECT_TRUE(dialog->ok_Click(form));
  EXPECT_EQ(f.Vikt(3), 0.75f);
  EXPECT_EQ(f.Vikt(4), 0.0f);

  // A window of 28 shows no weights; own factors chosen there by the box or by typing still
  // get those of version 29, so that a later change of version weighs the heating.
  for (bool byTyping : {false, true}) {
    SCOPED_TRACE(byTyping);
    PrimaryEnergyFactors() = PE_Faktorer_Class();
    Load(28);
    if (byTyping) {
      Type(Column::Tal, 2, "0,8");
      ASSERT_EQ(Ticked(), 0);
    } else {
      form.SetValue("STD_Check", 0);
      dialog->STD_Check_Click(form);
    }
    EXPECT_TRUE(dialog->ok_Click(form));
    EXPECT_EQ(f.UseStandard, 0);
    EXPECT_EQ(f.Vikt(1), 0.5f);
    EXPECT_EQ(f.Vikt(4), 2.0f);
    EXPECT_EQ(f.Vikt(22), 11.0f);
  }

  // Ticked, nothing is filled in: the standard is used and the weights wait until own factors
  // are chosen.
  PrimaryEnergyFactors() = PE_Faktorer_Class();
  Load(28);
  EXPECT_FALSE(dialog->ok_Click(form));
  EXPECT_EQ(f.Vikt(4), 0.0f);
}

TEST_F(PeFaktorDialogTest, WithoutOkTheProjectsFactorsStayAsTheyWere) {
  PrimaryEnergyFactors().TAL(1) = 2.0f;
  const double before = Stamp();
  Load(29);
  form.SetValue("STD_Check", 0);
  dialog->STD_Check_Click(form);
  Type(Column::Tal, 1, "3");
  dialog.reset();  // Cancel
  EXPECT_EQ(PrimaryEnergyFactors().TAL(1), 2.0f);
  EXPECT_EQ(PrimaryEnergyFactors().UseStandard, 1);
  EXPECT_EQ(Stamp(), before);
}

}  // namespace
}  // namespace qn7
