#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/rx/Subject.h"
#include "engine/ui/PointerHandler.h"

namespace OrvFramework::Fw {

// Makes the <link=id> regions of the rich-text label on its own object clickable. A click finds
// the link under the current pointer position (read from the input, not from the click) through
// the world camera of the label's canvas (none for a canvas drawn over the screen). Outside any
// link nothing happens. On a link, the id goes to the OnClick subscribers when there are any;
// with none it is opened as a web address through the platform's URL service, which opens only
// http and https addresses and refuses any other id with one error line.
//
// No file fields (the handler's "interactable" aside).
class TextHyperLink final : public engine::PointerHandler {
    ORV_COMPONENT(TextHyperLink)

  public:
    TextHyperLink() = default;

    // The clicked link's id; dispose the subscription to unsubscribe.
    engine::Observable<std::string> OnClick() const { return onClick_.AsObservable(); }

    // Does nothing: a device build has no web page around the game to open an address in.
    static void OpenURLInWebGL(const std::string& url);

  protected:
    void OnPointerClick(const engine::PointerEvent& event) override;

  private:
    // Where the pointer is now, in screen pixels.
    static engine::Vector2 CurrentPointerPosition();

    engine::Subject<std::string> onClick_;
};

}  // namespace OrvFramework::Fw
