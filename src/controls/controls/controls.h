#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/single_line_text.h"
#include "controls/widget.h"

namespace ledgerdesk {

// Where a label or a text box sets its text across its width.
enum class TextAlignment { Left = 0, Right = 1, Center = 2 };

// A fixed text on a screen.
class Label : public Widget {
 public:
  explicit Label(std::string name, std::string caption = {})
      : Widget(std::move(name)), caption_(std::move(caption)) {}

  const std::string& Caption() const { return caption_; }
  void setCaption(std::string caption);

  unsigned ForeColor() const { return foreColor_; }
  void setForeColor(unsigned rgb);

  TextAlignment Alignment() const { return alignment_; }
  void setAlignment(TextAlignment alignment);

  // A hint of several lines: the caption wraps within the label's box,
  // from its top line down.
  bool WordWrap() const { return wordWrap_; }
  void setWordWrap(bool wrap);

 private:
  std::string caption_;
  unsigned foreColor_ = kBlack;
  TextAlignment alignment_ = TextAlignment::Left;
  bool wordWrap_ = false;
};

// A text box. A single-line box never holds TAB, CR or LF: each becomes a
// half-width blank, so a typed or pasted text can always be stored in a cell.
class TextBox : public Widget {
 public:
  enum class Lines { Single, Multi };

  explicit TextBox(std::string name, std::string text = {}, Lines lines = Lines::Single);

  const std::string& Text() const { return text_; }
  void setText(std::string text);

  bool MultiLine() const { return lines_ == Lines::Multi; }
  // Set where the screen is made, before the box's first text: a box made
  // of several lines keeps the line breaks of the texts it is given after.
  void setLines(Lines lines);

  // Where the caret stands, in characters from the start.
  int SelStart() const { return selStart_; }
  void setSelStart(int position);

  // A box whose text the user may not change (a fixed hint).
  bool Locked() const { return locked_; }
  void setLocked(bool locked);

  TextAlignment Alignment() const { return alignment_; }
  void setAlignment(TextAlignment alignment);

  // The most characters the box holds, 0 for no limit: a longer text, typed,
  // pasted or set, keeps its first MaxLength characters.
  int MaxLength() const { return maxLength_; }
  void setMaxLength(int characters);  // ProgrammingError when negative

 private:
  std::string text_;
  Lines lines_;
  bool locked_ = false;
  int maxLength_ = 0;
  TextAlignment alignment_ = TextAlignment::Left;
  int selStart_ = 0;
};

// A list of texts with at most one selected item; ListIndex -1 selects none.
class ListBox : public Widget {
 public:
  explicit ListBox(std::string name) : Widget(std::move(name)) {}

  void AddItem(std::string item);
  void Clear();
  int ListCount() const { return static_cast<int>(items_.size()); }
  // ProgrammingError outside 0 .. ListCount() - 1.
  const std::string& List(int index) const;

  int ListIndex() const { return listIndex_; }
  // -1 or a valid index; ProgrammingError otherwise.
  void setListIndex(int index);

  // The selected item's text, empty when none is selected.
  std::string Text() const;

  // Set by the screen: runs when the user clicks an item (after the selection).
  void onClick(std::function<void()> handler) { click_ = std::move(handler); }
  void Click();

 private:
  std::vector<std::string> items_;
  int listIndex_ = -1;
  std::function<void()> click_;
};

// A push button. The screen binds its handler (Command1_Click) once; the view
// and the tests press the button with Click().
class CommandButton : public Widget {
 public:
  explicit CommandButton(std::string name, std::string caption = {})
      : Widget(std::move(name)), caption_(std::move(caption)) {}

  const std::string& Caption() const { return caption_; }
  void setCaption(std::string caption);

  void onClick(std::function<void()> handler) { click_ = std::move(handler); }
  void Click();

 private:
  std::string caption_;
  std::function<void()> click_;
};

// A read-only formatted text view for the information pages.
class RichTextBox : public Widget {
 public:
  explicit RichTextBox(std::string name, std::string text = {})
      : Widget(std::move(name)), text_(std::move(text)) {}
  const std::string& Text() const { return text_; }
  void setText(std::string text);

 private:
  std::string text_;
};

// A fixed picture: a resource name the view knows how to draw.
class Image : public Widget {
 public:
  explicit Image(std::string name, std::string picture = {})
      : Widget(std::move(name)), picture_(std::move(picture)) {}
  const std::string& Picture() const { return picture_; }
  void setPicture(std::string picture);

 private:
  std::string picture_;
};

}  // namespace ledgerdesk
