/*
 * Tests the language-file helpers in a temporary folder. It covers finding a language's file and
 * its shipped copy regardless of case, listing the languages, and reading and writing one
 * section's key=value lines in Windows-1252 with CR LF line ends. It also covers building whole
 * files from sections and loading captions, day names and timetable headings. A write changes only
 * the lines that differ; when a text is refused or the path fails, it changes nothing and reports
 * an errno.
 */
#include "shell/language_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "model/messages.h"
#include "model/settings.h"
#include "platform/text/fixed_field.h"
#include "platform/text/ini_file.h"
#include "shell/language_file_builder.h"
#include "shell/language_file_lines.h"
#include "shell/language_file_texts.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

namespace zuriplan {
namespace {

namespace fs = std::filesystem;

using testing::FileBytes;

class LanguageFileTest : public ::testing::Test {
 protected:
  testing::TempDir dir_;
};

TEST_F(LanguageFileTest, FindsTheFileOfTheLanguageOrFallsBackToCastellano) {
  dir_.Write("castellano.idi", "");
  dir_.Write("English.IDI", "");
  dir_.Write("outside.IDI", "");
  EXPECT_EQ(LanguageFilePath(dir_.Path(), "english"), dir_ / "English.IDI");
  EXPECT_EQ(LanguageFilePath(dir_.Path(), "Castellano"), dir_ / "castellano.idi");
  // Names that are empty, unknown or point outside the folder fall back to the Castellano file
  // found there, whatever its case; a folder with no files still gives Castellano.IDI.
  for (const char* refused : {"", "missing", "../outside", "sub/outside", ".."})
    EXPECT_EQ(LanguageFilePath(dir_.Path(), refused), dir_ / "castellano.idi") << refused;

  testing::TempDir empty;
  EXPECT_EQ(LanguageFilePath(empty.Path(), "english"), empty / "Castellano.IDI");
}

TEST_F(LanguageFileTest, FindsTheShippedCopyBesideTheLanguageFile) {
  dir_.Write("English.IDI", "");
  dir_.Write("english.ini", "");
  // An existing copy is matched regardless of case; without one, the path is the file's stem with
  // .INI.
  EXPECT_EQ(ShippedCopyPath(dir_ / "English.IDI"), dir_ / "english.ini");
  EXPECT_EQ(ShippedCopyPath(dir_ / "Castellano.IDI"), dir_ / "Castellano.INI");
}

TEST_F(LanguageFileTest, ListsEveryLanguageFileLowerCased) {
  for (const char* name :
       {"Castellano.IDI", "English.idi", "notes.txt", "old.IDI.bak", "Castellano.INI"})
    dir_.Write(name, "");
  // A folder named folder.IDI, the .INI copy and old.IDI.bak are all left out of the list, and a
  // missing folder gives an empty list.
  fs::create_directory(dir_ / "folder.IDI");
  EXPECT_EQ(LanguageNames(dir_.Path()), (std::vector<std::string>{"castellano", "english"}));
  EXPECT_TRUE(LanguageNames(dir_ / "missing").empty());
}

TEST_F(LanguageFileTest, SectionLinesReadBackAsWritten) {
  const fs::path file = dir_.Write("Castellano.IDI", "[Menu]\r\nMArchivo=&Archivo\r\n");
  const std::vector<SectionLine> lines{
      {"MArchivo", "&Archivo"},
      {"LBlancos", "  rodeado de blancos "},
      {"LComillas", "\"entre comillas\""},
      {"LAcentos", "Año €"},
      {"LVacio", ""},
  };
  ASSERT_TRUE(WriteSectionLines(file, "Menu", lines));
  // Blanks at the edges, quotes, accents and an empty value all come back unchanged, and the
  // section is found by name regardless of case.
  EXPECT_EQ(ReadSectionLines(file, "menu"), lines);
  EXPECT_EQ(ReadLineValue(file, "Menu", "LAcentos"), "Año €");
  EXPECT_NE(FileBytes(file).find("LAcentos=A\xF1o \x80\r\n"), std::string::npos);  // Windows-1252
}

TEST_F(LanguageFileTest, OnlyChangedLinesAreWrittenAndEmptyKeysNever) {
  const std::string bytes = "; comentario\r\n[Menu]\r\nMArchivo =  &Archivo\r\n";
  const fs::path file = dir_.Write("Castellano.IDI", bytes);
  // The spaces around the equals sign still compare equal to the new value, so nothing is
  // rewritten and the comment keeps its bytes. The line with an empty key is dropped.
  ASSERT_TRUE(WriteSectionLines(file, "Menu", {{"MArchivo", "&Archivo"}, {"", "sin clave"}}));
  EXPECT_EQ(FileBytes(file), bytes);

  // A section the file lacks is added to it.
  ASSERT_TRUE(WriteSectionLines(file, "Nueva", {{"MSalir", "Salir"}}));
  EXPECT_EQ(ReadLineValue(file, "Nueva", "MSalir"), "Salir");
}

TEST_F(LanguageFileTest, RefusesTextTheFileCannotHoldAndChangesNothing) {
  const std::string bytes = "[Menu]\r\nMArchivo=&Archivo\r\n";
  const fs::path file = dir_.Write("Castellano.IDI", bytes);
  for (const char* refused : {"dos\nlineas", "retorno\r", "tab\tulador", "日本", "\x01"}) {
    // A single refused value fails the whole write with EILSEQ, so the valid MNuevo line is not
    // written either.
    const FileResult written =
        WriteSectionLines(file, "Menu", {{"MNuevo", "bien"}, {"MArchivo", refused}});
    ASSERT_FALSE(written);
    EXPECT_EQ(written.Failure().ErrorNumber, EILSEQ);
    EXPECT_EQ(FileBytes(file), bytes) << refused;
  }
}

TEST_F(LanguageFileTest, AFailedWriteSaysSo) {
  fs::create_directory(dir_ / "Castellano.IDI");  // a folder where the file should be
  const FileResult written =
      WriteSectionLines(dir_ / "Castellano.IDI", "Menu", {{"MArchivo", "x"}});
  ASSERT_FALSE(written);
  EXPECT_EQ(written.Failure().ErrorNumber, EISDIR);
}

TEST(LanguageFileBytesTest, JoinsSectionsKeepsFirstKeysAndEndsLinesWithCrLf) {
  std::string error;
  // The second Menu is merged into the first and its marchivo loses to the earlier MArchivo. A
  // blank line separates the sections, and a value with blanks at its edges is quoted.
  const std::optional<std::string> bytes = LanguageFileBytes(
      {{"Menu", {{"MainForm", "Zuriplan"}, {"MArchivo", "&Archivo"}}},
       {"Otros", {{"SAtencion", "Atención"}, {"STrabajando", " - Trabajando . . ."}}},
       {"menu", {{"marchivo", "repetido"}, {"MSalir", "Sal&ir"}}}},
      error);
  ASSERT_TRUE(bytes) << error;
  EXPECT_EQ(*bytes,
            "[Menu]\r\nMainForm=Zuriplan\r\nMArchivo=&Archivo\r\nMSalir=Sal&ir\r\n"
            "\r\n[Otros]\r\nSAtencion=Atenci\xF3n\r\nSTrabajando=\" - Trabajando . . .\"\r\n");
}

TEST(LanguageFileBytesTest, RefusesNamesAndTextsThatCannotBeStored) {
  std::string error;
  // An equals sign in a key, a line break in a value, a bracket in a section name and an empty
  // section name each make the build fail.
  EXPECT_FALSE(LanguageFileBytes({{"Menu", {{"a=b", "x"}}}}, error));
  EXPECT_FALSE(LanguageFileBytes({{"Menu", {{"MArchivo", "dos\nlineas"}}}}, error));
  EXPECT_FALSE(LanguageFileBytes({{"Me]nu", {}}}, error));
  EXPECT_FALSE(LanguageFileBytes({{"", {}}}, error));
}

TEST_F(LanguageFileTest, LoadsCaptionsDayNamesAndHeadingsOfTheLanguage) {
  const IniFile file =
      IniFile::Load(dir_.Write("English.IDI",
                               "[Otros]\r\nSAtencion=Attention\r\nSLunes=Monday\r\nSMartes=\r\n"
                               "SProfe=Teacher with a very long word\r\n"));
  Messages messages;
  messages.SetLanguageFile(&file);
  Settings settings;

  // Only SAtencion is in the file, so the other two captions are the built-in texts.
  EXPECT_EQ(LoadMessageBoxCaptions(messages),
            (std::array<std::string, 3>{"Attention", "Advertencia", "Información"}));
  LoadDayNames(messages, settings);
  EXPECT_EQ(FieldText(settings.DayNames[0]), "Monday");
  EXPECT_EQ(FieldText(settings.DayNames[1]), "Martes");  // empty means the built-in text
  EXPECT_EQ(FieldText(settings.DayNames[6]), "Domingo");
  LoadTimetableHeadings(messages, settings);
  EXPECT_EQ(FieldText(settings.TimetableHeadings[0]), "Horario");
  EXPECT_EQ(FieldText(settings.TimetableHeadings[1]), "Teacher with a very ");  // 20 bytes
}

}  // namespace
}  // namespace zuriplan
