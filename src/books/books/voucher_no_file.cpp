#include "books/voucher_no_file.h"

#include <cstdint>

#include "books/grid_file.h"
#include "books/journal_layout.h"
#include "common/number_text.h"

namespace ledgerdesk {

std::optional<std::string> StoredVoucherNo(const std::filesystem::path& path) {
  std::string number = ReadOneLineFile(path);
  // Anything else would fail every registration: as good as no number, so
  // the book starts at 1 and the taken-number check moves on to a free row.
  const std::optional<std::int32_t> value = TryToInt32(number);
  if (!value || *value < 1 || *value > kLastVoucherNo + 1) return std::nullopt;
  return number;
}

std::string ReadVoucherNo(const std::filesystem::path& path) {
  return StoredVoucherNo(path).value_or("1");
}

void WriteVoucherNo(const std::filesystem::path& path, std::string_view voucherNo) {
  WriteOneLineFile(path, voucherNo);
}

}  // namespace ledgerdesk
