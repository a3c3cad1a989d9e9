#pragma once

/// The tags by which a contact or a trigger tells what it has met.
namespace tags {

/// The root of a player's car.
inline constexpr char kPlayer[] = "Player";
/// The body collider of a player's car, and the root of an AI car.
inline constexpr char kCar[] = "Car";
/// Knocks props loose as kCar does.
inline constexpr char kActiveCar[] = "ActiveCar";
/// The walking driver.
inline constexpr char kCharacter[] = "Character";
/// Roads, kerbs and ground: touching them is not a hit.
inline constexpr char kDontCount[] = "DontCount";
/// A loose prop: touching it is not a hit.
inline constexpr char kAnimatedDestructible[] = "AnimatedDestructible";
/// The trigger by which a finish line knows a racer.
inline constexpr char kRacing[] = "Racing";
/// The trigger at which a racer stops racing.
inline constexpr char kRaceEnd[] = "RaceEnd";
/// A trigger that sounds when the player's car rushes past.
inline constexpr char kPassThroughColider[] = "PassThroughColider";
inline constexpr char kMainCamera[] = "MainCamera";

/// A name, not a tag: with kCar it marks the body collider of a player's car.
inline constexpr char kPlayerColliderName[] = "ActualCollider";

}  // namespace tags
