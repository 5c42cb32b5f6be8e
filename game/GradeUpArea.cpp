/*
 * Hands the price, the area's only field, to the visitor.
 */
#include "game/GradeUpArea.h"

#include "engine/core/Fields.h"

void GradeUpArea::Fields(engine::FieldVisitor& v) {
    v("_requireMoney", _requireMoney);
}
