// The two exports over partner tables written by python-dbf with production indexes we wrote:
// rows appended once, found through their tags by DBD::XBase's index reader (tags of a few
// hundred keys too), the timetable table, the day and hour rows, the end times, the pending edit
// posted first, and the refusals and failures that leave files as they were.
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>

#include "exchange/end_time.h"
#include "exchange/timetable_table.h"
#include "platform/dbf/production_index.h"
#include "platform/text/atomic_file.h"
#include "platform/text/cp1252.h"
#include "tests/exchange/exchange_fixture.h"

namespace zuriplan::testing {
namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;
using dbf::testing::kPerl;
using dbf::testing::kPython;
using dbf::testing::RunScriptWith;

// EndTime adds the minutes to the start and wraps past midnight without zero-padding the hour:
// "23:30" plus 60 gives "0:30". "9:55:00" plus 15 gives "10:10", the seconds dropped. A start of
// "0:00", a start or minutes that are not numbers, and empty minutes give no result.
TEST(EndTime, StartPlusMinutesFromZeroPastMidnight) {
  struct Case {
    const char* start;
    const char* minutes;
    std::optional<std::string> end;
  };
  const Case cases[] = {{"08:00", "60", "9:00"},      {"23:30", "60", "0:30"},
                        {"0:00", "60", std::nullopt}, {"x", "60", std::nullopt},
                        {"08:00", "x", std::nullopt}, {"9:55:00", "15", "10:10"},
                        {"08:00", "", std::nullopt}};
  for (const Case& c : cases)
    EXPECT_EQ(EndTime(c.start, c.minutes), c.end) << c.start << " + " << c.minutes;
  // Only a one-digit hour gets a leading zero.
  EXPECT_EQ(PaddedTime("9:00"), "09:00");
  EXPECT_EQ(PaddedTime("10:00"), "10:00");
}

class ExportTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    // GTEST_SKIP in the base SetUp only marks the test, so returning here avoids filling a model
    // that no test will use.
    if (IsSkipped()) return;
    std::strcpy(model.SubjectNames[0].Abbrev, "MAT");
    std::strcpy(model.Teachers[0].Abbrev, "ANA");
    std::strcpy(model.Teachers[1].Abbrev, "LUIS");
    Resource& group = model.Groups[0];
    std::strcpy(group.Abbrev, "1A");
    std::strcpy(group.Shift(), "M");
    std::strcpy(group.Level(), "ESO");
    std::strcpy(group.Course(), "1");
    std::strcpy(group.GroupLetter(), "A");
    std::strcpy(model.Rooms[0].Abbrev, "A1");
    // Slot 0 is placed at cell 17 for two cells. Slot 2 is unplaced (start -1) for three cells.
    // Slot 1 is emptied below, so it gives no timetable row.
    PlaceSession(0, 0, 17, 2);
    PlaceSession(2, 1, -1, 3);
    model.Sessions[1].Assignment = kNone;
    // Slot 2 has no teacher of its own; the override names teacher 1, LUIS, whose row appears in
    // the timetable.
    model.Sessions[2].Teacher = kNone;
    model.Sessions[2].OverrideTeacher = 1;
    model.LastSession = 2;
    for (int d = 0; d < kDayNameCount; ++d)
      std::snprintf(settings.DayNames[d], kPrintedWordSize, "Dia %d", d + 1);
    for (int l = 0; l < 24; ++l) {
      std::snprintf(settings.HourTable[l].Text, sizeof settings.HourTable[l].Text, "Hora %d",
                    l + 1);
      std::snprintf(settings.HourTable[l].StartTime, sizeof settings.HourTable[l].StartTime,
                    "%d:00", 8 + l / 2);
      std::strcpy(settings.HourTable[l].Minutes, "60");
    }
    FillWorkTable("Nomasg", {{"ABREV", "MAT"}, {"NOMBRE", "Matemáticas"}, {"ABREV8", "MATES"}});
    FillWorkTable("Nomasg",
                  {{"ABREV", "LEN"}, {"NOMBRE", "Lengua española"}, {"ABREV8", "LENGUA"}});
    // MAT appears twice in the subjects, and the partner's table already holds MAT, so the export
    // must append only LEN.
    FillWorkTable("Nomasg", {{"ABREV", "MAT"}, {"NOMBRE", "Otra vez"}});
    FillWorkTable("prof", {{"ABREV", "ANA"}, {"NOMBRE", "Ana"}});
    // ANA is already in the partner's teachers, so only PEPE is new. Its name and department carry
    // non-ASCII letters through the code-page conversion.
    FillWorkTable("prof", {{"ABREV", "PEPE"}, {"NOMBRE", "Pepe Ñú"}, {"DEPART", "Letras"}});
    FillWorkTable(
        "grup",
        {{"ABREV", "1A"}, {"TURNO", "M"}, {"NIVEL", "ESO"}, {"CURSO", "1"}, {"GRUPO", "A"}});
    FillWorkTable("aula", {{"ABREV", "A1"}, {"NOMBRE", "Aula"}});
  }

  void PlaceSession(int s, int line, int start, int length) {
    Session& session = model.Sessions[s];
    session.Assignment = line;
    session.Subject = 0;
    session.Group = 0;
    session.Teacher = 0;
    session.Room = 0;
    session.OverrideGroup = session.OverrideTeacher = session.OverrideRoom = kNone;
    session.ChosenTeacher = session.ChosenRoom = kNone;
    session.StartCell = start;
    session.Length = static_cast<int8_t>(length);
  }

  using Fields = std::vector<std::pair<std::string, std::string>>;

  void FillWorkTable(const std::string& table, const Fields& fields) {
    // A single row is the count-of-one case of the overload below.
    FillWorkTable(table, 1, [&](int) { return fields; });
  }

  // Rows made by row(i) for i from 0 to count - 1.
  void FillWorkTable(const std::string& table, int count, const std::function<Fields(int)>& row) {
    // Work tables sit in the "Vemora" database. Each text is converted from UTF-8 to Windows-1252
    // before it is stored, so non-ASCII literals land as the program's own tables hold them.
    dbf::Table cursor(dataMod.Session());
    cursor.SetDatabaseName("Vemora");
    cursor.SetTableName(table);
    cursor.Open();
    for (int i = 0; i < count; ++i) {
      ASSERT_TRUE(cursor.Append());
      for (const auto& [field, text] : row(i))
        cursor.FieldByName(field).SetString(Utf8ToCp1252(text));
      ASSERT_TRUE(cursor.Post());
    }
  }

  // The partner's own tables, each with its production index.
  void WritePartnerTables() {
    // The partner's subjects are in code page 850 and carry an EXTRA field the export does not
    // set. FIS and MAT are records 1 and 2, so an appended LEN becomes record 3.
    WritePartner(Exchange(), "AsigNomt.DBF", "NOMBRE C(40); COD C(4); CODLARGO C(8); EXTRA C(3)",
                 R"([["Física", "FIS", "FISICA", "x"], ["Matemáticas", "MAT", "MATES", "y"]])",
                 "cp850");
    WritePartner(Exchange(), "GRUPOST.DBF",
                 "ABREV C(4); TURNO C(1); NIVEL C(5); CURSO C(3); GRUPO C(1)", "[]");
    WritePartner(Exchange(), "proft.DBF", "ABREV C(4); NOMBRE C(40); DEPART C(40)",
                 R"([["ANA", "Ana", ""]])");
    WritePartner(Exchange(), "AULAT.DBF", "ABREV C(4); NOMBRE C(40); EDIFICIO C(1)", "[]");
    WritePartner(Exchange(), "DiasHorast.DBF",
                 "DIA C(2); HORA C(2); DIHO C(4); TEXTODIA C(20); TEXTOHOR C(20); HORADESDE C(5); "
                 "HORAHASTA C(5); "
                 "MINUTOS C(3)",
                 "[]");
    // Only three partner tables get a production index here. GRUPOST and AULAT have none until the
    // large-table test writes theirs.
    dbf::WriteProductionIndex(Exchange() / "AsigNomt.DBF",
                              {{"COD", "COD", 'C'}, {"NOMBRE", "NOMBRE", 'C'}});
    dbf::WriteProductionIndex(Exchange() / "proft.DBF", {{"ABREV", "ABREV", 'C'}});
    dbf::WriteProductionIndex(Exchange() / "DiasHorast.DBF", {{"DIHO", "DIHO", 'C'}});
  }

  void Export() {
    // The confirmation asked before the export is answered Ok; without an answer queued, the
    // export would not go ahead.
    Answer({MessageResult::Ok});
    exchange.Exportar2Click();
  }

  // Each dbfread line is split at every bar into one row. The first row holds the field names, so
  // data rows start at index 1.
  std::vector<Texts> Rows(const fs::path& table) {
    std::istringstream lines(RunScriptWith(kPython, "read_with_dbfread.py", {table.string()}));
    std::vector<Texts> rows;
    for (std::string line; std::getline(lines, line);) {
      Texts row;
      std::istringstream fields(line);
      for (std::string field; std::getline(fields, field, '|');) row.push_back(field);
      rows.push_back(row);
    }
    return rows;
  }

  // The Perl reader prints one "key|record" line per entry of the tag, in tag order. With a search
  // key it adds a "found key|record" line at the end.
  std::string Walk(const fs::path& index, const std::string& tag, const std::string& search = {}) {
    std::vector<std::string> arguments{index.string(), tag};
    if (!search.empty()) arguments.push_back(search);
    return RunScriptWith(kPerl, "walk_mdx.pl", arguments);
  }

  // Every tag of the table's production index, walked by DBD::XBase's reader: each record once,
  // in the order our own cursor gives by that tag; a character tag's search for the key in the
  // middle of the walk finds the first record of that key.
  void ExpectEveryTagWalksInKeyOrder(const fs::path& table) {
    SCOPED_TRACE(table.string());
    dbf::Table cursor(dataMod.Session());
    // The cursor opens the table by its folder and file name, so the same check serves work-table
    // copies and the partner's tables.
    cursor.SetDatabaseName(table.parent_path().string());
    cursor.SetTableName(table.filename().string());
    cursor.Open();
    const fs::path index = dbf::ProductionIndexPath(table);
    const std::vector<dbf::IndexTag> tags = dbf::ReadIndexTagsOfFile(index);
    EXPECT_FALSE(tags.empty());
    for (const dbf::IndexTag& tag : tags) {
      SCOPED_TRACE(tag.Name);
      cursor.SetIndexName(tag.Name);
      Texts expected;
      // The expected order is the record numbers our own cursor visits under the same tag.
      for (cursor.First(); !cursor.Eof(); cursor.Next())
        expected.push_back(std::to_string(cursor.RecNo()));
      std::istringstream walk(Walk(index, tag.Name));
      Texts keys, records;
      for (std::string line; std::getline(walk, line);) {
        // The split is at the last bar, so a key that contains a bar stays whole.
        keys.push_back(line.substr(0, line.rfind('|')));
        records.push_back(line.substr(line.rfind('|') + 1));
      }
      EXPECT_EQ(records, expected);

      // Keys with bytes outside printable ASCII are printed in hexadecimal, twice as long.
      if (tag.KeyType != 'C' || keys.empty()) continue;
      // The middle key of the walk is searched for. A key longer than the tag's key length was
      // printed in hexadecimal and is skipped.
      const std::string key = keys[keys.size() / 2];
      if (key.empty() || key.size() > dbf::ResolveTagKey(tag, cursor.FieldDefs()).Length) continue;
      // With duplicate keys the search must land on the first record of that key, the one the walk
      // reached first.
      const std::size_t first = std::find(keys.begin(), keys.end(), key) - keys.begin();
      const std::string found = Walk(index, tag.Name, key);
      // Only the text from the last "found" on is compared, after the walk lines that come before
      // it.
      EXPECT_EQ(found.substr(found.rfind("found")), "found " + key + "|" + records[first] + "\n");
    }
  }

  // Every tag of the table's production index has a branch block above its leaves.
  void ExpectEveryTagHasBranchBlocks(const fs::path& table) {
    // The script prints a line for the file and then one line per tag ending in " levels=N". Two
    // or more levels mean a branch block above the leaves.
    std::istringstream header(
        RunScriptWith(kPython, "check_mdx_header.py", {dbf::ProductionIndexPath(table).string()}));
    std::string line;
    std::getline(header, line);  // the file's own
    while (std::getline(header, line)) {
      const std::size_t levels = line.rfind(" levels=");
      ASSERT_NE(levels, std::string::npos) << line;
      // The 8 skips the text " levels=" to reach the number.
      EXPECT_GE(std::stoi(line.substr(levels + 8)), 2) << table.string() << ": " << line;
    }
  }

  // A file that is missing or cannot be read counts as empty text.
  static std::string Bytes(const fs::path& path) { return ReadWholeFile(path).value_or(""); }

  // What a folder holds, a link read through, a folder as an empty text.
  static std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      files[entry.path().filename().string()] = Bytes(entry.path());
    return files;
  }
};

TEST_F(ExportTest, TimetableRowsFollowTheSessions) {
  const std::vector<TimetableRow> rows = TimetableRows(model);
  ASSERT_EQ(rows.size(), 2u);  // none for the empty slot 1
  // Slot 0's cell 17 and two cells come out as day 2, hour 3.5 and 1 hour. Unplaced slot 2, with
  // three cells, gives day 0, hour 0 and 1.5 hours, under LUIS through its override.
  EXPECT_EQ(rows[0], (TimetableRow{"MAT", "ANA", "1A", "M", "ESO", "1", "A", "A1", 2, 3.5, 1}));
  EXPECT_EQ(rows[1], (TimetableRow{"MAT", "LUIS", "1A", "M", "ESO", "1", "A", "A1", 0, 0, 1.5}));
}

// The export runs twice. The second run must append nothing again; each run closes all frames and
// opens the solution frame.
TEST_F(ExportTest, TheNewerExportAppendsEachAbbreviationOnceAndUpdatesTheDaysTheSecondTime) {
  if (!dbf::testing::HasPythonModule("dbfread") || !dbf::testing::HasPerlModule("XBase::Index"))
    GTEST_SKIP();
  WritePartnerTables();
  Export();
  EXPECT_EQ(host.Messages.back().Text, "Proceso terminado");
  Export();
  EXPECT_EQ(host.Messages.back().Text, "Proceso terminado");
  EXPECT_EQ(shell.Calls,
            (Texts{"CloseAllFrames", "OpenSolutionFrame", "CloseAllFrames", "OpenSolutionFrame"}));

  const std::vector<Texts> subjects = Rows(Exchange() / "AsigNomt.DBF");
  ASSERT_EQ(subjects.size(), 4u);  // the header line, the partner's FIS and MAT, and LEN
  EXPECT_EQ(subjects[3], (Texts{"Lengua española", "LEN", "LENGUA"}));  // code page 850 in the file
  // LEN was appended as record 3, and the COD tag places it between FIS and MAT.
  EXPECT_EQ(Walk(dbf::ProductionIndexPath(Exchange() / "AsigNomt.DBF"), "COD", "LEN"),
            "FIS|1\nLEN|3\nMAT|2\nfound LEN|3\n");
  EXPECT_EQ(Rows(Exchange() / "proft.DBF").back(), (Texts{"PEPE", "Pepe Ñú", "Letras"}));
  EXPECT_EQ(Walk(dbf::ProductionIndexPath(Exchange() / "proft.DBF"), "ABREV", "PEPE"),
            "ANA|1\nPEPE|2\nfound PEPE|2\n");
  // The header line plus group 1A.
  EXPECT_EQ(Rows(Exchange() / "GRUPOST.DBF").size(), 2u);

  const std::vector<Texts> days = Rows(Exchange() / "DiasHorast.DBF");
  ASSERT_EQ(days.size(), 31u);
  EXPECT_EQ(days[1], (Texts{"1", "1", "11", "Dia 1", "Hora 1", "08:00", "09:00", "60"}));
  EXPECT_EQ(days[30], (Texts{"5", "6", "56", "Dia 5", "Hora 11", "13:00", "14:00", "60"}));
  EXPECT_NE(Walk(dbf::ProductionIndexPath(Exchange() / "DiasHorast.DBF"), "DIHO", "56")
                .find("found 56|30"),
            std::string::npos);

  // SOLUC is not among the partner's tables: the export creates it with its own SOLUC.MDX. dbfread
  // prints the real columns with one decimal, such as "1.0".
  const std::vector<Texts> timetable = Rows(Exchange() / "SOLUC.DBF");
  ASSERT_EQ(timetable.size(), 3u);
  EXPECT_EQ(timetable[1],
            (Texts{"MAT", "ANA", "1A", "M", "ESO", "1", "A", "A1", "2", "3.5", "1.0"}));
  EXPECT_EQ(timetable[2],
            (Texts{"MAT", "LUIS", "1A", "M", "ESO", "1", "A", "A1", "0", "0.0", "1.5"}));
  EXPECT_EQ(Walk(Exchange() / "SOLUC.MDX", "PROF", "LUIS"), "ANA|1\nLUIS|2\nfound LUIS|2\n");
  for (const char* table : {"AsigNomt.DBF", "proft.DBF", "DiasHorast.DBF", "SOLUC.DBF"})
    ExpectEveryTagWalksInKeyOrder(Exchange() / table);
  // Exporting must leave the model unmodified, so no save is offered afterwards.
  EXPECT_EQ(model.Flags.DataModified, 0);
}

TEST_F(ExportTest, AppendedDayRowsKeepTheirTimesAndHaveNoPrintedText) {
  if (!dbf::testing::HasPythonModule("dbfread")) GTEST_SKIP();
  WritePartnerTables();
  // In half-hour mode each day gets twelve rows, one per hour-table line, giving 61 lines with the
  // header. The hour text stays empty, and the times are kept unpadded, as in "8:00".
  model.Parameters.HalfHourMode = 1;
  Export();
  const std::vector<Texts> days = Rows(Exchange() / "DiasHorast.DBF");
  ASSERT_EQ(days.size(), 61u);
  EXPECT_EQ(days[1], (Texts{"1", "1", "11", "Dia 1", "", "8:00", "9:00", "60"}));
  EXPECT_EQ(days[12], (Texts{"1", "12", "112", "Dia 1", "", "13:00", "14:00", "60"}));
}

TEST_F(ExportTest, AFolderWhereTheIndexGoesIsReportedAndThePreviousFilesStay) {
  WritePartnerTables();
  const std::string previous = "previous timetable";
  // The earlier timetable sits in VTEMP, the folder whose path the report names.
  const fs::path timetable = dir.Write("VTEMP/soluc.dbf", previous);
  // A folder stands where the timetable's index must go. The export has to report the timetable,
  // leave its earlier bytes, and never close the frames.
  fs::create_directories(Exchange() / "SOLUC.MDX");
  Export();
  EXPECT_EQ(host.Messages.back().Text.rfind("No se pudo escribir " + timetable.string() + ": ", 0),
            0u)
      << host.Messages.back().Text;
  EXPECT_EQ(Bytes(timetable), previous);
  EXPECT_TRUE(shell.Calls.empty());  // refused before the frames closed
}

TEST_F(ExportTest, APartnerTableTheExportCannotFillRefusesItBeforeAnythingIsWritten) {
  // The symbolic-link cases move partner files here or point links here; each case starts without
  // it.
  const fs::path elsewhere = dir / "elsewhere.dbf";
  // Bytes put into the header of the only tag of a partner's index.
  const auto spoilTag = [&](const char* table, std::size_t offset, const std::string& bytes) {
    const fs::path index = dbf::ProductionIndexPath(Exchange() / table);
    std::string file = Bytes(index);
    // The tag header follows the file's header pages, so the offset is counted from kHeaderPages
    // pages of kPageSize bytes.
    file.replace(dbf::mdx::kHeaderPages * dbf::mdx::kPageSize + offset, bytes.size(), bytes);
    ASSERT_TRUE(WriteFileAtomically(index, file));
  };
  // The day and hour table again, its minutes as given.
  const auto dayHoursWithMinutes = [&](const std::string& minutes) {
    // The suffix completes the field list: an empty one leaves out MINUTOS, and "; MINUTOS N(1,0)"
    // adds it as a one-digit number.
    WritePartner(
        Exchange(), "DiasHorast.DBF",
        "DIA C(2); HORA C(2); DIHO C(4); TEXTODIA C(20); HORADESDE C(5); HORAHASTA C(5)" + minutes,
        "[]");
    dbf::WriteProductionIndex(Exchange() / "DiasHorast.DBF", {{"DIHO", "DIHO", 'C'}});
  };
  struct Case {
    const char* name;
    std::function<void()> spoil;
    Texts named;  // in the message
    // A table's shape is checked before the frames close, its values while it is filled.
    Texts frameCalls = {};
  };
  const Case cases[] = {
      {"symbolic link",
       [&] {
         // The link's target keeps the partner's data, and Contents reads through the link, so the
         // before-and-after comparison still covers those bytes.
         fs::rename(Exchange() / "proft.DBF", elsewhere);
         fs::create_symlink(elsewhere, Exchange() / "proft.DBF");
       },
       {"proft.DBF", "es un enlace simbólico"}},
      // The timetable table is replaced as a whole, but only where the user may replace it.
      {"timetable a symbolic link",
       [&] {
         dir.Write("elsewhere.dbf", "the partner's timetable");
         fs::create_symlink(elsewhere, Exchange() / "SOLUC.DBF");
       },
       {"SOLUC.DBF", "es un enlace simbólico"}},
      {"timetable a folder",
       [&] { fs::create_directories(Exchange() / "soluc.dbf" / "x"); },
       {"soluc.dbf", "no se puede escribir el archivo soluc.dbf (es una carpeta)"}},
      {"FOR clause",
       [&] { spoilTag("DiasHorast.DBF", dbf::mdx::kForClauseFlagOffset, "\x01"); },
       {"DiasHorast.DBF", "la etiqueta DIHO"}},
      {"UPPER()",
       [&] {
         spoilTag("proft.DBF", dbf::mdx::kExpressionOffset, std::string("UPPER(ABREV)\0", 13));
       },
       {"proft.DBF", "la etiqueta ABREV", "(UPPER(ABREV))"}},
      {"damaged index",
       [&] { fs::resize_file(dbf::ProductionIndexPath(Exchange() / "AsigNomt.DBF"), 1000); },
       {"AsigNomt.DBF", "el archivo AsigNomt.MDX está dañado"}},
      {"missing field",
       [&] { dayHoursWithMinutes(""); },
       {"DiasHorast.DBF", "la tabla DiasHorast.DBF no tiene el campo MINUTOS"}},
      // Values are checked against their fields before anything is written: the minutes
      // ("60") do not fit a field of one digit.
      {"value too wide",
       [&] { dayHoursWithMinutes("; MINUTOS N(1,0)"); },
       {"DiasHorast.DBF", "el valor «60» no cabe en el campo MINUTOS de la tabla DiasHorast.DBF"},
       {"CloseAllFrames", "OpenSolutionFrame"}},
  };
  const auto contents = [&] { return Contents(Exchange()); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from a freshly written exchange folder, so one case's damage cannot spill
    // into the next.
    fs::remove_all(Exchange());
    fs::remove(elsewhere);
    WritePartnerTables();
    c.spoil();
    const std::map<std::string, std::string> before = contents();
    shell.Calls.clear();
    Export();
    const std::string& message = host.Messages.back().Text;
    EXPECT_EQ(message.rfind("No se pudo escribir ", 0), 0u) << message;
    for (const std::string& name : c.named)
      EXPECT_NE(message.find(name), std::string::npos) << name << " in " << message;
    EXPECT_EQ(message.find("zp"), std::string::npos) << message;  // no scratch file named
    // Every file compares byte for byte, links read through, so a refused export must not have
    // replaced or added any file.
    EXPECT_TRUE(contents() == before);
    EXPECT_EQ(shell.Calls, c.frameCalls);
  }
}

// The partner's timetable table the user may not write is refused before anything is written,
// as its other tables are.
TEST_F(ExportTest, ATimetableTableTheUserMayNotWriteIsRefusedBeforeAnythingIsWritten) {
  // Run as root, this reruns the test as nobody and ends here with that run's result.
  if (RanAsNobody()) return;
  WritePartnerTables();
  const fs::path timetable = dir.Write("VTEMP/SOLUC.DBF", "the partner's timetable");
  const fs::path memo = dir.Write("VTEMP/SOLUC.DBT", "its memos");
  const fs::path index = dir.Write("VTEMP/SOLUC.MDX", "its index");
  const fs::path files[] = {timetable, memo, index};
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    for (const fs::path& other : files)
      fs::permissions(other, fs::perms(other == file ? 0444 : 0644));
    const std::map<std::string, std::string> before = Contents(Exchange());
    shell.Calls.clear();
    Export();
    EXPECT_EQ(host.Messages.back().Text, "No se pudo escribir " + timetable.string() +
                                             ": no tiene permiso para modificar " +
                                             file.filename().string());
    EXPECT_TRUE(Contents(Exchange()) == before);
    EXPECT_TRUE(shell.Calls.empty());
  }
}

// A DOS program's day and hour table (code page 850): a field the export does not set keeps
// the characters Windows-1252 lacks as the partner wrote them.
TEST_F(ExportTest, FieldsTheExportDoesNotSetKeepTheirBytesInADosTable) {
  if (!dbf::testing::HasPythonModule("dbfread")) GTEST_SKIP();
  WritePartnerTables();
  // This day table is written in code page 850, with an extra field whose value uses characters
  // Windows-1252 lacks.
  WritePartner(Exchange(), "DiasHorast.DBF",
               "DIA C(2); HORA C(2); DIHO C(4); TEXTODIA C(20); HORADESDE C(5); HORAHASTA C(5); "
               "MINUTOS C(3); EXTRA C(3)",
               R"([["1", "1", "11", "", "", "", "", "\u256c\u25501"]])", "cp850");
  dbf::WriteProductionIndex(Exchange() / "DiasHorast.DBF", {{"DIHO", "DIHO", 'C'}});
  Export();
  EXPECT_EQ(host.Messages.back().Text, "Proceso terminado");
  // The export fills the day text and times but leaves the extra field as the partner wrote it.
  // The raw file is checked below for the partner's own bytes.
  EXPECT_EQ(Rows(Exchange() / "DiasHorast.DBF")[1],
            (Texts{"1", "1", "11", "Dia 1", "08:00", "09:00", "60", "╬═1"}));
  EXPECT_NE(Bytes(Exchange() / "DiasHorast.DBF")
                .find("\xCE\xCD"
                      "1"),
            std::string::npos);
}

// Every copy and its index are written before the first replaces anything: an export that
// fails leaves the folder as the export before it left it, each table beside its own index.
TEST_F(ExportTest, AFailedOlderExportLeavesEveryTableBesideItsOwnIndex) {
  Answer({MessageResult::Ok});
  // The first older export succeeds. Then a teacher is added and a folder put where Asig.dbf goes,
  // so the second run has new data to write but cannot write that table.
  exchange.ExportarClick();
  ASSERT_EQ(host.Messages.back().Text, "Proceso terminado");
  const fs::path folder = ExportFolder(dir.Path());
  FillWorkTable("prof", {{"ABREV", "LUIS"}, {"NOMBRE", "Luis"}});
  fs::remove(folder / "Asig.dbf");
  fs::create_directories(folder / "Asig.dbf" / "in the way");
  const std::map<std::string, std::string> before = Contents(folder);

  Answer({MessageResult::Ok});
  exchange.ExportarClick();
  const std::string& message = host.Messages.back().Text;
  EXPECT_EQ(message.rfind("No se pudo escribir " + (folder / "Asig.dbf").string() +
                              ": no se puede escribir el archivo Asig.dbf (es una carpeta)",
                          0),
            0u)
      << message;
  // Even prof, whose copy now differs, keeps the bytes of the first export, because no copy
  // replaces anything before all of them are written.
  EXPECT_TRUE(Contents(folder) == before);
}

TEST_F(ExportTest, TheOlderExportCopiesTheWorkTablesWithTheirTags) {
  if (!dbf::testing::HasPerlModule("XBase::Index")) GTEST_SKIP();
  Answer({MessageResult::Ok});
  exchange.ExportarClick();
  EXPECT_EQ(host.Messages.back().Text, "Proceso terminado");
  const fs::path folder = ExportFolder(dir.Path());
  // The first message asks for confirmation; its last line names the folder that is written.
  EXPECT_EQ(LastLine(host.Messages.front().Text), folder.string());
  // The TNCG key joins turn, level, course and letter at their padded widths: "M", "ESO  ", "1  "
  // and "A".
  EXPECT_EQ(Walk(folder / "Grup.mdx", "TNCG", "MESO  1  A"), "MESO  1  A|1\nfound MESO  1  A|1\n");
  // Both MAT records appear, in record order under the same key, and the search stops at the first
  // of them.
  EXPECT_EQ(Walk(folder / "NomAsg.mdx", "ABREV", "LEN"), "LEN|2\nMAT|1\nMAT|3\nfound LEN|2\n");
  EXPECT_EQ(Walk(folder / "Soluc.mdx", "ASIG", "MAT"), "MAT|1\nMAT|2\nfound MAT|1\n");
  for (const char* table :
       {"NomAsg.dbf", "Prof.dbf", "Grup.dbf", "Aula.dbf", "Asig.dbf", "Soluc.dbf"})
    ExpectEveryTagWalksInKeyOrder(folder / table);
  // Every hourglass shown during the export was taken down again.
  EXPECT_EQ(host.HourglassDepth, 0);
}

// Three hundred rows a table, three hundred sessions, seven days of twenty hours: enough keys
// that every tag of both exports has branch blocks above its leaves.
TEST_F(ExportTest, LargeTablesGetTagsWithBranchBlocksThatWalkAndSearchRight) {
  if (!dbf::testing::HasPerlModule("XBase::Index")) GTEST_SKIP();
  constexpr int kRows = 300;
  // Codes in an order other than the rows', each repeated when modulus is below kRows.
  const auto code = [](const std::string& prefix, int i, int modulus) {
    const std::string digits = std::to_string(1000 + (i * 37) % modulus);
    return prefix + digits.substr(1);
  };
  // 53 shares no factor with 300, so the numbers 1 to 300 each occur once, in a shuffled order.
  const auto number = [](int i) { return std::to_string((i * 53) % kRows + 1); };
  const auto letter = [](int i, int count) {
    return std::string(1, static_cast<char>('A' + i % count));
  };
  FillWorkTable("Nomasg", kRows, [&](int i) -> Fields {
    return {{"N", number(i)},
            {"ABREV", code("S", i, kRows)},
            {"ABREV8", code("SUBJ", i, 150)},
            {"NOMBRE", "Asignatura " + code("", 7 * i, kRows)}};
  });
  FillWorkTable("prof", kRows, [&](int i) -> Fields {
    return {{"N", number(i)},
            {"ABREV", code("T", i, kRows)},
            {"NOMBRE", "Profesor " + code("", 7 * i, kRows)},
            {"DEPART", "Departamento " + letter(i, 9)}};
  });
  FillWorkTable("grup", kRows, [&](int i) -> Fields {
    return {{"N", number(i)},          {"ABREV", code("G", i, kRows)},
            {"TURNO", letter(i, 2)},   {"NIVEL", i % 3 ? "ESO" : "BACH"},
            {"CURSO", code("", i, 4)}, {"GRUPO", letter(i, 6)}};
  });
  FillWorkTable("aula", kRows, [&](int i) -> Fields {
    return {{"N", number(i)},
            {"ABREV", code("R", i, kRows)},
            {"NOMBRE", "Aula " + code("", 7 * i, kRows)},
            {"EDIFICIO", letter(i, 4)}};
  });
  FillWorkTable("asig", kRows, [&](int i) -> Fields {
    return {{"N", number(i)},
            {"ID", std::to_string(i)},
            {"ASIG", code("S", i, 150)},
            {"GRUP", code("G", i, 100)},
            {"PROF", code("T", i, kRows)},
            {"AULA", code("R", i, 50)},
            {"NCON", code("", i, 40)},
            {"NCONFLEX", code("", i, 30)},
            {"EDIFICIO", letter(i, 4)}};
  });
  // With the most days and hours, the day-and-hour table gets enough rows for branch blocks.
  // Session s is placed at cell s % kWeekCells.
  model.Parameters.DaysPerWeek = kMaxDays;
  model.Parameters.HoursPerDay = kMaxHours;
  for (int s = 0; s < kRows; ++s) {
    std::strcpy(model.SubjectNames[s].Abbrev, code("S", s, kRows).c_str());
    std::strcpy(model.Teachers[s].Abbrev, code("T", s, kRows).c_str());
    PlaceSession(s, s, s % kWeekCells, 2);
    // Subjects and teachers are spread as s * 7 and s * 11 modulo 300, so the timetable's tags
    // receive keys out of row order.
    model.Sessions[s].Subject = (s * 7) % kRows;
    model.Sessions[s].Teacher = (s * 11) % kRows;
  }
  model.LastSession = kRows - 1;
  WritePartnerTables();
  // The two partner tables without an index get one here, so that every table the export fills has
  // tags to check.
  dbf::WriteProductionIndex(Exchange() / "GRUPOST.DBF", {{"TNCG", "TURNO+NIVEL+CURSO+GRUPO", 'C'}});
  dbf::WriteProductionIndex(Exchange() / "AULAT.DBF", {{"ABREV", "ABREV", 'C'}});

  Answer({MessageResult::Ok});
  // Both exports run, the older one into the export folder and the newer one into the exchange
  // folder, and every table of each is checked.
  exchange.ExportarClick();
  EXPECT_EQ(host.Messages.back().Text, "Proceso terminado");
  Export();
  EXPECT_EQ(host.Messages.back().Text, "Proceso terminado");
  const fs::path folder = ExportFolder(dir.Path());
  for (const fs::path& table :
       {folder / "NomAsg.dbf", folder / "Prof.dbf", folder / "Grup.dbf", folder / "Aula.dbf",
        folder / "Asig.dbf", folder / "Soluc.dbf", Exchange() / "AsigNomt.DBF",
        Exchange() / "GRUPOST.DBF", Exchange() / "proft.DBF", Exchange() / "AULAT.DBF",
        Exchange() / "DiasHorast.DBF", Exchange() / "SOLUC.DBF"}) {
    ExpectEveryTagHasBranchBlocks(table);
    ExpectEveryTagWalksInKeyOrder(table);
  }
}

TEST_F(ExportTest, AFileWhereTheExportFolderGoesIsReported) {
  // A plain file named Export stands where the export folder must be created. It must be reported,
  // left unchanged, and leave no hourglass showing.
  dir.Write("Export", "not a folder");
  Answer({MessageResult::Ok});
  exchange.ExportarClick();
  EXPECT_EQ(host.Messages.back().Text.rfind("No se pudo escribir ", 0), 0u)
      << host.Messages.back().Text;
  EXPECT_EQ(Bytes(dir / "Export"), "not a folder");
  EXPECT_EQ(host.HourglassDepth, 0);
}

TEST_F(ExportTest, CancelWritesNothing) {
  // Each export's confirmation is cancelled. Neither export folder nor timetable may appear, and
  // no frame is touched.
  Answer({MessageResult::Cancel, MessageResult::Cancel});
  exchange.ExportarClick();
  exchange.Exportar2Click();
  EXPECT_FALSE(fs::exists(ExportFolder(dir.Path())));
  EXPECT_FALSE(ResolveNoCase(Exchange(), "SOLUC.DBF"));
  EXPECT_TRUE(shell.Calls.empty());
}

}  // namespace
}  // namespace zuriplan::testing
