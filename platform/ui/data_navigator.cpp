/*
 * A row of tool buttons that move, insert, delete, post, cancel, bookmark and search whichever
 * table SetTable attaches. It subscribes to that table's data changes and state changes, so
 * EnableButtons recomputes which buttons are enabled and their hints after every change. A click
 * passes through Click: the button must be shown and enabled, BeforeAction may refuse it, and Act
 * runs it. A table error is swallowed, and Clicked is emitted only for an action that was done.
 * Search runs a look-up dialog over a separate list through the exec function and then locates the
 * chosen key.
 */
#include "platform/ui/data_navigator.h"

#include <QHBoxLayout>
#include <QToolButton>

#include "platform/dbf/dbf_error.h"
#include "platform/text/cp1252.h"
#include "platform/ui/pending_edit.h"
#include "platform/ui/speed_button.h"

namespace zuriplan {

namespace {

struct Glyph {
  const char* Picture;
  const char* Letters;
};

// The index of each entry is a NavigatorButton value, so this order must match the enum, the
// enabled array in EnableButtons and the hint texts. Each entry gives a picture path and the
// letters shown in its place.
constexpr Glyph kGlyphs[kNavigatorButtons] = {
    {":/pictures/first.svg", "|<"},     {":/pictures/prior_page.svg", "<<"},
    {":/pictures/prior.svg", "<"},      {":/pictures/next.svg", ">"},
    {":/pictures/next_page.svg", ">>"}, {":/pictures/last.svg", ">|"},
    {":/pictures/insert.svg", "+"},     {":/pictures/delete.svg", "-"},
    {":/pictures/post.svg", "ok"},      {":/pictures/cancel.svg", "x"},
    {":/pictures/bookmark.svg", "M"},   {":/pictures/goto_bookmark.svg", "IrM"},
    {":/pictures/find.svg", "?"},
};

// The number of rows PriorPage and NextPage move.
constexpr int kPage = 10;

}  // namespace

DataNavigator::DataNavigator(Host& host, const DialogTexts& texts, ExecDialogFunction exec,
                             QWidget* parent)
    : QWidget(parent), host_(host), texts_(texts), exec_(std::move(exec)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (int i = 0; i < kNavigatorButtons; ++i) {
    // Parts of the navigator carry no object name: translation leaves them to the navigator.
    QToolButton* button =
        AddSpeedButton(this, "", "", kGlyphs[i].Picture, QString::fromLatin1(kGlyphs[i].Letters));
    // The loop index becomes the button's enum value, which relies on kGlyphs being in enum order.
    const auto which = static_cast<NavigatorButton>(i);
    connect(button, &QToolButton::clicked, this, [this, which] { Click(which); });
    buttons_[static_cast<std::size_t>(i)] = button;
  }
  // Cancel throws away what is typed; every other button ends the edit first.
  MarkDiscardsPendingEdit(*Button(NavigatorButton::Cancel));
  EnableButtons();
}

// Detaching removes both callbacks, which capture this navigator, from the table.
DataNavigator::~DataNavigator() { SetTable(nullptr); }

void DataNavigator::SetTable(dbf::Table* table) {
  // The old table's handler and link are removed first, so each navigator serves only one table at
  // a time.
  if (table_ != nullptr) {
    table_->RemoveDataChangeHandler(handler_);
    table_->RemoveControlLink(link_);
  }
  table_ = table;
  // A bookmark belongs to the old table; clearing it disables GotoBookmark until a bookmark is set
  // on the new one.
  bookmark_ = {};
  if (table_ != nullptr) {
    handler_ = table_->AddDataChangeHandler(
        [this](dbf::Table&, const dbf::FieldDef*) { EnableButtons(); });
    // An edit begun by the first key typed offers post and cancel at once.
    link_ =
        table_->AddControlLink({.StateChanged = [this] { EnableButtons(); }, .UpdateRecord = {}});
  }
  EnableButtons();
}

void DataNavigator::SetButtons(const std::vector<NavigatorButton>& buttons) {
  // Every button is hidden first, so any button not in the list stays hidden and Click ignores it.
  for (QToolButton* button : buttons_) button->hide();
  for (NavigatorButton button : buttons) Button(button)->show();
}

bool DataNavigator::IsShown(NavigatorButton button) const { return !Button(button)->isHidden(); }

void DataNavigator::SetHint(NavigatorButton button, const std::string& hint) {
  // An override for one button; an empty entry falls back to the shared hint texts.
  hints_[Index(button)] = hint;
  EnableButtons();
}

void DataNavigator::SetSearch(dbf::Table& list, LookupSettings settings) {
  searchList_ = &list;
  searchSettings_ = std::move(settings);
  EnableButtons();
}

// Hints are read when shown, so that a change of language applies at once.
void DataNavigator::showEvent(QShowEvent* event) {
  EnableButtons();
  QWidget::showEvent(event);
}

void DataNavigator::EnableButtons() {
  // These defaults mean a table error leaves every button disabled except the hints.
  bool active = false, canWrite = false, editing = false;
  int position = -1, count = 0;
  try {
    active = table_ != nullptr && table_->Active();
    if (active) {
      canWrite = !table_->ReadOnly();
      editing = table_->State() != dbf::TableState::Browse;
      count = table_->RecordCount();
      position = table_->Position();
    }
  } catch (const dbf::DbfError&) {
    active = false;
  }
  // A row in edit may move either way: the move posts it first.
  const bool up = active && (editing || (count > 0 && position > 0));
  // At position 0 of 5 while browsing, up is false and down is true; in edit or insert, both are
  // true.
  const bool down = active && (editing || (count > 0 && position < count - 1));
  // Entries follow the enum order. Delete needs a record or an open edit, and Post and Cancel need
  // an edit or insert in progress.
  const bool enabled[kNavigatorButtons] = {
      up,
      up,
      up,
      down,
      down,
      down,
      active && canWrite,
      active && canWrite && (count > 0 || editing),
      editing,
      editing,
      active && count > 0,
      active && bookmark_.IsValid(),
      active && searchList_ != nullptr,
  };
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->setEnabled(enabled[i]);
    const std::string& hint = hints_[i] ? *hints_[i] : texts_.NavigatorHints[i];
    zuriplan::SetHint(buttons_[i], QString::fromStdString(hint));
  }
}

void DataNavigator::RepaintNow() {
  EnableButtons();
  repaint();
}

void DataNavigator::Click(NavigatorButton button) {
  // The guard also covers calls that do not come from a button press.
  if (!IsShown(button) || !Button(button)->isEnabled() || table_ == nullptr) return;
  if (BeforeAction && !BeforeAction(button)) return;
  bool done = false;
  try {
    // Insert, Delete and Post return the table's own result; the other actions count as done once
    // the call returns.
    done = Act(button);
  } catch (const dbf::DbfError&) {
    // The table refused; the buttons show where it stands.
  }
  // This runs even after a refusal, so the buttons match whatever state the table was left in.
  EnableButtons();
  // What follows a button is for an action done: a refused one, whose hook has said why, leaves
  // the row as the hook left it.
  if (done) emit Clicked(button);
}

bool DataNavigator::Act(NavigatorButton button) {
  dbf::Table& table = *table_;
  switch (button) {
    case NavigatorButton::First:
      table.First();
      break;
    case NavigatorButton::PriorPage:
      table.MoveBy(-kPage);
      break;
    case NavigatorButton::Prior:
      table.Prior();
      break;
    case NavigatorButton::Next:
      table.Next();
      break;
    case NavigatorButton::NextPage:
      table.MoveBy(kPage);
      break;
    case NavigatorButton::Last:
      table.Last();
      break;
    case NavigatorButton::Insert:
      return table.Insert();
    case NavigatorButton::Delete:
      // Only a Yes from the host's confirmation deletes the row.
      if (host_.ShowMessage(MessageCaption::Attention, texts_.ConfirmDeleteMessage,
                            MessageIcon::Question, MessageButtons::YesNo) == MessageResult::Yes)
        return table.Delete();
      break;
    case NavigatorButton::Post:
      return table.Post();
    case NavigatorButton::Cancel:
      table.Cancel();
      break;
    case NavigatorButton::SetBookmark:
      bookmark_ = table.GetBookmark();
      break;
    case NavigatorButton::GotoBookmark:
      table.GotoBookmark(bookmark_);
      break;
    case NavigatorButton::Search:
      Search();
      break;
  }
  return true;
}

std::unique_ptr<LookupSearchDialog> DataNavigator::SearchDialog() {
  if (searchList_ == nullptr) return nullptr;
  auto dialog = std::make_unique<LookupSearchDialog>(*searchList_, searchSettings_, texts_, this);
  try {
    // The dialog opens on the key of the table's current row, converted from the table's code
    // page; a table error leaves no key selected.
    if (table_ != nullptr)
      dialog->SelectKey(QString::fromStdString(
          Cp1252ToUtf8(table_->FieldByName(searchSettings_.KeyField).AsString())));
  } catch (const dbf::DbfError&) {
  }
  return dialog;
}

void DataNavigator::Search() {
  // Without an exec function, searching does nothing.
  if (!exec_) return;
  const std::unique_ptr<LookupSearchDialog> dialog = SearchDialog();
  if (dialog == nullptr || exec_(*dialog) != QDialog::Accepted) return;
  const QString key = dialog->ChosenKey();
  // An empty key leaves the table where it is; any other key is converted back to the code page
  // before Locate.
  if (!key.isEmpty()) table_->Locate(searchSettings_.KeyField, Utf8ToCp1252(key.toStdString()));
}

}  // namespace zuriplan
