/*
 * Draws a picture through a shader that weighs red, green and blue into one brightness: pure red
 * becomes a grey of 0.299.
 */
#include "widgets/gray_sprite.h"

namespace game {

GraySprite::GraySprite(std::string_view picture) : Sprite(picture) {
    // Static, so one shader serves every sprite and outlives this constructor.
    static const Shader kGrey{R"(
        vec4 texel = texture2D(u_texture, v_texCoord);
        gl_FragColor = vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a);
    )"};
    setShader(&kGrey);
}

Own<GraySprite> GraySprite::create(std::string_view picture) {
    auto sprite = make<GraySprite>(picture);
    return sprite->hasPicture() ? std::move(sprite) : nullptr;
}

}  // namespace game
