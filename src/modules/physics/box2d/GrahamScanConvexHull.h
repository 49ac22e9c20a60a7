#ifndef VEMO_PHYSICS_BOX2D_GRAHAM_SCAN_CONVEX_HULL_H
#define VEMO_PHYSICS_BOX2D_GRAHAM_SCAN_CONVEX_HULL_H

// A Graham scan around the lowest point. Works in double precision on plain points and
// knows nothing of Box2D: its tolerance applies to pixel values.
//
// The result runs from the corner of the largest angle back to the anchor (the anchor
// last), clockwise in x-right, y-up axes; points inside, on edges and repeated are
// dropped. Three points or fewer pass through unchanged. One object serves one
// computation.

#include "ConvexHull.h"

#include <vector>

class ScanPoint
{
public:
	ScanPoint(double x, double y, double angle) : x(x), y(y), angle(angle) {}
	~ScanPoint() {}
	double x;
	double y;
	// Direction from the anchor in degrees, in [0, 360).
	double angle;
};

class GrahamScanConvexHull : public ConvexHull
{
public:
	GrahamScanConvexHull() : anchor(0.0, 0.0, 0.0) {}
	virtual ~GrahamScanConvexHull() {}

	bool operator()(const std::vector<HullPoint> &in, std::vector<HullPoint> &out) override;

	void grahamScan(std::vector<HullPoint> &out);
	static double cartesianAngle(double x, double y);
	// 1 for a left turn from p1 through p2 to p3, -1 for a right turn, 0 when the three
	// lie on one line within the tolerance.
	static int orientation(const ScanPoint &p1, const ScanPoint &p2, const ScanPoint &p3);
	static int orientation(double x1, double y1, double x2, double y2, double x3, double y3);
	static bool isEqual(double a, const double &b, double epsilon);

private:
	std::vector<ScanPoint> points;
	ScanPoint anchor;
};

// The scan order: by angle about the anchor, then from near to far.
class ScanOrder
{
public:
	explicit ScanOrder(ScanPoint *anchor) : anchor(anchor) {}
	bool operator()(const ScanPoint &a, const ScanPoint &b) const;
	static bool isEqual(double a, const double &b, double epsilon);
	static bool isEqual(ScanPoint a, ScanPoint b);
	static double squaredDistance(const double &x1, const double &y1, const double &x2, const double &y2);

private:
	ScanPoint *anchor;
};

#endif
