// What the data-file tests share: a workspace (model, settings, user interface, services and the
// context over them) in a temporary folder, and helpers to take a file image apart and patch it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "model/data_file_format.h"
#include "model/data_file_writer.h"
#include "model/record_codec.h"
#include "platform/text/atomic_file.h"
#include "tests/model/data_file_builders.h"
#include "tests/support/temp_dir.h"

namespace zuriplan::testing {

class DataFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(app.allocated); }

  std::string PathOf(std::string_view name) const { return (dir / name).string(); }

  // Writes bytes into the folder and returns the file's path.
  std::string Put(std::string_view name, std::string_view bytes) const {
    return dir.Write(name, bytes).string();
  }

  std::string ReadFile(const std::string& path) const {
    std::string error;
    return ReadWholeFile(path, error).value_or("<missing>");
  }

  // The texts of the message boxes shown so far.
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const ShownMessage& message : app.host.Messages) texts.push_back(message.Text);
    return texts;
  }

  TempDir dir;
  Workspace app{dir.Path()};
};

// Where the binary sections of an image start.
inline std::size_t SectionsStart(std::string_view image) {
  return ScanCurrentHeader(image).value().SectionsStart;
}

// Offset in the image of record i of a section.
inline std::size_t RecordOffset(std::string_view image, DataFileSection section, std::size_t i) {
  const ScannedHeader scanned = ScanCurrentHeader(image).value();
  std::size_t offset = scanned.SectionsStart;
  for (int s = 0; s < static_cast<int>(section); ++s) {
    const auto before = static_cast<DataFileSection>(s);
    offset += SectionRecordCount(scanned.Header, before) * SectionRecordBytes(before);
  }
  return offset + i * SectionRecordBytes(section);
}

// The image with one header integer replaced, the sections kept as they were.
inline std::string WithHeaderValue(std::string_view image, HeaderField field, int32_t value) {
  ScannedHeader scanned = ScanCurrentHeader(image).value();
  scanned.Header[field] = value;
  return FormatDataFileHeader(scanned.Header) + std::string(image.substr(scanned.SectionsStart));
}

inline void PutInt(std::string& image, std::size_t at, int64_t value, int width) {
  for (int i = 0; i < width; ++i) image[at + i] = static_cast<char>(value >> (8 * i));
}

}  // namespace zuriplan::testing
