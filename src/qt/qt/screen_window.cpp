#include "qt/screen_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <new>

#include "app/screen.h"
#include "common/error_words.h"
#include "platform/answering.h"
#include "controls/controls.h"
#include "controls/grid.h"
#include "qt/grid_view.h"
#include "qt/japanese_font.h"
#include "qt/message_box.h"
#include "qt/notice_box.h"
#include "qt/twips.h"
#include "qt/wrapped_label.h"

namespace ledgerdesk::qt {
namespace {

// Set on a view that stands at a place of its own, not in a row.
constexpr const char* kPlaced = "ledgerdeskPlaced";

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString Rgb(unsigned rgb) { return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')); }

// Colours set on the screen's widget: a label's text colour, any background.
QString StyleOf(const Widget& model) {
  QString style;
  if (const auto* label = dynamic_cast<const Label*>(&model); label && label->ForeColor() != kBlack) {
    style += QStringLiteral("color: %1;").arg(Rgb(label->ForeColor()));
  }
  // A grid's own colour is that of its cells, which its model gives.
  const auto* grid = dynamic_cast<const Grid*>(&model);
  if (model.BackColor() && !grid) {
    style += QStringLiteral("background-color: %1;").arg(Rgb(*model.BackColor()));
  }
  if (grid && grid->GridColor()) {
    style += QStringLiteral("gridline-color: %1;").arg(Rgb(*grid->GridColor()));
  }
  return style;
}

// The screen font in the face, size, weight and slant set on the screen's widget.
QFont FontOf(const Widget& model) {
  QFont font = QApplication::font();
  if (!model.FontName().empty()) {
    const QFont face = ScreenFontNamed(model.FontName());
    font.setFamily(face.family());
    font.setStyleHint(face.styleHint());
  }
  if (model.FontSize()) font.setPointSizeF(*model.FontSize());
  font.setBold(model.FontBold());
  font.setItalic(model.FontItalic());
  return font;
}

Qt::Alignment AlignmentOf(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case TextAlignment::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case TextAlignment::Left: break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

void FollowCommon(QWidget* view, Widget& model) {
  view->setObjectName(Q(model.Name()));
  auto apply = [view, &model] {
    // Until its window takes it in, a view stands alone: shown, it would be
    // made a window of its own for a moment (made, mapped and destroyed
    // again). Until then it is only hidden where its widget is, and so shows
    // with its window.
    if (!view->isWindow() || !model.Visible()) view->setVisible(model.Visible());
    view->setEnabled(model.Enabled());
    const QString style = StyleOf(model);
    if (view->styleSheet() != style) view->setStyleSheet(style);
    const QFont font = FontOf(model);
    if (view->font() != font) view->setFont(font);
  };
  apply();
  model.Subscribe(apply);
}

// A label whose size does not follow its text: it is as wide as the screen
// sets it, or as the text it first showed, so that a message that appears or
// a number that changes moves nothing beside it. A label that starts empty
// and has no width of its own takes the room its row has to spare.
class SteadyLabel : public WrappedLabel {
 public:
  SteadyLabel(const Label& model) : model_(model), firstText_(Q(model.Caption())) {
    setTextFormat(Qt::PlainText);
    if (firstText_.isEmpty() && !model.Width()) {
      setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
  }

  QSize sizeHint() const override {
    const QFontMetrics metrics = fontMetrics();
    const QMargins margins = contentsMargins();
    const int frame = 2 * margin();
    // The text's exact advance, rounded up: a narrow one ("%") loses no
    // fraction of a pixel.
    const int text =
        static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(firstText_)));
    const int width = model_.Width() ? Pixels(*model_.Width())
                                     : text + frame + margins.left() + margins.right();
    return {width, metrics.height() + frame + margins.top() + margins.bottom()};
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

 private:
  const Label& model_;
  QString firstText_;
};

QWidget* MirrorLabel(Label& label) {
  if (label.Caption().size() > 60) {
    // A page's long fixed text: wrapped within the window.
    auto* view = new WrappedLabel(Q(label.Caption()));
    view->setTextFormat(Qt::PlainText);
    view->setWordWrap(true);
    view->setAlignment(AlignmentOf(label.Alignment()));
    return view;
  }
  auto* view = new SteadyLabel(label);
  // A hint that wraps reads from its box's top line down.
  auto alignmentOf = [&label] {
    const Qt::Alignment alignment = AlignmentOf(label.Alignment());
    return label.WordWrap() ? (alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop : alignment;
  };
  view->setWordWrap(label.WordWrap());
  view->setAlignment(alignmentOf());
  // Only a change of the label's own alignment moves its text: a heading
  // that the window centres over its field stays centred.
  auto alignment = std::make_shared<TextAlignment>(label.Alignment());
  auto apply = [view, &label, alignment, alignmentOf] {
    if (view->text() != Q(label.Caption())) view->setText(Q(label.Caption()));
    if (*alignment != label.Alignment() || view->wordWrap() != label.WordWrap()) {
      *alignment = label.Alignment();
      view->setWordWrap(label.WordWrap());
      view->setAlignment(alignmentOf());
    }
    view->updateGeometry();
  };
  apply();
  label.Subscribe(apply);
  return view;
}

QWidget* MirrorTextBox(TextBox& box) {
  if (box.MultiLine()) return new NoticeBox(box);
  auto* view = new QLineEdit;
  auto apply = [view, &box] {
    // Where the box sets no limit, none: Qt's own (32,767 characters)
    // would cut a longer stored name or description at its first edit.
    view->setMaxLength(box.MaxLength() > 0 ? box.MaxLength()
                                           : std::numeric_limits<int>::max());
    if (view->text() != Q(box.Text())) view->setText(Q(box.Text()));
    view->setReadOnly(box.Locked());
    view->setAlignment(AlignmentOf(box.Alignment()));
  };
  apply();
  box.Subscribe(apply);
  box.SubscribeFocus([view, &box] { view->setCursorPosition(box.SelStart()); });
  QObject::connect(view, &QLineEdit::textEdited,
                   [&box](const QString& text) { box.setText(text.toStdString()); });
  return view;
}

// A list that does not pick its first item by itself when it gets the
// focus: only the user's click or arrow key selects a code.
// A click on the item already selected changes no selection, yet it is a
// click all the same: the list's handler runs for it too.
class CodeList : public QListWidget {
 public:
  std::function<void(int row)> onClickWithoutChange;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
  }
  void mousePressEvent(QMouseEvent* event) override {
    const int before = currentRow();
    QListWidget::mousePressEvent(event);
    const QListWidgetItem* hit = itemAt(event->position().toPoint());
    if (hit != nullptr && row(hit) == before && currentRow() == before && onClickWithoutChange) {
      onClickWithoutChange(before);
    }
  }
};

QWidget* MirrorListBox(ListBox& list) {
  auto* view = new CodeList;
  view->setMaximumHeight(96);
  auto syncing = std::make_shared<bool>(false);
  auto apply = [view, &list, syncing] {
    *syncing = true;
    QStringList items;
    for (int i = 0; i < list.ListCount(); ++i) items << Q(list.List(i));
    QStringList shown;
    for (int i = 0; i < view->count(); ++i) shown << view->item(i)->text();
    if (items != shown) {
      view->clear();
      view->addItems(items);
    }
    view->setCurrentRow(list.ListIndex());
    if (list.ListIndex() < 0) view->clearSelection();
    // In a row, as wide as its longest item: a code or class list needs no
    // more. A list with a place of its own keeps its place.
    if (!view->property(kPlaced).toBool()) {
      int widest = 0;
      for (const QString& item : items) {
        widest = std::max(widest, view->fontMetrics().horizontalAdvance(item));
      }
      view->setMaximumWidth(std::max(widest + 48, 90));
    }
    *syncing = false;
  };
  apply();
  list.Subscribe(apply);
  auto clicked = [view, &list, syncing](int row) {
    if (*syncing || row < 0 || row >= list.ListCount()) return;
    RunHandler(view->window(), [&list, row] {
      list.setListIndex(row);
      list.Click();
    });
  };
  QObject::connect(view, &QListWidget::currentRowChanged, clicked);
  view->onClickWithoutChange = clicked;
  return view;
}

QWidget* MirrorButton(CommandButton& button) {
  auto* view = new QPushButton;
  // Buttons keep their own width; labels and boxes take what is left.
  view->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  view->setMinimumWidth(90);
  auto apply = [view, &button] { view->setText(Q(button.Caption())); };
  apply();
  button.Subscribe(apply);
  QObject::connect(view, &QPushButton::clicked,
                   [view, &button] { RunHandler(view->window(), [&button] { button.Click(); }); });
  return view;
}

QWidget* MirrorGrid(Grid& grid) {
  auto* view = new GridView(grid);
  // The fixed row is shown as the view's header, which stays in sight while
  // the rows scroll; its own row is not shown a second time.
  QHeaderView* header = view->horizontalHeader();
  header->setHighlightSections(false);
  header->setVisible(grid.FixedRows() > 0);
  view->verticalHeader()->hide();
  view->verticalHeader()->setDefaultSectionSize(22);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The cells' own colours come from the model; the selection and the area
  // beyond the last cell are the view's.
  auto applyColours = [view, &grid] {
    QPalette palette = view->palette();
    if (grid.BackColorBkg()) palette.setColor(QPalette::Base, QColor(Rgb(*grid.BackColorBkg())));
    if (grid.BackColorSel()) {
      palette.setColor(QPalette::Highlight, QColor(Rgb(*grid.BackColorSel())));
    }
    if (grid.ForeColorSel()) {
      palette.setColor(QPalette::HighlightedText, QColor(Rgb(*grid.ForeColorSel())));
    }
    if (palette != view->palette()) view->setPalette(palette);
  };
  view->ApplyWidths();
  applyColours();
  grid.Subscribe([view] { view->ApplyWidths(); });
  grid.Subscribe(applyColours);
  QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged,
                   [&grid](const QModelIndex& current) {
                     if (!current.isValid() || current.row() >= grid.Rows() ||
                         current.column() >= grid.Cols()) {
                       return;
                     }
                     grid.setRow(current.row());
                     grid.setCol(current.column());
                   });
  return view;
}

QWidget* MirrorRichText(RichTextBox& rich) {
  auto* view = new QTextBrowser;
  view->setPlainText(Q(rich.Text()));
  return view;
}

QWidget* MirrorImage(Image&) {
  // The picture is decoration only and the program ships none: it shows
  // nothing and takes no room, so no empty frame stands on the page.
  auto* view = new QWidget;
  view->setFixedSize(0, 0);
  return view;
}

// The title as written: Qt takes "[*]" (which a chosen file's name may hold)
// for its mark of unsaved changes, and shows "[*][*]" as "[*]".
QString TitleOf(const Form& form) {
  return Q(form.Caption()).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

}  // namespace

void RunHandler(QWidget* window, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::bad_alloc&) {
    MessageBox box(QMessageBox::Critical, Q(std::string(kProductTitle)),
                   Q(std::string(kOutOfMemoryMessage)), QMessageBox::Ok, window);
    box.exec();
  } catch (const std::exception& error) {
    // The error's text may carry a file name or typed text: shown as written.
    MessageBox box(QMessageBox::Critical, Q(std::string(kProductTitle)), Q(WordsOf(error)),
                   QMessageBox::Ok, window);
    box.exec();
  }
}

ScreenWindow::ScreenWindow(Form& form, CloseBox closeBox, Showing showing)
    : form_(form), closeBox_(std::move(closeBox)), showing_(std::move(showing)) {
  setObjectName(Q(form.Name()));
  setWindowTitle(TitleOf(form));
  if (form.BackColor()) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(Rgb(*form.BackColor())));
    setPalette(palette);
    setAutoFillBackground(true);
  }
  if (form.Area()) {
    LayOutPicture();
  } else {
    LayOutRows();
  }
  const auto& tabOrder = form.TabOrder();
  for (std::size_t i = 1; i < tabOrder.size(); ++i) {
    const auto before = views_.find(tabOrder[i - 1]);
    const auto after = views_.find(tabOrder[i]);
    if (before != views_.end() && after != views_.end()) setTabOrder(before->second, after->second);
  }
  form.Subscribe([this](Form::Event event) { FollowForm(event); });
  setVisible(form.Visible());
}

void ScreenWindow::LayOutRows() {
  auto* column = new QVBoxLayout(this);
  bool hasBigWidget = false;
  for (const Form::Row& row : form_.Layout()) {
    auto* line = new QHBoxLayout;
    bool stretchy = false;
    for (Widget* widget : row) {
      QWidget* view = Mirror(*widget);
      const bool big = dynamic_cast<Grid*>(widget) || dynamic_cast<RichTextBox*>(widget);
      stretchy = stretchy || big;
      line->addWidget(view, big ? 1 : 0);
    }
    if (!stretchy && row.size() == 1 && dynamic_cast<CommandButton*>(row.front())) line->addStretch();
    column->addLayout(line, stretchy ? 1 : 0);
    hasBigWidget = hasBigWidget || stretchy;
  }
  if (!hasBigWidget) column->addStretch();
  // A page of long text fills what a laptop's screen leaves under a panel
  // and a title bar.
  resize(hasBigWidget ? QSize(1000, 660) : sizeHint().expandedTo(QSize(420, 200)));
}

// Every widget at its place, scaled from twips to the screen; the window's
// inner area as the screen gives it. Widgets are made in the order listed,
// which is the TAB order where the screen sets none.
void ScreenWindow::LayOutPicture() {
  for (const Form::Placed& placed : form_.Places()) {
    QWidget* view = Mirror(*placed.widget);
    view->setProperty(kPlaced, true);
    view->setParent(this);
    // The place alone decides the size: no least or largest size of the
    // widget's kind stands in its way.
    view->setMinimumSize(0, 0);
    view->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    view->setGeometry(PixelRect(placed.place));
  }
  resize(PixelSize(*form_.Area()));
}

QWidget* ScreenWindow::Mirror(Widget& widget) {
  QWidget* view = nullptr;
  if (auto* label = dynamic_cast<Label*>(&widget)) {
    view = MirrorLabel(*label);
  } else if (auto* box = dynamic_cast<TextBox*>(&widget)) {
    view = MirrorTextBox(*box);
  } else if (auto* list = dynamic_cast<ListBox*>(&widget)) {
    view = MirrorListBox(*list);
  } else if (auto* button = dynamic_cast<CommandButton*>(&widget)) {
    view = MirrorButton(*button);
  } else if (auto* grid = dynamic_cast<Grid*>(&widget)) {
    view = MirrorGrid(*grid);
  } else if (auto* rich = dynamic_cast<RichTextBox*>(&widget)) {
    view = MirrorRichText(*rich);
  } else if (auto* image = dynamic_cast<Image*>(&widget)) {
    view = MirrorImage(*image);
  } else {
    view = new QWidget;
  }
  FollowCommon(view, widget);
  widget.SubscribeFocus([this, view] {
    activateWindow();
    view->setFocus(Qt::OtherFocusReason);
  });
  views_[&widget] = view;
  return view;
}

void ScreenWindow::FollowForm(Form::Event event) {
  switch (event) {
    case Form::Event::CaptionChanged:
      setWindowTitle(TitleOf(form_));
      break;
    case Form::Event::Shown:
      if (showing_) showing_(*this);
      show();
      raise();
      activateWindow();
      break;
    case Form::Event::Hidden:
      hide();
      break;
  }
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
  // The screen decides: it hides, or the program ends.
  event->ignore();
  RunHandler(this, [this] { closeBox_(form_); });
}

}  // namespace ledgerdesk::qt
