/*
 * Sorts screens by which book they belong to, and by whether they open over another screen. It
 * does this by comparing the given form's address with the instances the app holds. BookOf tries
 * the plain list first, then the taxed list, and gives no book for a screen in neither. OpensOnTop
 * keeps its own list, so a screen such as Form16 or Form48 can both belong to a book and open on
 * top.
 */
#include "shell/screen_book.h"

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
#include "statements/monthly/form12.h"
#include "statements/monthly/form29.h"
#include "statements/monthly/form30.h"
#include "statements/monthly/form5.h"
#include "statements/trend/form31.h"
#include "statements/trend/form8.h"

namespace ledgerdesk {
namespace {

template <typename... Screens>
bool IsOneOf(const App& app, const Form& form) {
  // Folds || over every listed type and stops at the first match. A form of a listed type that is
  // a different object from the one the app holds does not match.
  return ((&form == static_cast<const Form*>(app.existing<Screens>())) || ...);
}

}  // namespace

std::optional<Book> BookOf(const App& app, const Form& form) {
  // The support corner and its topic pages are reached from the plain book
  // alone.
  if (IsOneOf<Form13, Form14, Form15, Form4, Form6, Form7, form2, Form16, Form3, Form9, Form47,
              Form37, Form38, Form39, Form40, Form41, Form10, Form11, Form5, Form12, Form8>(
          app, form)) {
    return Book::Plain;
  }
  // The two lists share no screen, so trying the plain one first decides nothing by order.
  if (IsOneOf<Form19, Form22, Form23, Form18, Form20, Form21, Form24, Form48, Form25, Form32,
              Form26, Form27, Form28, Form29, Form30, Form31>(app, form)) {
    return Book::Taxed;
  }
  // Form34 and Form36, which open on top but are in neither list, end up here.
  return std::nullopt;
}

bool OpensOnTop(const App& app, const Form& form) {
  return IsOneOf<Form16, Form48, Form32, Form34, Form36>(app, form);
}

}  // namespace ledgerdesk
