/*
 * Checks a list of circulation pipes and the single pipe behind it against an in-memory form.
 * Inputs travel as text through numbered boxes and lists, and results come back as label captions,
 * so number parsing and formatting are tested along with the physics. Tests of one pipe fill the
 * form, change it and fetch it back; tests of the list set fields directly, run the calculation on
 * the form and read the labels. Expected losses are worked out independently from the layer
 * formula.
 */
#include "model/hvac/vvc_pipes_class.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/convert.h"
#include "runtime/locale_signs.h"
#include "runtime/runtime_error.h"
#include "hvac_test_support.h"
#include "model/hvac/vvc_pipe_class.h"
#include "platform/form_access.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

constexpr double kPi = 3.14159265358979;

// The circulation page of the input-help dialog; choosing a material in a list sets the pipe's
// conductivity, as the dialog does.
class CirculationPipes : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i <= 9; ++i) form_.Add("VVC_Text", "TextBox", i);
    form_.Add("VVC_Combo", "ComboBox", 0);
    form_.Add("VVC_Combo", "ComboBox", 1);
    for (int i : {11, 13, 14, 15}) form_.Add("VVC_Label", "Label", i);
    form_.SetEventHandler([this](const std::string& name, int index, const std::string& event) {
      // Clicks are ignored while no pipe is attached, so a test that leaves pipe_ null sees only
      // what FillForm itself wrote.
      if (name == "VVC_Combo" && event == "Click" && pipe_) {
        const Single lambda = pipe_->SetIndex(static_cast<Integer>(index), form_.ListIndex(ControlId("VVC_Combo", index)));
        // List 0 (pipe wall) belongs to box 8 and list 1 (insulation) to box 6; swapping them
        // would put a conductivity on the wrong layer.
        form_.SetText(ControlId("VVC_Text", index == 0 ? 8 : 6), CStr(lambda));
      }
    });
  }

  void Water(const char* flow, const char* hot, const char* cold) {
    form_.SetText(ControlId("VVC_Text", 3), flow);
    form_.SetText(ControlId("VVC_Text", 4), hot);
    form_.SetText(ControlId("VVC_Text", 9), cold);
  }
  std::string Label(int i) const { return form_.Caption(ControlId("VVC_Label", i)); }
  std::string Text(int i) const { return form_.Text(ControlId("VVC_Text", i)); }

  MapFormAccess form_{"Indatahjalp"};
  // Not owned: it points at a local of the test body, which must live as long as clicks can
  // arrive.
  VVC_PIPE_Class* pipe_ = nullptr;
};

TEST_F(CirculationPipes, ANewPipeOnThePage) {
  VVC_PIPE_Class pipe;
  pipe.FillForm(form_);
  EXPECT_EQ(Text(7), "Rör typ xxx");
  EXPECT_EQ(Text(0), "25");
  EXPECT_EQ(Text(1), "1");
  EXPECT_EQ(Text(2), "50");
  EXPECT_EQ(Text(5), "10");
  EXPECT_EQ(Text(6), "1");
  EXPECT_EQ(Text(8), "1");
  EXPECT_EQ(form_.ListCount(ControlId("VVC_Combo", 0)), 5);
  EXPECT_EQ(form_.ListIndex(ControlId("VVC_Combo", 0)), 0);
  EXPECT_EQ(form_.Text(ControlId("VVC_Combo", 0)), "Koppar");
  EXPECT_EQ(form_.ListIndex(ControlId("VVC_Combo", 1)), 0);
  EXPECT_EQ(form_.List(ControlId("VVC_Combo", 1), 3), "kondensisolering");
}

TEST_F(CirculationPipes, ChoosingAMaterialAndReadingThePipeBack) {
  VVC_PIPE_Class pipe;
  pipe_ = &pipe;
  pipe.FillForm(form_);
  // Selecting a row raises Click, so the new conductivity reaches the pipe through the handler
  // before FetchForm is called.
  form_.SetListIndex(ControlId("VVC_Combo", 1), 4);
  EXPECT_FLOAT_EQ(pipe.IsolationLambda, 0.5f);
  form_.SetListIndex(ControlId("VVC_Combo", 0), 1);
  EXPECT_FLOAT_EQ(pipe.lamda, 82.0f);
  form_.SetText(ControlId("VVC_Text", 0), "22,5");
  form_.SetText(ControlId("VVC_Text", 7), "Stam 1");
  pipe.FetchForm(form_);
  EXPECT_EQ(pipe.IsolationMaterial, "betong");
  EXPECT_EQ(pipe.Material, "Stål");
  EXPECT_FLOAT_EQ(pipe.Diameter, 22.5f);
  EXPECT_EQ(pipe.Name, "Stam 1");
  EXPECT_FLOAT_EQ(pipe.IsolationLambda, 0.5f);
  // The row is looked up from the material's name, and an unknown name or list number also gives
  // 0, so 0 alone does not prove that the first row was chosen.
  EXPECT_EQ(pipe.setlista(1), 4);
  EXPECT_EQ(pipe.setlista(0), 1);
  EXPECT_EQ(pipe.setlista(2), 0);

  EXPECT_FLOAT_EQ(pipe.SetIndex(1, 5), 0.0f);
  EXPECT_EQ(VVC_PIPE_Class::IsolerMaterial(5), "Ej satt");
  EXPECT_EQ(VVC_PIPE_Class::PipeMaterial(-1), "Ej satt");
  EXPECT_FLOAT_EQ(pipe.SetIndex(2, 0), 0.0f);  // no such list: nothing changes
  EXPECT_FLOAT_EQ(pipe.lamda, 82.0f);
  pipe.Material = "Trä";
  EXPECT_EQ(pipe.setlista(0), 0);  // not a pipe material
}

TEST_F(CirculationPipes, HeatingPowerAndNoPipes) {
  VVC_PIPES_Class pipes;
  Water("1", "60", "5");
  pipes.Calc(form_);
  // (60 − 5) × 4190 × 1 / 60 = 3840.83 W.
  EXPECT_EQ(Label(11), "Värmeeffekt för uppvärmning av vatten = 3840.8W");
  EXPECT_EQ(Label(13), "");
  EXPECT_EQ(Label(14), "");
  EXPECT_EQ(Label(15), "");

  ScopedLocaleSigns swedish(swedishLocaleSigns());
  // Stale text is planted to show that a calculation without pipes blanks the label rather than
  // leaving it alone.
  form_.SetCaption(ControlId("VVC_Label", 13), "old");
  pipes.Calc(form_);
  EXPECT_EQ(Label(11), "Värmeeffekt för uppvärmning av vatten = 3840,8W");
  EXPECT_EQ(Label(13), "");
}

// Each pipe is a wall and an insulation in series, λ·π·dm·L·ΔT/s each (ΔT = 60 − 20 K).
TEST_F(CirculationPipes, PipeLossesAddUpPipeByPipe) {
  VVC_PIPES_Class pipes;
  pipes.Add();
  pipes.Add();
  // PIPE counts from 1 and gives access to the stored pipe itself, so later edits through a and b
  // take effect at the next Calc.
  VVC_PIPE_Class& a = *pipes.PIPE(1);
  a.Diameter = 22;
  a.Thickness = 1;
  a.Length = 30;
  a.lamda = 400;
  a.IsolationThickness = 20;
  a.IsolationLambda = 0.034f;
  VVC_PIPE_Class& b = *pipes.PIPE(2);
  b.Diameter = 35;
  b.Thickness = 2;
  b.Length = 10;
  b.lamda = 82;
  b.IsolationThickness = 30;
  b.IsolationLambda = 0.055f;

  const auto layer = [](double lambda, double dm, double length, double s) { return lambda * kPi * dm * length * 40 / s; };
  // Layers in series add their resistances, so the weaker conductor governs: pipe a's wall alone
  // would pass about 31.7 MW, its insulation 269.2 W, and together they pass 269.2 W.
  const auto series = [](double w, double i) { return 1 / (1 / w + 1 / i); };
  // Diameters are means in metres: the wall takes 22 - 1 = 21 mm, the insulation around it 22 + 20
  // = 42 mm. Pipe b gives 33 and 65 mm in the same way.
  const double qa = series(layer(400, 0.021, 30, 0.001), layer(0.034f, 0.042, 30, 0.02));
  const double qb = series(layer(82, 0.033, 10, 0.002), layer(0.055f, 0.065, 10, 0.03));
  EXPECT_NEAR(a.Calc(1, 40), layer(400, 0.021, 30, 0.001), 1);
  EXPECT_NEAR(a.Calc(2, 40), layer(0.034f, 0.042, 30, 0.02), 1e-3);
  EXPECT_NEAR(qa + qb, 418.9, 0.05);

  Water("1", "60", "5");
  pipes.Calc(form_);
  EXPECT_EQ(Label(13), "Värme genom isolering = 418.9W");
  EXPECT_EQ(Label(14), "Total Värme = 4259.7W");
  // The share is of the total, not of the water heating: 418.9 / (3840.8 + 418.9) = 9.8 %.
  EXPECT_EQ(Label(15), "Förlust till byggnad = 9.8%");

  // A pipe without insulation loses through its wall alone.
  b.IsolationThickness = 0;
  pipes.Calc(form_);
  // qa + 82·π·0.033·10·40/0.002 = 269.2 + 1700229.9 W
  EXPECT_EQ(Label(13), "Värme genom isolering = 1700499.0W");
}

TEST_F(CirculationPipes, NoHeatAtAllIsADivisionByZero) {
  VVC_PIPES_Class pipes;
  pipes.Add();
  Water("1", "20", "20");
  // Water at 20 in and out needs no heating, and pipes at 20 lose nothing to the 20-degree
  // surroundings, so the loss share divides by a total of 0. Labels 13 and 14 are written before
  // that division and are therefore filled despite the error.
  EXPECT_EQ(ErrorNumberOf([&] { pipes.Calc(form_); }), 11);
  EXPECT_EQ(Label(13), "Värme genom isolering = 0.0W");
  EXPECT_EQ(Label(14), "Total Värme = 0.0W");
}

TEST_F(CirculationPipes, RemoveAndAdd) {
  VVC_PIPES_Class pipes;
  for (int i = 1; i <= 3; ++i) {
    pipes.Add();
    pipes.PIPE(i)->Name = "p" + std::to_string(i);
  }
  // Index 0 yields null without an error, while an index past the end raises error 9; callers must
  // handle both.
  EXPECT_EQ(pipes.PIPE(0), nullptr);
  EXPECT_EQ(ErrorNumberOf([&] { pipes.PIPE(4); }), 9);

  pipes.Selected = 1;
  pipes.Remove();
  // Stops the test here on a wrong count, since the next lines dereference both remaining pipes.
  ASSERT_EQ(pipes.Antal, 2);
  EXPECT_EQ(pipes.PIPE(1)->Name, "p2");
  EXPECT_EQ(pipes.PIPE(2)->Name, "p3");
  pipes.Selected = 3;  // beyond the list: nothing
  pipes.Remove();
  EXPECT_EQ(pipes.Antal, 2);
  pipes.Selected = 0;  // nothing chosen: nothing
  pipes.Remove();
  EXPECT_EQ(pipes.Antal, 2);
  EXPECT_EQ(pipes.PIPE(0), nullptr);
  pipes.Selected = 2;
  pipes.Remove();
  EXPECT_EQ(pipes.Antal, 1);
  EXPECT_EQ(pipes.PIPE(1)->Name, "p2");
  // A pipe added after a removal comes at the end with its defaults.
  pipes.Add();
  EXPECT_EQ(pipes.Antal, 2);
  EXPECT_EQ(pipes.PIPE(2)->Name, "Rör typ xxx");
}

}  // namespace
}  // namespace qn7
