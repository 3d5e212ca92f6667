// The conditions tree of the generation dialog and its files "nodos1.tvw" (standard generation)
// and "nodos2.tvw" (advanced generation), kept in the tree control's node-stream layout:
// little-endian, an int32 count of top-level items, then each item followed at once by its
// children. An item is an int32 record size (39 + the display text's length), four int32 image
// indices (image, selected, state, overlay), one byte check type, one byte flags (bit 0 checked,
// bit 1 greyed), one byte expanded, three zero bytes, an int32 zero, the int32 lengths of the key
// and second texts, the int32 number of children, the display text as a length byte and its
// Windows-1252 characters, then the key and second texts without terminators.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/text/file_result.h"

namespace zuriplan {

class Messages;

// How an item is ticked: the condition items have no mark, their choices are radio items.
enum class ConditionItemKind : std::uint8_t { Plain = 0, CheckBox = 1, RadioItem = 2 };

// One item of the tree. Texts are UTF-8; the file holds them in Windows-1252.
struct ConditionItem {
  std::string Caption;     // the display text
  std::string Key;         // how the program finds a condition; choices are found by position
  std::string SecondText;  // kept as the file holds it (empty in the shipped files)
  std::int32_t Image = 0;
  std::int32_t SelectedImage = 0;
  std::int32_t StateImage = -1;
  std::int32_t OverlayImage = -1;
  ConditionItemKind Kind = ConditionItemKind::Plain;
  bool Checked = false;
  bool Greyed = false;
  bool Expanded = false;
  std::vector<ConditionItem> Children;

  bool operator==(const ConditionItem&) const = default;
};

struct ConditionTree {
  std::vector<ConditionItem> Items;  // the top-level items, the conditions

  bool operator==(const ConditionTree&) const = default;
};

// The deepest nesting a tree file may hold: conditions and their choices need two levels; the
// margin leaves room for grouping without letting a hostile file recurse without end.
inline constexpr int kMaxConditionTreeDepth = 8;

enum class ConditionTreeFault { CannotOpen, Malformed };

struct ConditionTreeError {
  ConditionTreeFault Fault = ConditionTreeFault::Malformed;
  std::string Detail;   // what is wrong and where in the file
  int ErrorNumber = 0;  // CannotOpen: the system's reason, an errno value
};

using ConditionTreeResult = std::variant<ConditionTree, ConditionTreeError>;

// The tree in a file. Every length, count and depth is checked against the bytes there are;
// a file that does not hold exactly one well-formed tree is refused.
ConditionTreeResult ReadConditionTree(const std::filesystem::path& path);

// The same from the file's bytes.
ConditionTreeResult ParseConditionTree(std::string_view bytes);

// The file's bytes for tree; std::nullopt with error filled when an item does not fit the layout
// (a display text over 255 bytes, a tree deeper than kMaxConditionTreeDepth).
std::optional<std::string> ConditionTreeBytes(const ConditionTree& tree, std::string& error);

// Writes tree to path under a temporary name first. A tree the layout cannot hold fails with
// EOVERFLOW.
FileResult WriteConditionTree(const std::filesystem::path& path, const ConditionTree& tree);

// Replaces tree with the file's tree; on failure tree is left as it was, error holds the
// message for the user and the result is false.
bool LoadConditionTree(const std::filesystem::path& path, ConditionTree& tree,
                       const Messages& messages, std::string& error);

// The message for a refused file.
std::string ConditionTreeErrorText(const std::filesystem::path& path,
                                   const ConditionTreeError& error, const Messages& messages);

// The files of standard and advanced generation, in the program folder.
inline constexpr const char* kStandardConditionTreeFile = "nodos1.tvw";
inline constexpr const char* kAdvancedConditionTreeFile = "nodos2.tvw";

// The dialog's built-in tree: the ten conditions with their choices, none chosen. It is the
// tree of both modes until a file replaces it, and the content both files ship with.
ConditionTree DefaultConditionTree();

// The condition whose key is key, letters compared without regard to case, anywhere in the
// tree; null when none.
const ConditionItem* FindConditionItem(const ConditionTree& tree, std::string_view key);
ConditionItem* FindConditionItem(ConditionTree& tree, std::string_view key);

}  // namespace zuriplan
