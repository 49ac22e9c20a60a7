#ifndef VEMO_PHYSICS_BOX2D_CONVEX_HULL_H
#define VEMO_PHYSICS_BOX2D_CONVEX_HULL_H

#include <vector>

// A point of a hull's input or output, in the game's pixel coordinates.
class point2d
{
public:
	point2d(double x, double y) : x(x), y(y) {}
	double x;
	double y;
};

// A hull algorithm: fills out with the hull of in.
class ConvexHull
{
public:
	virtual ~ConvexHull() {}
	virtual bool operator()(const std::vector<point2d> &in, std::vector<point2d> &out) = 0;
};

#endif
