// The dBase III/IV table file: a 32-byte header, one 32-byte descriptor per field, the byte
// 0x0D, then fixed-length records (a deleted flag, "*" or blank, and the fields' bytes) and
// the end marker 0x1A. Every count and length of a file is checked before it is used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/field_def.h"
#include "platform/text/oem_code_page.h"

namespace zuriplan::dbf {

// The fields of a record with the place of each inside it (the deleted flag is byte 0).
struct RecordLayout {
  std::vector<FieldDef> Fields;
  std::vector<std::size_t> Offsets;
  std::size_t RecordLength = 1;

  explicit RecordLayout(std::vector<FieldDef> fields = {});
  std::string BlankRecord() const;
};

struct TableFile {
  std::uint8_t Version = 0x03;
  // Header byte 28: the table has a production index (.mdx) that its writer keeps.
  bool HasProductionIndex = false;
  bool HasMemoFile = false;  // version 0x83 or 0x8B
  // Header byte 29: the language driver, which names the code page of the texts.
  std::uint8_t LanguageDriver = 0;
  std::size_t HeaderLength = 0;
  RecordLayout Layout;
  std::uint32_t RecordCount = 0;
  std::string_view Records;  // RecordCount records, inside the parsed bytes
};

// Parses bytes read from the file called label. Throws DbfError for a file that cannot be a
// dBase III/IV table: too short, unknown version, descriptors running past the header or the
// file, bad field descriptors, a record length that is not the sum of the fields, or fewer
// record bytes than the header counts.
TableFile ParseTableFile(std::string_view bytes, const std::string& label);

// A complete file of our own kind: version 0x03, no production index, Windows-1252 language
// byte, dated today, holding count records of records.
std::string BuildTableFile(const RecordLayout& layout, std::string_view records,
                           std::uint32_t count);

// Bytes 1 to 7 of the header: today's date and the record count, rewritten in place when a
// record is appended.
inline constexpr std::size_t kHeaderDateOffset = 1;
std::string HeaderDateAndCount(std::uint32_t count);

// The DOS code page a language driver byte names, if it names code page 437 or 850.
std::optional<OemCodePage> LanguageCodePage(std::uint8_t languageDriver);

inline constexpr char kDeletedFlag = '*';
inline constexpr char kLiveFlag = ' ';
inline constexpr char kEndOfFile = 0x1A;

}  // namespace zuriplan::dbf
