/*
 * Runs the session editor dialog. Its two tabs are built once, and the session is loaded each time
 * the dialog is shown. The session tab shows the held edit buffer's texts, the table of editor
 * rows and the distribution grid. Each move button first applies the reassignment boxes, then
 * changes SessionIndex through the editor commands and redisplays. Picking a row in the editor
 * table re-derives the session through the data change handler, which is muted while
 * LoadingEditorRows is set. The text tab stores a cell's free texts at CellDay and CellSlot.
 */
#include "solution/session_editor_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "database/data_module.h"
#include "model/cell_texts.h"
#include "model/ring_walk.h"
#include "platform/dbf/dbf_error.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "platform/ui/button_row.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/form_buttons.h"
#include "platform/ui/lookup_combo.h"
#include "platform/ui/named_component.h"
#include "platform/ui/windows_colour.h"
#include "solution/cell_text_store.h"
#include "solution/distribution_grid.h"
#include "solution/hold_session.h"
#include "solution/reassignment.h"
#include "solution/session_editor_commands.h"
#include "solution/session_load.h"
#include "solution/session_split.h"
#include "solution/session_text_widgets.h"

namespace zuriplan {

TFormEditarSesion1::TFormEditarSesion1(SessionEditorContext context, QWidget* parent)
    : QDialog(parent), context_(std::move(context)) {
  setObjectName("FormEditarSesion1");
  setWindowTitle("Editar");
  PageControl = NamedComponent<QTabWidget>(this, "PageControl");
  BuildSessionTab();
  BuildTextTab();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl);
  // Only notifications without a field, that is, not those about a single field, reload the
  // session from the current row.
  rowHandler_ = context_.DataMod.TablaAsigEditSes.AddDataChangeHandler(
      [this](dbf::Table&, const dbf::FieldDef* field) {
        if (field == nullptr) DataSourceAsigEditSesDataChange();
      });
}

// The handler is removed before the table closes, so no later change of the table calls into this
// destroyed form.
TFormEditarSesion1::~TFormEditarSesion1() {
  dbf::Table& rows = context_.DataMod.TablaAsigEditSes;
  rows.RemoveDataChangeHandler(rowHandler_);
  rows.Close();
}

void TFormEditarSesion1::BuildSessionTab() {
  TDataMod& dataMod = context_.DataMod;
  const SessionLabels labels = AddSessionTab();
  labSesion = NamedComponent<QLabel>(TabSesion, "labSesion");
  labTipo = NamedComponent<QLabel>(TabSesion, "labTipo");
  const ReassignmentLookups lookups = MakeReassignmentLookups(
      TabSesion, "Profesor:", dataMod, context_.WidgetTexts, context_.ExecDialog);
  TakeReassignmentLookups(lookups);
  DBGridAsig = new DataGrid(dataMod.TablaAsigEditSes, context_.Editing.UserHost,
                            context_.WidgetTexts, TabSesion);
  DBGridAsig->setObjectName("DBGridAsig");
  DBGridAsig->SetOptions(ListGridOptions());
  // Colours come from the model, by the row's position and field name. The two flag arguments are
  // ignored.
  DBGridAsig->CellColoursOf = [this](int position, const std::string& field, bool, bool) {
    return AssignmentCellColours(context_.Editing.Model, context_.DataMod.TablaAsigEditSes,
                                 position, field);
  };
  DGConex = NamedComponent<DistributionGrid>(TabSesion, "DGConex");
  // These are the starting cell sizes. ShowDistribution later sets 3 or 9 according to whether a
  // connection is shown.
  DGConex->SetCellSize(9, 9);
  const auto button = [this](const char* name, const char* caption,
                             void (TFormEditarSesion1::*click)()) {
    return HandlerButton(this, TabSesion, name, caption, click);
  };
  BOtraSesion = button("BOtraSesion", "&Otra\nSesión", &TFormEditarSesion1::BOtraSesionClick);
  BLimpiar = button("BLimpiar", "&Limpiar\nSesión", &TFormEditarSesion1::BLimpiarClick);
  // The "Buscar" button runs BOtraAsigClick, the search by find-dialog criteria.
  BBuscaSesion = button("BBuscaSesion", "&Buscar\nSesión", &TFormEditarSesion1::BOtraAsigClick);
  BDisgregar = button("BDisgregar", "&Disgregar\nSesiónes", &TFormEditarSesion1::BDisgregarClick);
  BCerrar = button("BCerrar", "&Cerrar", &TFormEditarSesion1::BCerrarClick);

  auto* top = new QHBoxLayout;
  top->addLayout(labels.Layout, 1);
  QGridLayout* reassign = lookups.Layout;
  // The session and type labels go into rows 4 and 5 of the look-ups' grid layout.
  reassign->addWidget(NamedComponent<QLabel>(TabSesion, "Label11", QString::fromUtf8("Sesión:")), 4,
                      0);
  reassign->addWidget(labSesion, 4, 1);
  reassign->addWidget(NamedComponent<QLabel>(TabSesion, "Label12", "Tipo:"), 5, 0);
  reassign->addWidget(labTipo, 5, 1);
  top->addLayout(reassign);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {BOtraSesion, BLimpiar, BBuscaSesion, BDisgregar}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(BCerrar);
  auto* left = new QVBoxLayout;
  left->addLayout(top);
  left->addWidget(DBGridAsig, 1);
  left->addWidget(NamedComponent<QLabel>(TabSesion, "Label13",
                                         QString::fromUtf8("Distribución de las sesiones")));
  left->addWidget(DGConex);
  auto* layout = new QHBoxLayout(TabSesion);
  layout->addLayout(left, 1);
  layout->addLayout(buttons);
}

void TFormEditarSesion1::BuildTextTab() {
  const CellTextBoxes boxes = AddTextTab("wwDBLookupComboDlgTexto", context_.DataMod,
                                         context_.WidgetTexts, context_.ExecDialog);
  wwDBLookupComboDlgTexto = boxes.Texts;
  for (LookupCombo* box : wwDBLookupComboDlgTexto)
    connect(box, &LookupCombo::Exited, this, [this, box] { wwDBLookupComboDlgTextoExit(*box); });
  BOKTextos = NamedComponent<QPushButton>(TabTextoLibre, "BOKTextos", "&OK");
  BCancelarTextos = NamedComponent<QPushButton>(TabTextoLibre, "BCancelarTextos", "&Cancelar");
  connect(BOKTextos, &QPushButton::clicked, this, &TFormEditarSesion1::BOKTextosClick);
  // Cancelling the text tab closes the dialog without storing anything.
  connect(BCancelarTextos, &QPushButton::clicked, this, &QDialog::reject);
  QHBoxLayout* buttons = RightAlignedButtons({BOKTextos, BCancelarTextos});
  auto* layout = new QVBoxLayout(TabTextoLibre);
  layout->addLayout(boxes.Layout);
  layout->addStretch(1);
  layout->addLayout(buttons);
}

void TFormEditarSesion1::SetCell(ResourceKind table, int entity, int day, int slot) {
  ViewEntities = table;
  ViewEntityIndex = entity;
  CellDay = day;
  CellSlot = slot;
}

void TFormEditarSesion1::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // FormActivate runs on every show, so each opening reloads the held session or cell text.
  FormActivate();
}

void TFormEditarSesion1::FormActivate() {
  LoadSession();
  TranslateCaptions();
}

void TFormEditarSesion1::LoadSession() {
  TDataMod& dataMod = context_.DataMod;
  TimetableModel& model = context_.Editing.Model;
  // While this is set, row changes made by filling the table do not re-pick the session.
  LoadingEditorRows = true;
  OpenSessionLists(dataMod);
  dbf::Table& rows = dataMod.TablaAsigEditSes;
  if (!rows.Active()) rows.Open();
  SetEditorColumnTitles(context_.Editing.Texts, rows, model.Parameters.FlexibleConnections != 0);
  SessionIndex = model.Held.HeldSession;
  const bool session = IsReal(SessionIndex, SessionsInUse(model));
  // A held cell text opens on the text tab. Otherwise the session tab opens, with an emptied
  // buffer when no session is held.
  if (model.Held.HeldCellText >= 0) {
    PageControl->setCurrentWidget(TabTextoLibre);
    ShowCellTextTab();
  } else {
    if (!session) EmptyEditBuffer(model.Held);
    PageControl->setCurrentWidget(TabSesion);
    ShowSessionTab();
  }
  // Without a real session, the table is filled for session -1. The text tab is shown whichever
  // branch ran above, and the first text box takes the focus.
  if (!session) {
    LoadSessionRows(model, rows, -1);
    PageControl->setCurrentWidget(TabTextoLibre);
    ShowCellTextTab();
    wwDBLookupComboDlgTexto[0]->setFocus();
    return;
  }
  DBGridAsig->show();
  DGConex->show();
  const std::optional<int32_t> shown = LoadSessionRows(model, rows, SessionIndex);
  // When LoadSessionRows gives no shown connection, the distribution is not drawn.
  if (!shown) return;
  ShownConnection = *shown;
  ShowDistribution();
  LoadingEditorRows = false;
}

void TFormEditarSesion1::ShowDistribution() {
  // A ShownConnection below 1 draws the line's own units at size 9. A connection grid is drawn at
  // size 3.
  const bool connected = ShownConnection != kNone && ShownConnection >= 1;
  DGConex->SetDistribution(BuildDistribution(context_.Editing.Model, SessionIndex, ShownConnection),
                           connected ? 3 : 9);
}

void TFormEditarSesion1::ShowSessionTab() {
  EditingContext& editing = context_.Editing;
  TimetableModel& model = editing.Model;
  // Holding again refreshes the buffer from the held session or cell text before the labels read
  // it.
  if (model.Held.HeldSession >= 0)
    HoldSession(editing, model.Held.HeldSession);
  else if (model.Held.HeldCellText >= 0)
    HoldCellText(editing, model.Held.HeldCellText);
  const EditBuffer& buffer = model.Held.Buffer;
  const auto show = [](QLabel* label, std::string_view bytes) {
    // The buffer fields hold Windows-1252 bytes, so they are converted before display.
    label->setText(QString::fromStdString(Cp1252ToUtf8(bytes)));
  };
  show(labNomAsg, FieldText(buffer.Subject));
  show(labProf, FieldText(buffer.Teacher));
  show(labGrup, FieldText(buffer.Group));
  show(labAula, FieldText(buffer.Room));
  show(labSesion, FieldText(buffer.Duration));
  show(labTipo, FieldText(buffer.Type));
  show(labdh, FieldText(buffer.DayHour));
  show(labProfVar, FieldText(buffer.TeacherListMark));
  show(labAulaVar, FieldText(buffer.RoomPattern));
  const bool real = IsReal(SessionIndex, SessionsInUse(model)) &&
                    model.Sessions[SessionIndex].Assignment != kNone;
  ShowOverrides(model, real ? &model.Sessions[SessionIndex] : nullptr, ReassignmentBoxes());
  // The reassignment boxes are enabled only for a real, unplaced session (negative StartCell).
  const bool unplaced = real && model.Sessions[SessionIndex].StartCell < 0;
  for (LookupCombo* box : ReassignmentBoxes()) box->setEnabled(unplaced);
  if (real) {
    labses->setText(
        QString::fromStdString(SessionDurationCaption(editing.Texts, model.Sessions[SessionIndex]) +
                               " " + Cp1252ToUtf8(FieldText(buffer.Duration))));
  } else {
    labses->clear();
    labdh->clear();
  }
  // The session is read only when real is true, so a free SessionIndex is never indexed here.
  BDisgregar->setEnabled(real && CanSplit(model.Sessions[SessionIndex]));
}

void TFormEditarSesion1::ShowCellTextTab() {
  EditingContext& editing = context_.Editing;
  TimetableModel& model = editing.Model;
  // With no valid held cell text, a new record is allocated. If none is free, the limit message is
  // shown and the tab is left as it was.
  if (!IsReal(model.Held.HeldCellText, kCellTextCapacity)) {
    const int record = AllocCellText(model);
    if (record < 0) {
      ShowCellTextLimit(editing);
      return;
    }
    model.Held.HeldCellText = record;
  }
  HoldCellText(editing, model.Held.HeldCellText);
  const CellText& text = model.CellTexts[model.Held.HeldCellText];
  ShowCellText(model, text, wwDBLookupComboDlgTexto, OwnerBoxes());
  ShowViewEntity(model, ViewEntities, ViewEntityIndex, OwnerBoxes());
}

void TFormEditarSesion1::ApplyReassignment() {
  const std::string teacher = BoxBytes(wwDBLookupComboDlgProfesLib),
                    group = BoxBytes(wwDBLookupComboDlgGruposLib),
                    room = BoxBytes(wwDBLookupComboDlgAulasLib);
  // The boxes give the new teacher, group and room, and the labels give the ones shown now. Both
  // go to the reassignment together with the type label.
  const std::string shownTeacher = LabelBytes(labProf), shownGroup = LabelBytes(labGrup),
                    shownRoom = LabelBytes(labAula), type = LabelBytes(labTipo);
  zuriplan::ApplyReassignment(context_.Editing, SessionIndex,
                              {teacher, group, room, shownTeacher, shownGroup, shownRoom}, true,
                              type);
}

void TFormEditarSesion1::BCerrarClick() {
  // The reassignment is applied before SessionIndex changes, so the edits go to the session still
  // being edited.
  ApplyReassignment();
  // FoundIndex records the session closed on. reject() then ends the modal run.
  SessionIndex = FoundIndex = CloseEditedSession(context_.Editing, SessionIndex);
  reject();
}

void TFormEditarSesion1::BOtraSesionClick() {
  ApplyReassignment();
  const std::optional<int> next = OtherSession(context_.Editing, SessionIndex);
  // An empty buffer leaves the editor on the same session.
  if (!next) return;
  SessionIndex = FoundIndex = *next;
  context_.Editing.Model.Held.HeldSession = SessionIndex;
  ShowSessionTab();
}

void TFormEditarSesion1::BOtraAsigClick() {
  const std::optional<SearchCriteria> criteria = context_.Find.Ask(this);
  if (!criteria) return;
  // The order is: names into the buffer, then the reassignment, then the search, which sets the
  // type last.
  PutSearchNames(context_.Editing.Model.Held.Buffer, *criteria);
  ApplyReassignment();
  const std::optional<int> found = FindByCriteria(context_.Editing, SessionIndex, *criteria);
  if (!found) return;
  SessionIndex = *found;
  context_.Editing.Model.Held.HeldSession = SessionIndex;
  // A full reload follows, because the found session may belong to another line or connection.
  LoadSession();
  TranslateCaptions();
}

void TFormEditarSesion1::BLimpiarClick() {
  ClearReassignment(context_.Editing.Model.Held);
  // With -1 the session tab shows blank labels. The table and distribution stay hidden until the
  // next load shows them.
  SessionIndex = -1;
  ShowSessionTab();
  DBGridAsig->hide();
  DGConex->hide();
}

void TFormEditarSesion1::BDisgregarClick() {
  // With no session edited, there is nothing to split.
  if (SessionIndex < 0) return;
  SplitSession(context_.Editing.Model, SessionIndex);
  // The distribution is redrawn first, because splitting changes the line's sessions.
  ShowDistribution();
  ShowSessionTab();
}

void TFormEditarSesion1::BOKTextosClick() {
  TimetableModel& model = context_.Editing.Model;
  const CellTextEntry entry = EntryOf(wwDBLookupComboDlgTexto, OwnerBoxes());
  // The tab is redisplayed only when storing gives a record of 0 or more. The dialog is accepted
  // either way.
  if (StoreCellTexts(context_.Editing, model.Held.HeldCellText, CellDay, CellSlot, entry) >= 0)
    ShowCellTextTab();
  accept();
}

void TFormEditarSesion1::wwDBLookupComboDlgTextoExit(LookupCombo& box) {
  AddCellTextPhrase(context_.DataMod.TablaTextosCelda, BoxBytes(&box));
  TranslateCaptions();
}

void TFormEditarSesion1::DataSourceAsigEditSesDataChange() {
  dbf::Table& rows = context_.DataMod.TablaAsigEditSes;
  // Changes are ignored while loading, and while the table is closed or empty.
  if (LoadingEditorRows || !rows.Active() || rows.IsEmpty()) return;
  // A row that matches no session leaves SessionIndex at -1 but keeps the previous HeldSession.
  SessionIndex = -1;
  const int found = FindRowSession(context_.Editing, rows);
  if (found >= 0) {
    SessionIndex = found;
    context_.Editing.Model.Held.HeldSession = found;
  }
  ShowSessionTab();
}

void TFormEditarSesion1::TranslateCaptions() {
  const Messages& texts = context_.Editing.Texts;
  TranslateLookupCaptions(texts, ReassignmentBoxes(), OwnerBoxes(), wwDBLookupComboDlgTexto);
  SetEditorColumnTitles(texts, context_.DataMod.TablaAsigEditSes,
                        context_.Editing.Model.Parameters.FlexibleConnections != 0);
  DBGridAsig->ReadColumns();
}

void SessionEditorWindows::OpenSessionEditor(EditingContext& context, ResourceKind table,
                                             int entity, int day, int slot) {
  // A fresh form is made for each opening. It is destroyed when this function returns, and its
  // destructor closes the editor rows table.
  TFormEditarSesion1 form(
      {context, dataMod_, dialogTexts_, exec_,
       FindSessionDialogs{dataMod_, context.Texts, dialogTexts_, exec_, translate_}},
      owner_);
  // Translation happens before SetCell and before the modal run.
  translate_(form);
  form.SetCell(table, entity, day, slot);
  exec_(form);
}

}  // namespace zuriplan
