#pragma once

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Fields.h"

namespace engine {

// How a shared asset type (a clip, a mixer, a material, a text) is made from its file.
// Specialise it beside the type:
//
//   template <> struct AssetTraits<AudioClip> {
//       static constexpr std::string_view kKind = "audio clip";
//       static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file,
//                                              std::string& error);
//   };
template <class T>
struct AssetTraits;

template <class T>
concept SharedAsset = requires(const std::filesystem::path& file, std::string& error) {
    { AssetTraits<T>::Load(file, error) } -> std::convertible_to<std::shared_ptr<T>>;
};

// Shared assets by address: the path of the file under the assets folder ("sounds/click.wav").
// Each is loaded once and shared; the database keeps it for the rest of the run.
class Assets {
  public:
    // Null, with one error line naming the address, when it cannot be loaded.
    template <SharedAsset T>
    static std::shared_ptr<T> Load(std::string_view address) {
        if (auto cached = Find(address)) {
            if (auto* typed = std::any_cast<std::shared_ptr<T>>(cached)) {
                return *typed;
            }
            Fail(address, std::string("it is not a ") + std::string(AssetTraits<T>::kKind));
            return nullptr;
        }
        std::string error;
        std::shared_ptr<T> loaded = AssetTraits<T>::Load(PathOf(address), error);
        if (loaded == nullptr) {
            Fail(address, error);
            return nullptr;
        }
        Keep(address, std::any(loaded), loaded.get());
        return loaded;
    }

    // The address an asset was loaded from, or empty for one made in code.
    static std::string AddressOf(const void* asset);
    static void Reset();

  private:
    static std::any* Find(std::string_view address);
    static std::filesystem::path PathOf(std::string_view address);
    static void Keep(std::string_view address, std::any asset, const void* raw);
    static void Fail(std::string_view address, const std::string& error);
};

namespace detail {
// The address of an {"asset": address} object, which may hold more; `expected` describes the
// whole field when the value has no address.
std::string ReadAssetAddress(const Json& json, std::string_view expected);
}  // namespace detail

// {"asset": address} in files; null is no asset. An address that cannot be loaded is an error
// of the file.
template <SharedAsset T>
struct FieldCodec<std::shared_ptr<T>> {
    static void Read(const Json& json, std::shared_ptr<T>& value, ReadContext&) {
        if (json.is_null()) {
            value = nullptr;
            return;
        }
        const std::string address = detail::ReadAssetAddress(json, "{\"asset\": address} or null");
        value = Assets::Load<T>(address);
        if (value == nullptr) {
            throw FieldError("cannot load " + std::string(AssetTraits<T>::kKind) + " \"" + address +
                             "\"");
        }
    }
    static Json Write(const std::shared_ptr<T>& value, WriteContext&) {
        if (value == nullptr) {
            return nullptr;
        }
        return Json{{"asset", Assets::AddressOf(value.get())}};
    }
};

}  // namespace engine
