// A card of the reward panel: a gun's or skill's cards, a piece, a part or a tattoo, with its count or, for a single
// piece or part, its stat line; it pops in when shown.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/RewardCardItem.h"

namespace qm {

class PaintItem;

class CardItem : public Component {
public:
    static void Describe(Fields<CardItem>& fields);

    void Init(CardEnum kind, int count, const GunData& gun);
    void Init(CardEnum kind, int count, const SkillData& skill);
    void Init(CardEnum kind, int count, const EquipData& equip);
    void Init(CardEnum kind, int count, const WeaponEquipData& part);
    void Init(CardEnum kind, int tattooId);
    /// Shows any card that the panel hands out.
    void Show(const RewardCardItem& card);
    void SetState();

    /// The stat line of a single part or piece: "Am:12%", "DE:31"; "" for none.
    static std::string StatLine(const WeaponEquipData& part);
    static std::string StatLine(const EquipData& equip);

    CardEnum Kind() const { return kind; }

private:
    void Start() override;
    void Fill(CardEnum cardKind, int cardCount, const std::string& name, Asset<Sprite> icon);
    void ShowStatLine(const std::string& line, int star);

    Ref<Image> _bg;
    Ref<Text> _name;
    Ref<Text> _count;
    Ref<Image> _icon;
    Ref<Object> image_Card;
    Ref<PaintItem> _paintItem;
    Color _equipColor = kWhite;
    Color _partColor = kWhite;
    Color _cardColor = kWhite;
    Color _tattooColor = kWhite;
    Vec2 iconSize{140, 140};
    Vec2 gunIconSize{280.8f, 144.9f};
    Vec2 iconAt{0, -4.3625f};
    Asset<Sprite> templateIcon;

    CardEnum kind = CardEnum::WEAPON;
    int count = 1;
    std::optional<GunData> gun;
    std::optional<SkillData> skill;
    std::optional<EquipData> equip;
    std::optional<WeaponEquipData> part;
    int tattoo = 0;
};

}  // namespace qm
