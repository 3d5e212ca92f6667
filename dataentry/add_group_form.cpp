/*
 * A dialog that builds new groups from course templates. Picking a template opens it, shows its
 * first level/course and recomputes everything downstream. The level/course sets level_ and
 * course_, the shift and group letter yield the abbreviation, and the abbreviation refills
 * optional_ through LoadGroupSubjects. The arrow buttons move entries between optional_ and the
 * group's list in the data module, and the create button writes the group through CreateGroup and
 * reopens TablaGrup2. Choosing a created group refills the edit boxes from its row. AddGroupAbbrev
 * and AddGroupLevelCourse name the group that the loaders and moves act on, and slots_ is shared
 * by creation and deletion.
 */
#include "dataentry/add_group_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dataentry/column_titles.h"
#include "dataentry/data_entry_frame.h"
#include "dataentry/grid_editors.h"
#include "dataentry/template_folders.h"
#include "model/messages.h"
#include "platform/dbf/dbf_error.h"
#include "platform/host/host.h"
#include "platform/text/cp1252.h"
#include "platform/text/done.h"
#include "platform/ui/bound_widgets.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/data_navigator.h"
#include "platform/ui/leave_by_ctrl_tab.h"
#include "platform/ui/lookup_combo.h"
#include "platform/ui/text_limit.h"
#include "platform/ui/typed_characters.h"

namespace zuriplan {

namespace {

constexpr int kOptionalRows = 100;  // the list shows at least these, more when needed

// The tables hold Windows-1252 bytes while Qt text is built from UTF-8. Shown converts for display
// and Stored converts back for keys and fields, so text crossing between the two goes through one
// of them.
QString Shown(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }
std::string Stored(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

QLabel* Label(const char* name, const char* text, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(name);
  return label;
}

QPushButton* Button(const char* name, const char* text, QWidget* parent) {
  auto* button = new QPushButton(QString::fromUtf8(text), parent);
  button->setObjectName(name);
  return button;
}

QLineEdit* Edit(const char* name, int maximum, const char* field, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  DeclareTextLimit(*edit, {.Capacity = maximum, .Field = field});
  // The box is sized to maximum + 2 'W' widths, for example six for the four-character
  // abbreviation.
  edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QString(maximum + 2, 'W')));
  return edit;
}

}  // namespace

TFormAnadirGrupo::TFormAnadirGrupo(const AddGroupContext& context, QWidget* parent)
    : QDialog(parent), context_(context), TablaGrup2(context.DataMod.Session()) {
  setObjectName("FormAnadirGrupo");
  setWindowTitle(QString::fromUtf8("Añadir grupo"));
  TDataMod& dataMod = context.DataMod;
  TablaGrup2.SetDatabaseName(dataMod.Database.DatabaseName());
  TablaGrup2.SetTableName("grup.DBF");
  TablaGrup2.SetDisplayFields({{"ABREV"}, {"TURNO"}, {"NIVEL"}, {"CURSO"}, {"GRUPO"}});
  // Each delete on this cursor first asks TablaGrup2BeforeDelete, and that answer is what the hook
  // returns.
  TablaGrup2.Events().BeforeDelete = [this](dbf::Table&) { return TablaGrup2BeforeDelete(); };
  // The group's grid and the first navigator bind to TablaAsigTemp in BuildWidgets, so it is
  // opened here when it is not yet active.
  if (!dataMod.TablaAsigTemp.Active()) dataMod.TablaAsigTemp.Open();
  TablaGrup2.Open();
  // The N order is set after Open; BCrearGrupoClick sets it again after each reopen.
  TablaGrup2.SetIndexName("N");
  // The widgets must exist before the template names fill cbPlantillas and before FormCreate reads
  // the grids' columns.
  BuildWidgets();

  const std::vector<std::string> listed = ListTemplates(dataMod.ProgramFolder());
  hasTemplates_ = !listed.empty();
  {
    // Signals are blocked so that adding the first item, which moves the index from -1 to 0, does
    // not open a template before FormCreate has run.
    const QSignalBlocker blocker(cbPlantillas);
    for (const std::string& name : listed) cbPlantillas->addItem(QString::fromStdString(name));
  }
  // Runs even when there are no templates, so the column titles are set and the optional list
  // starts empty.
  FormCreate();
  if (!hasTemplates_) {
    // With nothing to choose, the working controls stay disabled and exec returns Rejected without
    // showing the dialog.
    EnableWork(false);
    context.UserHost.ShowMessage(MessageCaption::Attention,
                                 context.Texts.LoadMessage("SSinPlantillas", "No hay plantillas."),
                                 MessageIcon::Exclamation, MessageButtons::Ok);
    return;
  }
  {
    // Blocked again so the chosen template opens only once, through the explicit call below, and
    // not also through currentIndexChanged.
    const QSignalBlocker blocker(cbPlantillas);
    cbPlantillas->setCurrentText(
        QString::fromStdString(ChooseTemplate(listed, context.ProgramSettings.CurrentTemplate)));
  }
  cbPlantillasChange();
}

TFormAnadirGrupo::~TFormAnadirGrupo() {
  // The grids and navigators over TablaGrup2 go before it.
  DeleteChildrenBeforeMembers(*this);
  // Runs after the child widgets are gone, and closes the template database's tables whether or
  // not a template ever opened.
  context_.DataMod.DatabasePlanti.CloseTables();
}

// Overrides QDialog's virtual exec, so any caller that runs the dialog without templates gets
// Rejected at once.
int TFormAnadirGrupo::exec() { return hasTemplates_ ? QDialog::exec() : QDialog::Rejected; }

void TFormAnadirGrupo::BuildWidgets() {
  TDataMod& dataMod = context_.DataMod;
  auto* layout = new QVBoxLayout(this);

  LExplica = Label("LExplica",
                   "1 - Elija plantilla y nivel/curso.  2 - Escriba turno, grupo y abreviatura; "
                   "pase a la derecha las optativas del grupo.  3 - Cree el grupo.",
                   this);
  LExplica->setWordWrap(true);
  layout->addWidget(LExplica);

  auto* choice = new QGridLayout;
  layout->addLayout(choice);
  cbPlantillas = new QComboBox(this);
  cbPlantillas->setObjectName("cbPlantillas");
  // After construction, this connection is the only path from a user's pick of a template to
  // cbPlantillasChange.
  connect(cbPlantillas, &QComboBox::currentIndexChanged, this, [this] { cbPlantillasChange(); });
  choice->addWidget(Label("LPlantilla", "Plantilla:", this), 0, 0);
  choice->addWidget(cbPlantillas, 0, 1);
  // The combo lists TablaNivCurPlList by NIVCUR, eight wide, with NIVEL and CURSO beside it.
  wwDBLookupComboNivCur = new LookupCombo(dataMod.TablaNivCurPlList,
                                          {"NIVCUR",
                                           8,
                                           {{"NIVCUR", 8}, {"NIVEL", 5}, {"CURSO", 3}},
                                           context_.Texts.LoadMessage("SCurso", "Curso")},
                                          context_.WidgetTexts, context_.Exec, this);
  wwDBLookupComboNivCur->setObjectName("wwDBLookupComboNivCur");
  connect(wwDBLookupComboNivCur, &LookupCombo::Changed, this,
          [this] { wwDBLookupComboNivCurChange(); });
  choice->addWidget(Label("LNivCur", "Nivel/Curso:", this), 0, 2);
  choice->addWidget(wwDBLookupComboNivCur, 0, 3);
  lnivelcur = new QLabel(this);
  lnivelcur->setObjectName("lnivelcur");
  choice->addWidget(lnivelcur, 0, 4);
  // The shift and the group letter take one character each, the abbreviation four.
  EdTurno = Edit("EdTurno", 1, "Turno", this);
  EdGrupo = Edit("EdGrupo", 1, "Grupo", this);
  EdAbrev = Edit("EdAbrev", 4, "ABREV", this);
  // A double quote typed anywhere in the form is the half sign.
  for (QWidget* box :
       std::initializer_list<QWidget*>{wwDBLookupComboNivCur->Box(), EdTurno, EdGrupo, EdAbrev})
    FilterTypedCharacters(*box, &TMarcoDatos::wwDBEditSesionesKeyPress);
  // The shift and group boxes both rebuild the abbreviation, while only the abbreviation box
  // reloads the subjects. A shift edit therefore reaches the loader once, through EdGrupoChange.
  connect(EdTurno, &QLineEdit::textChanged, this, [this] { EdGrupoChange(); });
  connect(EdGrupo, &QLineEdit::textChanged, this, [this] { EdGrupoChange(); });
  connect(EdAbrev, &QLineEdit::textChanged, this, [this] { EdAbrevChange(); });
  choice->addWidget(Label("LTurno", "Turno:", this), 1, 0);
  choice->addWidget(EdTurno, 1, 1);
  choice->addWidget(Label("LGrupo", "Grupo:", this), 1, 2);
  choice->addWidget(EdGrupo, 1, 3);
  choice->addWidget(Label("LAbrev", "Abreviatura:", this), 1, 4);
  choice->addWidget(EdAbrev, 1, 5);
  choice->setColumnStretch(6, 1);

  auto* lists = new QHBoxLayout;
  layout->addLayout(lists, 1);
  auto* optionalColumn = new QVBoxLayout;
  optionalColumn->addWidget(Label("LOptativas", "Asignaturas optativas", this));
  // Starts with kOptionalRows empty rows. Cells are read-only and a click selects the whole row,
  // whose index SBDerClick passes on.
  SGOptativas = new QTableWidget(kOptionalRows, 2, this);
  SGOptativas->setObjectName("SGOptativas");
  SGOptativas->horizontalHeader()->hide();
  SGOptativas->verticalHeader()->hide();
  SGOptativas->setColumnWidth(0, 40);
  SGOptativas->setColumnWidth(1, 180);
  SGOptativas->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SGOptativas->setSelectionBehavior(QAbstractItemView::SelectRows);
  LeaveByCtrlTab(*SGOptativas);
  SGOptativas->setMinimumWidth(240);
  optionalColumn->addWidget(SGOptativas);
  lists->addLayout(optionalColumn);

  auto* moves = new QVBoxLayout;
  moves->addStretch();
  SBDer = Button("SBDer", ">", this);
  SBDerTodo = Button("SBDerTodo", ">>", this);
  SBIzq = Button("SBIzq", "<", this);
  SIzqTodo = Button("SIzqTodo", "<<", this);
  for (QPushButton* button : {SBDer, SBDerTodo, SBIzq, SIzqTodo}) moves->addWidget(button);
  moves->addStretch();
  connect(SBDer, &QPushButton::clicked, this, [this] { SBDerClick(); });
  connect(SBDerTodo, &QPushButton::clicked, this, [this] { SBDerTodoClick(); });
  connect(SBIzq, &QPushButton::clicked, this, [this] { SBIzqClick(); });
  connect(SIzqTodo, &QPushButton::clicked, this, [this] { SIzqTodoClick(); });
  lists->addLayout(moves);

  auto* groupColumn = new QVBoxLayout;
  groupColumn->addWidget(Label("LAsigGrupo", "Asignaturas del grupo", this));
  wwDBNavigator1 = new DataNavigator(context_.UserHost, context_.WidgetTexts, context_.Exec, this);
  wwDBNavigator1->setObjectName("wwDBNavigator1");
  // This navigator inserts and deletes TablaAsigTemp rows directly. The one over created groups
  // has no Insert, so groups are added only through BCrearGrupo.
  wwDBNavigator1->SetButtons({NavigatorButton::First, NavigatorButton::Prior, NavigatorButton::Next,
                              NavigatorButton::Last, NavigatorButton::Insert,
                              NavigatorButton::Delete});
  wwDBNavigator1->SetTable(&dataMod.TablaAsigTemp);
  groupColumn->addWidget(wwDBNavigator1, 0, Qt::AlignLeft);
  DBGridAsigGrup =
      new DataGrid(dataMod.TablaAsigTemp, context_.UserHost, context_.WidgetTexts, this);
  DBGridAsigGrup->setObjectName("DBGridAsigGrup");
  DBGridAsigGrup->OnKeyPress = &TMarcoDatos::wwDBEditSesionesKeyPress;
  InstallAssignmentEditors(*DBGridAsigGrup,
                           {dataMod, context_.Texts, context_.WidgetTexts, context_.Exec});
  groupColumn->addWidget(DBGridAsigGrup, 1);
  BCrearGrupo = Button("BCrearGrupo", "3 - Crear grupo", this);
  connect(BCrearGrupo, &QPushButton::clicked, this, [this] { BCrearGrupoClick(); });
  groupColumn->addWidget(BCrearGrupo, 0, Qt::AlignRight);
  lists->addLayout(groupColumn, 1);

  auto* createdColumn = new QVBoxLayout;
  createdColumn->addWidget(Label("LGruposCreados", "Grupos creados", this));
  wwDBNavigator2 = new DataNavigator(context_.UserHost, context_.WidgetTexts, context_.Exec, this);
  wwDBNavigator2->setObjectName("wwDBNavigator2");
  wwDBNavigator2->SetButtons({NavigatorButton::First, NavigatorButton::Prior, NavigatorButton::Next,
                              NavigatorButton::Last, NavigatorButton::Delete});
  wwDBNavigator2->SetTable(&TablaGrup2);
  createdColumn->addWidget(wwDBNavigator2, 0, Qt::AlignLeft);
  wwDBGridGrupos = new DataGrid(TablaGrup2, context_.UserHost, context_.WidgetTexts, this);
  wwDBGridGrupos->setObjectName("wwDBGridGrupos");
  wwDBGridGrupos->SetOptions(ListGridOptions());
  // Selecting a created group refills the edit boxes and subject lists from that row.
  wwDBGridGrupos->OnRowChanged = [this] { wwDBGridGruposRowChanged(); };
  createdColumn->addWidget(wwDBGridGrupos, 1);
  lists->addLayout(createdColumn);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  BSalir = Button("BSalir", "&Salir", this);
  connect(BSalir, &QPushButton::clicked, this, &QDialog::accept);
  bottom->addWidget(BSalir);
  layout->addLayout(bottom);
  resize(1000, 560);
}

void TFormAnadirGrupo::FormCreate() {
  TranslateColumns();
  // Moves to the first row so that the check below reads that row's ABREV.
  TablaGrup2.First();
  // A placeholder whose line refused to go (its hook said why) is kept and shown as any group.
  if (TablaGrup2.RecordCount() == 1 && TablaGrup2.FieldByName("ABREV").AsString() == "10")
    NothingToStop(TablaGrup2.Delete());
  // Empties optional_ and shows the empty list; this state remains when no template opens.
  ClearSubjects(context_.DataMod, optional_);
  ShowOptionalSubjects();
}

void TFormAnadirGrupo::TranslateColumns() {
  const Messages& texts = context_.Texts;
  // The titles go onto the tables' fields first; each grid rereads its columns with ReadColumns
  // only after that.
  SetColumnTitles(context_.DataMod.TablaAsigTemp, texts,
                  {{"ASIG", "SAsig", "Asig."},
                   {"PROF", "SProf", "Prof."},
                   {"AULA", "SAula", "Aula"},
                   {"NHORAS", "SNHor", "Nº~Hor"},
                   {"SESI", "SSesiones", "Sesiones"}});
  SetColumnTitles(TablaGrup2, texts,
                  {{"ABREV", "SAbrev", "Abrev"},
                   {"NIVEL", "SNivel", "Nivel"},
                   {"CURSO", "SCurso", "Curso"},
                   {"GRUPO", "SGrupo", "Grupo"}});
  DBGridAsigGrup->ReadColumns();
  wwDBGridGrupos->ReadColumns();
}

void TFormAnadirGrupo::EnableWork(bool enabled) {
  // Covers every control except the template combo and the exit button, so after a failed template
  // the user can still pick another or leave.
  for (QWidget* widget : std::initializer_list<QWidget*>{
           wwDBLookupComboNivCur, EdTurno, EdGrupo, EdAbrev, SGOptativas, DBGridAsigGrup,
           wwDBNavigator1, SBDer, SBDerTodo, SBIzq, SIzqTodo, BCrearGrupo, wwDBGridGrupos,
           wwDBNavigator2})
    widget->setEnabled(enabled);
}

void TFormAnadirGrupo::cbPlantillasChange() {
  const std::string name = cbPlantillas->currentText().toStdString();
  if (name.empty()) return;
  std::string error;
  // On failure, error receives the reason, and the message below shows it beside the template
  // name.
  const bool opened = OpenTemplate(context_.DataMod, name, context_.Texts, error);
  EnableWork(opened);
  if (!opened) {
    // Blanks the level/course box so no earlier level stays shown beside a template that did not
    // open.
    wwDBLookupComboNivCur->SetText({});
    context_.UserHost.ShowMessage(
        MessageCaption::Attention,
        context_.Texts.FormatMessage("SPlantillaDanada",
                                     "No se pueden abrir las tablas de la plantilla %s (%s).", name,
                                     error),
        MessageIcon::Exclamation, MessageButtons::Ok);
    ClearSubjects(context_.DataMod, optional_);
    ShowOptionalSubjects();
    return;
  }
  // On success the first level/course is shown and its handler runs directly. That handler sets
  // level_ and course_, the abbreviation and the subject list for the new template.
  ShowFirstLevelCourse();
  wwDBLookupComboNivCurChange();
}

void TFormAnadirGrupo::ShowFirstLevelCourse() {
  dbf::Table& levels = context_.DataMod.TablaNivCurPlList;
  levels.First();
  // An empty level table leaves the box blank, which the level handler turns into an empty level_
  // and course_.
  wwDBLookupComboNivCur->SetText(levels.IsEmpty() ? QString()
                                                  : Shown(levels.FieldByName("NIVCUR").AsString()));
}

void TFormAnadirGrupo::wwDBLookupComboNivCurChange() {
  // Both are cleared first, so a blank box, a closed table or a key that FindKey misses all leave
  // the level and course empty.
  level_.clear();
  course_.clear();
  const std::string key = Stored(wwDBLookupComboNivCur->Text());
  dbf::Table& levels = context_.DataMod.TablaNivCurPlList;
  if (!key.empty() && levels.Active() && levels.FindKey({dbf::Value(key)})) {
    level_ = levels.FieldByName("NIVEL").AsString();
    course_ = levels.FieldByName("CURSO").AsString();
  }
  // The label joins level and course with one space: level "A" and course "2" give "A 2", and an
  // unknown key gives a lone space.
  lnivelcur->setText(Shown(level_ + " " + course_));
  EdGrupoChange();
}

void TFormAnadirGrupo::EdGrupoChange() {
  {
    // Blocked so that setting the text does not run EdAbrevChange through textChanged; it runs
    // exactly once, below.
    const QSignalBlocker blocker(EdAbrev);
    // The abbreviation is recomputed from shift, level, course and group letter whenever any of
    // them changes, replacing anything typed into its box.
    EdAbrev->setText(Shown(GroupAbbrevFromInitials(Stored(EdTurno->text()), level_, course_,
                                                   Stored(EdGrupo->text()))));
  }
  EdAbrevChange();
}

void TFormAnadirGrupo::EdAbrevChange() {
  AddGroupAbbrev = Stored(EdAbrev->text());
  // level_ and course_ are joined with no separator: "A" and "2" give "A2".
  AddGroupLevelCourse = level_ + course_;
  LoadGroupSubjects();
}

void TFormAnadirGrupo::LoadGroupSubjects() {
  // A qualified call to the free function of the same name, which is given optional_ to refill for
  // AddGroupAbbrev and AddGroupLevelCourse.
  zuriplan::LoadGroupSubjects(context_.DataMod, AddGroupAbbrev, AddGroupLevelCourse, optional_);
  ShowOptionalSubjects();
}

void TFormAnadirGrupo::ShowOptionalSubjects() {
  // The list has at least kOptionalRows rows and more when it is longer: 40 subjects give 100 rows
  // with 60 blank, and 130 give 130.
  const int rows = std::max(kOptionalRows, static_cast<int>(optional_.size()));
  SGOptativas->clearContents();
  SGOptativas->setRowCount(rows);
  for (std::size_t row = 0; row < optional_.size(); ++row) {
    const int at = static_cast<int>(row);
    SGOptativas->setItem(at, 0, new QTableWidgetItem(Shown(optional_[row].Abbrev)));
    SGOptativas->setItem(at, 1, new QTableWidgetItem(Shown(optional_[row].Name)));
  }
  SGOptativas->setCurrentCell(0, 0);
}

void TFormAnadirGrupo::SBDerClick() {
  const int row = SGOptativas->currentRow();
  // currentRow is -1 when nothing is selected, so the cast below only ever sees 0 and up.
  if (row < 0) return;
  // The list is redrawn only when MoveToGroup reports a move.
  if (MoveToGroup(context_.DataMod, AddGroupLevelCourse, optional_, static_cast<std::size_t>(row)))
    ShowOptionalSubjects();
}

void TFormAnadirGrupo::SBDerTodoClick() {
  MoveAllToGroup(context_.DataMod, AddGroupLevelCourse, optional_);
  ShowOptionalSubjects();
}

void TFormAnadirGrupo::SBIzqClick() {
  if (MoveBack(context_.DataMod, optional_)) ShowOptionalSubjects();
}

void TFormAnadirGrupo::SIzqTodoClick() {
  MoveAllBack(context_.DataMod, optional_);
  ShowOptionalSubjects();
}

void TFormAnadirGrupo::BCrearGrupoClick() {
  // Box texts are converted to Windows-1252 as they are stored; level and course come from the
  // last level/course lookup, not from any box.
  const WizardGroup group{Stored(EdAbrev->text()), Stored(EdTurno->text()), level_, course_,
                          Stored(EdGrupo->text())};
  // slots_ is the same state that TablaGrup2BeforeDelete hands to DeleteGroupLines.
  switch (CreateGroup(context_.Model, context_.DataMod, slots_, group)) {
    case GroupWritten::Written:
      break;
    case GroupWritten::TooFewSlots:
      context_.UserHost.ShowMessage(
          MessageCaption::Attention,
          context_.Texts.LoadMessage("SGrupoNoCabe",
                                     "No caben el grupo o sus líneas; no se ha creado."),
          MessageIcon::Exclamation, MessageButtons::Ok);
      return;
    case GroupWritten::LineKept:  // the line's hook said why
      return;
  }
  // Close and Open move TablaGrup2's current row. reopening_ keeps wwDBGridGruposRowChanged from
  // refilling the boxes and lists from whichever row that lands on.
  reopening_ = true;
  TablaGrup2.Close();
  TablaGrup2.Open();
  TablaGrup2.SetIndexName("N");
  reopening_ = false;
  wwDBGridGrupos->viewport()->update();
}

void TFormAnadirGrupo::wwDBGridGruposRowChanged() {
  // Returns while the table is being reopened, or when there is no open row to read.
  if (reopening_ || !TablaGrup2.Active() || TablaGrup2.IsEmpty()) return;
  AddGroupAbbrev = TablaGrup2.FieldByName("ABREV").AsString();
  AddGroupLevelCourse =
      TablaGrup2.FieldByName("NIVEL").AsString() + TablaGrup2.FieldByName("CURSO").AsString();
  LoadGroupSubjects();
  // Each box runs its own handler, so the lists end up built for the row's abbreviation.
  const std::string shift = TablaGrup2.FieldByName("TURNO").AsString();
  const std::string letter = TablaGrup2.FieldByName("GRUPO").AsString();
  // Copied before the boxes change, because setting EdTurno runs EdGrupoChange, which rewrites
  // EdAbrev and AddGroupAbbrev with the computed abbreviation. The row's own ABREV, set last, is
  // the one that stays.
  const std::string abbrev = AddGroupAbbrev;
  EdTurno->setText(Shown(shift));
  EdGrupo->setText(Shown(letter));
  // After this last set, AddGroupLevelCourse again holds level_ + course_ from the lookup box, not
  // the row's NIVEL and CURSO.
  EdAbrev->setText(Shown(abbrev));
}

bool TFormAnadirGrupo::TablaGrup2BeforeDelete() {
  // The result of DeleteGroupLines is what the BeforeDelete hook set in the constructor returns.
  return DeleteGroupLines(context_.Model, context_.DataMod, slots_, TablaGrup2);
}

}  // namespace zuriplan
