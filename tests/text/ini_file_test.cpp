/*
 * Exercises IniFile, which loads a Windows-style profile file into memory. Read, ReadString,
 * Sections and Keys match section and key names without regard to case, and each Write or EraseKey
 * is carried back to the file at its path. The fixture writes kLanguageFile into a temporary
 * folder so every test starts from the same bytes. Tests then compare the file's bytes through
 * FileBytes, or reload the file to see what another reader would get. A failure comes back as a
 * FileResult whose Failure() holds an errno number and the file concerned.
 */
#include "platform/text/ini_file.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

namespace zuriplan {
namespace {

namespace fs = std::filesystem;

using testing::FileBytes;

// A language file as an editor on Windows leaves it: comments, blank lines, blanks around
// names and values, Windows-1252 bytes, a line without "=", a repeated key.
constexpr std::string_view kLanguageFile =
    "; Castellano\r\n"
    "[Menu]\r\n"
    "MainForm=Zuriplan\r\n"
    "\r\n"
    "[Otros]\r\n"
    "  SAtencion =  Atenci\xF3n  \r\n"
    "SMedia=\xBD hora\r\n"
    "; SComentado=no\r\n"
    "sin igual\r\n"
    "SCita=\"  entre comillas \"\r\n"
    "satencion=segunda\r\n"
    "SVacio=\r\n"
    "\r\n"
    "[Generar]\n"  // an LF line among CR LF ones
    "BGenerar=&Generar\n";

// Each test gets a fresh temporary folder; path_ is declared after dir_ because members initialise
// in declaration order, and Write needs the folder to exist.
class IniFileTest : public ::testing::Test {
 protected:
  testing::TempDir dir_;
  fs::path path_ = dir_.Write("Castellano.IDI", kLanguageFile);
};

TEST_F(IniFileTest, ReadsAsWindowsProfileStrings) {
  const IniFile ini = IniFile::Load(path_);
  ASSERT_TRUE(ini.Loaded());
  EXPECT_EQ(ini.Path(), path_);
  // The first occurrence wins, so the later "satencion=segunda" does not replace it. Blanks around
  // name and value are cut, but quotes are kept as literal characters, as the SCita read shows.
  EXPECT_EQ(ini.Read("OTROS", "satencion"), "Atenci\xF3n");  // trimmed, first occurrence
  EXPECT_EQ(ini.Read("otros", "SMedia"), "\xBD hora");
  EXPECT_EQ(ini.Read("Otros", "SCita"), "  entre comillas ");
  EXPECT_EQ(ini.Read("Otros", "SVacio"), "");
  // Lines starting with ";" and lines without "=" give no key.
  EXPECT_EQ(ini.Read("Otros", "SComentado"), std::nullopt);
  EXPECT_EQ(ini.Read("Otros", "sin igual"), std::nullopt);
  EXPECT_EQ(ini.Read("Otros", "MainForm"), std::nullopt);  // another section's key
  EXPECT_EQ(ini.Read("Generar", "BGenerar"), "&Generar");
  // ReadString falls back to the default only when the key is absent; an empty value comes back as
  // "".
  EXPECT_EQ(ini.ReadString("Otros", "SFalta", "defecto"), "defecto");
  EXPECT_EQ(ini.ReadString("Otros", "SVacio", "defecto"), "");
  EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"Menu", "Otros", "Generar"}));
  // Keys lists each name once, in the spelling of its first line, so the repeated satencion is not
  // listed again.
  EXPECT_EQ(ini.Keys("OTROS"),
            (std::vector<std::string>{"SAtencion", "SMedia", "SCita", "SVacio"}));
  EXPECT_TRUE(ini.Keys("Falta").empty());
}

// Keys before any heading belong to no section; a heading seen again goes on the same section.
TEST_F(IniFileTest, ASectionNamedTwiceReadsAsOneAndWritesAreReadBack) {
  const fs::path path = dir_.Write("Dos.IDI",
                                   "SSuelta=nada\r\n[Otros]\r\nSUno=1\r\n[Menu]\r\nMArchivo=A\r\n"
                                   "[OTROS]\r\nsuno=otro\r\nSDos=2\r\n");
  // Not const, because Write and EraseKey change the object as well as the file.
  IniFile ini = IniFile::Load(path);
  EXPECT_EQ(ini.Read("Otros", "SUno"), "1");
  EXPECT_EQ(ini.Read("Otros", "SDos"), "2");
  // SSuelta sits before any heading, so it belongs to no section and "Otros" does not see it.
  EXPECT_EQ(ini.Read("Otros", "SSuelta"), std::nullopt);
  EXPECT_EQ(ini.Keys("otros"), (std::vector<std::string>{"SUno", "SDos"}));
  EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"Otros", "Menu"}));
  ASSERT_TRUE(ini.Write("Nueva", "STres", "3"));
  ASSERT_TRUE(ini.EraseKey("Otros", "SDos"));
  EXPECT_EQ(ini.Read("Nueva", "STres"), "3");
  EXPECT_EQ(ini.Read("Otros", "SDos"), std::nullopt);
  EXPECT_EQ(ini.Keys("Otros"), (std::vector<std::string>{"SUno"}));
}

TEST_F(IniFileTest, MissingFileIsEmptyAndBoundToItsPath) {
  IniFile ini = IniFile::Load(dir_ / "Ingles.IDI");
  EXPECT_FALSE(ini.Loaded());
  EXPECT_EQ(ini.Read("Otros", "SAtencion"), std::nullopt);
  EXPECT_TRUE(ini.Sections().empty());

  // Erasing a key that is not there succeeds without creating the file. The first Write creates it
  // with CR LF line ends and makes Loaded() true.
  ASSERT_TRUE(ini.EraseKey("Otros", "SAtencion"));
  EXPECT_FALSE(fs::exists(dir_ / "Ingles.IDI"));  // nothing to erase, nothing written
  ASSERT_TRUE(ini.Write("Otros", "SAtencion", "Attention"));
  EXPECT_TRUE(ini.Loaded());
  EXPECT_EQ(FileBytes(dir_ / "Ingles.IDI"), "[Otros]\r\nSAtencion=Attention\r\n");
}

TEST_F(IniFileTest, WritesKeepEveryOtherLine) {
  IniFile ini = IniFile::Load(path_);
  // The key matches regardless of case and keeps the file's spelling "SAtencion". Only that first
  // line is rewritten; "satencion=segunda" stays, as the expected text shows.
  ASSERT_TRUE(ini.Write("otros", "SATENCION", "Atenci\xF3n!"));  // the file's spelling stays
  ASSERT_TRUE(ini.Write("OTROS", "SNuevo", "\x80 5"));           // after the section's last key
  ASSERT_TRUE(ini.Write("Menu", "MainForm", ""));
  // A new section goes at the end after a blank line. The expected text also shows the LF-only
  // lines written back with CR LF, and the blanks around the rewritten line dropped.
  ASSERT_TRUE(ini.Write("Listas", "Caption", "Listados"));  // new section at the end
  ASSERT_TRUE(ini.EraseKey("OTROS", "smedia"));

  const std::string expected =
      "; Castellano\r\n"
      "[Menu]\r\n"
      "MainForm=\r\n"
      "\r\n"
      "[Otros]\r\n"
      "SAtencion=Atenci\xF3n!\r\n"
      "; SComentado=no\r\n"
      "sin igual\r\n"
      "SCita=\"  entre comillas \"\r\n"
      "satencion=segunda\r\n"
      "SVacio=\r\n"
      "SNuevo=\x80 5\r\n"
      "\r\n"
      "[Generar]\r\n"
      "BGenerar=&Generar\r\n"
      "\r\n"
      "[Listas]\r\n"
      "Caption=Listados\r\n";
  EXPECT_EQ(FileBytes(path_), expected);

  const IniFile reread = IniFile::Load(path_);
  EXPECT_EQ(reread.Read("Otros", "SAtencion"), "Atenci\xF3n!");
  EXPECT_EQ(reread.Read("otros", "snuevo"), "\x80 5");
  EXPECT_EQ(reread.Read("Otros", "SMedia"), std::nullopt);
  EXPECT_EQ(reread.Read("LISTAS", "caption"), "Listados");
  EXPECT_EQ(ini.Read("Otros", "SNuevo"), "\x80 5");  // the writer sees its own writes
}

TEST_F(IniFileTest, EraseRemovesEveryOccurrence) {
  IniFile ini = IniFile::Load(path_);
  // Write touches only the first matching line, but EraseKey removes both "SAtencion" lines, so
  // the later duplicate cannot become visible.
  ASSERT_TRUE(ini.EraseKey("Otros", "SAtencion"));
  EXPECT_EQ(ini.Read("Otros", "SAtencion"),
            std::nullopt);  // the repeated line does not show through
  EXPECT_EQ(IniFile::Load(path_).Read("Otros", "SAtencion"), std::nullopt);
}

TEST_F(IniFileTest, WriteKeepsAnotherReadersEarlierWrite) {
  // Both objects are loaded from the same bytes, so the second Write cannot simply write out the
  // copy it loaded before the first Write; if it did, SUno would be lost.
  IniFile first = IniFile::Load(path_);
  IniFile second = IniFile::Load(path_);
  ASSERT_TRUE(first.Write("Otros", "SUno", "1"));
  ASSERT_TRUE(second.Write("Otros", "SDos", "2"));
  const IniFile reread = IniFile::Load(path_);
  EXPECT_EQ(reread.Read("Otros", "SUno"), "1");
  EXPECT_EQ(reread.Read("Otros", "SDos"), "2");
}

struct RefusedCase {
  const char* section;
  std::string_view key;
  std::string_view value;
};

// Each case fails with EILSEQ: a key, value or section that is empty, holds "=" or a line break,
// carries brackets, or starts with ";". Erase is tried only where the value is the harmless "x",
// since the section or key must then be the cause.
TEST_F(IniFileTest, RefusesWhatWouldBreakTheFileAndChangesNothing) {
  const RefusedCase cases[] = {
      {"Otros", "", "x"},
      {"Otros", "SA=B", "x"},
      {"Otros", "[Menu]", "x"},
      {"Otros", ";SA", "x"},
      {"Otros", "SA\nSB", "x"},
      {"Otros", "SA\r", "x"},
      {"Otros", "SA", "uno\r\ndos"},
      {"Otros", "SA", "uno\n[Menu]"},
      {"Otros", "SA", "\r"},
      {"Otros]", "SA", "x"},
      {"Otr\nos", "SA", "x"},
      {"", "SA", "x"},
  };
  IniFile ini = IniFile::Load(path_);
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.section << " / " << c.key << " / " << c.value);
    const FileResult written = ini.Write(c.section, c.key, c.value);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.Failure().ErrorNumber, EILSEQ);
    if (c.value == "x") {
      const FileResult erased = ini.EraseKey(c.section, c.key);
      ASSERT_FALSE(erased);
      EXPECT_EQ(erased.Failure().ErrorNumber, EILSEQ);
    }
  }
  // After every refusal the file is byte for byte the original, and the object still has its four
  // keys.
  EXPECT_EQ(FileBytes(path_), kLanguageFile);
  EXPECT_EQ(ini.Keys("Otros").size(), 4u);
}

TEST_F(IniFileTest, FailedUpdateChangesNeitherFileNorObject) {
  IniFile ini = IniFile::Load(path_);
  fs::remove(path_);
  // With a folder in place of the file, Write fails with EISDIR naming path_, and the object keeps
  // its old value for SAtencion.
  fs::create_directory(path_);  // the target became a folder: it can be neither read nor replaced
  const FileResult written = ini.Write("Otros", "SAtencion", "nuevo");
  ASSERT_FALSE(written);
  EXPECT_EQ(written.Failure().ErrorNumber, EISDIR);
  EXPECT_EQ(written.Failure().File, path_);
  EXPECT_EQ(ini.Read("Otros", "SAtencion"), "Atenci\xF3n");
  EXPECT_TRUE(fs::is_directory(path_));
}

}  // namespace
}  // namespace zuriplan
