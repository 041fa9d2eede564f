# The phone's compiler and standard library on the desktop: clang 19 with
# LLVM's libc++, the generation of a current Android NDK.
#   cmake -S . -B build-libcxx -DCMAKE_TOOLCHAIN_FILE=cmake/ClangLibcxx.cmake
set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
# CMake passes the compile flags to the link line too, so libc++ is linked as well.
set(CMAKE_CXX_FLAGS_INIT "-stdlib=libc++")
