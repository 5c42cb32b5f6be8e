#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/KeyframeCurve.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace engine {

// What a clip sets at one moment; a curve the clip does not have leaves its value alone.
struct AnimationPose {
    std::optional<Vector3> localPosition;
    std::optional<Quaternion> localRotation;
    std::optional<Vector3> localScale;
    std::optional<Color> color;
};

// Keyframed curves of an object's local position, rotation and scale and of its colour, each
// straight-line between keys. Rotation keys are Euler angles in degrees (the engine's
// convention) interpolated angle by angle, so keys of 0 and 360 make a whole turn; the pose
// turns them into a rotation. A clip never changes once loaded, so one copy is shared.
class AnimationClip {
  public:
    static constexpr std::string_view kDefaultColorProperty = "_Color";

    AnimationClip() = default;

    // Seconds of one pass: "length" of the file, else the time of the latest key.
    float Length() const { return length_; }
    // The material colour a mesh's colour curve sets (an image's colour needs no name).
    const std::string& ColorProperty() const { return colorProperty_; }

    AnimationPose Sample(float time) const;

    // Builds a clip of the file format below; null with `error` set when it is invalid.
    static std::shared_ptr<AnimationClip> FromJson(const Json& document, std::string& error);

  private:
    float length_ = 0.0f;
    std::string colorProperty_{kDefaultColorProperty};
    KeyframeCurve<Vector3> position_;
    KeyframeCurve<Vector3> rotation_;
    KeyframeCurve<Vector3> scale_;
    KeyframeCurve<Color> color_;
};

// Clips are `*.anim.json` files, referred to as {"asset": "animations/Logo.anim.json"}:
//
//   { "length": 2,
//     "position": [ { "time": 0, "value": [0, 0, 0] }, { "time": 1, "value": [0, 1, 0] } ],
//     "rotation": [ { "time": 0, "value": [0, 0, 0] }, { "time": 2, "value": [0, 360, 0] } ],
//     "scale":    [ { "time": 0, "value": [1, 1, 1] } ],
//     "color":    [ { "time": 0, "value": "#FFFFFF00" }, { "time": 0.5, "value": [1, 1, 1] } ],
//     "colorProperty": "_Color" }
//
// Every key is optional; a curve lists its keys in order of time, times finite and not below
// 0, values of three numbers (colours as [r, g, b(, a)] or "#RRGGBB(AA)"). "length", when
// given, is a finite number not below 0. Any other key, or a key out of order, fails the file.
template <>
struct AssetTraits<AnimationClip> {
    static constexpr std::string_view kKind = "animation clip";
    static std::shared_ptr<AnimationClip> Load(const std::filesystem::path& file,
                                               std::string& error);
};

}  // namespace engine
