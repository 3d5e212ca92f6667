/*
 * Reads and writes the condition tree file and builds the dialog's built-in tree. ByteReader walks
 * the bytes with a bounds check on every read. TreeParser reads the top-level count, then each
 * item depth-first with its children right after its texts, and stops at the first fault, keeping
 * its text and byte offset in error_. PutItems writes the same layout in the same order and
 * refuses what the reader would refuse for depth or caption length. FindIn serves both
 * FindConditionItem overloads with one case-insensitive pre-order search.
 */
#include "generation/condition_tree.h"

#include <cerrno>
#include <initializer_list>
#include <utility>

#include "model/messages.h"
#include "model/system_error_text.h"
#include "platform/text/ascii_case.h"
#include "platform/text/atomic_file.h"
#include "platform/text/cp1252.h"

namespace zuriplan {

namespace {

// The fixed part of an item after its record size, up to the display text's length byte.
constexpr std::size_t kFixedRecordBytes = 38;
// The smallest item: record size, fixed part and an empty display text.
constexpr std::size_t kSmallestItemBytes = 4 + kFixedRecordBytes + 1;

// Bits of an item's flags byte; any other bits are dropped on reading and written as zero.
constexpr std::uint8_t kCheckedFlag = 1;
constexpr std::uint8_t kGreyedFlag = 2;

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  std::size_t Offset() const { return offset_; }
  std::size_t Remaining() const { return bytes_.size() - offset_; }

  bool Int32(std::int32_t& value) {
    if (Remaining() < 4) return false;
    std::uint32_t raw = 0;
    // Assembles the value from the highest byte down, so the first byte is the lowest: 01 00 00 00
    // gives 1, and FF FF FF FF gives -1.
    for (int i = 3; i >= 0; --i) raw = (raw << 8) | static_cast<std::uint8_t>(bytes_[offset_ + i]);
    offset_ += 4;
    value = static_cast<std::int32_t>(raw);
    return true;
  }
  bool Byte(std::uint8_t& value) {
    if (Remaining() < 1) return false;
    value = static_cast<std::uint8_t>(bytes_[offset_++]);
    return true;
  }
  bool Skip(std::size_t count) {
    if (Remaining() < count) return false;
    offset_ += count;
    return true;
  }
  // count characters as UTF-8; false when the file has fewer, or count is negative.
  bool Text(std::int64_t count, std::string& text) {
    // The count is in file bytes, one per Windows-1252 character; the UTF-8 text may come out
    // longer.
    if (count < 0 || static_cast<std::uint64_t>(count) > Remaining()) return false;
    text = Cp1252ToUtf8(bytes_.substr(offset_, static_cast<std::size_t>(count)));
    offset_ += static_cast<std::size_t>(count);
    return true;
  }

 private:
  std::string_view bytes_;
  std::size_t offset_ = 0;
};

class TreeParser {
 public:
  explicit TreeParser(std::string_view bytes) : reader_(bytes) {}

  // A tree is returned only when every item parsed and no byte is left over; otherwise error_
  // holds the fault.
  ConditionTreeResult Parse() {
    ConditionTree tree;
    if (!TopLevelItems(tree.Items)) return error_;
    if (reader_.Remaining() != 0) {
      Fail("bytes after the last item", reader_.Offset());
      return error_;
    }
    return tree;
  }

 private:
  bool TopLevelItems(std::vector<ConditionItem>& items) {
    std::int32_t count = 0;
    if (!reader_.Int32(count)) return Fail("item count cut short", 0);
    return ItemsAt(items, count, 1);
  }

  // count items, each with its children, at depth (1 for the top level). A count is checked
  // against the smallest room its items could take before anything is allocated for them.
  bool ItemsAt(std::vector<ConditionItem>& items, std::int32_t count, int depth) {
    // The smallest item takes 43 bytes, so with 100 bytes left any count above 2 is refused before
    // resize allocates for it.
    if (count < 0 || static_cast<std::uint64_t>(count) > reader_.Remaining() / kSmallestItemBytes)
      return Fail("item count " + std::to_string(count) + " beyond the file", reader_.Offset());
    // Only items that exist are refused: an item at depth 8 without children passes, because its
    // child list at depth 9 is empty.
    if (count > 0 && depth > kMaxConditionTreeDepth)
      return Fail("items nested too deep", reader_.Offset());
    items.resize(static_cast<std::size_t>(count));
    for (ConditionItem& item : items) {
      if (!Item(item, depth)) return false;
    }
    return true;
  }

  bool Item(ConditionItem& item, int depth) {
    std::int32_t recordSize = 0;
    std::uint8_t checkType = 0, flags = 0, expanded = 0, captionLength = 0;
    std::int32_t keyLength = 0, secondLength = 0, childCount = 0;
    const std::size_t start = reader_.Offset();
    // The && chain stops at the first short read. Fields read before it stay in item, but any
    // failure abandons the whole tree. Skip(7) passes over the three zero bytes and the int32
    // zero.
    const bool fixedRead = reader_.Int32(recordSize) && reader_.Int32(item.Image) &&
                           reader_.Int32(item.SelectedImage) && reader_.Int32(item.StateImage) &&
                           reader_.Int32(item.OverlayImage) && reader_.Byte(checkType) &&
                           reader_.Byte(flags) && reader_.Byte(expanded) && reader_.Skip(7) &&
                           reader_.Int32(keyLength) && reader_.Int32(secondLength) &&
                           reader_.Int32(childCount) && reader_.Byte(captionLength);
    if (!fixedRead) return Fail("item cut short", start);
    // Only check types 0 to 2 are known.
    if (checkType > static_cast<std::uint8_t>(ConditionItemKind::RadioItem))
      return Fail("unknown check type", start);
    item.Kind = static_cast<ConditionItemKind>(checkType);
    item.Checked = (flags & kCheckedFlag) != 0;
    item.Greyed = (flags & kGreyedFlag) != 0;
    item.Expanded = expanded != 0;
    // The fixed part is 16 bytes of images, 3 flag bytes, 7 zero bytes and 12 bytes of lengths and
    // child count, 38 in all; with the length byte, a caption "No" needs record size 41.
    if (recordSize != static_cast<std::int32_t>(kFixedRecordBytes + 1 + captionLength))
      return Fail("record size does not match its text", start);
    // Texts are read in file order: caption, key, then second text. A negative length fails as
    // beyond the file, and every failure reports the item's start offset.
    if (!reader_.Text(captionLength, item.Caption) || !reader_.Text(keyLength, item.Key) ||
        !reader_.Text(secondLength, item.SecondText))
      return Fail("text length beyond the file", start);
    // The children follow their parent's texts.
    return ItemsAt(item.Children, childCount, depth + 1);
  }

  // Returns false so a caller can fail in one return statement; parsing stops at once, so error_
  // holds the first fault only.
  bool Fail(const std::string& what, std::size_t offset) {
    error_ = {ConditionTreeFault::Malformed, what + " at byte " + std::to_string(offset)};
    return false;
  }

  ByteReader reader_;
  ConditionTreeError error_;
};

void PutInt32(std::string& out, std::int32_t value) {
  const auto raw = static_cast<std::uint32_t>(value);
  // Writes the least significant byte first, the inverse of ByteReader::Int32.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((raw >> (8 * i)) & 0xFF));
}

bool PutItems(std::string& out, const std::vector<ConditionItem>& items, int depth,
              std::string& error) {
  // Uses the same depth rule as ItemsAt, so a tree written here passes the reader's depth check.
  if (!items.empty() && depth > kMaxConditionTreeDepth) {
    error = "items nested too deep";
    return false;
  }
  for (const ConditionItem& item : items) {
    const std::string caption = Utf8ToCp1252(item.Caption);
    // The limit counts the converted bytes, because the file keeps the caption length in one byte;
    // key and second text have int32 lengths.
    if (caption.size() > 255) {
      error = "display text longer than 255 characters: " + item.Caption;
      return false;
    }
    const std::string key = Utf8ToCp1252(item.Key);
    const std::string second = Utf8ToCp1252(item.SecondText);
    PutInt32(out, static_cast<std::int32_t>(kFixedRecordBytes + 1 + caption.size()));
    for (std::int32_t image : {item.Image, item.SelectedImage, item.StateImage, item.OverlayImage})
      PutInt32(out, image);
    out.push_back(static_cast<char>(item.Kind));
    out.push_back(
        static_cast<char>((item.Checked ? kCheckedFlag : 0) | (item.Greyed ? kGreyedFlag : 0)));
    out.push_back(item.Expanded ? 1 : 0);
    // Seven zero bytes fill the three padding bytes and the int32 zero that the reader skips.
    out.append(7, '\0');
    PutInt32(out, static_cast<std::int32_t>(key.size()));
    PutInt32(out, static_cast<std::int32_t>(second.size()));
    PutInt32(out, static_cast<std::int32_t>(item.Children.size()));
    out.push_back(static_cast<char>(caption.size()));
    out += caption;
    out += key;
    out += second;
    // A failing child stops the write; the partial bytes in out are discarded by
    // ConditionTreeBytes.
    if (!PutItems(out, item.Children, depth + 1, error)) return false;
  }
  return true;
}

ConditionItem Choice(std::string caption, std::int32_t image, std::string key) {
  ConditionItem choice;
  choice.Caption = std::move(caption);
  choice.Key = std::move(key);
  choice.Image = image;
  choice.SelectedImage = image;
  choice.Kind = ConditionItemKind::RadioItem;
  return choice;
}

ConditionItem Condition(std::string key, std::int32_t image, std::vector<ConditionItem> choices) {
  ConditionItem condition;
  // Caption is copied from key before key is moved from, so both hold the same text.
  condition.Caption = key;
  condition.Key = std::move(key);
  condition.Image = image;
  condition.SelectedImage = image;
  condition.Expanded = true;
  condition.Children = std::move(choices);
  return condition;
}

// count may be at most 3; choice i gets image i, the symbol for No, Si or Obligatoria.
std::vector<ConditionItem> LevelChoices(int count) {
  static const char* const kLevels[] = {"No", "Si", "Obligatoria"};
  std::vector<ConditionItem> choices;
  for (int i = 0; i < count; ++i) choices.push_back(Choice(kLevels[i], i, kLevels[i]));
  return choices;
}

// Searches in pre-order, so an item is matched before its children and the first match wins. Where
// several choices share a key, the one in the earliest condition is found.
const ConditionItem* FindIn(const std::vector<ConditionItem>& items, std::string_view key) {
  for (const ConditionItem& item : items) {
    if (EqualsNoCase(item.Key, key)) return &item;
    if (const ConditionItem* found = FindIn(item.Children, key)) return found;
  }
  return nullptr;
}

}  // namespace

ConditionTreeResult ParseConditionTree(std::string_view bytes) { return TreeParser(bytes).Parse(); }

ConditionTreeResult ReadConditionTree(const std::filesystem::path& path) {
  FileFailure failure;
  const std::optional<std::string> bytes = ReadWholeFile(path, kMaxWholeFileBytes, &failure);
  // A file that cannot be read is reported with the system's error number and no detail text.
  if (!bytes) return ConditionTreeError{ConditionTreeFault::CannotOpen, {}, failure.ErrorNumber};
  return ParseConditionTree(*bytes);
}

std::optional<std::string> ConditionTreeBytes(const ConditionTree& tree, std::string& error) {
  std::string out;
  PutInt32(out, static_cast<std::int32_t>(tree.Items.size()));
  if (!PutItems(out, tree.Items, 1, error)) return std::nullopt;
  return out;
}

FileResult WriteConditionTree(const std::filesystem::path& path, const ConditionTree& tree) {
  std::string refusal;
  const std::optional<std::string> bytes = ConditionTreeBytes(tree, refusal);
  // A tree that the layout cannot hold is reported as EOVERFLOW, and the refusal text is dropped.
  if (!bytes) return FileFailure{path, EOVERFLOW};
  return WriteFileAtomically(path, *bytes);
}

std::string ConditionTreeErrorText(const std::filesystem::path& path,
                                   const ConditionTreeError& error, const Messages& messages) {
  const std::string file = path.string();
  if (error.Fault == ConditionTreeFault::CannotOpen)
    return messages.FormatMessage("SNoAbreArbolCond", "No se puede abrir el archivo %s (%s).", file,
                                  SystemErrorText(messages, error.ErrorNumber));
  return messages.FormatMessage("SArbolCondMal",
                                "El archivo de condiciones %s no es válido (%s); se conservan "
                                "las condiciones anteriores.",
                                file, error.Detail);
}

bool LoadConditionTree(const std::filesystem::path& path, ConditionTree& tree,
                       const Messages& messages, std::string& error) {
  // tree is assigned only after a successful parse, so a refused file leaves the current
  // conditions in place.
  ConditionTreeResult result = ReadConditionTree(path);
  if (const auto* fault = std::get_if<ConditionTreeError>(&result)) {
    error = ConditionTreeErrorText(path, *fault, messages);
    return false;
  }
  tree = std::move(std::get<ConditionTree>(result));
  return true;
}

ConditionTree DefaultConditionTree() {
  ConditionItem prohibitions = Condition("Prohibiciones", 1, LevelChoices(2));
  // The prohibitions condition shows image 1 but has selected image 0.
  prohibitions.SelectedImage = 0;
  ConditionItem buildingChange = Condition("Cambio de edificio solo en cortes", 0, LevelChoices(2));
  // The second choice of this condition keeps an empty key.
  buildingChange.Children[1].Key.clear();
  // Images 3 to 6 of the heavy-subject choices are the letter symbols ?, P, F and A.
  return {{
      Condition("Ponderación", 0, LevelChoices(3)),
      Condition("Alternancia", 0, LevelChoices(3)),
      Condition("Contigüidad", 0, LevelChoices(3)),
      Condition("Preferencias", 0, LevelChoices(3)),
      std::move(prohibitions),
      Condition("Mostrar Cambios", 0, LevelChoices(2)),
      Condition("Asig. con ponderación alta", 3,
                {Choice("?", 3, "?"), Choice("Principio", 4, "Principio"),
                 Choice("Final", 5, "Final"), Choice("Alternas", 6, "Alternas")}),
      Condition("Sesiones en mitad de una hora", 0, LevelChoices(2)),
      std::move(buildingChange),
      Condition("Mínimo de sesiones por profesor", 0, LevelChoices(2)),
  }};
}

const ConditionItem* FindConditionItem(const ConditionTree& tree, std::string_view key) {
  return FindIn(tree.Items, key);
}

ConditionItem* FindConditionItem(ConditionTree& tree, std::string_view key) {
  // Reuses the const search; the item found lies in a tree the caller holds non-const, so writing
  // through the result is allowed.
  return const_cast<ConditionItem*>(FindIn(tree.Items, key));
}

}  // namespace zuriplan
