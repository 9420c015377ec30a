#pragma once

#include "engine/ui/ui.h"
#include "widgets/popup.h"

namespace game {

/// A player's five photos. On the own strip, away from a table, they can be added and deleted.
/// Inside a layout it gets its touches from that; standing alone it needs `listenForTouches`.
class PhotoListLayer : public ui::Widget {
public:
    static constexpr int kTag = 12390;

    PhotoListLayer(const std::vector<std::string>& names, int ownerUid);

    /// Shows the strip and lets it take touches, or hides it and turns them away.
    void setPhotoListTouchEnable(bool on);

private:
    void loadPhoto(int position);
    /// Shows the cached photo of that position, if there is one.
    void showPhoto(int position);
    void showButtons(int position, bool hasPhoto);
    ui::Widget& slot(int position) { return *widget({"Image_headBg_{}", position}); }

    void addPhoto(int position);
    void askToDelete(int position);
    void deletePhoto(int position);
    void look(int position);

    int ownerUid_;
    bool editable_;
};

/// One photo over the whole screen, until any touch.
class PhotoLookLayer : public Popup {
public:
    explicit PhotoLookLayer(const std::string& file);

private:
    bool onTouchBegan(const Touch& touch) override;
};

}  // namespace game
