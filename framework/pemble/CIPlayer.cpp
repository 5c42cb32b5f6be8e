/*
 * Drives a logo scene from one accumulated clock. On creation it gathers what it controls, slows
 * the animation, covers the picture and fits the camera to the screen; after that each update adds
 * the frame's time, applies a pending skip and tries the fade-in, sound, fade-out and end steps in
 * that order. The steps share only the clock and their done flags, so one long frame can carry
 * several of them through at once.
 */
#include "framework/pemble/CIPlayer.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventList.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"

namespace Pemble::CorporateIdentity {
namespace {

// Holds Refs rather than raw pointers, so a component destroyed later reads as null in
// SetAnimationSpeed. A null root gives an empty list.
template <class T>
std::vector<engine::Ref<T>> LiveBelow(const engine::SceneObject* root) {
    std::vector<engine::Ref<T>> found;
    if (root == nullptr) {
        return found;
    }
    for (T* component : root->GetComponentsInChildren<T>()) {
        found.emplace_back(component);
    }
    return found;
}

}  // namespace

void CIPlayer::Fields(engine::FieldVisitor& v) {
    v("CameraObject", CameraObject);
    v("fadeObject", fadeObject);
    v("animationObject", animationObject);
    v("sceneEndTime", sceneEndTime);
}

void CIPlayer::SetCameraObject(engine::Camera* camera) {
    CameraObject = camera;
}

void CIPlayer::SetFadeObject(engine::SceneObject* object) {
    fadeObject = object;
}

void CIPlayer::SetAnimationObject(engine::SceneObject* object) {
    animationObject = object;
}

float CIPlayer::FieldOfViewFor(float screenWidth, float screenHeight) {
    // A 1080 by 1920 screen has the ratio 0.5625 and gets about 20.98; 1920 by 1080 would give
    // about 6.64 and is raised to 13.
    return std::max(FieldOfViewFactor / (screenWidth / screenHeight), MinFieldOfView);
}

void CIPlayer::OnCreate() {
    // Must come first: the speed and colour calls below reach only what this has gathered.
    GatherDriven();
    SetAnimationSpeed(InitialAnimationSpeed);
    SetFadeColor({fadeInColor.r, fadeInColor.g, fadeInColor.b, 1.0f});
    if (engine::Camera* camera = CameraObject.Get()) {
        camera->SetFieldOfView(FieldOfViewFor(static_cast<float>(engine::Screen::Width()),
                                              static_cast<float>(engine::Screen::Height())));
    }
}

void CIPlayer::GatherDriven() {
    animators = LiveBelow<engine::Animator>(animationObject.Get());
    particleSystems = LiveBelow<engine::ParticleSystem>(animationObject.Get());
    const engine::SceneObject* cover = fadeObject.Get();
    fadeRenderer = cover != nullptr ? cover->GetComponent<engine::MeshRenderer>() : nullptr;
    logoAudioSource = Owner().GetComponent<engine::AudioSource>();
}

// The volume reaches the source only once OnCreate has gathered it; an earlier call keeps just the
// callback.
void CIPlayer::Setup(float volume, std::function<void()> callback) {
    if (engine::AudioSource* source = logoAudioSource.Get()) {
        source->SetVolume(volume);
    }
    onEnd = std::move(callback);
}

void CIPlayer::Skip() {
    skipRequested = true;
}

void CIPlayer::OnUpdate() {
    Advance(engine::Time::DeltaTime());
}

void CIPlayer::Advance(float deltaTime) {
    timer += deltaTime;
    // Applied before the steps, so StepEnd sees the moved clock and finishes in this same frame.
    // The request is never cleared, so later frames pin the clock again.
    if (skipRequested) {
        ApplySkip();
    }
    StepFadeIn();
    StepSound();
    StepFadeOut();
    StepEnd();
}

void CIPlayer::ApplySkip() {
    timer = EndTime() + 0.1f;
    if (engine::AudioSource* source = logoAudioSource.Get()) {
        source->Stop();
    }
    // Without these flags the steps that follow would see a late clock, clear the cover and start
    // the sound.
    fadeInDone = true;
    soundPlayed = true;
    fadeOutDone = true;
    SetFadeAlpha(fadeOutColor, 1.0f);
}

void CIPlayer::StepFadeIn() {
    if (fadeInDone || timer < FadeInStartTime) {
        return;
    }
    if (timer < FadeInEndTime) {
        // At 0.3 s this gives 1 - 0.2 / 0.4 = 0.5.
        SetFadeAlpha(fadeInColor, 1.0f - (timer - FadeInStartTime) / FadeInDuration);
        return;
    }
    SetAnimationSpeed(1.0f);
    SetFadeAlpha(fadeInColor, 0.0f);
    fadeInDone = true;
}

void CIPlayer::StepSound() {
    if (soundPlayed || timer < SoundStartTime) {
        return;
    }
    if (engine::AudioSource* source = logoAudioSource.Get()) {
        source->Play();
    }
    soundPlayed = true;
}

void CIPlayer::StepFadeOut() {
    if (fadeOutDone) {
        return;
    }
    const float end = EndTime();
    // By default 3.02 - 0.4 = 2.62 s, so at 2.82 s the cover is half opaque.
    const float start = end - FadeOutDuration;
    if (timer < start) {
        return;
    }
    if (timer < end) {
        SetFadeAlpha(fadeOutColor, (timer - start) / FadeOutDuration);
        return;
    }
    SetFadeAlpha(fadeOutColor, 1.0f);
    fadeOutDone = true;
}

void CIPlayer::StepEnd() {
    if (finished) {
        return;
    }
    // With no callback there is no wait: the first Advance marks the player finished, and a
    // callback set later never runs.
    if (onEnd && timer < EndTime()) {
        return;
    }
    // Set before the call: the callback may load a scene whose hooks come back here.
    finished = true;
    if (onEnd) {
        onEnd();
    }
}

void CIPlayer::SetFadeAlpha(engine::Color rgb, float alpha) {
    SetFadeColor({rgb.r, rgb.g, rgb.b, alpha});
}

void CIPlayer::SetFadeColor(engine::Color color) {
    if (engine::MeshRenderer* renderer = fadeRenderer.Get()) {
        renderer->OwnMaterial()->SetColor(FadeColorProperty, color);
    }
}

void CIPlayer::SetAnimationSpeed(float speed) {
    for (const engine::Ref<engine::Animator>& animator : animators) {
        if (engine::Animator* live = animator.Get()) {
            live->SetSpeed(speed);
        }
    }
    for (const engine::Ref<engine::ParticleSystem>& system : particleSystems) {
        if (engine::ParticleSystem* live = system.Get()) {
            live->SetSimulationSpeed(speed);
        }
    }
}

void RegisterCorporateIdentityComponents() {
    engine::ComponentRegistry::Register<CIPlayer>();
    engine::Operations::Register<CIPlayer>("Skip", &CIPlayer::Skip);
}

}  // namespace Pemble::CorporateIdentity
