#include "setup/account_screen.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/shown_grid_file.h"
#include "books/grid_file.h"
#include "common/errors.h"
#include "platform/code_page.h"
#include "platform/system_error_text.h"
#include "platform/text_file.h"

namespace ledgerdesk {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

}  // namespace

void AccountScreen::RegisterOpeningName(Grid& grid, const OpeningBalanceLayout& layout,
                                        const ListBox& codes, TextBox& name) {
  if (RefuseUnstorableText(name.Text())) return;
  Guarded([&] {
    if (const auto cell =
            OpeningBalanceCell(layout, layout.nameCodes, codes.Text(), BalanceSheetField::Name)) {
      grid.setTextMatrix(cell->row, cell->col, name.Text());
    }
    // A name typed without a code is discarded too.
    name.setText("");
  });
}

void AccountScreen::RegisterOpeningBalance(Grid& grid, const OpeningBalanceLayout& layout,
                                           const ListBox& codes, TextBox& amount, Label& warning) {
  if (RefuseUnstorableText(amount.Text())) return;
  Guarded([&] {
    // The amount is kept as typed; "保　存" is where it is read as a number.
    if (const auto cell = OpeningBalanceCell(layout, layout.amountCodes, codes.Text(),
                                             BalanceSheetField::Amount)) {
      grid.setTextMatrix(cell->row, cell->col, amount.Text());
    }
    amount.setText("");
    warning.setCaption("");
  });
}

void AccountScreen::RegisterOpeningClass(Grid& grid, const OpeningBalanceLayout& layout,
                                         const ListBox& codes, const ListBox& classes) {
  Guarded([&] {
    if (const auto cell = OpeningBalanceCell(layout, layout.amountCodes, codes.Text(),
                                             BalanceSheetField::TaxClass)) {
      grid.setTextMatrix(cell->row, cell->col, classes.Text());
    }
  });
}

void AccountScreen::StoreWithTotals(Grid& grid, const OpeningBalanceLayout& layout,
                                    std::string_view file, Label& warning) {
  if (RefuseStoringOverFileNotReadWhole(file) || RefuseUnstorableCells(grid)) return;
  OpeningTotals totals{};
  if (!Guarded([&] { totals = SumOpeningBalances(grid.Cells(), layout); })) return;

  const std::string oldLeft = grid.TextMatrix(kTotalsRow, layout.left.amount);
  const std::string oldRight = grid.TextMatrix(kTotalsRow, layout.right.amount);
  const std::string oldWarning = warning.Caption();
  grid.setTextMatrix(kTotalsRow, layout.left.amount, std::to_string(totals.left));
  grid.setTextMatrix(kTotalsRow, layout.right.amount, std::to_string(totals.right));
  warning.setCaption(totals.left == totals.right ? "" : std::string(kUnbalancedWarning));
  if (!StoreTable(grid, file)) {
    // Nothing was stored, so the screen goes back to what it showed.
    grid.setTextMatrix(kTotalsRow, layout.left.amount, oldLeft);
    grid.setTextMatrix(kTotalsRow, layout.right.amount, oldRight);
    warning.setCaption(oldWarning);
  }
}

void AccountScreen::RegisterPLLine(Grid& grid, const PLAccountLayout& layout, const ListBox& codes,
                                   TextBox& name, const ListBox* classes) {
  if (RefuseUnstorableText(name.Text())) return;
  Guarded([&] {
    if (const auto row = UserNamedPLRow(codes.Text())) {
      grid.setTextMatrix(*row, layout.name, name.Text());
      if (layout.Taxed() && classes != nullptr) {
        grid.setTextMatrix(*row, layout.taxClass, classes->Text());
      }
    }
    name.setText("");
  });
}

bool AccountScreen::StoreTable(Grid& grid, std::string_view file) {
  if (RefuseStoringOverFileNotReadWhole(file) || RefuseUnstorableCells(grid)) return false;
  // A table in place that the system could not confirm on the disk is
  // stored: told, and never undone on the screen.
  bool stored = false;
  ReportingSystemErrors([&] {
    try {
      StoreOrLoadShown(grid, [&](const CellTable& cells) {
        Loads().Save(cells, app_.Path(file), GridFileLoads::ReadAgainBy::ItsOpenButton);
      });
    } catch (const UnconfirmedWriteError&) {
      stored = true;
      throw;
    }
    stored = true;
  });
  return stored;
}

bool AccountScreen::RefuseStoringOverFileNotReadWhole(std::string_view file) {
  return !ReportingSystemErrors([&] {
    Loads().RefuseSavingOver(app_.Path(file), GridFileLoads::ReadAgainBy::ItsOpenButton);
  });
}

bool AccountScreen::RefuseUnstorableCells(const Grid& grid) {
  std::string cells;
  for (int row = 0; row < grid.Rows(); ++row) {
    for (int col = 0; col < grid.Cols(); ++col) (cells += grid.TextMatrix(row, col)) += '\t';
  }
  std::vector<std::string> characters = CharactersNotInCp932(cells);
  // U+FFFD stands for bytes of a damaged file that were never readable: not
  // the user's text, and the file layer writes it as '?'.
  std::erase(characters, std::string(kReplacementCharacter));
  return RefuseUnstorable(characters);
}

void AccountScreen::ReloadTable(Grid& grid, std::string_view file, MissingFile missing) {
  ReportingSystemErrors([&] {
    const std::filesystem::path path = app_.Path(file);
    if (missing == MissingFile::Report && !FileExists(path)) {
      throw CannotRead(path, SystemErrorText(ENOENT));
    }
    StoreOrLoadShown(grid, [&](CellTable& cells) { Loads().Load(cells, path); });
  });
}

GridFileLoads& AccountScreen::Loads() { return app_.book(*OwnBook()).loads; }

void AccountScreen::PrintTable(const Grid& grid, const PrintLayout& layout) {
  ReportingSystemErrors([&] { PrintGrid(app_.printer(), app_.desktop(), grid, layout); });
}

}  // namespace ledgerdesk
