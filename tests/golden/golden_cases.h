#pragma once

#include <array>
#include <ostream>

#include "golden/golden_run.h"

namespace ledgerdesk::golden {

// A golden folder: tests/golden/<name>/, and how much of its year a run
// presses.
struct GoldenCase {
  const char* name;
  Coverage coverage;
};

// Names the case in a test's parameters.
inline void PrintTo(const GoldenCase& golden, std::ostream* out) { *out << golden.name; }

inline constexpr std::array<GoldenCase, 3> kGoldenCases = {{
    {"small_year", Coverage::EveryStatement},
    {"full_year", Coverage::Sample},
    {"damaged_cells", Coverage::EveryStatement},
}};

}  // namespace ledgerdesk::golden
