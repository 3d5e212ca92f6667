// The frame's widgets and its creation in either direction.
#include "dataentry/data_entry_frame.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "database/check_data.h"
#include "database/error_table.h"
#include "dataentry/data_entry_window.h"
#include "dataentry/entity_pages.h"
#include "dataentry/find_form.h"
#include "dataentry/row_colour_edit.h"
#include "frames/memo_lines.h"
#include "model/working_status.h"
#include "platform/report/qt_font.h"
#include "platform/text/cp1252.h"
#include "platform/ui/bound_widgets.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/data_navigator.h"
#include "platform/ui/field_widgets.h"
#include "platform/ui/leave_by_ctrl_tab.h"
#include "platform/ui/pending_edit_panel.h"
#include "platform/ui/splitter_panes.h"
#include "platform/ui/text_limit.h"

namespace zuriplan {

// Members are built in declaration order, so checkContext_, transfer_, hooks_ and handlers_ exist
// before the two pending-work entries register with the window's Pending() list. Those entries
// capture this: the window can call them at the Editor and Rows stages until the frame is gone.
TMarcoDatos::TMarcoDatos(const DataEntryContext& context, int fromTables, QWidget* parent)
    : QWidget(parent),
      model_(context.Model),
      dataMod_(context.DataMod),
      host_(context.UserHost),
      messages_(context.Texts),
      checks_(context.Checks),
      window_(context.Window),
      widgetTexts_(context.WidgetTexts),
      exec_(context.Exec),
      settings_(context.ProgramSettings),
      lines_(context.Lines),
      checkContext_{context.Model, context.DataMod, context.Texts},
      transfer_(context.Model, context.DataMod, context.UserHost, context.Texts, context.Checks,
                *this),
      hooks_(context.Model, context.DataMod, context.UserHost, transfer_, *this),
      handlers_(context.Model, context.DataMod, context.UserHost, context.Texts, transfer_, *this),
      commentWork_(context.Window.Pending(), PendingWorkStage::Editor,
                   [this] {
                     // The comment stage only moves the typed memo into the data set and never
                     // refuses, so it always reports nothing.
                     EndCommentEdit();
                     return std::optional<std::string>();
                   }),
      rowsWork_(context.Window.Pending(), PendingWorkStage::Rows, [this] {
        // What the cross table changed is in the model only until its tab is left; a run reads
        // the lines back from their table.
        if (page_ == DataEntryPage::TabPGA && structureChanged_) transfer_.StoreAssignments();
        // A refusal reason from a table's post comes back through the pending work, which stops
        // there.
        return PostRowsInEdit();
      }) {
  setObjectName("MarcoDatos");
  FormCreate(fromTables);
}

// The errors table belongs to the data module and outlives the frame, so its change handler is
// removed first; otherwise a later change would run the lambda on a destroyed frame.
TMarcoDatos::~TMarcoDatos() {
  dataMod_.TablaErrores.RemoveDataChangeHandler(errorsHandler_);
  delete FormBuscar;
  FreeSidePanels();
  // The focus and editing handlers read members that are gone by the time the children are
  // freed: a field losing the focus as its window closes would run them.
  DeleteChildrenBeforeMembers(*this);
  // The BeforePost hooks capture this, so they are cleared once the frame is torn down and later
  // posts no longer reach it.
  for (dbf::Table* table : EditedTables()) table->Events().BeforePost = nullptr;
}

// These are the seven tables whose posts are hooked; the list copies, conex and the departments
// are not.
std::vector<dbf::Table*> TMarcoDatos::EditedTables() {
  return {&dataMod_.TablaNomAsg,  &dataMod_.TablaProf, &dataMod_.TablaGrup,
          &dataMod_.TablaAula,    &dataMod_.TablaAsig, &dataMod_.TablaAsigEstruct,
          &dataMod_.TablaAsigProf};
}

// Only tables that are not yet active are opened, so a frame made over tables already open leaves
// their cursors where they are.
void TMarcoDatos::OpenTables() {
  for (dbf::Table* table :
       {&dataMod_.TablaNomAsg, &dataMod_.TablaNomAsgList, &dataMod_.TablaProf,
        &dataMod_.TablaProfList, &dataMod_.TablaGrup, &dataMod_.TablaGrupList, &dataMod_.TablaAula,
        &dataMod_.TablaAulaList, &dataMod_.TablaAsig, &dataMod_.TablaAsigEstruct,
        &dataMod_.TablaAsigProf, &dataMod_.TablaConex, &dataMod_.TablaDepart})
    if (!table->Active()) table->Open();
}

// The data module's bulk-write, check and sync flags are reset before any table is opened or
// filled.
void TMarcoDatos::FormCreate(int fromTables) {
  dataMod_.BulkWriting = false;
  dataMod_.CheckRunning = false;
  dataMod_.SyncingFrames = false;
  currentTable_ = nullptr;
  {
    // The working indication lasts while the tables are opened and filled, and it ends before the
    // widgets are built.
    const WorkingStatus working(host_, messages_);
    OpenTables();
    // The fresh fill counts as a structure change, which rowsWork_ reads when the cross-table tab
    // is left.
    structureChanged_ = true;
    // With 0 the model is written into the tables; with any other value the imported tables are
    // read into the model.
    if (fromTables == 0)
      transfer_.StoreAllTables();
    else
      transfer_.LoadImportedTables();
    ResetErrorTable(dataMod_, model_);
  }
  BuildWidgets();
  // The hooks are set only after the fill, so its posts neither pass through DataSourcesUpdateData
  // nor mark the data modified.
  for (dbf::Table* table : EditedTables())
    table->Events().BeforePost = [this](dbf::Table& posting) {
      return DataSourcesUpdateData(posting);
    };
  window_.AdjustPanels();
  ShowPage(DataEntryPage::TabNomAsg);
  // Checks are turned on only once the first page is shown and its show handler has run.
  model_.Flags.ChecksEnabled = 1;
  ApplyLanguageLabels();
  window_.UpdateCaption();
}

// A tab's index is its position in the order of AddPage calls. The currentChanged handler casts
// that index to DataEntryPage, so pages must be added in the enum's order.
QWidget* TMarcoDatos::AddPage(DataEntryPage page, const char* name, const char* caption) {
  auto* widget = new QWidget;
  widget->setObjectName(name);
  new QVBoxLayout(widget);
  PageControl->addTab(widget, QString::fromUtf8(caption));
  pages_[static_cast<int>(page)] = widget;
  return widget;
}

DataGrid* TMarcoDatos::AddGrid(QWidget* page, const char* name, dbf::Table& table,
                               DataEntryGrid grid) {
  // Each grid numbers its rows by field N and turns a typed double quote into the half sign
  // through the static key handler.
  auto* widget = new DataGrid(table, host_, widgetTexts_, page);
  widget->setObjectName(name);
  widget->setFont(ToQFont(settings_.GridFont));
  widget->OnKeyPress = &TMarcoDatos::wwDBEditSesionesKeyPress;
  widget->SetRowNumberField("N");
  // The all-lines grid gets both cell and row handlers, and the subject names get neither. Every
  // other grid gets the structure grid's cell handler.
  if (grid == DataEntryGrid::DBGridAsig) {
    widget->OnCellChanged = [this] { DBGridAsigCellChanged(); };
    widget->OnRowChanged = [this] { DBGridAsigRowChanged(); };
  } else if (grid != DataEntryGrid::DBGridNomAsg) {
    widget->OnCellChanged = [this] { DBGridAsigEstructCellChanged(); };
  }
  page->layout()->addWidget(widget);
  grids_[static_cast<int>(grid)] = widget;
  BindLineCommands(*widget, grid);
  return widget;
}

// Each entity tab has a field form, sort buttons and a navigator over its entity table, with the
// assignment lines below in a grid over TablaAsigEstruct.
void TMarcoDatos::BuildEntityPage(const EntityPageLayout& layout) {
  QWidget* page = AddPage(layout.Page, layout.Name, layout.Caption);
  dbf::Table& entities = dataMod_.EntityTable(layout.Kind);
  auto* form = new QFormLayout;
  for (const std::string& field : layout.Fields) {
    QWidget* edit =
        field == "DEPART" ? MakeDepartmentLookup(page) : new FieldEdit(entities, field, page);
    // The ABREV edit is named from the layout so that wwDBNavigatorClick can find it by name.
    if (field == "ABREV") edit->setObjectName(layout.AbbrevEdit);
    form->addRow(QString::fromStdString(field), edit);
  }
  auto* top = new QHBoxLayout;
  top->addLayout(form);
  if (layout.Kind == ResourceKind::Teacher) {
    LBAsigProf = new QListWidget(page);
    LBAsigProf->setObjectName("LBAsigProf");
    top->addWidget(LBAsigProf);
  }
  auto* sortButtons = new QVBoxLayout;
  // Each sort button's label comes from SortIndexes at the same position, so SortIndexes needs at
  // least as many entries as SortButtons.
  for (std::size_t i = 0; i < layout.SortButtons.size(); ++i) {
    auto* button = new QPushButton(QString::fromStdString(layout.SortIndexes[i]), page);
    button->setObjectName(layout.SortButtons[i]);
    // Tags count from 1: the second button, i = 1, sorts by tag 2.
    const int tag = static_cast<int>(i) + 1;
    connect(button, &QPushButton::clicked, this,
            [this, kind = layout.Kind, tag] { SortEntities(kind, tag); });
    sortButtons->addWidget(button);
  }
  sortButtons->addStretch();
  top->addLayout(sortButtons);
  auto* navigator = new DataNavigator(host_, widgetTexts_, exec_, page);
  navigator->setObjectName(layout.Navigator);
  navigator->SetTable(&entities);
  top->addWidget(navigator);
  static_cast<QVBoxLayout*>(page->layout())->addLayout(top);
  AddGrid(page, layout.GridName, dataMod_.TablaAsigEstruct, layout.Grid);
}

// Only the rebuild of conex.dbf writes its rows: the navigator moves and searches, nothing more.
// Its search reads a cursor of its own, so that filling the dialog moves no row of the tab.
void TMarcoDatos::BuildConnectionNavigator(QWidget* page) {
  auto* navigator = new DataNavigator(host_, widgetTexts_, exec_, page);
  navigator->setObjectName(kConnectionNavigator);
  navigator->SetButtons({NavigatorButton::First, NavigatorButton::Prior, NavigatorButton::Next,
                         NavigatorButton::Last, NavigatorButton::Search});
  navigator->SetTable(&dataMod_.TablaConex);
  // The search reads its own cursor over conex.dbf keyed by ABREV, apart from TablaConex.
  connectionList_.emplace(dataMod_, dataMod_.Database, "conex.dbf", "ABREV");
  auto* row = new QHBoxLayout;
  row->addWidget(navigator);
  row->addStretch();
  static_cast<QVBoxLayout*>(page->layout())->addLayout(row);
}

void TMarcoDatos::BuildWidgets() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The page control sits in the splitter's first pane and the error list in the second.
  SplitErrores = new QSplitter(Qt::Vertical, this);
  SplitErrores->setObjectName("SplitErrores");
  layout->addWidget(SplitErrores);
  PageControl = new QTabWidget;
  PageControl->setObjectName("PageControl");
  // A click on a tab takes the focus into the frame, and so activates it, even from a timetable.
  PageControl->tabBar()->setFocusPolicy(Qt::StrongFocus);
  SplitErrores->addWidget(PageControl);
  // Only the error list can be collapsed; the tabs always keep their pane.
  SplitErrores->setCollapsible(0, false);
  BuildPopupMenu();

  AddGrid(AddPage(DataEntryPage::TabNomAsg, "TabNomAsg", "Nombres de asig"), "DBGridNomAsg",
          dataMod_.TablaNomAsg, DataEntryGrid::DBGridNomAsg);
  for (const EntityPageLayout& entity : EntityPageLayouts()) BuildEntityPage(entity);
  BuildAddButtons();
  AddPage(DataEntryPage::TabPGA, "TabPGA", "Pr/Gr/As");
  QWidget* assignments = AddPage(DataEntryPage::TabAsig, "TabAsig", "Asignaturas");
  BuildFilterControls(assignments);
  AddGrid(assignments, "DBGridAsig", dataMod_.TablaAsig, DataEntryGrid::DBGridAsig);
  AddGrid(AddPage(DataEntryPage::TabAsigProf, "TabAsigProf", "Asig. de prof."), "DBGridAsigDeProf",
          dataMod_.TablaAsigProf, DataEntryGrid::DBGridAsigDeProf);
  QWidget* connections = AddPage(DataEntryPage::TabConex, "TabConex", "Conex.");
  BuildConnectionNavigator(connections);
  AddGrid(connections, "DBGridConex", dataMod_.TablaAsigEstruct, DataEntryGrid::DBGridConex);
  BuildResPrefPage(AddPage(DataEntryPage::TabResPref, "TabResPref", "Resumen de pref."));
  QWidget* comment = AddPage(DataEntryPage::TabComent, "TabComent", "Coment.");
  comment->layout()->addWidget(new QLabel(
      QStringLiteral("Comentarios generales privados a este archivo de datos"), comment));
  // A comment typed and not left (a tool-bar command or a close next) reaches the data set first.
  auto* typed = new PendingEditPanel([this] { EndCommentEdit(); }, comment);
  new QVBoxLayout(typed);
  typed->layout()->setContentsMargins(0, 0, 0, 0);
  MemoComent = new QPlainTextEdit(typed);
  MemoComent->setObjectName("MemoComent");
  // Tab types into the comment; Ctrl+Tab goes on.
  LeaveByCtrlTab(*MemoComent);
  MemoComent->setFont(ToQFont(settings_.GridFont));
  // Lines stay as typed: a long one scrolls across, and both scroll bars are always there.
  MemoComent->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoComent->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoComent->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The data comment holds 1190 bytes in Windows-1252, a line break two of them.
  constexpr int kCommentLimit = 1190;
  DeclareTextLimit(
      *MemoComent,
      {.Capacity = kCommentLimit, .Field = "Comentarios", .StoredSize = [](const QString& text) {
         // The size is counted in stored bytes, not characters, so the two-byte line breaks count
         // toward the limit.
         return StoredBytes(text.toStdString());
       }});
  typed->layout()->addWidget(MemoComent);
  comment->layout()->addWidget(typed);

  gridErrores = new DataGrid(dataMod_.TablaErrores, host_, widgetTexts_);
  gridErrores->setObjectName("gridErrores");
  SplitErrores->addWidget(gridErrores);
  gridErrores->SetOptions(ListGridOptions());
  gridErrores->OnDoubleClick = [this] { gridErroresDblClick(); };
  gridErrores->OnEnter = [this] { gridErroresEnter(); };
  // Findings arrive from outside the frame too (the checks of a generation run): the list
  // follows the table once the check that writes it is done, leaving the table as it stands.
  errorsHandler_ =
      dataMod_.TablaErrores.AddDataChangeHandler([this](dbf::Table&, const dbf::FieldDef*) {
        // The flag gathers a burst of changes into one refresh. For example, a check that writes
        // 20 findings triggers a single EnableErrorList once control returns to the event loop.
        if (errorListPending_) return;
        errorListPending_ = true;
        // Because the timer takes this as its context, it is dropped if the frame is destroyed
        // first.
        QTimer::singleShot(0, this, [this] {
          errorListPending_ = false;
          EnableErrorList();
        });
      });

  BuildCrossTableAndPanels();

  connect(PageControl, &QTabWidget::currentChanged, this, [this](int index) {
    // A direct ShowPage sets changingPage_ so that only its show handler runs; the index -1 that a
    // tab widget reports without tabs is ignored.
    if (!changingPage_ && index >= 0) ChangePage(static_cast<DataEntryPage>(index));
  });
  // The editors and focus handlers come last because they find the grids, edits and navigators by
  // name.
  InstallGridEditors();
  ConnectFocusHandlers();
}

void TMarcoDatos::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  constexpr int kClosedListMargin = 50;
  constexpr int kOpenListHeight = 150;
  const int frameHeight = height();
  // Without findings the tab pane takes the whole height, which closes the list. For example, with
  // findings at height 600, a pane of 570 (above 550) shrinks to 450, leaving the list 150; a pane
  // of 500 stays as it is.
  if (model_.Flags.ErrorsFound == 0)
    SetFirstPaneSize(SplitErrores, frameHeight);
  else if (FirstPaneSize(SplitErrores) > frameHeight - kClosedListMargin)
    SetFirstPaneSize(SplitErrores, frameHeight - kOpenListHeight);
}

DataGrid* TMarcoDatos::Grid(DataEntryGrid grid) const { return grids_[static_cast<int>(grid)]; }

bool TMarcoDatos::wwDBEditSesionesKeyPress(QChar& character) {
  // U+00BD is the half sign. The character is changed in place and every key is accepted.
  if (character == QLatin1Char('"')) character = QChar(0x00BD);
  return true;
}

}  // namespace zuriplan
