/*
 * Lists items in hashed grid cells and retires them by generation instead of searching for them.
 * Insert turns bounds into a clamped span of cells, lists the item in each and returns the span,
 * which the caller must hand back to Remove. Remove advances the item's generation and lets each
 * cell of the span sweep itself when enough of its entries are stale. Cells live in one vector,
 * and the hash map holds indices into it, so the two are only cleared together.
 */
#include "engine/physics/StaticGrid.h"

#include <cassert>
#include <cmath>

namespace engine {
namespace {

// Cell coordinates are kept within 21 bits each so that three pack into one key; at the
// default cell size that is ±2,000 km.
constexpr std::int32_t kCoordinateLimit = (1 << 20) - 1;

}  // namespace

StaticGrid::StaticGrid(float cellSize) : cellSize_(cellSize > 0.0f ? cellSize : kDefaultCellSize) {}

// A size that is refused leaves the old one in use, but the grid is emptied all the same.
void StaticGrid::Reset(float cellSize) {
    if (cellSize > 0.0f && std::isfinite(cellSize)) {
        cellSize_ = cellSize;
    }
    cellIndex_.clear();
    cells_.clear();
    oversized_ = Cell{};
    generations_.clear();
}

// Rounds down, not towards zero: with cells of 2, -0.5 falls in cell -1 and 2.0 in cell 1.
// Positions past the limit share the border cell, and since items and queries are clamped alike
// they still meet there.
std::int32_t StaticGrid::CellCoordinate(float value) const {
    float cell = std::floor(value / cellSize_);
    // Written so that a NaN lands on the lower limit instead of reaching the conversion.
    if (!(cell >= -static_cast<float>(kCoordinateLimit))) {
        cell = -static_cast<float>(kCoordinateLimit);
    }
    if (!(cell <= static_cast<float>(kCoordinateLimit))) {
        cell = static_cast<float>(kCoordinateLimit);
    }
    return static_cast<std::int32_t>(cell);
}

GridSpan StaticGrid::SpanOf(const Bounds& bounds) const {
    GridSpan span;
    const Vector3 min = bounds.Min();
    const Vector3 max = bounds.Max();
    for (int axis = 0; axis < 3; ++axis) {
        span.min[axis] = CellCoordinate(min[axis]);
        span.max[axis] = CellCoordinate(max[axis]);
        if (!std::isfinite(min[axis]) || !std::isfinite(max[axis])) {
            span.oversized = true;
        }
    }
    span.oversized = span.oversized || CellCount(span) > kMaxCellsPerItem;
    return span;
}

// An axis spans at most 2^21 - 1 cells after clamping, so the product stays below 2^63.
std::int64_t StaticGrid::CellCount(const GridSpan& span) {
    std::int64_t count = 1;
    for (int axis = 0; axis < 3; ++axis) {
        count *= static_cast<std::int64_t>(span.max[axis]) - span.min[axis] + 1;
    }
    return count;
}

std::uint64_t StaticGrid::Key(std::int32_t x, std::int32_t y, std::int32_t z) {
    constexpr std::uint64_t kMask = (1u << 21) - 1;
    // Shifts the coordinate to 0..2097150, which fits in 21 bits, so negative cells get distinct
    // keys too.
    const auto part = [](std::int32_t v) {
        return static_cast<std::uint64_t>(v + kCoordinateLimit) & kMask;
    };
    return part(x) | (part(y) << 21) | (part(z) << 42);
}

// The reference lasts only until the next new cell, which may move the vector's storage; use it at
// once.
StaticGrid::Cell& StaticGrid::CellAt(std::int32_t x, std::int32_t y, std::int32_t z) {
    const auto [entry, added] =
        cellIndex_.try_emplace(Key(x, y, z), static_cast<std::uint32_t>(cells_.size()));
    if (added) {
        cells_.emplace_back();
    }
    return cells_[entry->second];
}

void StaticGrid::List(Cell& cell, std::uint32_t item) {
    assert(item < generations_.size());
    cell.entries.push_back(Entry{item, generations_[item]});
}

// The removed item's generation must have moved on before this call, or a sweep would keep its
// entry. With 10 entries, four removals only count; the fifth sweeps.
void StaticGrid::Unlist(Cell& cell) {
    // Swept once the stale entries are half the cell, so each sweep is paid for by as many
    // removals as it drops.
    if (++cell.stale * 2 < cell.entries.size()) {
        return;
    }
    std::erase_if(cell.entries, [this](const Entry& entry) { return !IsLive(entry); });
    cell.stale = 0;
}

GridSpan StaticGrid::Insert(std::uint32_t item, const Bounds& bounds) {
    if (item >= generations_.size()) {
        generations_.resize(std::size_t{item} + 1, 0);
    }
    const GridSpan span = SpanOf(bounds);
    if (span.oversized) {
        List(oversized_, item);
        return span;
    }
    for (std::int32_t x = span.min[0]; x <= span.max[0]; ++x) {
        for (std::int32_t y = span.min[1]; y <= span.max[1]; ++y) {
            for (std::int32_t z = span.min[2]; z <= span.max[2]; ++z) {
                List(CellAt(x, y, z), item);
            }
        }
    }
    return span;
}

void StaticGrid::Remove(std::uint32_t item, const GridSpan& span) {
    if (item >= generations_.size()) {
        return;  // never listed
    }
    // Entries made under the old number stay stale even if the item is inserted again, because
    // Insert lists it under the new one.
    ++generations_[item];
    if (span.oversized) {
        Unlist(oversized_);
        return;
    }
    for (std::int32_t x = span.min[0]; x <= span.max[0]; ++x) {
        for (std::int32_t y = span.min[1]; y <= span.max[1]; ++y) {
            for (std::int32_t z = span.min[2]; z <= span.max[2]; ++z) {
                const auto found = cellIndex_.find(Key(x, y, z));
                if (found != cellIndex_.end()) {
                    Unlist(cells_[found->second]);
                }
            }
        }
    }
}

}  // namespace engine
