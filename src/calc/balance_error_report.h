#pragma once
// The one error report of the energy balance of a user day: any run-time error inside it ends the
// balance with a message naming the last progress level reached, and the run goes on with whatever
// the tables and result sets hold by then.
#include <exception>
#include <string>

#include "runtime/runtime_error.h"
#include "runtime/types.h"

namespace qn7 {

// Progress levels of the balance. Only the system cases of the class prelude raise them, so an
// error in the day-part loop or after the class loop reports what the class's system case left;
// the systems without a level of their own report kBalanceReset.
inline constexpr Integer kBalanceStarted = 11;
inline constexpr Integer kBalanceReset = 12;
inline constexpr Integer kBalanceCavShares = 122;
inline constexpr Integer kBalanceCavDone = 13;
inline constexpr Integer kBalanceExhaustFlows = 142;
inline constexpr Integer kBalanceExhaustDone = 14;
inline constexpr Integer kBalanceNaturalFlows = 1425;
inline constexpr Integer kBalanceNaturalDone = 145;

// Shows the message (the first of a run only), resets the main window's pointer in an
// interactive run and marks the run failed, so that it is never reported as passed. `advise`
// adds what to check, for an error a figure causes.
void ReportBalanceError(const std::string& description, Integer nivo, Single stepValue = 0.0f, bool advise = false);

// Runs body() with nivo at kBalanceStarted; the body raises nivo as it goes. An error ends the
// body and is reported with the level reached, never passed on. Nothing written before the error
// is undone.
template <class Body>
void RunWithBalanceErrorReport(Integer& nivo, Body&& body) {
  nivo = kBalanceStarted;
  try {
    body();
  } catch (const RuntimeError& e) {
    ReportBalanceError(e.Description(), nivo, 0.0f, e.Number() == 6 || e.Number() == 11);
  } catch (const std::exception& e) {
    ReportBalanceError(e.what(), nivo);
  }
}
// The same with the level held here and handed to body(nivo).
template <class Body>
void RunWithBalanceErrorReport(Body&& body) {
  Integer nivo = 0;
  RunWithBalanceErrorReport(nivo, [&] { body(nivo); });
}
}  // namespace qn7
