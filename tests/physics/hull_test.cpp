#include "physics/box2d/GrahamScanConvexHull.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

std::vector<HullPoint> hull(const std::vector<HullPoint> &in)
{
	std::vector<HullPoint> out;
	GrahamScanConvexHull h;
	EXPECT_TRUE(h(in, out));
	return out;
}

void expectPoints(const std::vector<HullPoint> &got, const std::vector<HullPoint> &want)
{
	ASSERT_EQ(got.size(), want.size());
	for (size_t i = 0; i < got.size(); ++i)
	{
		EXPECT_DOUBLE_EQ(got[i].x, want[i].x) << "point " << i;
		EXPECT_DOUBLE_EQ(got[i].y, want[i].y) << "point " << i;
	}
}

} // anonymous namespace

TEST(PhysicsHull, Angles)
{
	struct Case
	{
		double x, y, degrees;
	} cases[] = {
		{1, 1, 45}, {-1, 1, 135}, {-1, -1, 225}, {1, -1, 315}, {0, 5, 90},
		{-5, 0, 180}, {0, -5, 270}, {5, 0, 0}, {0, 0, 0},
	};
	for (const Case &c : cases)
		EXPECT_NEAR(GrahamScanConvexHull::cartesianAngle(c.x, c.y), c.degrees, 1e-12) << c.x << ", " << c.y;
}

TEST(PhysicsHull, Orientation)
{
	EXPECT_EQ(GrahamScanConvexHull::orientation(0, 0, 10, 0, 10, 10), 1);
	EXPECT_EQ(GrahamScanConvexHull::orientation(0, 0, 10, 10, 10, 0), -1);
	EXPECT_EQ(GrahamScanConvexHull::orientation(0, 0, 1, 1, 2, 2), 0);
	// A cross product of 5e-13 is within the tolerance.
	EXPECT_EQ(GrahamScanConvexHull::orientation(0, 0, 1, 0, 0, 5e-13), 0);
	EXPECT_EQ(GrahamScanConvexHull::orientation(0, 0, 1, 0, 0, 2e-12), 1);
}

TEST(PhysicsHull, SquareRunsBackToTheAnchor)
{
	std::vector<HullPoint> square = {{0, 10}, {10, 10}, {10, 0}, {0, 0}};
	std::vector<HullPoint> want = {{0, 10}, {10, 10}, {10, 0}, {0, 0}};
	expectPoints(hull(square), want);

	// Inner points, points on the sides and repeated corners change nothing.
	std::vector<HullPoint> extra = {{0, 10}, {5, 5}, {10, 10}, {5, 0}, {10, 0}, {0, 5}, {0, 0}, {10, 10}, {0, 0}};
	expectPoints(hull(extra), want);
}

TEST(PhysicsHull, DegenerateInput)
{
	// Four or more points on a line: the anchor and the farthest point.
	expectPoints(hull({{3, 3}, {1, 1}, {0, 0}, {2, 2}}), {{3, 3}, {0, 0}});
	EXPECT_EQ(hull({{1, 1}, {1, 1}, {1, 1}, {1, 1}}).size(), 2u);
	// Three points or fewer pass through as they are.
	std::vector<HullPoint> three = {{0, 0}, {0, 10}, {10, 0}};
	expectPoints(hull(three), three);
	std::vector<HullPoint> line = {{0, 0}, {5, 5}, {10, 10}};
	expectPoints(hull(line), line);
}

TEST(PhysicsHull, AnchorTieGoesToTheSmallerX)
{
	// (10, 0) and (0, 0) share the smallest y: (0, 0) anchors, (10, 0) has angle 0.
	std::vector<HullPoint> in = {{10, 0}, {10, 10}, {0, 0}, {0, 10}};
	std::vector<HullPoint> out = hull(in);
	ASSERT_EQ(out.size(), 4u);
	EXPECT_DOUBLE_EQ(out.back().x, 0);
	EXPECT_DOUBLE_EQ(out.back().y, 0);
	EXPECT_DOUBLE_EQ(out[out.size() - 2].x, 10);
	EXPECT_DOUBLE_EQ(out[out.size() - 2].y, 0);
}

TEST(PhysicsHull, RegularPolygonsKeepEveryCorner)
{
	for (int n : {8, 9, 12})
	{
		std::vector<HullPoint> in;
		for (int i = 0; i < n; ++i)
		{
			// Shuffled: every third corner in turn.
			int k = (i * 5) % n;
			in.push_back(HullPoint(100 * cos(k * 2 * M_PI / n + 0.3), 100 * sin(k * 2 * M_PI / n + 0.3)));
		}
		in.push_back(HullPoint(1, 2)); // inside
		EXPECT_EQ(hull(in).size(), (size_t) n) << n;
	}
}

TEST(PhysicsHull, NearlyEqualPointsStayInBounds)
{
	// Chains of points closer than the tolerance in one direction: the order is not
	// strict there, and the sort must still stay within the list.
	std::vector<HullPoint> in = {{0, 0}, {10, 0}, {0, 10}};
	for (int i = 1; i <= 200; ++i)
		in.push_back(HullPoint(i * 6e-13, i * 6e-13));
	std::vector<HullPoint> out = hull(in);
	EXPECT_GE(out.size(), 3u);
}
