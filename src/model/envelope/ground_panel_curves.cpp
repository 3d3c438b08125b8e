#include "model/envelope/ground_panel_curves.h"

namespace qn7 {

void Draw_BasementTemp(Canvas& /*picture*/, BuildingSheild_Class& /*local*/, Integer /*Week_Old*/,
                       Integer /*Day_Old*/) {}
void Draw_FloorHeat(FormAccess& /*dialog*/, Canvas& /*autoTempPicture*/, BuildingSheild_Class& /*local*/,
                    Integer /*Week_Old*/, Integer /*Day_Old*/) {}
std::string FKM_Format(double /*value*/) { return {}; }

}  // namespace qn7
