#include "art/driver/figure_animation.hpp"

#include "engine/animation/animator.hpp"

namespace art {

namespace {

/// A way of going on two legs. Lengths are metres and angles degrees.
struct Gait {
    float baseStride;      ///< Covered in a cycle of two steps, at a crawl,
    float stridePerSpeed;  ///< and how that grows with each metre a second.
    float longestContact;  ///< How far the body can travel over a planted foot.
    float contactAhead;    ///< The share of that which lies ahead of the hips.
    float lift;            ///< Of the swinging foot.
    float heelStrike;
    float toeOff;
    float crouch;
    float bounce;  ///< Positive sinks onto the planted leg, as a runner does.
    float lean;
    float armSwing;
    float elbow;
    float twist;

    float Stride(float speed) const { return baseStride + stridePerSpeed * speed; }
};

constexpr Gait kWalk{.baseStride = 0.45f,
                     .stridePerSpeed = 0.55f,
                     .longestContact = 0.86f,
                     .contactAhead = 0.42f,
                     .lift = 0.075f,
                     .heelStrike = 16.0f,
                     .toeOff = 42.0f,
                     .crouch = 0.016f,
                     .bounce = -0.013f,
                     .lean = 3.0f,
                     .armSwing = 24.0f,
                     .elbow = 22.0f,
                     .twist = 6.0f};
constexpr Gait kRun{.baseStride = 1.2f,
                    .stridePerSpeed = 0.36f,
                    .longestContact = 0.8f,
                    .contactAhead = 0.36f,
                    .lift = 0.27f,
                    .heelStrike = 8.0f,
                    .toeOff = 55.0f,
                    .crouch = 0.05f,
                    .bounce = 0.03f,
                    .lean = 11.0f,
                    .armSwing = 40.0f,
                    .elbow = 85.0f,
                    .twist = 10.0f};
constexpr Gait kDash{.baseStride = 1.4f,
                     .stridePerSpeed = 0.29f,
                     .longestContact = 0.85f,
                     .contactAhead = 0.28f,
                     .lift = 0.4f,
                     .heelStrike = -8.0f,
                     .toeOff = 62.0f,
                     .crouch = 0.09f,
                     .bounce = 0.022f,
                     .lean = 28.0f,
                     .armSwing = 68.0f,
                     .elbow = 88.0f,
                     .twist = 13.0f};

constexpr float kTurn = 2.0f * kPi;
constexpr float kLongestStance = 0.58f;  ///< Of a cycle.
constexpr float kReach = (Figure::kThigh + Figure::kShin) * 0.998f;
constexpr float kTrack = 0.075f;    ///< From the middle to each footprint.
constexpr float kArmSpread = 8.0f;  ///< Keeps the hands clear of the hips.
constexpr float kDashSpeed = 5.0f;  ///< Metres a second below which a dash is over.

/// In the figure's space.
struct FootPose {
    Vec3 ankle;
    float pitch = 0.0f;
};

/// A foot whose print is at `z`, rolled onto its toe or its heel; the one that touches stays where it was.
FootPose Planted(float z, float pitch) {
    const Vec3 pivot = kForward * (pitch > 0.0f ? Figure::kToe : Figure::kHeel);
    return {kForward * z + pivot + FromEuler(pitch, 0.0f, 0.0f) * (kUp * Figure::kAnkleHeight - pivot), pitch};
}

/// A foot lands at phase 0. While planted it goes back by one stride a cycle, which is just the pace of the ground.
FootPose Step(const Gait& gait, float stride, float stance, float phase) {
    const float contact = stride * stance;
    const float front = contact * gait.contactAhead;
    const float vigour = contact / gait.longestContact;
    const auto onGround = [&](float progress) {
        const float landing = gait.heelStrike * (1.0f - SmoothStep(0.0f, 0.2f, progress));
        const float leaving = gait.toeOff * Square(InverseLerp(0.45f, 1.0f, progress));
        return Planted(front - contact * progress, (leaving - landing) * vigour);
    };
    if (phase < stance) return onGround(phase / stance);

    const float swing = InverseLerp(stance, 1.0f, phase);
    const FootPose from = onGround(1.0f);
    const FootPose to = onGround(0.0f);
    FootPose foot{Lerp(from.ankle, to.ankle, SmoothStep(0.0f, 1.0f, swing)),
                  Lerp(from.pitch, to.pitch, SmoothStep(0.3f, 0.9f, swing))};
    // It trails on after leaving and reaches before landing, so that neither is a jerk; the heel comes up early.
    foot.ankle.z -= stride * (1.0f - stance) * 0.7f * swing * (1.0f - swing) * (1.0f - 2.0f * swing);
    foot.ankle.y += gait.lift * vigour * std::sin(kPi * std::pow(swing, 0.8f));
    return foot;
}

/// Bends the knee forwards by as much as puts the ankle in its place. The hips must be posed first.
void PoseLeg(const Figure& figure, const Figure::Side& side, const FootPose& foot, float toeOut = 0.0f) {
    const Quat hips = figure.hips->LocalRotation();
    const Vec3 hip = figure.hips->LocalPosition() + hips * side.thigh->LocalPosition();
    const Vec3 down = Normalize(foot.ankle - hip);
    const float span = std::min(Distance(hip, foot.ankle), kReach);
    const float along = (Square(Figure::kThigh) - Square(Figure::kShin) + Square(span)) / (2.0f * span);
    const Vec3 knee =
        hip + down * along + Normalize(Cross(down, kRight)) * std::sqrt(Square(Figure::kThigh) - Square(along));

    const auto hanging = [](const Vec3& bone) { return LookRotation(Cross(bone, kRight), -bone); };
    const Quat thigh = hanging(knee - hip);
    const Quat shin = hanging(hip + down * span - knee);
    side.thigh->SetLocalRotation(Inverse(hips) * thigh);
    side.shin->SetLocalRotation(Inverse(thigh) * shin);
    side.foot->SetLocalRotation(Inverse(shin) * FromEuler(foot.pitch, toeOut * side.sign, 0.0f));
}

/// Both angles are forwards.
void PoseArm(const Figure::Side& side, float shoulder, float elbow, float spread = kArmSpread) {
    side.upperArm->SetLocalRotation(FromEuler(-shoulder, 0.0f, spread * side.sign));
    side.forearm->SetLocalRotation(FromEuler(-elbow, -elbow * 0.2f * side.sign, 0.0f));
}

void PoseStride(const Figure& figure, const Gait& gait, float speed, float phase) {
    const float stride = gait.Stride(speed);
    const float stance = std::min(kLongestStance, gait.longestContact / stride);
    const float vigour = stride * stance / gait.longestContact;
    // 1 when the left leg is furthest ahead, which for a runner is well before it lands.
    const float scissor = std::cos(kTurn * (phase + (kLongestStance - stance) * 0.4f)) * vigour;
    const float weightOnLeft = std::cos(kTurn * (phase - stance * 0.5f));
    const Quat hips = FromEuler(gait.lean * 0.5f, gait.twist * scissor * 0.6f, 0.0f);

    std::array<FootPose, 2> feet;
    float height = Figure::kLegHeight - gait.crouch - gait.bounce * (2.0f * Square(weightOnLeft) - 1.0f);
    for (size_t i = 0; i < feet.size(); ++i) {
        const float legPhase = Repeat(phase + 0.5f * static_cast<float>(i), 1.0f);
        feet[i] = Step(gait, stride, stance, legPhase);
        feet[i].ankle.x = kTrack * figure.sides[i].sign;
        // A walker's hips dip for the outstretched legs; a runner's swinging foot just falls short instead.
        if (legPhase >= stance && gait.bounce > 0.0f) continue;
        const Vec3 offset = Flatten(feet[i].ankle - hips * figure.sides[i].thigh->LocalPosition());
        height = std::min(height, feet[i].ankle.y + std::sqrt(Square(kReach) - LengthSquared(offset)));
    }

    figure.hips->SetLocalPose(kUp * height, hips);
    figure.chest->SetLocalRotation(FromEuler(gait.lean * 0.5f, -gait.twist * scissor * 1.6f, 1.5f * weightOnLeft));
    figure.head->SetLocalRotation(FromEuler(-gait.lean * 0.75f, gait.twist * scissor, -1.5f * weightOnLeft));
    for (size_t i = 0; i < feet.size(); ++i) {
        const Figure::Side& side = figure.sides[i];
        const float swing = gait.armSwing * scissor * side.sign;
        PoseLeg(figure, side, feet[i]);
        PoseArm(side, swing - gait.elbow * 0.12f, gait.elbow + swing * 0.3f);
    }
}

/// He breathes, shifts his weight, and glances to either side for the next guest.
void PoseIdle(const Figure& figure, float phase) {
    const float breath = std::sin(3.0f * kTurn * phase);
    const float sway = std::sin(kTurn * phase);
    const auto glance = [phase](float from, float to) {
        return SmoothStep(from, from + 0.05f, phase) - SmoothStep(to, to + 0.05f, phase);
    };
    figure.hips->SetLocalPose({0.02f * sway, Figure::kLegHeight - 0.005f, 0.0f}, FromEuler(0.0f, 0.0f, 1.5f * sway));
    figure.chest->SetLocalRotation(FromEuler(-1.5f + breath, 0.0f, -1.0f * sway));
    figure.head->SetLocalRotation(FromEuler(-breath, 32.0f * (glance(0.3f, 0.45f) - glance(0.7f, 0.85f)), 0.0f));
    for (const Figure::Side& side : figure.sides) {
        PoseLeg(figure, side, {{0.11f * side.sign, Figure::kAnkleHeight, 0.0f}}, 10.0f);
        PoseArm(side, -4.0f, 16.0f + 2.0f * breath);
    }
}

void PoseFallen(const Figure& figure) {
    constexpr float kLyingHeight = 0.13f;
    figure.hips->SetLocalPose(kUp * kLyingHeight, FromEuler(-90.0f, 0.0f, 0.0f));
    figure.chest->SetLocalRotation({});
    figure.head->SetLocalRotation(FromYaw(40.0f));
    for (const Figure::Side& side : figure.sides) {
        PoseLeg(figure, side, {{0.2f * side.sign, Figure::kAnkleHeight, 0.78f}, -70.0f});
        PoseArm(side, 0.0f, 10.0f, 50.0f);
    }
}

AnimationClip Striding(std::string name, const Figure& figure, const Gait& gait) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.loops = true;
    clip.pose = [figure, &gait](float phase, const Animator& animator) {
        PoseStride(figure, gait, animator.GetFloat("Speed"), phase);
    };
    clip.rate = [&gait](const Animator& animator) {
        const float speed = animator.GetFloat("Speed");
        return speed / gait.Stride(speed);
    };
    return clip;
}

AnimationClip Standing(std::string name, float length, std::function<void(float)> pose) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.length = length;
    clip.loops = true;
    clip.pose = [pose = std::move(pose)](float phase, const Animator&) { pose(phase); };
    return clip;
}

}  // namespace

void Animate(const Figure& figure, Animator& animator) {
    animator.joints = {figure.hips, figure.chest, figure.head};
    for (const Figure::Side& side : figure.sides) {
        for (const auto& joint : {side.thigh, side.shin, side.foot, side.upperArm, side.forearm})
            animator.joints.Add(joint);
    }
    animator.clips = {Standing("Idle", 10.0f, std::bind_front(PoseIdle, figure)), Striding("Walk", figure, kWalk),
                      Striding("Run", figure, kRun), Striding("Dash", figure, kDash),
                      Standing("Fallen", 1.0f, [figure](float) { PoseFallen(figure); })};

    const auto when = [&animator](std::string clip, AnimatorParameter flag, float blendTime) {
        const auto holds = [flag](const Animator& now) {
            const bool isDashing = now.CurrentClip() == "Dash" && now.GetFloat("Speed") > kDashSpeed;
            return now.GetBool(flag) && !now.GetBool("Dead") && !isDashing;
        };
        animator.transitions.Add({{}, std::move(clip), std::nullopt, holds, false, blendTime});
    };
    const auto isDead = [](const Animator& now) { return now.GetBool("Dead"); };
    // The trigger comes a physics step before the speed does, and waits for it.
    const auto isFast = [](const Animator& now) { return now.GetFloat("Speed") > kDashSpeed; };
    animator.transitions.Add({{}, "Fallen", std::nullopt, isDead, false, 0.5f});
    animator.transitions.Add({{}, "Dash", AnimatorParameter("Dash"), isFast, false, 0.1f});
    when("Run", "Running", 0.14f);
    when("Walk", "Walking", 0.2f);
    when("Idle", "Idle", 0.25f);
}

}  // namespace art
