/*
 * Converts a journal grid once into entries that every statement pass can share. Each non-empty
 * row becomes a JournalEntry with a parsed date and amount, interned code ids and taxable flags. A
 * parse failure is stored and rethrown only when that value is read. The entry's display texts are
 * appended to one string, with a per-entry table of start offsets; TextsOf finds the offsets by
 * the entry's position in entries_. CurrentJournalView keeps the two most recent views, keyed by
 * table address, layout address and table revision, and rebuilds only on a miss.
 */
#include "statements/journal_view.h"

#include <array>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <utility>

#include "common/errors.h"
#include "common/number_text.h"
#include "common/tax.h"

namespace ledgerdesk {
namespace {

// A static empty string, so that CellOf can return a reference even for a column the layout lacks.
const std::string kNoCell;

// The cell of a row in a column of the layout; a column that the layout
// does not have (the plain book's classes) reads as empty.
const std::string& CellOf(std::span<const std::string> cells, int col) {
  // Only negative columns are handled here; a column past the row's end is caught earlier by
  // CheckColumns.
  return col < 0 ? kNoCell : cells[static_cast<std::size_t>(col)];
}

// Every column the view reads stands in the table.
void CheckColumns(const CellTable& journal, const JournalLayout& layout) {
  // A negative column passes this check and later reads as empty; only columns at or past the
  // table's width are an error.
  for (const int col : {layout.voucherNo, layout.entryDate, layout.debitCode, layout.debitName,
                        layout.debitTaxClass, layout.creditCode, layout.creditName,
                        layout.creditTaxClass, layout.amount, layout.description}) {
    if (col >= journal.Cols()) {
      throw ProgrammingError(journal.Name() + ": no column " + std::to_string(col));
    }
  }
}

// Converts with the quick non-throwing reader and, only when that fails,
// keeps the error the throwing reader gives, to be raised on use.
template <typename Value, typename Try, typename Convert>
Value ConvertOrKeep(const std::string& text, Try tryConvert, Convert convert,
                    std::exception_ptr& failure) {
  // The fast reader handles the common case. The throwing reader runs only to capture its
  // exception, and the entry then holds Value{} (0) until Date() or Amount() rethrows.
  if (const auto value = tryConvert(text)) return *value;
  try {
    return convert(text);
  } catch (...) {
    failure = std::current_exception();
  }
  return Value{};
}

}  // namespace

std::int32_t JournalEntry::Date() const {
  // The kept failure is rethrown on every read, so each caller that needs the date sees the same
  // error.
  if (dateFailure_) std::rethrow_exception(dateFailure_);
  return date_;
}

double JournalEntry::Amount() const {
  if (amountFailure_) std::rethrow_exception(amountFailure_);
  return amount_;
}

JournalView::JournalView(const CellTable& journal, const JournalLayout& layout) {
  // Row 0 holds the headings, so a table with 101 rows yields at most 100 entries, and a table of
  // 0 or 1 rows yields none.
  const auto rows = static_cast<std::size_t>(journal.Rows() > 1 ? journal.Rows() - 1 : 0);
  // An empty journal is never checked against the layout, so it builds with any layout.
  if (rows > 0) CheckColumns(journal, layout);
  entries_.reserve(rows);
  textBounds_.reserve(rows);
  texts_.reserve(rows * kTextBytesPerEntry);
  for (int row = 1; row < journal.Rows(); ++row) {
    const std::span<const std::string> cells = journal.RowCells(row);
    const std::string& date = CellOf(cells, layout.entryDate);
    const std::string& debitCode = CellOf(cells, layout.debitCode);
    const std::string& creditCode = CellOf(cells, layout.creditCode);
    const std::string& amount = CellOf(cells, layout.amount);
    const std::string& debitClass = CellOf(cells, layout.debitTaxClass);
    const std::string& creditClass = CellOf(cells, layout.creditTaxClass);
    // Voucher number, description and names do not count, so a row holding only a description is
    // left out.
    if (date.empty() && debitCode.empty() && creditCode.empty() && amount.empty() &&
        debitClass.empty() && creditClass.empty()) {
      continue;  // no entry was ever written here
    }

    JournalEntry& entry = entries_.emplace_back();
    entry.gridRow_ = row;
    entry.date_ = ConvertOrKeep<std::int32_t>(
        date, [](std::string_view t) { return TryToInt32(t); },
        [](std::string_view t) { return ToInt32(t); }, entry.dateFailure_);
    entry.amount_ = ConvertOrKeep<double>(
        amount, [](std::string_view t) { return TryToDouble(t); },
        [](std::string_view t) { return ToDouble(t); }, entry.amountFailure_);
    // Empty codes are interned as well and get an id, but FindCode refuses the empty text, so no
    // lookup reaches that id.
    entry.debitCode_ = Intern(debitCode);
    entry.creditCode_ = Intern(creditCode);
    entry.debitTaxable_ = IsTaxable(debitClass);
    entry.creditTaxable_ = IsTaxable(creditClass);

    TextBounds& bounds = textBounds_.emplace_back();
    // Each kind's start is the current end of texts_, and a text ends where the next kind starts.
    // The calls below must therefore run in TextKind order. For example, date "0401" then voucher
    // "12" from offset 0 gives bounds 0, 4 and 6.
    const auto keep = [&](TextKind kind, const std::string& text) {
      bounds[kind] = TextOffset();
      texts_ += text;
    };
    keep(kDate, date);
    keep(kVoucherNo, CellOf(cells, layout.voucherNo));
    keep(kAmount, amount);
    keep(kDescription, CellOf(cells, layout.description));
    keep(kDebitName, CellOf(cells, layout.debitName));
    keep(kCreditName, CellOf(cells, layout.creditName));
    keep(kDebitTaxClass, debitClass);
    keep(kCreditTaxClass, creditClass);
    // This closing bound gives the last kind, kCreditTaxClass, its end.
    bounds[kTextKinds] = TextOffset();
  }
}

std::uint32_t JournalView::TextOffset() const {
  // A journal that the books can load holds far less: kLargestBookFile.
  if (texts_.size() > std::numeric_limits<std::uint32_t>::max()) {
    throw ProgrammingError("a journal's texts beyond 4 GiB");
  }
  return static_cast<std::uint32_t>(texts_.size());
}

JournalEntryTexts JournalView::TextsOf(const JournalEntry& entry) const {
  const JournalEntry* first = entries_.data();
  // std::less gives a total order even on pointers into different arrays, where the built-in <
  // would be unspecified.
  const std::less<const JournalEntry*> before;
  if (before(&entry, first) || !before(&entry, first + entries_.size())) {
    throw ProgrammingError("the texts of an entry of another journal view");
  }
  // The index is the entry's distance from the first entry, which holds only because entries_ no
  // longer grows once construction ends.
  const TextBounds& bounds = textBounds_[static_cast<std::size_t>(&entry - first)];
  const auto text = [&](TextKind kind) {
    return std::string_view(texts_).substr(bounds[kind], bounds[kind + 1] - bounds[kind]);
  };
  return {text(kDate),      text(kVoucherNo),  text(kAmount),        text(kDescription),
          text(kDebitName), text(kCreditName), text(kDebitTaxClass), text(kCreditTaxClass)};
}

CodeId JournalView::Intern(const std::string& code) {
  // The comparator std::less<> lets FindCode search with a string_view without building a string.
  const auto found = codeIds_.find(code);
  if (found != codeIds_.end()) return found->second;
  // Ids are dense from 0 in first-seen order, so codeTexts_[id] maps an id back to its text.
  const auto id = static_cast<CodeId>(codeTexts_.size());
  codeTexts_.push_back(code);
  codeIds_.emplace(code, id);
  return id;
}

std::optional<CodeId> JournalView::FindCode(std::string_view code) const {
  if (code.empty()) return std::nullopt;
  const auto found = codeIds_.find(code);
  if (found == codeIds_.end()) return std::nullopt;
  return found->second;
}

std::shared_ptr<const JournalView> CurrentJournalView(const CellTable& journal,
                                                      const JournalLayout& layout) {
  // One view per book's journal is all the program reads; the revision is
  // never reused, so a table made later at the same address cannot match.
  struct Kept {
    const CellTable* table;
    const JournalLayout* layout;
    std::uint64_t revision;
    std::shared_ptr<const JournalView> view;
  };
  static std::array<Kept, 2> kept{};
  for (Kept& k : kept) {
    // All three must match. Any edit changes the revision, so a stale view is never returned for
    // the same table.
    if (k.view && k.table == &journal && k.layout == &layout && k.revision == journal.Revision()) {
      return k.view;
    }
  }
  auto view = std::make_shared<const JournalView>(journal, layout);
  // The older of the two gives way.
  std::swap(kept[0], kept[1]);
  kept[0] = {&journal, &layout, journal.Revision(), view};
  return view;
}

}  // namespace ledgerdesk
