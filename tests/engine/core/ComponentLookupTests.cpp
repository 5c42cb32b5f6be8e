#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "support/EngineTest.h"

namespace {

using engine::SceneObject;
using ::testing::ElementsAre;

class Shape : public engine::Behaviour {
    ORV_COMPONENT(Shape)
};

class Round final : public Shape {
    ORV_COMPONENT(Round)
};

class Label final : public engine::Behaviour {
    ORV_COMPONENT(Label)
};

using ComponentLookup = testsupport::EngineTest;

TEST_F(ComponentLookup, FindsTheFirstComponentOfTheTypeOrOfATypeDerivedFromIt) {
    SceneObject& object = Create("a");
    Label& label = object.AddComponent<Label>();
    Round& round = object.AddComponent<Round>();
    Shape& shape = object.AddComponent<Shape>();
    SceneObject& other = Create("b");
    other.AddComponent<Label>();
    // Twice: the second round answers from what the first one found out about the types.
    for (int round_ = 0; round_ < 2; ++round_) {
        EXPECT_EQ(object.GetComponent<Shape>(), &round);
        EXPECT_EQ(object.GetComponent<Round>(), &round);
        EXPECT_EQ(object.GetComponent<Label>(), &label);
        EXPECT_EQ(object.GetComponent<engine::Behaviour>(), &label);
        EXPECT_EQ(object.GetComponent<engine::Component>(), &object.GetTransform());
        EXPECT_EQ(object.GetComponent<engine::Transform>(), &object.GetTransform());
        EXPECT_THAT(object.GetComponents<Shape>(), ElementsAre(&round, &shape));
        EXPECT_EQ(other.GetComponent<Shape>(), nullptr);
        EXPECT_EQ(other.GetComponent<Round>(), nullptr);
        EXPECT_EQ(label.GetComponent<Round>(), &round);
    }
}

}  // namespace
