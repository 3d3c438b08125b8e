#include "model/envelope/uval_base_type.h"

#include <string>

#include "runtime/convert.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"

namespace qn7 {

void UvalBaseType::Initialize() {
  Mode = 0;
  Minne = 0;
  golvyta = 234;
  golvomkrets = 100;
  Rfinval = 0;
  ri = 0.13f;
  ry = 0;
  lamda = 1;
  lamdaval = 1.0f;
  Rfval = 1;
  rf = 1.0f;
  u = 1.0f;
}

bool UvalBaseType::Save(int FileNr) const {
  try {
    Put(FileNr, Mode);
    Put(FileNr, Minne);
    Put(FileNr, golvyta);
    Put(FileNr, golvomkrets);
    Put(FileNr, Rfinval);
    Put(FileNr, ri);
    Put(FileNr, ry);
    Put(FileNr, lamda);
    Put(FileNr, lamdaval);
    Put(FileNr, Rfval);
    Put(FileNr, rf);
    Put(FileNr, u);
    return true;
  } catch (const RuntimeError&) {
    return false;
  }
}

bool UvalBaseType::load(int FileNr) {
  try {
    UvalBaseType read;
    Get(FileNr, read.Mode);
    Get(FileNr, read.Minne);
    Get(FileNr, read.golvyta);
    Get(FileNr, read.golvomkrets);
    Get(FileNr, read.Rfinval);
    Get(FileNr, read.ri);
    Get(FileNr, read.ry);
    Get(FileNr, read.lamda);
    Get(FileNr, read.lamdaval);
    Get(FileNr, read.Rfval);
    Get(FileNr, read.rf);
    Get(FileNr, read.u);
    // The last Get sets EOF when any of them ran past the end.
    if (Eof(FileNr)) return false;
    *this = read;
    return true;
  } catch (const RuntimeError&) {
    return false;
  }
}

void UvalBaseType::PrintClass(int FileNr) const {
  auto line = [FileNr](const char* name, const std::string& value) {
    Print(FileNr, {std::string(name) + "\t" + value});
  };
  line("Mode", CStr(Mode));
  line("Minne", CStr(Minne));
  line("golvyta", CStr(golvyta));
  line("golvomkrets", CStr(golvomkrets));
  line("ri", CStr(ri));
  line("ry", CStr(ry));
  line("rf", CStr(rf));
  line("Rfval", CStr(Rfval));
  line("lamdaval", CStr(lamdaval));
  line("lamda", CStr(lamda));
  line("u", CStr(u));
  line("Rfinval", CStr(Rfinval));
}

}  // namespace qn7
