#pragma once

#include <string>

#include "engine/core/Component.h"

// Opens a named overlay scene beside the running ones through the scene-flow manager; a button
// of the scene calls Open from its click list. An overlay that is open or opening already is
// not opened twice (the scene flow refuses it).
//
// File fields: "_sceneName".
class OverlayOpener final : public engine::Behaviour {
    ORV_COMPONENT(OverlayOpener)

  public:
    OverlayOpener() = default;

    void Open();
    const std::string& SceneName() const { return _sceneName; }

    void Fields(engine::FieldVisitor& v) override;

  private:
    std::string _sceneName;
};

void RegisterOverlayOpenerComponents();
