/*
 * Builds a dBase IV production index file in memory from a parsed table and its tags, and writes
 * it beside the table. For each tag, MakeKey turns every record into a key, SortedKeys orders them
 * (dropping repeats for a unique tag), and TagWriter appends a header block followed by a tree
 * built bottom up, leaves first. The tag header is filled in last, once the root page and page
 * count are known. Each tag's entry goes into the tag table as it is finished, and ThreadTagNames
 * links the entries into a name tree once all exist; the file's length in pages is written into
 * its header at the very end.
 */
#include "platform/dbf/production_index.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "platform/dbf/dbf_error.h"
#include "platform/dbf/field_codec.h"
#include "platform/dbf/table_store.h"
#include "platform/dbf/whole_file.h"

namespace zuriplan::dbf {

namespace fs = std::filesystem;
using namespace mdx;

namespace {

constexpr std::size_t kHeaderFlagOffset = 28;  // of the table file

// Writes the low size bytes of value, least significant first; higher bytes are dropped.
void PutLittle(std::string& bytes, std::size_t offset, std::uint32_t value, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i)
    bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Writes the local date as three bytes: years since 1900 modulo 256, month counted from 1, and day
// of month.
void PutToday(std::string& bytes, std::size_t offset) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  bytes[offset] = static_cast<char>(local.tm_year % 256);
  bytes[offset + 1] = static_cast<char>(local.tm_mon + 1);
  bytes[offset + 2] = static_cast<char>(local.tm_mday);
}

// One key of a tag: its bytes as stored, and the value numbers and dates are ordered by.
struct KeyItem {
  std::string Bytes;
  // Order is used only for numeric and date keys; character keys sort by Bytes.
  double Order = 0;
  std::uint32_t Pointer = 0;  // record number in a leaf, child page in a branch
};

KeyItem MakeKey(const TableFile& table, const TagKey& tagKey, std::uint32_t record) {
  const RecordLayout& layout = table.Layout;
  // Records are numbered from 1, so record 1 starts at byte 0 of the record block.
  const std::string_view bytes =
      table.Records.substr((record - 1) * layout.RecordLength, layout.RecordLength);
  const auto fieldBytes = [&](int field) {
    const auto index = static_cast<std::size_t>(field);
    return bytes.substr(layout.Offsets[index],
                        static_cast<std::size_t>(layout.Fields[index].Width));
  };
  KeyItem key;
  key.Pointer = record;
  const FieldDef& first = layout.Fields[static_cast<std::size_t>(tagKey.Fields.front())];
  if (tagKey.KeyType == 'N') {
    // A blank number counts as 0, as dBase evaluates it.
    key.Order = TextToNumber(fieldBytes(tagKey.Fields.front())).value_or(0);
    key.Bytes = NumericKey(key.Order);
  } else if (tagKey.KeyType == 'D') {
    const Value date = DecodeField(first, fieldBytes(tagKey.Fields.front()), nullptr);
    // A date key's order value is copied from the start of its own key bytes; a field that does
    // not decode to a date gets eight zero bytes and keeps order 0.
    if (const auto* day = std::get_if<Date>(&date)) {
      key.Bytes = DateKey(day->Year, day->Month, day->Day);
      std::memcpy(&key.Order, key.Bytes.data(), sizeof key.Order);
    } else {
      key.Bytes = std::string(8, '\0');
    }
  } else {
    // A character key is the fields' bytes as stored, joined in the tag's field order, with no
    // trimming.
    for (int field : tagKey.Fields) key.Bytes += fieldBytes(field);
  }
  return key;
}

// The keys of every record in the tag's order.
std::vector<KeyItem> SortedKeys(const TableFile& table, const IndexTag& tag, const TagKey& tagKey) {
  std::vector<KeyItem> keys;
  keys.reserve(table.RecordCount);
  for (std::uint32_t record = 1; record <= table.RecordCount; ++record)
    keys.push_back(MakeKey(table, tagKey, record));
  // Only character keys compare by bytes; numeric and date keys compare by Order.
  const bool byBytes = tagKey.KeyType == 'C';
  const auto compare = [&](const KeyItem& a, const KeyItem& b) {
    if (byBytes) return a.Bytes.compare(b.Bytes);
    return a.Order < b.Order ? -1 : a.Order > b.Order ? 1 : 0;
  };
  // The stable sort keeps equal keys in record order, for descending tags too, where only the
  // comparison is flipped.
  std::stable_sort(keys.begin(), keys.end(), [&](const KeyItem& a, const KeyItem& b) {
    const int order = compare(a, b);
    return tag.Descending ? order > 0 : order < 0;
  });
  // std::unique keeps the first of each run of equal keys, which after the stable sort is the
  // lowest record number.
  if (tag.Unique) {
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [&](const KeyItem& a, const KeyItem& b) { return compare(a, b) == 0; }),
               keys.end());
  }
  return keys;
}

// The blocks of one tag, appended to the file as they are made; pages count from the file's start.
class TagWriter {
 public:
  // Each item is a 4-byte pointer plus the key, rounded up to a multiple of 4: a 10-byte key takes
  // (10 + 4 + 3) / 4 * 4 = 16. The 4 bytes held back in maxKeys_ leave room for a full branch's
  // trailing pointer.
  TagWriter(std::string& file, std::size_t keyLength)
      : file_(file),
        keyLength_(keyLength),
        itemLength_((keyLength + 4 + 3) / 4 * 4),
        maxKeys_((kBlockSize - kNodeHeaderSize - 4) / itemLength_) {}

  std::size_t ItemLength() const { return itemLength_; }
  std::size_t MaxKeys() const { return maxKeys_; }

  // Builds the tree bottom up and gives the root's page.
  std::uint32_t WriteTree(const std::vector<KeyItem>& keys) {
    // A node as its parent sees it: its page and its highest key.
    std::vector<KeyItem> level;
    // The start == 0 clause writes one empty leaf for a tag with no keys, so the tree always has a
    // root; the break stops the loop there.
    for (std::size_t start = 0; start < keys.size() || start == 0; start += maxKeys_) {
      const std::size_t end = std::min(keys.size(), start + maxKeys_);
      std::vector<KeyItem> items(keys.begin() + static_cast<std::ptrdiff_t>(start),
                                 keys.begin() + static_cast<std::ptrdiff_t>(end));
      const std::uint32_t page = WriteNode(items, false);
      // Each node is carried upward by its highest key, which becomes the separating key in its
      // parent.
      level.push_back({items.empty() ? std::string() : items.back().Bytes, 0, page});
      if (keys.empty()) break;
    }
    while (level.size() > 1) {
      std::vector<KeyItem> parents;
      // A branch holds one child more than it holds keys.
      const std::size_t fanOut = maxKeys_ + 1;
      for (std::size_t start = 0; start < level.size();) {
        std::size_t end = std::min(level.size(), start + fanOut);
        // No branch of one child: the last one takes a child of the one before.
        if (level.size() - end == 1) --end;
        std::vector<KeyItem> children(level.begin() + static_cast<std::ptrdiff_t>(start),
                                      level.begin() + static_cast<std::ptrdiff_t>(end));
        const std::uint32_t page = WriteNode(children, true);
        parents.push_back({children.back().Bytes, 0, page});
        start = end;
      }
      // Levels shrink until a single node is left, and that node's page is the root.
      level = std::move(parents);
    }
    return level.front().Pointer;
  }

  std::uint32_t AppendBlock(const std::string& block) {
    // The page number is the block's offset in the file divided by kPageSize, taken before
    // appending.
    const auto page = static_cast<std::uint32_t>(file_.size() / kPageSize);
    file_ += block;
    return page;
  }

 private:
  // A leaf holds its keys; a branch the keys of all its children but the last, whose pointer
  // follows them alone.
  std::uint32_t WriteNode(const std::vector<KeyItem>& items, bool branch) {
    std::string block(kBlockSize, '\0');
    // The count in the node header: every item for a leaf, one fewer for a branch.
    const std::size_t keyed = branch ? items.size() - 1 : items.size();
    PutLittle(block, 0, static_cast<std::uint32_t>(keyed), 4);
    for (std::size_t i = 0; i < items.size(); ++i) {
      const std::size_t at = kNodeHeaderSize + i * itemLength_;
      PutLittle(block, at, items[i].Pointer, 4);
      if (i < keyed) block.replace(at + 4, keyLength_, items[i].Bytes);
    }
    return AppendBlock(block);
  }

  std::string& file_;
  std::size_t keyLength_;
  std::size_t itemLength_;
  std::size_t maxKeys_;
};

std::string TagHeader(const IndexTag& tag, const TagKey& key, const TagWriter& writer,
                      std::uint32_t root, std::uint32_t pages) {
  std::string block(kBlockSize, '\0');
  PutLittle(block, 0, root, 4);
  PutLittle(block, 4, pages, 4);
  // Single-field keys carry kFieldFormat, descending and unique tags add their own bits, and the
  // unique bit is repeated at byte 23.
  block[8] = static_cast<char>((key.Fields.size() == 1 ? kFieldFormat : 0) |
                               (tag.Descending ? kDescendingFormat : 0) |
                               (tag.Unique ? kUniqueFormat : 0));
  block[9] = key.KeyType;
  PutLittle(block, 12, static_cast<std::uint32_t>(key.Length), 2);
  // The maximum key count and the item length let a reader step through a node's items.
  PutLittle(block, 14, static_cast<std::uint32_t>(writer.MaxKeys()), 2);
  PutLittle(block, 18, static_cast<std::uint32_t>(writer.ItemLength()), 2);
  block[23] = tag.Unique ? static_cast<char>(kUniqueFormat) : '\0';
  block.replace(kExpressionOffset, tag.Expression.size(), tag.Expression);
  return block;
}

// The tag names form a binary tree in the order the tags were made: left for a smaller name,
// right otherwise, each entry knowing its parent.
void ThreadTagNames(std::string& file, const std::vector<IndexTag>& tags) {
  // Example: tags B, A, C in that order. A is smaller than B, so B's left byte (16) gets 2 and A's
  // parent byte (18) gets 1; C goes right of B, setting B's byte 17 to 3 and C's byte 18 to 1.
  // Entries count from 1 so that 0 means no child.
  for (std::size_t i = 1; i < tags.size(); ++i) {
    std::size_t node = 0;
    while (true) {
      const std::size_t entry = kTagTableOffset + node * kTagEntrySize;
      // Names compare as std::string, in byte order and with letter case counting.
      const std::size_t side = tags[i].Name < tags[node].Name ? 16 : 17;
      const auto next = static_cast<unsigned char>(file[entry + side]);
      if (next == 0) {
        file[entry + side] = static_cast<char>(i + 1);
        file[kTagTableOffset + i * kTagEntrySize + 18] = static_cast<char>(node + 1);
        break;
      }
      node = next - 1u;
    }
  }
}

std::string FileHeader(std::string_view dataFileName, std::size_t tagCount) {
  std::string header(kHeaderPages * kPageSize, '\0');
  header[0] = 2;
  PutToday(header, 1);
  // The data file name is cut to 16 bytes.
  header.replace(4, std::min<std::size_t>(dataFileName.size(), 16), dataFileName.substr(0, 16));
  // The block size is given both in pages and in bytes.
  PutLittle(header, 20, kBlockSize / kPageSize, 2);
  PutLittle(header, 22, kBlockSize, 2);
  header[24] = 1;
  header[25] = static_cast<char>(kTagTableEntries);
  header[26] = static_cast<char>(kTagEntrySize);
  PutLittle(header, 28, static_cast<std::uint32_t>(tagCount), 2);
  PutToday(header, 44);
  return header;
}

}  // namespace

std::string BuildProductionIndex(const TableFile& table, std::string_view dataFileName,
                                 const std::vector<IndexTag>& tags) {
  // A tag count outside 1 to kMaxTags is refused before any key is resolved.
  if (tags.empty() || tags.size() > kMaxTags) {
    throw DbfError("a production index holds 1 to 47 tags, not " + std::to_string(tags.size()));
  }
  std::vector<TagKey> keys;
  // Resolving every tag first makes a bad tag fail before any bytes are built.
  for (const IndexTag& tag : tags) keys.push_back(ResolveTagKey(tag, table.Layout.Fields));

  std::string file = FileHeader(dataFileName, tags.size());
  for (std::size_t i = 0; i < tags.size(); ++i) {
    const IndexTag& tag = tags[i];
    TagWriter writer(file, keys[i].Length);
    const std::size_t headerAt = file.size();
    // A zero block reserves the tag header's page ahead of the tree; its contents are known only
    // once the tree is written.
    const std::uint32_t headerPage = writer.AppendBlock(std::string(kBlockSize, '\0'));
    const std::uint32_t root = writer.WriteTree(SortedKeys(table, tag, keys[i]));
    // Pages written for this tag, header included: a header block and three node blocks of one
    // page each would give 4.
    const auto pages = static_cast<std::uint32_t>((file.size() - headerAt) / kPageSize);
    file.replace(headerAt, kBlockSize, TagHeader(tag, keys[i], writer, root, pages));

    std::string entry(kTagEntrySize, '\0');
    PutLittle(entry, 0, headerPage, 4);
    // Tag names are cut to 10 bytes in the entry.
    entry.replace(4, std::min<std::size_t>(tag.Name.size(), 10), tag.Name.substr(0, 10));
    entry[15] = static_cast<char>(keys[i].Fields.size() == 1 ? kFieldFormat : 0);
    entry[19] = 2;
    entry[20] = keys[i].KeyType;
    file.replace(kTagTableOffset + i * kTagEntrySize, kTagEntrySize, entry);
  }
  // Threading waits for all entries, since it writes into the entries of later tags.
  ThreadTagNames(file, tags);
  // The file's total length in pages goes into the header last, once every tag is appended.
  PutLittle(file, 32, static_cast<std::uint32_t>(file.size() / kPageSize), 4);
  return file;
}

fs::path ProductionIndexPath(const fs::path& table) {
  // An existing companion is reused whatever its letter case.
  if (std::optional<fs::path> existing = CompanionFile(table, ".mdx")) return *existing;
  // A new index file takes the letter case of the table's extension.
  const bool upper = table.extension() == ".DBF";
  return table.parent_path() / (table.stem().string() + (upper ? ".MDX" : ".mdx"));
}

void WriteProductionIndex(const fs::path& table, const std::vector<IndexTag>& tags,
                          std::string_view dataFileName) {
  std::string bytes = ReadDbfFile(table);
  const TableFile file = ParseTableFile(bytes, table.string());
  const std::string stem = table.stem().string();
  const std::string index =
      BuildProductionIndex(file, dataFileName.empty() ? stem : dataFileName, tags);
  WriteDbfFile(ProductionIndexPath(table), index);
  // The table file is rewritten only when its flag byte is not already 1.
  if (bytes[kHeaderFlagOffset] == 1) return;
  bytes[kHeaderFlagOffset] = 1;
  WriteDbfFile(table, bytes);
}

}  // namespace zuriplan::dbf
