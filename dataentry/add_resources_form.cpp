/*
 * Builds the teacher and room dialogs on one base class. The constructor refills the kind's
 * scratch table from the live data, then lays out a block panel on the left and a navigator and
 * grid over the scratch table on the right. "Añadir este bloque" gathers the panel's values into
 * BlockValues and hands them to AddBlock. OK calls MergeScratchTable and closes only when that
 * returns a count. The teacher subclass makes the abbreviation and name starts follow the
 * department box, and hooks BeforePost of TablaProfTemp until its destructor unhooks it; the room
 * subclass retitles the grid's columns.
 */
#include "dataentry/add_resources_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "dataentry/column_titles.h"
#include "model/messages.h"
#include "platform/host/host.h"
#include "platform/text/cp1252.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/data_navigator.h"
#include "platform/ui/lookup_combo.h"
#include "platform/ui/text_limit.h"

namespace zuriplan {

namespace {

constexpr int kNameColumnWidth = 28;  // characters of the grid font
// The department box: a name such as "Geografía e Historia", its arrow and its search button.
constexpr int kDepartmentBoxCharacters = 36;

QLineEdit* LimitedEdit(const char* name, TextLimit limit, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  // What the form sets may be longer, and may then be shortened by hand.
  DeclareTextLimit(*edit, limit);
  return edit;
}

QLabel* Label(const char* name, const char* text, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(name);
  return label;
}

QSpinBox* SpinBox(const char* name, int minimum, int maximum, int value, QWidget* parent) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(name);
  spin->setRange(minimum, maximum);
  spin->setValue(value);
  return spin;
}

// The widgets hold Unicode text and the tables hold Windows-1252 bytes, so every text read from
// the panel passes through here before it reaches BlockValues or AddDepartment.
std::string Cp1252Text(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

// This one test chooses between the teacher and room layouts, both in the panel and in Block, so
// the two always agree on which widgets exist.
bool IsTeachers(const ResourceDialogKind& kind) { return kind.Kind == ResourceKind::Teacher; }

}  // namespace

AddResourcesForm::AddResourcesForm(const AddResourcesContext& context,
                                   const ResourceDialogKind& kind, QWidget* parent)
    : QDialog(parent), kind_(kind), context_(context) {
  const bool teachers = IsTeachers(kind);
  setObjectName(teachers ? "FormAnadirProfes" : "FormAnadirAulas");
  setWindowTitle(QString::fromUtf8(teachers ? "Añadir profesores" : "Añadir aulas"));
  TDataMod& dataMod = context.DataMod;
  // The departments table must be open before the block panel and the grid's DEPART editor build
  // LookupCombos over it; it is opened only for teachers, only when not already active, and this
  // constructor does not close it.
  if (teachers && !dataMod.TablaDepart.Active()) dataMod.TablaDepart.Open();
  // The refill runs before the grid is built, so the grid first shows the live rows copied into
  // the scratch table.
  RefillScratchTable(dataMod, kind);

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  layout->addLayout(top);
  top->addWidget(BuildBlockPanel());

  dbf::Table& scratch = dataMod.EntityScratch(kind.Kind);
  // Names and departments take fewer columns than their fields hold, so that the whole row
  // shows beside the block panel.
  for (const char* name : {"NOMBRE", "DEPART"})
    if (dbf::FieldDisplay* field = scratch.FindDisplayField(name))
      field->DisplayWidth = kNameColumnWidth;
  auto* right = new QVBoxLayout;
  top->addLayout(right, 1);
  wwDBNavigator1 = new DataNavigator(context.UserHost, context.WidgetTexts, context.Exec, this);
  wwDBNavigator1->setObjectName("wwDBNavigator1");
  wwDBNavigator1->SetButtons({NavigatorButton::First, NavigatorButton::Prior, NavigatorButton::Next,
                              NavigatorButton::Last, NavigatorButton::Insert,
                              NavigatorButton::Delete});
  wwDBNavigator1->SetTable(&scratch);
  right->addWidget(wwDBNavigator1, 0, Qt::AlignLeft);
  grid_ = new DataGrid(scratch, context.UserHost, context.WidgetTexts, this);
  grid_->setObjectName(teachers ? "DBGridProfes" : "DBGridAulas");
  if (teachers) {
    // For each DEPART editor the grid asks for, a fresh LookupCombo is made over the same
    // departments table; the lambda captures this and reads context_ when it is called, and the
    // grid is a child of the form, so it goes away with the form.
    grid_->SetFieldEditor(
        "DEPART", {.kind = FieldEditor::Kind::Custom, .Make = [this](QWidget* editorParent) {
                     auto* box = new LookupCombo(context_.DataMod.TablaDepart,
                                                 {"DEP", 40, {{"DEP", 40}}, {}},
                                                 context_.WidgetTexts, context_.Exec, editorParent);
                     box->setObjectName("wwDBLookupDepartProf2");
                     return box;
                   }});
  }
  right->addWidget(grid_, 1);

  LExplica = Label(
      "LExplica",
      teachers ? "Se pueden añadir bloques de profesores utilizando el esquema de la izquierda o "
                 "escribir los profesores uno a uno."
               : "Se pueden añadir bloques de aulas utilizando el esquema de la izquierda o "
                 "escribir las aulas una a una.",
      this);
  LExplica->setWordWrap(true);
  layout->addWidget(LExplica);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  BOK = new QPushButton(QStringLiteral("&OK"), this);
  BOK->setObjectName("BOK");
  BOK->setDefault(true);
  BCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  BCancelar->setObjectName("BCancelar");
  buttons->addWidget(BOK);
  buttons->addWidget(BCancelar);
  layout->addLayout(buttons);
  // OK goes through BOKClick rather than straight to accept, so the dialog closes only after a
  // merge; Cancel rejects without merging.
  connect(BOK, &QPushButton::clicked, this, [this] { BOKClick(); });
  connect(BCancelar, &QPushButton::clicked, this, &QDialog::reject);
  resize(teachers ? 1180 : 760, 480);
}

// Rows are numbered with row++, so the teacher and room panels each get consecutive rows whatever
// their middle rows are, and the stretch on the final row keeps the fields at the top.
// wwDBLookupDepartProf exists only for teachers and EdEdificio and EdMaxAlumAula only for rooms,
// so Block must test the kind the same way.
QWidget* AddResourcesForm::BuildBlockPanel() {
  const bool teachers = IsTeachers(kind_);
  auto* panel = new QWidget(this);
  panel->setObjectName("PanelBloque");
  auto* form = new QGridLayout(panel);
  int row = 0;
  // A block holds 1 to 99 rows and defaults to 5.
  EdNumProf = SpinBox("EdNumProf", 1, 99, 5, panel);
  form->addWidget(Label("LNumero", teachers ? "Número de profesores:" : "Número de aulas:", panel),
                  row, 0);
  form->addWidget(EdNumProf, row++, 1);
  if (teachers) {
    wwDBLookupDepartProf =
        new LookupCombo(context_.DataMod.TablaDepart, {"DEP", 40, {{"DEP", 40}}, {}},
                        context_.WidgetTexts, context_.Exec, panel);
    wwDBLookupDepartProf->setObjectName("wwDBLookupDepartProf");
    wwDBLookupDepartProf->setMinimumWidth(kDepartmentBoxCharacters *
                                          wwDBLookupDepartProf->fontMetrics().averageCharWidth());
    form->addWidget(Label("LDepart", "Departamento:", panel), row, 0);
    form->addWidget(wwDBLookupDepartProf, row++, 1);
  } else {
    EdEdificio = LimitedEdit("EdEdificio", {.Capacity = 2, .Field = "EDIFICIO"}, panel);
    form->addWidget(Label("LEdificio", "Edificio:", panel), row, 0);
    form->addWidget(EdEdificio, row++, 1);
    EdMaxAlumAula = SpinBox("EdMaxAlumAula", 0, 500, 40, panel);
    form->addWidget(Label("LMaxAlum", "Máximo de alumnos por aula: ", panel), row, 0);
    form->addWidget(EdMaxAlumAula, row++, 1);
  }
  EdAbrevEmpieza = LimitedEdit("EdAbrevEmpieza", {.Capacity = 2, .Field = "ABREV"}, panel);
  EdAbrevEmpieza->setText(QString::fromUtf8(kind_.AbbrevStart));
  form->addWidget(Label("LAbrevEmpieza", "Abreviatura empieza por:", panel), row, 0);
  form->addWidget(EdAbrevEmpieza, row++, 1);
  EdNombreEmpieza = LimitedEdit("EdNombreEmpieza", {.Capacity = 15, .Field = "NOMBRE"}, panel);
  EdNombreEmpieza->setText(
      QString::fromStdString(context_.Texts.LoadMessage(kind_.NameKey, kind_.NameBuiltin)));
  form->addWidget(Label("LNombreEmpieza", "Nombre empieza por:", panel), row, 0);
  form->addWidget(EdNombreEmpieza, row++, 1);
  BAnadirBloque = new QPushButton(QString::fromUtf8("Añadir este bloque"), panel);
  BAnadirBloque->setObjectName("BAnadirBloque");
  connect(BAnadirBloque, &QPushButton::clicked, this, [this] { BAnadirBloqueClick(); });
  form->addWidget(BAnadirBloque, row++, 0, 1, 2);
  form->setRowStretch(row, 1);
  return panel;
}

AddResourcesForm::~AddResourcesForm() = default;

// The teachers' hour limits come from the model's parameters, not from the panel. Only the fields
// of the current kind are set; the rest keep BlockValues' defaults.
BlockValues AddResourcesForm::Block() const {
  BlockValues values;
  values.Count = EdNumProf->value();
  values.AbbrevStart = Cp1252Text(EdAbrevEmpieza->text());
  values.NameStart = Cp1252Text(EdNombreEmpieza->text());
  if (IsTeachers(kind_)) {
    values.Department = Cp1252Text(wwDBLookupDepartProf->Text());
    values.MaxHours = context_.Model.Parameters.TeacherMaxHours;
    values.MinHours = context_.Model.Parameters.TeacherMinHours;
  } else {
    values.Building = Cp1252Text(EdEdificio->text());
    values.MaxPupils = EdMaxAlumAula->value();
  }
  return values;
}

void AddResourcesForm::BAnadirBloqueClick() {
  // A row refused by its hook was told by the hook.
  if (AddBlock(context_.DataMod, kind_, Block()) != BlockAdded::NoFreeAbbreviations) return;
  context_.UserHost.ShowMessage(
      MessageCaption::Attention,
      context_.Texts.LoadMessage("SBloqueNoCabe",
                                 "No quedan abreviaturas libres para este bloque."),
      MessageIcon::Exclamation, MessageButtons::Ok);
}

void AddResourcesForm::BOKClick() {
  // A scratch row its hook refused keeps the dialog open on it.
  const std::optional<int> leftOut = MergeScratchTable(context_.Model, context_.DataMod, kind_);
  // When nothing comes back, the dialog stays open. Otherwise, a count of 3 shows "3 filas no
  // caben y no se han guardado." before closing, and 0 closes with no message.
  if (!leftOut) return;
  if (*leftOut > 0)
    context_.UserHost.ShowMessage(
        MessageCaption::Attention,
        context_.Texts.FormatMessage("SFilasNoAnadidas", "%d filas no caben y no se han guardado.",
                                     *leftOut),
        MessageIcon::Exclamation, MessageButtons::Ok);
  accept();
}

TFormAnadirProfes::TFormAnadirProfes(const AddResourcesContext& context, QWidget* parent)
    : AddResourcesForm(context, TeacherDialogKind(), parent) {
  // This is connected here rather than in the base class because the department box exists only
  // for teachers; the base constructor has already built it by this point.
  connect(wwDBLookupDepartProf, &LookupCombo::Changed, this,
          [this] { wwDBLookupDepartProfChange(); });
  // The hook sits on the shared TablaProfTemp and captures this; the destructor clears it so the
  // table does not call into a destroyed form.
  context.DataMod.TablaProfTemp.Events().BeforePost = [this](dbf::Table&) {
    return DataSourceProfTempUpdateData();
  };
}

TFormAnadirProfes::~TFormAnadirProfes() {
  context_.DataMod.TablaProfTemp.Events().BeforePost = nullptr;
}

void TFormAnadirProfes::wwDBLookupDepartProfChange() {
  const QString department = wwDBLookupDepartProf->Text();
  // For example, the department "Geografía e Historia" gives the abbreviation start "Ge" and the
  // name start built from the SProfe text, such as "Profesor Geografía e Historia".
  EdAbrevEmpieza->setText(department.left(2));
  EdNombreEmpieza->setText(
      QString::fromStdString(context_.Texts.LoadMessage("SProfe", "Profesor")) + " " + department);
}

bool TFormAnadirProfes::DataSourceProfTempUpdateData() {
  // The department added is taken from the block box at the moment of the post, not from the
  // posted row; returning true lets every post go ahead.
  AddDepartment(context_.DataMod.TablaDepart, Cp1252Text(wwDBLookupDepartProf->Text()));
  return true;
}

TFormAnadirAulas::TFormAnadirAulas(const AddResourcesContext& context, QWidget* parent)
    : AddResourcesForm(context, RoomDialogKind(), parent) {
  TranslateColumns();
}

void TFormAnadirAulas::TranslateColumns() {
  SetColumnTitles(context_.DataMod.TablaAulaTemp, context_.Texts,
                  {{"ABREV", "SAbrev", "Abrev"},
                   {"NOMBRE", "SNombre", "Nombre"},
                   {"MAXALUM", "SNalum", "Nº~Alum"},
                   {"EDIFICIO", "SEdif", "Edif"}});
  // The grid rereads its columns so that the titles just set on the table show.
  grid_->ReadColumns();
}

}  // namespace zuriplan
