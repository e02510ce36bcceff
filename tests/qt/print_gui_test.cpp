/*
 * Tests printing to PDF files through the desktop's printer, with the print dialog's answer queued
 * in desktop.printerAnswers before the print button is clicked. The file's bytes are checked, and
 * pages are re-drawn two ways. PaperOf paints a page onto a low-resolution image of the whole
 * paper so HasInk can look for dark pixels. TextBoxes is a paint device that records each drawn
 * text's box instead of ink, so every box can be tested against the printable area. A false answer
 * must leave no file behind.
 */
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "journal/form2.h"
#include "ledger/form3.h"
#include "qt/gui_fixture.h"
#include "qt/printed_page.h"
#include "setup/form6.h"
#include "shell/form13.h"
#include "shell/form17.h"
#include "support/journal_builder.h"
#include "support/file_bytes.h"

namespace ledgerdesk::testing {
namespace {

class PrintGui : public GuiTest {};

TEST_F(PrintGui, PrintsTheOpeningBalanceSheetToAPdfFile) {
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command1");
  auto& table = app.screen<Form6>();
  table.Show();

  const auto pdf = data.Root() / "opening.pdf";
  desktop.printer().setOutputFormat(QPrinter::PdfFormat);
  desktop.printer().setOutputFileName(QString::fromStdString(pdf.string()));
  desktop.printerAnswers.push_back(true);
  Click(table, "Command7");

  EXPECT_EQ(desktop.printerDialogsAnswered, 1);
  const std::string bytes = FileBytes(pdf);
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
  // A header alone is not a document: a PDF with a drawn page runs past a thousand bytes.
  EXPECT_GT(bytes.size(), 1000u);
  EXPECT_TRUE(desktop.messages.empty());
}

// The first page of a document as the printer puts it on paper, at a low
// resolution: white paper, black ink.
QImage PaperOf(const QPrinter& printer, const PrintedPage& page, int dpi) {
  // For a printer at 1200 dpi and dpi 96, scale is 0.08, so A4's 9921×14031 device pixels become
  // an image of about 794×1122.
  const qreal scale = static_cast<qreal>(dpi) / printer.resolution();
  QImage paper((printer.paperRect(QPrinter::DevicePixel).size() * scale).toSize(),
               QImage::Format_RGB32);
  // 96 dpi gives 3780 dots per metre, so the page drawn in points or twips lands at the same pixel
  // sizes the scale gives the paper.
  paper.setDotsPerMeterX(qRound(dpi / 0.0254));
  paper.setDotsPerMeterY(qRound(dpi / 0.0254));
  paper.fill(Qt::white);
  QPainter painter(&paper);
  // The painter on a printer starts at the printable area's corner, while this image starts at the
  // paper's, so the origin moves by that corner.
  painter.translate(qt::PrintableArea(printer).topLeft() * scale);
  qt::PaintPrintedPage(painter, page, dpi);
  return paper;
}

bool HasInk(const QImage& paper, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      // valid() skips pixels outside the image, so an area partly off the paper is read only where
      // it lies on it; darker than mid grey counts as ink.
      if (paper.valid(x, y) && qGray(paper.pixel(x, y)) < 128) return true;
    }
  }
  return false;
}

TEST_F(PrintGui, PlacesTheTitleFromTheTopLeftCornerOfThePrintableArea) {
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command1");
  auto& table = app.screen<Form6>();
  table.Show();
  QPrinter& printer = desktop.printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString((data.Root() / "opening.pdf").string()));
  // A printer that cannot print within an inch of the paper's edges.
  ASSERT_TRUE(printer.setPageMargins(QMarginsF(25.4, 25.4, 25.4, 25.4), QPageLayout::Millimeter));
  desktop.printerAnswers.push_back(true);
  Click(table, "Command7");
  ASSERT_EQ(desktop.printed.size(), 1u);

  constexpr int dpi = 96;
  const QImage paper = PaperOf(printer, desktop.printed[0].pages.at(0), dpi);
  // "開始貸借対照表" at X 2200, Y 1000 twips: its first character's box.
  auto twips = [](int t) { return t * dpi / 1440; };
  const QRect title(dpi + twips(2200), dpi + twips(1000), twips(240), twips(240));
  EXPECT_TRUE(HasInk(paper, title));
  // The same box an inch up and left, where the title would fall if placed from the paper's
  // corner, must stay blank.
  EXPECT_FALSE(HasInk(paper, title.translated(-dpi, -dpi)));
}

// A paint device at the printer's resolution that keeps, in place of ink,
// the box of every text drawn on it: as wide as the text and as tall as its
// font's whole line, where the painter's transform puts it.
class TextBoxes : public QPaintDevice {
 public:
  // Sized as the printable area at the printer's resolution, so the page draws here with the
  // geometry it has on the printer.
  explicit TextBoxes(const QPrinter& printer)
      : size_(qt::PrintableArea(printer).size().toSize()), dpi_(printer.resolution()) {}
  QPaintEngine* paintEngine() const override { return &engine_; }
  const std::vector<QRectF>& Boxes() const { return engine_.boxes; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth: return size_.width();
      case PdmHeight: return size_.height();
      // Millimetres follow from pixels and dpi: 1200 px at 1200 dpi is 25.4 mm.
      case PdmWidthMM: return qRound(size_.width() * 25.4 / dpi_);
      case PdmHeightMM: return qRound(size_.height() * 25.4 / dpi_);
      case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return dpi_;
      case PdmNumColors: return 256;
      case PdmDepth: return 32;
      case PdmDevicePixelRatio: return 1;
      // At a device pixel ratio of 1 this is the scale factor itself.
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
      default: return 0;
    }
  }

 private:
  struct Engine : QPaintEngine {
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    // Pictures leave no box: only text is measured.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return User; }
    void drawTextItem(const QPointF& at, const QTextItem& text) override {
      // `at` is the baseline's start, so the box reaches ascent above it and descent below, as
      // wide as the text's advance.
      const QRectF box(at.x(), at.y() - text.ascent(), text.width(), text.ascent() + text.descent());
      // Mapped through the painter's combined transform so each box sits where the text's ink
      // would.
      boxes.push_back(painter()->combinedTransform().mapRect(box));
    }
    std::vector<QRectF> boxes;
  };
  QSize size_;
  int dpi_;
  // Mutable because paintEngine() is const yet must hand out the engine that collects boxes.
  mutable Engine engine_;
};

// A full book's ledger printed through the print dialog to a PDF file on each
// paper: the file has the document's pages, every entry stands on some page,
// and every text as drawn, its font's whole line included, stays inside the
// paper's printable area.
TEST_F(PrintGui, PrintsAFullLedgerInsideThePrintableAreaOfEachPaper) {
  auto& journal = OpenPlainJournal();
  ASSERT_TRUE(Shown(journal));
  // 5999 entries, the first field cycling through twelve values from 101 to 1201.
  for (int row = 1; row <= 5999; ++row) {
    PostLine(journal.MSFlexGrid1, Book::Plain, row,
             {std::to_string(101 + (row % 12) * 100), "110", "700", "1,000"});
  }
  Click(journal, "Command5");  // "画面元帳"
  auto& ledger = app.screen<Form3>();
  Type(ledger, "Text1", QStringLiteral("110"));
  Click(ledger, "Command1");
  ASSERT_EQ(ledger.MSFlexGrid1.Rows(), 6001);

  struct Paper {
    const char* name;
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
  };
  QPrinter& printer = desktop.printer();
  for (const Paper& paper : {Paper{"A4 portrait", QPageSize::A4, QPageLayout::Portrait},
                             Paper{"A4 landscape", QPageSize::A4, QPageLayout::Landscape},
                             Paper{"JIS B5", QPageSize::JisB5, QPageLayout::Portrait},
                             Paper{"Letter", QPageSize::Letter, QPageLayout::Portrait}}) {
    SCOPED_TRACE(paper.name);
    const auto pdf = data.Root() / (std::string(paper.name) + ".pdf");
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(printer.setPageSize(QPageSize(paper.size)));
    ASSERT_TRUE(printer.setPageOrientation(paper.orientation));
    // Counting documents before the click lets the check below demand exactly one new print.
    const std::size_t printedBefore = desktop.printed.size();
    desktop.printerAnswers.push_back(true);
    Click(ledger, "Command4");
    ASSERT_EQ(desktop.printed.size(), printedBefore + 1);
    // The paper and orientation must survive the dialog, or the checks below would measure the
    // wrong paper.
    ASSERT_EQ(printer.pageLayout().pageSize().id(), paper.size);
    ASSERT_EQ(printer.pageLayout().orientation(), paper.orientation);

    const auto& pages = desktop.printed.back().pages;
    const std::string bytes = FileBytes(pdf);
    // The PDF must hold as many pages as the document sent to the printer.
    EXPECT_EQ(PdfPages(bytes), pages.size());

    // The printable area as the painter on the printer sees it.
    const QRectF area(QPointF(0, 0), qt::PrintableArea(printer).size());
    std::set<int> numbers;
    std::vector<std::size_t> pagesOverTheEdge;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      TextBoxes drawn(printer);
      QPainter painter(&drawn);
      qt::PaintPrintedPage(painter, pages[p], printer.resolution());
      painter.end();
      // Empty texts draw nothing, and one text may reach the engine as several items, so the drawn
      // boxes are at least the non-empty texts.
      const auto drawnTexts = std::count_if(pages[p].texts.begin(), pages[p].texts.end(),
                                            [](const PlacedText& text) { return !text.text.empty(); });
      EXPECT_GE(drawn.Boxes().size(), static_cast<std::size_t>(drawnTexts));
      for (const QRectF& box : drawn.Boxes()) {
        if (!area.contains(box)) {
          pagesOverTheEdge.push_back(p);
          // One box over the edge is enough; the break lists each page at most once.
          break;
        }
      }
      for (const PlacedText& text : pages[p].texts) {
        if (text.x != 1600) continue;  // the entry number's column
        // atoi gives 0 for a heading or blank, which is skipped; the set drops numbers repeated
        // across pages.
        if (const int number = std::atoi(text.text.c_str()); number > 0) numbers.insert(number);
      }
    }
    EXPECT_TRUE(pagesOverTheEdge.empty())
        << pagesOverTheEdge.size() << " pages, the first " << pagesOverTheEdge.front();
    // 5999 distinct positive numbers whose largest is 5999 can only be 1 to 5999, each on some
    // page.
    EXPECT_EQ(numbers.size(), 5999u);
    if (!numbers.empty()) {
      EXPECT_EQ(*numbers.rbegin(), 5999);
    }
  }
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(PrintGui, ACancelledDialogWritesNoDocument) {
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command1");
  auto& table = app.screen<Form6>();
  table.Show();

  const auto pdf = data.Root() / "cancelled.pdf";
  desktop.printer().setOutputFormat(QPrinter::PdfFormat);
  desktop.printer().setOutputFileName(QString::fromStdString(pdf.string()));
  // A false answer cancels the dialog.
  desktop.printerAnswers.push_back(false);
  Click(table, "Command7");

  EXPECT_EQ(desktop.printerDialogsAnswered, 1);
  // A cancelled print must not even create the file.
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_TRUE(Shown(table));
}

}  // namespace
}  // namespace ledgerdesk::testing
