/*
 * Lays text out with Pango and draws it with Cairo into an image. Measuring and rendering both go
 * through `layOut` and `shrinkToFit`, so a text is drawn with the same breaks and the same
 * shrinking as it was measured with. The one font context is opened on a thread of its own, and
 * the first use waits for it. Callers give `renderText` the size of the text's box, and the image
 * has a margin around that.
 */
#include "engine/gfx/text.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <future>
#include <memory>

#include "engine/base/files.h"
#include "engine/base/utf8.h"

namespace engine {
namespace {

constexpr float kLineHeight = 1.25f;
constexpr float kOutlineWidth = 2;
/// A text from outside can be of any length; nothing that the game shows comes near this.
constexpr std::size_t kLongestText = 8192;

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

Layout layOut(PangoContext* context, std::string_view text, const TextStyle& style) {
    Layout layout{pango_layout_new(context), &g_object_unref};

    PangoFontDescription* font = pango_font_description_new();
    // Pictographs come by fallback. Naming their font here would let it claim the digits too.
    pango_font_description_set_family_static(font, "Hall Sans,Noto Sans CJK SC");
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is in device units rather than points, and at least 1 here.
    pango_font_description_set_absolute_size(font, std::max(style.size, 1.f) * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);

    PangoAttrList* attributes = pango_attr_list_new();
    // Rounded to whole units before scaling: size 18 gives 22.5, so lines are 23 apart.
    const int lineHeight = static_cast<int>(std::round(style.size * kLineHeight)) * PANGO_SCALE;
    // The list takes the attribute over, so only the list is released below; the layout holds its
    // own reference to it.
    pango_attr_list_insert(attributes, pango_attr_line_height_new_absolute(lineHeight));
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);

    // Indexed by the value of `style.align`, so the order must follow that enum.
    constexpr PangoAlignment kAlignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    pango_layout_set_alignment(layout.get(), kAlignments[static_cast<int>(style.align)]);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    // Without a width the text breaks only where it has line breaks itself.
    if (style.width > 0) pango_layout_set_width(layout.get(), static_cast<int>(style.width * PANGO_SCALE));
    // The limit counts bytes and can split a character, so the cut is made before the text is
    // sanitized.
    pango_layout_set_text(layout.get(), utf8::sanitized(text.substr(0, kLongestText)).c_str(), -1);
    return layout;
}

Size naturalSize(const Layout& layout, const TextStyle& style) {
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout.get(), &width, &height);
    // A set width is reported even if the lines are shorter, as they are aligned within it.
    return {style.width > 0 ? style.width : static_cast<float>(width), height};
}

float shrinkToFit(Size natural, const TextStyle& style) {
    // Shrinks but never enlarges: a natural width of 160 with a `fitWidth` of 100 gives 0.625.
    return style.fitWidth > 0 && natural.width > style.fitWidth ? style.fitWidth / natural.width : 1;
}

/// The resources' fonts are the system's sans cut down to the game's own characters, which then map a few pages of
/// a small file instead of scattered pages of a large one. They are named apart, so that the whole font still
/// follows them for any other character.
void addOwnFonts() {
    static constexpr const char* kNaming = R"(<?xml version="1.0"?>
        <fontconfig><match target="scan">
            <test name="file" compare="contains"><string>/fonts/hall-sans-</string></test>
            <edit name="family" mode="assign_replace"><string>Hall Sans</string></edit>
        </match></fontconfig>)";
    FcConfig* config = FcConfigGetCurrent();
    // The rule renames fonts as they are scanned, so it must be loaded before the files are added.
    // The family name has to match the one in `layOut`.
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kNaming), FcTrue);
    for (const char* cut : {"fonts/hall-sans-regular.otf", "fonts/hall-sans-bold.otf"}) {
        const files::Path path = files::resourceRoot() / cut;
        FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str()));
    }
}

PangoContext* openFonts() {
    addOwnFonts();
    PangoFontMap* fonts = pango_cairo_font_map_new();
    PangoContext* context = pango_font_map_create_context(fonts);
    // The context keeps its own reference to the font map.
    g_object_unref(fonts);
    pango_context_set_language(context, pango_language_from_string("zh-cn"));

    // Without hinted metrics a text breaks and measures the same at every scale.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);

    // Laying out a sample, whose size is dropped, makes Pango load fonts on this thread rather
    // than at the first real text.
    naturalSize(layOut(context, "金 0", {}), {});
    return context;
}

const std::shared_future<PangoContext*>& fonts() {
    // The first call starts the loading, later ones get the same future, and `get` on it blocks
    // until the context is there.
    static const auto loading = std::async(std::launch::async, openFonts).share();
    return loading;
}

void setInk(cairo_t* cairo, Color color) {
    cairo_set_source_rgb(cairo, color.r / 255.0, color.g / 255.0, color.b / 255.0);
}

}  // namespace

Size measureText(std::string_view text, const TextStyle& style) {
    // An empty text needs no fonts, so this does not wait for them.
    if (text.empty()) return {style.width, style.height};
    const Size natural = naturalSize(layOut(fonts().get(), text, style), style);
    const Size fitted = natural * shrinkToFit(natural, style);
    // Height shrinks along with width, so 160 by 40 fitted to 100 gives 100 by 25, unless the
    // style sets a height.
    return {fitted.width, style.height > 0 ? style.height : fitted.height};
}

Vec2 textPixelScale(Size size, Vec2 wanted) {
    constexpr float kLongestSide = 4096;
    // Each axis is capped by itself: a side of 8192 with its margins, wanted at scale 1, gets 0.5.
    return {std::min(wanted.x, kLongestSide / (size.width + 2 * kTextMargin)),
            std::min(wanted.y, kLongestSide / (size.height + 2 * kTextMargin))};
}

Size textPixelSize(Size size, Vec2 pixelScale) {
    return {std::ceil((size.width + 2 * kTextMargin) * pixelScale.x),
            std::ceil((size.height + 2 * kTextMargin) * pixelScale.y)};
}

Image renderText(std::string_view text, const TextStyle& style, Size size, Vec2 pixelScale) {
    const Size pixels = textPixelSize(size, pixelScale);
    Image image{static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
    // The new bytes are zero, which is transparent, so no clearing is needed.
    image.pixels.resize(4ul * image.width * image.height);

    // Cairo draws straight into the vector's memory, which must not be resized while the surface
    // exists.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(image.pixels.data(), CAIRO_FORMAT_ARGB32,
                                                                   image.width, image.height, 4 * image.width);
    cairo_t* cairo = cairo_create(surface);
    cairo_scale(cairo, pixelScale.x, pixelScale.y);
    // With a set height the clip ends at the box's lower edge, so lines that do not fit are cut
    // there and do not run into the bottom margin.
    cairo_rectangle(cairo, 0, 0, size.width + 2 * kTextMargin, size.height + kTextMargin * (style.height > 0 ? 1 : 2));
    cairo_clip(cairo);
    cairo_translate(cairo, kTextMargin, kTextMargin);

    const Layout layout = layOut(fonts().get(), text, style);
    const float shrink = shrinkToFit(naturalSize(layout, style), style);
    // Comes after the shift by the margin, so that the margin itself is not shrunk.
    cairo_scale(cairo, shrink, shrink);
    // The font's ideographs sit a little below the middle of its line.
    cairo_translate(cairo, 0, -std::round(style.size * 0.05f));
    if (style.outline) {
        pango_cairo_layout_path(cairo, layout.get());
        setInk(cairo, *style.outline);
        // A stroke lies half on each side of the glyph's edge: of a width of 4, 2 show outside,
        // and the fill drawn next covers the inner half.
        cairo_set_line_width(cairo, 2 * kOutlineWidth);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cairo);
    }
    setInk(cairo, style.color);
    pango_cairo_show_layout(cairo, layout.get());
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);

    // Cairo keeps blue first.
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) std::swap(image.pixels[i], image.pixels[i + 2]);
    return image;
}

void preloadFonts() {
    // Only starts the loading and does not wait for it.
    fonts();
}

}  // namespace engine
