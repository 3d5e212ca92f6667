/*
 * Tests Messages, which returns built-in texts unless the language file's [otros] section holds a
 * non-empty translation for the key. Each test writes a Windows-1252 language file and hands it to
 * the Messages object. Translated texts are converted to UTF-8, have each "\n" pair turned into a
 * blank and a line feed, and are cut to 499 source bytes. Formatted messages use a translation
 * only when its conversions agree with the built-in format. CentreName and ShowOutOfMemory are
 * checked on top of this.
 */
#include "model/messages.h"

#include <gtest/gtest.h>

#include "model/centre_name.h"
#include "platform/host/scripted_host.h"
#include "platform/text/ini_file.h"
#include "tests/support/temp_dir.h"

namespace zuriplan {
namespace {

class MessagesTest : public ::testing::Test {
 protected:
  // A language file in Windows-1252, as the partner editors write it.
  void UseLanguageFile(std::string_view otrosLines) {
    // The [Menu] entry sits outside [otros], and the lines under test are added after the [otros]
    // heading.
    const auto path = dir_.Write(
        "Castellano.IDI", "[Menu]\r\nMArchivo=&Archivo\r\n[otros]\r\n" + std::string(otrosLines));
    file_ = IniFile::Load(path);
    messages_.SetLanguageFile(&file_);
  }

  testing::TempDir dir_;
  // Loaded from a file that does not exist; messages_ uses no language file until UseLanguageFile
  // is called.
  IniFile file_ = IniFile::Load(dir_ / "none.IDI");
  Messages messages_;
};

TEST_F(MessagesTest, BuiltInTextWithoutLanguageFileOrKey) {
  EXPECT_EQ(messages_.LoadMessage("SNoHayAsig", "No hay asignaturas."), "No hay asignaturas.");
  UseLanguageFile("SOtra=Otra cosa\r\nSVacia=\r\n");
  EXPECT_EQ(messages_.LoadMessage("SNoHayAsig", "No hay asignaturas."), "No hay asignaturas.");
  // An empty value counts as missing, so the built-in text is used.
  EXPECT_EQ(messages_.LoadMessage("SVacia", "Por defecto"), "Por defecto");
}

TEST_F(MessagesTest, CentreNameIsWhatTheUserWroteIntoTheLanguageFile) {
  // With no entry, or an empty one, the centre name is empty.
  EXPECT_EQ(CentreName(messages_), "");
  UseLanguageFile("SNombreCentro=\r\n");
  EXPECT_EQ(CentreName(messages_), "");
  UseLanguageFile(
      "SNombreCentro=IES Ca\xF1"
      "ada \xBD\r\n");
  EXPECT_EQ(CentreName(messages_), "IES Cañada ½");
}

TEST_F(MessagesTest, TranslatedTextIsConvertedFromWindows1252) {
  UseLanguageFile("SAtencion=Atenci\xF3n \xBD\r\n");
  // The key is found even though its case differs from the file's.
  EXPECT_EQ(messages_.LoadMessage("satencion", "x"), "Atención ½");
}

TEST_F(MessagesTest, BackslashNBecomesBlankAndLineFeedKeepingTheLength) {
  UseLanguageFile("SDos=uno\\ndos\r\n");
  const std::string text = messages_.LoadMessage("SDos", "x");
  EXPECT_EQ(text, "uno \ndos");
  // The two characters become two, so the length is unchanged; built-in texts get the same
  // replacement.
  EXPECT_EQ(text.size(), std::string("uno\\ndos").size());
  EXPECT_EQ(messages_.LoadMessage("SFalta", "a\\nb"), "a \nb");
}

TEST_F(MessagesTest, TextIsCutAt499Bytes) {
  UseLanguageFile("SLarga=" + std::string(600, 'x') + "\r\n");
  EXPECT_EQ(messages_.LoadMessage("SLarga", "x").size(), 499u);
  // Counted in Windows-1252 bytes: 600 "ñ" are 600 bytes there, 1200 in UTF-8.
  std::string enes;
  for (int i = 0; i < 600; ++i) enes += "ñ";
  // The cut counts Windows-1252 bytes, so 499 of these characters become 998 bytes in UTF-8.
  EXPECT_EQ(messages_.LoadMessage("SNada", enes).size(), 2 * 499u);
}

TEST_F(MessagesTest, TranslationWithOtherConversionsFallsBackToTheBuiltInFormat) {
  UseLanguageFile("SBien=Conexion numero %3d\r\nSMal=Conexion %s\r\nSMas=%d y %d\r\n");
  // A width such as %3d still counts as one integer conversion, so the translation is used.
  EXPECT_EQ(messages_.FormatMessage("SBien", "Conexión %d", 7), "Conexion numero   7");
  // A %s, or a second %d, does not match the built-in's single %d, so the built-in format is used.
  EXPECT_EQ(messages_.FormatMessage("SMal", "Conexión %d", 7), "Conexión 7");
  EXPECT_EQ(messages_.FormatMessage("SMas", "Conexión %d", 7), "Conexión 7");
}

TEST(ShowOutOfMemory, ShowsTheTagInAnErrorBox) {
  ScriptedHost host;
  Messages messages;
  // The tag is appended to a fixed prefix in an Attention box with one OK button.
  ShowOutOfMemory(host, messages, "EN APILA");
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0].Text, "MEMORIA INSUFICIENTE EN APILA");
  EXPECT_EQ(host.Messages[0].Caption, MessageCaption::Attention);
  EXPECT_EQ(host.Messages[0].Icon, MessageIcon::Exclamation);
  EXPECT_EQ(host.Messages[0].Buttons, MessageButtons::Ok);
}

}  // namespace
}  // namespace zuriplan
