#pragma once

#include <string>
#include <string_view>

namespace ledgerdesk {

// A save writes the file's new content beside it under a hidden temporary
// name, then renames it over the file: "." + the file's name +
// ".ledgerdesk-save." + six letters or digits that mkstemp chooses
// (".data03c.txt.ledgerdesk-save.Ab3xYz"). A save cut short by a crash
// leaves the temporary file behind under that name. The mark in the middle
// keeps the name apart from any a user gives a copy of a data file
// (".data03c.txt.backup"), so that start-up removes only the program's own.

// mkstemp's template for a temporary file beside the file `fileName`:
// ".data03c.txt.ledgerdesk-save.XXXXXX".
std::string TemporaryFileTemplate(std::string_view fileName);

// Whether `name` is the name of a temporary file beside the file
// `fileName`: exactly the template with each X one of A-Z, a-z, 0-9.
bool IsTemporaryFileOf(std::string_view name, std::string_view fileName);

}  // namespace ledgerdesk
