/*
 * Moves a facade's values between the program-wide envelope arrays and the simple-wall dialog,
 * with the object from Wall_Simple() as the halfway store. SetFromOldData fills that object and
 * SetDataToForm shows it; on the way back GetDataFromForm_Simple reads the controls into it and
 * PutThisToOldData writes it to the arrays. Neither dialog step touches the arrays, so an edit
 * reaches them only through PutThisToOldData. Links to the owning collection are weak, and CopyFor
 * redirects them when a collection is duplicated.
 */
#include "model/envelope/xx_wall_class.h"

#include <array>
#include <string>

#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "model/envelope/xx_walls_class.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "platform/form_access.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

constexpr int kOptionOn = -1;  // an option button's Value when it is on

// The facade-list numbering (1 S, 2 W, 3 E, 4 N) onto the directions of the envelope arrays
// (0 S, 1 E, 2 W, 3 N): the west and east facades trade places.
constexpr std::array<Long, 4> kDirectionOfFacade{0, 2, 1, 3};

// Only the upper end is tested: with three entries in the list, entry 3 leaves the selection as it
// is, while 2 is selected.
void SelectStoredEntry(FormAccess& form, const char* list, Integer entry) {
  if (entry < form.ListCount(list)) form.SetListIndex(list, entry);
}

Single NumberOf(const FormAccess& form, const char* box) { return CSng(NumValue(std::string_view(form.Text(box)))); }

}  // namespace

// Facade 2 (west) gives direction 2 and facade 3 (east) gives 1; south and north come out as n -
// 1. The check comes first because the table is indexed without one of its own.
Long SimpleWallDirection(Integer n) {
  if (n < 1 || n > 4) Raise(Err::SubscriptOutOfRange);
  return kDirectionOfFacade[static_cast<std::size_t>(n - 1)];
}

// Creates the values on the first call and returns the same object afterwards. CopyFor is const
// and therefore looks at the pointer itself instead of calling this.
XX_WallSimple_Class& XX_Wall_Class::Wall_Simple() {
  if (!wallSimple_) wallSimple_ = std::make_unique<XX_WallSimple_Class>();
  return *wallSimple_;
}

void XX_Wall_Class::SetFromOldData(XX_Walls_Class& mother, Integer n) {
  XX_WallSimple_Class& w = Wall_Simple();
  // weak_from_this gives an empty link, not an exception, when no shared_ptr owns the collection.
  Mother = mother.weak_from_this();
  w.Mother = mother.weak_from_this();
  SimpleData = true;
  // The list choices start at 0, the facade's own values, because the arrays say nothing about
  // values borrowed from another facade.
  w.SameAs_A = 0;
  w.SameAs_F = 0;
  const Long d = SimpleWallDirection(n);
  const BvInput& bv = Bv();
  w.WallArea = bv.Bv_Wall.at(d, 0);
  // The heaviness is kept both as a class for the dialog and as the stored number. The dialog
  // changes only the class; PutThisToOldData brings the number into line again.
  w.WallHeavyIndex = mother.Get_IntertiaIndex(bv.Bv_Wall.at(d, 1));
  w.WallHeavy = bv.Bv_Wall.at(d, 1);
  w.WallUval = bv.Bv_Wall.at(d, 2);
  w.SameAs_W = 0;
  w.WindowArea = bv.Bv_Window.at(d, 0);
  w.WindowSolarfactor = bv.Bv_Window.at(d, 1);
  w.WindowUval = bv.Bv_Window.at(d, 2);
  w.WindowGlasArea = bv.Bv_Window.at(d, 3);
  // One curtain value serves the whole building, so every facade loaded gets the same one.
  w.WindowIndCur = Lv().Lv_InternalShade;
  w.WindowShade = static_cast<Single>(Bl().Bl_Avskuggning.at(d));
  // The reflection choice is not among the values transferred here: it restarts at option 0, and
  // PutThisToOldData does not write it back.
  w.WindowProp = 0.0f;
  w.SameAs_P = 0;
  w.PortArea = bv.Bv_PortArea.at(d);
  w.PortUVal = bv.Bv_PortUVal.at(d);
}

void XX_Wall_Class::PutThisToOldData(XX_Walls_Class& mother, Integer n) {
  XX_WallSimple_Class& w = Wall_Simple();
  Mother = mother.weak_from_this();
  w.Mother = mother.weak_from_this();
  SimpleData = true;
  const Long d = SimpleWallDirection(n);
  BvInput& bv = Bv();
  bv.Bv_Wall.at(d, 0) = w.WallArea;
  // The class chosen in the dialog decides the heaviness, with the previous number passed along.
  // The result is stored in the facade as well as in the array, so that the two agree afterwards.
  w.WallHeavy = mother.Get_IntertiaFromIndex(w.WallHeavyIndex, w.WallHeavy);
  bv.Bv_Wall.at(d, 1) = w.WallHeavy;
  bv.Bv_Wall.at(d, 2) = w.WallUval;
  bv.Bv_Window.at(d, 0) = w.WindowArea;
  bv.Bv_Window.at(d, 1) = w.WindowSolarfactor;
  bv.Bv_Window.at(d, 2) = w.WindowUval;
  bv.Bv_Window.at(d, 3) = w.WindowGlasArea;
  // Not indexed by direction: when several facades are written in turn, the curtain value of the
  // last one remains.
  Lv().Lv_InternalShade = w.WindowIndCur;
  Bl().Bl_Avskuggning.at(d) = CInt(static_cast<double>(w.WindowShade));
  bv.Bv_PortArea.at(d) = w.PortArea;
  bv.Bv_PortUVal.at(d) = w.PortUVal;
}

void XX_Wall_Class::SetDataToForm(FormAccess& form, Integer /*wallNr*/) {
  if (SimpleData) {
    SetDataToForm_Simple(form);
  } else {
    SetDataToForm_Complex(form);
  }
}

// A facade that is not described simply leaves the controls showing whatever they held before.
void XX_Wall_Class::SetDataToForm_Complex(FormAccess& /*form*/) {}

void XX_Wall_Class::SetDataToForm_Simple(FormAccess& form) {
  form.SetText("Namn_Text", Name);
  SelectStoredEntry(form, "AllData_Combo", Wall_Simple().SameAs_A);
  SetDataToForm_SimpleF(form, true);
  SetDataToForm_SimpleW(form, true);
  SetDataToForm_SimpleP(form, true);
}

// With setList false only the boxes are rewritten and the group's list keeps its selection; the
// window and door groups work the same way.
void XX_Wall_Class::SetDataToForm_SimpleF(FormAccess& form, bool setList) {
  const XX_WallSimple_Class& w = Wall_Simple();
  if (setList) SelectStoredEntry(form, "FasadData_Combo", w.SameAs_F);
  form.SetText("Area_Text", CStr(w.WallArea));
  form.SetText("Intertia_Text", CStr(w.WallHeavyIndex));
  form.SetText("UVal_Text", CStr(w.WallUval));
}

void XX_Wall_Class::SetDataToForm_SimpleW(FormAccess& form, bool setList) {
  const XX_WallSimple_Class& w = Wall_Simple();
  if (setList) SelectStoredEntry(form, "WindowData_Combo", w.SameAs_W);
  form.SetText("WindowArea_Text", CStr(w.WindowArea));
  form.SetText("WindowGlasPart_Text", CStr(w.WindowGlasArea));
  form.SetText("WindowSolarFactor_Text", CStr(w.WindowSolarfactor));
  form.SetText("WindowUVal_Text", CStr(w.WindowUval));
  form.SetText("WindowCurtain_Text", CStr(w.WindowIndCur));
  // The check box and the option index take whole numbers, rounded as the controls would.
  form.SetValue("WindowSheild_Check", CInt(static_cast<double>(w.WindowShade)));
  // The value becomes part of the control's name, so it must be an option index 0..2 here. The
  // per-cent figure that CalcAverageMe leaves in the same field, 100 for example, would name an
  // option 100.
  form.SetValue(ControlId("WindowRefFak_Option", CInt(static_cast<double>(w.WindowProp))), kOptionOn);
}

void XX_Wall_Class::SetDataToForm_SimpleP(FormAccess& form, bool setList) {
  const XX_WallSimple_Class& w = Wall_Simple();
  if (setList) SelectStoredEntry(form, "PortData_Combo", w.SameAs_P);
  form.SetText("PortArea_Text", CStr(w.PortArea));
  form.SetText("PortUVal_Text", CStr(w.PortUVal));
}

void XX_Wall_Class::GetDataFromForm_Simple(FormAccess& form, bool setList) {
  Name = form.Text("Namn_Text");
  Wall_Simple().SameAs_A = static_cast<Integer>(form.ListIndex("AllData_Combo"));
  GetDataFromForm_SimpleF(form, setList);
  GetDataFromForm_SimpleW(form, setList);
  GetDataFromForm_SimpleP(form, setList);
}

void XX_Wall_Class::GetDataFromForm_SimpleF(FormAccess& form, bool /*setList*/) {
  XX_WallSimple_Class& w = Wall_Simple();
  w.SameAs_F = static_cast<Integer>(form.ListIndex("FasadData_Combo"));
  w.WallArea = NumberOf(form, "Area_Text");
  // Only the class is read. WallHeavy keeps its earlier number until PutThisToOldData converts the
  // class.
  w.WallHeavyIndex = NumberOf(form, "Intertia_Text");
  w.WallUval = NumberOf(form, "UVal_Text");
}

void XX_Wall_Class::GetDataFromForm_SimpleW(FormAccess& form, bool /*setList*/) {
  XX_WallSimple_Class& w = Wall_Simple();
  w.SameAs_W = static_cast<Integer>(form.ListIndex("WindowData_Combo"));
  w.WindowArea = NumberOf(form, "WindowArea_Text");
  w.WindowGlasArea = NumberOf(form, "WindowGlasPart_Text");
  w.WindowSolarfactor = NumberOf(form, "WindowSolarFactor_Text");
  w.WindowUval = NumberOf(form, "WindowUVal_Text");
  w.WindowIndCur = NumberOf(form, "WindowCurtain_Text");
  w.WindowShade = static_cast<Single>(form.Value("WindowSheild_Check"));
  // The first option that is on decides. When none is on, WindowProp keeps the value it had.
  for (int option = 0; option <= 2; ++option) {
    if (form.Value(ControlId("WindowRefFak_Option", option)) != 0) {
      w.WindowProp = static_cast<Single>(option);
      break;
    }
  }
}

void XX_Wall_Class::GetDataFromForm_SimpleP(FormAccess& form, bool /*setList*/) {
  XX_WallSimple_Class& w = Wall_Simple();
  w.SameAs_P = static_cast<Integer>(form.ListIndex("PortData_Combo"));
  w.PortArea = NumberOf(form, "PortArea_Text");
  w.PortUVal = NumberOf(form, "PortUVal_Text");
}

namespace {
// Gives a link to the new collection only if the old link led to `from`. A link to another
// collection is returned unchanged, so copying one collection does not take over facades that
// belong elsewhere.
std::weak_ptr<XX_Walls_Class> Rebound(const std::weak_ptr<XX_Walls_Class>& mother, const XX_Walls_Class* from,
                                      const std::shared_ptr<XX_Walls_Class>& to) {
  return mother.lock().get() == from ? std::weak_ptr<XX_Walls_Class>(to) : mother;
}
}  // namespace

std::shared_ptr<XX_Wall_Class> XX_Wall_Class::CopyFor(const XX_Walls_Class* from,
                                                      const std::shared_ptr<XX_Walls_Class>& to) const {
  auto made = std::make_shared<XX_Wall_Class>();
  made->Name = Name;
  made->Mother = Rebound(Mother, from, to);
  made->SimpleData = SimpleData;
  // Values that were never made stay unmade in the copy. Otherwise the whole value object is
  // duplicated, its owner link included, which is why that link is redirected separately from the
  // facade's own.
  if (wallSimple_) {
    made->wallSimple_ = std::make_unique<XX_WallSimple_Class>(*wallSimple_);
    made->wallSimple_->Mother = Rebound(wallSimple_->Mother, from, to);
  }
  return made;
}

}  // namespace qn7
