// The patterns in which a volley leaves. Each aims the shots and hands them to the weapon to fire.
#pragma once

namespace TD {

class Weapon;

namespace WeaponMultiShootUtil {

/// A fan around the line to the first target. One shot always flies along that line, so with an
/// even number the clockwise side gets one more.
void ShootCone(Weapon& weapon);

/// One shot at each of the first targets; shots without a target are not fired.
void ShootMultiTarget(Weapon& weapon);

/// Shots that fall at a slant, spread evenly over the disc of half the range around the muzzle.
void ShootRain(Weapon& weapon);

}  // namespace WeaponMultiShootUtil

}  // namespace TD
