#pragma once

#include "engine/scene/component.hpp"

class BodyCustomizeUIButton;
class Image;

/// Shows on a body-kit button a picture of its part fitted to the car on the turntable, drawn once for each car shape
/// and part and kept for the run.
class KitPartPicture final : public Component {
public:
    Ref<BodyCustomizeUIButton> part;
    Ref<Image> picture;

private:
    void LateUpdate() override;

    const void* shownPart = nullptr;
    int shownShape = -1;
};
