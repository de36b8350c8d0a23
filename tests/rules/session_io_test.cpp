// Files on disk: the one routine that writes every file (through links, keeping
// mode and owner, within the longest name, clearing leftovers of saves that
// never finished) and the recovery file (private, naming its file, kept aside
// when it cannot be read).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "tests/support/temp_files.h"
#include "window/rules/session_io.h"

namespace {

namespace fs = std::filesystem;
using store_support::contents;
using store_support::put;
using store_support::TempFolder;


struct stat statOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// The umask of a test, as it was again after it.
struct ScopedUmask {
    mode_t was;
    explicit ScopedUmask(mode_t m) : was(::umask(m)) {}
    ~ScopedUmask() { ::umask(was); }
};

}  // namespace

// A save through a symbolic link replaces the file it points to, in that file's
// folder, and leaves the link a link; a hard link stays one file with the other
// names. What the user saved is never left beside a link that still shows the
// old tree.
TEST(AtomicWrite, WritesWhereALinkPointsAndKeepsHardLinksOneFile) {
    struct Case {
        const char* what;
        const char* link;    // the path the save is given, in work/
        const char* points;  // what it points to, "" for a hard link to shared/class.norvant
    };
    for (const Case c :
         {Case{"relative link", "class.norvant", "../shared/class.norvant"},
          Case{"link to a link", "class.norvant", "second.norvant"},
          Case{"dangling link", "new.norvant", "../shared/new.norvant"}, Case{"hard link", "class.norvant", ""}}) {
        SCOPED_TRACE(c.what);
        TempFolder root;
        const std::string work = root.path + "/work", shared = root.path + "/shared";
        fs::create_directory(work);
        fs::create_directory(shared);
        put(shared + "/class.norvant", "old\n");
        const std::string link = work + "/" + c.link;
        const std::string target =
            shared + "/" + (std::string(c.link) == "new.norvant" ? "new.norvant" : "class.norvant");
        if (*c.points == '\0') {
            ASSERT_EQ(::link((shared + "/class.norvant").c_str(), link.c_str()), 0);
        } else if (std::string(c.points) == "second.norvant") {
            ASSERT_EQ(::symlink("../shared/class.norvant", (work + "/second.norvant").c_str()), 0);
            ASSERT_EQ(::symlink("second.norvant", link.c_str()), 0);
        } else {
            ASSERT_EQ(::symlink(c.points, link.c_str()), 0);
        }
        std::string reason;
        ASSERT_TRUE(session_io::writeFileAtomically(link, "new tree\n", reason)) << reason;
        EXPECT_EQ(contents(target), "new tree\n");
        EXPECT_EQ(contents(link), "new tree\n");
        if (*c.points != '\0') {
            EXPECT_TRUE(S_ISLNK(statOf(link).st_mode)) << "the link stays a link";
        } else {
            EXPECT_EQ(statOf(link).st_ino, statOf(target).st_ino) << "the hard links stay one file";
            EXPECT_EQ(statOf(link).st_nlink, 2u);
        }
        // Nothing is left beside either.
        EXPECT_EQ(namesIn(shared), (std::set<std::string>{"class.norvant", fs::path(target).filename().string()}));
        for (const std::string& name : namesIn(work)) EXPECT_NE(name.front(), '.') << name;
    }
}

TEST(AtomicWrite, ALoopOfLinksIsRefusedAndNothingWritten) {
    TempFolder root;
    const std::string a = root.path + "/a.norvant", b = root.path + "/b.norvant";
    ASSERT_EQ(::symlink("b.norvant", a.c_str()), 0);
    ASSERT_EQ(::symlink("a.norvant", b.c_str()), 0);
    std::string reason;
    EXPECT_FALSE(session_io::writeFileAtomically(a, "tree\n", reason));
    EXPECT_EQ(reason, std::strerror(ELOOP));
    EXPECT_EQ(namesIn(root.path), (std::set<std::string>{"a.norvant", "b.norvant"}));
}

// A file replaced keeps its mode, whatever the umask, and its owner and group
// where the saver may give them (root may give any); a new file follows the
// umask; a mode asked for is the file's whatever it had.
TEST(AtomicWrite, KeepsTheModeAndTheOwnerOfTheFileItReplaces) {
    const ScopedUmask mask(022);
    TempFolder root;
    const std::string path = root.path + "/class.norvant";
    std::string reason;
    ASSERT_TRUE(session_io::writeFileAtomically(path, "one\n", reason)) << reason;
    EXPECT_EQ(statOf(path).st_mode & 07777, 0644u);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const bool root_user = ::geteuid() == 0;
    if (root_user) {
        ASSERT_EQ(::chown(path.c_str(), 4321, 4322), 0);
    }
    ASSERT_TRUE(session_io::writeFileAtomically(path, "two\n", reason)) << reason;
    EXPECT_EQ(contents(path), "two\n");
    EXPECT_EQ(statOf(path).st_mode & 07777, 0640u);
    if (root_user) {
        EXPECT_EQ(statOf(path).st_uid, 4321u);
        EXPECT_EQ(statOf(path).st_gid, 4322u);
    }
    ASSERT_TRUE(session_io::writeFileAtomically(path, "three\n", reason, 0600)) << reason;
    EXPECT_EQ(statOf(path).st_mode & 07777, 0600u);
}

// The temporary file beside a long name stays within the longest name the
// folder allows: a name of 250 or 255 bytes saves, a multi-byte one too.
TEST(AtomicWrite, SavesUnderTheLongestLegalNames) {
    TempFolder root;
    std::string umlauts;
    while (umlauts.size() + 2 <= 247) umlauts += "ä";
    for (const std::string& name :
         {std::string(242, 'a') + ".norvant", std::string(247, 'b') + ".norvant", umlauts + ".norvant"}) {
        SCOPED_TRACE(name.size());
        ASSERT_LE(name.size(), 255u);
        const std::string path = root.path + "/" + name;
        std::string reason;
        EXPECT_TRUE(session_io::writeFileAtomically(path, "tree\n", reason)) << reason;
        EXPECT_EQ(contents(path), "tree\n");
    }
    EXPECT_EQ(namesIn(root.path).size(), 3u) << "no temporary file left";
}

// Half-written files that a save killed before its rename left behind are
// removed by the next save into their folder: those of this program's own
// pattern that are the user's and that no save holds. Look-alikes stay.
TEST(AtomicWrite, RemovesTheLeftoversOfSavesThatNeverFinished) {
    TempFolder root;
    const std::string f = root.path + "/";
    const std::set<std::string> stale = {".class.norvant.norvant-Ab12Cd", ".tree.png.norvant-0x9YzQ",
                                         ".class.norvant.Qw3rTy"};
    const std::set<std::string> kept = {".notes.txt.Ab12Cd",    ".class.norvant.norvant-Ab12C",
                                        "class.norvant.Ab12Cd", ".bashrc",
                                        "held.norvant",         ".held.norvant.norvant-Lk0ckd"};
    for (const std::string& n : stale) put(f + n, "norvant tree 1\n");
    for (const std::string& n : kept) put(f + n, "x\n");
    fs::create_directory(f + ".folder.norvant.norvant-D1rect");
    // One that a save in progress holds.
    const int held = ::open((f + ".held.norvant.norvant-Lk0ckd").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    std::string reason;
    ASSERT_TRUE(session_io::writeFileAtomically(f + "class.norvant", "tree\n", reason)) << reason;
    ::close(held);
    std::set<std::string> expected = kept;
    expected.insert(".folder.norvant.norvant-D1rect");
    expected.insert("class.norvant");
    EXPECT_EQ(namesIn(root.path), expected);
}

// The recovery file is the user's alone, and so is its folder, whatever the
// umask and whatever the folder's mode was.
TEST(Recovery, IsPrivateWhateverTheUmaskAndTheFolderWere) {
    const ScopedUmask mask(0);
    TempFolder root;
    const std::string folder = root.path + "/norvant";
    ASSERT_EQ(::mkdir(folder.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    session_io::TRecovery recovery(folder);
    std::string reason;
    ASSERT_TRUE(recovery.write("norvant tree 1\n", "", reason)) << reason;
    EXPECT_EQ(statOf(folder).st_mode & 07777, 0700u);
    for (const std::string& name : namesIn(folder))
        EXPECT_EQ(statOf(folder + "/" + name).st_mode & 07777, 0600u) << name;
    ASSERT_TRUE(recovery.write("norvant tree 1\n# again\n", "", reason)) << reason;
    for (const std::string& name : namesIn(folder))
        EXPECT_EQ(statOf(folder + "/" + name).st_mode & 07777, 0600u) << name;
}

// A recovery file that cannot be written says why.
TEST(Recovery, ThatCannotBeWrittenGivesTheReason) {
    TempFolder root;
    put(root.path + "/state", "a file where the folder should be\n");
    session_io::TRecovery recovery(root.path + "/state/norvant");
    std::string reason;
    EXPECT_FALSE(recovery.write("norvant tree 1\n", "", reason));
    EXPECT_EQ(reason, std::strerror(ENOTDIR));
}

// The recovery file names the file its session belongs to, from the root,
// whatever bytes the path holds; read back, the session is as written.
TEST(Recovery, KeepsThePathOfItsFile) {
    TempFolder root;
    const std::string folder = root.path + "/norvant";
    const std::string cwd = fs::current_path().string();
    struct Case {
        std::string given, read;
    };
    for (const Case& c : {Case{"/home/anna/klasse.norvant", "/home/anna/klasse.norvant"},
                          Case{"/home/anna/Bäume und Äste %41.norvant", "/home/anna/Bäume und Äste %41.norvant"},
                          Case{"/tmp/two\nlines\x01\xff.norvant", "/tmp/two\nlines\x01\xff.norvant"},
                          Case{"relative/klasse.norvant", cwd + "/relative/klasse.norvant"}, Case{"", ""}}) {
        SCOPED_TRACE(c.given);
        std::string orphan;
        // The window that wrote it ends without cleaning up, as after a crash.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            session_io::TRecovery recovery(folder);
            std::string reason;
            const bool written = recovery.write(
                "norvant tree 1\nmark 0 0\nmode 0\nlink 0 0\nscan 0\nfree 49\n" +
                    [] {
                        std::string e = "element 1 used 0 0 0 0\n";
                        for (int n = 2; n <= 50; ++n) e += "element " + std::to_string(n) + " free 0 0 0 0\n";
                        return e;
                    }() +
                    "journal 0\n",
                c.given, reason);
            _exit(written ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_EQ(status, 0);
        session_io::TRecovery next(folder);
        orphan = next.orphan();
        ASSERT_NE(orphan, "");
        session_file::TSession session;
        std::string file, message;
        ASSERT_TRUE(session_io::openSessionFile(orphan, session, message)) << message;
        file = session_io::TRecovery::fileOf(orphan);
        EXPECT_EQ(file, c.read);
        EXPECT_EQ(session.store.freeCount, 49u);
        session_io::TRecovery::discard(orphan);
    }
}

// One that cannot be read is moved aside, its lock gone, its bytes kept; the
// next look finds no recovery file.
TEST(Recovery, ThatCannotBeReadIsKeptAside) {
    TempFolder root;
    const std::string folder = root.path + "/norvant";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    put(folder + "/window-1-2.norvant", "norvant tree 2\nwhat a newer Norvant writes\n");
    put(folder + "/window-1-2.lock", "");
    session_io::TRecovery recovery(folder);
    const std::string orphan = recovery.orphan();
    ASSERT_EQ(orphan, folder + "/window-1-2.norvant");
    session_file::TSession session;
    std::string message, reason;
    EXPECT_FALSE(session_io::openSessionFile(orphan, session, message));
    EXPECT_EQ(session_io::TRecovery::keepAside(orphan, reason), orphan + ".unreadable");
    EXPECT_EQ(namesIn(folder), (std::set<std::string>{"window-1-2.norvant.unreadable"}));
    EXPECT_EQ(contents(orphan + ".unreadable"), "norvant tree 2\nwhat a newer Norvant writes\n");
    EXPECT_EQ(statOf(orphan + ".unreadable").st_mode & 07777, 0600u);
    EXPECT_EQ(recovery.orphan(), "");
    EXPECT_FALSE(recovery.anyFiles());
}
