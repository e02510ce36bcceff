#pragma once

#include "app/look.h"
#include "books/book.h"
#include "controls/controls.h"

namespace ledgerdesk {

class MonthlyPLScreen;

// How a book draws its monthly profit and loss (MonthlyPLScreen): its look,
// and the label that names the month whose balance sheet comes next, which
// the books name apart.
struct MonthlyPLLook {
  Look<MonthlyPLScreen> look;
  Label MonthlyPLScreen::*monthLabel;
};

const MonthlyPLLook& MonthlyPLLookOf(Book book);

}  // namespace ledgerdesk
