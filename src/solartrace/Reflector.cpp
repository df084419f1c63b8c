// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Reflector.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/NumberText.h"
#include "core/Parabola.h"

namespace quorvane::solartrace {

namespace {

constexpr double kTwoPi = 6.283185307179586;

} // namespace

std::vector<ProfilePoint> SegmentProfile(double diameter, double focalLength, int segmentCount) {
    ParabolaResults results;
    // The texts only size the report's columns: wide enough for every row.
    const std::string text = FixedDecimalsText(diameter, 4, '.');
    CalculateParabola(results, diameter, InputMode::DiameterFocalRatio, focalLength / diameter,
                      segmentCount, text, text, '.');
    const double near = 0.25 * results.model.xStep;
    std::vector<ProfilePoint> profile;
    for (const Point& p : results.table) {
        if (p.x < -near)
            continue;
        if (profile.empty()) {
            // The point on the axis, or the flat middle segment's height.
            profile.push_back({0.0, p.y});
            if (p.x < near)
                continue;
        }
        profile.push_back({p.x, p.y});
    }
    return profile;
}

Reflector Reflector::Paraboloid(double diameter, double focalLength) {
    Reflector r;
    r.kind_ = Kind::Paraboloid;
    r.q_ = 1.0 / (4.0 * focalLength);
    r.outerRadius_ = diameter / 2;
    r.innerLimit_ = diameter / 2;
    r.rimHeight_ = r.q_ * r.outerRadius_ * r.outerRadius_;
    return r;
}

Reflector Reflector::Facets(const std::vector<ProfilePoint>& profile, int ribs) {
    Reflector r;
    r.kind_ = Kind::Facets;
    r.sectors_ = ribs;
    r.sectorAngle_ = kTwoPi / ribs;
    const double c = std::cos(r.sectorAngle_ / 2);
    for (const ProfilePoint& p : profile) {
        r.u_.push_back(p.r * c);
        r.z_.push_back(p.z);
    }
    for (std::size_t i = 0; i + 1 < r.u_.size(); ++i)
        r.slope_.push_back((r.z_[i + 1] - r.z_[i]) / (r.u_[i + 1] - r.u_[i]));
    r.outerRadius_ = profile.back().r;
    r.rimHeight_ = profile.back().z;
    r.innerLimit_ = r.u_.back();
    for (int k = 0; k < ribs; ++k) {
        r.bisectorX_.push_back(std::cos((k + 0.5) * r.sectorAngle_));
        r.bisectorY_.push_back(std::sin((k + 0.5) * r.sectorAngle_));
    }
    for (int k = 0; k <= ribs; ++k) {
        r.ribX_.push_back(k == ribs ? 1.0 : std::cos(k * r.sectorAngle_));
        r.ribY_.push_back(k == ribs ? 0.0 : std::sin(k * r.sectorAngle_));
    }
    r.ringsPerLength_ = r.slope_.size() / r.u_.back();
    return r;
}

Reflector Reflector::ChordPetals(double diameter, double focalLength, int petals) {
    Reflector r =
        Facets({{0, 0}, {diameter / 2, diameter * diameter / (16 * focalLength)}}, petals);
    r.kind_ = Kind::Chords;
    const double c = std::cos(r.sectorAngle_ / 2);
    r.q_ = 1.0 / (4.0 * focalLength * c * c);
    r.u_.clear();
    r.z_.clear();
    r.slope_.clear();
    return r;
}

bool Reflector::InSector(int k, double x, double y) const {
    return ribX_[k] * y - ribY_[k] * x >= 0 && ribX_[k + 1] * y - ribY_[k + 1] * x < 0;
}

int Reflector::SectorOf(double x, double y) const {
    // The angle, to about 1e-5 rad, picks the sector; the ribs' sides of the
    // point settle it exactly.
    const double ax = std::abs(x), ay = std::abs(y);
    const double big = std::max(ax, ay);
    const double z = big > 0 ? std::min(ax, ay) / big : 0.0;
    const double z2 = z * z;
    double a =
        z * (0.9998660 + z2 * (-0.3302995 + z2 * (0.1801410 + z2 * (-0.0851330 + z2 * 0.0208351))));
    if (ay > ax)
        a = kTwoPi / 4 - a;
    if (x < 0)
        a = kTwoPi / 2 - a;
    if (y < 0)
        a = kTwoPi - a;
    int k = static_cast<int>(a / sectorAngle_);
    k = k < 0 ? 0 : (k >= sectors_ ? sectors_ - 1 : k);
    if (InSector(k, x, y))
        return k;
    const int before = k == 0 ? sectors_ - 1 : k - 1;
    if (InSector(before, x, y))
        return before;
    const int after = k + 1 == sectors_ ? 0 : k + 1;
    return InSector(after, x, y) ? after : k;
}

bool Reflector::HitSectors(Vec3 o, Vec3 d, Vec3& point, Vec3& normal) const {
    // The sector (and ring) where the ray meets the surface is found by
    // meeting the surface of the sector it is over, then that of the sector
    // under the point found, until they agree: the rays are steep, so this
    // takes one or two rounds.
    int k = SectorOf(o.x, o.y);
    double t = 0, slope = 0, u = 0;
    int met = k; // the sector whose surface the point lies on
    const int last = static_cast<int>(u_.size()) - 2;
    for (int round = 0; round < 8; ++round) {
        const double ex = bisectorX_[k], ey = bisectorY_[k];
        const double u0 = o.x * ex + o.y * ey;
        const double du = d.x * ex + d.y * ey;
        if (kind_ == Kind::Chords) {
            if (!FirstRoot(q_ * du * du, 2.0 * q_ * u0 * du - d.z, q_ * u0 * u0 - o.z, t))
                return false;
            u = u0 + t * du;
            slope = 2.0 * q_ * u;
        } else {
            // The rings are nearly equal in width: a first guess, then the
            // walk to the ring the point is on.
            u = u0 + t * du;
            int i = std::clamp(static_cast<int>(u * ringsPerLength_), 0, last);
            for (int step = 0; step < 64; ++step) {
                slope = slope_[i];
                t = (z_[i] + slope * (u0 - u_[i]) - o.z) / (d.z - slope * du);
                u = u0 + t * du;
                if (u < u_[i] && i > 0)
                    --i;
                else if (u > u_[i + 1] && i < last)
                    ++i;
                else
                    break;
            }
        }
        point = o + t * d;
        met = k;
        if (InSector(k, point.x, point.y))
            break;
        const int under = SectorOf(point.x, point.y);
        if (under == k)
            break;
        k = under;
    }
    if (u > innerLimit_)
        return false;
    normal = {-slope * bisectorX_[met], -slope * bisectorY_[met], 1.0};
    return true;
}

} // namespace quorvane::solartrace
