#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Redact.h"
#include "support/NoReferences.h"

namespace {

using engine::Json;

struct Credentials {
    std::string user;
    std::string token;
    void Fields(engine::FieldVisitor& v) {
        v("user", user);
        v("token", token);
    }
};

// Secret fields of every shape a value can take, and one plain field.
struct Account {
    std::optional<std::string> key;
    std::vector<std::string> deviceIds;
    Credentials login;
    std::string label;
    void Fields(engine::FieldVisitor& v) {
        v("key", key, engine::kSecretField);
        v("deviceIds", deviceIds, engine::kSecretField);
        v("login", login, engine::kSecretField);
        v("label", label);
    }
};

std::string ErrorOfReading(const Json& json) {
    testsupport::NoReferences context;
    engine::FieldVisitor reader(json, context);
    Account account;
    try {
        account.Fields(reader);
    } catch (const engine::FieldError& error) {
        return error.what();
    }
    return {};
}

TEST(SecretFieldErrors, ShowTheValueOnlyRedactedWhereverItSits) {
    struct Case {
        const char* json;
        const char* fieldPath;  // how the error names the field
        const char* secret;     // text of the value that must not be shown
        const char* shown;      // the value as the error would show it, were it not secret
    };
    for (const auto& c : {
             Case{R"({"key": ["sk-live-zz42"]})", "key: expected a text", "sk-live-zz42",
                  R"(["sk-live-zz42"])"},
             Case{R"({"deviceIds": "dev-solo"})", "deviceIds: expected a list", "dev-solo",
                  R"("dev-solo")"},
             Case{R"({"deviceIds": ["dev-one", ["dev-two"]]})", "deviceIds: [1]: expected a text",
                  "dev-two", R"(["dev-two"])"},
             Case{R"({"login": {"user": "u", "token": {"v": "tok-zz9"}}})",
                  "login: token: expected a text", "tok-zz9", R"({"v":"tok-zz9"})"},
         }) {
        SCOPED_TRACE(c.json);
        const std::string error = ErrorOfReading(Json::parse(c.json));
        EXPECT_EQ(error.rfind(c.fieldPath, 0), 0u) << error;
        EXPECT_EQ(error.find(c.secret), std::string::npos) << error;
        EXPECT_NE(error.find(engine::Redact(c.shown)), std::string::npos) << error;
    }
}

// The secrecy ends with its field, even when reading it failed.
TEST(SecretFieldErrors, APlainFieldShowsItsValue) {
    EXPECT_NE(ErrorOfReading(Json::parse(R"({"key": ["sk-live-zz42"]})")).find("<redacted"),
              std::string::npos);
    EXPECT_EQ(ErrorOfReading(Json::parse(R"({"label": ["plain words"]})")),
              R"(label: expected a text, found ["plain words"])");
}

}  // namespace
