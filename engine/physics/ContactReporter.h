#pragma once

// Private to engine/physics: turns the touching pairs of each step into enter, stay and exit callbacks.

#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"

namespace engine {

class Collider;
class MonoBehaviour;
class Rigidbody;

/// Remembers which collider pairs touched in the previous step and sends the callbacks of this one.
/// Pairs are kept by collider, so two colliders of one body touching the same trigger are two pairs; they are
/// remembered by registration serial, so a collider that left the world (hidden, off, destroyed) ends its
/// pairs without a word, and one that comes back starts new ones.
class ContactReporter {
public:
    /// One contact point, its normal from side b towards side a.
    struct Point {
        Vector3 point;
        Vector3 normal;
        float separation = 0.0f;
        float impulse = 0.0f;
    };
    /// Who touches, and how fast, in a touch someone may hear.
    struct Sides {
        Collider* a = nullptr;
        Collider* b = nullptr;
        Rigidbody* bodyA = nullptr;
        Rigidbody* bodyB = nullptr;
        Vector3 velocityA;
        Vector3 velocityB;
    };
    /// Two colliders touching in this step; side a has the lower instance id.
    struct Touch {
        std::uint64_t key = 0;
        unsigned serialA = 0;
        unsigned serialB = 0;
        bool trigger = false;
        bool listened = false;    ///< a behaviour on either side may hear it
        std::uint32_t sides = 0;  ///< where its Sides are, when listened
        std::uint32_t firstPoint = 0;
        std::uint32_t pointCount = 0;
        /// Where the pair was found last time, kept by the caller until Report returns (may be null).
        std::uint32_t* hint = nullptr;
        bool stayed = false;  ///< set by Report: the pair touched in the last step too
    };

    /// The key of a pair of colliders, lower instance id first.
    static std::uint64_t KeyOf(const Collider* a, const Collider* b);
    /// The same from the colliders' instance ids.
    static std::uint64_t KeyOf(int idA, int idB) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(idA)) << 32) |
               static_cast<std::uint32_t>(idB);
    }

    /// Compares this step's touches (and the pairs kept) with the last step's and sends every callback:
    /// triggers first, and within each kind the exits after the enters and stays. Everything is read before
    /// the first callback runs, so callbacks may change the world freely.
    void Report(std::vector<Touch>& touches, const std::vector<Sides>& sides,
                const std::vector<Point>& points);
    /// Keeps a pair of the last step as it was, when it touched then, without a callback: for pairs whose
    /// manifold cannot have changed and that nobody hears. False when it did not touch. `hint` is where the
    /// caller last found a pair (any value will do): the search starts there and leaves the place found.
    bool Keep(std::uint64_t key, unsigned serialA, unsigned serialB, bool trigger, std::uint32_t& hint);
    /// Forgets every pair.
    void Clear() {
        previous_.clear();
        previousKeys_.clear();
        kept_.clear();
    }

private:
    struct Pair {
        std::uint64_t key = 0;
        unsigned serialA = 0;
        unsigned serialB = 0;
        bool trigger = false;
    };
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase = Phase::Enter;
        bool trigger = false;
        Ref<Collider> a;
        Ref<Collider> b;
        Ref<Rigidbody> bodyA;
        Ref<Rigidbody> bodyB;
        Vector3 velocityA;
        Vector3 velocityB;
        std::uint32_t firstPoint = 0;  // collisions only: its points in the step's point list
        std::uint32_t pointCount = 0;
    };
    /// What one Report sends, kept between steps so that a step allocates nothing once the lists have grown.
    struct Outbox {
        std::vector<Event> triggers;
        std::vector<Event> triggerExits;
        std::vector<Event> collisions;
        std::vector<Event> collisionExits;
        std::vector<Point> points;
        std::vector<Ref<MonoBehaviour>> receivers;
        Collision collision;
        void Clear();
    };

    static bool StillThere(const Pair& pair);
    static Event ExitOf(const Pair& pair);
    static void Send(const Event& event, bool sideA, Outbox& outbox);
    static void BuildCollision(const Event& event, bool sideA, const std::vector<Point>& points,
                               Collision& collision);

    /// The place of `key` in previous_, or previous_.size() when it is not there.
    std::size_t FindPrevious(std::uint64_t key, std::uint32_t& hint) const;
    /// The same, when that pair is also of the same registrations and kind; previous_.size() otherwise.
    std::size_t FindSame(std::uint64_t key, unsigned serialA, unsigned serialB, bool trigger,
                         std::uint32_t& hint) const;

    std::vector<Pair> previous_;               // sorted by key
    std::vector<std::uint64_t> previousKeys_;  // the keys of previous_, side by side for the search
    std::vector<std::uint8_t> kept_;           // per pair of previous_: kept for this step
    std::vector<Pair> current_;                // this step's pairs while they are worked out
    struct Order {
        std::uint64_t key;
        std::uint32_t index;
    };
    Outbox spare_;              // the outbox between steps (a Report takes it while it sends)
    std::vector<Order> fresh_;  // this step's touches that start a pair
    std::vector<Order> heard_;  // this step's touches someone may hear
};

}  // namespace engine
