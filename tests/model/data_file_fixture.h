// What the data-file tests share: a workspace (model, settings, user interface, services and the
// context over them) in a temporary folder, and helpers to take a file image apart and patch it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/data_file_format.h"
#include "model/data_file_reader.h"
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
    return ReadWholeFile(path).value_or("<missing>");
  }

  // The texts of the message boxes shown so far.
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const ShownMessage& message : app.host.Messages) texts.push_back(message.Text);
    return texts;
  }

  // Reads image as the data file "school.dat" of the folder.
  int Load(std::string_view image) {
    Put("school.dat", image);
    return LoadDataFile(app.context, PathOf("school.dat"));
  }

  struct RefusedFile {
    const char* name;
    std::string image;
    const char* message;
  };

  // Each file, read over a filled school opened from "/old/other.dat", is refused with its
  // message and changes nothing: not the model, not the data path, not the recent files. check
  // runs after each read, for what a test expects besides. Returns the school's image as it was.
  std::string ExpectEachRefused(
      std::span<const RefusedFile> files, const std::function<void()>& check = [] {}) {
    FillSchool(app.model);
    app.where.CurrentDataPath = "/old/other.dat";
    app.settings.RecentFiles = {"/old/other.dat"};
    const std::string before = EncodeDataFile(app.model);
    for (const RefusedFile& file : files) {
      SCOPED_TRACE(file.name);
      app.host.Messages.clear();
      EXPECT_EQ(Load(file.image), 0);
      EXPECT_EQ(Shown(), std::vector<std::string>{file.message});
      EXPECT_EQ(EncodeDataFile(app.model), before);
      EXPECT_EQ(app.where.CurrentDataPath, "/old/other.dat");
      EXPECT_EQ(app.settings.RecentFiles, std::vector<std::string>{"/old/other.dat"});
      check();
    }
    return before;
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
