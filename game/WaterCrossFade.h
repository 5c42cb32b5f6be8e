#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

// Cross-fades the look of the water between two shared materials: the first gets the rate in
// its blend property, the second 1 - rate. The materials are written, not copies of them, so
// everything drawn with them follows.
class WaterCrossFade final : public engine::Behaviour {
    ORV_COMPONENT(WaterCrossFade)

  public:
    // The water shader's float properties that the rate drives.
    static constexpr std::string_view kBlendPropertyA = "_Blend";
    static constexpr std::string_view kBlendPropertyB = "_Blend";

    WaterCrossFade() = default;

    float rate() const { return _rate; }
    // Stores the rate and applies it to both materials at once.
    void SetRate(float value);
    // Writes the current rate into the materials; a missing material, or one without its
    // blend property, is skipped without a word.
    void ApplyRate();

    void Fields(engine::FieldVisitor& v) override;

    std::shared_ptr<engine::Material> _MaterialA;
    std::shared_ptr<engine::Material> _MaterialB;

  private:
    float _rate = 1.0f;
};
