#pragma once

/// A boost that the player has earned with a video or a skip-it. Only the kinds below are fired.
struct RewardedAdSignal {};

struct BallRewardedAdSignal : RewardedAdSignal {
    explicit BallRewardedAdSignal(int ballsToAddLevel) : BallsToAddLevel(ballsToAddLevel) {}
    int BallsToAddLevel;
};

struct CharacterCountRewardClaimedSignal : RewardedAdSignal {
    explicit CharacterCountRewardClaimedSignal(int characterCount) : RewardCharacterCount(characterCount) {}
    /// The size that the squad grows to.
    int RewardCharacterCount;
};

struct EvolveRewardedAdSignal : RewardedAdSignal {
    explicit EvolveRewardedAdSignal(int evolveLevel) : EvolveLevel(evolveLevel) {}
    /// The character level that the squad rises to.
    int EvolveLevel;
};

struct GateCapacityRewardedAdSignal : RewardedAdSignal {};
struct CollectibleBallCapacityRewardedAdSignal : RewardedAdSignal {};
struct HoopRewardedAdSignal : RewardedAdSignal {};
struct FloorRewardedAdSignal : RewardedAdSignal {};
struct ArmSleeveClaimedSignal : RewardedAdSignal {};
struct SneakerClaimedSignal : RewardedAdSignal {};
