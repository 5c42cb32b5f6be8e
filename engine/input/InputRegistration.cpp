/*
 * Makes the input component known to the registry and binds two of its methods to operation names,
 * SetMove with a Vector2 argument.
 */
#include "engine/input/InputRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventList.h"
#include "engine/input/InputReader.h"

namespace engine {

void RegisterInputComponents() {
    ComponentRegistry::Register<InputReader>();

    Operations::Register<InputReader, Vector2>("SetMove", &InputReader::SetMove);
    Operations::Register<InputReader>("ClearMoveOverride", &InputReader::ClearMoveOverride);
}

}  // namespace engine
