#pragma once

#include <string>
#include <vector>

#include "books/journal_layout.h"

namespace ledgerdesk::testing {

// The lines of a saved profit-and-loss account file: line r holds the code
// 690 + 10 × r and a name ("<preset name>" or "named<r>" on the user-named
// lines, each followed by `mark`), in the taxed book also the class "課税"
// and the empty fourth cell.
std::vector<std::string> PLAccountLines(Book book, const std::string& mark = "");

// The lines of a saved opening-balance file: 25 lines, left code 90 + 10 × r,
// name "asset<r>", balance "1,000"; right code 390 + 10 × r, name
// "liability<r>", balance "2,000"; in the taxed book each side's class
// "非課税" after its name. Names are followed by `mark`.
std::vector<std::string> OpeningBalanceLines(Book book, const std::string& mark = "");

// The lines joined as a file holds them, each ended by CR LF.
std::string FileText(const std::vector<std::string>& lines);

// The data-folder names of a book's two account files.
const char* PLAccountFileName(Book book);
const char* OpeningBalanceFileName(Book book);

}  // namespace ledgerdesk::testing
