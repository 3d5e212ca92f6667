/*
 * Moves the solution comment and one entity's timetable comment between the model and the comments
 * page: CommentPageShow reads both for display, and CommentPageExit writes them back. The solution
 * comment lives in a zero-padded fixed buffer. It is compared with the stored text before writing,
 * so an unchanged text sets no flag. The timetable comment is written to every entity of the kind
 * whose abbreviation matches the ApplyTo pattern.
 */
#include "solution/comment_page.h"

#include <algorithm>
#include <cstring>

#include "model/abbrev_match.h"
#include "platform/text/fixed_field.h"

namespace zuriplan {
namespace {

// Strips every trailing CR and LF, not only one, so "abc\r\n\r\n" becomes "abc".
std::string WithoutFinalLineBreak(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

std::string StoredSolutionComment(const TimetableModel& model) {
  const std::vector<char>& stored = model.SolutionComment;
  return std::string(FieldText(stored.data(), stored.size()));
}

void KeepSolutionComment(TimetableModel& model, const std::string& memo) {
  // The cut comes before the comparison, so a memo whose first 1190 characters equal the stored
  // text changes nothing.
  const std::string text = memo.substr(0, kMaxSolutionComment);
  if (text == StoredSolutionComment(model)) return;
  // Zero-fills the whole buffer before copying, so the new text ends at a zero and no tail of a
  // longer earlier comment survives.
  model.SolutionComment.assign(kCommentTextSize, '\0');
  std::copy(text.begin(), text.end(), model.SolutionComment.begin());
  model.Flags.SolutionModified = 1;
}

}  // namespace

CommentPageTexts CommentPageShow(const TimetableModel& model, ResourceKind kind, int entity) {
  CommentPageTexts texts;
  texts.Solution = WithoutFinalLineBreak(StoredSolutionComment(model));
  texts.Timetable = WithoutFinalLineBreak(GetResourceComment(model, kind, entity).value_or(""));
  const ResourceTable& table = model.Resources(kind);
  // ApplyTo stays empty when entity is no real index of the table.
  if (IsReal(entity, table.Capacity())) texts.ApplyTo = FieldText(table[entity].Abbrev);
  return texts;
}

bool CommentPageExit(TimetableModel& model, ResourceKind kind, const CommentPageTexts& texts,
                     bool timetableEdited) {
  KeepSolutionComment(model, texts.Solution);
  const std::string comment = texts.Timetable.substr(0, kMaxTimetableComment);
  // An empty comment the user never touched returns before any entity is visited, so existing
  // comments are kept.
  if (comment.empty() && !timetableEdited) return true;
  const std::string pattern = texts.ApplyTo.substr(0, 4);
  const ResourceTable& table = model.Resources(kind);
  const int count = std::min(table.Count, table.Capacity());
  bool stored = true;
  for (int i = 0; i < count; ++i) {
    // Skips free slots and every entity for which MatchAbbrev does not report 1.
    if (table[i].Id == kNone || MatchAbbrev(pattern, FieldText(table[i].Abbrev), 0) != 1) continue;
    const std::optional<std::string> before = GetResourceComment(model, kind, i);
    if (comment.empty()) {
      if (!before) continue;
      FreeResourceComment(model, kind, i);
    } else {
      // An entity without a comment has an empty optional, which never equals the text, so it gets
      // the comment.
      if (before == comment) continue;
      // On a failed store the loop goes on to the other matching entities, and DataModified is not
      // set for this one.
      if (SetResourceComment(model, kind, i, comment) != 1) {
        stored = false;
        continue;
      }
    }
    model.Flags.DataModified = 1;
  }
  return stored;
}

}  // namespace zuriplan
