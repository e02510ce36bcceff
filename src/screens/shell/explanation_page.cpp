/*
 * Builds each book's two explanation pages from lists of paragraphs. PageOf puts the next-page
 * button at row 0 and stacks each paragraph's label beneath it. ExplanationPageLooksOf keeps both
 * books' pages in static tables. Form14, Form15, Form22 and Form23 each tie a screen name to one
 * page; the button leads to the look's next screen, first page to second page and second page to
 * the book's menu.
 */
#include "shell/explanation_page.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "app/book_screens.h"
#include "shell/form14.h"
#include "shell/form15.h"
#include "shell/form22.h"
#include "shell/form23.h"
#include "shell/page_texts.h"

namespace ledgerdesk {

namespace {

using Page = ExplanationPage;

// One paragraph: the label that shows it and a view of its text, which must outlive the page built
// from it.
struct Paragraph {
  Label Page::*label;
  std::string_view text;
};

// The button on to the next page, then the paragraphs in their labels, one
// under the other.
ExplanationPageLook PageOf(std::string_view button, std::initializer_list<Paragraph> paragraphs,
                           Form& (*next)(App&)) {
  ExplanationPageLook page{
      .look = {.parts = {{.widget = &Page::Command1, .words = button,
                          .handler = &Page::Command1_Click, .row = 0}}},
      .next = next};
  for (const Paragraph& paragraph : paragraphs) {
    // The row is the part count before the push. With the button at row 0, the paragraphs take
    // rows 1, 2 and onward in list order; the plain first page's five paragraphs take rows 1 to 5.
    page.look.parts.push_back({.widget = paragraph.label, .words = paragraph.text,
                               .row = static_cast<int>(page.look.parts.size())});
  }
  return page;
}

}  // namespace

const ExplanationPageLooks& ExplanationPageLooksOf(Book book) {
  using namespace page_texts;
  // The joined text is static because a paragraph keeps only a view of it; a temporary string
  // would leave the page pointing at freed text.
  static const std::string welcomePlain = std::string(kWelcome) + kPlainOnly;
  // The plain book's first page ends with the ledger, and its second page ends with its
  // malfunction text.
  static const ExplanationPageLooks plain{
      .first = PageOf("次頁",
                      {{&Page::Label3, welcomePlain}, {&Page::Label4, kParts}, {&Page::Label1, kAccounts},
                       {&Page::Label2, kEntryScreen}, {&Page::Label5, kLedger}},
                      ScreenAt<Form15>),
      .second = PageOf("メニュー",
                       {{&Page::Label6, kAnnualPL}, {&Page::Label7, kAnnualBalanceSheet}, {&Page::Label1, kMonthly},
                        {&Page::Label2, kTrend}, {&Page::Label4, kBlueFormLayout}, {&Page::Label5, kMalfunctionPlain}},
                       ScreensOf(Book::Plain).menu),
  };
  // The taxed book tells of its correction, and leaves the ledger to its
  // second page.
  static const ExplanationPageLooks taxed{
      .first = PageOf("次　頁",
                      {{&Page::Label3, kWelcome}, {&Page::Label4, kParts}, {&Page::Label1, kAccounts},
                       {&Page::Label2, kEntryScreen}, {&Page::Label5, kTaxedCorrection}, {&Page::Label7, kMalfunctionTaxed}},
                      ScreenAt<Form23>),
      .second = PageOf("メニュー",
                       {{&Page::Label5, kLedger}, {&Page::Label6, kAnnualPL}, {&Page::Label7, kAnnualBalanceSheet},
                        {&Page::Label1, kMonthly}, {&Page::Label2, kTrend}, {&Page::Label4, kBlueFormLayout}},
                       ScreensOf(Book::Taxed).menu),
  };
  // Both tables are static, so the look each page keeps by reference stays valid for the whole
  // run.
  return OfBook(book, plain, taxed);
}

ExplanationPage::ExplanationPage(App& app, std::string name, Book book,
                                 const ExplanationPageLook& look)
    : Screen(app, std::move(name), book), look_(look) {
  Dress(look.look);
}

// The next screen, either the second page or the book's menu, takes this page's place.
void ExplanationPage::Command1_Click() { GoTo(look_.next(app_)); }

// Each page takes its look from the static tables, so its look_ reference never outlives what it
// refers to.
Form14::Form14(App& app)
    : ExplanationPage(app, "Form14", Book::Plain, ExplanationPageLooksOf(Book::Plain).first) {}
Form15::Form15(App& app)
    : ExplanationPage(app, "Form15", Book::Plain, ExplanationPageLooksOf(Book::Plain).second) {}
Form22::Form22(App& app)
    : ExplanationPage(app, "Form22", Book::Taxed, ExplanationPageLooksOf(Book::Taxed).first) {}
Form23::Form23(App& app)
    : ExplanationPage(app, "Form23", Book::Taxed, ExplanationPageLooksOf(Book::Taxed).second) {}

}  // namespace ledgerdesk
