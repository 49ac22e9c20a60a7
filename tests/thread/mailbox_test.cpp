// The thread module's native side: message values, the mailbox's references and the
// registry of names. A module of the test's own stands apart from the process-wide one.
#include "thread/sdl/Thread.h"
#include "thread/sdl/ThreadModule.h"
#include "thread/sdl/ThreadVariant.h"

#include "core/runtime.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace vemo;
using namespace vemo::thread::sdl;

namespace
{

int destroyed = 0;

struct Thing : public Object
{
	~Thing() override { ++destroyed; }
};

class Text : public Data
{
public:
	explicit Text(const char *s) : text(s) {}
	void *getData() const override { return (void *) text; }
	int getSize() const override { return (int) strlen(text); }

private:
	const char *text;
};

class ThreadRegistry : public testing::Test
{
protected:
	ThreadModule *module = nullptr;

	void SetUp() override
	{
		destroyed = 0;
		module = new ThreadModule();
	}

	// "main" never gives its reference back in a running program; here it must, so that
	// the module goes too.
	void TearDown() override
	{
		Thread *main = module->retainThread("main");
		ASSERT_NE(nullptr, main);
		main->release();
		main->release();
		EXPECT_EQ(1, module->getReferenceCount());
		module->release();
	}
};

TEST(Variants, CarryEachKind)
{
	ThreadVariant b(true), n(2.5), p((void *) &destroyed);
	EXPECT_EQ(ThreadVariant::BOOLEAN, b.getKind());
	EXPECT_TRUE(b.getBoolean());
	EXPECT_EQ(ThreadVariant::NUMBER, n.getKind());
	EXPECT_EQ(2.5, n.getNumber());
	EXPECT_EQ(ThreadVariant::LUSERDATA, p.getKind());
	EXPECT_EQ((void *) &destroyed, p.getPointer());

	char text[] = "abc";
	ThreadVariant s(text);
	text[0] = 'x';
	EXPECT_EQ(ThreadVariant::STRING, s.getKind());
	EXPECT_STREQ("abc", s.getString());
}

TEST(Variants, HoldTheirObject)
{
	destroyed = 0;
	Thing *thing = new Thing();
	UserdataProxy proxy{GRAPHICS_IMAGE_T, thing, true};
	ThreadVariant *v = new ThreadVariant(GRAPHICS_IMAGE_ID, &proxy);
	EXPECT_EQ(2, thing->getReferenceCount());
	EXPECT_EQ(GRAPHICS_IMAGE_ID, v->getUdataType());
	EXPECT_TRUE(v->getFlags() == GRAPHICS_IMAGE_T);
	EXPECT_EQ(thing, v->getObject());
	thing->release();
	EXPECT_EQ(0, destroyed);
	v->release();
	EXPECT_EQ(1, destroyed);
}

TEST_F(ThreadRegistry, HoldsMainAndUniqueNames)
{
	EXPECT_EQ(1, module->getThreadCount());
	Text code("return");
	Thread *a = module->newThread("a", &code);
	ASSERT_NE(nullptr, a);
	EXPECT_EQ(nullptr, module->newThread("a", &code));
	EXPECT_EQ(2, module->getThreadCount());

	std::vector<Thread *> all = module->retainThreads();
	ASSERT_EQ(2u, all.size());
	EXPECT_EQ("a", all[0]->getName());
	EXPECT_EQ("main", all[1]->getName());
	for (Thread *t : all)
		t->release();

	// A dead thread's name is free again.
	a->release();
	EXPECT_EQ(nullptr, module->retainThread("a"));
	EXPECT_EQ(1, module->getThreadCount());
	Thread *again = module->newThread("a", &code);
	ASSERT_NE(nullptr, again);
	again->release();
}

TEST_F(ThreadRegistry, MailboxKeepsOneReferencePerValue)
{
	Text code("return");
	Thread *t = module->newThread("box", &code);

	ThreadVariant *first = new ThreadVariant(1.0);
	t->send("x", first);
	EXPECT_EQ(2, first->getReferenceCount());

	// A replaced value loses the mailbox's reference.
	ThreadVariant *second = new ThreadVariant(2.0);
	t->send("x", second);
	EXPECT_EQ(1, first->getReferenceCount());
	first->release();

	// Looking leaves the value in place; taking hands over the mailbox's reference.
	ThreadVariant *seen = t->receive("x", false);
	EXPECT_EQ(second, seen);
	EXPECT_EQ(3, second->getReferenceCount());
	seen->release();
	ThreadVariant *taken = t->receive("x", true);
	EXPECT_EQ(second, taken);
	EXPECT_EQ(2, second->getReferenceCount());
	EXPECT_EQ(nullptr, t->receive("x", true));
	taken->release();

	t->send("y", second);
	t->clear("y");
	EXPECT_EQ(1, second->getReferenceCount());
	second->release();

	// Values left behind are given back when the thread object dies.
	destroyed = 0;
	Thing *thing = new Thing();
	UserdataProxy proxy{OBJECT_T, thing, true};
	ThreadVariant *v = new ThreadVariant(OBJECT_ID, &proxy);
	t->send("obj", v);
	v->release();
	thing->release();
	EXPECT_EQ(0, destroyed);
	t->release();
	EXPECT_EQ(1, destroyed);
}

TEST_F(ThreadRegistry, DemandGivesUpOnError)
{
	Text code("return");
	Thread *t = module->newThread("failing", &code);
	ThreadVariant *v = new ThreadVariant("boom");
	t->send("error", v);
	EXPECT_EQ(nullptr, t->demand("anything"));
	ThreadVariant *err = t->demand("error");
	EXPECT_EQ(v, err);
	err->release();
	v->release();
	t->release();
}

} // anonymous namespace
