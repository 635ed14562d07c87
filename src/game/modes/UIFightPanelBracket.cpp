// The tournament tab's bracket: the field drawn at the start, and each level decided and drawn again after a fight.
#include <algorithm>

#include "engine/core/Random.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/menu/GetRewardCommon.h"
#include "game/menu/PanelKit.h"
#include "game/modes/FightItem.h"
#include "game/modes/FightRewardItem.h"
#include "game/modes/LineLightCtrl.h"
#include "game/modes/TournamentRules.h"
#include "game/modes/UIFightPanel.h"

namespace qm {
namespace {

// Applies when the field is drawn: with a final player health of 1000 an opponent starts at 700.
// SetNextOpponent later gives the full figure to the one met in a following round.
constexpr float kOpponentHealthShare = 0.7f;
constexpr float kNamedOpponentChance = 0.7f;
constexpr float kCoverRange = 0.5f;
/// Levels of the rank ladder to one of a generated opponent.
constexpr int kLevelsPerRank = 5;

// Gives level.size() when the player is not in the level, so a caller has to test the result
// before indexing with it, as ShowColumn does.
std::size_t PlayerIndex(const std::vector<std::shared_ptr<SportPlayerInfo>>& level) {
    const auto player = std::ranges::find_if(level, [](const auto& info) { return info && info->IsPlayer; });
    return static_cast<std::size_t>(player - level.begin());
}

// Compares addresses, not contents. That works because a winner's entry is passed on to the next
// level as the same shared record, and it keeps two opponents with equal names apart.
bool Contains(const std::vector<std::shared_ptr<SportPlayerInfo>>& level, const SportPlayerInfo* info) {
    return std::ranges::any_of(level, [info](const auto& entry) { return entry.get() == info; });
}

}  // namespace

// Draws a new first level. The clearing comes before the loop, because NewOpponent checks its
// names against the list of taken ones and the entries are appended to the level.
void UIFightPanel::PlayersInit() {
    GameManager& state = State();
    _initPlayerIndex = Random.Range(0, tournament::kFirstLevelCards);
    ClearFightInfo();
    for (int j = 0; j < tournament::kFirstLevelCards; ++j)
        state.OneSportPlayerList.push_back(j == _initPlayerIndex ? PlayerRecord() : NewOpponent());
    ShowColumn(_roundOneList, state.OneSportPlayerList, false);
    const auto index = static_cast<std::size_t>(_initPlayerIndex);
    // The first fight is against the other card of the player's pair. DecidePair puts 2k and 2k +
    // 1 together, so seats 4 and 5 meet.
    state.FightPlayerInfo =
        At(state.OneSportPlayerList, static_cast<std::size_t>(tournament::PartnerIndex(_initPlayerIndex)));
    state.PlayerPlayerInfo = At(state.OneSportPlayerList, index);
}

UIFightPanel::Entry UIFightPanel::PlayerRecord() const {
    Entry record = Roster::PlayerRecord(Save());
    // The skills are taken from the present selection, whatever list the roster's record came
    // with.
    record->SkillList = Player().PlayerSelectSkill;
    return record;
}

// Builds an opponent from the player's own figures, health from the final properties and damage
// from the main weapon, so the field keeps pace with the player's equipment.
UIFightPanel::Entry UIFightPanel::NewOpponent() const {
    const MediumManager& hub = MediumManager::Instance();
    const SaveData& save = Save();
    auto bot = std::make_shared<SportPlayerInfo>();
    bot->Name = OpponentName();
    bot->Avatar = Random.Range(1, Roster::kAvatarCount + 1);
    bot->Country = Random.Range(1, Roster::kCountryCount + 1);
    // Rank level 3 gives a base of 3 * 5 - 5 = 10, and the draw starts at 1, so the lowest
    // opponent there has level 11.
    bot->Level = save.RankLevel * kLevelsPerRank - kLevelsPerRank + Random.Range(1, kLevelsPerRank);
    bot->Health = kOpponentHealthShare * hub.GetPlayerFinalPropValue().health;
    bot->Damage = hub.GetGunFinalPropValueByID(Player().MainWeapon).firepower;
    bot->Accurate = save.FightEnemyAccurate;
    bot->GunData = GetRewardCommon::Instance().GetARandomAlreadyHasGunData();
    // A save without a skill dictionary counts as an empty pool.
    const int pool = save.SaveSkillDataDic ? static_cast<int>(save.SaveSkillDataDic->size()) : 0;
    // One draw for each skill the player has selected. PickSkill is handed the skills chosen so
    // far, and a draw that yields none is not repeated, so an opponent can end with fewer skills
    // than the player.
    for (std::size_t k = 0; k < Player().PlayerSelectSkill.size(); ++k) {
        const int drawn = Random.Range(0, pool);
        if (const std::optional<int> skill = tournament::PickSkill(hub.GetSkillDatas(), pool, drawn, bot->SkillList))
            bot->SkillList.push_back(*skill);
    }
    bot->coverRange = kCoverRange;
    bot->IsWin = true;
    return bot;
}

// A name from the pool, tried again while it is taken, as often as the pool has names.
std::string UIFightPanel::OpponentName() const {
    // This name is not entered among the taken ones, so several opponents may carry it.
    if (Random.Value() >= kNamedOpponentChance) return "Player";
    const MediumManager& hub = MediumManager::Instance();
    std::vector<std::string>& taken = State().SportPlayersNameList;
    std::string name = hub.GetARandomName();
    // The count starts at 1 because one name is already drawn: a pool of 3 allows 3 draws in all.
    // The last draw is kept even if taken, which ends the loop when every name is in use.
    for (std::size_t tries = 1; tries < hub.array_Name.size() && std::ranges::find(taken, name) != taken.end(); ++tries)
        name = hub.GetARandomName();
    taken.push_back(name);
    return name;
}

// Shows the bracket after a fight. The earlier rewards come first, then the round's own routine
// decides and draws the levels, and only a run that goes on gets the newest reward and a next
// opponent.
void UIFightPanel::PlayerIn() {
    GameManager& state = State();
    const int round = state.RoundCount;
    // Stops one short of the current round: in round 3 the rewards at 0 and 1 are shown here,
    // while the one at 2 waits for the IsFinished test below.
    for (int i = 0; i < round - 1; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (At(_rewardImgList, index) && index < state.MatchRewardList.size())
            _rewardImgList[index]->ShowReward(state.MatchRewardList[index]);
    }
    switch (round) {
        case 1:
            RoundOneSet();
            break;
        case 2:
            RoundTwoSet();
            break;
        case 3:
            RoundThreeSet();
            break;
        default:
            RoundFinalSet();
            break;
    }
    if (state.IsFinished) return;
    const auto just = static_cast<std::size_t>(round - 1);
    if (At(_rewardImgList, just) && just < state.MatchRewardList.size())
        _rewardImgList[just]->ShowReward(state.MatchRewardList[just]);
    // Has to follow the switch, because the round routines leave _initPlayerIndex at the player's
    // seat in the level named here. After the final there is no further opponent to set.
    if (round == 1) SetNextOpponent(state.TwoSportPlayerList);
    if (round == 2) SetNextOpponent(state.ThreeSportPlayerList);
    if (round == 3) SetNextOpponent(state.FinalSportPlayerList);
}

void UIFightPanel::SetNextOpponent(const Level& level) {
    GameManager& state = State();
    const MediumManager& hub = MediumManager::Instance();
    state.FightPlayerInfo = At(level, static_cast<std::size_t>(tournament::PartnerIndex(_initPlayerIndex)));
    state.PlayerPlayerInfo = At(level, static_cast<std::size_t>(_initPlayerIndex));
    // Without a partner in the level there is nobody whose figures could be set.
    if (!state.FightPlayerInfo) return;
    // The figures are read again here, since the player's properties and weapon may have changed
    // since the field was drawn.
    state.FightPlayerInfo->Health = hub.GetPlayerFinalPropValue().health;
    state.FightPlayerInfo->Damage = hub.GetGunFinalPropValueByID(Player().MainWeapon).firepower;
    state.FightPlayerInfo->Accurate = Save().FightEnemyAccurate;
}

// Decides pair k of a level, entries 2k and 2k + 1, lights its line and returns the winner's
// entry. Only a pair without the player draws a random value; the player's pair passes 0 along
// with the two flags.
UIFightPanel::Entry UIFightPanel::DecidePair(const Level& level, std::vector<bool>& lights,
                                             const std::vector<Ref<LineLightCtrl>>& lines, int k) {
    const Entry upper = At(level, static_cast<std::size_t>(2 * k));
    const Entry lower = At(level, static_cast<std::size_t>(2 * k + 1));
    const bool upperIsPlayer = upper && upper->IsPlayer;
    const bool lowerIsPlayer = lower && lower->IsPlayer;
    const float draw = upperIsPlayer || lowerIsPlayer ? 0.f : Random.Value();
    const bool upperWon = tournament::UpperWins(upperIsPlayer, lowerIsPlayer, draw);
    if (const Ref<LineLightCtrl> line = At(lines, static_cast<std::size_t>(k))) line->ShowLight(upperWon);
    // One entry is added per pair, even where the line is missing, so the position in the list
    // stays the pair's number. ShowLines relies on that in later rounds.
    lights.push_back(upperWon);
    return upperWon ? upper : lower;
}

// Fills a column from a level, as far as both reach, and also moves _initPlayerIndex and
// _playerFightItem to the player's place in it. The last column shown that holds the player
// therefore decides both, which makes the order of calls matter.
void UIFightPanel::ShowColumn(const std::vector<Ref<FightItem>>& cards, const Level& level, bool grey) {
    for (std::size_t j = 0; j < cards.size() && j < level.size(); ++j) {
        if (!cards[j] || !level[j]) continue;
        cards[j]->Init(*level[j]);
        if (grey) cards[j]->RoundFinish();
    }
    const std::size_t player = PlayerIndex(level);
    // A level without the player leaves the seat from the column before.
    if (player >= level.size()) return;
    _initPlayerIndex = static_cast<int>(player);
    if (At(cards, player)) _playerFightItem = cards[player];
}

// Lights the lines again from stored results, so a bracket shown anew keeps the outcomes decided
// earlier instead of drawing them again.
void UIFightPanel::ShowLines(const std::vector<Ref<LineLightCtrl>>& lines, const std::vector<bool>& lights) {
    for (std::size_t k = 0; k < lines.size() && k < lights.size(); ++k)
        if (lines[k]) lines[k]->ShowLight(lights[k]);
}

void UIFightPanel::Finish(std::size_t card, const std::vector<Ref<FightItem>>& cards) const {
    if (const Ref<FightItem> item = At(cards, card)) item->RoundFinish();
}

void UIFightPanel::RoundOneSet() {
    GameManager& state = State();
    ShowColumn(_roundOneList, state.OneSportPlayerList, false);
    if (state.IsFinished) {
        // ShowColumn has just set the index to the player's first-level seat, so this greys the
        // player's own card, and nothing further is decided.
        Finish(static_cast<std::size_t>(_initPlayerIndex), _roundOneList);
        return;
    }
    // The whole column goes grey, winners too, because the winners appear again in the second
    // column.
    for (const Ref<FightItem>& card : _roundOneList)
        if (card) card->RoundFinish();
    // Each pair adds two entries to the second level, its winner and a newcomer, or none when no
    // seat is given.
    for (int k = 0; k < tournament::kFirstLevelCards / 2; ++k)
        SetRoundTwoInfo(DecidePair(state.OneSportPlayerList, state.OneLightList, _lineOneList, k));
    ShowColumn(_roundTwoList, state.TwoSportPlayerList, false);
}

void UIFightPanel::SetRoundTwoInfo(const Entry& winner) {
    Level& level = State().TwoSportPlayerList;
    // The seat depends on how many entries the level already holds, so the pairs have to be handed
    // over in order.
    const std::optional<tournament::Seat> seat = tournament::SecondLevelSeat(static_cast<int>(level.size()));
    if (!seat) return;
    // Winner and newcomer become neighbours and so the next pair. With 4 entries present and the
    // winner first, the winner takes seat 4 and the newcomer seat 5.
    if (*seat == tournament::Seat::WinnerFirst) {
        level.push_back(winner);
        level.push_back(NewOpponent());
    } else {
        level.push_back(NewOpponent());
        level.push_back(winner);
    }
    if (!winner || !winner->IsPlayer) return;
    // Looked up after both entries are in, since the player may be the first or the second of
    // them.
    _initPlayerIndex = static_cast<int>(PlayerIndex(level));
    _playerFightItem = At(_roundTwoList, static_cast<std::size_t>(_initPlayerIndex));
}

void UIFightPanel::RoundTwoSet() {
    GameManager& state = State();
    // The first column is shown before the second, so that the player's index ends as a
    // second-level seat, which the finished case below needs.
    ShowColumn(_roundOneList, state.OneSportPlayerList, true);
    ShowColumn(_roundTwoList, state.TwoSportPlayerList, false);
    ShowLines(_lineOneList, state.OneLightList);
    if (state.IsFinished) {
        Finish(static_cast<std::size_t>(_initPlayerIndex), _roundTwoList);
        return;
    }
    for (int k = 0; k < static_cast<int>(state.TwoSportPlayerList.size()) / 2; ++k) {
        const Entry winner = DecidePair(state.TwoSportPlayerList, state.TwoLightList, _lineTwoList, k);
        // Greys the loser: if the upper entry of pair 1 won, that is card 3, otherwise card 2.
        Finish(static_cast<std::size_t>(state.TwoLightList.back() ? 2 * k + 1 : 2 * k), _roundTwoList);
        state.ThreeSportPlayerList.push_back(winner);
        // The third level has no column of its own, so no ShowColumn call sets the seat. The
        // winner was just appended, which makes the seat the size less one.
        if (winner && winner->IsPlayer) _initPlayerIndex = static_cast<int>(state.ThreeSportPlayerList.size()) - 1;
    }
}

// A second-level card is grey when its entry went no further; the player's card is found again in this scene.
void UIFightPanel::RoundThreeSet() {
    GameManager& state = State();
    ShowColumn(_roundOneList, state.OneSportPlayerList, true);
    ShowColumn(_roundTwoList, state.TwoSportPlayerList, false);
    for (std::size_t j = 0; j < _roundTwoList.size() && j < state.TwoSportPlayerList.size(); ++j)
        if (_roundTwoList[j] && !Contains(state.ThreeSportPlayerList, state.TwoSportPlayerList[j].get()))
            _roundTwoList[j]->RoundFinish();
    ShowLines(_lineOneList, state.OneLightList);
    ShowLines(_lineTwoList, state.TwoLightList);
    if (state.IsFinished) {
        // The index is still a second-level seat here, matching the column. The lookup below
        // changes it to a third-level seat, so this case has to come first.
        Finish(static_cast<std::size_t>(_initPlayerIndex), _roundTwoList);
        return;
    }
    _initPlayerIndex = static_cast<int>(PlayerIndex(state.ThreeSportPlayerList));
    for (int k = 0; k < static_cast<int>(state.ThreeSportPlayerList.size()) / 2; ++k) {
        const Entry winner = DecidePair(state.ThreeSportPlayerList, state.ThreeLightList, _lineThreeList, k);
        // The winners of this level fill the third column, which shows the final's entries.
        state.FinalSportPlayerList.push_back(winner);
        if (!winner || !winner->IsPlayer) continue;
        _initPlayerIndex = static_cast<int>(state.FinalSportPlayerList.size()) - 1;
        _playerFightItem = At(_roundThreeList, static_cast<std::size_t>(_initPlayerIndex));
    }
    // The entries that went on now have a card in the third column, so the second is greyed as a
    // whole.
    for (const Ref<FightItem>& card : _roundTwoList)
        if (card) card->RoundFinish();
    // Also leaves the index at the player's seat in the final, which PlayerIn then uses to find
    // the opponent.
    ShowColumn(_roundThreeList, state.FinalSportPlayerList, false);
}

// Shows the end of the run. Nothing is decided by chance here: IsFinished alone tells whether the
// player's card or the partner's goes grey.
void UIFightPanel::RoundFinalSet() {
    GameManager& state = State();
    ShowColumn(_roundOneList, state.OneSportPlayerList, true);
    ShowColumn(_roundTwoList, state.TwoSportPlayerList, true);
    ShowColumn(_roundThreeList, state.FinalSportPlayerList, false);
    ShowLines(_lineOneList, state.OneLightList);
    ShowLines(_lineTwoList, state.TwoLightList);
    ShowLines(_lineThreeList, state.ThreeLightList);
    if (state.IsFinished) {
        Finish(static_cast<std::size_t>(_initPlayerIndex), _roundThreeList);
        return;
    }
    Finish(static_cast<std::size_t>(tournament::PartnerIndex(_initPlayerIndex)), _roundThreeList);
    // Reached only when the final did not finish the run against the player. Each pass through
    // here moves the level on by a step.
    Save().MatchLevel = tournament::NextMatchLevel(Save().MatchLevel);
}

// Empties the field and the names in the game state and resets the scene with them. PlayersInit
// fills only the first column afterwards, so the other two stay on their unknown cards until a
// round is decided.
void UIFightPanel::ClearFightInfo() {
    GameManager& state = State();
    state.SportPlayersNameList.clear();
    state.OneSportPlayerList.clear();
    state.TwoSportPlayerList.clear();
    state.ThreeSportPlayerList.clear();
    state.FinalSportPlayerList.clear();
    for (const auto* lines : {&_lineOneList, &_lineTwoList, &_lineThreeList})
        for (const Ref<LineLightCtrl>& line : *lines)
            if (line) line->CloseLight();
    for (const auto* cards : {&_roundOneList, &_roundTwoList, &_roundThreeList})
        for (const Ref<FightItem>& card : *cards)
            if (card) card->UnknownSet();
}

}  // namespace qm
