/*
 * Builds and drives the cross-table tab: a TableGrid whose cell texts and colours are pulled from
 * a CrossTable through callbacks, and a scrolling side column of kind radio buttons, the "Otra
 * Asig." and "Nueva Asig." buttons, look-up boxes and edit fields. TabPGAShow resets the kinds,
 * loads the entity lists and builds the grid. After each click, drag or command changes the
 * current cell or the model's lines, OvcTablePGAActiveCellChanged refreshes the side fields, the
 * command states and the grid. The event filter turns grid presses and releases into cell picks
 * and drags, and records which side field holds the focus in editing_. That lets a field's edit
 * end on focus-out, on a look-up box's exit or through the pending-work list. DoneEdit then
 * compares what was typed with shownFields_, and every model change is reported through Changed.
 */
#include "dataentry/cross_table_page.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "database/data_module.h"
#include "dataentry/data_entry_frame.h"
#include "dataentry/grid_editors.h"
#include "platform/report/qt_font.h"
#include "platform/text/cp1252.h"
#include "platform/ui/lookup_combo.h"
#include "platform/ui/named_component.h"
#include "platform/ui/pending_edit_panel.h"
#include "platform/ui/picture_mask_validator.h"
#include "platform/ui/stored_choice.h"
#include "platform/ui/tag.h"
#include "platform/ui/text_limit.h"
#include "platform/ui/typed_characters.h"
#include "platform/ui/windows_colour.h"

namespace zuriplan {
namespace {

// The kind buttons follow this order: button i carries tag i + 1 and stands for kKinds[i], so tag
// 2 is groups.
constexpr char kKinds[] = {'P', 'G', 'A'};  // by Tag - 1

// The model keeps Windows-1252 bytes and Qt keeps Unicode text, so every text crossing between
// them passes through UTF-8 here.
QString ToText(const std::string& bytes) { return QString::fromStdString(Cp1252ToUtf8(bytes)); }
std::string ToBytes(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

// When digits is given, the edit accepts only text matching that whole pattern, so "\\d{0,3}"
// allows zero to three digits. The validator is parented to the edit.
QLineEdit* SideEdit(const char* name, TextLimit limit, const char* digits, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  DeclareTextLimit(*edit, limit);
  if (digits != nullptr)
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(digits), edit));
  return edit;
}

QComboBox* SideChoice(const char* name, const QStringList& items, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->addItems(items);
  return box;
}

// The tag stored on the button is the kKinds index plus one, matching BFilasPGAClick and
// BColumPGAClick.
QRadioButton* KindButton(const char* name, const char* caption, int tag, QWidget* parent) {
  auto* button = new QRadioButton(QString::fromUtf8(caption), parent);
  button->setObjectName(name);
  SetTag(*button, tag);
  return button;
}

}  // namespace

// The pending-work entry ends any side-field edit still open when the frame asks, and returns no
// message. context_, typedWork_ and table_ are built in that order before the widgets, because the
// widget callbacks use table_.
TCrossTablePage::TCrossTablePage(const CrossTableContext& context, QWidget& page)
    : QObject(&page),
      context_(context),
      typedWork_(context.Pending, PendingWorkStage::Editor,
                 [this] {
                   EndPendingEdit();
                   return std::optional<std::string>();
                 }),
      table_(context.Model) {
  BuildWidgets(page);
}

void TCrossTablePage::BuildWidgets(QWidget& page) {
  auto* layout = new QHBoxLayout;
  // The page must already have a box layout; the grid and side column take all of its stretch.
  static_cast<QBoxLayout*>(page.layout())->addLayout(layout, 1);
  OvcTablePGA = new TableGrid(context_.UserHost, &page);
  OvcTablePGA->setObjectName("OvcTablePGA");
  // Row 0 and column 0 stay as headings while the data cells scroll.
  OvcTablePGA->SetLockedHeadings(true, true);
  OvcTablePGA->SetResizable(false);
  // The current cell shows its own colours, not a selection's.
  OvcTablePGA->setSelectionMode(QAbstractItemView::NoSelection);
  // The grid keeps no texts or colours of its own: it asks these callbacks while painting, so
  // Refresh shows the current matrix.
  OvcTablePGA->CellData = [this](int row, int column) {
    return OvcTablePGAGetCellData(row, column);
  };
  OvcTablePGA->CellAttributes = [this](int row, int column) {
    return OvcTablePGAGetCellAttributes(row, column);
  };
  // A change of active cell made by the grid itself, such as a keyboard move, goes through the
  // handler, which puts the active cell back.
  OvcTablePGA->OnActiveCellChanged = [this](int, int) { OvcTablePGAActiveCellChanged(); };
  // Presses on the data area and on both headers reach eventFilter, which maps them to cells.
  for (QWidget* area : {OvcTablePGA->viewport(), OvcTablePGA->horizontalHeader()->viewport(),
                        OvcTablePGA->verticalHeader()->viewport()})
    area->installEventFilter(this);
  layout->addWidget(OvcTablePGA, 1);

  PopupMenu2 = NamedComponent<QMenu>(OvcTablePGA, "PopupMenu2");
  // Each action is matched with its object name and command, and captions[i] gives its menu text.
  const std::pair<QAction**, std::pair<const char*, PGACommand>> items[] = {
      {&MCortar0, {"MCortar0", PGACommand::Cut}},
      {&MCopiar0, {"MCopiar0", PGACommand::Copy}},
      {&MPegar0, {"MPegar0", PGACommand::Paste}},
      {&MBorrar0, {"MBorrar0", PGACommand::Delete}},
  };
  const char* captions[] = {"Cor&tar", "&Copiar", "&Pegar", "&Borrar"};
  for (std::size_t i = 0; i < std::size(items); ++i) {
    QAction* action = PopupMenu2->addAction(QString::fromUtf8(captions[i]));
    action->setObjectName(items[i].second.first);
    // The command is captured by value, so each action runs its own command.
    connect(action, &QAction::triggered, this,
            [this, command = items[i].second.second] { RunCommand(command); });
    *items[i].first = action;
  }
  OvcTablePGA->SetPopupMenu(PopupMenu2);
  layout->addWidget(BuildSideFields(page));
}

QWidget* TCrossTablePage::BuildSideFields(QWidget& page) {
  // However low the tab, each field keeps the height its text needs: the column scrolls instead.
  auto* scroll = NamedComponent<QScrollArea>(&page, "ScrollBoxPGA");
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The scroll area never takes the focus itself, so the focus stays on the grid or on a field.
  scroll->setFocusPolicy(Qt::NoFocus);
  // A side field typed into and not left (a tool-bar command next) gives its value as if left.
  auto* side = new PendingEditPanel([this] { EndPendingEdit(); }, scroll);
  side->setObjectName("PanelPGA");
  auto* column = new QVBoxLayout(side);
  auto* kinds = new QHBoxLayout;
  const char* captions[] = {"Profes.", "Grupos", "Asig."};
  const char* rowNames[] = {"BProfFilas", "BGrupFilas", "BAsigFilas"};
  const char* columnNames[] = {"BProfColum", "BGrupColum", "BAsigColum"};
  auto* rows = new QGroupBox(QStringLiteral("En Filas"), side);
  rows->setObjectName("GroupBoxFilas");
  auto* columns = new QGroupBox(QStringLiteral("En Columnas"), side);
  columns->setObjectName("GroupBoxColumnas");
  auto* rowLayout = new QVBoxLayout(rows);
  auto* columnLayout = new QVBoxLayout(columns);
  // Each kind gets one button in each group box. Radio buttons are exclusive only among siblings,
  // so the row choice and the column choice are independent.
  for (int i = 0; i < 3; ++i) {
    RowButtons[i] = KindButton(rowNames[i], captions[i], i + 1, rows);
    ColumnButtons[i] = KindButton(columnNames[i], captions[i], i + 1, columns);
    rowLayout->addWidget(RowButtons[i]);
    columnLayout->addWidget(ColumnButtons[i]);
    // The handlers listen to clicked and not toggled, so the setChecked calls in ShowKindButtons
    // never run them.
    connect(RowButtons[i], &QRadioButton::clicked, this, [this, i] { BFilasPGAClick(i + 1); });
    connect(ColumnButtons[i], &QRadioButton::clicked, this, [this, i] { BColumPGAClick(i + 1); });
  }
  kinds->addWidget(rows);
  kinds->addWidget(columns);
  column->addLayout(kinds);

  auto* buttons = new QHBoxLayout;
  BOtraAsig = NamedComponent<QPushButton>(side, "BOtraAsig", QStringLiteral("&Otra Asig."));
  BOtraAsig->setToolTip(QStringLiteral("Editar otra asignatura de la misma celda."));
  BNuevaAsig = NamedComponent<QPushButton>(side, "BNuevaAsig", QStringLiteral("&Nueva Asig."));
  BNuevaAsig->setToolTip(QStringLiteral("Editar nueva asignatura en la misma celda."));
  // These buttons never take the focus, so pressing one does not move the focus away from a side
  // field.
  for (QPushButton* button : {BOtraAsig, BNuevaAsig}) {
    button->setFocusPolicy(Qt::NoFocus);
    buttons->addWidget(button);
  }
  connect(BOtraAsig, &QPushButton::clicked, this, [this] { BOtraAsigClick(); });
  connect(BNuevaAsig, &QPushButton::clicked, this, [this] { BNuevaAsigClick(); });
  column->addLayout(buttons);

  auto* form = new QFormLayout;
  // Each look-up box lists one table. Both its combo and the combo's line edit are filtered so
  // that FocusIn reaches eventFilter.
  auto lookup = [&](const char* name, const char* label, dbf::Table& list) {
    auto* box = new LookupCombo(list, LookupSettings{}, context_.WidgetTexts, context_.Exec, side);
    box->setObjectName(name);
    auto* caption = new QLabel(QString::fromUtf8(label), side);
    caption->setObjectName(QString::fromUtf8(name) + QStringLiteral("Label"));
    form->addRow(caption, box);
    box->Box()->installEventFilter(this);
    box->Box()->lineEdit()->installEventFilter(this);
    connect(box, &LookupCombo::Exited, this, [this, box] {
      // Rooms are never an axis, so the room box ends like a plain field. The entity boxes go
      // through the third-abbreviation path.
      if (box == wwDBLookupComboDlgAulas2)
        EditValoresPGAExit();
      else
        wwDBLookupComboDlgPGAExit(*box);
    });
    return box;
  };
  TDataMod& tables = context_.DataMod;
  wwDBLookupComboDlgAsig2 =
      lookup("wwDBLookupComboDlgAsig2", "Asignaturas", tables.TablaNomAsgList);
  wwDBLookupComboDlgProf2 = lookup("wwDBLookupComboDlgProf2", "Profesores", tables.TablaProfList);
  wwDBLookupComboDlgGrup2 = lookup("wwDBLookupComboDlgGrup2", "Grupos", tables.TablaGrupList);
  wwDBLookupComboDlgAulas2 = lookup("wwDBLookupComboDlgAulas2", "Aulas", tables.TablaAulaList);
  // Pupils, connection and flex connection allow up to three digits; building takes one character.
  EdNAlum = SideEdit("EdNAlum", {.Capacity = 3, .Field = "NALUM"}, "\\d{0,3}", side);
  EdNHoras = SideEdit("EdNHoras", {.Capacity = 2, .Field = "NHORAS"}, nullptr, side);
  EdSesion = SideEdit("EdSesion", {.Capacity = 14, .Field = "SESI"}, nullptr, side);
  EdEdificio = SideEdit("EdEdificio", {.Capacity = 1, .Field = "EDIFICIO"}, nullptr, side);
  wwDBComboTipoHora2 = SideChoice("wwDBComboTipoHora2", KindChoices(), side);
  EdNCon = SideEdit("EdNCon", {.Capacity = 3, .Field = "NCON"}, "\\d{0,3}", side);
  EdNConFlex = SideEdit("EdNConFlex", {.Capacity = 3, .Field = "NCONFLEX"}, "\\d{0,3}", side);
  wwDBComboBoxNivelCon2 = SideChoice("wwDBComboBoxNivelCon2", ConnectionLevelChoices(), side);
  EdSesicon = SideEdit("EdSesicon", {.Capacity = 14, .Field = "SESICON"}, nullptr, side);
  // Hours and sessions take what the assignment grids take, a double quote being the half sign.
  for (const auto& [edit, field] : {std::pair{EdNHoras, "NHORAS"}, std::pair{EdSesion, "SESI"},
                                    std::pair{EdSesicon, "SESICON"}}) {
    // The mask validator replaces none only when the assignment table declares a display field of
    // that name; otherwise the edit keeps no validator.
    if (const dbf::FieldDisplay* display = tables.TablaAsig.FindDisplayField(field))
      edit->setValidator(PictureMaskValidator::ForMask(display->EditMask, edit));
    FilterTypedCharacters(*edit, &TMarcoDatos::wwDBEditSesionesKeyPress);
  }
  // Each keeps the limit declared as it was made, over the rules above.
  for (QLineEdit* edit : {EdNAlum, EdNHoras, EdSesion, EdEdificio, EdNCon, EdNConFlex, EdSesicon})
    DeclareTextLimit(*edit, *DeclaredTextLimit(*edit));
  // Each remaining field is labelled with its field name and watched for focus.
  const std::pair<QWidget*, const char*> fields[] = {
      {EdNAlum, "NALUM"},           {EdNHoras, "NHORAS"},
      {EdSesion, "SESI"},           {EdEdificio, "EDIFICIO"},
      {wwDBComboTipoHora2, "TIPO"}, {EdNCon, "NCON"},
      {EdNConFlex, "NCONFLEX"},     {wwDBComboBoxNivelCon2, "NIVELCON"},
      {EdSesicon, "SESICON"},
  };
  for (const auto& [field, label] : fields) {
    form->addRow(QString::fromUtf8(label), field);
    field->installEventFilter(this);
  }
  column->addLayout(form);
  column->addStretch();
  scroll->setWidget(side);
  // On the tab's own background, as the fields lay before they scrolled.
  side->setAutoFillBackground(false);
  scroll->viewport()->setAutoFillBackground(false);
  // Room for the whole column beside the scroll bar it may need.
  scroll->setMinimumWidth(side->sizeHint().width() +
                          scroll->verticalScrollBar()->sizeHint().width());
  return scroll;
}

// Any kind other than 'A' or 'P' gets the groups box.
LookupCombo* TCrossTablePage::EntityLookup(char kind) const {
  return kind == 'A'   ? wwDBLookupComboDlgAsig2
         : kind == 'P' ? wwDBLookupComboDlgProf2
                       : wwDBLookupComboDlgGrup2;
}

bool TCrossTablePage::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // The filter also watches the side fields for their focus; only the table's own parts
      // (viewport, headers) map to a cell.
      if (mouse->button() != Qt::LeftButton || !OvcTablePGA->isAncestorOf(widget)) break;
      // The position is in the watched widget's coordinates and is mapped into the grid's for
      // CellAt.
      const QPoint at = mouse->position().toPoint();
      const std::optional<TableCell> cell = OvcTablePGA->CellAt(widget->mapTo(OvcTablePGA, at));
      // Every left release inside the grid is passed on; OvcTablePGAMouseUp ignores it unless a
      // drag started.
      if (event->type() == QEvent::MouseButtonRelease) {
        OvcTablePGAMouseUp(cell);
        break;
      }
      // inside holds only for a data cell in the viewport. For example, with a 400-pixel-wide
      // viewport and 50-pixel columns, a press at x 360 gives false because 360 > 350. A press on
      // a header never starts a drag.
      bool inside = false;
      if (widget == OvcTablePGA->viewport() && cell && cell->Row >= 1 && cell->Column >= 1)
        inside = at.x() <= widget->width() - OvcTablePGA->columnWidth(cell->Column - 1) &&
                 at.y() <= widget->height() - OvcTablePGA->rowHeight(cell->Row - 1);
      OvcTablePGAMouseDown(cell, inside);
      break;
    }
    case QEvent::FocusIn: {
      QWidget* field = widget;
      // A look-up box's inner widgets stand for the box.
      for (LookupCombo* box : {wwDBLookupComboDlgAsig2, wwDBLookupComboDlgProf2,
                               wwDBLookupComboDlgGrup2, wwDBLookupComboDlgAulas2})
        if (box->isAncestorOf(widget)) field = box;
      // editing_ is what FocusOut and EndPendingEdit compare against, so it holds the box rather
      // than its inner line edit.
      editing_ = field;
      break;
    }
    case QEvent::FocusOut:
      // The look-up boxes report their own leaving.
      if (widget == editing_ && qobject_cast<LookupCombo*>(editing_) == nullptr)
        EditValoresPGAExit();
      break;
    default:
      break;
  }
  // Events are never consumed here, so the grid and the fields still handle every press and focus
  // change.
  return QObject::eventFilter(watched, event);
}

// The kinds are reset before the lists and the table are built, so a new visit always starts with
// teachers against groups at cell (1, 1).
void TCrossTablePage::TabPGAShow() {
  table_.ResetKinds();
  TDataMod& tables = context_.DataMod;
  table_.SetLists(ListedIds(tables.TablaNomAsg), ListedIds(tables.TablaProf),
                  ListedIds(tables.TablaGrup));
  table_.SetCurrent(1, 1);
  ShowKindButtons();
  BuildPGATable();
}

void TCrossTablePage::ShowKindButtons() {
  for (int i = 0; i < 3; ++i) {
    RowButtons[i]->setChecked(kKinds[i] == table_.RowKind());
    ColumnButtons[i]->setChecked(kKinds[i] == table_.ColumnKind());
  }
}

void TCrossTablePage::BuildPGATable() {
  HourglassScope hourglass(context_.UserHost);
  // The grid stays hidden while its counts, font and widths change, and is shown after the
  // refresh.
  OvcTablePGA->hide();
  // Only the third kind's look-up can be edited; the row and column entities come from the cell.
  for (char kind : kKinds) EntityLookup(kind)->setEnabled(kind == table_.ThirdKind());
  table_.FillMatrix();
  // One heading row and one heading column are added to the entity counts.
  OvcTablePGA->SetCounts(table_.Rows() + 1, table_.Columns() + 1);
  const QFont font = ToQFont(context_.GridFont);
  OvcTablePGA->setFont(font);
  // Every column, headings included, is five "O" glyphs of the grid font wide plus 6 pixels.
  const int width = QFontMetrics(font).horizontalAdvance(QStringLiteral("OOOOO")) + 6;
  for (int column = 0; column <= table_.Columns(); ++column) {
    OvcTablePGA->SetColumnWidthAt(column, width);
    OvcTablePGA->SetReadOnlyColumn(column, 4);
  }
  OvcTablePGA->Refresh();
  OvcTablePGA->show();
  // The room table is opened here when it is not already active.
  if (!context_.DataMod.TablaAula.Active()) context_.DataMod.TablaAula.Open();
  // The active cell stays where it was when the new table has it.
  if (!table_.IsDataCell(table_.CurrentRow(), table_.CurrentColumn()))
    table_.SetCurrent(1, 1);
  else
    table_.SetCurrent(table_.CurrentRow(), table_.CurrentColumn());
  OvcTablePGAActiveCellChanged();
}

// Row 0 holds the column headings, column 0 holds the row headings, and the corner stays blank.
QString TCrossTablePage::OvcTablePGAGetCellData(int row, int column) const {
  if (row == 0) return column == 0 ? QString() : ToText(table_.ColumnHeading(column));
  if (column == 0) return ToText(table_.RowHeading(row));
  return ToText(table_.CellText(row, column));
}

// Heading cells keep the grid's default attributes. Colours arrive as 0x00BBGGRR and are
// converted; a missing colour falls back to the window base colour or black text.
TableCellAttributes TCrossTablePage::OvcTablePGAGetCellAttributes(int row, int column) const {
  TableCellAttributes attributes;
  if (!table_.IsDataCell(row, column)) return attributes;
  const PGACellColours colours = table_.CellColours(row, column);
  attributes.Background = colours.Background
                              ? WindowsColour(static_cast<uint32_t>(*colours.Background))
                              : OvcTablePGA->palette().color(QPalette::Base);
  attributes.Text =
      colours.Text ? WindowsColour(static_cast<uint32_t>(*colours.Text)) : QColor(Qt::black);
  return attributes;
}

void TCrossTablePage::OvcTablePGAActiveCellChanged() {
  // The side fields are refreshed first, so the preference panel and the commands see the new
  // cell's state.
  ShowSideFields(table_.CurrentSideFields());
  UpdateCommands();
  if (context_.RefreshPrefPanel) context_.RefreshPrefPanel();
  // Only a click chooses the current cell: a move by keyboard is turned back.
  if (table_.IsDataCell(table_.CurrentRow(), table_.CurrentColumn()))
    OvcTablePGA->SetActiveCell(table_.CurrentRow(), table_.CurrentColumn());
  OvcTablePGA->Refresh();
}

// Cut, copy and delete need a line in the current cell, and paste needs a clipboard line and a
// current data cell. The frame is told whether the clipboard is full whatever the cell.
void TCrossTablePage::UpdateCommands() {
  const bool line = table_.CurrentLine() != kNone;
  const bool paste =
      table_.ClipboardHoldsLine() && table_.IsDataCell(table_.CurrentRow(), table_.CurrentColumn());
  for (QAction* action : {MCortar0, MCopiar0, MBorrar0}) action->setEnabled(line);
  MPegar0->setEnabled(paste);
  if (context_.CommandsChanged) context_.CommandsChanged(line, table_.ClipboardHoldsLine());
}

PGASideFields TCrossTablePage::SideFields() const {
  PGASideFields fields;
  fields.Subject = ToBytes(wwDBLookupComboDlgAsig2->Text());
  fields.Teacher = ToBytes(wwDBLookupComboDlgProf2->Text());
  fields.Group = ToBytes(wwDBLookupComboDlgGrup2->Text());
  fields.Room = ToBytes(wwDBLookupComboDlgAulas2->Text());
  fields.Pupils = ToBytes(EdNAlum->text());
  fields.Hours = ToBytes(EdNHoras->text());
  fields.Sessions = ToBytes(EdSesion->text());
  fields.Building = ToBytes(EdEdificio->text());
  fields.Kind = ToBytes(ShownChoice(*wwDBComboTipoHora2));
  fields.Connection = ToBytes(EdNCon->text());
  fields.FlexConnection = ToBytes(EdNConFlex->text());
  fields.ConnectionLevel = ToBytes(ShownChoice(*wwDBComboBoxNivelCon2));
  fields.ConnectedSessions = ToBytes(EdSesicon->text());
  return fields;
}

void TCrossTablePage::ShowSideFields(const PGASideFields& fields) {
  wwDBLookupComboDlgAsig2->SetText(ToText(fields.Subject));
  wwDBLookupComboDlgProf2->SetText(ToText(fields.Teacher));
  wwDBLookupComboDlgGrup2->SetText(ToText(fields.Group));
  wwDBLookupComboDlgAulas2->SetText(ToText(fields.Room));
  EdNAlum->setText(ToText(fields.Pupils));
  EdNHoras->setText(ToText(fields.Hours));
  EdSesion->setText(ToText(fields.Sessions));
  EdEdificio->setText(ToText(fields.Building));
  ShowStoredChoice(*wwDBComboTipoHora2, ToText(fields.Kind));
  EdNCon->setText(ToText(fields.Connection));
  EdNConFlex->setText(ToText(fields.FlexConnection));
  ShowStoredChoice(*wwDBComboBoxNivelCon2, ToText(fields.ConnectionLevel));
  EdSesicon->setText(ToText(fields.ConnectedSessions));
  // The fields are kept as the widgets read them back, not as given. A stored value a widget
  // cannot show, such as a kind missing from the combo, therefore compares equal while untouched
  // and is never written back.
  shownFields_ = SideFields();
}

// Every change sets the data-modified flag; the structure is flagged only when asked and when the
// frame gave a callback.
void TCrossTablePage::Changed(bool structure) {
  context_.Model.Flags.DataModified = 1;
  if (structure && context_.SetStructureChanged) context_.SetStructureChanged();
}

// A position beside the cells becomes (-1, -1), which lies outside the matrix, so the current line
// is kNone.
void TCrossTablePage::MakeCurrent(std::optional<TableCell> cell) {
  if (cell)
    table_.SetCurrent(cell->Row, cell->Column);
  else
    table_.SetCurrent(-1, -1);
}

void TCrossTablePage::OvcTablePGAMouseDown(std::optional<TableCell> cell, bool insideEdges) {
  // The headings are locked cells: a press there selects nothing. A press on a cell picks it
  // whatever had the focus: a side field left for it has already ended its edit on its own cell.
  if (cell && (cell->Row == 0 || cell->Column == 0)) return;
  MakeCurrent(cell);
  // The origin is remembered for the release, which may land on another cell.
  dragRow_ = table_.CurrentRow();
  dragColumn_ = table_.CurrentColumn();
  // A drag starts only from a cell holding a line and inside the edge margins.
  dragging_ = insideEdges && table_.CurrentLine() != kNone;
  OvcTablePGA->SetDragCursor(dragging_);
  OvcTablePGAActiveCellChanged();
}

void TCrossTablePage::OvcTablePGAMouseUp(std::optional<TableCell> cell) {
  if (!dragging_) return;
  dragging_ = false;
  OvcTablePGA->SetDragCursor(false);
  // The release cell becomes current even when Move refuses the drop.
  MakeCurrent(cell);
  if (table_.Move(dragRow_, dragColumn_, table_.CurrentRow(), table_.CurrentColumn()))
    Changed(true);
  OvcTablePGAActiveCellChanged();
}

void TCrossTablePage::BFilasPGAClick(int tag) {
  // A tag outside 1 to 3 changes nothing. When SetRowKind refuses because the columns show the
  // kind, ShowKindButtons checks the old button again. For example, with groups in columns,
  // clicking "Grupos" under rows leaves "Profes." checked.
  if (tag >= 1 && tag <= 3) table_.SetRowKind(kKinds[tag - 1]);
  ShowKindButtons();
  BuildPGATable();
}

void TCrossTablePage::BColumPGAClick(int tag) {
  if (tag >= 1 && tag <= 3) table_.SetColumnKind(kKinds[tag - 1]);
  ShowKindButtons();
  BuildPGATable();
}

void TCrossTablePage::BOtraAsigClick() {
  // Each press shows the next line of the same pair, wrapping around after the last one.
  table_.NextAssignmentInCell(table_.CurrentRow(), table_.CurrentColumn());
  OvcTablePGAActiveCellChanged();
}

void TCrossTablePage::BNuevaAsigClick() {
  // On an empty cell there is nothing to clear, and the panel is only refreshed.
  if (table_.CurrentLine() != kNone) table_.ClearCurrentCell();
  OvcTablePGAActiveCellChanged();
}

void TCrossTablePage::OvcTablePGADoneEdit() {
  const PGASideFields typed = SideFields();
  // DoneEdit writes only the fields whose typed values differ from shownFields_.
  if (table_.DoneEdit(typed, shownFields_)) Changed(true);
  // The line holds what the fields show now; an empty cell keeps what was typed for its line.
  if (table_.CurrentLine() != kNone) shownFields_ = typed;
  OvcTablePGA->Refresh();
}

void TCrossTablePage::EditValoresPGAExit() {
  // editing_ is cleared first, so a later EndPendingEdit does not end the same edit twice.
  editing_ = nullptr;
  OvcTablePGADoneEdit();
  UpdateCommands();
}

void TCrossTablePage::wwDBLookupComboDlgPGAExit(LookupCombo&) {
  editing_ = nullptr;
  // The text is read from the third kind's box, the only entity box enabled, whichever box
  // reported its exit. The abbreviation is set before DoneEdit, so a new line in an empty cell
  // gets it.
  if (table_.SetThirdAbbrev(ToBytes(EntityLookup(table_.ThirdKind())->Text()))) Changed(true);
  OvcTablePGADoneEdit();
  UpdateCommands();
}

void TCrossTablePage::EndPendingEdit() {
  if (editing_ == nullptr) return;
  // This is the same dispatch as the Exited connection: an entity box goes through the
  // third-abbreviation path, and the room box or a plain field through the plain exit.
  if (auto* box = qobject_cast<LookupCombo*>(editing_);
      box != nullptr && box != wwDBLookupComboDlgAulas2)
    wwDBLookupComboDlgPGAExit(*box);
  else
    EditValoresPGAExit();
}

void TCrossTablePage::RunCommand(PGACommand command) {
  switch (command) {
    case PGACommand::Cut:
      if (table_.Cut()) Changed(true);
      break;
    case PGACommand::Copy:
      // Copy leaves the model as it is, so nothing is marked changed.
      table_.Copy();
      break;
    case PGACommand::Paste:
      if (table_.Paste()) Changed(true);
      break;
    case PGACommand::Delete:
      if (table_.Delete()) Changed(true);
      break;
  }
  // Every command ends with the side fields, command states and grid refreshed for the current
  // cell.
  OvcTablePGAActiveCellChanged();
}

}  // namespace zuriplan
