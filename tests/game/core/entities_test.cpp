/*
 * Checks how an EntityId leads to the entity that holds it, to components reached through that id,
 * and to a data record in a container. The tests share the id "buoy", which SpawnBuoy sets on a
 * new entity. The claim is settled in Step(), so the lookup finds nothing straight after a spawn.
 */
#include "game/core/entities/entity_data.hpp"
#include "game/core/entities/entity_reference.hpp"
#include "support/engine_test.hpp"

using namespace io::Tarnwick::EntitySystem;
using namespace io::Tarnwick::EntityReferenceSystem;

namespace {

struct Horn : Component {};
struct Bell : Component {};

struct Ledger final : EntityDataContainer<EntityData> {
    List<EntityData*> GetOwnedEntities() override { return {}; }
    int GetNumberOfOwnedEntities() override { return 0; }
};

class EntitiesTest : public EngineTest {
protected:
    SimpleEntity& SpawnBuoy() {
        return Spawn<SimpleEntity>([this](SimpleEntity& entity) { entity.id = buoy; });
    }

    const EntityId buoy{"buoy"};
};

TEST_F(EntitiesTest, TheFirstToStartHoldsAnIdUntilItIsDisabled) {
    SimpleEntity& first = SpawnBuoy();
    SpawnBuoy();
    EXPECT_FALSE(EntitySingleton::Get(buoy));
    Step();
    EXPECT_EQ(EntitySingleton::Get<SimpleEntity>(buoy).Get(), &first);
    EXPECT_FALSE(EntitySingleton::Get<DestructibleEntity>(buoy));

    // Disabling gives the id up: enabling again does not win it back, and the second entity, which
    // lost at its start, does not step in.
    first.SetEnabled(false);
    first.SetEnabled(true);
    Step();
    EXPECT_FALSE(EntitySingleton::Get(buoy));
    EXPECT_NE(EntityId(), EntityId());
}

TEST_F(EntitiesTest, ReferencesAreHandedInOrFoundBelowAndThenRemembered) {
    SimpleEntity& entity = SpawnBuoy();
    Horn& horn = entity.Owner().AddChild("Mast").Add<Horn>();
    Bell& bell = Spawn<Bell>();
    // Before the first Step a component handed in is refused, although the search below the entity
    // already works.
    EXPECT_FALSE(EntityReferenceManager::AddReferenceToEntity(buoy, bell));
    EXPECT_EQ(EntityReferenceManager::GetReference<Horn>(buoy).Get(), &horn);
    EXPECT_FALSE(EntityReferenceManager::GetReference<Bell>(buoy));
    EXPECT_TRUE(Logged("Couldn't Find Reference"));

    Step();
    // Once detached, the horn is no longer below the entity, so the later match shows that the
    // first result was kept.
    horn.GetTransform().SetParent(nullptr);
    Spawn<EntityReferenceRegister>([&](EntityReferenceRegister& handover) {
        handover.id = buoy;
        handover.AddComponentToReference(bell);
    });
    EXPECT_EQ(EntityReferenceManager::GetReference<Horn>(buoy).Get(), &horn);
    EXPECT_EQ(EntityReferenceManager::GetReference<Bell>(buoy).Get(), &bell);

    EXPECT_FALSE(EntityReferenceManager::GetReference<Bell>(EntityId("wreck")));
    ExpectError("That doesn't Exist");
}

TEST_F(EntitiesTest, AContainerMakesOneRecordForAnId) {
    Ledger ledger;
    EXPECT_EQ(ledger.GetEntityData(buoy), nullptr);
    const EntityData* const made = &ledger.GenerateEntityData(buoy);
    ledger.GenerateEntityData(EntityId("other"));
    EXPECT_EQ(&ledger.GenerateEntityData(buoy), made);
    EXPECT_EQ(ledger.entityDataList.Count(), 2);
}

}  // namespace
