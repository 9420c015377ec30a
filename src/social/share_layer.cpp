/*
 * Shows the share buttons and, for a screenshot, a dimmed background with a preview. A tap hands
 * the text, the target's number and the kind to the host, then closes the bar.
 */
#include "social/share_layer.h"

#include "core/bridge.h"
#include "core/model.h"

namespace game {
namespace {

constexpr int kTargets = 5;
constexpr int kTouchPriority = -350;
constexpr float kPreviewScale = 0.7f;
constexpr int kDimBehindPreview = 150;

}  // namespace

ShareLayer::ShareLayer(ShareKind kind, const std::string& text)
    : LayoutScreen("UI/LayerShare.json",
                   {.dim = kind == ShareKind::Screenshot ? kDimBehindPreview : 0, .touchPriority = kTouchPriority}) {
    setPanel(layout().node("ImageView_bg"));
    for (int target = 0; target < kTargets; ++target) {
        // Copies the text, since the tap comes after the constructor's reference has ended; the
        // model's shareContent is read only at the tap.
        onClick({"btn_share_{}", target}, [this, text, target, kind] {
            shareToUmeng(text, target, static_cast<int>(kind), model().shareContent);
            close();
        });
    }

    Node* frame = layout().node("Image_share");
    frame->setVisible(kind == ShareKind::Screenshot);
    // For a link, the text is no picture's path, so it must not reach the sprite below.
    if (!frame->isVisible()) return;
    // Every screenshot has the same name.
    pictures::forget(text);
    frame->add<Sprite>({.at = frame->size().center()}, text)->stretchTo(screenSize() * kPreviewScale);
}

}  // namespace game
