// Where a wrapped hint or notice may go on to its next line: between
// phrases, never inside a word or a number.
#include "platform/line_breaks.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace ledgerdesk {
namespace {

struct PhrasesCase {
  const char* what;
  const char* text;
  std::vector<std::string> phrases;
};

void PrintTo(const PhrasesCase& c, std::ostream* out) { *out << c.what; }

class PhrasesOfTest : public ::testing::TestWithParam<PhrasesCase> {};

TEST_P(PhrasesOfTest, CutsTheTextBetweenPhrasesOnly) {
  const PhrasesCase& c = GetParam();
  EXPECT_EQ(PhrasesOf(c.text), c.phrases);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhrasesOfTest,
    ::testing::Values(
        PhrasesCase{"Empty", "", {}},
        PhrasesCase{"SentencesEndAtTheirStops",
                    "データ量が多いと表示に時間がかかります。ゆっくり操作してください。",
                    {"データ量が", "多いと", "表示に", "時間がかかります。",
                     "ゆっくり操作してください。"}},
        // Full-width digits are never parted, nor from their unit.
        PhrasesCase{"NumbersStayWhole",
                    "青色申告特別控除額を選択してください。  ６５万円・１０万円 どちらかを選択。",
                    {"青色申告特別控除額を", "選択してください。  ", "６５万円・", "１０万円 ",
                     "どちらかを選択。"}},
        // Kana alone between kanji is part of the word, unless a particle.
        PhrasesCase{"KanaInsideAWordStays", "申し込みを繰り返し額を選択",
                    {"申し込みを", "繰り返し額を", "選択"}},
        PhrasesCase{"KatakanaWordsStayWhole", "「クリアー」をクリックし、「1」を　　繰り返す",
                    {"「クリアー」を", "クリックし、", "「1」を　　", "繰り返す"}},
        // The leading blank is the hint's indent; the blanks after the
        // bracket are where it goes on, and a particle there begins nothing.
        PhrasesCase{"TheIndentStaysWithItsText", "　「１月」   をクリックしてください",
                    {"　「１月」   ", "をクリックしてください"}},
        PhrasesCase{"NoLineStartsWithAStopOrAClosingBracket", "３月を（月末）。",
                    {"３月を", "（月末）。"}},
        PhrasesCase{"LatinWordsBreakAtBlanks", "Press OK twice", {"Press ", "OK ", "twice"}},
        PhrasesCase{"ALineFeedEndsItsLine", "一行目\n二行目", {"一行目\n", "二行目"}}),
    [](const ::testing::TestParamInfo<PhrasesCase>& param) { return param.param.what; });

}  // namespace
}  // namespace ledgerdesk
