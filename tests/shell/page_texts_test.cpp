/*
 * Checks the words the program's screens show. It checks that the usage sentences appear word for
 * word, and that the Form22 and Form23 screens repeat the texts of Form14 and Form15 that apply to
 * both. It also checks that the support corner numbers its seven documents in order, and that the
 * information and paid-support pages carry no web or mail address, amount, firm name or polite
 * offer. Each test reads widgets from screens got through app.screen<T>() on the AppTest fixture.
 * TextsOf flattens a whole screen's layout into one list of strings, so whole screens can be
 * compared or scanned.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/form14.h"
#include "shell/form15.h"
#include "shell/form16.h"
#include "shell/form17.h"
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
#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

using ::testing::HasSubstr;

// Every text a screen shows, widget by widget in layout order.
std::vector<std::string> TextsOf(const Form& form) {
  // Each widget is tried against the four text-bearing kinds in turn, and a widget of any other
  // kind adds nothing. So the result holds only texted widgets, and its indices are not widget
  // positions.
  std::vector<std::string> texts;
  for (const Form::Row& row : form.Layout()) {
    for (const Widget* widget : row) {
      if (const auto* label = dynamic_cast<const Label*>(widget)) texts.push_back(label->Caption());
      if (const auto* box = dynamic_cast<const TextBox*>(widget)) texts.push_back(box->Text());
      if (const auto* rich = dynamic_cast<const RichTextBox*>(widget)) texts.push_back(rich->Text());
      if (const auto* button = dynamic_cast<const CommandButton*>(widget)) {
        texts.push_back(button->Caption());
      }
    }
  }
  return texts;
}

// Empty fixture; the tests use the app, data and desktop members that testing::AppTest provides.
class PageTexts : public testing::AppTest {};

// The sentences that tell the user how to work are the program's own and
// stand on the pages word for word.
TEST_F(PageTexts, TheRulesOfUseAreQuotedExactly) {
  // A getter runs against the fixture's app in the loop below, paired with a sentence that must
  // occur somewhere in that widget's text.
  struct Quote {
    std::function<std::string(App&)> text;
    const char* sentence;
  };
  // Several entries read the same label (Form14's Label1 three times, Form15's Label6 three times)
  // because one label holds several sentences. Checking each sentence on its own makes a failure
  // point at the sentence that changed.
  const std::vector<Quote> quotes = {
      {[](App& a) { return a.screen<Form14>().Label3.Caption(); }, "消費税には、対応していません。"},
      {[](App& a) { return a.screen<Form14>().Label4.Caption(); }, "勘定科目・開始残高の登録について"},
      {[](App& a) { return a.screen<Form14>().Label1.Caption(); }, "貸借対照表（資産負債調）"},
      {[](App& a) { return a.screen<Form14>().Label1.Caption(); },
       "（既に記入されていますのは、税務申告用紙と同じものです。）"},
      {[](App& a) { return a.screen<Form14>().Label1.Caption(); }, "開始残高欄は、ございません。"},
      {[](App& a) { return a.screen<Form14>().Label2.Caption(); },
       "日付、借方科目、貸方科目、金額は、全て半角小文字です。摘要欄は、全角可。"},
      {[](App& a) { return a.screen<Form14>().Label2.Caption(); },
       "ＮＯは、半角小文字です。カーソルは、「Tab」キーで移動します。マウスも可。"},
      {[](App& a) { return a.screen<Form14>().Label5.Caption(); },
       "「画面元帳」ボタンを押しますと、画面元帳に移動します。"},
      {[](App& a) { return a.screen<Form14>().Label5.Caption(); },
       "勘定科目をコード番号で入力し、「ＯＫ」ボタンを押すと中央に表示されます。"},
      {[](App& a) { return a.screen<Form14>().Label5.Caption(); },
       "別の勘定科目を表示する場合には、「クリアー」ボタンを押してください。"},
      {[](App& a) { return a.screen<Form15>().Label6.Caption(); },
       "まず、「金額」ボタンを押して金額を表示させてください。"},
      {[](App& a) { return a.screen<Form15>().Label6.Caption(); }, "自動的に控除額が入力されます。"},
      {[](App& a) { return a.screen<Form15>().Label6.Caption(); },
       "「土地を取得するために要した金利」は、このソフトでは計算できません。"},
      {[](App& a) { return a.screen<Form15>().Label7.Caption(); },
       "必ず、年次損益計算書から始めてください。"},
      {[](App& a) { return a.screen<Form15>().Label1.Caption(); },
       "表示したい月のボタンを押してください。"},
      {[](App& a) { return a.screen<Form15>().Label1.Caption(); },
       "上記の月次損益計算書で選択した「月」と同じ「月」を押してください。"},
      {[](App& a) { return a.screen<Form15>().Label2.Caption(); },
       "1年を4半期に分けていますが、1月より順番に押してください。"},
      {[](App& a) { return a.screen<Form15>().Label2.Caption(); }, "12月から押しますと、誤作動します。"},
      {[](App& a) { return a.screen<Form15>().Label4.Caption(); },
       "表示は、税務署が配布する青色決算書の表示にあわせてあります。"
       "それゆえ、年次試算表がそのまま決算書になります。"},
      {[](App& a) { return a.screen<Form22>().Label5.Caption(); },
       "消費税対応版の場合、修正は「ＯＫ」をクリックするのではなく、「修正ＯＫ」をクリックしてください。"
       "「ＯＫ」をクリックしても消費税欄は訂正できません。"
       "消費税欄は訂正事項でなくても、再度青色反転させてください。正しく表示されません。"},
      {[](App& a) { return a.screen<Form16>().Label1.Caption(); },
       "日付は、1月10日の場合、「110」と入力してください。年度は暦年基準ですので、入力不要です。"
       "摘要欄以外、すべて半角数字です。"},
      {[](App& a) { return a.screen<Form16>().Label1.Caption(); },
       "複合仕訳はできません。1行づつに分けて入力してください。"},
      {[](App& a) { return a.screen<Form16>().Label4.Caption(); },
       "摘要欄の文字数は、全角で22文字までです。"},
      {[](App& a) { return a.screen<Form47>().Text1.Text(); },
       "無料サポートは、テキストファイルとＷＯＲＤと掲示板からなります。"},
      {[](App& a) { return a.screen<Form47>().Text1.Text(); },
       "掲示板以外は、grouphaluのフォルダーの中に入っています。"},
      {[](App& a) { return a.screen<Form17>().Label4.Caption(); },
       "2事業年度前の売上総額が1000万円以下で、課税業者課税を選択されなかった方、また、"
       "2事業年度前の売上総額が5000万円以下で、簡易課税を選択された方は、"
       "上記の消費税非対応版を、クリックしてください。設定等の手間が省けます。"},
  };
  // HasSubstr rather than equality lets a caption carry line breaks or other sentences around the
  // quoted one. A failing sentence fails only its own expectation, and the loop goes on.
  for (const Quote& quote : quotes) EXPECT_THAT(quote.text(app), HasSubstr(quote.sentence));
}

// The taxed screens are compared label by label with the plain ones, with a cross pairing:
// Form23's Label5 must equal Form14's Label5, not a Form15 label. Label3 is the one label not
// shared; Form22's must lack the phrase that Form14's Label3 is quoted with above.
TEST_F(PageTexts, TheTwoBooksShareTheTextsThatApplyToBoth) {
  const Form14& plain1 = app.screen<Form14>();
  const Form15& plain2 = app.screen<Form15>();
  const Form22& taxed1 = app.screen<Form22>();
  const Form23& taxed2 = app.screen<Form23>();
  EXPECT_THAT(taxed1.Label3.Caption(), ::testing::Not(HasSubstr("消費税には")));
  EXPECT_EQ(taxed1.Label4.Caption(), plain1.Label4.Caption());
  EXPECT_EQ(taxed1.Label1.Caption(), plain1.Label1.Caption());
  EXPECT_EQ(taxed1.Label2.Caption(), plain1.Label2.Caption());
  EXPECT_EQ(taxed2.Label5.Caption(), plain1.Label5.Caption());
  EXPECT_EQ(taxed2.Label6.Caption(), plain2.Label6.Caption());
  EXPECT_EQ(taxed2.Label7.Caption(), plain2.Label7.Caption());
  EXPECT_EQ(taxed2.Label1.Caption(), plain2.Label1.Caption());
  EXPECT_EQ(taxed2.Label2.Caption(), plain2.Label2.Caption());
  EXPECT_EQ(taxed2.Label4.Caption(), plain2.Label4.Caption());
  // Form48 and Form16 are compared as whole screens: the same texts, in the same count and the
  // same layout order of text-bearing widgets.
  EXPECT_EQ(TextsOf(app.screen<Form48>()), TextsOf(app.screen<Form16>()));
}

TEST_F(PageTexts, TheSupportCornerListsTheSevenDocumentsInOrder) {
  const std::vector<std::string> texts = TextsOf(app.screen<Form47>());
  const char* documents[] = {"ＲＥＡＤ　ＭＥ（はじめに必読）", "利用マニュアル（個人・法人共通）",
                             "Ｑ＆Ａ形式の質問コーナー", "初心者用簡単マニュアル（イラスト入り）",
                             "簿記テキスト（ＢＬＯＧ形式）", "無料サポート掲示板",
                             "取扱説明書（画面貼付）"};
  // texts[0] is the heading checked below and texts[1] is left unchecked, so the documents start
  // at index 2. The ASSERT stops the test before indexing past the end when the screen has fewer
  // than nine texts (2 + 7).
  ASSERT_GE(texts.size(), 2u + std::size(documents));
  EXPECT_EQ(texts[0], "サポートコーナー");
  for (std::size_t i = 0; i < std::size(documents); ++i) {
    EXPECT_THAT(texts[2 + i], HasSubstr(documents[i]));
    // Each entry must begin with its one-based number as a single byte: texts[2] starts with "1"
    // and texts[8] with "7". substr(0, 1) takes one byte, so a full-width digit would fail here.
    EXPECT_EQ(texts[2 + i].substr(0, 1), std::to_string(i + 1));
  }
}

// The information pages carry no address to go to and no picture of anyone.
TEST_F(PageTexts, InformationPagesHoldNoAddresses) {
  const std::vector<const Form*> pages = {
      &app.screen<Form34>(), &app.screen<Form36>(), &app.screen<Form37>(), &app.screen<Form38>(),
      &app.screen<Form39>(), &app.screen<Form40>(), &app.screen<Form41>(), &app.screen<Form47>()};
  for (const Form* page : pages) {
    for (const std::string& text : TextsOf(*page)) {
      // An empty text fails, so every text-bearing widget on these pages must say something; the
      // page's name in the message tells which page.
      EXPECT_FALSE(text.empty()) << page->Name();
      // These are plain substring checks, so an at sign or the letters www anywhere fails, even
      // outside an address.
      for (const char* address : {"http", "www", ".com", ".jp", "@"}) {
        EXPECT_THAT(text, ::testing::Not(HasSubstr(address))) << page->Name();
      }
    }
  }
  // The picture is checked by its name string, not by its content.
  EXPECT_EQ(app.screen<Form34>().Image1.Picture(), "logo");
}

// The long texts of the information and paid-support pages say what each
// page is for, in neutral words: no price, no firm, nothing offered or
// promised.
TEST_F(PageTexts, SupportAndInformationPagesSayWhatTheyAreForAndOfferNothing) {
  // what only labels the failure trace; text reads the page's long text from the app it is given.
  struct Page {
    const char* what;
    std::function<std::string(App&)> text;
  };
  const std::vector<Page> pages = {
      {"Form36", [](App& a) { return a.screen<Form36>().RichTextBox1.Text(); }},
      {"Form34", [](App& a) { return a.screen<Form34>().Label2.Caption(); }},
      {"Form47 videos", [](App& a) { return a.screen<Form47>().Text2.Text(); }},
      {"Form38", [](App& a) { return a.screen<Form38>().RichTextBox1.Text(); }},
      {"Form39", [](App& a) { return a.screen<Form39>().RichTextBox1.Text(); }},
      {"Form40", [](App& a) { return a.screen<Form40>().RichTextBox1.Text(); }},
      {"Form41", [](App& a) { return a.screen<Form41>().RichTextBox1.Text(); }},
  };
  for (const Page& page : pages) {
    // The same checks run for all seven pages, so each failure in this pass is tagged with the
    // page label.
    SCOPED_TRACE(page.what);
    const std::string text = page.text(app);
    EXPECT_THAT(text, HasSubstr("ための"));  // what the page is for
    // No amounts: no currency and no digits, half- or full-width.
    for (const char* money : {"円", "¥", "￥", "料金表"}) {
      EXPECT_THAT(text, ::testing::Not(HasSubstr(money)));
    }
    // find_first_of catches any half-width ASCII digit in one pass. Full-width digits are
    // multi-byte strings, so the loop below looks for them one by one as substrings.
    EXPECT_EQ(text.find_first_of("0123456789"), std::string::npos);
    for (const char* digit : {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"}) {
      EXPECT_THAT(text, ::testing::Not(HasSubstr(digit)));
    }
    // No firm, and no sentence that offers, promises or asks the user to act.
    for (const char* word : {"株式会社", "有限会社", "事務所", "法人", "ます。", "ください"}) {
      // Substring checks again: a firm word or either of the two endings fails wherever it occurs,
      // even inside a longer sentence.
      EXPECT_THAT(text, ::testing::Not(HasSubstr(word)));
    }
  }
}

}  // namespace
}  // namespace ledgerdesk
