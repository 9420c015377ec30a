#pragma once

#include "widgets/layout_screen.h"

namespace game {

/// The numbers go to the host.
enum class ShareKind { Screenshot = 0, Link = 1 };

/// The bar of share targets. The host does the sharing.
class ShareLayer : public LayoutScreen {
public:
    /// `text` is the screenshot's path, or the link.
    ShareLayer(ShareKind kind, const std::string& text);
    static Own<ShareLayer> create(ShareKind kind, const std::string& text) { return make<ShareLayer>(kind, text); }
};

}  // namespace game
