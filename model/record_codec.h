// The stored byte layouts of the eight records that the data file holds. Every field goes to its
// fixed offset, little-endian, with padding and links written as 0, so the file never depends on
// how the compiler lays a struct out. Decoding forces every text field to end with a 0 byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "model/records.h"

namespace zuriplan {

inline constexpr std::size_t kSubjectNameBytes = 72;
inline constexpr std::size_t kResourceBytes = 432;
inline constexpr std::size_t kAssignmentBytes = 156;
inline constexpr std::size_t kTeacherAssignmentBytes = 136;
inline constexpr std::size_t kSessionBytes = 100;
inline constexpr std::size_t kCellTextBytes = 148;
inline constexpr std::size_t kConnectionBytes = 32;
inline constexpr std::size_t kResourceCommentBytes = 308;

void EncodeRecord(const SubjectName& record, std::span<uint8_t, kSubjectNameBytes> bytes);
void DecodeRecord(std::span<const uint8_t, kSubjectNameBytes> bytes, SubjectName& record);

// Decoding keeps the record's own Occupancy link: the 4 stored bytes mean nothing.
void EncodeRecord(const Resource& record, std::span<uint8_t, kResourceBytes> bytes);
void DecodeRecord(std::span<const uint8_t, kResourceBytes> bytes, Resource& record);

void EncodeRecord(const Assignment& record, std::span<uint8_t, kAssignmentBytes> bytes);
void DecodeRecord(std::span<const uint8_t, kAssignmentBytes> bytes, Assignment& record);

void EncodeRecord(const TeacherAssignment& record,
                  std::span<uint8_t, kTeacherAssignmentBytes> bytes);
void DecodeRecord(std::span<const uint8_t, kTeacherAssignmentBytes> bytes,
                  TeacherAssignment& record);

// Only the fixed and marked flags are stored; the search's moved flag never is.
void EncodeRecord(const Session& record, std::span<uint8_t, kSessionBytes> bytes);
void DecodeRecord(std::span<const uint8_t, kSessionBytes> bytes, Session& record);

void EncodeRecord(const CellText& record, std::span<uint8_t, kCellTextBytes> bytes);
void DecodeRecord(std::span<const uint8_t, kCellTextBytes> bytes, CellText& record);

// Flexible is stored as 0. Decoding keeps only the colours: the member list and grid are
// emptied and Flexible, Rows and Columns reset to 0, since the organising code rebuilds them.
void EncodeRecord(const Connection& record, std::span<uint8_t, kConnectionBytes> bytes);
void DecodeRecord(std::span<const uint8_t, kConnectionBytes> bytes, Connection& record);

void EncodeRecord(const ResourceComment& record, std::span<uint8_t, kResourceCommentBytes> bytes);
void DecodeRecord(std::span<const uint8_t, kResourceCommentBytes> bytes, ResourceComment& record);

}  // namespace zuriplan
