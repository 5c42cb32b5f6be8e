/*
 * Turns a JSON document into an AnimationClip and samples the clip at a given time. Load reads the
 * file and hands the document to FromJson, which rejects unknown keys first, then reads the four
 * curves, and settles the length last because its default comes from them. The helpers report bad
 * input by throwing FieldError, each level adding where it happened; FromJson catches it and
 * returns null with the text in `error`.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/JsonFile.h"
#include "engine/core/NoObjectsReadContext.h"

namespace engine {
namespace {

// CheckKeys refuses any key not in this list, so a key that FromJson learns to read has to be
// added here too.
constexpr std::array<std::string_view, 6> kClipKeys{"length", "position", "rotation",
                                                    "scale",  "color",    "colorProperty"};

bool FiniteNonNegative(const Json& value) {
    // The type test must come first: get<double>() on a value that is not a number throws the JSON
    // library's own exception, which the FieldError handlers here do not catch.
    return value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() >= 0.0;
}

// One curve's keys, in order of time; throws FieldError naming the key that is wrong.
template <class T>
KeyframeCurve<T> ReadCurve(const Json& keys) {
    if (!keys.is_array()) {
        throw FieldError("must be a list of {\"time\": seconds, \"value\": ...}");
    }
    NoObjectsReadContext context;
    std::vector<Keyframe<T>> read;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Json& key = keys[i];
        const auto time = key.is_object() ? key.find("time") : key.end();
        const auto value = key.is_object() ? key.find("value") : key.end();
        // With both "time" and "value" found, a size of 2 also rules out any further key, such as
        // a misspelt extra.
        if (!key.is_object() || key.size() != 2 || time == key.end() || value == key.end()) {
            throw FieldError(
                fmt::format("key {} must be {{\"time\": seconds, \"value\": ...}}", i));
        }
        if (!FiniteNonNegative(*time)) {
            throw FieldError(fmt::format("key {}: time must be a finite number not below 0", i));
        }
        Keyframe<T> keyframe;
        keyframe.time = time->get<float>();
        // Equal times pass: 0, 1, 1 is accepted, while 0, 1, 0.5 fails at key 2.
        if (!read.empty() && keyframe.time < read.back().time) {
            throw FieldError(fmt::format("key {} comes before the key ahead of it", i));
        }
        try {
            FieldCodec<T>::Read(*value, keyframe.value, context);
        } catch (const FieldError& failure) {
            // The codec knows nothing of the list, so the key's index is added here and the
            // curve's name in ReadCurveField. A bad third scale key reads: "scale": key 2: and
            // then the reason.
            throw FieldError(fmt::format("key {}: {}", i, failure.what()));
        }
        read.push_back(keyframe);
    }
    return KeyframeCurve<T>(std::move(read));
}

template <class T>
void ReadCurveField(const Json& document, std::string_view name, KeyframeCurve<T>& curve) {
    const auto keys = document.find(name);
    // An absent curve stays empty, and Sample then leaves that part of the pose unset.
    if (keys == document.end()) {
        return;
    }
    try {
        curve = ReadCurve<T>(*keys);
    } catch (const FieldError& failure) {
        throw FieldError(fmt::format("\"{}\": {}", name, failure.what()));
    }
}

void CheckKeys(const Json& document) {
    for (const auto& [key, value] : document.items()) {
        if (std::find(kClipKeys.begin(), kClipKeys.end(), key) == kClipKeys.end()) {
            throw FieldError(fmt::format("unknown key \"{}\"", key));
        }
    }
}

}  // namespace

AnimationPose AnimationClip::Sample(float time) const {
    AnimationPose pose;
    if (!position_.Empty()) {
        pose.localPosition = position_.Evaluate(time);
    }
    if (!rotation_.Empty()) {
        // The angles are interpolated first and converted afterwards. Converting the keys first
        // would make 0 and 360 degrees the same rotation and lose the turn.
        pose.localRotation = EulerToQuaternion(rotation_.Evaluate(time));
    }
    if (!scale_.Empty()) {
        pose.localScale = scale_.Evaluate(time);
    }
    if (!color_.Empty()) {
        pose.color = color_.Evaluate(time);
    }
    return pose;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& document, std::string& error) {
    if (!document.is_object()) {
        error = "a clip file is an object of curves";
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    try {
        CheckKeys(document);
        ReadCurveField(document, "position", clip->position_);
        ReadCurveField(document, "rotation", clip->rotation_);
        ReadCurveField(document, "scale", clip->scale_);
        ReadCurveField(document, "color", clip->color_);
        // With position keys ending at 1 and rotation keys at 2, the length is 2. A "length" in
        // the file replaces this even when it is shorter than the curves: 0.5 gives 0.5.
        clip->length_ = std::max({clip->position_.EndTime(), clip->rotation_.EndTime(),
                                  clip->scale_.EndTime(), clip->color_.EndTime()});
        if (const auto length = document.find("length"); length != document.end()) {
            if (!FiniteNonNegative(*length)) {
                throw FieldError("\"length\" must be a finite number not below 0");
            }
            clip->length_ = length->get<float>();
        }
        // Without this key the clip keeps kDefaultColorProperty; an empty name is refused.
        if (const auto property = document.find("colorProperty"); property != document.end()) {
            if (!property->is_string() || property->get<std::string>().empty()) {
                throw FieldError("\"colorProperty\" must be a property name");
            }
            clip->colorProperty_ = property->get<std::string>();
        }
    } catch (const FieldError& failure) {
        error = failure.what();
        // The partly filled clip is dropped here, so callers get a complete clip or null.
        return nullptr;
    }
    return clip;
}

std::shared_ptr<AnimationClip> AssetTraits<AnimationClip>::Load(const std::filesystem::path& file,
                                                                std::string& error) {
    const std::optional<Json> document = ReadJsonFile(file, error);
    if (!document) {
        return nullptr;
    }
    auto clip = AnimationClip::FromJson(*document, error);
    if (clip == nullptr) {
        // FromJson sees no path, so the file is named here; a message from ReadJsonFile is passed
        // on unchanged.
        error = file.string() + ": " + error;
    }
    return clip;
}

}  // namespace engine
