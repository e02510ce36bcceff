#pragma once

#include <QFileIconProvider>

namespace ledgerdesk::qt {

// The icon provider of every file list the program shows (the save dialog,
// the print dialog's output file box): it tells a listed file's icon and type
// from its name alone, never opening it. Qt's own provider reads a file's
// first bytes when its name does not tell its type, and a file that never
// answers (/proc/kmsg) would hold the program up for good.
//
// A file list asks its provider as long as it lives, and the save dialog
// outlives the program's end: so does the provider, made at its first use
// and never destroyed.
QFileIconProvider& TypesByName();

}  // namespace ledgerdesk::qt
