/*
 * Tests that build data-file images from the school fixture, change bytes or header values in
 * them, load them through the app workspace, and inspect the model, settings, services and host
 * messages afterwards. A refused image must leave the model, the current path and the settings as
 * they were and show one message, while an accepted one sets the path, reads the per-file
 * settings, lets the header decide the week and reports to the services in order. Accepted images
 * with references, placements or rings that cannot stand are repaired rather than refused. Older
 * format letters, the older comment file and a legacy reader plugged into the context are covered
 * too.
 */
#include "model/data_file_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "model/config_file.h"
#include "tests/model/data_file_fixture.h"

namespace zuriplan::testing {
namespace {

namespace fs = std::filesystem;

// The two refusal texts as the cases below pair them: kIncompatible for an image that does not
// parse or a value outside its range, kTooLarge for a count past what the tables hold.
constexpr const char* kIncompatible = "Archivo incompatible.";
constexpr const char* kTooLarge = "Este archivo no cabe en la memoria.";

// Adds only the offset of a stored session record, so ring and placement cases can patch fields at
// fixed offsets inside it.
class DataFileReaderTest : public DataFileTest {
 protected:
  // Session s of the school image, as stored.
  static std::size_t SessionAt(std::string_view image, int s) {
    return RecordOffset(image, DataFileSection::Sessions, s);
  }
};

// A refused file changes nothing: not the model, not CurrentDataPath, not the settings.
TEST_F(DataFileReaderTest, BrokenFilesAreRefusedWithNothingChanged) {
  // Each case below is cut from or patched into this one valid image, so a refusal can only come
  // from the one change it makes.
  const std::string school = SchoolImage();
  // The offset where the header text ends and the binary sections begin; cutting just before it or
  // exactly at it gives the two header cases.
  const std::size_t sections = SectionsStart(school);
  // The count cases are each refused as too large, while the sign and range cases are refused as
  // incompatible. The magic cases keep the rest of the image intact: school.substr(9) drops
  // exactly the nine characters of "VEMORA-VI", and substr(13) the thirteen of the full
  // "VEMORA-VI.00E".
  const RefusedFile files[] = {
      {"empty file", "", kIncompatible},
      {"wrong magic", "ZEMORA-VI" + school.substr(9), kIncompatible},
      {"letter below 2", "VEMORA-V1" + school.substr(9), kIncompatible},
      {"legacy letter without its reader", "VEMORA-VG" + school.substr(9), kIncompatible},
      {"magic far too long", std::string(100, 'V') + school.substr(13), kIncompatible},
      {"header cut short", school.substr(0, 40), kIncompatible},
      {"header without its last blank", school.substr(0, sections - 1), kIncompatible},
      {"no sections", school.substr(0, sections), kIncompatible},
      {"last section cut", school.substr(0, school.size() - 1), kIncompatible},
      {"a section cut in the middle", school.substr(0, SessionAt(school, 3) + 50), kIncompatible},
      {"letter in a number", "VEMORA-VI.00E 5 x" + school.substr(17), kIncompatible},
      {"number beyond 32 bits", "VEMORA-VI.00E 5 99999999999" + school.substr(16), kIncompatible},
      {"401 teachers", WithHeaderValue(school, HeaderField::Teachers, 401), kTooLarge},
      {"1201 subject names", WithHeaderValue(school, HeaderField::SubjectNames, 1201), kTooLarge},
      {"6001 lines", WithHeaderValue(school, HeaderField::Assignments, 6001), kTooLarge},
      {"501 teacher assignments", WithHeaderValue(school, HeaderField::TeacherAssignments, 501),
       kTooLarge},
      {"session index 12000", WithHeaderValue(school, HeaderField::LastSession, 12000), kTooLarge},
      {"3001 cell texts", WithHeaderValue(school, HeaderField::CellTexts, 3001), kTooLarge},
      {"negative room count", WithHeaderValue(school, HeaderField::Rooms, -1), kIncompatible},
      {"session index -2", WithHeaderValue(school, HeaderField::LastSession, -2), kIncompatible},
      {"no days", WithHeaderValue(school, HeaderField::DaysPerWeek, 0), kIncompatible},
      {"8 days", WithHeaderValue(school, HeaderField::DaysPerWeek, 8), kIncompatible},
      {"21 hours", WithHeaderValue(school, HeaderField::HoursPerDay, 21), kIncompatible},
      {"cut at 21", WithHeaderValue(school, HeaderField::Cut1, 21), kIncompatible},
      {"daily maximum -1", WithHeaderValue(school, HeaderField::TeacherMaxHours, -1),
       kIncompatible},
      {"half hours 2", WithHeaderValue(school, HeaderField::HalfHourMode, 2), kIncompatible},
  };
  // The callback checks that the message shown is a stop and that no service was told anything;
  // the returned encoding of the untouched model is what the non-regular files below must also
  // leave.
  const std::string before = ExpectEachRefused(files, [&] {
    EXPECT_EQ(app.host.Messages.back().Icon, MessageIcon::Stop);
    EXPECT_TRUE(app.services.Calls.empty());
  });
  app.host.Messages.clear();
  // A path that cannot be opened gives its own message, not the format ones, and returns 0.
  EXPECT_EQ(LoadDataFile(app.context, PathOf("missing.dat")), 0);
  EXPECT_EQ(Shown(), std::vector<std::string>{"Imposible abrir archivo."});

  // What is not a regular file is refused at once: neither waited for nor read without end.
  ASSERT_EQ(::mkfifo(fs::path(PathOf("tuberia.dat")).c_str(), 0600), 0);
  // A link to /dev/zero opens fine but never ends, and a fifo would block on open with no writer;
  // both must be refused before any read starts.
  fs::create_symlink("/dev/zero", PathOf("ceros.dat"));
  for (const char* name : {"tuberia.dat", "ceros.dat"}) {
    SCOPED_TRACE(name);
    app.host.Messages.clear();
    EXPECT_EQ(LoadDataFile(app.context, PathOf(name)), 0);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Imposible abrir archivo."});
    // Same model bytes as before the first refused case, so none of these loads changed anything.
    EXPECT_EQ(EncodeDataFile(app.model), before);
  }
}

// The stem of the magic is matched ignoring case, and LoadedHeader keeps it exactly as the file
// wrote it.
TEST_F(DataFileReaderTest, LimitsAndMagicAcceptedAsTheyMayStand) {
  const std::string school = SchoolImage();
  std::string lowerStem = school;
  lowerStem.replace(0, 8, "vemora-v");
  EXPECT_EQ(Load(lowerStem), 1);
  EXPECT_EQ(app.state.LoadedHeader, "vemora-vI.00E");

  // 400 teachers fit, with the records and comments that 395 more teachers need.
  std::string full = WithHeaderValue(school, HeaderField::Teachers, 400);
  // The school has 5 teachers, so record index 5 is just past the last one; 395 zeroed records
  // there bring the teachers section up to the 400 the header now declares.
  full.insert(RecordOffset(full, DataFileSection::Teachers, 5), 395 * kResourceBytes, '\0');
  // The 395 matching comment records go at the end of the image, where the comment section lies.
  full.append(395 * kResourceCommentBytes, '\0');
  EXPECT_EQ(Load(full), 1) << ::testing::PrintToString(Shown());
  EXPECT_EQ(app.model.Teachers.Count, 400);
}

// Settings saved beside the data file are read on load, but the week comes from the header even
// where the two disagree.
TEST_F(DataFileReaderTest, AppliesPathSettingsWeekAndRecentFilesInOrder) {
  // The data set's own settings say 7 days of 8 hours and a daily maximum of 9.
  app.model.Parameters.DaysPerWeek = 7;
  app.model.Parameters.HoursPerDay = 8;
  app.model.Parameters.TeacherMaxHours = 9;
  app.settings.BackupName = "COPIA";
  // The settings file is written with a week of 7 by 8 and a maximum of 9, so any 5, 6 or 5 seen
  // after loading can only have come from the header.
  ASSERT_TRUE(SaveSettings(SettingsMode::DataFile, app.where, app.settings, app.model.Parameters,
                           app.model.Flags));
  // Settings and path are cleared so that everything asserted below must come from the load
  // itself.
  app.settings = Settings{};
  app.where.CurrentDataPath.clear();

  ASSERT_EQ(Load(SchoolImage()), 1);
  EXPECT_EQ(app.where.CurrentDataPath, PathOf("school.dat"));
  EXPECT_EQ(app.settings.BackupName, "COPIA") << "the per-file ConfigFile was read";
  EXPECT_EQ(app.model.Parameters.DaysPerWeek, 5) << "the header takes precedence";
  EXPECT_EQ(app.model.Parameters.HoursPerDay, 6);
  EXPECT_EQ(app.model.Parameters.TeacherMaxHours, 5);
  EXPECT_EQ(app.model.Bands.Count, 2);
  EXPECT_EQ(app.settings.RecentFiles, std::vector<std::string>{PathOf("school.dat")});
  EXPECT_EQ(app.settings.LastDataFolder, dir.Path().string());
  // RecentFilesChanged is told before DataFileOpened, and each only once.
  EXPECT_EQ(app.services.Calls, (std::vector<std::string>{"RecentFilesChanged", "DataFileOpened"}));
  EXPECT_EQ(app.services.Departments, (std::vector<std::string>{"Ciencias", "Letras", ""}));
  // The literal is split after \xED because a hex escape takes every hex digit that follows, and
  // the letter a would otherwise be read into it.
  EXPECT_EQ(app.services.Phrases, (std::vector<std::string>{"Guardia",
                                                            "Tutor\xED"
                                                            "a"}));
  // The hourglass is fully released, the progress bar hidden after reaching 100 of 100, and the
  // status line cleared.
  EXPECT_EQ(app.host.HourglassDepth, 0);
  EXPECT_FALSE(app.host.ProgressVisible);
  EXPECT_EQ(app.host.ProgressSteps.back(), std::make_pair(100, 100));
  EXPECT_EQ(app.host.StatusTexts[0].back(), "");
}

// Layouts left by the school opened before must neither hide this school's last hours nor show
// hours past its day; a school's own settings file keeps its layouts as they were saved.
TEST_F(DataFileReaderTest, LayoutsWithoutASettingsFileShowTheWholeDayOfEachSchool) {
  // Shapes alternate short and long days, with 5 x 7 and 5 x 6 repeated, so a layout left by a
  // longer or shorter school before would show up as a wrong LastHour.
  const struct {
    int32_t days, hours, halfHours;
  } shapes[] = {{5, 6, 0}, {5, 7, 0}, {7, 20, 0}, {5, 6, 1}, {5, 7, 0}, {5, 4, 1}, {5, 6, 0}};
  for (const auto& shape : shapes) {
    SCOPED_TRACE(::testing::Message()
                 << shape.days << " x " << shape.hours << " half " << shape.halfHours);
    std::string image = WithHeaderValue(SchoolImage(), HeaderField::DaysPerWeek, shape.days);
    image = WithHeaderValue(image, HeaderField::HoursPerDay, shape.hours);
    image = WithHeaderValue(image, HeaderField::HalfHourMode, shape.halfHours);
    ASSERT_EQ(Load(image), 1) << ::testing::PrintToString(Shown());
    ASSERT_EQ(app.model.Parameters.HoursPerDay, shape.hours);
    // With no settings file, every layout shows from hour 1 to the last hour of the day just
    // loaded.
    for (const CellLayout& layout : app.settings.CellLayouts) {
      EXPECT_EQ(layout.FirstHour, 1);
      EXPECT_EQ(layout.LastHour, shape.hours);
    }
  }

  // Its own file was saved showing hours 2 to 3 of the group view.
  app.settings.Layout(CellLayoutView::OneGroup).FirstHour = 2;
  // These layouts are saved into the school's own settings file, which the next load finds.
  app.settings.Layout(CellLayoutView::OneGroup).LastHour = 3;
  ASSERT_TRUE(SaveSettings(SettingsMode::DataFile, app.where, app.settings, app.model.Parameters,
                           app.model.Flags));
  // LastHour is spoiled after saving, so the values checked below can only come from the saved
  // file.
  for (CellLayout& layout : app.settings.CellLayouts) layout.LastHour = 20;
  ASSERT_EQ(Load(SchoolImage()), 1);
  EXPECT_EQ(app.settings.Layout(CellLayoutView::OneGroup).FirstHour, 2);
  EXPECT_EQ(app.settings.Layout(CellLayoutView::OneGroup).LastHour, 3);
  // 6 is what the last shape of the loop left in this layout before the save, not the 20 set
  // afterwards.
  EXPECT_EQ(app.settings.Layout(CellLayoutView::AllGroups).LastHour, 6);
}

// A state file is read as data while CurrentDataPath and the recent-files list take the data
// file's name instead.
TEST_F(DataFileReaderTest, SavedStateIsReadUnderTheNameOfItsDataFile) {
  // Put writes the file into the test folder and returns its full path.
  const std::string state = Put("school.V03", SchoolImage());
  const std::string dataPath = PathOf("school.DAT");
  ASSERT_EQ(LoadDataFileAs(app.context, state, dataPath), 1);
  EXPECT_EQ(app.model.Teachers.Count, 5);
  EXPECT_EQ(app.where.CurrentDataPath, dataPath);
  EXPECT_EQ(app.settings.RecentFiles, std::vector<std::string>{dataPath});
}

TEST_F(DataFileReaderTest, UseCountsAreRecountedNotAddedToAtEveryOpen) {
  std::string image = SchoolImage();
  // Stale use counts in the file: 9 for both teachers of the teacher assignment.
  const std::size_t row = RecordOffset(image, DataFileSection::TeacherAssignments, 0);
  // The bytes at 124 and 125 of the row are the two teachers' use counts; 9 is stale on purpose.
  // Loading twice shows that a read sets the counts from the sessions (1 and 0) rather than adding
  // to what is stored or to the previous load's result.
  image[row + 124] = image[row + 125] = 9;
  ASSERT_EQ(Load(image), 1);
  ASSERT_EQ(Load(image), 1);
  EXPECT_EQ(app.model.TeacherAssignments[0].UseCounts[0], 1);
  EXPECT_EQ(app.model.TeacherAssignments[0].UseCounts[1], 0);
  EXPECT_EQ(app.model.Sessions[4].TeacherAssignmentLine, 0);
}

// Each patched field points outside its table; the read keeps the file but sets every such field
// to kNone.
TEST_F(DataFileReaderTest, ReferencesOutsideTheirTablesBecomeNone) {
  std::string image = SchoolImage();
  const std::size_t line = RecordOffset(image, DataFileSection::Assignments, 0);
  PutInt(image, line + 24, -3, 4);   // Subject
  PutInt(image, line + 28, 400, 4);  // Group
  // 0 and 10 are values the reader treats as outside the connection fields' range here.
  PutInt(image, line + 78, 0, 2);    // ConnectionNumber
  PutInt(image, line + 84, 10, 2);   // ConnectionLevel
  const std::size_t session = SessionAt(image, 0);
  PutInt(image, session + 8, 5000, 4);  // Group
  PutInt(image, session + 16, -7, 4);   // ChosenTeacher
  PutInt(image, session + 48, 500, 4);  // TeacherAssignmentLine
  const std::size_t row = RecordOffset(image, DataFileSection::TeacherAssignments, 0);
  PutInt(image, row + 28, 29997, 4);  // second teacher
  const std::size_t text = RecordOffset(image, DataFileSection::CellTexts, 0);
  PutInt(image, text + 4, 401, 4);  // OwnerTeacher
  const std::size_t comment = RecordOffset(image, DataFileSection::ResourceComments, 0);
  PutInt(image, comment + 4, 1200, 4);  // OwnerIndex
  const std::size_t subject = RecordOffset(image, DataFileSection::SubjectNames, 2);
  // A subject name's Id must equal its slot; 7 in slot 2 is read as kNone.
  PutInt(image, subject, 7, 4);  // an Id that is not its slot

  ASSERT_EQ(Load(image), 1);
  const TimetableModel& m = app.model;
  EXPECT_EQ(m.Assignments[0].Subject, kNone);
  EXPECT_EQ(m.Assignments[0].Group, kNone);
  EXPECT_EQ(m.Assignments[0].ConnectionNumber, kNone);
  EXPECT_EQ(m.Assignments[0].ConnectionLevel, kNone);
  EXPECT_EQ(m.Sessions[0].Group, kNone);
  EXPECT_EQ(m.Sessions[0].ChosenTeacher, kNone);
  EXPECT_EQ(m.Sessions[0].TeacherAssignmentLine, kNone);
  EXPECT_EQ(m.TeacherAssignments[0].Teachers[1], kNone);
  EXPECT_EQ(m.CellTexts[0].OwnerTeacher, kNone);
  EXPECT_EQ(m.ResourceComments[0].OwnerIndex, kNone);
  EXPECT_EQ(m.SubjectNames[2].Id, kNone);
  // Without its group the session is in no group's grid; its teacher and room still hold it.
  EXPECT_EQ(m.Groups.Grids[0][0], kFreeCell);
  EXPECT_EQ(m.Teachers.Grids[0][0], 0);
}

TEST_F(DataFileReaderTest, TeacherAssignmentRowsWithAForeignIdAreEmptied) {
  // The header declares one teacher-assignment row; giving that row a different Id empties it, and
  // the count read is 0, not the 1 the header says.
  std::string image = WithHeaderValue(SchoolImage(), HeaderField::TeacherAssignments, 1);
  PutInt(image, RecordOffset(image, DataFileSection::TeacherAssignments, 0), 3, 4);
  ASSERT_EQ(Load(image), 1);
  EXPECT_EQ(app.model.TeacherAssignments[0].Id, kNone);
  EXPECT_EQ(app.model.TeacherAssignments[0].Teachers[0], kNone);
  EXPECT_STREQ(app.model.TeacherAssignments[0].Level, "");
  EXPECT_EQ(app.model.TeacherAssignmentCount, 0);
}

// A placed session must satisfy start >= 0, length >= 1 and start + length <= 60; for example 58 +
// 2 = 60 fits, while 59 + 2 = 61 does not and the session is read unplaced.
TEST_F(DataFileReaderTest, SessionsLeavingTheWeekAreReadUnplaced) {
  // 5 days of 6 hours: 60 cells. Session 2 is a ring of one and unplaced in the school.
  const struct {
    int32_t start;
    int8_t length;
    int32_t expected;
  } cases[] = {{60, 2, kFreeCell}, {59, 1, 59},        {58, 2, 58},        {59, 2, kFreeCell},
               {-5, 2, kFreeCell}, {10, 0, kFreeCell}, {10, -2, kFreeCell}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    std::string image = SchoolImage();
    // Offset 60 of a session record holds StartCell as 4 bytes, offset 64 its Length as 1 byte.
    PutInt(image, SessionAt(image, 2) + 60, c.start, 4);
    PutInt(image, SessionAt(image, 2) + 64, c.length, 1);
    ASSERT_EQ(Load(image), 1);
    EXPECT_EQ(app.model.Sessions[2].StartCell, c.expected);
    if (c.expected != kFreeCell) {
      // Both placed cases, 59 of 1 and 58 of 2, cover cell 59, which the session's teacher then
      // holds in their grid.
      EXPECT_EQ(app.model.Teachers.Grids[0][59], 2);
    }
  }
  // Only the last case's load is checked here, where session 2 had a length of -2 and was read
  // unplaced.
  EXPECT_EQ(app.model.Parameters.HalfHourMode, 0);
}

// A session whose length is a single cell switches half-hour mode on, even though session 2 is
// unplaced in the school.
TEST_F(DataFileReaderTest, SessionOfOneCellSwitchesHalfHoursOn) {
  std::string image = SchoolImage();
  PutInt(image, SessionAt(image, 2) + 64, 1, 1);
  ASSERT_EQ(Load(image), 1);
  EXPECT_EQ(app.model.Parameters.HalfHourMode, 1);
}

// A session's NextMember must point inside the table and be pointed at by exactly one session;
// every session of a chain or branch that breaks this becomes a ring of one, while a closed,
// well-formed loop such as 2 -> 3 -> 4 -> 2 is kept.
TEST_F(DataFileReaderTest, BrokenRingsBecomeRingsOfOne) {
  // The school's sessions 0 and 1 form a ring; every other session is a ring of one.
  const struct {
    const char* name;
    std::vector<std::pair<int, int32_t>> links;  // session, NextMember
    std::vector<int32_t> expected;               // NextMember of sessions 0..6 after reading
  } cases[] = {
      {"link out of the table", {{2, 7}}, {1, 0, 2, 3, 4, 5, 6}},
      {"negative link", {{0, -1}}, {0, 1, 2, 3, 4, 5, 6}},
      {"branch into a ring", {{2, 0}}, {1, 0, 2, 3, 4, 5, 6}},
      {"tail into a ring of one", {{3, 4}, {2, 3}}, {1, 0, 2, 3, 4, 5, 6}},
      {"loop of three", {{2, 3}, {3, 4}, {4, 2}}, {1, 0, 3, 4, 2, 5, 6}},
      {"chain that never closes", {{2, 3}, {3, 4}, {4, 5}, {5, 7}}, {1, 0, 2, 3, 4, 5, 6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string image = SchoolImage();
    for (const auto& [session, next] : c.links)
      PutInt(image, SessionAt(image, session) + 52, next, 4);
    ASSERT_EQ(Load(image), 1);
    std::vector<int32_t> next;
    for (int s = 0; s <= app.model.LastSession; ++s)
      next.push_back(app.model.Sessions[s].NextMember);
    EXPECT_EQ(next, c.expected);
  }
  // A session taken out of a broken chain is marked as split off its ring.
  std::string image = SchoolImage();
  // Sessions 1 and 2 now both point at 2, so the chain from 0 breaks: 0 and 1 become rings of one,
  // and 2 keeps pointing at itself.
  PutInt(image, SessionAt(image, 1) + 52, 2, 4);  // 0 -> 1 -> 2, and 2 is its own ring
  ASSERT_EQ(Load(image), 1);
  for (const int s : {0, 1}) {
    EXPECT_EQ(app.model.Sessions[s].NextMember, s);
    // Each session taken out of its ring is also reset to a block of one unit of its own.
    EXPECT_EQ(app.model.Sessions[s].Split, 1);
    EXPECT_EQ(app.model.Sessions[s].BlockUnits, 1);
    EXPECT_EQ(app.model.Sessions[s].BlockId, kNone);
    EXPECT_EQ(app.model.Sessions[s].UnitIndex, 0);
  }
}

// Format letter H stores cell texts with their owners as abbreviations; the reader looks each one
// up among the loaded resources.
TEST_F(DataFileReaderTest, OldCellTextsFindTheirOwnersByAbbreviation) {
  std::string image = SchoolImage();
  image[kFormatLetterPosition] = 'H';
  const std::size_t text = RecordOffset(image, DataFileSection::CellTexts, 0);
  // Layout of an old record: position in 2 bytes, teacher abbreviation from 2, group pattern from
  // 7, room from 12, then lines of 26 bytes each from 17.
  std::string old(kCellTextBytes, '\0');
  PutInt(old, 0, 8, 2);
  old.replace(2, 4, "LUIS");
  old.replace(7, 2, "1*");  // a pattern that matches a group
  old.replace(12, 3, "XYZ");
  old.replace(17, 7, "Recreo!");
  old.replace(17 + 4 * 26, 25, std::string(25, 'z'));
  image.replace(text, kCellTextBytes, old);

  ASSERT_EQ(Load(image), 1);
  const CellText& read = app.model.CellTexts[0];
  EXPECT_EQ(read.CellPosition, 8);
  // LUIS is teacher 1 of the school, and no room is called XYZ, so the room becomes kNone while
  // the group pattern gives kOpen.
  EXPECT_EQ(read.OwnerTeacher, 1);
  EXPECT_EQ(read.OwnerGroup, kOpen);
  EXPECT_EQ(read.OwnerRoom, kNone);
  EXPECT_STREQ(read.Lines[0], "Recreo!");
  EXPECT_EQ(std::string(read.Lines[4]), std::string(25, 'z'));
  // LoadedHeader records the older letter as read, not the current one.
  EXPECT_EQ(app.state.LoadedHeader, "VEMORA-VH.00E");
}

// The header switches these four options off, but the school's lines use each of them, so the read
// switches all four back on.
TEST_F(DataFileReaderTest, OptionsAreSwitchedOnByWhatTheLinesUse) {
  std::string image = SchoolImage();
  for (const HeaderField option :
       {HeaderField::UndeterminedTeachers, HeaderField::UndeterminedRooms,
        HeaderField::FlexibleConnections, HeaderField::PreferenceMacros})
    image = WithHeaderValue(image, option, 0);
  ASSERT_EQ(Load(image), 1);
  const GeneralParameters& p = app.model.Parameters;
  EXPECT_EQ(
      p.UndeterminedTeachers + p.UndeterminedRooms + p.FlexibleConnections + p.PreferenceMacros, 4);
  // The line's room is set by looking it up again on reading, not taken as stored.
  EXPECT_EQ(app.model.Assignments[3].Room, kOpen) << "looked up anew";
}

// The comments of the ".VOM" file of older versions: 14 bytes of head, then 316-byte records.
std::string CommentRecord(char kind, std::string_view abbrev, std::string_view text) {
  // Kind in byte 0, owner abbreviation from byte 1, text from byte 6 to the end of the record.
  std::string record(316, '\0');
  record[0] = kind;
  record.replace(1, abbrev.size(), abbrev);
  record.replace(6, text.size(), text);
  return record;
}

// The older comment file is read into slots from 0 up, and the data file's own comments then take
// slots 0 to 8, which is why those nine records never show.
TEST_F(DataFileReaderTest, OldCommentFileIsReadBeforeTheFilesOwnComments) {
  // The school's own comments take slots 0 to 8, one per group, teacher and room.
  std::string vom(14, 'h');
  for (int i = 0; i < 9; ++i) vom += CommentRecord('G', "1A", "covered by the data file");
  vom += CommentRecord('A', "LAB",
                       "Sala fr\xED"
                       "a") +
         CommentRecord('P', "LUIS", "Jefe") + CommentRecord('\xFF', "", "Sin due\xF1o") +
         CommentRecord('P', "ZZZ", std::string(310, 'c')) + CommentRecord('Q', "EVA", "end") +
         CommentRecord('P', "EVA", "after the end");
  // The companion file is found although its name differs in case from the data file's.
  Put("SCHOOL.vom", vom);
  ASSERT_EQ(Load(SchoolImage()), 1);

  const auto& comments = app.model.ResourceComments;
  EXPECT_STREQ(comments[0].Text, "Jefa de estudios");
  EXPECT_STREQ(comments[1].Text, "") << "the data file's own free record";
  // LAB is room 1 and LUIS teacher 1 of the school, so kind and owner index are kept.
  EXPECT_EQ(std::make_pair(comments[9].OwnerKind, comments[9].OwnerIndex), std::make_pair('A', 1));
  EXPECT_STREQ(comments[9].Text,
               "Sala fr\xED"
               "a");
  EXPECT_EQ(std::make_pair(comments[10].OwnerKind, comments[10].OwnerIndex),
            std::make_pair('P', 1));
  // The 0xFF kind is kept as stored, with no owner to look up, while the unknown abbreviation ZZZ
  // gives kNone.
  EXPECT_EQ(std::make_pair(comments[11].OwnerKind, comments[11].OwnerIndex),
            std::make_pair('\xFF', kNone));
  EXPECT_EQ(comments[12].OwnerIndex, kNone);
  // The 310-character text is cut to 299 characters.
  EXPECT_EQ(std::string(comments[12].Text), std::string(299, 'c'));
  // The record of kind Q stops reading, so neither it nor the record after it reaches the table.
  EXPECT_EQ(comments[13].OwnerKind, '\0') << "reading ended at the unknown kind";
}

TEST_F(DataFileReaderTest, OldCommentFileStopsAtTheEndOfTheCommentTable) {
  std::string vom(14, '\0');
  // Five records more than the comment table holds; reading stops when the table is full.
  for (int i = 0; i < kResourceCommentCapacity + 5; ++i) vom += CommentRecord('G', "1B", "x");
  Put("school.VOM", vom);
  ASSERT_EQ(Load(SchoolImage()), 1);
  // The last slot is filled from the older file; 1B is group 1 of the school.
  EXPECT_EQ(app.model.ResourceComments.back().OwnerIndex, 1);
  EXPECT_EQ(app.model.ResourceComments.size(), static_cast<std::size_t>(kResourceCommentCapacity));
}

// A legacy reader given to the context reads letters "2" to "G" after the common start.
class FakeLegacyReader : public LegacyDataFileReader {
 public:
  // Sets a week of 6 by 7 and returns whatever refusal the test chose, so the test can see both
  // that a refusal stops reading and that the week is applied before Read runs.
  DataFileRefusal Check(std::string_view, DataFileWeek& week) override {
    week.DaysPerWeek = 6;
    week.HoursPerDay = 7;
    return Refusal;
  }
  // Records the image it was handed and the number of days in the model at that moment.
  void Read(std::string_view image, DataFileContext& context) override {
    ReadImage = std::string(image);
    DaysWhenRead = context.Model.Parameters.DaysPerWeek;
  }
  DataFileRefusal Refusal = DataFileRefusal::None;
  std::string ReadImage;
  int DaysWhenRead = 0;
};

TEST_F(DataFileReaderTest, LegacyLettersGoToTheLegacyReader) {
  FakeLegacyReader legacy;
  app.context.Legacy = &legacy;
  // A bare header with the legacy letter G and no sections; the legacy reader alone decides about
  // the rest.
  const std::string old = "VEMORA-VG.00E 5 6 0 0 0 0 0 0 0 0 0 0 0 0 0 ";
  legacy.Refusal = DataFileRefusal::TooLarge;
  // Refused by the legacy Check with its own reason shown, and Read is never called.
  EXPECT_EQ(Load(old), 0);
  EXPECT_EQ(Shown(), std::vector<std::string>{kTooLarge});
  EXPECT_TRUE(legacy.ReadImage.empty());

  legacy.Refusal = DataFileRefusal::None;
  ASSERT_EQ(Load(old), 1);
  EXPECT_EQ(legacy.ReadImage, old);
  // 6 is the week set by Check, already in the model when Read runs.
  EXPECT_EQ(legacy.DaysWhenRead, 6);
  EXPECT_EQ(app.state.LoadedHeader, "VEMORA-VG.00E");
}

}  // namespace
}  // namespace zuriplan::testing
