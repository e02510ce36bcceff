#pragma once

#include "app/look.h"
#include "books/book.h"
#include "controls/controls.h"

namespace ledgerdesk {

class MonthlyBalanceSheetScreen;

// How a book draws its monthly balance sheet (MonthlyBalanceSheetScreen):
// its look, and the hidden label that keeps January's income, which the
// books name apart.
struct MonthlyBalanceSheetLook {
  Look<MonthlyBalanceSheetScreen> look;
  Label MonthlyBalanceSheetScreen::*januarySlot;
};

const MonthlyBalanceSheetLook& MonthlyBalanceSheetLookOf(Book book);

}  // namespace ledgerdesk
