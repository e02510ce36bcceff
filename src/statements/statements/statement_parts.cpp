/*
 * Keeps one fixed set of statement layouts for each book, built as function-local statics when
 * first asked for. OfBook then hands back the plain or the taxed set, and that set lives for the
 * rest of the program. The plain book keeps the monthly amounts when the menu opens its
 * statements, and the taxed book does not.
 */
#include "statements/statement_parts.h"

namespace ledgerdesk {

const StatementParts& StatementPartsOf(Book book) {
  static const StatementParts plain{
      .book = Book::Plain,
      .annualPL = PlainAnnualPL(),
      .annualBalanceSheet = PlainAnnualBalanceSheet(),
      .monthlyPL = PlainMonthlyPL(),
      .monthlyBalanceSheet = PlainMonthlyBalanceSheet(),
      .trend = PlainTrendTable(),
      .ledger = PlainLedger(),
      .menuKeepsMonthlyAmounts = true,
  };
  static const StatementParts taxed{
      .book = Book::Taxed,
      .annualPL = TaxedAnnualPL(),
      .annualBalanceSheet = TaxedAnnualBalanceSheet(),
      .monthlyPL = TaxedMonthlyPL(),
      .monthlyBalanceSheet = TaxedMonthlyBalanceSheet(),
      .trend = TaxedTrendTable(),
      .ledger = TaxedLedger(),
      .menuKeepsMonthlyAmounts = false,
  };
  return OfBook(book, plain, taxed);
}

}  // namespace ledgerdesk
