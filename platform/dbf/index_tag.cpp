/*
 * Reads the tag table of a dBase IV production index and checks each tag header against the file's
 * size and block length. ResolveTagKey turns a tag into the table's field positions and a key type
 * and length. TagForIndex builds a tag for an IndexDef the same way. NumericKey and DateKey
 * produce the bytes of 'N' and 'D' keys, and their lengths of 12 and 8 match what ResolveTagKey
 * assigns.
 */
#include "platform/dbf/index_tag.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/dbf/dbf_error.h"
#include "platform/dbf/whole_file.h"
#include "platform/text/ascii_case.h"

namespace zuriplan::dbf {

namespace {

// Every structural problem is reported as Damaged, naming the file label and the check that
// failed.
[[noreturn]] void Malformed(const std::string& label, const std::string& what) {
  throw DbfError("index file \"" + label + "\" is damaged or not a dBase IV index: " + what,
                 {DbfFault::Damaged, label});
}

// Reads size bytes at offset as a little-endian number, highest byte first; bytes 00 02 give 512.
std::uint32_t Little(std::string_view bytes, std::size_t offset, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t i = size; i-- > 0;)
    value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
  return value;
}

// The zero-terminated text of size bytes at offset, or nothing when it has no end there.
std::optional<std::string> ZeroTerminated(std::string_view bytes, std::size_t offset,
                                          std::size_t size) {
  const std::string_view area = bytes.substr(offset, size);
  const std::size_t end = area.find('\0');
  if (end == std::string_view::npos) return std::nullopt;
  return std::string(area.substr(0, end));
}

std::string Trimmed(std::string text) {
  const std::size_t first = text.find_first_not_of(' ');
  const std::size_t last = text.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// Used for a well-formed tag this code cannot evaluate, reported as UnsupportedTag with the tag
// and its expression rather than the file.
[[noreturn]] void CannotEvaluate(const IndexTag& tag, const std::string& why) {
  throw DbfError("index tag " + tag.Name + " (" + tag.Expression + "): " + why,
                 {DbfFault::UnsupportedTag, {}, tag.Name, tag.Expression});
}

}  // namespace

std::vector<IndexTag> ReadIndexTags(std::string_view bytes, const std::string& label) {
  using namespace mdx;
  // The file header and tag table fill the first four pages (2048 bytes), so the header fields and
  // each of at most 47 tag entries read below lie within the bytes.
  if (bytes.size() < kHeaderPages * kPageSize) Malformed(label, "shorter than its header");
  if (bytes[0] != 2)
    Malformed(label, "version byte " + std::to_string(static_cast<unsigned char>(bytes[0])));
  // Blocks must be whole pages, and the tag header checks below rely on a block being at least one
  // page.
  const std::uint32_t blockLength = Little(bytes, 22, 2);
  if (blockLength < kPageSize || blockLength % kPageSize != 0) {
    Malformed(label, "block length " + std::to_string(blockLength));
  }
  const std::size_t entries = static_cast<unsigned char>(bytes[25]);
  const std::size_t entrySize = static_cast<unsigned char>(bytes[26]);
  const std::size_t count = Little(bytes, 28, 2);
  if (entries > kTagTableEntries || entrySize != kTagEntrySize) Malformed(label, "tag table size");
  if (count > entries || count > kMaxTags) Malformed(label, std::to_string(count) + " tags in use");

  std::vector<IndexTag> tags;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t entry = kTagTableOffset + i * kTagEntrySize;
    const std::size_t header = static_cast<std::size_t>(Little(bytes, entry, 4)) * kPageSize;
    const std::optional<std::string> name = ZeroTerminated(bytes, entry + 4, 11);
    if (!name || name->empty()) Malformed(label, "tag " + std::to_string(i + 1) + " has no name");
    // Bytes 16 to 18 are the left, right and parent threads, numbered from 1, so none may exceed
    // the tags in use.
    for (std::size_t thread = 16; thread <= 18; ++thread) {
      if (static_cast<unsigned char>(bytes[entry + thread]) > count)
        Malformed(label, "tag " + *name + " threads");
    }
    // The header must lie past the four header pages with a whole block left in the file, which
    // keeps every read from its byte 8 to byte 245 inside.
    if (header < kHeaderPages * kPageSize || header > bytes.size() ||
        bytes.size() - header < blockLength) {
      Malformed(label, "the header of tag " + *name + " lies outside the file");
    }
    IndexTag tag;
    tag.Name = *name;
    const std::uint8_t format = static_cast<std::uint8_t>(bytes[header + 8]);
    tag.KeyType = bytes[header + 9];
    tag.Descending = (format & kDescendingFormat) != 0;
    // A tag is unique when either the format bit 0x40 or the separate flag at byte 23 is set.
    tag.Unique = (format & kUniqueFormat) != 0 || bytes[header + 23] != 0;
    tag.ForClause = bytes[header + kForClauseFlagOffset] != 0;
    if (tag.KeyType != 'C' && tag.KeyType != 'N' && tag.KeyType != 'D' && tag.KeyType != 'F') {
      Malformed(label, "tag " + tag.Name + " has an unknown key type");
    }
    const std::size_t keyLength = Little(bytes, header + 12, 2);
    const std::size_t itemLength = Little(bytes, header + 18, 2);
    // An item is a 4-byte pointer plus the key, and a block must hold the 8-byte node header, one
    // item and a trailing pointer; a 10-byte key needs items of at least 14 bytes.
    if (keyLength == 0 || itemLength < keyLength + 4 ||
        itemLength + kNodeHeaderSize + 4 > blockLength) {
      Malformed(label, "tag " + tag.Name + " has key lengths that do not fit");
    }
    const std::optional<std::string> expression =
        ZeroTerminated(bytes, header + kExpressionOffset, kExpressionSize);
    if (!expression || Trimmed(*expression).empty())
      Malformed(label, "tag " + tag.Name + " has no key expression");
    tag.Expression = Trimmed(*expression);
    tags.push_back(std::move(tag));
  }
  return tags;
}

std::vector<IndexTag> ReadIndexTagsOfFile(const std::filesystem::path& path) {
  return ReadIndexTags(ReadDbfFile(path), path.string());
}

TagKey ResolveTagKey(const IndexTag& tag, const std::vector<FieldDef>& fields) {
  // A tag with a FOR clause is refused before its fields are looked up.
  if (tag.ForClause) CannotEvaluate(tag, "it has a FOR clause");
  TagKey key;
  for (const std::string& name : ExpressionFields(tag.Expression)) {
    const int field = FindFieldIndex(fields, name);
    if (field < 0) CannotEvaluate(tag, "\"" + name + "\" is no field of the table");
    key.Fields.push_back(field);
  }
  const FieldDef& first = fields[static_cast<std::size_t>(key.Fields.front())];
  // A single numeric field gives a 12-byte NumericKey and a single date field an 8-byte DateKey;
  // any other expression becomes a character key.
  if (key.Fields.size() == 1 && IsNumeric(first.Type)) {
    key.KeyType = 'N';
    key.Length = 12;
  } else if (key.Fields.size() == 1 && first.Type == FieldType::Date) {
    key.KeyType = 'D';
    key.Length = 8;
  } else {
    key.KeyType = 'C';
    // A character key joins whole field widths, so two character fields of widths 1 and 2 give a
    // 3-byte key; any other field type among them is refused.
    for (int field : key.Fields) {
      const FieldDef& def = fields[static_cast<std::size_t>(field)];
      if (def.Type != FieldType::Character)
        CannotEvaluate(tag, "field " + def.Name + " cannot be joined");
      key.Length += static_cast<std::size_t>(def.Width);
    }
    if (key.Length > mdx::kMaxCharacterKey) CannotEvaluate(tag, "its key is longer than 100 bytes");
  }
  return key;
}

IndexTag TagForIndex(const IndexDef& index, const std::vector<FieldDef>& fields) {
  // Name and expression are upper-cased, and the tag is neither unique nor limited by a FOR
  // clause; only the key type comes from ResolveTagKey, which throws for fields the table lacks.
  IndexTag tag{
      AsciiUpper(index.Name), AsciiUpper(index.Expression), 'C', index.Descending, false, false};
  tag.KeyType = ResolveTagKey(tag, fields).KeyType;
  return tag;
}

std::string NumericKey(double number) {
  std::string key(12, '\0');
  key[0] = 0x34;
  if (number == 0 || !std::isfinite(number)) return key;
  // The shortest decimal digits that read back as the number, as a mantissa and exponent.
  char buffer[64];
  // 12.5 gives "1.25e+01": digits "125" and exponent 1, so key[0] is 0x36, key[1] is 3 << 2 =
  // 0x0C, and the digits pack as 0x12 0x50.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(number),
                                    std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e)) {
    if (c != '.') digits.push_back(c);
  }
  int exponent = 0;
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(),
                  exponent);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // The ten bytes after the first two hold at most 20 digits, two to a byte with the high nibble
  // first.
  if (digits.size() > 20) digits.resize(20);
  key[0] = static_cast<char>(0x34 + exponent + 1);
  key[1] = static_cast<char>((digits.size() << 2) | (number < 0 ? 0x80 : 0));
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const int digit = digits[i] - '0';
    key[2 + i / 2] = static_cast<char>(key[2 + i / 2] | (i % 2 == 0 ? digit << 4 : digit));
  }
  return key;
}

std::string DateKey(int year, int month, int day) {
  // Computes the Julian day number with integer division, counting March as the first month;
  // 2000-01-01 gives a = 1, y = 6799, m = 10 and day 2451545.
  const int a = (14 - month) / 12;
  const int y = year + 4800 - a;
  const int m = month + 12 * a - 3;
  const double julian = day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
  std::uint64_t bits = 0;
  // The double's bit pattern is written low byte first, so the key is little-endian on any host.
  std::memcpy(&bits, &julian, sizeof bits);
  std::string key(8, '\0');
  for (std::size_t i = 0; i < 8; ++i) key[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  return key;
}

}  // namespace zuriplan::dbf
