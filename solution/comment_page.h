// The comments page of a solution frame: the private comment of the whole solution and the
// comment of single timetables, which the timetable prints may show. Texts are Windows-1252.
#pragma once

#include <string>

#include "model/resource_comments.h"
#include "model/timetable_model.h"

namespace zuriplan {

inline constexpr int kMaxSolutionComment = 1190;
inline constexpr int kMaxTimetableComment = kMaxCommentLength;

struct CommentPageTexts {
  std::string Solution;
  std::string Timetable;
  std::string ApplyTo;  // an abbreviation or a pattern ("*", "1*") of the view's kind
};

// What the page shows for the entity: the solution's comment and the entity's, each without a
// final line break, and the entity's abbreviation.
CommentPageTexts CommentPageShow(const TimetableModel& model, ResourceKind kind, int entity);

// Keeps what the page holds: the solution comment (cut to its size), and the timetable comment
// for every entity whose abbreviation the first 4 characters of ApplyTo match. An empty timetable
// comment deletes theirs only when the user emptied it (timetableEdited). A changed solution
// comment sets SolutionModified, a changed timetable comment DataModified. False when some
// entity's comment found no free comment record (the caller warns).
bool CommentPageExit(TimetableModel& model, ResourceKind kind, const CommentPageTexts& texts,
                     bool timetableEdited);

}  // namespace zuriplan
