#pragma once

#include "engine/render/mesh_builder.hpp"
#include "engine/render/texture.hpp"

#include <map>

namespace city {

/// Capitals, figures and a few marks as distance fields in one small texture, for signs and painted words.
class Lettering {
public:
    Lettering();

    const TexturePtr& Field() const { return field; }

    /// Draws one line with the builder's brush, centred on a point and facing -z. Its capitals are `height` metres
    /// tall, or less if it would be wider than `maxWidth`. Characters that it lacks are blanks.
    void Write(MeshBuilder& mesh, std::string_view text, const Vec3& center, float height,
               float maxWidth = kInfinity) const;

private:
    struct Letter {
        Rect box;  ///< Ems from the pen.
        Rect uv;
        float advance = 0.3f;
    };

    Letter LetterOf(char character) const;

    std::map<char, Letter> letters;
    TexturePtr field;
};

}  // namespace city
