/*
 * Checks that the registered built-in messages agree with the program sources and that the shipped
 * language files in data/ are current. Each source is scanned for LoadMessage and FormatMessage
 * calls that have a literal key and literal text. That text is decoded from its C++ literals and
 * must match the text registered for the key. The shipped files must equal what
 * WriteDefaultLanguageFiles writes now and must give every message its built-in text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "model/messages.h"
#include "platform/text/atomic_file.h"
#include "platform/text/ini_file.h"
#include "shell/language_file_lines.h"
#include "shell/language_file_messages.h"
#include "tests/support/program_sources.h"
#include "tests/support/temp_dir.h"
#include "tools/language_catalog.h"

namespace zuriplan {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = ZURIPLAN_SOURCE_DIR;

// A missing file becomes a marker holding its path, so the failing comparison shows which file was
// absent.
std::string FileBytes(const fs::path& path) {
  return ReadWholeFile(path).value_or("<missing: " + path.string() + ">");
}

// The text of a run of adjacent C++ string literals; nothing for an escape it does not know.
std::optional<std::string> LiteralText(const std::string& literals) {
  std::string text;
  bool inside = false;
  for (std::size_t i = 0; i < literals.size(); ++i) {
    const char c = literals[i];
    if (c == '"') {
      // Each quote toggles the state, so anything between adjacent literals, such as spaces or
      // line breaks, is skipped.
      inside = !inside;
    } else if (inside && c == '\\') {
      // Only \n, \\, \" and \' are decoded; any other escape gives no text, and the caller lists
      // the look-up as unreadable.
      const char escaped = literals[++i];
      if (escaped == 'n')
        text += '\n';
      else if (escaped == '\\' || escaped == '"' || escaped == '\'')
        text += escaped;
      else
        return std::nullopt;
    } else if (inside) {
      text += c;
    }
  }
  return text;
}

// Every message look-up of the sources with a literal key and built-in text, by key.
std::multimap<std::string, std::string> LookUpsInSources(std::vector<std::string>& unreadable) {
  // Group 1 is the key and group 2 the run of adjacent literals after the comma, so a call whose
  // text is not a literal does not match at all.
  static const std::regex lookUp(
      R"re((?:LoadMessage|FormatMessage)\(\s*"([^"]*)"\s*,\s*((?:"(?:[^"\\]|\\.)*"\s*)+))re");
  std::multimap<std::string, std::string> found;
  for (const fs::path& relative : testing::ProgramSources(kSourceRoot)) {
    const std::string source = FileBytes(kSourceRoot / relative);
    for (std::sregex_iterator match(source.begin(), source.end(), lookUp), end; match != end;
         ++match) {
      if (std::optional<std::string> builtin = LiteralText((*match)[2].str()))
        found.emplace((*match)[1].str(), *builtin);
      else
        unreadable.push_back(relative.string() + ": " + (*match)[1].str());
    }
  }
  return found;
}

TEST(BuiltinMessagesTest, ListEveryLookUpOfTheSourcesWithItsText) {
  std::map<std::string, std::string> registered;
  for (const MessageText& message : BuiltinMessages())
    registered.emplace(std::string(message.Key), std::string(message.Builtin));

  std::vector<std::string> unreadable;
  const std::multimap<std::string, std::string> lookUps = LookUpsInSources(unreadable);
  EXPECT_TRUE(unreadable.empty()) << unreadable.front();
  EXPECT_FALSE(lookUps.empty());
  for (const auto& [key, builtin] : lookUps) {
    const auto entry = registered.find(key);
    ASSERT_NE(entry, registered.end())
        << "add \"" << key << "\" to shell/language_file_messages.cpp";
    // A key registered empty has a built-in text of its own at each look-up.
    if (!entry->second.empty()) {
      EXPECT_EQ(entry->second, builtin) << key;
    }
  }
}

// Each key is registered once and starts with S, and its built-in text must be one a language file
// can hold.
TEST(BuiltinMessagesTest, HaveOneTextPerKeyThatALanguageFileCanHold) {
  std::set<std::string> keys;
  for (const MessageText& message : BuiltinMessages()) {
    EXPECT_TRUE(keys.emplace(message.Key).second) << "twice: " << message.Key;
    EXPECT_TRUE(message.Key.starts_with("S")) << message.Key;
    EXPECT_TRUE(IsLanguageFileText(message.Builtin)) << message.Key;
  }
}

class ShippedLanguageFileTest : public ::testing::Test {
 protected:
  fs::path Shipped(const char* name) const { return kSourceRoot / "data" / name; }
};

TEST_F(ShippedLanguageFileTest, IsWhatTheFormsAndMessagesGiveNow) {
  testing::TempDir dir;
  std::string error;
  // data/ is compared byte for byte with files written afresh into a temporary folder.
  ASSERT_TRUE(WriteDefaultLanguageFiles(dir.Path(), error)) << error;
  const char* hint = "data/ is out of step: build the target update_language_files";
  EXPECT_EQ(FileBytes(dir / kShippedLanguageFile), FileBytes(Shipped(kShippedLanguageFile)))
      << hint;
  EXPECT_EQ(FileBytes(dir / kShippedLanguageCopy), FileBytes(Shipped(kShippedLanguageCopy)))
      << hint;
}

TEST_F(ShippedLanguageFileTest, GivesEveryMessageItsBuiltInText) {
  const IniFile file = IniFile::Load(Shipped(kShippedLanguageFile));
  ASSERT_TRUE(file.Loaded());
  Messages shipped;
  shipped.SetLanguageFile(&file);
  const Messages builtin;
  for (const MessageText& message : BuiltinMessages()) {
    if (message.Builtin.empty()) continue;  // an empty text means the built-in one anyway
    // With an empty fallback, the text must come from the shipped file itself.
    EXPECT_EQ(shipped.LoadMessage(message.Key, ""),
              builtin.LoadMessage(message.Key, message.Builtin))
        << message.Key;
  }
}

}  // namespace
}  // namespace zuriplan
