#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "books/journal_layout.h"
#include "common/journal_side.h"
#include "platform/cell_table.h"

namespace ledgerdesk {

// An account code text as the view holds it: equal texts, equal ids.
using CodeId = std::int32_t;

// One journal line converted once: its grid row, date, the two sides' codes
// and whether each side is taxable ("課税" exactly), and the amount.
//
// A date or amount cell that does not read as a number does not stop the
// view: the failure is kept and Date() or Amount() throws it (NotANumberError,
// OutOfRangeError) when a pass actually reads the cell, so an unreadable cell
// on a line that no sum counts harms nothing.
class JournalEntry {
 public:
  int GridRow() const { return gridRow_; }
  // The date as month * 100 + day, compared as a 32-bit number: a typo such
  // as 40000 is simply later than every cut-off.
  std::int32_t Date() const;
  double Amount() const;
  CodeId Code(JournalSide side) const {
    return side == JournalSide::Debit ? debitCode_ : creditCode_;
  }
  bool IsTaxable(JournalSide side) const {
    return side == JournalSide::Debit ? debitTaxable_ : creditTaxable_;
  }

 private:
  friend class JournalView;

  int gridRow_ = 0;
  std::int32_t date_ = 0;
  double amount_ = 0.0;
  CodeId debitCode_ = 0;
  CodeId creditCode_ = 0;
  bool debitTaxable_ = false;
  bool creditTaxable_ = false;
  std::exception_ptr dateFailure_;
  std::exception_ptr amountFailure_;
};

// A book's journal as the statements read it, built from the journal's cells
// (rows 1 .. Rows - 1) once for each state of them (CurrentJournalView) and
// then shared by every pass of every press until they change. Rows
// without an entry (date, codes, classes and amount all empty) are left out;
// the entries keep grid-row order. The plain book has no class columns: none
// of its sides is taxable.
//
// The view copies what it needs, so the cells may change afterwards without
// affecting it.
class JournalView {
 public:
  JournalView(const CellTable& journal, const JournalLayout& layout);

  const std::vector<JournalEntry>& Entries() const { return entries_; }

  // The id of a code text that some side holds, compared as exact text
  // ("700" is not "0700" nor "700 "). The empty code matches no side, so
  // it has no id either.
  std::optional<CodeId> FindCode(std::string_view code) const;
  const std::string& CodeText(CodeId id) const { return codeTexts_[static_cast<std::size_t>(id)]; }
  int CodeCount() const { return static_cast<int>(codeTexts_.size()); }

 private:
  CodeId Intern(const std::string& code);

  std::vector<JournalEntry> entries_;
  std::vector<std::string> codeTexts_;
  std::map<std::string, CodeId, std::less<>> codeIds_;
};

// The view of the journal's cells as they stand now. It is built again only
// when they have changed since the last view of them was built (any cell,
// load or registration changes their Revision), so the presses between two
// edits share one conversion. The view stays valid for as long as the
// caller holds it, whatever happens to the cells.
std::shared_ptr<const JournalView> CurrentJournalView(const CellTable& journal,
                                                      const JournalLayout& layout);

}  // namespace ledgerdesk
