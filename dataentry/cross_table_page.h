// The cross-table tab "Pr/Gr/As" of the data-entry frame: the table OvcTablePGA of teachers,
// groups or subject names against another of them, the radio groups that choose the kinds, the
// buttons "Otra Asig." and "Nueva Asig.", the side fields that show and edit the line of the
// current cell, the drag of a line to another cell, and the cut, copy, paste and delete of the
// current cell's line. The matrix and its commands are CrossTable's.
#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <optional>

#include "dataentry/cross_table.h"
#include "frames/pending_work.h"
#include "platform/ui/exec_dialog.h"
#include "platform/ui/table_grid.h"

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace zuriplan {

class Host;
class LookupCombo;
class TDataMod;
struct DialogTexts;
struct FontSpec;

// What the tab works over and asks of the data-entry frame; every member must outlive it.
struct CrossTableContext {
  TimetableModel& Model;
  TDataMod& DataMod;
  Host& UserHost;
  const DialogTexts& WidgetTexts;
  ExecDialogFunction Exec;
  const FontSpec& GridFont;
  // Where the tab registers the side field being typed into.
  PendingWorkList& Pending;
  // The current cell changed: the preference editor shows its line.
  std::function<void()> RefreshPrefPanel;
  std::function<void()> SetStructureChanged;
  // Whether the current cell holds a line (cut, copy, delete) and the clipboard one (paste):
  // the frame's and the main window's edit commands follow.
  std::function<void(bool lineInCell, bool clipboardFull)> CommandsChanged;
};

// The line commands of the frame that act on the current cell on this tab.
enum class PGACommand { Cut, Copy, Paste, Delete };

class TCrossTablePage : public QObject {
  Q_OBJECT

 public:
  // Builds the tab's widgets into page.
  TCrossTablePage(const CrossTableContext& context, QWidget& page);

  // --- Handlers.
  // Teachers in rows and groups in columns; the lists from the tables; the table built.
  void TabPGAShow();
  void BuildPGATable();
  QString OvcTablePGAGetCellData(int row, int column) const;
  TableCellAttributes OvcTablePGAGetCellAttributes(int row, int column) const;
  // The side fields show the current cell; the table's active cell goes back to it.
  void OvcTablePGAActiveCellChanged();
  void OvcTablePGADoneEdit();
  // A press or release at a position of the table (none: beside the cells); insideEdges: the
  // press lies a column width inside the right edge and a row height inside the bottom edge.
  void OvcTablePGAMouseDown(std::optional<TableCell> cell, bool insideEdges);
  void OvcTablePGAMouseUp(std::optional<TableCell> cell);
  // Tags 1, 2, 3: teachers, groups, subject names.
  void BFilasPGAClick(int tag);
  void BColumPGAClick(int tag);
  void BOtraAsigClick();
  void BNuevaAsigClick();
  void EditValoresPGAExit();
  void wwDBLookupComboDlgPGAExit(LookupCombo& box);
  // A side field holding the focus when the tab is left or a command runs: its edit ends as if
  // it were left.
  void EndPendingEdit();

  // The frame's line command on the current cell.
  void RunCommand(PGACommand command);

  // --- Read by the cross-table report.
  const CrossTable& Table() const { return table_; }
  char PGARowKind() const { return table_.RowKind(); }
  char PGAColumnKind() const { return table_.ColumnKind(); }
  int32_t PGACellAssignment(int row, int column) const {
    return table_.PGACellAssignment(row, column);
  }
  // The line of the current cell, kNone without one.
  int32_t CurrentLine() const { return table_.CurrentLine(); }
  bool PGADragging() const { return dragging_; }

  TableGrid* OvcTablePGA = nullptr;
  std::array<QRadioButton*, 3> RowButtons{};     // BProfFilas, BGrupFilas, BAsigFilas
  std::array<QRadioButton*, 3> ColumnButtons{};  // BProfColum, BGrupColum, BAsigColum
  QPushButton* BOtraAsig = nullptr;
  QPushButton* BNuevaAsig = nullptr;
  LookupCombo* wwDBLookupComboDlgAsig2 = nullptr;
  LookupCombo* wwDBLookupComboDlgProf2 = nullptr;
  LookupCombo* wwDBLookupComboDlgGrup2 = nullptr;
  LookupCombo* wwDBLookupComboDlgAulas2 = nullptr;
  QLineEdit* EdNAlum = nullptr;
  QLineEdit* EdNHoras = nullptr;
  QLineEdit* EdSesion = nullptr;
  QLineEdit* EdEdificio = nullptr;
  QComboBox* wwDBComboTipoHora2 = nullptr;
  QLineEdit* EdNCon = nullptr;
  QLineEdit* EdNConFlex = nullptr;
  QComboBox* wwDBComboBoxNivelCon2 = nullptr;
  QLineEdit* EdSesicon = nullptr;
  QMenu* PopupMenu2 = nullptr;
  QAction* MCortar0 = nullptr;
  QAction* MCopiar0 = nullptr;
  QAction* MPegar0 = nullptr;
  QAction* MBorrar0 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildWidgets(QWidget& page);
  QWidget* BuildSideFields(QWidget& page);
  LookupCombo* EntityLookup(char kind) const;
  PGASideFields SideFields() const;
  // Shows fields and keeps them as read back, what a field left unchanged still reads.
  void ShowSideFields(const PGASideFields& fields);
  void ShowKindButtons();
  // A change of the model: the data modified, and for cut, paste, delete and move the structure.
  void Changed(bool structure);
  void MakeCurrent(std::optional<TableCell> cell);
  void UpdateCommands();

  CrossTableContext context_;
  PendingWorkOf typedWork_;
  CrossTable table_;
  bool dragging_ = false;
  int dragRow_ = 0;
  int dragColumn_ = 0;
  QWidget* editing_ = nullptr;  // the side field that has the focus
  // What the side fields showed of the current cell's line, as they read back: a field whose
  // value still reads so was not changed by the user.
  PGASideFields shownFields_;
};

}  // namespace zuriplan
