/*
 * Checks the recent-files list, which is kept newest first. Each open moves its path to the front,
 * a path that differs from a listed one only in letter case replaces it, an empty path changes
 * nothing, and the list holds five entries. The tests also check that recording an open sets the
 * last data folder to the file's parent, and how the list maps to and from the config file's six
 * text slots.
 */
#include "model/recent_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zuriplan {
namespace {

using Paths = std::vector<std::string>;

TEST(RecentFiles, FollowASequenceOfOpens) {
  struct Step {
    const char* opened;
    Paths expected;  // newest first
  };
  // The steps run in order on one list, and each expected list is the state after that open; the
  // sixth distinct path pushes out /s/b.dat, the oldest.
  const Step steps[] = {
      {"/s/a.dat", {"/s/a.dat"}},
      {"/s/b.dat", {"/s/b.dat", "/s/a.dat"}},
      {"/s/a.dat", {"/s/a.dat", "/s/b.dat"}},
      {"/s/c.dat", {"/s/c.dat", "/s/a.dat", "/s/b.dat"}},
      {"/s/d.dat", {"/s/d.dat", "/s/c.dat", "/s/a.dat", "/s/b.dat"}},
      {"/s/e.dat", {"/s/e.dat", "/s/d.dat", "/s/c.dat", "/s/a.dat", "/s/b.dat"}},
      // Full: the oldest goes.
      {"/s/f.dat", {"/s/f.dat", "/s/e.dat", "/s/d.dat", "/s/c.dat", "/s/a.dat"}},
      // A copy in another letter case is the same file: nothing is dropped, the new case stays.
      {"/S/C.DAT", {"/S/C.DAT", "/s/f.dat", "/s/e.dat", "/s/d.dat", "/s/a.dat"}},
      {"/s/f.dat", {"/s/f.dat", "/S/C.DAT", "/s/e.dat", "/s/d.dat", "/s/a.dat"}},
      {"", {"/s/f.dat", "/S/C.DAT", "/s/e.dat", "/s/d.dat", "/s/a.dat"}},
  };
  Paths recent;
  for (const Step& step : steps) {
    AddRecentFile(recent, step.opened);
    EXPECT_EQ(recent, step.expected) << "after opening \"" << step.opened << "\"";
  }
}

TEST(RecentFiles, OpeningSetsTheLastDataFolderUnlessThereIsNoPath) {
  Settings settings;
  settings.LastDataFolder = "/kept";
  RecordRecentFile(settings, "");
  EXPECT_EQ(settings.LastDataFolder, "/kept");
  EXPECT_TRUE(settings.RecentFiles.empty());

  RecordRecentFile(settings, "/home/ana/Horarios/instituto.dat");
  EXPECT_EQ(settings.LastDataFolder, "/home/ana/Horarios");
  EXPECT_EQ(settings.RecentFiles, Paths{"/home/ana/Horarios/instituto.dat"});
  // A file at the root gives the root itself as its folder.
  RecordRecentFile(settings, "/top.dat");
  EXPECT_EQ(settings.LastDataFolder, "/");
}

// Slot 4 holds the newest path; the stored slots are read back as opens from slot 0 up.
TEST(RecentFiles, SlotsOfTheConfigFile) {
  const Paths recent = {"/e", "/d", "/c", "/b", "/a"};
  const RecentFileSlotTexts slots = RecentFileSlots(recent);
  EXPECT_EQ(slots, (RecentFileSlotTexts{"/a", "/b", "/c", "/d", "/e", ""}));
  EXPECT_EQ(RecentFilesFromSlots(slots), recent);

  // The last slot's /A matches /a except in case, so it replaces /a at the front instead of
  // pushing /b out.
  EXPECT_EQ(RecentFilesFromSlots({"/a", "/b", "/c", "/d", "/e", "/A"}),
            (Paths{"/A", "/e", "/d", "/c", "/b"}));
  // Empty slots are skipped, and the second /b only brings it to the front again.
  EXPECT_EQ(RecentFilesFromSlots({"", "/b", "", "/d", "/b", ""}), (Paths{"/b", "/d"}));
}

}  // namespace
}  // namespace zuriplan
