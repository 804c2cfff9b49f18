#pragma once
// Turning a mirror towards an angle, shared by the mirror handle (TiaController)
// and the lever (gatCan). Each call covers a fraction of the remaining turn, so
// a mirror turned every frame by the frame's delta time approaches its target
// smoothly and stands still while the time scale is 0.

namespace ef {
class Transform;
}  // namespace ef

namespace game {

/// Turns `mirror` (its world rotation) towards `targetDegrees` about z by the
/// fraction `factor` (clamped to 0..1) of the shorter way round, as a spherical
/// interpolation of the two rotations does (see shortestTurn for exactly
/// opposite rotations). The rotation keeps counting from where it was (no wrap
/// to ±180), and a mirror that would not move is left untouched.
void turnMirrorTowards(ef::Transform& mirror, float targetDegrees, float factor);

/// The signed turn, degrees in −180..180, that takes `fromDegrees` to
/// `toDegrees` the shorter way round. Exactly opposite rotations turn by +180
/// for a difference to − from of 180 and by −180 for −180 (std::remainder).
float shortestTurn(float fromDegrees, float toDegrees);

}  // namespace game
