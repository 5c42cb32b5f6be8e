#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class MeshRenderer;
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace Pemble::CorporateIdentity {

// Plays the company logo on a fixed timeline: an opaque cover fades away while the animation
// speeds up from a fifth of its speed, the logo sound starts, the cover fades back in, and the
// end callback runs once in the first frame whose clock reaches the end time. Nothing is
// interpolated between frames: each threshold takes effect in the first frame that reaches it.
// A skip pins the clock past the end, silences the sound and covers the logo for good.
//
// File fields: "CameraObject" (camera), "fadeObject" (the cover, a mesh renderer whose own
// material's "_Color" is faded), "animationObject" (the root of the animators and particle
// systems driven), "sceneEndTime" (seconds, default 3). The audio source with the logo sound
// sits on the player's own object.
class CIPlayer final : public engine::Behaviour {
    ORV_COMPONENT(CIPlayer)

  public:
    // Single-precision values; the end margin is the float difference 0.12 - 0.1, slightly
    // below the float nearest 0.02, so the default end time is 3.0199999809 s.
    static constexpr float FadeInStartTime = 0.1f;
    static constexpr float FadeInEndTime = 0.5f;
    static constexpr float FadeInDuration = 0.4f;
    static constexpr float FadeOutDuration = 0.4f;
    static constexpr float InitialAnimationSpeed = 0.2f;
    static constexpr float SoundStartTime = 0.52f;
    static constexpr float EndMargin = 0.12f - 0.1f;
    static constexpr float FieldOfViewFactor = 11.8f;
    static constexpr float MinFieldOfView = 13.0f;
    // The cover material's colour property.
    static constexpr const char* FadeColorProperty = "_Color";

    CIPlayer() = default;

    void Fields(engine::FieldVisitor& v) override;

    // Sets the logo sound's volume and keeps the end callback, replacing an earlier one.
    void Setup(float volume, std::function<void()> onEnd);
    // Cuts the timeline short; a control in the scene is bound to it.
    void Skip();

    // One frame of the timeline after `deltaTime` seconds of game time; the update calls it.
    void Advance(float deltaTime);

    // sceneEndTime + EndMargin, summed in single precision.
    float EndTime() const { return sceneEndTime + EndMargin; }
    // The vertical field of view for a screen of that many pixels.
    static float FieldOfViewFor(float screenWidth, float screenHeight);

    float Timer() const { return timer; }
    bool FadeInDone() const { return fadeInDone; }
    bool SoundPlayed() const { return soundPlayed; }
    bool FadeOutDone() const { return fadeOutDone; }
    bool Finished() const { return finished; }
    void SetSceneEndTime(float seconds) { sceneEndTime = seconds; }
    void SetCameraObject(engine::Camera* camera);
    void SetFadeObject(engine::SceneObject* object);
    void SetAnimationObject(engine::SceneObject* object);

  protected:
    void OnCreate() override;
    void OnUpdate() override;

  private:
    void GatherDriven();
    void SetFadeColor(engine::Color color);
    void SetFadeAlpha(engine::Color rgb, float alpha);
    void SetAnimationSpeed(float speed);
    void ApplySkip();
    void StepFadeIn();
    void StepSound();
    void StepFadeOut();
    void StepEnd();

    engine::Ref<engine::Camera> CameraObject;
    engine::Ref<engine::SceneObject> fadeObject;
    engine::Ref<engine::SceneObject> animationObject;
    float sceneEndTime = 3.0f;

    float timer = 0.0f;
    bool fadeInDone = false;
    bool soundPlayed = false;
    bool fadeOutDone = false;
    bool finished = false;
    bool skipRequested = false;
    std::function<void()> onEnd;
    std::vector<engine::Ref<engine::Animator>> animators;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    engine::Ref<engine::MeshRenderer> fadeRenderer;
    engine::Ref<engine::AudioSource> logoAudioSource;
    engine::Color fadeInColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color fadeOutColor{1.0f, 1.0f, 1.0f, 1.0f};
};

// Registers CIPlayer and its Skip operation for event lists.
void RegisterCorporateIdentityComponents();

}  // namespace Pemble::CorporateIdentity
