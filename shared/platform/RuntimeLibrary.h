#pragma once
// A shared library opened when a program first needs it and kept to the
// process's end, so that a program that never uses it keeps none of its
// pages resident (the voice, the run history).
#include <dlfcn.h>

namespace ombi {

class RuntimeLibrary {
 public:
  explicit RuntimeLibrary(const char* soname) : so_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {}

  // Sets fn to the library's function of that name, null when it has none.
  template <class Fn>
  RuntimeLibrary& Take(Fn*& fn, const char* name) {
    fn = so_ ? reinterpret_cast<Fn*>(dlsym(so_, name)) : nullptr;
    whole_ = whole_ && fn != nullptr;
    return *this;
  }
  // The library opened and every function taken found.
  bool Whole() const { return so_ != nullptr && whole_; }

 private:
  void* so_;
  bool whole_ = true;
};

}  // namespace ombi
