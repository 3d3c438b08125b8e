/*
 * Keeps the list of pipes and turns the page's flow and temperatures into heating power, pipe loss
 * and loss share. The vector has Antal + 1 slots with slot 0 empty, so the count and the vector
 * size must change together, as they do when pipes are added or removed. Calc writes its captions
 * as it goes, so those already written stay if it raises an error later.
 */
#include "model/hvac/vvc_pipes_class.h"

#include <cmath>
#include <utility>

#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "platform/form_access.h"
#include "settings/form_translation.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

constexpr const char* kPipesText = "VVC_Text";
constexpr const char* kLabel = "VVC_Label";
// Heat capacity of water, J/(kg degC); a litre weighs a kilogram.
constexpr double kWaterHeatCapacity = 4190.0;
constexpr double kRoomTemp = 20.0;
// Heat of at most this size, in W and of either sign, counts as a missing layer, which also keeps
// zero out of the reciprocals in Calc.
constexpr double kAbsent = 0.001;

Single PipeNumberOf(const FormAccess& form, int index) { return CSng(NumValue(form.Text(ControlId(kPipesText, index)))); }

std::string Watts(double value) { return Format(CSng(value), "0.0") + "W"; }

}  // namespace

VVC_PIPES_Class::VVC_PIPES_Class() : pipes_(1) {}

std::shared_ptr<VVC_PIPE_Class> VVC_PIPES_Class::PIPE(Integer i) const {
  // Index 0 passes and returns a null pointer. For a real pipe the caller shares the object, so
  // changes made through it show in the list.
  if (i < 0 || i > Antal) Raise(Err::SubscriptOutOfRange);
  return pipes_[static_cast<std::size_t>(i)];
}

void VVC_PIPES_Class::Add() {
  if (Antal == 32767) Raise(Err::Overflow);
  ++Antal;
  pipes_.resize(static_cast<std::size_t>(Antal) + 1);
  // The resize leaves the new slot null until this line fills it.
  pipes_[static_cast<std::size_t>(Antal)] = std::make_shared<VVC_PIPE_Class>();
}

void VVC_PIPES_Class::Remove() {
  // Position 0 holds no pipe: with nothing chosen nothing is removed.
  if (Antal < Selected || Selected < 1) return;
  // Only pointers move: removing 2 of 4 puts 3 in slot 2 and 4 in slot 3, and the resize drops the
  // last slot. Selected is unchanged, so it then points at the following pipe, or past the end.
  for (Integer i = Selected; i < Antal; ++i) pipes_[static_cast<std::size_t>(i)] = pipes_[static_cast<std::size_t>(i) + 1];
  --Antal;
  pipes_.resize(static_cast<std::size_t>(Antal) + 1);
}

void VVC_PIPES_Class::Calc(FormAccess& form) {
  Waterflow = PipeNumberOf(form, 3);
  Watertemp = PipeNumberOf(form, 4);
  WatertempCold = PipeNumberOf(form, 9);

  // Litres per minute over 60 give kg/s, so the result is in W: from 5 to 60 degC at 1 l/min it is
  // about 3841 W.
  const double heating = (static_cast<double>(Watertemp) - WatertempCold) * kWaterHeatCapacity * Waterflow / 60.0;
  form.SetCaption(ControlId(kLabel, 11),
                  CaptionByLanguage("Värmeeffekt för uppvärmning av vatten = ", "Power for heating the water = ") +
                      Watts(heating));
  if (Antal < 1) {
    // Clearing these keeps results of pipes since removed from staying on the page.
    form.SetCaption(ControlId(kLabel, 13), "");
    form.SetCaption(ControlId(kLabel, 14), "");
    form.SetCaption(ControlId(kLabel, 15), "");
    return;
  }

  const Single dt = CSng(Watertemp - kRoomTemp);
  double loss = 0.0;
  for (Integer i = 1; i <= Antal; ++i) {
    const std::shared_ptr<VVC_PIPE_Class> pipe = PIPE(i);
    if (!pipe) Raise(Err::ObjectNotSet);
    const double wall = pipe->Calc(1, dt);
    const double insulation = pipe->Calc(2, dt);
    const bool hasWall = std::fabs(wall) > kAbsent;
    const bool hasInsulation = std::fabs(insulation) > kAbsent;
    if (hasWall && hasInsulation) {
      // Each layer's heat was computed as if it had all of dt, so the reciprocals add like
      // resistances: 100 W and 50 W give 33.3 W.
      loss += 1.0 / (1.0 / wall + 1.0 / insulation);  // the two layers in series
    } else if (hasWall) {
      loss += wall;
    } else if (hasInsulation) {
      loss += insulation;
    }
  }
  form.SetCaption(ControlId(kLabel, 13),
                  CaptionByLanguage("Värme genom isolering = ", "Heat through the insulation = ") + Watts(loss));
  const double total = loss + heating;
  form.SetCaption(ControlId(kLabel, 14), CaptionByLanguage("Total Värme = ", "Total heat = ") + Watts(total));
  // Reached, for example, with no flow and water at 20 degC.
  if (total == 0.0) Raise(Err::DivisionByZero);
  form.SetCaption(ControlId(kLabel, 15), CaptionByLanguage("Förlust till byggnad = ", "Loss to the building = ") +
                                             Format(CSng(loss * 100.0 / total), "0.0") + "%");
}

}  // namespace qn7
