/*
 * Computes a convex hull by picking an anchor, sorting the other points around it and walking them
 * once with a stack. The call operator fills the member points and anchor, ScanOrder sorts by the
 * angles stored there, and grahamScan then relies on that order. The turn test decides which
 * points stay.
 */
#include "GrahamScanConvexHull.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace
{

const double EPSILON = 1e-12;
const double DEGREES_PER_RADIAN = 57.29577951308232;

} // anonymous namespace

bool GrahamScanConvexHull::operator()(const std::vector<HullPoint> &in, std::vector<HullPoint> &out)
{
	out.clear();
	if (in.size() <= 3)
	{
		out = in;
		return true;
	}

	size_t a = 0;
	for (size_t i = 0; i < in.size(); ++i)
	{
		points.push_back(ScanPoint(in[i].x, in[i].y, 0.0));
		// The lowest point wins, the leftmost on a tie, so every angle about it falls in [0, 180).
		if (points[i].y < points[a].y)
			a = i;
		else if (points[i].y == points[a].y && points[i].x < points[a].x)
			a = i;
	}

	std::swap(points[0], points[a]);
	anchor = points[0];

	for (size_t j = 1; j < points.size(); ++j)
		points[j].angle = cartesianAngle(points[j].x - anchor.x, points[j].y - anchor.y);

	// Equal angles are compared by distance with a tolerance, which is not a strict
	// weak order for chains of nearly equal points; a merge sort stays within bounds
	// whatever the comparator answers.
	std::stable_sort(points.begin() + 1, points.end(), ScanOrder(&anchor));

	grahamScan(out);
	return true;
}

void GrahamScanConvexHull::grahamScan(std::vector<HullPoint> &out)
{
	std::deque<ScanPoint> d;
	d.push_front(points[0]);
	d.push_front(points[1]);

	size_t i = 2;
	while (i < points.size())
	{
		// Popping can leave just the anchor; the next point is then taken untested. For (0,0),
		// (1,0), (2,0), (3,0) the result is (3,0), (0,0).
		if (d.size() < 2)
		{
			d.push_front(points[i]);
			++i;
		}
		else if (orientation(d[1], d[0], points[i]) == 1)
		{
			// The front is the newest corner. A failed test pops it without advancing i, so the
			// same point is tried against the corner before.
			d.push_front(points[i]);
			++i;
		}
		else
			d.pop_front();
	}

	for (const ScanPoint &p : d)
		out.push_back(HullPoint(p.x, p.y));
}

double GrahamScanConvexHull::cartesianAngle(double x, double y)
{
	if (x > 0.0 && y > 0.0)
		return atan(y / x) * DEGREES_PER_RADIAN;
	// For (-1, 1) this gives 45 + 90 = 135.
	if (x < 0.0 && y > 0.0)
		return atan(-x / y) * DEGREES_PER_RADIAN + 90.0;
	if (x < 0.0 && y < 0.0)
		return atan(y / x) * DEGREES_PER_RADIAN + 180.0;
	if (x > 0.0 && y < 0.0)
		return atan(-x / y) * DEGREES_PER_RADIAN + 270.0;
	if (x == 0.0 && y > 0.0)
		return 90.0;
	if (x < 0.0 && y == 0.0)
		return 180.0;
	if (x == 0.0 && y < 0.0)
		return 270.0;
	// Reached by the positive x axis and by a copy of the anchor, which distance then sorts first.
	return 0.0;
}

int GrahamScanConvexHull::orientation(const ScanPoint &p1, const ScanPoint &p2, const ScanPoint &p3)
{
	return orientation(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
}

int GrahamScanConvexHull::orientation(double x1, double y1, double x2, double y2, double x3, double y3)
{
	// Cross product: (0,0), (1,0), (1,1) gives 1, a left turn.
	double c = (x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1);
	if (isEqual(c, 0.0, EPSILON))
		return 0;
	return c < 0.0 ? -1 : 1;
}

bool GrahamScanConvexHull::isEqual(double a, const double &b, double epsilon)
{
	double d = a - b;
	return -epsilon <= d && d <= epsilon;
}

bool ScanOrder::operator()(const ScanPoint &a, const ScanPoint &b) const
{
	if (a.angle < b.angle)
		return true;
	if (a.angle > b.angle)
		return false;
	if (isEqual(a, b))
		return false;
	// Squares order like the distances themselves, without a root.
	return squaredDistance(anchor->x, anchor->y, a.x, a.y) < squaredDistance(anchor->x, anchor->y, b.x, b.y);
}

bool ScanOrder::isEqual(double a, const double &b, double epsilon)
{
	double d = a - b;
	return -epsilon <= d && d <= epsilon;
}

bool ScanOrder::isEqual(ScanPoint a, ScanPoint b)
{
	return isEqual(a.x, b.x, EPSILON) && isEqual(a.y, b.y, EPSILON);
}

double ScanOrder::squaredDistance(const double &x1, const double &y1, const double &x2, const double &y2)
{
	double dx = x1 - x2;
	double dy = y1 - y2;
	return dx * dx + dy * dy;
}
