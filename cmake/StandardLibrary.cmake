# The phone builds against LLVM's libc++, the desktop usually against
# libstdc++. Debian compiles its C++ libraries (fmt, GoogleTest, Google
# Benchmark) against libstdc++, whose std::string a libc++ build cannot link
# to, so under libc++ fmt is used header-only and GoogleTest is built from
# Debian's sources; the benchmarks are left out. C libraries (SDL, curl) link
# either way.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("
#include <version>
#ifndef _LIBCPP_VERSION
#error not libc++
#endif
int main() { return 0; }" WG_STDLIB_LIBCXX)

if(WG_STDLIB_LIBCXX)
  set(WG_FMT_TARGET fmt::fmt-header-only)
else()
  set(WG_FMT_TARGET fmt::fmt)
endif()

# Called by tests/: gives GTest::gtest, GTest::gmock and GTest::gtest_main either way
# (GoogleTest's own build names its targets so).
macro(wg_find_gtest)
  if(WG_STDLIB_LIBCXX)
    set(WG_GTEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest sources (Debian package googletest)")
    if(NOT EXISTS "${WG_GTEST_SOURCE}/CMakeLists.txt")
      message(FATAL_ERROR "No GoogleTest sources at ${WG_GTEST_SOURCE}: install the Debian package "
                          "googletest (bash scripts/deps.sh), or point WG_GTEST_SOURCE at them.")
    endif()
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory("${WG_GTEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
  else()
    find_package(GTest REQUIRED)
  endif()
endmacro()
