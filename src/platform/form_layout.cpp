#include "platform/form_layout.h"

#include "runtime/runtime_error.h"

namespace qn7 {

FormLayout& LayoutOf(FormAccess& form) {
  if (auto* layout = dynamic_cast<FormLayout*>(&form)) return *layout;
  throw RuntimeError(438, "Object doesn't support this property or method (" + form.Name() + " has no layout)",
                     "FormLayout");
}

MapFormLayout::MapFormLayout(std::string formName, double scaleWidth, double scaleHeight)
    : MapFormAccess(std::move(formName)), scaleWidth_(scaleWidth), scaleHeight_(scaleHeight) {}

MapFormLayout::Look& MapFormLayout::LookOf(const ControlId& id) {
  if (!id.IsForm() && !HasControl(id)) RaiseControlNotFound(id);
  return looks_[{std::string(id.name), id.index}];
}

const MapFormLayout::Look& MapFormLayout::LookOf(const ControlId& id) const {
  return const_cast<MapFormLayout*>(this)->LookOf(id);
}

}  // namespace qn7
