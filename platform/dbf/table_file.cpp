/*
 * Reads and writes the dBase table file format. ParseTableFile checks the 32-byte header, walks
 * the 32-byte field descriptors up to the 0x0D terminator, builds a RecordLayout from them, and
 * checks the record length and record count against the bytes actually present. The Records view
 * it returns points into the caller's bytes, so those bytes must outlive the TableFile.
 * BuildTableFile writes the same parts in the same order, and HeaderDateAndCount gives the seven
 * header bytes it shares with the in-place header rewrite done on each append. LanguageCodePage
 * maps header byte 29 to a DOS code page.
 */
#include "platform/dbf/table_file.h"

#include <ctime>

#include "platform/dbf/dbf_error.h"
#include "platform/text/ascii_case.h"

namespace zuriplan::dbf {

namespace {

constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kDescriptorSize = 32;
constexpr char kHeaderTerminator = 0x0D;
constexpr std::uint8_t kLanguageWindows1252 = 0x57;  // dBase "ANSI" language driver

// Every parse error becomes a Damaged fault naming the file.
[[noreturn]] void Fail(const std::string& label, const std::string& what) {
  throw DbfError("dBase table \"" + label + "\" is damaged or not a dBase table: " + what,
                 {DbfFault::Damaged, label});
}

// Bytes are read from the highest down, each shifted in below the ones before. For example, bytes
// 0x21 0x01 with size 2 give 0x0121, which is 289. The caller keeps offset plus size inside bytes;
// ParseTableFile checks for at least 33 bytes before reading offsets 4 to 29.
std::uint32_t ReadLittleEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t i = size; i-- > 0;) {
    value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
  }
  return value;
}

// The low byte comes first, so 289 with size 2 gives 0x21 then 0x01. Bits above size bytes are
// dropped.
void AppendLittleEndian(std::string& out, std::uint32_t value, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i)
    out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The name is the first 11 bytes, cut at the first NUL and then stripped of trailing blanks. The
// type is byte 11, the width byte 16 and the decimals byte 17, each read unsigned.
FieldDef ParseDescriptor(std::string_view descriptor, const std::string& label) {
  std::string_view name = descriptor.substr(0, 11);
  if (const std::size_t zero = name.find('\0'); zero != std::string_view::npos) {
    name = name.substr(0, zero);
  }
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  FieldDef field;
  field.Name = std::string(name);
  field.Type = static_cast<FieldType>(descriptor[11]);
  field.Width = static_cast<unsigned char>(descriptor[16]);
  field.Decimals = static_cast<unsigned char>(descriptor[17]);
  const char type = descriptor[11];
  if (type != 'C' && type != 'N' && type != 'F' && type != 'L' && type != 'D' && type != 'M') {
    // An unprintable type byte is shown as "?", so the message stays readable.
    Fail(label, "field \"" + field.Name + "\" has the unsupported type '" +
                    (type >= 0x20 && type < 0x7F ? std::string(1, type) : "?") + "'");
  }
  // A field that ValidateFieldDef rejects is reported as a damaged file under this file's label.
  try {
    ValidateFieldDef(label, field);
  } catch (const DbfError& error) {
    Fail(label, error.what());
  }
  return field;
}

}  // namespace

// Offsets start at 1 because RecordLength starts at 1, for the deleted flag. For example, widths
// 10 and 5 give offsets 1 and 11 and a record length of 16.
RecordLayout::RecordLayout(std::vector<FieldDef> fields) : Fields(std::move(fields)) {
  for (const FieldDef& field : Fields) {
    Offsets.push_back(RecordLength);
    RecordLength += static_cast<std::size_t>(field.Width);
  }
}

// The flag byte is blank too, so a blank record is a live one.
std::string RecordLayout::BlankRecord() const { return std::string(RecordLength, ' '); }

TableFile ParseTableFile(std::string_view bytes, const std::string& label) {
  if (bytes.size() < kHeaderSize + 1) Fail(label, "shorter than a header");
  TableFile file;
  file.Version = static_cast<std::uint8_t>(bytes[0]);
  // 0x03 has no memo file; 0x83 and 0x8B have one.
  if (file.Version != 0x03 && file.Version != 0x83 && file.Version != 0x8B) {
    Fail(label, "unsupported version byte " + std::to_string(file.Version));
  }
  file.HasMemoFile = file.Version != 0x03;
  file.RecordCount = ReadLittleEndian(bytes, 4, 4);
  file.HeaderLength = ReadLittleEndian(bytes, 8, 2);
  const std::size_t recordLength = ReadLittleEndian(bytes, 10, 2);
  file.HasProductionIndex = bytes[28] != 0;
  file.LanguageDriver = static_cast<std::uint8_t>(bytes[29]);
  // 33 bytes is the header plus the terminator byte.
  if (file.HeaderLength < kHeaderSize + 1) Fail(label, "header length below 33 bytes");
  if (file.HeaderLength > bytes.size()) Fail(label, "header runs past the end of the file");

  std::vector<FieldDef> fields;
  std::size_t offset = kHeaderSize;
  while (true) {
    // The offset is checked before its byte is read, so a header without a terminator fails here
    // instead of reading past HeaderLength.
    if (offset >= file.HeaderLength) Fail(label, "field descriptors run past the header");
    if (bytes[offset] == kHeaderTerminator) break;
    // A descriptor must end before HeaderLength, which leaves room for the terminator.
    if (offset + kDescriptorSize >= file.HeaderLength) {
      Fail(label, "field descriptors run past the header");
    }
    fields.push_back(ParseDescriptor(bytes.substr(offset, kDescriptorSize), label));
    // FindFieldIndex gives the first field of that name, so any other answer than the last index
    // means the name came earlier.
    if (FindFieldIndex(fields, fields.back().Name) != static_cast<int>(fields.size()) - 1) {
      Fail(label, "field \"" + fields.back().Name + "\" appears twice");
    }
    offset += kDescriptorSize;
  }
  if (fields.empty()) Fail(label, "no fields");

  file.Layout = RecordLayout(std::move(fields));
  if (file.Layout.RecordLength != recordLength) {
    Fail(label, "record length " + std::to_string(recordLength) + " is not the " +
                    std::to_string(file.Layout.RecordLength) + " bytes its fields add up to");
  }
  // recordLength equals the layout's length here, which is at least 1, so the division is defined.
  // For example, 1000 bytes with a header of 97 and records of 16 hold 56 records.
  const std::size_t available = (bytes.size() - file.HeaderLength) / recordLength;
  if (file.RecordCount > available) {
    Fail(label, "truncated: the header counts " + std::to_string(file.RecordCount) +
                    " records, the file holds " + std::to_string(available));
  }
  // Only the counted records are kept; any bytes after them, such as the end marker, are left out.
  file.Records = bytes.substr(file.HeaderLength, file.RecordCount * recordLength);
  return file;
}

std::optional<OemCodePage> LanguageCodePage(std::uint8_t languageDriver) {
  // The dBase language drivers of DOS code page 437 (US, Dutch, Finnish, French, German,
  // Italian, Swedish, Spanish, British, American) and of 850 (the multilingual ones).
  switch (languageDriver) {
    case 0x01:
    case 0x09:
    case 0x0B:
    case 0x0D:
    case 0x0F:
    case 0x11:
    case 0x15:
    case 0x18:
    case 0x19:
    case 0x1B:
      return OemCodePage::Cp437;
    case 0x02:
    case 0x0A:
    case 0x0E:
    case 0x10:
    case 0x12:
    case 0x14:
    case 0x16:
    case 0x1A:
    case 0x1D:
    case 0x25:
    case 0x37:
      return OemCodePage::Cp850;
    // Any other byte, including the Windows-1252 byte this file writes, names no DOS code page.
    default:
      return std::nullopt;
  }
}

// Seven bytes: years since 1900 (kept in one byte by the modulo), month from 1 to 12, day of the
// month, then count as 4 little-endian bytes. localtime_r is the POSIX form of localtime.
std::string HeaderDateAndCount(std::uint32_t count) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::string out;
  out.push_back(static_cast<char>(local.tm_year % 256));  // years since 1900
  out.push_back(static_cast<char>(local.tm_mon + 1));
  out.push_back(static_cast<char>(local.tm_mday));
  AppendLittleEndian(out, count, 4);
  return out;
}

std::string BuildTableFile(const RecordLayout& layout, std::string_view records,
                           std::uint32_t count) {
  // 32 header bytes, 32 per field and the terminator; for example, 3 fields give 129.
  const std::size_t headerLength = kHeaderSize + kDescriptorSize * layout.Fields.size() + 1;
  std::string out;
  // The extra byte is for the end marker.
  out.reserve(headerLength + records.size() + 1);
  out.push_back(0x03);
  out += HeaderDateAndCount(count);
  AppendLittleEndian(out, static_cast<std::uint32_t>(headerLength), 2);
  AppendLittleEndian(out, static_cast<std::uint32_t>(layout.RecordLength), 2);
  // Header bytes 12 to 27 are zero; with bytes 28 to 31 below the header comes to 1 + 7 + 2 + 2 +
  // 16 + 1 + 1 + 2 = 32 bytes.
  out.append(16, '\0');
  out.push_back(0);  // byte 28: no production index
  out.push_back(static_cast<char>(kLanguageWindows1252));
  out.append(2, '\0');
  for (const FieldDef& field : layout.Fields) {
    std::string descriptor(kDescriptorSize, '\0');
    // The name goes into the first bytes in upper case and the rest of the descriptor stays zero,
    // so a name shorter than 11 bytes ends at a NUL, as ParseDescriptor expects.
    for (std::size_t i = 0; i < field.Name.size(); ++i) descriptor[i] = AsciiUpper(field.Name[i]);
    descriptor[11] = static_cast<char>(field.Type);
    descriptor[16] = static_cast<char>(field.Width);
    descriptor[17] = static_cast<char>(field.Decimals);
    out += descriptor;
  }
  out.push_back(kHeaderTerminator);
  out.append(records);
  out.push_back(kEndOfFile);
  return out;
}

}  // namespace zuriplan::dbf
