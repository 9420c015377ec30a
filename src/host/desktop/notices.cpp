/*
 * Shows short messages and a yes-or-no question on the director's overlay, above the current
 * scene. toast() keeps its plates under one node, made on first use, where each fades in, waits,
 * fades out and removes itself. ask() puts up a single panel that covers the screen until the
 * player answers. Fixed tags on the overlay's children are how later calls find what is already
 * there.
 */
#include "host/desktop/notices.h"

#include "engine/ui/image_view.h"

namespace game::notices {
namespace {

constexpr int kQuestionZ = 1;
// Higher than the question, so that toasts stay readable while one is open.
constexpr int kToastZ = 2;
constexpr int kToastsTag = 1;
constexpr int kPassingTag = 2;
// May equal kPassingTag, because the question is a child of the overlay while toasts are children
// of their own node.
constexpr int kQuestionTag = 2;
constexpr int kAboveEveryPopup = -1'000'000;

constexpr Color kInk = rgb(0xFFF8E6);
constexpr Color kGold = rgb(0xF2C65B);
constexpr Color kWine = rgb(0x3A121D);

constexpr std::size_t kMostToasts = 3;
constexpr float kToastBottom = 120;
constexpr float kToastGap = 8;
constexpr float kToastFadeSeconds = 0.15f;
constexpr Size kToastPadding{64, 24};
constexpr Size kLargestToastText{860, 140};

constexpr Size kPanelSize{600, 300};
constexpr Size kButtonSize{200, 68};
constexpr Vec2 kQuestionAt{300, 195};
constexpr Vec2 kNoAt{170, 70};
constexpr Vec2 kYesAt{430, 70};

Own<ui::ImageView> makePlate(Size size, const ui::Plate& look) {
    auto plate = make<ui::ImageView>();
    plate->setSize(size);
    plate->setPlate(look);
    return plate;
}

Own<Node> makeToast(const std::string& text) {
    TextStyle style{.size = 28, .color = kInk};
    // Only text too wide for one line gets a fixed width, so a short toast keeps a narrow plate.
    // The height is then measured with the lines wrapped.
    if (measureText(text, style).width > kLargestToastText.width) style.width = kLargestToastText.width;
    if (measureText(text, style).height > kLargestToastText.height) style.height = kLargestToastText.height;

    auto label = make<Label>(text, style);
    // A label of 300 by 34 gets a plate of 364 by 58.
    const Size size{label->width() + kToastPadding.width, label->height() + kToastPadding.height};
    auto plate = makePlate(size, {rgb(0x14060C), 230, kGold, 150, 26});
    plate->addChild(std::move(label), {.at = size.center()});
    return plate;
}

void stack(const std::vector<Node*>& toasts) {
    float bottom = kToastBottom;
    // Goes from the newest toast at the bottom to the oldest at the top: with two plates 58 high,
    // the newer is centred at 149 and the older at 215.
    for (auto toast = toasts.rbegin(); toast != toasts.rend(); ++toast) {
        (*toast)->setPosition({screenCenter().x, bottom + (*toast)->height() / 2});
        bottom += (*toast)->height() + kToastGap;
    }
}

class Question : public ui::Widget {
public:
    Question(const std::string& text, std::function<void()> onYes) : Widget(screenSize()) {
        add<ColorLayer>({}, kBlack, 150);
        Node* panel = addChild(makePlate(kPanelSize, {kWine, 255, kGold, 255, 24}), {.at = screenCenter()});
        panel->add<Label>({.at = kQuestionAt}, text,
                          TextStyle{.size = 32, .color = kInk, .width = kPanelSize.width - 80});

        // Cancelling, like the back key, removes the question without a call to onYes.
        addButton(*panel, kNoAt, "取消", rgb(0x6A1B2A), kInk)->onTap([this] { remove(); });
        addButton(*panel, kYesAt, "确定", kGold, kWine)->onTap([this, onYes = std::move(onYes)] {
            remove();
            onYes();
        });

        // The widget is as large as the screen, so touches beside the panel land on it and not on
        // what lies beneath.
        setTouchable(true);
        listenForTouches(kAboveEveryPopup);
        listenForBack();
    }

private:
    static ui::Widget* addButton(Node& panel, Vec2 at, const char* caption, Color fill, Color ink) {
        auto* button = panel.addChild(makePlate(kButtonSize, {fill, 255, kGold, 255, 30}), {.at = at});
        button->add<Label>({.at = kButtonSize.center()}, caption, TextStyle{.size = 30, .color = ink, .bold = true});
        return button;
    }

    void onBack() override { remove(); }
};

}  // namespace

void toast(const std::string& text, float seconds, bool passing) {
    if (text.empty()) return;
    Layer& overlay = director().overlay();
    Node* toasts = overlay.child(kToastsTag);
    if (!toasts) toasts = overlay.add<Node>({.z = kToastZ, .tag = kToastsTag});

    // A repeated text replaces its older toast, which starts its time anew and moves it to the
    // bottom.
    if (Node* same = toasts->find(text)) same->remove();
    while (Node* passed = toasts->child(kPassingTag)) passed->remove();
    // Each call adds one toast, so the count cannot pass the limit; the front child is the oldest.
    if (toasts->childCount() == kMostToasts) toasts->children().front()->remove();
    toasts->addChild(makeToast(text), {.tag = passing ? kPassingTag : 0, .opacity = 0, .name = text})
        ->run(act::sequence(act::fadeIn(kToastFadeSeconds), act::delay(seconds), act::fadeOut(kToastFadeSeconds),
                            act::removeSelf()));
    // Places are given out only here: when a toast fades away, the others stay where they are
    // until the next call.
    stack(toasts->children());
}

void ask(const std::string& question, std::function<void()> onYes) {
    Layer& overlay = director().overlay();
    // While one question is open a further one is dropped, and its onYes never runs.
    if (overlay.child(kQuestionTag)) return;
    overlay.add<Question>({.at = screenCenter(), .z = kQuestionZ, .tag = kQuestionTag}, question, std::move(onYes));
}

}  // namespace game::notices
