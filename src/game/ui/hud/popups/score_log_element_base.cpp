/*
 * Runs the life of the score popups and of the two combo displays, from being shown to reporting
 * that they leave. A plain popup starts its clock in OnEnable, is polled by HandleTimer from
 * Update, and after its drop goes inactive and raises OnKill, which UILogScoreManager uses to show
 * the next one. The combo displays replace OnEnable, Start and HandleTimer without calling the
 * base versions: ScoreSystem events restart their clock, so they stay while the combo changes. All
 * share timeofCreation and startKill, and being inactive is what makes an element free for reuse.
 */
#include "game/ui/hud/popups/score_log_element_base.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "engine/canvas/ui_rect.hpp"
#include "engine/core/text.hpp"
#include "game/progression/score/score_system.hpp"
#include "game/ui/hud/popups/ui_log_score_manager.hpp"
#include "kits/tween/canvas_tweens.hpp"
#include "kits/tween/transform_tweens.hpp"

namespace {

constexpr float kPopPunch = 0.2f;
constexpr float kPopTime = 0.5f;   ///< Seconds.
constexpr float kDropTo = -50.0f;  ///< Canvas units below the rest.
constexpr float kDropTime = 0.3f;
constexpr float kFadeTime = 1.0f;
constexpr float kCircleFadeTime = 0.5f;
constexpr float kPunchTime = 0.15f;
// UpdateText value at which the circle's punch reaches kMostPunch; larger values punch no harder.
constexpr float kStrongestCirclePunch = 100000.0f;
constexpr float kMostPunch = 0.1f;

}  // namespace

// The fraction is cut, not rounded, and the sign is set aside so that it never counts as a digit:
// -1234.9 becomes "1234", then "1,234", then "-1,234". The value must be finite and fit a long
// long, as the cast is undefined otherwise.
std::string GroupedDigits(float value) {
    const long long whole = static_cast<long long>(std::trunc(value));
    std::string digits = std::to_string(whole < 0 ? -whole : whole);
    // Commas go in from the right, so the positions still to come do not shift: "1234567" gets one
    // at 4, then one at 1, giving "1,234,567". With three digits or fewer the loop does not run.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
    return whole < 0 ? "-" + digits : digits;
}

void ScoreLogElementBase::OnCreate() {
    canvasGroup = Get<UiGroup>();
    m_RectTransform = Get<UiRect>();
}

void ScoreLogElementBase::OnEnable() {
    Transform& transform = GetTransform();
    transform.SetLocalPosition(oldPos);
    transform.SetLocalScale(Vec3(kShownScale));
    tween::CompleteAll(transform);
    tween::CompleteAll(canvasGroup);
    startKill = false;
    canvasGroup->alpha = 1.0f;
    timeofCreation = Time::Now();
    tween::PunchScale(transform, Vec3(kPopPunch), kPopTime);
}

void ScoreLogElementBase::Start() {
    SetOffScreenPosition();
    // The resting place is read here and kept, because HandleTimer drops the popup to kDropTo; on
    // later shows OnEnable puts it back from oldPos.
    oldPos = GetTransform().LocalPosition();
    GetTransform().SetLocalScale(Vec3(kShownScale));
    startKill = false;
    timeofCreation = Time::Now();
}

// Running tweens are brought to their end, so none goes on working on a pooled popup while it is
// hidden.
void ScoreLogElementBase::OnDisable() {
    tween::CompleteAll(GetTransform());
    tween::CompleteAll(canvasGroup);
}

void ScoreLogElementBase::SetText(float value) { text->text = GroupedDigits(value); }

void ScoreLogElementBase::HandleTimer() {
    // startKill lets the exit begin once per showing; without it every later frame would raise the
    // sound again and start another drop.
    if (startKill || Time::Now() - timeofCreation < timeToDisolve) return;
    OnKillPlaySound.Raise();
    const Vec3 at = GetTransform().LocalPosition();
    tween::MoveLocal(GetTransform(), {at.x, kDropTo, at.z}, kDropTime)
        .OnComplete(this, &ScoreLogElementBase::OnFinishMove);
    startKill = true;
    // The drop ends first, at 0.3 s against 1 s for the fade, and it is the drop's end that
    // deactivates the popup.
    tween::Fade(canvasGroup, 0.0f, kFadeTime);
}

void ScoreLogElementBase::OnFinishMove() {
    // This must come before OnKill: CheckOnKill moves the queue on only if the shown popup is
    // already inactive.
    Owner().SetActive(false);
    OnKill.Raise(*this);
}

// A missing parent or rect counts as zero. With the parent at (960, 540) and a size of (200, 100),
// the right side is x = 960 and its offset place 960 + 200 / 100 = 962, while the top is y = 540
// and its offset place 541.
void ScoreLogElementBase::SetOffScreenPosition() {
    const Ref<Transform> parent = GetTransform().Parent();
    const Vec3 p = parent ? parent->LocalPosition() : Vec3(0.0f);
    const Vec2 size = m_RectTransform ? m_RectTransform->size : Vec2(0.0f);
    PanlePosisionsData& data = m_PanlePosisionsData;
    data.rightScreenPosition = {p.x, 0.0f, 0.0f};
    data.leftScreenPosition = {-p.x, 0.0f, 0.0f};
    data.topScreenPosition = {0.0f, p.y, 0.0f};
    data.bottomScreenPosition = {0.0f, -p.y, 0.0f};
    data.leftOffSetScreenPosition = data.leftScreenPosition - Vec3(size.x / 100.0f, 0.0f, 0.0f);
    data.rightOffSetScreenPosition = data.rightScreenPosition + Vec3(size.x / 100.0f, 0.0f, 0.0f);
    data.topOffSetScreenPosition = data.topScreenPosition + Vec3(0.0f, size.y / 100.0f, 0.0f);
    data.bottomOffSetScreenPosition = data.bottomScreenPosition - Vec3(0.0f, size.y / 100.0f, 0.0f);
}

// Replaces the base version, so there is no pop and no return to oldPos. Alpha is not touched here
// either: GetCurrentPooledScoreObject sets it back to 1 before the display is activated.
void CurrentScoreLogElement::OnEnable() {
    Listen(ScoreSystem::AddingScore, &CurrentScoreLogElement::FillingMultiplier);
    Listen(ScoreSystem::DecreasingFilling, &CurrentScoreLogElement::DeFillingMulitplier);
    Listen(ScoreSystem::OnIndexChange, &CurrentScoreLogElement::ChangeMultiplierValueText);
    Listen(ScoreSystem::OnPlayerFallingOff, &CurrentScoreLogElement::HandleTimer);
    Listen(UILogScoreManager::StartCountingKilling, &CurrentScoreLogElement::CanKill);
    Listen(ScoreSystem::OnKillCurrentScore, &CurrentScoreLogElement::KillThis);
    // It comes back where it was, at full strength.
    startKill = false;
    timeofCreation = Time::Now();
}

void CurrentScoreLogElement::Start() {
    // It opens at 0 and counts up to the total, which the stunt that brought it has already set: dropped, the first
    // stunt of a level would read "0" for as long as the panel stayed.
    m_CurrentScore = 0.0f;
    text->text = "0";
    multiplierValueText->text = "1.0";
    multiplierFilling->fillAmount = 0.0f;
}

void CurrentScoreLogElement::SetText(float value) { text->text = ToText(value); }

// Filling and draining both restart the clock, so the display leaves only after timeToDisolve
// seconds without either.
void CurrentScoreLogElement::FillingMultiplier(float value) {
    timeofCreation = Time::Now();
    decreasing = false;
    multiplierFilling->fillAmount = value;
}

void CurrentScoreLogElement::DeFillingMulitplier(float value) {
    timeofCreation = Time::Now();
    decreasing = true;
    multiplierFilling->fillAmount = value;
}

void CurrentScoreLogElement::ChangeMultiplierValueText(float /*newIndex*/, float oldIndex) {
    multiplierValueText->text = ToText(oldIndex);
}

void CurrentScoreLogElement::Update() {
    HandleTimer();
    // With speedOfLerp 10 and a frame of 0.02 s the step is a fifth of the gap: toward 1000 the
    // score goes 0, 200, 360. The clamp stops a frame longer than 0.1 s from overshooting the
    // total.
    m_CurrentScore += (m_TotalScore - m_CurrentScore) * Clamp01(Time::Delta() * speedOfLerp);
    // The ease only nears its total, and a figure cut to whole points would stop one short of it.
    if (std::abs(m_TotalScore - m_CurrentScore) < 0.5f) m_CurrentScore = m_TotalScore;
    // The label is rewritten only when the figure has moved since the last write.
    if (m_CurrentScore == tempCurrent) return;
    text->text = GroupedDigits(m_CurrentScore);
    tempCurrent = m_CurrentScore;
}

void CurrentScoreLogElement::HandleTimer() {
    // canKill holds the manager's latest word on whether its queue is empty, so the combo outlasts
    // its time while popups wait.
    if (Time::Now() - timeofCreation < timeToDisolve || !canKill) return;
    // Unlike a plain popup, the combo reports at the start of its fade, while still active. It
    // stays active until the fade ends, so GetCurrentPooledScoreObject does not hand it out half
    // faded.
    OnKill.Raise(*this);
    canKill = false;
    startKill = true;
    tween::Fade(canvasGroup, 0.0f, kFadeTime).OnComplete(this, [this] { Owner().SetActive(false); });
}

void MaxScoreLogElement::OnEnable() {
    Listen(ScoreSystem::AddingScore, &MaxScoreLogElement::FillingCircle);
    Listen(ScoreSystem::DecreasingFilling, &MaxScoreLogElement::DeFillingCircle);
    Listen(ScoreSystem::OnIndexChange, &MaxScoreLogElement::ChangeMultiplierText);
    Listen(ScoreSystem::OnPlayerFallingOff, &MaxScoreLogElement::HandleTimer);
    SetOffScreenPosition();
    UpdateAllSideScreenPositions();
    startKill = false;
    timeofCreation = Time::Now();
}

void MaxScoreLogElement::Start() {
    // The exit moves the circle away, and the end of its fade brings it back to this place.
    oldPos = GetTransform().LocalPosition();
    multiplierCircle->fillAmount = 0.0f;
    multiplierText->text = "X 1";
    multiplierText->Owner().SetActive(false);
}

void MaxScoreLogElement::FillingCircle(float value) {
    timeofCreation = Time::Now();
    multiplierText->Owner().SetActive(true);
    multiplierCircle->fillAmount = value;
    decreasing = false;
}

void MaxScoreLogElement::DeFillingCircle(float value) {
    FillingCircle(value);
    // Set after the call, because FillingCircle clears the flag.
    decreasing = true;
}

void MaxScoreLogElement::ChangeMultiplierText(float /*newIndex*/, float oldIndex) {
    multiplierText->text = "X " + ToText(oldIndex);
}

void MaxScoreLogElement::UpdateText(float value) {
    // Only one punch plays at a time, and none while the circle drains. A value of 50000 gives
    // half of kMostPunch, 0.05.
    if (punchScleTween.IsPlaying() || decreasing) return;
    punchScleTween.Complete(tween::Callbacks::Skip);
    const float strength = Clamp01(value / kStrongestCirclePunch) * kMostPunch;
    punchScleTween = tween::PunchScale(GetTransform(), Vec3(strength), kPunchTime);
}

void MaxScoreLogElement::HandleTimer() {
    // The circle must be exactly empty as well as unchanged for timeToDesovle seconds; a partly
    // filled one stays however long it waits.
    if (startKill || Time::Now() - timeofCreation < timeToDesovle || multiplierCircle->fillAmount != 0.0f) return;
    OnKill.Raise(*this);
    startKill = true;
    const PanlePosisionsData& data = m_PanlePosisionsData;
    // With the sides of a parent at (960, 540) and a height of 100, the target is (960, 2 * 541) =
    // (960, 1082). The move takes 0.3 s and the fade 0.5 s, so the move is over when the fade's
    // end restores oldPos; a longer move would drag the circle off again.
    tween::MoveLocal(GetTransform(), data.rightScreenPosition + 2.0f * data.topOffSetScreenPosition, kDropTime);
    // Back to its place, inactive, so that the next combo finds it free.
    tween::Fade(canvasGroup, 0.0f, kCircleFadeTime).OnComplete(this, [this] {
        GetTransform().SetLocalPosition(oldPos);
        Owner().SetActive(false);
    });
}
