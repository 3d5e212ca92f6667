/*
 * Tests the Windows-style path helpers over a real temporary folder. ResolveNoCase finds one name
 * in one folder regardless of case, and ResolvePathNoCase walks a path of such names split on
 * either separator. The pure string helpers take stored paths apart with either separator. The
 * fixture writes its files before each test, so every lookup sees the same tree.
 */
#include "platform/text/windows_path.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace zuriplan {
namespace {

namespace fs = std::filesystem;

class ResolveNoCaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Write("Castellano.IDI", "");
    dir_.Write("datos.DAT", "");
    // Differs from the previous file only in case, so both exist only on a case-sensitive file
    // system; this pair is what the byte-order and exact-match cases rely on.
    dir_.Write("DATOS.dat", "");
    // The nested folders must exist before Asig.DBF is written into them.
    fs::create_directories(dir_ / "Plantillas" / "General");
    dir_.Write("Plantillas/General/Asig.DBF", "");
  }
  testing::TempDir dir_;
};

TEST_F(ResolveNoCaseTest, FindsNamesWhateverTheirCase) {
  EXPECT_EQ(ResolveNoCase(dir_.Path(), "CASTELLANO.idi"), dir_ / "Castellano.IDI");
  EXPECT_EQ(ResolveNoCase(dir_.Path(), "plantillas"), dir_ / "Plantillas");
  // 'D' is byte 0x44 and 'd' is 0x64, so "DATOS.dat" sorts before "datos.DAT" and is chosen.
  EXPECT_EQ(ResolveNoCase(dir_.Path(), "Datos.Dat"), dir_ / "DATOS.dat");  // first in byte order
  EXPECT_EQ(ResolveNoCase(dir_.Path(), "datos.DAT"), dir_ / "datos.DAT");  // exact match wins
}

TEST_F(ResolveNoCaseTest, NothingWhenMissingOrNotOneName) {
  EXPECT_EQ(ResolveNoCase(dir_.Path(), "ingles.idi"), std::nullopt);
  EXPECT_EQ(ResolveNoCase(dir_ / "missing", "datos.dat"), std::nullopt);
  EXPECT_EQ(ResolveNoCase(dir_ / "Castellano.IDI", "x"), std::nullopt);  // folder is a file
  EXPECT_EQ(ResolveNoCase(dir_.Path(), ""), std::nullopt);
  // A name holding either separator is more than one name, so it is refused rather than resolved.
  EXPECT_EQ(ResolveNoCase(dir_.Path(), "plantillas\\general"), std::nullopt);
  EXPECT_EQ(ResolveNoCase(dir_.Path(), "plantillas/general"), std::nullopt);
}

TEST_F(ResolveNoCaseTest, ResolvesEachComponentAndKeepsMissingOnesAsGiven) {
  EXPECT_EQ(ResolvePathNoCase(dir_.Path(), "\\PLANTILLAS\\general\\asig.dbf"),
            dir_ / "Plantillas" / "General" / "Asig.DBF");
  // The "." and the empty component between the two slashes are skipped; NUEVA does not exist, so
  // it and every component after it keep the case they were given.
  EXPECT_EQ(ResolvePathNoCase(dir_.Path(), "plantillas/./GENERAL//NUEVA/asig.dbf"),
            dir_ / "Plantillas" / "General" / "NUEVA" / "asig.dbf");
  EXPECT_EQ(ResolvePathNoCase(dir_.Path(), "Vtemp\\Import"), dir_ / "Vtemp" / "Import");
  // An empty relative path resolves to the base folder itself.
  EXPECT_EQ(ResolvePathNoCase(dir_.Path(), ""), dir_.Path());
}

struct PathCase {
  const char* path;
  const char* fileName;
  const char* folder;
  const char* extension;
  const char* baseName;
};

// The extension is taken only from the file name, so a dot in the folder is ignored
// ("datos\\v1.2/copia" has none), and only the last dot counts (".gz"). A root folder keeps its
// "/", and trailing separators leave an empty file name.
TEST(WindowsPath, TakesStoredPathsApartWithEitherSeparator) {
  const PathCase cases[] = {
      {"C:\\Horarios\\Instituto.DAT", "Instituto.DAT", "C:\\Horarios", ".DAT", "Instituto"},
      {"/home/ana/horarios/ies.dat", "ies.dat", "/home/ana/horarios", ".dat", "ies"},
      {"datos\\v1.2/copia", "copia", "datos\\v1.2", "", "copia"},
      {"a.b\\c.tar.gz", "c.tar.gz", "a.b", ".gz", "c.tar"},
      {"ANONIMO", "ANONIMO", "", "", "ANONIMO"},
      {"/raiz.dat", "raiz.dat", "/", ".dat", "raiz"},
      {"carpeta\\\\", "", "carpeta", "", ""},
      {"", "", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ExtractFileName(c.path), c.fileName);
    EXPECT_EQ(ExtractFolder(c.path), c.folder);
    EXPECT_EQ(ExtractExtension(c.path), c.extension);
    EXPECT_EQ(BaseName(c.path), c.baseName);
  }
  EXPECT_EQ(NormaliseSeparators("C:\\VTEMP\\Import/x"), "C:/VTEMP/Import/x");
}

TEST(WindowsPath, ChangeExtension) {
  // Only the file name's extension is replaced, taking the new extension's case; a new extension
  // without a dot gets one, and an empty one removes the old.
  EXPECT_EQ(ChangeExtension("dir.v2\\ies.dat", ".CFG"), "dir.v2\\ies.CFG");
  EXPECT_EQ(ChangeExtension("dir.v2/ies", "cfg"), "dir.v2/ies.cfg");
  EXPECT_EQ(ChangeExtension("ies.dat", ""), "ies");
}

TEST(WindowsPath, IsBareFileName) {
  const std::pair<const char*, bool> cases[] = {
      {"RESPALDO", true}, {"castellano", true}, {"copia 2.dat", true}, {"ñandú", true},
      {".oculto", true},  {"", false},          {".", false},          {"..", false},
      {"a..b", false},    {"../x", false},      {"a/b", false},        {"a\\b", false},
      {"C:x", false},     {"a\tb", false},      {"a\nb", false},       {"a\x7F", false},
  };
  for (const auto& [name, bare] : cases)
    EXPECT_EQ(IsBareFileName(name), bare) << '"' << name << '"';
  // The length of 3 keeps the embedded NUL inside the name, so it is tested as a character rather
  // than ending the string.
  EXPECT_FALSE(IsBareFileName(std::string_view("a\0b", 3)));
}

}  // namespace
}  // namespace zuriplan
