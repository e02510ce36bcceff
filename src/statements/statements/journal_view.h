#pragma once

#include <array>
#include <cstddef>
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

// The cells of one entry as they stand, which the ledgers show as typed
// ("10,000", a description, the names the line carries). Valid while the
// view that gave them is.
struct JournalEntryTexts {
  std::string_view date;
  std::string_view voucherNo;
  std::string_view amount;
  std::string_view description;
  std::string_view debitName;
  std::string_view creditName;
  std::string_view debitTaxClass;   // "" in the plain book
  std::string_view creditTaxClass;  // "" in the plain book

  std::string_view Name(JournalSide side) const {
    return side == JournalSide::Debit ? debitName : creditName;
  }
  std::string_view TaxClass(JournalSide side) const {
    return side == JournalSide::Debit ? debitTaxClass : creditTaxClass;
  }
};

// A book's journal as the statements and the ledgers read it: the one reader
// of the journal's cells below the screens, built from them (rows 1 ..
// Rows - 1) once for each state of them (CurrentJournalView) and then shared
// by every pass of every press until they change. Rows without an entry
// (date, codes, classes and amount all empty) are left out; the entries keep
// grid-row order. The plain book has no class columns: none of its sides is
// taxable.
//
// The view copies what it needs, so the cells may change afterwards without
// affecting it.
class JournalView {
 public:
  JournalView(const CellTable& journal, const JournalLayout& layout);
  // A view is shared (CurrentJournalView), never copied: TextsOf knows an
  // entry by its place among the view's own entries.
  JournalView(const JournalView&) = delete;
  JournalView& operator=(const JournalView&) = delete;

  const std::vector<JournalEntry>& Entries() const { return entries_; }

  // The texts of one of this view's entries.
  JournalEntryTexts TextsOf(const JournalEntry& entry) const;

  // The id of a code text that some side holds, compared as exact text
  // ("700" is not "0700" nor "700 "). The empty code matches no side, so
  // it has no id either.
  std::optional<CodeId> FindCode(std::string_view code) const;
  const std::string& CodeText(CodeId id) const { return codeTexts_[static_cast<std::size_t>(id)]; }
  int CodeCount() const { return static_cast<int>(codeTexts_.size()); }

 private:
  CodeId Intern(const std::string& code);

  // Each entry's texts stand one after the other in texts_: the text of kind
  // k of entry i from textBounds_[i][k] to textBounds_[i][k + 1].
  enum TextKind : std::size_t {
    kDate,
    kVoucherNo,
    kAmount,
    kDescription,
    kDebitName,
    kCreditName,
    kDebitTaxClass,
    kCreditTaxClass,
    kTextKinds
  };
  using TextBounds = std::array<std::uint32_t, kTextKinds + 1>;
  // Room kept at the start for each entry's texts, about what a typical
  // line of a full journal takes, so the texts are seldom moved.
  static constexpr std::size_t kTextBytesPerEntry = 80;
  std::uint32_t TextOffset() const;

  std::vector<JournalEntry> entries_;
  std::string texts_;
  std::vector<TextBounds> textBounds_;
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
