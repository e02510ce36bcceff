#include <QDir>
#include <QFontInfo>
#include <QHeaderView>
#include <QPixmap>

#include "ledger/form25.h"
#include "ledger/form3.h"
#include "shell/form34.h"
#include "qt/gui_fixture.h"
#include "statements/monthly/monthly_balance_sheet_screen.h"
#include "statements/trend/form31.h"
#include "statements/trend/form8.h"

namespace ledgerdesk::testing {
namespace {

class ScreenLookGui : public GuiTest {
 protected:
  QWidget* Open(Form& form) {
    form.Show();
    Settle();
    return WindowOf(form);
  }

  static QColor Colour(const QVariant& brush) { return brush.value<QBrush>().color(); }
};

TEST_F(ScreenLookGui, WindowsAreDrawnInTheirColours) {
  struct Case {
    Form* form;
    QColor colour;
  };
  for (const Case& c : {Case{&app.screen<Form8>(), QColor(255, 224, 192)},
                        Case{&app.screen<Form31>(), QColor(192, 255, 255)},
                        Case{&app.screen<Form30>(), QColor(192, 255, 192)}}) {
    SCOPED_TRACE(c.form->Name());
    QWidget* window = Open(*c.form);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->autoFillBackground());
    EXPECT_EQ(window->palette().color(QPalette::Window), c.colour);
  }
}

TEST_F(ScreenLookGui, TheTaxedHintIsBoldMinchoRedOnLightYellow) {
  Form30& sheet = app.screen<Form30>();
  Open(sheet);
  auto* hint = Find<QLabel>(sheet, "Label14");
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->font().bold());
  EXPECT_DOUBLE_EQ(hint->font().pointSizeF(), 14.25);
  EXPECT_EQ(QFontInfo(hint->font()).family(), QStringLiteral("Noto Serif CJK JP"));
  EXPECT_TRUE(hint->styleSheet().contains(QStringLiteral("color: #ff0000")));
  EXPECT_TRUE(hint->styleSheet().contains(QStringLiteral("background-color: #ffffc0")));
}

TEST_F(ScreenLookGui, ThePlainHintIsItalicGothic) {
  Form12& sheet = app.screen<Form12>();
  Open(sheet);
  auto* hint = Find<QLabel>(sheet, "Label14");
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->font().italic());
  EXPECT_TRUE(hint->font().bold());
  EXPECT_EQ(QFontInfo(hint->font()).family(), QStringLiteral("Noto Sans CJK JP"));
}

TEST_F(ScreenLookGui, TitlesAndTheLedgersCodeBoxAreCentred) {
  Form3& plain = app.screen<Form3>();
  Open(plain);
  auto* code = Find<QLineEdit>(plain, "Text1");
  ASSERT_NE(code, nullptr);
  EXPECT_TRUE(code->alignment() & Qt::AlignHCenter);
  auto* title = Find<QLabel>(plain, "Label6");
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->alignment() & Qt::AlignHCenter);

  Form30& sheet = app.screen<Form30>();
  Open(sheet);
  auto* sheetTitle = Find<QLabel>(sheet, "Label1");
  ASSERT_NE(sheetTitle, nullptr);
  EXPECT_TRUE(sheetTitle->alignment() & Qt::AlignHCenter);
  auto* hint = Find<QLabel>(sheet, "Label14");
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->alignment() & Qt::AlignLeft);
}

TEST_F(ScreenLookGui, TheTaxedLedgerGridShowsItsColours) {
  Form25& ledger = app.screen<Form25>();
  Open(ledger);
  auto* view = Find<QTableView>(ledger, "MSFlexGrid1");
  ASSERT_NE(view, nullptr);
  const QAbstractItemModel* model = view->model();
  EXPECT_EQ(Colour(model->index(1, 4).data(Qt::BackgroundRole)), QColor(255, 255, 192));
  EXPECT_EQ(Colour(model->headerData(0, Qt::Horizontal, Qt::BackgroundRole)),
            QColor(192, 255, 255));
  EXPECT_EQ(view->palette().color(QPalette::Base), QColor(192, 192, 255));
  EXPECT_EQ(view->palette().color(QPalette::Highlight), QColor(255, 255, 192));
  EXPECT_EQ(view->palette().color(QPalette::HighlightedText), QColor(0, 0, 0));
  // The grid's own colour is its cells', not a background over the whole view.
  EXPECT_TRUE(view->styleSheet().isEmpty());
  EXPECT_EQ(QFontInfo(view->font()).family(), QStringLiteral("Noto Serif CJK JP"));
}

TEST_F(ScreenLookGui, ThePlainLedgerGridShowsItsColours) {
  Form3& ledger = app.screen<Form3>();
  Open(ledger);
  auto* view = Find<QTableView>(ledger, "MSFlexGrid1");
  ASSERT_NE(view, nullptr);
  const QAbstractItemModel* model = view->model();
  EXPECT_EQ(Colour(model->index(1, 0).data(Qt::BackgroundRole)), QColor(255, 255, 192));
  EXPECT_EQ(Colour(model->index(1, 0).data(Qt::ForegroundRole)), QColor(0, 0, 0));
  EXPECT_EQ(Colour(model->headerData(0, Qt::Horizontal, Qt::BackgroundRole)),
            QColor(255, 192, 192));
  EXPECT_EQ(view->palette().color(QPalette::Base), QColor(192, 255, 192));
  EXPECT_EQ(QFontInfo(view->font()).family(), QStringLiteral("Noto Sans CJK JP"));
}

TEST_F(ScreenLookGui, TheTrendTablePartsItsCellsByGreyLinesAndItsHeaderByBlackOnes) {
  Form8& table = app.screen<Form8>();
  Open(table);
  auto* view = Find<QTableView>(table, "MSFlexGrid1");
  ASSERT_NE(view, nullptr);
  // Each cell's line is drawn along its right and bottom edges.
  const QImage cells = view->viewport()->grab().toImage();
  const int lineRight = view->columnViewportPosition(1) - 1;
  const int lineBelow = view->rowViewportPosition(2) - 1;
  EXPECT_EQ(QColor(cells.pixel(lineRight, lineBelow + 5)), QColor(192, 192, 192));
  EXPECT_EQ(QColor(cells.pixel(lineRight - 5, lineBelow)), QColor(192, 192, 192));
  QHeaderView* header = view->horizontalHeader();
  const QImage heading = header->viewport()->grab().toImage();
  const int headerRight = header->sectionViewportPosition(1) - 1;
  EXPECT_EQ(QColor(heading.pixel(headerRight, header->height() / 2)), QColor(Qt::black));
  EXPECT_EQ(QColor(heading.pixel(headerRight - 5, header->height() - 1)), QColor(Qt::black));
}

// The program ships no picture for the page about it: nothing stands in
// its place, no empty frame, and the text beside it starts at the left
// margin.
TEST_F(ScreenLookGui, TheAboutPageShowsNoEmptyFrameForItsPicture) {
  Form34& page = app.screen<Form34>();
  QWidget* window = Open(page);
  ASSERT_NE(window, nullptr);
  QWidget* picture = Find(page, "Image1");
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->size().isEmpty());
  auto* frame = qobject_cast<QFrame*>(picture);
  EXPECT_TRUE(frame == nullptr || frame->frameShape() == QFrame::NoFrame);
  // No more than the row's spacing from the page's left margin.
  EXPECT_LT(PlaceOf(page, "Label2").left(), PlaceOf(page, "Label1").left() + 12);
}

// Pictures to look at, not to compare: set LEDGERDESK_SCREENSHOTS to a folder.
TEST_F(ScreenLookGui, SavesPicturesWhenAsked) {
  const QString folder = qEnvironmentVariable("LEDGERDESK_SCREENSHOTS");
  if (folder.isEmpty()) return;
  for (Form* form : std::initializer_list<Form*>{&app.screen<Form30>(), &app.screen<Form25>(),
                                                 &app.screen<Form8>(), &app.screen<Form31>(),
                                                 &app.screen<Form12>(), &app.screen<Form34>()}) {
    QWidget* window = Open(*form);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->grab().save(QDir(folder).filePath(QString::fromStdString(form->Name()) +
                                                          QStringLiteral(".png"))));
  }
}

}  // namespace
}  // namespace ledgerdesk::testing
