/*
 * Builds and drives the session information panel: one tab describes the session picked in the
 * current solution frame and draws its connection distribution in DGConex, and the other edits the
 * free text lines and owners of a cell. The private ShowSelection is the central refresh. It
 * chooses the tab from model.Info and model.Held, refills the labels and boxes, and redraws the
 * grid. Most button handlers change the Info or Held indices and then call ShowSelection or one
 * tab's Show method. The frame is fetched again through context_.CurrentFrame on every command.
 * Typed lines reach a record only while WritableShownText confirms that it is still the slot
 * recorded in shownTextSlot_ and shownText_.
 */
#include "solution/session_info_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "database/data_module.h"
#include "model/cell_texts.h"
#include "model/ring_walk.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "platform/ui/form_buttons.h"
#include "platform/ui/lookup_combo.h"
#include "platform/ui/named_component.h"
#include "solution/distribution_grid.h"
#include "solution/hold_session.h"
#include "solution/info_panel_commands.h"
#include "solution/session_split.h"
#include "solution/session_text_widgets.h"
#include "solution/solution_frame.h"

namespace zuriplan {
namespace {

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// Gives an empty string when the index is not a real row of that kind's table, so a label is
// cleared rather than read out of range.
std::string Abbrev(const TimetableModel& model, ResourceKind kind, int32_t index) {
  const ResourceTable& table = model.Resources(kind);
  return IsReal(index, table.Count) ? Cp1252ToUtf8(FieldText(table[index].Abbrev)) : std::string();
}

// Only numbers from 1 to kConnectionCapacity - 1 are written out; 0 and any other value give an
// empty label.
std::string ConnectionText(int32_t number) {
  return number >= 1 && number < kConnectionCapacity ? std::to_string(number) : std::string();
}

// Two texts are the same slot when they share the cell position and all three owners; their lines
// are not compared, so editing a line keeps the slot the same.
bool SameSlot(const CellText& a, const CellText& b) {
  return a.CellPosition == b.CellPosition && a.OwnerTeacher == b.OwnerTeacher &&
         a.OwnerGroup == b.OwnerGroup && a.OwnerRoom == b.OwnerRoom;
}

}  // namespace

TFormInfoSesion::TFormInfoSesion(InfoPanelContext context, QWidget* parent)
    : QWidget(parent), context_(std::move(context)) {
  setObjectName("FormInfoSesion");
  setWindowTitle(QString::fromUtf8("Información de la sesión"));
  PageControl = NamedComponent<QTabWidget>(this, "PageControl");
  BuildSessionTab();
  BuildTextTab();
  // Switching to the text tab by hand refills it; ShowSelection blocks this signal while it
  // switches tabs itself, so that tab is not filled twice.
  connect(PageControl, &QTabWidget::currentChanged, this, [this] {
    if (PageControl->currentWidget() == TabTextoLibre) ShowCellTextTab();
  });
  labHoras = NamedComponent<QLabel>(this, "labHoras");
  labHoras->setWordWrap(true);
  LTitSesEditada =
      NamedComponent<QLabel>(this, "LTitSesEditada", QString::fromUtf8("Sesión almacenada"));
  LSesEditada = NamedComponent<QLabel>(this, "LSesEditada");
  LSesEditada->setWordWrap(true);
  BEditar = NamedComponent<QPushButton>(this, "BEditar", "&Editar");
  BEditar->setToolTip(QString::fromUtf8("Copiar a sesión editada"));
  connect(BEditar, &QPushButton::clicked, this, &TFormInfoSesion::BEditarClick);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl, 1);
  layout->addWidget(labHoras);
  auto* held = new QHBoxLayout;
  auto* heldTexts = new QVBoxLayout;
  heldTexts->addWidget(LTitSesEditada);
  heldTexts->addWidget(LSesEditada);
  held->addLayout(heldTexts, 1);
  held->addWidget(BEditar, 0, Qt::AlignTop);
  layout->addLayout(held);
  // With a pending-work list, the lines typed but not yet left join it as a typed-value stage, so
  // saving or leaving writes them through WriteTypedLines.
  if (context_.Pending != nullptr)
    typedLines_.emplace(*context_.Pending, PendingWorkStage::TypedValue,
                        [this] { return WriteTypedLines(); });
}

namespace {

// The panel's buttons say what they do in their hint.
QPushButton* HintedButton(TFormInfoSesion* form, QWidget* parent, const char* name,
                          const char* caption, const char* hint, void (TFormInfoSesion::*click)()) {
  QPushButton* button = HandlerButton(form, parent, name, caption, click);
  button->setToolTip(QString::fromUtf8(hint));
  return button;
}

}  // namespace

void TFormInfoSesion::BuildSessionTab() {
  const SessionLabels labels = AddSessionTab();
  labConex = NamedComponent<QLabel>(TabSesion, "labConex");
  labConexFlex = NamedComponent<QLabel>(TabSesion, "labConexFlex");
  // The two connection labels are added as rows 6 and 7 of the grid that holds the session labels.
  labels.Layout->addWidget(NamedComponent<QLabel>(TabSesion, "Label5", "Conex:"), 6, 0);
  labels.Layout->addWidget(labConex, 6, 1);
  labels.Layout->addWidget(NamedComponent<QLabel>(TabSesion, "Label6", "Conex. flex:"), 7, 0);
  labels.Layout->addWidget(labConexFlex, 7, 1);
  const ReassignmentLookups lookups = MakeReassignmentLookups(
      TabSesion, "Prof:", context_.DataMod, context_.WidgetTexts, context_.ExecDialog);
  TakeReassignmentLookups(lookups);
  DGConex = NamedComponent<DistributionGrid>(TabSesion, "DGConex");
  DGConex->SetCellSize(14, 14);
  DGConex->SetShowSubjects(true);
  QFont small("Sans Serif");
  small.setPointSize(6);
  DGConex->setFont(small);
  // Picking a grid cell moves the pick to that cell's session; a double click copies it, as
  // BCopiar does.
  DGConex->OnSelectCell = [this](int row, int column) { DGConexSelectCell(row, column); };
  DGConex->OnDoubleClick = [this] { DGConexDblClick(); };
  const auto button = [this](const char* name, const char* caption, const char* hint,
                             void (TFormInfoSesion::*click)()) {
    return HintedButton(this, TabSesion, name, caption, hint, click);
  };
  BLimpiar = button("BLimpiar", "&Limpiar", "Limpiar  sesiones actual y editada",
                    &TFormInfoSesion::BLimpiarClick);
  BBuscaSesion =
      button("BBuscaSesion", "&Buscar", "Buscar sesión", &TFormInfoSesion::BBuscaSesionClick);
  BDisgregar = button("BDisgregar", "&Disgregar", "Disgregar sesión  múltiple",
                      &TFormInfoSesion::BDisgregarClick);
  BCopiar = button("BCopiar", "&Copiar", "Copiar sesión", &TFormInfoSesion::BCopiarClick);
  BQuitar =
      button("BQuitar", "&Quitar", "Quitar/Cortar sesión actual", &TFormInfoSesion::BQuitarClick);
  BPoner = button("BPoner", "&Poner", "Poner/Pegar sesión actual", &TFormInfoSesion::BPonerClick);

  auto* buttons = new QGridLayout;
  QPushButton* order[] = {BCopiar, BQuitar, BPoner, BLimpiar, BBuscaSesion, BDisgregar};
  // Places the buttons in two rows of three; for example, i = 4 (BBuscaSesion) goes to row 1,
  // column 1.
  for (int i = 0; i < 6; ++i) buttons->addWidget(order[i], i / 3, i % 3);
  auto* layout = new QVBoxLayout(TabSesion);
  layout->addLayout(labels.Layout);
  layout->addLayout(lookups.Layout);
  layout->addWidget(NamedComponent<QLabel>(TabSesion, "Label11",
                                           QString::fromUtf8("Distribución de las sesiones")));
  layout->addWidget(DGConex);
  layout->addStretch(1);
  layout->addLayout(buttons);
}

void TFormInfoSesion::BuildTextTab() {
  const CellTextBoxes boxes = AddTextTab("DBLookupComboDlgTexto", context_.DataMod,
                                         context_.WidgetTexts, context_.ExecDialog);
  DBLookupComboDlgTexto = boxes.Texts;
  for (int line = 0; line < kCellTextLines; ++line) {
    // The line number is captured by value, so each box writes only its own line when it is left.
    connect(boxes.Texts[line], &LookupCombo::Exited, this,
            [this, line] { DBLookupComboDlgTextoExit(line); });
    connect(boxes.Texts[line], &LookupCombo::DroppedDown, this,
            [this] { DBLookupComboDlgTextoDropDown(); });
  }
  const auto button = [this](const char* name, const char* caption, const char* hint,
                             void (TFormInfoSesion::*click)()) {
    return HintedButton(this, TabTextoLibre, name, caption, hint, click);
  };
  BCopiarTexto =
      button("BCopiarTexto", "&Copiar", "Copiar sesión", &TFormInfoSesion::BCopiarTextoClick);
  BQuitarTexto =
      button("BQuitarTexto", "&Quitar", "Quitar texto actual", &TFormInfoSesion::BQuitarTextoClick);
  BPonerTexto =
      button("BPonerTexto", "&Poner", "Poner/Pegar texto", &TFormInfoSesion::BPonerTextoClick);
  BLimpiarTexto = button("BLimpiarTexto", "&Limpiar", "Limpiar textos actual y editado",
                         &TFormInfoSesion::BLimpiarTextoClick);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {BCopiarTexto, BQuitarTexto, BPonerTexto, BLimpiarTexto})
    buttons->addWidget(b);
  auto* layout = new QVBoxLayout(TabTextoLibre);
  layout->addLayout(boxes.Layout);
  layout->addStretch(1);
  layout->addLayout(buttons);
}

void TFormInfoSesion::ShowPanel() {
  // Reparents into the dock only on the first call; later calls find the parent already set and do
  // not add the panel to the dock's layout a second time.
  if (context_.Dock != nullptr && parentWidget() != context_.Dock) {
    setParent(context_.Dock);
    if (context_.Dock->layout() != nullptr) context_.Dock->layout()->addWidget(this);
  }
  if (context_.Translate) context_.Translate(*this);
  // Runs after the generic Translate, so the lookup captions set here are the ones that remain.
  TranslateCaptions();
  show();
}

void TFormInfoSesion::HidePanel() { hide(); }

void TFormInfoSesion::SetHoursText(const std::string& text) { labHoras->setText(Utf8(text)); }
void TFormInfoSesion::SetEditedSessionText(const std::string& text) {
  LSesEditada->setText(Utf8(text));
}

void TFormInfoSesion::ShowSelection(ResourceKind viewEntities) {
  ViewEntities = viewEntities;
  // Without a frame or a current cell, the previous entity, day and slot are kept;
  // BPonerTextoClick places text at CellDay and CellSlot.
  if (TMarcoSoluc* frame = context_.CurrentFrame ? context_.CurrentFrame() : nullptr)
    if (const std::optional<TimetableCell> cell = frame->CurrentCell()) {
      ViewEntityIndex = cell->Entity;
      CellDay = cell->Day;
      CellSlot = cell->Slot;
    }
  ShowSelection();
}

void TFormInfoSesion::ShowSelection() {
  TimetableModel& model = context_.Model;
  OpenSessionLists(context_.DataMod);
  const InfoSelection& info = model.Info;
  // The session to show is the picked one. Failing that, it is the held one, but only while no
  // cell text is picked; otherwise it is none. For example, Info.Session -1, HeldSession 4 and
  // Info.CellText -1 give 4; with Info.CellText 2 they give -1.
  SessionIndex = info.Session >= 0                                  ? info.Session
                 : model.Held.HeldSession >= 0 && info.CellText < 0 ? model.Held.HeldSession
                                                                    : -1;
  {
    // Blocks currentChanged, so setting the tab here does not also run ShowCellTextTab through the
    // connected lambda.
    const QSignalBlocker quiet(PageControl);
    // The session tab is used when a session is shown, or when no text is picked or held; only a
    // picked or held text opens the text tab.
    if (SessionIndex >= 0 || (info.CellText < 0 && model.Held.HeldCellText < 0)) {
      EmptyEditBuffer(model.Held);
      PageControl->setCurrentWidget(TabSesion);
      ShowSessionTab();
    } else {
      PageControl->setCurrentWidget(TabTextoLibre);
      ShowCellTextTab();
    }
  }
  // The grid follows only the picked session in Info, not SessionIndex, so a session that is only
  // held hides the grid.
  const int s = info.Session;
  if (!IsReal(s, SessionsInUse(model)) || model.Sessions[s].Assignment == kNone) {
    DGConex->hide();
    return;
  }
  const Session& session = model.Sessions[s];
  // Syncs both connection grids for this session's numbers before ShownConnectionOf chooses which
  // connection the distribution follows.
  SyncConnectionGrid(model, session.FlexConnectionNumber, true);
  SyncConnectionGrid(model, session.ConnectionNumber, false);
  ShownConnection = ShownConnectionOf(model, s);
  SessionDistribution distribution = BuildDistribution(model, s, ShownConnection);
  const bool connected = distribution.Connection != kNone;
  // Hidden when the distribution has no columns to draw.
  DGConex->setVisible(distribution.Columns > 0);
  DGConex->SetDistribution(std::move(distribution), connected ? 3 : 14);
}

void TFormInfoSesion::ShowSessionTab() {
  TimetableModel& model = context_.Model;
  TMarcoSoluc* frame = context_.CurrentFrame ? context_.CurrentFrame() : nullptr;
  if (frame != nullptr) {
    EditingContext editing = frame->Editing();
    // Refreshes the frame's held-session display before the tab is refilled.
    HoldSession(editing, model.Held.HeldSession);
  }
  // Clears every label and box and disables every button first, so a missing session leaves the
  // tab blank and only the rules below turn buttons back on.
  for (QLabel* label : {labNomAsg, labProf, labGrup, labAula, labConex, labConexFlex, labProfVar,
                        labAulaVar, labses, labdh})
    label->clear();
  for (LookupCombo* box : ReassignmentBoxes()) box->SetText({});
  for (QPushButton* b : {BLimpiar, BDisgregar, BCopiar, BQuitar, BPoner, BEditar})
    b->setEnabled(false);
  const int s = model.Info.Session;
  const bool shown = IsReal(s, SessionsInUse(model)) && model.Sessions[s].Assignment != kNone;
  if (shown) {
    const Session& session = model.Sessions[s];
    labNomAsg->setText(
        IsReal(session.Subject, static_cast<int64_t>(model.SubjectNames.size()))
            ? Utf8(Cp1252ToUtf8(FieldText(model.SubjectNames[session.Subject].Abbrev)))
            : QString());
    // For an open teacher (kOpen), the label shows the teacher chosen for this placement, and
    // labProfVar marks it with a star.
    const int32_t teacher = session.Teacher == kOpen ? session.ChosenTeacher : session.Teacher;
    labProf->setText(Utf8(Abbrev(model, ResourceKind::Teacher, teacher)));
    labGrup->setText(Utf8(Abbrev(model, ResourceKind::Group, session.Group)));
    const int32_t room = session.Room == kOpen ? session.ChosenRoom : session.Room;
    labAula->setText(Utf8(Abbrev(model, ResourceKind::Room, room)));
    labConex->setText(Utf8(ConnectionText(session.ConnectionNumber)));
    labConexFlex->setText(Utf8(ConnectionText(session.FlexConnectionNumber)));
    ShowOverrides(model, &session, ReassignmentBoxes());
    const Messages& texts = context_.Find.Texts;
    labdh->setText(Utf8(DayHourText(model, texts, session.StartCell)));
    labses->setText(Utf8(SessionDurationCaption(texts, session) + " " +
                         Cp1252ToUtf8(DurationText(session.BlockUnits * model.Parameters.Step()))));
    labProfVar->setText(session.Teacher == kOpen ? "*" : "");
    const Assignment* line = model.AssignmentAt(session.Assignment);
    // For an open room, labAulaVar shows the room abbreviation stored on the session's assignment
    // line, when that line exists.
    labAulaVar->setText(session.Room == kOpen && line != nullptr
                            ? Utf8(Cp1252ToUtf8(FieldText(line->RoomAbbrev)))
                            : QString());
  }
  PageControl->setTabEnabled(PageControl->indexOf(TabTextoLibre), true);
  // Without a frame, the text tab stays enabled and every button stays disabled.
  if (frame == nullptr) return;
  const bool held = model.Held.HeldSession >= 0;
  // Outside page view, the text tab is disabled, and Quitar, Poner and Disgregar stay off.
  if (frame->PageView()) {
    if (shown) {
      for (QPushButton* b : {BLimpiar, BCopiar, BPoner}) b->setEnabled(true);
      // Quitar is enabled only for a placed session, one whose StartCell is 0 or more.
      BQuitar->setEnabled(model.Sessions[s].StartCell >= 0);
      BDisgregar->setEnabled(CanSplit(model.Sessions[s]));
    }
    // A held session enables Editar, Poner and Limpiar even when no session is picked.
    if (held)
      for (QPushButton* b : {BEditar, BPoner, BLimpiar}) b->setEnabled(true);
  } else {
    PageControl->setTabEnabled(PageControl->indexOf(TabTextoLibre), false);
    if (shown)
      for (QPushButton* b : {BLimpiar, BCopiar}) b->setEnabled(true);
    if (held)
      for (QPushButton* b : {BEditar, BLimpiar}) b->setEnabled(true);
  }
}

CellText* TFormInfoSesion::WritableShownText() {
  TimetableModel& model = context_.Model;
  const int t = model.Info.CellText;
  CellText* text = model.CellTextAt(t);
  // Returns null when no text is picked, when the pick is another index than the one shown, when
  // that record's cell or owners have changed since it was shown, or when it is not placed. This
  // keeps typed lines from landing in a different text.
  if (text == nullptr || t != shownTextSlot_ || !SameSlot(*text, shownText_) ||
      text->CellPosition < 0)
    return nullptr;
  return text;
}

void TFormInfoSesion::ShowCellTextTab() {
  TimetableModel& model = context_.Model;
  TMarcoSoluc* frame = context_.CurrentFrame ? context_.CurrentFrame() : nullptr;
  if (frame != nullptr) {
    EditingContext editing = frame->Editing();
    HoldCellText(editing, model.Held.HeldCellText);
  }
  for (LookupCombo* box : DBLookupComboDlgTexto) box->SetText({});
  const std::array<LookupCombo*, 3> owners = OwnerBoxes();
  for (LookupCombo* box : owners) box->SetText({});
  for (QPushButton* b : {BLimpiarTexto, BCopiarTexto, BPonerTexto, BQuitarTexto})
    b->setEnabled(false);
  // Runs again after ShowCellText, so the view's entity is set in the owner boxes after the text
  // has filled them.
  ShowViewEntity(model, ViewEntities, ViewEntityIndex, owners);
  InfoSelection& info = model.Info;
  if (info.CellText < 0 && model.Held.HeldCellText < 0) {
    // With nothing picked or held, a new record is allocated for the boxes to stand for. A
    // negative index means none is left, and ShowCellTextLimit reports this through the frame.
    info.CellText = AllocCellText(model);
    if (info.CellText < 0 && frame != nullptr) {
      EditingContext editing = frame->Editing();
      ShowCellTextLimit(editing);
    }
  }
  // A held text is offered in the boxes to be put elsewhere, but it is not the shown one: what is
  // typed over it goes to no record until Poner puts it at the panel's cell.
  shownTextSlot_ = -1;
  const int offered = info.CellText >= 0 ? info.CellText : model.Held.HeldCellText;
  if (const CellText* text = model.CellTextAt(offered)) {
    ShowCellText(model, *text, DBLookupComboDlgTexto, owners);
    ShowViewEntity(model, ViewEntities, ViewEntityIndex, owners);
    // Only the picked text is recorded as shown and enables its buttons; Quitar needs it to be
    // placed, with CellPosition 0 or more.
    if (offered == info.CellText) {
      shownTextSlot_ = offered;
      shownText_ = *text;
      for (QPushButton* b : {BLimpiarTexto, BCopiarTexto, BPonerTexto}) b->setEnabled(true);
      BQuitarTexto->setEnabled(text->CellPosition >= 0);
    }
  }
  // A held text enables Editar, Poner and Limpiar even when it is only offered and not shown.
  if (model.Held.HeldCellText >= 0)
    for (QPushButton* b : {BEditar, BPonerTexto, BLimpiarTexto}) b->setEnabled(true);
  update();
}

void TFormInfoSesion::TranslateCaptions() {
  const Messages& texts = context_.Find.Texts;
  TranslateLookupCaptions(texts, ReassignmentBoxes(), OwnerBoxes(), DBLookupComboDlgTexto);
}

ReassignmentTexts TFormInfoSesion::Texts(std::array<std::string, 6>& storage) const {
  // The free boxes for teacher, group and room come first, then the three labels. The strings stay
  // in the caller's storage, which every caller declares just before the call that uses the
  // result.
  storage = {BoxBytes(wwDBLookupComboDlgProfesLib),
             BoxBytes(wwDBLookupComboDlgGruposLib),
             BoxBytes(wwDBLookupComboDlgAulasLib),
             LabelBytes(labProf),
             LabelBytes(labGrup),
             LabelBytes(labAula)};
  return {storage[0], storage[1], storage[2], storage[3], storage[4], storage[5]};
}

void TFormInfoSesion::DGConexSelectCell(int row, int column) {
  TimetableModel& model = context_.Model;
  if (!IsReal(SessionIndex, SessionsInUse(model)) ||
      model.Sessions[SessionIndex].Assignment == kNone)
    return;
  // Asks which session the cell at this row and column stands for within the shown connection; a
  // negative answer leaves the pick unchanged.
  const int s = DistributionCellSession(model, SessionIndex, ShownConnection, row, column);
  if (s < 0) return;
  model.Info.Session = s;
  ShowSelection();
}

void TFormInfoSesion::BCopiarClick() {
  TMarcoSoluc* frame = context_.CurrentFrame ? context_.CurrentFrame() : nullptr;
  if (frame == nullptr) return;
  EditingContext editing = frame->Editing();
  SessionIndex = context_.Model.Info.Session;
  std::array<std::string, 6> storage;
  // Holds the picked session and applies the texts typed in the reassignment boxes and labels.
  PanelHoldAndReassign(editing, SessionIndex, Texts(storage));
  ShowSelection();
}

void TFormInfoSesion::BPonerClick() {
  TimetableModel& model = context_.Model;
  // With nothing picked but a session held, the held one becomes the pick first, so Poner pastes
  // the held session.
  if (model.Info.Session < 0 && model.Held.HeldSession >= 0) {
    model.Info.Session = model.Held.HeldSession;
    ShowSelection();
  }
  TMarcoSoluc* frame = context_.CurrentFrame ? context_.CurrentFrame() : nullptr;
  const std::optional<TimetableCell> cell = frame != nullptr ? frame->CurrentCell() : std::nullopt;
  // Without a current cell, nothing is pasted, but a pick taken from the hold above stays.
  if (!cell || model.Info.Session < 0) return;
  EditingContext editing = frame->Editing();
  SessionIndex = model.Info.Session;
  std::array<std::string, 6> storage;
  PanelPaste(editing, SessionIndex, Texts(storage),
             {frame->ViewTable(), cell->Entity, cell->Day, cell->Slot});
  frame->SolutionChanged();
  ShowSelection();
}

void TFormInfoSesion::CutAtCurrentCell(bool text) {
  TimetableModel& model = context_.Model;
  TMarcoSoluc* frame = context_.CurrentFrame ? context_.CurrentFrame() : nullptr;
  const std::optional<TimetableCell> cell = frame != nullptr ? frame->CurrentCell() : std::nullopt;
  if (!cell) return;
  EditingContext editing = frame->Editing();
  const EntityCell at{frame->ViewTable(), cell->Entity, cell->Day, cell->Slot};
  // Both the session and the text at the cell become held, whichever kind is cut.
  model.Held.HeldSession = SessionInCell(model, at);
  model.Held.HeldCellText = FindCellTextAt(model, at.Day, at.Slot, at.Table, at.Entity);
  // Removal runs only when the cell holds the kind that was asked for: a text when text is true,
  // otherwise a session.
  if (text ? model.Held.HeldCellText >= 0 : model.Held.HeldSession >= 0) RemoveAtCell(editing, at);
  // A held session is shown as held in preference to a held text.
  if (model.Held.HeldSession >= 0)
    HoldSession(editing, model.Held.HeldSession);
  else
    HoldCellText(editing, model.Held.HeldCellText);
  ShowSelection();
  frame->SolutionChanged();
}

void TFormInfoSesion::BLimpiarClick() {
  TimetableModel& model = context_.Model;
  ClearReassignment(model.Held);
  SessionIndex = -1;
  model.Held.HeldSession = -1;
  model.Info.Session = -1;
  ShowSessionTab();
  // ShowSessionTab leaves the grid as it is, so it is hidden here.
  DGConex->hide();
}

void TFormInfoSesion::BBuscaSesionClick() {
  TMarcoSoluc* frame = context_.CurrentFrame ? context_.CurrentFrame() : nullptr;
  if (frame == nullptr) return;
  const std::optional<SearchCriteria> criteria = context_.Find.Ask(this);
  if (!criteria) return;
  EditingContext editing = frame->Editing();
  // The criteria's names go into the edit buffer, which is applied as a reassignment before
  // FindByCriteria searches from SessionIndex.
  PutSearchNames(context_.Model.Held.Buffer, *criteria);
  std::array<std::string, 6> storage;
  ApplyReassignment(editing, SessionIndex, Texts(storage), true, std::nullopt);
  const std::optional<int> found = FindByCriteria(editing, SessionIndex, *criteria);
  // When nothing is found, the pick, the hold and FoundIndex stay as they were.
  if (!found) return;
  FoundIndex = *found;
  // The found session becomes both the picked and the held one.
  context_.Model.Info.Session = context_.Model.Held.HeldSession = *found;
  ShowSelection();
}

void TFormInfoSesion::BDisgregarClick() {
  SessionIndex = context_.Model.Info.Session;
  // A negative pick does nothing.
  if (SessionIndex < 0) return;
  SplitSession(context_.Model, SessionIndex);
  ShowSelection();
}

void TFormInfoSesion::BEditarClick() {
  TimetableModel& model = context_.Model;
  // The held session and text become the pick, so the panel shows what is held for editing.
  model.Info = {model.Held.HeldSession, model.Held.HeldCellText};
  ShowSelection();
}

void TFormInfoSesion::CollectCellTexts() {
  TimetableModel& model = context_.Model;
  CellText* shown = WritableShownText();
  for (int line = 0; line < kCellTextLines; ++line) {
    // Empty boxes are skipped, so collecting never clears a line of the record.
    const std::string text(CutToCellText(BoxBytes(DBLookupComboDlgTexto[line])));
    if (text.empty()) continue;
    // A typed line that differs from the held text's line drops the hold, because the boxes no
    // longer match what is held.
    if (const CellText* held = model.CellTextAt(model.Held.HeldCellText);
        held != nullptr && FieldText(held->Lines[line]) != text)
      model.Held.HeldCellText = -1;
    if (shown != nullptr) SetFieldText(shown->Lines[line], text);
    // Each non-empty line joins the phrase list offered by the text boxes.
    AddCellTextPhrase(context_.DataMod.TablaTextosCelda, text);
  }
}

void TFormInfoSesion::DBLookupComboDlgTextoExit(int line) { WriteTypedLine(line); }

// Only a line the user changed is written, an emptied one too; a line that changes the shown
// cell text changes the solution, as Poner does.
void TFormInfoSesion::WriteTypedLine(int line) {
  LookupCombo& box = *DBLookupComboDlgTexto[line];
  const std::string text(CutToCellText(BoxBytes(&box)));
  // The phrase is added even when the box was not modified.
  if (!text.empty()) AddCellTextPhrase(context_.DataMod.TablaTextosCelda, text);
  if (!box.Modified()) return;
  // The modified flag is cleared before writing, so WriteTypedLines does not write the same edit
  // again.
  box.SetModified(false);
  CellText* shown = WritableShownText();
  // No change is recorded when the slot is no longer the shown one or the line already matches;
  // only a real change marks the solution modified.
  if (shown == nullptr || FieldText(shown->Lines[line]) == text) return;
  SetFieldText(shown->Lines[line], text);
  context_.Model.Flags.SolutionModified = 1;
}

std::optional<std::string> TFormInfoSesion::WriteTypedLines() {
  // Returns no message; writing a line here has no failure to report.
  for (int line = 0; line < kCellTextLines; ++line)
    if (DBLookupComboDlgTexto[line]->Modified()) WriteTypedLine(line);
  return std::nullopt;
}

void TFormInfoSesion::DBLookupComboDlgTextoDropDown() {
  // Refilling the boxes must not lose what was typed: a slot not placed yet holds none of it.
  std::array<QString, kCellTextLines> typed;
  for (int line = 0; line < kCellTextLines; ++line)
    typed[line] = DBLookupComboDlgTexto[line]->Text();
  // Kept because ShowCellTextTab rewrites shownTextSlot_ and shownText_.
  const int slot = shownTextSlot_;
  const CellText shown = shownText_;
  // Drops the hold, so the refill shows the picked text rather than offering a held one.
  context_.Model.Held.HeldCellText = -1;
  ShowCellTextTab();
  // Typed lines are put back when no placed slot was shown, or when the same slot is shown again.
  // If the refill shows another text, that text's lines stay.
  if (slot < 0 || (shownTextSlot_ == slot && SameSlot(shownText_, shown)))
    for (int line = 0; line < kCellTextLines; ++line)
      if (!typed[line].isEmpty()) DBLookupComboDlgTexto[line]->SetText(typed[line]);
  CollectCellTexts();
}

// Collects the typed lines first, so the text that becomes held carries them.
void TFormInfoSesion::BCopiarTextoClick() {
  CollectCellTexts();
  context_.Model.Held.HeldCellText = context_.Model.Info.CellText;
  ShowSelection();
}

void TFormInfoSesion::BLimpiarTextoClick() {
  for (LookupCombo* box : DBLookupComboDlgTexto) box->SetText({});
  context_.Model.Held.HeldCellText = context_.Model.Info.CellText = -1;
  ShowCellTextTab();
}

void TFormInfoSesion::BPonerTextoClick() {
  TimetableModel& model = context_.Model;
  TMarcoSoluc* frame = context_.CurrentFrame ? context_.CurrentFrame() : nullptr;
  if (frame == nullptr) return;
  EditingContext editing = frame->Editing();
  CollectCellTexts();
  InfoSelection& info = model.Info;
  // The boxes offer the held text already; showing it again would drop owners typed meanwhile.
  if (info.CellText < 0 && model.Held.HeldCellText >= 0) info.CellText = model.Held.HeldCellText;
  // Gives the cell's index within the week; for example, 10 cells per day, day 2 and slot 3 give
  // 23.
  const int cell = CellDay * model.Parameters.CellsPerDay() + CellSlot;
  const CellText* shown = model.CellTextAt(info.CellText);
  // A new record is allocated when none is picked or the picked one sits in another cell, so
  // putting never moves an existing text.
  if (shown == nullptr || shown->CellPosition != static_cast<int16_t>(cell)) {
    info.CellText = AllocCellText(model);
    if (info.CellText < 0) {
      ShowCellTextLimit(editing);
      return;
    }
  }
  // The stored record is held while storing; on a refusal, the earlier hold is restored.
  const int heldBefore = model.Held.HeldCellText;
  model.Held.HeldCellText = info.CellText;
  const CellTextEntry entry = EntryOf(DBLookupComboDlgTexto, OwnerBoxes());
  // A refusal has said why; the boxes keep what was typed so that it can be put right.
  if (StoreCellTexts(editing, info.CellText, CellDay, CellSlot, entry) < 0) {
    model.Held.HeldCellText = heldBefore;
    return;
  }
  // The boxes are refilled only after a successful store.
  ShowCellTextTab();
  frame->SolutionChanged();
}

}  // namespace zuriplan
