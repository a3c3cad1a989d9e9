/*
 * Builds, fills and slides the pages of the level select. MainMenuInitializer creates six icons in
 * each of two containers and fills one container at a time from the save. LevelsMenuMover swaps
 * the containers and, through static events, asks for the next or previous levels on the one
 * coming in. Both directions count from lastIndex, the end of the range filled last. The save
 * needs a record for each level template before a page is filled, because records are read by
 * level index.
 */
#include "game/ui/menus/levels/level_select.hpp"

#include "engine/canvas/controls/button.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "engine/core/log.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/modes/levels/level_data.hpp"
#include "game/ui/framework/navigation/ui_menus_manager.hpp"
#include "kits/tween/transform_tweens.hpp"

// An icon.

void LevelIconUIBase::isThisLevelLocked(bool locked) {
    // Unlocking shows the played parts and the first-time button together, so a call to
    // PlayForFirstTime has to follow to leave just one of the two.
    iconLockPanel->SetActive(locked);
    ShowPlayed(!locked);
    forFirstTimeButton->Owner().SetActive(!locked);
}

void LevelIconUIBase::ShowPlayed(bool shown) {
    highestScoreInThisLevel->Owner().SetActive(shown);
    retryButton->Owner().SetActive(shown);
    for (const Ref<Icon>& star : iconStarts) star->Owner().SetActive(shown);
}

void LevelIconUIBase::SetHighestScoreInIcon(int score) {
    highestScoreInThisLevel->text = "Score \n" + std::to_string(score);
}

void LevelIconUIBase::SetStarsData(int count) {
    // An icon shows another level after each page turn: its other stars go back to empty.
    for (int star = 0; star < iconStarts.Count(); ++star)
        iconStarts[star]->color = star < count ? filledStar : emptyStar;
}

void LevelIconUIBase::PlayForFirstTime(bool first) {
    forFirstTimeButton->Owner().SetActive(first);
    ShowPlayed(!first);
}

void LevelIconUIBase::LeadTo(std::function<void()> choose) {
    // The callback is copied for the first button and moved for the second; the move comes last
    // because nothing may read it afterwards.
    listeners.push_back(forFirstTimeButton->OnClick.Subscribe(choose));
    listeners.push_back(retryButton->OnClick.Subscribe(std::move(choose)));
}

// LeadTo only adds subscriptions, so without this an icon reused for another level would keep
// leading to its earlier one as well.
void LevelIconUIBase::DropListeners() { listeners.clear(); }

// The pages.

void MainMenuInitializer::OnEnable() {
    Listen(UIMenusManager::OnStartLevelsMenu, &MainMenuInitializer::StartLevelsInstantiate);
    Listen(LevelsMenuMover::onClickRightNextSixOnContainer1, &MainMenuInitializer::SetNextLevels);
    Listen(LevelsMenuMover::onClickLeftPreviousSixOnContainer1, &MainMenuInitializer::SetPreviousLevels);
}

void MainMenuInitializer::Start() {
    SaveData& save = SaveDataManager::SaveData();
    // Taken before the records are adjusted to the templates: 30 templates and 24 records give 6.
    differance = levelsContainer->levelsTemplates.Count() - save.levels.Count();
    save.KeepRecordsForLevels(levelsContainer->levelsTemplates.Count());
}

void MainMenuInitializer::StartLevelsInstantiate() {
    // Children in either container mean that the icons exist, so opening the menu again neither
    // doubles them nor refills the page.
    if (levelsIconUIContainer1->GetTransform().ChildCount() > 0 ||
        levelsIconUIContainer2->GetTransform().ChildCount() > 0) {
        return;
    }
    levelsCount = levelsContainer->levelsTemplates.Count();
    for (const Ref<SceneObject>& container : {levelsIconUIContainer1, levelsIconUIContainer2}) {
        for (int icon = 0; icon < kPerPage; ++icon) {
            levelIconPrefab.Instantiate(container->GetTransform()).Get<LevelIconUIBase>()->isThisLevelLocked(true);
        }
    }
    FirstFill();
}

void MainMenuInitializer::FirstFill() {
    levelsIcon1.Clear();
    levelsIcon2.Clear();
    lastIndex = 0;
    for (const Ref<LevelIconUIBase>& icon :
         levelsIconUIContainer1->GetAllInChildren<LevelIconUIBase>(Inactive::Include))
        levelsIcon1.Add(icon);
    for (const Ref<LevelIconUIBase>& icon :
         levelsIconUIContainer2->GetAllInChildren<LevelIconUIBase>(Inactive::Include))
        levelsIcon2.Add(icon);
    OnReset(true);
    OnReset(false);
    if (levelsIcon1.Count() == 0) {
        Log::Error("Levels Icon Array is Null");
        return;
    }
    levelsMenuMover->ResetSection();
    const int last = SaveDataManager::SaveData().lastLevelOpened;
    // Integer division finds the page: a last level of 14 gives page 2, which is filled with
    // levels 12 to 17. A negative value counts as level 0.
    const int page = std::max(last, 0) / kPerPage;
    levelsMenuMover->indexForSections = page;
    if (last < kPerPage) {
        if (levelsCount > 0) SetDataForLevelsIcon(0, kPerPage, true);
    } else {
        SetDataForLevelsIcon(kPerPage * page, kPerPage * page + kPerPage, true);
    }
    levelsMenuMover->MarkSection();
}

void MainMenuInitializer::OnReset(bool container1) {
    for (const Ref<LevelIconUIBase>& icon : Icons(container1)) {
        icon->SetStarsData(0);
        icon->levelNumber->text = "Level ";
        icon->SetHighestScoreInIcon(0);
        icon->PlayForFirstTime(false);
        // Locking comes after PlayForFirstTime(false), which shows the score, stars and retry
        // button; in the other order they would stay visible on a locked icon.
        icon->isThisLevelLocked(true);
        icon->DropListeners();
    }
}

void MainMenuInitializer::SetDataForLevelsIcon(int first, int end, bool toContainer1) {
    // Both containers are emptied, so only the page filled below has buttons that lead anywhere.
    OnReset(true);
    OnReset(false);
    const List<Ref<LevelIconUIBase>>& icons = Icons(toContainer1);
    const auto& records = SaveDataManager::SaveData().levels;
    // The range excludes end and stops at the last level: with 20 levels, a page from 18 fills two
    // icons and leaves four locked.
    end = std::min(end, levelsCount);
    for (int i = 0; i < icons.Count() && first + i < end; ++i) {
        const int level = first + i;
        LevelIconUIBase& icon = *icons[i];
        icon.levelNumber->text = "Level " + std::to_string(level + 1);
        bool open = false;
        // The cases build on each other, and a later one overrides what an earlier one showed.
        // Level 0 has no predecessor and is open from the start, any other level opens once the
        // one before it is completed, and a completed level shows its stars and score.
        if (level == 0 && !records[0]->isThisLevelCompleted) {
            icon.isThisLevelLocked(false);
            icon.PlayForFirstTime(true);
            open = true;
        }
        if (level >= 1 && records[level - 1]->isThisLevelCompleted) {
            icon.isThisLevelLocked(false);
            // Attempts are counted when a level is chosen, so one that was started but not
            // completed already shows the retry button.
            icon.PlayForFirstTime(records[level]->attemptsInlevel == 0);
            open = true;
        }
        if (records[level]->isThisLevelCompleted) {
            icon.isThisLevelLocked(false);
            icon.PlayForFirstTime(false);
            icon.SetStarsData(records[level]->highestStarsInLevel);
            icon.SetHighestScoreInIcon(records[level]->highestScoreLevel);
            open = true;
        }
        // Wired once after all the cases, since two of them can hold for the same level and a
        // subscription in each would count two attempts for one click.
        if (open) icon.LeadTo([level] { Button_GoToLevel(level); });
    }
    lastIndex = end;
    // The right button goes when the last level is on the page, and the left one when the range
    // ends at 6 or below, which is the first page.
    onDisableEnableRightButton.Raise(end < levelsCount);
    onDisableEnableLeftButton.Raise(end > kPerPage);
}

void MainMenuInitializer::SetNextLevels(bool toContainer1) {
    // After levels 0 to 5 lastIndex is 6, so the next range starts there; at levelsCount nothing
    // is left to show.
    if (lastIndex < levelsCount) SetDataForLevelsIcon(lastIndex, lastIndex + kPerPage, toContainer1);
}

void MainMenuInitializer::SetPreviousLevels(bool toContainer1) {
    if (lastIndex < kPerPage) return;
    if (lastIndex < 2 * kPerPage) {
        OnReset(true);
        OnReset(false);
        lastIndex -= kPerPage;
        return;
    }
    SetDataForLevelsIcon(lastIndex - 2 * kPerPage, lastIndex - kPerPage, toContainer1);
}

void MainMenuInitializer::Button_GoToLevel(int level) {
    SaveData& save = SaveDataManager::SaveData();
    save.levelIndex = level;
    ++save.levels[level]->attemptsInlevel;
    save.lastLevelOpened = level;
    // A static method has to reach the templates through the singleton. Without an instance the
    // game mode stays as it was, but the save is still updated and the event raised.
    const Ref<MainMenuInitializer> self = Instance();
    if (self) GameManager::Instance()->SetGameMode(self->levelsContainer->levelsTemplates[level]->gameMode);
    OnLevelChosen.Raise(level);
}

void MainMenuInitializer::ForFirstLevel() {
    if (levelsIcon1.Count() == 0 || SaveDataManager::SaveData().levels[0]->isThisLevelCompleted) return;
    LevelIconUIBase& icon = *levelsIcon1[0];
    // A page fill may have wired this icon already, and a second subscription would choose the
    // level twice.
    icon.DropListeners();
    icon.LeadTo([] { Button_GoToLevel(0); });
    icon.isThisLevelLocked(false);
    icon.PlayForFirstTime(true);
}

// The slide.

void LevelsMenuMover::OnEnable() {
    Listen(MainMenuInitializer::onDisableEnableRightButton, &LevelsMenuMover::DisableEnableRightButton);
    Listen(MainMenuInitializer::onDisableEnableLeftButton, &LevelsMenuMover::DisableEnableLeftButton);
}

void LevelsMenuMover::Start() {
    centerPos = LevelsIconContainerMiddle->LocalPosition().x;
    leftPos = LevelsIconContainerLeft->LocalPosition().x;
    rightPos = LevelsIconContainerRight->LocalPosition().x;
    const auto place = [](Transform& container, float x) {
        Vec3 position = container.LocalPosition();
        position.x = x;
        container.SetLocalPosition(position);
    };
    // Container 1 starts in the middle and container 2 to the right, and Slide later tells them
    // apart by this position.
    place(*levelsContainer1Trans, centerPos);
    place(*levelsContainer2Trans, rightPos);
    DisableEnableLeftButton(false);
    ResetSection();
}

void LevelsMenuMover::Right() { Slide(true); }

void LevelsMenuMover::Left() { Slide(false); }

void LevelsMenuMover::Slide(bool toTheRight) {
    // The buttons stay off until the incoming page arrives and ButtonReset runs, so no second
    // slide starts while the containers are between places.
    SetButtons(false);
    indexForSections += toTheRight ? 1 : -1;
    // An exact comparison: container 1 counts as showing only at centerPos, the value that Start
    // gives it and that a slide to the middle aims for.
    const bool firstIsOut = levelsContainer1Trans->LocalPosition().x == centerPos;
    Transform& incoming = firstIsOut ? *levelsContainer2Trans : *levelsContainer1Trans;
    Transform& outgoing = firstIsOut ? *levelsContainer1Trans : *levelsContainer2Trans;
    (toTheRight ? onClickRightNextSixOnContainer1 : onClickLeftPreviousSixOnContainer1).Raise(!firstIsOut);
    Vec3 start = incoming.LocalPosition();
    // An earlier slide may have left this container on either side, so it is first put on the side
    // from which it enters.
    start.x = toTheRight ? rightPos : leftPos;
    incoming.SetLocalPosition(start);
    const float time = toTheRight ? kRightSlide : kLeftSlide;
    Vec3 away = outgoing.LocalPosition();
    away.x = toTheRight ? leftPos : rightPos;
    tween::MoveLocal(outgoing, away, time);
    Vec3 middle = start;
    middle.x = centerPos;
    tween::MoveLocal(incoming, middle, time).OnComplete(this, &LevelsMenuMover::ButtonReset);
    MarkSection();
}

void LevelsMenuMover::ResetSection() {
    for (const Ref<Image>& mark : section) mark->color = closedSection;
}

void LevelsMenuMover::MarkSection() {
    ResetSection();
    // An index without a mark lights none, and all marks keep the closed colour.
    if (section.HasIndex(indexForSections)) section[indexForSections]->color = openedSection;
}

void LevelsMenuMover::DisableEnableRightButton(bool shown) { rightButton->Owner().SetActive(shown); }

void LevelsMenuMover::DisableEnableLeftButton(bool shown) { leftButton->Owner().SetActive(shown); }

void LevelsMenuMover::ButtonReset() { SetButtons(true); }

// Separate from showing and hiding: the page limits decide whether a button is there, while a
// slide only stops it from being pressed.
void LevelsMenuMover::SetButtons(bool interactable) {
    rightButton->interactable = interactable;
    leftButton->interactable = interactable;
}
