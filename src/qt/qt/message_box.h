#pragma once

#include <QMessageBox>
#include <QString>

namespace ledgerdesk::qt {

// The message boxes and questions of the program. Their text, shown as
// written and never read as markup, goes on to its next line between
// phrases only (BreakBetweenPhrases), as the notice boxes' does: Qt's own
// wrapping of Japanese would part any two characters.
class MessageBox : public QMessageBox {
 public:
  MessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons,
             QWidget* parent);
};

// Parts the box's text into lines of whole phrases (LineStarts), each no
// wider than a message reads well, and gives the text as much room as its
// widest line takes, so that Qt parts no line again: a phrase longer than a
// line keeps a line of its own, wider than the others, as long as it takes
// no more than half the screen. Also for the boxes Qt's own dialogs open,
// before they are shown.
void BreakBetweenPhrases(QMessageBox& box);

}  // namespace ledgerdesk::qt
