// A navigator over a table cursor: a row of buttons chosen from first, back 10, prior, next,
// forward 10, last, insert, delete, post, cancel, set and go to bookmark, and search. The
// buttons are enabled by the table's state; Clicked names a button after its action is done.
// Delete asks first; search picks a key from a list table and moves the table to it.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dbf/table.h"
#include "platform/host/host.h"
#include "platform/ui/dialog_texts.h"
#include "platform/ui/exec_dialog.h"
#include "platform/ui/lookup_search_dialog.h"

class QToolButton;

namespace zuriplan {

enum class NavigatorButton {
  First,
  PriorPage,
  Prior,
  Next,
  NextPage,
  Last,
  Insert,
  Delete,
  Post,
  Cancel,
  SetBookmark,
  GotoBookmark,
  Search,
};
inline constexpr int kNavigatorButtons = 13;

class DataNavigator : public QWidget {
  Q_OBJECT

 public:
  DataNavigator(Host& host, const DialogTexts& texts, ExecDialogFunction exec,
                QWidget* parent = nullptr);
  ~DataNavigator() override;

  // The table it moves; none leaves every button disabled.
  void SetTable(dbf::Table* table);
  dbf::Table* Table() const { return table_; }
  void SetButtons(const std::vector<NavigatorButton>& buttons);
  // A form's own hint for a button ("Primer profesor"); UTF-8.
  void SetHint(NavigatorButton button, const std::string& hint);
  // The search button's list table and what its dialog shows; the key found is located in the
  // table by the settings' key field.
  void SetSearch(dbf::Table& list, LookupSettings settings);
  // The search dialog's caption, as a change of language gives it; UTF-8.
  void SetSearchCaption(std::string caption) { searchSettings_.Caption = std::move(caption); }
  const std::string& SearchCaption() const { return searchSettings_.Caption; }
  // The dialog the search button opens, on the table's current key; none without a search.
  std::unique_ptr<LookupSearchDialog> SearchDialog();

  QToolButton* Button(NavigatorButton button) const { return buttons_[Index(button)]; }
  bool IsShown(NavigatorButton button) const;
  // Does what a click on the button does, when it is shown and enabled.
  void Click(NavigatorButton button);
  // Enables the buttons for the table's state and repaints at once.
  void RepaintNow();

  // Called before a button's action; false leaves the action undone (and Clicked unsent).
  std::function<bool(NavigatorButton button)> BeforeAction;

 signals:
  void Clicked(NavigatorButton button);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  static std::size_t Index(NavigatorButton button) { return static_cast<std::size_t>(button); }
  // False when the table's hooks refused the row.
  [[nodiscard]] bool Act(NavigatorButton button);
  void Search();
  void EnableButtons();
  void Watch();

  Host& host_;
  const DialogTexts& texts_;
  ExecDialogFunction exec_;
  dbf::Table* table_ = nullptr;
  int handler_ = 0;
  int link_ = 0;
  std::array<QToolButton*, kNavigatorButtons> buttons_{};
  std::array<std::optional<std::string>, kNavigatorButtons> hints_{};
  dbf::Table* searchList_ = nullptr;
  LookupSettings searchSettings_;
  dbf::Bookmark bookmark_;
};

}  // namespace zuriplan
