/*
 * Runs the template configuration dialog, with a combo of template folders, a create button, and
 * two tabs. The subject-names tab holds the names grid and its colour sample. The courses tab
 * holds level and course editors, a navigator, the course-subject grid and a level list. The
 * constructor builds the widgets, hooks data-change handlers on the template tables, and opens the
 * chosen template before FormCreate sets columns and splitter sizes. Entering a tab renumbers the
 * current table's N column, and the courses tab filters course subjects to the current level's
 * NIVCUR. The destructor stores splitter positions, removes the handlers and closes the template
 * tables.
 */
#include "dataentry/template_frame.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include "database/row_walk.h"
#include "database/work_table_schema.h"
#include "dataentry/colour_sample.h"
#include "dataentry/column_titles.h"
#include "dataentry/data_entry_frame.h"
#include "dataentry/grid_editors.h"
#include "dataentry/row_colour_edit.h"
#include "dataentry/template_folders.h"
#include "model/messages.h"
#include "platform/dbf/dbf_error.h"
#include "platform/dbf/row_filter.h"
#include "platform/host/host.h"
#include "platform/text/ascii_case.h"
#include "platform/text/cp1252.h"
#include "platform/text/done.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/data_navigator.h"
#include "platform/ui/field_widgets.h"
#include "platform/ui/lookup_combo.h"
#include "platform/ui/splitter_panes.h"
#include "platform/ui/text_limit.h"

namespace zuriplan {

namespace {

// Tab indices follow the addTab order in BuildWidgets.
constexpr int kSubjectNamesTab = 0;
constexpr int kCoursesTab = 1;
// FormCreate replaces any stored splitter position below this with the default at the same index.
constexpr int kSmallestSplit = 200;
constexpr int kDefaultSplits[2] = {450, 540};

// A tab filled by a splitter of two panes side by side.
QWidget* SplitTab(const char* tabName, const char* splitterName, QSplitter*& splitter) {
  // The tab has no parent here; addTab in BuildWidgets reparents it.
  auto* tab = new QWidget;
  tab->setObjectName(tabName);
  auto* layout = new QVBoxLayout(tab);
  splitter = new QSplitter(Qt::Horizontal, tab);
  splitter->setObjectName(splitterName);
  layout->addWidget(splitter);
  return tab;
}

}  // namespace

TMarcoPlanti::TMarcoPlanti(const TemplateWindowContext& context, QWidget* parent)
    : QDialog(parent),
      context_(context),
      hooks_(context.Model, context.DataMod, context.UserHost, context.Texts) {
  setObjectName("MarcoPlanti");
  setWindowTitle(QString::fromUtf8("Configuración de plantillas"));
  BuildWidgets();
  TDataMod& dataMod = context.DataMod;
  // Reacts only to whole-row changes (a null field), such as moving to another level, not to each
  // field typed into the level editors.
  nivCurHandler_ =
      dataMod.TablaNivCurPl.AddDataChangeHandler([this](dbf::Table&, const dbf::FieldDef* field) {
        if (field == nullptr) DatSourceNivCurPlDataChange();
      });
  nomAsgHandler_ = dataMod.TablaNomAsgPl.AddDataChangeHandler(
      [this](dbf::Table&, const dbf::FieldDef*) { DataSourceNomAsgPlDataChange(); });

  const std::vector<std::string> listed = ListTemplates(dataMod.ProgramFolder());
  const std::string chosen = ChooseTemplate(listed, context.ProgramSettings.CurrentTemplate);
  {
    const QSignalBlocker blocker(cbPlantillas);
    for (const std::string& name : listed) cbPlantillas->addItem(QString::fromStdString(name));
    cbPlantillas->setCurrentText(QString::fromStdString(chosen));
  }
  // With no template listed, no open is tried and the tabs stay disabled.
  EnableTemplateWork(!chosen.empty() && OpenNamedTemplate(chosen));
  FormCreate();
}

TMarcoPlanti::~TMarcoPlanti() {
  TDataMod& dataMod = context_.DataMod;
  // Pane sizes mean nothing until the dialog has been laid out. A dialog never shown stores back
  // the values FormCreate prepared.
  if (shown_) splits_ = {FirstPaneSize(Splitter1), FirstPaneSize(Splitter2)};
  context_.ProgramSettings.TemplateSplitPositions = splits_;
  dataMod.TablaNivCurPl.RemoveDataChangeHandler(nivCurHandler_);
  dataMod.TablaNomAsgPl.RemoveDataChangeHandler(nomAsgHandler_);
  // The filter is cleared before the tables close, so the course-subject table carries no stale
  // level filter into a later open.
  dataMod.TablaAsigCurPl.SetFiltered(false);
  dataMod.DatabasePlanti.CloseTables();
}

void TMarcoPlanti::BuildWidgets() {
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  layout->addLayout(top);
  auto* listLabel = new QLabel(QStringLiteral("Plantilla actual:"), this);
  listLabel->setObjectName("LPlantilla");
  top->addWidget(listLabel);
  cbPlantillas = new QComboBox(this);
  cbPlantillas->setObjectName("cbPlantillas");
  cbPlantillas->setMinimumWidth(200);
  connect(cbPlantillas, &QComboBox::currentIndexChanged, this, [this] { cbPlantillasChange(); });
  top->addWidget(cbPlantillas);
  BCrearPlantilla = new QPushButton(QStringLiteral("&Crear Plantilla"), this);
  BCrearPlantilla->setObjectName("BCrearPlantilla");
  connect(BCrearPlantilla, &QPushButton::clicked, this, [this] { BCrearPlantillaClick(); });
  top->addWidget(BCrearPlantilla);
  top->addStretch();
  BSalir = new QPushButton(QStringLiteral("&Salir"), this);
  BSalir->setObjectName("BSalir");
  // Closing only accepts the dialog; the destructor does the saving and closing.
  connect(BSalir, &QPushButton::clicked, this, &QDialog::accept);
  top->addWidget(BSalir);

  PageControl = new QTabWidget(this);
  PageControl->setObjectName("PageControl");
  PageControl->addTab(BuildSubjectNamesTab(), QStringLiteral("Nombres de asignaturas"));
  PageControl->addTab(BuildCoursesTab(), QStringLiteral("Cursos"));
  connect(PageControl, &QTabWidget::currentChanged, this, [this](int tab) {
    if (tab == kSubjectNamesTab) TabNomAsgEnter();
    if (tab == kCoursesTab) TabCursosEnter();
  });
  layout->addWidget(PageControl, 1);
  // The grids that take typing keep Tab for their cells: each comes last on its tab, so that Tab
  // reaches every control before it; Ctrl+Tab leaves it.
  QWidget::setTabOrder(BColorAsig, DBGridNomAsgPl);
  QWidget::setTabOrder(DBGridNivCur, DBGridAsigCurPl);

  // The pop-up menu of both grids.
  auto* insert = new QAction(QStringLiteral("&Insertar línea"), this);
  insert->setObjectName("MInsertar");
  insert->setShortcut(QKeySequence(Qt::Key_Insert));
  // With WidgetWithChildrenShortcut, Insert and Ctrl+S fire only while focus is inside one of the
  // grids carrying these actions.
  insert->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(insert, &QAction::triggered, this, [this] { MInsertarClick(); });
  auto* suppress = new QAction(QString::fromUtf8("&Suprimir línea"), this);
  suppress->setObjectName("MSuprimirLinea");
  suppress->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  suppress->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(suppress, &QAction::triggered, this, [this] { MSuprimirLineaClick(); });
  for (DataGrid* grid : {DBGridNomAsgPl, DBGridAsigCurPl}) {
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    grid->addAction(insert);
    grid->addAction(suppress);
  }
  resize(1000, 640);
}

QWidget* TMarcoPlanti::BuildSubjectNamesTab() {
  TDataMod& dataMod = context_.DataMod;
  QWidget* tab = SplitTab("TabNomAsg", "Splitter1", Splitter1);
  DBGridNomAsgPl = new DataGrid(dataMod.TablaNomAsgPl, context_.UserHost, context_.WidgetTexts);
  DBGridNomAsgPl->setObjectName("DBGridNomAsgPl");
  DBGridNomAsgPl->SetFieldEditor("POND", WeightingEditor());
  Splitter1->addWidget(DBGridNomAsgPl);
  auto* colours = new QWidget;
  colours->setObjectName("PanelColor");
  auto* column = new QVBoxLayout(colours);
  BColorAsig = new QPushButton(QStringLiteral("Color"), colours);
  BColorAsig->setObjectName("BColorAsig");
  connect(BColorAsig, &QPushButton::clicked, this, [this] { BColorAsigClick(); });
  column->addWidget(BColorAsig);
  Sample.Styled = new ColourShape("Shape1", "Label1", colours);
  Sample.Solid = new ColourShape("Shape2", "Label2", colours);
  column->addWidget(Sample.Styled);
  column->addWidget(Sample.Solid);
  column->addStretch();
  Splitter1->addWidget(colours);
  return tab;
}

QWidget* TMarcoPlanti::BuildCoursesTab() {
  TDataMod& dataMod = context_.DataMod;
  QWidget* tab = SplitTab("TabCursos", "Splitter2", Splitter2);

  auto* courses = new QWidget;
  auto* column = new QVBoxLayout(courses);
  auto* boxes = new QGridLayout;
  auto* levelLabel = new QLabel(QStringLiteral("Nivel:"), courses);
  levelLabel->setObjectName("LNivel");
  auto* courseLabel = new QLabel(QStringLiteral("Curso:"), courses);
  courseLabel->setObjectName("LCurso");
  // The edit limits come from the NivCurPl schema widths, not from an open table, so they hold
  // even while no template is open.
  EditNivel = new FieldEdit(dataMod.TablaNivCurPl, "NIVEL", courses);
  EditNivel->setObjectName("EditNivel");
  EditCurso = new FieldEdit(dataMod.TablaNivCurPl, "CURSO", courses);
  // Their fields are known before any template is open.
  for (const auto& [edit, field] : {std::pair{EditNivel, "NIVEL"}, std::pair{EditCurso, "CURSO"}})
    DeclareTextLimit(*edit, {.Capacity = FieldWidth("NivCurPl", field), .Field = field});
  EditCurso->setObjectName("EditCurso");
  boxes->addWidget(levelLabel, 0, 0);
  boxes->addWidget(courseLabel, 0, 1);
  boxes->addWidget(EditNivel, 1, 0);
  boxes->addWidget(EditCurso, 1, 1);
  // The navigator drives TablaNivCurPl (set below), while its search runs over the level list, set
  // in TranslateColumns.
  wwDBNavigator1 =
      new DataNavigator(context_.UserHost, context_.WidgetTexts, context_.Exec, courses);
  wwDBNavigator1->setObjectName("wwDBNavigator1");
  wwDBNavigator1->SetButtons(
      {NavigatorButton::First, NavigatorButton::PriorPage, NavigatorButton::Prior,
       NavigatorButton::Next, NavigatorButton::NextPage, NavigatorButton::Last,
       NavigatorButton::Insert, NavigatorButton::Delete, NavigatorButton::SetBookmark,
       NavigatorButton::GotoBookmark, NavigatorButton::Search});
  const std::pair<NavigatorButton, const char*> hints[] = {
      {NavigatorButton::First, "Primero"},         {NavigatorButton::PriorPage, "Retroceder 10 "},
      {NavigatorButton::Prior, "Anterior"},        {NavigatorButton::Next, "Siguiente"},
      {NavigatorButton::NextPage, "Avanzar 10 "},  {NavigatorButton::Last, "Último"},
      {NavigatorButton::Insert, "Insertar nuevo"}, {NavigatorButton::Delete, "Borrar"},
      {NavigatorButton::SetBookmark, "Marcar"},    {NavigatorButton::GotoBookmark, "Ir a marca"},
      {NavigatorButton::Search, "Buscar"}};
  for (const auto& [button, hint] : hints) wwDBNavigator1->SetHint(button, hint);
  wwDBNavigator1->SetTable(&dataMod.TablaNivCurPl);
  boxes->addWidget(wwDBNavigator1, 1, 2);
  // The empty fourth column takes the spare width, keeping the labels, editors and navigator
  // packed to the left.
  boxes->setColumnStretch(3, 1);
  column->addLayout(boxes);

  DBGridAsigCurPl =
      new DataGrid(dataMod.TablaAsigCurPl, context_.UserHost, context_.WidgetTexts, courses);
  DBGridAsigCurPl->setObjectName("DBGridAsigCurPl");
  // Common or optional.
  DBGridAsigCurPl->SetFieldEditor(
      "BLOQUE",
      {.kind = FieldEditor::Kind::List, .Items = {"C", "O"}, .Name = "wwDBComboTipoHora"});
  DBGridAsigCurPl->SetFieldEditor(
      "ABREV",
      {.kind = FieldEditor::Kind::Custom, .Make = [this](QWidget* editorParent) {
         auto* box = new LookupCombo(
             context_.DataMod.TablaNomAsgPlList,
             {"ABREV",
              4,
              {{"ABREV", 4}, {"NOMBRE", 40}},
              context_.Texts.LoadMessage("SListaNomAsig", "Lista de nombres de asignaturas")},
             context_.WidgetTexts, context_.Exec, editorParent);
         box->setObjectName("wwDBLookupComboDlgNomAsg");
         return box;
       }});
  DBGridAsigCurPl->OnKeyPress = &TMarcoDatos::wwDBEditSesionesKeyPress;
  DBGridAsigCurPl->OnEnter = [this] { DBGridAsigCurPlEnter(); };
  column->addWidget(DBGridAsigCurPl, 1);
  Splitter2->addWidget(courses);

  DBGridNivCur = new DataGrid(dataMod.TablaNivCurPlList, context_.UserHost, context_.WidgetTexts);
  DBGridNivCur->setObjectName("DBGridNivCur");
  DBGridNivCur->SetOptions(ListGridOptions());
  // A level picked in the list becomes the current one above.
  DBGridNivCur->OnRowChanged = [this] {
    dbf::Table& list = context_.DataMod.TablaNivCurPlList;
    if (list.Active() && !list.IsEmpty())
      context_.DataMod.TablaNivCurPl.Locate("NIVCUR", list.FieldByName("NIVCUR").GetValue());
  };
  Splitter2->addWidget(DBGridNivCur);

  for (DataGrid* grid : {DBGridNomAsgPl, DBGridAsigCurPl}) {
    grid->SetRowNumberField("N");
    dbf::Table& table = grid->Table();
    // The lambdas hold a reference to the grid's table, so each grid's title clicks, title colours
    // and cell changes act on its own table.
    grid->OnTitleClick = [this, &table](const std::string& field) {
      DBGridPlTitleButtonClick(table, field);
    };
    grid->Model().TitleAttributes = [this, &table](const std::string& field) {
      return TitleColour(table, field);
    };
    grid->OnCellChanged = [this, &table] { DBGridPlCellChanged(table); };
  }
  return tab;
}

void TMarcoPlanti::FormCreate() {
  // The columns the subject names show; the colours show in the sample.
  for (const char* hidden : {"COLORFUENT", "COLORFONDO", "ESTILOFOND"})
    if (dbf::FieldDisplay* field = context_.DataMod.TablaNomAsgPl.FindDisplayField(hidden))
      field->Visible = false;
  // The course subjects: N, the subject and its name, common or optional, hours and sessions.
  dbf::Table& subjects = context_.DataMod.TablaAsigCurPl;
  std::vector<dbf::FieldDisplay> columns;
  // The list sets both the column order and which columns show. NIVCUR is kept, but hidden, since
  // the level filter tests it.
  for (const char* name : {"N", "ABREV", "NOMBRE", "BLOQUE", "NHORAS", "SESIONES", "NIVCUR"}) {
    const dbf::FieldDisplay* field = subjects.FindDisplayField(name);
    if (field == nullptr) continue;
    columns.push_back(*field);
    columns.back().Visible = std::string_view(name) != "NIVCUR";
  }
  subjects.SetDisplayFields(std::move(columns));
  // Unlike the loop above, these look-ups assume N, NOMBRE and BLOQUE exist in the course-subject
  // display fields.
  subjects.FindDisplayField("N")->DisplayWidth = 4;
  subjects.FindDisplayField("NOMBRE")->DisplayWidth = 25;
  subjects.FindDisplayField("BLOQUE")->Title = "Com~Opt";
  if (dbf::FieldDisplay* n = context_.DataMod.TablaNomAsgPl.FindDisplayField("N"))
    n->DisplayWidth = 4;
  // Starting on the subject-names tab also translates the titles and renumbers the names.
  ShowTab(kSubjectNamesTab);
  const std::array<int32_t, 2> stored = context_.ProgramSettings.TemplateSplitPositions;
  for (std::size_t i = 0; i < splits_.size(); ++i)
    splits_[i] = stored[i] < kSmallestSplit ? kDefaultSplits[i] : stored[i];
}

void TMarcoPlanti::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Splitter sizes are applied only on the first show, after layout, so showing the dialog again
  // keeps what the user dragged.
  if (shown_) return;
  shown_ = true;
  SetFirstPaneSize(Splitter1, splits_[0]);
  SetFirstPaneSize(Splitter2, splits_[1]);
}

bool TMarcoPlanti::OpenNamedTemplate(const std::string& name) {
  std::string error;
  // The filter is cleared first, so the new template's subjects do not open filtered by the
  // previous template's level; tab entry filters again.
  context_.DataMod.TablaAsigCurPl.SetFiltered(false);
  if (OpenTemplate(context_.DataMod, name, context_.Texts, error)) {
    // The grids reread their columns because the newly opened tables bring their own fields.
    DBGridNomAsgPl->ReadColumns();
    DBGridAsigCurPl->ReadColumns();
    DBGridNivCur->ReadColumns();
    return true;
  }
  context_.UserHost.ShowMessage(
      MessageCaption::Attention,
      context_.Texts.FormatMessage("SPlantillaDanada",
                                   "No se pueden abrir las tablas de la plantilla %s (%s).", name,
                                   error),
      MessageIcon::Exclamation, MessageButtons::Ok);
  return false;
}

void TMarcoPlanti::EnableTemplateWork(bool enabled) {
  PageControl->setEnabled(enabled);
  // The combo stays usable whenever templates are listed, even after a failed open, so another
  // template can be picked.
  cbPlantillas->setEnabled(cbPlantillas->count() > 0);
}

void TMarcoPlanti::cbPlantillasChange() {
  const QString name = cbPlantillas->currentText();
  // Returns at once for an empty or unlisted text; only a listed template is ever opened.
  if (name.isEmpty() || cbPlantillas->findText(name) < 0) return;
  const bool opened = OpenNamedTemplate(name.toStdString());
  EnableTemplateWork(opened);
  if (!opened) return;
  // A template is remembered as current only once it has opened.
  context_.ProgramSettings.CurrentTemplate = name.toStdString();
  ShowTab(kSubjectNamesTab);
}

void TMarcoPlanti::BCrearPlantillaClick() {
  const std::optional<std::string> answer =
      context_.AskName(context_.Texts.LoadMessage("SNombre", "Nombre"));
  // A cancelled prompt and an empty answer both end quietly.
  if (!answer || answer->empty()) return;
  const std::string& name = *answer;
  if (!IsValidTemplateName(name)) {
    context_.UserHost.ShowMessage(
        MessageCaption::Attention,
        context_.Texts.LoadMessage("SPlantillaNoValida", "Nombre de plantilla no válido."),
        MessageIcon::Exclamation, MessageButtons::Ok);
    return;
  }
  std::string error;
  if (!CreateTemplate(context_.DataMod.ProgramFolder(), name, context_.Texts, error)) {
    context_.UserHost.ShowMessage(
        MessageCaption::Attention,
        context_.Texts.FormatMessage("SPlantillaNoCreada", "No se pudo crear la plantilla %s (%s).",
                                     name, error),
        MessageIcon::Exclamation, MessageButtons::Ok);
    return;
  }
  const QString shown = QString::fromStdString(name);
  // Creating an existing template fills it up, so its name may already be listed; it is not added
  // twice.
  if (cbPlantillas->findText(shown) < 0) cbPlantillas->addItem(shown);
  {
    // The change handler is called directly after a blocked selection. Otherwise choosing the
    // template already current would emit no signal and skip the open.
    const QSignalBlocker blocker(cbPlantillas);
    cbPlantillas->setCurrentText(shown);
  }
  cbPlantillasChange();
}

void TMarcoPlanti::ShowTab(int tab) {
  {
    // Blocked so that currentChanged does not run the tab-entry handler before the titles are
    // translated below.
    const QSignalBlocker blocker(PageControl);
    PageControl->setCurrentIndex(tab);
  }
  TranslateColumns();
  if (tab == kSubjectNamesTab)
    TabNomAsgEnter();
  else
    TabCursosEnter();
}

dbf::Table* TMarcoPlanti::CurrentTemplateTable() {
  return tableKind_ == TemplateTable::SubjectNames ? &context_.DataMod.TablaNomAsgPl
                                                   : &context_.DataMod.TablaAsigCurPl;
}

void TMarcoPlanti::TabNomAsgEnter() {
  tableKind_ = TemplateTable::SubjectNames;
  RenumberTemplateTable();
}

void TMarcoPlanti::TabCursosEnter() {
  TDataMod& dataMod = context_.DataMod;
  // The subject names are renumbered and the list refreshed first, so the look-up combo shows
  // names edited on the other tab. Only then does the course-subject table become current and get
  // filtered.
  tableKind_ = TemplateTable::SubjectNames;
  RenumberTemplateTable();
  if (dataMod.TablaNomAsgPlList.Active()) dataMod.TablaNomAsgPlList.Refresh();
  tableKind_ = TemplateTable::CourseSubjects;
  RestrictCourseSubjects();
}

void TMarcoPlanti::DatSourceNivCurPlDataChange() {
  TDataMod& dataMod = context_.DataMod;
  // Either table can be closed while no template is open; nothing is filtered then.
  if (!dataMod.TablaNivCurPl.Active() || !dataMod.TablaAsigCurPl.Active()) return;
  RestrictCourseSubjects();
  // The list beside follows the current level and course.
  dbf::Table& list = dataMod.TablaNivCurPlList;
  // The list follows only a browsed row. A level being typed or inserted has no posted NIVCUR to
  // find.
  if (list.Active() && !dataMod.TablaNivCurPl.IsEmpty() &&
      dataMod.TablaNivCurPl.State() == dbf::TableState::Browse)
    list.FindKey({dataMod.TablaNivCurPl.FieldByName("NIVCUR").GetValue()});
}

// The course subjects of the current level and course only, numbered from 1.
void TMarcoPlanti::RestrictCourseSubjects() {
  TDataMod& dataMod = context_.DataMod;
  dbf::Table& levels = dataMod.TablaNivCurPl;
  dbf::Table& subjects = dataMod.TablaAsigCurPl;
  if (!levels.Active() || !subjects.Active()) return;
  // For an empty level table or a level being inserted, the empty key shows only subjects whose
  // NIVCUR is empty, which hides those of other levels.
  const std::string key = levels.IsEmpty() || levels.State() == dbf::TableState::Insert
                              ? std::string()
                              : levels.FieldByName("NIVCUR").AsString();
  subjects.SetFilter(dbf::RowFilter::Equals("NIVCUR", dbf::Value(key)));
  subjects.SetFiltered(true);
  // Renumbering runs only while the course-subject table is current, since RenumberTemplateTable
  // works on the current table.
  if (tableKind_ == TemplateTable::CourseSubjects) RenumberTemplateTable();
}

void TMarcoPlanti::RenumberTemplateTable() {
  dbf::Table* table = CurrentTemplateTable();
  // A walk needs every row posted: a row its hook refused (it said why) stays as typed, and the
  // numbering waits for it.
  if (!table->Active() || !table->CheckBrowseMode()) return;
  DataGrid* grid = table == &context_.DataMod.TablaNomAsgPl ? DBGridNomAsgPl : DBGridAsigCurPl;
  // A disabled grid gives its focus away; it takes it back afterwards.
  const bool focused = grid->hasFocus();
  // Disabled so that no typing reaches the table while every row is edited and posted.
  grid->setEnabled(false);
  {
    HourglassScope hourglass(context_.UserHost);
    TableRowWalk walk(*table);
    int n = 0;
    // A row its hook refused ends the numbering there, as the hook left it.
    bool refused = false;
    walk.VisitRows([table, &n, &refused] {
      if (refused) return;
      table->Edit();
      // Rows are numbered 1, 2, 3 in the order the walk visits them, which is the table's current
      // order.
      table->FieldByName("N").SetInteger(++n);
      refused = !table->Post();
    });
    walk.Finish();
    // Switching to the N index keeps the order just numbered. After a refusal the numbers are
    // partial, so the index is left as it was.
    if (!refused) table->SetIndexName("N");
  }
  grid->setEnabled(true);
  if (focused) grid->setFocus();
}

void TMarcoPlanti::DBGridPlTitleButtonClick(dbf::Table& table, const std::string& field) {
  if (AsciiUpper(field) == "N" || !table.Active()) return;
  // A look-up field is no field of the table's file: nothing orders by it.
  const std::optional<dbf::Field> clicked = table.FindField(field);
  if (!clicked || clicked->IsLookup() || !table.CheckBrowseMode()) return;
  // The table's name is prefixed so the same field in both grids is told apart, for example
  // "TablaAsigCurPlNOMBRE".
  TemplateSortKey =
      (&table == &context_.DataMod.TablaNomAsgPl ? "TablaNomAsgPl" : "TablaAsigCurPl") + field;
  // Sorting by the field and then renumbering writes that order into N. The renumber then switches
  // the index back to N, so the order persists as numbers.
  table.SetIndexName(field);
  RenumberTemplateTable();
  // Both headers repaint because TitleColour depends on TemplateSortKey, which can move the red
  // title from one grid to the other.
  DBGridNomAsgPl->horizontalHeader()->viewport()->update();
  DBGridAsigCurPl->horizontalHeader()->viewport()->update();
}

std::optional<QColor> TMarcoPlanti::TitleColour(const dbf::Table& table,
                                                const std::string& field) const {
  const std::string name =
      (&table == &context_.DataMod.TablaNomAsgPl ? "TablaNomAsgPl" : "TablaAsigCurPl") + field;
  // Compared ignoring ASCII case. Every title is black except the one column last sorted, which is
  // red.
  return AsciiUpper(name) == AsciiUpper(TemplateSortKey) ? QColor(Qt::red) : QColor(Qt::black);
}

void TMarcoPlanti::DBGridPlCellChanged(dbf::Table& table) {
  // Skipped during insert, since the new row's N is not yet set.
  if (table.Active() && !table.IsEmpty() && table.State() != dbf::TableState::Insert)
    context_.DataMod.LastNewN = static_cast<int32_t>(table.FieldByName("N").AsInteger());
}

void TMarcoPlanti::DBGridAsigCurPlEnter() {
  // Entering the subjects grid with an empty level or course sends focus back to that editor,
  // because subjects are keyed by the level row.
  if (EditNivel->text().isEmpty()) {
    EditNivel->setFocus();
    return;
  }
  if (EditCurso->text().isEmpty()) {
    EditCurso->setFocus();
    return;
  }
  // The subjects take the level and course the posted row keys; a row its hook refused (it said
  // why) is typed again first.
  dbf::Table& levels = context_.DataMod.TablaNivCurPl;
  // Posts a typed level before its subjects are entered. If the post fails, focus returns to the
  // level editor.
  if (levels.Active() && levels.Modified() && !levels.Post()) EditNivel->setFocus();
}

void TMarcoPlanti::MInsertarClick() {
  dbf::Table* table = CurrentTemplateTable();
  if (!table->Active()) return;
  // The N of the row the insert starts from is recorded in LastNewN before the insert. An insert
  // started during another insert leaves the value as it was.
  if (!table->IsEmpty() && table->State() != dbf::TableState::Insert)
    context_.DataMod.LastNewN = static_cast<int32_t>(table->FieldByName("N").AsInteger());
  // A row in edit its hook refused (it said why) stays current: nothing follows the insert.
  NothingToStop(table->Insert());
}

void TMarcoPlanti::MSuprimirLineaClick() {
  dbf::Table* table = CurrentTemplateTable();
  // The template tables have no delete hook to refuse a row.
  if (table->Active() && !table->IsEmpty()) dbf::RequireAccepted(table->Delete(), *table);
}

void TMarcoPlanti::DataSourceNomAsgPlDataChange() {
  dbf::Table& names = context_.DataMod.TablaNomAsgPl;
  // The sample follows the names table only while that tab is current, and never for an empty or
  // closed table.
  if (tableKind_ != TemplateTable::SubjectNames || !names.Active() || names.IsEmpty()) return;
  Sample.ShowRow(names);
}

void TMarcoPlanti::BColorAsigClick() {
  // The services are built for each click from the dialog's context.
  const ColourDialogServices services{context_.Texts, context_.Translate, context_.Exec,
                                      StandardColourChooser(context_.Exec)};
  if (const std::optional<RowColours> chosen =
          EditRowColours(context_.DataMod.TablaNomAsgPl, kSubjectColourCaption, services))
    Sample.Show(*chosen);
}

void TMarcoPlanti::TranslateColumns() {
  TDataMod& dataMod = context_.DataMod;
  const Messages& texts = context_.Texts;
  SetColumnTitles(dataMod.TablaNomAsgPl, texts,
                  {{"N", "SNum", "Nº"},
                   {"ABREV", "SAbrev", "Abrev"},
                   {"ABREV8", "SAbrevLarga", "Abrev.larga"},
                   {"NOMBRE", "SNombre", "Nombre"},
                   {"POND", "SPond", "Pond."}});
  SetColumnTitles(dataMod.TablaAsigCurPl, texts,
                  {{"ABREV", "SAsig", "Asig."},
                   {"NOMBRE", "SNombre", "Nombre"},
                   {"NHORAS", "SNHor", "Nº~Hor"},
                   {"SESIONES", "SSesiones", "Sesiones"}});
  SetColumnTitles(dataMod.TablaNomAsgPlList, texts,
                  {{"ABREV", "SAbrev", "Abrev"}, {"NOMBRE", "SNombre", "Nombre"}});
  // The navigator's search lists the levels by NIVCUR (8 wide) with NIVEL and CURSO; its caption
  // is reloaded with the titles.
  LookupSettings search{"NIVCUR",
                        8,
                        {{"NIVCUR", 8}, {"NIVEL", 5}, {"CURSO", 3}},
                        texts.LoadMessage("SCurso", "Ccurso")};
  wwDBNavigator1->SetSearch(dataMod.TablaNivCurPlList, search);
  // The grids reread their columns so the titles just set appear.
  for (DataGrid* grid : {DBGridNomAsgPl, DBGridAsigCurPl, DBGridNivCur}) grid->ReadColumns();
}

}  // namespace zuriplan
