/*
 * Turns the find dialog's boxes into search criteria and runs the search. PutSearchNames puts the
 * names into the edit buffer first. FindByCriteria then sets the buffer's type, searches from the
 * given index and steps to the next member of the result's ring.
 */
#include "solution/search_criteria.h"

#include "model/ring_walk.h"
#include "platform/text/fixed_field.h"
#include "solution/session_search.h"

namespace zuriplan {

std::string CriterionText(std::string_view text) {
  // substr at position 0 never throws, and it keeps shorter text whole. For example, "  Ma  "
  // becomes "  Ma" and then "Ma".
  text = text.substr(0, 4);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

void PutSearchNames(EditBuffer& buffer, const SearchCriteria& criteria) {
  SetFieldText(buffer.Subject, criteria.Subject);
  SetFieldText(buffer.Teacher, criteria.Teacher);
  SetFieldText(buffer.Group, criteria.Group);
  SetFieldText(buffer.Room, criteria.Room);
  SetFieldText(buffer.Duration, criteria.Duration);
}

std::optional<int> FindByCriteria(EditingContext& context, int sessionIndex,
                                  const SearchCriteria& criteria) {
  TimetableModel& model = context.Model;
  SetFieldText(model.Held.Buffer.Type, criteria.Type);
  if (criteria.Subject.empty() && criteria.Teacher.empty() && criteria.Group.empty() &&
      criteria.Room.empty())
    return std::nullopt;
  // A negative start is searched from 0. When the search finds nothing, the start itself is the
  // candidate.
  int s = std::max(sessionIndex, 0);
  const int found = FindSession(context, s);
  if (found >= 0) s = found;
  // The candidate's ring successor is returned only when both are real sessions. Otherwise the
  // candidate itself is returned, unchanged.
  if (IsReal(s, SessionsInUse(model))) {
    const int next = model.Sessions[s].NextMember;
    if (IsReal(next, SessionsInUse(model))) s = next;
  }
  return s;
}

}  // namespace zuriplan
