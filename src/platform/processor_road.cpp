#include "platform/processor_road.h"

#include <atomic>

namespace qn7 {
namespace {

bool AskTheProcessor() {
#if defined(__x86_64__)
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

// Read by the loops of every thread, set by a test between calculations.
std::atomic<bool>& Road() {
  static std::atomic<bool> fourWide{ProcessorHasFourWideRoad()};
  return fourWide;
}

}  // namespace

bool ProcessorHasFourWideRoad() {
  static const bool has = AskTheProcessor();
  return has;
}

bool FourWideRoad() { return Road().load(std::memory_order_relaxed); }

bool TakeFourWideRoad(bool fourWide) {
  return Road().exchange(fourWide && ProcessorHasFourWideRoad(), std::memory_order_relaxed);
}

}  // namespace qn7
