#include "statements/journal_view.h"

#include <array>
#include <utility>

#include "common/number_text.h"
#include "common/tax.h"

namespace ledgerdesk {
namespace {

const std::string kNoCell;

// Cells that the layout does not have (the plain book's classes) read as empty.
const std::string& CellOrEmpty(const CellTable& cells, int row, int col) {
  return col < 0 ? kNoCell : cells.TextMatrix(row, col);
}

// Converts with the quick non-throwing reader and, only when that fails,
// keeps the error the throwing reader gives, to be raised on use.
template <typename Value, typename Try, typename Convert>
Value ConvertOrKeep(const std::string& text, Try tryConvert, Convert convert,
                    std::exception_ptr& failure) {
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
  if (dateFailure_) std::rethrow_exception(dateFailure_);
  return date_;
}

double JournalEntry::Amount() const {
  if (amountFailure_) std::rethrow_exception(amountFailure_);
  return amount_;
}

JournalView::JournalView(const CellTable& journal, const JournalLayout& layout) {
  entries_.reserve(static_cast<std::size_t>(journal.Rows() > 1 ? journal.Rows() - 1 : 0));
  for (int row = 1; row < journal.Rows(); ++row) {
    const std::string& date = journal.TextMatrix(row, layout.entryDate);
    const std::string& debitCode = journal.TextMatrix(row, layout.debitCode);
    const std::string& creditCode = journal.TextMatrix(row, layout.creditCode);
    const std::string& amount = journal.TextMatrix(row, layout.amount);
    const std::string& debitClass = CellOrEmpty(journal, row, layout.debitTaxClass);
    const std::string& creditClass = CellOrEmpty(journal, row, layout.creditTaxClass);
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
    entry.debitCode_ = Intern(debitCode);
    entry.creditCode_ = Intern(creditCode);
    entry.debitTaxable_ = IsTaxable(debitClass);
    entry.creditTaxable_ = IsTaxable(creditClass);
  }
}

CodeId JournalView::Intern(const std::string& code) {
  const auto found = codeIds_.find(code);
  if (found != codeIds_.end()) return found->second;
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
