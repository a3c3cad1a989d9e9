#include "game/ui/framework/effects/blur.hpp"

#include "engine/canvas/graphic.hpp"
#include "engine/scene/screen.hpp"

void ControlBLurCanvas::OnCreate() { material->blur = Vec2(kBlur); }

void PixelPerfectBlur::SetPixelSize() const {
    const Vec2 screen = Screen::Size();
    Get<Backdrop>()->blur = m_blurAmount * std::min(screen.x, screen.y) / screen;
}
