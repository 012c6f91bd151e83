/*
 * Builds the player's league table and animates the player's row from its previous standing to its
 * present one. Initialize stops during training, when there is no team to read; otherwise it
 * creates the rows before anything measures or moves them. The order of _leaderboardItemUIEntities
 * decides each row's place: ChangePlayerOrder edits the list and UpdateItemPosition turns it into
 * positions.
 */
#include "progression/career/leaderboard_ui_entity.h"

#include <algorithm>

#include "engine/injection/injector.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "progression/career/i_player_career.h"
#include "progression/career/league.h"

namespace {

constexpr float LiftScale = 1.1f;
// Also times the shrinking and the fading of the glow, which accompany the longer slide.
constexpr float LiftTime = 0.5f;
constexpr float ScrollTime = 0.5f;
constexpr float SlideTime = 0.75f;

Tween MoveVertically(const Tracked* owner, UiRect& rect, float y, float duration) {
    if (duration > 0) return Tweens::AnchoredPositionY(owner, rect, y, duration);
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
    return {};
}

}  // namespace

float LeaderboardItemUIEntity::Height() const {
    return Object().Get<UiRect>()->Size().y;
}

void LeaderboardItemUIEntity::SetItemData(const LeaderboardItemData& leaderboardItemData) {
    standingText->text = std::to_string(leaderboardItemData.Standing) + ".";
    nameText->text = leaderboardItemData.Name;
    scoreText->text = std::to_string(leaderboardItemData.Score) + "pt";
}

Tween LeaderboardItemUIEntity::MoveToPositionY(float y, float duration) {
    return MoveVertically(this, *Object().Get<UiRect>(), y, duration);
}

Tween LeaderboardItemUIEntity::SetSize(float size, float duration) {
    return Tweens::Scale(this, Object(), size, duration);
}

Tween LeaderboardItemUIEntity::FadeGlow(float endValue, float duration) {
    return Tweens::Fade(this, *glow, endValue, duration);
}

void LeaderboardUIEntity::Inject(Injector& inject) {
    inject(_playerCareer);
}

void LeaderboardUIEntity::Initialize() {
    if (!_playerCareer->IsCareerTrainingCompleted()) {
        Deactivate();
        return;
    }
    GenerateItems();
    SetTitle();
    PlayUpdateLeagueOrderAnimation();
}

float LeaderboardUIEntity::ItemHeight() const {
    // The first row's height stands for all, so both row templates must be equally tall.
    return _leaderboardItemUIEntities.at(0)->Height();
}

float LeaderboardUIEntity::MaskHeight() const {
    return mask->Size().y;
}

float LeaderboardUIEntity::MAXPosY() const {
    // The scroll offset at which the table's bottom meets the mask's: 20 rows of 95 with gaps of 5
    // take 2000, and a mask of 600 leaves 1400.
    return -CalculatePositionY(_playerCareer->PlayerTeam()->GetLeague()->TeamCount()) - MaskHeight();
}

float LeaderboardUIEntity::CalculatePositionY(int standingIndex) const {
    return -(ItemHeight() + Space) * static_cast<float>(standingIndex);
}

void LeaderboardUIEntity::Deactivate() {
    Object().SetActive(false);
}

void LeaderboardUIEntity::GenerateItems() {
    _leaderboardItemUIEntities.clear();
    const Team* playerTeam = _playerCareer->PlayerTeam();
    for (const Team* team : playerTeam->GetLeague()->Teams()) {
        const bool isPlayer = team == playerTeam;
        const ObjectTemplate& source = isPlayer ? playerLeaderboardItemUIEntity : leaderboardItemUIEntity;
        const Ref<LeaderboardItemUIEntity> row =
            Instantiate(source, itemsParent->Object()).Get<LeaderboardItemUIEntity>();
        row->SetItemData({team->Standing, isPlayer ? "Your Team" : team->GetTeamData().name, team->Score});
        _leaderboardItemUIEntities.push_back(row);
        if (isPlayer) playerItem = row;
    }
    UpdateItemPosition(0);
}

void LeaderboardUIEntity::SetTitle() {
    title->text = _playerCareer->PlayerTeam()->GetLeague()->GetLeagueData().name;
}

void LeaderboardUIEntity::PlayUpdateLeagueOrderAnimation() {
    const int previous = _playerCareer->PlayerTeamPrevStanding();
    const int present = _playerCareer->PlayerTeam()->Standing;
    ScrollToStanding(previous, 0);
    if (previous == present) return;

    // The list first takes the old order, so the rows can be placed at once as they stood before
    // the climb.
    ChangePlayerOrder(previous);
    UpdateItemPosition(0);
    playerItem->Object().SetParent(waitingItemParent->Object(), Keep::World);
    // Only the list changes here; the rows keep their old places until the slide. Going from 5 to
    // 3, the player's entry moves from index 4 to 2, and the rows that were third and fourth drop
    // one place.
    ChangePlayerOrder(present);

    // The row must return to itemsParent before the slide, whose target heights are measured
    // there.
    Tweens::NewSequence(this)
        .Append(playerItem->SetSize(LiftScale, LiftTime))
        .Join(playerItem->FadeGlow(1, LiftTime))
        .Append(ScrollToStanding(present, ScrollTime))
        .AppendCallback([this] { playerItem->Object().SetParent(itemsParent->Object(), Keep::World); })
        .Append(UpdateItemPosition(SlideTime))
        .Join(playerItem->SetSize(1, LiftTime))
        .Join(playerItem->FadeGlow(0, LiftTime));
}

void LeaderboardUIEntity::ChangePlayerOrder(int targetStanding) {
    // Erasing first makes the index count the other rows alone, so standing 3 inserts at index 2
    // and the last standing at the end. Standings start at 1.
    std::erase(_leaderboardItemUIEntities, playerItem);
    _leaderboardItemUIEntities.insert(_leaderboardItemUIEntities.begin() + (targetStanding - 1), playerItem);
}

Sequence LeaderboardUIEntity::UpdateItemPosition(float duration) {
    Sequence moves = duration > 0 ? Tweens::NewSequence(this) : Sequence();
    int index = 0;
    for (const auto& row : _leaderboardItemUIEntities) {
        moves.Join(row->MoveToPositionY(CalculatePositionY(index++), duration));
    }
    return moves;
}

Tween LeaderboardUIEntity::ScrollToStanding(int standing, float duration) {
    // Brings the row's top edge to the middle of the mask, within the scroll limits. With rows of
    // 95, gaps of 5 and a mask of 600, standing 10 gives -300 + 900 = 600, while standing 1 gives
    // -300 and is held at 0.
    const float centred = -0.5f * MaskHeight() - CalculatePositionY(standing - 1);
    return MoveVertically(this, *itemsParent, centred < MINPosY ? MINPosY : std::min(centred, MAXPosY()), duration);
}
