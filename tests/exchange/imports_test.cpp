// The three imports over partner tables written by python-dbf: the mappings, the hours and
// session texts, the day and hour texts, the group organiser's lines and connections, and
// what happens on Cancel and on a table that cannot be read.
#include <algorithm>
#include <cstring>
#include <limits>

#include "exchange/hours_text.h"
#include "model/colours.h"
#include "model/records.h"
#include "platform/text/cp1252.h"
#include "tests/exchange/exchange_fixture.h"

namespace zuriplan::testing {
namespace {

using Texts = std::vector<std::string>;
// A one-character string holding the half sign, so expected hour texts can be built as "2" +
// kHalf.
const std::string kHalf(1, kHalfSign);

// HoursFieldText takes a text, a number or an empty dbf::Value and gives the model's hours text.
// Traced from the cases: "2.5", "2,5" and 2.5 all give 2 and the half sign; a fraction of .7 keeps
// the half sign and one of .3 drops it; text that is not a number stays as written, cut to three
// characters ("abcd" gives "abc"); an empty value gives "".
TEST(HoursText, NumbersAndTextsBecomeTheModelsHours) {
  // One input value and the hours text it must produce.
  struct Case {
    dbf::Value hours;
    std::string text;
  };
  const Case cases[] = {
      {std::string("3"), "3"},
      {std::string("2") + kHalf, "2" + kHalf},
      {std::string("2.5"), "2" + kHalf},
      {std::string("2,5"), "2" + kHalf},
      {std::string(""), ""},
      {std::string("x"), "x"},
      {std::string("2.7"), "2" + kHalf},
      {std::string("2.3"), "2"},
      {std::string("abcd"), "abc"},
      {3.0, "3"},
      {2.5, "2" + kHalf},
      {0.5, kHalf},
      {dbf::Value{}, ""},
      {-1.0, "-1"},
  };
  // The input is printed through ValueToText so a failure names the case that broke.
  for (const Case& c : cases)
    EXPECT_EQ(HoursFieldText(c.hours), c.text) << dbf::ValueToText(c.hours);
}

// Values far past any week's hours, infinity and NaN must still give a short text with no minus
// sign, and zero whole hours.
TEST(HoursText, NumbersBeyondAnyHoursAreNeverCast) {
  for (const double hours : {1e308, 1e19, 1e6, std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()}) {
    const std::string text = HoursFieldText(hours);
    EXPECT_LE(text.size(), 3u) << hours << ": " << text;
    EXPECT_EQ(text.find('-'), std::string::npos) << hours << ": " << text;
    EXPECT_EQ(WholeHours(hours), 0) << hours;
  }
  // 999999 still converts, so the cut-off for "beyond any hours" lies above it.
  EXPECT_EQ(WholeHours(999999.0), 999999);
}

// SessionSplit spreads whole hours over the given number of days as a text of session lengths.
// From the cases: 3 hours give three singles, 6 give three doubles, 7 give three doubles and a
// single, 40 give fourteen doubles and 41 add a single. WholeHours(2.5) gives 2, which splits as
// "11", so the half is lost. Zero hours give an empty text.
TEST(HoursText, SessionSplitsOverAFiveDayWeek) {
  const std::pair<int, std::string> cases[] = {{3, "111"},
                                               {5, "11111"},
                                               {6, "222"},
                                               {7, "2221"},
                                               {40, std::string(14, '2')},
                                               {41, std::string(14, '2') + "1"},
                                               {WholeHours(2.5), "11"},
                                               {0, ""}};
  for (const auto& [hours, split] : cases) EXPECT_EQ(SessionSplit(hours, 5), split) << hours;
}

// WriteBaseTables writes the subject-name, group, teacher and room tables into the exchange
// folder. The subject names use code page 850, so their accented names test the conversion the
// model later reads back as Windows-1252.
class ImportTest : public ExchangeTest {
 protected:
  void WriteBaseTables() {
    WritePartner(
        Exchange(), "AsigNomt.DBF", "NOMBRE C(40); COD C(4); CODLARGO C(8); EXTRA N(3,0)",
        R"([["Matemáticas", "MAT", "MATEMAT", 7], ["Lengua española", "LEN", "LENGUA", null]])",
        "cp850");
    WritePartner(Exchange(), "GRUPOST.DBF",
                 "ABREV C(4); TURNO C(1); NIVEL C(5); CURSO C(3); GRUPO C(1); TUTOR C(4)",
                 R"([["1A", "M", "ESO", "1", "A", "ANA"]])");
    WritePartner(Exchange(), "proft.DBF", "ABREV C(4); NOMBRE C(40); DEPART C(40); TELEF C(9)",
                 R"([["ANA", "Ana Núñez", "Ciencias", "555"], ["LUIS", "Luis", "Letras", ""]])");
    WritePartner(Exchange(), "AULAT.DBF", "ABREV C(4); NOMBRE C(40); EDIFICIO C(1)",
                 R"([["A1", "Aula 1", "B"]])");
  }
};

// The newer import maps each partner table into the work tables. It also resets the cell layouts.
// Subject names are numbered from 1, teachers in steps of 10, and assignment IDs from 0. Hours
// come from HORAS through HoursFieldText, while SESI is copied from SESIONES and cut to fourteen
// characters. A blank SESIONES stays blank rather than being split from the hours.
TEST_F(ImportTest, TheNewerImportMapsEveryTableAndTheModelReadsThem) {
  WriteBaseTables();
  WritePartner(
      Exchange(), "ASIGT.DBF",
      "CASIG C(4); CPROF C(4); CGRUP C(4); CAULA C(4); HORAS C(4); SESIONES C(30); OTRA C(2)",
      R"([["MAT", "ANA", "1A", "A1", "3", "111", "x"],
                   ["LEN", "LUIS", "1A", "", "2.5", "1111111111222222", ""],
                   ["LEN", "", "1A", "", "2,5", "", ""],
                   ["MAT", "", "1A", "", "", "", ""],
                   ["MAT", "", "1A", "", "x", "", ""]])");
  // Layouts left from a school of 20 hours, its first two hidden.
  model.Parameters.HoursPerDay = 7;
  // A window from hour 3 to hour 20 that the import must replace with hours 1 to HoursPerDay (7).
  for (CellLayout& layout : settings.CellLayouts) {
    layout.FirstHour = 3;
    layout.LastHour = 20;
  }
  // Answers the confirmation the import asks before replacing the data.
  Answer({MessageResult::Ok});
  exchange.MImportardatosGestionClick();

  for (const CellLayout& layout : settings.CellLayouts) {
    EXPECT_EQ(layout.FirstHour, 1) << "the imported school's whole day is shown";
    EXPECT_EQ(layout.LastHour, 7);
  }
  EXPECT_EQ(Column("Nomasg", "N"), (Texts{"1", "2"}));
  EXPECT_EQ(Column("Nomasg", "ABREV8"), (Texts{"MATEMAT", "LENGUA"}));
  EXPECT_EQ(Column("Nomasg", "COLORFONDO"), (Texts{std::to_string(DefaultColour(model, 0)),
                                                   std::to_string(DefaultColour(model, 1))}));
  EXPECT_EQ(Column("Nomasg", "ESTILOFOND"), (Texts{"5", "5"}));
  EXPECT_EQ(Column("prof", "N"), (Texts{"10", "20"}));
  EXPECT_EQ(Column("prof", "MAXHDIA"), (Texts{"5", "5"}));
  EXPECT_EQ(Column("prof", "CUAD2"), (Texts{std::string(200, '.'), std::string(200, '.')}));
  EXPECT_EQ(Column("grup", "NIVEL"), (Texts{"ESO"}));
  EXPECT_EQ(Column("aula", "EDIFICIO"), (Texts{"B"}));
  EXPECT_EQ(Column("asig", "NHORAS"), (Texts{"3", "2" + kHalf, "2" + kHalf, "", "x"}));
  EXPECT_EQ(Column("asig", "SESI"), (Texts{"111", "11111111112222", "", "", ""}));
  EXPECT_EQ(Column("asig", "ID"), (Texts{"0", "1", "2", "3", "4"}));

  // The model after the data-entry frame read the tables in.
  EXPECT_EQ(Cp1252ToUtf8(model.SubjectNames[0].Name), "Matemáticas");
  EXPECT_EQ(Cp1252ToUtf8(model.Teachers[0].Name), "Ana Núñez");
  EXPECT_STREQ(model.Groups[0].Abbrev, "1A");
  EXPECT_STREQ(model.Rooms[0].Abbrev, "A1");
  EXPECT_EQ(model.AssignmentCount, 5);
  EXPECT_EQ(model.Flags.DataModified, 1);
  EXPECT_EQ(fileState.DataLoaded, 1);
  // The offer to save comes before the data set is replaced. The caption is updated once after the
  // general parameters are shown and again once the solution frame is open.
  EXPECT_EQ(shell.Calls,
            (Texts{"OfferToSave", "ReplaceDataSet", "SetAnonymousDataPath", "ShowGeneralParameters",
                   "UpdateCaption", "ShowDataFrame 1", "OpenSolutionFrame", "UpdateCaption",
                   "ApplyDataAndSolutionLayout", "FocusDataFrame"}));
  EXPECT_EQ(host.HourglassDepth, 0);
  // The status bar first reads "Importando" and is then cleared.
  EXPECT_EQ(Texts(host.StatusTexts[0].begin(), host.StatusTexts[0].begin() + 2),
            (Texts{"Importando", ""}));
}

// Cancelling the confirmation stops right after the offer to save. The model's subject name and
// its modified flag stay as they were.
TEST_F(ImportTest, CancelLeavesEverythingAsItWas) {
  WriteBaseTables();
  std::strcpy(model.SubjectNames[0].Abbrev, "OLD");
  model.SubjectNameCount = 1;
  model.Flags.DataModified = 1;
  Answer({MessageResult::Cancel});
  exchange.MImportarDatosGrupos0Click();
  EXPECT_EQ(shell.Calls, (Texts{"OfferToSave"}));
  EXPECT_STREQ(model.SubjectNames[0].Abbrev, "OLD");
  EXPECT_EQ(model.Flags.DataModified, 1);
}

// When saving fails the import returns before any message is shown, so no answer is queued.
TEST_F(ImportTest, AFailedSaveStopsBeforeTheConfirmation) {
  shell.SaveSucceeds = false;
  exchange.MImportarDatosGestionM10Click();
  EXPECT_EQ(shell.Calls, (Texts{"OfferToSave"}));
  EXPECT_TRUE(host.Messages.empty());
}

// Cutting 100 bytes off the teacher table makes it unreadable. The error comes as the second
// message, after the confirmation. The hourglass and status text are still reset, the subject
// names already read stay in the model, and both frames still open.
TEST_F(ImportTest, ATruncatedTableIsReportedAndTheFramesOpenOnWhatWasRead) {
  WriteBaseTables();
  const auto teachers = Exchange() / "proft.DBF";
  std::filesystem::resize_file(teachers, std::filesystem::file_size(teachers) - 100);
  Answer({MessageResult::Ok});
  exchange.MImportarDatosGrupos0Click();

  ASSERT_EQ(host.Messages.size(), 2u);
  EXPECT_EQ(host.Messages[1].Text,
            "Error en la tabla proft.DBF: el archivo proft.DBF está dañado o no es un archivo "
            "dBase");
  EXPECT_EQ(host.HourglassDepth, 0);
  EXPECT_EQ(host.StatusTexts[0].back(), "");
  EXPECT_EQ(model.SubjectNameCount, 2);
  EXPECT_NE(std::find(shell.Calls.begin(), shell.Calls.end(), "ShowDataFrame 1"),
            shell.Calls.end());
  EXPECT_NE(std::find(shell.Calls.begin(), shell.Calls.end(), "OpenSolutionFrame"),
            shell.Calls.end());
}

// The older import reads from ImportFolder rather than the exchange folder, and its confirmation
// ends with that folder's path. A missing teacher table leaves prof empty. Unlike the newer
// import, it never shows the general parameters.
TEST_F(ImportTest, TheOlderImportReadsTheImportFolder) {
  const auto folder = ImportFolder(dir.Path());
  WritePartner(
      folder, "ASIG.DBF",
      "N N(5,0); ASIG C(4); GRUP C(4); PROF C(4); AULA C(4); NHORAS C(3); SESI C(28); TIPOCON C(1)",
      R"([[1, "MAT", "1A", "ANA", "", "2,5", "21", ""]])");
  WritePartner(folder, "NOMASG.DBF", "NOMBRE C(40); ABREV C(4); ABREV8 C(8)",
               R"([["Mates", "MAT", "MATES"]])");
  WritePartner(folder, "aula.dbf", "ABREV C(4); NOMBRE C(40); EDIFICIO C(1)",
               R"([["A2", "Dos", ""]])");
  Answer({MessageResult::Ok});
  exchange.MImportarDatosGestionM10Click();
  EXPECT_EQ(LastLine(host.Messages.front().Text), folder.string());
  EXPECT_EQ(Column("asig", "NHORAS"), (Texts{"2" + kHalf}));
  EXPECT_EQ(Column("Nomasg", "ABREV8"), (Texts{"MATES"}));
  EXPECT_EQ(Column("aula", "ABREV"), (Texts{"A2"}));
  EXPECT_TRUE(Column("prof", "ABREV").empty());
  EXPECT_EQ(std::count(shell.Calls.begin(), shell.Calls.end(), "ShowGeneralParameters"), 0);
}

// The older export writes "Asig" with the work table's layout, which has no TIPOCON: the
// rebuild that starts the import sets such a table aside, as it always did, and the import
// then says that the lines it had did not come in; tables that came in are not named.
TEST_F(ImportTest, TablesThatHadRowsButCameInEmptyAreNamed) {
  // ASIG is written with ID and NCONFLEX and without TIPOCON. Its two rows do not come in, so it
  // is named with an exclamation icon. GRUP had no rows and so is not named.
  const auto folder = ImportFolder(dir.Path());
  WritePartner(folder, "ASIG.DBF",
               "N N(5,0); ID N(5,0); ASIG C(4); GRUP C(4); PROF C(4); AULA C(4); NHORAS C(3); "
               "SESI C(28); NCONFLEX C(3)",
               R"([[1, 0, "MAT", "1A", "ANA", "", "3", "111", ""],
                   [2, 1, "LEN", "1A", "ANA", "", "2", "11", ""]])");
  WritePartner(folder, "NOMASG.DBF", "NOMBRE C(40); ABREV C(4); ABREV8 C(8)",
               R"([["Mates", "MAT", "MATES"]])");
  WritePartner(folder, "GRUP.DBF", "ABREV C(4); TURNO C(1); NIVEL C(5); CURSO C(3); GRUPO C(1)",
               "[]");
  Answer({MessageResult::Ok});
  exchange.MImportarDatosGestionM10Click();
  EXPECT_TRUE(Column("asig", "ASIG").empty());
  EXPECT_EQ(model.SubjectNameCount, 1);
  ASSERT_EQ(host.Messages.size(), 2u);
  EXPECT_EQ(host.Messages[1].Text,
            "Estas tablas tenían filas pero no se importó ninguna: ASIG.DBF");
  EXPECT_EQ(host.Messages[1].Icon, MessageIcon::Exclamation);

  // Imported again, now with the layout of the import: every table came in, nothing is said.
  host.Messages.clear();
  // The same folder is rewritten with the import's own ASIG layout. The single row now arrives and
  // only the confirmation is shown.
  WritePartner(
      folder, "ASIG.DBF",
      "N N(5,0); ASIG C(4); GRUP C(4); PROF C(4); AULA C(4); NHORAS C(3); SESI C(28); TIPOCON C(1)",
      R"([[1, "MAT", "1A", "ANA", "", "3", "111", ""]])");
  Answer({MessageResult::Ok});
  exchange.MImportarDatosGestionM10Click();
  EXPECT_EQ(Column("asig", "ASIG"), (Texts{"MAT"}));
  EXPECT_EQ(host.Messages.size(), 1u);
}

// Import writes DIASHORAST.DBF and runs the newer import. The half-hour mode is set from the hook
// that runs when the import shows the general parameters, so the rows are placed under that mode.
class DayHourImportTest : public ImportTest {
 protected:
  // halfHourMode is copied into the hook by value, since the hook runs later inside the import.
  void Import(int halfHourMode, const std::string& fields, const std::string& rows) {
    WritePartner(Exchange(), "DIASHORAST.DBF", fields, rows);
    shell.OnGeneralParameters = [this, halfHourMode] {
      model.Parameters.HalfHourMode = halfHourMode;
    };
    Answer({MessageResult::Ok});
    exchange.MImportardatosGestionClick();
  }
};

// In whole hours, hour h lands on hour-table row 2(h-1): hour 1 on row 0, hour 2 on row 2, and
// hour 3 on row 4. Day d lands on DayNames[d-1]. Day names are cut to 20 characters and minutes to
// 9. A later row for the same hour overwrites the earlier one.
TEST_F(DayHourImportTest, DaysAndHoursSetTheirNamesAndRowsInWholeHours) {
  // Pre-filled so the test can show that, with no TEXTOHOR column, the hour text is left alone.
  std::strcpy(settings.HourTable[2].Text, "keep");
  Import(0, "DIA C(2); HORA C(2); TEXTODIA C(30); HORADESDE C(20); MINUTOS C(12)",
         R"([["3", "2", "Miercoles de una semana larga", "09:00", "60"],
             ["0", "1", "Cero", "08:00", ""],
             ["8", "", "Ocho", "", ""],
             ["x", "3", "Equis", "10:00", "55"],
             ["1", "1", "Lunes", "08:00:00 largo", "1234567890"],
             ["1", "1", "Lunes", "07:30", ""]])");
  EXPECT_STREQ(settings.DayNames[2], "Miercoles de una sem");  // cut to 20
  EXPECT_STREQ(settings.DayNames[0], "Lunes");
  EXPECT_STREQ(settings.HourTable[2].StartTime, "09:00");
  EXPECT_STREQ(settings.HourTable[2].Minutes, "60");
  EXPECT_STREQ(settings.HourTable[2].Text, "keep");          // no TEXTOHOR
  EXPECT_STREQ(settings.HourTable[0].StartTime, "07:30");    // the last row wins
  EXPECT_STREQ(settings.HourTable[0].Minutes, "123456789");  // cut to 9
  EXPECT_STREQ(settings.HourTable[4].StartTime, "");         // the "x" row passed over whole
}

}  // namespace
}  // namespace zuriplan::testing

namespace zuriplan::testing {
namespace {

// A day of 1e300 rejects its whole row: HourTable[0] stays empty, although that row's hour 1 would
// have filled it. Rows whose hour is out of range ("-1e300", "9e18") or fractional ("1.5") still
// set their day's name.
TEST_F(DayHourImportTest, DayAndHourNumbersBeyondAnyWeekArePassedOver) {
  Import(0, "DIA C(6); HORA C(6); TEXTODIA C(20); HORADESDE C(9)",
         R"([["1e300", "1", "Enorme", "07:00"], ["2", "-1e300", "Martes", "07:10"],
             ["3", "9e18", "Miercoles", "07:20"], ["4", "1.5", "Jueves", "07:30"]])");
  EXPECT_STRNE(settings.DayNames[0], "Enorme");
  EXPECT_STREQ(settings.DayNames[1], "Martes");
  EXPECT_STREQ(settings.DayNames[2], "Miercoles");
  EXPECT_STREQ(settings.DayNames[3], "Jueves");
  EXPECT_STREQ(settings.HourTable[0].StartTime, "");
}

// In half-hour mode, hour h is row h-1, so hour 2 fills row 1. The hour text is cut to 20
// characters. Hour 13 falls past the day's 12 half-hours, so row 12 stays empty.
TEST_F(DayHourImportTest, InHalfHoursAnHourNumberIsAHalfHourRow) {
  Import(
      1, "DIA N(2,0); HORA N(2,0); TEXTODIA C(20); TEXTOHOR C(25); HORADESDE C(9); MINUTOS N(4,0)",
      R"([[3, 2, "Miércoles", "Segunda media hora larga", "08:30", 30], [3, 13, "", "fuera", "", null]])");
  EXPECT_STREQ(settings.HourTable[1].StartTime, "08:30");
  EXPECT_STREQ(settings.HourTable[1].Minutes, "30");
  EXPECT_STREQ(settings.HourTable[1].Text, "Segunda media hora l");
  EXPECT_EQ(Cp1252ToUtf8(settings.DayNames[2]), "Miércoles");
  EXPECT_STREQ(settings.HourTable[12].Text, "");  // beyond the 12 half-hours of the day
}

}  // namespace
}  // namespace zuriplan::testing
