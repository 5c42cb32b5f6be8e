#pragma once

#include <cstddef>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"
#include "framework/fw/Errors.h"

namespace OrvFramework::Qel {

template <class TKey, class TValue>
class SerializableDictionary;

}  // namespace OrvFramework::Qel

namespace engine {

// The file form of a dictionary: {"_keyValues": [{"_key": k, "_value": v}, ...]}. Writing
// flattens the map into the list first; reading fills the list, then rebuilds the map from it.
template <class TKey, class TValue>
struct FieldCodec<OrvFramework::Qel::SerializableDictionary<TKey, TValue>> {
    using Dictionary = OrvFramework::Qel::SerializableDictionary<TKey, TValue>;

    static void Read(const Json& json, Dictionary& value, ReadContext& context) {
        if (!json.is_object()) {
            detail::ThrowFieldType(json, "an object with \"_keyValues\"");
        }
        FieldVisitor visitor(json, context);
        value.VisitStoredFields(visitor);
        try {
            value.RebuildFromPairs();
        } catch (const OrvFramework::Fw::ArgumentNullError& error) {
            throw FieldError(error.what());
        }
    }
    static Json Write(Dictionary& value, WriteContext& context) {
        value.FlattenToPairs();
        Json fields = Json::object();
        FieldVisitor visitor(fields, context);
        value.VisitStoredFields(visitor);
        return fields;
    }
    // Lists of dictionaries hand their items over as const; the flat list is the dictionary's
    // serialisation scratch, not part of its value.
    static Json Write(const Dictionary& value, WriteContext& context) {
        return Write(const_cast<Dictionary&>(value), context);
    }
};

}  // namespace engine

namespace OrvFramework::Qel {

// A hash map that scene and template files can hold. The serialiser stores lists of plain
// records, not maps, so the dictionary keeps its entries as a list of key/value records
// around a save or a load: FlattenToPairs runs just before it is written, RebuildFromPairs just
// after its list has been read. In code it is an ordinary std::unordered_map.
//
// Outside a save or a load the entries live in the map alone: after a load the list is empty;
// after a save it holds that save's snapshot until the next hook. When stored records repeat a
// key, the last one wins. A null key (of a pointer-like or optional key type) ends the rebuild
// with ArgumentNullError, keeping the records before it and leaving the list as it was.
template <class TKey, class TValue>
class SerializableDictionary : public std::unordered_map<TKey, TValue> {
    using Map = std::unordered_map<TKey, TValue>;

    class SerializableKeyValuePair {
      public:
        SerializableKeyValuePair() = default;
        SerializableKeyValuePair(TKey key, TValue value)
            : _key(std::move(key)), _value(std::move(value)) {}

        const TKey& Key() const { return _key; }
        const TValue& Value() const { return _value; }

        void Fields(engine::FieldVisitor& visitor) {
            visitor("_key", _key);
            visitor("_value", _value);
        }

      private:
        TKey _key{};
        TValue _value{};
    };

  public:
    SerializableDictionary() = default;

    // Makes the list mirror the map, in the map's enumeration order.
    void FlattenToPairs() {
        _keyValues.clear();
        _keyValues.reserve(this->size());
        for (const auto& [key, value] : static_cast<const Map&>(*this)) {
            _keyValues.emplace_back(key, value);
        }
    }

    // Makes the map mirror the list (last duplicate wins), then empties the list.
    void RebuildFromPairs() {
        this->clear();
        for (const SerializableKeyValuePair& pair : _keyValues) {
            if (IsNullKey(pair.Key())) {
                throw Fw::ArgumentNullError("key");
            }
            this->insert_or_assign(pair.Key(), pair.Value());
        }
        _keyValues.clear();
    }

    // The flat form as the last hook left it; each record has Key() and Value().
    const std::vector<SerializableKeyValuePair>& KeyValues() const { return _keyValues; }

  private:
    friend struct engine::FieldCodec<SerializableDictionary>;

    void VisitStoredFields(engine::FieldVisitor& visitor) { visitor("_keyValues", _keyValues); }

    static bool IsNullKey(const TKey& key) {
        if constexpr (requires { key == nullptr; }) {
            return key == nullptr;
        } else if constexpr (requires { key == std::nullopt; }) {
            return key == std::nullopt;
        } else {
            return false;
        }
    }

    std::vector<SerializableKeyValuePair> _keyValues;
};

}  // namespace OrvFramework::Qel
