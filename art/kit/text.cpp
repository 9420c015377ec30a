/*
 * Draws text, paragraphs and pictographs as brushes, with Pango for the layout and cairo for the
 * painting. Text is laid out at one fixed size and its outlines scaled to the box, while a
 * paragraph is laid out anew at each size it tries, because its line breaks change. All this
 * happens when a brush is drawn, so words that do not fit raise their error then, not when the
 * brush is made. Pictographs are drawn from images cached per thread.
 */
#include "kit/text.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <map>
#include <mutex>
#include <ranges>
#include <stdexcept>

#include "kit/image.h"

namespace art {
namespace {

constexpr const char* kSans = "Noto Sans CJK SC";
constexpr const char* kSerif = "Noto Serif CJK SC";
constexpr const char* kPictographs = "Noto Color Emoji";

constexpr double kEm = 100;             // Lines are laid out at this size, and their outlines scaled.
constexpr double kLineStep = 1.2;       // In ems, as the next two.
constexpr double kBaselineDrop = 0.38;  // From the middle of an ideograph or a digit.
constexpr double kOutlineWidth = 0.085;
constexpr double kSmallestSize = 8;
constexpr double kPictographSize = 109;  // The size of the font's bitmaps.

using Layout = std::shared_ptr<PangoLayout>;

Layout makeLayout(const char* family, double size, bool bold) {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    // Without hinting, widths grow in proportion to the size, which drawText needs to scale what
    // it measured at kEm.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    // Selects the Chinese forms of ideographs that other languages draw differently.
    pango_context_set_language(context, pango_language_from_string("zh-cn"));
    Layout layout(pango_layout_new(context), g_object_unref);
    // The layout keeps its own reference to the context, so this one can go. It copies the font
    // description below in the same way.
    g_object_unref(context);

    PangoFontDescription* font = pango_font_description_from_string(family);
    pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    return layout;
}

Layout withText(Layout layout, const std::string& words) {
    pango_layout_set_text(layout.get(), words.c_str(), -1);
    // Pango would otherwise draw a box with the character's code in place of the missing glyph.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
        throw std::runtime_error(fmt::format("no font can draw \"{}\"", words));
    }
    return layout;
}

Size extent(const Layout& layout) {
    Size size{};
    pango_layout_get_pixel_size(layout.get(), &size.w, &size.h);
    return size;
}

std::runtime_error misfit(const std::string& words, const Canvas& c) {
    return std::runtime_error(fmt::format("\"{}\" does not fit in {:.0f} x {:.0f}", words, c.w, c.h));
}

/// Draws one line whose ideographs fill a box `size` points high at the origin.
void drawLine(cairo_t* cr, const Layout& line, double size, double narrowing, const TextStyle& style) {
    cairo_save(cr);
    // Pango places a line by its baseline, here 0.88 of the size below the top: 44 points for a
    // size of 50.
    cairo_translate(cr, 0, size * (0.5 + kBaselineDrop));
    cairo_scale(cr, narrowing * size / kEm, size / kEm);
    cairo_move_to(cr, 0, 0);
    pango_cairo_layout_line_path(cr, pango_layout_get_line_readonly(line.get(), 0));
    // The path survives the restore but the scale does not, so the outline below is not squeezed
    // along with the letters.
    cairo_restore(cr);

    const Canvas box{cr, std::max(1.0, extent(line).w * narrowing * size / kEm), size};
    if (style.outline.a > 0) {
        box.setSource(style.outline);
        // The fill covers the inner half of the stroke, hence the doubling: at 100 points the line
        // is 17 wide and 8.5 of it shows.
        cairo_set_line_width(cr, 2 * kOutlineWidth * size);
        cairo_stroke_preserve(cr);
    }
    box.setSource(style.paint);
    cairo_fill(cr);
}

void drawText(const Canvas& c, const std::string& words, const TextStyle& style) {
    std::vector<Layout> lines;
    // Starts above 0, so that blank lines cause no division by zero.
    double widest = 0.01;
    for (const auto line : std::views::split(words, '\n')) {
        lines.push_back(
            withText(makeLayout(style.serif ? kSerif : kSans, kEm, style.bold), {line.begin(), line.end()}));
        widest = std::max(widest, extent(lines.back()).w / kEm);
    }
    const double rim = style.outline.a > 0 ? kOutlineWidth : 0;
    const double tall = 1 + kLineStep * (std::ssize(lines) - 1);

    double size = c.h / (tall + 2 * rim);
    if (style.size > 0) size = std::min(size, style.size);
    if (!style.condense) size = std::min(size, c.w / (widest + 2 * rim));
    // A style size of 24 may shrink to 12, but one of 10 only to 8. Narrowing has no such limit.
    if (size < std::max(style.size / 2, kSmallestSize)) throw misfit(words, c);
    const double room = c.w - 2 * rim * size;
    const double narrowing = std::min(1.0, room / (widest * size));

    const double slackShare = style.align == Align::Left ? 0 : style.align == Align::Right ? 1 : 0.5;
    double y = (c.h - tall * size) / 2;
    for (const Layout& line : lines) {
        cairo_save(c.cr);
        // The slack is what the widest allowed line leaves free; Left puts none of it before the
        // text, Right all and Centre half.
        cairo_translate(c.cr, rim * size + (room - extent(line).w / kEm * size * narrowing) * slackShare, y);
        drawLine(c.cr, line, size, narrowing, style);
        cairo_restore(c.cr);
        y += kLineStep * size;
    }
}

Layout wrap(const std::string& markup, double size, double width) {
    std::string styled = markup;
    for (const auto& [tag, span] :
         {std::pair<std::string, std::string>{"<b>", "<span weight='bold' color='#FFD86B'>"}, {"</b>", "</span>"}}) {
        // The loop ends because neither replacement contains the tag it replaces.
        for (size_t at; (at = styled.find(tag)) != std::string::npos;) styled.replace(at, tag.size(), span);
    }
    // Checked first, because pango_layout_set_markup only logs a warning about bad markup.
    if (!pango_parse_markup(styled.c_str(), -1, 0, nullptr, nullptr, nullptr, nullptr)) {
        throw std::runtime_error(fmt::format("bad markup in \"{}\"", markup));
    }
    Layout layout = makeLayout(kSans, size, false);
    pango_layout_set_width(layout.get(), width * PANGO_SCALE);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_markup(layout.get(), styled.c_str(), -1);
    return layout;
}

Image renderPictograph(const std::string& pictograph) {
    static std::mutex colorGlyphs;  // Cairo's cache of them is not safe across threads.
    const std::lock_guard lock(colorGlyphs);

    constexpr const char* kColorPresentation = "\uFE0F";
    // A single code point may default to a plain text form, so the variation selector asks for the
    // colour one. Longer sequences stay as they are.
    const bool alone = g_utf8_strlen(pictograph.c_str(), -1) == 1;
    const Layout layout =
        withText(makeLayout(kPictographs, kPictographSize, false), pictograph + (alone ? kColorPresentation : ""));
    const Size cell = extent(layout);
    // Characters that do not join into one glyph stand side by side and make the cell too wide.
    if (cell.w > 1.5 * cell.h) throw std::runtime_error(fmt::format("\"{}\" is not one pictograph", pictograph));
    return Image({cell.h, cell.h}, Brush([&](const Canvas& c) {
                     cairo_move_to(c.cr, (cell.h - cell.w) / 2, 0);
                     pango_cairo_show_layout(c.cr, layout.get());
                 }));
}

}  // namespace

Brush text(std::string words, TextStyle style) {
    if (words.empty()) return {};
    return Brush([words = std::move(words), style = std::move(style)](const Canvas& c) { drawText(c, words, style); });
}

Brush text(std::string words, double size, Paint paint) {
    return text(std::move(words), {.size = size, .paint = std::move(paint)});
}

Brush outlined(std::string words, double size, Paint paint) {
    return text(std::move(words), {.size = size, .paint = std::move(paint), .outline = kOutline});
}

Brush title(std::string words, double size, Paint paint) {
    // Designated initialisers must keep the order in which TextStyle declares its fields.
    return text(std::move(words), {.size = size, .paint = std::move(paint), .outline = kOutline, .serif = true});
}

Brush paragraph(std::string markup, double size, Color color) {
    return Brush([=](const Canvas& c) {
        // A size of 24 tries 24, 23 and so on down to 12 and takes the first whose height fits;
        // wrapping sees to the width. A size below 8 never enters the loop and ends in the error.
        for (double tried = size; tried >= std::max(size / 2, kSmallestSize); --tried) {
            const Layout layout = wrap(markup, tried, c.w);
            if (extent(layout).h > c.h) continue;
            cairo_move_to(c.cr, 0, 0);
            c.setSource(color);
            return pango_cairo_show_layout(c.cr, layout.get());
        }
        throw misfit(markup, c);
    });
}

Brush emoji(std::string pictograph) {
    const Brush stretched([pictograph = std::move(pictograph)](const Canvas& c) {
        // With a map for each thread, looking up needs no lock; only the rendering takes one.
        thread_local std::map<std::string, Image> cache;
        if (!cache.contains(pictograph)) cache.emplace(pictograph, renderPictograph(pictograph));
        cache.at(pictograph).brush()(c);
    });
    return stretched.square();
}

}  // namespace art
