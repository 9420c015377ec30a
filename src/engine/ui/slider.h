#pragma once

#include "engine/ui/widget.h"

namespace engine::ui {

/// Picks a value by a thumb on a track. Standing alone, it needs `listenForTouches`.
class Slider : public Widget {
public:
    Slider(std::string_view track, std::string_view progress, std::string_view thumb);

    /// The values at the two ends, 0 and 1 at first. A maximum below the minimum is raised to it.
    void setRange(double minimum, double maximum);
    /// Keeps the value short of the ends; `setRange` lifts this again.
    void setAllowedRange(double lowest, double highest);

    double value() const { return value_; }
    /// Clamped. A change is reported, whoever made it.
    void setValue(double value);
    void onChange(Callback<double> handler) { onChange_ = std::move(handler); }

protected:
    void handleTouch(TouchPhase phase, const Touch& touch) override;
    bool takesDrag(const Touch&) const override { return true; }

private:
    Progress* progress_;
    Sprite* thumb_;
    Rect track_;
    double minimum_ = 0;
    double maximum_ = 1;
    double lowest_ = 0;
    double highest_ = 1;
    double value_ = 0;
    Callback<double> onChange_;
};

}  // namespace engine::ui
