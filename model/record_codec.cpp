/*
 * Converts each of the eight stored record types to and from its fixed-size byte image. One
 * MapFields overload per record lists every field with its byte offset, and the same list drives
 * ByteWriter when encoding and ByteReader when decoding, so the two directions share one layout.
 * Integers go byte by byte, least significant first; text fields and code grids are copied whole.
 * The public EncodeRecord and DecodeRecord pairs only pin each record to its byte count and call
 * the shared Encode or Decode.
 */
#include "model/record_codec.h"

#include <algorithm>
#include <cassert>
#include <concepts>
#include <type_traits>

namespace zuriplan {
namespace {

// Writes fields at their stored offsets into a record image that starts all zero, so padding
// and links are 0 whatever memory holds.
class ByteWriter {
 public:
  explicit ByteWriter(std::span<uint8_t> bytes) : bytes_(bytes) {
    // Zeroing the whole image first is what leaves every unmapped byte as 0, such as a gap between
    // a 1-byte field and the next wider one.
    std::fill(bytes_.begin(), bytes_.end(), uint8_t{0});
  }

  template <std::integral T>
  void Value(std::size_t offset, const T& value) {
    // Every offset plus field width must fit the record size; this is checked only by assert.
    assert(offset + sizeof(T) <= bytes_.size());
    // Going through the unsigned type keeps the shifts well defined for negative values: an
    // int32_t of -2 becomes 0xFFFFFFFE and is stored as FE FF FF FF.
    const auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i)
      bytes_[offset + i] = static_cast<uint8_t>(bits >> (8 * i));
  }

  template <std::integral T>
  void Masked(std::size_t offset, const T& value, T mask) {
    Value(offset, static_cast<T>(value & mask));
  }

  // A text field or a grid of codes: all N bytes as they stand.
  template <std::size_t N>
  void Text(std::size_t offset, const char (&field)[N]) {
    Codes(offset, field);
  }

  template <std::size_t N>
  void Codes(std::size_t offset, const char (&field)[N]) {
    assert(offset + N <= bytes_.size());
    std::transform(field, field + N, bytes_.begin() + offset,
                   [](char c) { return static_cast<uint8_t>(c); });
  }

 private:
  std::span<uint8_t> bytes_;
};

// Reads fields from their stored offsets. Text fields get a 0 in their last byte, since a file
// may hold a field without its terminator; code grids are taken as they are.
class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  template <std::integral T>
  void Value(std::size_t offset, T& value) const {
    assert(offset + sizeof(T) <= bytes_.size());
    std::make_unsigned_t<T> bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
      bits |= static_cast<std::make_unsigned_t<T>>(bytes_[offset + i]) << (8 * i);
    value = static_cast<T>(bits);
  }

  template <std::integral T>
  void Masked(std::size_t offset, T& value, T mask) const {
    Value(offset, value);
    // Clearing the unmasked bits on reading too means a file holding stray bits never brings them
    // into the record.
    value = static_cast<T>(value & mask);
  }

  template <std::size_t N>
  void Text(std::size_t offset, char (&field)[N]) const {
    Codes(offset, field);
    // A 5-byte abbreviation holding five letters loses the fifth and keeps four.
    field[N - 1] = '\0';
  }

  template <std::size_t N>
  void Codes(std::size_t offset, char (&field)[N]) const {
    assert(offset + N <= bytes_.size());
    std::transform(bytes_.begin() + offset, bytes_.begin() + offset + N, field,
                   [](uint8_t b) { return static_cast<char>(b); });
  }

 private:
  std::span<const uint8_t> bytes_;
};

// One field list per record serves both directions: R is the record, const when encoding.
template <class R, class Stored>
concept RecordOf = std::same_as<std::remove_const_t<R>, Stored>;

// Each field starts where the previous one ends: Name runs 4..44, Abbrev 45..49, Abbrev8 50..58,
// Weight 59, and the three colours fill 60..71, the last of the 72 bytes.
template <class Io, RecordOf<SubjectName> R>
void MapFields(Io& io, R& r) {
  io.Value(0, r.Id);
  io.Text(4, r.Name);
  io.Text(45, r.Abbrev);
  io.Text(50, r.Abbrev8);
  io.Value(59, r.Weight);
  io.Value(60, r.BackgroundColour);
  io.Value(64, r.BackgroundStyle);
  io.Value(68, r.FontColour);
}

// The group overlay (Shift, Level, Course, GroupLetter) lies inside Name and travels with it.
// The Occupancy link at 428 is not stored.
template <class Io, RecordOf<Resource> R>
void MapFields(Io& io, R& r) {
  io.Value(0, r.Id);
  io.Value(4, r.LineNumber);
  io.Text(8, r.Name);
  io.Text(49, r.Abbrev);
  io.Value(56, r.MaxHours);
  io.Value(60, r.MinHours);
  io.Text(64, r.Department);
  io.Text(105, r.Restrictions);
  // The 280 availability bytes run 146..425 with no terminator forced; bytes 426..431 are never
  // mapped, so they are written as 0 and ignored on reading.
  io.Codes(146, r.Availability);
}

template <class Io, RecordOf<Assignment> R>
void MapFields(Io& io, R& r) {
  io.Value(0, r.Id);
  io.Text(4, r.SubjectAbbrev);
  io.Text(9, r.GroupAbbrev);
  io.Text(14, r.TeacherAbbrev);
  io.Text(19, r.RoomAbbrev);
  io.Value(24, r.Subject);
  io.Value(28, r.Group);
  io.Value(32, r.Teacher);
  io.Value(36, r.Room);
  io.Value(40, r.Building);
  io.Text(41, r.Hours);
  io.Text(45, r.SessionPattern);
  io.Value(74, r.Pupils);
  // Kind is one byte at 76, so byte 77 is a zero gap before the 16-bit ConnectionNumber at 78.
  io.Value(76, r.Kind);
  io.Value(78, r.ConnectionNumber);
  io.Value(80, r.FlexConnectionNumber);
  io.Value(82, r.LegacyConnectionKind);
  io.Value(84, r.ConnectionLevel);
  io.Text(86, r.ConnectedPattern);
  io.Text(115, r.Restrictions);
}

template <class Io, RecordOf<TeacherAssignment> R>
void MapFields(Io& io, R& r) {
  io.Value(0, r.Id);
  io.Value(4, r.Subject);
  io.Text(8, r.SubjectAbbrev);
  io.Text(13, r.Level);
  io.Text(19, r.Course);
  // Each array is laid out whole before the next: for i = 9 the teacher index lands at 60, its
  // abbreviation at 109, its group count at 123 and its use count at 133, leaving 134..135 as 0.
  for (std::size_t i = 0; i < kTeachersPerAssignment; ++i) {
    io.Value(24 + 4 * i, r.Teachers[i]);
    io.Text(64 + 5 * i, r.TeacherAbbrevs[i]);
    io.Value(114 + i, r.GroupCounts[i]);
    io.Value(124 + i, r.UseCounts[i]);
  }
}

inline constexpr uint8_t kStoredSessionFlags = kFixedFlag | kMarkedFlag;

template <class Io, RecordOf<Session> R>
void MapFields(Io& io, R& r) {
  io.Value(0, r.Assignment);
  io.Value(4, r.Subject);
  io.Value(8, r.Group);
  io.Value(12, r.Teacher);
  io.Value(16, r.ChosenTeacher);
  io.Value(20, r.SavedTeacher);
  io.Value(24, r.Room);
  io.Value(28, r.ChosenRoom);
  io.Value(32, r.SavedRoom);
  io.Value(36, r.OverrideGroup);
  io.Value(40, r.OverrideTeacher);
  io.Value(44, r.OverrideRoom);
  io.Value(48, r.TeacherAssignmentLine);
  io.Value(52, r.NextMember);
  // Only the fixed and marked bits pass in either direction, so a flags byte of 7 is stored as 3
  // and a stored 7 also reads back as 3.
  io.Masked(56, r.Flags, kStoredSessionFlags);
  io.Value(60, r.StartCell);
  io.Value(64, r.Length);
  io.Value(68, r.Pupils);
  io.Value(72, r.Kind);
  io.Value(74, r.UnitShift);
  io.Value(76, r.UnitIndex);
  io.Value(78, r.BlockUnits);
  io.Value(80, r.BlockId);
  io.Value(82, r.Building);
  io.Value(84, r.ConnectionNumber);
  io.Value(86, r.FlexConnectionNumber);
  io.Value(88, r.ConnectionLevel);
  io.Value(90, r.Split);
  io.Value(91, r.GridRow);
  io.Value(92, r.GridColumn);
  io.Value(96, r.RegenerationMark);
}

template <class Io, RecordOf<CellText> R>
void MapFields(Io& io, R& r) {
  io.Value(0, r.CellPosition);
  io.Value(4, r.OwnerTeacher);
  io.Value(8, r.OwnerGroup);
  io.Value(12, r.OwnerRoom);
  // Each of the five lines takes 26 bytes from 16, so the last runs 120..145 and bytes 146..147
  // stay 0.
  for (std::size_t i = 0; i < kCellTextLines; ++i) io.Text(16 + 26 * i, r.Lines[i]);
}

// The links at 0 and 20 and Flexible at 16 are stored as 0.
template <class Io, RecordOf<Connection> R>
void MapFields(Io& io, R& r) {
  io.Value(4, r.BackgroundColour);
  io.Value(8, r.BackgroundStyle);
  io.Value(12, r.FontColour);
  // Bytes 0..3 and 16..23 are never mapped, so encoding leaves them 0 and decoding ignores them.
  io.Value(24, r.Rows);
  io.Value(28, r.Columns);
}

template <class Io, RecordOf<ResourceComment> R>
void MapFields(Io& io, R& r) {
  io.Value(0, r.OwnerKind);
  io.Value(4, r.OwnerIndex);
  io.Text(8, r.Text);
}

template <class R, std::size_t N>
void Encode(const R& record, std::span<uint8_t, N> bytes) {
  ByteWriter writer(bytes);
  MapFields(writer, record);
}

// Decode builds a const reader, so MapFields sees a non-const R and uses ByteReader's T&
// overloads; Encode passes a const record, which the writer takes as const T&.
template <class R, std::size_t N>
void Decode(std::span<const uint8_t, N> bytes, R& record) {
  const ByteReader reader(bytes);
  MapFields(reader, record);
}

}  // namespace

void EncodeRecord(const SubjectName& record, std::span<uint8_t, kSubjectNameBytes> bytes) {
  Encode(record, bytes);
}
void DecodeRecord(std::span<const uint8_t, kSubjectNameBytes> bytes, SubjectName& record) {
  Decode(bytes, record);
}

void EncodeRecord(const Resource& record, std::span<uint8_t, kResourceBytes> bytes) {
  Encode(record, bytes);
}
void DecodeRecord(std::span<const uint8_t, kResourceBytes> bytes, Resource& record) {
  Decode(bytes, record);
}

void EncodeRecord(const Assignment& record, std::span<uint8_t, kAssignmentBytes> bytes) {
  Encode(record, bytes);
}
void DecodeRecord(std::span<const uint8_t, kAssignmentBytes> bytes, Assignment& record) {
  Decode(bytes, record);
}

void EncodeRecord(const TeacherAssignment& record,
                  std::span<uint8_t, kTeacherAssignmentBytes> bytes) {
  Encode(record, bytes);
}
void DecodeRecord(std::span<const uint8_t, kTeacherAssignmentBytes> bytes,
                  TeacherAssignment& record) {
  Decode(bytes, record);
}

void EncodeRecord(const Session& record, std::span<uint8_t, kSessionBytes> bytes) {
  Encode(record, bytes);
}
void DecodeRecord(std::span<const uint8_t, kSessionBytes> bytes, Session& record) {
  Decode(bytes, record);
}

void EncodeRecord(const CellText& record, std::span<uint8_t, kCellTextBytes> bytes) {
  Encode(record, bytes);
}
void DecodeRecord(std::span<const uint8_t, kCellTextBytes> bytes, CellText& record) {
  Decode(bytes, record);
}

void EncodeRecord(const Connection& record, std::span<uint8_t, kConnectionBytes> bytes) {
  Encode(record, bytes);
}
void DecodeRecord(std::span<const uint8_t, kConnectionBytes> bytes, Connection& record) {
  Decode(bytes, record);
  // The grid's shape comes from Rows and Columns, so both are cleared with it, keeping (Rows + 1)
  // x Columns in step with the empty vector; the values just read from 24 and 28 are dropped.
  record.Members.clear();
  record.Grid.clear();
  record.Flexible = 0;
  record.Rows = 0;
  record.Columns = 0;
}

void EncodeRecord(const ResourceComment& record, std::span<uint8_t, kResourceCommentBytes> bytes) {
  Encode(record, bytes);
}
void DecodeRecord(std::span<const uint8_t, kResourceCommentBytes> bytes, ResourceComment& record) {
  Decode(bytes, record);
}

}  // namespace zuriplan
