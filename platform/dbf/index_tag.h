// The tags of a dBase IV production index file (".mdx"), as its header describes them, and the
// key each one gives a record. The file's layout, from the format's public descriptions:
//
//   page 0     file header: version 2, creation date, data file name, pages per block and block
//              length, production flag, tag table size (48 entries of 32 bytes), tags in use,
//              pages in the file, date of the last update
//   byte 544   the tag table: per tag its header page, name, key format, the threads of the
//              binary tree the tag names form (left, right, parent; entry numbers from 1) and
//              its key type
//   tag header one block: root page, pages used, key format (0x08 descending, 0x10 one field,
//              0x40 unique), key type, key length, keys per block, key item length, unique
//              flag, the key expression from byte 24 and, at byte 245, the flag of a FOR clause
//   tree       blocks of count, a spare word and items of a 4-byte pointer and the key, the
//              item rounded to 4 bytes; a leaf points at record numbers, a branch at the pages
//              of its children, each key the highest of its child, and one more pointer after
//              its last key for the keys above them all. Blocks are numbered in 512-byte pages.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/field_def.h"

namespace zuriplan::dbf {

struct IndexTag {
  std::string Name;
  std::string Expression;
  char KeyType = 'C';  // 'C' character, 'N' number, 'D' date
  bool Descending = false;
  bool Unique = false;
  bool ForClause = false;  // the tag holds only the records a condition selects

  bool operator==(const IndexTag&) const = default;
};

namespace mdx {
inline constexpr std::size_t kPageSize = 512;
inline constexpr std::size_t kBlockSize = 1024;
inline constexpr std::size_t kTagTableOffset = 544;
inline constexpr std::size_t kTagEntrySize = 32;
inline constexpr std::size_t kTagTableEntries = 48;
inline constexpr std::size_t kMaxTags = 47;  // the entries that fit before page 4
inline constexpr std::size_t kHeaderPages = 4;
inline constexpr std::size_t kExpressionOffset = 24;
inline constexpr std::size_t kExpressionSize = 220;
inline constexpr std::size_t kForClauseFlagOffset = 245;
inline constexpr std::size_t kNodeHeaderSize = 8;
inline constexpr std::size_t kMaxCharacterKey = 100;
inline constexpr std::uint8_t kDescendingFormat = 0x08;
inline constexpr std::uint8_t kFieldFormat = 0x10;
inline constexpr std::uint8_t kUniqueFormat = 0x40;
}  // namespace mdx

// The tags of the index file's bytes, in tag table order. Throws DbfError, naming label, for a
// file that cannot be one: too short, a table size, tag count or block length out of range, a
// tag header outside the file, a name or expression without its end, an unknown key type or
// key lengths that do not fit each other.
std::vector<IndexTag> ReadIndexTags(std::string_view bytes, const std::string& label);

// The same for the index file at path.
std::vector<IndexTag> ReadIndexTagsOfFile(const std::filesystem::path& path);

// How a tag's key is made from a record: the fields it joins (character fields only when more
// than one) and the key's type and length. Throws DbfError naming the tag when we cannot
// evaluate it: a FOR clause, an expression other than field names joined by "+", a field of
// another type, or a key longer than 100 bytes.
struct TagKey {
  std::vector<int> Fields;
  char KeyType = 'C';
  std::size_t Length = 0;
};
TagKey ResolveTagKey(const IndexTag& tag, const std::vector<FieldDef>& fields);

// The tag of the index definition of a table of ours, typed by its fields.
IndexTag TagForIndex(const IndexDef& index, const std::vector<FieldDef>& fields);

// The key bytes of numbers and dates: the 12-byte decimal form (exponent byte 0x34 plus the
// digits before the point, then the count of significant digits shifted left by 2 with 0x80
// for a negative number, then the digits two to a byte) and the Julian day number as a
// little-endian double.
std::string NumericKey(double number);
std::string DateKey(int year, int month, int day);

}  // namespace zuriplan::dbf
