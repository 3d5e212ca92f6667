/*
 * Builds the widgets that the session editor and the session information panel share, and moves
 * data between those widgets and the model. The Make functions create parented labels and look-up
 * boxes over the data module's tables, and return them with a QGridLayout that is not yet set on
 * any widget. The SessionFormParts steps store those widgets in the form's named members. Teacher,
 * group and room always come in that order, matching kOwnerKinds, so the three-box arrays, the
 * override fields and the cell-text owners line up index by index. The remaining helpers fill or
 * read the boxes, clear the held edit buffer, and give the assignment grid its titles and colours.
 */
#include "solution/session_text_widgets.h"

#include <QGridLayout>
#include <QTabWidget>

#include "database/connection_rows.h"
#include "database/data_module.h"
#include "platform/dbf/dbf_error.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"
#include "platform/ui/lookup_combo.h"
#include "platform/ui/named_component.h"
#include "platform/ui/windows_colour.h"
#include "solution/search_criteria.h"

namespace zuriplan {
namespace {

QLabel* Caption(QWidget* parent, const char* name, const char* text) {
  return NamedComponent<QLabel>(parent, name, QString::fromUtf8(text));
}

LookupCombo* Box(QWidget* parent, const char* name, dbf::Table& list, LookupSettings settings,
                 const DialogTexts& texts, const ExecDialogFunction& exec) {
  auto* box = new LookupCombo(list, std::move(settings), texts, exec, parent);
  box->setObjectName(name);
  return box;
}

LookupSettings GroupSettings() {
  LookupSettings settings;
  // Group look-ups list the abbreviation with width 4 beside the NIVEL, CURSO and GRUPO columns.
  settings.Columns = {{"ABREV", 4}, {"NIVEL", 0}, {"CURSO", 0}, {"GRUPO", 0}};
  return settings;
}

// Model text is stored as Windows-1252 bytes, so Qt gets it through UTF-8.
QString Shown(std::string_view bytes) { return QString::fromStdString(Cp1252ToUtf8(bytes)); }

QString AbbrevOf(const TimetableModel& model, ResourceKind kind, int32_t index) {
  const ResourceTable& table = model.Resources(kind);
  // An index that IsReal rejects for the kind's table gives an empty text.
  return IsReal(index, table.Count) ? Shown(FieldText(table[index].Abbrev)) : QString();
}

// Teacher, group, room is the order of every three-box array and of the override and owner ids
// below, so index i always pairs a box with its kind.
constexpr ResourceKind kOwnerKinds[] = {ResourceKind::Teacher, ResourceKind::Group,
                                        ResourceKind::Room};

}  // namespace

SessionLabels MakeSessionLabels(QWidget* parent) {
  SessionLabels labels{};
  labels.Subject = NamedComponent<QLabel>(parent, "labNomAsg");
  labels.Teacher = NamedComponent<QLabel>(parent, "labProf");
  labels.Group = NamedComponent<QLabel>(parent, "labGrup");
  labels.Room = NamedComponent<QLabel>(parent, "labAula");
  labels.TeacherMark = NamedComponent<QLabel>(parent, "labProfVar");
  labels.RoomText = NamedComponent<QLabel>(parent, "labAulaVar");
  labels.Session = NamedComponent<QLabel>(parent, "labses");
  labels.DayHour = NamedComponent<QLabel>(parent, "labdh");
  // Only the four value labels are bold; the captions beside them stay plain.
  for (QLabel* value : {labels.Subject, labels.Teacher, labels.Group, labels.Room})
    value->setStyleSheet("font-weight: bold");
  // Rows 0 to 3 hold caption and value, with the teacher and room marks in column 2. The duration
  // and day-hour lines span all three columns, and column 2 takes the spare width.
  labels.Layout = new QGridLayout;
  labels.Layout->addWidget(Caption(parent, "Label1", "Asignatura:"), 0, 0);
  labels.Layout->addWidget(labels.Subject, 0, 1);
  labels.Layout->addWidget(Caption(parent, "Label2", "Profesor:"), 1, 0);
  labels.Layout->addWidget(labels.Teacher, 1, 1);
  labels.Layout->addWidget(labels.TeacherMark, 1, 2);
  labels.Layout->addWidget(Caption(parent, "Label3", "Grupo:"), 2, 0);
  labels.Layout->addWidget(labels.Group, 2, 1);
  labels.Layout->addWidget(Caption(parent, "Label4", "Aula:"), 3, 0);
  labels.Layout->addWidget(labels.Room, 3, 1);
  labels.Layout->addWidget(labels.RoomText, 3, 2);
  labels.Layout->addWidget(labels.Session, 4, 0, 1, 3);
  labels.Layout->addWidget(labels.DayHour, 5, 0, 1, 3);
  labels.Layout->setColumnStretch(2, 1);
  return labels;
}

ReassignmentLookups MakeReassignmentLookups(QWidget* parent, const char* teacherCaption,
                                            TDataMod& dataMod, const DialogTexts& texts,
                                            const ExecDialogFunction& exec) {
  // The brace order follows the struct: teacher, group, room, then the layout.
  ReassignmentLookups lookups{
      Box(parent, "wwDBLookupComboDlgProfesLib", dataMod.TablaProfList, {}, texts, exec),
      Box(parent, "wwDBLookupComboDlgGruposLib", dataMod.TablaGrupList, GroupSettings(), texts,
          exec),
      Box(parent, "wwDBLookupComboDlgAulasLib", dataMod.TablaAulaList, {}, texts, exec),
      new QGridLayout};
  // The heading spans two columns on row 0, and the three captions and boxes fill rows 1 to 3.
  lookups.Layout->addWidget(Caption(parent, "Label7", "Reasignar a:"), 0, 0, 1, 2);
  const std::pair<const char*, const char*> captions[] = {
      {"Label8", teacherCaption}, {"Label9", "Grupo:"}, {"Label10", "Aula:"}};
  LookupCombo* boxes[] = {lookups.Teacher, lookups.Group, lookups.Room};
  for (int i = 0; i < 3; ++i) {
    lookups.Layout->addWidget(Caption(parent, captions[i].first, captions[i].second), i + 1, 0);
    lookups.Layout->addWidget(boxes[i], i + 1, 1);
  }
  return lookups;
}

CellTextBoxes MakeCellTextBoxes(QWidget* parent, const char* prefix, TDataMod& dataMod,
                                const DialogTexts& texts, const ExecDialogFunction& exec) {
  CellTextBoxes boxes{};
  boxes.Layout = new QGridLayout;
  // The phrase list is keyed and shown on its TEXTO column, cut to the cell text width.
  LookupSettings phrases;
  phrases.KeyField = "TEXTO";
  phrases.KeyLength = kCellTextWidth;
  phrases.Columns = {{"TEXTO", kCellTextWidth}};
  for (int line = 0; line < kCellTextLines; ++line) {
    const std::string name = prefix + std::to_string(line + 1);
    boxes.Texts[line] = Box(parent, name.c_str(), dataMod.TablaTextosCelda, phrases, texts, exec);
    const std::string label = "LTexto" + std::to_string(line + 1);
    boxes.Layout->addWidget(
        NamedComponent<QLabel>(parent, label.c_str(), QString::number(line + 1) + ":"), line, 0);
    boxes.Layout->addWidget(boxes.Texts[line], line, 1, 1, 2);
  }
  boxes.Teacher =
      Box(parent, "wwDBLookupComboDlgProfesTexto", dataMod.TablaProfList, {}, texts, exec);
  boxes.Group = Box(parent, "wwDBLookupComboDlgGruposTexto", dataMod.TablaGrupList, GroupSettings(),
                    texts, exec);
  boxes.Room = Box(parent, "wwDBLookupComboDlgAulasTexto", dataMod.TablaAulaList, {}, texts, exec);
  // The heading sits on row kCellTextLines, and the teacher, group and room owners take the three
  // rows after it.
  boxes.Layout->addWidget(Caption(parent, "LPonerEn", "Poner estos textos en:"), kCellTextLines, 0,
                          1, 3);
  const std::pair<const char*, const char*> owners[] = {
      {"LProfTexto", "Profesor:"}, {"LGrupTexto", "Grupo:"}, {"LAulaTexto", "Aula:"}};
  LookupCombo* ownerBoxes[] = {boxes.Teacher, boxes.Group, boxes.Room};
  for (int i = 0; i < 3; ++i) {
    boxes.Layout->addWidget(Caption(parent, owners[i].first, owners[i].second),
                            kCellTextLines + 1 + i, 0);
    boxes.Layout->addWidget(ownerBoxes[i], kCellTextLines + 1 + i, 1);
  }
  boxes.Layout->setColumnStretch(2, 1);
  return boxes;
}

void OpenSessionLists(TDataMod& dataMod) {
  // Each table is opened only when not already active, and a table that fails to open does not
  // stop the others.
  for (dbf::Table* list : {&dataMod.TablaNomAsgList, &dataMod.TablaProfList, &dataMod.TablaGrupList,
                           &dataMod.TablaAulaList, &dataMod.TablaTextosCelda}) {
    try {
      if (!list->Active()) list->Open();
    } catch (const dbf::DbfError&) {
      // A list that cannot be opened offers nothing; the boxes still take typed text.
    }
  }
}

SessionLabels SessionFormParts::AddSessionTab() {
  // PageControl must be set before this step; the tab is appended after any tabs it already holds.
  TabSesion = NamedComponent<QWidget>(PageControl, "TabSesion");
  PageControl->addTab(TabSesion, QString::fromUtf8("Sesión"));
  // The labels are kept in the members and also returned, so the caller gets their Layout.
  const SessionLabels labels = MakeSessionLabels(TabSesion);
  labNomAsg = labels.Subject;
  labProf = labels.Teacher;
  labGrup = labels.Group;
  labAula = labels.Room;
  labProfVar = labels.TeacherMark;
  labAulaVar = labels.RoomText;
  labses = labels.Session;
  labdh = labels.DayHour;
  return labels;
}

void SessionFormParts::TakeReassignmentLookups(const ReassignmentLookups& lookups) {
  wwDBLookupComboDlgProfesLib = lookups.Teacher;
  wwDBLookupComboDlgGruposLib = lookups.Group;
  wwDBLookupComboDlgAulasLib = lookups.Room;
}

CellTextBoxes SessionFormParts::AddTextTab(const char* prefix, TDataMod& dataMod,
                                           const DialogTexts& texts,
                                           const ExecDialogFunction& exec) {
  TabTextoLibre = NamedComponent<QWidget>(PageControl, "TabTextoLibre");
  PageControl->addTab(TabTextoLibre, "Texto libre");
  // Only the owner boxes are kept in members; the text boxes and the layout come back only in the
  // result.
  const CellTextBoxes boxes = MakeCellTextBoxes(TabTextoLibre, prefix, dataMod, texts, exec);
  wwDBLookupComboDlgProfesTexto = boxes.Teacher;
  wwDBLookupComboDlgGruposTexto = boxes.Group;
  wwDBLookupComboDlgAulasTexto = boxes.Room;
  return boxes;
}

void ClearReassignment(HeldItem& held) {
  // Unlike EmptyEditBuffer, this leaves no working session, and the duration, type and day-hour
  // fields keep their texts.
  held.WorkingSession = -1;
  EditBuffer& buffer = held.Buffer;
  for (char* field : {buffer.Room, buffer.Teacher, buffer.Group, buffer.Subject,
                      buffer.TeacherListMark, buffer.RoomPattern})
    SetFieldText(field, sizeof buffer.Room, "");
}

void EmptyEditBuffer(HeldItem& held) {
  EditBuffer& buffer = held.Buffer;
  // Clears the search fields and DayHour but keeps the working session and the teacher-list and
  // room-pattern marks.
  for (char* field :
       {buffer.Subject, buffer.Teacher, buffer.Group, buffer.Room, buffer.Duration, buffer.Type})
    SetFieldText(field, sizeof buffer.Subject, "");
  SetFieldText(buffer.DayHour, "");
  held.HeldPosition = -1;
}

std::string BoxBytes(const LookupCombo* box) { return Utf8ToCp1252(box->Text().toStdString()); }
std::string LabelBytes(const QLabel* label) { return Utf8ToCp1252(label->text().toStdString()); }

void ShowOverrides(const TimetableModel& model, const Session* session,
                   std::array<LookupCombo*, 3> boxes) {
  const int32_t overrides[] = {session == nullptr ? kNone : session->OverrideTeacher,
                               session == nullptr ? kNone : session->OverrideGroup,
                               session == nullptr ? kNone : session->OverrideRoom};
  for (int i = 0; i < 3; ++i) boxes[i]->SetText(AbbrevOf(model, kOwnerKinds[i], overrides[i]));
}

std::string SessionDurationCaption(const Messages& texts, const Session& session) {
  return session.Split != 0
             ? texts.LoadMessage("SSesActDisg", "Sesión actual disgregada - Duración :")
             : texts.LoadMessage("SSesAct", "Sesión actual - Duración :");
}

bool CanSplit(const Session& session) {
  // Numbers 1 to kConnectionCapacity - 1 count as a flexible connection, the same range that
  // SplitSession tests.
  return session.BlockUnits > 1 &&
         !(session.FlexConnectionNumber >= 1 && session.FlexConnectionNumber < kConnectionCapacity);
}

void ShowCellText(const TimetableModel& model, const CellText& text,
                  const std::array<LookupCombo*, kCellTextLines>& texts,
                  std::array<LookupCombo*, 3> owners) {
  for (int line = 0; line < kCellTextLines; ++line)
    texts[line]->SetText(Shown(FieldText(text.Lines[line])));
  const int32_t ids[] = {text.OwnerTeacher, text.OwnerGroup, text.OwnerRoom};
  // An owner id that is not real for its table gives an empty box.
  for (int i = 0; i < 3; ++i) owners[i]->SetText(AbbrevOf(model, kOwnerKinds[i], ids[i]));
}

void ShowViewEntity(const TimetableModel& model, ResourceKind kind, int entity,
                    std::array<LookupCombo*, 3> owners) {
  // Only the box whose kind matches is set, and only for a real entity; the other boxes keep their
  // text.
  for (int i = 0; i < 3; ++i)
    if (kOwnerKinds[i] == kind && IsReal(entity, model.Resources(kind).Count))
      owners[i]->SetText(AbbrevOf(model, kind, entity));
}

CellTextEntry EntryOf(const std::array<LookupCombo*, kCellTextLines>& texts,
                      std::array<LookupCombo*, 3> owners) {
  // Owners are read in teacher, group, room order through CriterionText, and each text line is cut
  // by CutToCellText before it is stored.
  CellTextEntry entry{CriterionText(BoxBytes(owners[0])),
                      CriterionText(BoxBytes(owners[1])),
                      CriterionText(BoxBytes(owners[2])),
                      {}};
  for (int line = 0; line < kCellTextLines; ++line)
    entry.Lines[line] = std::string(CutToCellText(BoxBytes(texts[line])));
  return entry;
}

void TranslateLookupCaptions(const Messages& texts, std::array<LookupCombo*, 3> reassign,
                             std::array<LookupCombo*, 3> owners,
                             const std::array<LookupCombo*, kCellTextLines>& textBoxes) {
  const std::string captions[] = {texts.LoadMessage("SListaProf", "Lista de profesores"),
                                  texts.LoadMessage("SListaGrup", "Lista de grupos"),
                                  texts.LoadMessage("SListaAulas", "Lista de aulas")};
  for (int i = 0; i < 3; ++i) {
    // Null reassignment or owner boxes are skipped, but every text box is dereferenced, so none of
    // them may be null.
    if (reassign[i] != nullptr) reassign[i]->SetCaption(captions[i]);
    if (owners[i] != nullptr) owners[i]->SetCaption(captions[i]);
  }
  const std::string text = texts.LoadMessage("STexto", "Texto");
  for (LookupCombo* box : textBoxes) box->SetCaption(text);
}

void SetEditorColumnTitles(const Messages& texts, dbf::Table& rows, bool flexible) {
  const std::string sessions = texts.LoadMessage("SSesiones", "Sesiones");
  const std::string connection = texts.LoadMessage("SConex", "Conex");
  const std::string flex = texts.LoadMessage("SFlex", "Flex");
  // Some titles join two messages with a ~. Without flexible connections, the NCONFLEX and
  // NIVELCON titles are empty.
  const std::pair<const char*, std::string> titles[] = {
      {"ASIG", texts.LoadMessage("SAsig", "Asig.")},
      {"GRUP", texts.LoadMessage("SGrupo", "Grupo")},
      {"PROF", texts.LoadMessage("SProf", "Prof.")},
      {"AULA", texts.LoadMessage("SAula", "Aula")},
      {"NALUM", texts.LoadMessage("SNalum", "Nº~Alum")},
      {"NHORAS", texts.LoadMessage("SNHor", "Nº~Hor")},
      {"SESI", sessions},
      {"TIPO", texts.LoadMessage("STipo", "Tipo")},
      {"NCON", connection},
      {"SESICON", sessions + "~" + texts.LoadMessage("SConexion", "Conexión")},
      {"NCONFLEX", flexible ? connection + "~" + flex : std::string()},
      {"NIVELCON", flexible ? texts.LoadMessage("SNivel", "Nivel") + "~" +
                                  texts.LoadMessage("SCon", "Con") + flex
                            : std::string()},
      {"EDIFICIO", texts.LoadMessage("SEdif", "Edif")}};
  // Works on a copy of the table's display fields and writes the whole list back, so fields not
  // named here keep their title and visibility.
  std::vector<dbf::FieldDisplay> fields = rows.DisplayFields();
  for (dbf::FieldDisplay& field : fields) {
    // ID is always hidden, and NCONFLEX and NIVELCON follow flexible; every other field's
    // visibility is left as it was.
    if (field.Name == "ID") field.Visible = false;
    for (const auto& [name, title] : titles) {
      if (field.Name != name) continue;
      field.Title = title;
      if (field.Name == "NCONFLEX" || field.Name == "NIVELCON") field.Visible = flexible;
    }
  }
  rows.SetDisplayFields(std::move(fields));
}

std::optional<CellColours> AssignmentCellColours(const TimetableModel& model, dbf::Table& rows,
                                                 int position, const std::string& field) {
  const int index = rows.FieldIndex(field);
  // A field the table lacks gives no colours.
  if (index < 0) return std::nullopt;
  const std::string value = dbf::ValueToText(rows.ValueAt(position, index));
  int32_t background = 0, text = 0;
  if (field == "ASIG") {
    bool found = false;
    // The first subject name whose abbreviation equals the cell's text supplies both colours; no
    // match gives no colours.
    for (int i = 0; i < model.SubjectNameCount && !found; ++i) {
      if (FieldText(model.SubjectNames[i].Abbrev) != value) continue;
      background = model.SubjectNames[i].BackgroundColour;
      text = model.SubjectNames[i].FontColour;
      found = true;
    }
    if (!found) return std::nullopt;
  } else if (field == "NCON" || field == "NCONFLEX") {
    // The cell's text must yield a connection number below the connection count.
    const std::optional<int> k = ConnectionNumberIn(value);
    if (!k || *k >= static_cast<int>(model.Connections.size())) return std::nullopt;
    background = model.Connections[*k].BackgroundColour;
    text = model.Connections[*k].FontColour;
  } else {
    return std::nullopt;
  }
  // The stored colours are handed to WindowsColour as 32-bit values.
  return CellColours{WindowsColour(static_cast<uint32_t>(background)),
                     WindowsColour(static_cast<uint32_t>(text))};
}

}  // namespace zuriplan
