#pragma once
// How far a dish built from flat pieces strays from the paraboloid
// z = r^2 / (4 f): the peak and the RMS of the deviation measured along the
// surface's normal, the RMS weighted by the aperture's (projected) area.
// This is the surface error a build method brings into the Ruze loss.
// Lengths in any one unit.

namespace quorvane::performance {

struct SurfaceDeviation {
    double peak = 0;
    double rms = 0;
};

// The shortest distance from the point (radius, height) in a meridian plane
// to the parabola z = r^2 / (4 f) in that plane.
double DistanceToParabola(double radius, double height, double focalLength);

// The vertical sag at the middle of a straight segment spanning `span`
// radially: span^2 / (16 f).
double SegmentSag(double span, double focalLength);

// `count` petals whose cross-section is a straight chord between their two
// edges (each circle of the dish becomes a regular polygon with `count`
// sides). The peak lies on the petal's centre line at the rim.
SurfaceDeviation ChordPetalDeviation(double diameter, double focalLength, int count);

// The dish turned from the profile of `segments` straight segments across
// the diameter, as the main calculation lays them out (end points every
// diameter / segments from one rim to the other). A segment spanning dr
// sags dr^2 / (16 f) vertically wherever it sits; the peak along the normal
// is that of the segment nearest the axis.
SurfaceDeviation StraightSegmentDeviation(double diameter, double focalLength, int segments);

} // namespace quorvane::performance
