/*
 * Sets a backdrop's blur as a share of the screen on each axis.
 */
#include "game/ui/framework/effects/blur.hpp"

#include "engine/canvas/graphic.hpp"
#include "engine/render/screen.hpp"

void ControlBLurCanvas::OnCreate() { material->blur = Vec2(kBlur); }

void PixelPerfectBlur::SetPixelSize() const {
    const Vec2 size = screen::Size();
    // On a 2000 by 1000 screen, 0.004 gives 0.002 across and 0.004 down, which is 4 pixels each
    // way.
    Get<Backdrop>()->blur = m_blurAmount * std::min(size.x, size.y) / size;
}
