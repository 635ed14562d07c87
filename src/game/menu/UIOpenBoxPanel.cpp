/*
 * Each entry tops up the list of cells, hides them, then starts a routine that shows the box
 * picture, waits three seconds and hides it. The cells stay in the list between entries and are
 * reused, while the picture is chosen afresh from the current box level.
 */
#include "game/menu/UIOpenBoxPanel.h"

#include "engine/core/Strings.h"
#include "engine/scene/Template.h"
#include "game/data/MediumManager.h"
#include "game/menu/CardItem.h"

namespace qm {

QM_COMPONENT(UIOpenBoxPanel);

namespace {
constexpr float kBoxSeconds = 3;
}  // namespace

void UIOpenBoxPanel::Describe(Fields<UIOpenBoxPanel>& fields) {
    fields.Add("image_Box", &UIOpenBoxPanel::image_Box);
    fields.Add("cardItem", &UIOpenBoxPanel::cardItem);
    fields.Add("ItemContent", &UIOpenBoxPanel::ItemContent);
}

void UIOpenBoxPanel::OnEnter() {
    ShowInPlace();
    SetBgEffect(&Owner(), 1, 0, true);
    if (cardItems.empty() && cardItem) cardItems.push_back(cardItem);
    for (const Ref<CardItem>& cell : cardItems) {
        if (cell) cell->Owner().SetActive(false);
    }
    CardNum = kCells;
    // The scene's own cell counts as the first, so the first entry adds four copies and later ones
    // add none.
    while (cardItem && ItemContent && static_cast<int>(cardItems.size()) < CardNum) {
        Object& copy = Duplicate(cardItem->Owner(), {.parent = ItemContent});
        copy.SetActive(false);
        cardItems.push_back(copy.Get<CardItem>());
    }
    StartRoutine(ShowBox());
}

Routine UIOpenBoxPanel::ShowBox() {
    if (!image_Box) co_return;
    // Nothing sets the level for this panel, and the boxes begin at 1.
    const int level = std::max(MediumManager::Instance().BoxLevel, 1);
    // A BoxLevel of 0 is raised to 1 and gives "Box1", while 3 gives "Box3".
    image_Box->SetSprite(MediumManager::Instance().GetUISprite(SpriteAtlasEnum::OtherAtlas, Format("Box{}", level)));
    image_Box->Owner().SetActive(true);
    co_await Seconds(kBoxSeconds);
    image_Box->Owner().SetActive(false);
}

void UIOpenBoxPanel::OnExit() {
    Owner().SetLocalScale(YZero);
    HideAway();
}

}  // namespace qm
