#include <QDir>
#include <QFontInfo>
#include <QHeaderView>
#include <QPixmap>
#include <vector>

#include "journal/form2.h"
#include "ledger/form25.h"
#include "ledger/form3.h"
#include "shell/form34.h"
#include "qt/gui_fixture.h"
#include "statements/monthly/monthly_balance_sheet_screen.h"
#include "statements/monthly/monthly_pl_screen.h"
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

// The screens whose looks set colours, faces and alignments, each drawn in
// the Qt window as its model says.
std::vector<Form*> LookedAfterScreens(App& app) {
  return {&app.screen<form2>(),  &app.screen<Form3>(),  &app.screen<Form25>(),
          &app.screen<Form29>(), &app.screen<Form12>(), &app.screen<Form30>(),
          &app.screen<Form8>(),  &app.screen<Form31>()};
}

// Where a model's alignment sets a text across its width, in Qt's terms.
Qt::Alignment AlignmentOf(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Center: return Qt::AlignHCenter;
    case TextAlignment::Right: return Qt::AlignRight;
    case TextAlignment::Left: break;
  }
  return Qt::AlignLeft;
}

// A model's 0xRRGGBB as the colour Qt draws.
QColor Drawn(unsigned rgb) { return QColor(static_cast<QRgb>(rgb)); }

TEST_F(ScreenLookGui, WindowsAreDrawnInTheirColours) {
  for (Form* form : LookedAfterScreens(app)) {
    SCOPED_TRACE(form->Name());
    QWidget* window = Open(*form);
    ASSERT_NE(window, nullptr);
    if (!form->BackColor()) continue;
    EXPECT_TRUE(window->autoFillBackground());
    EXPECT_EQ(window->palette().color(QPalette::Window), Drawn(*form->BackColor()));
  }
}

// Every label, box and button shows the size, weight, slant, alignment and
// colours its model sets.
TEST_F(ScreenLookGui, LabelsBoxesAndButtonsShowTheirModelsFaceAlignmentAndColours) {
  for (Form* form : LookedAfterScreens(app)) {
    Open(*form);
    for (const Widget* widget : form->Widgets()) {
      if (dynamic_cast<const Grid*>(widget) != nullptr) continue;
      SCOPED_TRACE(form->Name() + "." + widget->Name());
      QWidget* view = Find(*form, widget->Name().c_str());
      ASSERT_NE(view, nullptr);
      EXPECT_DOUBLE_EQ(view->font().pointSizeF(),
                       widget->FontSize().value_or(QApplication::font().pointSizeF()));
      EXPECT_EQ(view->font().bold(), widget->FontBold());
      EXPECT_EQ(view->font().italic(), widget->FontItalic());
      if (widget->FontName().empty()) {
        EXPECT_EQ(view->font().family(), QApplication::font().family());
      }
      if (widget->BackColor()) {
        EXPECT_TRUE(view->styleSheet().contains(
            QStringLiteral("background-color: %1").arg(Drawn(*widget->BackColor()).name())));
      }
      if (const auto* label = dynamic_cast<const Label*>(widget)) {
        if (label->ForeColor() != kBlack) {
          EXPECT_TRUE(view->styleSheet().contains(
              QStringLiteral("color: %1;").arg(Drawn(label->ForeColor()).name())));
        }
        auto* shown = qobject_cast<QLabel*>(view);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->alignment() & Qt::AlignHorizontal_Mask,
                  AlignmentOf(label->Alignment()));
      }
      if (const auto* box = dynamic_cast<const TextBox*>(widget)) {
        if (auto* line = qobject_cast<QLineEdit*>(view)) {
          EXPECT_EQ(line->alignment() & Qt::AlignHorizontal_Mask, AlignmentOf(box->Alignment()));
        }
      }
    }
  }
}

// A Mincho face is shown in the serif font, a Gothic face in the sans one.
TEST_F(ScreenLookGui, MinchoShowsInTheSerifFontAndGothicInTheSans) {
  Form30& sheet = app.screen<Form30>();
  Open(sheet);
  ASSERT_EQ(sheet.Label14.FontName(), kMincho);
  EXPECT_EQ(QFontInfo(Find<QLabel>(sheet, "Label14")->font()).family(),
            QStringLiteral("Noto Serif CJK JP"));
  Form12& plain = app.screen<Form12>();
  Open(plain);
  ASSERT_EQ(plain.Label14.FontName(), kGothic);
  EXPECT_EQ(QFontInfo(Find<QLabel>(plain, "Label14")->font()).family(),
            QStringLiteral("Noto Sans CJK JP"));
}

// A grid shows its model's colours: its cells', its header's, the area
// beyond its last cell and its selection; its own colour is its cells', not
// a background over the whole view.
TEST_F(ScreenLookGui, GridsShowTheirModelsColours) {
  for (Form* form : LookedAfterScreens(app)) {
    Open(*form);
    for (const Widget* widget : form->Widgets()) {
      const auto* grid = dynamic_cast<const Grid*>(widget);
      if (grid == nullptr || !grid->BackColor()) continue;
      SCOPED_TRACE(form->Name() + "." + grid->Name());
      auto* view = Find<QTableView>(*form, grid->Name().c_str());
      ASSERT_NE(view, nullptr);
      const QAbstractItemModel* model = view->model();
      EXPECT_EQ(Colour(model->index(1, 0).data(Qt::BackgroundRole)), Drawn(*grid->BackColor()));
      if (grid->ForeColor()) {
        EXPECT_EQ(Colour(model->index(1, 0).data(Qt::ForegroundRole)), Drawn(*grid->ForeColor()));
      }
      EXPECT_EQ(Colour(model->headerData(0, Qt::Horizontal, Qt::BackgroundRole)),
                Drawn(*grid->BackColorFixed()));
      EXPECT_EQ(view->palette().color(QPalette::Base), Drawn(*grid->BackColorBkg()));
      if (grid->BackColorSel()) {
        EXPECT_EQ(view->palette().color(QPalette::Highlight), Drawn(*grid->BackColorSel()));
      }
      if (grid->ForeColorSel()) {
        EXPECT_EQ(view->palette().color(QPalette::HighlightedText), Drawn(*grid->ForeColorSel()));
      }
      if (!grid->GridColor()) {
        EXPECT_TRUE(view->styleSheet().isEmpty());
      }
    }
  }
}

TEST_F(ScreenLookGui, TheTrendTablePartsItsCellsAndItsHeaderByLinesOfTheirModelsColours) {
  Form8& table = app.screen<Form8>();
  Open(table);
  auto* view = Find<QTableView>(table, "MSFlexGrid1");
  ASSERT_NE(view, nullptr);
  // Each cell's line is drawn along its right and bottom edges.
  const QImage cells = view->viewport()->grab().toImage();
  const int lineRight = view->columnViewportPosition(1) - 1;
  const int lineBelow = view->rowViewportPosition(2) - 1;
  ASSERT_TRUE(table.MSFlexGrid1.GridColor().has_value());
  ASSERT_TRUE(table.MSFlexGrid1.GridColorFixed().has_value());
  const QColor line = Drawn(*table.MSFlexGrid1.GridColor());
  const QColor headerLine = Drawn(*table.MSFlexGrid1.GridColorFixed());
  EXPECT_NE(line, headerLine);
  EXPECT_EQ(QColor(cells.pixel(lineRight, lineBelow + 5)), line);
  EXPECT_EQ(QColor(cells.pixel(lineRight - 5, lineBelow)), line);
  QHeaderView* header = view->horizontalHeader();
  const QImage heading = header->viewport()->grab().toImage();
  const int headerRight = header->sectionViewportPosition(1) - 1;
  EXPECT_EQ(QColor(heading.pixel(headerRight, header->height() / 2)), headerLine);
  EXPECT_EQ(QColor(heading.pixel(headerRight - 5, header->height() - 1)), headerLine);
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
