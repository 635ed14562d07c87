// One offer of the shop. The offers are made in code, not read from a table, but have a record's shape.
#pragma once

#include <string>

#include "game/data/DataModel.h"

namespace qm {

enum class PurchaseRewardEnum { Money, Gold, Box, Permit };
enum class BuyCurrency { Money, Gold, Cash };

class PurchaseData : public DataModel {
public:
    PurchaseData(int id, std::string name, std::string productId, qm::PurchaseRewardEnum reward,
                 std::string rewardContent, std::string iconName, std::string money, qm::BuyCurrency currency)
        : ID(id),
          Name(std::move(name)),
          ProductID(std::move(productId)),
          PurchaseRewardEnum(reward),
          RewardContent(std::move(rewardContent)),
          IconName(std::move(iconName)),
          Money(std::move(money)),
          BuyCurrency(currency) {}

    int ID;
    /// The title shown.
    std::string Name;
    /// The store's product of a cash offer; "None" for one paid in gold.
    std::string ProductID;
    qm::PurchaseRewardEnum PurchaseRewardEnum;
    /// The money or gold granted, or a label for boxes and the pass.
    std::string RewardContent;
    /// In the atlas `OtherAtlas`; a box's fourth character is its level.
    std::string IconName;
    /// The price as shown: whole gold, or dollars.
    std::string Money;
    qm::BuyCurrency BuyCurrency;
};

}  // namespace qm
