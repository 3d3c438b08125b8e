// The requirement texts of the sheets: the base values and why an addition was or was not granted.
#include "model/regulation/bbr_class.h"

namespace qn7 {

std::string BBR_Class::Siff_3(double) { return {}; }
std::string BBR_Class::KodText(Single, Single) { return {}; }
std::string BBR_Class::GrundVärdeText_Energi() { return {}; }
std::string BBR_Class::TilläggsText_Energi_Area() { return {}; }
std::string BBR_Class::TilläggsText_Energi_Flöde() { return {}; }
std::string BBR_Class::GrundVärdeText_Effekt() { return {}; }
std::string BBR_Class::TilläggsText_Effekt_Area() { return {}; }
std::string BBR_Class::TilläggsText_Effekt_Flöde() { return {}; }
std::string BBR_Class::TilläggsText_Energi_1() { return {}; }
std::string BBR_Class::TilläggsText_Energi_2() { return {}; }
std::string BBR_Class::TilläggsText_Effekt_1() { return {}; }
std::string BBR_Class::TilläggsText_Effekt_2() { return {}; }

}  // namespace qn7
