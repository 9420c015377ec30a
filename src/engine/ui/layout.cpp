/*
 * Builds a tree of nodes from a layout's JSON. load passes the expanded layout to build, which
 * finds the element's kind among its keys, lets the builder for that kind make the node, applies
 * the state that all kinds share and then does the same for the kids. Element reads the keys and
 * resolves sizes and points against the parent, so a node must have its size before its kids are
 * built. A bad value throws, and load turns that into a report and an empty widget.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/ui/layout_source.h"
#include "engine/ui/ui.h"

namespace engine::ui {
namespace {

const std::map<std::string, Vec2> kPoints{{"center", anchor::kCenter},
                                          {"left", anchor::kLeft},
                                          {"right", anchor::kRight},
                                          {"top", anchor::kTop},
                                          {"bottom", anchor::kBottom},
                                          {"topLeft", anchor::kTopLeft},
                                          {"topRight", anchor::kTopRight},
                                          {"bottomLeft", anchor::kBottomLeft},
                                          {"bottomRight", anchor::kBottomRight}};

const std::map<std::string, Align> kAligns{{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}};
const std::map<std::string, Axis> kAxes{{"y", Axis::Vertical}, {"x", Axis::Horizontal}, {"both", Axis::Both}};

// The known keys besides the kinds themselves. Any other key is reported by build and then
// ignored, so a new key has to be entered here too.
const std::set<std::string> kKeys{
    "kids",   "at",        "from",     "anchor", "size",  "z",       "tag",     "scale", "rotate",   "opacity",
    "hidden", "touch",     "dim",      "pic",    "slice", "fit",     "flip",    "tint",  "fill",     "rim",
    "radius", "text",      "font",     "color",  "bold",  "outline", "width",   "align", "fitWidth", "dimColor",
    "cell",   "firstChar", "selected", "hint",   "max",   "masked",  "percent", "axis",  "inner"};

constexpr float kCaptionInset = 12;

/// One element of a layout, read against the size of its parent.
class Element {
public:
    // Keeps a reference to the keys, so it must not outlive them; build uses it within one call.
    Element(const Json::Value& keys, Size parent) : keys_(keys), parent_(parent) {}

    // A const lookup of an absent key gives null, which reads as false, 0 or empty text. The
    // getters below rely on this, and a pair that is left out is (0, 0).
    const Json::Value& operator[](const char* key) const { return keys_[key]; }
    bool has(const char* key) const { return keys_.isMember(key); }
    bool flag(const char* key) const { return keys_[key].asBool(); }
    float number(const char* key, float fallback = 0) const { return keys_.get(key, fallback).asFloat(); }
    std::string text(const char* key) const { return keys_[key].asString(); }
    Vec2 pair(const char* key) const { return {keys_[key][0].asFloat(), keys_[key][1].asFloat()}; }
    Size extent(const char* key) const { return {pair(key).x, pair(key).y}; }

    /// A side of 0 or less counts from the parent's.
    Size size() const {
        // In a parent 400 wide, a width of 0 gives 400 and -20 gives 380. Without the key both
        // sides are the parent's.
        const Vec2 sides = pair("size");
        return {sides.x > 0 ? sides.x : parent_.width + sides.x, sides.y > 0 ? sides.y : parent_.height + sides.y};
    }

    std::string picture(int look = 0) const {
        if (keys_["pic"].isArray()) return keys_["pic"][look].asString();
        return look == 0 ? text("pic") : "";
    }

    /// "#rrggbb", or "#rrggbbaa" where an opacity counts.
    Color color(const char* key, Color fallback = kWhite) const { return has(key) ? rgb(hex(key, 1, 6)) : fallback; }
    // "#ff000080" has nine characters and gives hex 80, which is 128; "#ff0000" gives 255, and an
    // absent key 0, which leaves that part invisible.
    int opacityOf(const char* key) const { return text(key).size() > 7 ? hex(key, 7, 2) : has(key) ? 255 : 0; }

    template <class T>
    T choice(const char* key, const std::map<std::string, T>& choices, T fallback) const {
        // An unknown name makes at throw, which fails the layout; only an absent key gets the
        // fallback.
        return has(key) ? choices.at(text(key)) : fallback;
    }

    Vec2 from() const { return choice("from", kPoints, anchor::kCenter); }
    // An absent anchor follows "from": with "from" right and "at" [-10, 0], the element's right
    // edge lies 10 inside the parent's.
    Vec2 anchor() const { return keys_["anchor"].isArray() ? pair("anchor") : choice("anchor", kPoints, from()); }
    Vec2 position() const { return parent_.at(from()) + pair("at"); }

    TextStyle textStyle() const {
        const Align byAnchor = anchor().x == 0 ? Align::Left : anchor().x == 1 ? Align::Right : Align::Center;
        return {.size = number("font", TextStyle{}.size),
                .color = color("color"),
                .width = number("width"),
                .align = choice("align", kAligns, byAnchor),
                .bold = flag("bold"),
                .outline = has("outline") ? std::optional(color("outline")) : std::nullopt,
                .fitWidth = number("fitWidth")};
    }

private:
    int hex(const char* key, std::size_t start, std::size_t digits) const {
        return std::stoi(text(key).substr(start, digits), nullptr, 16);
    }

    const Json::Value& keys_;
    Size parent_;
};

Own<ImageView> dressed(Own<ImageView> view, const Element& element) {
    using enum Scaling::Mode;
    // With a picture and no size the view keeps its natural mode and takes the picture's size.
    // Without either it has nothing to go by and fills the parent.
    if (element.has("size") || element.picture().empty()) {
        const Scaling::Mode mode = element.flag("slice") ? Slice : element.flag("fit") ? Fit : Stretch;
        // "slice" may be true, for a corner of 0, or the corner itself, such as 12.
        view->scaleTo(element.size(), {mode, element["slice"].isBool() ? 0 : element.number("slice")});
    }
    // After the scaling, because the plate switches the view to slicing and is cut to its size.
    if (element.has("fill") || element.has("rim")) {
        view->setPlate({element.color("fill"), element.opacityOf("fill"), element.color("rim"),
                        element.opacityOf("rim"), element["radius"].asInt()});
    }
    view->setFlipX(element.flag("flip"));
    return view;
}

Own<Node> buildImage(const Element& element) {
    return dressed(make<ImageView>(element.picture()), element);
}

Own<Node> buildButton(const Element& element) {
    auto view = dressed(make<Button>(element.picture(0), element.picture(1), element.picture(2)), element);
    if (element.has("text")) {
        auto& button = static_cast<Button&>(*view);
        TextStyle style = element.textStyle();
        // Needs the width that dressed settled: a button 200 wide leaves 176 for the caption.
        style.fitWidth = element.number("fitWidth", button.width() - 2 * kCaptionInset);
        button.setCaptionStyle(style, element.color("dimColor", style.color));
        button.setText(element.text("text"));
    }
    return view;
}

Own<Node> buildCheckBox(const Element& element) {
    auto box = make<CheckBox>(element.picture(0), element.picture(1));
    // scaleTo in dressed carries the shown picture over, so the choice may be made first.
    box->setSelected(element.flag("selected"));
    return dressed(std::move(box), element);
}

Own<Node> buildLabel(const Element& element) {
    return make<Label>(element.text("text"), element.textStyle());
}

Own<Node> buildAtlasLabel(const Element& element) {
    const char first = element.has("firstChar") ? element.text("firstChar").at(0) : '0';
    return make<AtlasLabel>(element.text("text"), element.picture(), element.extent("cell"), first);
}

Own<Node> buildTextField(const Element& element) {
    auto field = make<TextField>(element.size(), element.textStyle(), element.text("hint"));
    field->setMaxLength(element["max"].asInt());
    field->setMasked(element.flag("masked"));
    field->setText(element.text("text"));
    return field;
}

Own<Node> buildProgressBar(const Element& element) {
    auto bar = make<Progress>(element.picture(), Progress::Fill::Rightwards, element.number("percent"));
    if (element.has("size")) bar->stretchTo(element.size());
    return bar;
}

Own<Node> buildScrollView(const Element& element) {
    auto view = make<ScrollView>(element.size(), element.choice("axis", kAxes, Axis::Vertical));
    view->setInnerSize(element.extent("inner"));
    return view;
}

// The key that names the kind also holds the node's name: {"button": "ok"} makes a Button called
// ok.
const std::map<std::string, Own<Node> (*)(const Element&)> kKinds{
    {"panel", buildImage},     {"image", buildImage},     {"button", buildButton},
    {"check", buildCheckBox},  {"label", buildLabel},     {"atlas", buildAtlasLabel},
    {"field", buildTextField}, {"bar", buildProgressBar}, {"scroll", buildScrollView}};

void applyState(Node& node, const Element& element) {
    node.setAnchor(element.anchor());
    node.setPosition(element.position());
    // Multiplied, so that a scale left by the builder is kept.
    node.setScale(node.scale() * element.number("scale", 1));
    node.setRotation(element.number("rotate"));
    node.setOpacity(static_cast<int>(element.number("opacity", 255)));
    node.setVisible(!element.flag("hidden"));
    if (element.has("tag")) node.setTag(element["tag"].asInt());
    if (element.has("tint")) node.setColor(element.color("tint"));
    if (auto* widget = dynamic_cast<Widget*>(&node)) {
        // Set only on request, because buttons and check boxes make themselves touchable.
        if (element.has("touch")) widget->setTouchable(element.flag("touch"));
        if (element.flag("dim")) widget->setBright(false);
    }
}

Own<Node> build(const Json::Value& keys, Size parent) {
    std::string kind = "panel";
    // Names come in sorted order, so of two kinds in one element the later wins: label over
    // button. With none it is a panel.
    for (const std::string& key : keys.getMemberNames()) {
        if (kKinds.contains(key)) {
            kind = key;
        } else if (!kKeys.contains(key)) {
            reportMissing("layout key", key);
        }
    }

    const Element element(keys, parent);
    Own<Node> node = kKinds.at(kind)(element);
    node->setName(keys[kind].asString());
    applyState(*node, element);

    auto* scrollView = dynamic_cast<ScrollView*>(node.get());
    // A scroll view's kids belong to its content and are measured against that size.
    Node& holder = scrollView ? *scrollView->content() : *node;
    for (const Json::Value& kid : keys["kids"]) holder.addChild(build(kid, holder.size()), kid["z"].asInt());
    return node;
}

}  // namespace

Own<Widget> load(std::string_view file) {
    // Made first, so that a failure still returns a widget and not null.
    Own<Widget> root = make<Widget>();
    try {
        Own<Node> built = build(expandedLayout(file), screenSize());
        if (!dynamic_cast<Widget*>(built.get())) throw std::invalid_argument("its root is no widget");
        root.reset(static_cast<Widget*>(built.release()));
    } catch (const std::exception& error) {
        reportMissing("layout", fmt::format("{} ({})", file, error.what()));
    }
    // Overrides the anchor and position that applyState set from the layout.
    root->setAnchor(anchor::kBottomLeft);
    root->setPosition({});
    return root;
}

Own<Widget> loadTouchGroup(std::string_view file, int touchPriority) {
    auto root = load(file);
    root->listenForTouches(touchPriority);
    return root;
}

}  // namespace engine::ui
