#pragma once
// Crowd avoidance for the battle's monsters. Each agent wants to reach a point
// or walk with a velocity; once per frame `Step(dt)` corrects every wish so
// that agents do not walk into each other or into obstacle rectangles, and
// leaves each agent's displacement for the frame to be read back.
//
// Round trip per frame (one owner per agent, e.g. a monster):
//   1. the owner states its wish (`SetTarget` or `Move`) and, when something
//      else moved it (a push, a teleport), writes its position (`SetPosition`);
//   2. the owner of the crowd calls `Step(dt)` once for all agents, which also
//      moves each agent's own position by its displacement;
//   3. the owner adds `CalculateMovementDelta(id, dt)` to its position.
// Writing the position back every frame is cheap (one checked store) and keeps
// both sides equal whatever order the frame runs in.
//
// Avoidance: each agent's wished velocity loses, per touching or nearly
// touching neighbour, the part that would close the gap within the frame, and
// overlapping agents are pushed apart. The pair's share of each correction
// goes by priority: the higher-priority agent gives way less; a locked agent
// never moves and the others take all of it. Obstacles are swept axis by axis,
// so a blocked agent slides along the face and turns round the nearer corner.
//
// Determinism: only + - * / and sqrt, in a fixed order that depends on the
// inputs alone, so equal inputs give bit-identical results on every CPU.
// Cost: one counting sort of the agents into a grid of narrow cells per step;
// each pair of neighbours is met once, by the earlier agent scanning the rest
// of its row and the row below, and filed with both agents; no allocation
// once the arrays reached their size.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "crowd/CrowdGrid.h"
#include "crowd/CrowdTypes.h"
#include "crowd/SlotTable.h"

namespace crowd {

struct CrowdSettings {
    // Fraction of an overlap pushed out per step (0..1).
    float separationStiffness = 1.0f;
    // Passes over each agent's neighbours (1..4); two keep a packed crowd
    // calm, more cost more for little.
    int avoidancePasses = 2;
    // Bound on grid cells per agent, so one straggler far away cannot make
    // the grid huge: the cells grow instead. Cells are a quarter of a pair's
    // range wide, so a packed crowd has about four per agent.
    int maxCellsPerAgent = 16;
};

class Crowd {
public:
    explicit Crowd(CrowdSettings settings = {});

    // Agents. Calls with a null, removed or foreign id change nothing and
    // queries answer neutral values (zero vectors, 0, false).
    AgentId AddAgent(const AgentParams& params);
    void RemoveAgent(AgentId id);
    bool Contains(AgentId id) const;
    std::size_t AgentCount() const { return agents_.Size(); }

    void SetPosition(AgentId id, Vec2 position);
    Vec2 Position(AgentId id) const;
    void SetRadius(AgentId id, float radius);
    float Radius(AgentId id) const;
    // Clamped into [0, 1].
    void SetPriority(AgentId id, float priority);
    float Priority(AgentId id) const;
    // A locked agent does not move; the others flow round it. Its wish stays
    // and applies again once unlocked.
    void SetLocked(AgentId id, bool locked);
    bool IsLocked(AgentId id) const;

    // Steer towards `target` at `speed`, slowing so as not to overshoot it;
    // avoidance may reach `maxSpeed` (never less than `speed`).
    void SetTarget(AgentId id, Vec2 target, float speed, float maxSpeed);
    // Steer with a wanted velocity; the cap is the agent's max speed or the
    // velocity's own speed, whichever is larger.
    void Move(AgentId id, Vec2 velocity);
    // No wish: the agent stands but still gives way when pushed.
    void Stop(AgentId id);

    // The avoidance-corrected velocity and displacement of the last step.
    Vec2 Velocity(AgentId id) const;
    Vec2 MovementDelta(AgentId id) const;
    // The last step's displacement for a frame of `dt` seconds: exactly
    // `MovementDelta` when `dt` is the step's own, otherwise the corrected
    // velocity times `dt` (the obstacle guarantee holds for the step's dt).
    Vec2 CalculateMovementDelta(AgentId id, float dt) const;

    // Static obstacles; a rectangle with min > max on an axis is flipped.
    ObstacleId AddObstacle(Rect rect);
    void RemoveObstacle(ObstacleId id);
    bool Contains(ObstacleId id) const;
    std::size_t ObstacleCount() const { return obstacles_.Size(); }
    Rect Obstacle(ObstacleId id) const;

    // Advances every agent by one frame of `dt` seconds (dt > 0).
    void Step(float dt);

private:
    enum class Wish : std::uint8_t { None, Target, Velocity };

    // One agent, by dense index. The step visits agents in grid order, which
    // is random in memory: all it reads and writes of one agent sits in one
    // cache line.
    struct alignas(64) Agent {
        float posX = 0.0f, posY = 0.0f;
        float radius = 0.0f, priority = 0.0f;
        float give = 0.0f;  // how much it gives way, from priority and lock
        float maxSpeed = 0.0f;
        float wishX = 0.0f, wishY = 0.0f, wishSpeed = 0.0f;  // target point and speed, or velocity
        float velX = 0.0f, velY = 0.0f, deltaX = 0.0f, deltaY = 0.0f;
        // This step's speed cap, and radius plus the most it is expected to
        // travel this frame (its wished or last speed, whichever is larger).
        float cap = 0.0f, reach = 0.0f;
        bool locked = false;
        Wish wish = Wish::None;
    };
    static_assert(sizeof(Agent) == 64, "an agent outgrew its cache line: keep fields the step does not read apart");
    // A live agent's value of a field; 0 or the zero vector for a stale id.
    float Read(AgentId id, float Agent::*field) const;
    Vec2 Read(AgentId id, float Agent::*x, float Agent::*y) const;
    void RefreshGive(std::uint32_t i);
    // One neighbour as an agent's solve reads it.
    struct Contact {
        float nx, ny;   // unit direction from the neighbour to the agent
        float allowed;  // closing speed the gap allows this frame
        float towards;  // the neighbour's own speed towards the agent (>= 0)
        float share;    // the agent's part of each correction
        float push;     // the agent's part of the overlap's push, per second
    };
    // A packed crowd puts about six discs round one; room for twice that,
    // and any beyond are not corrected against this frame.
    static constexpr std::uint16_t kMaxContacts = 12;
    // Agents solved side by side. One agent's solve is a long chain of
    // dependent float steps; sixteen independent chains keep the core busy,
    // and each agent still takes exactly its own steps in its own order.
    static constexpr std::uint32_t kLanes = 16;
    // Grid columns across the largest distance at which a pair can matter
    // (rows are that tall). A power of two, so the cell width and its
    // doublings divide it exactly.
    static constexpr int kColumnsPerPairRange = 4;
    // Contact number c of the kLanes agents of a group, one field per array
    // so a field of all lanes is read at once.
    struct ContactLanes {
        float nx[kLanes], ny[kLanes], allowed[kLanes], towards[kLanes], share[kLanes], push[kLanes];
    };

    // The speed cap and reach of every agent; returns the largest reach.
    float ComputeCaps(float dt);
    // Copies the agents into cell order with their wished velocities.
    void GatherSorted(float dt);
    // Queues the pairs of agent `sorted` with each of the sorted agents
    // [begin, end) within reach.
    void MeetWithin(std::uint32_t sorted, std::uint32_t begin, std::uint32_t end, float inverseDt);
    // Turns the queued pairs into contacts, filed with both agents in the
    // order they were queued, and empties the queue.
    void MeetPairs(float inverseDt);
    void File(std::uint32_t sorted, const Contact& contact);
    // Solves the group of kLanes sorted agents from `first` (some lanes may
    // lie past the last agent), once every one of them has met all its
    // neighbours.
    void SolveGroup(std::uint32_t first, float dt);
    // Caps an agent's solved velocity and keeps it out of obstacles.
    void Finish(std::uint32_t sorted, float vx, float vy, float dt);
    Vec2 SweepObstacles(std::uint32_t sorted, Vec2 delta) const;

    CrowdSettings settings_;

    SlotTable<AgentId> agents_;
    std::vector<Agent> agent_;  // by dense index
    float lastDt_ = 0.0f;

    SlotTable<ObstacleId> obstacles_;
    std::vector<Rect> obstacleRects_;

    // Scratch of one step, kept between steps so a warm crowd never allocates.
    std::vector<float> gridX_, gridY_;  // positions by dense index, as the grid sorts them
    CrowdGrid grid_;
    // Per sorted agent: what the neighbour scan reads and writes.
    std::vector<float> sPosX_, sPosY_, sRadius_, sGive_, sVelX_, sVelY_;
    std::vector<float> sPrefX_, sPrefY_, sCap_;
    std::vector<float> sReach_;
    std::vector<std::uint8_t> sLocked_;
    std::vector<float> sOutX_, sOutY_;
    // Pairs within reach, met in batches of kPairLanes: one pair's square root
    // and divisions are a chain the core waits on, a batch of them overlaps.
    static constexpr std::uint32_t kPairLanes = 16;
    static constexpr std::uint32_t kPairQueue = 8 * kPairLanes;
    std::uint32_t queuedAgent_[kPairQueue] = {}, queuedOther_[kPairQueue] = {};  // sorted positions
    std::uint32_t queued_ = 0;
    std::vector<ContactLanes> contacts_;  // kMaxContacts per group of kLanes sorted agents
    // Not a byte: a store through a byte type may alias any field, which
    // would make the compiler reload every array after each filed contact.
    std::vector<std::uint16_t> contactCount_;
};

}  // namespace crowd
