/*
 * Checks that a default-built engine starts with its coefficients flagged valid.
 */
#include "derivedAudioPlugin.h"
#include <gtest/gtest.h>
TEST (Engine, Constructs)
{
    derivedAudioPlugin e;
    EXPECT_TRUE (e.coefficientsValid.load());
}
