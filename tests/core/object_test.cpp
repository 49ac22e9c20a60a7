// Reference counting and the framework's exception.
#include "core/Exception.h"
#include "core/Object.h"

#include <gtest/gtest.h>

#include <string>

using namespace vemo;

namespace
{

struct Counted : public Object
{
	explicit Counted(int *destroyed) : destroyed(destroyed) {}
	~Counted() override { ++*destroyed; }
	int *destroyed;
};

TEST(Object, ReleaseDestroysAtZero)
{
	int destroyed = 0;
	Counted *o = new Counted(&destroyed);
	EXPECT_EQ(1, o->getReferenceCount());
	o->retain();
	EXPECT_EQ(2, o->getReferenceCount());
	o->release();
	EXPECT_EQ(0, destroyed);
	EXPECT_EQ(1, o->getReferenceCount());
	o->release();
	EXPECT_EQ(1, destroyed);
}

TEST(Exception, FormatsAndCutsAt255)
{
	Exception e("Could not load %s (%d)", "x.png", 3);
	EXPECT_STREQ("Could not load x.png (3)", e.what());

	std::string longtext(300, 'a');
	Exception cut("%s", longtext.c_str());
	EXPECT_EQ(std::string(255, 'a'), cut.what());

	Exception copy(cut);
	EXPECT_STREQ(cut.what(), copy.what());
}

TEST(Exception, PercentInArgumentsIsNotReinterpreted)
{
	Exception e("%s", "100%s %d");
	EXPECT_STREQ("100%s %d", e.what());
}

} // anonymous namespace
