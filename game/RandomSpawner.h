#pragma once

#include <vector>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/StandardRandom.h"
#include "game/SpawnIgnoreList.h"

// Lays out a stage's litter once, when it starts: one piece, picked at random from _prefabs,
// at each point of a jittered grid around the spawner that no ignore box holds. The pieces
// become its children, so they go with the spawner and its stage; it keeps no other hold on
// them.
//
// _rect is read as a grid, not a rectangle: x columns and y rows over width metres along
// world X and height metres along world Z. Columns sit width / x apart from the -X edge on
// (half the width from the spawner), the last one a spacing short of the +X edge; rows alike
// along Z. The jitter of each point comes from the engine's shared generator (X then Z, drawn
// for skipped points too); the templates are picked with a generator of the spawner's own,
// seeded afresh at each start.
class RandomSpawner : public engine::Behaviour {
    ORV_COMPONENT(RandomSpawner)

  public:
    RandomSpawner() = default;

    void Fields(engine::FieldVisitor& v) override;

    const SpawnIgnoreList& IgnoreList() const { return _spawnIgnoreList; }

    engine::Rect _rect{};
    std::vector<engine::TemplateRef> _prefabs;

  protected:
    void OnFirstFrame() override;

  private:
    // A new template picker: seeded from the clock, or, when the run was given a seed, from
    // that seed mixed with the frame and the spawner's place, so a seeded run repeats itself.
    engine::StandardRandom MakePicker() const;
    engine::Vector3 GridPoint(int column, int row, engine::Vector3 origin, float jitterX,
                              float jitterZ) const;
    // False when the spawn cannot go on (the picked template is missing or broken).
    bool PlacePiece(engine::Vector3 point, engine::StandardRandom& picker);

    SpawnIgnoreList _spawnIgnoreList;
    // Half-range of the jitter: x along world X, y along world Z, in metres.
    engine::Vector2 _noise{0.0f};
};
