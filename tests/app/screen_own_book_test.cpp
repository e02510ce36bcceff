/*
 * Checks, for every screen in one table, which book the screen belongs to and whether it opens on
 * top of the screen that leads to it. Each row of kScreens names a screen, gives a function that
 * fetches it from the app, and holds the expected book and opening. The parameterised test runs
 * once per row with a fresh AppTest fixture, fetches the screen through the row's function and
 * compares its OwnBook() and OpensOnTop() with the row. PrintTo and the naming lambda both use the
 * row's name, so failures and test names show the screen rather than raw bytes.
 */
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "app/screen.h"
#include "journal/form2.h"
#include "journal/form24.h"
#include "ledger/form25.h"
#include "ledger/form3.h"
#include "setup/form18.h"
#include "setup/form20.h"
#include "setup/form21.h"
#include "setup/form4.h"
#include "setup/form6.h"
#include "setup/form7.h"
#include "shell/form13.h"
#include "shell/form14.h"
#include "shell/form15.h"
#include "shell/form16.h"
#include "shell/form17.h"
#include "shell/form19.h"
#include "shell/form22.h"
#include "shell/form23.h"
#include "shell/form32.h"
#include "shell/form34.h"
#include "shell/form36.h"
#include "shell/form37.h"
#include "shell/form38.h"
#include "shell/form39.h"
#include "shell/form40.h"
#include "shell/form41.h"
#include "shell/form47.h"
#include "shell/form48.h"
#include "statements/annual/form10.h"
#include "statements/annual/form11.h"
#include "statements/annual/form26.h"
#include "statements/annual/form27.h"
#include "statements/annual/form28.h"
#include "statements/annual/form9.h"
#include "statements/monthly/monthly_balance_sheet_screen.h"
#include "statements/monthly/monthly_pl_screen.h"
#include "statements/trend/form31.h"
#include "statements/trend/form8.h"
#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

// One screen of the program: the book its close box goes back to and how it
// opens over the screen that leads to it.
struct OwnBook {
  // Also used as the test's name, so it must be unique among the rows and hold only letters,
  // digits and underscores, as googletest requires.
  const char* name;
  Screen& (*make)(App&);
  // nullopt for screens shown before any book is opened.
  std::optional<Book> book;
  Opening opening;
};

// googletest calls this overload when it prints a parameter in a failure message.
void PrintTo(const OwnBook& screen, std::ostream* out) { *out << screen.name; }

// Turns app.screen<T> into a plain function, so rows for screens of different types can share one
// pointer type in the table.
template <typename T>
Screen& Make(App& app) {
  return app.screen<T>();
}

// Short names that keep each row of the table on one line.
constexpr std::optional<Book> kPlain = Book::Plain;
constexpr std::optional<Book> kTaxed = Book::Taxed;
constexpr std::optional<Book> kNone = std::nullopt;
constexpr Opening kInPlace = Opening::InPlace;
constexpr Opening kOnTop = Opening::OnTop;

const OwnBook kScreens[] = {
    // Before any book is opened.
    {"Form17", Make<Form17>, kNone, kInPlace},
    {"Form34", Make<Form34>, kNone, kOnTop},
    {"Form36", Make<Form36>, kNone, kOnTop},
    // The plain book, its support corner and topic pages among them.
    {"Form13", Make<Form13>, kPlain, kInPlace},
    {"Form14", Make<Form14>, kPlain, kInPlace},
    {"Form15", Make<Form15>, kPlain, kInPlace},
    {"Form4", Make<Form4>, kPlain, kInPlace},
    {"Form6", Make<Form6>, kPlain, kInPlace},
    {"Form7", Make<Form7>, kPlain, kInPlace},
    {"form2", Make<form2>, kPlain, kInPlace},
    {"Form16", Make<Form16>, kPlain, kOnTop},
    {"Form3", Make<Form3>, kPlain, kInPlace},
    {"Form9", Make<Form9>, kPlain, kInPlace},
    {"Form10", Make<Form10>, kPlain, kInPlace},
    {"Form11", Make<Form11>, kPlain, kInPlace},
    {"Form5", Make<Form5>, kPlain, kInPlace},
    {"Form12", Make<Form12>, kPlain, kInPlace},
    {"Form8", Make<Form8>, kPlain, kInPlace},
    {"Form47", Make<Form47>, kPlain, kInPlace},
    {"Form37", Make<Form37>, kPlain, kInPlace},
    {"Form38", Make<Form38>, kPlain, kInPlace},
    {"Form39", Make<Form39>, kPlain, kInPlace},
    {"Form40", Make<Form40>, kPlain, kInPlace},
    {"Form41", Make<Form41>, kPlain, kInPlace},
    // The taxed book.
    {"Form19", Make<Form19>, kTaxed, kInPlace},
    {"Form22", Make<Form22>, kTaxed, kInPlace},
    {"Form23", Make<Form23>, kTaxed, kInPlace},
    {"Form18", Make<Form18>, kTaxed, kInPlace},
    {"Form20", Make<Form20>, kTaxed, kInPlace},
    {"Form21", Make<Form21>, kTaxed, kInPlace},
    {"Form24", Make<Form24>, kTaxed, kInPlace},
    {"Form48", Make<Form48>, kTaxed, kOnTop},
    {"Form25", Make<Form25>, kTaxed, kInPlace},
    {"Form32", Make<Form32>, kTaxed, kOnTop},
    {"Form26", Make<Form26>, kTaxed, kInPlace},
    {"Form27", Make<Form27>, kTaxed, kInPlace},
    {"Form28", Make<Form28>, kTaxed, kInPlace},
    {"Form29", Make<Form29>, kTaxed, kInPlace},
    {"Form30", Make<Form30>, kTaxed, kInPlace},
    {"Form31", Make<Form31>, kTaxed, kInPlace},
};

class ScreenOwnBook : public testing::AppTest, public ::testing::WithParamInterface<OwnBook> {};

TEST_P(ScreenOwnBook, KnowsItsBookAndWhetherItOpensOnTop) {
  const OwnBook& expected = GetParam();
  const Screen& screen = expected.make(app);
  EXPECT_EQ(screen.OwnBook(), expected.book);
  // Only OnTop expects true, so a row marked InPlace fails if the screen opens on top.
  EXPECT_EQ(screen.OpensOnTop(), expected.opening == Opening::OnTop);
}

// Instantiates one test per row of kScreens, and the lambda names each test after its row, such as
// EveryScreen/ScreenOwnBook.KnowsItsBookAndWhetherItOpensOnTop/Form17.
INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenOwnBook, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<OwnBook>& caseInfo) {
                           return std::string(caseInfo.param.name);
                         });

}  // namespace
}  // namespace ledgerdesk
