#pragma once

#include <array>
#include <optional>
#include <ostream>

#include "books/book.h"
#include "golden/golden_run.h"

namespace ledgerdesk::golden {

// A golden folder: tests/golden/<name>/, and how much of its year a run
// presses.
struct GoldenCase {
  const char* name;
  Coverage coverage;
  // The book whose journal holds bytes that are not code page 932: every
  // store of that journal is refused, so it and its entry number stay as
  // they are.
  std::optional<Book> journalNotReadWhole = std::nullopt;
};

// Names the case in a test's parameters.
inline void PrintTo(const GoldenCase& golden, std::ostream* out) { *out << golden.name; }

inline constexpr std::array<GoldenCase, 3> kGoldenCases = {{
    {"small_year", Coverage::EveryStatement},
    {"full_year", Coverage::Sample},
    {"damaged_cells", Coverage::EveryStatement, Book::Plain},
}};

}  // namespace ledgerdesk::golden
