// The dialog "Configurar generación avanzada": browses and edits the weight sets of
// "confgen.DBF" through the data module's table. The navigator moves, inserts and deletes rows
// (never the last one); the description and five weights 0..100 edit the current row, and
// "&OK" posts a pending edit and closes.
#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace zuriplan {

class DataNavigator;
class Host;
class Messages;
struct DialogTexts;
struct WeightSet;
enum class NavigatorButton;

namespace dbf {
class Table;
}

class TFormConfGenAv2 : public QDialog {
  Q_OBJECT

 public:
  // table is the open weight-set table (closed, the dialog shows no row); the arguments must
  // outlive the dialog.
  TFormConfGenAv2(dbf::Table& table, Host& host, const Messages& messages,
                  const DialogTexts& widgetTexts, QWidget* parent = nullptr);

  void BOKClick();
  // Before a navigator button acts: a move or insert posts a pending edit, its weights clamped;
  // the last set is not deleted. False leaves the button's action undone.
  bool wwDBNavigator1BeforeAction(NavigatorButton button);

 private:
  void BuildComponents(const DialogTexts& widgetTexts);
  void ShowCurrentRow();
  // A control was changed by the user: the row goes into its edit state and takes the values.
  void ControlsEdited();
  WeightSet ShownSet() const;

  dbf::Table& table_;
  Host& host_;
  const Messages& messages_;
  bool showing_ = false;  // the controls are being filled from the row

  // Components.
  DataNavigator* wwDBNavigator1 = nullptr;
  QLabel* LabelDescrip = nullptr;
  QLineEdit* EdDescrip = nullptr;
  std::array<QLabel*, 5> LabelPesos{};
  std::array<QSpinBox*, 5> SpinPesos{};  // "HUECOS", "PROHIB", "PREFER", "ALTER", "PONDER"
  QLabel* LabelNota = nullptr;
  QPushButton* BOK = nullptr;
};

}  // namespace zuriplan
