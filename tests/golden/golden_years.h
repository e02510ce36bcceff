#pragma once

// The years of the golden folders, kept through the program's own screens
// into an empty data folder.

#include "app/app.h"

namespace ledgerdesk::golden {

// Both books set up through their set-up screens (the user's name, opening
// balances, two user-named profit-and-loss lines, the rate) and a small
// landlord's year typed into each journal screen line by line: rent every
// month, key money, a deposit, repairs, taxes, insurance, a loan, drawings,
// the year's depreciation; the taxed book also a line straight to the input
// tax.
void KeepSmallYear(App& app);

// Both books set up as for the small year, and every entry number of each
// journal filled with a landlord's line, each row written as registration
// writes it and the journal stored once at the last entry.
void KeepFullYear(App& app);

// The small year with cells damaged as a file may come back from another
// editor or a bad disk: text where the journal wants a number, a date past
// every month, a line cut short, an unknown account code, a class that is
// almost "課税", bytes that are not code page 932.
void KeepDamagedYear(App& app);

}  // namespace ledgerdesk::golden
