#include "sales/RewardScheme.h"

#include "core/Public_Dec.h"

namespace kavrol {

std::optional<RewardScheme> readRewardScheme() {
    const Recordset rs = gConnection.OpenRecordset(QStringLiteral(
        "SELECT RewadID, RewardName, RewardPointValue, RewardAmountPerPoint FROM REWARDMASTER ORDER BY RewardCode"));
    if (rs.eof()) return std::nullopt;
    RewardScheme scheme;
    scheme.id = rs.Fields(0).text();
    scheme.name = rs.Fields(1).text();
    if (!rs.Fields(2).isNull()) scheme.pointValue = rs.Fields(2).toDouble();
    if (!rs.Fields(3).isNull()) scheme.amountPerPoint = rs.Fields(3).toDouble();
    return scheme;
}

void replaceRewardScheme(const RewardScheme& scheme) {
    DbTransaction transaction(gConnection);
    gConnection.Execute(QStringLiteral("DELETE FROM REWARDMASTER"));
    gConnection.Execute(QStringLiteral("INSERT INTO REWARDMASTER (RewardCode, RewadID, RewardName, RewardPointValue, "
                                       "RewardType, RewardAmountPerPoint) VALUES (1, ?, ?, ?, 1, ?)"),
                        {scheme.id, scheme.name, scheme.pointValue, scheme.amountPerPoint});
    transaction.commit();
}

}  // namespace kavrol
