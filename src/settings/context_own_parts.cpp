/*
 * Defines the constructor and destructor of ContextOwnParts outside its header.
 */
#include "settings/context_own_parts.h"

namespace qn7 {

ContextOwnParts::ContextOwnParts() = default;
ContextOwnParts::~ContextOwnParts() = default;

}  // namespace qn7
