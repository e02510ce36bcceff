#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ledgerdesk {

// The entry number file of a book (BookFiles::voucherNo): one line, the
// number the next registration takes.

// The entry number as its file holds it, exactly (a leading blank is kept);
// none for a missing file, an empty one, or a first line that is not a
// number the book writes there: a whole number from 1 to the full book's
// 6000 as the journal screens read it (blanks, text, 0, a number beyond the
// book or a byte-order mark before the digits are none).
std::optional<std::string> StoredVoucherNo(const std::filesystem::path& path);
// The same, where no number counts as a book that starts at entry 1.
std::string ReadVoucherNo(const std::filesystem::path& path);
void WriteVoucherNo(const std::filesystem::path& path, std::string_view voucherNo);

}  // namespace ledgerdesk
