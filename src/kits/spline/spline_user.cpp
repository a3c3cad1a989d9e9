/*
 * Looks up the spline, runs the subclass in its one chosen frame pass, and samples with an offset
 * turned to each sample's rotation.
 */
#include "kits/spline/spline_user.hpp"

void SplineUser::OnCreate() {
    if (!spline) spline = Owner().GetInParents<Spline>();
}

SplineSample SplineUser::Evaluate(double percent) const {
    SplineSample sample = spline->Evaluate(percent);
    if (sampleOffset != Vec3()) sample.position += sample.Rotation() * sampleOffset;
    return sample;
}

void SplineUser::RunIn(Pass current) {
    if (current == pass && spline) Run();
}
