#pragma once

#include "engine/assets/TemplateRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/splines/SplineContainer.h"

// A drop-off area: on request it flies a throw rider along its spline into the area and shows
// a crash effect there for a few seconds.
class TrashArea final : public engine::Behaviour {
    ORV_COMPONENT(TrashArea)

  public:
    // Game time a crash effect stays.
    static constexpr float kCrashEffectSeconds = 3.0f;

    TrashArea() = default;

    // Starts one throw ride and returns at once; the ride ends with EmitCrashEffect.
    void EmitThrowEffect();
    // A crash effect under _effectSpawnRoot, destroyed kCrashEffectSeconds later unless this
    // area goes first (then the effect goes with its parent or the scene).
    void EmitCrashEffect();

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnFirstFrame() override;

  private:
    engine::Ref<engine::Transform> _effectSpawnRoot;
    engine::TemplateRef _effectPrefab;
    engine::Ref<engine::SplineContainer> _splineContainer;
    engine::TemplateRef _throwEffectPrefab;
    engine::Ref<engine::Transform> _throwEffectRoot;
};
