/*
 * Compares the physics world's search for touching pairs with a plain test of every candidate
 * pair, and tests the static grid on its own. The world test builds a random scene, moves a few
 * bodies for 120 steps, and after each step matches both the reported pairs and the contacts
 * gathered from enter, stay and exit events with a freshly computed set. The grid tests insert and
 * remove numbered items and check what queries return. Random numbers come from fixed seeds, so a
 * failure can be run again.
 */
#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Overlap.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/StaticGrid.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace {

using engine::Collider;
using engine::ContactKind;
using engine::PhysicsEvent;
using engine::SceneObject;
using engine::Vector3;

// (receiving object's collider, other collider, kind)
using Contact = std::tuple<const Collider*, const Collider*, ContactKind>;

// The seed picks the random scene and the cell size sets the grid. Neither may change which
// contacts are found, only how they are searched for.
struct Layout {
    std::uint32_t seed;
    float cellSize;
};

void PrintTo(const Layout& layout, std::ostream* out) {
    *out << "seed " << layout.seed << ", cells of " << layout.cellSize << " m";
}

// Random resting pieces (some under turned and scaled parents, some huge) and a few movers
// that wander, turn, stop for a while and wander again. After every step, the pairs the world
// reports, and the pairs the movers' events describe, must be exactly the pairs that a test
// of every collider against every other finds overlapping among those with a mover in them.
class BroadPhaseAgreesWithAllPairs : public physicstest::PhysicsTest,
                                     public ::testing::WithParamInterface<Layout> {
  protected:
    float Between(float low, float high) {
        // The standard fixes the engine's numbers but not the distribution's, so a seed may give
        // another scene with another standard library. The checks hold for any scene, apart from
        // the minimum number of contacts at the end.
        return std::uniform_real_distribution<float>(low, high)(rng_);
    }
    Vector3 Anywhere(float range, float height) {
        // Braced initialisers are evaluated from left to right, so the three draws go to x, y and
        // z in a fixed order. Plain function arguments would not promise that.
        return {Between(-range, range), Between(-height, height), Between(-range, range)};
    }

    Collider& AddRandomShape(SceneObject& object) {
        const bool trigger = Between(0, 1) < 0.4f;
        Collider* collider = nullptr;
        // The cast cuts the draw to 0, 1 or 2. The default case also takes a 3, which rounding in
        // the distribution could produce.
        switch (static_cast<int>(Between(0, 3))) {
            case 0: {
                auto& box = object.AddComponent<engine::BoxCollider>();
                box.SetSize({Between(0.2f, 2), Between(0.2f, 2), Between(0.2f, 2)});
                collider = &box;
                break;
            }
            case 1: {
                auto& sphere = object.AddComponent<engine::SphereCollider>();
                sphere.SetRadius(Between(0.1f, 1));
                collider = &sphere;
                break;
            }
            default: {
                auto& capsule = object.AddComponent<engine::CapsuleCollider>();
                capsule.SetRadius(Between(0.1f, 0.6f));
                capsule.SetHeight(Between(0.5f, 3));
                // The bound of 2.99 keeps the cast within 0 to 2; here no default case would catch
                // a 3.
                capsule.SetDirection(static_cast<engine::CapsuleDirection>(Between(0, 2.99f)));
                collider = &capsule;
                break;
            }
        }
        collider->SetIsTrigger(trigger);
        return *collider;
    }

    void BuildLayout() {
        std::vector<SceneObject*> parents;
        for (int i = 0; i < 3; ++i) {
            SceneObject& parent = Create("parent" + std::to_string(i));
            parent.GetTransform().SetPosition(Anywhere(5, 1));
            parent.GetTransform().SetEulerAngles({0, Between(0, 360), 0});
            // Unequal scale on X and Z, together with children turned on all axes, tests world
            // shapes that a uniform scale would leave simple.
            parent.GetTransform().SetLocalScale({Between(0.5f, 2), 1, Between(0.5f, 2)});
            parents.push_back(&parent);
        }
        for (int i = 0; i < 400; ++i) {
            SceneObject& piece = Create("piece" + std::to_string(i));
            // Every fourth piece gets a parent, 100 of the 400. The multiples of 4 still reach all
            // three parents: 0, 4 and 8 give 0, 1 and 2.
            if (i % 4 == 0) {
                piece.GetTransform().SetParent(&parents[i % 3]->GetTransform(), false);
            }
            piece.GetTransform().SetLocalPosition(Anywhere(14, 2));
            piece.GetTransform().SetLocalEulerAngles(
                {Between(0, 360), Between(0, 360), Between(0, 360)});
            colliders_.push_back(&AddRandomShape(piece));
        }
        // Larger than the grid takes per item: kept in its own list.
        SceneObject& field = BoxAt("field", {0, -1, 0}, {80, 1, 80}, true);
        colliders_.push_back(field.GetComponent<Collider>());

        for (int i = 0; i < 5; ++i) {
            SceneObject& mover = Create("mover" + std::to_string(i));
            mover.GetTransform().SetPosition(Anywhere(12, 1));
            movers_.push_back(&mover);
            colliders_.push_back(&AddRandomShape(mover));
            moverColliders_.insert(colliders_.back());
            ListenForContacts(mover, *colliders_.back());
        }
        // One more that stands still all along but is always tested: it has a body.
        SceneObject& still = Create("still");
        still.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        still.GetTransform().SetPosition({0, 0, 0});
        colliders_.push_back(&AddRandomShape(still));
        // Despite its name, the set holds every collider whose contacts are listened for, so the
        // still body belongs in it and its pairs are expected too.
        moverColliders_.insert(colliders_.back());
        ListenForContacts(still, *colliders_.back());
    }

    // Subscribes to all physics events of one object and keeps a running model of its contacts.
    // The first three events are for triggers and the next three for collisions, so e = 4 is a
    // collision's stay. An enter adds the contact to eventContacts_ and an exit removes it, and
    // each event is checked against what the earlier ones said.
    void ListenForContacts(SceneObject& object, const Collider& own) {
        for (int e = 0; e < engine::kPhysicsEventCount; ++e) {
            const auto event = static_cast<PhysicsEvent>(e);
            const ContactKind kind = e < 3 ? ContactKind::Trigger : ContactKind::Collision;
            const int phase = e % 3;  // enter, stay, exit
            subscriptions_.push_back(engine::PhysicsEventsAsObservable(object, event)
                                         .Subscribe([this, &own, kind, phase](Collider* other) {
                                             const Contact contact{&own, other, kind};
                                             const bool known = eventContacts_.count(contact) > 0;
                                             if (phase == 0) {
                                                 EXPECT_FALSE(known) << "entered twice";
                                                 eventContacts_.insert(contact);
                                             } else if (phase == 1) {
                                                 EXPECT_TRUE(known) << "stay without an enter";
                                             } else {
                                                 EXPECT_TRUE(known) << "exit without an enter";
                                                 eventContacts_.erase(contact);
                                             }
                                             // An open contact is announced by an enter in its
                                             // first step and by a stay in later ones. An exit is
                                             // left out, as that contact should no longer overlap.
                                             if (phase != 2) {
                                                 heardThisStep_.insert(contact);
                                             }
                                         }));
        }
    }

    void Wander(bool moving) {
        for (SceneObject* mover : movers_) {
            if (!moving) {
                continue;
            }
            engine::Transform& t = mover->GetTransform();
            Vector3 next = t.Position() + Anywhere(0.6f, 0.2f);
            // The clamp keeps the movers among the pieces; a free random walk could carry them off
            // to where there is nothing left to touch.
            next = glm::clamp(next, Vector3(-15, -2, -15), Vector3(15, 2, 15));
            t.SetPosition(next);
            t.Rotate({0, Between(-20, 20), Between(-10, 10)});
        }
    }

    // Every mover against every other collider.
    std::set<Contact> ExpectedEventContacts(
        std::set<std::pair<const Collider*, const Collider*>>& worldPairs) const {
        std::vector<engine::WorldShape> shapes;
        // The world shapes are taken once up front and share their index with colliders_, so the
        // pair loop below can reuse them instead of asking for each shape again.
        for (const Collider* collider : colliders_) {
            shapes.push_back(collider->WorldShapeNow());
        }
        std::set<Contact> expected;
        for (std::size_t i = 0; i < colliders_.size(); ++i) {
            const Collider* a = colliders_[i];
            if (moverColliders_.count(a) == 0) {
                continue;
            }
            // j covers the whole list rather than starting after i, because each listening side
            // hears of the contact itself. Two touching movers therefore give two event contacts,
            // (a, b) and (b, a).
            for (std::size_t j = 0; j < colliders_.size(); ++j) {
                const Collider* b = colliders_[j];
                if (i == j || !engine::Overlaps(shapes[i], shapes[j])) {
                    continue;
                }
                // One trigger in the pair is enough to make it a trigger contact for both sides.
                const ContactKind kind = a->IsTrigger() || b->IsTrigger() ? ContactKind::Trigger
                                                                          : ContactKind::Collision;
                // Putting the two pointers in order folds both directions of a pair into one
                // entry, as the world reports a pair without a receiving side.
                worldPairs.insert(std::minmax(a, b));
                expected.insert({a, b, kind});
            }
        }
        return expected;
    }

    // The parameter is already set when the fixture is constructed, so a member initialiser may
    // read it.
    std::mt19937 rng_{GetParam().seed};
    std::vector<Collider*> colliders_;
    std::vector<SceneObject*> movers_;
    std::set<const Collider*> moverColliders_;
    std::set<Contact> eventContacts_;
    std::set<Contact> heardThisStep_;
};

TEST_P(BroadPhaseAgreesWithAllPairs, AtEveryStep) {
    // The cell size is set before the scene's first collider exists.
    engine::PhysicsWorld::SetCellSize(GetParam().cellSize);
    BuildLayout();
    Frame();  // appearing is not moving: the movers count as such from their first move on
    std::size_t touching = 0;
    std::vector<engine::ContactPair> reported;
    for (int step = 0; step < 120; ++step) {
        // Stopping for a while lets the movers fall asleep, so resting pairs are carried.
        const bool moving = step < 40 || step >= 70;
        // The movers wander for 40 steps, rest for 30 and wander again for the last 50, so
        // contacts are also checked across falling asleep and waking.
        Wander(moving);
        // Only this set starts empty each step. eventContacts_ has to carry over, since a lasting
        // contact sends no second enter.
        heardThisStep_.clear();
        Frame();

        std::set<std::pair<const Collider*, const Collider*>> expectedPairs;
        const std::set<Contact> expected = ExpectedEventContacts(expectedPairs);
        engine::PhysicsWorld::CopyContacts(reported);
        std::set<std::pair<const Collider*, const Collider*>> reportedPairs;
        for (const auto& pair : reported) {
            // Ordered in the same way as in ExpectedEventContacts, otherwise equal pairs could
            // differ merely in which collider comes first.
            reportedPairs.insert(std::minmax<const Collider*>(pair.a, pair.b));
        }
        // An assertion that stops the test fits here: once the model and the world disagree, later
        // steps would mostly repeat the same failure.
        ASSERT_EQ(reportedPairs, expectedPairs) << "step " << step;
        ASSERT_EQ(eventContacts_, expected) << "step " << step;
        ASSERT_EQ(heardThisStep_, expected) << "step " << step << ": one enter or stay each";
        touching += expected.size();
    }
    EXPECT_GT(touching, 100u);  // the layout did make contacts
    // Five movers and the still body make six. The 401 pieces without a body must not count as
    // awake, even when something touches them.
    EXPECT_LE(engine::PhysicsWorld::AwakeCount(), 6u);
}

// Cells of 0.5 m are smaller than many pieces, which then span several, while 7 m cells hold many
// pieces each. The two rows with 2 m cells differ only in their scene.
INSTANTIATE_TEST_SUITE_P(Layouts, BroadPhaseAgreesWithAllPairs,
                         ::testing::Values(Layout{1, 2.0f}, Layout{2, 0.5f}, Layout{3, 7.0f},
                                           Layout{4, 2.0f}));

// The grid itself: a query finds every item whose bounds meet the box, whatever the cell size.
TEST(StaticGridQuery, FindsEveryItemWhoseBoundsMeetTheBox) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> where(-20, 20);
    std::uniform_real_distribution<float> size(0, 1.5f);
    for (const float cell : {0.4f, 1.0f, 4.0f}) {
        engine::StaticGrid grid(cell);
        std::vector<engine::Bounds> items;
        for (std::uint32_t i = 0; i < 500; ++i) {
            // Heights are squeezed to a tenth of the horizontal range, so the items form a flat
            // layer within reach of the query boxes.
            items.push_back(engine::Bounds::FromCenterExtents(
                {where(rng), where(rng) * 0.1f, where(rng)}, {size(rng), size(rng), size(rng)}));
            grid.Insert(i, items.back());
        }
        // Items taken out again are not found.
        for (std::uint32_t i = 0; i < 500; i += 3) {
            // The inner Insert runs first, and the span it returns tells Remove where the item was
            // listed. The copy shares its bounds with item i, so a leftover entry would turn up in
            // the same queries under a number of 1000 or more.
            grid.Remove(1000 + i, grid.Insert(1000 + i, items[i]));
        }
        for (int q = 0; q < 100; ++q) {
            const engine::Bounds box = engine::Bounds::FromCenterExtents(
                {where(rng), 0, where(rng)}, {size(rng) * 2, 1, size(rng) * 2});
            // One flag per possible number: 0 to 499 for the items that stay and 1000 upwards for
            // the removed ones. at() throws if a query returns a number beyond that.
            std::vector<char> found(1500, 0);
            grid.Query(box, [&found](std::uint32_t item) { found.at(item) = 1; });
            for (std::uint32_t i = 0; i < items.size(); ++i) {
                // Checked in one direction only: a query may also return items whose bounds miss
                // the box, but it must not leave out one that meets it.
                if (items[i].Intersects(box)) {
                    EXPECT_TRUE(found[i]) << "cell " << cell << ", item " << i;
                }
            }
            for (std::uint32_t i = 1000; i < found.size(); ++i) {
                EXPECT_FALSE(found[i]) << "the removed item " << i << " was found";
            }
        }
    }
}

// Many items crowding a few cells, taken out in different orders, some put back elsewhere under
// the same numbers: every query must find exactly the items listed where it looks, so an item
// taken out (or moved) is never found where it was, whatever is left of it in the cells.
struct RemovalOrder {
    // Pairs a name for the failure trace with a function that gives the numbers from 0 to count -
    // 1 in the order they are to be removed.
    const char* name;
    std::vector<std::uint32_t> (*order)(std::uint32_t count);
};

std::vector<std::uint32_t> FrontFirst(std::uint32_t count) {
    std::vector<std::uint32_t> items(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        items[i] = i;
    }
    return items;
}

std::vector<std::uint32_t> BackFirst(std::uint32_t count) {
    std::vector<std::uint32_t> items = FrontFirst(count);
    std::reverse(items.begin(), items.end());
    return items;
}

std::vector<std::uint32_t> Shuffled(std::uint32_t count) {
    std::vector<std::uint32_t> items = FrontFirst(count);
    // A newly seeded engine on each call makes the shuffled order repeatable.
    std::shuffle(items.begin(), items.end(), std::mt19937(5));
    return items;
}

TEST(StaticGridRemoval, FindsExactlyTheListedItemsWhateverTheOrderOfRemoval) {
    const RemovalOrder orders[] = {
        {"front first", FrontFirst}, {"back first", BackFirst}, {"shuffled", Shuffled}};
    constexpr std::uint32_t kCount = 300;
    const engine::Vector3 home{0.5f, 0.5f, 0.5f};
    // Forty cells away from home, so a query at one place has no business finding items listed at
    // the other.
    const engine::Vector3 away{40.5f, 0.5f, 0.5f};
    const auto box = [](engine::Vector3 at) {
        // Around home the box runs from 0.1 to 0.9 on each axis, less than one 1 m cell, so all
        // 300 items crowd the same spot.
        return engine::Bounds::FromCenterExtents(at, {0.4f, 0.4f, 0.4f});
    };
    const auto found = [&box](const engine::StaticGrid& grid, engine::Vector3 at) {
        // A multiset keeps repeats, so an item returned twice by one query fails the comparison
        // instead of passing unseen.
        std::multiset<std::uint32_t> items;
        grid.Query(box(at), [&items](std::uint32_t item) { items.insert(item); });
        return items;
    };
    for (const RemovalOrder& order : orders) {
        SCOPED_TRACE(order.name);
        engine::StaticGrid grid(1.0f);
        std::vector<engine::GridSpan> spans(kCount);
        for (std::uint32_t i = 0; i < kCount; ++i) {
            // The span has to be kept for each item, as Remove asks for the one that its own
            // Insert returned.
            spans[i] = grid.Insert(i, box(home));
        }
        const std::vector<std::uint32_t> all = FrontFirst(kCount);
        std::multiset<std::uint32_t> atHome(all.begin(), all.end());
        std::multiset<std::uint32_t> atAway;
        const std::vector<std::uint32_t> removals = order.order(kCount);
        for (std::size_t k = 0; k < removals.size(); ++k) {
            const std::uint32_t item = removals[k];
            grid.Remove(item, spans[item]);
            // Erasing by value drops every equal entry, which is one here, since each number is
            // listed at home once.
            atHome.erase(item);
            if (k % 3 == 0) {  // the number comes back, listed somewhere else
                // The new span replaces the old one, which described the place at home. A third of
                // the removals, 100 of 300, come back this way.
                spans[item] = grid.Insert(item, box(away));
                atAway.insert(item);
            }
            // Compares the full contents after removals 1, 38, 75 and so on, and once more after
            // the last, so leftovers are caught halfway as well as at the end.
            if (k % 37 == 0 || k + 1 == removals.size()) {
                ASSERT_EQ(found(grid, home), atHome) << "after " << k + 1 << " removals";
                ASSERT_EQ(found(grid, away), atAway) << "after " << k + 1 << " removals";
            }
        }
        // By now every number has been taken out of home, and those that came back are listed only
        // at the other place.
        EXPECT_TRUE(found(grid, home).empty());
    }
}

}  // namespace
