// What the session editor and the session information panel show alike: the session's labels,
// the three reassignment look-ups, the cell text boxes, the assignment rows' titles and colours.
#pragma once

#include <QLabel>
#include <array>
#include <optional>
#include <string>

#include "platform/ui/data_grid.h"
#include "platform/ui/dialog_texts.h"
#include "platform/ui/exec_dialog.h"
#include "solution/cell_text_store.h"
#include "solution/editing_context.h"

class QGridLayout;
class QPushButton;
class QTabWidget;

namespace zuriplan {

class DistributionGrid;
class LookupCombo;
class TDataMod;

// The session's subject, teacher, group, room, the marks of an undetermined teacher and of a room
// list, the duration line and the day and hour, with their captions in Layout.
struct SessionLabels {
  QLabel *Subject, *Teacher, *Group, *Room, *TeacherMark, *RoomText, *Session, *DayHour;
  QGridLayout* Layout;
};
SessionLabels MakeSessionLabels(QWidget* parent);

// The teacher, group and room look-ups (wwDBLookupComboDlg...Lib) under "Reasignar a:", with their
// captions in Layout, the teacher's being teacherCaption.
struct ReassignmentLookups {
  LookupCombo *Teacher, *Group, *Room;
  QGridLayout* Layout;
};
ReassignmentLookups MakeReassignmentLookups(QWidget* parent, const char* teacherCaption,
                                            TDataMod& dataMod, const DialogTexts& texts,
                                            const ExecDialogFunction& exec);

// The five text boxes (prefix1 .. prefix5) over the phrases and the three owner look-ups under
// "Poner estos textos en:".
struct CellTextBoxes {
  std::array<LookupCombo*, kCellTextLines> Texts;
  LookupCombo *Teacher, *Group, *Room;
  QGridLayout* Layout;
};
CellTextBoxes MakeCellTextBoxes(QWidget* parent, const char* prefix, TDataMod& dataMod,
                                const DialogTexts& texts, const ExecDialogFunction& exec);

// What both forms hold under the same names: the session and cell they show, the tabs, the
// session's labels, the look-ups, the distribution and the buttons they share; and the steps
// that build the tabs alike.
struct SessionFormParts {
  int SessionIndex = -1;
  int FoundIndex = -1;
  ResourceKind ViewEntities = ResourceKind::Teacher;
  int ViewEntityIndex = -1;
  int CellDay = 0;
  int CellSlot = 0;
  int32_t ShownConnection = kNone;

  QTabWidget* PageControl = nullptr;
  QWidget* TabSesion = nullptr;
  QWidget* TabTextoLibre = nullptr;
  QLabel* labNomAsg = nullptr;
  QLabel* labProf = nullptr;
  QLabel* labGrup = nullptr;
  QLabel* labAula = nullptr;
  QLabel* labProfVar = nullptr;
  QLabel* labAulaVar = nullptr;
  QLabel* labses = nullptr;
  QLabel* labdh = nullptr;
  LookupCombo* wwDBLookupComboDlgProfesLib = nullptr;
  LookupCombo* wwDBLookupComboDlgGruposLib = nullptr;
  LookupCombo* wwDBLookupComboDlgAulasLib = nullptr;
  LookupCombo* wwDBLookupComboDlgProfesTexto = nullptr;
  LookupCombo* wwDBLookupComboDlgGruposTexto = nullptr;
  LookupCombo* wwDBLookupComboDlgAulasTexto = nullptr;
  DistributionGrid* DGConex = nullptr;
  QPushButton* BLimpiar = nullptr;
  QPushButton* BBuscaSesion = nullptr;
  QPushButton* BDisgregar = nullptr;

 protected:
  // TabSesion in PageControl, holding the session's labels.
  SessionLabels AddSessionTab();
  void TakeReassignmentLookups(const ReassignmentLookups& lookups);
  // TabTextoLibre in PageControl, holding the text boxes; the owner look-ups are kept here.
  CellTextBoxes AddTextTab(const char* prefix, TDataMod& dataMod, const DialogTexts& texts,
                           const ExecDialogFunction& exec);
  std::array<LookupCombo*, 3> ReassignmentBoxes() const {
    return {wwDBLookupComboDlgProfesLib, wwDBLookupComboDlgGruposLib, wwDBLookupComboDlgAulasLib};
  }
  std::array<LookupCombo*, 3> OwnerBoxes() const {
    return {wwDBLookupComboDlgProfesTexto, wwDBLookupComboDlgGruposTexto,
            wwDBLookupComboDlgAulasTexto};
  }
};

// What both forms' "Limpiar" empties: the session a paste would place and the reassignment's
// texts.
void ClearReassignment(HeldItem& held);

// Opens the look-up lists and the phrase table.
void OpenSessionLists(TDataMod& dataMod);

// Empties the buffer's texts; the held position becomes -1.
void EmptyEditBuffer(HeldItem& held);

// A box's or label's text as Windows-1252 bytes.
std::string BoxBytes(const LookupCombo* box);
std::string LabelBytes(const QLabel* label);

// The session's overridden teacher, group and room into the boxes (empty for none or no session).
void ShowOverrides(const TimetableModel& model, const Session* session,
                   std::array<LookupCombo*, 3> boxes);

// "Sesión actual - Duración :", or its split form.
std::string SessionDurationCaption(const Messages& texts, const Session& session);

// A session the split can take: several units and no flexible connection.
bool CanSplit(const Session& session);

// A cell text's five texts and its owners' abbreviations into the boxes.
void ShowCellText(const TimetableModel& model, const CellText& text,
                  const std::array<LookupCombo*, kCellTextLines>& texts,
                  std::array<LookupCombo*, 3> owners);
// The view's entity into the owner box of its kind.
void ShowViewEntity(const TimetableModel& model, ResourceKind kind, int entity,
                    std::array<LookupCombo*, 3> owners);
// What the boxes hold, as the store takes it.
CellTextEntry EntryOf(const std::array<LookupCombo*, kCellTextLines>& texts,
                      std::array<LookupCombo*, 3> owners);

// The list captions of the look-ups and "Texto" in the text boxes' lists.
void TranslateLookupCaptions(const Messages& texts, std::array<LookupCombo*, 3> reassign,
                             std::array<LookupCombo*, 3> owners,
                             const std::array<LookupCombo*, kCellTextLines>& textBoxes);

// The assignment rows' column titles; NCONFLEX and NIVELCON hidden without flexible connections.
void SetEditorColumnTitles(const Messages& texts, dbf::Table& rows, bool flexible);

// ASIG in its subject's colours, NCON and NCONFLEX in their connection's.
std::optional<CellColours> AssignmentCellColours(const TimetableModel& model, dbf::Table& rows,
                                                 int position, const std::string& field);

}  // namespace zuriplan
