/* The features GCC enables for the vector kernels' target strings. In C the
   target pragma also sets the feature macros for the code that follows. */
#include "SimdTargets.h"

#define SORVANE_PRAGMA(text) _Pragma (#text)
#define SORVANE_TARGET_PRAGMA(features) SORVANE_PRAGMA (GCC target (features))

#pragma GCC push_options
SORVANE_TARGET_PRAGMA (SORVANE_WIDE_TARGET)
const char* const featuresEnabledForWideBuild[] = {
#include "EnabledFeatureNames.inc"
    0
};
#pragma GCC pop_options

#pragma GCC push_options
SORVANE_TARGET_PRAGMA (SORVANE_WIDEST_TARGET)
const char* const featuresEnabledForWidestBuild[] = {
#include "EnabledFeatureNames.inc"
    0
};
#pragma GCC pop_options
