#pragma once

#include <QPrintDialog>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace ledgerdesk::qt {

// Asks for the file a print goes to, over `over`, starting at `start` (the
// path the output file box holds): the path chosen, or none on a cancel.
using ChooseOutputFile =
    std::function<std::optional<QString>(QWidget* over, const QString& start)>;

// Makes Qt's print dialog read none of the files its output file box lists
// and write no settings file: the box's completer names files by their
// names alone, and its "…" asks `choose` in place of Qt's own file dialog,
// whose end writes Qt's settings. What "…" does with the answer stays as in
// Qt: the box takes the path chosen and the printer list its last entry,
// the PDF file. Called before the dialog is shown, while its completer has
// named nothing but the folders on the way to the home folder.
void ServeOutputFileBox(QPrintDialog& dialog, ChooseOutputFile choose);

}  // namespace ledgerdesk::qt
