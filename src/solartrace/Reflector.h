// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The reflector as it will be built, as a surface the rays meet. All of
// them are graphs over the aperture plane, vertex at the origin, axis +z
// towards the focus, lengths in millimetres:
// - the smooth paraboloid z = r^2 / 4f (also the gore petals, which are
//   bent to the true surface);
// - flat facets between ribs: in each sector between two neighbouring ribs,
//   the straight segments of the main calculation joined rib to rib (each
//   facet a flat trapezoid; its height depends only on the distance u along
//   the sector's bisector);
// - chord petals: in each petal, straight chords between the two meridians
//   at every radius, so z = (u / cos(pi / N))^2 / 4f, a parabolic cylinder.
#include <cmath>
#include <vector>

namespace quorvane::solartrace {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(double k, Vec3 a) {
    return {k * a.x, k * a.y, k * a.z};
}
inline double Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The root of a t^2 + b t + c = 0 where a ray coming down from above a
// concave surface first meets it; false when it does not.
inline bool FirstRoot(double a, double b, double c, double& t) {
    const double disc = b * b - 4.0 * a * c;
    if (disc < 0)
        return false;
    const double denominator = b + std::sqrt(disc);
    if (denominator <= 0)
        return false;
    t = -2.0 * c / denominator;
    return true;
}

// The same root without a square root while a c is small beside b^2 (the
// steep rays of a sun near the axis): with r = c / b and k = a / b,
// t = -r (1 + x + 2 x^2 + 5 x^3 + 14 x^4), x = k r (the series of the
// root in Catalan numbers), to within 42 x^5 of t.
inline bool SteepRoot(double a, double b, double c, double& t) {
    if (!(b > 0) || std::abs(a * c) > 1e-4 * b * b)
        return FirstRoot(a, b, c, t);
    const double inverse = 1.0 / b;
    const double r = c * inverse;
    const double x = a * inverse * r;
    t = -r * (1 + x * (1 + x * (2 + x * (5 + x * 14))));
    return true;
}

// One point of a profile: radius and height above the vertex.
struct ProfilePoint {
    double r = 0;
    double z = 0;
};

// The profile of the main calculation's straight segments, from the axis to
// the rim: the end points with x >= 0 of its table for `segmentCount`
// segments across the dish (an odd count starts with the flat middle
// segment at its height). Millimetres.
std::vector<ProfilePoint> SegmentProfile(double diameter, double focalLength, int segmentCount);

class Reflector {
public:
    static Reflector Paraboloid(double diameter, double focalLength);
    static Reflector Facets(const std::vector<ProfilePoint>& profile, int ribs);
    static Reflector ChordPetals(double diameter, double focalLength, int petals);

    // The first point where the ray from `origin` (on the rim's plane, inside
    // the aperture circle) along `dir` (downwards) meets the reflector and
    // a normal there, (-dz/dx, -dz/dy, 1), not of unit length; false when
    // the ray passes outside the reflector's outline.
    bool Hit(Vec3 o, Vec3 d, Vec3& point, Vec3& normal) const {
        if (kind_ != Kind::Paraboloid)
            return HitSectors(o, d, point, normal);
        double t;
        if (!SteepRoot(q_ * (d.x * d.x + d.y * d.y), 2.0 * q_ * (o.x * d.x + o.y * d.y) - d.z,
                       q_ * (o.x * o.x + o.y * o.y) - o.z, t))
            return false;
        point = o + t * d;
        if (point.x * point.x + point.y * point.y > innerLimit_ * innerLimit_)
            return false;
        normal = {-2.0 * q_ * point.x, -2.0 * q_ * point.y, 1.0};
        return true;
    }

    // The perfect paraboloid z = q r^2 within r <= limit: its q and limit.
    bool IsParaboloid() const { return kind_ == Kind::Paraboloid; }
    double Curvature() const { return q_; }
    double OutlineLimit() const { return innerLimit_; }

    // The largest distance of the outline from the axis, and the rim's height.
    double OuterRadius() const { return outerRadius_; }
    double RimHeight() const { return rimHeight_; }

private:
    enum class Kind { Paraboloid, Facets, Chords };
    int SectorOf(double x, double y) const;
    // Is (x, y) between rib k (included) and rib k + 1?
    bool InSector(int k, double x, double y) const;
    bool HitSectors(Vec3 origin, Vec3 dir, Vec3& point, Vec3& normal) const;

    Kind kind_ = Kind::Paraboloid;
    double q_ = 0; // z = q r^2 (paraboloid) or z = q u^2 (chords)
    double outerRadius_ = 0;
    double rimHeight_ = 0;
    double innerLimit_ = 0; // the outline: r <= limit (paraboloid) or u <= limit
    int sectors_ = 0;
    double sectorAngle_ = 0;
    std::vector<double> bisectorX_, bisectorY_;
    std::vector<double> ribX_, ribY_; // rib k's direction, rib N = rib 0
    double ringsPerLength_ = 0;
    // Facets: breakpoints along u, heights there, and slope of each ring.
    std::vector<double> u_, z_, slope_;
};

} // namespace quorvane::solartrace
