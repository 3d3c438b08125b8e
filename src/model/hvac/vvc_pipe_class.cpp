/*
 * Moves one pipe between its members and the page's numbered controls, looks conductivities up by
 * list position and works out the heat a single layer passes. The pipe stores material names, not
 * positions: FetchForm takes them from the combo texts, and setlista searches the tables for them
 * when FillForm selects the entries again. The conductivities are separate fields, filled from the
 * text boxes or by SetIndex, and Calc reads those fields rather than the tables.
 */
#include "model/hvac/vvc_pipe_class.h"

#include "runtime/convert.h"
#include "runtime/variant.h"
#include "platform/form_access.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

constexpr const char* kText = "VVC_Text";
constexpr const char* kCombo = "VVC_Combo";
constexpr double kPi = 3.14159265358979;

struct MaterialRow {
  const char* name;
  Single lambda;
};
constexpr MaterialRow kPipeMaterials[5] = {
    {"Koppar", 400.0f}, {"Stål", 82.0f}, {"Gjutjärn", 82.0f}, {"Plast", 0.5f}, {"Aluminium", 238.0f}};
constexpr MaterialRow kInsulations[5] = {
    {"Mineralull", 0.034f}, {"Trä", 0.14f}, {"Cellplast", 0.055f}, {"kondensisolering", 0.1f}, {"betong", 0.5f}};

// The table row of a position 0..4; nullptr for any other.
const MaterialRow* RowOf(const MaterialRow (&table)[5], double position) {
  for (int i = 0; i < 5; ++i) {
    // The comparison is exact, so -1, 5 or a fraction such as 1.5 matches no row.
    if (position == i) return &table[i];
  }
  return nullptr;
}

Single NumberOf(const FormAccess& form, int index) { return CSng(NumValue(form.Text(ControlId(kText, index)))); }

}  // namespace

std::string VVC_PIPE_Class::PipeMaterial(double position) {
  const MaterialRow* row = RowOf(kPipeMaterials, position);
  return row ? row->name : "Ej satt";
}
Single VVC_PIPE_Class::PipeLanbda(double position) {
  const MaterialRow* row = RowOf(kPipeMaterials, position);
  return row ? row->lambda : 0.0f;
}
std::string VVC_PIPE_Class::IsolerMaterial(double position) {
  const MaterialRow* row = RowOf(kInsulations, position);
  return row ? row->name : "Ej satt";
}
Single VVC_PIPE_Class::IsolerLambda(double position) {
  const MaterialRow* row = RowOf(kInsulations, position);
  return row ? row->lambda : 0.0f;
}

void VVC_PIPE_Class::FillForm(FormAccess& form) const {
  form.SetText(ControlId(kText, 0), CStr(Diameter));
  form.SetText(ControlId(kText, 1), CStr(Thickness));
  form.SetText(ControlId(kText, 2), CStr(Length));
  form.SetText(ControlId(kText, 5), CStr(IsolationThickness));
  form.SetText(ControlId(kText, 6), CStr(IsolationLambda));
  form.SetText(ControlId(kText, 7), Name);
  form.SetText(ControlId(kText, 8), CStr(lamda));
  // The positions are taken first: choosing a material in a list may change this pipe.
  const Integer pipePosition = setlista(0);
  const Integer insulationPosition = setlista(1);
  const ControlId pipeList(kCombo, 0);
  form.Clear(pipeList);
  // Items go in by table order after the clearing, so a list position is also a table row;
  // setlista and SetIndex depend on that.
  for (int i = 0; i <= 4; ++i) form.AddItem(pipeList, PipeMaterial(i));
  form.SetListIndex(pipeList, pipePosition);
  const ControlId insulationList(kCombo, 1);
  form.Clear(insulationList);
  for (int i = 0; i <= 4; ++i) form.AddItem(insulationList, IsolerMaterial(i));
  form.SetListIndex(insulationList, insulationPosition);
}

void VVC_PIPE_Class::FetchForm(const FormAccess& form) {
  Diameter = NumberOf(form, 0);
  Thickness = NumberOf(form, 1);
  Length = NumberOf(form, 2);
  IsolationThickness = NumberOf(form, 5);
  IsolationLambda = NumberOf(form, 6);
  lamda = NumberOf(form, 8);
  Name = form.Text(ControlId(kText, 7));
  // The text must equal a table name exactly, or setlista falls back to position 0.
  Material = form.Text(ControlId(kCombo, 0));
  IsolationMaterial = form.Text(ControlId(kCombo, 1));
}

Integer VVC_PIPE_Class::setlista(Integer kind) const {
  Integer found = 0;
  for (Integer i = 0; i <= 4; ++i) {
    if (kind == 0 && Material == PipeMaterial(i)) found = i;
    if (kind == 1 && IsolationMaterial == IsolerMaterial(i)) found = i;
  }
  return found;
}

Single VVC_PIPE_Class::SetIndex(Integer kind, double position) {
  if (kind == 0) {
    // A position outside the table, such as -1, stores 0 here, and Calc then gives no heat for the
    // wall.
    lamda = PipeLanbda(position);
    return lamda;
  }
  if (kind == 1) {
    IsolationLambda = IsolerLambda(position);
    return IsolationLambda;
  }
  return 0.0f;
}

Single VVC_PIPE_Class::Calc(Integer kind, Single dt) const {
  double lambda;
  double thickness;  // m
  double meanDiameter;  // m
  if (kind == 1) {
    lambda = lamda;
    thickness = Thickness / 1000.0;
    // Diameter is the outer one, so the wall's mean lies one thickness inside it: 25 mm with a 1
    // mm wall gives 0.024 m.
    meanDiameter = (static_cast<double>(Diameter) - Thickness) / 1000.0;
  } else {
    lambda = IsolationLambda;
    thickness = IsolationThickness / 1000.0;
    // Insulation sits outside the pipe, so its thickness is added: 25 mm with 10 mm gives 0.035 m.
    // With conductivity 0.034, length 50 m and dt 40, the layer passes about 748 W.
    meanDiameter = (static_cast<double>(Diameter) + IsolationThickness) / 1000.0;
  }
  // This must precede the division; a negative thickness also counts as no layer.
  if (thickness <= 0.0) return 0.0f;
  return CSng(lambda * kPi * meanDiameter * Length * dt / thickness);
}

}  // namespace qn7
