#include "GrahamScanConvexHull.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace
{

const double EPSILON = 1e-12;
const double DEGREES_PER_RADIAN = 57.29577951308232;

} // anonymous namespace

bool GrahamScanConvexHull::operator()(const std::vector<point2d> &in, std::vector<point2d> &out)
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
		points.push_back(gs_point2d(in[i].x, in[i].y, 0.0));
		if (points[i].y < points[a].y)
			a = i;
		else if (points[i].y == points[a].y && points[i].x < points[a].x)
			a = i;
	}

	std::swap(points[0], points[a]);
	anchor = points[0];

	for (size_t j = 1; j < points.size(); ++j)
		points[j].angle = cartesian_angle(points[j].x - anchor.x, points[j].y - anchor.y);

	// Equal angles are compared by distance with a tolerance, which is not a strict
	// weak order for chains of nearly equal points; a merge sort stays within bounds
	// whatever the comparator answers.
	std::stable_sort(points.begin() + 1, points.end(), GSPoint2DCompare(&anchor));

	graham_scan(out);
	return true;
}

void GrahamScanConvexHull::graham_scan(std::vector<point2d> &out)
{
	std::deque<gs_point2d> d;
	d.push_front(points[0]);
	d.push_front(points[1]);

	size_t i = 2;
	while (i < points.size())
	{
		if (d.size() < 2)
		{
			d.push_front(points[i]);
			++i;
		}
		else if (orientation(d[1], d[0], points[i]) == 1)
		{
			d.push_front(points[i]);
			++i;
		}
		else
			d.pop_front();
	}

	for (const gs_point2d &p : d)
		out.push_back(point2d(p.x, p.y));
}

double GrahamScanConvexHull::cartesian_angle(double x, double y)
{
	if (x > 0.0 && y > 0.0)
		return atan(y / x) * DEGREES_PER_RADIAN;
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
	return 0.0;
}

int GrahamScanConvexHull::orientation(const gs_point2d &p1, const gs_point2d &p2, const gs_point2d &p3)
{
	return orientation(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
}

int GrahamScanConvexHull::orientation(double x1, double y1, double x2, double y2, double x3, double y3)
{
	double c = (x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1);
	if (is_equal(c, 0.0, EPSILON))
		return 0;
	return c < 0.0 ? -1 : 1;
}

bool GrahamScanConvexHull::is_equal(double a, const double &b, double epsilon)
{
	double d = a - b;
	return -epsilon <= d && d <= epsilon;
}

bool GSPoint2DCompare::operator()(const gs_point2d &a, const gs_point2d &b) const
{
	if (a.angle < b.angle)
		return true;
	if (a.angle > b.angle)
		return false;
	if (is_equal(a, b))
		return false;
	return lay_distance(anchor->x, anchor->y, a.x, a.y) < lay_distance(anchor->x, anchor->y, b.x, b.y);
}

bool GSPoint2DCompare::is_equal(double a, const double &b, double epsilon)
{
	double d = a - b;
	return -epsilon <= d && d <= epsilon;
}

bool GSPoint2DCompare::is_equal(gs_point2d a, gs_point2d b)
{
	return is_equal(a.x, b.x, EPSILON) && is_equal(a.y, b.y, EPSILON);
}

double GSPoint2DCompare::lay_distance(const double &x1, const double &y1, const double &x2, const double &y2)
{
	double dx = x1 - x2;
	double dy = y1 - y2;
	return dx * dx + dy * dy;
}
