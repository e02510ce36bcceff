#pragma once

#include <array>
#include <string_view>

namespace ledgerdesk {

// The books' data files, named as the program writes them; App::Path maps
// them onto this machine.
namespace data_files {

inline constexpr std::string_view kFolder = "c:\\hinoki\\";

inline constexpr std::string_view kPlainJournal = "c:\\hinoki\\data03c.txt";
inline constexpr std::string_view kTaxedJournal = "c:\\hinoki\\data03c2.txt";
inline constexpr std::string_view kPlainVoucherNo = "c:\\hinoki\\data03no.txt";
inline constexpr std::string_view kTaxedVoucherNo = "c:\\hinoki\\data03no2.txt";
inline constexpr std::string_view kPlainOpeningBalances = "c:\\hinoki\\data03b.txt";
inline constexpr std::string_view kTaxedOpeningBalances = "c:\\hinoki\\data03b2.txt";
inline constexpr std::string_view kPlainPLAccounts = "c:\\hinoki\\data03p.txt";
inline constexpr std::string_view kTaxedPLAccounts = "c:\\hinoki\\data03p2.txt";
inline constexpr std::string_view kUserName = "c:\\hinoki\\data03aa.txt";
inline constexpr std::string_view kTaxRate = "c:\\hinoki\\data03zei.txt";

// Every data file of both books.
inline constexpr std::array<std::string_view, 10> kEveryFile = {
    kPlainJournal,         kTaxedJournal,         kPlainVoucherNo,  kTaxedVoucherNo,
    kPlainOpeningBalances, kTaxedOpeningBalances, kPlainPLAccounts, kTaxedPLAccounts,
    kUserName,             kTaxRate};

}  // namespace data_files
}  // namespace ledgerdesk
