/*
 * Tests the per-resource comment store, a fixed table in the model whose records are tagged with
 * an owner kind and owner index, with kNone in OwnerIndex marking a record as free.
 * SetResourceComment reports 1 when it stored or kept a comment and 0 when it refused, and
 * GetResourceComment returns the text or nullopt. The fixture allocates a model, fills teacher
 * slots 0 and 1 and group slot 0, and frees the model after each test. UsedCommentRecords counts
 * the claimed records, so each test can check that sets reuse records and that refusals or frees
 * leave none behind.
 */
#include "model/resource_comments.h"

#include <gtest/gtest.h>

#include <string>

#include "model_builders.h"

namespace zuriplan {
namespace {

using testing::PutResource;

// Teachers ANA 0 and BEA 1, group 1A 0: three comment records in use.
class ResourceCommentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // ASSERT stops the test here, so no test body runs on a model whose allocation failed.
    ASSERT_EQ(AllocateModel(model), 1);
    PutResource(model.Teachers, 0, "ANA");
    PutResource(model.Teachers, 1, "BEA");
    PutResource(model.Groups, 0, "1A");
  }
  void TearDown() override { FreeModel(model); }

  int UsedCommentRecords() const {
    int used = 0;
    for (const ResourceComment& comment : model.ResourceComments)
      used += comment.OwnerIndex != kNone;
    return used;
  }

  TimetableModel model;
};

TEST_F(ResourceCommentsTest, SetGetAndReplaceKeepOneRecordPerResource) {
  EXPECT_EQ(GetResourceComment(model, ResourceKind::Teacher, 0), std::nullopt);

  EXPECT_EQ(SetResourceComment(model, ResourceKind::Teacher, 0, "a long first comment"), 1);
  EXPECT_EQ(SetResourceComment(model, ResourceKind::Group, 0, "grupo"), 1);
  // The replacement must reuse the teacher's record: after three sets, only two records are in
  // use.
  EXPECT_EQ(SetResourceComment(model, ResourceKind::Teacher, 0, "short"), 1);

  EXPECT_EQ(GetResourceComment(model, ResourceKind::Teacher, 0), "short");  // no old tail
  EXPECT_EQ(GetResourceComment(model, ResourceKind::Group, 0), "grupo");    // same index, own kind
  EXPECT_EQ(GetResourceComment(model, ResourceKind::Teacher, 1), std::nullopt);
  EXPECT_EQ(UsedCommentRecords(), 2);
}

TEST_F(ResourceCommentsTest, EmptyTextKeepsTheOldCommentAndLongTextIsCut) {
  ASSERT_EQ(SetResourceComment(model, ResourceKind::Teacher, 1, "keep me"), 1);
  // An empty text still reports success but leaves the stored comment as it was.
  EXPECT_EQ(SetResourceComment(model, ResourceKind::Teacher, 1, ""), 1);
  EXPECT_EQ(GetResourceComment(model, ResourceKind::Teacher, 1), "keep me");

  const std::string longText(400, 'x');
  ASSERT_EQ(SetResourceComment(model, ResourceKind::Teacher, 1, longText), 1);
  // The 400 characters come back cut to their first kMaxCommentLength.
  EXPECT_EQ(GetResourceComment(model, ResourceKind::Teacher, 1),
            longText.substr(0, kMaxCommentLength));
}

TEST_F(ResourceCommentsTest, NoFreeRecordStoresNothingAndSaysSo) {
  // Records in use by rooms that no longer exist, as a data file may bring them.
  for (int i = 0; i < 3; ++i) {
    model.ResourceComments[i].OwnerKind = 'A';
    model.ResourceComments[i].OwnerIndex = 100 + i;
  }
  // With records 0 to 2 all taken by foreign owners, no record is free, so the set reports 0.
  EXPECT_EQ(SetResourceComment(model, ResourceKind::Teacher, 0, "lost"), 0);
  EXPECT_EQ(GetResourceComment(model, ResourceKind::Teacher, 0), std::nullopt);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(model.ResourceComments[i].OwnerIndex, 100 + i);
}

TEST_F(ResourceCommentsTest, FreeOrUnknownSlotsTakeNoComment) {
  // Index 2 is a slot PutResource never filled; -1 and kResourceCapacity lie just outside the
  // valid range [0, kResourceCapacity).
  for (int index : {2, -1, kResourceCapacity}) {  // free slot, then out of range both ways
    EXPECT_EQ(SetResourceComment(model, ResourceKind::Teacher, index, "x"), 0) << index;
    EXPECT_EQ(GetResourceComment(model, ResourceKind::Teacher, index), std::nullopt) << index;
  }
  // Failed sets must not claim a record.
  EXPECT_EQ(UsedCommentRecords(), 0);
}

TEST_F(ResourceCommentsTest, FreedSlotGivesItsNextResourceNoComment) {
  ASSERT_EQ(SetResourceComment(model, ResourceKind::Teacher, 1, "old teacher"), 1);
  ASSERT_EQ(SetResourceComment(model, ResourceKind::Group, 0, "group stays"), 1);

  // The delete hook frees the comment, then the slot; a new teacher takes the slot later.
  FreeResourceComment(model, ResourceKind::Teacher, 1);
  // The comment is freed while slot 1 still names its teacher, and only then is the slot marked
  // free.
  model.Teachers[1].Id = kNone;
  PutResource(model.Teachers, 1, "CARL");

  // CARL reuses index 1, but the old teacher's text must not carry over to him.
  EXPECT_EQ(GetResourceComment(model, ResourceKind::Teacher, 1), std::nullopt);
  EXPECT_EQ(GetResourceComment(model, ResourceKind::Group, 0), "group stays");
  EXPECT_EQ(UsedCommentRecords(), 1);
}

}  // namespace
}  // namespace zuriplan
