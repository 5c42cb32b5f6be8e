#include "framework/qel/ComponentReference.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/assets/TemplateRef.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "support/NoReferences.h"

namespace {

using engine::FieldCodec;
using engine::Json;
using OrvFramework::Qel::ComponentReference;

// The GUID read, or the error it gives.
template <class Reference, class ReadGuid>
std::string Read(const Json& json, ReadGuid guidOf) {
    testsupport::NoReferences context;
    Reference reference;
    try {
        FieldCodec<Reference>::Read(json, reference, context);
    } catch (const engine::FieldError& error) {
        return std::string("error: ") + error.what();
    }
    return guidOf(reference);
}

TEST(ComponentReferenceField, ReadsAndWritesWhatTheEngineTemplateReferenceDoes) {
    using Framework = ComponentReference<engine::Transform>;
    const Json cases[] = {Json{{"template", "3f2a"}}, Json(nullptr), Json("3f2a"),
                          Json{{"template", 3}}, Json::object()};
    for (const Json& json : cases) {
        SCOPED_TRACE(json.dump());
        EXPECT_EQ(
            Read<Framework>(json, [](const Framework& r) { return r.AssetGUID(); }),
            Read<engine::TemplateRef>(json, [](const engine::TemplateRef& r) { return r.Guid(); }));
    }
    testsupport::NoReferences context;
    EXPECT_EQ(FieldCodec<Framework>::Write(Framework("3f2a"), context),
              (Json{{"template", "3f2a"}}));
    EXPECT_EQ(FieldCodec<Framework>::Write(Framework(), context), Json(nullptr));
}

}  // namespace
