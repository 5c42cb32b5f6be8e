#pragma once

#include "engine/core/Component.h"

// An upgrade area: entering it with enough money buys the next grade.
class GradeUpArea final : public engine::Behaviour {
    ORV_COMPONENT(GradeUpArea)

  public:
    GradeUpArea() = default;

    // The price of one grade-up.
    int requireMoney() const { return _requireMoney; }

    void Fields(engine::FieldVisitor& v) override;

  private:
    int _requireMoney = 0;
};
