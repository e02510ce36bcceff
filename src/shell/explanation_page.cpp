/*
 * Builds the four explanation pages, two per book, from one table per book. Each table gives each
 * page's button caption, its paragraphs as label-and-text pairs in top-to-bottom order, and the
 * screen its button leads to. ExplanationPageLooksOf picks the book's table, and the
 * ExplanationPage constructor stacks the button and then each paragraph, one per row. In both
 * books the first page leads to the second, and the second leads to the book's menu.
 */
#include "shell/explanation_page.h"

#include "app/book_screens.h"
#include "shell/form14.h"
#include "shell/form15.h"
#include "shell/form22.h"
#include "shell/form23.h"
#include "shell/page_texts.h"

namespace ledgerdesk {

const ExplanationPageLooks& ExplanationPageLooksOf(Book book) {
  using namespace page_texts;
  using Page = ExplanationPage;
  // Built once, on the first call; the plain first page's opening paragraph joins the welcome text
  // with the plain-only note.
  static const ExplanationPageLooks plain{
      .first = {.button = "次頁",
                .paragraphs = {{&Page::Label3, std::string(kWelcome) + kPlainOnly},
                               {&Page::Label4, kParts},
                               {&Page::Label1, kAccounts},
                               {&Page::Label2, kEntryScreen},
                               {&Page::Label5, kLedger}},
                .next = ScreenAt<Form15>},
      .second = {.button = "メニュー",
                 .paragraphs = {{&Page::Label6, kAnnualPL},
                                {&Page::Label7, kAnnualBalanceSheet},
                                {&Page::Label1, kMonthly},
                                {&Page::Label2, kTrend},
                                {&Page::Label4, kBlueFormLayout},
                                {&Page::Label5, kMalfunctionPlain}},
                 .next = ScreensOf(Book::Plain).menu},
  };
  static const ExplanationPageLooks taxed{
      .first = {.button = "次　頁",
                .paragraphs = {{&Page::Label3, kWelcome},
                               {&Page::Label4, kParts},
                               {&Page::Label1, kAccounts},
                               {&Page::Label2, kEntryScreen},
                               {&Page::Label5, kTaxedCorrection},
                               {&Page::Label7, kMalfunctionTaxed}},
                .next = ScreenAt<Form23>},
      .second = {.button = "メニュー",
                 .paragraphs = {{&Page::Label5, kLedger},
                                {&Page::Label6, kAnnualPL},
                                {&Page::Label7, kAnnualBalanceSheet},
                                {&Page::Label1, kMonthly},
                                {&Page::Label2, kTrend},
                                {&Page::Label4, kBlueFormLayout}},
                 .next = ScreensOf(Book::Taxed).menu},
  };
  // Any book other than Plain gets the taxed table.
  return book == Book::Plain ? plain : taxed;
}

ExplanationPage::ExplanationPage(App& app, std::string name, Book book,
                                 const ExplanationPageLook& look)
    : Screen(app, std::move(name), book), look_(look) {
  Command1.setCaption(look.button);
  AddRow({&Command1});
  for (const auto& paragraph : look.paragraphs) {
    // The member pointer picks which of this page's own labels carries the text, so the same table
    // row works on whichever page object is being built.
    Label& label = this->*paragraph.label;
    label.setCaption(paragraph.text);
    AddRow({&label});
  }
  Command1.onClick([this] { Command1_Click(); });
}

// next is a function of the app, so the target screen is looked up only when the button is
// pressed.
void ExplanationPage::Command1_Click() { GoTo(look_.next(app_)); }

// Each page takes its book's first or second look; the string passed is the screen's own name.
Form14::Form14(App& app)
    : ExplanationPage(app, "Form14", Book::Plain, ExplanationPageLooksOf(Book::Plain).first) {}
Form15::Form15(App& app)
    : ExplanationPage(app, "Form15", Book::Plain, ExplanationPageLooksOf(Book::Plain).second) {}
Form22::Form22(App& app)
    : ExplanationPage(app, "Form22", Book::Taxed, ExplanationPageLooksOf(Book::Taxed).first) {}
Form23::Form23(App& app)
    : ExplanationPage(app, "Form23", Book::Taxed, ExplanationPageLooksOf(Book::Taxed).second) {}

}  // namespace ledgerdesk
