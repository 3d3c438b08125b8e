#pragma once
// The resident memory a piece of work adds at its peak (Linux's high-water mark, reset to the
// present size first): what a reader takes for a file, measured in the process that reads it.
#include <malloc.h>

#include <fstream>
#include <string>

namespace qn7::test {

// Under the address sanitizer freed blocks wait in its quarantine and every block has red zones,
// so a peak measures the sanitizer's keeping as much as the work's.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kPeaksAreTheWorks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kPeaksAreTheWorks = false;
#else
inline constexpr bool kPeaksAreTheWorks = true;
#endif
#else
inline constexpr bool kPeaksAreTheWorks = true;
#endif

// The status line's figure in kB ("VmHWM:", "VmRSS:"); 0 when there is none.
inline double ProcessStatusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  const std::string name = field;
  for (std::string line; std::getline(status, line);)
    if (line.rfind(name, 0) == 0) return std::stod(line.substr(name.size()));
  return 0.0;
}

// The memory the allocator keeps from earlier work is handed back first, so that the mark counts
// what comes after.
inline void ResetResidentPeak() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

// The peak above the resident size before `work`, in MB.
template <class Work>
double ResidentPeakGrowthMb(Work&& work) {
  ResetResidentPeak();
  const double before = ProcessStatusKb("VmRSS:");
  work();
  return (ProcessStatusKb("VmHWM:") - before) / 1024.0;
}

}  // namespace qn7::test
