#pragma once
// The business's one reward-point scheme (REWARDMASTER): how much purchase value earns a point, which is
// also what a spent point is worth. Failures of the data file are thrown to the caller's guard.
#include <QString>
#include <optional>

namespace kavrol {

struct RewardScheme {
    QString id, name;           // RewadID, RewardName; shown on the bills' reward frame
    double pointValue = 1;      // RewardPointValue: stored and shown, no calculation reads it
    double amountPerPoint = 0;  // RewardAmountPerPoint
};

// The stored scheme (the first row); none when the table is empty. An empty column reads as the default.
std::optional<RewardScheme> readRewardScheme();
// Stores the scheme in place of every row there was, under code 1 and type 1. One transaction: a failed
// write keeps the scheme stored before.
void replaceRewardScheme(const RewardScheme& scheme);

}  // namespace kavrol
