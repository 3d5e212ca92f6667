// The find window "Buscar" of the data-entry frame: searches the field of the current grid
// column in the table the frame shows, forward or backward, and replaces the text found. It is
// modeless, over the main window, and only hidden when closed; the frame frees it. It opens to
// be typed into: active, with the keys in "Buscar:"; closed, it gives them back where they were.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "database/table_search.h"
#include "platform/ui/text_limit.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zuriplan {

namespace dbf {
class Table;
}
class Host;
class Messages;

// What the window searches, asked anew on every command: the frame's current table and the
// field of its current grid's current column; null or empty when there is none.
struct FindFormContext {
  Host& UserHost;
  const Messages& Texts;
  std::function<dbf::Table*()> Table;
  std::function<std::string()> Field;
};

class TFormBuscar : public QDialog {
  Q_OBJECT

 public:
  TFormBuscar(FindFormContext context, QWidget* owner);

  // The options as the window shows them.
  SearchOptions Options() const;
  // Shows the window active, the keys in "Buscar:" with its text selected to be typed over.
  void ShowToType();

  // --- Handlers.
  // The next match from the current row on; the end of the list says so.
  void BBuscaClick();
  // The current row's field takes the replacement, matching or not.
  void BReemplazarClick();
  // Every match from the current row on to the end (start) takes the replacement, once each.
  void ReemplazaTodo0Click();
  void FormClose();
  // The two boxes take the width of the field searched: the searched text is compared with it,
  // the replacement stored into it.
  void FollowField();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildComponents();
  std::optional<TextLimit> FieldLimit() const;
  // A replacement the field cannot hold as it stands (a letter stored as "?", a control
  // character, a text longer than the field) is refused with the beep and a message before any
  // row is written.
  bool ReplacementFits();
  // Writes the replacement into the current row's field; false, with a message, when the field
  // cannot hold it.
  [[nodiscard]] bool WriteReplacement(dbf::Table& table, const std::string& field);

  FindFormContext context_;

  // Components.
  QLabel* LBuscar = nullptr;
  QLineEdit* TextoBuscar = nullptr;
  QLabel* LReemplazar = nullptr;
  QLineEdit* TextoReemplazar = nullptr;
  QRadioButton* forward_ = nullptr;   // item 0 of RBDireccion
  QRadioButton* backward_ = nullptr;  // item 1
  QCheckBox* CBPalabraCompleta = nullptr;
  QCheckBox* CBMayoMin = nullptr;
  QPushButton* BBusca = nullptr;
  QPushButton* BReemplazar = nullptr;
  QPushButton* BReemplazaTodo = nullptr;
};

}  // namespace zuriplan
