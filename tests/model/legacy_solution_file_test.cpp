/*
 * Tests for reading legacy solution files, with their cell-text files, into the timetable model.
 * Each test first loads a legacy data file of one letter into the fixture's folder, because the
 * solution's sessions are resolved against that data. It then writes a solution image as
 * school.R01, and optionally a school.T01 next to it, and calls ReadLegacySolutionFile.
 * LegacySolution and LegacyCellTexts build the same small solution for every letter, so the checks
 * can be repeated letter by letter. LegacySolutionCommandTest drives OpenLegacySolution through
 * scripted file-dialog answers to test the name and extension checks.
 */
#include "model/legacy_solution_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "model/data_file_reader.h"
#include "model/legacy_data_reader.h"
#include "model/legacy_solution_command.h"
#include "tests/model/data_file_fixture.h"
#include "tests/model/legacy_file_builders.h"

namespace zuriplan::testing {
namespace {

namespace fs = std::filesystem;

// Every solution letter the reader accepts, in order; the loops run each test case once per
// letter.
constexpr std::string_view kSolutionLetters = "456789ABCDEFG";
// Exact texts the reader shows for a refused, oversized or unopenable file; Shown() must equal one
// of them alone.
constexpr const char* kIncompatible = "Archivo incompatible.";
constexpr const char* kTooLarge = "Este archivo no cabe en la memoria.";
constexpr const char* kCannotOpen = "Imposible abrir archivo.";

// The school's solution: a fixed session of two hours, and a ring of two sessions of the line
// with an undetermined teacher, one placed with LUIS chosen (from letter "A" on) and one not.
LegacySolutionFile LegacySolution(char letter) {
  LegacySession fixed{"MAT", "1A", "ANA", "", "A1"};
  // kMovedFlag is set here only to show that the read drops it: the model keeps kFixedFlag alone.
  fixed.Flags = kFixedFlag | kMovedFlag;
  fixed.Start = 2;
  fixed.Length = 4;
  fixed.Connection = 7;
  // The line's teacher is "*", so the teacher is undetermined, and LUIS is the chosen teacher;
  // only letters from "A" on keep the choice.
  LegacySession placed{"LEN", "3B", "*", "LUIS", "A1"};
  // Next holds a session index, so 1 points to 2 and 2 back to 1, closing the ring of the line's
  // two sessions.
  placed.Next = 2;
  placed.Start = 8;
  LegacySession unplaced{"LEN", "3B", "*", "", "A1"};
  unplaced.Next = 1;
  LegacySolutionFile file;
  file.Letter = letter;
  file.Sessions = {fixed, placed, unplaced};
  // The comment is written in the old code page below letter "B" and in the newer encoding from
  // "B" on; both must read back as the same stored text.
  file.Comment = letter < 'B' ? "Soluci\xA2n" : "Soluci\xF3n";
  return file;
}

LegacyCellTextFile LegacyCellTexts(char letter) {
  LegacyCellTextFile file;
  file.Letter = letter;
  // The first text sits at cell 6 and belongs to teacher ANA; the second, at position -1, belongs
  // to group 3B.
  file.Texts = {{6, "ANA", "", "Guardia"}, {-1, "", "3B", "Libre"}};
  return file;
}

class LegacySolutionFileTest : public DataFileTest {
 protected:
  void SetUp() override {
    DataFileTest::SetUp();
    // Legacy reads go through the fixture's own reader, so they share its state across LoadData
    // and ReadSolution.
    app.context.Legacy = &reader;
  }

  // Solution sessions resolve against this data, so it must be loaded first, with the same letter.
  void LoadData(char letter) {
    Put("school.dat", LegacySchool(letter).Image());
    ASSERT_EQ(LoadDataFile(app.context, PathOf("school.dat")), 1);
  }

  int ReadSolution(const std::string& solution, const std::string& cellTexts = {}) {
    Put("school.R01", solution);
    // An empty argument writes no T01 but leaves one from an earlier call in place, which is why
    // the broken-file test removes it before each case.
    if (!cellTexts.empty()) Put("school.T01", cellTexts);
    // Clearing the messages makes Shown() report only what this read displayed.
    app.host.Messages.clear();
    return ReadLegacySolutionFile(app.context, PathOf("school.R01"));
  }

  LegacyDataReader reader;
};

TEST_F(LegacySolutionFileTest, EveryLetterFromFourReadsItsSessionsCommentAndCellTexts) {
  for (const char letter : kSolutionLetters) {
    SCOPED_TRACE(std::string("letter ") + letter);
    LoadData(letter);
    // The services are reset so that Phrases and Calls hold only what this letter's read recorded.
    app.services = RecordingDataFileServices{};
    ASSERT_EQ(ReadSolution(LegacySolution(letter).Image(), LegacyCellTexts(letter).Image()), 1)
        << ::testing::PrintToString(Shown());
    const TimetableModel& m = app.model;
    // Only from letter "A" on does the file store a chosen teacher, so older letters read it as
    // kNone and leave the teacher grid free.
    const bool chosenStored = letter >= 'A';
    ASSERT_EQ(m.LastSession, 2);

    const Session& fixed = m.Sessions[0];
    EXPECT_EQ(std::make_tuple(fixed.Assignment, fixed.Subject, fixed.Group, fixed.Teacher,
                              fixed.Room, fixed.NextMember),
              std::make_tuple(0, 0, 0, 0, 0, 0));
    // Letters up to "8" store hours: start hour 1 and two hours are cell 2 and four cells.
    EXPECT_EQ(std::make_pair(fixed.StartCell, int{fixed.Length}), std::make_pair(2, 4));
    EXPECT_EQ(fixed.Flags, kFixedFlag);
    EXPECT_EQ(fixed.ConnectionNumber, 7) << "below B the line's, from B on the file's";
    // The fixed session covers cells 2 to 5, and each of those cells holds session index 0 in the
    // grids of its group, teacher and room.
    for (int cell = 2; cell < 6; ++cell) {
      EXPECT_EQ(m.Groups.Grids[0][cell], 0);
      EXPECT_EQ(m.Teachers.Grids[0][cell], 0);
      EXPECT_EQ(m.Rooms.Grids[0][cell], 0);
    }
    // Cell 6 lies just past the session's four cells, so it must stay free.
    EXPECT_EQ(m.Groups.Grids[0][6], kFreeCell);

    const Session& placed = m.Sessions[1];
    // The "*" line resolves to assignment 1 with an open teacher, and the ring link 2 is kept.
    EXPECT_EQ(std::make_tuple(placed.Assignment, placed.Teacher, placed.NextMember),
              std::make_tuple(1, kOpen, 2));
    EXPECT_EQ(std::make_pair(placed.ChosenTeacher, placed.SavedTeacher),
              chosenStored ? std::make_pair(1, 1) : std::make_pair(kNone, kNone));
    EXPECT_EQ(placed.ConnectionNumber, kNone);
    EXPECT_EQ(m.Groups.Grids[1][8], 1);
    EXPECT_EQ(m.Teachers.Grids[1][8], chosenStored ? 1 : kFreeCell);
    // The unplaced session has no cell and links back to 1, completing the ring.
    EXPECT_EQ(m.Sessions[2].StartCell, kFreeCell);
    EXPECT_EQ(m.Sessions[2].NextMember, 1);

    // The data file's use counters are gone; the placed session with LUIS chosen counts.
    if (letter >= 'A') {
      const TeacherAssignment& row = m.TeacherAssignments[0];
      EXPECT_EQ(std::make_pair(int{row.UseCounts[0]}, int{row.UseCounts[1]}), std::make_pair(0, 1));
      EXPECT_EQ(placed.TeacherAssignmentLine, 0);
    }
    // The fixed session names a determined teacher, so it is linked to no teacher-assignment line.
    EXPECT_EQ(fixed.TeacherAssignmentLine, kNone);

    EXPECT_EQ(FieldText(m.SolutionComment.data(), m.SolutionComment.size()), "Soluci\xF3n");
    EXPECT_EQ(m.CellTextCount, 2);
    // Owner fields are indexes: ANA is teacher 0 and the text has no group; 3B is group 1.
    EXPECT_EQ(std::make_tuple(m.CellTexts[0].CellPosition, m.CellTexts[0].OwnerTeacher,
                              m.CellTexts[0].OwnerGroup, FieldText(m.CellTexts[0].Lines[0])),
              std::make_tuple(int16_t{6}, 0, kNone, "Guardia"));
    EXPECT_EQ(std::make_pair(m.CellTexts[1].CellPosition, m.CellTexts[1].OwnerGroup),
              std::make_pair(int16_t{-1}, 1));
    EXPECT_EQ(app.services.Phrases, std::vector<std::string>{"Guardia"});

    // The loaded header becomes the file's own magic for its letter.
    EXPECT_EQ(app.state.LoadedHeader, LegacyMagic(letter));
    EXPECT_EQ(m.Flags.SolutionPresent, 1);
    EXPECT_EQ(m.Flags.SolutionModified, 0);
    // The read marks sessions as not current and connections as pending, with the solution present
    // and unmodified.
    EXPECT_EQ(m.Flags.SessionsCurrent, 0);
    EXPECT_EQ(m.Flags.ConnectionsPending, 1);
    EXPECT_EQ(app.services.Calls, std::vector<std::string>{"DataFileOpened"});
    // The hourglass is released as often as it was taken, and the progress display is hidden
    // again.
    EXPECT_EQ(app.host.HourglassDepth, 0);
    EXPECT_FALSE(app.host.ProgressVisible);
  }
}

TEST_F(LegacySolutionFileTest, LaterLettersKeepTheirBlockAndGridFields) {
  LoadData('G');
  LegacySolutionFile file = LegacySolution('G');
  LegacySession& fixed = file.Sessions[0];
  // These block, level, split and grid fields are set so that a letter-"G" read can be checked to
  // keep each one as written.
  fixed.UnitShift = 1;
  fixed.BlockUnits = 2;
  fixed.BlockId = 5;
  fixed.Level = 2;
  fixed.Split = 1;
  fixed.GridRow = 3;
  fixed.GridColumn = 4;
  fixed.HandRoom = "A1";
  ASSERT_EQ(ReadSolution(file.Image()), 1);
  const Session& s = app.model.Sessions[0];
  EXPECT_EQ(std::make_tuple(s.UnitShift, s.BlockUnits, s.BlockId, s.ConnectionLevel),
            std::make_tuple(int16_t{1}, int16_t{2}, int16_t{5}, int16_t{2}));
  EXPECT_EQ(std::make_tuple(s.Split, s.GridRow, s.GridColumn),
            std::make_tuple(uint8_t{1}, uint8_t{3}, uint8_t{4}));
  // The hand-set room A1 resolves to room slot 0.
  EXPECT_EQ(s.OverrideRoom, 0);
  EXPECT_EQ(app.model.CellTextCount, 0) << "no cell-text file";
}

TEST_F(LegacySolutionFileTest, LetterDMovesAFlexibleSessionsNumber) {
  LoadData('D');
  LegacySolutionFile file = LegacySolution('D');
  file.Sessions[1].Connection = 5;
  // At letter "D" the 'F' mark moves the connection number 5 into FlexConnectionNumber and leaves
  // ConnectionNumber at kNone.
  file.Sessions[1].FlexibleMark = 'F';
  file.Sessions[1].Level = 2;
  ASSERT_EQ(ReadSolution(file.Image()), 1);
  const Session& s = app.model.Sessions[1];
  EXPECT_EQ(std::make_tuple(s.ConnectionNumber, s.FlexConnectionNumber, s.ConnectionLevel),
            std::make_tuple(int16_t{kNone}, int16_t{5}, int16_t{2}));
  EXPECT_EQ(s.Assignment, 1) << "the line found by its abbreviations";
}

// Below "B" the abbreviations and texts are code page 850 ("Ñ" is 0xA5, "ñ" 0xA4).
TEST_F(LegacySolutionFileTest, TextsBelowLetterBAreConvertedFromCodePage850) {
  LegacyDataFile data = LegacySchool('A');
  data.Teachers[1].Abbrev = "MU\xA5";
  Put("school.dat", data.Image());
  ASSERT_EQ(LoadDataFile(app.context, PathOf("school.dat")), 1);
  LegacySolutionFile solution = LegacySolution('A');
  solution.Sessions[1].ChosenTeacher = "MU\xA5 ";  // trailing blank trimmed
  LegacyCellTextFile texts = LegacyCellTexts('A');
  texts.Texts[0].Lines[1] =
      "Ma\xA4"
      "ana";
  ASSERT_EQ(ReadSolution(solution.Image(), texts.Image()), 1);
  // After conversion and trimming, the chosen teacher matches teacher 1's converted abbreviation.
  EXPECT_EQ(app.model.Sessions[1].ChosenTeacher, 1);
  EXPECT_EQ(FieldText(app.model.CellTexts[0].Lines[1]),
            "Ma\xF1"
            "ana");
  // Both lines of the first cell text are recorded as phrases, in their converted form.
  EXPECT_EQ(app.services.Phrases, (std::vector<std::string>{"Guardia",
                                                            "Ma\xF1"
                                                            "ana"}));
}

TEST_F(LegacySolutionFileTest, EmptySolutionAndCellTextCountBeyondTheTable) {
  LoadData('G');
  LegacySolutionFile empty = LegacySolution('G');
  empty.Sessions.clear();
  LegacyCellTextFile many = LegacyCellTexts('G');
  // One record more than the table holds, all of them copies of the first text.
  many.Texts.resize(kCellTextCapacity + 1, many.Texts[0]);
  ASSERT_EQ(ReadSolution(empty.Image(), many.Image()), 1);
  // An empty solution still counts as present, with LastSession -1.
  EXPECT_EQ(app.model.LastSession, -1);
  EXPECT_EQ(app.model.Flags.SolutionPresent, 1);
  EXPECT_EQ(app.model.CellTextCount, kCellTextCapacity) << "the count is cut to the table";
}

// A refused solution leaves the solution as it was: the open goes on to a new solution.
TEST_F(LegacySolutionFileTest, BrokenFilesAreRefusedWithTheSolutionUnchanged) {
  const auto solutionWith = [](char letter, auto change) {
    LegacySolutionFile file = LegacySolution(letter);
    change(file);
    return file.Image();
  };
  const auto textsWith = [](auto change) {
    LegacyCellTextFile file = LegacyCellTexts('G');
    change(file);
    return file.Image();
  };
  const std::string good = LegacySolution('G').Image();
  const std::string goodTexts = LegacyCellTexts('G').Image();
  struct Case {
    const char* name;
    std::string solution, cellTexts;
    const char* message;
  };
  // The cases cover a letter below the range and one above it, a wrong magic, an index too large
  // for memory, a negative or missing index, a truncated comment, a truncated cell-text file, a
  // cell-text file of another letter, and a negative cell-text count.
  const Case cases[] = {
      {"letter 3", solutionWith('3', [](auto&) {}), "", kIncompatible},
      {"letter H", "VEMORA-VH.00E" + good.substr(13), "", kIncompatible},
      {"not a magic", "XEMORA-VG" + good.substr(9), "", kIncompatible},
      {"index 12000", "VEMORA-VG.10E 12000 " + std::string(100, '\0'), "", kTooLarge},
      {"index -2", "VEMORA-VG.10E -2 " + std::string(1200, '\0'), "", kIncompatible},
      {"no index", "VEMORA-VG.10E ", "", kIncompatible},
      {"comment cut", good.substr(0, good.size() - 1), "", kIncompatible},
      {"cell texts cut", good, goodTexts.substr(0, goodTexts.size() - 1), kIncompatible},
      {"cell texts of letter H", good, "VEMORA-VH" + goodTexts.substr(9), kIncompatible},
      {"negative cell-text count", good, textsWith([](auto& f) { f.Count = -1; }), kIncompatible},
  };
  LoadData('G');
  // A good read comes first, so each refusal has a loaded solution it must leave untouched.
  ASSERT_EQ(ReadSolution(good), 1);
  // The modified flag is raised so that each case can show a refusal does not reset it.
  app.model.Flags.SolutionModified = 1;
  // The encoded model is taken as a snapshot, and every refused read must leave it byte for byte
  // the same.
  const std::string before = EncodeDataFile(app.model);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, a case that gives no cell texts would pick up the T01 written by the previous
    // case.
    fs::remove(dir / "school.T01");
    EXPECT_EQ(ReadSolution(c.solution, c.cellTexts), 0);
    EXPECT_EQ(Shown(), std::vector<std::string>{c.message});
    EXPECT_EQ(EncodeDataFile(app.model), before);
    EXPECT_EQ(app.model.Flags.SolutionModified, 1);
  }

  // After a legacy data file the refusal leaves no solution.
  LoadData('C');
  EXPECT_EQ(ReadSolution(solutionWith('3', [](auto&) {})), 0);
  EXPECT_EQ(app.model.Flags.SolutionPresent, 0);
}

TEST_F(LegacySolutionFileTest, FilesThatCannotBeReadAreReportedSo) {
  LoadData('G');
  app.host.Messages.clear();
  // No school.R02 exists, so the open itself fails.
  EXPECT_EQ(ReadLegacySolutionFile(app.context, PathOf("school.R02")), 0);
  EXPECT_EQ(Shown(), std::vector<std::string>{kCannotOpen});

  // A cell-text "file" that is a folder exists but cannot be read.
  fs::create_directory(dir / "school.T01");
  EXPECT_EQ(ReadSolution(LegacySolution('G').Image()), 0);
  EXPECT_EQ(Shown(), std::vector<std::string>{kCannotOpen});
  // A failed cell-text read refuses the whole solution.
  EXPECT_EQ(app.model.Flags.SolutionPresent, 0);
}

TEST_F(LegacySolutionFileTest, CellTextFileIsFoundWhateverTheCaseOfItsName) {
  Put("Curso.r05", "");
  Put("CURSO.T05", "");
  Put("curso.l07", "");
  // The cell-text file shares the solution's stem and digits, and case is ignored in the match.
  EXPECT_EQ(FindLegacyCellTextFile(PathOf("Curso.r05")), dir / "CURSO.T05");
  // For an S extension, the companion found is the L file with the same digits.
  EXPECT_EQ(FindLegacyCellTextFile(PathOf("Curso.S07")), dir / "curso.l07");
  // A solution name with no matching companion, or with no extension, gives nullopt.
  EXPECT_EQ(FindLegacyCellTextFile(PathOf("Curso.R06")), std::nullopt);
  EXPECT_EQ(FindLegacyCellTextFile(PathOf("Curso")), std::nullopt);
}

// Whatever the session records of a well-formed file hold, the sessions read are placed inside
// the week, on closed rings, and entered in the grids of the resources they name.
TEST_F(LegacySolutionFileTest, DamagedSessionsAreSettledAsEveryReaderSettlesThem) {
  // A fixed seed makes the damage repeat the same way on every run.
  std::mt19937 random(5);
  for (const char letter : kSolutionLetters) {
    SCOPED_TRACE(std::string("letter ") + letter);
    LoadData(letter);
    LegacySolutionFile solution = LegacySolution(letter);
    // Forty copies of the fixed session give many records that can be damaged.
    solution.Sessions.resize(40, solution.Sessions[0]);
    const std::string clean = solution.Image();
    // Damage starts just after the blank that ends the session index, so the header and index stay
    // intact.
    const std::size_t records = clean.find(' ', 14) + 1;
    for (int round = 0; round < 5; ++round) {
      std::string image = clean;
      // The last 1201 bytes are never changed, so damage stays among the session records.
      std::uniform_int_distribution<std::size_t> at(records, image.size() - 1201);
      for (int flip = 0; flip < 300; ++flip) image[at(random)] = static_cast<char>(random());
      ASSERT_EQ(ReadSolution(image), 1);
      const TimetableModel& m = app.model;
      for (int s = 0; s <= m.LastSession; ++s) {
        const Session& session = m.Sessions[s];
        // Every ring link, placed or not, must be a real session index.
        ASSERT_TRUE(IsReal(session.NextMember, m.LastSession + 1));
        if (session.StartCell == kFreeCell) continue;
        ASSERT_GE(session.Length, 1);
        ASSERT_LE(session.StartCell + session.Length, m.Parameters.CellsInUse());
        // An override group below kOpen replaces the line's group.
        const int32_t group = session.OverrideGroup < kOpen ? session.OverrideGroup : session.Group;
        if (IsReal(group, m.Groups.Count)) {
          EXPECT_NE(m.Groups.Grids[group][session.StartCell], kFreeCell);
        }
      }
    }
  }
}

class LegacySolutionCommandTest : public LegacySolutionFileTest {
 protected:
  // The host answers the next file dialog with this path; nullopt stands for a cancelled dialog.
  int Choose(std::optional<std::string> path) {
    app.host.FileChoices = {std::move(path)};
    app.host.Messages.clear();
    return OpenLegacySolution(app.context);
  }
};

// The solution's name must match the data file's stem and its extension must begin with R, both
// compared without case, while the status line shows the path exactly as chosen.
TEST_F(LegacySolutionCommandTest, RefusesOtherNamesAndExtensionsAndKeepsThePathsCase) {
  LoadData('E');
  Put("School.r01", LegacySolution('E').Image());
  Put("SCHOOL.T01", LegacyCellTexts('E').Image());
  Put("other.R01", LegacySolution('E').Image());
  Put("school.X01", LegacySolution('E').Image());

  EXPECT_EQ(Choose(std::nullopt), 0);
  // A cancelled dialog returns 0 and shows no message.
  EXPECT_TRUE(Shown().empty());

  EXPECT_EQ(Choose(PathOf("other.R01")), 0);
  EXPECT_EQ(Shown(), std::vector<std::string>{"El nombre del fichero 'solución', debe ser el "
                                              "mismo que el del fichero 'datos'."});
  EXPECT_EQ(app.host.Messages.back().Icon, MessageIcon::Stop);
  EXPECT_EQ(Choose(PathOf("school.X01")), 0);
  EXPECT_EQ(Shown(), std::vector<std::string>{"La primera letra de la extensión debe ser 'R'"});
  EXPECT_EQ(app.model.Flags.SolutionPresent, 0);

  ASSERT_EQ(Choose(PathOf("School.r01")), 1) << ::testing::PrintToString(Shown());
  EXPECT_EQ(app.model.LastSession, 2);
  EXPECT_EQ(app.model.CellTextCount, 2) << "SCHOOL.T01 found for School.r01";
  const std::vector<std::string>& status = app.host.StatusTexts[0];
  EXPECT_NE(std::find(status.begin(), status.end(), " - Trabajando . . .: " + PathOf("School.r01")),
            status.end());
}

}  // namespace
}  // namespace zuriplan::testing
