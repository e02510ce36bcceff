#include "statements/shared/statement_screens.h"

#include "statements/annual/form10.h"
#include "statements/annual/form11.h"
#include "statements/annual/form27.h"
#include "statements/annual/form28.h"
#include "statements/monthly/form12.h"
#include "statements/monthly/form29.h"
#include "statements/monthly/form30.h"
#include "statements/monthly/form5.h"
#include "statements/trend/form31.h"
#include "statements/trend/form8.h"

namespace ledgerdesk {
namespace {

template <typename Screen>
Form& ScreenOf(App& app) {
  return app.screen<Screen>();
}

template <typename Screen>
Grid& GridOf(App& app) {
  return app.screen<Screen>().MSFlexGrid1;
}

template <typename Sheet>
MonthSlots& SlotsOf(App& app) {
  return app.screen<Sheet>().MonthProfitSlots();
}

}  // namespace

const StatementScreens& StatementScreensOf(Book book) {
  static const StatementScreens plain{
      .annualPL = ScreenOf<Form10>,
      .annualPLGrid = GridOf<Form10>,
      .annualBalanceSheetGrid = GridOf<Form11>,
      .monthlyPL = ScreenOf<Form5>,
      .monthlyPLGrid = GridOf<Form5>,
      .monthlyPLMonthLabel = [](App& app) -> Label& { return app.screen<Form5>().Label4; },
      .monthlyBalanceSheetGrid = GridOf<Form12>,
      .monthSlots = SlotsOf<Form12>,
      .monthHint = [](App& app) -> Label& { return app.screen<Form12>().Label14; },
      .trend = ScreenOf<Form8>,
      .trendGrid = GridOf<Form8>,
  };
  static const StatementScreens taxed{
      .annualPL = ScreenOf<Form27>,
      .annualPLGrid = GridOf<Form27>,
      .annualBalanceSheetGrid = GridOf<Form28>,
      .monthlyPL = ScreenOf<Form29>,
      .monthlyPLGrid = GridOf<Form29>,
      .monthlyPLMonthLabel = [](App& app) -> Label& { return app.screen<Form29>().Label3; },
      .monthlyBalanceSheetGrid = GridOf<Form30>,
      .monthSlots = SlotsOf<Form30>,
      .monthHint = [](App& app) -> Label& { return app.screen<Form30>().Label14; },
      .trend = ScreenOf<Form31>,
      .trendGrid = GridOf<Form31>,
  };
  return book == Book::Plain ? plain : taxed;
}

}  // namespace ledgerdesk
