#pragma once
// One axis of a stretch: which source pixels make up each target pixel, and with what weight.
// Along an axis that shrinks, a target pixel is the average of the source span it covers, the
// pixels at its ends weighted by the part covered; along an axis that grows, it is interpolated
// between the two nearest source pixel centres. Weights are fixed point and each target pixel's
// add up to exactly kOne, so a flat picture stays flat.
//
// Working memory never follows the target's length, which may run to the whole bitmap cap in
// one direction: a shrinking axis keeps a table no longer than the source; a growing one works
// its taps out as the target pixels are walked in order.
#include <cstddef>
#include <cstdint>
#include <vector>

class CGResamplingAxis {
public:
    static constexpr int kWeightBits = 15;
    static constexpr std::uint32_t kOne = 1u << kWeightBits;

    struct Tap {
        std::size_t first = 0, count = 0;
        const std::uint16_t* weights = nullptr;
    };

    // The target pixels [begin, end) of an axis of targetLength pixels drawn from sourceLength;
    // both lengths at least 1, begin < end <= targetLength.
    CGResamplingAxis(std::size_t sourceLength, std::size_t targetLength, std::size_t begin, std::size_t end);

    bool shrinks() const { return target_ < source_; }
    std::size_t size() const { return end_ - begin_; }
    // The source pixels that some target pixel of [begin, end) reads: [sourceBegin, sourceEnd).
    std::size_t sourceBegin() const { return sourceBegin_; }
    std::size_t sourceEnd() const { return sourceEnd_; }
    // The most taps any target pixel has.
    std::size_t widestTap() const { return widest_; }

    // Walks the target pixels from begin to end, one tap each.
    class Walk {
    public:
        explicit Walk(const CGResamplingAxis& axis);
        Tap next() {
            if (!axis_.shrinks()) return grown();
            const std::size_t i = index_++, offset = axis_.offset_[i];
            return {axis_.first_[i], axis_.offset_[i + 1] - offset, axis_.weights_.data() + offset};
        }
        // The next call gives target pixel i, at or after begin.
        void skipTo(std::size_t i);

    private:
        Tap grown();
        const CGResamplingAxis& axis_;
        std::size_t index_ = 0;
        // The centre of the next target pixel in source pixels, as quotient and remainder over
        // twice the target length, with the step from one pixel to the next.
        std::uint64_t quotient_ = 0, remainder_ = 0, stepQuotient_ = 0, stepRemainder_ = 0;
        double weightPerRemainder_ = 0;
        std::uint16_t pair_[2] = {0, 0};
    };

private:
    void tabulateShrink();

    std::size_t source_, target_, begin_, end_;
    std::size_t sourceBegin_ = 0, sourceEnd_ = 0, widest_ = 0;
    std::vector<std::size_t> first_, offset_;
    std::vector<std::uint16_t> weights_;
};
