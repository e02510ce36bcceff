/*
 * Builds the text of the two account files a test saves into the data folder, one tab-separated
 * line per row, and gives the file names each book uses for them.
 */
#include "statements/account_files.h"

#include "books/account_tables.h"

namespace ledgerdesk::testing {

std::vector<std::string> PLAccountLines(Book book, const std::string& mark) {
  std::vector<std::string> lines;
  for (int row = 1; row <= 24; ++row) {
    std::string name(kPLLineNames[static_cast<std::size_t>(row - 1)]);
    // A preset name left empty is filled in from the row, so row 12 would read "named12" before
    // the mark.
    if (name.empty()) name = "named" + std::to_string(row);
    // Codes step by ten, from 700 on row 1 to 930 on row 24.
    std::string line = std::to_string(690 + 10 * row) + "\t" + name + mark;
    if (book == Book::Taxed) line += "\t課税\t";
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> OpeningBalanceLines(Book book, const std::string& mark) {
  const std::string tax = book == Book::Taxed ? "\t非課税" : "";
  std::vector<std::string> lines;
  for (int row = 1; row <= 25; ++row) {
    const std::string r = std::to_string(row);
    // Row 1 pairs 100 with 400, row 25 pairs 340 with 640.
    lines.push_back(std::to_string(90 + 10 * row) + "\tasset" + r + mark + tax + "\t1,000\t" +
                    std::to_string(390 + 10 * row) + "\tliability" + r + mark + tax + "\t2,000");
  }
  return lines;
}

std::string FileText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

const char* PLAccountFileName(Book book) {
  return book == Book::Plain ? "data03p.txt" : "data03p2.txt";
}

const char* OpeningBalanceFileName(Book book) {
  return book == Book::Plain ? "data03b.txt" : "data03b2.txt";
}

}  // namespace ledgerdesk::testing
