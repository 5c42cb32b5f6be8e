#pragma once

#include <optional>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace engine {

// One knot of a spline, in the local space of its container.
//
// Between two knots the curve is a cubic Bezier segment. Its inner control points are the
// knots' handles: the leaving knot's tangentOut and the arriving knot's tangentIn, both offsets
// from their own knot (tangentIn normally points back along the curve). A knot without handles
// is smoothed automatically, so that a list of bare points already gives a smooth path: the
// curve passes it heading from its previous neighbour towards its next one (Catmull-Rom), and
// each handle is a third of the chord to that side's neighbour (no overshoot between unevenly
// spaced knots). Giving only one handle mirrors it for the other.
//
// In files a knot is either [x, y, z] (smoothed) or
//   { "position": [x, y, z], "tangentIn": [x, y, z], "tangentOut": [x, y, z] }
// with both handles optional.
struct SplineKnot {
    Vector3 position{0.0f};
    std::optional<Vector3> tangentIn;
    std::optional<Vector3> tangentOut;

    bool IsSmoothed() const { return !tangentIn && !tangentOut; }
};

template <>
struct FieldCodec<SplineKnot> {
    static void Read(const Json& json, SplineKnot& knot, ReadContext& context) {
        knot = SplineKnot{};
        if (json.is_array()) {
            FieldCodec<Vector3>::Read(json, knot.position, context);
            return;
        }
        if (!json.is_object() || !json.contains("position")) {
            detail::ThrowFieldType(json, "[x, y, z] or an object with a \"position\"");
        }
        FieldVisitor visitor(json, context);
        visitor("position", knot.position);
        visitor("tangentIn", knot.tangentIn);
        visitor("tangentOut", knot.tangentOut);
    }

    static Json Write(const SplineKnot& knot, WriteContext& context) {
        if (knot.IsSmoothed()) {
            return FieldCodec<Vector3>::Write(knot.position, context);
        }
        Json out = Json::object();
        out["position"] = FieldCodec<Vector3>::Write(knot.position, context);
        if (knot.tangentIn) {
            out["tangentIn"] = FieldCodec<Vector3>::Write(*knot.tangentIn, context);
        }
        if (knot.tangentOut) {
            out["tangentOut"] = FieldCodec<Vector3>::Write(*knot.tangentOut, context);
        }
        return out;
    }
};

}  // namespace engine
