#pragma once

#include "engine/ui/image_view.h"

namespace engine::ui {

/// A button that stands alone and listens at this priority is a menu item: it comes before any dialog.
constexpr int kMenuPriority = -128;

/// A picture that reacts to a press, with an optional caption.
class Button : public ImageView {
public:
    /// Without a picture of its own, the pressed or the dim look is the normal picture, darkened.
    explicit Button(std::string normal = {}, std::string pressed = {}, std::string dim = {});

    void setPictures(std::string normal, std::string pressed = {}, std::string dim = {});
    void setBright(bool bright) override;

    Label* caption();
    void setText(std::string text) { caption()->setText(std::move(text)); }
    /// `dimColor` is the caption's while the button is not bright, as a chosen tab is.
    void setCaptionStyle(const TextStyle& style, Color dimColor);

protected:
    void handleTouch(TouchPhase phase, const Touch& touch) override;
    Color tint() const override;

private:
    const std::string& wantedPicture() const;
    void showLook();

    std::string normal_;
    std::string pressed_;
    std::string dim_;
    Handle<Label> caption_;
    Color captionColor_;
    Color dimCaptionColor_;
};

/// A tap turns it over before its handlers run.
class CheckBox : public ImageView {
public:
    explicit CheckBox(std::string off = {}, std::string on = {});

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);

protected:
    void handleTouch(TouchPhase phase, const Touch& touch) override;

private:
    std::string off_;
    std::string on_;
    bool selected_ = false;
};

}  // namespace engine::ui
