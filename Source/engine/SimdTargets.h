#pragma once

/* The instruction sets the vector kernels are built for, as GCC target
   strings. Plain C, so that a C test can see which features the compiler
   enables for them (C++ cannot: it preprocesses before it reads the target
   pragma). */
#define SORVANE_WIDE_TARGET "avx2,fma"
#define SORVANE_WIDEST_TARGET "avx512f,fma"
