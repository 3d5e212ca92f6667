/*
 * Tests CopyFileBytes(destination, source, error). On success the destination holds exactly the
 * source's bytes, whatever its earlier length. On failure the call returns false, fills error and
 * leaves the destination untouched.
 */
#include "database/copy_file_bytes.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

namespace zuriplan {
namespace {

using testing::FileBytes;

TEST(CopyFileBytes, CopiesEveryByteAndNoMore) {
  testing::TempDir dir;
  // The explicit length keeps the embedded NUL; together with the control, line-end and high bytes
  // it shows the copy is byte for byte.
  const std::string bytes("\x03\x00\x1a\r\n\xbd end", 9);
  const auto source = dir.Write("nomasg.dbf", bytes);
  const auto destination = dir.Write("copy.dbf", std::string(100, 'x'));  // longer: truncated
  std::string error;
  ASSERT_TRUE(CopyFileBytes(destination, source, error)) << error;
  EXPECT_EQ(FileBytes(destination), bytes);

  const auto empty = dir.Write("empty.dbf", "");
  ASSERT_TRUE(CopyFileBytes(destination, empty, error)) << error;
  EXPECT_EQ(FileBytes(destination), "");
}

TEST(CopyFileBytes, ReportsFailureAndLeavesTheDestinationAlone) {
  testing::TempDir dir;
  const auto destination = dir.Write("copy.dbf", "previous");
  std::string error;
  // A missing source names its file in the error.
  EXPECT_FALSE(CopyFileBytes(destination, dir / "missing.dbf", error));
  EXPECT_NE(error.find("missing.dbf"), std::string::npos) << error;
  EXPECT_EQ(FileBytes(destination), "previous");

  error.clear();
  const auto source = dir.Write("source.dbf", "bytes");
  // A destination inside a folder that does not exist fails too.
  EXPECT_FALSE(CopyFileBytes(dir / "no-such-folder" / "copy.dbf", source, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace zuriplan
