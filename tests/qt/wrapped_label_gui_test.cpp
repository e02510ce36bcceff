#include <QFont>
#include <QString>
#include <gtest/gtest.h>

#include "qt/wrapped_label.h"

namespace ledgerdesk::testing {
namespace {

// A wrapping label's height, as its layout asks for it.
int HeightAt(const QString& text, const QFont& font, int width) {
  qt::WrappedLabel label(text);
  label.setWordWrap(true);
  label.setFont(font);
  return label.heightForWidth(width);
}

// The label keeps the lines it worked out for each width: a new text or a
// new font is wrapped afresh, never shown in the lines of the old one.
TEST(WrappedLabelGui, WrapsTheTextAndFontItShowsNow) {
  const QString shortText = QStringLiteral("短い文です。");
  const QString longText = QStringLiteral(
      "税率が変更された年は、旧税率で入力が完了し、試算表と元帳を印刷してデータをバックアップし、"
      "さらに削除してから、新税率を入れてください。");
  constexpr int kWidth = 200;
  qt::WrappedLabel label(shortText);
  label.setWordWrap(true);
  const QFont font = label.font();
  QFont larger = font;
  larger.setPointSize(font.pointSize() * 2);
  const int shortHeight = label.heightForWidth(kWidth);

  label.setText(longText);
  EXPECT_EQ(label.heightForWidth(kWidth), HeightAt(longText, font, kWidth));
  EXPECT_GT(label.heightForWidth(kWidth), shortHeight);

  label.setFont(larger);
  EXPECT_EQ(label.heightForWidth(kWidth), HeightAt(longText, larger, kWidth));
  EXPECT_GT(label.heightForWidth(kWidth), HeightAt(longText, font, kWidth));

  // Asked at another width and back, as a layout does.
  EXPECT_EQ(label.heightForWidth(2 * kWidth), HeightAt(longText, larger, 2 * kWidth));
  EXPECT_EQ(label.heightForWidth(kWidth), HeightAt(longText, larger, kWidth));
}

}  // namespace
}  // namespace ledgerdesk::testing
