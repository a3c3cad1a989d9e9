#pragma once

class LevelsContainerScriptableObject;
class SceneObject;
struct SetPieceLayout;

/// The bays, the parked cars, the pillars and the cones that a level lays out in the hotel's car park, with its
/// LevelController. Everything is placed in the world, under a root at the origin.
void BuildSetPiece(SceneObject& root, const SetPieceLayout& layout);

/// Gives each level that names no set piece one made of its own layout.
void MakeSetPieces(const LevelsContainerScriptableObject& levels);
