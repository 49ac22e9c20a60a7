/*
 * Exercises physfs::Filesystem and physfs::File against the real PhysicsFS library, mostly on
 * calls that must be refused. The fixture makes a Filesystem, publishes it through
 * physfs::instance and releases it before deleting its temporary home directory. Tests that write
 * call init, setIdentity and open in that order, since writing needs both a running PhysicsFS and
 * an identity that names the save directory. The name check at the end needs none of this.
 */
#include "filesystem/physfs/File.h"
#include "filesystem/physfs/Filesystem.h"
#include "filesystem/physfs/ReplacementNames.h"

#include <gtest/gtest.h>
#include <physfs.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

using namespace vemo::filesystem;

namespace
{

// Each case gets a fresh home directory; PhysicsFS reads it from HOME when it starts.
struct FilesystemTest : ::testing::Test
{
	std::string home;
	physfs::Filesystem *fs = nullptr;

	void SetUp() override
	{
		char dir[] = "/tmp/vemo-unit.XXXXXX";
		ASSERT_NE(nullptr, mkdtemp(dir));
		home = dir;
		setenv("HOME", home.c_str(), 1);
		fs = new physfs::Filesystem();
		physfs::instance = fs;
	}

	void TearDown() override
	{
		// gtest runs TearDown even when SetUp failed, so fs may be null here, as it is after
		// shutdown.
		if (fs != nullptr)
			fs->release();
		// Nothing in the fixture clears this pointer, so null shows that the release did.
		EXPECT_EQ(nullptr, physfs::instance);
		std::string cmd = "rm -rf '" + home + "'";
		EXPECT_EQ(0, system(cmd.c_str()));
	}

	void shutdown()
	{
		fs->release();
		fs = nullptr;
	}
};

// Turns the outcome into text, so a call that returns when it should throw shows up as "no
// exception" in the comparison.
std::string messageOf(const std::function<void()> &f)
{
	try
	{
		f();
	}
	catch (const std::exception &e)
	{
		return e.what();
	}
	return "no exception";
}

} // anonymous namespace

TEST_F(FilesystemTest, NothingReachesPhysicsFSBeforeInit)
{
	EXPECT_FALSE(fs->exists("x"));
	EXPECT_FALSE(fs->isDirectory("x"));
	EXPECT_FALSE(fs->isFile("x"));
	EXPECT_FALSE(fs->mkdir("x"));
	EXPECT_FALSE(fs->remove("x"));
	EXPECT_FALSE(fs->setSource("/tmp"));
	EXPECT_FALSE(fs->setIdentity("game"));
	EXPECT_FALSE(fs->setupWriteDirectory());
	EXPECT_EQ(nullptr, fs->getUserDirectory());
	EXPECT_EQ("", fs->getSaveDirectory());

	physfs::File f("x");
	EXPECT_EQ("Could not open file x. Does not exist.", messageOf([&] { f.open(File::READ); }));
	EXPECT_EQ("Could not set write directory.", messageOf([&] { f.open(File::WRITE); }));
	EXPECT_EQ("Could not open file x. Does not exist.", messageOf([&] { f.getSize(); }));
	EXPECT_EQ(-1, f.tell());
	EXPECT_TRUE(f.eof());
	EXPECT_FALSE(f.close());
}

TEST_F(FilesystemTest, FilesOutliveTheFilesystem)
{
	// On Linux /proc/self/exe names the running test binary, so the path is valid wherever the
	// tests are started.
	ASSERT_TRUE(fs->init("/proc/self/exe"));
	ASSERT_TRUE(fs->setIdentity("game"));
	File *open = fs->newFile("open.txt");
	ASSERT_TRUE(open->open(File::WRITE));
	ASSERT_TRUE(open->write("abc", 3));

	shutdown(); // closes every handle and stops PhysicsFS

	// The File object lives on through its own reference; only its handle is gone. Queries answer
	// as for a closed file, while write throws.
	EXPECT_EQ(-1, open->tell());
	EXPECT_TRUE(open->eof());
	EXPECT_FALSE(open->seek(0));
	EXPECT_FALSE(open->close());
	EXPECT_EQ(File::CLOSED, open->getMode());
	EXPECT_EQ("Could not write to file. File not open.", messageOf([&] { open->write("x", 1); }));

	// A new session must not see the old handle either.
	fs = new physfs::Filesystem();
	physfs::instance = fs;
	ASSERT_TRUE(fs->init("/proc/self/exe"));
	EXPECT_EQ(-1, open->tell());
	open->release();
}

TEST_F(FilesystemTest, BlockedSaveDirectoryLeavesNothingWritable)
{
	ASSERT_TRUE(fs->init("/proc/self/exe"));
	// A plain file sits where the save directory should go, so the directory cannot be created.
	// setIdentity still succeeds; the failure shows at the first write.
	ASSERT_EQ(0, system(("mkdir -p '" + home + "/.vemo' && touch '" + home + "/.vemo/game'").c_str()));
	ASSERT_TRUE(fs->setIdentity("game"));

	physfs::File f("escaped.txt");
	EXPECT_EQ("Could not set write directory.", messageOf([&] { f.open(File::WRITE); }));
	EXPECT_EQ(nullptr, PHYSFS_getWriteDir());
	EXPECT_FALSE(fs->mkdir("dir"));
	EXPECT_EQ(nullptr, PHYSFS_getWriteDir());
	EXPECT_FALSE(std::ifstream(home + "/escaped.txt").good());
	EXPECT_FALSE(std::ifstream(home + "/dir").good());
}

TEST_F(FilesystemTest, RefusedIdentityChangesNothing)
{
	ASSERT_TRUE(fs->init("/proc/self/exe"));
	for (const char *id : {"..", ".", "a/..", "../b", "a\\b", "c:d", "x/./y"})
	{
		EXPECT_FALSE(fs->setIdentity(id)) << id;
		EXPECT_EQ("", fs->getSaveDirectory()) << id;
	}
	// The home directory was never mounted: nothing of it is visible.
	ASSERT_EQ(0, system(("touch '" + home + "/secret'").c_str()));
	EXPECT_FALSE(fs->exists("secret"));
	EXPECT_FALSE(fs->setupWriteDirectory());

	// Accepted, but no save directory of their own: nothing can be written.
	for (const char *id : {"", "/", "//"})
	{
		EXPECT_TRUE(fs->setIdentity(id)) << id;
		EXPECT_FALSE(fs->setupWriteDirectory()) << id;
		EXPECT_EQ(nullptr, PHYSFS_getWriteDir()) << id;
	}
	// Dots within a longer component are accepted: only a whole "." or ".." is refused.
	EXPECT_TRUE(fs->setIdentity("a/b.c/..d"));
	EXPECT_TRUE(fs->setupWriteDirectory());
	EXPECT_EQ(home + "//.vemo/a/b.c/..d", PHYSFS_getWriteDir());
}

TEST_F(FilesystemTest, SizesOutsideTheirRangeAreRefused)
{
	ASSERT_TRUE(fs->init("/proc/self/exe"));
	ASSERT_TRUE(fs->setIdentity("game"));
	physfs::File w("data.bin");
	ASSERT_TRUE(w.open(File::WRITE));
	EXPECT_FALSE(w.write("abc", -1));
	EXPECT_FALSE(w.write("abc", -100));
	EXPECT_TRUE(w.write("abcdef", 6));
	ASSERT_TRUE(w.close());

	physfs::File r("data.bin");
	char buffer[8];
	EXPECT_EQ(-1, r.read(buffer, -2));
	EXPECT_EQ(nullptr, r.read(-2));
	EXPECT_EQ(nullptr, r.read(-1000000));
	// Here -1 asks for the whole file. r was never opened by the test, and read leaves it closed.
	// Size 6 also shows that the refused writes stored nothing.
	FileData *all = r.read(-1);
	ASSERT_NE(nullptr, all);
	EXPECT_EQ(6, all->getSize());
	all->release();
	EXPECT_EQ(File::CLOSED, r.getMode());
}

// Only the exact form of a new file's name is hidden: a game's own file of a close name
// shows as any other.
TEST(ReplacementName, OnlyTheExactFormIsHidden)
{
	// The last component decides, trailing slashes aside: "/dir//.vemo-save-12-3//" ends in the
	// prefix and two digit groups and is hidden, while ".vemo-save-1-2/x" ends in x and is not.
	const struct
	{
		const char *name;
		bool hidden;
	} cases[] = {
		{".vemo-save-1-2", true},
		{".vemo-save-123456-7890", true},
		{"dir/.vemo-save-12-3", true},
		{"/dir//.vemo-save-12-3//", true},
		{".vemo-save-1-", false},
		{".vemo-save--1", false},
		{".vemo-save-a-1", false},
		{".vemo-save-1-2.txt", false},
		{".vemo-save-1-2-3", false},
		{"x.vemo-save-1-2", false},
		{".vemo-save-1-2/x", false},
		{".vemo-save-backup.txt", false},
		{"", false},
		{"/", false},
	};
	for (const auto &c : cases)
		EXPECT_EQ(c.hidden, physfs::isReplacementName(c.name)) << c.name;
}
