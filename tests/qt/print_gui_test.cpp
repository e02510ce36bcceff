#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <fstream>
#include <iterator>

#include "qt/gui_fixture.h"
#include "qt/printed_page.h"
#include "setup/form6.h"
#include "shell/form17.h"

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
  std::ifstream in(pdf, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
  EXPECT_GT(bytes.size(), 1000u);
  EXPECT_TRUE(desktop.messages.empty());
}

// The first page of a document as the printer puts it on paper, at a low
// resolution: white paper, black ink.
QImage PaperOf(const QPrinter& printer, const PrintedPage& page, int dpi) {
  const qreal scale = static_cast<qreal>(dpi) / printer.resolution();
  QImage paper((printer.paperRect(QPrinter::DevicePixel).size() * scale).toSize(),
               QImage::Format_RGB32);
  paper.setDotsPerMeterX(qRound(dpi / 0.0254));
  paper.setDotsPerMeterY(qRound(dpi / 0.0254));
  paper.fill(Qt::white);
  QPainter painter(&paper);
  painter.translate(qt::PrintableArea(printer).topLeft() * scale);
  qt::PaintPrintedPage(painter, page, dpi);
  return paper;
}

bool HasInk(const QImage& paper, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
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
  EXPECT_FALSE(HasInk(paper, title.translated(-dpi, -dpi)));
}

TEST_F(PrintGui, ACancelledDialogWritesNoDocument) {
  app.screen<Form17>().Show();
  Click(app.screen<Form17>(), "Command1");
  auto& table = app.screen<Form6>();
  table.Show();

  const auto pdf = data.Root() / "cancelled.pdf";
  desktop.printer().setOutputFormat(QPrinter::PdfFormat);
  desktop.printer().setOutputFileName(QString::fromStdString(pdf.string()));
  desktop.printerAnswers.push_back(false);
  Click(table, "Command7");

  EXPECT_EQ(desktop.printerDialogsAnswered, 1);
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_TRUE(Shown(table));
}

}  // namespace
}  // namespace ledgerdesk::testing
