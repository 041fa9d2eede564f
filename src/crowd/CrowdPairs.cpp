// Finding the pairs of agents within reach of each other and turning each into
// a contact for both agents' solves.
#include <algorithm>
#include <cmath>

#include "crowd/Crowd.h"

namespace crowd {

namespace {

// Agents standing exactly on one point part along one of these, picked by the
// pair, so the pair always gets opposite directions.
constexpr float kSplitX[8] = {1.0f, 0.70710677f, 0.0f, -0.70710677f, -1.0f, -0.70710677f, 0.0f, 0.70710677f};
constexpr float kSplitY[8] = {0.0f, 0.70710677f, 1.0f, 0.70710677f, 0.0f, -0.70710677f, -1.0f, -0.70710677f};

}  // namespace

inline void Crowd::File(std::uint32_t k, const Contact& contact) {
    std::uint16_t& count = contactCount_[k];
    if (count == kMaxContacts) return;
    ContactLanes& slot = contacts_[static_cast<std::size_t>(k / kLanes) * kMaxContacts + count++];
    const std::uint32_t lane = k % kLanes;
    slot.nx[lane] = contact.nx;
    slot.ny[lane] = contact.ny;
    slot.allowed[lane] = contact.allowed;
    slot.towards[lane] = contact.towards;
    slot.share[lane] = contact.share;
    slot.push[lane] = contact.push;
}

void Crowd::MeetWithin(std::uint32_t k, std::uint32_t begin, std::uint32_t end, float inverseDt) {
    const float* const xs = sPosX_.data();
    const float* const ys = sPosY_.data();
    const float* const reaches = sReach_.data();
    const float px = xs[k], py = ys[k], reach = reaches[k];
    // Most candidates are out of reach: they are screened without a branch
    // each, in batches, and only those within reach are queued.
    constexpr std::uint32_t kBatch = 32;
    static_assert(kBatch <= kPairQueue, "a screened batch must fit the pair queue");
    for (std::uint32_t first = begin; first < end; first += kBatch) {
        if (queued_ + kBatch > kPairQueue) MeetPairs(inverseDt);
        const std::uint32_t last = std::min(end, first + kBatch);
        std::uint32_t count = queued_;
        for (std::uint32_t j = first; j < last; ++j) {
            const float dx = px - xs[j];
            const float dy = py - ys[j];
            const float both = reach + reaches[j];
            queuedAgent_[count] = k;
            queuedOther_[count] = j;
            count += dx * dx + dy * dy < both * both ? 1u : 0u;
        }
        queued_ = count;
    }
}

void Crowd::MeetPairs(float inverseDt) {
    const float stiffness = settings_.separationStiffness;
    for (std::uint32_t first = 0; first < queued_; first += kPairLanes) {
        const std::uint32_t count = std::min(kPairLanes, queued_ - first);
        // The inputs of every lane; lanes past the queue repeat its first pair
        // of this batch and are not filed.
        float dx[kPairLanes], dy[kPairLanes], radii[kPairLanes], giveK[kPairLanes], giveJ[kPairLanes];
        float vxK[kPairLanes], vyK[kPairLanes], vxJ[kPairLanes], vyJ[kPairLanes];
        float splitX[kPairLanes], splitY[kPairLanes];
        for (std::uint32_t lane = 0; lane < kPairLanes; ++lane) {
            const std::uint32_t q = first + (lane < count ? lane : 0);
            const std::uint32_t k = queuedAgent_[q];
            const std::uint32_t j = queuedOther_[q];
            dx[lane] = sPosX_[k] - sPosX_[j];
            dy[lane] = sPosY_[k] - sPosY_[j];
            radii[lane] = sRadius_[k] + sRadius_[j];
            giveK[lane] = sGive_[k];
            giveJ[lane] = sGive_[j];
            vxK[lane] = sVelX_[k];
            vyK[lane] = sVelY_[k];
            vxJ[lane] = sVelX_[j];
            vyJ[lane] = sVelY_[j];
            const std::uint32_t pick = (k * 5u + j * 3u) & 7u;
            splitX[lane] = kSplitX[pick];
            splitY[lane] = kSplitY[pick];
        }
        float d2[kPairLanes], nx[kPairLanes], ny[kPairLanes], allowed[kPairLanes];
        float shareK[kPairLanes], shareJ[kPairLanes], pushK[kPairLanes], pushJ[kPairLanes];
        for (std::uint32_t lane = 0; lane < kPairLanes; ++lane) {
            d2[lane] = dx[lane] * dx[lane] + dy[lane] * dy[lane];
            const float distance = std::sqrt(d2[lane]);
            const float inverse = 1.0f / distance;
            nx[lane] = dx[lane] * inverse;
            ny[lane] = dy[lane] * inverse;
            // Without branches, which would mispredict: (v + |v|) / 2 = max(v, 0).
            const float gap = distance - radii[lane];
            allowed[lane] = (gap + std::fabs(gap)) * 0.5f * inverseDt;
            const float push = (std::fabs(gap) - gap) * 0.5f * inverseDt * stiffness;
            const float inverseSum = 1.0f / (giveK[lane] + giveJ[lane]);
            shareK[lane] = giveK[lane] * inverseSum;
            shareJ[lane] = giveJ[lane] * inverseSum;
            pushK[lane] = push * shareK[lane];
            pushJ[lane] = push * shareJ[lane];
        }
        // Apart from the loops, whose every lane takes the same steps: a
        // branch in them would keep the lanes from being done at once.
        for (std::uint32_t lane = 0; lane < kPairLanes; ++lane) {
            if (!(d2[lane] > 0.0f)) {
                nx[lane] = splitX[lane];
                ny[lane] = splitY[lane];
            }
        }
        float towardsK[kPairLanes], towardsJ[kPairLanes];
        for (std::uint32_t lane = 0; lane < kPairLanes; ++lane) {
            // Only a neighbour coming closer counts: one moving away may stop.
            const float jTowardsK = vxJ[lane] * nx[lane] + vyJ[lane] * ny[lane];
            const float kTowardsJ = -(vxK[lane] * nx[lane] + vyK[lane] * ny[lane]);
            towardsK[lane] = (jTowardsK + std::fabs(jTowardsK)) * 0.5f;
            towardsJ[lane] = (kTowardsJ + std::fabs(kTowardsJ)) * 0.5f;
        }
        for (std::uint32_t lane = 0; lane < count; ++lane) {
            if (giveK[lane] + giveJ[lane] == 0.0f) continue;  // two locked agents: nothing to share
            File(queuedAgent_[first + lane],
                 {nx[lane], ny[lane], allowed[lane], towardsK[lane], shareK[lane], pushK[lane]});
            File(queuedOther_[first + lane],
                 {-nx[lane], -ny[lane], allowed[lane], towardsJ[lane], shareJ[lane], pushJ[lane]});
        }
    }
    queued_ = 0;
}

}  // namespace crowd
