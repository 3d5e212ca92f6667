/*
 * Tests reading, writing and searching the condition tree kept in .tvw files. ConditionTreeBytes
 * turns a tree into bytes and ParseConditionTree turns bytes back into a tree; ReadConditionTree,
 * WriteConditionTree and LoadConditionTree add file access and error reporting around them. The
 * helpers build inputs: Bytes serializes through the writer, PutInt32At overwrites one
 * little-endian 32-bit field, Chain nests single children, and HandBuiltChain splices leaf records
 * to go past the writer's depth limit. The cases cover the shipped files, the exact byte layout
 * and round trips. They also check that damaged or too-deep input is refused while the earlier
 * tree is kept, and the reasons given when a save or load fails.
 */
#include "generation/condition_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/messages.h"
#include "model/system_error_text.h"
#include "tests/support/temp_dir.h"

namespace zuriplan {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// The shipped data directory, found relative to the path held in ZURIPLAN_TESTS.
const fs::path kShippedData = fs::path(ZURIPLAN_TESTS) / ".." / "data";

// One expected top-level condition: its key, which must also be its caption, its image, and the
// captions of its radio choices in order.
struct ExpectedCondition {
  const char* Key;
  int Image;
  std::vector<const char*> Choices;
};

// The conditions in order, with the texts of their choices.
const std::vector<ExpectedCondition> kConditions{
    {"Ponderación", 0, {"No", "Si", "Obligatoria"}},
    {"Alternancia", 0, {"No", "Si", "Obligatoria"}},
    {"Contigüidad", 0, {"No", "Si", "Obligatoria"}},
    {"Preferencias", 0, {"No", "Si", "Obligatoria"}},
    {"Prohibiciones", 1, {"No", "Si"}},
    {"Mostrar Cambios", 0, {"No", "Si"}},
    {"Asig. con ponderación alta", 3, {"?", "Principio", "Final", "Alternas"}},
    {"Sesiones en mitad de una hora", 0, {"No", "Si"}},
    {"Cambio de edificio solo en cortes", 0, {"No", "Si"}},
    {"Mínimo de sesiones por profesor", 0, {"No", "Si"}},
};

// When the writer refuses, the calling test fails with the writer's error and gets an empty
// string, so later comparisons fail instead of crashing.
std::string Bytes(const ConditionTree& tree) {
  std::string error;
  const std::optional<std::string> bytes = ConditionTreeBytes(tree, error);
  EXPECT_TRUE(bytes) << error;
  return bytes.value_or("");
}

// Goes through uint32 so that negative values such as -1 write their two's-complement bytes; the
// caller must keep offset + 3 inside the string.
void PutInt32At(std::string& bytes, std::size_t offset, std::int32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[offset + i] = static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
}

// A chain of single children depth items deep.
ConditionTree Chain(int depth) {
  // Builds from the leaf upward: each pass makes the current item the only child of a new parent,
  // so depth 3 gives x holding x holding x under one top-level item.
  ConditionItem item;
  item.Caption = item.Key = "x";
  for (int level = 1; level < depth; ++level) {
    ConditionItem parent;
    parent.Caption = parent.Key = "x";
    parent.Children.push_back(std::move(item));
    item = std::move(parent);
  }
  return {{std::move(item)}};
}

// A chain depth items deep, built by hand as the writer refuses one deeper than the limit.
std::string HandBuiltChain(int depth) {
  // A one-item tree: its first four bytes are the top-level count of 1, and the rest is the leaf's
  // record.
  const std::string leaf = Bytes(Chain(1));
  // Keeping the count of 1 makes the stream a single top-level item whose records follow
  // depth-first, each one the only child of the record before it.
  std::string bytes = leaf.substr(0, 4);
  for (int level = 1; level <= depth; ++level) {
    std::string item = leaf.substr(4);
    // Every record but the last says it has one child, so the next record is read as that child;
    // the last says none, which ends the chain at depth items.
    PutInt32At(item, 38, level < depth ? 1 : 0);  // the item's child count
    bytes += item;
  }
  return bytes;
}

// Both shipped files must parse and equal the built-in default, which is then checked condition by
// condition against kConditions.
TEST(ConditionTreeTest, ShippedFilesHoldTheConditionsAndTheirChoices) {
  for (const char* name : {kStandardConditionTreeFile, kAdvancedConditionTreeFile}) {
    SCOPED_TRACE(name);
    const ConditionTreeResult result = ReadConditionTree(kShippedData / name);
    ASSERT_TRUE(std::holds_alternative<ConditionTree>(result))
        << std::get<ConditionTreeError>(result).Detail;
    const ConditionTree& tree = std::get<ConditionTree>(result);
    EXPECT_EQ(tree, DefaultConditionTree());
    ASSERT_EQ(tree.Items.size(), kConditions.size());
    for (std::size_t i = 0; i < kConditions.size(); ++i) {
      const ConditionItem& condition = tree.Items[i];
      const ExpectedCondition& expected = kConditions[i];
      EXPECT_EQ(condition.Key, expected.Key);
      EXPECT_EQ(condition.Caption, expected.Key);
      EXPECT_EQ(condition.Image, expected.Image);
      EXPECT_EQ(condition.Kind, ConditionItemKind::Plain);
      EXPECT_TRUE(condition.Expanded);
      ASSERT_EQ(condition.Children.size(), expected.Choices.size()) << expected.Key;
      for (std::size_t c = 0; c < expected.Choices.size(); ++c) {
        const ConditionItem& choice = condition.Children[c];
        EXPECT_EQ(choice.Caption, expected.Choices[c]);
        EXPECT_EQ(choice.Kind, ConditionItemKind::RadioItem);
        EXPECT_FALSE(choice.Checked);
        // The choices of the condition with image 3 take images 3, 4, 5 and 6; all other choices
        // take their position 0, 1, 2.
        EXPECT_EQ(choice.Image,
                  expected.Image == 3 ? 3 + static_cast<int>(c) : static_cast<int>(c));
        EXPECT_TRUE(choice.Children.empty());
      }
    }
    EXPECT_EQ(tree.Items[4].SelectedImage, 0);     // "Prohibiciones"
    EXPECT_EQ(tree.Items[8].Children[1].Key, "");  // "Cambio de edificio solo en cortes" "Si"
  }
}

TEST(ConditionTreeTest, LayoutIsTheNodeStream) {
  ConditionItem choice;
  choice.Caption = "Sí";
  choice.Key = "K";
  choice.Image = 1;
  choice.SelectedImage = 2;
  choice.Kind = ConditionItemKind::RadioItem;
  choice.Checked = true;
  ConditionTree tree;
  tree.Items.push_back(choice);
  // The length 50 is passed explicitly because the literal contains zero bytes, which would end it
  // early if it were read as a C string.
  const std::string expected{
      "\x01\x00\x00\x00"                                                  // one top-level item
      "\x29\x00\x00\x00"                                                  // 38 + 1 + 2
      "\x01\x00\x00\x00\x02\x00\x00\x00\xff\xff\xff\xff\xff\xff\xff\xff"  // images
      "\x02\x01\x00\x00\x00\x00\x00\x00\x00\x00"          // radio, checked, not expanded, zeros
      "\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"  // key length, second length, children
      "\x02S\xed"                                         // display text in Windows-1252
      "K",
      50};
  EXPECT_EQ(Bytes(tree), expected);
  EXPECT_EQ(std::get<ConditionTree>(ParseConditionTree(expected)), tree);
}

TEST(ConditionTreeTest, WriteThenReadGivesTheTreeBack) {
  TempDir dir;
  ConditionTree tree = DefaultConditionTree();
  // Checked state, image, greyed flag and second text are moved away from the defaults, so a round
  // trip must carry each of them.
  tree.Items[1].Children[2].Checked = true;
  tree.Items[1].Image = 2;
  tree.Items[3].Greyed = true;
  tree.Items[3].Children[0].SecondText = "segunda";
  ASSERT_TRUE(WriteConditionTree(dir / "nodos1.tvw", tree));
  const ConditionTreeResult back = ReadConditionTree(dir / "nodos1.tvw");
  ASSERT_TRUE(std::holds_alternative<ConditionTree>(back));
  EXPECT_EQ(std::get<ConditionTree>(back), tree);
}

// Every damaged file is refused: a load keeps the tree it had and says why.
TEST(ConditionTreeTest, MalformedFilesAreRefusedKeepingThePreviousTree) {
  // Each case damages a valid stream in exactly one way, so any refusal can only come from that
  // damage.
  const std::string good = Bytes(DefaultConditionTree());
  struct Case {
    const char* Name;
    std::string Bytes;
  };
  std::vector<Case> cases{
      {"empty", ""},
      {"truncated count", good.substr(0, 3)},
      {"truncated item", good.substr(0, 30)},
      {"truncated text", good.substr(0, good.size() - 1)},
      {"trailing bytes", good + "x"},
  };
  std::string badCount = good;
  // The default tree has ten top-level items, so a count of 11 runs past the data.
  PutInt32At(badCount, 0, 11);
  cases.push_back({"top count too high", badCount});
  PutInt32At(badCount, 0, -1);
  cases.push_back({"negative count", badCount});
  PutInt32At(badCount, 0, 0x7fffffff);
  cases.push_back({"huge count", badCount});
  std::string badChildren = good;
  // 4 skips the top-level count, and 38 is the child count's offset inside a record, the same
  // offset HandBuiltChain writes.
  PutInt32At(badChildren, 4 + 38, 1000);  // the first condition's children
  cases.push_back({"child count too high", badChildren});
  std::string badSize = good;
  // The record size follows the top-level count; 40 disagrees with the record it describes.
  PutInt32At(badSize, 4, 40);
  cases.push_back({"record size", badSize});
  std::string badKey = good;
  // Record offset 30 holds the key length; 1 << 30 claims far more bytes than the file has.
  PutInt32At(badKey, 4 + 30, 1 << 30);
  cases.push_back({"key length", badKey});
  std::string badKind = good;
  // Record offset 20 holds the item kind byte, and 7 names no kind.
  badKind[4 + 20] = 7;
  cases.push_back({"check type", badKind});
  cases.push_back({"too deep", HandBuiltChain(kMaxConditionTreeDepth + 1)});

  TempDir dir;
  Messages messages;
  // Each file must first be refused by ReadConditionTree as Malformed. LoadConditionTree must then
  // leave the tree it was given unchanged and name the file in its error.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const fs::path file = dir.Write("nodos1.tvw", c.Bytes);
    const ConditionTreeResult result = ReadConditionTree(file);
    ASSERT_TRUE(std::holds_alternative<ConditionTreeError>(result));
    EXPECT_EQ(std::get<ConditionTreeError>(result).Fault, ConditionTreeFault::Malformed);
    ConditionTree tree = DefaultConditionTree();
    // The checked choice makes the tree differ from the default, so a load that wrongly reset it
    // would be caught.
    tree.Items[0].Children[1].Checked = true;
    const ConditionTree before = tree;
    std::string error;
    EXPECT_FALSE(LoadConditionTree(file, tree, messages, error));
    EXPECT_EQ(tree, before);
    EXPECT_NE(error.find("nodos1.tvw"), std::string::npos) << error;
  }
}

// The deepest chain allowed parses to exactly the tree Chain builds, while the writer refuses a
// chain one level deeper.
TEST(ConditionTreeTest, DepthLimitIsTheLastAccepted) {
  const ConditionTreeResult deepest = ParseConditionTree(HandBuiltChain(kMaxConditionTreeDepth));
  ASSERT_TRUE(std::holds_alternative<ConditionTree>(deepest));
  EXPECT_EQ(std::get<ConditionTree>(deepest), Chain(kMaxConditionTreeDepth));
  std::string error;
  EXPECT_FALSE(ConditionTreeBytes(Chain(kMaxConditionTreeDepth + 1), error));
}

// A save that fails names the file and the system's reason, unworded, for the language file's
// words; a tree the layout cannot hold is refused the same way, and nothing is written.
TEST(ConditionTreeTest, AFailedSaveNamesTheFileAndTheReason) {
  TempDir dir;
  // A directory already standing at the target path makes the write fail with the folder reason.
  fs::create_directory(dir / "nodos1.tvw");
  const Messages messages;
  const struct {
    fs::path File;
    ConditionTree Tree;
    const char* Reason;
  } cases[] = {
      {dir / "nodos1.tvw", DefaultConditionTree(), "es una carpeta"},
      {dir / "falta" / "nodos2.tvw", DefaultConditionTree(), "no existe"},
      {dir / "nodos2.tvw", Chain(kMaxConditionTreeDepth + 1),
       "un valor no cabe en el formato del archivo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File.string());
    // Each case must fail and report both the target path and an error number that SystemErrorText
    // turns into the expected words.
    const FileResult written = WriteConditionTree(c.File, c.Tree);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.Failure().File, c.File);
    EXPECT_EQ(SystemErrorText(messages, written.Failure().ErrorNumber), c.Reason);
  }
  // Only the too-deep case targets this path, so its absence shows that refusing the tree left no
  // file behind.
  EXPECT_FALSE(fs::exists(dir / "nodos2.tvw"));
}

// A file that cannot be opened is told with the system's reason in the language file's words.
TEST(ConditionTreeTest, MissingFileIsReportedAndTreeKept) {
  TempDir dir;
  Messages messages;
  ConditionTree tree = DefaultConditionTree();
  std::string error;
  // The fresh directory never held nodos2.tvw, so opening it fails with the missing-file reason.
  EXPECT_FALSE(LoadConditionTree(dir / "nodos2.tvw", tree, messages, error));
  EXPECT_EQ(tree, DefaultConditionTree());
  EXPECT_EQ(error,
            "No se puede abrir el archivo " + (dir / "nodos2.tvw").string() + " (no existe).");
}

// The lookup ignores case, searches choices as well as top-level items, returns a pointer into the
// tree itself, and returns null when no key matches.
TEST(ConditionTreeTest, FindsConditionsByKeyIgnoringCase) {
  ConditionTree tree = DefaultConditionTree();
  ConditionItem* item = FindConditionItem(tree, "MOSTRAR cambios");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item, &tree.Items[5]);
  EXPECT_EQ(FindConditionItem(tree, "Principio"), &tree.Items[6].Children[1]);
  EXPECT_EQ(FindConditionItem(tree, "Nada"), nullptr);
}

}  // namespace
}  // namespace zuriplan
