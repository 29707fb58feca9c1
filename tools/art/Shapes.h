// Signed distances to the shapes the art is built from: negative inside, positive outside, in
// the units of the point handed in.
#pragma once

namespace art {

double Circle(double x, double y, double radius);
// A box centred on the origin with half sizes hw, hh and corner radius r.
double RoundBox(double x, double y, double hw, double hh, double r);
// A stroke from (ax, ay) to (bx, by) of half width hw with round caps.
double Segment(double x, double y, double ax, double ay, double bx, double by, double hw);
// A ring arc of centre radius r and half width hw, from angle a0 to a1 (radians, y down,
// counted clockwise from +x, a0 < a1).
double Arc(double x, double y, double r, double hw, double a0, double a1);
// An equilateral triangle pointing up, inscribed in a circle of radius r.
double Triangle(double x, double y, double r);
double Diamond(double x, double y, double r);
// A five-pointed star pointing up, outer radius r, inner radius r * inner.
double Star(double x, double y, double r, double inner);
// A heart of about size r around the origin, its point at the bottom.
double Heart(double x, double y, double r);

// Coverage of one sample point: 1 inside, 0 outside (the canvas supersamples the edges).
inline double Inside(double distance) {
    return distance <= 0 ? 1.0 : 0.0;
}

}  // namespace art
