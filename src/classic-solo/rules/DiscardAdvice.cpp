#include "classic-solo/rules/DiscardAdvice.h"

#include <algorithm>

#include "classic-solo/rules/HandAnalysis.h"

std::vector<SoloDiscardCandidate> rankDiscards(std::span<const SoloTile> hand, int sets,
                                               const SoloTileCounts& seen) {
    const auto counts = SoloTileCounts::of(hand);
    std::vector<SoloDiscardCandidate> candidates;
    // Step 1. Each distinct kind once; the rest is the hand without one copy of it (the analysis
    // reads counts, so which copy goes does not matter).
    for (int code = 0; code < SoloTile::kCodeCount; ++code) {
        if (counts.atCode(code) == 0) {
            continue;
        }
        const SoloTile tile = *SoloTile::fromOrderIndex(code);
        auto rest = counts;
        rest.remove(tile);
        // Step 2. Waits, their unseen copies and the shape of the rest.
        SoloDiscardCandidate candidate{tile, handWaits(rest, sets), 0, 0};
        for (SoloTile wait : candidate.waits) {
            candidate.live += std::max(0, SoloTile::kCopiesPerKind - seen[wait]);
        }
        const std::int64_t outs = liveOuts(rest, seen);
        // Step 3. The ranking key.
        candidate.score = candidate.waits.empty()
                              ? outs
                              : kWaitingDiscardScore + kLiveWinnerWeight * candidate.live + outs;
        candidates.push_back(std::move(candidate));
    }
    // Step 4. Best first; equal scores by ascending order index.
    sortCandidatesByScore(candidates);
    return candidates;
}

double hintOdds(std::int64_t live, std::int64_t wallCount, std::int64_t drawsLeft) {
    if (live <= 0 || wallCount <= 0 || drawsLeft <= 0) {
        return 0.0;
    }
    const std::int64_t draws = std::min(drawsLeft, wallCount);
    double miss = 1.0;
    for (std::int64_t i = 0; i < draws; ++i) {
        const std::int64_t remaining = wallCount - i;
        if (remaining <= 0) {
            break;
        }
        miss *= static_cast<double>(std::max<std::int64_t>(wallCount - live - i, 0)) /
                static_cast<double>(remaining);
    }
    return std::clamp(1.0 - miss, 0.0, 1.0);
}
