// The rings of a live search tree by ring id: what it answers as nodes join and leave, and when
// it must leave the answer to a walk of the tree.
#include "generation/tree_rings.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/ring_index.h"

namespace zuriplan {
namespace {

using Answer = TreeRings::Answer;

// Sessions 0-2 form ring 0, 3-4 ring 3, 5 ring 5; session 6 is not indexed (a broken chain).
RingIndex SmallIndex() {
  RingIndex index;
  index.Ring = {0, 0, 0, 3, 3, 5, kUnindexed};
  index.Sessions = 7;
  index.Stamp = 4;
  return index;
}

TEST(TreeRingsTest, AnswersByRingIdOrLeavesItToTheWalk) {
  const RingIndex index = SmallIndex();
  RingIndex relaid = index;
  relaid.Stamp = 5;
  // A node of session joins (or leaves) the tree under an index.
  struct Step {
    bool joins;
    const RingIndex* under;
    int32_t session;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;  // after Start(&index)
    const RingIndex* asked;
    std::vector<Answer> expected;  // for sessions 0 .. 6
  };
  constexpr Answer Y = Answer::Yes, N = Answer::No, U = Answer::Unknown;
  const RingIndex* const i = &index;
  const Case cases[] = {
      {"a root of ring 0 answers for every member", {{true, i, 0}}, i, {Y, Y, Y, N, N, N, U}},
      {"a node of ring 3 joined by another member",
       {{true, i, 1}, {true, i, 4}},
       i,
       {Y, Y, Y, Y, Y, N, U}},
      {"a node that left no longer counts, its twin still does",
       {{true, i, 3}, {true, i, 4}, {true, i, 5}, {false, i, 3}, {false, i, 5}},
       i,
       {N, N, N, Y, Y, N, U}},
      {"a node of no ring id sends every question to the walk",
       {{true, i, 0}, {true, i, 6}},
       i,
       {U, U, U, U, U, U, U}},
      {"once it left, the ids answer again",
       {{true, i, 0}, {true, i, 6}, {false, i, 6}},
       i,
       {Y, Y, Y, N, N, N, U}},
      {"asked under another index", {{true, i, 0}}, &relaid, {U, U, U, U, U, U, U}},
      {"asked with no index", {{true, i, 0}}, nullptr, {U, U, U, U, U, U, U}},
      {"a node joined under another index",
       {{true, i, 0}, {true, &relaid, 3}},
       i,
       {U, U, U, U, U, U, U}},
      {"a node leaving that never joined", {{true, i, 0}, {false, i, 5}}, i, {U, U, U, U, U, U, U}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TreeRings tree;
    tree.Start(&index);
    for (const Step& step : c.steps)
      step.joins ? tree.Add(step.under, step.session) : tree.Remove(step.under, step.session);
    for (int s = 0; s < 7; ++s) EXPECT_EQ(tree.Holds(c.asked, s), c.expected[s]) << "session " << s;
  }
}

TEST(TreeRingsTest, ANewTreeForgetsWhatTheLastOneLeft) {
  const RingIndex index = SmallIndex();
  TreeRings tree;
  // A tree left unfinished, then one whose tally was lost: neither leaks into the next tree.
  tree.Start(&index);
  tree.Add(&index, 0);
  tree.Start(&index);
  EXPECT_EQ(tree.Holds(&index, 1), Answer::No);
  tree.Add(&index, 3);
  tree.Remove(&index, 5);
  tree.Start(&index);
  EXPECT_EQ(tree.Holds(&index, 3), Answer::No);
  // A tree started without an index cannot answer until one started with it.
  tree.Start(nullptr);
  tree.Add(&index, 5);
  EXPECT_EQ(tree.Holds(&index, 5), Answer::Unknown);
  tree.Start(&index);
  tree.Add(&index, 5);
  EXPECT_EQ(tree.Holds(&index, 5), Answer::Yes);
}

}  // namespace
}  // namespace zuriplan
