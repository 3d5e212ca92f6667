/*
 * Tests the reader of legacy data files for every version letter in kLetters. Each letter's school
 * is built by LegacySchool and read through a LegacyDataReader placed in the context, and its
 * fields are compared with what that letter stores. Further tests check the conversions tied to
 * single letters, such as code page texts, flexible connection numbers and restriction days.
 * Broken or oversized files must be refused. Randomly damaged records must still load with every
 * reference indexable and the model still encodable.
 */
#include <gtest/gtest.h>

#include <random>

#include "model/colours.h"
#include "model/data_file_reader.h"
#include "model/legacy_data_reader.h"
#include "tests/model/data_file_fixture.h"
#include "tests/model/data_file_fuzz_input.h"
#include "tests/model/legacy_file_builders.h"

namespace zuriplan::testing {
namespace {

// The comparisons below, such as letter >= 'C', rely on character order, where every digit comes
// before every capital letter. The string is already in that order.
constexpr std::string_view kLetters = "23456789ABCDEFG";

// A shorthand for reading a fixed-size field as text when its size is not part of the field's
// type.
std::string_view Text(const char* field, std::size_t size) { return FieldText(field, size); }

class LegacyDataFileTest : public DataFileTest {
 protected:
  // The base setup runs first so that app exists before the legacy reader is plugged into its
  // context. Loads then go through the reader.
  void SetUp() override {
    DataFileTest::SetUp();
    app.context.Legacy = &reader;
  }

  using DataFileTest::Load;
  // Serialises the builder's school with Image() and loads the bytes like any other file.
  int Load(const LegacyDataFile& file) { return Load(file.Image()); }

  LegacyDataReader reader;
};

// A legacy file brings no solution: the empty one keeps every promise of a read model, and a
// save and reopen write the same bytes again, as after the current reader.
TEST(LegacyDataFileRead, EveryLetterLeavesASoundModelThatKeepsItsBytes) {
  // This test needs no fixture; it builds its own workspace at a path that does not exist and
  // plugs in the reader the same way.
  LegacyDataReader reader;
  Workspace workspace("/nonexistent-zuriplan-legacy");
  ASSERT_TRUE(workspace.allocated);
  workspace.context.Legacy = &reader;
  // An empty string from ReadFuzzedDataFile means no check on the read model or its rewritten
  // bytes failed for that letter.
  for (const char letter : kLetters)
    EXPECT_EQ(ReadFuzzedDataFile(workspace, LegacySchool(letter).Image()), "") << letter;
}

TEST_F(LegacyDataFileTest, EveryLetterOpensWithItsOwnLayouts) {
  for (const char letter : kLetters) {
    SCOPED_TRACE(std::string("letter ") + letter);
    // The recording services are reset for each letter, so the departments and calls checked below
    // belong to this load alone.
    app.services = RecordingDataFileServices{};
    // On failure, prints what was shown to the user, which usually holds the refusal message.
    ASSERT_EQ(Load(LegacySchool(letter)), 1) << ::testing::PrintToString(Shown());
    const TimetableModel& m = app.model;
    EXPECT_EQ(app.state.LoadedHeader, LegacyMagic(letter));

    // The week: cuts 1 and 5 share the first pair, 2 and 6 the second.
    EXPECT_EQ(m.Parameters.DaysPerWeek, 5);
    EXPECT_EQ(m.Parameters.HoursPerDay, 6);
    EXPECT_EQ(m.Parameters.Cuts, (std::array<int32_t, 6>{2, 4, 0, 0, 5, 0}));
    EXPECT_EQ(m.Parameters.TeacherMaxHours, 6);

    ASSERT_EQ(m.SubjectNameCount, 2);
    const SubjectName& maths = m.SubjectNames[0];
    EXPECT_EQ(maths.Id, 0);
    EXPECT_EQ(FieldText(maths.Name), "Matematicas");
    EXPECT_EQ(FieldText(maths.Abbrev), "MAT");
    // The eight-character abbreviation exists from 'C' on, and the weight is read as 3 only after
    // '4'. Older letters leave the field empty and weigh 1.
    EXPECT_EQ(FieldText(maths.Abbrev8), letter >= 'C' ? "Matemat" : "");
    EXPECT_EQ(maths.Weight, letter <= '4' ? 1 : 3);
    // Colours are stored from 'D' on. For older letters, subject 1 gets DefaultColour for its
    // slot, style 4 and font colour 0.
    if (letter >= 'D') {
      EXPECT_EQ(std::make_tuple(maths.BackgroundColour, maths.BackgroundStyle, maths.FontColour),
                std::make_tuple(0x00112233, 6, 0x00FFFFFF));
    } else {
      EXPECT_EQ(std::make_tuple(m.SubjectNames[1].BackgroundColour,
                                m.SubjectNames[1].BackgroundStyle, m.SubjectNames[1].FontColour),
                std::make_tuple(DefaultColour(m, 1), 4, 0));
    }

    // Groups: the name area as stored from "A" on, reshaped with "9", else from the abbreviation.
    ASSERT_EQ(m.Groups.Count, 2);
    const Resource& first = m.Groups[0];
    // Collects the level, course and group letter areas of a group as strings, so all three
    // compare in one expectation.
    const auto groupFields = [](const Resource& g) {
      return std::make_tuple(std::string(Text(g.Level(), Resource::kLevelSize)),
                             std::string(Text(g.Course(), Resource::kCourseSize)),
                             std::string(Text(g.GroupLetter(), Resource::kGroupLetterSize)));
    };
    // Up to '8' the fields come from the abbreviation "1A". Letter '9' gives the reshaped name
    // area, and later letters give the name area as stored.
    const auto expectedFirst = letter <= '8'   ? std::make_tuple("1", "1", "A")
                               : letter == '9' ? std::make_tuple("LEVEL", "123", "X")
                                               : std::make_tuple("1ESO", "1", "A");
    EXPECT_EQ(groupFields(first), expectedFirst);
    EXPECT_EQ(groupFields(m.Groups[1]), std::make_tuple("3", "3", "B"));
    EXPECT_EQ(FieldText(first.Abbrev), "1A");
    EXPECT_EQ(first.MaxHours, 25);
    EXPECT_EQ(FieldText(first.Restrictions), letter >= 'A' ? "G01" : "");
    // One code per hour fills both halves up to "8"; later letters keep one per half hour.
    EXPECT_EQ(std::string(first.Availability, 5), letter <= '8' ? "xxoo." : "xo...");
    // The last cell of the week is checked so that a short availability is seen to be padded out
    // to kWeekCells.
    EXPECT_EQ(first.Availability[kWeekCells - 1], '.');

    const Resource& ana = m.Teachers[0];
    ASSERT_EQ(m.Teachers.Count, 2);
    EXPECT_EQ(FieldText(ana.Abbrev), "ANA");
    // Letter "2" gives every teacher the header's daily limits.
    EXPECT_EQ(std::make_pair(ana.MaxHours, ana.MinHours),
              letter == '2' ? std::make_pair(6, 1) : std::make_pair(5, 2));
    EXPECT_EQ(FieldText(ana.Department), letter >= 'C' ? "Ciencias" : "");
    EXPECT_EQ(FieldText(ana.Restrictions), letter >= 'A' ? "L0104" : "");
    // Line numbers of teachers and rooms are expected to read 7, 8 and 2 from 'C' on, and 10, 20
    // and 10 before.
    EXPECT_EQ(std::make_pair(ana.LineNumber, m.Teachers[1].LineNumber),
              letter >= 'C' ? std::make_pair(7, 8) : std::make_pair(10, 20));
    EXPECT_EQ(FieldText(m.Rooms[0].Department), letter >= 'C' ? "B" : "");
    EXPECT_EQ(m.Rooms[0].LineNumber, letter >= 'C' ? 2 : 10);
    // Files before 'C' have no departments, so the services receive a single empty name.
    EXPECT_EQ(app.services.Departments,
              (letter >= 'C' ? std::vector<std::string>{"Ciencias", "Letras"}
                             : std::vector<std::string>{""}));

    ASSERT_EQ(m.AssignmentCount, 2);
    const Assignment& line = m.Assignments[0];
    EXPECT_EQ(std::make_tuple(line.Id, line.Subject, line.Group, line.Teacher, line.Room),
              std::make_tuple(0, 0, 0, 0, 0));
    EXPECT_EQ(FieldText(line.Hours), "4");
    EXPECT_EQ(FieldText(line.SessionPattern), "2 1 1");
    EXPECT_EQ(FieldText(line.ConnectedPattern), "1 1");
    EXPECT_EQ(std::make_tuple(line.Pupils, line.Kind, line.ConnectionNumber),
              std::make_tuple(int16_t{28}, 'N', int16_t{7}));
    EXPECT_EQ(FieldText(line.Restrictions), letter >= '9' ? "M02" : "");
    const Assignment& open = m.Assignments[1];
    EXPECT_EQ(std::make_tuple(open.Subject, open.Group, open.Teacher),
              std::make_tuple(1, 1, kOpen));
    EXPECT_EQ(open.ConnectionNumber, kNone) << "0 is no connection number";
    // The second line's open teacher is the single undetermined teacher the parameters count.
    EXPECT_EQ(m.Parameters.UndeterminedTeachers, 1);
    EXPECT_EQ(m.Parameters.PreferenceMacros, letter >= 'A' ? 1 : 0);

    if (letter >= 'A') {
      ASSERT_EQ(m.TeacherAssignmentCount, 1);
      const TeacherAssignment& row = m.TeacherAssignments[0];
      EXPECT_EQ(std::make_tuple(row.Id, row.Subject, FieldText(row.SubjectAbbrev),
                                FieldText(row.Level), FieldText(row.Course)),
                std::make_tuple(0, 1, "LEN", "3", "3"));
      // The row names teachers 0 and 1; the third slot has none.
      EXPECT_EQ(std::vector<int32_t>(row.Teachers, row.Teachers + 3),
                (std::vector<int32_t>{0, 1, kNone}));
      EXPECT_EQ(FieldText(row.TeacherAbbrevs[1]), "LUIS");
      EXPECT_EQ(std::vector<int>(row.GroupCounts, row.GroupCounts + 3),
                (std::vector<int>{1, 2, 0}));
      EXPECT_EQ(row.UseCounts[0] + row.UseCounts[1], 0) << "no solution has been read";
    } else {
      EXPECT_EQ(m.TeacherAssignmentCount, 0);
    }
    EXPECT_EQ(FieldText(m.DataComment.data(), m.DataComment.size()),
              letter >= '4' ? "Datos del colegio" : "");
    // Connection 7's colour is read from 'D' on; earlier letters leave it at the default for its
    // number.
    EXPECT_EQ(m.Connections[7].BackgroundColour, letter >= 'D' ? 0x00123456 : DefaultColour(m, 7));

    // After a successful load the data counts as loaded but unmodified, and no solution is
    // present. The connections still wait to be built, the services hear of the recent files
    // before the opened file, and every hourglass begun has been ended.
    EXPECT_EQ(app.state.DataLoaded, 1);
    EXPECT_EQ(m.Flags.SolutionPresent, 0);
    EXPECT_EQ(m.Flags.ConnectionsPending, 1);
    EXPECT_EQ(m.Flags.DataModified, 0);
    EXPECT_EQ(app.services.Calls,
              (std::vector<std::string>{"RecentFilesChanged", "DataFileOpened"}));
    EXPECT_EQ(app.host.HourglassDepth, 0);
  }
}

TEST_F(LegacyDataFileTest, ShortSubjectNamesWhenMagicCharacterElevenIsZero) {
  // Only the tail of the magic is replaced, so the letter stays '7' while the short subject-name
  // layout is used. The names and abbreviations must still come out whole.
  LegacyDataFile file = LegacySchool('7');
  file.MagicTail = ".00E";
  ASSERT_EQ(Load(file), 1);
  EXPECT_EQ(FieldText(app.model.SubjectNames[0].Name), "Matematicas");
  EXPECT_EQ(FieldText(app.model.SubjectNames[1].Abbrev), "LEN");
  EXPECT_EQ(app.model.SubjectNames[1].Weight, 2);
}

TEST_F(LegacyDataFileTest, LetterSpecificConversionsOfLines) {
  // "D" kept a flexible connection's number with the kind "F".
  LegacyDataFile d = LegacySchool('D');
  // With kind 'F', the number moves to FlexConnectionNumber and ConnectionNumber becomes kNone.
  // The level and kind are kept, and the flexible connection is counted in the parameters.
  d.Lines[0].ConnectionKind = 'F';
  d.Lines[0].Connection = 5;
  d.Lines[0].Level = 2;
  ASSERT_EQ(Load(d), 1);
  const Assignment& flexible = app.model.Assignments[0];
  EXPECT_EQ(std::make_tuple(flexible.ConnectionNumber, flexible.FlexConnectionNumber,
                            flexible.ConnectionLevel, flexible.LegacyConnectionKind),
            std::make_tuple(int16_t{kNone}, int16_t{5}, int16_t{2}, uint8_t{'F'}));
  EXPECT_EQ(app.model.Parameters.FlexibleConnections, 1);

  // "9" wrote the days of a restriction code as digits; every fourth character is a day.
  LegacyDataFile nine = LegacySchool('9');
  // The day digits 1, 2 and 9 at every fourth character become A, B and I. The characters between
  // them are kept.
  nine.Lines[0].Restrictions = "1030204090";
  ASSERT_EQ(Load(nine), 1);
  EXPECT_EQ(FieldText(app.model.Assignments[0].Restrictions), "A030B040I0");

  // "E" and later store the flexible number in its own field.
  LegacyDataFile g = LegacySchool('G');
  // For 'G' the flexible number and level come from their own fields, without any kind letter.
  g.Lines[1].FlexConnection = 9;
  g.Lines[1].Level = 1;
  ASSERT_EQ(Load(g), 1);
  EXPECT_EQ(app.model.Assignments[1].FlexConnectionNumber, 9);
  EXPECT_EQ(app.model.Assignments[1].ConnectionLevel, 1);
}

TEST_F(LegacyDataFileTest, AbbreviationsDeriveLevelCourseAndLetterOfGroups) {
  LegacyDataFile file = LegacySchool('B');
  // The name areas are empty, so level, course and letter must come from the abbreviations alone.
  file.Groups = {{"", "3B"}, {"", "1ESA"}, {"", "2C"}, {"", "X"}, {"", "4AB"}};
  ASSERT_EQ(Load(file), 1);
  // The last character becomes the letter and the one before it the course. Whatever precedes that
  // becomes the level, so "1ESA" gives 1E, S, A. Shorter abbreviations repeat characters: "3B"
  // gives 3, 3, B and "X" gives X three times.
  const std::tuple<const char*, const char*, const char*> expected[] = {
      {"3", "3", "B"}, {"1E", "S", "A"}, {"2", "2", "C"}, {"X", "X", "X"}, {"4", "A", "B"}};
  for (int g = 0; g < 5; ++g) {
    const Resource& group = app.model.Groups[g];
    EXPECT_EQ(std::make_tuple(Text(group.Level(), Resource::kLevelSize),
                              Text(group.Course(), Resource::kCourseSize),
                              Text(group.GroupLetter(), Resource::kGroupLetterSize)),
              std::make_tuple(std::string_view(std::get<0>(expected[g])),
                              std::string_view(std::get<1>(expected[g])),
                              std::string_view(std::get<2>(expected[g]))))
        << FieldText(group.Abbrev);
  }
}

// Below "B" the texts are code page 850: "ñ" is 0xA4, "Ñ" 0xA5 and "½" 0xAB.
TEST_F(LegacyDataFileTest, TextsBelowLetterBAreConvertedFromCodePage850) {
  // Letter 'A' is converted and 'B' is not. The same bytes are fed in both rounds, so the
  // difference comes only from the letter.
  for (const char letter : {'A', 'B'}) {
    SCOPED_TRACE(letter);
    LegacyDataFile file = LegacySchool(letter);
    file.Subjects[1].Name = "Espa\xA4ol";
    file.Teachers[1].Abbrev = "MU\xA5";
    file.Lines[1].Teacher = "MU\xA5";
    file.Lines[1].Pattern = "1\xAB 1";
    file.Comment = "A\xA4o";
    file.TeacherAssignments[0].Teachers[1] = "MU\xA5";
    ASSERT_EQ(Load(file), 1);
    const TimetableModel& m = app.model;
    const bool oem = letter < 'B';
    EXPECT_EQ(FieldText(m.SubjectNames[1].Name), oem ? "Espa\xF1ol" : "Espa\xA4ol");
    EXPECT_EQ(FieldText(m.Teachers[1].Abbrev), oem ? "MU\xD1" : "MU\xA5");
    EXPECT_EQ(m.Assignments[1].Teacher, 1) << "looked up before the conversion, on both sides";
    // The line's and the teacher-assignment row's copies of the abbreviation must match the
    // teacher's own, converted or not.
    EXPECT_EQ(FieldText(m.Assignments[1].TeacherAbbrev), FieldText(m.Teachers[1].Abbrev));
    EXPECT_EQ(FieldText(m.TeacherAssignments[0].TeacherAbbrevs[1]),
              FieldText(m.Teachers[1].Abbrev));
    EXPECT_EQ(FieldText(m.Assignments[1].SessionPattern), oem ? "1\xBD 1" : "1\xAB 1");
    EXPECT_EQ(m.Parameters.HalfHourMode, oem ? 1 : 0) << "the half sign counts once converted";
    EXPECT_EQ(FieldText(m.DataComment.data(), m.DataComment.size()), oem ? "A\xF1o" : "A\xA4o");
  }
}

TEST_F(LegacyDataFileTest, HalfHoursComeFromTheHeaderAndTheOtherOptionsStartOff) {
  // The cross-table view is switched on before the load to show that the read turns it off, while
  // the half-hour mode follows the header.
  app.model.Parameters.CrossTableView = 1;
  LegacyDataFile file = LegacySchool('C');
  file.HalfHours = 1;
  ASSERT_EQ(Load(file), 1);
  EXPECT_EQ(app.model.Parameters.HalfHourMode, 1);
  EXPECT_EQ(app.model.Parameters.CrossTableView, 0);
}

// A refused file changes nothing: not the model, not CurrentDataPath, not the recent files.
TEST_F(LegacyDataFileTest, BrokenFilesAreRefusedWithNothingChanged) {
  // Builds a school of the given letter, applies one change to it and returns its bytes. Each
  // refused case below then differs from a valid file in one place.
  const auto with = [](char letter, auto change) {
    LegacyDataFile file = LegacySchool(letter);
    change(file);
    return file.Image();
  };
  const std::string full = LegacySchool('G').Image();
  const std::string sevenFull = LegacySchool('7').Image();
  constexpr const char* kIncompatible = "Archivo incompatible.";
  constexpr const char* kTooLarge = "Este archivo no cabe en la memoria.";
  // Each case pairs a name, the file's bytes and the message the user must see. Over-large counts
  // give the memory message; other damage gives the incompatibility message.
  const RefusedFile files[] = {
      {"cut in the connections", full.substr(0, full.size() - 1), kIncompatible},
      {"cut in the availability", sevenFull.substr(0, sevenFull.size() - 1300), kIncompatible},
      {"header only", LegacySchool('5').Header(), kIncompatible},
      {"fourteen integers", "VEMORA-VG.10E 5 6 0 0 5 2 0 0 0 0 0 0 0 0", kIncompatible},
      {"401 rooms", with('G', [](auto& f) { f.Rooms.resize(401, f.Rooms[0]); }), kTooLarge},
      {"1201 subject names", with('B', [](auto& f) { f.Subjects.resize(1201, f.Subjects[0]); }),
       kTooLarge},
      {"501 teacher-assignment rows",
       with('A', [](auto& f) { f.TeacherAssignments.resize(501, f.TeacherAssignments[0]); }),
       kTooLarge},
      {"8 days", with('G', [](auto& f) { f.Days = 8; }), kIncompatible},
      {"no hours", with('G', [](auto& f) { f.Hours = 0; }), kIncompatible},
      {"fifth cut 21", with('G', [](auto& f) { f.CutPairA = 21 * 21; }), kIncompatible},
      {"negative pair", with('G', [](auto& f) { f.CutPairB = -21; }), kIncompatible},
      {"third cut 21", with('G', [](auto& f) { f.Cut3 = 21; }), kIncompatible},
      {"half hours 2", with('G', [](auto& f) { f.HalfHours = 2; }), kIncompatible},
      {"daily minimum 21", with('G', [](auto& f) { f.Min = 21; }), kIncompatible},
  };
  ExpectEachRefused(files);
}

// Teacher-assignment rows exist from "A" on: an older file's count is not read as one.
TEST_F(LegacyDataFileTest, OlderLettersIgnoreTheTeacherAssignmentCount) {
  LegacyDataFile file = LegacySchool('9');
  // A '9' file with 600 rows would be over the 500-row limit if the count were read. Here it loads
  // with no rows.
  file.TeacherAssignments.resize(600, file.TeacherAssignments[0]);
  ASSERT_EQ(Load(file), 1);
  EXPECT_EQ(app.model.TeacherAssignmentCount, 0);
}

// Whatever the sections of a well-formed file hold, every reference read can be indexed.
TEST_F(LegacyDataFileTest, DamagedRecordsLeaveEveryReferenceIndexable) {
  // A fixed seed makes the damage the same on every run, so a failure can be reproduced.
  std::mt19937 random(11);
  for (const char letter : kLetters) {
    SCOPED_TRACE(std::string("letter ") + letter);
    const LegacyDataFile school = LegacySchool(letter);
    // Only bytes after the header are overwritten. This keeps the file's layout readable, so each
    // load is expected to succeed whatever the records hold.
    const std::size_t sections = school.Header().size();
    for (int round = 0; round < 5; ++round) {
      std::string image = school.Image();
      std::uniform_int_distribution<std::size_t> at(sections, image.size() - 1);
      // Each of the 5 rounds overwrites 200 randomly chosen bytes with random values, starting
      // again from an undamaged image.
      for (int flip = 0; flip < 200; ++flip) image[at(random)] = static_cast<char>(random());
      ASSERT_EQ(Load(image), 1);
      const TimetableModel& m = app.model;
      // A reference passes when it is kNone or kOpen, or when IsReal accepts it for the current
      // count.
      const auto indexable = [](int32_t reference, int32_t count) {
        return reference == kNone || reference == kOpen || IsReal(reference, count);
      };
      for (int a = 0; a < m.AssignmentCount; ++a) {
        const Assignment& line = m.Assignments[a];
        EXPECT_TRUE(indexable(line.Subject, m.SubjectNameCount));
        EXPECT_TRUE(indexable(line.Group, m.Groups.Count));
        EXPECT_TRUE(indexable(line.Teacher, m.Teachers.Count));
        EXPECT_TRUE(indexable(line.Room, m.Rooms.Count));
        // Connection numbers must be kNone or lie from 1 to 999.
        for (const int16_t number : {line.ConnectionNumber, line.FlexConnectionNumber})
          EXPECT_TRUE(number == kNone || (number >= 1 && number <= 999)) << number;
      }
      for (int t = 0; t < m.TeacherAssignmentCount; ++t)
        for (const int32_t teacher : m.TeacherAssignments[t].Teachers)
          EXPECT_TRUE(indexable(teacher, m.Teachers.Count));
      // Encoding the damaged model must also complete, since a saved file would go through this
      // path.
      EncodeDataFile(app.model);
    }
  }
}

}  // namespace
}  // namespace zuriplan::testing
