// The least program that links only when the build's flags keep clear of GCC 12's duplicate
// std::type_info::operator== (mingw-w64, C++23, static libstdc++, no optimisation): it compares two
// type_infos, as std::function and std::shared_ptr do all over VORAN.exe.
#include <typeinfo>

int main(int argc, char** /*argv*/) {
  return typeid(int) == (argc > 1 ? typeid(long) : typeid(int)) ? 0 : 1;
}
