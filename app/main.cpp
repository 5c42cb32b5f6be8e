#include "engine/core/Runtime.h"

int main() {
    engine::Runtime runtime(engine::RuntimeConfig{});
    return runtime.Start("GameSystem") ? 0 : 1;
}
