/*
 * Writes and reads one fan detail record as three consecutive fields, in the same order both ways;
 * reading goes through locals and assigns the members only once all three fields have arrived.
 */
#include "model/hvac/fan_detalj_class.h"

#include "runtime/file_io.h"
#include "runtime/runtime_error.h"

namespace qn7 {

void fanDetalj_Class::PutToFile(Integer FileNumber, Single /*version*/) const {
  Put(FileNumber, IsSet);
  Put(FileNumber, nr);
  Put(FileNumber, text);
}

void fanDetalj_Class::GetFromFile(Integer FileNumber, Single /*version*/) {
  Integer isSet = 0;
  Integer number = 0;
  std::string readText = text;
  Get(FileNumber, isSet);
  const bool cut = Eof(FileNumber);
  Get(FileNumber, number);
  const bool cutLater = Eof(FileNumber);
  Get(FileNumber, readText);
  if (cut || cutLater || Eof(FileNumber)) Raise(Err::InputPastEndOfFile);
  IsSet = isSet;
  nr = number;
  text = std::move(readText);
}

}  // namespace qn7
