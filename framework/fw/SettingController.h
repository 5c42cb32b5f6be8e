#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/TextAsset.h"
#include "engine/async/BoundTask.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/fw/Context.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace OrvFramework::Fw {

// Drives the settings screen. When created it shows the licence text on its label, waits for
// the context and sets the slider to the current master volume (through the slider's ordinary
// setter, so a slider bound to OnChangedVolume writes it back at once). The handlers are bound
// to the screen's controls in the scene.
//
// File fields: "_licenseSourceText" (a text asset), "_licenseText" (a label), "_slider".
class SettingController final : public engine::Behaviour {
    ORV_COMPONENT(SettingController)

  public:
    // The support page; "{}" takes the percent-encoded application name.
    static constexpr std::string_view SupportAddressPattern =
        "https://support.orv-games.example/contact?app={}";
    // The pattern filled with `applicationName` as one encoded query component.
    static std::string SupportAddress(std::string_view applicationName);

    SettingController() = default;

    // The mixer gets the value clamped to 0..1 (the audio manager clamps it); the preference
    // file keeps it as given. A NaN is ignored with one error line and stored nowhere.
    void OnChangedVolume(float value);
    void OnPressedVibration(bool isOn);
    // Starts the store review and looks at no outcome.
    void OnPressedRate();
    // Opens the support page through the URL service.
    void OnPressedSupport();

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnCreate() override;

  private:
    engine::BoundTask<> Start();

    std::shared_ptr<engine::TextAsset> _licenseSourceText;
    engine::Ref<engine::Text> _licenseText;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<Context> _context;
};

}  // namespace OrvFramework::Fw
