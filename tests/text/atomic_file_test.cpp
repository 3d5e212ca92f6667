/*
 * Exercises whole-file writes and reads against real folders. Each test makes a fresh TempDir,
 * writes through WriteFileAtomically or WriteFileThrough, then checks the bytes, the mode, any
 * symbolic links and the folder's full listing, so a temporary file left behind shows up as an
 * extra name. Failures are read from the FileResult's Failure, which must name the path the caller
 * gave and the raw errno. Reaped child processes give pids of writers that died, and death tests
 * put a time limit on reads that could block.
 */
#include "platform/text/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <utility>

#include "platform/text/temporary_files.h"
#include "tests/support/temp_dir.h"

namespace zuriplan {
namespace {

namespace fs = std::filesystem;

// Sorted, so the listing can be compared with a literal vector whatever order the folder yields.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// On a failed read, records a failed expectation with the path and errno and returns an empty
// string, so the caller's own comparison fails too instead of touching an empty optional.
std::string ReadOrFail(const fs::path& path) {
  FileFailure failure;
  std::optional<std::string> bytes = ReadWholeFile(path, kMaxWholeFileBytes, &failure);
  EXPECT_TRUE(bytes) << failure.File << ": " << failure.ErrorNumber;
  return bytes.value_or("");
}

TEST(AtomicFile, WritesAndReplacesWholeFiles) {
  testing::TempDir dir;
  const fs::path file = dir / "ajustes.cfg";
  // The length is given because the bytes start with a NUL; built from the literal alone the
  // string would be empty.
  const std::string binary("\0\xBD\r\n\xFF", 5);
  ASSERT_TRUE(WriteFileAtomically(file, binary));
  EXPECT_EQ(ReadOrFail(file), binary);

  // A mode with group read, so the check below shows that the replacement took over the old file's
  // mode.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(WriteFileAtomically(file, "nuevo"));
  EXPECT_EQ(ReadOrFail(file), "nuevo");
  EXPECT_EQ(fs::status(file).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"ajustes.cfg"});  // no temporary left
}

// One case of a save through symbolic links; Name labels the case in the trace.
struct LinkedSave {
  const char* Name;
  // The link the save goes through, relative to the user's folder, and the chain it follows.
  std::vector<std::pair<std::string, std::string>> Links;  // (link, what it names)
};

// A school kept in a shared folder and linked from the user's own: the save writes the shared
// file, beside it, and the user's link stays a link to it.
const LinkedSave kLinkedSaves[] = {
    {"absolute link", {{"mio/datos.dat", "<shared>/escuela.dat"}}},
    {"relative link", {{"mio/datos.dat", "../compartida/escuela.dat"}}},
    {"chain of links",
     {{"mio/datos.dat", "otro.dat"}, {"mio/otro.dat", "../compartida/escuela.dat"}}},
};

TEST(AtomicFile, ASaveThroughALinkWritesTheFileItNamesAndKeepsTheLink) {
  for (const LinkedSave& save : kLinkedSaves) {
    SCOPED_TRACE(save.Name);
    testing::TempDir dir;
    fs::create_directory(dir / "mio");
    fs::create_directory(dir / "compartida");
    const fs::path shared = dir.Write("compartida/escuela.dat", "antiguo");
    fs::permissions(shared, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Bound by value so the <shared> marker can be replaced by the shared file's absolute path,
    // known only once the folder exists.
    for (auto [link, named] : save.Links) {
      if (named.starts_with("<shared>")) named = shared.string();
      // Relative targets resolve from the link's own folder: in the chain case mio/datos.dat names
      // mio/otro.dat, which names compartida/escuela.dat.
      fs::create_symlink(named, dir / link);
    }
    ASSERT_TRUE(WriteFileAtomically(dir / "mio" / "datos.dat", "nuevo"));
    EXPECT_TRUE(fs::is_symlink(dir / "mio" / "datos.dat"));
    EXPECT_EQ(ReadOrFail(shared), "nuevo");
    EXPECT_EQ(fs::status(shared).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Only the shared file remains, so no temporary stayed in the shared folder.
    EXPECT_EQ(Names(dir / "compartida"), std::vector<std::string>{"escuela.dat"});

    // A failed write leaves both as they were.
    EXPECT_FALSE(
        WriteFileThrough(dir / "mio" / "datos.dat", [](int, const fs::path&) { return ENOSPC; }));
    EXPECT_TRUE(fs::is_symlink(dir / "mio" / "datos.dat"));
    EXPECT_EQ(ReadOrFail(shared), "nuevo");
    EXPECT_EQ(Names(dir / "compartida"), std::vector<std::string>{"escuela.dat"});
  }
}

TEST(AtomicFile, ADanglingLinkGetsItsFileAndALoopOfLinksIsRefused) {
  testing::TempDir dir;
  // A link whose target does not exist: the write creates nuevo.dat under the name the link holds
  // instead of replacing the link.
  fs::create_symlink("nuevo.dat", dir / "datos.dat");
  ASSERT_TRUE(WriteFileAtomically(dir / "datos.dat", "nuevo"));
  EXPECT_TRUE(fs::is_symlink(dir / "datos.dat"));
  EXPECT_EQ(ReadOrFail(dir / "nuevo.dat"), "nuevo");

  // a.dat and b.dat name each other, so resolving either never ends; the write must stop with
  // ELOOP and create nothing, as the listing checks.
  fs::create_symlink("b.dat", dir / "a.dat");
  fs::create_symlink("a.dat", dir / "b.dat");
  const FileResult looped = WriteFileAtomically(dir / "a.dat", "x");
  ASSERT_FALSE(looped);
  EXPECT_EQ(looped.Failure().ErrorNumber, ELOOP);
  EXPECT_TRUE(fs::is_symlink(dir / "a.dat"));
  EXPECT_EQ(Names(dir.Path()),
            (std::vector<std::string>{"a.dat", "b.dat", "datos.dat", "nuevo.dat"}));
}

TEST(AtomicFile, TargetThatIsAFolderFailsAndLeavesNoTemporary) {
  testing::TempDir dir;
  // A folder stands where the file should be; it must survive, and no temporary may stay beside
  // it.
  fs::create_directory(dir / "datos.dat");
  const FileResult written = WriteFileAtomically(dir / "datos.dat", "x");
  ASSERT_FALSE(written);
  EXPECT_EQ(written.Failure().File, dir / "datos.dat");
  EXPECT_TRUE(fs::is_directory(dir / "datos.dat"));
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"datos.dat"});
}

TEST(AtomicFile, FolderNotWritableLeavesTheOldFile) {
  testing::TempDir dir;
  const fs::path file = dir.Write("datos.dat", "antiguo");
  // Read and search only: the file can still be read, but no temporary can be created in the
  // folder.
  fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  // Root passes permission bits, so when the folder still reports writable the case cannot be
  // shown and is skipped.
  if (::access(dir.Path().c_str(), W_OK) == 0) {
    fs::permissions(dir.Path(), fs::perms::owner_all);
    GTEST_SKIP() << "permissions do not bind this user (root)";
  }
  const FileResult written = WriteFileAtomically(file, "nuevo");
  ASSERT_FALSE(written);
  EXPECT_EQ(written.Failure().File, file);
  fs::permissions(dir.Path(), fs::perms::owner_all);
  EXPECT_EQ(ReadOrFail(file), "antiguo");
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"datos.dat"});
}

TEST(AtomicFile, MissingFolderFails) {
  testing::TempDir dir;
  // The parent folder does not exist, so no temporary can be made and the system's ENOENT comes
  // back.
  const FileResult written = WriteFileAtomically(dir / "no" / "datos.dat", "x");
  ASSERT_FALSE(written);
  EXPECT_EQ(written.Failure().ErrorNumber, ENOENT);
}

TEST(AtomicFile, ReadFailuresSaySo) {
  testing::TempDir dir;
  FileFailure failure;
  EXPECT_EQ(ReadWholeFile(dir / "falta.dat", kMaxWholeFileBytes, &failure), std::nullopt);
  EXPECT_EQ(failure.File, dir / "falta.dat");
  EXPECT_EQ(failure.ErrorNumber, ENOENT);
  // A folder is refused with EISDIR, while an empty regular file reads as an empty string rather
  // than a failure.
  EXPECT_EQ(ReadWholeFile(dir.Path(), kMaxWholeFileBytes, &failure), std::nullopt);
  EXPECT_EQ(failure.ErrorNumber, EISDIR);
  EXPECT_EQ(ReadOrFail(dir.Write("vacio", "")), "");
}

// A writer killed during a save leaves its temporary file: the next write of the same target
// removes it, and only it.
TEST(AtomicFile, TemporariesOfDeadWritersOfTheTargetGo) {
  testing::TempDir dir;
  // A child that exits at once and is reaped leaves a pid no running process holds, used as the
  // pid of a writer killed mid-save.
  const pid_t child = ::fork();
  if (child == 0) std::_Exit(0);
  ASSERT_GT(child, 0);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  const std::string dead = std::to_string(child);
  // The test process's parent is still running, so temporaries under its pid belong to a live
  // writer and must stay.
  const std::string parent = std::to_string(::getppid());
  // Of these six, only the two with the dead pid, a numeric counter and the .tmp ending for
  // datos.dat go; the live pid, the counter x, the .bak ending and the other target keep theirs.
  for (const std::string& name :
       {"datos.dat." + dead + ".1.tmp", "datos.dat." + dead + ".27.tmp",
        "datos.dat." + parent + ".1.tmp", "datos.dat." + dead + ".x.tmp",
        "datos.dat." + dead + ".1.tmp.bak", "otro.dat." + dead + ".1.tmp"})
    dir.Write(name, "viejo");
  ASSERT_TRUE(WriteFileAtomically(dir / "datos.dat", "nuevo"));
  std::vector<std::string> kept = {"datos.dat", "datos.dat." + dead + ".1.tmp.bak",
                                   "datos.dat." + dead + ".x.tmp", "datos.dat." + parent + ".1.tmp",
                                   "otro.dat." + dead + ".1.tmp"};
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(Names(dir.Path()), kept);
}

TEST(AtomicFile, TheLongestLegalNameIsWrittenAndItsStaleTemporaryFound) {
  testing::TempDir dir;
  // 250 letters plus .dat make 254 bytes, one under the 255 a file name may take on common Linux
  // file systems, so a pid and counter cannot simply be appended; the temporary name must fit
  // anyway, as checked below.
  const std::string name = std::string(250, 'n') + ".dat";
  const pid_t child = ::fork();
  if (child == 0) std::_Exit(0);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  // The temporary name a dead writer would have used for this target; the write must recognise and
  // remove it, leaving only the target.
  const fs::path stale = TemporaryName(dir / name, child, 1);
  EXPECT_LE(stale.filename().string().size(), 255u);
  dir.Write(stale.filename().string(), "viejo");
  ASSERT_TRUE(WriteFileAtomically(dir / name, "nuevo"));
  EXPECT_EQ(ReadOrFail(dir / name), "nuevo");
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{name});
}

// A file its owner may not write is kept as it is, whoever runs the program (root passes every
// permission, and the rename would replace the file anyway), also through a link; the mark is
// the owner's write permission alone.
TEST(AtomicFile, AFileMarkedReadOnlyIsRefusedAndKept) {
  // Modes are octal: 0464 lets the group write but not the owner and is refused, while 0200 lets
  // the owner write without reading and is accepted, so only the owner's write bit decides.
  const struct {
    fs::perms Mode;
    bool ThroughLink;
    bool Refused;
  } cases[] = {
      {fs::perms(0444), false, true},  {fs::perms(0444), true, true},
      {fs::perms(0464), false, true},  {fs::perms(0400), false, true},
      {fs::perms(0644), false, false}, {fs::perms(0200), true, false},
  };
  for (const auto& c : cases) {
    // to_string prints the mode in decimal, so 0444 shows as 292 in the trace.
    SCOPED_TRACE(std::to_string(static_cast<int>(c.Mode)) + (c.ThroughLink ? " link" : ""));
    testing::TempDir dir;
    const fs::path file = dir.Write("datos.dat", "antiguo");
    fs::permissions(file, c.Mode);
    fs::path named = file;
    if (c.ThroughLink) {
      named = dir / "enlace.dat";
      fs::create_symlink(file, named);
    }
    // Both write paths must give the same verdict; the second writer writes nothing and succeeds,
    // so an accepted file ends empty.
    for (const auto& write :
         {std::function([&] { return WriteFileAtomically(named, "nuevo"); }), std::function([&] {
            return WriteFileThrough(named, [](int, const fs::path&) { return 0; });
          })}) {
      const FileResult written = write();
      EXPECT_EQ(!written, c.Refused);
      if (!written) {
        EXPECT_EQ(written.Failure().File, named);
        EXPECT_EQ(written.Failure().ErrorNumber, EACCES);
      }
    }
    // The mode stays as set whether the write was refused or replaced the file, 0200 included.
    EXPECT_EQ(fs::status(file).permissions(), c.Mode);
    // Owner read is added only after the mode check, so a 0200 file can be read back.
    fs::permissions(file, fs::perms::owner_read, fs::perm_options::add);
    // A refused file keeps antiguo; an accepted one was overwritten, so the old text is gone.
    EXPECT_EQ(ReadOrFail(file) == "antiguo", c.Refused);
    // The link case counts the link and its file.
    EXPECT_EQ(Names(dir.Path()).size(), c.ThroughLink ? 2u : 1u) << "no temporary file stays";
  }
}

// The result names the file the caller gave and the system's reason, unworded.
TEST(AtomicFile, AFailedWriteSaysWhy) {
  testing::TempDir dir;
  // ENOENT comes from the missing folder even with a writer that succeeds; ENOSPC is the writer's
  // own errno, passed on unchanged.
  const struct {
    fs::path File;
    TemporaryWriter Write;
    int ErrorNumber;
  } cases[] = {
      {dir / "falta" / "datos.dat", [](int, const fs::path&) { return 0; }, ENOENT},
      {dir / "datos.dat", [](int, const fs::path&) { return ENOSPC; }, ENOSPC},
  };
  for (const auto& c : cases) {
    const FileResult written = WriteFileThrough(c.File, c.Write);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.Failure().File, c.File);
    EXPECT_EQ(written.Failure().ErrorNumber, c.ErrorNumber);
  }
  // Both cases together leave the folder empty: the failed writer's temporary was removed and no
  // datos.dat was made.
  EXPECT_TRUE(Names(dir.Path()).empty()) << "the writer's temporary file is gone";
  const FileResult missing = WriteFileAtomically(dir / "falta" / "datos.dat", "x");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.Failure().ErrorNumber, ENOENT);
}

// Each read runs in a child that an alarm ends, so that a read that blocks or never ends fails
// instead of hanging the suite.
TEST(AtomicFileDeathTest, OnlyRegularFilesAreReadAndNeverWithoutEnd) {
  // A FIFO with no writer blocks an open for reading, and /dev/zero never reaches an end; both
  // must be refused.
  testing::TempDir dir;
  const fs::path fifo = dir / "tuberia.dat";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir / "ceros.dat");
  for (const char* name : {"tuberia.dat", "ceros.dat"}) {
    // Inside the child, the alarm's SIGALRM ends a read still stuck after five seconds, which
    // fails the exit-code check; code 0 means refused with the path as given.
    EXPECT_EXIT(
        {
          ::alarm(5);
          FileFailure failure;
          const bool refused = !ReadWholeFile(dir / name, kMaxWholeFileBytes, &failure) &&
                               failure.File == dir / name;
          std::_Exit(refused ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << name;
  }
}

TEST(AtomicFile, ReadsAreCapped) {
  testing::TempDir dir;
  // For 100000 bytes, a cap one below is refused with EFBIG and a cap equal to the size is
  // accepted, so the cap is inclusive.
  const fs::path file = dir.Write("datos.dat", std::string(100000, 'x'));
  FileFailure failure;
  EXPECT_EQ(ReadWholeFile(file, 99999, &failure), std::nullopt);
  EXPECT_EQ(failure.ErrorNumber, EFBIG);
  EXPECT_EQ(ReadWholeFile(file, 100000).value_or("").size(), 100000u);
  // ReadFileStart returns the first bytes up to its cap, and the whole file when the cap exceeds
  // it.
  EXPECT_EQ(ReadFileStart(file, 70000).value_or(""), std::string(70000, 'x'));
  EXPECT_EQ(ReadFileStart(file, 200000).value_or("").size(), 100000u);
  // Unlike the link to /dev/zero above, a link to a regular file is followed and read.
  fs::create_symlink("datos.dat", dir / "enlace.dat");
  EXPECT_EQ(ReadOrFail(dir / "enlace.dat").size(), 100000u) << "a link to a regular file is read";
}

}  // namespace
}  // namespace zuriplan
