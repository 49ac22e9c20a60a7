#ifndef VEMO_PHYSICS_BOX2D_CONVEX_HULL_H
#define VEMO_PHYSICS_BOX2D_CONVEX_HULL_H

#include <vector>

// A point of a hull's input or output, in the game's pixel coordinates.
class HullPoint
{
public:
	HullPoint(double x, double y) : x(x), y(y) {}
	double x;
	double y;
};

// A hull algorithm: fills out with the hull of in.
class ConvexHull
{
public:
	virtual ~ConvexHull() {}
	virtual bool operator()(const std::vector<HullPoint> &in, std::vector<HullPoint> &out) = 0;
};

#endif
