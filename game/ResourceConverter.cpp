/*
 * On the first frame it subscribes to its own trigger-stay and collision-stay streams; both feed
 * LogStay, which joins the prefix with the other object's name. The handlers use this, so AddTo
 * ties the subscriptions to the component.
 */
#include "game/ResourceConverter.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsStreams.h"

namespace {

void LogStay(std::string_view prefix, const engine::Collider* other, const std::string& self) {
    std::string line(prefix);
    line += other->Owner().Name();
    engine::Log::Plain(line, self);
}

}  // namespace

void ResourceConverter::OnFirstFrame() {
    engine::OnTriggerStayAsObservable(*this)
        .Subscribe(
            [this](engine::Collider* other) { LogStay(kTriggerStayPrefix, other, Owner().Name()); })
        .AddTo(*this);
    engine::OnCollisionStayAsObservable(*this)
        .Subscribe([this](engine::Collider* other) {
            LogStay(kCollisionStayPrefix, other, Owner().Name());
        })
        .AddTo(*this);
}
