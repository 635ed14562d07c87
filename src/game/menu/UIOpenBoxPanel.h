// A closed box shown for a moment over a row of five card cells, which it prepares and keeps hidden. Boxes bought in
// the shop and those of level gifts open in the reward panel; nothing pushes this one.
#pragma once

#include "engine/ui/Image.h"
#include "game/framework/UIBase.h"

namespace qm {

class CardItem;

class UIOpenBoxPanel : public UIBase {
public:
    static void Describe(Fields<UIOpenBoxPanel>& fields);

    static constexpr int kCells = 5;

    void OnEnter() override;
    void OnExit() override;

    const std::vector<Ref<CardItem>>& Cells() const { return cardItems; }

private:
    Routine ShowBox();

    Ref<Image> image_Box;
    Ref<CardItem> cardItem;
    Ref<Object> ItemContent;
    std::vector<Ref<CardItem>> cardItems;
    int CardNum = kCells;
};

}  // namespace qm
