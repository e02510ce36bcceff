#pragma once

// The statement screens of each book as types, for the drivers that press
// every statement of a book through one template.

#include "statements/annual/form10.h"
#include "statements/annual/form11.h"
#include "statements/annual/form26.h"
#include "statements/annual/form27.h"
#include "statements/annual/form28.h"
#include "statements/annual/form9.h"
#include "statements/monthly/form12.h"
#include "statements/monthly/form29.h"
#include "statements/monthly/form30.h"
#include "statements/monthly/form5.h"
#include "statements/trend/form31.h"
#include "statements/trend/form8.h"

namespace ledgerdesk::testing {

struct PlainStatementScreens {
  using Menu = Form9;
  using AnnualPL = Form10;
  using AnnualSheet = Form11;
  using MonthlyPL = Form5;
  using MonthlySheet = Form12;
  using Trend = Form8;
};

struct TaxedStatementScreens {
  using Menu = Form26;
  using AnnualPL = Form27;
  using AnnualSheet = Form28;
  using MonthlyPL = Form29;
  using MonthlySheet = Form30;
  using Trend = Form31;
};

}  // namespace ledgerdesk::testing
