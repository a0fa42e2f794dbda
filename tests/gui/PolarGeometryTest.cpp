/*
 * Tests the polar geometry functions: mapping a stereo sample onto the upper half-circle, folding
 * a pair into one of 180 bins in three groups, placing points by angle, and sizing the
 * half-circle's frame for a view.
 */
#include "displays/PolarGeometry.h"

#include <gtest/gtest.h>

namespace
{
constexpr auto pi = juce::MathConstants<float>::pi;
using PolarGeometry::Group;
}

TEST (PolarGeometry, SamplesMapOntoTheUpperHalfCircleAndNegativeMidIsFlipped)
{
    // Angles count from the right end of the baseline: pi/2 is straight
    // up, 3pi/4 the upper-left diagonal where the left channel lies.
    struct Case
    {
        const char* name;
        float x, y, angle, radius;
        bool flipped;
    };
    // The radius is the length of (x, y): 0.4 and 0.4 give sqrt(0.32), about 0.5657. A pair with
    // both channels negative keeps its angle and is marked flipped, while a pair with opposite
    // signs is not flipped. The last case's radius is held at 1.
    const Case cases[] {
        { "mono", 0.4f, 0.4f, pi / 2, 0.5657f, false },
        { "mono, negative", -0.4f, -0.4f, pi / 2, 0.5657f, true },
        { "left only", 0.5f, 0.0f, 3 * pi / 4, 0.5f, false },
        { "left only, negative", -0.5f, 0.0f, 3 * pi / 4, 0.5f, true },
        { "right only", 0.0f, 0.3f, pi / 4, 0.3f, false },
        { "right only, negative", 0.0f, -0.3f, pi / 4, 0.3f, true },
        { "left against right", 0.6f, -0.6f, pi, 0.8485f, false },
        { "right against left", -0.6f, 0.6f, 0.0f, 0.8485f, false },
        { "beyond the edge", 1.0f, 1.0f, pi / 2, 1.0f, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto mapped = PolarGeometry::mapSample (c.x, c.y);
        EXPECT_NEAR (mapped.angle(), c.angle, 1.0e-5f);
        EXPECT_NEAR (mapped.radius, c.radius, 1.0e-4f);
        EXPECT_EQ (mapped.flipped, c.flipped);
        // Every mapped angle must stay within 0 to pi.
        EXPECT_GE (mapped.angle(), 0.0f);
        EXPECT_LE (mapped.angle(), pi);
    }

    // The unclamped radius keeps the full sqrt(2) that the clamped radius cut down to 1.
    EXPECT_NEAR (PolarGeometry::mapSample (1.0f, 1.0f).unclampedRadius, std::sqrt (2.0f), 1.0e-5f);
}

TEST (PolarGeometry, FoldingPutsAPairAndItsNegationInTheSameBin)
{
    struct Case
    {
        const char* name;
        float left, right, angle;
        int bin;
        Group group;
    };
    // The angles are atan of side over mid, with a negative sign for a louder left: for 0.6 and
    // 0.2 that is atan(0.2 / 0.4), or -0.4636. The bins match flooring (angle + pi/2) / pi * 180,
    // so -0.4636 gives 63.4, and the bin is 63.
    const Case cases[] {
        { "mono", 0.5f, 0.5f, 0.0f, 90, Group::centre },
        { "mostly left", 0.6f, 0.2f, -0.4636f, 63, Group::centre },
        { "mostly right", 0.1f, 0.7f, 0.6435f, 126, Group::centre },
        { "wide left", 0.6f, -0.2f, -1.1071f, 26, Group::negative },
        { "wide right", -0.1f, 0.5f, 0.9828f, 146, Group::positive },
    };

    for (const auto& c : cases)
        for (const auto sign : { 1.0f, -1.0f })
        {
            SCOPED_TRACE (testing::Message() << c.name << (sign < 0 ? ", negated" : ""));
            // Negating both channels must give the same angle, bin, group and magnitude. The
            // magnitude is the hypot of mid and side: 0.5 and 0.5 give 0.5.
            const auto folded = PolarGeometry::fold (sign * c.left, sign * c.right);
            EXPECT_NEAR (folded.angle, c.angle, 1.0e-4f);
            EXPECT_EQ (folded.bin, c.bin);
            EXPECT_EQ (folded.group, c.group);
            EXPECT_NEAR (folded.magnitude, std::hypot ((c.left + c.right) / 2, (c.left - c.right) / 2), 1.0e-6f);
        }
}

TEST (PolarGeometry, OppositePolarityLiesAtTheEndsOfTheBaseline)
{
    const auto leftAgainstRight = PolarGeometry::fold (0.4f, -0.4f);
    EXPECT_NEAR (leftAgainstRight.angle, -pi / 2, 1.0e-6f);
    EXPECT_EQ (leftAgainstRight.bin, 0);
    EXPECT_EQ (leftAgainstRight.group, Group::negative);

    const auto rightAgainstLeft = PolarGeometry::fold (-0.4f, 0.4f);
    EXPECT_NEAR (rightAgainstLeft.angle, pi / 2, 1.0e-6f);
    // An angle of pi/2 would floor to 180; it is expected in the last bin, 179.
    EXPECT_EQ (rightAgainstLeft.bin, 179);
    EXPECT_EQ (rightAgainstLeft.group, Group::positive);

    // Silence folds to the top with no magnitude.
    const auto silence = PolarGeometry::fold (0.0f, 0.0f);
    EXPECT_EQ (silence.magnitude, 0.0f);
    EXPECT_EQ (silence.bin, 90);
}

TEST (PolarGeometry, DirectionsAndTheFrameOfTheHalfCircle)
{
    const juce::Point<float> c { 100.0f, 80.0f };
    // Angle 0 points straight up (y drops from 80 to 70), pi/2 points right and -pi/2 points left.
    const std::tuple<float, float, float> directions[] { { 0.0f, 100.0f, 70.0f }, { pi / 2, 110.0f, 80.0f }, { -pi / 2, 90.0f, 80.0f } };
    for (const auto& [angle, x, y] : directions)
    {
        SCOPED_TRACE (angle);
        const auto p = PolarGeometry::pointAt (c, angle, 10.0f);
        EXPECT_NEAR (p.x, x, 1.0e-4f);
        EXPECT_NEAR (p.y, y, 1.0e-4f);
    }

    // The editor's smallest and largest views.
    const auto small = PolarGeometry::frameFor (423.0f, 223.0f);
    // The centre's x is half the width; its y is 10 more than the radius, so the top of the arc
    // lies at y 10.
    EXPECT_FLOAT_EQ (small.centre.x, 211.5f);
    EXPECT_FLOAT_EQ (small.centre.y, 189.55f);
    EXPECT_FLOAT_EQ (small.radius, 179.55f);
    EXPECT_FLOAT_EQ (PolarGeometry::frameFor (923.0f, 486.0f).radius, 403.1f);
    // A tall, narrow view of 200 x 400 still gets a radius of only 90.
    EXPECT_FLOAT_EQ (PolarGeometry::frameFor (200.0f, 400.0f).radius, 90.0f);
}
