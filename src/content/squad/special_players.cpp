/*
 * Reads the special players from their table and turns each row into the data the game uses for
 * that star. A row first becomes an athlete's look, and the materials, hair, portrait and level
 * end figure are all derived from that one look, so they agree with each other. The finished list
 * is kept in the resource cache and shared as constant data.
 */
#include "content/squad/special_players.h"

#include "content/models/athlete.h"
#include "content/models/athlete_clips.h"
#include "content/models/basketball.h"
#include "content/models/looks.h"
#include "content/squad/portraits.h"
#include "content/tables/value_lists.h"
#include "engine/animation/animator.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "gameplay/data/special_character_data.h"

namespace {

// The check in ReadSpecialPlayers also spells this number out in its message, so change both
// together.
constexpr int SpecialPlayerCount = 7;

void BuildFigure(SceneObject& root, const AthleteLook& look) {
    const Athlete athlete = AddAthlete(root, look);
    athlete.animator.controller = ShowOffController();
    athlete.animator.Object().SetLocalAngles({0, 180, 0});
    athlete.animator.Object().SetLocalScale(1.3f);
    // The number's holder gets the same half turn as the model, so that the number stays on the
    // same side of the body.
    athlete.number.Object().Parent()->SetLocalAngles({0, 180, 0});
    AddPart(athlete.grip, "Ball", {}, BasketballMesh(), {BasketballMaterial(Rgb(0xff8a26))}).SetLocalScale(BallRadius);
}

AthleteLook ReadLook(const DataNode& row) {
    // The names must stand in the order of the HairStyle values, because the position of the match
    // is cast to the enum: "mohawk" is at index 3 and becomes the style with value 3. The sleeve
    // is not in the table, so each star wears one.
    return {.skin = row["skin"].GetColor(),
            .kit = {row["jersey"].GetColor(), row["shorts"].GetColor(), row["trim"].GetColor()},
            .hairStyle = static_cast<HairStyle>(
                row["hairStyle"].OneOf({"none", "curls", "afro", "mohawk", "topKnot", "flatTop", "braids"})),
            .hair = row["hair"].GetColor(),
            .hasBeard = row["beard"].Bool(),
            .hasBandana = row["bandana"].Bool(),
            .accent = row["accent"].GetColor(),
            .hasSleeve = true,
            .number = row["number"].Int(0, 99)};
}

SpecialCharacterData ReadPlayer(const DataNode& row) {
    // This covers the keys that ReadLook reads as well, since ReadLook makes no such check itself.
    // A new key there must be added here.
    row.AllowOnly({"name", "number", "skin", "jersey", "shorts", "trim", "accent", "hairStyle", "hair", "beard",
                   "bandana", "backdrop"});
    const AthleteLook look = ReadLook(row);
    const std::string name = row["name"].Text();
    // The figure's builder captures the look by value, because it can run long after this
    // function's local look is gone.
    return {.characterName = name,
            .jerseyNumber = look.number,
            .bodyMaterial = SkinMaterial(look.skin),
            .armsSleevesMaterial = Matte(look.accent),
            .clothesMaterials = KitMaterials(look.kit),
            .hasBeard = look.hasBeard,
            .hasBandana = look.hasBandana,
            .hasHair = look.hairStyle != HairStyle::None,
            .hairMesh = HairMesh(look.hairStyle),
            .hairMaterial = Matte(look.hair),
            .levelEndPrefab = {name, [look](SceneObject& root) { BuildFigure(root, look); }},
            .levelEndObjectSprite = Portrait(look, row["backdrop"].GetColor())};
}

SpecialCharacterDataSo ReadSpecialPlayers() {
    const DataNode table = DataNode::Load("tables/special_players.json");
    table.AllowOnly({"powers", "players"});
    SpecialCharacterDataSo players{.specialCharacterPowerList =
                                       std::make_shared<const FloatListSo>(ReadFloatList(table["powers"]))};
    for (const DataNode& row : table["players"].Items()) players.specialCharacters.push_back(ReadPlayer(row));
    table["players"].Require(players.CharacterCount() == SpecialPlayerCount, "must hold seven players");
    return players;
}

}  // namespace

std::shared_ptr<const SpecialCharacterDataSo> SpecialPlayers() {
    return Resources::Cached("Data/SpecialPlayers", ReadSpecialPlayers);
}
