/*
 * Adapts Qt's print dialog by finding its child widgets by their object names: the file box's
 * completer model gets the icon provider that types files by name, and the "…" button's click is
 * rewired to `choose`. Each step stops where a widget it needs is missing, leaving the rest as Qt
 * built it.
 */
#include "qt/print_output_file.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCompleter>
#include <QFileSystemModel>
#include <QLineEdit>
#include <utility>

#include "qt/file_types_by_name.h"

namespace ledgerdesk::qt {

void ServeOutputFileBox(QPrintDialog& dialog, ChooseOutputFile choose) {
  auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  if (box == nullptr) return;
  if (QCompleter* completer = box->completer()) {
    if (auto* files = qobject_cast<QFileSystemModel*>(completer->model())) {
      files->setIconProvider(&TypesByName());
    }
  }
  auto* browse = dialog.findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
  auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
  if (browse == nullptr || printers == nullptr) return;
  // Drops every slot on the button's clicked signal, so only the chooser connected next answers a
  // click.
  QObject::disconnect(browse, &QAbstractButton::clicked, nullptr, nullptr);
  QObject::connect(browse, &QAbstractButton::clicked, box,
                   [&dialog, box, printers, choose = std::move(choose)] {
                     const std::optional<QString> chosen = choose(&dialog, box->text());
                     // A cancel or an empty answer leaves both the box and the printer choice as
                     // they were.
                     if (!chosen || chosen->isEmpty()) return;
                     box->setText(*chosen);
                     printers->setCurrentIndex(printers->count() - 1);
                   });
}

}  // namespace ledgerdesk::qt
