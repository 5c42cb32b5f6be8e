#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The 32 named layers of the project. Layer 0 is "Default".
class Layers {
  public:
    static constexpr int kCount = 32;
    // -1 for a name that no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Names by layer number; an empty entry leaves that layer unnamed.
    static void SetNames(const std::vector<std::string>& names);
    static void Reset();

  private:
    static std::array<std::string, kCount>& Names();
};

}  // namespace engine
