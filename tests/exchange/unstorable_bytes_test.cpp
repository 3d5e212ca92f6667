// Bytes a name cannot keep, as a partner's table may hold them: every import makes each a blank,
// so that the data set holds the whole name and no exported line is split by it.
#include <fstream>

#include "platform/text/atomic_file.h"
#include "platform/text/fixed_field.h"
#include "tests/exchange/exchange_fixture.h"

namespace zuriplan::testing {
namespace {

// The zero byte cuts a stored name short, tabs and line breaks split the exported lines, 0x1A
// ends a text file for some readers; the five bytes Windows-1252 leaves undefined have no letter.
const std::string kUnstorable[] = {
    std::string(1, '\0'), "\t", "\r\n", "\x1A", "\x7F", "\x81", "\x8D", "\x8F", "\x90", "\x9D",
};
constexpr int kCases = static_cast<int>(std::size(kUnstorable));

enum class Import { Older, Newer, GroupOrganiser };

// A partner's text with the case's bytes where the table is first written with "#" each: python's
// code page refuses some of them, and a placeholder of the same length keeps the record's layout.
std::string Placeholder(const std::string& stem, int k, const std::string& end) {
  return stem + std::string(kUnstorable[k].size(), '#') + end;
}
std::string Stored(const std::string& stem, int k, const std::string& end) {
  return stem + kUnstorable[k] + end;
}
std::string Blanked(const std::string& stem, int k, const std::string& end) {
  return stem + std::string(kUnstorable[k].size(), ' ') + end;
}

std::string NameStem(int k) { return "Nombre " + std::string(1, static_cast<char>('A' + k)); }
std::string SubjectStem() { return "S"; }
std::string SubjectEnd(int k) { return std::to_string(k); }

class UnstorableBytesTest : public ExchangeTest, public ::testing::WithParamInterface<Import> {
 protected:
  std::filesystem::path Folder() const {
    return GetParam() == Import::Older ? ImportFolder(dir.Path()) : Exchange();
  }

  // Rows as JSON, one per case, each made by row(k).
  static std::string Rows(const std::function<std::string(int)>& row) {
    std::string rows = "[";
    for (int k = 0; k < kCases; ++k) rows += (k > 0 ? ", " : "") + row(k);
    return rows + "]";
  }

  // Puts the case's bytes in place of each placeholder written into the table.
  void PutBytes(const std::filesystem::path& table,
                const std::function<std::pair<std::string, std::string>(int)>& text) {
    std::string bytes = ReadWholeFile(table).value_or("");
    ASSERT_FALSE(bytes.empty()) << table;
    for (int k = 0; k < kCases; ++k) {
      const auto [placeholder, stored] = text(k);
      const std::size_t at = bytes.find(placeholder);
      ASSERT_NE(at, std::string::npos) << placeholder;
      bytes.replace(at, placeholder.size(), stored);
    }
    std::ofstream(table, std::ios::binary | std::ios::trunc) << bytes;
  }

  void WriteTeachers() {
    const std::string file = GetParam() == Import::Older ? "PROF.DBF" : "proft.DBF";
    WritePartner(Folder(), file, "ABREV C(4); NOMBRE C(40); DEPART C(40)", Rows([](int k) {
                   return "[\"T" + std::to_string(k) + "\", \"" +
                          Placeholder(NameStem(k), k, "fin") + "\", \"\"]";
                 }));
    PutBytes(Folder() / file, [](int k) {
      return std::pair{Placeholder(NameStem(k), k, "fin"), Stored(NameStem(k), k, "fin")};
    });
  }

  // One line per case, its subject's abbreviation holding the case's bytes.
  void WriteLines() {
    const auto subject = [](int k) { return Placeholder(SubjectStem(), k, SubjectEnd(k)); };
    const auto patch = [](int k) {
      return std::pair{Placeholder(SubjectStem(), k, SubjectEnd(k)),
                       Stored(SubjectStem(), k, SubjectEnd(k))};
    };
    switch (GetParam()) {
      case Import::Older:
        WritePartner(Folder(), "ASIG.DBF",
                     "N N(5,0); ASIG C(4); GRUP C(4); PROF C(4); AULA C(4); NHORAS C(3); "
                     "SESI C(28); TIPOCON C(1)",
                     Rows([&](int k) {
                       return "[1, \"" + subject(k) + "\", \"\", \"\", \"\", \"1\", \"1\", \"\"]";
                     }));
        PutBytes(Folder() / "ASIG.DBF", patch);
        break;
      case Import::Newer:
        WritePartner(Folder(), "ASIGT.DBF",
                     "CASIG C(4); CPROF C(4); CGRUP C(4); CAULA C(4); HORAS C(4); SESIONES C(30)",
                     Rows([&](int k) {
                       return "[\"" + subject(k) + "\", \"\", \"\", \"\", \"1\", \"1\"]";
                     }));
        PutBytes(Folder() / "ASIGT.DBF", patch);
        break;
      case Import::GroupOrganiser: {
        WritePartner(Folder(), "GRUPOST.DBF",
                     "ABREV C(4); TURNO C(1); NIVEL C(5); CURSO C(3); GRUPO C(1)",
                     R"([["1A", "M", "ESO", "1", "A"]])");
        // One group type naming every case's subject in a slot of its own.
        std::string fields = "TNCG C(12); TNC C(2)";
        std::string row = R"([["MESO1A", "T1")";
        for (int k = 0; k < kCases; ++k) {
          fields += "; ASIG" + std::to_string(k + 1) + " C(4)";
          row += ", \"" + subject(k) + "\"";
        }
        WritePartner(Folder(), "TIPGRUP.DBF", fields, row + "]]");
        PutBytes(Folder() / "TIPGRUP.DBF", patch);
        break;
      }
    }
  }

  void Run() {
    Answer({MessageResult::Ok});
    switch (GetParam()) {
      case Import::Older:
        return exchange.MImportarDatosGestionM10Click();
      case Import::Newer:
        return exchange.MImportardatosGestionClick();
      case Import::GroupOrganiser:
        return exchange.MImportarDatosGrupos0Click();
    }
  }
};

TEST_P(UnstorableBytesTest, EachByteANameCannotKeepBecomesABlankAndTheNameStaysWhole) {
  WriteTeachers();
  WriteLines();
  Run();

  ASSERT_EQ(model.Teachers.Count, kCases);
  ASSERT_EQ(model.AssignmentCount, kCases);
  for (int k = 0; k < kCases; ++k) {
    SCOPED_TRACE("case " + std::to_string(k));
    EXPECT_EQ(FieldText(model.Teachers[k].Name), Blanked(NameStem(k), k, "fin"));
    EXPECT_EQ(FieldText(model.Assignments[k].SubjectAbbrev),
              Blanked(SubjectStem(), k, SubjectEnd(k)));
  }
}

std::string ImportName(const ::testing::TestParamInfo<Import>& info) {
  const char* const names[] = {"Older", "Newer", "GroupOrganiser"};
  return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryImport, UnstorableBytesTest,
                         ::testing::Values(Import::Older, Import::Newer, Import::GroupOrganiser),
                         ImportName);

}  // namespace
}  // namespace zuriplan::testing
