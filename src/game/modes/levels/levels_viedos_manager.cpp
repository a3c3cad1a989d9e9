/*
 * Picks the level's clip, hides the view at once and shows it after a delay, if clips are wanted.
 * The level and clip name are held in members during the wait, and checked again before anything
 * is shown.
 */
#include "game/modes/levels/levels_viedos_manager.hpp"

#include "game/modes/levels/levels_manager.hpp"
#include "kits/tween/transform_tweens.hpp"

void LevelsViedosManager::SetTutoCanves(bool show, int level) {
    curruntLevelIndex = level;
    ShowView(false);
    const List<Ref<LevelsScriptableObjects>>& levels = LevelsManager::Instance()->Levels;
    // A level without a clip leaves the view hidden and schedules nothing.
    if (!levels.HasIndex(level) || levels[level]->videoClip.empty()) return;
    curruntLevelVideo = levels[level]->videoClip;
    if (show && !disable) CallLater(kShowAfter, &LevelsViedosManager::HandleEnableing);
}

void LevelsViedosManager::HandleEnableing() {
    // A replay of another level may have come in the meantime.
    const List<Ref<LevelsScriptableObjects>>& levels = LevelsManager::Instance()->Levels;
    if (!levels.HasIndex(curruntLevelIndex) || levels[curruntLevelIndex]->videoClip != curruntLevelVideo) return;
    constexpr float kPunch = 0.4f;
    constexpr float kPunchTime = 0.3f;
    ShowView(true);
    // Back to full size first, so that a punch cut short earlier leaves no odd scale behind.
    tutoVideo->SetLocalScale(Vec3(1.0f));
    tween::PunchScale(tutoVideo, Vec3(kPunch), kPunchTime, 10, 1.0f).Unscaled();
    if (videoPlayer) videoPlayer->Play(curruntLevelVideo);
}

void LevelsViedosManager::Close() {
    if (videoPlayer) videoPlayer->Stop();
    ShowView(false);
}

void LevelsViedosManager::ShowView(bool show) const {
    if (tutoVideo) tutoVideo->Owner().SetActive(show);
}
