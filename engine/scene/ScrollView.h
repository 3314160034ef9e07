#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A clipped view of taller content, which a finger drags up and down. The content starts bottom-aligned,
/// coasts when it is let go and springs back from beyond its ends. Touches are not swallowed.
class ScrollView : public Layer {
public:
    ScrollView(Size view, float contentHeight);

    /// Add here what is to scroll.
    Node& content() const { return *content_; }

protected:
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;
    void update(float seconds) override;
    void visit(const Transform& parentToWindow, Color inheritedTint) override;

private:
    /// How far the content stands beyond its nearer end.
    float overshoot() const;

    Node* content_;
    float lowestOffset_;
    std::optional<int> finger_;
    float offsetLastFrame_ = 0;
    float speed_ = 0;
};

} // namespace engine
