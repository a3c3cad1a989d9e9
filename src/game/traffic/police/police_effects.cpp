/*
 * Leaves only the light object of the chosen mood active, and lets a chase car set its lights once
 * but renew its siren every frame.
 */
#include "game/traffic/police/police_effects.hpp"

#include "game/traffic/police/police_sounds_maneger.hpp"

void ParticalsPoliceManeger::Show(PoliceLights lights) const {
    idel->SetActive(lights == PoliceLights::Idle);
    chasing->SetActive(lights == PoliceLights::Chasing);
    agro->SetActive(lights == PoliceLights::Agro);
}

void ChasingCarEffects::Start() { Get<ParticalsPoliceManeger>()->Show(PoliceLights::Agro); }

void ChasingCarEffects::Update() { Get<PoliceSoundsManeger>()->Play_Siren(); }
