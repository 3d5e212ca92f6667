/*
 * Tests that write data files and read them back. Records are compared by their encoded bytes, and
 * a whole model by every field a read keeps, so that a write, a read and a second write give the
 * same file. Other tests check the header text and section sizes, which session flags survive a
 * write, when the modified flags are cleared, and that a refused write leaves the folder, the old
 * file and the flags as they were with a message naming the file and the reason. A full disk is
 * tried inside a child process with its own small mount, and an anonymous name is written only
 * after the user agrees.
 */
#include "model/data_file_writer.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>

#include "model/data_file_reader.h"
#include "model/record_codec.h"
#include "tests/model/data_file_fixture.h"

namespace zuriplan::testing {
namespace {

namespace fs = std::filesystem;

// Sorted, since the directory iterator's order is not fixed and the lists are compared as wholes.
std::vector<std::string> DirectoryNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

void PutBytes(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Encodes one record into an N-byte buffer, so records are compared by the bytes they would be
// stored as.
template <std::size_t N, class Record>
std::string Image(const Record& record) {
  std::string bytes(N, '\0');
  EncodeRecord(record, std::span<uint8_t, N>(reinterpret_cast<uint8_t*>(bytes.data()), N));
  return bytes;
}

template <std::size_t N, class Record>
void ExpectSameRecords(const std::vector<Record>& expected, const std::vector<Record>& actual,
                       const char* table) {
  // A size mismatch ends only this helper, so the other tables are still compared.
  ASSERT_EQ(expected.size(), actual.size()) << table;
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(Image<N>(expected[i]), Image<N>(actual[i])) << table << " slot " << i;
}

void ExpectSameResources(const ResourceTable& expected, const ResourceTable& actual) {
  EXPECT_EQ(expected.Count, actual.Count);
  ExpectSameRecords<kResourceBytes>(expected.Records, actual.Records, "resources");
  for (int r = 0; r < expected.Capacity(); ++r) {
    // A copy, so the replacement below leaves the expected model untouched.
    OccupancyGrid grid = expected.Grids[r];
    // A cell freed by a removal is read back as an ordinary free cell.
    std::replace(grid.begin(), grid.end(), kFreedCell, kFreeCell);
    EXPECT_EQ(grid, actual.Grids[r]) << "grid of slot " << r;
    // After a read, each resource's Occupancy points at its own grid in the table.
    EXPECT_EQ(actual[r].Occupancy, actual.Grids[r].data());
  }
}

// Only placed texts, in slot order, since a read packs them into the first slots.
std::vector<std::string> PlacedCellTexts(const TimetableModel& m) {
  std::vector<std::string> texts;
  for (const CellText& text : m.CellTexts)
    if (text.CellPosition != kFreeCell) texts.push_back(Image<kCellTextBytes>(text));
  return texts;
}

// Equal field by field, except what a read derives or resets: the connections' links, Flexible,
// Rows and Columns, and the packing of the cell texts into the first slots.
void ExpectSameModel(const TimetableModel& expected, const TimetableModel& actual) {
  // Counts and parameters are compared through the header each model would produce.
  EXPECT_EQ(MakeDataFileHeader(expected).Values, MakeDataFileHeader(actual).Values);
  EXPECT_EQ(expected.Bands, actual.Bands);
  ExpectSameRecords<kSubjectNameBytes>(expected.SubjectNames, actual.SubjectNames, "subjects");
  ExpectSameResources(expected.Groups, actual.Groups);
  ExpectSameResources(expected.Teachers, actual.Teachers);
  ExpectSameResources(expected.Rooms, actual.Rooms);
  ExpectSameRecords<kAssignmentBytes>(expected.Assignments, actual.Assignments, "lines");
  ExpectSameRecords<kTeacherAssignmentBytes>(expected.TeacherAssignments, actual.TeacherAssignments,
                                             "teacher assignments");
  EXPECT_EQ(expected.TeacherAssignmentCount, actual.TeacherAssignmentCount);
  for (int k = 0; k < kConnectionCapacity; ++k) {
    const Connection& e = expected.Connections[k];
    const Connection& a = actual.Connections[k];
    EXPECT_EQ(std::tie(e.BackgroundColour, e.BackgroundStyle, e.FontColour),
              std::tie(a.BackgroundColour, a.BackgroundStyle, a.FontColour));
    EXPECT_TRUE(a.Members.empty() && a.Grid.empty());
    EXPECT_EQ(std::tie(a.Flexible, a.Rows, a.Columns), std::make_tuple(0, 0, 0));
  }
  EXPECT_EQ(expected.DataComment, actual.DataComment);
  EXPECT_EQ(expected.LastSession, actual.LastSession);
  ExpectSameRecords<kSessionBytes>(expected.Sessions, actual.Sessions, "sessions");
  EXPECT_EQ(expected.SolutionComment, actual.SolutionComment);
  EXPECT_EQ(PlacedCellTexts(expected), PlacedCellTexts(actual));
  EXPECT_EQ(expected.CellTextCount, actual.CellTextCount);
  ExpectSameRecords<kResourceCommentBytes>(expected.ResourceComments, actual.ResourceComments,
                                           "comments");
}

using DataFileWriterTest = DataFileTest;

TEST_F(DataFileWriterTest, WriteReadWriteGivesTheSameFileAndTheSameModel) {
  FillSchool(app.model);
  app.model.Sessions[3].Flags |= kMovedFlag;
  app.model.Flags = {.DataModified = 1, .SolutionModified = 1};
  ASSERT_EQ(WriteDataFile(app.context), 1);
  const std::string first = ReadFile(app.where.CurrentDataPath);

  // A second workspace in the same folder, so nothing of the writer's state can carry over into
  // the read.
  Workspace reader(dir.Path());
  ASSERT_TRUE(reader.allocated);
  ASSERT_EQ(LoadDataFile(reader.context, app.where.CurrentDataPath), 1);
  ExpectSameModel(app.model, reader.model);
  // The school's second placed text lands in slot 1 after reading.
  EXPECT_EQ(reader.model.CellTexts[1].CellPosition, 20) << "packed into the first slots";
  EXPECT_EQ(reader.state.LoadedHeader, "VEMORA-VI.00E");
  EXPECT_EQ(reader.state.DataLoaded, 1);
  // These flags are set by the read, not stored in the file.
  EXPECT_EQ(reader.model.Flags.SolutionPresent, 1);
  EXPECT_EQ(reader.model.Flags.ConnectionsPending, 1);
  EXPECT_EQ(reader.model.Flags.DataModified + reader.model.Flags.SolutionModified, 0);

  const std::string again = PathOf("again.dat");
  reader.where.CurrentDataPath = again;
  ASSERT_EQ(WriteDataFile(reader.context), 1);
  // The model read back, written under another name, must give the first file byte for byte.
  EXPECT_EQ(first, ReadFile(again));
}

TEST_F(DataFileWriterTest, HeaderAndSectionsHaveTheirStoredShape) {
  FillSchool(app.model);
  // The writer recounts CellTextCount before encoding, so the stale 0 becomes 2.
  app.model.CellTextCount = 0;  // stale: the writer recounts
  PrepareModelForWrite(app.model);
  const std::string image = EncodeDataFile(app.model);

  EXPECT_TRUE(image.starts_with(
      "VEMORA-VI.00E 5 6 3 2 5 2 4 1 6 2 3 0 0 0 0 0 5 2 0 0 1 1 1 1 1 0 0 0 0 0 "));
  const ScannedHeader header = ScanCurrentHeader(image).value();
  // The image ends exactly where the header's counts say the sections end.
  EXPECT_EQ(image.size(), header.SectionsStart + SectionsBytes(header.Header));
  EXPECT_EQ(app.model.CellTextCount, 2);

  // Connection 7 keeps its grid shape in memory, the file says nothing of it.
  const std::size_t seven = RecordOffset(image, DataFileSection::Connections, 7);
  // The 16 bytes from offset 16 of connection 7's record are written as zeros, though the model
  // still has its rows and members.
  EXPECT_EQ(image.substr(seven + 16, 16), std::string(16, '\0'));
  EXPECT_EQ(app.model.Connections[7].Rows, 1);
  EXPECT_EQ(app.model.Connections[7].Members.size(), 2u);
  EXPECT_EQ(app.model.Connections[5].Flexible, 1);
}

TEST_F(DataFileWriterTest, WritingKeepsOnlyTheFixedAndMarkedFlagsOfSessions) {
  FillSchool(app.model);
  app.model.Sessions[0].Flags = kFixedFlag | kMarkedFlag | kMovedFlag;
  PrepareModelForWrite(app.model);
  EXPECT_EQ(app.model.Sessions[0].Flags, kFixedFlag | kMarkedFlag);
}

TEST_F(DataFileWriterTest, SessionRecordsFollowTheHighestSessionIndex) {
  const auto sectionsBytes = [](const std::string& image) {
    return image.size() - SectionsStart(image);
  };
  ClearSolution(app.model, 1);  // emptied but not organised: session 0 is written
  const std::size_t emptied = sectionsBytes(EncodeDataFile(app.model));
  app.model.LastSession = -1;  // organising built none
  // With LastSession 0 one session record is written and with -1 none, so the two images differ by
  // exactly one record.
  EXPECT_EQ(emptied - sectionsBytes(EncodeDataFile(app.model)), kSessionBytes);
}

TEST_F(DataFileWriterTest, OnlyAWriteToTheCurrentDataFileClearsTheModifiedFlags) {
  FillSchool(app.model);
  app.model.Flags.DataModified = app.model.Flags.SolutionModified = 1;
  // Written to another file, the data still counts as unsaved.
  ASSERT_EQ(WriteDataFile(app.context, PathOf("RESPALDO.DAT")), 1);
  EXPECT_EQ(app.model.Flags.DataModified, 1);
  EXPECT_EQ(app.model.Flags.SolutionModified, 1);
  // The data set's own settings are written beside the current data file all the same.
  EXPECT_TRUE(fs::exists(dir / "school.CFG"));

  ASSERT_EQ(WriteDataFile(app.context), 1);
  EXPECT_EQ(app.model.Flags.DataModified, 0);
  EXPECT_EQ(app.model.Flags.SolutionModified, 0);
  EXPECT_EQ(app.host.HourglassDepth, 0);
  EXPECT_EQ(app.host.StatusTexts[0].back(), "");
  // The first status text names the file being written, here the backup.
  EXPECT_EQ(app.host.StatusTexts[0].front(), " - Trabajando . . .: " + PathOf("RESPALDO.DAT"));
}

// One way a save is refused: Plant puts an obstacle into the fresh folder before the data file at
// File is written, and Reason is the text the message must end with.
struct RefusedSave {
  const char* Name;
  const char* File;  // the data file, from the folder
  void (*Plant)(const fs::path& folder);
  const char* Reason;
};

// Root writes wherever permissions forbid it, so each refusal is one the system gives anyone.
const RefusedSave kRefusedSaves[] = {
    // Nothing can be renamed onto a folder.
    {"a folder in its place", "school.dat",
     [](const fs::path& folder) { fs::create_directory(folder / "school.dat"); }, "es una carpeta"},
    {"a file where its folder should be", "archivo/school.dat",
     [](const fs::path& folder) { PutBytes(folder / "archivo", "x"); },
     "una parte de la ruta no es una carpeta"},
    {"a missing folder", "falta/school.dat", [](const fs::path&) {}, "no existe"},
};

// The save is refused, and the message says in the program's language which file could not be
// written and why.
TEST_F(DataFileWriterTest, FailedWriteKeepsTheFileAndTheFlagsAndSaysWhy) {
  // Each case gets its own folder and workspace, so obstacles from one case cannot affect the
  // next.
  for (const RefusedSave& save : kRefusedSaves) {
    SCOPED_TRACE(save.Name);
    TempDir folder;
    Workspace workspace(folder.Path());
    ASSERT_TRUE(workspace.allocated);
    save.Plant(folder.Path());
    workspace.where.CurrentDataPath = (folder / save.File).string();
    workspace.model.Flags.DataModified = 1;
    // The folder is listed before the write, so any temporary or settings file left behind shows
    // up.
    const auto before = DirectoryNames(folder.Path());

    EXPECT_EQ(WriteDataFile(workspace.context), 0);
    ASSERT_EQ(workspace.host.Messages.size(), 1u);
    EXPECT_EQ(workspace.host.Messages[0].Text, "No se ha podido guardar el archivo " +
                                                   (folder / save.File).string() + ": " +
                                                   save.Reason + ".");
    EXPECT_EQ(workspace.host.Messages[0].Caption, MessageCaption::Attention);
    EXPECT_EQ(workspace.model.Flags.DataModified, 1);
    EXPECT_EQ(DirectoryNames(folder.Path()), before)
        << "no temporary file and no ConfigFile left behind";
    EXPECT_EQ(workspace.host.HourglassDepth, 0);
  }
}

// A small file system of its own, mounted where only a child process sees it, which the data file
// does not fit on: the old file stays byte for byte and the message tells why. Where the system
// gives a test no mount of its own, there is no full disk to try.
TEST_F(DataFileWriterTest, AFullDiskKeepsTheOldFileAndSaysSo) {
  // Exit code the child uses to ask for a skip when it cannot mount a disk of its own.
  constexpr int kNoDiskOfItsOwn = 77;
  FillSchool(app.model);
  const fs::path disk = dir / "disco";
  const fs::path data = disk / "school.dat";
  fs::create_directory(disk);
  // The mount is made in a child process so that it stays in that process's own mount namespace
  // and ends with it.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Mounts are made private before the 16 KiB tmpfs goes on top of the folder, so the mount does
    // not spread beyond the child; the school's data file does not fit in 16 KiB.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=16k") != 0)
      std::_Exit(kNoDiskOfItsOwn);
    PutBytes(data, "antiguo");
    app.where.CurrentDataPath = data.string();
    // Passes only if the write is refused, the old content is intact, no other file is left on the
    // small disk, and exactly one message was shown.
    const bool refused = WriteDataFile(app.context) == 0 && ReadFile(data.string()) == "antiguo" &&
                         DirectoryNames(disk) == std::vector<std::string>{"school.dat"} &&
                         app.host.Messages.size() == 1;
    // The message is written outside the small disk, since the parent cannot see the child's
    // memory.
    PutBytes(dir / "mensaje", refused ? app.host.Messages[0].Text : "");
    // _Exit ends the child without running exit handlers or the test framework's shutdown.
    std::_Exit(refused ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // Only the child's special exit code means the system gave it no mount of its own.
  if (WEXITSTATUS(status) == kNoDiskOfItsOwn) GTEST_SKIP() << "no mount of its own here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save went through, or the old file changed";
  EXPECT_EQ(ReadFile(PathOf("mensaje")), "No se ha podido guardar el archivo " + data.string() +
                                             ": no queda espacio en el disco.");
}

TEST_F(DataFileWriterTest, AnonymousNameIsWrittenOnlyWhenTheUserAgrees) {
  const std::string anonymous = PathOf("ANONIMO.dat");
  app.where.CurrentDataPath = anonymous;
  // The answers are used in turn: the first write gets No and is cancelled, the second gets Yes
  // and writes.
  app.host.Answers = {MessageResult::No, MessageResult::Yes};

  EXPECT_EQ(WriteDataFile(app.context), 0);
  EXPECT_FALSE(fs::exists(anonymous));
  EXPECT_EQ(WriteDataFile(app.context), 1);
  EXPECT_TRUE(fs::exists(anonymous));
  // Each of the two writes asks once, and no further message is shown.
  ASSERT_EQ(app.host.Messages.size(), 2u);
  EXPECT_EQ(app.host.Messages[0].Caption, MessageCaption::Warning);
  EXPECT_EQ(app.host.Messages[0].Buttons, MessageButtons::YesNo);
  EXPECT_EQ(app.host.Messages[0].Text,
            "Es recomendable guardar el archivo con un nombre distinto de ANONIMO. ¿Salvar?");
}

}  // namespace
}  // namespace zuriplan::testing
