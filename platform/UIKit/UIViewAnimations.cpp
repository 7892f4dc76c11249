// UIView's block animations on the main loop's virtual clock.
#include <algorithm>
#include <unordered_map>
#include <utility>

#include "UIView.h"
#include "dispatch/MainLoop.h"

namespace {
// How a view stood before a block first changed it. The shared pointer also keeps the view alive
// until its animation has ended.
struct Change {
    std::shared_ptr<UIView> view;
    CGRect fromFrame;
    CGFloat fromAlpha;
};

// The state of each view's running animations. Never destroyed, so that views that outlive
// static destruction can still forget theirs.
std::unordered_map<const UIView*, UIViewAnimationState>& runningAnimations() {
    static auto* states = new std::unordered_map<const UIView*, UIViewAnimationState>;
    return *states;
}

// The views changed inside the animation block being run, if one is.
std::vector<Change>* recording = nullptr;

// Points recording at one block's list for the length of a scope. It puts the outer list back on
// leaving, even by an exception, so a nested block records its changes in its own list and not in
// the outer one.
class Recording {
public:
    explicit Recording(std::vector<Change>& changes) : outer_(std::exchange(recording, &changes)) {}
    ~Recording() { recording = outer_; }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

private:
    std::vector<Change>* outer_;
};
}  // namespace

void UIView::willChangeAnimatableProperty() {
    if (!recording) return;
    auto me = self<UIView>();
    // Only the first change in a block is recorded: a view moved from x 0 to 10 and then to 20
    // keeps 0 as its start.
    auto seen = std::find_if(recording->begin(), recording->end(), [&](const Change& c) { return c.view == me; });
    if (seen == recording->end()) recording->push_back({me, frame_, alpha_});
}

const UIViewAnimationState* UIView::animationState() const {
    if (!animating_) return nullptr;
    auto found = runningAnimations().find(this);
    return found == runningAnimations().end() ? nullptr : &found->second;
}

void UIView::forgetAnimation() {
    if (animating_) runningAnimations().erase(this);
    animating_ = false;
}

void UIView::animateWithDuration_animations(double duration, const std::function<void()>& animations) {
    animateWithDuration_animations_completion(duration, animations, nullptr);
}

void UIView::animateWithDuration_animations_completion(double duration, const std::function<void()>& animations,
                                                       std::function<void(bool finished)> completion) {
    std::vector<Change> changes;
    {
        Recording scope(changes);
        if (animations) animations();
    }
    duration = std::max(0.0, duration);
    auto& loop = MainLoop::main();
    for (const auto& change : changes) {
        auto& state = runningAnimations()[change.view.get()];
        // A newer animation takes over the start values and end time, while the count carries on.
        // With overlapping animations of 0.5 and 0.3 seconds running reaches 2, the first to end
        // leaves 1, and the second brings it to 0 and drops the state.
        state = {change.fromFrame, change.fromAlpha, duration, loop.now() + duration, state.running + 1};
        change.view->animating_ = true;
    }
    // Even a duration of 0 goes through the loop. States are dropped before the completion runs,
    // so there a view with no other animation no longer counts as animating.
    loop.schedule(duration, [changes = std::move(changes), completion = std::move(completion)] {
        for (const auto& change : changes)
            if (auto found = runningAnimations().find(change.view.get());
                found != runningAnimations().end() && --found->second.running == 0)
                change.view->forgetAnimation();
        if (completion) completion(true);
    });
}
