#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "journal/form2.h"
#include "ledger/form25.h"
#include "ledger/form3.h"
#include "statements/monthly/monthly_balance_sheet_screen.h"
#include "statements/monthly/monthly_pl_screen.h"
#include "statements/trend/form31.h"
#include "statements/trend/form8.h"
#include "support/data_folder.h"

namespace ledgerdesk {
namespace {

using ScreenOf = std::function<Form&(App&)>;

template <typename Screen>
ScreenOf Of() {
  return [](App& app) -> Form& { return app.screen<Screen>(); };
}

const Widget* WidgetNamed(const Form& form, const std::string& name) {
  for (const Widget* widget : form.Widgets()) {
    if (widget->Name() == name) return widget;
  }
  return nullptr;
}

class ScreenLook : public testing::AppTest {};

TEST_F(ScreenLook, WindowsHaveTheirColours) {
  struct Case {
    const char* screen;
    ScreenOf of;
    unsigned backColor;
  };
  const std::vector<Case> cases = {
      {"Form8", Of<Form8>(), 0xFFE0C0},   {"Form31", Of<Form31>(), 0xC0FFFF},
      {"Form30", Of<Form30>(), 0xC0FFC0}, {"Form12", Of<Form12>(), 0xFFFFC0},
      {"Form3", Of<Form3>(), 0xC0C0FF},   {"Form25", Of<Form25>(), 0xC0FFC0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    EXPECT_EQ(c.of(app).BackColor(), std::optional<unsigned>(c.backColor));
  }
}

// What a label or text box shows: its face, size, weight, slant, alignment
// and colours.
struct WidgetShown {
  const char* screen;
  ScreenOf of;
  const char* widget;
  std::string fontName;
  std::optional<double> fontSize;
  bool bold;
  bool italic;
  TextAlignment alignment;
  std::optional<unsigned> backColor;
  unsigned foreColor = kBlack;  // labels only
};

TEST_F(ScreenLook, LabelsAndBoxesHaveTheirFaceAlignmentAndColours) {
  using enum TextAlignment;
  const std::vector<WidgetShown> looks = {
      {"Form30", Of<Form30>(), "Label14", kMincho, 14.25, true, false, Left, 0xFFFFC0, kRed},
      {"Form30", Of<Form30>(), "Label1", "", {}, false, false, Center, {}},
      {"Form12", Of<Form12>(), "Label14", kGothic, 12, true, true, Left, 0xC0FFFF, kRed},
      {"Form12", Of<Form12>(), "Label1", kMincho, 14.25, false, false, Center, 0xC0FFC0},
      {"Form29", Of<Form29>(), "Label3", kMincho, 12, true, false, Center, 0xC0FFC0, 0x800000},
      {"Form29", Of<Form29>(), "Label1", kMincho, 18, false, false, Center, 0xFFC0FF},
      {"Form8", Of<Form8>(), "Label1", kMincho, 15.75, false, false, Center, 0xFFFFC0},
      {"Form8", Of<Form8>(), "Label2", kGothic, 12, false, false, Center, 0xC0FFFF},
      {"Form8", Of<Form8>(), "Label3", kMincho, 11.25, false, false, Left, 0xFFC0C0},
      {"Form31", Of<Form31>(), "Label1", kGothic, 15.75, true, false, Center, 0xC0C0FF},
      {"Form31", Of<Form31>(), "Label2", kMincho, 12, false, false, Center, 0x80FFFF},
      {"Form31", Of<Form31>(), "Label3", kGothic, 12, false, false, Left, 0xFFFF80, kRed},
      {"Form3", Of<Form3>(), "Label6", kGothic, 14.25, false, false, Center, 0xFFFFC0},
      {"Form3", Of<Form3>(), "Text1", kGothic, 11.25, false, false, Center, 0xFFFFC0},
      {"Form3", Of<Form3>(), "Label4", kGothic, 12, false, false, Center, 0xFFE0C0, 0x0000FF},
      {"Form25", Of<Form25>(), "Label1", kMincho, 18, false, false, Center, 0xC0C0FF},
      {"Form25", Of<Form25>(), "Label2", kGothic, 15.75, false, false, Left, 0xFFE0C0},
      {"Form25", Of<Form25>(), "Text1", kMincho, 11.25, false, false, Center, 0xFFFFC0},
      {"Form25", Of<Form25>(), "Label4", kMincho, 12, true, false, Center, 0xFFFFC0, 0x0000FF},
      {"form2", Of<form2>(), "Label1", "", 15.75, false, false, Center, 0xFFFFC0},
      {"form2", Of<form2>(), "Label12", "", 12, false, false, Center, 0xFFFFC0},
  };
  // A button has no alignment or text colour of its own.
  const auto& menuButton = app.screen<form2>().Command6;
  EXPECT_EQ(menuButton.FontName(), kMincho);
  EXPECT_EQ(menuButton.FontSize(), std::optional<double>(12));
  for (const WidgetShown& look : looks) {
    SCOPED_TRACE(std::string(look.screen) + "." + look.widget);
    const Widget* widget = WidgetNamed(look.of(app), look.widget);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->FontName(), look.fontName);
    EXPECT_EQ(widget->FontSize(), look.fontSize);
    EXPECT_EQ(widget->FontBold(), look.bold);
    EXPECT_EQ(widget->FontItalic(), look.italic);
    EXPECT_EQ(widget->BackColor(), look.backColor);
    if (const auto* label = dynamic_cast<const Label*>(widget)) {
      EXPECT_EQ(label->Alignment(), look.alignment);
      EXPECT_EQ(label->ForeColor(), look.foreColor);
    } else {
      const auto* box = dynamic_cast<const TextBox*>(widget);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->Alignment(), look.alignment);
    }
  }
}

TEST_F(ScreenLook, GridsHaveTheirColoursAndFace) {
  struct GridLook {
    const char* screen;
    ScreenOf of;
    std::string fontName;
    double fontSize;
    std::optional<unsigned> cells, text, fixed, selected, selectedText, beyond;
    std::optional<unsigned> lines = std::nullopt, fixedLines = std::nullopt;
  };
  const std::optional<unsigned> none;
  const std::vector<GridLook> grids = {
      {"Form3", Of<Form3>(), kGothic, 11.25, 0xFFFFC0, kBlack, 0xFFC0C0, none, none, 0xC0FFC0},
      {"Form25", Of<Form25>(), kMincho, 11.25, 0xFFFFC0, none, 0xC0FFFF, 0xFFFFC0, kBlack,
       0xC0C0FF},
      {"Form12", Of<Form12>(), kGothic, 11.25, 0xC0FFFF, none, 0xFFC0C0, none, none, 0xC0C0FF},
      {"Form8", Of<Form8>(), kGothic, 9, 0xC0FFFF, none, 0xC0FFC0, 0xFFFFC0, none, 0xC0C0FF,
       0xC0C0C0, kBlack},
      {"Form31", Of<Form31>(), kGothic, 9, 0xFFFFC0, none, 0xC0FFC0, none, none, 0x80FF80},
  };
  for (const GridLook& look : grids) {
    SCOPED_TRACE(look.screen);
    const auto* grid = dynamic_cast<const Grid*>(WidgetNamed(look.of(app), "MSFlexGrid1"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->FontName(), look.fontName);
    EXPECT_EQ(grid->FontSize(), std::optional<double>(look.fontSize));
    EXPECT_EQ(grid->BackColor(), look.cells);
    EXPECT_EQ(grid->ForeColor(), look.text);
    EXPECT_EQ(grid->BackColorFixed(), look.fixed);
    EXPECT_EQ(grid->ForeColorFixed(), none);
    EXPECT_EQ(grid->BackColorSel(), look.selected);
    EXPECT_EQ(grid->ForeColorSel(), look.selectedText);
    EXPECT_EQ(grid->BackColorBkg(), look.beyond);
    EXPECT_EQ(grid->GridColor(), look.lines);
    EXPECT_EQ(grid->GridColorFixed(), look.fixedLines);
  }
}

}  // namespace
}  // namespace ledgerdesk
