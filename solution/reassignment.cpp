/*
 * Gives a session overrides of teacher, group and room. kPasses runs three passes in the order
 * teacher, group, room, and its member pointers pick each kind's fields. Resolve turns each
 * look-up text into a record or into "no override". RunPass asks about every other ring member
 * that already holds that resource. Give or ClearBlock then writes the override during a ring
 * walk. ResolveReassignment only resolves the texts; ApplyReassignment runs the passes and always
 * closes the edit buffer.
 */
#include "solution/reassignment.h"

#include "model/lookups.h"
#include "model/ring_walk.h"
#include "platform/text/cp1252.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

// Only block numbers from 0 up to kOpen - 1 count; any other value means no block, so the session
// reaches only itself.
bool RealBlock(int16_t block) { return block >= 0 && block < kOpen; }

// s itself and, when s's block number is a real one, every member that shares it.
bool InBlockOf(const Session& s, const Session& member, bool isS) {
  return isS || (RealBlock(s.BlockId) && member.BlockId == s.BlockId);
}

std::string Abbrev(const TimetableModel& model, ResourceKind kind, int32_t index) {
  const ResourceTable& table = model.Resources(kind);
  return IsReal(index, table.Count) ? Cp1252ToUtf8(FieldText(table[index].Abbrev)) : std::string();
}

std::string SubjectAbbrev(const TimetableModel& model, const Session& m) {
  return IsReal(m.Subject, static_cast<int64_t>(model.SubjectNames.size()))
             ? Cp1252ToUtf8(FieldText(model.SubjectNames[m.Subject].Abbrev))
             : std::string();
}

// The override group first, then the declared group, and "----" when neither is a real record.
std::string GroupText(const TimetableModel& model, const Session& m) {
  std::string text = Abbrev(model, ResourceKind::Group, m.OverrideGroup);
  if (text.empty()) text = Abbrev(model, ResourceKind::Group, m.Group);
  return text.empty() ? "----" : text;
}

// The shown teacher is the override first. Next comes the chosen teacher when the declared one is
// kOpen, then the declared teacher, and "----" when none of them is real.
std::string TeacherText(const TimetableModel& model, const Session& m) {
  const ResourceTable& teachers = model.Teachers;
  if (IsReal(m.OverrideTeacher, teachers.Count))
    return Abbrev(model, ResourceKind::Teacher, m.OverrideTeacher);
  if (m.Teacher == kOpen && IsReal(m.ChosenTeacher, teachers.Count))
    return Abbrev(model, ResourceKind::Teacher, m.ChosenTeacher);
  if (!IsReal(m.Teacher, teachers.Count)) return "----";
  return Abbrev(model, ResourceKind::Teacher, m.Teacher);
}

// Unlike TeacherText, a real declared teacher wins over the chosen one, and no real teacher gives
// kNone.
int32_t EffectiveTeacher(const TimetableModel& model, const Session& m) {
  const int count = model.Teachers.Count;
  if (IsReal(m.OverrideTeacher, count)) return m.OverrideTeacher;
  if (IsReal(m.Teacher, count)) return m.Teacher;
  if (IsReal(m.ChosenTeacher, count)) return m.ChosenTeacher;
  return kNone;
}

// One kind's pass: the member pointers pick the override, declared and chosen fields it reads and
// writes, and the key and text of its unknown-record message.
struct Pass {
  ResourceKind Kind;
  int32_t Session::*Override;
  int32_t Session::*Declared;
  int32_t Session::*Chosen;  // null: the kind has no chosen record
  const char* UnknownKey;
  const char* UnknownText;
};

// The fixed order teacher, group, room matches the given and shown arrays the callers build.
const Pass kPasses[] = {
    {ResourceKind::Teacher, &Session::OverrideTeacher, &Session::Teacher, &Session::ChosenTeacher,
     "SProfDesc", "Profesor desconocido."},
    {ResourceKind::Group, &Session::OverrideGroup, &Session::Group, nullptr, "SGrupDesc",
     "Grupo desconocido."},
    {ResourceKind::Room, &Session::OverrideRoom, &Session::Room, &Session::ChosenRoom, "SAulaDesc",
     "Aula desconocida."},
};

// The question names the conflicting member by its subject and group for a teacher, by its subject
// and teacher for a group, and by all three for a room. The room case leaves the switch and uses
// the last message.
std::string Question(EditingContext& context, const Pass& pass, const Session& m) {
  const TimetableModel& model = context.Model;
  const Messages& texts = context.Texts;
  switch (pass.Kind) {
    case ResourceKind::Teacher:
      return texts.FormatMessage("SProfReasig",
                                 "El profesor reasignado tiene %s del grupo %s en esa misma "
                                 "sesión.\\n ¿Efectuar el cambio?.",
                                 SubjectAbbrev(model, m), GroupText(model, m));
    case ResourceKind::Group:
      return texts.FormatMessage("SGrupReasig",
                                 "El grupo reasignado tiene %s del profesor %s en esa misma "
                                 "sesión.\\n ¿Efectuar el cambio?.",
                                 SubjectAbbrev(model, m), TeacherText(model, m));
    case ResourceKind::Room:
      break;
  }
  return texts.FormatMessage("SAulaReasig",
                             "El aula reasignada tiene %s del profesor %s grupo %s en esa misma "
                             "sesión.\\n ¿Efectuar el cambio?.",
                             SubjectAbbrev(model, m), TeacherText(model, m), GroupText(model, m));
}

// Sets the override of the members the pass reaches: s's block, and for the room the members of
// s's effective teacher.
void Give(TimetableModel& model, int s, const Pass& pass, int32_t value) {
  const Session& origin = model.Sessions[s];
  // Only the room pass reaches beyond s's block. For the other kinds the teacher is kNone, which
  // turns sameTeacher off.
  const int32_t teacher = pass.Kind == ResourceKind::Room ? EffectiveTeacher(model, origin) : kNone;
  ForEachRingMember(model, s, [&](int member) {
    Session& m = model.Sessions[member];
    // Members without an assignment are skipped and the walk goes on.
    if (m.Assignment == kNone) return true;
    const bool sameTeacher = teacher != kNone && EffectiveTeacher(model, m) == teacher;
    if (InBlockOf(model.Sessions[s], m, member == s) || sameTeacher) m.*pass.Override = value;
    return true;
  });
  // The solution is marked modified even when no member changed.
  model.Flags.SolutionModified = 1;
}

void ClearBlock(TimetableModel& model, int s, const Pass& pass) {
  ForEachRingMember(model, s, [&](int member) {
    Session& m = model.Sessions[member];
    if (m.Assignment != kNone && InBlockOf(model.Sessions[s], m, member == s))
      m.*pass.Override = kNone;
    return true;
  });
  model.Flags.SolutionModified = 1;
}

// The record a look-up names (kNone for "no override"), or nothing after saying it names none.
std::optional<int32_t> Resolve(EditingContext& context, const Pass& pass, std::string_view text,
                               std::string_view shown) {
  // Empty text, or the text already shown for the session, means "no override" and gives kNone
  // without searching.
  if (text.empty() || text == shown) return kNone;
  const int32_t t = FindResourceByAbbrev(context.Model.Resources(pass.Kind), text, -1);
  // A search result of kNone or kOpen names no single record; any other result is the record
  // index.
  if (t != kNone && t != kOpen) return t;
  context.UserHost.ShowMessage(MessageCaption::Attention,
                               context.Texts.LoadMessage(pass.UnknownKey, pass.UnknownText),
                               MessageIcon::Stop, MessageButtons::Ok);
  return std::nullopt;
}

// One pass; false ends the routine.
bool RunPass(EditingContext& context, int s, const Pass& pass, std::string_view text,
             std::string_view shown) {
  TimetableModel& model = context.Model;
  const std::optional<int32_t> resolved = Resolve(context, pass, text, shown);
  if (!resolved) return false;
  const int32_t t = *resolved;
  bool refused = false;
  if (t != kNone) {
    ForEachRingMember(model, s, [&](int member) {
      const Session& m = model.Sessions[member];
      // Skips s itself, members without a real assignment, and members already overridden with t,
      // so none of these is asked about.
      if (member == s || !IsReal(m.Assignment, kAssignmentCapacity) || m.*pass.Override == t)
        return true;
      // A member holds t when its declared field, or its chosen field where the kind has one,
      // equals t.
      const bool has = m.*pass.Declared == t || (pass.Chosen != nullptr && m.*pass.Chosen == t);
      if (!has) return true;
      refused = context.UserHost.ShowMessage(MessageCaption::Warning, Question(context, pass, m),
                                             MessageIcon::Question,
                                             MessageButtons::YesNo) != MessageResult::Yes;
      // A No stops the walk at once, so later members are not asked.
      return !refused;
    });
  }
  if (refused) {
    // A refusal clears this kind's override over s's block and ends the routine.
    ClearBlock(model, s, pass);
    return false;
  }
  // kNone clears the override over s's block; a record goes to Give.
  if (t == kNone)
    ClearBlock(model, s, pass);
  else
    Give(model, s, pass, t);
  return true;
}

void CloseBuffer(EditBuffer& buffer, std::optional<std::string_view> shownType) {
  // A duration starting with '.' is emptied.
  if (FieldText(buffer.Duration).starts_with('.')) SetFieldText(buffer.Duration, "");
  if (!shownType) return;
  // The type is cut to its first four bytes and then trimmed, so "  AB " becomes "  AB" and then
  // "AB".
  std::string_view type = shownType->substr(0, 4);
  while (!type.empty() && type.front() == ' ') type.remove_prefix(1);
  while (!type.empty() && type.back() == ' ') type.remove_suffix(1);
  SetFieldText(buffer.Type, type);
}

}  // namespace

std::optional<std::array<int32_t, 3>> ResolveReassignment(EditingContext& context,
                                                          const ReassignmentTexts& texts) {
  const std::string_view given[] = {texts.Teacher, texts.Group, texts.Room};
  const std::string_view shown[] = {texts.ShownTeacher, texts.ShownGroup, texts.ShownRoom};
  std::array<int32_t, 3> resolved{};
  for (int p = 0; p < 3; ++p) {
    // Stops at the first text that names no record, after its message, so the later texts are not
    // checked.
    const std::optional<int32_t> t = Resolve(context, kPasses[p], given[p], shown[p]);
    if (!t) return std::nullopt;
    resolved[p] = *t;
  }
  return resolved;
}

bool ApplyReassignment(EditingContext& context, int s, const ReassignmentTexts& texts,
                       bool onlyUnplaced, std::optional<std::string_view> shownType) {
  TimetableModel& model = context.Model;
  bool done = true;
  // s must be a session in use with an assignment; otherwise no pass runs, though the buffer still
  // closes.
  const bool real = IsReal(s, SessionsInUse(model)) && model.Sessions[s].Assignment != kNone;
  // With onlyUnplaced, a session whose start cell is 0 or more is left unchanged.
  if (real && (!onlyUnplaced || model.Sessions[s].StartCell < 0)) {
    const std::string_view given[] = {texts.Teacher, texts.Group, texts.Room};
    const std::string_view shown[] = {texts.ShownTeacher, texts.ShownGroup, texts.ShownRoom};
    // A failed pass stops the later ones: if the teacher pass fails, the group and room passes do
    // not run.
    for (int p = 0; p < 3 && done; ++p) done = RunPass(context, s, kPasses[p], given[p], shown[p]);
  }
  CloseBuffer(model.Held.Buffer, shownType);
  return done;
}

}  // namespace zuriplan
