#pragma once
// The per-entry result families of an analysis by the names the economy uses.
#include "model/economy/total_analys_class.h"

namespace qn7::analysis {

using T = TotalAnalysClass;
inline Single& EnergiResult(T& a, int c, int i) { return a.Carrier(T::EnergiResult, c, i); }
inline Single& EnergiResultTot(T& a, int c, int i) { return a.Carrier(T::EnergiResultTot, c, i); }
inline Single& EnergiBesparing(T& a, int c, int i) { return a.Carrier(T::EnergiBesparing, c, i); }
inline Single& EnergiBesparingTot(T& a, int c, int i) { return a.Carrier(T::EnergiBesparingTot, c, i); }
inline Single& Besparing(T& a, int c, int i) { return a.Carrier(T::Besparing, c, i); }
inline Single& BesparingTot(T& a, int c, int i) { return a.Carrier(T::BesparingTot, c, i); }
inline Single& DriftKostnad(T& a, int c, int i) { return a.Carrier(T::DriftKostnad, c, i); }
inline Single& kostnad(T& a, int i) { return a.Entry(T::kostnad, i); }
inline Single& KostnadTot(T& a, int i) { return a.Entry(T::KostnadTot, i); }
inline Single& Lönsamhet(T& a, int i) { return a.Entry(T::Lönsamhet, i); }
inline Single& LönsamhetTot(T& a, int i) { return a.Entry(T::LönsamhetTot, i); }
inline Single& EnergiLönsamhet(T& a, int i) { return a.Entry(T::EnergiLönsamhet, i); }
inline Single& IntRänta(T& a, int i) { return a.Entry(T::IntRänta, i); }
inline Single& IntRäntaTot(T& a, int i) { return a.Entry(T::IntRäntaTot, i); }
inline Single& Brukstid(T& a, int i) { return a.Entry(T::Brukstid, i); }
inline Single& BruksTidTot(T& a, int i) { return a.Entry(T::BruksTidTot, i); }

}  // namespace qn7::analysis
