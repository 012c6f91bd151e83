/*
 * Checks the squad's shooters: where they stand, how late joiners catch up, and what power and
 * look each one gets. Most tests start from a prepared save, then change the squad through
 * signals, gates or upgrades and read the shooters back by index, with 0 as the first. Power is
 * compared as a sum of sleeve, claimed player and team upgrade, so a part that is lost or counted
 * twice shows up.
 */
#include "content/career/career_tables.h"
#include "content/teams/team_look.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/physics/collider.h"
#include "gameplay/squad/character_special.h"
#include "gameplay/squad/player_interaction.h"
#include "progression/career/i_player_career.h"
#include "progression/tiers/i_arm_sleeve_data_provider.h"
#include "progression/upgrades/team_upgrade_manager.h"
#include "support/squad_test.h"

namespace {

using ShootersTest = SquadTest;

TEST_F(ShootersTest, FormationFillsRowsFromTheMiddleAndMovesTheLastShooterLeft) {
    StartLevel("");
    CharacterCreator& creator = *Squad().characterCreator;
    creator.maxHorizontalLimit = 3;
    creator.horizontalOffset = 2;
    creator.verticalOffset = 5;
    Squad().maxCharacterCreateCount = 5;
    // Five shooters need five entries of team power, one for each index.
    FindFirst<TeamUpgradeManager>()->shooterPowers.resize(5);
    std::vector<int> counts;
    Squad().OnCharacterCountChange().Add(&creator, [&](int count) { counts.push_back(count); });

    // From one shooter, a wish for 10 adds three and gives four. A later 10 adds only one, as five
    // is the limit, and the last changes nothing. Six calls thus lead to three notices.
    for (const int wanted : {1, 10, 4, 2, 10, 10}) Squad().CreateNewCharacters(wanted);
    EXPECT_EQ(counts, (std::vector{4, 4, 5})) << "three at a time, never fewer, never past the limit";
    // With an offset of 2 the first row stands at 0, -2 and 2. The second starts again in the
    // middle, 5 further back, and its last shooter stands at -4, not -2.
    const Vec3 places[] = {{0, 0, 0}, {-2, 0, 0}, {2, 0, 0}, {0, 0, -5}, {-4, 0, -5}};
    for (std::size_t i = 0; i < std::size(places); ++i) EXPECT_EQ(Shooter(i).Object().Position(), places[i]) << i;
}

TEST_F(ShootersTest, TheSecondShooterIsSeenOverTheHeadOfTheThirdWhoRunsBehindHim) {
    StartLevel("");
    Squad().CreateNewCharacters(3);
    RunTo(10);
    const Camera& camera = *Camera::Main();
    // Projects a point at the given height above the shooter's feet. Screen y grows upwards, so a
    // larger value is seen higher.
    const auto screenY = [&camera](const CharacterBase& shooter, float height) {
        return camera.WorldToScreenPoint(shooter.Object().Position() + Vec3(0, height, 0)).y;
    };
    // Only shooters in line with each other can hide one another, so the comparison below means
    // nothing without this.
    ASSERT_EQ(Shooter(2).Object().Position().x, Shooter(1).Object().Position().x);
    // A shooter is 2.7 tall.
    EXPECT_GT(screenY(Shooter(1), 1), screenY(Shooter(2), 2.7f)) << "from the hips up";
}

TEST_F(ShootersTest, AShooterWhoJoinsInMidRunKeepsUpAndReachesTowardsTheCar) {
    StartLevel(R"({"kind": "gate", "z": 20, "side": "right", "type": "speed", "value": 6},
                  {"kind": "gate", "z": 40, "side": "right", "type": "shooters", "value": 2})");
    // The drag to the right leads the squad through both gates. The speed gate comes first, so the
    // second shooter joins after its gain and has to be given it.
    driver->Press({0.5f, 0.6f});
    driver->Move({0.7f, 0.6f});
    RunTo(45);
    ASSERT_EQ(Squad().CurrentCharacterCount(), 2);
    EXPECT_FALSE(Shooter(1).Object().Get<CharacterSpecial>()) << "no special player has been claimed";
    EXPECT_GE(Thrower(1).TotalRateCount, 6);
    EXPECT_EQ(Shooter(1).ShootSpeed, Shooter(0).ShootSpeed);
    EXPECT_FLOAT_EQ(Shooter(1).MainShootingPosition->Position().x, Car().Object().Position().x);
    EXPECT_FLOAT_EQ(Squad().playerInteraction->boxCollider->WorldBounds().Center().x, Car().Object().Position().x);
    EXPECT_LT(Shooter(1).Object().LocalScale().x, 0) << "mirrored right of the track's middle";

    for (const std::size_t i : {0, 1}) {
        // The number hangs below a mirrored body, so it needs a mirroring of its own to end up
        // with a positive scale.
        EXPECT_GT(Shooter(i).jerseyNumberText->Object().Scale().x, 0) << "the number reads the right way round";
        SceneObject& hand = *Thrower(i).handTransform;
        // Waits for an empty hand first, so that the position is measured just as a new ball is
        // taken and not at some point of the throw.
        WaitUntil([&] { return hand.Children().empty(); }, 1);
        WaitUntil([&] { return !hand.Children().empty(); }, 1);
        EXPECT_NEAR(hand.Position().x, Car().Object().Position().x, 0.3f) << i;
    }
}

TEST_F(ShootersTest, AClaimedPlayerJoinsTheNextLevelOnly) {
    StartLevel("", {{"isLevelEndCharacterClaimed", true}, {"levelEndCharacterIndex", 3}});
    ASSERT_EQ(Squad().CurrentCharacterCount(), 2);
    // The saved index is one ahead of the table: 3 means that the player at index 2 is the latest
    // claimed.
    const SpecialCharacterData star = Squad().GetSpecialCharacterData(2);
    EXPECT_EQ(Shooter(0).jerseyNumberText->text, "1");
    EXPECT_EQ(Shooter(1).jerseyNumberText->text, std::to_string(star.jerseyNumber));
    EXPECT_EQ(Shooter(1).bodyMeshRenderer->materials,
              (Materials{star.bodyMaterial, star.armsSleevesMaterial, star.bodyMaterial}));
    EXPECT_EQ(Shooter(1).beardMeshRenderer->Object().IsActive(), star.hasBeard);

    // Claiming lasts for one level, so the restart leaves the first shooter alone.
    Restart();
    EXPECT_EQ(Squad().CurrentCharacterCount(), 1);
}

TEST_F(ShootersTest, TheTeamsPowerCountsForEveryShooterAtCreationAndAfterEachUpgrade) {
    // Run once without a claimed player and once with one, whose power then also counts for the
    // second and third shooter.
    for (const int claimed : {0, 2}) {
        SCOPED_TRACE(claimed);
        StartLevel("", {{"levelEndCharacterIndex", claimed},
                        {"sleeveIndex", 2},
                        {"secondShooterPowerUpgrade", 3},
                        {"thirdShooterPowerUpgrade", 7}});
        Fire(CharacterCountRewardClaimedSignal(3));
        const auto team = Resolve<ITeamUpgrade>();
        const float sleeve = Resolve<IArmSleeveDataProvider>()->GetDataByIndex(2).sleevePower;
        const float own = sleeve + (claimed > 0 ? Squad().GetSpecialCharacterData(claimed - 1).Power : 0);
        EXPECT_FLOAT_EQ(Shooter(1).AddPower, own + 3);
        EXPECT_FLOAT_EQ(Shooter(2).AddPower, own + 7);

        // Taken before the upgrades, so that the check sees the increment alone.
        const float chance = Shooter(1).AddTriple;
        team->UpgradeShootersThreePoints();
        // Index 1 is the second shooter. Two upgrades must add exactly two increments to the saved
        // 3, and leave the first and third shooter as they were.
        team->UpgradeShooterPower(1);
        team->UpgradeShooterPower(1);
        EXPECT_FLOAT_EQ(Shooter(1).AddTriple, chance + team->ThreePointIncrement());
        EXPECT_FLOAT_EQ(Shooter(0).AddPower, sleeve);
        EXPECT_FLOAT_EQ(Shooter(1).AddPower, own + 3 + 2 * team->PowerIncrement());
        EXPECT_FLOAT_EQ(Shooter(2).AddPower, own + 7);
    }
}

TEST_F(ShootersTest, AClaimedSleeveStacksUntilTheNextLevelChange) {
    StartLevel("", {{"sleeveIndex", 1}});
    const auto sleeves = Resolve<IArmSleeveDataProvider>();
    const ArmSleeveData worn = sleeves->GetDataByIndex(1), claimed = sleeves->GetDataByIndex(2);
    Fire(ArmSleeveClaimedSignal{});
    // The upgrade sets the power anew, which must not drop the claimed sleeve's share.
    Resolve<ITeamUpgrade>()->UpgradeShooterPower(1);
    EXPECT_FLOAT_EQ(Shooter().AddPower, worn.sleevePower + claimed.sleevePower) << "a paid upgrade takes nothing away";
    EXPECT_EQ(Shooter().bodyMeshRenderer->materials[2], claimed.sleeveDataMaterial);

    // After the level change the worn sleeve's share is gone and the claimed one counts alone.
    Fire(EvolveRewardedAdSignal(1));
    EXPECT_FLOAT_EQ(Shooter().AddPower, claimed.sleevePower);
}

TEST_F(ShootersTest, TheKitComesWithATeamAndItsPatternWithTheLevel) {
    StartLevel("");
    // Returns a copy of the material as it is now, so each call has to be made after the change it
    // is meant to see.
    const auto jersey = [this] { return *Shooter().clothesMeshRenderers[0]->materials[0]; };
    Fire(EvolveRewardedAdSignal(1));
    EXPECT_FALSE(jersey().mainTexture) << "the training kit is plain";

    const auto team = GetOfferTables().offers[0].teamUpgradeData[0].teamID;
    Resolve<IPlayerCareer>()->SelectTeam(team);
    EXPECT_EQ(jersey().color, KitOf(team).jersey);
    // Kept from level 1 to compare with level 2, where the team is the same and only the pattern
    // should differ.
    const TexturePtr pattern = jersey().mainTexture;
    EXPECT_TRUE(pattern);
    Fire(EvolveRewardedAdSignal(2));
    EXPECT_NE(jersey().mainTexture, pattern);
    EXPECT_EQ(Shooter().jerseyNumberText->text, "3");
}

}  // namespace
