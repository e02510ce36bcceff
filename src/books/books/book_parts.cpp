/*
 * Builds each book's parts once, as function-local statics, and hands back a reference to the one
 * OfBook picks for the book. Static storage lets callers keep that reference for the rest of the
 * run.
 */
#include "books/book_parts.h"

#include "books/data_files.h"
#include "common/error_words.h"

namespace ledgerdesk {

const BookParts& PartsOf(Book book) {
  // The plain book keeps no tax, so its rate file name is empty. It corrects a recalled entry
  // through the registration itself.
  static const BookParts plain{
      .book = Book::Plain,
      .files = {.journal = data_files::kPlainJournal,
                .voucherNo = data_files::kPlainVoucherNo,
                .openingBalances = data_files::kPlainOpeningBalances,
                .plAccounts = data_files::kPlainPLAccounts,
                .taxRate = {},
                .userName = data_files::kUserName},
      .journal = PlainJournal(),
      .openingBalances = PlainOpeningBalances(),
      .plAccounts = PlainPLAccounts(),
      .entryFieldMessages = {"日付エラーです", "借方コードエラーです", "貸方コードエラーです",
                             "金額エラーです"},
      .lineRefused = kInputErrorMessage,
      .keepsTax = false,
      .correctsThroughRegistration = true,
  };
  // The taxed book differs in its file names and its rate file. Its first field message and its
  // refused-line words differ too, and storing a correction needs its own call.
  static const BookParts taxed{
      .book = Book::Taxed,
      .files = {.journal = data_files::kTaxedJournal,
                .voucherNo = data_files::kTaxedVoucherNo,
                .openingBalances = data_files::kTaxedOpeningBalances,
                .plAccounts = data_files::kTaxedPLAccounts,
                .taxRate = data_files::kTaxRate,
                .userName = data_files::kUserName},
      .journal = TaxedJournal(),
      .openingBalances = TaxedOpeningBalances(),
      .plAccounts = TaxedPLAccounts(),
      .entryFieldMessages = {"日付を入れましょう", "借方コードエラーです", "貸方コードエラーです",
                             "金額エラーです"},
      .lineRefused = "エラーが発生しました。入力をやり直してください。",
      .keepsTax = true,
      .correctsThroughRegistration = false,
  };
  // Both statics are built on the first call, whichever book is asked for, since both declarations
  // run before this return.
  return OfBook(book, plain, taxed);
}

}  // namespace ledgerdesk
