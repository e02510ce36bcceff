/*
 * Holds the setters of the screen widgets. Each setter stores a new value and calls Changed() only
 * when the value differs, so setting an equal value does nothing further. Text boxes keep their
 * rules in every setter: a single-line box turns TAB, CR and LF into blanks, and a positive
 * MaxLength cuts the text to its first characters. A list box keeps ListIndex at -1 or a valid
 * item, and Click hands a press to the handler the screen bound.
 */
#include "controls/controls.h"

#include <string>

#include "common/errors.h"
#include "platform/text_width.h"

namespace ledgerdesk {

void Label::setCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  Changed();
}

void Label::setForeColor(unsigned rgb) {
  if (foreColor_ == rgb) return;
  foreColor_ = rgb;
  Changed();
}

TextBox::TextBox(std::string name, std::string text, Lines lines)
    : Widget(std::move(name)), lines_(lines) {
  // maxLength_ is still 0 here, so the constructor only flattens the text and applies no cut.
  text_ = lines_ == Lines::Single ? SingleLineText(std::move(text)) : std::move(text);
}

void TextBox::setText(std::string text) {
  // The text is flattened, then cut, then compared. Setting "a\tb" over a stored "a b" therefore
  // counts as unchanged and calls no Changed().
  if (lines_ == Lines::Single) text = SingleLineText(std::move(text));
  if (maxLength_ > 0) text = LeftChars(text, maxLength_);
  if (text_ == text) return;
  text_ = std::move(text);
  Changed();
}

void TextBox::setLines(Lines lines) {
  if (lines_ == lines) return;
  lines_ = lines;
  // Switching to Single flattens the stored text at once; switching to Multi leaves the text as it
  // is.
  if (lines_ == Lines::Single) text_ = SingleLineText(std::move(text_));
  Changed();
}

void TextBox::setSelStart(int position) {
  // Only a negative position is refused here.
  if (position < 0) throw ProgrammingError(Name() + ": caret position out of range");
  if (selStart_ == position) return;
  selStart_ = position;
  Changed();
}

void Label::setAlignment(TextAlignment alignment) {
  if (alignment_ == alignment) return;
  alignment_ = alignment;
  Changed();
}

void Label::setWordWrap(bool wrap) {
  if (wordWrap_ == wrap) return;
  wordWrap_ = wrap;
  Changed();
}

void TextBox::setAlignment(TextAlignment alignment) {
  if (alignment_ == alignment) return;
  alignment_ = alignment;
  Changed();
}

void TextBox::setMaxLength(int characters) {
  if (characters < 0) throw ProgrammingError(Name() + ": negative length limit");
  if (maxLength_ == characters) return;
  maxLength_ = characters;
  // A new positive limit cuts the stored text at once; setting 0 lifts the limit but does not
  // restore characters already cut.
  if (maxLength_ > 0) text_ = LeftChars(text_, maxLength_);
  Changed();
}

void TextBox::setLocked(bool locked) {
  if (locked_ == locked) return;
  locked_ = locked;
  Changed();
}

void ListBox::AddItem(std::string item) {
  items_.push_back(std::move(item));
  Changed();
}

void ListBox::Clear() {
  items_.clear();
  // Clearing also deselects, so ListIndex never points past an empty list.
  listIndex_ = -1;
  Changed();
}

const std::string& ListBox::List(int index) const {
  if (index < 0 || index >= ListCount()) {
    throw ProgrammingError(Name() + ": no list item " + std::to_string(index));
  }
  return items_[static_cast<std::size_t>(index)];
}

void ListBox::setListIndex(int index) {
  // With three items, the valid values are -1 to 2; -1 deselects, and 3 is a ProgrammingError.
  if (index < -1 || index >= ListCount()) {
    throw ProgrammingError(Name() + ": no list item " + std::to_string(index));
  }
  if (listIndex_ == index) return;
  listIndex_ = index;
  Changed();
}

std::string ListBox::Text() const {
  // Indexing without a check relies on listIndex_ being -1 or valid. setListIndex and Clear keep
  // it so, and AddItem only appends.
  return listIndex_ < 0 ? std::string() : items_[static_cast<std::size_t>(listIndex_)];
}

void ListBox::Click() {
  // With no handler bound, a click does nothing.
  if (click_) click_();
}

void CommandButton::setCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  Changed();
}

void CommandButton::Click() {
  // A press on a disabled button, or on one with no handler bound, does nothing.
  if (click_ && Enabled()) click_();
}

void RichTextBox::setText(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  Changed();
}

void Image::setPicture(std::string picture) {
  if (picture_ == picture) return;
  picture_ = std::move(picture);
  Changed();
}

}  // namespace ledgerdesk
