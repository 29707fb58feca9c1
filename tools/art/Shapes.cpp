/*
 * Measures how far a point lies from the edge of a shape: negative inside, zero on the edge,
 * positive outside. Callers can thus fill a shape, cut an outline from a band of distances, or
 * join shapes by taking the smaller value. Shapes other than Segment are placed about the origin,
 * and y grows downwards.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {
namespace {

double Length(double x, double y) {
    return std::sqrt(x * x + y * y);
}
double Dot(double ax, double ay, double bx, double by) {
    return ax * bx + ay * by;
}

}  // namespace

double Circle(double x, double y, double radius) {
    return Length(x, y) - radius;
}

double RoundBox(double x, double y, double hw, double hh, double r) {
    // qx and qy are measured from the box shrunk by r. Where both are positive the corner's arc
    // decides, otherwise the nearer side. With hw = 36, hh = 12.5 and r = 4 the middle gives -8.5
    // - 4 = -12.5.
    double qx = std::abs(x) - hw + r;
    double qy = std::abs(y) - hh + r;
    return Length(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
}

double Segment(double x, double y, double ax, double ay, double bx, double by, double hw) {
    double px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    double len2 = Dot(dx, dy, dx, dy);
    // The clamp gives both ends a round cap; a segment of no length becomes a disc of radius hw.
    double t = len2 > 0 ? std::clamp(Dot(px, py, dx, dy) / len2, 0.0, 1.0) : 0.0;
    return Length(px - dx * t, py - dy * t) - hw;
}

double Arc(double x, double y, double r, double hw, double a0, double a1) {
    // The angle is brought into the turn that starts at a0: from a0 = 0.8, straight up is -1.57
    // and becomes 4.71. Past a1 the nearer of the two round ends counts.
    double a = std::atan2(y, x);
    const double turn = 2 * std::numbers::pi;
    while (a < a0) a += turn;
    while (a > a0 + turn) a -= turn;
    if (a <= a1) return std::abs(Length(x, y) - r) - hw;
    double e0 = Length(x - r * std::cos(a0), y - r * std::sin(a0));
    double e1 = Length(x - r * std::cos(a1), y - r * std::sin(a1));
    return std::min(e0, e1) - hw;
}

double Triangle(double x, double y, double r) {
    // Point up: flip y so the formula's upward triangle points to the top of the picture.
    const double k = std::sqrt(3.0);
    double side = r * k;
    double px = std::abs(x) - side / 2;
    double py = -y + r / 2;
    // Points nearer a slanted side are reflected so that the base can stand for all three sides;
    // the centre gives -r / 2.
    if (px + k * py > 0) {
        double nx = (px - k * py) / 2, ny = (-k * px - py) / 2;
        px = nx;
        py = ny;
    }
    px -= std::clamp(px, -side, 0.0);
    return -Length(px, py) * (py < 0 ? -1 : 1);
}

double Diamond(double x, double y, double r) {
    return (std::abs(x) + std::abs(y) - r) / std::sqrt(2.0);
}

double Star(double x, double y, double r, double inner) {
    // Fold the point into one of the ten half-spikes and measure to its edge.
    const double pi = std::numbers::pi;
    double angle = std::atan2(x, -y);
    double sector = 2 * pi / 5;
    // The result is zero at a tip and half a sector at a valley: 72 degrees folds to 0, 36 to -36.
    double a = std::fmod(std::abs(angle) + sector / 2, sector) - sector / 2;
    double d = Length(x, y);
    double px = d * std::sin(std::abs(a)), py = d * std::cos(a);
    double tipX = 0, tipY = r;
    double valleyX = r * inner * std::sin(sector / 2), valleyY = r * inner * std::cos(sector / 2);
    double ex = valleyX - tipX, ey = valleyY - tipY;
    double t = std::clamp(Dot(px - tipX, py - tipY, ex, ey) / Dot(ex, ey, ex, ey), 0.0, 1.0);
    double dist = Length(px - tipX - ex * t, py - tipY - ey * t);
    double side = (px - tipX) * ey - (py - tipY) * ex;
    return side > 0 ? -dist : dist;
}

double Heart(double x, double y, double r) {
    // A square standing on its corner, with a round lobe on each of its two upper sides.
    const double k = std::sqrt(0.5);
    double side = r * 1.1;
    // This puts the lower tip at 0.9 * r, as the square's corner lies side * k below its centre.
    double cy = r * 0.9 - side * k;
    double lobe = side * k / 2;
    double lobes = std::min(Circle(x - lobe, y - cy + lobe, side / 2),
                            Circle(x + lobe, y - cy + lobe, side / 2));
    double u = (x + (y - cy)) * k, v = (x - (y - cy)) * k;
    return std::min(lobes, RoundBox(u, v, side / 2, side / 2, 0));
}

}  // namespace art
