#include "statements/annual/statements_menu_screen.h"

namespace ledgerdesk {

const StatementsMenuLook& StatementsMenuLookOf(Book book) {
  // Left, top, width and height in twips: the two statements side by side
  // under their headings, each row's button at its right end; the plain
  // menu's support button across the foot.
  static const std::vector<NamedPlace> statements = {
      {"Label1", {120, 120, 1800, 300}},     {"Label2", {1920, 120, 1800, 300}},
      {"Label3", {120, 540, 1800, 495}},     {"Label4", {1920, 540, 1800, 495}},
      {"Command1", {3840, 540, 1215, 495}},  {"Label5", {120, 1155, 1800, 495}},
      {"Label6", {1920, 1155, 1800, 495}},   {"Command2", {3840, 1155, 1215, 495}},
      {"Label7", {120, 1770, 3600, 495}},    {"Command3", {3840, 1770, 1215, 495}}};
  static const StatementsMenuLook plain{
      .backColor = 0xC0FFFF,  // light cyan
      .area = {5175, 3120},
      .places = Joined({statements, {{"Command5", {120, 2505, 4935, 495}}}}),
      .okCaption = "ＯＫ",
      .trendCaption = "月次推移損益計算書*****************",
  };
  static const StatementsMenuLook taxed{
      .backColor = 0xC0FFC0,  // light green
      .area = {5175, 2385},
      .places = statements,
      .okCaption = "O　K",
      .trendCaption = "月次推移損益計算書  **********",
  };
  return book == Book::Plain ? plain : taxed;
}

}  // namespace ledgerdesk
