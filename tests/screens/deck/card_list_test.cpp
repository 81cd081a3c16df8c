/*
 * Spawns the services on a replaced unlock table, opens the card popup and compares the sprites of
 * its cards, in order, with the expected ids.
 */
#include "engine/canvas/image.h"
#include "engine/render/sprite_atlas.h"
#include "gamedata/gamedata_test.h"
#include "screens/components.h"
#include "ui/ui_manager.h"

namespace {

using CardList = GamedataTest;

TEST_F(CardList, IsOrderedByUnlockStageAndThenById) {
    // The rows are out of order, and of the two rows with a 1 Cannoneer is listed first, so Archer
    // before Cannoneer shows the tie-break by id.
    WriteTable("ConfigBuildingUnlock",
               {"Cannoneer|1|a|a", "IceBramble|5|a|a", "FireWitch|3|a|a", "CCMage|2|a|a", "Archer|1|a|a"});
    RegisterScreensComponents();
    game.Spawn("services");
    ConfigManager::Init();
    player().Setup().Result();
    UIManager::ShowPopup("BuildingCard");
    game.Step(2);

    const Transform& cards = game.Find("BuildingCard/Cards").GetTransform();
    ASSERT_EQ(cards.ChildCount(), 5);
    int place = 0;
    for (const std::string id : {"Archer", "Cannoneer", "CCMage", "FireWitch", "IceBramble"}) {
        const auto picture = cards.Child(place++).GetObject().Find("Face/Picture")->GetComponent<Image>();
        EXPECT_EQ(picture->GetSprite(), RequireSprite("common/" + id)) << id;
    }
}

}  // namespace
