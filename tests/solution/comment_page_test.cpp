/*
 * Checks the comment page's two texts: the solution comment and an entity's timetable comment,
 * which on exit is given to every entity the apply-to pattern matches. CommentPageShow gives the
 * texts and the pattern for a shown entity; CommentPageExit stores them back, cuts them to their
 * sizes and sets the data or solution modified flag only when something changed.
 */
#include "solution/comment_page.h"

#include <gtest/gtest.h>

#include "tests/solution/timetable_fixture.h"

namespace zuriplan::testing {
namespace {

class CommentPageTest : public TimetableFixture {
 protected:
  std::vector<std::string> TeacherComments() {
    std::vector<std::string> comments;
    // A teacher without a comment shows as "-", told apart from an empty comment.
    for (int t = 0; t < kUsedResources; ++t)
      comments.push_back(GetResourceComment(model, ResourceKind::Teacher, t).value_or("-"));
    return comments;
  }
};

TEST_F(CommentPageTest, ShowGivesTheTextsWithoutFinalLineBreak) {
  ASSERT_EQ(SetResourceComment(model, ResourceKind::Teacher, 2, "Tutor\r\n"), 1);
  const std::string solution = "Second try\r\n";
  // The solution comment is written straight into the model's buffer with its CRLF, which Show
  // must drop.
  std::copy(solution.begin(), solution.end(), model.SolutionComment.begin());
  const CommentPageTexts texts = CommentPageShow(model, ResourceKind::Teacher, 2);
  EXPECT_EQ(texts.Solution, "Second try");
  EXPECT_EQ(texts.Timetable, "Tutor");
  EXPECT_EQ(texts.ApplyTo, "T2");
  // A teacher without a comment gives an empty text.
  EXPECT_EQ(CommentPageShow(model, ResourceKind::Teacher, 3).Timetable, "");
}

// Teachers T0 and T1 start with the comment "old".
TEST_F(CommentPageTest, ExitKeepsTheTimetableCommentForTheMatchedEntities) {
  struct Case {
    std::string Text, ApplyTo;
    bool Edited;
    std::vector<std::string> Comments;
    bool DataModified;
  };
  // "*" and "T*" match all eight teachers. Text equal to what is stored, or an empty text never
  // edited, changes nothing and leaves DataModified at 0; an emptied text that was edited frees
  // the comment of every match.
  const std::vector<Case> cases = {
      {"new", "*", true, std::vector<std::string>(8, "new"), true},
      {"new", "T1", true, {"old", "new", "-", "-", "-", "-", "-", "-"}, true},
      {"new", "T1xyz", true, {"old", "old", "-", "-", "-", "-", "-", "-"}, false},  // "T1xy"
      {"old", "T*", true, {"old", "old", "old", "old", "old", "old", "old", "old"}, true},
      {"old", "T0", true, {"old", "old", "-", "-", "-", "-", "-", "-"}, false},  // unchanged
      {"", "T*", true, std::vector<std::string>(8, "-"), true},  // the user emptied it
      {"", "T*", false, {"old", "old", "-", "-", "-", "-", "-", "-"}, false},
      {"", "T5", true, {"old", "old", "-", "-", "-", "-", "-", "-"}, false},
  };
  for (const Case& c : cases) {
    // Each case starts from the same two comments and cleared flags.
    for (int t = 0; t < kUsedResources; ++t) FreeResourceComment(model, ResourceKind::Teacher, t);
    ASSERT_EQ(SetResourceComment(model, ResourceKind::Teacher, 0, "old"), 1);
    ASSERT_EQ(SetResourceComment(model, ResourceKind::Teacher, 1, "old"), 1);
    model.Flags = {};
    EXPECT_TRUE(CommentPageExit(model, ResourceKind::Teacher, {"", c.Text, c.ApplyTo}, c.Edited));
    EXPECT_EQ(TeacherComments(), c.Comments) << c.Text << " for " << c.ApplyTo;
    EXPECT_EQ(model.Flags.DataModified, c.DataModified ? 1 : 0) << c.Text << " for " << c.ApplyTo;
    EXPECT_EQ(model.Flags.SolutionModified, 0);
  }
}

TEST_F(CommentPageTest, ExitCutsTheCommentsToTheirSizes) {
  EXPECT_TRUE(CommentPageExit(model, ResourceKind::Group,
                              {std::string(1300, 's'), std::string(400, 'g'), "G3"}, true));
  EXPECT_EQ(model.Flags.SolutionModified, 1);
  EXPECT_EQ(CommentPageShow(model, ResourceKind::Group, 3).Solution, std::string(1190, 's'));
  EXPECT_EQ(GetResourceComment(model, ResourceKind::Group, 3), std::string(299, 'g'));
  model.Flags = {};
  // Exiting again with the stored 1190 characters and an unedited empty timetable text leaves the
  // solution flag clear.
  EXPECT_TRUE(
      CommentPageExit(model, ResourceKind::Group, {std::string(1190, 's'), "", "G3"}, false));
  EXPECT_EQ(model.Flags.SolutionModified, 0);  // the same text again
}

}  // namespace
}  // namespace zuriplan::testing
