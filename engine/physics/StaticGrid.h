#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/Bounds.h"

namespace engine {

// The cells an item of the grid occupies; an item too large for the grid is kept aside.
struct GridSpan {
    std::array<std::int32_t, 3> min{};
    std::array<std::int32_t, 3> max{};
    bool oversized = false;
};

// A uniform grid of cubic cells over world space, hashed so only occupied cells cost memory.
// Items (numbers chosen by the caller) are listed in every cell their bounds touch; a query
// visits the items of the cells a box touches, so it costs what lies near the box, not the
// size of the grid. An item may be visited more than once per query; the caller deduplicates.
// Cells, once made, are kept (empty) so that items coming and going allocate nothing.
//
// Removing an item does not search its cells: the item's generation moves on, which makes its
// entries stale, and a cell drops its stale entries once they are half of it. So removing
// every item of a crowded cell costs what they are, not their number squared. Items are small
// numbers (the caller's slots): a generation is kept for every number up to the largest.
class StaticGrid {
  public:
    static constexpr float kDefaultCellSize = 2.0f;
    // Items spanning more cells than this are kept in one list that every query visits.
    static constexpr std::int64_t kMaxCellsPerItem = 512;

    explicit StaticGrid(float cellSize = kDefaultCellSize);

    float CellSize() const { return cellSize_; }
    // Empties the grid and changes its cell size; sizes that are not positive are refused.
    void Reset(float cellSize);

    GridSpan Insert(std::uint32_t item, const Bounds& bounds);
    // `span` is what Insert returned for the item.
    void Remove(std::uint32_t item, const GridSpan& span);

    template <class Visit>
    void Query(const Bounds& bounds, Visit&& visit) const {
        VisitLive(oversized_, visit);
        const GridSpan span = SpanOf(bounds);
        if (span.oversized || CellCount(span) > static_cast<std::int64_t>(cells_.size())) {
            for (const Cell& cell : cells_) {
                VisitLive(cell, visit);
            }
            return;
        }
        for (std::int32_t x = span.min[0]; x <= span.max[0]; ++x) {
            for (std::int32_t y = span.min[1]; y <= span.max[1]; ++y) {
                for (std::int32_t z = span.min[2]; z <= span.max[2]; ++z) {
                    const auto found = cellIndex_.find(Key(x, y, z));
                    if (found != cellIndex_.end()) {
                        VisitLive(cells_[found->second], visit);
                    }
                }
            }
        }
    }

  private:
    struct Entry {
        std::uint32_t item = 0;
        std::uint32_t generation = 0;  // the item's generation when it was listed here
    };
    struct Cell {
        std::vector<Entry> entries;
        std::size_t stale = 0;  // entries of items removed since the cell was last swept
    };

    template <class Visit>
    void VisitLive(const Cell& cell, Visit& visit) const {
        for (const Entry& entry : cell.entries) {
            if (IsLive(entry)) {
                visit(entry.item);
            }
        }
    }
    // Every listed item has a generation: Insert makes it before listing, and only Reset,
    // which empties every cell as well, drops generations.
    bool IsLive(const Entry& entry) const { return generations_[entry.item] == entry.generation; }
    void List(Cell& cell, std::uint32_t item);
    void Unlist(Cell& cell);
    GridSpan SpanOf(const Bounds& bounds) const;
    std::int32_t CellCoordinate(float value) const;
    static std::int64_t CellCount(const GridSpan& span);
    static std::uint64_t Key(std::int32_t x, std::int32_t y, std::int32_t z);
    Cell& CellAt(std::int32_t x, std::int32_t y, std::int32_t z);

    float cellSize_;
    std::unordered_map<std::uint64_t, std::uint32_t> cellIndex_;
    std::vector<Cell> cells_;
    Cell oversized_;
    std::vector<std::uint32_t> generations_;  // by item
};

}  // namespace engine
