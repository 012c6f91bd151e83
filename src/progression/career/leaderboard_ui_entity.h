#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object_template.h"
#include "engine/tween/tween.h"

class Image;
class IPlayerCareer;
class UiRect;
class UiText;

struct LeaderboardItemData {
    int Standing = 0;
    std::string Name;
    int Score = 0;
};

/// One row of the league table.
class LeaderboardItemUIEntity final : public Component {
public:
    Ref<UiText> standingText;
    Ref<UiText> nameText;
    Ref<UiText> scoreText;
    Ref<Image> glow;

    [[nodiscard]] float Height() const;
    void SetItemData(const LeaderboardItemData& leaderboardItemData);
    /// At once, and with no tween to return, when `duration` is 0.
    Tween MoveToPositionY(float y, float duration);
    Tween SetSize(float size, float duration);
    Tween FadeGlow(float endValue, float duration);
};

/// The table of the player's league on the result popup, in which the player's row climbs to its new place.
class LeaderboardUIEntity final : public Component {
public:
    static constexpr float Space = 5;
    static constexpr float MINPosY = 0;

    /// The content that scrolls. It and the rows hang from the top.
    Ref<UiRect> itemsParent;
    /// Holds the player's row still while the content scrolls.
    Ref<UiRect> waitingItemParent;
    Ref<UiText> title;
    Ref<UiRect> mask;
    ObjectTemplate leaderboardItemUIEntity;
    ObjectTemplate playerLeaderboardItemUIEntity;

    void Inject(Injector& inject) override;
    /// Builds the table and plays the climb; during training it hides itself instead.
    void Initialize();

    [[nodiscard]] float ItemHeight() const;
    [[nodiscard]] float MaskHeight() const;
    [[nodiscard]] float MAXPosY() const;
    [[nodiscard]] float CalculatePositionY(int standingIndex) const;

private:
    void Deactivate();
    void GenerateItems();
    void SetTitle();
    void PlayUpdateLeagueOrderAnimation();
    void ChangePlayerOrder(int targetStanding);
    // Both act at once, and have nothing to return, when `duration` is 0.
    Sequence UpdateItemPosition(float duration);
    Tween ScrollToStanding(int standing, float duration);

    Ref<IPlayerCareer> _playerCareer;
    std::vector<Ref<LeaderboardItemUIEntity>> _leaderboardItemUIEntities;
    Ref<LeaderboardItemUIEntity> playerItem;
};
