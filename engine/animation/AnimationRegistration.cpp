/*
 * Registers Animator with the component registry and then four of its methods as named operations;
 * SetSpeed's entry also names float, the type of its one argument.
 */
#include "engine/animation/AnimationRegistration.h"

#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventList.h"

namespace engine {

void RegisterAnimationComponents() {
    ComponentRegistry::Register<Animator>();

    Operations::Register<Animator>("Play", &Animator::Play);
    Operations::Register<Animator>("Stop", &Animator::Stop);
    Operations::Register<Animator>("Resume", &Animator::Resume);
    Operations::Register<Animator, float>("SetSpeed", &Animator::SetSpeed);
}

}  // namespace engine
